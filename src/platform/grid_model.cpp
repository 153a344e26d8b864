/*
 * Keeps a grid's cell text, formats, cursor and selection, and reports changes to one observer.
 * Most setters follow one path: check the index, change `rows_` or `columns_`, then call `notify`,
 * which forwards the change or, while redraw is off, only records that something happened. Each
 * row holds exactly `cols_` cells, and its format list is either empty or also `cols_` long; the
 * code indexes both without further checks. The cursor and selection are plain indexes, clamped
 * when rows or columns are dropped. The editing steps sit on top and ask the registered
 * `GridEditEvents` before they change a cell.
 */
#include "platform/grid_model.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/text_helpers.h"

namespace plenova::platform {

namespace {

// Rows and columns a grid may have; larger requests are cut to these.
constexpr int kMaxRows = 1'000'000;
constexpr int kMaxCols = 10'000;

// The text split at a separator character.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    // Yields one piece more than there are separators, so "a||b" gives "a", "" and "b", and an
    // empty text gives one empty piece. The pieces point into `text`, which must outlive them.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a separator so the last piece is closed too; testing it
        // first keeps `text[i]` within bounds.
        if (i == text.size() || text[i] == sep) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// Decides whether `sort` treats a cell as a number. Commas are dropped wherever they stand, so
// "1,234.5" reads as 1234.5 and "1,5" as 15; the rest must be a number to its last character, so
// "12 kg" stays a text.
std::optional<double> AsNumber(const std::string& s) {
    std::string t(TrimWhitespace(s, kSpaces));
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    // `strtod` sets `errno` only on failure, so an older ERANGE left here would reject a good
    // number.
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE) return std::nullopt;
    return v;
}

}  // namespace

GridModel::GridModel(int rows, int cols, int fixedRows, int fixedCols) {
    // The fixed counts are clamped to the grid's present size, so they must be set after the rows
    // and columns.
    setCols(cols);
    setRows(rows);
    setFixedRows(fixedRows);
    setFixedCols(fixedCols);
    // The cursor starts on the first cell below and right of the headers, (1, 1) for the default 2
    // × 2 grid, or at index 0 when the fixed rows or columns fill the grid. `this->` is needed
    // because the parameter `rows` hides the method.
    row_ = rowSel_ = fixedRows_ < this->rows() ? fixedRows_ : 0;
    col_ = colSel_ = fixedCols_ < cols_ ? fixedCols_ : 0;
    topRow_ = fixedRows_;
}

// With redraw off the kind and range of the change are dropped and only the flag stays, which is
// why `setRedraw` later reports a change of the whole grid.
void GridModel::notify(Change change, int r1, int c1, int r2, int c2) {
    if (!redraw_) {
        changedWhileHidden_ = true;
        return;
    }
    if (observer_) observer_->gridChanged(change, r1, c1, r2, c2);
}

// Pulls cursor, selection and top row back after the grid shrank: row 4 becomes 2 when three rows
// are left. In a grid without rows or columns the indexes become 0, which is no valid cell, so
// code that reads cells at the cursor must test for an empty grid first.
void GridModel::keepCursorInside() {
    auto clampRow = [&](int& r) { r = std::clamp(r, 0, std::max(0, rows() - 1)); };
    auto clampCol = [&](int& c) { c = std::clamp(c, 0, std::max(0, cols_ - 1)); };
    clampRow(row_);
    clampRow(rowSel_);
    clampRow(topRow_);
    clampCol(col_);
    clampCol(colSel_);
}

void GridModel::setRows(int n) {
    n = std::clamp(n, 0, kMaxRows);
    Row empty;
    // New rows need their `cols_` empty strings at once, since readers index `cells` after
    // checking only the column number.
    empty.cells.assign(static_cast<std::size_t>(cols_), std::string());
    rows_.resize(static_cast<std::size_t>(n), empty);
    fixedRows_ = std::min(fixedRows_, n);
    keepCursorInside();
    notify(Change::Structure);
}

