/*
 * Builds the crane from catalogue sizes, the machine record and the scene pose. The lower body is
 * drawn in a frame turned to the crawler direction, then the upper body and the boom gear in
 * frames turned to the slewing direction. Inside the last one, the boom tip and the hoist point
 * are worked out in the x–z plane first, since ropes, hook and jib all hang on them. The boom and
 * jib lattices then get nested frames whose x axis runs along the member. Every pushed matrix is
 * popped before the label is placed.
 */
#include "view3d/models/crawler_crane_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shapes/machine_geometry.h"
#include "view3d/models/beam_cone.h"
#include "view3d/models/construction_common.h"
#include "view3d/models/model_frame.h"

namespace plenova::view3d::models {

using document::CranePartData;
using document::KCraneSpec;
using document::MachineData;
using geometry::Vec3;

namespace {

constexpr float kHalf = 400;  // lattice half-width and full half-depth
// Nominal panel length: counts are rounded from it, and section() then divides the exact length by
// the count, so real panels come out slightly longer or shorter.
constexpr float kPanel = 800;

// A lattice of n panels from x0 to x1 whose half-depth runs linearly from h0 to h1.
struct Lattice {
    MeshSink& s;
    float lacingR = 15;
    // Caps the chords alone; the lacing is drawn without caps either way.
    bool chordCaps = false;

