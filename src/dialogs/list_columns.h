#pragma once
// The columns of a report list whose other columns have fixed widths in twips: one column (the
// name) takes what they leave of the list's inside, so that the list shows every column without
// a horizontal scroll bar. The inside is where the columns stand (the frame and a vertical
// scroll bar left out); the columns are fitted again whenever it changes size, also when the
// list is shown for the first time after it was laid out hidden (an empty list is hidden).

#include <QObject>
#include <utility>
#include <vector>

class QTreeView;

namespace plenova::dialogs {

class ListColumns : public QObject {
  public:
    // `fixed`: (column, twips) of the columns with fixed widths; `rest` takes the remainder.
    ListColumns(QTreeView* list, int rest, std::vector<std::pair<int, int>> fixed);
    // The first column takes the remainder; the columns after it have the widths `twips`.
    ListColumns(QTreeView* list, const std::vector<int>& twips);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fit();

    QTreeView* list_;
    int rest_;
    std::vector<std::pair<int, int>> fixed_;
};

}  // namespace plenova::dialogs