void GridModel::setCols(int n) {
    n = std::clamp(n, 0, kMaxCols);
    cols_ = n;
    columns_.resize(static_cast<std::size_t>(n));
    for (auto& r : rows_) {
        r.cells.resize(static_cast<std::size_t>(n));
        // An empty format list means no cell of the row was formatted and must stay empty; a
        // filled one has to follow the column count.
        if (!r.formats.empty()) r.formats.resize(static_cast<std::size_t>(n));
    }
    fixedCols_ = std::min(fixedCols_, n);
    keepCursorInside();
    notify(Change::Structure);
}

// The cursor is not moved, so it may stand in a fixed row afterwards.
void GridModel::setFixedRows(int n) {
    fixedRows_ = std::clamp(n, 0, rows());
    notify(Change::Structure);
}

void GridModel::setFixedCols(int n) {
    fixedCols_ = std::clamp(n, 0, cols_);
    notify(Change::Structure);
}

std::string GridModel::textMatrix(int r, int c) const {
    if (!validRow(r) || !validCol(c)) return {};
    return rows_[r].cells[c];
}

void GridModel::setTextMatrix(int r, int c, std::string text) {
    if (!validRow(r) || !validCol(c)) return;
    rows_[r].cells[c] = std::move(text);
    notify(Change::Cells, r, c, r, c);
}

bool GridModel::rowHasText(int r, int fromCol) const {
    if (!validRow(r)) return false;
    for (int c = std::max(0, fromCol); c < cols_; ++c)
        if (!rows_[r].cells[c].empty()) return true;
    return false;
}

// Only the row half of the selection collapses: if columns 1..3 were selected, they still are, now
// in row `r` alone.
void GridModel::setRow(int r) {
    if (!validRow(r)) return;
    row_ = rowSel_ = r;
    notify(Change::Selection);
}

void GridModel::setCol(int c) {
    if (!validCol(c)) return;
    col_ = colSel_ = c;
    notify(Change::Selection);
}

void GridModel::setRowSel(int r) {
    if (!validRow(r)) return;
    rowSel_ = r;
    notify(Change::Selection);
}

void GridModel::setColSel(int c) {
    if (!validCol(c)) return;
    colSel_ = c;
    notify(Change::Selection);
}

void GridModel::select(int r1, int c1, int r2, int c2) {
    // All four indexes are checked before the first write, so one bad corner leaves the old
    // selection whole.
    if (!validRow(r1) || !validRow(r2) || !validCol(c1) || !validCol(c2)) return;
    row_ = r1;
    col_ = c1;
    rowSel_ = r2;
    colSel_ = c2;
    notify(Change::Selection);
}

std::string GridModel::clip() const {
    // The cursor is 0 in an empty grid too, and there is no cell 0 to read then.
    if (rows() == 0 || cols_ == 0) return {};
    int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    std::string out;
    for (int r = r1; r <= r2; ++r) {
        // Separators go in front of every row and cell but the first, so a 2 × 2 block gives "a
        // TAB b CR c TAB d" with no line break at the end. Hidden rows and columns inside the
        // block are included.
        if (r > r1) out += '\r';
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) out += '\t';
            out += rows_[r].cells[c];
        }
    }
    return out;
}

std::vector<std::vector<std::string>> ClipCells(std::string_view text) {
    std::string t;
    t.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the CR of a CR LF pair; the LF after it then becomes the CR, so the pair counts as
        // one row end.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        t += text[i] == '\n' ? '\r' : text[i];
    }
    // Only one final break is dropped: a text "a" followed by two line breaks still gives two
    // rows, "a" and an empty one.
    if (!t.empty() && t.back() == '\r') t.pop_back();
    std::vector<std::vector<std::string>> out;
    for (std::string_view line : Split(t, '\r')) {
        std::vector<std::string>& row = out.emplace_back();
        for (std::string_view cell : Split(line, '\t')) row.emplace_back(cell);
    }
    return out;
}

void GridModel::setClip(std::string_view text) {
    if (rows() == 0 || cols_ == 0) return;
    int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    const auto lines = ClipCells(text);
    // Both the text and the selection limit the loops, so with a single cell selected only the
    // first cell of the text is written. An empty text counts as one empty cell and clears the
    // top-left one.
    for (std::size_t i = 0; i < lines.size() && r1 + static_cast<int>(i) <= r2; ++i) {
        const auto& cells = lines[i];
        for (std::size_t j = 0; j < cells.size() && c1 + static_cast<int>(j) <= c2; ++j) {
            rows_[r1 + i].cells[c1 + j] = cells[j];
        }
    }
    notify(Change::Cells, r1, c1, r2, c2);
}

