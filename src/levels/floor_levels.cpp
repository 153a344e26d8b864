/*
 * Turns floor counts and floor heights into named levels, lets the user adjust them in a grid, and
 * adds the result to the level list grid. Data runs from GenerateFloorLevels through
 * LoadFloorHeightGrid to FloorLevelsToWrite and AppendLevelsToLevelGrid. Level vectors are lowest
 * first while the grids are filled highest first, so each crossing reverses the order. In between,
 * the cell text is the only state: edits read their numbers back from the cells, and a recompute
 * rewrites the level column before repainting.
 */
#include "levels/floor_levels.h"

#include <algorithm>
#include <cmath>

#include "levels/level_list.h"

namespace plenova::levels {

using platform::MsgButtons;
using platform::MsgIcon;

// Maps a field number to its member in the order of kFloorFields, so both must change together.
// The reference lets callers write through it; a number outside 0 to 4 gives penthouseHeight.
int32_t& FloorValue(FloorCounts& c, int field) {
    switch (field) {
        case 0:
            return c.basement;
        case 1:
            return c.above;
        case 2:
            return c.penthouse;
        case 3:
            return c.basementHeight;
        case 4:
            return c.typicalHeight;
        default:
            return c.penthouseHeight;
    }
}

// Kept heights survive only together with a positive floor count: when all three counts are 0 or
// less, the heights go back to their defaults too.
FloorCounts FloorDialogStart(const FloorCounts& kept) {
    if (kept.basement > 0 || kept.above > 0 || kept.penthouse > 0) return kept;
    FloorCounts c;
    for (int i = 0; i < 6; ++i) FloorValue(c, i) = kFloorFields[i].initial;
    return c;
}

int32_t ClampFloorField(int field, std::string_view text) {
    const FloorField& f = kFloorFields[std::clamp(field, 0, 5)];
    // Clamping comes before rounding, so a huge number is already in range when it becomes an
    // int32_t; 250 for field 1 gives 200.
    const double v = std::clamp(LeadingNumber(text), double(f.min), double(f.max));
    return static_cast<int32_t>(std::lround(v));
}

std::vector<GeneratedLevel> GenerateFloorLevels(const FloorCounts& c) {
    std::vector<GeneratedLevel> out;
    const int32_t b = std::max(0, c.basement), f = std::max(0, c.above),
                  p = std::max(0, c.penthouse);
    // Starts at the lowest basement: 2 basements of 3500 give B2F at -7000 and B1F at -3500.
    // Converting b to double first keeps the product out of 32-bit arithmetic.
    double z = -double(b) * c.basementHeight;
    for (int32_t m = b; m >= 1; --m) {
        out.push_back({"B" + std::to_string(m) + "F", z});
        z += c.basementHeight;
    }
    z = 0;
    for (int32_t m = 1; m <= f; ++m) {
        out.push_back({std::to_string(m) + "F", z});
        z += c.typicalHeight;
    }
    // The level above the last typical floor is RF in both cases. With p = 0 it ends the list;
    // with p = 2 and penthouse floors of 3000, RF at 35000 is followed by PH2F at 38000 and PHRF
    // at 41000.
    if (p == 0) {
        out.push_back({"RF", z});
        return out;
    }
    for (int32_t m = 1; m <= p; ++m) {
        out.push_back({m == 1 ? std::string("RF") : "PH" + std::to_string(m) + "F", z});
        z += c.penthouseHeight;
    }
    out.push_back({"PHRF", z});
    return out;
}

// ---- The floor-height grid --------------------------------------------------------------------

namespace {

double CellValue(const GridModel& g, int r, int c) {
    return LeadingNumber(g.textMatrix(r, c));
}

}  // namespace

void LoadFloorHeightGrid(GridModel& grid, const std::vector<GeneratedLevel>& levels) {
    const int n = static_cast<int>(levels.size());
    grid.setRedraw(false);
    grid.setRows(0);
    grid.setCols(6);
    grid.setRows(1 + n);
    grid.setFixedRows(std::min(1, grid.rows()));
    grid.setFixedCols(2);
    grid.setTextMatrix(0, kFloorColName, "レベル名称");
    grid.setTextMatrix(0, kFloorColHeight, " 階高(㎜) ");
    grid.setTextMatrix(0, kFloorColLevel, "G.L.からの\rﾚﾍﾞﾙ(計算値)\r(G.L. + ㎜)");
    grid.setTextMatrix(0, kFloorColIndex, "index");
    for (int c = 0; c < 6; ++c) grid.setCellAlignment(0, c, GridModel::Align::Center);
    grid.setColAlignment(0, GridModel::Align::Center);
    grid.setColAlignment(kFloorColName, GridModel::Align::Left);
    for (int c = kFloorColHeight; c <= kFloorColIndex; ++c)
        grid.setColAlignment(c, GridModel::Align::Right);
    grid.setColHidden(kFloorColIndex, true);
    for (int i = 0; i < n; ++i) {
        const int r = n - i;
        grid.setTextMatrix(r, kFloorColName, levels[i].name);
        grid.setTextMatrix(r, kFloorColLevel, PlainDecimal(levels[i].height));
    }
    // Floor heights from the levels, down to the last filled row.
    for (int r = 1; r <= n; ++r) {
        // Reads the level cells back, so the loop above must have filled them all. With 38500 in
        // row 1 and 35000 in row 2, row 2 gets a floor height of 3500.
        const double fh =
            r == 1 ? 0
                   : CellValue(grid, r - 1, kFloorColLevel) - CellValue(grid, r, kFloorColLevel);
        grid.setTextMatrix(r, kFloorColHeight, PlainDecimal(fh));
    }
    if (n > 0) grid.select(1, kFloorColName, 1, kFloorColName);
    PaintFloorHeightGrid(grid);
    grid.setRedraw(true);
}

void PaintFloorHeightGrid(GridModel& grid) {
    if (grid.rows() < 2) return;
    grid.setBackColor(1, kFloorColName, grid.rows() - 1, kFloorColHeight, kWhite);
    grid.setBackColor(1, kFloorColLevel, grid.rows() - 1, kFloorColLevel, kLevelColumnColor);
    grid.setCellBackColor(1, kFloorColHeight, kGrey);
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setTextMatrix(r, 0, std::to_string(r));
        const std::string level = grid.textMatrix(r, kFloorColLevel);
        const double v = LeadingNumber(level);
        std::string label = " ";
        // A negative level is enough for the basement label, even without a name. Other rows need
        // a name or a positive floor height, or the label stays a single space.
        if (!Trimmed(level).empty() && v < 0) {
            label = "地\r下\r階";
        } else if (!Trimmed(grid.textMatrix(r, kFloorColName)).empty() ||
                   CellValue(grid, r, kFloorColHeight) > 0) {
            label = v < 0 ? "地\r下\r階" : "地\r上\r階";
        }
        grid.setTextMatrix(r, kFloorColSide, label);
    }
}

