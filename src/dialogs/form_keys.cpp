#include "dialogs/form_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

namespace plenova::dialogs {

namespace {

constexpr const char* kNamedDefault = "plenovaDefaultButton";
constexpr const char* kNamedCancel = "plenovaCancelButton";
constexpr const char* kEnterFirst = "plenovaEnterFirst";
constexpr const char* kKeysName = "plenovaFormKeys";

// Qt's standard dialogs keep Qt's keys (a message box's default answer, a file dialog's Open).
bool IsStandardDialog(const QObject* o) {
    for (const char* name : {"QMessageBox", "QInputDialog", "QFileDialog", "QColorDialog",
                             "QFontDialog", "QProgressDialog", "QPrintDialog", "QPageSetupDialog",
                             "QPrintPreviewDialog", "QErrorMessage", "QWizard"})
        if (o->inherits(name)) return true;
    return false;
}

// A dialog of the program's own (not one of Qt's standard dialogs).
QDialog* OwnDialog(QWidget* w) {
    auto* d = w ? qobject_cast<QDialog*>(w->window()) : nullptr;
    return d && !IsStandardDialog(d) ? d : nullptr;
}

bool IsEnter(const QKeyEvent& k) {
    return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) &&
           !(k.modifiers() & ~Qt::KeypadModifier);
}

// The default button the form names, if any.
QPushButton* NamedDefault(QWidget& window) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->window() == &window && b->property(kNamedDefault).toBool()) return b;
    return nullptr;
}

// The grid whose cell editor holds the focus of `window`, or none.
QAbstractItemView* EditingView(QWidget* window) {
    QWidget* focus = window ? window->focusWidget() : nullptr;
    for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        auto* view = qobject_cast<QAbstractItemView*>(w);
        if (!view) continue;
        // A cell editor is a child of the grid's viewport.
        if (focus != view && view->viewport()->isAncestorOf(focus)) return view;
        return nullptr;
    }
    return nullptr;
}

