#pragma once
// The column header of a grid whose fixed rows merge: each fixed row is one line of the header;
// a text that neighbouring shown columns hold alike in a line is written once across them, and
// a text reaches down over the lines below it that are empty in its column (a heading that
// spans both header rows). The grid control's merged fixed cells, for the grid dialogs whose
// headings group their columns.

#include <QHeaderView>

#include "platform/qt/qt_grid_model.h"

namespace plenova::platform {

class QtMergedHeader : public QHeaderView {
  public:
    // `model` must be the model the view shows and outlive this header.
    QtMergedHeader(QtGridModel& model, QWidget* parent = nullptr);

    // Puts a merged header on the view in place of its own.
    static QtMergedHeader* install(QtGridModel& model, QTableView* view);

    // The shown columns (model sections) that write the text of `line` in `section` together:
    // first and last section of the run of equal neighbours, hidden columns skipped.
    std::pair<int, int> run(int line, int section) const;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // As high as the lines of the section's headings (a heading's line breaks counted) and as
    // wide as its widest heading of its own; a heading shared with other columns leaves the
    // width to them together.
    QSize sectionSizeFromContents(int logicalIndex) const override;

  private:
    QString text(int line, int section) const;
    int lines() const;

    QtGridModel& model_;
};

}  // namespace plenova::platform
