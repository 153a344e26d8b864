/*
 * Builds one wall segment: the plan corners from its centre line and width, then the faces and the
 * outline sent to a MeshSink. GL_WallFootprint runs first; GL_WallSolid and GL_WallEdge both rely
 * on the corner order it lays down. They hang the lower corners Hh under the top ones, and with Hh
 * under 10 they draw the top alone.
 */
#include "view3d/models/walls.h"

#include <array>
#include <cmath>

#include "geometry/vector3d.h"
#include "view3d/models/pipes.h"

namespace plenova::view3d::models {

void GL_WallFootprint(float W, const Vec3& S, const Vec3& E, WallFootprint& footprint) {
    const float dx = E.x - S.x, dy = E.y - S.y;
    const float l = std::sqrt(dx * dx + dy * dy);
    // Written as a negated test so that a NaN length returns too, before the division by l.
    if (!(l > 0.0f)) return;
    // With W 200, S (0, 0) and E (1000, 0), l is 1000 and the offset (0, 100), so the corners are
    // (0, -100), (0, 100), (1000, 100) and (1000, -100).
    const float ox = (W / 2.0f) * -dy / l, oy = (W / 2.0f) * dx / l;
    footprint.corner = {Vec3{S.x - ox, S.y - oy, S.z}, Vec3{S.x + ox, S.y + oy, S.z},
                        Vec3{E.x + ox, E.y + oy, E.z}, Vec3{E.x - ox, E.y - oy, E.z}};
}

namespace {

Vec3 Below(const Vec3& p, float Hh) {
    return {p.x, p.y, p.z - Hh};
}

}  // namespace

void GL_WallSolid(MeshSink& sink, float Hh, const WallFootprint& footprint) {
    const auto& c = footprint.corner;
    Vec3 N{0.0f, 0.0f, 1.0f};
    geometry::Get3D_Normal(c[0], c[1], c[2], N);
    const float sigma = N.z < 0.0f ? 1.0f : -1.0f;  // σ·N points down
    const bool body = Hh >= 10.0f;
    if (body) {
        // Sides 0, 1, 2, 3 and 0 again to close the strip; the closing side's normal is the
        // first one's.
        std::array<Vec3, 4> sides;
        for (int i = 0; i < 4; ++i) {
            // Side i runs from the corner before it to corner i: side 0 from corner 3 to 0. Under
            // flat shading a strip's quad takes the normal given with its last vertex, so the
            // normal sent at corner i belongs to the quad that ends there.
            const int p = (i + 3) % 4;
            sides[i] = {0.0f, 0.0f, 1.0f};
            geometry::Get3D_Normal({c[p].x, c[p].y, c[i].z - Hh}, {c[p].x, c[p].y, c[i].z}, c[i],
                                   sides[i]);
        }
        sink.begin(MeshPrimitive::QuadStrip);
        for (int step = 0; step <= 4; ++step) {
            const int i = step % 4;
            sink.normal(sigma * sides[i]);
            sink.vertex(Below(c[i], Hh));
            sink.vertex(c[i]);
        }
        sink.end();
        sink.normal(sigma * N);
        sink.begin(MeshPrimitive::Polygon);
        for (const Vec3& p : c) sink.vertex(Below(p, Hh));
        sink.end();
    }
    sink.normal(-sigma * N);
    sink.begin(MeshPrimitive::Polygon);
    for (const Vec3& p : c) sink.vertex(p);
    sink.end();
}

void GL_WallEdge(MeshSink& sink, float Hh, const WallFootprint& footprint, WallPosition position) {
    const auto& c = footprint.corner;
    const bool body = Hh >= 10.0f;
    if (position != WallPosition::Middle && body) {
        // Corners 0 and 1 stand at the start end, 2 and 3 at the far end.
        const int a = position == WallPosition::First ? 0 : 2;
        for (int k = a; k < a + 2; ++k) GL_Line(sink, Below(c[k], Hh), c[k]);
    }
    // Edge 1 (index 0) is the start end, edge 3 (index 2) the far end.
    auto skipped = [position](int edge) {
        switch (position) {
            case WallPosition::First:
                return edge == 2;
            case WallPosition::Last:
                return edge == 0;
            case WallPosition::Middle:
                return edge == 0 || edge == 2;
        }
        return false;
    };
    for (bool bottom : {true, false}) {
        if (bottom && !body) continue;
        const float drop = bottom ? Hh : 0.0f;
        for (int k = 0; k < 4; ++k) {
            if (skipped(k)) continue;
            GL_Line(sink, Below(c[k], drop), Below(c[(k + 1) % 4], drop));
        }
    }
}

}  // namespace plenova::view3d::models
