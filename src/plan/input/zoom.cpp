/*
 * Changes the view window and zoom percentage of the workspace and works out how far the plan can
 * be scrolled. The box zoom and the wheel zoom first compute the new percentage and check it
 * against the limits; only then do they write the window corners and ZoomPer, so a refused zoom
 * leaves both untouched. Panning shifts the corners alone. These three end in RequestRepaint,
 * while the scroll range only reads.
 */
#include "plan/input/zoom.h"

#include <algorithm>
#include <cmath>

#include "plan/draw_order.h"
#include "plan/repaint.h"
#include "plan/scale_window.h"

namespace plenova::plan::input {

namespace {

// False (with the message) when z lies outside the zoom limits.
bool ZoomAllowed(platform::Ui& ui, float z) {
    if (z < kZoomMin) {
        ui.message(kMsgCannotZoomOut, "");
        return false;
    }
    if (z > kZoomMax) {
        ui.message(kMsgCannotZoomIn, "");
        return false;
    }
    return true;
}

}  // namespace

void PlanScaleZoom(Workspace& ws, platform::Ui& ui, float DownX, float DownY, float X, float Y) {
    const document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo) || !doc.curPage().Pic.contains(0)) return;
    const auto& extent = doc.curPage().Pic(0);
    if (extent.W == 0 || extent.H == 0) return;
    const float d = std::fabs(X - DownX) / extent.W;
    const float e = std::fabs(Y - DownY) / extent.H;
    if (d == 0 || e == 0) return;
    // The side that fills more of the page decides: a box 0.5 of the page wide and 0.25 high gives
    // 100 / 0.5 = 200 %.
    const float z = 100 / std::max(d, e);
    if (!ZoomAllowed(ui, z)) return;
    const FitWindow f = Get_FitScale(ws, DownX, DownY, X, Y);
    ws.ScaleX1 = f.Left;
    ws.ScaleY1 = f.Bottom;
    ws.ScaleX2 = f.Right;
    ws.ScaleY2 = f.Top;
    ws.ZoomPer = z;
    RequestRepaint(ws);
}

void PlanScaleMove(Workspace& ws, float Dx, float Dy) {
    ws.ScaleX1 -= Dx;
    ws.ScaleX2 -= Dx;
    ws.ScaleY1 -= Dy;
    ws.ScaleY2 -= Dy;
    RequestRepaint(ws);
}

void m_CWheel_MouseWheel(Workspace& ws, platform::Ui& ui, int iniVector, float MouseX,
                         float MouseY) {
    const float f = iniVector <= 0 ? 1.2f : 0.8f;
    const float z = ws.ZoomPer / f;
    if (!ZoomAllowed(ui, z)) return;
    ws.ZoomPer = z;
    // Scaling the distance of each edge from the pointer by f keeps that point still: with edges
    // at 0 and 200, the pointer at 100 and f = 0.8, they become 20 and 180 while 100 % becomes 125
    // %.
    ws.ScaleX1 = MouseX - f * (MouseX - ws.ScaleX1);
    ws.ScaleX2 = MouseX - f * (MouseX - ws.ScaleX2);
    ws.ScaleY1 = MouseY - f * (MouseY - ws.ScaleY1);
    ws.ScaleY2 = MouseY - f * (MouseY - ws.ScaleY2);
    RequestRepaint(ws);
}

ScrollRange SetScrollDxDy(const Workspace& ws) {
    const document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return {};
    const document::PageData& page = doc.curPage();
    PlanExtent extent;
    if (!Get_Obj_MinMax(page, ws.RitsumenMode, extent) || !extent.isSet()) return {};
    // The picture widens the extent by its true edges (an object extent at 0 is an extent).
    if (page.Pic.contains(1) && page.Pic(1).ExistFlg != 0) {
        const auto& pic = page.Pic(1);
        extent.add(pic.X, pic.Y);
        extent.add(double(pic.X) + pic.W, double(pic.Y) + pic.H);
    }
    return {extent.MinX, extent.MaxX, extent.MinY, extent.MaxY};
}

}  // namespace plenova::plan::input
