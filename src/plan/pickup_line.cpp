/*
 * Works out what a press on a placed object yields: either the pressed point moves to a
 * characteristic point such as an end, midpoint or centre, or an edge is recorded in the
 * PickUpLine and the point is moved with it. Set_ClickObject_SnapAll looks the object up on the
 * current page, turns its points into plain lists and hands them to Get_ClickObject_SnapXy for
 * drawn figures or to Get_ClickObject_SnapXy_2 for scaffolds, enclosures and gates. Results come
 * back through the reference parameters, which keep their values when nothing matches. A line
 * picked earlier therefore survives, and the scaffold case makes use of it.
 */
#include "plan/pickup_line.h"

#include <algorithm>
#include <array>
#include <vector>

#include "geometry/plane_geometry.h"
#include "plan/page_objects.h"
#include "plan/selection.h"

namespace plenova::plan {

using geometry::Check_PointOnSegment;

namespace {

// The third difference is fixed at 0, which makes this a distance in the plan.
double Dist(double x1, double y1, double x2, double y2) {
    return geometry::Get_Length3D(x2 - x1, y2 - y1, 0.0);
}

void PickUp(double x1, double y1, double x2, double y2, float& px, float& py, PickUpLine& line) {
    // The value -1 marks the line as set; Get_ClickObject_SnapXy_2 tests for it before reusing a
    // line.
    line.Sw = -1;
    line.X1 = static_cast<float>(x1);
    line.Y1 = static_cast<float>(y1);
    line.X2 = static_cast<float>(x2);
    line.Y2 = static_cast<float>(y2);
    // Starting from the pressed point means it stays where it is if the call leaves fx and fy
    // unwritten.
    double fx = px, fy = py;
    geometry::Get_PointLineDistance(px, py, x1, y1, x2, y2, fx, fy);
    px = static_cast<float>(fx);
    py = static_cast<float>(fy);
}

void MoveTo(double x, double y, float& px, float& py) {
    px = static_cast<float>(x);
    py = static_cast<float>(y);
}

// An edge of a box, stair or polygon under the pressed point: its ends, then (boxes and stairs)
// its midpoint, else the edge itself. False when the point lies on no edge.
bool SnapOnClosedEdge(std::span<const float> X, std::span<const float> Y, int n, bool midpoint,
                      double rD, float& px, float& py, PickUpLine& line) {
    for (int i = 0; i < n; ++i) {
        // The last point joins back to the first: with n 4 the edges are 0-1, 1-2, 2-3 and 3-0.
        const int j = i + 1 < n ? i + 1 : 0;
        const double x1 = X[i], y1 = Y[i], x2 = X[j], y2 = Y[j];
        // Edges are tried in index order and the first one within rD decides, even if a later one
        // is nearer.
        if (!Check_PointOnSegment(x1, y1, x2, y2, px, py, rD)) continue;
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        // Ends are tested before the midpoint, so they win where the ranges overlap: on an edge 10
        // long with rD 6, a press at the middle goes to the first end. Snapping to a point leaves
        // the line as it was.
        if (Dist(px, py, x1, y1) <= rD) {
            MoveTo(x1, y1, px, py);
        } else if (Dist(px, py, x2, y2) <= rD) {
            MoveTo(x2, y2, px, py);
        } else if (midpoint && Dist(px, py, mx, my) <= rD) {
            MoveTo(mx, my, px, py);
        } else {
            PickUp(x1, y1, x2, y2, px, py, line);
        }
        return true;
    }
    return false;
}

}  // namespace

void Get_ClickObject_SnapXy(const HitView& view, std::string_view sType, std::span<const float> X,
                            std::span<const float> Y, float& sDownX, float& sDownY,
                            PickUpLine& pickUp, float& rD) {
    // Zero asks for the view's snap distance, and the caller gets the distance used back through
    // rD.
    if (rD == 0) rD = view.SnapDist;
    // The shorter list sets the count, so no index below runs past either one.
    const int n = static_cast<int>(std::min(X.size(), Y.size()));
    const double tol = rD;
    if (sType == "LINE") {
        if (n < 2) return;
        const double x1 = X[0], y1 = Y[0], x2 = X[1], y2 = Y[1];
        if (!Check_PointOnSegment(x1, y1, x2, y2, sDownX, sDownY, tol)) return;
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        if (Dist(sDownX, sDownY, x1, y1) <= tol) {
            MoveTo(x1, y1, sDownX, sDownY);
        } else if (Dist(sDownX, sDownY, x2, y2) <= tol) {
            MoveTo(x2, y2, sDownX, sDownY);
        } else if (Dist(sDownX, sDownY, mx, my) <= tol) {
            MoveTo(mx, my, sDownX, sDownY);
        } else {
            PickUp(x1, y1, x2, y2, sDownX, sDownY, pickUp);
        }
    } else if (sType == "BOX" || sType == "STEP") {
        if (n < 1) return;
        if (SnapOnClosedEdge(X, Y, n, true, tol, sDownX, sDownY, pickUp)) return;
        if (n < 4) return;
        double cx = 0, cy = 0;
        // The centre is where the diagonals 0-2 and 1-3 cross: corners (0, 0), (10, 0), (10, 6)
        // and (0, 6) give (5, 3). A result below 1 is treated as no crossing.
        if (geometry::Get_CrossPoint(X[0], Y[0], X[2], Y[2], X[1], Y[1], X[3], Y[3], cx, cy, 0.0) <
            1) {
            return;
        }
        // Unlike the circle below, a box or stair takes its centre only when the press is within
        // the tolerance.
        if (Dist(sDownX, sDownY, cx, cy) <= tol) MoveTo(cx, cy, sDownX, sDownY);
    } else if (sType == "CIRCLE") {
        if (n < 4) return;
        // The quadrant points of the ring: 1, N/4 + 1, N/2 + 1, 3·(N/4) + 1.
        const int a = 0, g = n / 4, d = n / 2, h = 3 * (n / 4);
        for (int i : {a, g, d, h}) {
            if (Dist(sDownX, sDownY, X[i], Y[i]) <= tol) {
                MoveTo(X[i], Y[i], sDownX, sDownY);
                return;
            }
        }
        double cx = 0, cy = 0;
        if (geometry::Get_CrossPoint(X[a], Y[a], X[d], Y[d], X[g], Y[g], X[h], Y[h], cx, cy, 0.0) <
            1) {
            return;
        }
        // No distance test here: a press away from the quadrant points goes to the centre, however
        // far off it is.
        MoveTo(cx, cy, sDownX, sDownY);
    } else if (sType == "POLYGON") {
        if (n < 1) return;
        // Polygons get no midpoint snap, and the result is ignored because there is no centre to
        // try next.
        SnapOnClosedEdge(X, Y, n, false, tol, sDownX, sDownY, pickUp);
    }
}

void Get_ClickObject_SnapXy_2(const HitView& view, document::ObjectKind kind,
                              std::span<const float> X1, std::span<const float> Y1,
                              std::span<const float> X2, std::span<const float> Y2, float& sDownX,
                              float& sDownY, PickUpLine& pickUp, int16_t ColNum) {
    switch (kind) {
        case document::ObjectKind::Gate:
        case document::ObjectKind::Karikakoi:
            if (X1.size() < 2 || Y1.size() < 2) return;
            // A gate or enclosure gives its one line without a distance test, so the press need
            // not lie on it.
            PickUp(X1[0], Y1[0], X1[1], Y1[1], sDownX, sDownY, pickUp);
            return;
        case document::ObjectKind::Ashiba:
            break;
        case document::ObjectKind::Zukei:
        case document::ObjectKind::Ritsumen:
        case document::ObjectKind::Machine:
            return;
    }
    const int n = ColNum;
    const auto size = static_cast<int>(std::min({X1.size(), Y1.size(), X2.size(), Y2.size()}));
    // ColNum is the last index, not a count, so it must stay below the size of the shortest list.
    if (n < 0 || n >= size) return;
    // The two cross ends at points 0 and n come first, then the two long sides. Those run straight
    // from point 0 to point n, passing over the points between.
    const double sides[4][4] = {{X1[0], Y1[0], X2[0], Y2[0]},
                                {X1[n], Y1[n], X2[n], Y2[n]},
                                {X1[0], Y1[0], X1[n], Y1[n]},
                                {X2[0], Y2[0], X2[n], Y2[n]}};
    for (const auto& s : sides) {
        if (Check_PointOnSegment(s[0], s[1], s[2], s[3], sDownX, sDownY, view.SnapDist)) {
            PickUp(s[0], s[1], s[2], s[3], sDownX, sDownY, pickUp);
            return;
        }
    }
    // The press lies on none of the four sides, but a line picked earlier is still set, so the
    // point is placed by that line and the line itself stays.
    if (pickUp.Sw == -1) {
        double fx = sDownX, fy = sDownY;
        geometry::Get_PointLineDistance(sDownX, sDownY, pickUp.X1, pickUp.Y1, pickUp.X2, pickUp.Y2,
                                        fx, fy);
        MoveTo(fx, fy, sDownX, sDownY);
    }
}

namespace {

// Points 1..N of a figure as plain lists (N cut to what the arrays hold).
void FigurePoints(const document::ZukeiData& z, std::vector<float>& x, std::vector<float>& y) {
    // Figure points count from 1 while the lists start at 0, so point 1 becomes entry 0, as
    // Get_ClickObject_SnapXy expects.
    for (int i = 1; i <= z.PointNum && z.X.contains(i) && z.Y.contains(i); ++i) {
        x.push_back(z.X(i));
        y.push_back(z.Y(i));
    }
}

// Path points 0..n of a scaffold line.
bool PathPoints(const BoundedArray<float>& a, int n, std::vector<float>& out) {
    // The end n is included, so n 3 gives four entries and n itself is a valid index. On a gap the
    // list is left partly filled, and the caller drops it.
    for (int i = 0; i <= n; ++i) {
        if (!a.contains(i)) return false;
        out.push_back(a(i));
    }
    return true;
}

}  // namespace

void Set_ClickObject_SnapAll(const Workspace& ws, const HitView& view, document::EntryKind kind,
                             int32_t PickupNo, float& sDownX, float& sDownY, PickUpLine& pickUp) {
    const Document& doc = ws.document();
    // Must come before curPage, which is used without a further test.
    if (!doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();

    if (!kind) return;
    // Scaffolds, enclosures and gates give nothing while a crane or machine is selected.
    auto machineSelected = [&ws] {
        const SelectSummary sel = SelectObjExists(ws);
        return sel.McTCSw || sel.McKCSw || sel.McRCSw || sel.McSw;
    };
    switch (*kind) {
        case document::ObjectKind::Zukei: {
            const auto* z = ListItem(page.Zu, page.ZuCount, PickupNo);
            if (!z) return;
            const char* word = nullptr;
            switch (z->Syu) {
                case document::ZukeiData::SyuLine:
                case document::ZukeiData::SyuDimension:
                    word = "LINE";
                    break;
                case document::ZukeiData::SyuBox:
                    word = "BOX";
                    break;
                case document::ZukeiData::SyuCylinder:
                    word = "CIRCLE";
                    break;
                case document::ZukeiData::SyuPolygon:
                    word = "POLYGON";
                    break;
                case document::ZukeiData::SyuStairs:
                    word = "STEP";
                    break;
                default:
                    return;  // pens, polylines, texts and billboards give nothing
            }
            std::vector<float> x, y;
            FigurePoints(*z, x, y);
            // Zero selects the view's snap distance inside the call; the value handed back is not
            // used.
            float rD = 0;
            Get_ClickObject_SnapXy(view, word, x, y, sDownX, sDownY, pickUp, rD);
            return;
        }
        case document::ObjectKind::Ritsumen: {
            const auto* r = ListItem(page.Rt, page.RtCount, PickupNo);
            if (!r) return;
            // The sheet's stored line is taken as it is: there is no distance test, and the
            // pressed point does not move.
            pickUp = PickUpLine{-1, r->X1, r->Y1, r->X2, r->Y2};
            return;
        }
        case document::ObjectKind::Ashiba: {
            if (machineSelected()) return;
            const auto* a = ListItem(page.As, page.AsCount, PickupNo);
            if (!a) return;
            std::vector<float> ix, iy, ox, oy;
            // One missing inner or outer point gives up the whole pick, since the four lists must
            // match index by index.
            if (!PathPoints(a->X, a->PointNum, ix) || !PathPoints(a->Y, a->PointNum, iy) ||
                !PathPoints(a->OutX, a->PointNum, ox) || !PathPoints(a->OutY, a->PointNum, oy)) {
                return;
            }
            Get_ClickObject_SnapXy_2(view, document::ObjectKind::Ashiba, ix, iy, ox, oy, sDownX,
                                     sDownY, pickUp, a->PointNum);
            return;
        }
        case document::ObjectKind::Karikakoi: {
            if (machineSelected()) return;
            const auto* k = ListItem(page.Kk, page.KkCount, PickupNo);
            if (!k) return;
            // The same arrays fill both pairs because only the first pair is read for this kind;
            // the final 1 is not read either.
            Get_ClickObject_SnapXy_2(view, document::ObjectKind::Karikakoi, k->X, k->Y, k->X, k->Y,
                                     sDownX, sDownY, pickUp, 1);
            return;
        }
        case document::ObjectKind::Gate: {
            if (machineSelected()) return;
            const auto* g = ListItem(page.Gt, page.GtCount, PickupNo);
            if (!g) return;
            Get_ClickObject_SnapXy_2(view, document::ObjectKind::Gate, g->X, g->Y, g->X, g->Y,
                                     sDownX, sDownY, pickUp, 1);
            return;
        }
        case document::ObjectKind::Machine:
            return;  // cranes and machines are not picked up
    }
}

}  // namespace plenova::plan
