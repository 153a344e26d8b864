/*
 * Works out which rectangle of the page the plan surface shows and writes it to the workspace with
 * the zoom. Both View_100 and View_Fit go through Get_FitScale, which widens a rectangle to the
 * proportions of the surface; View_Fit falls back to View_100 when it has nothing to fit or no
 * usable zoom. KeepScaleOnResize instead keeps the scale and moves the edges. Nothing is drawn
 * here: the values take effect when the repaint sets them on the canvas.
 */
#include "plan/scale_window.h"

#include <algorithm>
#include <cmath>

#include "geometry/numeric.h"
#include "plan/draw_order.h"

namespace plenova::plan {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kDefaultExtentHeight = 50000;
constexpr double kFitMargin = 2000;
constexpr double kMaxFitZoom = 100000;

void SetWindow(Workspace& ws, const FitWindow& f) {
    ws.ScaleX1 = f.Left;
    ws.ScaleY1 = f.Bottom;
    ws.ScaleX2 = f.Right;
    ws.ScaleY2 = f.Top;
}

}  // namespace

void PlanSurfaceTwips(const platform::Canvas& plan, double& width, double& height) {
    // An inch has 1440 twips, so 960 pixels at 96 dpi are 14400. Without a resolution the size is
    // 0, which Get_FitScale takes as a square surface.
    width = plan.dpiX() > 0 ? plan.deviceWidth() * 1440.0 / plan.dpiX() : 0;
    height = plan.dpiY() > 0 ? plan.deviceHeight() * 1440.0 / plan.dpiY() : 0;
}

FitWindow Get_FitScale(double w, double h, float X1, float Y1, float X2, float Y2) {
    if (X1 > X2) geometry::Swap_Var(X1, X2);
    if (Y1 > Y2) geometry::Swap_Var(Y1, Y2);
    w = std::fabs(w);
    h = std::fabs(h);
    // Written as !(w > 0) so that NaN is caught as well. One bad side replaces both, since a
    // single side gives no proportions.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) w = h = 1;
    // The larger ratio wins so that both axes fit. A 1000 x 1000 rectangle at the origin on a 200
    // x 100 surface gives max(5, 10) = 10: X runs from -500 to 1500 and Y from 0 to 1000.
    const double s = std::max((double(X2) - X1) / w, (double(Y2) - Y1) / h);
    const double cx = (double(X1) + X2) / 2, cy = (double(Y1) + Y2) / 2;
    FitWindow f;
    f.UnitsPerTwip = static_cast<float>(s);
    f.Left = static_cast<float>(cx - s * w / 2);
    f.Right = static_cast<float>(cx + s * w / 2);
    f.Bottom = static_cast<float>(cy - s * h / 2);
    f.Top = static_cast<float>(cy + s * h / 2);
    return f;
}

FitWindow Get_FitScale(const Workspace& ws, float X1, float Y1, float X2, float Y2) {
    return Get_FitScale(ws.PlanSurfaceWidth, ws.PlanSurfaceHeight, X1, Y1, X2, Y2);
}

void DefaultPageExtent(double w, double h, float& W, float& H) {
    H = static_cast<float>(kDefaultExtentHeight);
    // A surface of 16000 x 10000 gives a width of 80000 for the height of 50000.
    W = static_cast<float>(w > 0 && h > 0 ? kDefaultExtentHeight * w / h : kDefaultExtentHeight);
}

