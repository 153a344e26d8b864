#include "dialogs/select_on_focus.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

namespace plenova::dialogs {

namespace {

constexpr const char* kNoCheck = "plenovaLeavesWithoutCheck";

void SelectWholeText(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

class SelectOnFocus : public QObject {
  public:
    explicit SelectOnFocus(QWidget* box) : QObject(box) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (GainsFocus(o, e) && o->isWidgetType())
            SelectAllAfterFocus(static_cast<QWidget*>(o));
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

void SelectAllAfterFocus(QWidget* box) {
    // Queued behind the focus event: a mouse press that gave the focus places the cursor (and
    // drops any selection) after the focus event, and a spin box selects on Tab only.
    QTimer::singleShot(0, box, [box] { SelectWholeText(box); });
}

void KeysBackAfterRefusal(QWidget* box) {
    // Queued: the message box ran inside the focus change that left the box (Tab, a click), and
    // that change goes on to the control it was for once the box's check returns.
    QTimer::singleShot(0, box, [box = QPointer<QWidget>(box)] {
        if (!box) return;
        QWidget* window = box->window();
        if (!window->isVisible()) return;
        // A button the leaving click pressed does not act on its release (nor stays drawn down).
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->window() == window && b->isDown()) b->setDown(false);
        for (QWidget* w = box->parentWidget(); w && w != window; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(box)) tabs->setCurrentIndex(i);
        box->setFocus(Qt::OtherFocusReason);
        // Selected now as well as by the box's own focus handling: a box that kept the focus
        // (Enter), or gets it back only as its window is active again, gets no new focus.
        SelectWholeText(box);
    });
}

bool LeavingForCancel(Qt::FocusReason reason) {
    // The widget taking the focus is the application's focus widget while the old one is told.
    const QWidget* to = QApplication::focusWidget();
    return reason == Qt::MouseFocusReason && to && to->property(kNoCheck).toBool();
}

void LeavesWithoutCheck(QWidget* button) {
    button->setProperty(kNoCheck, true);
}

void SelectTextOnFocus(QWidget* box) {
    box->installEventFilter(new SelectOnFocus(box));
}

bool GainsFocus(QObject* o, const QEvent* e) {
    static constexpr const char* kAway = "focusAwayInOtherWindow";
    static constexpr const char* kHeld = "focusHeld";
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
    const bool windowChange = BetweenWindows(static_cast<const QFocusEvent*>(e)->reason());
    if (e->type() == QEvent::FocusOut) {
        // Only a box that had the focus comes back to it. A box that Tab (or a click) was
        // giving the focus to while the box left behind refused its value and showed its
        // message never had it: the message box took the focus first, and the box gets it only
        // as the form is active again. That is the box's new focus, as the user gave it.
        o->setProperty(kAway, windowChange && o->property(kHeld).toBool());
        o->setProperty(kHeld, false);
        return false;
    }
    const bool back = windowChange && o->property(kAway).toBool();
    o->setProperty(kAway, false);
    o->setProperty(kHeld, true);
    return !back;
}

}  // namespace plenova::dialogs
