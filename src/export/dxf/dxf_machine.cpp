/*
 * Builds the geometry of a catalogue machine, one builder per kind of part. Dxf_OutMac opens an
 * outer group that carries the machine's position, and each part builder opens its own group
 * inside it through BeginPart, writes its corners in local coordinates and closes the group again.
 * No corner is moved while building: the groups only note ranges, and the model applies them
 * later, inner before outer. Begin and end calls must therefore pair up, and b should be the most
 * recently opened bucket, since that is where a group takes its range.
 */
#include "export/dxf/dxf_machine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_polygons.h"
#include "export/dxf/dxf_solids.h"
#include "view3d/models/construction_common.h"
#include "view3d/models/machine_model.h"

namespace plenova::exports::dxf {

namespace {

constexpr float kPi = 3.1415926f;

// Opens a part's group turned with its body.
void BeginPart(DxfModel& m, int16_t rotNo, const DxfPartAngles& a) {
    // The group is still open on return, so each builder has to close it with its own
    // Dxf_GroupEnd.
    m.Dxf_GroupBegin();
    m.Dxf_GroupRotate(0, 0, a.of(rotNo));
}

// Lacing stations of a section of length len with panels of length o: ⌊(len − 0.9)/o⌋, bounded.
int32_t Stations(float len, float o) {
    // The test also catches NaN and keeps the division away from zero. Taking 0.9 off the length
    // leaves a last stretch for the closing members: length 3000 with panels of 500 gives 5
    // stations, not 6.
    if (!(o > 0)) return 0;
    return view3d::models::FloorCount((double(len) - 0.9) / o);
}

// Works in the arm's frame: x runs along the arm, r is half its width in Y and o half its height
// in Z. The full half height o doubles as the panel length.
struct ArmBuilder {
    DxfModel& m;
    int32_t b;
    float r, o;
    void member(float rad, float x1, float y1, float z1, float x2, float y2, float z2) {
        Dxf_Pipe(m, b, false, rad, x1, y1, z1, x2, y2, z2, int16_t{6});
    }
    // The eight lacing members of a foot-section station (f, d) → (v, e).
    void footPanel(float f, float d, float v, float e) {
        // The first four members run diagonally from station f to station v, one in each side of
        // the arm. The other four lie in the cross plane at v, where the half height has shrunk
        // from d to e.
        member(20, f, r, d, v, r, -e);
        member(20, f, -r, d, v, -r, -e);
        member(20, f, r, -d, v, -r, -e);
        member(20, f, r, d, v, -r, e);
        member(20, v, -r, e, v, r, -e);
        member(20, v, -r, -e, v, r, -e);
        member(20, v, -r, -e, v, -r, e);
        member(20, v, r, -e, v, r, e);
    }
    // The eight lacing members of a middle- or tip-section station (l, p) → (n, q).
    void panel(float l, float p, float n, float q) {
        // Four diagonals lead from l to n, then four members frame the cross-section at n. Nothing
        // is drawn across l, as that plane belongs to the previous panel or section. The half
        // heights p and q are equal in the middle section and differ in the tapering tip.
        member(20, l, r, -p, n, r, q);
        member(20, l, -r, -p, n, -r, q);
        member(20, l, -r, -p, n, r, -q);
        member(20, l, -r, p, n, r, q);
        member(20, n, -r, q, n, r, q);
        member(20, n, -r, -q, n, r, -q);
        member(20, n, -r, -q, n, -r, q);
        member(20, n, r, -q, n, r, q);
    }
};

}  // namespace

void Dxf_MacWheels(DxfModel& m, int32_t b, const document::BuhinWheelData& w,
                   const DxfPartAngles& a) {
    // The centre height c is the radius plus Z, so the wheels stand on height Z. With Gauge 2000,
    // WheelW 300 and Y 0 the wheels span -1150 to -850 and 850 to 1150 across the machine.
    BeginPart(m, w.RotNo, a);
    const float R = w.WheelD / 2, c = R + w.Z, y = -w.Y;
    for (const float y0 : {-w.Gauge / 2, w.Gauge / 2})
        Dxf_Pipe(m, b, true, R, w.X, y0 - w.WheelW / 2 + y, c, w.X, y0 + w.WheelW / 2 + y, c,
                 int16_t{36});
    // The axle has half the wheel's radius and ends 50 beyond each wheel's middle plane.
    Dxf_Pipe(m, b, true, R / 2, w.X, -w.Gauge / 2 - 50 + y, c, w.X, w.Gauge / 2 + 50 + y, c,
             int16_t{36});
    m.Dxf_GroupEnd();
}

namespace {

// The body directions as the 3D view's part builders take them.
view3d::models::PartAngles ViewAngles(const DxfPartAngles& a) {
    // The unused slot 0 is dropped, so the lower body's angle comes first in Deg.
    view3d::models::PartAngles v;
    v.Deg = {a.DxfPartAngle[1], a.DxfPartAngle[2]};
    return v;
}

}  // namespace

void Dxf_MacWheelsDraft(DxfModel& m, int32_t b, const document::BuhinWheelData& w,
                        const DxfPartAngles& a, view3d::models::MeshSink& sink) {
    (void)b;  // the draft adds nothing to the bucket
    // The view's builder receives the angles directly. The group spans no geometry: its FaceFrom
    // ends up one above its FaceTo, so applying it moves nothing.
    BeginPart(m, w.RotNo, a);
    view3d::models::GL_MacWheels(sink, w, ViewAngles(a), w.PartCr);
    m.Dxf_GroupEnd();
}

void Dxf_MacPrismDraft(DxfModel& m, int32_t b, const document::BuhinPolygonData& p, float& top,
                       const DxfPartAngles& a, view3d::models::MeshSink& sink) {
    (void)m;
    (void)b;  // the draft adds nothing to any bucket
    view3d::models::GL_MacPrism(sink, p, ViewAngles(a), p.PartCr, top);
}

void Dxf_MacCrawler(DxfModel& m, int32_t b, const document::BuhinCrawlerData& c,
                    const DxfPartAngles& a) {
    BeginPart(m, c.RotNo, a);
    const float len = c.TrackL, g = c.TrackH / 2, w = c.TrackW;
    // A track of length 0 leaves an empty group, which is still closed below.
    if (len != 0) {
        m.Dxf_GroupOrigin(c.X, c.Y, c.Z);
        // The side profile is split into three convex pieces: a rear half disc (rs, rt), a front
        // half disc (fs, ft) and the rectangle between them (ms, mt). Each disc outline starts at
        // its centre.
        std::vector<float> rs, rt, fs, ft;
        rs.push_back(-len / 2), rt.push_back(0);
        fs.push_back(len / 2), ft.push_back(0);
        // Seven points, 30 degrees apart, make each half circle: the rear goes from 270 down to 90
        // degrees, the front from 90 down to -90. TrackL is thus the distance between the disc
        // centres; with TrackL 3000 and TrackH 800 the profile reaches from -1900 to 1900.
        for (int k = 0; k <= 6; ++k) {
            const float back = (270.f - 30.f * k) * kPi / 180,
                        front = (90.f - 30.f * k) * kPi / 180;
            rs.push_back(-len / 2 + g * std::cos(back)), rt.push_back(g * std::sin(back));
            fs.push_back(len / 2 + g * std::cos(front)), ft.push_back(g * std::sin(front));
        }
        const std::vector<float> ms = {-len / 2, len / 2, len / 2, -len / 2}, mt = {g, g, -g, -g};
        for (const float side : {-1.f, 1.f}) {
            // The beams run from the inner to the outer edge on both sides: Gauge 2400 and TrackW
            // 500 give 950 to 1450 and -950 to -1450.
            const float y1 = side * (c.Gauge / 2 - w / 2), y2 = side * (c.Gauge / 2 + w / 2);
            Dxf_Beam(m, b, true, rs, rt, 0, y1, g, 0, y2, g);
            Dxf_Beam(m, b, true, fs, ft, 0, y1, g, 0, y2, g);
            Dxf_Beam(m, b, true, ms, mt, 0, y1, g, 0, y2, g);
        }
    }
    m.Dxf_GroupEnd();
}

void Dxf_MacArm(DxfModel& m, int32_t b, const document::BuhinArmData& arm, const DxfPartAngles& a) {
    BeginPart(m, arm.RotNo, a);
    // A second group keeps the arm's tilt and foot point apart from the body's turn. Being deeper
    // it is applied first, so the arm is tilted, moved to its foot, and then swung round with the
    // body.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(arm.X[0], arm.Y[0], arm.Z[0]);
    // The tilt is measured in the X-Z plane. It is negated below because transformGroup negates
    // AngY again, which makes a positive theta lift the arm. The two points give only foot and
    // direction; the length comes from RootL, MidL and TipL.
    const float theta = Dxf_AngleS2(0, 0, arm.X[1] - arm.X[0], arm.Z[1] - arm.Z[0]);
    m.Dxf_GroupRotate(0, -theta, 0);
    const float r = arm.ArmW / 2, o = arm.ArmH / 2;
    ArmBuilder k{m, b, r, o};
    // Holds the x where the next section starts; a section without length leaves it alone, so the
    // following one moves up.
    float q = 0;
    if (const float L = arm.RootL; L > 0) {
        k.member(30, 0, -r, 0, 0, r, 0);
        for (const float y : {-r, r})
            for (const float z : {-o, o}) k.member(30, 0, y, 0, L, y, z);
        // The stations walk back from the full-height end towards the foot, with e following the
        // chords' taper. For L 3000 and o 500, station 1 is at 2500 with half height 416.7 and
        // station 5 at 500 with 83.3; the closing members cover the last 500.
        const int32_t n = Stations(L, o);
        float f = L, d = o;
        for (int32_t i = 1; i <= n; ++i) {
            const float v = f - o, e = o - o * static_cast<float>(i) * o / L;
            k.footPanel(f, d, v, e);
            f = v, d = e;
        }
        if (o > 0) {
            k.member(20, f, r, -d, 0, -r, 0);
            k.member(20, f, r, d, 0, -r, 0);
        }
        q = L;
    }
    if (const float M = arm.MidL; M > 0) {
        const float F = q + M;
        for (const float x : {q, F}) {
            k.member(30, x, -r, o, x, r, o);
            k.member(30, x, -r, -o, x, r, -o);
            k.member(30, x, -r, -o, x, -r, o);
            k.member(30, x, r, -o, x, r, o);
        }
        for (const float y : {-r, r})
            for (const float z : {-o, o}) k.member(30, q, y, z, F, y, z);
        // Constant-height panels: M 2000 with o 500 gives 3 of them, and the closing diagonals
        // fill the last 500 up to the heavier frame at F.
        const int32_t n = Stations(M, o);
        for (int32_t i = 1; i <= n; ++i)
            k.panel(q + static_cast<float>(i - 1) * o, o, q + static_cast<float>(i) * o, o);
        if (o > 0) {
            const float l = q + static_cast<float>(n) * o;
            k.member(20, l, r, -o, F, r, o);
            k.member(20, l, -r, -o, F, -r, o);
            k.member(20, l, -r, -o, F, r, -o);
            k.member(20, l, -r, o, F, r, o);
        }
        q = F;
    }
    if (const float T = arm.TipL; T > 0) {
        const float R = q, B = R + T;
        k.member(30, B, -r, 0, B, r, 0);
        for (const float y : {-r, r})
            for (const float z : {-o, o}) k.member(30, B, y, 0, R, y, z);
        // Mirrors the foot: the chords close from half height o at R to the cross bar at B. T 2500
        // with o 500 gives 4 stations, the last with half height 100.
        const int32_t n = Stations(T, o);
        float g0 = R, p = o;
        for (int32_t i = 1; i <= n; ++i) {
            const float G = R + static_cast<float>(i) * o,
                        mm = o - o * static_cast<float>(i) * o / T;
            k.panel(g0, p, G, mm);
            g0 = G, p = mm;
        }
        if (o > 0) {
            k.member(20, g0, -r, -p, B, r, 0);
            k.member(20, g0, -r, p, B, r, 0);
        }
    }
    m.Dxf_GroupEnd();
    m.Dxf_GroupEnd();
}

void Dxf_MacPrism(DxfModel& m, int32_t b, const document::BuhinPolygonData& p,
                  const DxfPartAngles& a) {
    BeginPart(m, p.RotNo, a);
    // The smallest count wins, so a Num larger than the arrays cannot read past them.
    const int32_t n =
        std::min({view3d::models::OneBasedCount(p.X), view3d::models::OneBasedCount(p.Y),
                  view3d::models::OneBasedCount(p.Z), int32_t{p.Num}});
    if (n > 0) {
        std::vector<float> bx(n), by(n), bz(n), tx(n), ty(n), tz(n);
        for (int32_t i = 0; i < n; ++i) {
            bx[i] = p.X(i + 1), by[i] = p.Y(i + 1), bz[i] = p.Z(i + 1);
            tx[i] = bx[i] + p.DX, ty[i] = by[i] + p.DY, tz[i] = bz[i] + p.DZ;
        }
        const float len = std::sqrt(p.DX * p.DX + p.DY * p.DY + p.DZ * p.DZ);
        // A zero extrusion vector gives the normal (0, 0, 0), which the model takes as no
        // reference, instead of dividing by zero.
        const float nx = len > 0 ? p.DX / len : 0, ny = len > 0 ? p.DY / len : 0,
                    nz = len > 0 ? p.DZ / len : 0;
        // The caps face opposite ways, along the extrusion and against it. The reference is
        // cleared before the side faces, which one cap direction cannot orient.
        m.setRefNormal(nx, ny, nz);
        Dxf_Polygon(m, b, tx, ty, tz, n);
        m.setRefNormal(-nx, -ny, -nz);
        Dxf_Polygon(m, b, bx, by, bz, n);
        m.clearRefNormal();
        for (int32_t i = 0; i < n; ++i) {
            const int32_t j = (i + 1) % n;
            Dxf_Face4(m, b, tx[i], ty[i], tz[i], tx[j], ty[j], tz[j], bx[j], by[j], bz[j], bx[i],
                      by[i], bz[i]);
        }
    }
    m.Dxf_GroupEnd();
    // The reference normal is shared by the whole model, so it is cleared on the path without
    // points too.
    m.clearRefNormal();
}

void Dxf_MacCone(DxfModel& m, int32_t b, const document::BuhinConeData& c, const DxfPartAngles& a) {
    BeginPart(m, c.RotNo, a);
    // R holds diameters here, hence the halving.
    Dxf_Cone(m, b, true, c.R[0] / 2, c.X[0], c.Y[0], c.Z[0], c.R[1] / 2, c.X[1], c.Y[1], c.Z[1],
             c.Sides);
    m.Dxf_GroupEnd();
}

void Dxf_MacPipe(DxfModel& m, int32_t b, const document::BuhinPipeData& p, const DxfPartAngles& a) {
    BeginPart(m, p.RotNo, a);
    // The radius is fixed at 10; the record supplies only the ends, with Y negated as for the
    // wheels.
    Dxf_Pipe(m, b, false, 10, p.X[0], -p.Y[0], p.Z[0], p.X[1], -p.Y[1], p.Z[1], int16_t{3});
    m.Dxf_GroupEnd();
}

void Dxf_OutMac(DxfModel& m, int32_t b, const document::MachineData& mc,
                const document::Catalogues& catalogues) {
    // Returns before any group is opened, so nothing is left unbalanced.
    if (mc.Kisyu < 1 || mc.Kisyu > catalogues.BuhinNum || !catalogues.BuhinList.contains(mc.Kisyu))
        return;
    const document::BuhinData& e = catalogues.BuhinList(mc.Kisyu);
    DxfPartAngles a;
    // Point 1 is the position, point 2 gives the lower body's direction and point 3 the upper's. A
    // direction point that coincides with point 1 gives 0, so that body faces +X.
    a.DxfPartAngle[1] = Dxf_Angle(mc.X1, mc.Y1, mc.X2, mc.Y2);
    a.DxfPartAngle[2] = Dxf_Angle(mc.X1, mc.Y1, mc.X3, mc.Y3);
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, mc.Takasa);
    // Numbers up to the count that the list does not hold are skipped.
    auto each = [](const auto& list, int16_t count, auto build) {
        for (int32_t i = 1; i <= count; ++i)
            if (list.contains(i)) build(list(i));
    };
    each(e.Part2, e.Part2Num, [&](const auto& p) { Dxf_MacWheels(m, b, p, a); });
    each(e.Part3, e.Part3Num, [&](const auto& p) { Dxf_MacCrawler(m, b, p, a); });
    each(e.Part1, e.Part1Num, [&](const auto& p) { Dxf_MacArm(m, b, p, a); });
    each(e.Poly, e.PolyNum, [&](const auto& p) { Dxf_MacPrism(m, b, p, a); });
    each(e.Cone, e.ConeNum, [&](const auto& p) { Dxf_MacCone(m, b, p, a); });
    each(e.Pipe, e.PipeNum, [&](const auto& p) { Dxf_MacPipe(m, b, p, a); });
    m.Dxf_GroupEnd();
}

}  // namespace plenova::exports::dxf
