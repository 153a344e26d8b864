#pragma once
// The cells of a grid control and the members the grid dialogs use: rows and columns with fixed
// header rows and columns, the current cell and the selection, the clip text of the selection
// (cells separated by TAB, rows by CR), row insertion, removal and moves, hidden columns,
// column widths and row heights (twips), and sorting by a column. The dialogs hold one per grid
// and read the cells back; the Qt table adapter (platform/qt/qt_grid_model.h) shows it.
//
// Cells may carry a check box, a back colour, an alignment and an editor list: a drop-down of
// items written "#" data ";" text and separated by "|" (the cell stores the data and shows the
// text), or "..." for a cell with an ellipsis button. Rows carry a number of their own (row data)
// and may be hidden; all of it travels with its row when rows are inserted, moved or sorted.
// The editing steps a view drives (edit start and end, check toggles, the cell button, Enter)
// are members here, so the dialogs' edit rules run and are tested without a display.
//
// Indexes are 0-based; row 0 is normally the header row and column 0 the row numbers. Reads
// outside the grid give empty text; writes and moves outside it change nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plenova::platform {

// The cells of a text pasted into a grid, as every grid reads it: a row ends at CR LF, CR or LF
// (Windows programs end rows with CR LF, the programs here with LF alone), a final line break
// adds no row, and cells are separated by TAB. Never empty: an empty text is one empty cell.
std::vector<std::vector<std::string>> ClipCells(std::string_view text);

// What a grid's dialog is told while the user edits its cells. The dialog implements the
// members it needs and registers itself with GridModel::setEditEvents; the defaults accept
// every edit and ignore the rest.
class GridEditEvents {
  public:
    // Before a text edit or a check toggle starts; false refuses it.
    virtual bool beforeEdit(int r, int c);
    // After a text edit was written or a check toggled.
    virtual void afterEdit(int r, int c);
    // The ellipsis button of a "..." cell was pressed.
    virtual void cellButton(int r, int c);

  protected:
    ~GridEditEvents() = default;
};

class GridObserver;

class GridModel {
  public:
    // What changed, for a view that mirrors the grid.
    enum class Change {
        Cells,      // the text of the cells r1..r2 × c1..c2
        Structure,  // rows or columns added, removed, moved or sorted
        Selection,  // the current cell or the selection
        Layout,     // widths, heights, hidden columns, top row
    };

    // The check box of a cell.
    enum class CellCheck : std::uint8_t { None = 0, Checked = 1, Unchecked = 2 };
    enum class Align : std::uint8_t { General = 0, Left, Center, Right };
    // A back colour (0xRRGGBB) or none (the view's own).
    static constexpr std::int32_t kNoColor = -1;
    // The list that gives a cell an ellipsis button.
    static constexpr std::string_view kButtonList = "...";

    // One item of a drop-down list.
    struct ComboItem {
        std::string data;
        std::string text;
        bool operator==(const ComboItem&) const = default;
    };
    // The items of a list: "#data;text|#data;text|…"; an item without "#" has its text as data.
    // The button list "..." and an empty list have no items.
    static std::vector<ComboItem> ParseComboList(std::string_view list);

    // A block of cells, corners ordered: r1 ≤ r2, c1 ≤ c2.
    struct CellRange {
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        bool contains(int r, int c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
        bool single() const { return r1 == r2 && c1 == c2; }
        bool operator==(const CellRange&) const = default;
    };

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

    // The view that shows the grid, told of each change (none: nobody).
    void setObserver(GridObserver* observer) { observer_ = observer; }

    // --- Cell formats -------------------------------------------------------------------
    CellCheck cellChecked(int r, int c) const;
    void setCellChecked(int r, int c, CellCheck check);
    std::int32_t cellBackColor(int r, int c) const;
    void setCellBackColor(int r, int c, std::int32_t rgb);
    // Every cell of rows r1..r2 × columns c1..c2 (corners in any order, clipped to the grid).
    void setBackColor(int r1, int c1, int r2, int c2, std::int32_t rgb);
    // Text colour of a cell (0xRRGGBB), or kNoColor for the view's own.
    std::int32_t cellForeColor(int r, int c) const;
    // Every cell of rows r1..r2 × columns c1..c2 (corners in any order, clipped to the grid).
    void setForeColor(int r1, int c1, int r2, int c2, std::int32_t rgb);
    // Bold text of a cell.
    bool cellFontBold(int r, int c) const;
    void setCellFontBold(int r, int c, bool bold);
    // Every cell of rows r1..r2 × columns c1..c2 (corners in any order, clipped to the grid).
    void setFontBold(int r1, int c1, int r2, int c2, bool bold);
    // The cell's own alignment, else its column's.
    Align cellAlignment(int r, int c) const;
    void setCellAlignment(int r, int c, Align align);
    Align colAlignment(int c) const;
    void setColAlignment(int c, Align align);

