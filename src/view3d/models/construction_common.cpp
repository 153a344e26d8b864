#include "view3d/models/construction_common.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plenova::view3d::models {

int32_t FloorCount(double v) {
    if (!(v > 0)) return 0;
    return v >= kMaxMemberCount ? kMaxMemberCount : static_cast<int32_t>(std::floor(v));
}

int32_t RoundCount(double v) {
    if (!(v > 0)) return 0;
    return v >= kMaxMemberCount ? kMaxMemberCount : static_cast<int32_t>(std::nearbyint(v));
}

float SinDeg(float degrees) {
    return std::sin(degrees * kMachinePi3D / 180.0f);
}
float CosDeg(float degrees) {
    return std::cos(degrees * kMachinePi3D / 180.0f);
}

// TEMPORARY until the shared pipe primitive lands: the pipe as the 3D view draws it.
namespace {
void GL_Pipe(platform::MeshSink& sink, bool caps, float r1, float x1, float y1, float z1, float x2,
             float y2, float z2, float r2 = 0, float* top = nullptr) {
    using geometry::Vec3;
    if (r1 <= 0) {
        sink.normal({0, 1, 0});
        Line(sink, x1, y1, z1, x2, y2, z2);
        return;
    }
    const int n = r1 < 50 ? 6 : r1 <= 1000 ? 10 : 36;
    const Vec3 p1{x1, y1, z1}, p2{x2, y2, z2}, d = p2 - p1;
    const float L = geometry::Length(d);
    if (!(L > 0)) return;
    const Vec3 a = d / L;
    const float h = std::sqrt(a.x * a.x + a.y * a.y);
    const float S = h > 0 ? -a.y / h : 0.0f, V = h > 0 ? a.x / h : 1.0f;
    const Vec3 c2{S, V, 0}, c3{-a.z * V, a.z * S, h};
    const float step = 6.283186f / n;
    if (r2 <= 0) r2 = r1;
    std::vector<Vec3> ring(n + 1), ring2(n + 1);
    for (int i = 1; i <= n; ++i) {
        ring[i] = r1 * std::cos(step * i) * c2 + r1 * std::sin(step * i) * c3;
        ring2[i] = r2 * std::cos(step * i) * c2 + r2 * std::sin(step * i) * c3;
    }
    sink.shadeModel(platform::ShadeModel::Smooth);
    sink.begin(platform::MeshPrimitive::QuadStrip);
    for (int i = 1; i <= n + 1; ++i) {
        const int k = i > n ? 1 : i;
        sink.normal(ring[k] / r1);
        sink.vertex(p1 + ring[k]);
        sink.vertex(p2 + ring2[k]);
    }
    sink.end();
    if (!caps) return;
    sink.begin(platform::MeshPrimitive::Polygon);
    sink.normal(-a);
    for (int i = 1; i <= n; ++i) sink.vertex(p1 + ring[i]);
    sink.end();
    sink.begin(platform::MeshPrimitive::Polygon);
    sink.normal(a);
    for (int i = 1; i <= n; ++i) {
        sink.vertex(p2 + ring2[i]);
        if (top != nullptr && (p2 + ring2[i]).z > *top) *top = (p2 + ring2[i]).z;
    }
    sink.end();
}
}  // namespace

void Bar(platform::MeshSink& sink, float r, float x1, float y1, float z1, float x2, float y2,
         float z2) {
    GL_Pipe(sink, false, r, x1, y1, z1, x2, y2, z2);
}

void CappedBar(platform::MeshSink& sink, float r, float x1, float y1, float z1, float x2, float y2,
               float z2) {
    GL_Pipe(sink, true, r, x1, y1, z1, x2, y2, z2);
}

void CappedFrustum(platform::MeshSink& sink, float r1, float r2, float x1, float y1, float z1,
                   float x2, float y2, float z2, float& top) {
    GL_Pipe(sink, true, r1, x1, y1, z1, x2, y2, z2, r2, &top);
}

void Line(platform::MeshSink& sink, float x1, float y1, float z1, float x2, float y2, float z2) {
    sink.begin(platform::MeshPrimitive::Lines);
    sink.vertex({x1, y1, z1});
    sink.vertex({x2, y2, z2});
    sink.end();
}

}  // namespace plenova::view3d::models
