#pragma once
// The point-level grid of the whole-polyline dialog as text: two rows per point (Lv1 where the
// run from the previous point arrives, Lv2 where the run to the next leaves), each the shown
// level entry and the offset; the text of copied and pasted cells; the offsets as the grid
// writes them.
//
// No Qt here.

#include <optional>
#include <string>
#include <vector>

#include "document/document.h"

namespace plenova::properties {

struct PointLevelRow {
    std::string Level;   // the level entry as the list shows it ("G.L." for index 0)
    std::string Offset;  // mm
    bool operator==(const PointLevelRow&) const = default;
};

// The offsets' range in the grid.
inline constexpr double kPointOffsetLimit = 999999;

// "#0" when whole, else "##0.00".
std::string CellNumberText(double v);
// The number a cell's text holds (full-width digits read as half-width); nullopt when the text
// does not begin with a number.
std::optional<double> CellNumber(const std::string& text);

// The grid rows of a polyline: row 2(n−1) the point's Lv1, row 2(n−1)+1 its Lv2.
std::vector<PointLevelRow> PointLevelRows(const document::PageData& page,
                                          const document::ZukeiData& z);
// Writes the rows back into the polyline: a level text that is no entry of the list keeps the
// point's index; the heights follow (in the elevation mode from the offsets alone).
void WritePointLevels(const document::PageData& page, const std::vector<PointLevelRow>& rows,
                      bool elevation, document::ZukeiData& z);

// Clipboard text of cells: cells separated by a tab, rows by a carriage return.
std::string GridText(const std::vector<std::vector<std::string>>& cells);

}  // namespace plenova::properties
