/*
 * Draws straight bars between two points, as solids for shaded views or as edge lines, with a box,
 * an elliptic or a free polygon section. The functions share one path: an axis frame is made from
 * p1 and p2, the section is placed at distance 0 and at the frame's length, and the two outlines
 * are joined and sent to the sink. When no frame can be made, nothing is emitted. Solids send
 * their sides first and the end caps only on request.
 */
#include "view3d/models/bars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/polygon.h"
#include "shapes/triangulation.h"
#include "view3d/models/pipes.h"

namespace plenova::view3d::models {

namespace {

// Entry i is the outward normal of the side from corner i to corner i + 1 of BoxCorners, so the
// two orders must change together.
constexpr std::array<Vec2, 4> kBoxNormals{Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}};

std::array<Vec2, 4> BoxCorners(float width, float depth) {
    return {Vec2{-width / 2, depth / 2}, Vec2{width / 2, depth / 2}, Vec2{width / 2, -depth / 2},
            Vec2{-width / 2, -depth / 2}};
}

// The normal is sent once and holds for the whole flat face. The default kind needs a convex
// outline, as OpenGL fills only convex polygons reliably; concave caps come here in pieces, as
// fans.
void EmitPolygon(MeshSink& sink, const Vec3& normal, std::span<const Vec3> points,
                 MeshPrimitive kind = MeshPrimitive::Polygon) {
    sink.normal(normal);
    sink.begin(kind);
    sink.vertexRun(points);
    sink.end();
}

// The number of section points both arrays hold, at most n.
int Backed(std::span<const float> DX, std::span<const float> DY, int16_t n) {
    // Tested before the cast, because a negative n would become a huge size_t and leave the choice
    // to the array sizes. With n = 6, five DX and four DY, the result is 4.
    if (n <= 0) return 0;
    return static_cast<int>(std::min<std::size_t>({std::size_t(n), DX.size(), DY.size()}));
}

}  // namespace

void GL_BoxSolid(MeshSink& sink, bool caps, float width, float depth, const Vec3& p1,
                 const Vec3& p2) {
    AxisFrame f;
    if (!MakeAxisFrame(p1, p2, f)) return;
    // The negated comparison also catches NaN. A bar without a real section shrinks to its axis
    // line, and caps are then ignored.
    if (!(width > 0.0f) || !(depth > 0.0f)) {
        sink.normal({0, 0, 1});
        sink.begin(MeshPrimitive::Lines);
        sink.vertex(p1);
        sink.vertex(p2);
        sink.end();
        return;
    }
    const auto corners = BoxCorners(width, depth);
    std::array<Vec3, 4> base, top;
    for (int i = 0; i < 4; ++i) {
        base[i] = f.at(0.0f, corners[i].x, corners[i].y);
        top[i] = f.at(f.length, corners[i].x, corners[i].y);
    }
    sink.begin(MeshPrimitive::Quads);
    for (int i = 0; i < 4; ++i) {
        const int k = (i + 1) % 4;
        sink.normal(f.direction(0.0f, kBoxNormals[i].x, kBoxNormals[i].y));
        sink.vertex(base[i]);
        sink.vertex(top[i]);
        sink.vertex(top[k]);
        sink.vertex(base[k]);
    }
    sink.end();
    if (!caps) return;
    EmitPolygon(sink, -f.a, base);
    EmitPolygon(sink, f.a, top);
}

void GL_BoxEdge(MeshSink& sink, float width, float depth, const Vec3& p1, const Vec3& p2) {
    AxisFrame f;
    if (!MakeAxisFrame(p1, p2, f)) return;
    if (!(width > 0.0f) || !(depth > 0.0f)) {
        GL_Line(sink, p1, p2);
        return;
    }
    const auto corners = BoxCorners(width, depth);
    std::array<Vec3, 4> base, top;
    for (int i = 0; i < 4; ++i) {
        base[i] = f.at(0.0f, corners[i].x, corners[i].y);
        top[i] = f.at(f.length, corners[i].x, corners[i].y);
    }
    // Four long edges here and four around each end below make 12 lines.
    for (int i = 0; i < 4; ++i) GL_Line(sink, base[i], top[i]);
    for (int i = 0; i < 4; ++i) {
        const int k = (i + 1) % 4;
        GL_Line(sink, base[i], base[k]);
        GL_Line(sink, top[i], top[k]);
    }
}

