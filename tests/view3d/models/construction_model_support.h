#pragma once
// Reading the construction and machine models back from a recording sink: round bars (the pipe
// primitive's quad strips) as axis and radius, lines, and quads by their centre.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/vector.h"
#include "support/recording_mesh_sink.h"

namespace plenova::testing {

// A round bar as drawn by the pipe primitive: the centres of its two rings and its radius.
struct RecordedBar {
    geometry::Vec3 a, b;
    float radius = 0;
    int32_t colour = 0;

    float length() const { return geometry::Length(b - a); }
    bool vertical() const { return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f; }
    float zLow() const { return std::min(a.z, b.z); }
    float zHigh() const { return std::max(a.z, b.z); }
};

// Every quad strip whose vertices alternate between two rings of equal size is a bar.
inline std::vector<RecordedBar> BarsOf(const RecordingMeshSink& sink) {
    std::vector<RecordedBar> bars;
    for (const RecordedPrimitive& p : sink.primitives()) {
        if (p.kind != view3d::models::MeshPrimitive::QuadStrip || p.vertices.size() < 6) continue;
        const std::size_t n = p.vertices.size() / 2 - 1;  // the last pair closes the strip
        geometry::Vec3 c1{0, 0, 0}, c2{0, 0, 0};
        for (std::size_t i = 0; i < n; ++i) {
            c1 += p.vertices[2 * i].position;
            c2 += p.vertices[2 * i + 1].position;
        }
        c1 = c1 / float(n);
        c2 = c2 / float(n);
        bars.push_back({c1, c2, geometry::Length(p.vertices[0].position - c1), p.colour});
    }
    return bars;
}

// Bars of one radius (to 0.01).
inline std::vector<RecordedBar> BarsOfRadius(const RecordingMeshSink& sink, float radius) {
    std::vector<RecordedBar> out;
    for (const RecordedBar& b : BarsOf(sink))
        if (std::fabs(b.radius - radius) < 0.01f) out.push_back(b);
    return out;
}

// Lines as two-vertex segments.
inline std::vector<Segment> LinesOf(const RecordingMeshSink& sink) {
    return sink.lines();
}

// Each quad of every Quads primitive: its four corners.
struct RecordedQuad {
    geometry::Vec3 p[4];
    geometry::Vec3 normal;
    int32_t colour = 0;
    float alpha = 1;
    geometry::Vec3 centre() const { return (p[0] + p[1] + p[2] + p[3]) * 0.25f; }
};
inline std::vector<RecordedQuad> QuadsOf(const RecordingMeshSink& sink) {
    std::vector<RecordedQuad> out;
    for (const RecordedPrimitive& p : sink.primitives()) {
        if (p.kind != view3d::models::MeshPrimitive::Quads) continue;
        for (std::size_t i = 0; i + 3 < p.vertices.size(); i += 4) {
            RecordedQuad q;
            for (int k = 0; k < 4; ++k) q.p[k] = p.vertices[i + k].position;
            q.normal = p.vertices[i].normal;
            q.colour = p.colour;
            q.alpha = p.alpha;
            out.push_back(q);
        }
    }
    return out;
}

inline bool Near(float a, float b, float tol = 0.5f) {
    return std::fabs(a - b) <= tol;
}
inline bool Near(const geometry::Vec3& a, const geometry::Vec3& b, float tol = 0.5f) {
    return Near(a.x, b.x, tol) && Near(a.y, b.y, tol) && Near(a.z, b.z, tol);
}
// A bar between the two points in either direction.
inline bool HasBar(const std::vector<RecordedBar>& bars, const geometry::Vec3& a,
                   const geometry::Vec3& b, float tol = 0.5f) {
    return std::any_of(bars.begin(), bars.end(), [&](const RecordedBar& r) {
        return (Near(r.a, a, tol) && Near(r.b, b, tol)) || (Near(r.a, b, tol) && Near(r.b, a, tol));
    });
}

}  // namespace plenova::testing
