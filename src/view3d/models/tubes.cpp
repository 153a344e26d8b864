#include "view3d/models/tubes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/vector3d.h"
#include "geometry/view_angles.h"
#include "platform/small_vector.h"
#include "view3d/models/pipes.h"

namespace plenova::view3d::models {

using platform::MeshPrimitive;
using platform::ShadeModel;

void GL_TubeSeg(MeshSink& sink, bool caps, float r, const Vec3& p1, const Vec3& p2, int16_t N) {
    AxisFrame f;
    if (!MakeAxisFrame(p1, p2, f)) return;
    if (!(r > 0.0f)) {
        sink.normal({0.2f, 0.2f, 0.2f});
        sink.begin(MeshPrimitive::Lines);
        sink.vertex(p1);
        sink.vertex(p2);
        sink.end();
        return;
    }
    if (N < 1) return;
    std::vector<float> scratch;
    const RingAngles angles = SingleStepRing(N, scratch);
    // Rings of up to kFixed sides are built on the stack.
    constexpr int kFixed = 64;
    ScratchArray<Vec3, kFixed> fixedDir, fixedRing;
    ScratchArray<platform::MeshVertex, 2 * (kFixed + 1)> fixedStrip;
    std::vector<Vec3> manyDir, manyRing;
    std::vector<platform::MeshVertex> manyStrip;
    if (N > kFixed) {
        manyDir.resize(N);
        manyRing.resize(N);
        manyStrip.resize(2 * std::size_t(N + 1));
    }
    Vec3* dir = N > kFixed ? manyDir.data() : fixedDir.data();
    Vec3* ring = N > kFixed ? manyRing.data() : fixedRing.data();
    platform::MeshVertex* strip = N > kFixed ? manyStrip.data() : fixedStrip.data();
    for (int i = 0; i < N; ++i) dir[i] = f.c2 * angles.cos[i] + f.c3 * angles.sin[i];

    for (int step = 0; step <= N; ++step) {
        const int i = step == 0 ? N - 1 : step - 1;  // N, 1, 2, …, N
        strip[2 * step] = {dir[i], p1 + r * dir[i]};
        strip[2 * step + 1] = {dir[i], p2 + r * dir[i]};
    }
    sink.shadeModel(ShadeModel::Smooth);
    sink.begin(MeshPrimitive::QuadStrip);
    sink.normalVertexRun(std::span(strip, 2 * std::size_t(N + 1)));
    sink.end();
    if (caps) {
        for (int end = 0; end < 2; ++end) {
            for (int i = 0; i < N; ++i) ring[i] = (end == 0 ? p1 : p2) + r * dir[i];
            sink.normal(end == 0 ? -f.a : f.a);
            sink.begin(MeshPrimitive::Polygon);
            sink.vertexRun(std::span(ring, N));
            sink.end();
        }
    }
    sink.shadeModel(ShadeModel::Flat);
}

namespace {

// The ring of GL_TubeRing into points[0..N] and normals[0..N] (element 0 repeats element N),
// with the ring angles given; false when P and Q coincide.
bool TubeRingInto(float r, const Vec3& P, const Vec3& Q, const RingAngles& ring, Vec3* points,
                  Vec3* normals, int N) {
    Vec3 a;
    if (!geometry::Normalize(Q - P, a)) return false;
    const float h = std::sqrt(a.x * a.x + a.y * a.y);
    Vec3 u{1.0f, 0.0f, 0.0f}, v{0.0f, a.z, 0.0f};
    if (h != 0.0f) {
        u = {-a.y / h, a.x / h, 0.0f};
        v = {-a.z * a.x / h, -a.z * a.y / h, h};
    }
    for (int i = 1; i <= N; ++i) {
        // The normal is (point − P)/r, which is the unit direction itself.
        normals[i] = u * ring.cos[i - 1] + v * ring.sin[i - 1];
        points[i] = P + r * normals[i];
    }
    points[0] = points[N];
    normals[0] = normals[N];
    return true;
}

}  // namespace

int16_t GL_TubeRing(float r, const Vec3& P, const Vec3& Q, std::vector<Vec3>& points,
                    std::vector<Vec3>& normals, int16_t N) {
    if (N < 1) return 1;
    std::vector<Vec3> p(std::size_t(N) + 1), n(std::size_t(N) + 1);
    std::vector<float> scratch;
    if (!TubeRingInto(r, P, Q, DoubleStepRing(N, scratch), p.data(), n.data(), N)) return 1;
    points = std::move(p);
    normals = std::move(n);
    return 0;
}

namespace {

// The points of one bend ring in coordinate arrays, element i (1 .. n) of each: the normal
// u·cos + v·sin, the point P + r·normal and its squared distance from C, with the arithmetic
// of TubeRingInto and of the distance test element by element (laid out so that the compiler
// can work on several elements at once).
void BendRingPoints(int n, const float* __restrict cs, const float* __restrict sn, const Vec3& u,
                    const Vec3& v, const Vec3& P, float r, const Vec3& C, float* __restrict nx,
                    float* __restrict ny, float* __restrict nz, float* __restrict px,
                    float* __restrict py, float* __restrict pz, float* __restrict d) {
    for (int i = 1; i <= n; ++i) {
        const float c = cs[i - 1], s = sn[i - 1];
        nx[i] = u.x * c + v.x * s;
        ny[i] = u.y * c + v.y * s;
        nz[i] = u.z * c + v.z * s;
        px[i] = P.x + r * nx[i];
        py[i] = P.y + r * ny[i];
        pz[i] = P.z + r * nz[i];
        const float dx = px[i] - C.x, dy = py[i] - C.y, dz = pz[i] - C.z;
        d[i] = dx * dx + dy * dy + dz * dz;
    }
}

// The ring from point `nearest` on (points 1 .. n, wrapping round) into the even places 2, 4, …
// of `strip` and the odd places 3, 5, … of `next`.
void PlaceTurnedRing(int n, int nearest, const float* __restrict nx, const float* __restrict ny,
                     const float* __restrict nz, const float* __restrict px,
                     const float* __restrict py, const float* __restrict pz,
                     platform::MeshVertex* __restrict strip,
                     platform::MeshVertex* __restrict next) {
    int from = nearest;
    for (int i = 1; i <= n; ++i) {
        const platform::MeshVertex vtx{{nx[from], ny[from], nz[from]},
                                       {px[from], py[from], pz[from]}};
        strip[2 * i] = vtx;
        next[2 * i + 1] = vtx;
        from = from == n ? 1 : from + 1;
    }
}

}  // namespace

void GL_TubeBend(MeshSink& sink, bool caps, float r, const Vec3& T1, const Vec3& T2, const Vec3& C,
                 int16_t M, int16_t N) {
    const float rho = geometry::Length(T1 - C);
    if (!(rho > 0.0f) || M < 1) return;
    Vec3 w;
    if (geometry::Get3D_Normal(C, T1, T2, w) != 0) return;
    Vec3 e1, e2;
    if (!geometry::Normalize(T1 - C, e1) || !geometry::Normalize(T2 - C, e2)) return;
    if (r != 0.0f && N < 1) return;
    sink.shadeModel(ShadeModel::Smooth);

    bool havePrevious = false;
    Vec3 previousPoint;
    const int sides = N > 0 ? N : 0;
    std::vector<float> scratch;
    const RingAngles ring = sides > 0 ? DoubleStepRing(sides, scratch) : RingAngles{};
    const std::size_t ringSize = std::size_t(sides) + 1, stripSize = 2 * ringSize;
    // The ring's seven coordinate arrays, the two strips and the cap; on the stack for the
    // usual side counts.
    constexpr int kFixed = 64;
    ScratchArray<float, 7 * (kFixed + 1)> fixedRing;
    ScratchArray<platform::MeshVertex, 4 * (kFixed + 1)> fixedStrips;
    ScratchArray<Vec3, kFixed> fixedCap;
    std::vector<float> manyRing;
    std::vector<platform::MeshVertex> manyStrips;
    std::vector<Vec3> manyCap;
    if (sides > kFixed) {
        manyRing.resize(7 * ringSize);
        manyStrips.resize(2 * stripSize);
        manyCap.resize(std::size_t(sides));
    }
    float* const nx = sides > kFixed ? manyRing.data() : fixedRing.data();
    float *const ny = nx + ringSize, *const nz = ny + ringSize, *const px = nz + ringSize,
                 *const py = px + ringSize, *const pz = py + ringSize, *const dist = pz + ringSize;
    platform::MeshVertex* const strips = sides > kFixed ? manyStrips.data() : fixedStrips.data();
    Vec3* const cap = sides > kFixed ? manyCap.data() : fixedCap.data();
    // Two strips in turn: a ring goes into the even places of the strip it closes and into the
    // odd places of the other one, which the next ring closes.
    int current = 0;
    for (int j = 0; j <= M; ++j) {
        const Vec3 d = e1 + (e2 - e1) * (static_cast<float>(j) / M);
        Vec3 unit;
        if (!geometry::Normalize(d, unit)) continue;
        const Vec3 A = C + rho * unit;
        if (r == 0.0f) {
            if (havePrevious) GL_TubeSeg(sink, false, 0.0f, previousPoint, A, 6);
            previousPoint = A;
            havePrevious = true;
            continue;
        }
        // The tangent along the arc, back towards T1: the normal of (C, A, A + 1000·w), which
        // for w square to the bend's plane is the unit vector along (A − C) × w.
        Vec3 t{0.0f, 0.0f, 1.0f};
        geometry::Normalize(geometry::Cross(A - C, w), t);
        // The ring of GL_TubeRing around the axis from A towards A + t.
        const Vec3 Q = A + t;
        Vec3 a;
        if (!geometry::Normalize(Q - A, a)) continue;
        const float h = std::sqrt(a.x * a.x + a.y * a.y);
        Vec3 u{1.0f, 0.0f, 0.0f}, v{0.0f, a.z, 0.0f};
        if (h != 0.0f) {
            u = {-a.y / h, a.x / h, 0.0f};
            v = {-a.z * a.x / h, -a.z * a.y / h, h};
        }
        BendRingPoints(sides, ring.cos.data(), ring.sin.data(), u, v, A, r, C, nx, ny, nz, px, py,
                       pz, dist);
        // Turn the ring so that its point nearest the centre (the inside of the bend) is point 1.
        int nearest = 1;
        float best = dist[1];
        for (int i = 2; i <= sides; ++i) {
            if (dist[i] < best) {
                best = dist[i];
                nearest = i;
            }
        }
        platform::MeshVertex* const strip = strips + current * stripSize;
        platform::MeshVertex* const next = strips + (current ^ 1) * stripSize;
        PlaceTurnedRing(sides, nearest, nx, ny, nz, px, py, pz, strip, next);
        strip[0] = strip[2 * sides];
        next[1] = strip[2 * sides];
        if (havePrevious) {
            sink.begin(MeshPrimitive::QuadStrip);
            sink.normalVertexRun(std::span(strip, stripSize));
            sink.end();
        }
        if (caps && (j == 0 || j == M)) {
            for (int k = 1; k <= sides; ++k) cap[k - 1] = strip[2 * k].position;
            sink.normal(j == 0 ? t : -t);
            sink.begin(MeshPrimitive::Polygon);
            sink.vertexRun(std::span<const Vec3>(cap, std::size_t(sides)));
            sink.end();
        }
        current ^= 1;
        havePrevious = true;
    }
    sink.shadeModel(ShadeModel::Flat);
}

void GL_Tube(MeshSink& sink, bool caps, float r, int16_t n, std::span<const float> x,
             std::span<const float> y, std::span<const float> z, std::span<const float> BR) {
    const int count = n <= 0 ? 0
                             : static_cast<int>(std::min<std::size_t>(
                                   {std::size_t(n), x.size(), y.size(), z.size(), BR.size()}));
    if (count < 2) return;
    ScratchBuffer<Vec3, 32> P{std::size_t(count)};
    for (int i = 0; i < count; ++i) P[i] = {x[i], y[i], z[i]};
    platform::SmallVector<float, 32 * sizeof(float)> setback(std::size_t(count), 0.0f);

    for (int i = 1; i + 1 < count; ++i) {
        Vec3 d1, d2;
        if (!geometry::Normalize(P[i - 1] - P[i], d1) ||
            !geometry::Normalize(P[i + 1] - P[i], d2)) {
            continue;
        }
        const float k = geometry::Dot(d1, d2);
        if (k <= -0.99f) continue;
        const double theta = geometry::ArcCos(k);
        const double half = std::sin(theta / 2.0);
        if (half == 0.0) continue;
        const float K = static_cast<float>(BR[i] / half);
        setback[i] = static_cast<float>(K * std::cos(theta / 2.0));
        Vec3 m;
        if (!geometry::Normalize((d1 + d2) / 2.0f, m)) continue;
        GL_TubeBend(sink, false, r, P[i] + setback[i] * d1, P[i] + setback[i] * d2, P[i] + K * m,
                    kBendSteps, kBendRingSides);
    }
    for (int i = 0; i + 1 < count; ++i) {
        Vec3 u;
        if (!geometry::Normalize(P[i + 1] - P[i], u)) continue;
        const Vec3 start = setback[i] > 0.0f ? P[i] + setback[i] * u : P[i];
        const Vec3 end = setback[i + 1] > 0.0f ? P[i + 1] - setback[i + 1] * u : P[i + 1];
        const bool capped = caps && (i == 0 || i + 2 == count);
        GL_TubeSeg(sink, capped, r, start, end, kTubeSides);
    }
}

}  // namespace plenova::view3d::models
