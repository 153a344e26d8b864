#pragma once
// The scaffold lift dialog ("足場段数設定"): the lift count, a grid of the frame height and
// level of every lift (top lift first) with the jack base row, and whether the 3D view shows
// the jack base. The caller fills WorkAshiba and the mixed switches (and, for several scaffolds
// of one lift count, the heights they share), shows the dialog modally and reads DlgOkSw (-1
// after OK), WorkAshiba and AshibaDanHeight.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "document/object_records.h"
#include "platform/ui.h"
#include "scaffold/lift_table.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace plenova::dialogs {

class DlgAshibaDansu : public QDialog {
  public:
    DlgAshibaDansu(QWidget* parent, document::AshibaData& work, platform::Ui& ui);

    document::AshibaData& WorkAshiba;
    int16_t WakuSetteiSw = 0;            // -1: the frame heights differ (mixed)
    int16_t BaseSetteiSw = 0;            // -1: the jack option differs; 0 once clicked
    int16_t DlgOkSw = 0;                 // -1 after OK
    // Frame heights, bottom lift first. In: while the heights are mixed, the heights the
    // scaffolds share (0 where they differ); after OK: the grid's heights (0 where empty).
    std::vector<float> AshibaDanHeight;

    // Fills the controls from WorkAshiba and the switches (done when first shown).
    void load();
    const scaffold::LiftTable& table() const { return table_; }

    QLineEdit* countBox() const { return count_; }
    QTableWidget* grid() const { return grid_; }
    QCheckBox* jackCheck() const { return check_; }
    // The grid's menu commands.
    void copyCells();
    void pasteCells();
    void cutCells();
    // OK and Cancel.
    void ok();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void refresh();
    void countChecked();
    void cellEdited(int row, int column);
    std::vector<int> selectedRows() const;

    platform::Ui& ui_;
    scaffold::LiftTable table_;
    QLineEdit* count_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QCheckBox* check_ = nullptr;
    bool loaded_ = false;
    bool filling_ = false;
    bool checking_ = false;
};

}  // namespace plenova::dialogs
