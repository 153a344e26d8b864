/*
 * Moves an input point onto nearby geometry: a vertex if one is in reach, else a crossing of two
 * edges, else the foot on an edge. Snap_InputPoint feeds the shown objects of the current page,
 * and in the elevation mode the guides, into one SnapSearch. The helpers either take a vertex,
 * which ends the gathering, or store the edges lying under the point. crossingsAndFeet must run
 * last, since crossings may join edges of different objects. Snap_AshibaEndPoint is a separate
 * search over one scaffold, without crossings.
 */
#include "plan/snap.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "document/levels.h"
#include "geometry/plane_geometry.h"
#include "plan/page_objects.h"

namespace plenova::plan {

using geometry::Check_PointOnSegment;

namespace {

// tol is the distance within which the input point counts as lying on this edge. It is kept per
// edge because wide lines have a larger one.
struct Edge {
    double x1, y1, x2, y2;
    double tol;
};

struct Crossing {
    double x, y;
    double tol;
};

// State of a single search; nothing resets it, so each search needs a new object. px_ and py_ keep
// the input point, cx and cy the candidate, which starts as the input point itself. h starts as
// the tolerance and shrinks to the distance of the vertex or foot taken.
class SnapSearch {
  public:
    SnapSearch(double px, double py, double tolerance)
        : px_(px), py_(py), h(tolerance), cx(px), cy(py) {}

    double distance(double x, double y) const {
        return geometry::Get_Length3D(x - px_, y - py_, 0.0);
    }
    // Takes (x, y) as the candidate vertex when it lies nearer than `limit`.
    bool vertex(double x, double y, double limit) {
        const double d = distance(x, y);
        // A distance equal to the limit is refused. The caller chooses the rule through limit:
        // passing the current h lets the nearest vertex win, while passing the tolerance saved at
        // the start accepts one that is merely in reach.
        if (d >= limit) return false;
        cx = x;
        cy = y;
        h = d;
        kind = kSnapPoint;
        vertexFound = true;
        return true;
    }
    bool on(double x1, double y1, double x2, double y2, double tol) const {
        return Check_PointOnSegment(x1, y1, x2, y2, px_, py_, tol) != 0;
    }
    void append(double x1, double y1, double x2, double y2, double tol) {
        // Edges beyond the cap are dropped, which bounds the pair loop in crossingsAndFeet.
        if (static_cast<int>(edges.size()) < kSnapMaxEdges) edges.push_back({x1, y1, x2, y2, tol});
    }
    void appendWhenOn(double x1, double y1, double x2, double y2, double tol) {
        if (on(x1, y1, x2, y2, tol)) append(x1, y1, x2, y2, tol);
    }

    void crossingsAndFeet() {
        if (vertexFound) return;
        std::vector<Crossing> crossings;
        for (std::size_t i = 0; i < edges.size() && crossings.size() < kSnapMaxCrossings; ++i) {
            // Starting at i + 1 tests each pair once: 4 edges give at most 6 crossings.
            for (std::size_t j = i + 1; j < edges.size(); ++j) {
                const Edge& a = edges[i];
                const Edge& b = edges[j];
                double x = 0, y = 0;
                if (geometry::Get_CrossPoint(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y,
                                             0.0) != 0) {
                    // The wider reach of the two edges applies, so a crossing with a thick line is
                    // caught from as far away as that line.
                    crossings.push_back({x, y, std::max(a.tol, b.tol)});
                    if (crossings.size() >= kSnapMaxCrossings) break;
                }
            }
        }
        // Distances are not compared with each other: of several crossings in reach, the last one
        // stays. h is left unchanged.
        for (const Crossing& c : crossings) {
            if (distance(c.x, c.y) < c.tol) {
                cx = c.x;
                cy = c.y;
                kind = kSnapPoint;
            }
        }
        // A crossing goes before any foot. The foot is the nearest point of its line, so a choice
        // by distance alone would hardly ever give the crossing.
        if (kind != kSnapNone) return;
        for (const Edge& e : edges) {
            if (!on(e.x1, e.y1, e.x2, e.y2, e.tol)) continue;
            double fx = 0, fy = 0;
            geometry::Get_PointLineDistance(px_, py_, e.x1, e.y1, e.x2, e.y2, fx, fy);
            const double d = distance(fx, fy);
            // No vertex was taken, so h still holds the tolerance at first. It then shrinks, and
            // the nearest foot wins: with tolerance 5 and feet at 3, 2 and 4, the second is kept.
            if (d < h) {
                cx = fx;
                cy = fy;
                h = d;
                kind = kSnapFoot;
            }
        }
    }

