/*
 * Edits the value names of each category through one grid and, on acceptance, renumbers the values
 * stored in the pages' draw-order items. load() must come first: it backs up the category list,
 * notes which values the items use and fills the grid. A hidden column carries the index a row's
 * value had at load, so names can change places while the items still hold old indexes. Leaving a
 * tab writes its changed grid into the document; ok() turns the carried indexes into new
 * positions, and cancel() puts the backup back.
 */
#include "properties/grid/category_editor.h"

#include <algorithm>
#include <charconv>

#include "draw/grid_helpers.h"

namespace plenova::properties::grid {

using document::BunruiData;

namespace {

// Text that does not start with a number, such as the blank index of a new row, gives 0, which is
// below the first value index.
int ParseIndex(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

template <class T>
void Cleared(platform::BoundedArray<T>& a, int upper) {
    a = platform::BoundedArray<T>::withBounds(0, upper);
}

}  // namespace

CategoryEditor::CategoryEditor(document::Document& doc, platform::Ui& ui,
                               platform::Clipboard& clipboard)
    : doc_(doc), ui_(ui), clipboard_(clipboard), grid_(2, 3, 1, 1) {}

std::string CategoryEditor::tabCaption(int c) const {
    return doc_.BunruiList.contains(c) ? doc_.BunruiList(c).BunruiName : std::string();
}

void CategoryEditor::load() {
    categoriesAtLoad_ = std::max<int>(doc_.BunruiNum, 0);
    // Taken before the loop below replaces the Val arrays, so cancel() brings back their contents
    // as well.
    backup_ = doc_.BunruiList;
    maps_.assign(static_cast<std::size_t>(categoriesAtLoad_), {});
    inUseTable_.assign(static_cast<std::size_t>(categoriesAtLoad_), {});
    for (int c = 1; c <= categoriesAtLoad_; ++c) {
        if (!doc_.BunruiList.contains(c)) doc_.BunruiList.redimPreserve(c, 1);
        BunruiData& b = doc_.BunruiList(c);
        if (b.NameNum > 0) {
            Cleared(b.ValHide, b.NameNum);
            Cleared(b.ValYobi1, b.NameNum);
            Cleared(b.ValYobi2, b.NameNum);
            Cleared(b.ValYobi3, b.NameNum);
        } else {
            b.ValHide.erase();
            b.ValYobi1.erase();
            b.ValYobi2.erase();
            b.ValYobi3.erase();
        }
        PositionMap& m = maps_[c - 1];
        m.number = static_cast<int16_t>(c);
        m.count = std::max<int16_t>(b.NameNum, 0);
        // Slot 0 stays unused so that positions and indexes both count from 1; at load each
        // position holds its own index.
        m.item.assign(static_cast<std::size_t>(m.count) + 1, 0);
        for (int j = 1; j <= m.count; ++j) m.item[j] = static_cast<int16_t>(j);
        inUseTable_[c - 1].assign(static_cast<std::size_t>(m.count) + 1, false);
    }
    for (int p = 1; p <= doc_.DocPageCount; ++p) {
        if (!doc_.DocPages.contains(p)) continue;
        const document::PageData& page = doc_.DocPages(p);
        for (int k = 1; k <= page.ObjCount && page.ObjList.contains(k); ++k) {
            const document::DrawOrderItem& it = page.ObjList(k);
            for (int c = 1; c <= categoriesAtLoad_; ++c) {
                const int d = it.bui(c);
                if (d >= 1 && d <= maps_[c - 1].count) inUseTable_[c - 1][d] = true;
            }
        }
    }
    gridChanged_ = anyChanged_ = enterPressed_ = false;
    current_ = 0;
    Ok = 0;
    if (categoriesAtLoad_ > 0) {
        current_ = 1;
        setFlex(1);
    }
}

void CategoryEditor::chooseTab(int c) {
    if (categoriesAtLoad_ == 0 || c < 1 || c > categoriesAtLoad_ || c == current_) return;
    // The grid is about to be refilled for another category, so pending edits are stored first,
    // while current_ still names their owner.
    if (gridChanged_) setFlexToData(current_);
    current_ = c;
    setFlex(c);
}

// Values are numbered as at load, since the items are not rewritten until ok(). An index outside
// the table counts as free.
bool CategoryEditor::inUse(int c, int value) const {
    if (c < 1 || c > static_cast<int>(inUseTable_.size())) return false;
    const auto& t = inUseTable_[c - 1];
    return value >= 1 && value < static_cast<int>(t.size()) && t[value];
}

bool CategoryEditor::rowInUse(int row) const {
    return inUse(current_, ParseIndex(grid_.textMatrix(row, 2)));
}

void CategoryEditor::setFlex(int c) {
    const BunruiData& b = doc_.BunruiList(c);
    const int n = std::max<int>(b.NameNum, 0);
    grid_.setRedraw(false);
    grid_.setRows(1);
    grid_.setCols(3);
    grid_.setFixedRows(1);
    grid_.setFixedCols(1);
    // One header row, the names and 100 blank rows for new entries: 5 names give 106 rows.
    grid_.setRows(n + 101);
    for (int r = 1; r < grid_.rows(); ++r) {
        grid_.setTextMatrix(r, 1, "");
        grid_.setTextMatrix(r, 2, "");
    }
    grid_.setTextMatrix(0, 0, "");
    grid_.setTextMatrix(0, 1, "名称");
    grid_.setColHidden(2, true);
    renumberRows();
    const PositionMap& m = maps_[c - 1];
    for (int j = 1; j <= n; ++j) {
        grid_.setTextMatrix(j, 1, b.Names.contains(j) ? b.Names(j) : std::string());
        const int item = j < static_cast<int>(m.item.size()) ? m.item[j] : 0;
        grid_.setTextMatrix(j, 2, item > 0 ? std::to_string(item) : std::string());
    }
    grid_.setRow(1);
    grid_.setCol(1);
    grid_.setRedraw(true);
    gridChanged_ = false;
}

// Rows with an empty name are dropped and those after them close up. Rows A with index 1, a blank,
// and C with index 3 give the names A, C and item {0, 1, 3}. count keeps its value from load,
// because ok() sizes its table of old indexes by it.
void CategoryEditor::setFlexToData(int c) {
    BunruiData& b = doc_.BunruiList(c);
    PositionMap& m = maps_[c - 1];
    b.NameNum = 0;
    b.Names = {};
    m.item.assign(1, 0);
    for (int r = 1; r < grid_.rows(); ++r) {
        const std::string name = grid_.textMatrix(r, 1);
        if (name.empty()) continue;
        b.appendName(name);
        m.item.push_back(static_cast<int16_t>(ParseIndex(grid_.textMatrix(r, 2))));
    }
    gridChanged_ = false;
}

void CategoryEditor::renumberRows() {
    for (int r = 1; r < grid_.rows(); ++r) grid_.setTextMatrix(r, 0, std::to_string(r));
}

bool CategoryEditor::anyInUse(int r1, int r2) const {
    for (int r = r1; r <= r2; ++r)
        if (rowInUse(r)) return true;
    return false;
}

void CategoryEditor::refuse() {
    ui_.message(kCategoryInUseMessage, "", platform::MsgButtons::Ok, platform::MsgIcon::None);
}

bool CategoryEditor::beforeEdit(int row) {
    if (current_ == 0 || row < 1 || row >= grid_.rows()) return false;
    // A pending Enter is consumed here: it moves the cursor one row down instead of opening the
    // cell, and on the last row the cursor stays.
    if (enterPressed_) {
        enterPressed_ = false;
        if (row < grid_.rows() - 1) grid_.setRow(row + 1);
        return false;
    }
    if (rowInUse(row)) return false;
    editText_ = grid_.textMatrix(row, 1);
    return true;
}

void CategoryEditor::afterEdit(int row, const std::string& text) {
    if (current_ == 0 || row < 1 || row >= grid_.rows()) return;
    if (text != editText_) markChanged();
    grid_.setTextMatrix(row, 1, text);
}

void CategoryEditor::edit(Action action) {
    if (current_ == 0) return;
    // The selection may run upward, so its ends are sorted, and the header row is cut off: row 5
    // with rowSel 2 gives 2 to 5.
    const int r1 = std::max(1, std::min(grid_.row(), grid_.rowSel()));
    const int r2 = std::min(grid_.rows() - 1, std::max(grid_.row(), grid_.rowSel()));
    if (r2 < r1) return;
    switch (action) {
        case Delete:
            // One used row refuses the whole range, before anything is written.
            if (anyInUse(r1, r2)) return refuse();
            for (int r = r1; r <= r2; ++r) {
                grid_.setTextMatrix(r, 1, "");
                // Without its index the row counts as new, so a name typed here later does not
                // inherit the old value.
                grid_.setTextMatrix(r, 2, "");
            }
            markChanged();
            break;
        case Cut:
            if (anyInUse(r1, r2)) return refuse();
            // The selection passed on covers only the name column, so the hidden indexes are
            // cleared separately.
            for (int r = r1; r <= r2; ++r) grid_.setTextMatrix(r, 2, "");
            grid_.select(r1, 1, r2, 1);
            draw::Flex_CutSel(grid_, clipboard_);
            markChanged();
            break;
        case Copy:
            grid_.select(r1, 1, r2, 1);
            draw::Flex_CopySel(grid_, clipboard_);
            break;
        case Paste:
            grid_.select(r1, 1, r2, 1);
            paste();
            break;
        case InsertRow:
            draw::Flex_InsertRow(grid_, ui_);
            renumberRows();
            markChanged();
            break;
        case DeleteRow:
            if (anyInUse(r1, r2)) return refuse();
            draw::Flex_DeleteRows(grid_, ui_);
            renumberRows();
            markChanged();
            break;
        case RowUp:
            draw::Flex_RowUp(grid_);
            markChanged();
            break;
        case RowDown:
            draw::Flex_RowDown(grid_);
            markChanged();
            break;
    }
}

void CategoryEditor::paste() {
    if (current_ == 0) return;
    std::string text = clipboard_.text();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // Dropping line feeds leaves a carriage return between rows, and the one at the end goes too,
    // so no empty last value arises: "A\tx\r\nB\r\n" gives A and B.
    std::string clean;
    for (char ch : text)
        if (ch != '\n') clean += ch;
    if (!clean.empty() && clean.back() == '\r') clean.pop_back();
    // Only the first pasted column is taken: the index column beside the names is the
    // editor's own.
    std::vector<std::string> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = clean.find('\r', start);
        std::string line = clean.substr(start, end == std::string::npos ? end : end - start);
        values.push_back(line.substr(0, line.find('\t')));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const int r0 = std::max(1, std::min(grid_.row(), grid_.rowSel()));
    const int rs = std::max(grid_.row(), grid_.rowSel());
    const bool range = grid_.row() != grid_.rowSel() || grid_.col() != grid_.colSel();
    int last = 0;
    // A selected range limits the paste to its own rows; a single cell lets it run down as far as
    // the values or the grid reach.
    if (range)
        last = std::min(rs, grid_.rows() - 1);
    else
        last = std::min(r0 + static_cast<int>(values.size()) - 1, grid_.rows() - 1);
    if (anyInUse(r0, last)) return refuse();
    for (int r = r0; r <= last; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - r0);
        // One value fills the whole range; with several, rows beyond the last value keep their
        // text.
        if (values.size() == 1)
            grid_.setTextMatrix(r, 1, values[0]);
        else if (i < values.size())
            grid_.setTextMatrix(r, 1, values[i]);
    }
    grid_.select(r0, 1, last, 1);
    markChanged();
}

// Writes straight to the document, without the grid; cancel() still reverts it, as the name is
// part of the backed-up list.
void CategoryEditor::rename() {
    if (current_ == 0) return;
    const auto answer =
        ui_.inputBox("分類名を変更してください。", "分類名変更", tabCaption(current_));
    if (!answer || answer->empty()) return;
    doc_.BunruiList(current_).BunruiName = *answer;
}

void CategoryEditor::ok() {
    if (anyChanged_) {
        // Only the shown tab can hold unsaved rows, as chooseTab() stored the others.
        if (gridChanged_ && current_ > 0) setFlexToData(current_);
        const int n = categoriesAtLoad_;
        if (n > 0) {
            const int now = std::max<int>(doc_.BunruiNum, 0);
            // Old value index -> new position, per category.
            std::vector<std::vector<int16_t>> newPos(static_cast<std::size_t>(n));
            for (int i = 1; i <= n; ++i) {
                const PositionMap& m = maps_[i - 1];
                // Old indexes that no row carries any more stay 0. With item {0, 1, 3} and count 3
                // the table is {0, 1, 0, 2}, so an object holding 3 gets 2.
                newPos[i - 1].assign(static_cast<std::size_t>(m.count) + 1, 0);
                for (std::size_t j = 1; j < m.item.size(); ++j) {
                    const int old = m.item[j];
                    if (old >= 1 && old <= m.count) newPos[i - 1][old] = static_cast<int16_t>(j);
                }
            }
            for (int p = 1; p <= doc_.DocPageCount; ++p) {
                if (!doc_.DocPages.contains(p)) continue;
                document::PageData& page = doc_.DocPages(p);
                for (int k = 1; k <= page.ObjCount && page.ObjList.contains(k); ++k) {
                    document::DrawOrderItem& it = page.ObjList(k);
                    std::vector<int16_t> v(static_cast<std::size_t>(n) + 1, 0);
                    // The old values are read out first, because the next line replaces Bui with a
                    // new array.
                    for (int i = 1; i <= n; ++i) v[i] = it.bui(i);
                    it.Bui = platform::BoundedArray<int16_t>::withBounds(1, now);
                    for (int i = 1; i <= n && i <= now; ++i) {
                        const int16_t old = v[maps_[i - 1].number];
                        const auto& map = newPos[i - 1];
                        // An index the table does not cover, 0 included, is kept as it is.
                        it.Bui(i) = old >= 1 && old < static_cast<int>(map.size()) ? map[old] : old;
                    }
                }
            }
        }
    }
    Ok = -1;
}

// Draw-order items need no restoring, because only ok() writes to them.
void CategoryEditor::cancel() {
    doc_.BunruiNum = static_cast<int16_t>(categoriesAtLoad_);
    if (categoriesAtLoad_ == 0)
        doc_.BunruiList = {};
    else
        doc_.BunruiList = backup_;
    Ok = 0;
}

}  // namespace plenova::properties::grid