namespace {

struct CylRings {
    std::vector<Vec3> base, top, normals;
};

// Appends to rings, which must therefore come in empty. On success base and top hold n points
// each, while normals holds n + 1 entries: one per point, taken from the base radii, and the axis
// last.
bool MakeCylRings(float ra1, float rb1, float ra2, float rb2, const Vec3& p1, const Vec3& p2,
                  int16_t n, CylRings& rings) {
    AxisFrame f;
    if (n < 1 || !MakeAxisFrame(p1, p2, f)) return false;
    std::vector<float> scratch;
    const RingAngles ring = SingleStepRing(n, scratch);
    for (int i = 0; i < n; ++i) {
        const float c = ring.cos[i], s = ring.sin[i];
        rings.base.push_back(f.at(0.0f, ra1 * c, rb1 * s));
        rings.top.push_back(f.at(f.length, ra2 * c, rb2 * s));
        Vec3 radial = f.direction(0.0f, ra1 * c, rb1 * s), unit{0.707f, 0.707f, 0.0f};
        geometry::Normalize(radial, unit);
        rings.normals.push_back(unit);
    }
    rings.normals.push_back(f.a);  // the axis, for the caps
    return true;
}

}  // namespace

void GL_CylSolid(MeshSink& sink, bool caps, float ra1, float rb1, float ra2, float rb2,
                 const Vec3& p1, const Vec3& p2, int16_t n) {
    CylRings r;
    if (!MakeCylRings(ra1, rb1, ra2, rb2, p1, p2, n, r)) return;
    const Vec3 axis = r.normals.back();
    // A closed strip needs one pair more than the ring has points. For n = 8 that is 18 vertices:
    // i = 0 takes point 7, then i = 1 to 8 take points 0 to 7, so the strip ends on the pair it
    // began with.
    std::vector<MeshVertex> strip(2 * std::size_t(n + 1));
    for (int i = 0; i <= n; ++i) {
        const int k = i == 0 ? n - 1 : i - 1;  // point n for i = 0 closes the strip
        strip[2 * i] = {r.normals[k], r.base[k]};
        strip[2 * i + 1] = {r.normals[k], r.top[k]};
    }
    // Each pair has its own normal, and smooth shading blends them so that the flat facets look
    // round.
    sink.shadeModel(ShadeModel::Smooth);
    sink.begin(MeshPrimitive::QuadStrip);
    sink.normalVertexRun(strip);
    sink.end();
    if (!caps) return;
    EmitPolygon(sink, -axis, r.base);
    EmitPolygon(sink, axis, r.top);
}

// Draws the two end rings only; the curved side gets no lengthwise lines.
void GL_CylEdge(MeshSink& sink, float ra1, float rb1, float ra2, float rb2, const Vec3& p1,
                const Vec3& p2, int16_t n) {
    CylRings r;
    if (!MakeCylRings(ra1, rb1, ra2, rb2, p1, p2, n, r)) return;
    for (int i = 0; i < n; ++i) {
        const int k = (i + 1) % n;
        GL_Line(sink, r.base[i], r.base[k]);
        GL_Line(sink, r.top[i], r.top[k]);
    }
}