    // Draws one panel from the previous station (xp, hp) to (x, h): on each of the four sides a
    // cross bar at x and a diagonal from xp, then the four chords. No cross bar is drawn at xp, so
    // the start of a section relies on the section before it or on frame().
    void panel(float xp, float hp, float x, float h) const {
        const float w = kHalf;
        Bar(s, lacingR, x, -w, h, x, w, h);
        Bar(s, lacingR, xp, -w, hp, x, w, h);
        Bar(s, lacingR, x, -w, -h, x, w, -h);
        Bar(s, lacingR, xp, -w, -hp, x, w, -h);
        Bar(s, lacingR, x, w, -h, x, w, h);
        Bar(s, lacingR, xp, w, -hp, x, w, h);
        Bar(s, lacingR, x, -w, -h, x, -w, h);
        Bar(s, lacingR, xp, -w, -hp, x, -w, h);
        for (float y : {-w, w})
            for (float sign : {-1.0f, 1.0f}) {
                if (chordCaps)
                    CappedBar(s, 20, xp, y, sign * hp, x, y, sign * h);
                else
                    Bar(s, 20, xp, y, sign * hp, x, y, sign * h);
            }
    }
    void section(float x0, float x1, int32_t n, float h0, float h1,
                 bool frameAtStations = false) const {
        // Also guards the division below. Callers round n from the section's own length or pass
        // fixed sizes, so a count of 1 or more goes with a length above zero.
        if (n < 1) return;
        const float p = (x1 - x0) / n;
        float xp = x0, hp = h0;
        for (int32_t i = 1; i <= n; ++i) {
            const float x = x0 + i * p;
            // Interpolates the half-depth linearly: from 0 to 400 over 8000 in 10 panels, station
            // 3 is at x = 2400 with a half-depth of 120.
            const float h = h0 + (h1 - h0) * (x - x0) / (x1 - x0);
            panel(xp, hp, x, h);
            if (frameAtStations) frame(s, x, false);
            xp = x;
            hp = h;
        }
    }
    // A square of four bars at full half-depth in both directions, so it fits only at stations
    // where the lattice has opened to kHalf.
    static void frame(MeshSink& s, float x, bool caps) {
        const float w = kHalf;
        auto bar = [&](float y1, float z1, float y2, float z2) {
            if (caps)
                CappedBar(s, 20, x, y1, z1, x, y2, z2);
            else
                Bar(s, 20, x, y1, z1, x, y2, z2);
        };
        bar(-w, w, w, w);
        bar(w, w, w, -w);
        bar(w, -w, -w, -w);
        bar(-w, -w, -w, w);
    }
};

// Track of a crawler pair between y0 and y1: bottom and top quads, round ends and side plates.
void Track(MeshSink& s, float x0, float x1, float r, float y0, float y1) {
    // x0 and x1 are the centres of the round ends, so the track reaches r beyond each of them and
    // lies between z = 0 and z = 2r. y0 must be the smaller y, because its side plate faces −y.
    s.begin(MeshPrimitive::Quads);
    s.normal({0, 0, -1});
    for (Vec3 v : {Vec3{x0, y0, 0}, Vec3{x1, y0, 0}, Vec3{x1, y1, 0}, Vec3{x0, y1, 0}}) s.vertex(v);
    s.normal({0, 0, 1});
    for (Vec3 v :
         {Vec3{x0, y0, 2 * r}, Vec3{x0, y1, 2 * r}, Vec3{x1, y1, 2 * r}, Vec3{x1, y0, 2 * r}})
        s.vertex(v);
    s.end();
    for (float dir : {-1.0f, 1.0f}) {
        const float xe = dir < 0 ? x0 : x1;
        s.begin(MeshPrimitive::QuadStrip);
        // Goes from the top (0°, z = 2r) over the outermost point (90°, z = r) to the bottom
        // (180°, z = 0). dir mirrors the arc for the rear end, and the normal is the radius
        // direction.
        for (int deg = 0; deg <= 180; deg += 30) {
            const float sn = SinDeg(deg), cs = CosDeg(deg);
            s.normal({dir * sn, 0, cs});
            s.vertex({xe + dir * r * sn, y0, r + r * cs});
            s.vertex({xe + dir * r * sn, y1, r + r * cs});
        }
        s.end();
    }
    for (float y : {y0, y1}) {
        s.begin(MeshPrimitive::Polygon);
        s.normal({0, y == y0 ? -1.0f : 1.0f, 0});
        for (int deg = 0; deg <= 180; deg += 30)  // front, from the top down
            s.vertex({x1 + r * SinDeg(deg), y, r + r * CosDeg(deg)});
        // Continuing from 180° to 360° makes the sine negative, which puts these points behind x0.
        // The jump from the front arc forms the straight bottom, and closing the polygon forms the
        // top.
        for (int deg = 180; deg <= 360; deg += 30)  // rear, from the bottom up
            s.vertex({x0 + r * SinDeg(deg), y, r + r * CosDeg(deg)});
        s.end();
    }
}

// The number of profile points of a part that its arrays hold.
int32_t PartPoints(const CranePartData& p, bool useY, bool useZ) {
    // Takes the smallest of the stated count and what each used array holds from index 1, so loops
    // up to n stay inside the arrays.
    int32_t n = std::min<int32_t>(p.Num, OneBasedCount(p.X));
    if (useY) n = std::min(n, OneBasedCount(p.Y));
    if (useZ) n = std::min(n, OneBasedCount(p.Z));
    return std::max(n, 0);
}

// 1 when the profile (a(i), b(i)), i = 1 .. n, runs clockwise with b up (or has no area), −1
// when it runs counter-clockwise: the factor that turns the left normal (−db, da) of each edge
// outwards.
float ProfileOutward(const platform::BoundedArray<float>& a, const platform::BoundedArray<float>& b,
                     int32_t n) {
    double sum = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t k = i == n ? 1 : i + 1;
        // Adds up twice the signed area, in double to keep small areas from being lost among large
        // coordinates. The unit square (0,0), (0,1), (1,1), (1,0) gives 2, so the factor is 1, and
        // its first edge gets the normal (−1, 0), away from the square.
        sum += double(a(k) - a(i)) * (double(b(k)) + b(i));
    }
    return sum < 0 ? -1.0f : 1.0f;
}

}  // namespace

