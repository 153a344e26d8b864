#pragma once
// Small pieces the dialogs share: text conversion, a warning box through Ui when one is given,
// and a button with a caption of our own.

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "platform/qt/qt_text.h"
#include "platform/ui.h"

namespace plenova::dialogs {

inline QString Q(const std::string& s) {
    return platform::QtText(s);
}
inline std::string S(const QString& s) {
    return platform::Utf8Text(s);
}

inline void Warn(platform::Ui* ui, QWidget* parent, const char* text, const QString& title) {
    if (ui)
        ui->message(text, S(title), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    else
        QMessageBox::warning(parent, title, QString::fromUtf8(text));
}

inline QPushButton* AddButton(QDialogButtonBox* box, const char* text,
                              QDialogButtonBox::ButtonRole r) {
    return box->addButton(QString::fromUtf8(text), r);
}

}  // namespace plenova::dialogs
