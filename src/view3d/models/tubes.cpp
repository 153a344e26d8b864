#include "view3d/models/tubes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "geometry/vector3d.h"
#include "geometry/view_angles.h"
#include "platform/small_vector.h"
#include "view3d/models/pipes.h"

namespace plenova::view3d::models {

namespace {

// The sides of a ring of radius r in the directions u·cos + v·sin, made straight into mesh
// vertices. A vertex is the six floats normal, point: the first four (normal, point x) come
// from one set of lanes, the last two (point y, z) from a second, each lane with the arithmetic
// of n = u·cos + v·sin, p = P + r·n (adding −0 and multiplying by 1 leave a normal's lane as it
// is, zero signs too).
class RingLanes {
  public:
    RingLanes(const Vec3& u, const Vec3& v, float r)
        : u1_{u.x, u.y, u.z, u.x},
          v1_{v.x, v.y, v.z, v.x},
          u2_{u.y, u.z, 0.0f, 0.0f},
          v2_{v.y, v.z, 0.0f, 0.0f},
          scale1_{1.0f, 1.0f, 1.0f, r},
          r_(r) {}

    // A ring's centre P in the lanes it is added in.
    struct Centre {
        Lanes4 first, second;
        explicit Centre(const Vec3& P) : first{-0.0f, -0.0f, -0.0f, P.x}, second{P.y, P.z, 0, 0} {}
    };
    // The normal of the side with angle cos c, sin s.
    struct Side {
        Lanes4 first, second;
    };
    Side side(float c, float s) const { return {u1_ * c + v1_ * s, u2_ * c + v2_ * s}; }
    // The side's vertex on the ring around `centre` into `out`.
    void put(const Side& side, const Centre& centre, MeshVertex& out) const {
        static_assert(sizeof(MeshVertex) == 6 * sizeof(float));
        const Lanes4 first = side.first * scale1_ + centre.first;
        const Lanes4 second = side.second * r_ + centre.second;
        auto* const bytes = reinterpret_cast<unsigned char*>(&out);
        std::memcpy(bytes, &first, 4 * sizeof(float));
        std::memcpy(bytes + 4 * sizeof(float), &second, 2 * sizeof(float));
    }

