#include "platform/grid_model.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace plenova::platform {

namespace {

// Rows and columns a grid may have; larger requests are cut to these.
constexpr int kMaxRows = 1'000'000;
constexpr int kMaxCols = 10'000;

// The text split at a separator character.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::optional<double> AsNumber(const std::string& s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    std::size_t b = s.find_last_not_of(' ');
    std::string t = s.substr(a, b - a + 1);
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE) return std::nullopt;
    return v;
}

}  // namespace

GridModel::GridModel(int rows, int cols, int fixedRows, int fixedCols) {
    setCols(cols);
    setRows(rows);
    setFixedRows(fixedRows);
    setFixedCols(fixedCols);
    row_ = rowSel_ = fixedRows_ < this->rows() ? fixedRows_ : 0;
    col_ = colSel_ = fixedCols_ < cols_ ? fixedCols_ : 0;
    topRow_ = fixedRows_;
}

void GridModel::notify(Change change, int r1, int c1, int r2, int c2) {
    if (!redraw_) {
        changedWhileHidden_ = true;
        return;
    }
    if (listener_) listener_(change, r1, c1, r2, c2);
}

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
    for (auto& r : rows_) r.cells.resize(static_cast<std::size_t>(n));
    fixedCols_ = std::min(fixedCols_, n);
    keepCursorInside();
    notify(Change::Structure);
}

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
    if (!validRow(r1) || !validRow(r2) || !validCol(c1) || !validCol(c2)) return;
    row_ = r1;
    col_ = c1;
    rowSel_ = r2;
    colSel_ = c2;
    notify(Change::Selection);
}

std::string GridModel::clip() const {
    if (rows() == 0 || cols_ == 0) return {};
    int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    std::string out;
    for (int r = r1; r <= r2; ++r) {
        if (r > r1) out += '\r';
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) out += '\t';
            out += rows_[r].cells[c];
        }
    }
    return out;
}

void GridModel::setClip(std::string_view text) {
    if (rows() == 0 || cols_ == 0) return;
    std::string t;
    t.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        t += text[i] == '\n' ? '\r' : text[i];
    }
    if (!t.empty() && t.back() == '\r') t.pop_back();
    int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    auto lines = Split(t, '\r');
    for (std::size_t i = 0; i < lines.size() && r1 + static_cast<int>(i) <= r2; ++i) {
        auto cells = Split(lines[i], '\t');
        for (std::size_t j = 0; j < cells.size() && c1 + static_cast<int>(j) <= c2; ++j) {
            rows_[r1 + i].cells[c1 + j] = std::string(cells[j]);
        }
    }
    notify(Change::Cells, r1, c1, r2, c2);
}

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
    fixedRows_ = std::min(fixedRows_, rows());
    keepCursorInside();
    notify(Change::Structure);
}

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

void GridModel::setRedraw(bool on) {
    bool was = redraw_;
    redraw_ = on;
    if (on && !was && changedWhileHidden_) {
        changedWhileHidden_ = false;
        notify(Change::Structure);
    }
}

void GridModel::sort(int order) {
    if ((order != 1 && order != 2) || !validCol(col_) || fixedRows_ >= rows()) return;
    const int c = col_;
    const bool descending = order == 2;
    // Keys: empty cells last; numbers before texts, each compared in their own way.
    struct Key {
        int rank;  // 0 number, 1 text, 2 empty
        double number;
        const std::string* text;
    };
    auto keyOf = [&](const Row& r) {
        const std::string& s = r.cells[c];
        if (s.empty()) return Key{2, 0, &s};
        if (auto n = AsNumber(s)) return Key{0, *n, &s};
        return Key{1, 0, &s};
    };
    auto ascending = [](const Key& a, const Key& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.rank == 0 ? a.number < b.number : *a.text < *b.text;
    };
    std::vector<std::pair<Key, std::size_t>> keys;
    for (std::size_t i = fixedRows_; i < rows_.size(); ++i) keys.push_back({keyOf(rows_[i]), i});
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first.rank == 2 || b.first.rank == 2) return a.first.rank < b.first.rank;
        return descending ? ascending(b.first, a.first) : ascending(a.first, b.first);
    });
    std::vector<Row> sorted;
    sorted.reserve(keys.size());
    for (const auto& k : keys) sorted.push_back(std::move(rows_[k.second]));
    std::move(sorted.begin(), sorted.end(), rows_.begin() + fixedRows_);
    notify(Change::Structure);
}

}  // namespace plenova::platform
