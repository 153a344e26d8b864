#pragma once
// The table view ("Flex") of a levels dialog and the model that shows the dialog's grid in it.
// The dialog keeps the grid and declares its table after it, and puts the view in its layout:
// the model takes itself out of the view (then a child of the dialog, which outlives the
// dialog's members) and goes before the grid.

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

    QTableView* const view;
    platform::QtGridModel* const model;
};

}  // namespace plenova::dialogs
