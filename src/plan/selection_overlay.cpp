/*
 * Repaints one object of the current page so that it stands out as selected. DrawSelectDtSelColor
 * prepares the canvas, looks up the governing active group and lets VisitObject choose the branch
 * for the record's type. A branch sets the pen, calls the painter of that kind and, except for
 * machines, puts handles on top; figures get theirs from FigureHandles. Points met on the way are
 * gathered in a local PlanExtent, which finally widens the group's entry in ws.GroupExtent, so
 * painting a group member also changes the workspace.
 */
#include "plan/selection_overlay.h"

#include <string>
#include <vector>

#include "document/catalogue.h"
#include "draw/draw_primitives.h"
#include "draw/text_figure.h"
#include "plan/construction_painters.h"
#include "plan/elevation_painter.h"
#include "plan/figure_painter.h"
#include "plan/handles.h"
#include "plan/machine_painters.h"
#include "plan/page_objects.h"
#include "plan/painter_geometry.h"
#include "plan/painter_helpers.h"

namespace plenova::plan {

using platform::Canvas;
using platform::Color;
using DS = platform::DrawStyle;
using FS = platform::FillStyle;

namespace {

// How handles are drawn for this object.
struct Handles {
    const Workspace& ws;
    Canvas& target;
    // Also false for a hidden object, so a hidden object that is the only selection gets plain
    // squares and no badges.
    bool full;

