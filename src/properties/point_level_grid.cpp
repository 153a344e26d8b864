/*
 * Turns the two levels of each polyline point into text rows for a grid and reads edited rows
 * back. PointLevelRows and WritePointLevels share one layout, point n taking rows 2(n-1) and
 * 2(n-1)+1, so a change to either needs the same change in the other. Heights are recomputed at
 * the end of the write from the stored indexes and offsets.
 */
#include "properties/point_level_grid.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/levels.h"
#include "document/str_conv.h"

namespace plenova::properties {

// 1500 gives "1500" and 12.5 gives "12.50". Negative zero counts as whole and prints as "-0",
// which is turned into "0".
std::string CellNumberText(double v) {
    char buf[64];
    if (v == std::trunc(v))
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    return s == "-0" ? "0" : s;
}

// Text after the number is ignored, so "12mm" reads as 12. Text such as "inf" does parse but is
// rejected as not finite.
std::optional<double> CellNumber(const std::string& text) {
    const std::string narrow = document::StrConv_Safe(text, document::StrConvNarrow);
    std::size_t i = 0;
    while (i < narrow.size() && (narrow[i] == ' ' || narrow[i] == '\t')) ++i;
    const char* start = narrow.c_str() + i;
    char* end = nullptr;
    const double v = std::strtod(start, &end);
    if (end == start || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

// An index that is not in the list is shown as "G.L.", the same text as for the ground level.
std::string LevelText(const document::ListItems& levels, int16_t kai) {
    const int at = document::Get_ListIndexByItemData(levels, kai);
    return at >= 0 ? levels.Items[static_cast<std::size_t>(at)].Text : std::string("G.L.");
}

template <class A>
auto At(const A& a, int i) {
    return a.contains(i) ? a(i) : decltype(a(i)){};
}

}  // namespace

std::vector<PointLevelRow> PointLevelRows(const document::PageData& page,
                                          const document::ZukeiData& z) {
    const document::ListItems levels = document::Set_LevelCombo(page);
    std::vector<PointLevelRow> rows;
    for (int32_t n = 1; n <= z.PointNum; ++n) {
        rows.push_back({LevelText(levels, At(z.Kai, n)), CellNumberText(At(z.Lvl, n))});
        rows.push_back({LevelText(levels, At(z.TopKai, n)), CellNumberText(At(z.TopLvl, n))});
    }
    return rows;
}

void WritePointLevels(const document::PageData& page, const std::vector<PointLevelRow>& rows,
                      bool elevation, document::ZukeiData& z) {
    const int32_t count = z.PointNum;
    if (count < 1) return;
    // All six arrays must reach the point count before the loops below index them without checks.
    for (auto* k : {&z.Kai, &z.TopKai})
        if (!k->isSized() || k->ubound() < count) k->redimPreserve(count);
    for (auto* l : {&z.Lvl, &z.TopLvl, &z.Takasa, &z.TopTakasa})
        if (!l->isSized() || l->ubound() < count) l->redimPreserve(count);
    const document::ListItems levels = document::Set_LevelCombo(page);
    // Rows beyond the last point are ignored, and points without rows keep their levels. Row 5
    // belongs to point 3 and, being odd, to its Lv2.
    for (std::size_t r = 0; r < rows.size() && r / 2 < static_cast<std::size_t>(count); ++r) {
        const int32_t n = static_cast<int32_t>(r / 2) + 1;
        const bool top = r % 2 == 1;
        if (!elevation) {
            // The first entry with the same text wins when two levels share a name.
            for (const document::ListItem& item : levels.Items)
                if (item.Text == rows[r].Level) {
                    (top ? z.TopKai : z.Kai)(n) = static_cast<int16_t>(item.ItemData);
                    break;
                }
        }
        (top ? z.TopLvl : z.Lvl)(n) = static_cast<float>(CellNumber(rows[r].Offset).value_or(0));
    }
    // Runs over all points, including those that had no row, so no height is left behind its
    // level.
    for (int32_t n = 1; n <= count; ++n) {
        z.Takasa(n) = document::Level_Kai(page, elevation ? int16_t{0} : z.Kai(n), z.Lvl(n));
        z.TopTakasa(n) =
            document::Level_Kai(page, elevation ? int16_t{0} : z.TopKai(n), z.TopLvl(n));
    }
}

// Separators go between items, with none at the end: rows {a, b} and {c} give a, tab, b, carriage
// return, c.
std::string GridText(const std::vector<std::vector<std::string>>& cells) {
    std::string out;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        if (r > 0) out += '\r';
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            if (c > 0) out += '\t';
            out += cells[r][c];
        }
    }
    return out;
}

}  // namespace plenova::properties