    // --- Editor lists -------------------------------------------------------------------
    std::string colComboList(int c) const;
    void setColComboList(int c, std::string list);
    std::string cellComboList(int r, int c) const;
    void setCellComboList(int r, int c, std::string list);
    // The list in force for a cell: its own when set, else its column's.
    std::string comboList(int r, int c) const;
    bool cellHasButton(int r, int c) const { return comboList(r, c) == kButtonList; }
    bool cellHasDropDown(int r, int c) const;
    // The text a view shows: for a drop-down cell the text of the item whose data the cell
    // holds (the stored text when no item matches), else the stored text.
    std::string displayText(int r, int c) const;

    // --- Rows -----------------------------------------------------------------------------
    std::int64_t rowData(int r) const;
    void setRowData(int r, std::int64_t value);
    bool rowHidden(int r) const;
    void setRowHidden(int r, bool hidden);

    // --- Selection ----------------------------------------------------------------------
    // The selected block (current cell and the other corner, ordered).
    CellRange selection() const;
    bool isSelected(int r, int c) const { return selection().contains(r, c); }

    // --- Editing, as a view drives it -----------------------------------------------------
    // The dialog told of edits (null: none; it must outlive the grid or be unset first).
    void setEditEvents(GridEditEvents* events) { events_ = events; }
    // When on (the default), Enter on the grid moves the cursor one row down instead of
    // starting an edit.
    bool enterMovesDown() const { return enterMovesDown_; }
    void setEnterMovesDown(bool on) { enterMovesDown_ = on; }
    // Whether a text edit of the cell may start: the grid is editable, the cell is a visible
    // data cell without a check box, and `beforeEdit` agrees. On true the cell's text is
    // remembered (editStartText).
    bool startEdit(int r, int c);
    std::string editStartText() const { return editStartText_; }
    // Ends the edit started by startEdit: writes the text and tells `afterEdit`.
    void finishEdit(int r, int c, std::string text);
    // Flips a check box (Checked ↔ Unchecked) when the grid is editable and `beforeEdit`
    // agrees; tells `afterEdit`. False when nothing changed.
    bool toggleCheck(int r, int c);
    // Presses the ellipsis button of a "..." cell (nothing for other cells).
    void pressCellButton(int r, int c);
    // Enter on the grid: when enterMovesDown, the cursor moves one row down (it stays on the
    // last row) and true is returned; false means the view handles the key itself.
    bool keyEnter();

  private:
    struct CellFormat {
        CellCheck check = CellCheck::None;
        Align align = Align::General;
        std::int32_t backColor = kNoColor;
        std::int32_t foreColor = kNoColor;
        bool bold = false;
        std::string comboList;
    };
    struct Row {
        std::vector<std::string> cells;
        // Empty until a cell of the row gets a format.
        std::vector<CellFormat> formats;
        std::int64_t data = 0;
        int height = kDefaultRowHeight;
        bool hidden = false;
    };
    struct Column {
        int width = kDefaultColWidth;
        bool hidden = false;
        Align align = Align::General;
        std::string comboList;
    };

    bool validRow(int r) const { return r >= 0 && r < rows(); }
    bool validCol(int c) const { return c >= 0 && c < cols_; }
    void keepCursorInside();
    void notify(Change change, int r1 = 0, int c1 = 0, int r2 = 0, int c2 = 0);
    const CellFormat* format(int r, int c) const;
    CellFormat* formatToChange(int r, int c);
    // Applies `change` to the format of every cell of the block (corners in any order, clipped
    // to the grid) and tells the view once.
    template <class Fn>
    void changeFormats(int r1, int c1, int r2, int c2, Fn change);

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
    bool enterMovesDown_ = true;
    std::string editStartText_;
    GridObserver* observer_ = nullptr;
    GridEditEvents* events_ = nullptr;
};

// What a grid's view is told when the grid changes: the cells r1..r2 × c1..c2 for a change of
// cells, the whole grid otherwise. Changes while redraw is off come as one Structure change
// when it is turned on again.
class GridObserver {
  public:
    virtual ~GridObserver() = default;
    virtual void gridChanged(GridModel::Change change, int r1, int c1, int r2, int c2) = 0;
};

}  // namespace plenova::platform
