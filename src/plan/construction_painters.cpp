/*
 * Draws scaffold runs, enclosures and gates as polygons, lines and circles in plan coordinates.
 * Each painter takes its derived points from a layout helper (ScaffoldOutline, Karikakoi_Layout,
 * Gate_Layout) and stops early when that helper has no usable geometry, which skips the name and
 * handle too. Panels, braces, posts and leaves share one strip routine. The name and handle come
 * last, over the object's own lines; enclosures and gates widen the caller's extent just before
 * that, so one without length leaves the extent unchanged.
 */
#include "plan/construction_painters.h"

#include <cmath>
#include <vector>

#include "draw/gdi_text.h"
#include "plan/painter_geometry.h"
#include "plan/painter_helpers.h"

namespace plenova::plan {

using platform::Canvas;
using platform::Color;
using platform::PointD;

namespace {

// Colours are in blue-green-red order, so red sits in the lowest byte.
constexpr Color kRed = 0x0000FF;
constexpr Color kLightGrey = 0xC0C0C0;

// Black names would vanish on a black plan, so a background of 0 switches them to yellow; every
// other background keeps black.
Color NameColor(const Workspace& ws) {
    return ws.planBackColor() != 0 ? 0 : 0x00FFFF;
}

// The object's name (the kind's word when it has none) centred at (x, y) while names are
// shown, and the handle there when the object is shown and alone in the selection.
template <class Record>
void NameAndHandle(const Workspace& ws, Canvas& target, const Record& r, const char* unnamed,
                   bool selected, double x, double y) {
    if (ws.ViewObjNameSw != 0)
        Draw_CentredLabel(ws, target, r.Name.empty() ? unnamed : r.Name, x, y, NameColor(ws));
    // The handle needs a selection of exactly one, so with two or more objects selected none of
    // them gets it.
    if (selected && ws.SelectObjects.size() == 1 && r.ShowFlg != 0)
        Draw_PointMark(ws, target, x, y);
}

}  // namespace

void Draw_PanelHatch(Canvas& target, double x1, double y1, double x2, double y2, double t) {
    if (t == 0) {
        target.line(x1, y1, x2, y2);
        return;
    }
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    // Written as a negation so that a NaN length is turned away as well as zero.
    if (!(len > 0)) return;
    const double h = t / 2;
    if (dx == 0) {
        target.box(x1 - h, y1, x2 + h, y2);
    } else if (dy == 0) {
        target.box(x1, y1 - h, x2, y2 + h);
    } else {
        // (nx, ny) is the segment's normal scaled to half the thickness. From (0, 0) to (300, 400)
        // with t = 50 the length is 500 and the normal (-20, 15), so the corners are (-20, 15),
        // (280, 415), (320, 385) and (20, -15).
        const double nx = -dy / len * h, ny = dx / len * h;
        draw::Gdi_Polygon(
            target,
            std::vector<PointD>{
                {x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}});
    }
}

void Draw_Ashiba(const Workspace& ws, Canvas& target, const document::AshibaData& a, bool,
                 bool selected) {
    const int n = a.PointNum;
    const auto q = ScaffoldOutline(a);
    if (!q) return;
    auto has = [&](int i) {
        return a.X.contains(i) && a.Y.contains(i) && a.OutX.contains(i) && a.OutY.contains(i);
    };
    draw::Gdi_Polygon(target, std::vector<PointD>{{(*q)[0].x, (*q)[0].y},
                                                  {(*q)[1].x, (*q)[1].y},
                                                  {(*q)[2].x, (*q)[2].y},
                                                  {(*q)[3].x, (*q)[3].y}});
    // Starts at 1 when entry 0 does not exist and ends at the first index absent from any of the
    // four arrays.
    for (int i = has(0) ? 0 : 1; i <= n && has(i); ++i) {
        target.line(a.X(i), a.Y(i), a.OutX(i), a.OutY(i));
        // The brace runs from the previous inner point to this outer point, so the first frame has
        // none.
        if (i >= 1 && has(i - 1)) target.line(a.X(i - 1), a.Y(i - 1), a.OutX(i), a.OutY(i));
    }
    const double vx = (*q)[3].x - (*q)[0].x, vy = (*q)[3].y - (*q)[0].y;
    const double len = std::hypot(vx, vy);
    if (!(len > 0)) return;
    const double ux = vx / len, uy = vy / len;
    // The marker is moved one plan unit away from the outer edge, which keeps it off the outline's
    // own line.
    const double mx1 = (*q)[0].x - ux, my1 = (*q)[0].y - uy;
    const double mx2 = (*q)[1].x - ux, my2 = (*q)[1].y - uy;
    target.drawLine(mx1, my1, mx2, my2, (a.ShowFlg != 0 || a.SelFlg != 0) ? kRed : kLightGrey);
    const double cx = (mx1 + mx2) / 2, cy = (my1 + my2) / 2;
    NameAndHandle(ws, target, a, "足場", selected, cx, cy);
}

void Draw_Karikakoi(const Workspace& ws, Canvas& target, const document::KarikakoiData& k,
                    bool selected, PlanExtent& extent) {
    Draw_PanelHatch(target, k.X[0], k.Y[0], k.X[1], k.Y[1], k.Atsu);
    const EnclosureLayout l = Karikakoi_Layout(k);
    if (!l.hasLength) return;
    for (std::size_t j = 0; j < l.braceStart.size(); ++j) {
        Draw_PanelHatch(target, l.braceStart[j].x, l.braceStart[j].y, l.braceEnd[j].x,
                        l.braceEnd[j].y, kBraceThickness);
    }
    extent.add(l.extent);
    NameAndHandle(ws, target, k, "仮囲い", selected, l.labelPoint.x, l.labelPoint.y);
}

void Draw_Gate(const Workspace& ws, Canvas& target, const document::GateData& g, bool selected,
               PlanExtent& extent) {
    Draw_PanelHatch(target, g.X[0], g.Y[0], g.X[1], g.Y[1], 0);
    const GateLayout l = Gate_Layout(g);
    if (!l.hasLength) return;
    Draw_PanelHatch(target, l.p0.x, l.p0.y, l.post0End.x, l.post0End.y, kGatePost);
    Draw_PanelHatch(target, l.p1.x, l.p1.y, l.post1End.x, l.post1End.y, kGatePost);
    // Leaves thinner than a pixel show as their centre lines: such a strip is a line of pixels
    // either way, and a gate has many leaves.
    const double leaf = PixelsToPlan(target, 1) > kGateLeafThickness ? 0 : kGateLeafThickness;
    for (const auto* side : {&l.side0, &l.side1}) {
        for (const GateV& v : *side) {
            Draw_PanelHatch(target, v.s.x, v.s.y, v.a.x, v.a.y, leaf);
            Draw_PanelHatch(target, v.e.x, v.e.y, v.a.x, v.a.y, leaf);
            target.circle(v.s.x, v.s.y, kGateHingeRadius);
            target.circle(v.a.x, v.a.y, kGateHingeRadius);
        }
        // The loop circles s and a of each pair, so the last pair's end e needs its own circle;
        // the test keeps back() off an empty side.
        if (!side->empty()) target.circle(side->back().e.x, side->back().e.y, kGateHingeRadius);
    }
    extent.add(l.extent);
    NameAndHandle(ws, target, g, "ゲート", selected, l.labelPoint.x, l.labelPoint.y);
}

}  // namespace plenova::plan