void KeepScaleOnResize(Workspace& ws, int oldWidth, int oldHeight, int newWidth, int newHeight,
                       int shiftX, int shiftY) {
    if (oldWidth <= 0 || oldHeight <= 0 || newWidth <= 0 || newHeight <= 0) return;
    // Plan units per pixel across and down (the window's Y grows upwards).
    const double ux = (double(ws.ScaleX2) - ws.ScaleX1) / oldWidth;
    // Example: Y from 0 to 5000 on 500 pixels is 10 per pixel. If a band takes 30 pixels above,
    // the top becomes 5000 - 300 = 4700, and with 470 pixels left the bottom stays at 0.
    const double uy = (double(ws.ScaleY2) - ws.ScaleY1) / oldHeight;
    const double left = ws.ScaleX1 + ux * shiftX;
    const double top = ws.ScaleY2 - uy * shiftY;
    ws.ScaleX1 = static_cast<float>(left);
    ws.ScaleY2 = static_cast<float>(top);
    ws.ScaleX2 = static_cast<float>(left + ux * newWidth);
    ws.ScaleY1 = static_cast<float>(top - uy * newHeight);
}

void View_100(Workspace& ws) {
    Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    // Element 0 holds the page extent and element 1 the background picture, so a page without the
    // array gets room for both.
    if (!page.Pic.isSized()) {
        page.Pic.redim(0, 1);
        page.PicCount = 1;
    }
    float W = 0, H = 0;
    if (page.Pic.contains(0)) {
        document::PictureData& extent = page.Pic(0);
        // The extent is passed by reference, so the default size is stored in the page and later
        // calls find it there.
        if (!(extent.W > 0) || !(extent.H > 0))
            DefaultPageExtent(ws.PlanSurfaceWidth, ws.PlanSurfaceHeight, extent.W, extent.H);
        extent.X = 0;
        extent.Y = 0;
        W = extent.W;
        H = extent.H;
    } else {
        W = H = static_cast<float>(kDefaultExtentHeight);
    }
    const FitWindow f = Get_FitScale(ws, 0, 0, W, H);
    SetWindow(ws, f);
    ws.ZoomPer = 100;
    // Points to twips to plan units: with 5 units per twip, 4 points become 4 * 20 * 5 = 400 mm.
    ws.SnapDist = static_cast<float>(SnapDistPoint * kTwipsPerPoint * f.UnitsPerTwip);
}

void View_Fit(Workspace& ws) {
    Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();
    ws.ScaleX1 = ws.ScaleY1 = ws.ScaleX2 = ws.ScaleY2 = 0;
    PlanExtent e;
    if (page.PicCount > 0 && page.Pic.contains(1) && page.Pic(1).ExistFlg != 0) {
        const auto& p = page.Pic(1);
        e.add(p.X, p.Y);
        e.add(double(p.X) + p.W, double(p.Y) + p.H);
    }
    Get_Obj_MinMax(page, ws.RitsumenMode, e);
    const float extentW = page.Pic.contains(0) ? page.Pic(0).W : 0;
    const float extentH = page.Pic.contains(0) ? page.Pic(0).H : 0;
    // The zoom is measured against the page extent, so objects alone are not enough to work it
    // out.
    if (!e.isSet() || !(extentW > 0) || !(extentH > 0)) {
        View_100(ws);
        return;
    }
    const double minX = e.MinX - kFitMargin, maxX = e.MaxX + kFitMargin;
    const double minY = e.MinY - kFitMargin, maxY = e.MaxY + kFitMargin;
    const double l = std::fabs(maxX - minX) / extentW;
    const double m = std::fabs(maxY - minY) / extentH;
    double z = 0;
    // The axis that fills more of the extent sets the zoom. On a 50000 x 50000 extent, objects of
    // 21000 x 8500 grow to 25000 x 12500 with the margins, so l = 0.5, m = 0.25 and the zoom is
    // 200 %.
    if (l != 0 && m != 0) z = l > m ? 100 / l : 100 / m;
    // Besides zero and infinity this turns away zooms above kMaxFitZoom; the page is then shown at
    // 100 %.
    if (z > 0 && z <= kMaxFitZoom && std::isfinite(z)) {
        SetWindow(ws, Get_FitScale(ws, static_cast<float>(minX), static_cast<float>(minY),
                                   static_cast<float>(maxX), static_cast<float>(maxY)));
        ws.ZoomPer = static_cast<float>(z);
    } else {
        View_100(ws);
    }
}

}  // namespace plenova::plan
