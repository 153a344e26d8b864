#pragma once
// The cells of a grid control and the members the grid dialogs use: rows and columns with fixed
// header rows and columns, the current cell and the selection, the clip text of the selection
// (cells separated by TAB, rows by CR), row insertion, removal and moves, hidden columns,
// column widths and row heights (twips), and sorting by a column. The dialogs hold one per grid
// and read the cells back; the Qt table adapter (platform/qt/qt_grid_model.h) shows it.
//
// Indexes are 0-based; row 0 is normally the header row and column 0 the row numbers. Reads
// outside the grid give empty text; writes and moves outside it change nothing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plenova::platform {

class GridModel {
  public:
    // What changed, for a view that mirrors the grid.
    enum class Change {
        Cells,      // the text of the cells r1..r2 × c1..c2
        Structure,  // rows or columns added, removed, moved or sorted
        Selection,  // the current cell or the selection
        Layout,     // widths, heights, hidden columns, top row
    };
    using Listener = std::function<void(Change, int r1, int c1, int r2, int c2)>;

    static constexpr int kDefaultColWidth = 1000;  // twips
    static constexpr int kDefaultRowHeight = 300;

    explicit GridModel(int rows = 2, int cols = 2, int fixedRows = 1, int fixedCols = 1);

    int rows() const { return static_cast<int>(rows_.size()); }
    int cols() const { return cols_; }
    // Grows with empty rows or drops rows at the end.
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    std::string textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, std::string text);
    // True when any cell of the row in columns from..cols − 1 holds text.
    bool rowHasText(int r, int fromCol = 0) const;

    // The current cell (Row, Col) and the other corner of the selection (RowSel, ColSel).
    int row() const { return row_; }
    int col() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    // Setting the current row (column) also collapses the selection onto it.
    void setRow(int r);
    void setCol(int c);
    void setRowSel(int r);
    void setColSel(int c);
    // Row = r1, Col = c1, RowSel = r2, ColSel = c2.
    void select(int r1, int c1, int r2, int c2);

    // The text of the selected range (corners in any order): cells separated by TAB, rows by CR.
    std::string clip() const;
    // Fills the selected range from its top-left cell with a text of that form (CR LF and LF
    // also end a row; a trailing line break adds no row). Cells beyond the text, and text
    // beyond the range, are left alone.
    void setClip(std::string_view text);
    // Empties the text of the selected cells.
    void clearText();

    // Removes row r (rows after it move up).
    void removeItem(int r);
    // Inserts a row at r (or appends it when r is -1 or rows()), its cells from the
    // TAB-separated text starting at column 0.
    void addItem(std::string_view text, int r = -1);
    // Moves row r to position newPos, the rows between shifting by one.
    void setRowPosition(int r, int newPos);

    bool colHidden(int c) const;
    void setColHidden(int c, bool hidden);
    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    int rowHeight(int r) const;
    void setRowHeight(int r, int twips);
    bool extendLastCol() const { return extendLastCol_; }
    void setExtendLastCol(bool on);
    // The width of the whole grid in twips.
    int width() const { return width_; }
    void setWidth(int twips);
    int topRow() const { return topRow_; }
    void setTopRow(int r);
    bool editable() const { return editable_; }
    void setEditable(bool on) { editable_ = on; }
    // While redraw is off the view is not told of changes; switching it on tells it once.
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);

    // Sorts the rows below the fixed rows by the current column: 1 ascending, 2 descending.
    // Numbers compare as numbers, other texts as texts; empty cells stay at the end.
    void sort(int order);

    void setListener(Listener listener) { listener_ = std::move(listener); }

  private:
    struct Row {
        std::vector<std::string> cells;
        int height = kDefaultRowHeight;
    };
    struct Column {
        int width = kDefaultColWidth;
        bool hidden = false;
    };

    bool validRow(int r) const { return r >= 0 && r < rows(); }
    bool validCol(int c) const { return c >= 0 && c < cols_; }
    void keepCursorInside();
    void notify(Change change, int r1 = 0, int c1 = 0, int r2 = 0, int c2 = 0);

    std::vector<Row> rows_;
    std::vector<Column> columns_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    int topRow_ = 0;
    int width_ = 0;
    bool extendLastCol_ = false;
    bool editable_ = true;
    bool redraw_ = true;
    bool changedWhileHidden_ = false;
    Listener listener_;
};

}  // namespace plenova::platform
