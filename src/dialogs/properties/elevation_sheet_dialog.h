#pragma once
// The property dialog of elevation sheets ("立面図プロパティ"): the base level on the plan page
// and the sheet's name. A name equal to another sheet's is refused with a warning.

#include <QDialog>

#include "dialogs/properties/dialog_fields.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QComboBox;
class QLineEdit;

namespace plenova::dialogs {

class ElevationSheetDialog : public QDialog {
  public:
    ElevationSheetDialog(properties::ElevationSheetDialog& values,
                         const properties::DialogContext& c, QWidget* owner,
                         platform::Ui* ui = nullptr);

    void accept() override;
    // The name step (leaving the name box): false when the name is another sheet's.
    bool nameLeft();
    bool offsetLeft();

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    properties::ElevationSheetDialog& values_;
    platform::Ui* ui_;
    bool filling_ = true;
    QComboBox* level_;
    QLineEdit* offset_;
    QLineEdit* name_;
    QComboBox* category_;  // hidden; the value passes through
};

}  // namespace plenova::dialogs
