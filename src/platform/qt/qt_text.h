#pragma once
// Text between the core's UTF-8 strings and Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace plenova::platform {

inline QString QtText(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string Utf8Text(const QString& s) {
    return s.toUtf8().toStdString();
}

}  // namespace plenova::platform
