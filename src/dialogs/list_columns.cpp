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
    list_->header()->setStretchLastSection(false);
    list_->viewport()->installEventFilter(this);
    fit();
}

bool ListColumns::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::Resize) fit();
    return false;
}

void ListColumns::fit() {
    const double twipsPerPixel = TwipsPerPixel(*list_);
    int rest = list_->viewport()->width();
    for (const auto& [column, twips] : fixed_) {
        const int px = static_cast<int>(std::lround(twips / twipsPerPixel));
        list_->header()->resizeSection(column, px);
        rest -= px;
    }
    list_->header()->resizeSection(rest_, std::max(rest, 0));
}

}  // namespace plenova::dialogs
