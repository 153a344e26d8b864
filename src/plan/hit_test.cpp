/*
 * Decides whether one object of a page is taken by a click or a dragged box. ClickObjectCheck_SUB
 * clears both outputs, settles once whether the pick is a box, and lets VisitObject find the
 * record, whose type selects the Hit function. Each of these answers -1 or 0 and treats box and
 * click separately. Nothing is kept between calls; tolerances and modes come from the HitView.
 */
#include "plan/hit_test.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "geometry/plane_geometry.h"
#include "geometry/polygon.h"
#include "plan/machine_hit.h"
#include "plan/page_objects.h"
#include "plan/painter_geometry.h"

namespace plenova::plan {

using geometry::Check_InRect;
using geometry::Check_PointInPolygon;
using geometry::Check_PointOnSegment;
using geometry::Check_RectInRect;

namespace {

struct Pick {
    double X, Y, X2, Y2;
    bool box;
};

// The figure's point i, when it exists.
bool FigurePoint(const ZukeiData& z, int i, double& x, double& y) {
    if (!z.X.contains(i) || !z.Y.contains(i)) return false;
    x = z.X(i);
    y = z.Y(i);
    return true;
}

// Number of points 1..PointNum that the figure really holds.
int FigurePointCount(const ZukeiData& z) {
    // The smallest of the three counts wins: PointNum 5 with 4 X and 5 Y values gives 4, so loops
    // up to it can index both lists unchecked.
    if (z.PointNum < 1 || !z.X.contains(1) || !z.Y.contains(1)) return 0;
    return std::min({z.PointNum, z.X.ubound(), z.Y.ubound()});
}

// Treats the points as an open chain: last to first is not tested, and fewer than two points give
// false.
bool OnAnySegment(const ZukeiData& z, int n, double px, double py, double tol) {
    for (int i = 1; i < n; ++i) {
        if (Check_PointOnSegment(z.X(i), z.Y(i), z.X(i + 1), z.Y(i + 1), px, py, tol)) return true;
    }
    return false;
}

int16_t HitText(const ZukeiData& z, const HitView& view, const Pick& p, int16_t& EditPointNo) {
    TextFrame f;
    if (!Get_TextFrame(view, z, f)) return 0;
    if (p.box) {
        // A box is compared with the upright rectangle around all four corners, so slanted text
        // counts with its full extent.
        double minX = std::min({f.X[0], f.X[1], f.X[2], f.X[3]});
        double maxX = std::max({f.X[0], f.X[1], f.X[2], f.X[3]});
        double minY = std::min({f.Y[0], f.Y[1], f.Y[2], f.Y[3]});
        double maxY = std::max({f.Y[0], f.Y[1], f.Y[2], f.Y[3]});
        return Check_RectInRect(minX, minY, maxX, maxY, p.X, p.Y, p.X2, p.Y2) ? -1 : 0;
    }
    const int16_t r = Check_PointInPolygon(std::span<const double>(f.X, 4),
                                           std::span<const double>(f.Y, 4), 4, p.X, p.Y, 0.0);
    if (r == 0) return 0;
    if (r == geometry::kPolyOnVertex || r == geometry::kPolyOnEdge) EditPointNo = 1;
    return -1;
}

int16_t HitFigure(const ZukeiData& z, const HitView& view, const Pick& p, int16_t& EditPointNo) {
    if (z.Syu == ZukeiData::SyuText || z.Syu == ZukeiData::SyuText2) {
        return HitText(z, view, p, EditPointNo);
    }
    const int n = FigurePointCount(z);
    const double snap = view.SnapDist;
    // Half the width reaches from the centre line to the stroke's edge: with SnapDist 5, width 20
    // gives T = 10 and width 4 leaves 5.
    const double T = std::max<double>(snap, z.LineWidth / 2.0);
    // A box refuses a figure holding fewer points than PointNum, while a click on a pen stroke
    // still tries those that exist.
    if (p.box) {
        // Every point in the box; a figure without points is never taken.
        if (n < 1 || n < z.PointNum) return 0;
        for (int i = 1; i <= n; ++i) {
            if (!Check_InRect(p.X, p.Y, p.X2, p.Y2, z.X(i), z.Y(i))) return 0;
        }
        return -1;
    }
    switch (z.Syu) {
        case ZukeiData::SyuPen: {
            // Set before the distance test, so it is 1 after a miss too; read it only together
            // with a result of -1.
            EditPointNo = 1;
            if (n == 1) {
                return geometry::Get_Length3D(p.X - z.X(1), p.Y - z.Y(1), 0) <= T ? -1 : 0;
            }
            return OnAnySegment(z, n, p.X, p.Y, T) ? -1 : 0;
        }
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension: {
            double x1, y1, x2, y2;
            if (!FigurePoint(z, 1, x1, y1) || !FigurePoint(z, 2, x2, y2)) return 0;
            if (!Check_PointOnSegment(x1, y1, x2, y2, p.X, p.Y, snap)) return 0;
            // The hit itself needs SnapDist; a hit farther out than T - 1 counts as the editable
            // edge. With SnapDist 5 and width 4, a click 3 away is on the body and one 4.5 away
            // sets EditPointNo. At width 20 the body reaches 9, so every hit is body; at width 1
            // or less every hit is edge.
            const bool onBody =
                z.LineWidth > 1 && Check_PointOnSegment(x1, y1, x2, y2, p.X, p.Y, T - 1);
            if (!onBody) EditPointNo = 1;
            return -1;
        }
        case ZukeiData::SyuBox:
        case ZukeiData::SyuCylinder:
        case ZukeiData::SyuPolygon:
        case ZukeiData::SyuBillboard:
        case ZukeiData::SyuStairs: {
            // With PaintStyle 1 only a vertex or edge result counts, so a click well inside
            // misses. Other styles accept any nonzero result, and a zero at tolerance T is tried
            // again without tolerance.
            int16_t r = Check_PointInPolygon(z.X, z.Y, z.PointNum, p.X, p.Y, T);
            if (r == 0 && z.PaintStyle != 1) {
                r = Check_PointInPolygon(z.X, z.Y, z.PointNum, p.X, p.Y, 0.0);
            }
            const bool onOutline = r == geometry::kPolyOnVertex || r == geometry::kPolyOnEdge;
            const bool hit = z.PaintStyle == 1 ? onOutline : r != 0;
            if (!hit) return 0;
            if (onOutline) EditPointNo = 1;
            return -1;
        }
        // Uses SnapDist rather than T, so a wide line does not widen the hit range here.
        case ZukeiData::SyuPolyline:
            EditPointNo = 1;
            return OnAnySegment(z, n, p.X, p.Y, snap) ? -1 : 0;
        default:
            return 0;
    }
}

int16_t HitSheet(const RitsumenData& r, const HitView& view, const Pick& p) {
    if (view.RitsumenMode == -1) return 0;
    if (p.box) {
        return Check_InRect(p.X, p.Y, p.X2, p.Y2, r.X1, r.Y1) &&
                       Check_InRect(p.X, p.Y, p.X2, p.Y2, r.X2, r.Y2)
                   ? -1
                   : 0;
    }
    return Check_PointOnSegment(r.X1, r.Y1, r.X2, r.Y2, p.X, p.Y, view.SnapDist) ? -1 : 0;
}

template <class Rec>
int16_t HitTwoPoint(const Rec& k, const HitView& view, const Pick& p) {
    if (p.box) {
        return Check_RectInRect(k.X[0], k.Y[0], k.X[1], k.Y[1], p.X, p.Y, p.X2, p.Y2) ? -1 : 0;
    }
    return Check_PointOnSegment(k.X[0], k.Y[0], k.X[1], k.Y[1], p.X, p.Y, view.SnapDist) ? -1 : 0;
}

int16_t HitScaffold(const AshibaData& a, const HitView& view, const Pick& p) {
    const auto q = ScaffoldOutline(a);
    if (!q) return 0;
    const double qx[4] = {(*q)[0].x, (*q)[1].x, (*q)[2].x, (*q)[3].x};
    const double qy[4] = {(*q)[0].y, (*q)[1].y, (*q)[2].y, (*q)[3].y};
    if (p.box) {
        return Check_RectInRect(qx[0], qy[0], qx[2], qy[2], p.X, p.Y, p.X2, p.Y2) ? -1 : 0;
    }
    return Check_PointInPolygon(std::span<const double>(qx, 4), std::span<const double>(qy, 4), 4,
                                p.X, p.Y, view.SnapDist)
               ? -1
               : 0;
}

int16_t HitMachine(const MachineData& m, const document::Catalogues& catalogue, const HitView& view,
                   const Pick& p, std::string& MacM) {
    // A box looks only at the point (X1, Y1), however far the machine reaches beyond it.
    if (p.box) return Check_InRect(p.X, p.Y, p.X2, p.Y2, m.X1, m.Y1) ? -1 : 0;
    // A record without a kind (0 or negative) is taken by a box only, never by a click.
    if (m.Syubetsu < 1) return 0;
    const int16_t code = ClickCheck_MachineAny(m, catalogue, view.machine(), p.X, p.Y);
    switch (m.Syubetsu) {
        case MachineData::SyubetsuTower:
        case MachineData::SyubetsuCrawler:
        case MachineData::SyubetsuRough:
            // These three kinds need a code of at least 1, while the default branch takes a
            // negative code as a hit too.
            if (code < 1) return 0;
            // A square of ScreenMm to each side of (X3, Y3), tested only once the machine is hit:
            // it names the part and never causes the hit.
            if (std::fabs(p.X - m.X3) <= view.ScreenMm && std::fabs(p.Y - m.Y3) <= view.ScreenMm) {
                MacM = "Boom";
            }
            return -1;
        default:
            return code != 0 ? -1 : 0;
    }
}

}  // namespace

bool IsBoxPick(const HitView& view, double X, double Y, double X2, double Y2) {
    // Strictly more: with SnapDist 5, points 5 apart are still a click, and 6 apart in x alone
    // make a box.
    return std::fabs(X - X2) > view.SnapDist || std::fabs(Y - Y2) > view.SnapDist;
}

int16_t ClickObjectCheck_SUB(const document::PageData& page, const document::Catalogues& catalogue,
                             const HitView& view, int no, document::EntryKind kind, double X,
                             double Y, double X2, double Y2, std::string& MacM,
                             int16_t& EditPointNo) {
    MacM.clear();
    EditPointNo = 0;
    const Pick pick{X, Y, X2, Y2, IsBoxPick(view, X, Y, X2, Y2)};
    int16_t result = 0;
    VisitObject(page, kind, no, [&](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        // Looks at the object's own flag only; the state of its level is not tested here, so
        // callers must do that.
        if (r.ShowFlg == 0 && view.UnvisibleShowMode == 0) return;
        if constexpr (std::is_same_v<R, ZukeiData>) {
            result = HitFigure(r, view, pick, EditPointNo);
        } else if constexpr (std::is_same_v<R, RitsumenData>) {
            result = HitSheet(r, view, pick);
        } else if constexpr (std::is_same_v<R, KarikakoiData> || std::is_same_v<R, GateData>) {
            result = HitTwoPoint(r, view, pick);
        } else if constexpr (std::is_same_v<R, AshibaData>) {
            result = HitScaffold(r, view, pick);
        } else if constexpr (std::is_same_v<R, MachineData>) {
            result = HitMachine(r, catalogue, view, pick, MacM);
        }
    });
    return result;
}

int16_t ClickObjectCheck_SUB(const Workspace& ws, const HitView& view, int no,
                             document::EntryKind kind, double X, double Y, double X2, double Y2,
                             std::string& MacM, int16_t& EditPointNo) {
    const Document& doc = ws.document();
    MacM.clear();
    EditPointNo = 0;
    // The outputs are cleared before this return, so a missing page leaves no values from an
    // earlier call.
    if (!doc.hasPage(doc.CurPageNo)) return 0;
    return ClickObjectCheck_SUB(doc.curPage(), doc.Catalogue, view, no, kind, X, Y, X2, Y2, MacM,
                                EditPointNo);
}

}  // namespace plenova::plan
