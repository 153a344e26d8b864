#include "view3d/models/pipes.h"

#include <array>
#include <cmath>
#include <cstring>

namespace plenova::view3d::models {

int PipeSides(float radius) {
    if (radius < 50.0f) return 6;
    if (radius <= 1000.0f) return 10;
    return 36;
}

namespace {

// The ring of a side count with the unit normal of each side face (from point i to point i + 1)
// in the ring's plane, made once per side count.
constexpr int kMaxPipeSides = 36;

struct PipeRing {
    std::array<float, kMaxPipeSides> cos{}, sin{}, normalV{}, normalW{};
    // Side i's pair of strip vertices {normal, start point}, {normal, end point} is twelve
    // floats, three sets of four lanes; lane k of set j is shift + a·X + b·Y with the frame's
    // X, Y and shift (see GL_Pipe) and the side's factors a = weight[i][2j][k], b =
    // weight[i][2j + 1][k]: normalV and normalW for the normal's lanes, cos and sin for the
    // points'.
    std::array<std::array<Lanes4, 6>, kMaxPipeSides> weight{};
};

PipeRing MakePipeRing(int n) {
    PipeRing r;
    std::vector<float> scratch;
    const RingAngles ring = SingleStepRing(n, scratch);
    for (int i = 0; i < n; ++i) {
        r.cos[i] = ring.cos[i];
        r.sin[i] = ring.sin[i];
    }
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        const float dv = ring.cos[j] - ring.cos[i];
        const float dw = ring.sin[j] - ring.sin[i];
        const float c = std::sqrt(dv * dv + dw * dw);
        r.normalV[i] = c > 0.0f ? dw / c : 1.0f;
        r.normalW[i] = c > 0.0f ? -dv / c : 0.0f;
    }
    for (int i = 0; i < n; ++i) {
        const float nv = r.normalV[i], nw = r.normalW[i], cs = r.cos[i], sn = r.sin[i];
        // Lanes: (n.x, n.y, n.z, p1.x), (p1.y, p1.z, n.x, n.y), (n.z, p2.x, p2.y, p2.z).
        r.weight[i] = {Lanes4{nv, nv, nv, cs}, Lanes4{nw, nw, nw, sn}, Lanes4{cs, cs, nv, nv},
                       Lanes4{sn, sn, nw, nw}, Lanes4{nv, cs, cs, cs}, Lanes4{nw, sn, sn, sn}};
    }
    return r;
}

// Made when the program starts, so that the pipes (the most frequent primitive) do not test a
// guard of first use on every call.
const PipeRing kSixSides = MakePipeRing(6), kTenSides = MakePipeRing(10),
               kManySides = MakePipeRing(kMaxPipeSides);

const PipeRing& PipeRingOf(int n) {
    return n == 6 ? kSixSides : n == 10 ? kTenSides : kManySides;
}

// The 10° ring's angles spread over the lanes of its segments: segment i runs from point i to
// point i + 1 (the last back to the first).
struct TenDegreeLanes {
    std::array<Lanes4, 36> cos1, sin1, cos2, sin2;
    TenDegreeLanes() {
        const RingAngles ring = TenDegreeRing();
        for (int i = 0; i < 36; ++i) {
            const int j = i == 35 ? 0 : i + 1;
            const float ci = ring.cos[i], si = ring.sin[i], cj = ring.cos[j], sj = ring.sin[j];
            cos1[i] = Lanes4{ci, ci, ci, cj};
            sin1[i] = Lanes4{si, si, si, sj};
            cos2[i] = Lanes4{cj, cj, 0.0f, 0.0f};
            sin2[i] = Lanes4{sj, sj, 0.0f, 0.0f};
        }
    }
};
const TenDegreeLanes kTenDegreeLanes;

}  // namespace

