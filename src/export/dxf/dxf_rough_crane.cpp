/*
 * Draws a rough-terrain crane from its placed record and its catalogue entry as three groups
 * sharing one origin. The carrier is turned towards the second point of the record, the upper body
 * and the boom towards the third, so the upper part can slew against the carrier. Inside the boom
 * group a nested group tilts the telescopic boom, while the hook block stays outside that tilt and
 * hangs upright. Each group opened must be closed again in the same order, or later parts would be
 * placed in the wrong frame.
 */
#include "export/dxf/dxf_rough_crane.h"

#include <algorithm>
#include <array>

#include "export/dxf/dxf_crawler_crane.h"
#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_solids.h"
#include "shapes/machine_geometry.h"
#include "view3d/models/construction_common.h"
#include "view3d/models/rough_terrain_crane_model.h"

namespace plenova::exports::dxf {

namespace {

using document::RCraneSpec;
using view3d::models::CosDeg;
using view3d::models::SinDeg;

// Shortens the calls below to four corner points; they must follow each other around the face.
void Face(DxfModel& m, int32_t b, PointXYZ p, PointXYZ q, PointXYZ r, PointXYZ s) {
    Dxf_Face4B(m, b, p.X, p.Y, p.Z, q.X, q.Y, q.Z, r.X, r.Y, r.Z, s.X, s.Y, s.Z);
}

// One box section of the boom from x0 to x1 at the top (z = zt), its bottom edge (z = zb) from
// x0b to x1b, half width w: top, bottom, the two sides and the end at x1.
void BoxSection(DxfModel& m, int32_t b, float x0, float x1, float x0b, float x1b, float w, float zt,
                float zb) {
    Face(m, b, {x0, -w, zt}, {x1, -w, zt}, {x1, w, zt}, {x0, w, zt});
    Face(m, b, {x0b, -w, zb}, {x1b, -w, zb}, {x1b, w, zb}, {x0b, w, zb});
    for (const float y : {-w, w}) Face(m, b, {x0, y, zt}, {x1, y, zt}, {x1b, y, zb}, {x0b, y, zb});
    // The end slopes when x1 and x1b differ, as on the base section, whose bottom edge runs 200
    // further than its top. No face is written at x0, so that end stays open.
    Face(m, b, {x1, -w, zt}, {x1, w, zt}, {x1b, w, zb}, {x1b, -w, zb});
}

// The telescopic boom in the frame of its foot pin (x along the boom, its top faces at z = 0,
// −50 and −100), with the head and its two sheaves.
void TelescopicBoom(DxfModel& m, int32_t b, float w, float h, float lb, float lc) {
    // The second stage ends halfway between base length and full length: lb = 8000 and lc = 30000
    // give lm = 19000. Each stage is 50 narrower per side and 50 further in at top and bottom than
    // the one before, so it appears to slide out of it.
    const float lm = (lb + lc) / 2;
    BoxSection(m, b, 0, lb, 0, lb + 200, w, 0, -h);                  // base section
    BoxSection(m, b, lm - 300, lm, lm - 100, lm + 200, w, 0, -h);    // its collar
    BoxSection(m, b, lb, lm, lb, lm + 200, w - 50, -50, -(h - 50));  // second stage
    BoxSection(m, b, lm, lc, lm, lc, w - 100, -100, -(h - 100));     // third stage
    // The head reaches 200 below the base section's underside and 200 beyond the last stage; both
    // sheaves sit at the middle of that length.
    const float wh = w - 50, zt = -100, zb = -h - 200, x0 = lc, x1 = lc + 200;
    Face(m, b, {x0, -wh, zt}, {x1, -wh, zt}, {x1, wh, zt}, {x0, wh, zt});
    Face(m, b, {x0, -wh, zb}, {x1, -wh, zb}, {x1, wh, zb}, {x0, wh, zb});
    for (const float x : {x1, x0}) Face(m, b, {x, -wh, zt}, {x, -wh, zb}, {x, wh, zb}, {x, wh, zt});
    for (const float y : {-wh, wh}) Face(m, b, {x0, y, zt}, {x1, y, zt}, {x1, y, zb}, {x0, y, zb});
    const float xs = lc + 100, ys = w - 90;
    Dxf_Pipe(m, b, true, 200, {xs, -ys, -200}, {xs, ys, -200}, 20);
    Dxf_Pipe(m, b, true, 150, {xs, -ys, -(h + 100)}, {xs, ys, -(h + 100)}, 20);
}

// Hoist ropes and the hook block hanging from the hook point (hx, hz), at half its height.
void HookBlock(DxfModel& m, int32_t b, float hx, float hz, float a) {
    // z counts from the group's origin, so hz = 10000 puts the block at 5000. The 25 mm rollers at
    // ±(a - 25) lie midway between the ropes at ±a and ±(a - 50), which therefore touch their
    // rims.
    const float hm = hz / 2;
    for (const float y : {-a, a, -(a - 50), a - 50})
        Dxf_Pipe(m, b, true, 10, {hx, y, hz}, {hx, y, hm}, 6);
    Dxf_Pipe(m, b, true, 10, {hx, -(a - 25), hm - 25}, {hx, a - 25, hm - 25}, 6);
    Dxf_Pipe(m, b, true, 10, {hx, -(a - 25), hm + 25}, {hx, a - 25, hm + 25}, 6);
    Dxf_Pipe(m, b, true, 10, {hx, -80, hm - 100}, {hx, -a, hm}, 6);
    Dxf_Pipe(m, b, true, 10, {hx, 80, hm - 100}, {hx, a, hm}, 6);
    Dxf_Pipe(m, b, true, 25, {hx - 30, -(a - 25), hm}, {hx + 30, -(a - 25), hm}, 12);
    Dxf_Pipe(m, b, true, 25, {hx - 30, a - 25, hm}, {hx + 30, a - 25, hm}, 12);
    Dxf_Pipe(m, b, true, 80, {hx - 30, 0, hm - 100}, {hx + 30, 0, hm - 100}, 18);
    // The rod starts at the lower rim of the 80 mm sheave (100 + 80 = 180 below hm) and ends at
    // the hook's first point, 380 below hm.
    Dxf_Pipe(m, b, true, 10, {hx, 0, hm - 180}, {hx, 0, hm - 380}, 6);
    // Offsets across and below hm; the first point is repeated at the end so that the loop of six
    // segments closes.
    const std::array<std::array<float, 2>, 7> hook = {
        {{0, -380}, {-60, -430}, {-60, -530}, {0, -580}, {60, -530}, {60, -430}, {0, -380}}};
    for (std::size_t i = 0; i + 1 < hook.size(); ++i)
        Dxf_Pipe(m, b, true, 10, {hx, hook[i][0], hm + hook[i][1]},
                 {hx, hook[i + 1][0], hm + hook[i + 1][1]}, 6);
}

}  // namespace

void Dxf_OutRoughCrane(DxfModel& m, int32_t b, const document::MachineData& mc,
                       const document::Catalogues& catalogues) {
    const RCraneSpec* model = plan::RCrane_Model(mc, catalogues);
    if (model == nullptr) return;
    const RCraneSpec& r = *model;
    const float thetaL = Dxf_AngleS(mc.X1, mc.Y1, mc.X2, mc.Y2);
    const float thetaU = Dxf_AngleS(mc.X1, mc.Y1, mc.X3, mc.Y3);
    const float z0 = mc.Takasa + 10;

    // Carrier: tyres with their hubs, parts, outriggers.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, z0);
    m.Dxf_GroupRotate(0, 0, thetaL);
    // The loop stops at the first entry the catalogue table does not hold, even when AxleNum is
    // larger. The same guard protects the lower and upper parts.
    for (int32_t i = 1; i <= r.AxleNum && r.Axle.contains(i); ++i) {
        const document::RcAxleData& a = r.Axle(i);
        const float x = a.AxleX, c = a.TreadY, w = a.TyreWidth, rad = a.TyreHalfLength;
        for (const float side : {-1.f, 1.f}) {
            // Outer face, inner face and hub end. With c = 1000 and w = 400 the right tyre runs
            // from 1200 in to 800 and its hub out to 1250. The axis lies at height rad, so the
            // tyre stands on z = 0.
            const float ya = side * (c + w / 2), yb = ya - side * w, yh = ya + side * 50;
            Dxf_Pipe(m, b, true, rad, {x, ya, rad}, {x, yb, rad}, 36);
            Dxf_Pipe(m, b, true, rad / 2, {x, ya, rad}, {x, yh, rad}, 36);
        }
    }
    for (int32_t i = 1; i <= r.LowerNum && r.Lower.contains(i); ++i)
        Dxf_CranePart(m, b, r.Lower(i));
    const float ow = r.OutWidth, oh = r.OutDepth;
    for (int k = 0; k < 4; ++k) {
        const view3d::models::Outrigger o = view3d::models::RoughCrane_Outrigger(r, k, mc.Out);
        // The beam's top is held at 900 for any depth: oh = 300 centres it at 750, spanning 600 to
        // 900. The jack below ends at its underside, 900 - oh, and the cylinder above starts at
        // its top.
        Dxf_Prism(m, b, true, ow, oh, o.X, o.Y0, 900 - oh / 2, o.X, o.Y1, 900 - oh / 2);
        Dxf_Pipe(m, b, false, ow / 2, {o.X, o.JackY, 0}, {o.X, o.JackY, 900 - oh}, 6);
        Dxf_Pipe(m, b, true, ow / 2, {o.X, o.JackY, 900}, {o.X, o.JackY, 1400}, 6);
    }
    m.Dxf_GroupEnd();

    // Upper body.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, z0);
    m.Dxf_GroupRotate(0, 0, thetaU);
    Dxf_CranePart(m, b, r.Body);
    for (int32_t i = 1; i <= r.UpperNum && r.Upper.contains(i); ++i)
        Dxf_CranePart(m, b, r.Upper(i));
    m.Dxf_GroupEnd();

    // Boom with its hoist cylinder, and the hook.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, z0);
    m.Dxf_GroupRotate(0, 0, thetaU);
    const float fx = r.BoomFootX, fz = r.BoomFootZ, ba = mc.BoomAngle;
    const float cb = CosDeg(ba), sb = SinDeg(ba);
    const float lc = std::min(static_cast<float>(mc.BoomLength), r.BoomMaxLength);
    const float w = r.BoomWidth / 2, h = r.RcSize2, lb = r.BoomBaseLength;
    // The hoist cylinder ends below the tip of the base section, with the boom depth h taken
    // straight down. It is drawn before the tilt, so its end is worked out with cb and sb.
    Dxf_Pipe(m, b, true, 70, {0, -800, 1500}, {fx + lb * cb, 0, fz + lb * sb - h}, 6);
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(fx, 0, fz);
    // The angle is negative so that a positive BoomAngle raises the boom, in step with the + sb
    // terms used for the cylinder and the hook.
    m.Dxf_GroupRotate(0, -ba, 0);
    TelescopicBoom(m, b, w, h, lb, lc);
    m.Dxf_GroupEnd();
    // The boom point (lc + 300, -(h + 100)) turned by the boom angle, with the drop in z enlarged
    // by 1.2. At angle 0 this gives hx = fx + lc + 300 and hz = fz - 1.2·(h + 100).
    const float hx = fx + (lc + 300) * cb + (h + 100) * sb;
    const float hz = fz + (lc + 300) * sb - 1.2f * (h + 100) * cb;
    HookBlock(m, b, hx, hz, 0.7f * (w - 70));
    m.Dxf_GroupEnd();
}

}  // namespace plenova::exports::dxf
