// The desktop's default program for a file, through Qt.

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "app/desktop_open.h"

namespace plenova::app {

bool OpenWithDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace plenova::app
