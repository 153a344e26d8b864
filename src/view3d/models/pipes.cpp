#include "view3d/models/pipes.h"

#include <array>
#include <cmath>

namespace plenova::view3d::models {

using platform::MeshPrimitive;
using platform::ShadeModel;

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
    return r;
}

// Made when the program starts, so that the pipes (the most frequent primitive) do not test a
// guard of first use on every call.
const PipeRing kSixSides = MakePipeRing(6), kTenSides = MakePipeRing(10),
               kManySides = MakePipeRing(kMaxPipeSides);

const PipeRing& PipeRingOf(int n) {
    return n == 6 ? kSixSides : n == 10 ? kTenSides : kManySides;
}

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

    // The side strip goes to the sink as one run; the caps reuse its ring points.
    ScratchArray<platform::MeshVertex, 2 * (kMaxPipeSides + 1)> strip;
    for (int i = 0; i < n; ++i) {
        const Vec3 normal = ring.normalV[i] * f.c2 + ring.normalW[i] * f.c3;
        strip[2 * i] = {normal, f.origin + ring.cos[i] * u1 + ring.sin[i] * w1};
        strip[2 * i + 1] = {normal, end + ring.cos[i] * u2 + ring.sin[i] * w2};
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
    // The 36 segments of a ring go to the sink as one run of lines.
    auto ringLines = [&](float u, float radius) {
        const RingAngles ring = TenDegreeRing();
        ScratchArray<Vec3, 36> pts;
        for (int i = 0; i < 36; ++i) pts[i] = f.at(u, radius * ring.cos[i], radius * ring.sin[i]);
        ScratchArray<Vec3, 72> segments;
        for (int i = 0; i < 36; ++i) {
            segments[2 * i] = pts[i];
            segments[2 * i + 1] = pts[i == 35 ? 0 : i + 1];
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
