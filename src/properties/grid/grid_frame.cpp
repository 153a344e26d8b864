/*
 * Works out the frame lines of the level columns and the window size to keep or take, and
 * recolours cells for the cursor row and for a waiting range paste. Both markers follow one cycle:
 * save the back colours, paint over them, and write the saved colours back before painting
 * elsewhere or ending. Saved colours are found again by row and column number alone, so they fit
 * only the grid layout they were taken from.
 */
#include "properties/grid/grid_frame.h"

#include <algorithm>

namespace plenova::properties::grid {

using platform::GridModel;

namespace {

// The grid keeps its colours as 0xRRGGBB.
int32_t GridColour(int32_t c) {
    // Swaps the red and blue bytes, since the constants hold red in the low byte: 0xC0FFFF becomes
    // 0xFFFFC0.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

int VisibleDataRows(const GridModel& grid) {
    int n = 0;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (!grid.rowHidden(r)) ++n;
    return n;
}

}  // namespace

std::vector<FrameLine> LevelFrameLines(const ColumnFlags& shown) {
    if (shown[ColKai1]) {
        // The closing line goes to the rightmost level column shown, so with ColOther hidden and
        // ColLvl2 shown it is ColLvl2.
        const int last = shown[ColOther] ? ColOther : shown[ColLvl2] ? ColLvl2 : ColLvl1;
        return {{ColKai1, false}, {last, true}};
    }
    if (shown[ColOther]) return {{ColOther, false}, {ColOther, true}};
    return {{ColWidth, true}};
}

void FollowResize(int wTwips, int hTwips, std::int32_t& meWidth, std::int32_t& meHeight) {
    // Each direction is judged alone: a resize to 12000 × 4000 stores the width and leaves the
    // height.
    if (wTwips >= kDesignWidthTwips) meWidth = wTwips;
    if (hTwips >= kDesignHeightTwips) meHeight = hTwips;
}

WidthFit FitWindowWidth(int needTwips, int screenTwips) {
    if (needTwips <= kDesignWidthTwips) return WidthFit::Keep;
    return needTwips > screenTwips ? WidthFit::Maximise : WidthFit::Resize;
}

void RowHighlight::follow(GridModel& grid) {
    const int r = grid.row();
    if (row_ >= 0 && r != row_) {
        restore(grid);
        row_ = -1;
    }
    if (r < grid.fixedRows() || r >= grid.rows()) return;
    // Returning here keeps the highlight's own paint from being saved as the row's colours.
    if (r == row_) {
        // The cursor moved within the row: the darker cells follow it.
        paint(grid);
        return;
    }
    saved_.assign(static_cast<std::size_t>(grid.cols()), GridModel::kNoColor);
    for (int c = 0; c < grid.cols(); ++c) saved_[c] = grid.cellBackColor(r, c);
    // row_ is still -1 here, so the colours just saved are not used when the row stays unpainted.
    if (VisibleDataRows(grid) < 2) return;
    row_ = r;
    paint(grid);
}

void RowHighlight::clear(GridModel& grid) {
    if (row_ >= 0) restore(grid);
    row_ = -1;
}

void RowHighlight::forget() {
    row_ = -1;
    saved_.clear();
}

int32_t RowHighlight::savedBackColor(const GridModel& grid, int r, int c) const {
    if (r == row_ && c >= 0 && c < static_cast<int>(saved_.size())) return saved_[c];
    return grid.cellBackColor(r, c);
}

void RowHighlight::paint(GridModel& grid) const {
    // Painting the whole row first wipes the darker cells of the previous cursor position.
    grid.setBackColor(row_, 0, row_, grid.cols() - 1, GridColour(kHighlightRowBack));
    if (grid.row() != row_) return;
    grid.setBackColor(row_, grid.col(), row_, grid.colSel(), GridColour(kHighlightCellBack));
}

void RowHighlight::restore(GridModel& grid) const {
    // The row may have gone since it was painted; then there is nothing to restore.
    if (row_ >= grid.rows()) return;
    // The fixed cells take the grid's own fixed colour again.
    for (int c = 0; c < grid.cols(); ++c)
        grid.setCellBackColor(row_, c,
                              c < grid.fixedCols() || c >= static_cast<int>(saved_.size())
                                  ? GridModel::kNoColor
                                  : saved_[c]);
}

void RangePasteMark::start(GridModel& grid, int col, int startRow) {
    col_ = col;
    start_ = startRow;
    last_ = -1;
    saved_.assign(static_cast<std::size_t>(std::max(grid.rows(), 0)), GridModel::kNoColor);
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) saved_[r] = grid.cellBackColor(r, col);
}

bool RangePasteMark::pointAt(GridModel& grid, int r) {
    if (col_ < 0 || r == last_ || r < grid.fixedRows() || r >= grid.rows()) return false;
    // Restoring first lets the range shrink: from start row 5, moving from row 9 to 7 frees rows 8
    // and 9.
    restore(grid);
    last_ = r;
    grid.setBackColor(std::min(start_, r), col_, std::max(start_, r), col_,
                      GridColour(kRangePasteBack));
    return true;
}

void RangePasteMark::end(GridModel& grid) {
    if (col_ >= 0) restore(grid);
    col_ = start_ = last_ = -1;
    saved_.clear();
}

void RangePasteMark::restore(GridModel& grid) const {
    // Bounded by both sizes, in case the row count changed after start().
    for (int r = grid.fixedRows(); r < grid.rows() && r < static_cast<int>(saved_.size()); ++r)
        grid.setCellBackColor(r, col_, saved_[r]);
}

}  // namespace plenova::properties::grid
