#pragma once
// Text placed along a line, and filled polygons, on a drawing surface. Every text that follows
// a line on the plan (text figures, dimension values, labels, slope arrows) and the fill of
// all plan painters go through here.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/bounded_array.h"
#include "platform/canvas.h"

namespace plenova::draw {

using platform::Canvas;
using platform::Color;

// Text alignments along the line and vertical placements across it.
struct TextAlign {
    static constexpr int Start = 0;   // starts at P1
    static constexpr int End = 1;     // ends at P2
    static constexpr int Centre = 2;  // centred on the midpoint
};
struct TextPlace {
    static constexpr int Top = 0;     // the top of the text on the line
    static constexpr int Bottom = 1;  // the text stands on the line
    static constexpr int Middle = 2;  // the line through the middle of the text
};

// Draws the text along the line from (x1, y1) to (x2, y2), turned to the line's angle as seen
// on the surface, in the surface's font and fore colour. `offset` moves it across the line
// (surface units, in the direction of the text's height). A line with all four coordinates 0
// gives horizontal text with its top-left corner at (0, 0).
void TextOut_Rotate(Canvas& surface, std::string_view text, double x1, double y1, double x2,
                    double y2, int alignment, int vertical, double offset);

// The direction of P1 → P2 in whole degrees 0..360 (halves rounded to even).
int16_t Get_TextAngle(double x1, double y1, double x2, double y2);

// The closed polygon through points 1..n of X and Y, filled with the surface's fill and
// outlined with its pen; nothing for fewer than 3 points. A given fill or fore colour is set on
// the surface first. Points beyond the arrays are not used.
void Gdi_Polygon(Canvas& surface, const platform::BoundedArray<float>& X,
                 const platform::BoundedArray<float>& Y, int n,
                 std::optional<Color> fillColor = std::nullopt,
                 std::optional<Color> foreColor = std::nullopt);
void Gdi_Polygon(Canvas& surface, const std::vector<platform::PointD>& points,
                 std::optional<Color> fillColor = std::nullopt,
                 std::optional<Color> foreColor = std::nullopt);

}  // namespace plenova::draw
