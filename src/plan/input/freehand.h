#pragma once
// Freehand strokes of the pen and the eraser: the points are gathered in the click arrays of the
// input state (1..ClickNum) while the left button is held, drawn on the overlay as the stroke
// grows and handed over at the release.
//
// No Qt here.

#include "plan/input/plan_input.h"

namespace plenova::plan::input {

// One movement of a stroke: while the stroke holds fewer than kClickMax points, an empty stroke
// first takes the press point (NowX, NowY) when `startWithPress`, then the cursor is appended
// (snap kind 0). False, with nothing appended, once the stroke is full.
bool GrowStroke(InputState& s, float x, float y, bool startWithPress);

// Draws the stroke 1..ClickNum on `c`: a dot at point 1 and straight lines through all the
// points, in the pen colour `pen` with solid fill `fill`, `width` plan units wide. Leaves the
// fill transparent and the line 1 pixel wide.
void DrawStroke(PlanInput& in, platform::Canvas& c, platform::Color pen, platform::Color fill,
                float width);

// A release at (x, y) after a stroke of fewer than 3 points within SnapDist of the press point
// on both axes is a click: no stroke.
bool StrokeIsClick(const Workspace& ws, float x, float y);

}  // namespace plenova::plan::input
