#pragma once
// Elevation sheets ("RT"): on a plan page a sheet shows as its section line with viewing ticks
// and the plan footprints of its figures; while the sheets are edited (the elevation mode) the
// working page first shows the sheet's ground line, level lines and depth symbol, which also
// become snap guides.

#include "document/object_records.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan {

// The marker of an elevation sheet, nothing when the sheet is hidden. lineColour is the colour
// of the section line, markColour that of its wide underlay and ticks (0: light grey);
// `selected` adds the point mark of a single selection.
void Draw_Ritsumen(const Workspace& ws, platform::Canvas& target,
                   const document::RitsumenData& sheet, platform::Color lineColour,
                   platform::Color markColour, bool selected);

// In the elevation mode: the verticals at both ends of the sheet, the ground line, one line per
// level of the working page with its name, the base line and the depth symbol, inside the scale
// window; the snap guides (ws.RtGuide…) are rebuilt from them.
void Draw_RitsumenGL(Workspace& ws, platform::Canvas& target, const document::RitsumenData& sheet);

}  // namespace plenova::plan
