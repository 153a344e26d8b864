#pragma once
// Small pieces the dialogs share: text conversion, a warning box through Ui when one is given,
// a button with a caption of our own, and windows without a control box.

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

// A window without a control box: its title bar offers no close, minimise or maximise button,
// so the window manager shows none; only the window's own buttons end it. `kind` is the
// window's type (Qt::Dialog, Qt::Tool).
inline void NoControlBox(QWidget& w, Qt::WindowType kind = Qt::Dialog) {
    w.setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

inline QPushButton* AddButton(QDialogButtonBox* box, const char* text,
                              QDialogButtonBox::ButtonRole r) {
    return box->addButton(QString::fromUtf8(text), r);
}

}  // namespace plenova::dialogs
