#pragma once
// The header of a grid whose fixed cells merge. A column header shows each fixed row as one line;
// a row header shows each fixed column as one part, side by side. A text that neighbouring shown
// columns (rows) hold alike in a line (part) is written once across them, and in a column
// header a text reaches down over the lines below it that are empty in its column (a heading
// that spans both header rows). Line breaks (CR) in a text show. The grid control's merged
// fixed cells, for the grid dialogs whose headings group their columns or label runs of rows.
// A table without a GridModel (a QTableWidget) gets the same header from its own header texts:
// each text's lines ("\n") are the fixed rows, each line in its own row (an empty line is an
// empty fixed row), and equal neighbours of a line are written once across them.

#include <QHeaderView>
#include <vector>

#include "platform/qt/qt_grid_model.h"

namespace plenova::platform {

class QtMergedHeader : public QHeaderView {
  public:
    // `model` must be the model the view shows and outlive this header; without one, the texts
    // are the view's own header texts.
    QtMergedHeader(QtGridModel* model, Qt::Orientation orientation, QWidget* parent = nullptr);

    // Puts a merged header on the view in place of its own column (row) header.
    static QtMergedHeader* install(QtGridModel& model, QTableView* view,
                                   Qt::Orientation orientation = Qt::Horizontal);
    // The same for a table whose header texts are its own, set after its model (a QTableWidget's).
    static QtMergedHeader* install(QTableView* view, Qt::Orientation orientation = Qt::Horizontal);

    // The shown sections that write the text of `line` in `section` together: first and last
    // section of the run of equal neighbours, hidden sections skipped.
    std::pair<int, int> run(int line, int section) const;

    // A row header's parts (one per fixed column) side by side in a section `width` wide: where
    // each starts and ends (from the section's left) and the width its widest text needs.
    struct Part {
        int left = 0, right = 0, need = 0;
    };
    std::vector<Part> parts(int width) const;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // As high (wide) as the lines (parts) of the section's texts need, each text's line breaks
    // counted; a text shared with other sections leaves the length along the header to them
    // together.
    QSize sectionSizeFromContents(int logicalIndex) const override;

  private:
    QString text(int line, int section) const;
    int lines() const;
    // A row header's parts: the width each needs (its widest text over all rows).
    std::vector<int> partWidths() const;

    QtGridModel* grid_;  // null: the view's own header texts
};

}  // namespace plenova::platform
