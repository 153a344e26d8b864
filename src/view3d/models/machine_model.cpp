/*
 * Builds a catalogue machine from independent parts under one matrix. GL_DrawMachine looks up the
 * model, adds the scene pose to the placement, works out the two turning angles and hands each
 * part record to its builder, which pushes a matrix of its own, draws and pops. The parts share
 * only the angles, the colour and `top`, a running highest z passed to the prism and frustum
 * builders. The label comes last, outside the matrix, so it needs the origin added again.
 */
#include "view3d/models/machine_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/vector3d.h"
#include "shapes/machine_geometry.h"
#include "view3d/models/construction_common.h"

namespace plenova::view3d::models {

using document::BuhinData;
using geometry::Vec3;

namespace {

// Pushes the matrix and turns by the part's direction.
void OpenPart(MeshSink& s, const PartAngles& angles, int16_t rotNo) {
    // The caller has to pop the matrix. The turn is about z, so heights in the part's frame are
    // also heights above the machine's origin.
    s.pushMatrix();
    s.rotate(angles.of(rotNo), {0, 0, 1});
}

// Unit normal of the plane through three points (counter-clockwise side); (0, 0, 1) when they do
// not span a plane.
Vec3 Normal3(const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 n{0, 0, 1};
    // Returns the literal and not n, so the result does not depend on what a failed call leaves in
    // n.
    if (geometry::Get3D_Normal(a, b, c, n) != 0) return {0, 0, 1};
    return n;
}

// The stadium outline of a track side (top edge, front half-circle down, bottom edge, rear
// half-circle up) at y, points every 30°.
void TrackOutline(MeshSink& s, float halfL, float m, float y, float ny) {
    // With halfL = 2000 and m = 500 the points run from (2000, 1000) through (2500, 500) to (2000,
    // 0), then from (−2000, 0) round the rear. Both loops include 180°, which makes the bottom
    // edge; closing the polygon makes the top one.
    s.begin(MeshPrimitive::Polygon);
    s.normal({0, ny, 0});
    for (int deg = 0; deg <= 180; deg += 30)
        s.vertex({halfL + m * SinDeg(deg), y, m + m * CosDeg(deg)});
    for (int deg = 180; deg <= 360; deg += 30)
        s.vertex({-halfL + m * SinDeg(deg), y, m + m * CosDeg(deg)});
    s.end();
}

}  // namespace

void GL_MacWheels(MeshSink& s, const document::BuhinWheelData& w, const PartAngles& angles,
                  int32_t colour) {
    OpenPart(s, angles, w.RotNo);
    s.shadeModel(ShadeModel::Smooth);
    s.material(colour, PartAlpha(w.Alpha));
    const float R = w.WheelD / 2;
    // The record's Z is the underside of the wheel, so the axle centre lies one radius higher.
    const float cxz = w.Z + R;
    auto rim = [&](int deg, float y) {
        return Vec3{w.X + R * SinDeg(deg), y, cxz + R * CosDeg(deg)};
    };
    // Gauge is measured between wheel centres, and Y is negated: a gauge of 2000 with Y = 100
    // gives centres at −1100 and 900.
    for (float centre : {-w.Gauge / 2 - w.Y, w.Gauge / 2 - w.Y}) {
        const float y0 = centre - w.WheelW / 2, y1 = centre + w.WheelW / 2;
        s.begin(MeshPrimitive::QuadStrip);
        // Running to 360 repeats the first pair of points, which closes the strip.
        for (int deg = 0; deg <= 360; deg += 10) {
            s.normal({SinDeg(deg), 0, CosDeg(deg)});
            s.vertex(rim(deg, y0));
            s.vertex(rim(deg, y1));
        }
        s.end();
        for (float y : {y0, y1}) {
            s.begin(MeshPrimitive::Polygon);
            // The exact comparison works because y is a copy of y0 or y1.
            s.normal({0, y == y0 ? -1.0f : 1.0f, 0});
            for (int deg = 0; deg <= 360; deg += 10) s.vertex(rim(deg, y));
            s.end();
        }
    }
    // The axle has a fixed radius of 100 and ends at the middle of each wheel's width, so it is
    // drawn without end caps.
    const float ya = -w.Gauge / 2 - w.Y, yb = w.Gauge / 2 - w.Y;
    s.begin(MeshPrimitive::QuadStrip);
    for (int deg = 0; deg <= 360; deg += 30) {
        const float sn = SinDeg(deg), cs = CosDeg(deg);
        s.normal({sn, 0, cs});
        s.vertex({w.X + 100 * sn, ya, cxz + 100 * cs});
        s.vertex({w.X + 100 * sn, yb, cxz + 100 * cs});
    }
    s.end();
    s.popMatrix();
}

void GL_MacCrawler(MeshSink& s, const document::BuhinCrawlerData& c, const PartAngles& angles) {
    if (c.TrackL == 0) return;
    s.pushMatrix();
    // The offset is applied before the turn, so the pair turns about its own centre (X, Y, Z) and
    // that centre stays put. The builders that use OpenPart turn first, and their offsets swing
    // round the origin.
    s.translate({c.X, c.Y, c.Z});
    s.rotate(angles.of(c.RotNo), {0, 0, 1});
    s.shadeModel(ShadeModel::Flat);
    s.material(kMachineDarkGrey, PartAlpha(c.Alpha));
    // TrackL is the straight run only; the half-circles add m at each end, for an overall length
    // of TrackL + TrackH.
    const float hl = c.TrackL / 2, w = c.TrackW, m = c.TrackH / 2;
    for (float side : {-1.0f, 1.0f}) {
        // Gauge is measured between track centre lines. A gauge of 3000 with a width of 600 puts
        // the inner face at 1200 and the outer one at 1800, mirrored for side −1.
        const float f = side * (c.Gauge / 2 - w / 2);  // inner face
        const float g = f + side * w;                  // outer face
        // Sorting the faces gives both tracks the same vertex order although f and g swap order on
        // side −1.
        const float ylo = std::min(f, g), yhi = std::max(f, g);
        s.begin(MeshPrimitive::Quads);
        s.normal({0, 0, -1});
        for (Vec3 v : {Vec3{-hl, ylo, 0}, Vec3{hl, ylo, 0}, Vec3{hl, yhi, 0}, Vec3{-hl, yhi, 0}})
            s.vertex(v);
        s.normal({0, 0, 1});
        for (Vec3 v : {Vec3{-hl, ylo, c.TrackH}, Vec3{-hl, yhi, c.TrackH}, Vec3{hl, yhi, c.TrackH},
                       Vec3{hl, ylo, c.TrackH}})
            s.vertex(v);
        s.end();
        for (float dir : {-1.0f, 1.0f}) {
            s.begin(MeshPrimitive::QuadStrip);
            for (int deg = 0; deg <= 180; deg += 30) {
                const float sn = SinDeg(deg), cs = CosDeg(deg);
                s.normal({dir * sn, 0, cs});
                s.vertex({dir * (hl + m * sn), f, m + m * cs});
                s.vertex({dir * (hl + m * sn), g, m + m * cs});
            }
            s.end();
        }
        // The side discs are set in from the belt edges. For the track above they lie at 1275 and
        // 1695, so the belt stands out past them on both faces.
        TrackOutline(s, hl, m, f + side * w / 8, -side);
        TrackOutline(s, hl, m, g - side * (30 + w / 8), side);
        s.begin(MeshPrimitive::Quads);
        s.normal({0, side, 0});
        const float xa = -hl + 0.8f * m, xb = hl + 0.7f * m;
        for (Vec3 v : {Vec3{xa, g, 0.5f * m}, Vec3{xb, g, 0.5f * m}, Vec3{xb, g, 1.5f * m},
                       Vec3{xa, g, 1.5f * m}})
            s.vertex(v);
        s.end();
        // The end wheels have radius 0.8 m and stop 20 short of the outer face: in front of the
        // side disc, but behind the plane of the panel just drawn.
        for (float x : {-hl, hl}) CappedBar(s, 0.8f * m, x, g - side * 20, m, x, f, m);
    }
    s.popMatrix();
}

void GL_MacPrism(MeshSink& s, const document::BuhinPolygonData& p, const PartAngles& angles,
                 int32_t colour, float& top) {
    int32_t n = p.Num;
    // The stored count is limited by what each coordinate array holds, so a short array shortens
    // the outline instead of being read past its end.
    for (const auto* a : {&p.X, &p.Y, &p.Z}) n = std::min(n, OneBasedCount(*a));
    if (n < 3) return;
    std::vector<Vec3> P(n);
    for (int32_t i = 0; i < n; ++i) P[i] = {p.X(i + 1), p.Y(i + 1), p.Z(i + 1)};
    const Vec3 V{p.DX, p.DY, p.DZ};
    const float vl = geometry::Length(V);
    // With no extrusion there is no direction to normalise, and straight up stands in.
    const Vec3 u = vl > 0 ? V / vl : Vec3{0, 0, 1};

    OpenPart(s, angles, p.RotNo);
    s.shadeModel(p.Smooth != 0 ? ShadeModel::Smooth : ShadeModel::Flat);
    s.material(colour, PartAlpha(p.Alpha));
    Vec3 nt = Normal3(P[0], P[1], P[2]);
    // The outline may be stored in either winding. Turning the normal along the extrusion makes nt
    // right for the far face and −nt for the base.
    if (geometry::Dot(nt, u) < 0) nt = -nt;
    s.begin(MeshPrimitive::Polygon);
    s.normal(nt);
    for (const Vec3& q : P) s.vertex(q + V);
    s.end();
    s.begin(MeshPrimitive::Polygon);
    s.normal(-nt);
    for (const Vec3& q : P) s.vertex(q);
    s.end();

    // One orientation for every side, chosen from the first edge against the polygon's bulge.
    float sign = 1;
    // Points outwards at corner P[1], provided that corner is convex. For the square (0,0),
    // (10,0), (10,10), (0,10) extruded upwards it is (5, −5); the first side's normal is (0, −1),
    // the dot product is positive and sign stays 1. The clockwise square gives −1. Three points in
    // line give no bulge and keep 1.
    Vec3 mid = P[1] - (P[0] + P[2]) * 0.5f;
    const float ml = geometry::Length(mid);
    if (vl > 0 && ml > 0) {
        const Vec3 s1 = Normal3(P[0], P[1], P[1] + V);
        sign = geometry::Dot(s1, mid / ml) > 0 ? 1.0f : -1.0f;
    }
    s.begin(MeshPrimitive::Quads);
    for (int32_t i = 0; i < n; ++i) {
        const Vec3& a = P[i];
        const Vec3& b = P[(i + 1) % n];
        s.normal(sign * Normal3(a, b, b + V));
        s.vertex(a);
        s.vertex(a + V);
        s.vertex(b + V);
        s.vertex(b);
    }
    s.end();
    s.popMatrix();
    // Both ends are checked because the extrusion may point downwards.
    for (const Vec3& q : P) top = std::max({top, q.z, q.z + V.z});
}

void GL_MacFrustum(MeshSink& s, const document::BuhinConeData& c, const PartAngles& angles,
                   int32_t colour, float& top) {
    OpenPart(s, angles, c.RotNo);
    s.material(colour, PartAlpha(c.Alpha));
    // The record's R values are halved, so they hold diameters.
    CappedFrustum(s, c.R[0] / 2, c.R[1] / 2, c.X[0], c.Y[0], c.Z[0], c.X[1], c.Y[1], c.Z[1], top);
    s.popMatrix();
}

void GL_MacLine(MeshSink& s, const document::BuhinPipeData& p, const PartAngles& angles,
                int32_t colour) {
    OpenPart(s, angles, p.RotNo);
    // PipeSize is used as the alpha here; the size argument of Bar below is a fixed 0.
    s.material(colour, PartAlpha(p.PipeSize));
    Bar(s, 0, p.X[0], -p.Y[0], p.Z[0], p.X[1], -p.Y[1], p.Z[1]);
    s.popMatrix();
}

void GL_DrawMachine(MeshSink& sink, const document::MachineData& m,
                    const document::Catalogues& catalogues, const MachineScene& scene,
                    int32_t machineIndex) {
    const BuhinData* model = plan::Machine_Model(m, catalogues);
    if (model == nullptr) return;
    const MachinePose pose = Machine_ScenePose(scene, machineIndex);
    const Vec3 origin{m.X1 + pose.MoveX, m.Y1 + pose.MoveY, m.Takasa + pose.ClimbHeight};
    PartAngles angles;
    // Both angles are plan directions from the machine's point, each with its own pose turn.
    // BodyAngle is not added to the upper body, so turning the lower body alone leaves the upper
    // one where it was.
    angles.Deg[0] = GL_AngleDeg(m.X1, m.Y1, m.X2, m.Y2) + pose.BodyAngle;
    angles.Deg[1] = GL_AngleDeg(m.X1, m.Y1, m.X3, m.Y3) + pose.UpperAngle;
    const int32_t colour = m.PaintCr;

    sink.pushMatrix();
    sink.translate(origin);
    float top = 0;
    // Records are numbered from 1. This loop and those below stop at the first index the array
    // does not hold, even when the stored count is higher.
    for (int32_t i = 1; i <= model->Part2Num && model->Part2.contains(i); ++i)
        GL_MacWheels(sink, model->Part2(i), angles, colour);
    for (int32_t i = 1; i <= model->Part3Num && model->Part3.contains(i); ++i)
        GL_MacCrawler(sink, model->Part3(i), angles);
    for (int32_t i = 1; i <= model->Part1Num && model->Part1.contains(i); ++i)
        GL_MacArm(sink, model->Part1(i), angles, colour);
    for (int32_t i = 1; i <= model->PolyNum && model->Poly.contains(i); ++i)
        GL_MacPrism(sink, model->Poly(i), angles, colour, top);
    for (int32_t i = 1; i <= model->ConeNum && model->Cone.contains(i); ++i)
        GL_MacFrustum(sink, model->Cone(i), angles, colour, top);
    for (int32_t i = 1; i <= model->PipeNum && model->Pipe.contains(i); ++i)
        GL_MacLine(sink, model->Pipe(i), angles, colour);
    sink.popMatrix();
    if (!scene.Moving)
        sink.machineLabel({origin.x, origin.y, origin.z + top}, machineIndex, 0.5f, 1.5f);
    // The wheels and smooth prisms switch the shading, so flat is set again for whatever is drawn
    // next.
    sink.shadeModel(ShadeModel::Flat);
}

}  // namespace plenova::view3d::models
