/*
 * Draws a wheeled crane into a MeshSink from its catalogue model, the machine's placed points and
 * the current pose. Tyres, lower parts and outriggers go in a frame turned to the carrier's
 * heading; the upper parts, boom, ropes and hook go in frames turned to the slew heading, with a
 * further tilted frame for the boom sections. Every pushed matrix is popped before the label,
 * which is placed in scene coordinates. A material stays in force across these frames, so the
 * order of material calls and parts decides the colours.
 */
#include "view3d/models/rough_terrain_crane_model.h"

#include <algorithm>
#include <cmath>

#include "shapes/machine_geometry.h"
#include "view3d/models/beam_cone.h"
#include "view3d/models/construction_common.h"
#include "view3d/models/crawler_crane_model.h"

namespace plenova::view3d::models {

using document::RCraneSpec;
using geometry::Vec3;

namespace {

// One tyre: tread, outer sidewall, recess and hub; `side` −1 for the tyre on −y, +1 on +y.
void Tyre(MeshSink& s, float x, float ty, float w, float R, float side) {
    // ty is the distance of the tyre's middle from the centreline, and side mirrors it. With ty =
    // 1000, w = 400 and side = -1, outer is -1200, inner -800 and recess -1100, always 100 in from
    // the outer face.
    const float outer = side * (ty + w / 2);
    const float inner = outer - side * w;
    const float recess = outer - side * 100;
    // Angle 0 is the top of the tyre and the centre is at height R, so the tread touches z = 0 of
    // the carrier frame.
    auto at = [&](int deg, float radius, float y) {
        return Vec3{x - radius * SinDeg(deg), y, R + radius * CosDeg(deg)};
    };
    auto radial = [&](int deg) { return Vec3{-SinDeg(deg), 0, CosDeg(deg)}; };
    s.begin(MeshPrimitive::QuadStrip);
    // Runs to 360 inclusive, since a quad strip does not close itself: the last pair repeats the
    // first.
    for (int deg = 0; deg <= 360; deg += 10) {
        s.normal(radial(deg));
        s.vertex(at(deg, R, outer));
        s.vertex(at(deg, R, inner));
    }
    s.end();
    s.begin(MeshPrimitive::QuadStrip);
    s.normal({0, side, 0});
    for (int deg = 0; deg <= 360; deg += 10) {
        s.vertex(at(deg, R, outer));
        s.vertex(at(deg, R / 2, outer));
    }
    s.end();
    s.begin(MeshPrimitive::QuadStrip);
    for (int deg = 0; deg <= 360; deg += 10) {
        s.normal(-radial(deg));  // facing into the recess
        s.vertex(at(deg, R / 2, outer));
        s.vertex(at(deg, R / 2, recess));
    }
    s.end();
    s.begin(MeshPrimitive::Polygon);
    s.normal({0, side, 0});
    for (int deg = 0; deg <= 330; deg += 10) s.vertex(at(deg, R / 2, recess));
    s.end();
}

// A box with top (x t0..t1 at zt), bottom (x b0..b1 at zb), two sides at ±hw and a front from
// (t1, zt) to (b1, zb); no back face.
void BoomBox(MeshSink& s, float t0, float t1, float zt, float b0, float b1, float zb, float hw) {
    s.begin(MeshPrimitive::Quads);
    s.normal({0, 0, 1});
    for (Vec3 v : {Vec3{t0, -hw, zt}, Vec3{t1, -hw, zt}, Vec3{t1, hw, zt}, Vec3{t0, hw, zt}})
        s.vertex(v);
    s.normal({0, 0, -1});
    for (Vec3 v : {Vec3{b0, -hw, zb}, Vec3{b0, hw, zb}, Vec3{b1, hw, zb}, Vec3{b1, -hw, zb}})
        s.vertex(v);
    for (float y : {-hw, hw}) {
        s.normal({0, y < 0 ? -1.0f : 1.0f, 0});
        for (Vec3 v : {Vec3{t0, y, zt}, Vec3{t1, y, zt}, Vec3{b1, y, zb}, Vec3{b0, y, zb}})
            s.vertex(v);
    }
    // The front edge runs from top to bottom along (dx, dz), and (-dz, dx) is square to it,
    // pointing forward when the bottom is below the top. With dx = 200 and dz = -600 the normal is
    // about (0.95, 0, 0.32), forward and slightly up. A front of no height or slope falls back to
    // +X.
    const float dx = b1 - t1, dz = zb - zt, len = std::hypot(dx, dz);
    s.normal(len > 0 ? Vec3{-dz / len, 0, dx / len} : Vec3{1, 0, 0});
    for (Vec3 v : {Vec3{t1, -hw, zt}, Vec3{b1, -hw, zb}, Vec3{b1, hw, zb}, Vec3{t1, hw, zt}})
        s.vertex(v);
    s.end();
}

// Builds the beam from Y0 to Y1 with its top at 900 and its underside at 900 - depth, then the
// jack at JackY. Only the Y1 end gets a face. Heights are in the carrier frame, so z = 0 is the
// level the tyres stand on.
void OutriggerBeam(MeshSink& s, const Outrigger& o, float hw, float depth) {
    const float x0 = o.X - hw, x1 = o.X + hw, zl = 900 - depth, zh = 900;
    const float ya = o.Y0, yb = o.Y1;
    const float out = yb >= ya ? 1.0f : -1.0f;
    s.begin(MeshPrimitive::Quads);
    s.normal({0, 0, 1});
    for (Vec3 v : {Vec3{x0, ya, zh}, Vec3{x1, ya, zh}, Vec3{x1, yb, zh}, Vec3{x0, yb, zh}})
        s.vertex(v);
    s.normal({0, 0, -1});
    for (Vec3 v : {Vec3{x0, ya, zl}, Vec3{x0, yb, zl}, Vec3{x1, yb, zl}, Vec3{x1, ya, zl}})
        s.vertex(v);
    s.normal({-1, 0, 0});
    for (Vec3 v : {Vec3{x0, ya, zl}, Vec3{x0, ya, zh}, Vec3{x0, yb, zh}, Vec3{x0, yb, zl}})
        s.vertex(v);
    s.normal({1, 0, 0});
    for (Vec3 v : {Vec3{x1, ya, zl}, Vec3{x1, yb, zl}, Vec3{x1, yb, zh}, Vec3{x1, ya, zh}})
        s.vertex(v);
    s.normal({0, out, 0});
    for (Vec3 v : {Vec3{x0, yb, zl}, Vec3{x0, yb, zh}, Vec3{x1, yb, zh}, Vec3{x1, yb, zl}})
        s.vertex(v);
    s.end();
    // The jack is drawn in two pieces, below and above the beam, leaving out the stretch inside
    // it.
    Bar(s, hw, o.X, o.JackY, 0, o.X, o.JackY, zl);
    CappedBar(s, hw, o.X, o.JackY, 900, o.X, o.JackY, 1400);
}

}  // namespace

// Only the upper end is limited: 28000 plus an extension of 3000 against a maximum of 30000 gives
// 30000, while a negative extension shortens the boom freely.
float RoughCrane_BoomLength(const RCraneSpec& model, int32_t boomLength, float extension) {
    const float L = static_cast<float>(boomLength) + extension;
    return L > model.BoomMaxLength ? model.BoomMaxLength : L;
}

// The beam starts at Y0 and runs towards the opposite side. With Y0 = 1000, CarWidth = 2600 and
// out = 2000, Y1 is 1000 - 2300 = -1300; an OutWidth of 300 puts the jack at -1150, so that its
// outer edge is flush with the beam end. Y0 = 0 gives no direction, and the beam has no length.
Outrigger RoughCrane_Outrigger(const RCraneSpec& model, int i, float out) {
    Outrigger o;
    o.X = model.OutPosX.at(i);
    o.Y0 = model.OutPosY.at(i);
    const float s = o.Y0 > 0 ? 1.0f : o.Y0 < 0 ? -1.0f : 0.0f;
    o.Y1 = o.Y0 - s * (model.CarWidth + out) / 2;
    o.JackY = o.Y1 + s * model.OutWidth / 2;
    return o;
}

void GL_DrawRoughCrane(MeshSink& sink, const document::MachineData& m,
                       const document::Catalogues& catalogues, const MachineScene& scene,
                       int32_t machineIndex) {
    const RCraneSpec* model = plan::RCrane_Model(m, catalogues);
    // Returns before anything reaches the sink, so a machine without a model leaves the drawing
    // state as it was.
    if (model == nullptr) return;

    sink.material(m.PaintCr, 1.0f);
    const MachinePose pose = Machine_ScenePose(scene, machineIndex);
    const float cx = m.X1 + pose.MoveX, cy = m.Y1 + pose.MoveY;
    const float base = m.Takasa + 10 + pose.ClimbHeight;
    // Both headings are measured from point 1 in the plan, to point 2 for the carrier and to point
    // 3 for the upper part. They are independent, which is why the slew frame below is pushed
    // afresh and not nested in the carrier's, where the two angles would add up.
    const float carrierDir = GL_SegAngleDeg(m.X1, m.Y1, m.X2, m.Y2) + pose.BodyAngle;
    const float slewDir = GL_SegAngleDeg(m.X1, m.Y1, m.X3, m.Y3) + pose.UpperAngle;
    const float a = m.BoomAngle + pose.BoomAngle;
    // The pose's extension counts only while the pose is active; the other pose values are added
    // in either case.
    const float d =
        pose.Active ? RoughCrane_ClampExtension(*model, m.BoomLength, pose.BoomExtend) : 0.0f;
    const float hook = pose.WireLength;

    sink.shadeModel(ShadeModel::Smooth);
    sink.pushMatrix();
    sink.translate({cx, cy, base});
    sink.rotate(carrierDir, {0, 0, 1});
    sink.material(kMachineBlack, 1.0f);
    // Stops at the stated count or at the end of the array, whichever comes first. The sign of
    // TreadY is dropped because both sides are drawn from one record.
    for (int32_t i = 1; i <= model->AxleNum && model->Axle.contains(i); ++i) {
        const document::RcAxleData& ax = model->Axle(i);
        for (float side : {-1.0f, 1.0f})
            Tyre(sink, ax.AxleX, std::fabs(ax.TreadY), ax.TyreWidth, ax.TyreHalfLength, side);
    }
    sink.material(m.PaintCr, 1.0f);
    for (int32_t i = 1; i <= model->LowerNum && model->Lower.contains(i); ++i)
        GL_CranePart(sink, model->Lower(i));
    for (int i = 0; i < 4; ++i)
        OutriggerBeam(sink, RoughCrane_Outrigger(*model, i, m.Out), model->OutWidth / 2,
                      model->OutDepth);
    sink.popMatrix();

    sink.pushMatrix();
    sink.translate({cx, cy, base});
    sink.rotate(slewDir, {0, 0, 1});
    GL_CranePart(sink, model->Body);
    for (int32_t i = 1; i <= model->UpperNum && model->Upper.contains(i); ++i)
        GL_CranePart(sink, model->Upper(i));
    sink.popMatrix();

    sink.pushMatrix();
    sink.translate({cx, cy, base});
    sink.rotate(slewDir, {0, 0, 1});
    const float L = RoughCrane_BoomLength(*model, m.BoomLength, d);
    const float bx = model->BoomFootX, bz = model->BoomFootZ, baseL = model->BoomBaseLength;
    const float b = model->BoomWidth / 2, h = model->RcSize2;
    // Drawn before the boom's own matrix is pushed, so its far end is worked out by hand in the
    // slew frame. At a = 0 it is (bx + baseL, 0, bz - h), on the underside of the base section.
    CappedBar(sink, 70, 0, -800, 1500, bx + baseL * CosDeg(a), 0, bz + baseL * SinDeg(a) - h);
    sink.pushMatrix();
    sink.translate({bx, 0, bz});
    // A positive turn about +Y would dip the boom's +X axis, so the angle is negated to raise it.
    sink.rotate(-a, {0, 1, 0});
    // The joint of the two inner sections lies halfway between the base section's end and the tip:
    // baseL = 8000 and L = 20000 give F = 14000. The inner sections step in by 50 and then 100 at
    // top, bottom and both sides, so each fits inside the one before.
    const float F = (baseL + L) / 2;
    BoomBox(sink, 0, baseL, 0, 0, baseL + 200, -h, b);
    BoomBox(sink, F - 300, F, 0, F - 100, F + 200, -h, b);
    sink.material(kMachineDarkGrey, 1.0f);
    BoomBox(sink, baseL, F, -50, baseL, F + 200, -(h - 50), b - 50);
    BoomBox(sink, F, L, -100, F, L, -(h - 100), b - 100);
    sink.popMatrix();

    // The ropes hang straight down whatever the boom angle, so the head is computed in the slew
    // frame after the tilt is popped. With bx = 0, bz = 2000, L = 10000, a = 60 and b = 400, Q is
    // 5000 and P about 10360; a wire length of 3000 then puts zb at 6860.
    const float Q = bx + L * CosDeg(a), P = bz + L * SinDeg(a) - (b - 100);
    const float zb = P - 500 - hook;
    const float ry = 0.7f * (b - 100);
    // Popping the matrix did not restore the material, so the ropes are still dark grey; the paint
    // colour returns just after them.
    for (float y : {-ry, ry}) Line(sink, Q, y, P, Q, y, zb);
    sink.material(m.PaintCr, 1.0f);
    GL_Cone(sink, 200, 500, 150, 450, Q - 50, 0, zb, Q + 50, 0, zb);
    GL_CraneHook(sink, Q, zb);
    sink.popMatrix();

    if (!scene.Moving) sink.machineLabel({cx, cy, base}, machineIndex, 3, 4);
    // Undoes the smooth shading chosen at the start, so that what is drawn next begins flat.
    sink.shadeModel(ShadeModel::Flat);
}

}  // namespace plenova::view3d::models