// Formats, check boxes and row data of the cells are kept.
void GridModel::clearText() {
    if (rows() == 0 || cols_ == 0) return;
    int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) rows_[r].cells[c].clear();
    notify(Change::Cells, r1, c1, r2, c2);
}

void GridModel::removeItem(int r) {
    if (!validRow(r)) return;
    rows_.erase(rows_.begin() + r);
    // The fixed count drops only when fewer rows than that remain, so after removing a header row
    // the next row takes its place as a fixed one.
    fixedRows_ = std::min(fixedRows_, rows());
    keepCursorInside();
    notify(Change::Structure);
}

// The cursor keeps its index, not its row: with the cursor on row 3, an insert at 1 leaves it on
// what was row 2. Pieces of text beyond the last column are dropped, and columns without a piece
// stay empty.
void GridModel::addItem(std::string_view text, int r) {
    if (rows() >= kMaxRows) return;
    if (r < 0 || r > rows()) r = rows();
    Row row;
    row.cells.assign(static_cast<std::size_t>(cols_), std::string());
    auto cells = Split(text, '\t');
    for (std::size_t j = 0; j < cells.size() && static_cast<int>(j) < cols_; ++j) {
        row.cells[j] = std::string(cells[j]);
    }
    rows_.insert(rows_.begin() + r, std::move(row));
    notify(Change::Structure);
}

void GridModel::setRowPosition(int r, int newPos) {
    if (!validRow(r) || !validRow(newPos) || r == newPos) return;
    Row moving = std::move(rows_[r]);
    rows_.erase(rows_.begin() + r);
    // `newPos` is the row's final index, in both directions, because the insert happens after the
    // erase. From A B C D, moving 1 to 3 gives A C D B, and moving 3 to 1 gives A D B C.
    rows_.insert(rows_.begin() + newPos, std::move(moving));
    notify(Change::Structure);
}

bool GridModel::colHidden(int c) const {
    return validCol(c) && columns_[c].hidden;
}

void GridModel::setColHidden(int c, bool hidden) {
    if (!validCol(c)) return;
    columns_[c].hidden = hidden;
    notify(Change::Layout);
}

int GridModel::colWidth(int c) const {
    return validCol(c) ? columns_[c].width : 0;
}

void GridModel::setColWidth(int c, int twips) {
    if (!validCol(c)) return;
    columns_[c].width = std::max(0, twips);
    notify(Change::Layout);
}

int GridModel::rowHeight(int r) const {
    return validRow(r) ? rows_[r].height : 0;
}

void GridModel::setRowHeight(int r, int twips) {
    if (!validRow(r)) return;
    rows_[r].height = std::max(0, twips);
    notify(Change::Layout);
}

void GridModel::setExtendLastCol(bool on) {
    extendLastCol_ = on;
    notify(Change::Layout);
}

void GridModel::setWidth(int twips) {
    width_ = std::max(0, twips);
    notify(Change::Layout);
}

void GridModel::setTopRow(int r) {
    if (!validRow(r)) return;
    topRow_ = r;
    notify(Change::Layout);
}

// Calls do not nest: a single switch to on ends any number of switches to off. Nothing is sent if
// redraw was already on or nothing changed meanwhile.
void GridModel::setRedraw(bool on) {
    bool was = redraw_;
    redraw_ = on;
    if (on && !was && changedWhileHidden_) {
        // `redraw_` is already on here; otherwise `notify` would just set the flag again.
        changedWhileHidden_ = false;
        notify(Change::Structure);
    }
}

