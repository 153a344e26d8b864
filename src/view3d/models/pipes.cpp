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

    std::vector<float> scratch;
    const RingAngles ring = SingleStepRing(n, scratch);
    std::array<Vec3, 36> ring1, ring2, normals;
    for (int i = 0; i < n; ++i) {
        ring1[i] = f.at(0.0f, r1 * ring.cos[i], r1 * ring.sin[i]);
        ring2[i] = f.at(f.length, r2 * ring.cos[i], r2 * ring.sin[i]);
    }
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        const float dv = r1 * ring.cos[j] - r1 * ring.cos[i];
        const float dw = r1 * ring.sin[j] - r1 * ring.sin[i];
        const float c = std::sqrt(dv * dv + dw * dw);
        normals[i] = c > 0.0f ? f.direction(0.0f, dw / c, -dv / c) : f.direction(0.0f, 1.0f, 0.0f);
    }

    sink.shadeModel(ShadeModel::Smooth);
    sink.begin(MeshPrimitive::QuadStrip);
    for (int i = 0; i <= n; ++i) {
        const int k = i == n ? 0 : i;
        sink.normal(normals[k]);
        sink.vertex(ring1[k]);
        sink.vertex(ring2[k]);
    }
    sink.end();
    if (!caps) return;

    sink.normal(-f.a);
    sink.begin(MeshPrimitive::Polygon);
    for (int i = 0; i < n; ++i) sink.vertex(ring1[i]);
    sink.end();
    sink.normal(f.a);
    sink.begin(MeshPrimitive::Polygon);
    for (int i = 0; i < n; ++i) {
        sink.vertex(ring2[i]);
        if (ring2[i].z > top) top = ring2[i].z;
    }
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
    auto ringLines = [&](float u, float radius) {
        std::array<Vec3, 36> pts;
        for (int i = 1; i <= 36; ++i) {
            const float theta = 0.1745329f * static_cast<float>(i);
            pts[i - 1] = f.at(u, radius * std::cos(theta), radius * std::sin(theta));
        }
        for (int i = 0; i < 36; ++i) GL_Line(sink, pts[i], pts[(i + 1) % 36]);
    };
    if (mode == 1 || mode == 3) ringLines(0.0f, r);
    if (mode == 2 || mode == 3) ringLines(f.length, r2);
}

}  // namespace plenova::view3d::models