// Both extruded kinds work alike: PartPoints limits the outline, ProfileOutward picks the sign of
// the side normals, flat polygons close the ends and a quad strip wraps the sides.
void GL_CranePart(MeshSink& s, const CranePartData& p) {
    if (p.Syu == 2) {
        // Y is left out of the count because here it holds the two extrusion ends and not outline
        // points.
        const int32_t n = PartPoints(p, false, true);
        if (n < 2) return;
        const float ya = At(p.Y, 1), yb = At(p.Y, 2);
        const float outA = ya <= yb ? -1.0f : 1.0f;  // the face at ya looks away from yb
        // Every face looks outwards: the side normals are turned for a profile drawn
        // counter-clockwise, whose left normals would look into the part.
        const float out = ProfileOutward(p.X, p.Z, n);
        for (float y : {ya, yb}) {
            s.begin(MeshPrimitive::Polygon);
            s.normal({0, y == ya ? outA : -outA, 0});
            for (int32_t i = 1; i <= n; ++i) s.vertex({p.X(i), y, p.Z(i)});
            s.end();
        }
        s.begin(MeshPrimitive::QuadStrip);
        // One step more than there are points, so the strip returns to point 1. The normal set at
        // point k is that of the edge arriving from prev, whose quad these two vertices complete;
        // for point 1 that is the closing edge from n.
        for (int32_t i = 1; i <= n + 1; ++i) {
            const int32_t k = i > n ? 1 : i;
            const int32_t prev = k == 1 ? n : k - 1;
            const float dx = p.X(k) - p.X(prev), dz = p.Z(k) - p.Z(prev);
            const float len = std::hypot(dx, dz);
            // An edge going straight up, dx = 0 and dz = 100, gives (−1, 0, 0) when out is 1.
            // Repeated points have no direction, so they take a fixed normal and avoid a division
            // by zero.
            s.normal(len > 0 ? Vec3{-out * dz / len, 0, out * dx / len} : Vec3{0, 0, 1});
            s.vertex({p.X(k), ya, p.Z(k)});
            s.vertex({p.X(k), yb, p.Z(k)});
        }
        s.end();
    } else if (p.Syu == 3) {
        // Here Z holds the two extrusion heights, so the outline is counted from X and Y.
        const int32_t n = PartPoints(p, true, false);
        if (n < 2) return;
        const float za = At(p.Z, 1), zb = At(p.Z, 2);
        const float out = ProfileOutward(p.X, p.Y, n);  // as for a side profile
        s.begin(MeshPrimitive::Polygon);
        s.normal({0, 0, 1});
        for (int32_t i = 1; i <= n; ++i) s.vertex({p.X(i), p.Y(i), zb});
        s.end();
        s.begin(MeshPrimitive::QuadStrip);
        for (int32_t i = 1; i <= n + 1; ++i) {
            const int32_t k = i > n ? 1 : i;
            const int32_t prev = k == 1 ? n : k - 1;
            const float dx = p.X(k) - p.X(prev), dy = p.Y(k) - p.Y(prev);
            const float len = std::hypot(dx, dy);
            s.normal(len > 0 ? Vec3{-out * dy / len, out * dx / len, 0} : Vec3{0, 0, 1});
            s.vertex({p.X(k), p.Y(k), za});
            s.vertex({p.X(k), p.Y(k), zb});
        }
        s.end();
    }
}

CrawlerFamily CrawlerCrane_Family(const std::string& name) {
    // The first match wins, so a name that fits several tests gets the earliest family. The
    // drawing code looks for "OJ13" in the name again for that reason.
    if (name.starts_with("リープヘル")) return CrawlerFamily::Liebherr;
    if (name.find("U100") != std::string::npos) return CrawlerFamily::U100;
    if (name.find("OJ13") != std::string::npos) return CrawlerFamily::OJ13;
    return CrawlerFamily::Plain;
}

CrawlerBoom CrawlerCrane_Boom(CrawlerFamily family, int32_t boomLength, bool withJib) {
    CrawlerBoom b;
    const float BL = static_cast<float>(boomLength);
    float S = family == CrawlerFamily::Liebherr ? 1000.0f
              : family == CrawlerFamily::U100   ? 3000.0f
                                                : 8000.0f;
    // The root never takes more than half the boom, which keeps short booms from being all root.
    S = std::min(S, BL / 2);
    b.RootEnd = S;
    b.RootPanels = RoundCount(S / kPanel);
    float e = withJib ? BL - 1000 : BL - 10000;
    // A plain 30000 boom without a jib has its root end at 8000 (10 panels), its middle end at
    // 20000 (15 panels) and a 10000 tip, whose 12.5 panels round to 12.
    b.MiddlePanels = RoundCount((e - S) / kPanel);
    if (b.MiddlePanels < 1) {
        b.MiddlePanels = 0;
        // Without a middle section the tip must start where the root ends. A plain 12000 boom
        // without a jib has S = 6000 and e = 2000, so e moves to 6000 and the tip gets 8 panels.
        e = S;
    }
    b.MiddleEnd = e;
    b.TipPanels = BL > 0 ? RoundCount((BL - e) / kPanel) : 0;
    return b;
}

float CrawlerCrane_JibMiddleEnd(float J) {
    // Lengths from 12000 up keep a 10000 tip section and shorter ones are halved: 15000 gives
    // 5000, and 11000 gives 5500.
    return J - 10000 < 2000 ? J / 2 : J - 10000;
}

