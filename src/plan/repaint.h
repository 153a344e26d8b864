#pragma once
// The plan repaint: draws the current page of the document onto the plan surface, object by
// object in draw order, each selected object in its selection appearance at its own place in
// that order, then the group frames, the base-point mark and the hidden objects in grey; it
// also refreshes the values hit-testing and input use until the next repaint (SnapDist, the
// grip size in plan units, the shown pens and texts). In the 3D view it only renders the scene
// again. The document is not changed.

#include "plan/plan_host.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan {

// The paint event of the main window. A full repaint runs only when a repaint was requested
// (ws.RefreshFlg -1), the document has pages, tools are not being rebuilt (LoadSw 0) and no
// repaint is running; otherwise the retained image stays as it is.
void Form_Paint(Workspace& ws, platform::Canvas& plan, PlanHost& host);

// The paint event of the plan surface: in the 3D view (and not during the slide show) it shows
// the last rendered frame again.
void Plan_Paint(Workspace& ws, PlanHost& host);

// Asks for a full repaint at the next paint event.
inline void RequestRepaint(Workspace& ws) {
    ws.RefreshFlg = -1;
}

// The full repaint itself (what Form_Paint runs when a repaint is due).
void Plan_Repaint(Workspace& ws, platform::Canvas& plan, PlanHost& host);

// The caption of the scale tool for the current window and zoom, e.g.
// "画面: (100.0%) 50.0m x 30.0m".
std::string Get_ScaleCaption(const Workspace& ws);

}  // namespace plenova::plan
