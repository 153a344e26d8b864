#pragma once
// The window of the page that the plan surface shows: fitting a rectangle into the surface
// keeping its proportions, the 100 % zoom (the whole page extent) and fitting the view to the
// page's objects. The window is kept in the workspace (ScaleX1 left, ScaleY1 bottom, ScaleX2
// right, ScaleY2 top, plan millimetres) with the zoom percentage ZoomPer; the repaint applies
// it to the surface.

#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan {

// A window fitted into the surface: left, bottom, right, top, and the plan units per twip.
struct FitWindow {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
    float UnitsPerTwip = 0;
};

// The size of a surface in twips.
void PlanSurfaceTwips(const platform::Canvas& plan, double& width, double& height);

// Fits the rectangle (corners in any order) into a surface of width w and height h (any unit,
// the same on both axes): the tighter axis fits exactly, the looser one gets equal margins. A
// surface without a size is taken as square.
FitWindow Get_FitScale(double w, double h, float X1, float Y1, float X2, float Y2);
// The same for the plan surface of the workspace (ws.PlanSurfaceWidth, PlanSurfaceHeight).
FitWindow Get_FitScale(const Workspace& ws, float X1, float Y1, float X2, float Y2);

// The extent of a page that has none: 50000 mm high, as wide as the proportions of a surface
// w × h give (square for a surface without a size).
void DefaultPageExtent(double w, double h, float& W, float& H);

// Shows the whole page extent at 100 %. A page whose extent was never set gets a height of
// 50000 mm and a width in the proportions of the plan surface; the extent's origin becomes
// (0, 0). SnapDist becomes 4 points in plan units until the next repaint.
void View_100(Workspace& ws);

// The plan surface went from old to new pixels inside an unchanged main window, its top left
// corner moved by (shiftX, shiftY) pixels on the screen (right and down): the scale window keeps
// its scale, and what the page shows stays where it was on the screen; the window grows or
// shrinks with the surface (a band row that comes above the plan covers the strip it takes).
void KeepScaleOnResize(Workspace& ws, int oldWidth, int oldHeight, int newWidth, int newHeight,
                       int shiftX = 0, int shiftY = 0);

// Fits the view to the page's objects and background picture, grown by 2000 mm on every side;
// a page without either (or without an extent to measure the zoom by) is shown at 100 %.
void View_Fit(Workspace& ws);

}  // namespace plenova::plan