// Sorts small keys with row indexes first, then moves whole rows into that order, so formats,
// data, height and hidden state go along. Cells "10", "9", "" and "abc" end as 9, 10, abc, empty
// for order 1 and abc, 10, 9, empty for order 2. The cursor stays at its index.
void GridModel::sort(int order) {
    if ((order != 1 && order != 2) || !validCol(col_) || fixedRows_ >= rows()) return;
    const int c = col_;
    const bool descending = order == 2;
    // Keys: empty cells last; numbers before texts, each compared in their own way.
    struct Key {
        int rank;  // 0 number, 1 text, 2 empty
        double number;
        // Points into `rows_`, so no row may be moved until the sorting is done.
        const std::string* text;
    };
    auto keyOf = [&](const Row& r) {
        const std::string& s = r.cells[c];
        // Only a text of length zero is empty; a cell of blanks ranks as text.
        if (s.empty()) return Key{2, 0, &s};
        if (auto n = AsNumber(s)) return Key{0, *n, &s};
        return Key{1, 0, &s};
    };
    // Texts compare byte by byte, so "Z" comes before "a".
    auto ascending = [](const Key& a, const Key& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.rank == 0 ? a.number < b.number : *a.text < *b.text;
    };
    std::vector<std::pair<Key, std::size_t>> keys;
    for (std::size_t i = fixedRows_; i < rows_.size(); ++i) keys.push_back({keyOf(rows_[i]), i});
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        // Empty cells are settled before the direction is looked at, which keeps them last in
        // descending order as well.
        if (a.first.rank == 2 || b.first.rank == 2) return a.first.rank < b.first.rank;
        // Descending swaps the arguments rather than negating the result: equal keys then still
        // compare as equal, and the stable sort keeps their rows in their former order.
        return descending ? ascending(b.first, a.first) : ascending(a.first, b.first);
    });
    std::vector<Row> sorted;
    sorted.reserve(keys.size());
    for (const auto& k : keys) sorted.push_back(std::move(rows_[k.second]));
    // There are as many sorted rows as there are below the fixed ones, so they fill that space
    // exactly.
    std::move(sorted.begin(), sorted.end(), rows_.begin() + fixedRows_);
    notify(Change::Structure);
}

// --- Cell formats ---------------------------------------------------------------------------

const GridModel::CellFormat* GridModel::format(int r, int c) const {
    // Null stands for a cell outside the grid as well as for a row never formatted; the readers
    // below answer both with their default.
    if (!validRow(r) || !validCol(c) || rows_[r].formats.empty()) return nullptr;
    return &rows_[r].formats[c];
}

// The way in for every format write. The first one in a row creates formats for all its columns,
// so call it only to change something, and use `format` to read.
GridModel::CellFormat* GridModel::formatToChange(int r, int c) {
    if (!validRow(r) || !validCol(c)) return nullptr;
    auto& formats = rows_[r].formats;
    if (formats.empty()) formats.resize(static_cast<std::size_t>(cols_));
    return &formats[c];
}

GridModel::CellCheck GridModel::cellChecked(int r, int c) const {
    const CellFormat* f = format(r, c);
    return f ? f->check : CellCheck::None;
}

void GridModel::setCellChecked(int r, int c, CellCheck check) {
    if (CellFormat* f = formatToChange(r, c)) {
        f->check = check;
        notify(Change::Cells, r, c, r, c);
    }
}

std::int32_t GridModel::cellBackColor(int r, int c) const {
    const CellFormat* f = format(r, c);
    return f ? f->backColor : kNoColor;
}

void GridModel::setCellBackColor(int r, int c, std::int32_t rgb) {
    if (CellFormat* f = formatToChange(r, c)) {
        f->backColor = rgb;
        notify(Change::Cells, r, c, r, c);
    }
}

// Clamping orders and limits the corners, so rows 8..3 in a grid of five rows become 3..4. The
// clamped indexes are valid, so `formatToChange` does not return null here.
template <class Fn>
void GridModel::changeFormats(int r1, int c1, int r2, int c2, Fn change) {
    if (rows() == 0 || cols_ == 0) return;
    const int top = std::clamp(std::min(r1, r2), 0, rows() - 1);
    const int bottom = std::clamp(std::max(r1, r2), 0, rows() - 1);
    const int left = std::clamp(std::min(c1, c2), 0, cols_ - 1);
    const int right = std::clamp(std::max(c1, c2), 0, cols_ - 1);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) change(*formatToChange(r, c));
    notify(Change::Cells, top, left, bottom, right);
}

