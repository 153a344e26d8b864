#pragma once
// Small pieces the dialogs share: text conversion, a warning box through Ui when one is given,
// a button with a caption of our own, windows without a control box, and the step a box runs
// when it is left.

#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <string>
#include <utility>

#include "dialogs/caption_strip.h"
#include "dialogs/select_on_focus.h"
#include "platform/qt/fixed_size.h"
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

// A message without an icon, through Ui when one is given.
inline void Tell(platform::Ui* ui, QWidget* parent, const char* text, const QString& title) {
    if (ui) {
        ui->message(text, S(title), platform::MsgButtons::Ok, platform::MsgIcon::None);
    } else {
        QMessageBox box(QMessageBox::NoIcon, title, QString::fromUtf8(text), QMessageBox::Ok,
                        parent);
        box.exec();
    }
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

// A tab set whose captions all show whole: no scroll arrows and no shortened captions, so
// that the tab bar asks for the room of every caption and the dialog is laid out that wide.
inline void WholeTabCaptions(QTabWidget* tabs) {
    tabs->tabBar()->setUsesScrollButtons(false);
    tabs->tabBar()->setElideMode(Qt::ElideNone);
}

// A window of fixed size (a fixed single, fixed dialog or fixed tool window border): no
// maximise from any window manager.
using platform::FixedSize;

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

// Whether a box's last focus loss went to another window (a message box, a popup menu) or to a
// click on the form's ｷｬﾝｾﾙ (LeavingForCancel).
class LeftForWindow : public QObject {
  public:
    explicit LeftForWindow(QObject* parent) : QObject(parent) {}
    bool yes = false;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            yes = BetweenWindows(reason) || LeavingForCancel(reason);
        } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress) {
            yes = false;
        }
        return false;
    }
};

// Runs `step` when the user leaves `box` for another control of its window, or presses Enter in
// it (the box's editing-finished signal). A click on ｷｬﾝｾﾙ leaves the form unchecked, and losing
// the focus to another window is no leaving:
// a message box that a check of the form opens takes the focus, and the box's own step would
// show a second message for the same key or click. So is a form closing or being destroyed with
// the focus in the box: the focus goes with its window as the window hides, which the destructor
// does before it deletes the form's controls, and a step run then would work on a form whose own
// members are already gone.
template <class Step>
void OnLeave(QLineEdit* box, QObject* context, Step step) {
    auto* watch = new LeftForWindow(box);
    box->installEventFilter(watch);
    QObject::connect(box, &QLineEdit::editingFinished, context,
                     [watch, step = std::move(step)]() mutable {
                         if (!watch->yes) step();
                     });
}

}  // namespace plenova::dialogs