    double px_, py_;
    double h;
    double cx, cy;
    int16_t kind = kSnapNone;
    bool vertexFound = false;
    std::vector<Edge> edges;
};

// Number of points that can be read, counted from 1: the smallest of PointNum and both array
// bounds, or 0 when point 1 is missing.
int FigurePoints(const ZukeiData& z) {
    if (z.PointNum < 1 || !z.X.contains(1) || !z.Y.contains(1)) return 0;
    return std::min({z.PointNum, z.X.ubound(), z.Y.ubound()});
}

void SnapFigure(SnapSearch& s, const ZukeiData& z, double snapDist) {
    const int n = FigurePoints(z);
    if (n < 1) return;
    // Saved because a taken vertex shrinks s.h.
    const double o = s.h;
    // A thick line is caught across its whole width: snapDist 2 and LineWidth 10 give 5.
    const double T = snapDist > z.LineWidth / 2.0 ? snapDist : z.LineWidth / 2.0;
    auto firstVertex = [&](std::initializer_list<int> indexes) {
        for (int i : indexes) {
            if (i >= 1 && i <= n && s.vertex(z.X(i), z.Y(i), o)) return true;
        }
        return false;
    };
    switch (z.Syu) {
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension: {
            // The line itself must be under the point before its ends are tried. This also allows
            // the plain append below, without a second test.
            if (n < 2 || !s.on(z.X(1), z.Y(1), z.X(2), z.Y(2), T)) return;
            if (!firstVertex({1, 2})) s.append(z.X(1), z.Y(1), z.X(2), z.Y(2), T);
            return;
        }
        case ZukeiData::SyuPolyline: {
            for (int i = 1; i <= n; ++i) {
                if (s.vertex(z.X(i), z.Y(i), o)) return;
            }
            for (int i = 1; i < n; ++i) s.appendWhenOn(z.X(i), z.Y(i), z.X(i + 1), z.Y(i + 1), T);
            return;
        }
        case ZukeiData::SyuCylinder: {
            // The quadrant points of the ring and its centre.
            const int a = 1, g = n / 4 + 1, d = n / 2 + 1, q = 3 * (n / 4) + 1;
            const bool found = firstVertex({a, g, d, q});
            bool centre = false;
            if (d <= n) {
                // The centre is the midpoint of two opposite ring points. With s.h as the limit it
                // replaces a quadrant point only when it is nearer still.
                centre = s.vertex((z.X(a) + z.X(d)) / 2.0, (z.Y(a) + z.Y(d)) / 2.0, s.h);
            }
            if (found || centre) return;
            for (int i = 1; i < n; ++i) s.appendWhenOn(z.X(i), z.Y(i), z.X(i + 1), z.Y(i + 1), T);
            return;
        }
        case ZukeiData::SyuBox:
        case ZukeiData::SyuPolygon:
        case ZukeiData::SyuBillboard:
        case ZukeiData::SyuStairs: {
            for (int i = 1; i <= n; ++i) {
                if (s.vertex(z.X(i), z.Y(i), o)) return;
            }
            for (int i = 1; i <= n; ++i) {
                // These figures are closed: with n = 4 the last edge runs from point 4 back to
                // point 1. A polyline has no such edge.
                const int j = i < n ? i + 1 : 1;
                s.appendWhenOn(z.X(i), z.Y(i), z.X(j), z.Y(j), T);
            }
            return;
        }
        default:
            return;  // pens, texts and other kinds give nothing
    }
}

template <class Rec>
void SnapTwoPoint(SnapSearch& s, const Rec& r) {
    const double o = s.h;
    // The first end in reach is taken without looking at the second.
    if (s.vertex(r.X[0], r.Y[0], o) || s.vertex(r.X[1], r.Y[1], o)) return;
    // s.h is still the tolerance on entry, because no vertex was taken.
    s.appendWhenOn(r.X[0], r.Y[0], r.X[1], r.Y[1], s.h);
}

void SnapScaffold(SnapSearch& s, const AshibaData& a) {
    const int n = a.PointNum;
    auto has = [&](int i) {
        return a.X.contains(i) && a.Y.contains(i) && a.OutX.contains(i) && a.OutY.contains(i);
    };
    if (n < 0 || !has(0) || !has(n)) return;
    // Each corner must beat the one before, as s.h shrinks, so the nearest of the four wins.
    s.vertex(a.X(0), a.Y(0), s.h);
    s.vertex(a.OutX(0), a.OutY(0), s.h);
    s.vertex(a.X(n), a.Y(n), s.h);
    s.vertex(a.OutX(n), a.OutY(n), s.h);
    if (s.vertexFound) return;
    // Between the ends, outer points alone are tried, and the first in reach is taken.
    for (int i = 1; i <= n - 1; ++i) {
        if (has(i) && s.vertex(a.OutX(i), a.OutY(i), s.h)) return;
    }
    const double h = s.h;
    // The four sides of the outline: both ends, then the straight lines from section 0 to section
    // n on the inner and the outer side.
    s.appendWhenOn(a.X(0), a.Y(0), a.OutX(0), a.OutY(0), h);
    s.appendWhenOn(a.X(n), a.Y(n), a.OutX(n), a.OutY(n), h);
    s.appendWhenOn(a.X(0), a.Y(0), a.X(n), a.Y(n), h);
    s.appendWhenOn(a.OutX(0), a.OutY(0), a.OutX(n), a.OutY(n), h);
}

void SnapSheet(SnapSearch& s, const RitsumenData& r, double snapDist) {
    if (!s.on(r.X1, r.Y1, r.X2, r.Y2, snapDist)) return;
    const double o = s.h;
    if (s.vertex(r.X1, r.Y1, o) || s.vertex(r.X2, r.Y2, s.h)) return;
    s.append(r.X1, r.Y1, r.X2, r.Y2, snapDist);
}

}  // namespace

int16_t Snap_InputPoint(const Workspace& ws, const HitView& view, float tolerance, float& X,
                        float& Y, document::EntryKind excludeKind, int16_t excludeNo) {
    const Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return kSnapNone;
    const PageData& page = doc.curPage();
    const double snapDist = view.SnapDist;
    SnapSearch s(X, Y, tolerance);

    const bool allLevelsShown = AllLevelsShown(page);
    for (int pos = 1; pos <= page.ObjCount; ++pos) {
        const DrawOrderItem* item = DrawOrderEntry(page, pos);
        if (!item) continue;
        // Kind and number are compared together, since numbers count within a kind's own list.
        if (item->Kind == excludeKind && item->No == excludeNo) continue;
        // Shown and on a shown level; markers never in the elevation mode.
        if (!allLevelsShown && !document::Check_ObjVisibleAt(page, pos, view.RitsumenMode)) {
            continue;
        }
        VisitObject(page, item->Kind, item->No, [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            // Leaves the visitor only; the loop goes on with the next position. Kinds without a
            // branch below, such as machines, add nothing.
            if (r.ShowFlg == 0) return;
            if constexpr (std::is_same_v<R, ZukeiData>) {
                SnapFigure(s, r, snapDist);
            } else if constexpr (std::is_same_v<R, KarikakoiData> || std::is_same_v<R, GateData>) {
                SnapTwoPoint(s, r);
            } else if constexpr (std::is_same_v<R, AshibaData>) {
                SnapScaffold(s, r);
            } else if constexpr (std::is_same_v<R, RitsumenData>) {
                if (view.RitsumenMode != -1) SnapSheet(s, r, snapDist);
            }
        });
        // The first object in draw order that offers a vertex decides; later ones are not
        // searched, even if nearer.
        if (s.vertexFound) break;
    }

    if (!s.vertexFound && view.RitsumenMode == -1) {
        for (int i = 1; i <= ws.RtGuideNum; ++i) {
            if (!ws.RtGuideX1.contains(i) || !ws.RtGuideY1.contains(i) ||
                !ws.RtGuideX2.contains(i) || !ws.RtGuideY2.contains(i)) {
                // Guides are numbered without gaps from 1, so a missing one ends the list.
                break;
            }
            const double x1 = ws.RtGuideX1(i), y1 = ws.RtGuideY1(i);
            const double x2 = ws.RtGuideX2(i), y2 = ws.RtGuideY2(i);
            if (!s.on(x1, y1, x2, y2, snapDist)) continue;
            if (s.vertex(x1, y1, s.h) || s.vertex(x2, y2, s.h)) break;
            s.append(x1, y1, x2, y2, snapDist);
        }
    }

    s.crossingsAndFeet();
    // Written even when nothing was found. The candidate is then the input point, which survives
    // the trip through double unchanged.
    X = static_cast<float>(s.cx);
    Y = static_cast<float>(s.cy);
    return s.kind;
}

int16_t Snap_AshibaEndPoint(float& tolerance, float& X, float& Y, const AshibaData& a) {
    const int n = a.PointNum;
    auto has = [&](int i) {
        return a.X.contains(i) && a.Y.contains(i) && a.OutX.contains(i) && a.OutY.contains(i);
    };
    if (n < 0 || !has(0) || !has(n)) return kSnapNone;
    const double px = X, py = Y;
    double e = tolerance;
    double cx = px, cy = py;
    int16_t kind = kSnapNone;
    const double corners[4][2] = {
        {a.X(0), a.Y(0)}, {a.OutX(0), a.OutY(0)}, {a.X(n), a.Y(n)}, {a.OutX(n), a.OutY(n)}};
    // The nearest corner wins because e shrinks with each hit.
    for (const auto& c : corners) {
        const double d = geometry::Get_Length3D(c[0] - px, c[1] - py, 0.0);
        if (d < e) {
            e = d;
            cx = c[0];
            cy = c[1];
            kind = kSnapPoint;
        }
    }
    if (kind == kSnapNone) {
        const double sides[4][4] = {{a.X(0), a.Y(0), a.OutX(0), a.OutY(0)},
                                    {a.X(n), a.Y(n), a.OutX(n), a.OutY(n)},
                                    {a.X(0), a.Y(0), a.X(n), a.Y(n)},
                                    {a.OutX(0), a.OutY(0), a.OutX(n), a.OutY(n)}};
        for (const auto& sd : sides) {
            // Sides are tried only when no corner was in reach. e shrinks here too, so a later
            // side must be nearer than the foot already found.
            if (!Check_PointOnSegment(sd[0], sd[1], sd[2], sd[3], px, py, e)) continue;
            double fx = 0, fy = 0;
            geometry::Get_PointLineDistance(px, py, sd[0], sd[1], sd[2], sd[3], fx, fy);
            const double d = geometry::Get_Length3D(fx - px, fy - py, 0.0);
            if (d < e) {
                e = d;
                cx = fx;
                cy = fy;
                kind = kSnapFoot;
            }
        }
    }
    if (kind != kSnapNone) {
        // On success the tolerance becomes the distance to the snapped point: 5 turns into 3 for a
        // corner 3 away. On failure all three references keep their values.
        tolerance = static_cast<float>(e);
        X = static_cast<float>(cx);
        Y = static_cast<float>(cy);
    }
    return kind;
}

}  // namespace plenova::plan