int LastFilledFloorRow(const GridModel& grid) {
    for (int r = grid.rows() - 1; r >= 1; --r)
        if (!Trimmed(grid.textMatrix(r, kFloorColName)).empty() ||
            CellValue(grid, r, kFloorColHeight) != 0)
            return r;
    return 0;
}

namespace {

// Empties every data cell when no row is filled; true then.
bool EmptyWhenUnfilled(GridModel& grid, int last) {
    if (last > 0) return false;
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = kFloorColName; c <= kFloorColIndex; ++c) grid.setTextMatrix(r, c, "");
    return true;
}

}  // namespace

void RecomputeFromFloorHeights(GridModel& grid) {
    const int last = LastFilledFloorRow(grid);
    if (EmptyWhenUnfilled(grid, last)) return;
    // The last filled row is the anchor. Each row above adds the floor height of the row below it,
    // so a level of -3500 with a floor height of 3500 gives 0 one row up. Row 1's own height is
    // never read.
    double level = CellValue(grid, last, kFloorColLevel);
    grid.setTextMatrix(last, kFloorColLevel, PlainDecimal(level));
    for (int r = last - 1; r >= 1; --r) {
        level += CellValue(grid, r + 1, kFloorColHeight);
        grid.setTextMatrix(r, kFloorColLevel, PlainDecimal(level));
    }
    PaintFloorHeightGrid(grid);
}

void RecomputeFromBase(GridModel& grid, int base) {
    const int last = LastFilledFloorRow(grid);
    if (EmptyWhenUnfilled(grid, last) || base < 1 || base >= grid.rows()) return;
    const double baseLevel = CellValue(grid, base, kFloorColLevel);
    double level = baseLevel;
    // Going down, a row's own floor height is what separates it from the row above, so it is
    // subtracted; with the base at 0, a 3500 in the next row puts that row at -3500. Going up, the
    // lower row's height is added.
    for (int r = base + 1; r <= last; ++r) {
        level -= CellValue(grid, r, kFloorColHeight);
        grid.setTextMatrix(r, kFloorColLevel, PlainDecimal(level));
    }
    level = baseLevel;
    for (int r = base - 1; r >= 1; --r) {
        level += CellValue(grid, r + 1, kFloorColHeight);
        grid.setTextMatrix(r, kFloorColLevel, PlainDecimal(level));
    }
    PaintFloorHeightGrid(grid);
}

bool FloorCellEditable(const GridModel&, int r, int c) {
    return r != 1 && (c == kFloorColName || c == kFloorColHeight);
}

