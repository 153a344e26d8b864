#pragma once
// Guides drawn over the plan for the selection: the "Dx"/"Dy" dimension guides of boxes,
// cylinders and stairs (the size band, the size dialogs), and the slope arrows with their "K1"
// and "K2" marks while a slope is set. They are not part of the page: the caller draws them on
// the plan's feedback layer or its retained image, and the next repaint removes them.
//
// No Qt here.

#include <optional>
#include <string_view>

#include "document/object_records.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan::input {

// The colour of the dimension guides.
inline constexpr platform::Color kSizeGuideColor = 14737646;

// The length of the segment P1–P2, drawn as a dimension guide in the canvas's fore colour: the
// ends ordered towards larger X (larger Y when |dy| ≥ |dx|), the guide line `distance` to the
// left of the ordered segment (straight up for a segment of no length) or moved by `offset`
// when given, the extension lines from both ends to it, and the label centred on it.
float Get_LineOffset(platform::Canvas& c, std::string_view Label, float X1, float Y1, float X2,
                     float Y2, float distance,
                     std::optional<platform::PointD> offset = std::nullopt);

// Which figures get dimension guides: the size band also measures stairs, the size dialogs
// only boxes and cylinders.
enum class GuideKinds { BoxesCylindersStairs, BoxesCylinders };

// The "Dx" and "Dy" guides of every selected figure that is shown: a box (and stairs) 1000 mm
// beside its edges P1–P2 and P2–P3; a cylinder across its diameters P1–P37 and P19–P55, each
// guide at the other diameter plus 500 mm. Solid lines 1 pixel wide without fill.
void DrawSizeGuides(const Workspace& ws, platform::Canvas& c, GuideKinds kinds);

// The slope arrow from K1 to K2 with heights z1 and z2 and the bold 9-point marks "K1" and
// "K2", one text height above their points (`marksAbove`) or below them.
void DrawSlopeMarks(const Workspace& ws, platform::Canvas& c, float k1x, float k1y, float k2x,
                    float k2y, double z1, double z2, bool marksAbove);

// The pen and fill the slope of a figure is drawn in: the fill is the figure's fill colour, or
// the plan's background for an unfilled figure; the pen is the given colour, or black (white
// on black) when it would vanish in the fill.
struct SlopeColours {
    platform::Color pen = 0, fill = 0;
};
SlopeColours SlopeColoursOf(const Workspace& ws, const document::ZukeiData& z, platform::Color pen);

// The slope arrows of the selected sloped boxes, cylinders, polygons and billboards, in their
// line colours, with "K1" and "K2" above the arrow's ends (the slope dialog of the selection).
void DrawSelectedSlopes(const Workspace& ws, platform::Canvas& c);

}  // namespace plenova::plan::input
