#pragma once
// The property dialog of elevation sheets ("立面図プロパティ"): the base level on the plan page
// and the sheet's name. In the elevation mode the sheet shown on the current page takes a
// changed name, level or offset at once (its page tab shows the name after the repaint); a name
// equal to another sheet's is not taken so but warned about, and OK hands it back all the same.
// Cancel keeps what was applied at once.

#include <QDialog>
#include <functional>

#include "dialogs/properties/dialog_fields.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QComboBox;
class QLineEdit;

namespace plenova::dialogs {

class ElevationSheetDialog : public QDialog {
    Q_OBJECT
  public:
    ElevationSheetDialog(properties::ElevationSheetDialog& values,
                         const properties::DialogContext& c, QWidget* owner,
                         platform::Ui* ui = nullptr);

    void accept() override;
    // The name step (leaving the name box): false (after the warning) when the name is another
    // sheet's.
    bool nameLeft();
    bool offsetLeft();

  signals:
    // The plan is to be repainted after a change applied at once (elevation mode).
    void repaintRequested();

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The sheet record of the current page that the elevation mode edits at once; null
    // outside it.
    document::RitsumenData* liveSheet();
    void repaintPlan();

    properties::ElevationSheetDialog& values_;
    properties::DialogContext context_;
    platform::Ui* ui_;
    bool filling_ = true;
    QString named_;  // the name box's text when it last went through the name step
    QComboBox* level_;
    QLineEdit* offset_;
    QLineEdit* name_;
    QComboBox* category_;  // hidden; the value passes through
};

}  // namespace plenova::dialogs