void GL_PolySolid(MeshSink& sink, bool caps, std::span<const float> DX, std::span<const float> DY,
                  int16_t n, const Vec3& p1, const Vec3& p2) {
    const int count = Backed(DX, DY, n);
    AxisFrame f;
    if (count < 1 || !MakeAxisFrame(p1, p2, f)) return;
    std::vector<Vec3> base(count), top(count);
    for (int i = 0; i < count; ++i) {
        base[i] = f.at(0.0f, DX[i], DY[i]);
        top[i] = f.at(f.length, DX[i], DY[i]);
    }
    // σ: the side normals point away from the section whatever its winding.
    float sigma = 1.0f;
    if (count >= 2) {
        Vec2 e;
        // The probe point lies one unit to the left of the middle of the first edge. For the
        // square (0,0), (100,0), (100,100), (0,100), e is (1,0) and the probe (50,1) is inside, so
        // sigma becomes -1 and the first side's normal turns from (0,1) to (0,-1), away from the
        // section.
        if (geometry::Normalize(Vec2{DX[1] - DX[0], DY[1] - DY[0]}, e)) {
            const double mx = (DX[0] + DX[1]) / 2.0 - e.y, my = (DY[0] + DY[1]) / 2.0 + e.x;
            sigma = geometry::Check_PointInPolygon(DX.first(count), DY.first(count), count, mx, my,
                                                   0.0) == geometry::kPolyOutside
                        ? 1.0f
                        : -1.0f;
        }
    }
    sink.begin(MeshPrimitive::Quads);
    for (int i = 0; i < count; ++i) {
        const int k = (i + 1) % count;
        const float dv = DX[k] - DX[i], dw = DY[k] - DY[i];
        const float c = std::sqrt(dv * dv + dw * dw);
        // Two equal neighbouring points give c = 0; a fixed direction then avoids the division by
        // zero.
        sink.normal(c > 0.0f ? f.direction(0.0f, -dw / c * sigma, dv / c * sigma)
                             : f.direction(0.0f, 1.0f, 0.0f));
        sink.vertex(base[i]);
        sink.vertex(top[i]);
        sink.vertex(top[k]);
        sink.vertex(base[k]);
    }
    sink.end();
    if (!caps) return;

    std::vector<float> x(DX.begin(), DX.begin() + count), y(DY.begin(), DY.begin() + count);
    if (count >= 3 && GL_PolygonConcave(x, y, static_cast<int16_t>(count))) {
        // Filled again after the concavity test, so that the cutting starts from the section as
        // given.
        x.assign(DX.begin(), DX.begin() + count);
        y.assign(DY.begin(), DY.begin() + count);
        int16_t left = static_cast<int16_t>(count), m = 0;
        std::vector<float> px, py;
        std::vector<Vec3> pieceBase, pieceTop;
        // Each pass asks for one piece of m points and draws it at both ends of the bar. The guard
        // ends the loop even if left never falls below 3: a section of 6 points gets at most 12
        // passes, and a pass without points uses one up too.
        for (int guard = 0; guard < 2 * count && left >= 3; ++guard) {
            if (!GL_Triangulate(x, y, left, px, py, m)) break;
            if (m < 1) continue;
            pieceBase.clear();
            pieceTop.clear();
            for (int k = 0; k < m; ++k) {
                pieceBase.push_back(f.at(0.0f, px[k], py[k]));
                pieceTop.push_back(f.at(f.length, px[k], py[k]));
            }
            EmitPolygon(sink, -f.a, pieceBase, MeshPrimitive::TriangleFan);
            EmitPolygon(sink, f.a, pieceTop, MeshPrimitive::TriangleFan);
        }
        return;
    }
    EmitPolygon(sink, -f.a, base);
    EmitPolygon(sink, f.a, top);
}

// Lines need no side normals, so the winding of the section does not matter here. A section of 6
// points gives 18 lines: 6 along the bar and 6 around each end.
void GL_PolyEdge(MeshSink& sink, std::span<const float> DX, std::span<const float> DY, int16_t n,
                 const Vec3& p1, const Vec3& p2) {
    const int count = Backed(DX, DY, n);
    AxisFrame f;
    if (count < 1 || !MakeAxisFrame(p1, p2, f)) return;
    std::vector<Vec3> base(count), top(count);
    for (int i = 0; i < count; ++i) {
        base[i] = f.at(0.0f, DX[i], DY[i]);
        top[i] = f.at(f.length, DX[i], DY[i]);
    }
    for (int i = 0; i < count; ++i) GL_Line(sink, base[i], top[i]);
    for (int i = 0; i < count; ++i) {
        const int k = (i + 1) % count;
        GL_Line(sink, base[i], base[k]);
        GL_Line(sink, top[i], top[k]);
    }
}

}  // namespace plenova::view3d::models