    void at(double x, double y) const {
        if (full) {
            Draw_PointMark(ws, target, x, y);
        } else {
            Draw_CenterMark(target, x, y, kPlainHandleColor);
        }
    }
    // A handle with a badge `text` at (x + dx, y + dy) when the handles are full.
    void withBadge(double x, double y, const std::string& text, double dx, double dy) const {
        at(x, y);
        // With SnapDist 0.5, a caller passing 2 * s for both offsets puts the badge of point (10,
        // 20) at (11, 21).
        if (full) Draw_NumberMark(target, x + dx, y + dy, text, false, kBadgeColor);
    }
};

void RedDotted(Canvas& target) {
    draw::Set_DrawAttr(target, DS::Dot, kHiddenSelectedColor, FS::Transparent);
}

// Points are numbered from 1. On false, x and y stay unset, and callers declare them without a
// value, so the result must be tested before they are read. The array checks cover a PointNum
// larger than the stored coordinates.
bool PointOf(const ZukeiData& z, int i, double& x, double& y) {
    if (i < 1 || i > z.PointNum || !z.X.contains(i) || !z.Y.contains(i)) return false;
    x = z.X(i);
    y = z.Y(i);
    return true;
}

void Dotted(Canvas& target, double x1, double y1, double x2, double y2) {
    // The earlier style is put back so that marks drawn after a guide do not become dotted.
    const int old = target.drawStyle();
    Set_PicDrawStyle(target, DS::Dot);
    target.line(x1, y1, x2, y2);
    Set_PicDrawStyle(target, old);
}

// Handles, badges and guides of a selected figure; widens `extent` by its handle points.
void FigureHandles(Workspace& ws, Canvas& target, const ZukeiData& z, const Handles& h, Color c,
                   PlanExtent& extent) {
    const double s = ws.SnapDist;
    auto handleAt = [&](int i) {
        double x, y;
        if (!PointOf(z, i, x, y)) return;
        h.at(x, y);
        extent.add(x, y);
    };
    // Stops at the first missing point, so the badges run P1, P2 and so on without a gap.
    auto everyPointWithBadge = [&]() {
        for (int k = 1; k <= z.PointNum; ++k) {
            double x, y;
            if (!PointOf(z, k, x, y)) break;
            h.withBadge(x, y, "P" + std::to_string(k), 2 * s, 2 * s);
            extent.add(x, y);
        }
    };
    // Joins opposite corners, 1 to 3 and 2 to 4. Each guide needs both its points, so a figure
    // with three points gets just the first one.
    auto diagonals = [&]() {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        if (PointOf(z, 1, x1, y1) && PointOf(z, 3, x3, y3)) Dotted(target, x1, y1, x3, y3);
        if (PointOf(z, 2, x2, y2) && PointOf(z, 4, x4, y4)) Dotted(target, x2, y2, x4, y4);
    };
    switch (z.Syu) {
        case ZukeiData::SyuPen: {
            // The middle is taken by point number, not by length: 9 points give 4. A single point
            // would give 0, which max raises to 1.
            const int m = std::max(1, z.PointNum / 2);
            handleAt(m);
            handleAt(1);
            handleAt(z.PointNum);
            // Three points carry handles, but the stroke may reach beyond them, so the extent
            // takes every point up to the first missing one.
            for (int k = 1; k <= z.PointNum; ++k) {
                double x, y;
                if (!PointOf(z, k, x, y)) break;
                extent.add(x, y);
            }
            Set_PicDrawStyle(target, std::nullopt, 1);
            break;
        }
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            for (int k = 1; k <= 2; ++k) {
                double x, y;
                // A missing end is skipped rather than ending the loop, so the other end still
                // gets its handle.
                if (!PointOf(z, k, x, y)) continue;
                h.withBadge(x, y, "P" + std::to_string(k), 2 * s, 0);
                extent.add(x, y);
            }
            break;
        case ZukeiData::SyuText:
        case ZukeiData::SyuText2: {
            // The record is const here, so the text painter works on a copy. It runs twice: first
            // for the text in its own colour, then for the outline that shows the selection.
            ZukeiData work = TextFigureCopy(z);
            draw::TextCorners frame;
            draw::Draw_TextZukei(target, work, ws.ZoomPer, draw::TextFigureMode::Draw, c, frame,
                                 ws.FontNameList);
            draw::Draw_TextZukei(target, work, ws.ZoomPer, draw::TextFigureMode::Outline,
                                 h.full ? kSelectionColor : kPlainHandleColor, frame,
                                 ws.FontNameList);
            break;
        }
        case ZukeiData::SyuBox:
            everyPointWithBadge();
            diagonals();
            DrawBoxLineCenterPoint(ws, target, z);
            break;
        case ZukeiData::SyuPolyline:
        case ZukeiData::SyuPolygon:
            everyPointWithBadge();
            break;
        case ZukeiData::SyuCylinder: {
            const RingQuadrants q = Get_RingQuadrants(z.PointNum);
            for (int i : {q.a, q.g, q.d, q.h}) handleAt(i);
            // The two axes and the surrounding square come with full handles only. In a multiple
            // selection or an active group the ring shows just its four quadrant marks.
            if (h.full) {
                double ax, ay, dx, dy, gx, gy, hx, hy;
                if (PointOf(z, q.a, ax, ay) && PointOf(z, q.d, dx, dy))
                    Dotted(target, ax, ay, dx, dy);
                if (PointOf(z, q.g, gx, gy) && PointOf(z, q.h, hx, hy))
                    Dotted(target, gx, gy, hx, hy);
                DrawEnBox(ws, target, z);
            }
            break;
        }
        case ZukeiData::SyuBillboard:
            if (z.PointNum < 1) break;
            if (z.TextureStyle == 1) {
                // A quarter of the ring: 24 points give q = 6 and marks at points 1, 7, 13 and 19.
                // Fewer than 4 points give q = 0, which would stack the four marks on point 1, so
                // nothing is drawn.
                const int q = z.PointNum / 4;
                if (q >= 1) {
                    for (int i : {1, 1 + q, 1 + 2 * q, 1 + 3 * q}) {
                        double x, y;
                        if (!PointOf(z, i, x, y)) continue;
                        Draw_CenterMark(target, x, y, kPlainHandleColor);
                        extent.add(x, y);
                    }
                }
            } else {
                // Other styles are shown as the line from point 1 to point 2 with one mark
                // halfway, in the object's colour: ends (0, 0) and (10, 4) give (5, 2).
                double x1, y1, x2, y2;
                if (PointOf(z, 1, x1, y1) && PointOf(z, 2, x2, y2)) {
                    target.line(x1, y1, x2, y2);
                    Draw_CenterMark(target, (x1 + x2) / 2, (y1 + y2) / 2, c);
                    extent.add(x1, y1);
                    extent.add(x2, y2);
                }
            }
            break;
        case ZukeiData::SyuStairs:
            everyPointWithBadge();
            diagonals();
            DrawBoxLineCenterPoint(ws, target, z);
            break;
        default:
            break;
    }
    // Reached from every case, even an empty billboard, so the pen and fill used above do not
    // carry over into what is painted next.
    Set_PicDrawStyle(target, std::nullopt, 1);
    Set_FillStyleColor(target, FS::Transparent);
}

}  // namespace

int16_t Get_ActiveGroup(const Workspace& ws, int pos) {
    const Document& doc = ws.document();
    // Callers take 0 as "no group governs", so a page without a view record is treated like one
    // without active groups.
    if (!doc.hasPage(doc.CurPageNo) || !doc.DocPageViews.contains(doc.CurPageNo)) return 0;
    const auto* item = DrawOrderEntry(doc.curPage(), pos);
    if (!item) return 0;
    const auto& view = doc.DocPageViews(doc.CurPageNo);
    // The smaller of the count and the array bound keeps the index inside the list. Walking down
    // lets the last active group win: for the list 2, 5, 3 with 2 and 5 active, 3 is passed over
    // and 5 is returned.
    for (int k = std::min<int>(item->GroupNum, item->GroupNo.ubound()); k >= 1; --k) {
        if (!item->GroupNo.contains(k)) continue;
        const int g = item->GroupNo(k);
        if (g < 1 || g > view.GroupCount || !view.Group.contains(g)) continue;
        if (view.Group(g).GroupFlg == 1) return static_cast<int16_t>(g);
    }
    return 0;
}

void DrawBoxLineCenterPoint(const Workspace& ws, Canvas& target, const ZukeiData& figure) {
    double bx[4], by[4];
    if (!GetBoxLineCenterPoint(figure, bx, by)) return;
    // A hidden figure may arrive with a dotted pen; the grips are drawn with a solid one.
    Set_PicDrawStyle(target, DS::Solid);
    for (int i = 0; i < 4; ++i) Draw_PointMark(ws, target, bx[i], by[i]);
}

void DrawEnBox(const Workspace& ws, Canvas& target, const ZukeiData& figure) {
    double bx[4], by[4];
    if (!GetEnBoxPoint(figure, bx, by)) return;
    for (int i = 0; i < 4; ++i) {
        // The index wraps from 3 to 0, so the fourth side closes the square. The style changes
        // twice per turn because the sides are dotted and the grips solid.
        const int j = (i + 1) % 4;
        Set_PicDrawStyle(target, DS::Dot);
        target.drawLine(bx[i], by[i], bx[j], by[j], 0);
        Set_PicDrawStyle(target, DS::Solid);
        Draw_PointMark(ws, target, bx[i], by[i]);
    }
}

void DrawSelectDtSelColor(Workspace& ws, Canvas& target, document::EntryKind kind, int DataNo,
                          int OIndex, uint8_t Inpmode) {
    Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();

    target.setFontSize(10);
    Set_FillStyleColor(target, FS::Transparent);
    // Looked up by draw-order position, not by DataNo, because the draw-order entry holds the
    // group list.
    const int16_t group = Get_ActiveGroup(ws, OIndex);
    PlanExtent extent;
    const double s = ws.SnapDist;

    VisitObject(page, kind, DataNo, [&](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        const Handles h{ws, target, group == 0 && ws.SelectObjects.size() == 1 && r.ShowFlg != 0};
        if constexpr (std::is_same_v<R, document::KarikakoiData>) {
            if (r.ShowFlg == 0) {
                RedDotted(target);
            } else {
                draw::Set_DrawAttr(target, std::nullopt, r.LineCr, std::nullopt, std::nullopt, 2);
            }
            Draw_Karikakoi(ws, target, r, true, extent);
            h.at(r.X[0], r.Y[0]);
            h.at(r.X[1], r.Y[1]);
        } else if constexpr (std::is_same_v<R, document::GateData>) {
            if (r.ShowFlg == 0) {
                RedDotted(target);
            } else {
                draw::Set_DrawAttr(target, std::nullopt, r.LineCr, FS::Solid, target.backColor(),
                                   2);
            }
            Draw_Gate(ws, target, r, true, extent);
            h.at(r.X[0], r.Y[0]);
            h.at(r.X[1], r.Y[1]);
        } else if constexpr (std::is_same_v<R, document::AshibaData>) {
            if (r.ShowFlg == 0) {
                RedDotted(target);
            } else {
                draw::Set_DrawAttr(target, std::nullopt, r.LineCr, std::nullopt, std::nullopt, 3);
            }
            Draw_Ashiba(ws, target, r, false, true);
            // Has to follow Draw_Ashiba, which needs the heavier pen set above, and precede the
            // marks and outline, which use the thin selection pen.
            draw::Set_DrawAttr(target, std::nullopt, kSelectionColor, FS::Solid, kSelectionColor,
                               1);
            const int n = r.PointNum;
            auto has = [&](int i) {
                return r.X.contains(i) && r.Y.contains(i) && r.OutX.contains(i) &&
                       r.OutY.contains(i);
            };
            // Sections run from 0 to n, so n = 0 is accepted and both ends then coincide.
            if (n >= 0 && has(0) && has(n)) {
                const PlanPoint i0{r.X(0), r.Y(0)}, o0{r.OutX(0), r.OutY(0)};
                const PlanPoint in{r.X(n), r.Y(n)}, on{r.OutX(n), r.OutY(n)};
                // Full handles sit halfway across each end: inner (0, 0) and outer (0, 10) give
                // (0, 5). Otherwise the four corners are marked.
                if (h.full) {
                    h.at((i0.x + o0.x) / 2, (i0.y + o0.y) / 2);
                    h.at((in.x + on.x) / 2, (in.y + on.y) / 2);
                } else {
                    for (const PlanPoint& p : {i0, o0, in, on}) h.at(p.x, p.y);
                }
                // The outline goes straight between the two ends and ignores the sections in
                // between. Its closing side, along the inner points, has its own colour even when
                // the scaffold is shown.
                target.line(i0.x, i0.y, o0.x, o0.y);
                target.line(o0.x, o0.y, on.x, on.y);
                target.line(on.x, on.y, in.x, in.y);
                target.drawLine(in.x, in.y, i0.x, i0.y, kHiddenSelectedColor);
                for (const PlanPoint& p : {i0, o0, in, on}) extent.add(p.x, p.y);
            }
        } else if constexpr (std::is_same_v<R, document::MachineData>) {
            if (r.ShowFlg == 0) {
                RedDotted(target);
            } else {
                draw::Set_DrawAttr(target, std::nullopt, r.LineCr, r.PaintStyle, r.PaintCr, 3);
            }
            Draw_MachineByKind(target, r, doc.Catalogue, MachinePaintView::From(ws), -1, Inpmode,
                               extent);
        } else if constexpr (std::is_same_v<R, document::RitsumenData>) {
            Color c = kSelectionColor;
            // Here and for figures, any value but -1 takes the hidden colours; the branches above
            // test for 0.
            if (r.ShowFlg != -1) {
                c = kHiddenSelectedColor;
                RedDotted(target);
            }
            Draw_Ritsumen(ws, target, r, kElevationLineColor, c, true);
            h.withBadge(r.X1, r.Y1, "P1", 2 * s, 2 * s);
            h.withBadge(r.X2, r.Y2, "P2", 2 * s, 2 * s);
            extent.add(r.X1, r.Y1);
            extent.add(r.X2, r.Y2);
        } else if constexpr (std::is_same_v<R, ZukeiData>) {
            const bool text = r.Syu == ZukeiData::SyuText || r.Syu == ZukeiData::SyuText2;
            Color c = text ? r.FontCr : r.LineCr;
            const Color f = r.PaintCr;
            if (r.ShowFlg != -1) {
                c = kHiddenSelectedColor;
                RedDotted(target);
            }
            // Texts are left out because FigureHandles paints them itself; calling the painter
            // here too would draw them twice.
            if (!text) Draw_Zukei(ws, target, r, c, f, std::nullopt, 0);
            FigureHandles(ws, target, r, h, c, extent);
        }
    });

    // Members add their extents one after another as they are painted. The group's entry must
    // already exist, as none is created here.
    if (group != 0 && ws.GroupExtent.contains(group)) ws.GroupExtent(group).add(extent);
}

}  // namespace plenova::plan
