/*
 * Sweeps a flat section along an axis by placing its corners at both ends and joining matching
 * corners into faces. Both builders take the same path: a zero size falls back to a single line,
 * MakeAxisFrame supplies the directions and ends the build when it fails, and then the arrays S
 * and E hold the same corner index at the start and the finish. Corner order therefore decides
 * which faces come out, so the corner lists and the face code must change together.
 */
#include "view3d/models/beam_cone.h"

#include <array>
#include <cmath>

#include "view3d/models/construction_common.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

void GL_Beam(MeshSink& sink, bool endFaces, float w, float d, float x1, float y1, float z1,
             float x2, float y2, float z2) {
    if (w == 0 || d == 0) {
        Line(sink, x1, y1, z1, x2, y2, z2);
        return;
    }
    AxisFrame f;
    if (!MakeAxisFrame({x1, y1, z1}, {x2, y2, z2}, f)) return;
    const Vec3 start = f.origin, finish = f.origin + f.length * f.a;
    float a = w / 2, b = d / 2;
    // Neighbouring corners share a side: 0–1 lies on −e2, 1–2 on +e3, 2–3 on +e2 and 3–0 on −e3,
    // which is how the quads below pair corners with normals. With w = 200 and d = 100, corner 0
    // is (−100, −50).
    const std::array<std::array<float, 2>, 4> c{{{-a, -b}, {-a, b}, {a, b}, {a, -b}}};
    std::array<Vec3, 4> S, E;
    for (int i = 0; i < 4; ++i) {
        S[i] = start + f.direction(0, c[i][0], c[i][1]);
        E[i] = finish + f.direction(0, c[i][0], c[i][1]);
    }
    auto quad = [&](const Vec3& n, const Vec3& q1, const Vec3& q2, const Vec3& q3, const Vec3& q4) {
        sink.normal(n);
        sink.vertex(q1);
        sink.vertex(q2);
        sink.vertex(q3);
        sink.vertex(q4);
    };
    const Vec3 e2 = f.c2, e3 = f.c3, e1 = f.a;
    const Vec3 m2 = -e2, m3 = -e3, m1 = -e1;
    sink.begin(MeshPrimitive::Quads);
    quad(m2, S[0], E[0], E[1], S[1]);
    quad(e2, S[2], E[2], E[3], S[3]);
    quad(e3, S[1], E[1], E[2], S[2]);
    quad(m3, S[3], E[3], E[0], S[0]);
    if (endFaces) {
        quad(m1, S[0], S[1], S[2], S[3]);
        quad(e1, E[0], E[1], E[2], E[3]);
    }
    sink.end();
}

void GL_Cone(MeshSink& sink, float p1, float p2, float p3, float p4, float x1, float y1, float z1,
             float x2, float y2, float z2) {
    if (p1 == 0 || p3 == 0) {
        Line(sink, x1, y1, z1, x2, y2, z2);
        return;
    }
    AxisFrame f;
    if (!MakeAxisFrame({x1, y1, z1}, {x2, y2, z2}, f)) return;
    const Vec3 start = f.origin, finish = f.origin + f.length * f.a;
    float a = p1 / 2, c = p2 / 2;
    // Corners run round the outline from the top edge on the axis. Sizes 300, 600, 250 and 550
    // give half-widths of 150 at 0, 300 at −250 and 100 at −800.
    const std::array<std::array<float, 2>, 6> corner{
        {{-a, 0}, {a, 0}, {c, -p3}, {100, -p3 - p4}, {-100, -p3 - p4}, {-c, -p3}}};
    const std::array<std::array<float, 2>, 6> normal{
        {{0, 1}, {0.6f, 0.4f}, {-0.4f, 0.6f}, {0, -1}, {-0.4f, -0.6f}, {0.6f, 0.4f}}};
    std::array<Vec3, 6> S, E;
    for (int i = 0; i < 6; ++i) {
        S[i] = start + f.direction(0, corner[i][0], corner[i][1]);
        E[i] = finish + f.direction(0, corner[i][0], corner[i][1]);
    }
    sink.shadeModel(ShadeModel::Flat);
    sink.begin(MeshPrimitive::QuadStrip);
    // The seventh step returns to corner 0, which closes the strip.
    for (int i = 0; i <= 6; ++i) {
        int k = i % 6;
        sink.normal(f.direction(0, normal[k][0], normal[k][1]));
        sink.vertex(S[k]);
        sink.vertex(E[k]);
    }
    sink.end();
    sink.begin(MeshPrimitive::Polygon);
    sink.normal(-f.a);
    for (const Vec3& v : S) sink.vertex(v);
    sink.end();
    sink.begin(MeshPrimitive::Polygon);
    sink.normal(f.a);
    for (const Vec3& v : E) sink.vertex(v);
    sink.end();
}

}  // namespace plenova::view3d::models
