#pragma once
// Automatic floor levels ("階ﾚﾍﾞﾙ自動一括生成"): basement, above-ground and penthouse floors
// from three counts and three floor heights (B*n*F … 1F … RF, PH*n*F, PHRF), the floor-height
// grid in which the generated floors are adjusted (floor heights and levels recomputed three
// ways), and the append of the result to the level list grid.
//
// Floor-height grid: 1 fixed row, 2 fixed columns; column 0 the row number, column 1 the floor
// side label, column 2 the name, column 3 the floor height (to the level in the row above; 0
// and grey in row 1), column 4 the computed level (light blue), column 5 hidden and empty.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_model.h"
#include "platform/ui.h"

namespace plenova::levels {

using platform::GridModel;

// The six values of the floor-count dialog, kept while the level list dialog is open. The
// heights are 32-bit: the dialog takes up to 99999 mm.
struct FloorCounts {
    int32_t basement = 0, above = 0, penthouse = 0;
    int32_t basementHeight = 0, typicalHeight = 0, penthouseHeight = 0;
    bool operator==(const FloorCounts&) const = default;
};

// One input of the floor-count dialog.
struct FloorField {
    int32_t min, max, step, initial, maxChars;
};
inline constexpr std::array<FloorField, 6> kFloorFields{{
    {0, 30, 1, 1, 2},
    {0, 200, 1, 10, 3},
    {0, 10, 1, 1, 2},
    {0, 99999, 10, 3500, 5},
    {0, 99999, 10, 3500, 5},
    {0, 99999, 10, 3500, 5},
}};

int32_t& FloorValue(FloorCounts& c, int field);
// What the floor-count dialog starts with: the defaults when all three counts are 0 or less,
// else the kept values.
FloorCounts FloorDialogStart(const FloorCounts& kept);
// A typed value clamped into its field's range (the numeric value of the text, rounded).
int32_t ClampFloorField(int field, std::string_view text);

struct GeneratedLevel {
    std::string name;
    double height = 0;
    bool operator==(const GeneratedLevel&) const = default;
};
// The B + F + P + 1 levels, lowest first.
std::vector<GeneratedLevel> GenerateFloorLevels(const FloorCounts& c);

// ---- The floor-height grid --------------------------------------------------------------------

inline constexpr int kFloorColSide = 1;
inline constexpr int kFloorColName = 2;
inline constexpr int kFloorColHeight = 3;
inline constexpr int kFloorColLevel = 4;
inline constexpr int kFloorColIndex = 5;
inline constexpr int32_t kLevelColumnColor = 0xC0C0FF;  // RGB 192, 192, 255 as 0xRRGGBB
inline constexpr int32_t kGrey = 0xC0C0C0;

// The grid from the levels (lowest first), highest in row 1, floor heights from the levels.
void LoadFloorHeightGrid(GridModel& grid, const std::vector<GeneratedLevel>& levels);
// Colours, row numbers and the floor side labels.
void PaintFloorHeightGrid(GridModel& grid);
// The lowest row with a name or a floor height other than 0 (0 when none).
int LastFilledFloorRow(const GridModel& grid);
// The last filled row keeps its level; each row above = the row below + its floor height.
void RecomputeFromFloorHeights(GridModel& grid);
// Row r keeps its level; rows below go down by their floor heights, rows above up.
void RecomputeFromBase(GridModel& grid, int r);

bool FloorCellEditable(const GridModel& grid, int r, int c);
// After an edit: names copied to the other selected rows; a floor height made positive,
// checked against 0..999999, formatted and copied, then the levels recomputed.
void FloorCellEdited(GridModel& grid, int r, int c, platform::Ui& ui);
// A click on a computed level: asks for the base level of row r (again while out of range) and
// recomputes every level from it. False when nothing changed.
bool AskBaseLevel(GridModel& grid, int r, platform::Ui& ui);
// The levels to write: every row whose computed level holds text, from the bottom up.
std::vector<GeneratedLevel> FloorLevelsToWrite(const GridModel& grid);

// Appends the levels (lowest first) to the level list grid below its last filled row, highest
// first, growing the grid when it is too short; tells the user when rows were already filled.
void AppendLevelsToLevelGrid(GridModel& levelGrid, const std::vector<GeneratedLevel>& levels,
                             platform::Ui& ui);

}  // namespace plenova::levels
