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
// `kind` is the window's type (Qt::Dialog, Qt::Tool).
inline void NoControlBox(QWidget& w, Qt::WindowType kind = Qt::Dialog) {
    w.setWindowFlags(kind | Qt::FramelessWindowHint);
    CaptionStrip::Attach(w);
}

// The hourglass while a dialog works.
using platform::WaitCursor;

// A colour swatch on a button: its face shows the colour as it is, flat, within a thin grey
// frame (a face colour left to the style comes out shaded, lighter than the colour).
inline void ShowSwatchColour(QAbstractButton* b, const QColor& colour) {
    b->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(colour.name()));
}

inline QPushButton* AddButton(QDialogButtonBox* box, const char* text,
                              QDialogButtonBox::ButtonRole r) {
    return box->addButton(QString::fromUtf8(text), r);
}

}  // namespace plenova::dialogs
