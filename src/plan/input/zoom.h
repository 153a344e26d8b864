#pragma once
// Zoom and scroll of the plan: the view window (ws.ScaleX1..ScaleY2, plan mm) and the zoom
// percentage (ws.ZoomPer, 100 = the page extent fills the surface, kept within 1..100000).
// Every change asks for a full repaint.

#include "plan/workspace.h"
#include "platform/ui.h"

namespace plenova::plan::input {

inline constexpr float kZoomMin = 1;
inline constexpr float kZoomMax = 100000;
inline constexpr const char* kMsgCannotZoomOut = "これ以上縮小できません!";
inline constexpr const char* kMsgCannotZoomIn = "これ以上拡大できません!";

// Zooms so that the box between the two corners fills the surface (keeping its proportions).
// A box without width or height does nothing; a zoom beyond the limits shows its message and
// changes nothing.
void PlanScaleZoom(Workspace& ws, platform::Ui& ui, float DownX, float DownY, float X, float Y);

// Moves the view window by (-Dx, -Dy): the drawing moves by (Dx, Dy).
void PlanScaleMove(Workspace& ws, float Dx, float Dy);

// One wheel step about the plan point (MouseX, MouseY): iniVector > 0 (away from the user)
// zooms in by 125 %, otherwise out to 83.33 %; the point stays where it is on the surface.
void m_CWheel_MouseWheel(Workspace& ws, platform::Ui& ui, int iniVector, float MouseX,
                         float MouseY);

// The scroll range of the scroll pad: the extent of the current page's objects, widened by
// its background picture; all 0 for a page without objects (with or without a picture).
struct ScrollRange {
    float ScrollMinX = 0, ScrollMaxX = 0, ScrollMinY = 0, ScrollMaxY = 0;
    bool operator==(const ScrollRange&) const = default;
};
ScrollRange SetScrollDxDy(const Workspace& ws);

}  // namespace plenova::plan::input
