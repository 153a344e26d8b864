/*
 * Number fields are guarded by an event filter that stores the text on focus as a property of the
 * field itself, so one guard can serve several fields. CheckRange later either normalises the
 * entry and stores it as the new remembered text, or refuses it and restores the old one. The
 * combo helpers at the end are independent of this.
 */
#include "dialogs/properties/dialog_fields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <cmath>

#include "dialogs/dialog_helpers.h"
#include "dialogs/select_on_focus.h"
#include "document/levels.h"
#include "platform/text_helpers.h"

namespace plenova::dialogs {

QString FormatNum1(double v) {
    // Whole values lose their decimals: 3.0 gives "3", 2.5 gives "2.50".
    if (v == std::trunc(v)) return QString::number(static_cast<long long>(v));
    return QString::number(v, 'f', 2);
}

QString DefaultThickText(float defaultThick) {
    if (defaultThick == 0) return "500";
    return QString::fromStdString(document::Format_Num1(std::fabs(defaultThick)));
}

double LeadingNumber(const QString& text) {
    // A box's own trim, which also takes the full-width blanks typed with the Japanese input.
    return platform::LeadingValue(text.trimmed().toStdString());
}

bool FieldFocusGuard::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* field = qobject_cast<QLineEdit*>(o);
        auto* k = static_cast<QKeyEvent*>(e);
        if (field && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            field->window() != field) {
            QKeyEvent copy(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
            // sendEvent returns only after delivery, so a copy on the stack is enough. Returning
            // true then keeps the original key from the field.
            QCoreApplication::sendEvent(field->window(), &copy);
            return true;
        }
    }
    if (GainsFocus(o, e)) {
        if (auto* field = qobject_cast<QLineEdit*>(o)) {
            RememberText(field);
            SelectAllAfterFocus(field);
        }
    }
    return QObject::eventFilter(o, e);
}

QLineEdit* MakeNumberField(const char* name, FieldFocusGuard* guard) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    // The pattern limits characters, not their order: "1-2" or "--" can still be typed, and
    // CheckRange has to reject them.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("[-0-9.]*"), e));
    e->installEventFilter(guard);
    return e;
}

QString RememberedText(const QLineEdit* field) {
    return field->property("remembered").toString();
}

void RememberText(QLineEdit* field) {
    field->setProperty("remembered", field->text());
}

QString RangeMessage(const QString& name, double lo, double hi) {
    return name + QString::fromUtf8("は、") + QString::number(lo, 'f', 0) +
           QString::fromUtf8("～") + QString::number(hi, 'f', 0) +
           QString::fromUtf8("の間の値を入力してください。");
}

void ShowError(platform::Ui* ui, QWidget* parent, const QString& text) {
    const QString title = parent ? parent->windowTitle() : QString();
    if (ui)
        ui->message(S(text), S(title), platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    else
        QMessageBox::critical(parent, title, text);
}

void RefuseEntry(QLineEdit* field, const QString& message, const QString& restored,
                 platform::Ui* ui, QWidget* parent) {
    ShowError(ui, parent, message);
    // setText drops the selection, so it must come before the call that selects the restored text.
    field->setText(restored);
    KeysBackAfterRefusal(field);
}

bool CheckRange(QLineEdit* field, double lo, double hi, const QString& name, platform::Ui* ui,
                QWidget* parent) {
    const QString text = field->text().trimmed();
    if (text.isEmpty()) return true;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // NaN compares false with both bounds and would pass the range test, hence the separate finite
    // check.
    if (!ok || !std::isfinite(v) || v < lo || v > hi) {
        RefuseEntry(field, RangeMessage(name, lo, hi), RememberedText(field), ui, parent);
        return false;
    }
    field->setText(FormatNum1(v));
    // The accepted text replaces the one from focus time, so a second, refused entry without a
    // focus change returns to this value.
    RememberText(field);
    return true;
}

void FillCombo(QComboBox* box, const document::ListItems& items) {
    box->clear();
    for (const auto& item : items.Items) box->addItem(Q(item.Text), item.ItemData);
    // A ListIndex of -1 leaves no entry chosen.
    box->setCurrentIndex(items.ListIndex);
    // An editable box shows the text the list gives, else the chosen entry's (choosing an
    // entry is what fills the text of a box whose list gives none, such as a category list).
    if (box->isEditable() && (!items.Text.empty() || items.ListIndex < 0))
        box->setEditText(Q(items.Text));
}

void SelectData(QComboBox* box, int data) {
    // findData gives -1 for unknown data, and setting that index clears the choice.
    box->setCurrentIndex(box->findData(data));
}

}  // namespace plenova::dialogs