void FloorCellEdited(GridModel& grid, int r, int c, platform::Ui& ui) {
    std::string text = grid.textMatrix(r, c);
    // An emptied floor height is a height of 0: it is written so, and the levels follow.
    if (c == kFloorColName && Trimmed(text).empty()) return;
    const GridModel::CellRange sel = grid.selection();
    // Works only when several rows are selected and the edited row is one of them. It captures
    // text by reference, so a height is copied in its formatted form. Starting at row 1 keeps the
    // header intact.
    auto copyToSelection = [&] {
        if (sel.r1 == sel.r2 || r < sel.r1 || r > sel.r2) return;
        for (int other = std::max(sel.r1, 1); other <= sel.r2; ++other)
            if (other != r) grid.setTextMatrix(other, c, text);
    };
    if (c == kFloorColName) {
        copyToSelection();
        return;
    }
    // The sign is dropped before the limit test, so -3500 is accepted and written as 3500.00. A
    // value over the limit puts back the text from before the edit and copies nothing.
    const double v = std::fabs(LeadingNumber(text));
    if (v <= kHeightLimit) {
        text = HeightFormat(v);
        grid.setTextMatrix(r, c, text);
        copyToSelection();
    } else {
        ui.message(RangeMessage(0, kHeightLimit), "", MsgButtons::Ok, MsgIcon::Critical);
        grid.setTextMatrix(r, c, grid.editStartText());
    }
    RecomputeFromFloorHeights(grid);
}

bool AskBaseLevel(GridModel& grid, int r, platform::Ui& ui) {
    if (r < 1 || r >= grid.rows()) return false;
    const std::string name = Trimmed(grid.textMatrix(r, kFloorColName));
    const std::string prompt = "基準レベルを入力して下さい。\rNo." + std::to_string(r) +
                               (name.empty() ? std::string() : "「" + name + "」") +
                               "のレベルを基準として、全レベルを再計算します。";
    for (;;) {
        auto answer = ui.inputBox(prompt, "基準レベルの入力", grid.textMatrix(r, kFloorColLevel));
        if (!answer || Trimmed(*answer).empty()) return false;
        const double v = LeadingNumber(*answer);
        if (v < -9999999 || v > 9999999) {
            ui.message("-9999999 ～9999999の範囲で入力してださい。", "", MsgButtons::Ok,
                       MsgIcon::None);
            continue;
        }
        // RecomputeFromBase takes the base from this cell, so the cell must be written first.
        grid.setTextMatrix(r, kFloorColLevel, HeightFormat(v));
        RecomputeFromBase(grid, r);
        return true;
    }
}

std::vector<GeneratedLevel> FloorLevelsToWrite(const GridModel& grid) {
    std::vector<GeneratedLevel> out;
    for (int r = grid.rows() - 1; r >= 1; --r) {
        const std::string level = Trimmed(grid.textMatrix(r, kFloorColLevel));
        // Only the level decides, so a row with a level but no name is passed on with an empty
        // name.
        if (level.empty()) continue;
        out.push_back({Trimmed(grid.textMatrix(r, kFloorColName)), LeadingNumber(level)});
    }
    return out;
}

void AppendLevelsToLevelGrid(GridModel& levelGrid, const std::vector<GeneratedLevel>& levels,
                             platform::Ui& ui) {
    if (levels.empty()) return;
    int free = 1;
    for (int r = levelGrid.rows() - 1; r >= 1; --r) {
        if (!levelGrid.textMatrix(r, kColName).empty() ||
            !levelGrid.textMatrix(r, kColHeight).empty()) {
            free = r + 1;
            break;
        }
    }
    const int count = static_cast<int>(levels.size());
    // Adding count rows always covers the shortage: with 21 rows, free = 15 and 13 levels, 6 rows
    // are left and the grid grows to 34.
    if (levelGrid.rows() - free < count) levelGrid.setRows(levelGrid.rows() + count);
    if (free != 1)
        ui.message("作成されたレベルリストは、既存リストの後ろに追加されます。", "", MsgButtons::Ok,
                   MsgIcon::Information);
    levelGrid.setRedraw(false);
    for (int i = 0; i < count; ++i) {
        const GeneratedLevel& level = levels[count - 1 - i];
        levelGrid.setTextMatrix(free + i, kColName, level.name);
        levelGrid.setTextMatrix(free + i, kColHeight, PlainDecimal(level.height));
        // An empty index marks a new level: the row is not protected as used, and BuildLevelList
        // maps no old number to it.
        levelGrid.setTextMatrix(free + i, kColIndex, "");
    }
    PaintLevelGrid(levelGrid);
    levelGrid.setRedraw(true);
}

}  // namespace plenova::levels
