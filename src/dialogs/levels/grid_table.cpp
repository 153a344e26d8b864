#include "dialogs/levels/grid_table.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QTableView>
#include <algorithm>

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

void GridTable::setColumnWidths(std::initializer_list<std::pair<int, int>> ccMultiples,
                                int rest) {
    platform::GridModel& grid = model->grid();
    // The grid's place in a dialog that is not shown yet.
    if (QWidget* dialog = view->window(); dialog && dialog->layout()) dialog->layout()->activate();
    const double dpi = view->logicalDpiX() > 0 ? view->logicalDpiX() : 96;
    const auto twips = [dpi](double px) { return static_cast<int>(px * 1440.0 / dpi + 0.5); };
    const int cc = QFontMetrics(view->window()->font()).horizontalAdvance(QStringLiteral("CC"));
    for (const auto& [col, multiple] : ccMultiples) {
        grid.setColWidth(col, twips(multiple * cc));
        // A fixed column is the view's row header.
        if (col < grid.fixedCols()) view->verticalHeader()->setMinimumWidth(multiple * cc);
    }
    int others = 0;
    for (int c = 0; c < grid.cols(); ++c)
        if (c != rest && !grid.colHidden(c)) others += grid.colWidth(c);
    grid.setColWidth(rest, std::max(0, twips(view->width()) - others - 500));
}

void GridTable::setDataRowHeights(double multiple) {
    platform::GridModel& grid = model->grid();
    const double dpi = view->logicalDpiY() > 0 ? view->logicalDpiY() : 96;
    const int h = QFontMetrics(view->window()->font()).height();
    const int height = static_cast<int>(multiple * h * 1440.0 / dpi + 0.5);
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) grid.setRowHeight(r, height);
}

GridTable::~GridTable() {
    view->setModel(nullptr);
    delete model;
}

}  // namespace plenova::dialogs
