/*
 * Turns a plan outline with top heights into faces, sides or edge lines sent to a MeshSink. Both
 * entry points first build an Outline, which cuts the inputs to one length and settles the bottom
 * heights. The solid then finds which way its sides face, emits the sides, and lastly the faces:
 * one polygon for a convex outline, a series of triangle fans for a concave one. The edge builder
 * gathers its lines in one buffer and sends them as a single run.
 */
#include "view3d/models/prisms.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/polygon.h"
#include "geometry/vector3d.h"
#include "platform/small_vector.h"
#include "shapes/triangulation.h"
#include "view3d/models/pipes.h"

namespace plenova::view3d::models {

namespace {

// Borrows the caller's arrays as spans and owns only the bottom heights, so it must not outlive
// them. n is declared first because the members after it are initialised from it.
struct Outline {
    int n = 0;
    std::span<const float> X, Y, H;
    ScratchBuffer<float, kInlinePoints> bottom;
    bool closed = false;

    Outline(std::span<const float> x, std::span<const float> y, float b, std::span<const float> h,
            float t)
        : n(static_cast<int>(std::min({x.size(), y.size(), h.size()}))),
          X(x.first(n)),
          Y(y.first(n)),
          H(h.first(n)),
          bottom(std::size_t(n)),
          closed(t == 0.0f || t >= 10.0f) {
        // A top of 3000 with t = 200 gives a bottom of 2800; with t = 0 the bottom is b whatever
        // the top.
        for (int i = 0; i < n; ++i) bottom[i] = t <= 0.0f ? b : H[i] - t;
    }
    Vec3 top(int i) const { return {X[i], Y[i], H[i]}; }
    Vec3 low(int i) const { return {X[i], Y[i], bottom[i]}; }
};

}  // namespace

void GL_PrismSolid(MeshSink& sink, int16_t mode, std::span<const float> X, std::span<const float> Y,
                   float b, std::span<const float> H, float t, bool smooth) {
    const Outline o(X, Y, b, H, t);
    const int n = o.n;
    if (n < 2) return;

    // σ: 1 when the point one unit left of the first edge's midpoint is outside.
    float sigma = 1.0f;
    Vec2 e;
    // Settles the outward direction once for the whole outline, whichever way round its points
    // run. For a counter-clockwise square whose first edge goes from (0, 0) to (100, 0), the probe
    // is (50, 1), which is inside, so sigma is -1 and that side's normal becomes (0, -1, 0).
    // Without a usable first edge sigma stays 1.
    if (geometry::Normalize(Vec2{o.X[1] - o.X[0], o.Y[1] - o.Y[0]}, e)) {
        const double mx = (o.X[0] + o.X[1]) / 2.0 - e.y, my = (o.Y[0] + o.Y[1]) / 2.0 + e.x;
        sigma = geometry::Check_PointInPolygon(o.X, o.Y, n, mx, my, 0.0) == geometry::kPolyOutside
                    ? 1.0f
                    : -1.0f;
    }
    // The left-hand normal of the side, turned outward by sigma. Two coincident points have no
    // direction: the result is then false and normal keeps its old value, so callers must skip
    // that side.
    auto sideNormal = [&](int from, int to, Vec3& normal) {
        const float dx = o.X[to] - o.X[from], dy = o.Y[to] - o.Y[from];
        const float c = std::sqrt(dx * dx + dy * dy);
        if (!(c > 0.0f)) return false;
        normal = {sigma * -dy / c, sigma * dx / c, 0.0f};
        return true;
    };

    if ((mode == 2 || mode == 3) && o.closed) {
        Vec3 normal;
        if (smooth) {
            ScratchBuffer<MeshVertex, 2 * (kInlinePoints + 1)> strip(2 * std::size_t(n + 1));
            std::size_t used = 0;
            // Visits the points in order and then point 0 again to close the strip: with n = 4, j
            // runs 0, 1, 2, 3, 0. Each point takes the normal of the side that ends at it, and
            // smooth shading blends from one to the next. Only the first `used` elements are ever
            // written, so only those may be sent.
            for (int i = 1; i <= n + 1; ++i) {
                const int j = i == n + 1 ? 0 : i - 1;
                const int before = j == 0 ? n - 1 : j - 1;
                if (!sideNormal(before, j, normal)) continue;
                strip[used++] = {normal, o.low(j)};
                strip[used++] = {normal, o.top(j)};
            }
            sink.begin(MeshPrimitive::QuadStrip);
            sink.normalVertexRun(std::span(strip.data(), used));
            sink.end();
        } else {
            sink.begin(MeshPrimitive::Quads);
            for (int i = 0; i < n; ++i) {
                const int k = (i + 1) % n;
                if (!sideNormal(i, k, normal)) continue;
                sink.normal(normal);
                sink.vertex(o.low(i));
                sink.vertex(o.top(i));
                sink.vertex(o.top(k));
                sink.vertex(o.low(k));
            }
            sink.end();
        }
    }
    // Two points can carry sides but span no face.
    if (!(mode == 1 || mode == 3) || n < 3) return;

    Vec3 N{0.0f, 0.0f, 1.0f};
    // A zero result means that the first three top points gave a normal; a level top counts as
    // tilted too. The plane keeps that normal as computed for the lifting below, while N is turned
    // upward to light the top, and -N lights the bottom.
    const bool tilted = geometry::Get3D_Normal(o.top(0), o.top(1), o.top(2), N) == 0;
    const Vec3 plane = N;
    if (N.z < 0.0f) N = -N;

    ScratchBuffer<float, kInlinePoints> cx{std::size_t(n)}, cy{std::size_t(n)};
    std::copy(o.X.begin(), o.X.end(), cx.begin());
    std::copy(o.Y.begin(), o.Y.end(), cy.begin());
    if (GL_PolygonConcave(cx, cy, static_cast<int16_t>(n))) {
        // A piece's points are lifted onto the plane of the first three top points along the
        // vertical through them (when that plane is one).
        const Vec3 down{0.0f, 0.0f, 1.0f};
        // Starts from the first point's height, which stands when there is no plane or the plan
        // point is not finite. With top points (0, 0, 0), (100, 0, 10) and (0, 100, 0), a piece
        // point at (50, 20) is lifted to z = 5.
        auto lift = [&](float px, float py) {
            Vec3 p{px, py, o.H[0]};
            if (tilted && std::isfinite(px) && std::isfinite(py)) {
                geometry::Get3D_PlaneCross({px, py, 100000.0f}, o.top(0), plane, down, p);
            }
            return p;
        };
        // Working copies, because the splitting loop passes x, y and left through GL_Triangulate
        // again and again while the outline itself must stay as given.
        std::vector<float> x(o.X.begin(), o.X.end()), y(o.Y.begin(), o.Y.end());
        int16_t left = static_cast<int16_t>(n), m = 0;
        std::vector<float> px, py;
        // The bottom pieces, one after another, and where each ends.
        std::vector<Vec3> bottoms;
        platform::SmallVector<std::size_t, 32 * sizeof(std::size_t)> ends;
        // The guard bounds the loop even if left never falls below 3: an outline of 6 points gets
        // at most 12 passes. A pass that yields no points uses up a turn but emits nothing.
        for (int guard = 0; guard < 2 * n && left >= 3; ++guard) {
            if (!GL_Triangulate(x, y, left, px, py, m)) break;
            if (m <= 0) continue;
            sink.normal(N);
            sink.begin(MeshPrimitive::TriangleFan);
            for (int k = 0; k < m; ++k) {
                const Vec3 p = lift(px[k], py[k]);
                sink.vertex(p);
                // The slab thickness is measured from the lifted height, not from H, so that the
                // bottom piece stays parallel to the top one.
                bottoms.push_back({p.x, p.y, t != 0.0f ? p.z - t : b});
            }
            sink.end();
            ends.push_back(bottoms.size());
        }
        if (o.closed) {
            std::size_t from = 0;
            // Pieces of 4 and 3 points leave ends = {4, 7}, giving the ranges 0 to 4 and 4 to 7.
            // The vertices keep the order of the top pieces; only the normal is reversed.
            for (const std::size_t to : ends) {
                sink.normal(-N);
                sink.begin(MeshPrimitive::TriangleFan);
                sink.vertexRun(std::span<const Vec3>(bottoms.data() + from, to - from));
                sink.end();
                from = to;
            }
        }
        return;
    }
    // Here each point keeps its own height, so the face need not be flat, yet it has the single
    // normal of its first three points.
    ScratchBuffer<Vec3, kInlinePoints> face{std::size_t(n)};
    for (int i = 0; i < n; ++i) face[i] = o.top(i);
    sink.normal(N);
    sink.begin(MeshPrimitive::Polygon);
    sink.vertexRun(std::span<const Vec3>(face.data(), face.size()));
    sink.end();
    if (!o.closed) return;
    for (int i = 0; i < n; ++i) face[i] = o.low(i);
    sink.normal(-N);
    sink.begin(MeshPrimitive::Polygon);
    sink.vertexRun(std::span<const Vec3>(face.data(), face.size()));
    sink.end();
}

void GL_PrismEdge(MeshSink& sink, bool vertical, std::span<const float> X, std::span<const float> Y,
                  float b, std::span<const float> H, float t) {
    const Outline o(X, Y, b, H, t);
    if (o.n <= 0) return;
    // All edges go to the sink as one run of lines, in the order of the outline.
    ScratchBuffer<Vec3, 6 * kInlinePoints> segments(6 * std::size_t(o.n));
    // A point adds at most three lines, six vertices, which is what the buffer is sized for. A
    // closed square with verticals fills all 24; an open one without them uses 8, and only that
    // part is sent.
    std::size_t used = 0;
    for (int i = 0; i < o.n; ++i) {
        const int k = i + 1 == o.n ? 0 : i + 1;
        if (o.closed) {
            segments[used++] = o.low(i);
            segments[used++] = o.low(k);
        }
        segments[used++] = o.top(i);
        segments[used++] = o.top(k);
        // Does not depend on closed: a slab with t = 5 still gets verticals, 5 long.
        if (vertical) {
            segments[used++] = o.low(i);
            segments[used++] = o.top(i);
        }
    }
    sink.normal({0.0f, 1.0f, 0.0f});
    sink.begin(MeshPrimitive::Lines);
    sink.vertexRun(std::span<const Vec3>(segments.data(), used));
    sink.end();
}

}  // namespace plenova::view3d::models