void GL_Pipe(MeshSink& sink, bool caps, float r1, const Vec3& p1, const Vec3& p2, float& r2,
             float& top) {
    if (!(r1 > 0.0f)) {
        sink.normal({0.0f, 1.0f, 0.0f});
        sink.begin(MeshPrimitive::Lines);
        sink.vertex(p1);
        sink.vertex(p2);
        sink.end();
        return;
    }
    const int n = PipeSides(r1);
    AxisFrame f;
    if (!MakeAxisFrame(p1, p2, f)) return;
    if (r2 <= 0.0f) r2 = r1;

    const PipeRing& ring = PipeRingOf(n);
    const Vec3 end = f.at(f.length, 0.0f, 0.0f);
    const Vec3 u1 = r1 * f.c2, w1 = r1 * f.c3, u2 = r2 * f.c2, w2 = r2 * f.c3;

    // The side strip goes to the sink as one run; the caps reuse its ring points. Side i is
    // normal = normalV·c2 + normalW·c3 (after −0, which changes nothing), start point =
    // origin + cos·u1 + sin·w1 and end point = end + cos·u2 + sin·w2, made in lanes.
    static_assert(sizeof(MeshVertex) == 6 * sizeof(float));
    const Lanes4 X[3] = {
        {f.c2.x, f.c2.y, f.c2.z, u1.x}, {u1.y, u1.z, f.c2.x, f.c2.y}, {f.c2.z, u2.x, u2.y, u2.z}};
    const Lanes4 Y[3] = {
        {f.c3.x, f.c3.y, f.c3.z, w1.x}, {w1.y, w1.z, f.c3.x, f.c3.y}, {f.c3.z, w2.x, w2.y, w2.z}};
    const Lanes4 shift[3] = {{-0.0f, -0.0f, -0.0f, f.origin.x},
                             {f.origin.y, f.origin.z, -0.0f, -0.0f},
                             {-0.0f, end.x, end.y, end.z}};
    ScratchArray<MeshVertex, 2 * (kMaxPipeSides + 1)> strip;
    for (int i = 0; i < n; ++i) {
        const std::array<Lanes4, 6>& w = ring.weight[i];
        const Lanes4 lanes[3] = {(shift[0] + w[0] * X[0]) + w[1] * Y[0],
                                 (shift[1] + w[2] * X[1]) + w[3] * Y[1],
                                 (shift[2] + w[4] * X[2]) + w[5] * Y[2]};
        std::memcpy(&strip[2 * i], lanes, sizeof lanes);
    }
    strip[2 * n] = strip[0];
    strip[2 * n + 1] = strip[1];
    sink.shadeModel(ShadeModel::Smooth);
    sink.begin(MeshPrimitive::QuadStrip);
    sink.normalVertexRun(std::span(strip.data(), 2 * std::size_t(n) + 2));
    sink.end();
    if (!caps) return;

    ScratchArray<Vec3, kMaxPipeSides> cap;
    for (int i = 0; i < n; ++i) cap[i] = strip[2 * i].position;
    sink.normal(-f.a);
    sink.begin(MeshPrimitive::Polygon);
    sink.vertexRun(std::span(cap.data(), n));
    sink.end();
    for (int i = 0; i < n; ++i) {
        cap[i] = strip[2 * i + 1].position;
        if (cap[i].z > top) top = cap[i].z;
    }
    sink.normal(f.a);
    sink.begin(MeshPrimitive::Polygon);
    sink.vertexRun(std::span(cap.data(), n));
    sink.end();
}

void GL_Pipe(MeshSink& sink, bool caps, float r1, const Vec3& p1, const Vec3& p2, float r2) {
    float top = 0.0f;
    GL_Pipe(sink, caps, r1, p1, p2, r2, top);
}

void GL_LineEnds(MeshSink& sink, int16_t mode, float r, const Vec3& p1, const Vec3& p2, float& r2) {
    if (!(r > 0.0f)) {
        GL_Line(sink, p1, p2);
        return;
    }
    AxisFrame f;
    if (!MakeAxisFrame(p1, p2, f)) return;
    if (r2 <= 0.0f) r2 = r;
    // The 36 segments of a ring go to the sink as one run of lines. Segment i, from point i to
    // point i + 1 (each f.at(u, radius·cos, radius·sin)), is six floats, made in two sets of
    // four lanes: (p_i.x, p_i.y, p_i.z, p_i+1.x) and (p_i+1.y, p_i+1.z).
    const TenDegreeLanes& lanes = kTenDegreeLanes;
    auto ringLines = [&](float u, float radius) {
        const Lanes4 base1{f.origin.x + u * f.a.x, f.origin.y + u * f.a.y, f.origin.z + u * f.a.z,
                           f.origin.x + u * f.a.x};
        const Lanes4 base2{f.origin.y + u * f.a.y, f.origin.z + u * f.a.z, 0.0f, 0.0f};
        const Lanes4 v1{f.c2.x, f.c2.y, f.c2.z, f.c2.x}, w1{f.c3.x, f.c3.y, f.c3.z, f.c3.x};
        const Lanes4 v2{f.c2.y, f.c2.z, 0.0f, 0.0f}, w2{f.c3.y, f.c3.z, 0.0f, 0.0f};
        ScratchArray<Vec3, 72> segments;
        for (int i = 0; i < 36; ++i) {
            const Lanes4 first =
                (base1 + (radius * lanes.cos1[i]) * v1) + (radius * lanes.sin1[i]) * w1;
            const Lanes4 second =
                (base2 + (radius * lanes.cos2[i]) * v2) + (radius * lanes.sin2[i]) * w2;
            auto* const bytes = reinterpret_cast<unsigned char*>(&segments[2 * i]);
            std::memcpy(bytes, &first, 4 * sizeof(float));
            std::memcpy(bytes + 4 * sizeof(float), &second, 2 * sizeof(float));
        }
        sink.normal({0.0f, 1.0f, 0.0f});
        sink.begin(MeshPrimitive::Lines);
        sink.vertexRun(std::span<const Vec3>(segments.data(), 72));
        sink.end();
    };
    if (mode == 1 || mode == 3) ringLines(0.0f, r);
    if (mode == 2 || mode == 3) ringLines(f.length, r2);
}

}  // namespace plenova::view3d::models
