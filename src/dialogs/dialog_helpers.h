#pragma once
// Small pieces the dialogs share: text conversion, a warning box through Ui when one is given,
// a button with a caption of our own, and windows without a control box.

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "dialogs/caption_strip.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/wait_cursor.h"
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

// A window without a control box: no close, minimise or maximise button in its title bar; only
// the window's own buttons end it. Window managers do not all honour a title bar without buttons,
// so the window takes no frame from them and shows its title in a caption strip of its own.
// `kind` is the window's type (Qt::Dialog, Qt::Tool); a `sizable` window gets a size grip.
inline void NoControlBox(QWidget& w, Qt::WindowType kind = Qt::Dialog, bool sizable = false) {
    w.setWindowFlags(kind | Qt::FramelessWindowHint);
    CaptionStrip::Attach(w, sizable);
}

// A window whose title bar holds the close box and no minimise or maximise button. Qt takes the
// buttons a window asks for as given only together with Qt::CustomizeWindowHint; without it, it
// puts back the buttons of the window's type whatever was taken away. (A window manager may still
// add buttons of its own: openbox offers minimise on every titled window, and maximise on every
// window whose size is not fixed.) `kind` is the window's type (Qt::Dialog, Qt::Tool).
inline void CloseBoxOnly(QWidget& w, Qt::WindowType kind = Qt::Dialog) {
    w.setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint);
}

// The hourglass while a dialog works.
using platform::WaitCursor;

inline QPushButton* AddButton(QDialogButtonBox* box, const char* text,
                              QDialogButtonBox::ButtonRole r) {
    return box->addButton(QString::fromUtf8(text), r);
}

}  // namespace plenova::dialogs