void GridModel::setBackColor(int r1, int c1, int r2, int c2, std::int32_t rgb) {
    changeFormats(r1, c1, r2, c2, [rgb](CellFormat& f) { f.backColor = rgb; });
}

std::int32_t GridModel::cellForeColor(int r, int c) const {
    const CellFormat* f = format(r, c);
    return f ? f->foreColor : kNoColor;
}

void GridModel::setForeColor(int r1, int c1, int r2, int c2, std::int32_t rgb) {
    changeFormats(r1, c1, r2, c2, [rgb](CellFormat& f) { f.foreColor = rgb; });
}

bool GridModel::cellFontBold(int r, int c) const {
    const CellFormat* f = format(r, c);
    return f && f->bold;
}

void GridModel::setCellFontBold(int r, int c, bool bold) {
    if (CellFormat* f = formatToChange(r, c)) {
        f->bold = bold;
        notify(Change::Cells, r, c, r, c);
    }
}

void GridModel::setFontBold(int r1, int c1, int r2, int c2, bool bold) {
    changeFormats(r1, c1, r2, c2, [bold](CellFormat& f) { f.bold = bold; });
}

GridModel::Align GridModel::cellAlignment(int r, int c) const {
    const CellFormat* f = format(r, c);
    // `General` means not set, so a cell cannot use it to override a column aligned otherwise.
    if (f && f->align != Align::General) return f->align;
    return colAlignment(c);
}

void GridModel::setCellAlignment(int r, int c, Align align) {
    if (CellFormat* f = formatToChange(r, c)) {
        f->align = align;
        notify(Change::Cells, r, c, r, c);
    }
}

GridModel::Align GridModel::colAlignment(int c) const {
    return validCol(c) ? columns_[c].align : Align::General;
}

void GridModel::setColAlignment(int c, Align align) {
    if (!validCol(c)) return;
    columns_[c].align = align;
    // Without rows the last row would be -1, a range no view could use.
    if (rows() > 0) notify(Change::Cells, 0, c, rows() - 1, c);
}

// --- Editor lists ----------------------------------------------------------------------------

std::vector<GridModel::ComboItem> GridModel::ParseComboList(std::string_view list) {
    std::vector<ComboItem> items;
    if (list.empty() || list == kButtonList) return items;
    // "#1;Yes|#2;No|Other" gives the data and text pairs 1/Yes, 2/No and Other/Other. An empty
    // piece, as in "a||b", becomes an item with empty data and text.
    for (std::string_view item : Split(list, '|')) {
        if (!item.empty() && item.front() == '#') {
            std::size_t semi = item.find(';');
            if (semi == std::string_view::npos) {
                items.push_back({std::string(item.substr(1)), std::string(item.substr(1))});
            } else {
                // The data starts after the "#", so its length is `semi - 1`: in "#12;Abc" `semi`
                // is 3, the data "12" and the text starts at 4. Only the first ";" splits; later
                // ones belong to the text.
                items.push_back(
                    {std::string(item.substr(1, semi - 1)), std::string(item.substr(semi + 1))});
            }
        } else {
            items.push_back({std::string(item), std::string(item)});
        }
    }
    return items;
}

std::string GridModel::colComboList(int c) const {
    return validCol(c) ? columns_[c].comboList : std::string();
}

void GridModel::setColComboList(int c, std::string list) {
    if (!validCol(c)) return;
    columns_[c].comboList = std::move(list);
    if (rows() > 0) notify(Change::Cells, 0, c, rows() - 1, c);
}

std::string GridModel::cellComboList(int r, int c) const {
    const CellFormat* f = format(r, c);
    return f ? f->comboList : std::string();
}

void GridModel::setCellComboList(int r, int c, std::string list) {
    if (CellFormat* f = formatToChange(r, c)) {
        f->comboList = std::move(list);
        notify(Change::Cells, r, c, r, c);
    }
}