class FormKeys : public QObject {
  public:
    explicit FormKeys(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Show:
                if (auto* d = qobject_cast<QDialog*>(o); d && d->isWindow() && !IsStandardDialog(d))
                    namedDefaultsOnly(*d);
                break;
            case QEvent::KeyPress:
                if (auto* c = qobject_cast<QComboBox*>(o);
                    c && OwnDialog(c) && enterForDefault(*c, static_cast<QKeyEvent*>(e)))
                    return true;
                if (auto* b = qobject_cast<QPushButton*>(o);
                    b && OwnDialog(b) &&
                    (enterToForm(*b, *static_cast<QKeyEvent*>(e)) ||
                     pressedByEnter(*b, *static_cast<QKeyEvent*>(e))))
                    return true;
                // A key no control took reaches its form last: Esc there is the named cancel.
                if (auto* d = qobject_cast<QDialog*>(o); d && d->isWindow() && !IsStandardDialog(d) &&
                                                         cancelledByEsc(*d, *static_cast<QKeyEvent*>(e)))
                    return true;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (o->isWidgetType()) commitBefore(static_cast<QWidget*>(o));
                break;
            case QEvent::Shortcut:
                commitBefore(o->isWidgetType() ? static_cast<QWidget*>(o)
                                               : QApplication::activeWindow());
                break;
            case QEvent::FocusOut:
                if (o->isWidgetType() &&
                    static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason)
                    rememberFocus(static_cast<QWidget*>(o));
                break;
            case QEvent::Hide:
                if (auto* box = qobject_cast<QMessageBox*>(o); box && box->isWindow())
                    ownerBackAfter(*box);
                break;
            case QEvent::WindowActivate:
                if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                    restoreFocus(static_cast<QWidget*>(o));
                break;
            default:
                break;
        }
        return QObject::eventFilter(o, e);
    }

  private:
    // Runs when the dialog shows, after its button boxes chose their accept buttons.
    static void namedDefaultsOnly(QDialog& d) {
        QPushButton* named = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            if (b->window() != &d) continue;
            b->setAutoDefault(false);
            if (b->property(kNamedDefault).toBool())
                named = b;
            else
                b->setDefault(false);
        }
        if (named) named->setDefault(true);
    }

    // Enter on a focused button of a form that sees Enter first goes to the form; true when the
    // form took it.
    static bool enterToForm(QPushButton& b, const QKeyEvent& k) {
        QWidget* form = b.window();
        if (!IsEnter(k) || !form->property(kEnterFirst).toBool()) return false;
        QKeyEvent copy(QEvent::KeyPress, k.key(), k.modifiers(), k.text());
        QCoreApplication::sendEvent(form, &copy);
        return copy.isAccepted();
    }

    // Enter on a focused button presses that button (not the form's default).
    static bool pressedByEnter(QPushButton& b, const QKeyEvent& k) {
        if (!IsEnter(k)) return false;
        if (b.isEnabled() && b.isVisible()) b.click();
        return true;
    }

    // Enter in an editable combo box: the box takes it (its text committed), and the form's
    // named default is pressed, as from a text box. (The box would keep the key to itself.)
    static bool enterForDefault(QComboBox& c, QKeyEvent* k) {
        if (!c.isEditable() || !IsEnter(*k)) return false;
        QPushButton* named = NamedDefault(*c.window());
        if (!named) return false;
        static_cast<QObject&>(c).event(k);
        k->accept();  // the key goes no further (the box's text box leaves it unaccepted)
        if (named->isEnabled() && named->isVisible()) named->click();
        return true;
    }

    // Esc in a form with a named cancel button presses that button.
    static bool cancelledByEsc(QDialog& d, const QKeyEvent& k) {
        if (k.key() != Qt::Key_Escape || k.modifiers() != Qt::NoModifier) return false;
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            if (b->window() != &d || !b->property(kNamedCancel).toBool()) continue;
            if (b->isEnabled() && b->isVisible()) b->click();
            return true;
        }
        return false;
    }

    // A click or shortcut on `target` ends its window's open cell edit first, unless it lands
    // in that grid (which ends the edit its own way).
    static void commitBefore(QWidget* target) {
        if (!target) return;
        QWidget* window = target->window();
        QAbstractItemView* view = EditingView(window);
        if (!view || view == target || view->isAncestorOf(target)) return;
        // Leaving the editor commits it (the delegate's own rule), as a click elsewhere does.
        view->setFocus(Qt::OtherFocusReason);
    }

    // A message box closed: its owner's window takes the keyboard back, as it had it before
    // the box. Without a window manager to hand the focus back, the keys typed next would go
    // nowhere (or to the window under the pointer) while the form shows its focus in a box.
    static void ownerBackAfter(QMessageBox& box) {
        QWidget* owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
        if (!owner) return;
        QTimer::singleShot(0, owner, [owner = QPointer<QWidget>(owner)] {
            QWidget* active = QApplication::activeWindow();
            if (owner && owner->isVisible() && (!active || active == owner))
                owner->activateWindow();
        });
    }

    void rememberFocus(QWidget* w) {
        QWidget* window = w->window();
        if (!window || window == w) return;
        QWidget* back = w;
        if (QAbstractItemView* view = EditingView(window)) back = view;
        forget(window);
        remembered_.emplace_back(window, back);
    }

    void restoreFocus(QWidget* window) {
        for (auto it = remembered_.begin(); it != remembered_.end(); ++it) {
            if (it->first != window) continue;
            QPointer<QWidget> back = it->second;
            remembered_.erase(it);
            QWidget* focus = window->focusWidget();
            const bool lost = !focus || !focus->isVisible() || !focus->isEnabled();
            if (lost && back && back->window() == window && back->isVisible() && back->isEnabled())
                back->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }

    void forget(QWidget* window) {
        std::erase_if(remembered_,
                      [window](const auto& r) { return !r.first || r.first == window; });
    }

    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> remembered_;
};

}  // namespace

QObject* InstallFormKeys() {
    if (!qApp) return nullptr;
    if (auto* keys = qApp->findChild<QObject*>(kKeysName, Qt::FindDirectChildrenOnly)) return keys;
    auto* keys = new FormKeys(qApp);
    keys->setObjectName(kKeysName);
    qApp->installEventFilter(keys);
    return keys;
}

void MakeDefault(QPushButton* button) {
    button->setProperty(kNamedDefault, true);
    button->setDefault(true);
}

void MakeCancel(QPushButton* button) {
    button->setProperty(kNamedCancel, true);
}

void FormSeesEnterFirst(QWidget* form) {
    form->setProperty(kEnterFirst, true);
}

}  // namespace plenova::dialogs
