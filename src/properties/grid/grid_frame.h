#pragma once
// How the property grid window frames and marks its cells: the green lines around the level
// columns, the highlight of the row under the cursor, and how the window fits its width to the
// columns after a fill. Kept apart from the window so the rules run without a display.

#include <cstdint>
#include <vector>

#include "platform/grid_model.h"
#include "properties/grid/grid_rows.h"

namespace plenova::properties::grid {

// Colours (R + 256·G + 65536·B).
inline constexpr int32_t kFrameLineColour = 65280;       // green lines around the level columns
inline constexpr int32_t kHighlightRowBack = 0xC0FFFF;   // the highlighted row
inline constexpr int32_t kHighlightCellBack = 0xC0DDDD;  // its current cell(s)
inline constexpr int32_t kRangePasteBack = 0xFFFF00;     // rows a waiting range paste covers

// A vertical line along the left or the right edge of a column, over the grid's whole height.
struct FrameLine {
    int col = 0;
    bool rightEdge = false;
    bool operator==(const FrameLine&) const = default;
};

// The lines that frame the level columns for the columns shown after a fill.
std::vector<FrameLine> LevelFrameLines(const ColumnFlags& shown);

// The window's width after a fill. `needTwips` is what the columns need: 260 twips, the widths
// of the visible columns, the grid's left offset and 200 twips.
inline constexpr int kDesignWidthTwips = 11430;
// The window's design height: below it (and below the design width) the layout stays.
inline constexpr int kDesignHeightTwips = 4800;
// A resize of the window to w × h twips: the size kept for the next opening (`meWidth`,
// `meHeight`) follows it in each direction where it is at least the design size.
void FollowResize(int wTwips, int hTwips, std::int32_t& meWidth, std::int32_t& meHeight);
enum class WidthFit : std::uint8_t {
    Keep,      // the design width is enough: the window keeps its width
    Resize,    // the window takes the needed width (also narrower than it was)
    Maximise,  // wider than the screen
};
WidthFit FitWindowWidth(int needTwips, int screenTwips);

// The highlight of the grid's current data row: the row painted light yellow (its fixed cell
// included) and its current cells a darker shade, the colours underneath saved and put back
// when the cursor leaves the row.
class RowHighlight {
  public:
    // Follows the grid's cursor: the row left gets its colours back, a new data row is
    // highlighted when at least two data rows are visible; within the highlighted row the
    // darker cells follow the cursor.
    void follow(platform::GridModel& grid);
    // Puts the colours of the highlighted row back and highlights nothing (before the row's
    // cells are drawn again).
    void clear(platform::GridModel& grid);
    // Highlights nothing without touching the cells (the rows were laid out afresh).
    void forget();
    // The highlighted grid row, or -1.
    int row() const { return row_; }
    // The back colour of a cell as it was before the highlight.
    int32_t savedBackColor(const platform::GridModel& grid, int r, int c) const;

  private:
    void paint(platform::GridModel& grid) const;
    void restore(platform::GridModel& grid) const;

    int row_ = -1;
    std::vector<int32_t> saved_;  // back colours of the highlighted row's cells
};

// The column of a range paste while it waits for its end row: the rows from its start row to the
// row under the pointer are painted light cyan in that column, the colours underneath saved
// when the paste starts and put back when it ends either way.
class RangePasteMark {
  public:
    // Saves the back colours of the column's data cells.
    void start(platform::GridModel& grid, int col, int startRow);
    // The pointer is over data row r of the column: the saved colours come back and the rows
    // from the start row to r (either way round) are painted. Nothing happens for the row
    // marked last, a fixed row or when no paste waits; false then.
    bool pointAt(platform::GridModel& grid, int r);
    // Puts the saved colours back and forgets the paste.
    void end(platform::GridModel& grid);
    bool waiting() const { return col_ >= 0; }

  private:
    void restore(platform::GridModel& grid) const;

    int col_ = -1, start_ = -1, last_ = -1;
    std::vector<int32_t> saved_;  // back colours of the column, by grid row
};

}  // namespace plenova::properties::grid