std::string GridModel::comboList(int r, int c) const {
    if (!validRow(r) || !validCol(c)) return {};
    const CellFormat* f = format(r, c);
    // An empty cell list means not set, so it cannot switch off the list of the column.
    if (f && !f->comboList.empty()) return f->comboList;
    return columns_[c].comboList;
}

bool GridModel::cellHasDropDown(int r, int c) const {
    std::string list = comboList(r, c);
    return !list.empty() && list != kButtonList;
}

std::string GridModel::displayText(int r, int c) const {
    std::string text = textMatrix(r, c);
    // Header cells show their stored text even if their column has a list. Elsewhere, with
    // "#1;Yes|#2;No", a stored "2" shows "No" and a stored "7" shows "7".
    if (r < fixedRows_ || c < fixedCols_ || !cellHasDropDown(r, c)) return text;
    for (const ComboItem& item : ParseComboList(comboList(r, c)))
        if (item.data == text) return item.text;
    return text;
}

// --- Rows --------------------------------------------------------------------------------------

std::int64_t GridModel::rowData(int r) const {
    return validRow(r) ? rows_[r].data : 0;
}

// The observer is not told, as no `notify` follows.
void GridModel::setRowData(int r, std::int64_t value) {
    if (validRow(r)) rows_[r].data = value;
}

bool GridModel::rowHidden(int r) const {
    return validRow(r) && rows_[r].hidden;
}

void GridModel::setRowHidden(int r, bool hidden) {
    if (!validRow(r)) return;
    rows_[r].hidden = hidden;
    notify(Change::Layout);
}

// --- Selection and editing -------------------------------------------------------------------

GridModel::CellRange GridModel::selection() const {
    // An empty grid still gives the block 0, 0, 0, 0, so callers must check the grid's size before
    // reading cells by it.
    return {std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
            std::max(col_, colSel_)};
}

bool GridEditEvents::beforeEdit(int, int) {
    return true;
}
void GridEditEvents::afterEdit(int, int) {}
void GridEditEvents::cellButton(int, int) {}

bool GridModel::startEdit(int r, int c) {
    if (!editable_ || !validRow(r) || !validCol(c) || r < fixedRows_ || c < fixedCols_)
        return false;
    if (rows_[r].hidden || columns_[c].hidden || cellChecked(r, c) != CellCheck::None) return false;
    // Asked last, so the dialog hears only of cells that passed the grid's own rules.
    if (events_ && !events_->beforeEdit(r, c)) return false;
    // Read after `beforeEdit`, so a text the dialog sets there counts as the starting text. A
    // refused edit leaves the earlier one in place.
    editStartText_ = rows_[r].cells[c];
    return true;
}

void GridModel::finishEdit(int r, int c, std::string text) {
    if (!validRow(r) || !validCol(c)) return;
    // The text is written before `afterEdit`, so the dialog reads the new one from the cell and
    // can still get the old one from `editStartText`.
    setTextMatrix(r, c, std::move(text));
    if (events_) events_->afterEdit(r, c);
}

// Cells outside the grid report `None` and end here with false. Unlike `startEdit`, fixed and
// hidden cells are not ruled out.
bool GridModel::toggleCheck(int r, int c) {
    CellCheck check = cellChecked(r, c);
    if (!editable_ || check == CellCheck::None) return false;
    if (events_ && !events_->beforeEdit(r, c)) return false;
    setCellChecked(r, c, check == CellCheck::Checked ? CellCheck::Unchecked : CellCheck::Checked);
    if (events_) events_->afterEdit(r, c);
    return true;
}

void GridModel::pressCellButton(int r, int c) {
    if (cellHasButton(r, c) && events_) events_->cellButton(r, c);
}

bool GridModel::keyEnter() {
    if (!enterMovesDown_) return false;
    // Hidden rows are skipped: from row 2 with row 3 hidden the cursor goes to 4. If no visible
    // row follows, it stays, yet the selection still collapses to one cell and the key counts as
    // handled.
    int next = row_;
    for (int r = row_ + 1; r < rows(); ++r) {
        if (!rows_[r].hidden) {
            next = r;
            break;
        }
    }
    row_ = rowSel_ = next;
    colSel_ = col_;
    notify(Change::Selection);
    return true;
}

}  // namespace plenova::platform
