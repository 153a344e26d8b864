#pragma once
// The picture of one beam cross-section in the section dialog, drawn on a canvas: the outline,
// the bars, the stirrup with its hooks, and the dimensions (width and depth with arrows above
// and left of the section, the side and right covers below it and the top and bottom covers
// right of it, without arrows).
//
// No Qt here.

#include <string>

#include "platform/canvas.h"
#include "properties/beam_sections.h"

namespace plenova::properties {

// The colour of the dimensions: RGB(128, 128, 0).
inline constexpr platform::Color kBeamDimensionColour = 128 + 256 * 128;

// Clears the canvas and draws cross-section `section` (0..2) of `e` so that the section fills
// half the surface in its limiting direction; the canvas's window is left in mm of the section
// (centre at 0, 0, y down). A section without width or depth leaves the surface cleared.
void Draw_Danmen(platform::Canvas& c, const Haikin_HariDanmen& e, int section);

// A horizontal dimension over x1 … x2 whose extension lines run from y1 to y2 (the gap of 1 mm
// of screen left at y1); with arrows the dimension line stands one gap short of y2 and the text
// is centred on y2, without them the line lies at y2 and the text 20 units beyond it.
void SunpouX(platform::Canvas& c, double x1, double x2, double y1, double y2, bool arrows);
// The same with x and y exchanged (the text 20 units right of x2 without arrows).
void SunpouY(platform::Canvas& c, double y1, double y2, double x1, double x2, bool arrows);

}  // namespace plenova::properties
