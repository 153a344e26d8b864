#pragma once
// What the newer property dialogs share for their number fields and lists: fields that accept
// only digits, ".", "-" and select (and remember) their text on focus; the range check with
// its message ("… は、min～max の間の値を入力してください。") that puts the remembered text back;
// the number format of the level offsets; filling a list from the core's list items.

#include <QObject>
#include <QString>

#include "document/list_items.h"
#include "platform/ui.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace plenova::dialogs {

// "#0" when whole, else two decimals ("##0.00").
QString FormatNum1(double v);
// What an empty or 0 D or H field takes when a box or H shape is chosen: the input default
// thickness, as an absolute value ("#0", or "#0.0" with a fraction), or "500" when it is 0.
QString DefaultThickText(float defaultThick);
// The number a text begins with (Val): 0 when none.
double LeadingNumber(const QString& text);

// Remembers a field's text and selects it when the field gets the focus. Enter in a field is
// the form's key: it goes to the field's window (whose key handler checks what it must and
// confirms), not to the field, so a refused entry is not first "left" and put back by the
// field itself while the form goes on to confirm.
class FieldFocusGuard : public QObject {
  public:
    explicit FieldFocusGuard(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// A number field named `name` (digits, ".", "-"), guarded by `guard`.
QLineEdit* MakeNumberField(const char* name, FieldFocusGuard* guard);
// The text the field held when it got the focus (or was last accepted).
QString RememberedText(const QLineEdit* field);
void RememberText(QLineEdit* field);

// The range message of a field named `name`.
QString RangeMessage(const QString& name, double lo, double hi);
// Shows an error message through ui when given, else in a message box.
void ShowError(platform::Ui* ui, QWidget* parent, const QString& text);
// Refuses the text typed into `field`: the message (as ShowError), `restored` put back, and the
// keys back in the field with that text selected (KeysBackAfterRefusal).
void RefuseEntry(QLineEdit* field, const QString& message, const QString& restored,
                 platform::Ui* ui, QWidget* parent);
// Checks the field's number against lo..hi (both inclusive). An empty field passes (unchanged).
// A value in range is rewritten with FormatNum1; otherwise the entry is refused (RefuseEntry, the
// remembered text back) and the answer is false.
bool CheckRange(QLineEdit* field, double lo, double hi, const QString& name, platform::Ui* ui,
                QWidget* parent);

void FillCombo(QComboBox* box, const document::ListItems& items);
// Selects the entry whose item data is `data` (none when there is no such entry).
void SelectData(QComboBox* box, int data);

}  // namespace plenova::dialogs
