#include "dialogs/select_on_focus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace plenova::dialogs {

namespace {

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
    QTimer::singleShot(0, box, [box] {
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
            spin->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    });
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