  private:
    Lanes4 u1_, v1_, u2_, v2_, scale1_;
    float r_;
};

}  // namespace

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
    ScratchArray<Vec3, kFixed> fixedRing;
    ScratchArray<MeshVertex, 2 * (kFixed + 1)> fixedStrip;
    std::vector<Vec3> manyRing;
    std::vector<MeshVertex> manyStrip;
    if (N > kFixed) {
        manyRing.resize(N);
        manyStrip.resize(2 * std::size_t(N + 1));
    }
    Vec3* ring = N > kFixed ? manyRing.data() : fixedRing.data();
    MeshVertex* strip = N > kFixed ? manyStrip.data() : fixedStrip.data();
    // Sides 1 .. N in pairs from place 1 on, then side N again in place 0.
    const RingLanes lanes(f.c2, f.c3, r);
    const RingLanes::Centre first(p1), second(p2);
    for (int i = 0; i < N; ++i) {
        const RingLanes::Side side = lanes.side(angles.cos[i], angles.sin[i]);
        lanes.put(side, first, strip[2 * i + 2]);
        lanes.put(side, second, strip[2 * i + 3]);
    }
    strip[0] = strip[2 * N];
    strip[1] = strip[2 * N + 1];
    sink.shadeModel(ShadeModel::Smooth);
    sink.begin(MeshPrimitive::QuadStrip);
    sink.normalVertexRun(std::span(strip, 2 * std::size_t(N + 1)));
    sink.end();
    if (caps) {
        for (int end = 0; end < 2; ++end) {
            for (int i = 0; i < N; ++i) ring[i] = strip[2 * i + 2 + end].position;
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

// The point of ring side `side` (0-based) nearest the bend's centre C, the first of equals: the
// point with the smallest squared distance |A + r·n_i − C|² from C, n_i = u·cos_i + v·sin_i.
// With D = A − C that distance is |D|² + r²|n_i|² + 2·r·(D·n_i), and |n_i| = 1 up to rounding,
// so the order of the points is that of the keys r·(D·n_i) = (r·D·u)·cos_i + (r·D·v)·sin_i,
// known before any point is made. Rounding can only swap points whose keys lie within a few
// units of the last place of the coordinates (no more than `slack` apart); those few are
// measured exactly as the points themselves will be made, so the choice is the one the
// distances themselves give.
int NearestRingSide(int n, const float* __restrict cs, const float* __restrict sn, const Vec3& u,
                    const Vec3& v, const Vec3& A, float r, const Vec3& C, float slack, int guess) {
    const Vec3 D = A - C;
    const float ku = r * geometry::Dot(D, u), kv = r * geometry::Dot(D, v);
    // The keys are samples of one sinusoid around the ring: they fall to a single lowest side
    // and rise again, and a side further from it has a key no lower than the neighbour on its
    // way. So a side whose neighbours both lie higher by more than rounding can reach is the
    // nearest, and every other side lies higher still. Along a bend the inside mostly stays
    // on the same side from ring to ring: that side, the guess, is tried first.
    if (guess >= 0 && guess < n && n >= 3) {
        const int before = guess == 0 ? n - 1 : guess - 1, after = guess + 1 == n ? 0 : guess + 1;
        const float here = ku * cs[guess] + kv * sn[guess];
        if (ku * cs[before] + kv * sn[before] > here + slack &&
            ku * cs[after] + kv * sn[after] > here + slack) {
            return guess;
        }
    }
    // The smallest key and the next above it, without branches (the sides come in no order a
    // branch could guess).
    float best = ku * cs[0] + kv * sn[0], second = std::numeric_limits<float>::infinity();
    int nearest = 0;
    for (int i = 1; i < n; ++i) {
        const float key = ku * cs[i] + kv * sn[i];
        nearest = key < best ? i : nearest;
        second = std::min(second, std::max(best, key));
        best = std::min(best, key);
    }
    if (second > best + slack) return nearest;
    float bestDistance = 0.0f;
    nearest = -1;
    for (int i = 0; i < n; ++i) {
        if (!(ku * cs[i] + kv * sn[i] <= best + slack)) continue;
        const float nx = u.x * cs[i] + v.x * sn[i], ny = u.y * cs[i] + v.y * sn[i],
                    nz = u.z * cs[i] + v.z * sn[i];
        const float dx = (A.x + r * nx) - C.x, dy = (A.y + r * ny) - C.y, dz = (A.z + r * nz) - C.z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (nearest < 0 || d < bestDistance) {
            bestDistance = d;
            nearest = i;
        }
    }
    return nearest < 0 ? 0 : nearest;  // 0 for coordinates that are not numbers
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

    // First the frame of every ring: its centre on the arc, the tangent and the two directions
    // the ring is laid out in, and the side nearest the centre. The rings do not depend on one
    // another, so their chains of roots and divisions overlap.
    struct Ring {
        Vec3 A, t, u, v;
        int nearest = 0;
        bool made = false;
    };
    const std::size_t rings = std::size_t(M) + 1;
    ScratchBuffer<Ring, 64> frames(rings);
    const int sides = N > 0 ? N : 0;
    std::vector<float> scratch;
    const RingAngles angles = sides > 0 ? DoubleStepRing(sides, scratch) : RingAngles{};
    const float* const cs = angles.cos.data();
    const float* const sn = angles.sin.data();
    for (int j = 0; j <= M; ++j) {
        Ring& f = frames[std::size_t(j)];
        f.made = false;
        const Vec3 d = e1 + (e2 - e1) * (static_cast<float>(j) / M);
        Vec3 unit;
        if (!geometry::Normalize(d, unit)) continue;
        f.A = C + rho * unit;
        f.made = true;
        if (r == 0.0f) continue;
        // The tangent along the arc, back towards T1: the normal of (C, A, A + 1000·w), which
        // for w square to the bend's plane is the unit vector along (A − C) × w.
        f.t = {0.0f, 0.0f, 1.0f};
        geometry::Normalize(geometry::Cross(f.A - C, w), f.t);
        // The ring of GL_TubeRing around the axis from A towards A + t.
        const Vec3 Q = f.A + f.t;
        Vec3 a;
        if (!geometry::Normalize(Q - f.A, a)) {
            f.made = false;
            continue;
        }
        const float h = std::sqrt(a.x * a.x + a.y * a.y);
        f.u = {1.0f, 0.0f, 0.0f};
        f.v = {0.0f, a.z, 0.0f};
        if (h != 0.0f) {
            f.u = {-a.y / h, a.x / h, 0.0f};
            f.v = {-a.z * a.x / h, -a.z * a.y / h, h};
        }
    }
    if (r != 0.0f) {
        // The rounding of the distances from C: of the coordinates (magnitude up to M) in the
        // points and in their differences from C, and of the squares; far more than it can be.
        const float reach = 2.0f * rho + std::fabs(r);
        const float M = std::max({std::fabs(C.x), std::fabs(C.y), std::fabs(C.z)}) + reach;
        const float slack = 64.0f * 0x1p-24f * (M * reach + reach * reach);
        int guess = -1;
        for (std::size_t j = 0; j < rings; ++j) {
            Ring& f = frames[j];
            if (!f.made) continue;
            f.nearest = NearestRingSide(sides, cs, sn, f.u, f.v, f.A, r, C, slack, guess);
            guess = f.nearest;
        }
    }

    const std::size_t stripSize = 2 * (std::size_t(sides) + 1);
    // The two strips and the cap; on the stack for the usual side counts.
    constexpr int kFixed = 64;
    ScratchArray<MeshVertex, 4 * (kFixed + 1)> fixedStrips;
    ScratchArray<Vec3, kFixed> fixedCap;
    std::vector<MeshVertex> manyStrips;
    std::vector<Vec3> manyCap;
    if (sides > kFixed) {
        manyStrips.resize(2 * stripSize);
        manyCap.resize(std::size_t(sides));
    }
    MeshVertex* const strips = sides > kFixed ? manyStrips.data() : fixedStrips.data();
    Vec3* const cap = sides > kFixed ? manyCap.data() : fixedCap.data();
    // Two strips in turn: a ring goes into the even places of the strip it closes and into the
    // odd places of the other one, which the next ring closes.
    bool havePrevious = false;
    Vec3 previousPoint;
    int current = 0;
    for (int j = 0; j <= M; ++j) {
        const Ring& f = frames[std::size_t(j)];
        if (!f.made) continue;
        if (r == 0.0f) {
            if (havePrevious) GL_TubeSeg(sink, false, 0.0f, previousPoint, f.A, 6);
            previousPoint = f.A;
            havePrevious = true;
            continue;
        }
        // The ring turned so that its point nearest the centre (the inside of the bend) comes
        // first: sides nearest .. N − 1, then 0 .. nearest − 1, made straight into the strips.
        MeshVertex* const strip = strips + current * stripSize;
        MeshVertex* const next = strips + (current ^ 1) * stripSize;
        const RingLanes lanes(f.u, f.v, r);
        const RingLanes::Centre centre(f.A);
        for (int place = 1, i = f.nearest; place <= sides;
             ++place, i = i + 1 == sides ? 0 : i + 1) {
            const RingLanes::Side side = lanes.side(cs[i], sn[i]);
            lanes.put(side, centre, strip[2 * place]);
            lanes.put(side, centre, next[2 * place + 1]);
        }
        strip[0] = strip[2 * sides];
        next[1] = strip[2 * sides];
        if (havePrevious) {
            sink.begin(MeshPrimitive::QuadStrip);
            sink.normalVertexRun(std::span(strip, stripSize));
            sink.end();
        }
        if (caps && (j == 0 || j == M)) {
            for (int k = 1; k <= sides; ++k) cap[k - 1] = strip[2 * k].position;
            sink.normal(j == 0 ? f.t : -f.t);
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
