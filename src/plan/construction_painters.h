#pragma once
// Painters of the temporary works: scaffold runs ("AS"), temporary enclosures ("KK") and gates
// ("GT"). They draw with the surface's current colours, pen and fill, which the caller sets
// beforehand (the repaint, the selection overlay, the grey display of hidden objects).
// Enclosures and gates report the extent of what they drew.

#include "document/object_records.h"
#include "plan/workspace.h"
#include "platform/canvas.h"
#include "shapes/extent.h"

namespace plenova::plan {

// A strip of thickness t centred on the segment, outlined in the fore colour and filled by the
// surface's fill settings; a plain line when t is 0, nothing for a segment of no length.
void Draw_PanelHatch(platform::Canvas& target, double x1, double y1, double x2, double y2,
                     double t);

// A scaffold run: outline, frame lines and braces, the inner-edge marker (red when shown or
// selected, else light grey), the name label and, when drawn as the only selection, a point
// mark. `spare` is not used.
void Draw_Ashiba(const Workspace& ws, platform::Canvas& target, const document::AshibaData& a,
                 bool spare, bool selected);

// A temporary enclosure: the fence panel and its braces; `extent` is widened by what was drawn.
void Draw_Karikakoi(const Workspace& ws, platform::Canvas& target, const document::KarikakoiData& k,
                    bool selected, PlanExtent& extent);

// A gate: the opening line, two posts and the folded leaves; `extent` is widened by what was
// drawn. Where a leaf is thinner than a pixel it is drawn as its centre line.
void Draw_Gate(const Workspace& ws, platform::Canvas& target, const document::GateData& g,
               bool selected, PlanExtent& extent);

}  // namespace plenova::plan