void GL_DrawCrawlerCrane(MeshSink& sink, const MachineData& m,
                         const document::Catalogues& catalogues, const MachineScene& scene,
                         int32_t machineIndex) {
    // Looked up before anything is sent to the sink, so an unknown model leaves material and
    // matrix untouched.
    const KCraneSpec* model = plan::KCrane_Model(m, catalogues);
    if (model == nullptr) return;
    const CrawlerFamily family = CrawlerCrane_Family(model->KisyuName);
    const bool liebherr = family == CrawlerFamily::Liebherr;

    sink.material(m.PaintCr, 1.0f);
    const MachinePose pose = Machine_ScenePose(scene, machineIndex);
    const float cx = m.X1 + pose.MoveX, cy = m.Y1 + pose.MoveY;
    const float base = m.Takasa + 10 + pose.ClimbHeight;
    const float crawlerDir = GL_SegAngleDeg(m.X1, m.Y1, m.X2, m.Y2) + pose.BodyAngle;
    // The slewing direction runs from point 1 to point 3 and the crawler direction from point 1 to
    // point 2. Each gets its own pose angle, so the upper body turns independently of the tracks.
    const float slewDir = GL_SegAngleDeg(m.X1, m.Y1, m.X3, m.Y3) + pose.UpperAngle;
    const float a = m.BoomAngle + pose.BoomAngle;
    const float j = m.JibuAngle + pose.JibAngle;
    const float hook = pose.WireLength;

    // Lower body.
    sink.pushMatrix();
    sink.translate({cx, cy, base});
    sink.rotate(crawlerDir, {0, 0, 1});
    const float w = model->CrawlerWidth, r = model->CrawlerHeight, off = model->CrawlerOffset;
    if (w > 0) {
        // CrawlerHeight serves as the radius of the round ends, so a track is twice that high.
        // Taking r off each end keeps the overall length: 5000 with r = 500 gives centres at
        // ±2000.
        const float x0 = -model->CrawlerLength / 2 + r, x1 = model->CrawlerLength / 2 - r;
        Track(sink, x0, x1, r, -off - w / 2, -off + w / 2);
        Track(sink, x0, x1, r, off - w / 2, off + w / 2);
    }
    // A negative FrameX means no cross beams. Otherwise two beams 500 wide and 500 high, centred
    // on height r, span the gap between the inner faces of the tracks.
    if (model->FrameX >= 0) {
        const float ya = w / 2 - off, yb = off - w / 2, zl = r - 250, zh = r + 250;
        sink.begin(MeshPrimitive::Quads);
        for (float xc : {-model->FrameX, model->FrameX}) {
            const float xa = xc - 250, xb = xc + 250;
            sink.normal({-1, 0, 0});
            for (Vec3 v : {Vec3{xa, ya, zl}, Vec3{xa, ya, zh}, Vec3{xa, yb, zh}, Vec3{xa, yb, zl}})
                sink.vertex(v);
            sink.normal({1, 0, 0});
            for (Vec3 v : {Vec3{xb, ya, zl}, Vec3{xb, yb, zl}, Vec3{xb, yb, zh}, Vec3{xb, ya, zh}})
                sink.vertex(v);
            sink.normal({0, 0, 1});
            for (Vec3 v : {Vec3{xa, ya, zh}, Vec3{xb, ya, zh}, Vec3{xb, yb, zh}, Vec3{xa, yb, zh}})
                sink.vertex(v);
        }
        sink.end();
    }
    // Stops at the stated number or at the first index the array does not hold, whichever comes
    // first.
    for (int32_t i = 1; i <= model->LowerNum && model->Lower.contains(i); ++i)
        GL_CranePart(sink, model->Lower(i));
    sink.popMatrix();

    // Upper body.
    sink.pushMatrix();
    sink.translate({cx, cy, base});
    sink.rotate(slewDir, {0, 0, 1});
    GL_CranePart(sink, model->Body);
    for (int32_t i = 1; i <= model->UpperNum && model->Upper.contains(i); ++i)
        GL_CranePart(sink, model->Upper(i));
    for (int32_t i = 1; i <= model->KcExtraNum && model->KcExtra.contains(i); ++i) {
        const document::KcExtraData& p = model->KcExtra(i);
        CappedBar(sink, p.Size, p.X[0], p.Y[0], p.Z[0], p.X[1], p.Y[1], p.Z[1]);
    }
    sink.popMatrix();

    // Struts, ropes, hook, boom and jib in the slewing frame.
    sink.pushMatrix();
    sink.translate({cx, cy, base});
    sink.rotate(slewDir, {0, 0, 1});
    const float BL = static_cast<float>(m.BoomLength);
    const float J = static_cast<float>(m.JibuLength);
    const float bx = model->BoomFootX, bz = model->BoomFootZ;
    const float Tx = bx + BL * CosDeg(a), Tz = bz + BL * SinDeg(a);
    // P is where the ropes from KcSize1 and KcSize5 end, and H is the point the hoist ropes hang
    // from. Both branches must set all four values.
    float Px, Pz, Hx, Hz;
    if (m.JibuLength < 1) {
        Px = bx - 400 * SinDeg(a);
        Pz = bz - 400 * CosDeg(a);
        Hx = Tx;
        Hz = Tz;
    } else {
        const float s = liebherr ? 1000.0f : family == CrawlerFamily::U100 ? 3000.0f : 5000.0f;
        const float b = liebherr ? a + 60 : a + 90;
        const float k = std::nearbyint(j);  // the jib angle in whole degrees
        // The two struts stand 60° apart with equal length s, so their ends are also s apart. With
        // a = 70 and j = 40 outside the short-strut family, they point to 90° and 150°.
        const float ang1 = b - 30 - k, ang2 = b + 30 - k;
        const float E1x = Tx + s * CosDeg(ang1), E1z = Tz + s * SinDeg(ang1);
        const float E2x = Tx + s * CosDeg(ang2), E2z = Tz + s * SinDeg(ang2);
        for (auto [ex, ez] : {std::pair{E1x, E1z}, std::pair{E2x, E2z}}) {
            CappedBar(sink, 50, Tx, -400, Tz, ex, -400, ez);
            CappedBar(sink, 50, Tx, 400, Tz, ex, 400, ez);
            CappedBar(sink, 50, ex, -500, ez, ex, 500, ez);
        }
        for (float y : {-400.0f, 400.0f}) Line(sink, E1x, y, E1z, E2x, y, E2z);
        Px = E2x;
        Pz = E2z;
        if (!liebherr) {
            Hx = Tx + J * CosDeg(j);
            Hz = Tz + J * SinDeg(j);
            for (float y : {-1.0f, 1.0f}) Line(sink, E1x, 400 * y, E1z, Hx, 200 * y, Hz);
        } else {
            const float M1x = Tx + (J / 2 - 1) * CosDeg(j),
                        M1z = Tz + (J / 2 - 1) * SinDeg(j) / 2 + 400;
            const float M2x = Tx + J * CosDeg(j) / 2, M2z = Tz + J * SinDeg(j) / 2 + 3000;
            Hx = Tx + (J - 1) * CosDeg(j);
            Hz = Tz + (J - 1) * SinDeg(j) + 400;
            for (float y : {-400.0f, 400.0f}) {
                Line(sink, E1x, y, E1z, M1x, y, M1z);
                Line(sink, E1x, y, E1z, M2x, y, M2z);
                // The post drops 3400 from M2, which lies 3000 above the middle of the jib line,
                // so its foot ends 400 below that line.
                CappedBar(sink, 50, M2x, y, M2z - 3400, M2x, y, M2z);
                Line(sink, M2x, y, M2z, Hx, y, Hz);
            }
            CappedBar(sink, 50, M2x, -400, M2z, M2x, 400, M2z);
        }
    }
    if (liebherr) {
        // Moves the hoist point forward and down, with or without a jib. This has to come before
        // the ropes, block and hook are placed from Hx and Hz.
        Hx += 1000;
        Hz -= 800;
    }
    // A name containing "OJ13" shows its gantry ropes as lines only, whatever family the rest
    // of the name gives it.
    const bool ropePipes = model->KisyuName.find("OJ13") == std::string::npos;
    // The sides are mirrored through sgn, so the sign of the stored half-widths must not matter.
    const float gy0 = std::fabs(model->KcSize3), gy1 = std::fabs(model->KcSize4);
    for (float sgn : {-1.0f, 1.0f}) {
        Line(sink, model->KcSize1, sgn * gy0, model->KcSize5, Px, sgn * 400, Pz);
        if (ropePipes)
            CappedBar(sink, 25, model->KcSize1, sgn * gy0, model->KcSize5, Px, sgn * 400, Pz);
        Line(sink, model->KcSize2, sgn * gy1, model->KcSize6, Tx, sgn * 200, Tz);
    }
    // The block's top hangs 500 plus the wire length below the hoist point: Hz = 20000 with a wire
    // of 3000 gives 16500. Block and hook are drawn in the slewing frame, so they stay upright at
    // any boom angle.
    const float zb = Hz - 500 - hook;
    for (float y : {-200.0f, 200.0f}) Line(sink, Hx, y, Hz, Hx, y, zb);
    GL_Cone(sink, 300, 600, 250, 550, Hx - 50, 0, zb, Hx + 50, 0, zb);
    GL_CraneHook(sink, Hx, zb);

    // Boom lattice.
    const CrawlerBoom boom = CrawlerCrane_Boom(family, m.BoomLength, m.JibuLength >= 1);
    sink.pushMatrix();
    sink.translate({bx, 0, bz});
    // A positive turn about +y would tip the x axis down, so the angle is negated to raise the
    // boom. From here x runs along the boom from its foot.
    sink.rotate(-a, {0, 1, 0});
    {
        Lattice root{sink, 15, true};
        root.section(0, boom.RootEnd, boom.RootPanels, 0, kHalf);
        Lattice::frame(sink, boom.RootEnd, true);
        if (boom.MiddlePanels > 0) {
            Lattice mid{sink, 15, true};
            mid.section(boom.RootEnd, boom.MiddleEnd, boom.MiddlePanels, kHalf, kHalf);
            Lattice::frame(sink, boom.MiddleEnd, true);
        }
        if (BL > 0) {
            Lattice tip{sink, 15, false};
            // Closes the depth from 400 back to 0. MiddleEnd equals RootEnd when there is no
            // middle section, so the tip always joins on.
            tip.section(boom.MiddleEnd, BL, boom.TipPanels, kHalf, 0);
        }
    }
    sink.popMatrix();

    // Jib lattice.
    if (m.JibuLength > 0) {
        sink.pushMatrix();
        sink.translate({Tx, 0, Tz});
        // The boom's matrix is already popped, so j is measured from the horizontal and not from
        // the boom.
        sink.rotate(-j, {0, 1, 0});
        if (!liebherr) {
            Lattice root{sink, 15, true};
            root.section(0, 1500, RoundCount(1500 / kPanel), 0, kHalf);
            Lattice::frame(sink, 1500, true);
            // For J = 20000 the middle ends at 10000: two root panels, then 11 in the middle and
            // 12 in the tip.
            const float me = CrawlerCrane_JibMiddleEnd(J);
            Lattice plain{sink, 15, false};
            plain.section(1500, me, RoundCount((me - 1500) / kPanel), kHalf, kHalf);
            Lattice::frame(sink, me, false);
            plain.section(me, J, RoundCount((J - me) / kPanel), kHalf, 0);
            Bar(sink, 20, J, -400, 0, J, 400, 0);
        } else {
            // The jib is drawn as two lattices meeting at h. For J = 20000 they run from 1500 to
            // 9000 (9 panels) and from 11000 to 19000 (10 panels), with tapers filling the gaps.
            const float h = J / 2, w = kHalf;
            Lattice heavy{sink, 30, false};
            heavy.section(0, 1500, 2, 0, kHalf);
            Lattice plain{sink, 15, false};
            plain.section(1500, h - 1000, RoundCount((h - 2500) / kPanel), kHalf, kHalf);
            Lattice::frame(sink, h - 1000, false);
            for (float y : {-w, w}) {
                // The upper chord slopes down to the lower one over the last 1000, so both halves
                // meet at the single cross bar at h.
                Bar(sink, 20, h - 1000, y, w, h, y, -w);
                Bar(sink, 20, h - 1000, y, -w, h, y, -w);
            }
            Bar(sink, 20, h, -w, -w, h, w, -w);
            for (float y : {-w, w}) {
                Bar(sink, 20, h, y, -w, h + 1000, y, w);
                Bar(sink, 20, h, y, -w, h + 1000, y, -w);
            }
            Lattice::frame(sink, h + 1000, false);
            plain.section(h + 1000, J - 1000, RoundCount((h - 2000) / kPanel), kHalf, kHalf, true);
            for (float y : {-w, w}) {
                Bar(sink, 20, J - 1000, y, w, J, y, -w);
                Bar(sink, 20, J - 1000, y, -w, J, y, -w);
            }
            Bar(sink, 20, J, -w, -w, J, w, -w);
        }
        sink.popMatrix();
    }
    sink.popMatrix();

    // Both bodies' matrices are popped by now, so the label takes the crane's position unrotated.
    // Moving scenes get none.
    if (!scene.Moving) sink.machineLabel({cx, cy, base}, machineIndex, 3, 4);
    sink.shadeModel(ShadeModel::Flat);
}

}  // namespace plenova::view3d::models
