#pragma once
// The table view ("Flex") of a levels dialog and the model that shows the dialog's grid in it.
// The dialog keeps the grid and declares its table after it, and puts the view in its layout:
// the model takes itself out of the view (then a child of the dialog, which outlives the
// dialog's members) and goes before the grid.

#include <initializer_list>
#include <utility>

class QTableView;
class QWidget;

namespace plenova::platform {
class GridModel;
class QtGridModel;
}  // namespace plenova::platform

namespace plenova::dialogs {

class GridTable {
  public:
    GridTable(platform::GridModel& grid, QWidget* dialog);
    ~GridTable();
    GridTable(const GridTable&) = delete;
    GridTable& operator=(const GridTable&) = delete;

    // Fixed column widths: each listed column (grid column, fixed ones included) gets its
    // multiple of the width of "CC" in the dialog's font, and the column `rest` the grid's
    // width less the other shown columns less 500 twips. The grid keeps them (twips) for the
    // view.
    void setColumnWidths(std::initializer_list<std::pair<int, int>> ccMultiples, int rest);
    // Every data row `multiple` times the height of "CC" in the dialog's font.
    void setDataRowHeights(double multiple);

    QTableView* const view;
    platform::QtGridModel* const model;
};

}  // namespace plenova::dialogs
