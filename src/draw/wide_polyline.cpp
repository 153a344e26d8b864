/*
 * Draws a polyline as a filled band with rounded bends. Draw_WidePolyline works in two passes: the
 * first finds how far from each inner vertex its bend begins, the second draws the shortened
 * straight pieces with Draw_BandSegment and fills each gap with a ring sector. The first pass must
 * be complete before the second starts, since a piece is shortened at both ends and needs the
 * value of the vertex ahead. The remaining functions supply the circle, the angles and the turning
 * sense of a bend.
 */
#include "draw/wide_polyline.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "draw/gdi_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/vector.h"

namespace plenova::draw {

using platform::PointD;

namespace {

using Vec = geometry::Vec2d;

// The unit vector of a, or the zero vector when a has no length.
Vec Unit(Vec a) {
    Vec u{0, 0};
    geometry::Normalize(a, u);
    return u;
}

// Crossing of the line through p perpendicular to direction u with the line through q
// perpendicular to direction v.
bool PerpendicularsCross(Vec p, Vec u, Vec q, Vec v, Vec& out) {
    // The second point of each line is the first moved by the direction turned a quarter, (-u.y,
    // u.x). Without a crossing `out` keeps its value.
    double cx = 0;
    double cy = 0;
    int16_t r = geometry::Get_CrossPoint(p.x, p.y, p.x - u.y, p.y + u.x, q.x, q.y, q.x - v.y,
                                         q.y + v.x, cx, cy, geometry::kLineMode);
    if (r != geometry::kCrossFound) return false;
    out = {cx, cy};
    return true;
}

}  // namespace

// The axes are answered first, which keeps dx out of the division when it is 0. The arctangent
// covers only the right half-plane, so half a turn is added for dx < 0 and a full turn for the
// lower right: (-1, 1) gives -0.785 + 3.142 = 2.356.
float Get_DirAngle(double dx, double dy) {
    if (dx == 0 && dy == 0) return 0.0f;
    if (dx == 0) return dy > 0 ? 1.5707965f : 4.7123895f;
    if (dy == 0) return dx > 0 ? 0.0f : 3.141593f;
    double a = std::atan(dy / dx);
    if (dx < 0) return static_cast<float>(a + 3.1415929794311523);
    if (dy > 0) return static_cast<float>(a);
    return static_cast<float>(a + 6.283185958862305);
}

int16_t Get_TurnSign(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Trapezoid sum over the closed triangle: the negative of its signed area (positive
    // counter-clockwise with Y up).
    double c = std::min(y1, y3);
    // The base height c cancels out, as the three x differences add up to 0. For (0, 0), (1, 0),
    // (0, 1) the sum is -0.5, so the result is -1.
    double sum = (y1 + y2 - 2 * c) * (x2 - x1) / 2 + (y2 + y3 - 2 * c) * (x3 - x2) / 2 +
                 (y3 + y1 - 2 * c) * (x1 - x3) / 2;
    return static_cast<int16_t>(sum > 0 ? 1 : sum < 0 ? -1 : 0);
}

int16_t Get_CircleCenter3P(double x1, double y1, double x2, double y2, double x3, double y3,
                           double& cx, double& cy, double& radius) {
    // The centre is where the perpendicular bisectors of P1P2 and P2P3 cross. Points q1 and q2 lie
    // on the first, q3 and q4 on the second, each one edge length from the edge's midpoint. For
    // (0, 0), (2, 0), (2, 2) the bisectors are x = 1 and y = 1, so the centre is (1, 1).
    Vec m12{(x1 + x2) / 2, (y1 + y2) / 2};
    Vec m23{(x2 + x3) / 2, (y2 + y3) / 2};
    double dx12 = x2 - x1, dy12 = y2 - y1;
    double dx23 = x3 - x2, dy23 = y3 - y2;
    Vec q1 = m12 + Vec{dy12, -dx12};
    Vec q2 = m12 + Vec{-dy12, dx12};
    Vec q3 = m23 + Vec{dy23, -dx23};
    Vec q4 = m23 + Vec{-dy23, dx23};
    auto same = [](Vec a, Vec b) {
        return std::abs(a.x - b.x) <= 0.1 && std::abs(a.y - b.y) <= 0.1;
    };

    Vec centre;
    // A point shared by both bisectors, to within 0.1, is already the crossing.
    if (same(q1, q3) || same(q1, q4)) {
        centre = q1;
    } else if (same(q2, q3) || same(q2, q4)) {
        centre = q2;
    } else {
        double dxA = q2.x - q1.x, dyA = q2.y - q1.y;
        double dxB = q4.x - q3.x, dyB = q4.y - q3.y;
        // Vertical bisectors have no slope and are handled apart, before anything is divided by
        // dxA or dxB.
        bool vertA = dxA == 0;
        bool vertB = dxB == 0;
        bool found = true;
        if (vertA && vertB) {
            found = false;
        } else if (vertA) {
            centre.x = q1.x;
            centre.y = dyB == 0 ? q3.y : q3.y + (centre.x - q3.x) * dyB / dxB;
        } else if (vertB) {
            centre.x = q3.x;
            centre.y = dyA == 0 ? q1.y : q1.y + (centre.x - q1.x) * dyA / dxA;
        } else {
            double mA = dyA / dxA;
            double mB = dyB / dxB;
            if (mA == mB) {
                found = false;
            } else if (mA == 0) {
                centre.y = q1.y;
                centre.x = q3.x + (centre.y - q3.y) / mB;
            } else if (mB == 0) {
                centre.y = q3.y;
                centre.x = q1.x + (centre.y - q1.y) / mA;
            } else {
                // Solves q1.y + mA * (x - q1.x) = q3.y + mB * (x - q3.x) for x.
                centre.x = (q3.y - q1.y + mA * q1.x - mB * q3.x) / (mA - mB);
                centre.y = q1.y + mA * (centre.x - q1.x);
            }
        }
        if (!found) {
            cx = m23.x;
            cy = m23.y;
            return 1;
        }
    }
    cx = centre.x;
    cy = centre.y;
    radius = geometry::Length(centre - Vec{x1, y1});
    return 0;
}

void Draw_BandSegment(Canvas& surface, double x1, double y1, double x2, double y2, double W,
                      bool first, bool last) {
    if (W <= 1) {
        surface.line(x1, y1, x2, y2);
        return;
    }
    double len = geometry::Length(Vec{x2 - x1, y2 - y1});
    // Written as a negation so that a length that is not a number is refused as well.
    if (!(len > 0)) return;
    double ux = (x2 - x1) / len;
    double uy = (y2 - y1) / len;
    double h = W / 2;
    // Corners c1 and c4 are the start edge, c2 and c3 the end edge. A segment from (0, 0) to (10,
    // 0) with W = 4 gives (0, 2), (10, 2), (10, -2), (0, -2).
    PointD c1{x1 - h * uy, y1 + h * ux};
    PointD c2{x2 - h * uy, y2 + h * ux};
    PointD c3{x2 + h * uy, y2 - h * ux};
    PointD c4{x1 + h * uy, y1 - h * ux};
    Gdi_Polygon(surface, {c1, c2, c3, c4});
    if (!first) surface.drawLine(c1.x, c1.y, c4.x, c4.y, surface.fillColor());
    if (!last) surface.drawLine(c2.x, c2.y, c3.x, c3.y, surface.fillColor());
}

void Draw_WidePolyline(Canvas& surface, float W, const platform::BoundedArray<float>& X,
                       const platform::BoundedArray<float>& Y, platform::BoundedArray<float>& R,
                       int n) {
    // Only points that all three arrays hold.
    int count = 0;
    while (count < n && X.contains(count + 1) && Y.contains(count + 1) && R.contains(count + 1)) {
        ++count;
    }
    n = count;
    if (n < 2) return;
    const platform::Color startFill = surface.fillColor();
    const double w = W;

    // One element more than the points, so that p and T use the same numbering from 1 as X, Y and
    // R.
    std::vector<Vec> p(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) p[i] = {X(i), Y(i)};

    // First pass: the tangent length of every inner vertex.
    std::vector<double> T(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 2; i <= n - 1; ++i) {
        Vec a = p[i - 1], b = p[i], c = p[i + 1];
        if (R(i) <= 0 || (X(i - 1) == X(i) && X(i) == X(i + 1))) continue;
        double d = geometry::Get_PointLineDistance(b.x, b.y, a.x, a.y, c.x, c.y);
        // A vertex within half a band width of the line through its neighbours gets no bend.
        if (d <= w / 2) continue;
        double r0 = R(i);
        T[i] = r0;
        Vec ab = b - a, cb = b - c;
        if (geometry::Length(ab) > 0 && geometry::Length(cb) > 0) {
            Vec u = Unit(ab), v = Unit(cb);
            // Trial bend: a circle touching both pieces at distance r0 from the vertex has some
            // radius r. Radius and tangent length grow in proportion, so radius r0 needs the
            // length r0 * r0 / r. At a right angle r equals r0 and the length stays; at an inner
            // angle of 120 degrees r is 1.732 * r0 and the length becomes 0.577 * r0.
            Vec P = b - u * r0;
            Vec Q = b - v * r0;
            Vec o;
            if (PerpendicularsCross(P, u, Q, v, o)) {
                double r = geometry::Length(o - P);
                if (r != 0 && r != r0) T[i] = r0 * r0 / r;
            }
        }
        // A bend may use at most half of an inner piece, or the whole of an end piece, so
        // that no piece turns back on itself.
        double before = geometry::Length(ab) * (i - 1 == 1 ? 1.0 : 0.5);
        double after = geometry::Length(cb) * (i + 1 == n ? 1.0 : 0.5);
        T[i] = std::min({std::abs(T[i]), before, after});
    }

    // Second pass: the pieces, and the bend at the start of each piece.
    for (int i = 1; i <= n - 1; ++i) {
        Vec s = p[i], e = p[i + 1];
        Vec u = Unit(e - s);
        if (i > 1 && T[i] > 0) s = s + u * T[i];
        if (i + 1 < n && R(i + 1) > 0) e = e - (u * T[i + 1]);
        Draw_BandSegment(surface, s.x, s.y, e.x, e.y, w, i == 1, i == n - 1);

        if (!(i > 1 && i < n && T[i] > 0)) continue;
        Vec b = p[i];
        Vec up = Unit(p[i] - p[i - 1]);
        // This is where the previous piece ended, so the ring sector starts flush with it.
        Vec p2 = b - up * T[i];
        Vec o;
        if (!PerpendicularsCross(s, u, p2, up, o)) continue;
        // The change of direction points from the vertex towards the inside of the bend, where the
        // centre lies.
        Vec turn = u - up;
        if (!(geometry::Length(turn) > 0)) continue;
        // The middle of the arc lies one radius from the centre, towards the vertex.
        Vec m = o - (Unit(turn) * geometry::Length(o - s));
        double ocx = 0, ocy = 0, rr = R(i);
        if (Get_CircleCenter3P(s.x, s.y, p2.x, p2.y, m.x, m.y, ocx, ocy, rr) != 0) continue;
        R(i) = static_cast<float>(rr);
        Vec oc{ocx, ocy};
        Vec s1 = s, s2 = p2;
        double a1 = Get_DirAngle(s1.x - oc.x, s1.y - oc.y);
        double a2 = Get_DirAngle(s2.x - oc.x, s2.y - oc.y);
        // The sweep from a1 up to a2 must pass through m. When s, p2, m run counter-clockwise, m
        // lies on the way from p2 back to s, so the ends are exchanged.
        if (Get_TurnSign(s.x, s.y, p2.x, p2.y, m.x, m.y) < 0) std::swap(a1, a2);
        // Carries a sweep across direction 0: from 6.0 to 0.5 becomes from 6.0 to 6.783.
        if (a1 > a2) a2 += 6.283185f;
        double step = (a2 - a1) / 10;
        double ro = rr + w / 2;
        double ri = rr - w / 2;
        auto at = [&](double radius, double a) {
            return PointD{oc.x + radius * std::cos(a), oc.y + radius * std::sin(a)};
        };
        // Indices 0 to 10 are the outer arc, 11 and 12 the inner end at a2, 13 to 22 the inner arc
        // back to a1, and 23 the outer start again. The two lines drawn over the joints below rely
        // on these positions.
        std::vector<PointD> ring;
        ring.reserve(24);
        for (int k = 0; k <= 10; ++k) ring.push_back(at(ro, a1 + k * step));
        ring.push_back(at(ri, a2));
        ring.push_back(at(ri, a2));
        for (int k = 9; k >= 0; --k) ring.push_back(at(ri, a1 + k * step));
        ring.push_back(at(ro, a1));
        Gdi_Polygon(surface, ring);
        surface.drawLine(ring[10].x, ring[10].y, ring[11].x, ring[11].y, startFill);
        surface.drawLine(ring[22].x, ring[22].y, ring[23].x, ring[23].y, startFill);
    }
}

}  // namespace plenova::draw
