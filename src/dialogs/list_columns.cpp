/*
 * Fits the columns of a tree view to its viewport: the listed columns get fixed widths in twips
 * and one column takes the rest. The constructor and each resize of the viewport run the same fit.
 */
#include "dialogs/list_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <cmath>

#include "dialogs/placement.h"

namespace plenova::dialogs {

ListColumns::ListColumns(QTreeView* list, int rest, std::vector<std::pair<int, int>> fixed)
    : QObject(list), list_(list), rest_(rest), fixed_(std::move(fixed)) {
    // A stretched last section would override the width that fit gives it.
    list_->header()->setStretchLastSection(false);
    list_->viewport()->installEventFilter(this);
    fit();
}

namespace {

std::vector<std::pair<int, int>> AfterTheFirst(const std::vector<int>& twips) {
    std::vector<std::pair<int, int>> fixed;
    for (std::size_t i = 0; i < twips.size(); ++i)
        fixed.emplace_back(static_cast<int>(i) + 1, twips[i]);
    return fixed;
}

}  // namespace

ListColumns::ListColumns(QTreeView* list, const std::vector<int>& twips)
    : ListColumns(list, 0, AfterTheFirst(twips)) {}

bool ListColumns::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::Resize) fit();
    return false;
}

void ListColumns::fit() {
    const double twipsPerPixel = TwipsPerPixel(*list_);
    int rest = list_->viewport()->width();
    for (const auto& [column, twips] : fixed_) {
        // Each width is rounded before it is subtracted, so the sum comes out exact: at 15 twips
        // per pixel, 1000 twips take 67 pixels and 67 come off the rest.
        const int px = static_cast<int>(std::lround(twips / twipsPerPixel));
        list_->header()->resizeSection(column, px);
        rest -= px;
    }
    list_->header()->resizeSection(rest_, std::max(rest, 0));
}

}  // namespace plenova::dialogs
