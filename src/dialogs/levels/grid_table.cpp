#include "dialogs/levels/grid_table.h"

#include <QTableView>

#include "platform/qt/qt_grid_model.h"

namespace plenova::dialogs {

namespace {

// Made without a parent: the dialog's layout adopts it where the dialog places it, which keeps
// the dialog's focus order.
QTableView* MakeView() {
    auto* view = new QTableView;
    view->setObjectName("Flex");
    return view;
}

}  // namespace

GridTable::GridTable(platform::GridModel& grid, QWidget* dialog)
    : view(MakeView()), model(new platform::QtGridModel(grid, dialog)) {}

GridTable::~GridTable() {
    view->setModel(nullptr);
    delete model;
}

}  // namespace plenova::dialogs
