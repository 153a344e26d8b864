#pragma once
// Pick-up lines: which point or which edge of a clicked object an edit tool meant. The pressed
// point either snaps onto a characteristic point of the object (an end, a vertex, an edge
// midpoint, a centre), which then serves as the edit's base point, or the edge under it
// becomes the pick-up line (its direction is what "GetAngle" takes and what the distance edit
// measures across) and the pressed point moves onto it.
//
// A pick-up of a segment sets the line's flag to -1, the line to the segment and the pressed
// point to the foot of the perpendicular on it.

#include <cstdint>
#include <span>
#include <string_view>

#include "plan/hit_view.h"
#include "plan/workspace.h"

namespace plenova::plan {

// sType "LINE", "BOX", "STEP", "CIRCLE" or "POLYGON"; X, Y the figure's points 1..N as
// [0..N-1]. rD is the tolerance (0: the view's SnapDist, written back). Nothing changes when no
// rule applies.
void Get_ClickObject_SnapXy(const HitView& view, std::string_view sType, std::span<const float> X,
                            std::span<const float> Y, float& sDownX, float& sDownY,
                            PickUpLine& pickUp, float& rD);

// kind Ashiba, Karikakoi or Gate (any other kind snaps nothing). For a scaffold X1, Y1 are its
// inner path and X2, Y2 its outer path, points 0..ColNum (ColNum its PointNum); for an enclosure
// or a gate X1, Y1 hold its two points (ColNum 1) and X2, Y2 are not read.
void Get_ClickObject_SnapXy_2(const HitView& view, document::ObjectKind kind,
                              std::span<const float> X1, std::span<const float> Y1,
                              std::span<const float> X2, std::span<const float> Y2, float& sDownX,
                              float& sDownY, PickUpLine& pickUp, int16_t ColNum);

// The answer for an object clicked with an edit tool: kind is the clicked object's kind
// and PickupNo its index in that kind's list. A figure snaps by its kind (lines, boxes,
// stairs, cylinders, polygons); an elevation marker gives its base line; a scaffold,
// enclosure or gate gives its edge unless the selection holds a crane or machine.
void Set_ClickObject_SnapAll(const Workspace& ws, const HitView& view, document::EntryKind kind,
                             int32_t PickupNo, float& sDownX, float& sDownY, PickUpLine& pickUp);

}  // namespace plenova::plan
