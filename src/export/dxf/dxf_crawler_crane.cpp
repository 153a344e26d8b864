/*
 * Builds a crawler crane from pipes, beams and extruded boxes in one bucket of a DXF model.
 * Dxf_OutCrawlerCrane looks up the catalogue entry, then opens three groups in turn at the crane's
 * position: the lower body at one angle, the upper body and the boom assembly at another. In the
 * last it computes boom head, strut heads and jib end by trigonometry for the ropes and hook,
 * while Lattice draws boom and jib along +x in nested, tilted groups. Helpers draw into whichever
 * group is open, so begin and end calls must stay paired.
 */
#include "export/dxf/dxf_crawler_crane.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "export/dxf/dxf_polygons.h"
#include "export/dxf/dxf_solids.h"
#include "shapes/machine_geometry.h"
#include "view3d/models/construction_common.h"
#include "view3d/models/crawler_crane_model.h"

namespace plenova::exports::dxf {

namespace {

using document::CranePartData;
using document::KCraneSpec;
using view3d::models::CosDeg;
using view3d::models::CrawlerFamily;
using view3d::models::OneBasedCount;
using view3d::models::RoundCount;
using view3d::models::SinDeg;

// A point of the boom's x–z plane.
struct XZ {
    float x = 0, z = 0;
    PointXYZ at(float y) const { return {x, y, z}; }
};

// The three convex shapes of a track's side view (along the track, up), tumbler centres at xr
// and xf, radius r: rear half disc, front half disc, middle.
std::array<std::pair<std::vector<float>, std::vector<float>>, 3> TrackSections(float xr, float xf,
                                                                               float r) {
    // A half disc is a fan of eight points: the tumbler centre, then seven on the arc in 30°
    // steps. Both arcs run clockwise, as the middle rectangle does, so the three shapes share one
    // turning sense.
    std::array<std::pair<std::vector<float>, std::vector<float>>, 3> s;
    s[0].first = {xr}, s[0].second = {0};
    s[1].first = {xf}, s[1].second = {0};
    for (int k = 0; k <= 6; ++k) {
        const float rear = 270.f - 30.f * static_cast<float>(k);
        const float front = 90.f - 30.f * static_cast<float>(k);
        s[0].first.push_back(xr + r * CosDeg(rear)), s[0].second.push_back(r * SinDeg(rear));
        s[1].first.push_back(xf + r * CosDeg(front)), s[1].second.push_back(r * SinDeg(front));
    }
    s[2].first = {xr, xf, xf, xr}, s[2].second = {r, r, -r, -r};
    return s;
}

// The lattice of the boom and jib: stations of the fixed 800 × 800 section.
class Lattice {
  public:
    Lattice(DxfModel& m, int32_t b) : m_(m), b_(b) {}

    // A station at x with half depth h, the previous one at x − d with half depth hp.
    void station(float x, float h, float d, float hp, float lacing, bool chordCaps) {
        // Twelve pipes close one panel: a cross member and a diagonal on each of its four sides,
        // then the four chords. Nothing is put across the previous station, so a run's first end
        // stays open unless a frame closes it.
        const float p = x - d;
        pipe(false, lacing, {x, -400, h}, {x, 400, h});
        pipe(false, lacing, {p, -400, hp}, {x, 400, h});
        pipe(false, lacing, {x, -400, -h}, {x, 400, -h});
        pipe(false, lacing, {p, -400, -hp}, {x, 400, -h});
        pipe(false, lacing, {x, 400, -h}, {x, 400, h});
        pipe(false, lacing, {p, 400, -hp}, {x, 400, h});
        pipe(false, lacing, {x, -400, -h}, {x, -400, h});
        pipe(false, lacing, {p, -400, -hp}, {x, -400, h});
        pipe(chordCaps, 20, {p, -400, hp}, {x, -400, h});
        pipe(chordCaps, 20, {p, -400, -hp}, {x, -400, -h});
        pipe(chordCaps, 20, {p, 400, hp}, {x, 400, h});
        pipe(chordCaps, 20, {p, 400, -hp}, {x, 400, -h});
    }

    // A section of length s from x0 in CInt(s / 800) panels; `depth` gives the half depth at x.
    // Returns the panel length (0 without a station). `each` runs after every station.
    float section(float x0, float s, const std::function<float(float)>& depth, float lacing,
                  bool chordCaps, const std::function<void(float)>& each = {}) {
        // Rounding keeps the panels near 800 long while they fill s exactly: s = 3000 gives 3.75,
        // so 4 panels of 750. A very short or negative stretch draws nothing, so callers may pass
        // a difference below zero.
        const int32_t n = RoundCount(s / 800);
        if (n < 1) return 0;
        const float d = s / static_cast<float>(n);
        for (int32_t i = 1; i <= n; ++i) {
            const float x = x0 + static_cast<float>(i) * d;
            station(x, depth(x), d, depth(x - d), lacing, chordCaps);
            if (each) each(x);
        }
        return d;
    }

    void frame(float x, bool caps) {
        pipe(caps, 20, {x, -400, -400}, {x, 400, -400});
        pipe(caps, 20, {x, -400, 400}, {x, 400, 400});
        pipe(caps, 20, {x, -400, -400}, {x, -400, 400});
        pipe(caps, 20, {x, 400, -400}, {x, 400, 400});
    }

    void pipe(bool caps, float r, PointXYZ p, PointXYZ q) { Dxf_Pipe(m_, b_, caps, r, p, q, 6); }

  private:
    DxfModel& m_;
    int32_t b_;
};

// Draws in the boom's own frame, foot at x = 0 and head at x = bl: a foot opening to full depth,
// the parallel part, and a last 1000 closing to depth 0.
void Boom(Lattice& l, CrawlerFamily family, float bl) {
    const float foot = family == CrawlerFamily::Liebherr ? 1000.f
                       : family == CrawlerFamily::U100   ? 3000.f
                                                         : 8000.f;
    const float mEnd = std::min(foot, bl / 2);
    const auto footDepth = [mEnd](float x) { return mEnd == 0 ? 0.f : x * 400 / mEnd; };
    // The closing members need the panel length d: a foot of 3000 has 4 panels of 750, so the
    // station before the end is at 2250 with half depth 300. Without a panel d is 0 and q falls
    // back to −400, giving a full square.
    const float d = l.section(0, mEnd, footDepth, 15, true);
    // Closing members at the foot section's end, from the last-but-one station's depth.
    const float q = d > 0 ? (mEnd - d) * 400 / mEnd : -400;
    l.pipe(true, 20, {mEnd, -400, q}, {mEnd, 400, q});
    l.pipe(true, 20, {mEnd, -400, 400}, {mEnd, 400, 400});
    l.pipe(true, 20, {mEnd, -400, q}, {mEnd, -400, 400});
    l.pipe(true, 20, {mEnd, 400, q}, {mEnd, 400, 400});
    // A boom of 31000 with a 3000 foot has v = 30000, and the 27000 between them take 34 panels of
    // about 794. The tip's 1000 rounds to a single panel.
    const float v = bl > 0 ? bl - 1000 : bl - 10000;
    l.section(
        mEnd, v - mEnd, [](float) { return 400.f; }, 15, true);
    l.frame(v, true);
    if (bl > 0)
        l.section(
            v, bl - v, [v, bl](float x) { return 400 - (x - v) * 400 / (bl - v); }, 15, false);
}

void Jib(Lattice& l, CrawlerFamily family, float jl) {
    const bool maker = family == CrawlerFamily::Liebherr;
    // Foot: always two panels of 750.
    const auto footDepth = [](float x) { return x * 0.26666668f; };
    // The slope is 400 / 1500, so the half depth is 200 at the first station and 400 at the
    // second, where the parallel part begins.
    for (int32_t i = 1; i <= 2; ++i) {
        const float x = 750.f * static_cast<float>(i);
        l.station(x, footDepth(x), 750, footDepth(x - 750), maker ? 30.f : 15.f, !maker);
    }
    const auto full = [](float) { return 400.f; };
    if (!maker) {
        l.frame(1500, true);
        // The tip is 10000 long if that leaves at least 2000 before it, else half the jib: jl =
        // 15000 puts mk at 5000, jl = 9000 at 4500.
        const float mk = jl - 10000 < 2000 ? jl / 2 : jl - 10000;
        l.section(1500, mk - 1500, full, 15, false);
        l.frame(mk, false);
        l.section(
            mk, jl - mk, [mk, jl](float x) { return 400 - (x - mk) * 400 / (jl - mk); }, 15, false);
        l.pipe(false, 20, {jl, -400, 0}, {jl, 400, 0});
        return;
    }
    // A knee at half the jib's length.
    const float a = jl / 2 - 1000, kb = jl / 2, c = jl / 2 + 1000;
    // With jl = 12000 the knee is at 6000, between a = 5000 and c = 7000: 4 panels of 875 fill
    // 1500 to a, and 5 of 800 fill c to 11000.
    l.section(1500, a - 1500, full, 15, false);
    l.frame(a, false);
    for (const float y : {-400.f, 400.f}) {
        l.pipe(false, 20, {a, y, 400}, {kb, y, -400});
        l.pipe(false, 20, {a, y, -400}, {kb, y, -400});
    }
    l.pipe(false, 20, {kb, -400, -400}, {kb, 400, -400});
    for (const float y : {-400.f, 400.f}) {
        l.pipe(false, 20, {kb, y, -400}, {c, y, 400});
        l.pipe(false, 20, {kb, y, -400}, {c, y, -400});
    }
    // Needed because section() puts no frame at its own start; the callback adds the later ones,
    // one at the end of each panel.
    l.frame(c, false);
    l.section(c, jl - 1000 - c, full, 15, false, [&l](float x) { l.frame(x, false); });
    const float t0 = jl - 1000;
    for (const float y : {-400.f, 400.f}) {
        l.pipe(false, 20, {t0, y, 400}, {jl, y, -400});
        l.pipe(false, 20, {t0, y, -400}, {jl, y, -400});
    }
    l.pipe(false, 20, {jl, -400, -400}, {jl, 400, -400});
}

// The hook block hanging from the hook point (hx, hz), at half its height, under its sheave.
void HookBlock(DxfModel& m, int32_t b, float hx, float hz) {
    // Heights count from the group's origin, so hz / 2 puts the block halfway down to the crane's
    // base level: hz = 20000 hangs it at 10000.
    Dxf_Pipe(m, b, true, 100, {hx, -400, hz - 100}, {hx, 400, hz - 100}, 6);
    Dxf_Pipe(m, b, true, 100, {hx, -400, hz + 100}, {hx, 400, hz + 100}, 6);
    Dxf_HookBlock(m, b, hx, hz, hz / 2, {{-350, 350, -250, 250}}, 350, 300);
}

}  // namespace

void Dxf_HookBlock(DxfModel& m, int32_t b, float x, float zTop, float zBlock,
                   const std::array<float, 4>& ropeY, float outerY, float barY) {
    // The offsets from l make the parts touch. With zBlock = 10000 the sheave of radius 300 is
    // centred at 9500, the shank runs from its rim at 9200 to 8700, and the hook loop spans 8700
    // to 8300.
    const float l = zBlock;
    for (const float y : ropeY) Dxf_Pipe(m, b, true, 10, {x, y, zTop}, {x, y, l}, 6);
    Dxf_Pipe(m, b, true, 10, {x, -barY, l - 100}, {x, barY, l - 100}, 6);
    Dxf_Pipe(m, b, true, 10, {x, -barY, l + 100}, {x, barY, l + 100}, 6);
    Dxf_Pipe(m, b, true, 10, {x, -outerY, l}, {x, -300, l - 500}, 6);
    Dxf_Pipe(m, b, true, 10, {x, outerY, l}, {x, 300, l - 500}, 6);
    Dxf_Pipe(m, b, true, 100, {x - 50, -barY, l}, {x + 50, -barY, l}, 12);
    Dxf_Pipe(m, b, true, 100, {x - 50, barY, l}, {x + 50, barY, l}, 12);
    Dxf_Pipe(m, b, true, 300, {x - 50, 0, l - 500}, {x + 50, 0, l - 500}, 18);
    Dxf_Pipe(m, b, true, 30, {x, 0, l - 800}, {x, 0, l - 1300}, 6);
    const std::array<std::array<float, 2>, 7> hook = {{{0, -1300},
                                                       {-100, -1400},
                                                       {-100, -1600},
                                                       {0, -1700},
                                                       {100, -1600},
                                                       {100, -1400},
                                                       {0, -1300}}};
    for (std::size_t i = 0; i + 1 < hook.size(); ++i)
        Dxf_Pipe(m, b, true, 30, {x, hook[i][0], l + hook[i][1]},
                 {x, hook[i + 1][0], l + hook[i + 1][1]}, 6);
}

void Dxf_CranePart(DxfModel& m, int32_t b, const CranePartData& part) {
    if (part.Syu == 2) {
        // The count is cut to the shorter coordinate array, so a Num larger than the stored points
        // does not lead to a read past their end.
        const int32_t n =
            std::min({int32_t{part.Num}, OneBasedCount(part.X), OneBasedCount(part.Z)});
        if (n < 1 || !part.Y.contains(1) || !part.Y.contains(2)) return;
        const float y1 = part.Y(1), y2 = part.Y(2);
        // The section's first coordinate runs to the left of the extrusion axis, which is −x
        // for an axis along +y: the profile is given mirrored so that it stands at its own X,
        // and reversed so that it keeps its turning sense. Fault fixed here: handed to the
        // beam as it stands, a profile extruded towards +y would come out mirrored along the
        // crane (a counterweight in front of the slewing axis), unlike the 3D view, which
        // draws every part at its own X.
        const bool mirror = y2 > y1;
        std::vector<float> sb(n), sc(n);
        // With four points and mirror set, the profile becomes −X(4), −X(3), −X(2), −X(1), each
        // with its own Z. The beam's axis is at x = 0, z = 0, so these values act as plain
        // coordinates.
        for (int32_t i = 0; i < n; ++i) {
            const int32_t k = mirror ? n - i : i + 1;
            sb[i] = mirror ? -part.X(k) : part.X(k);
            sc[i] = part.Z(k);
        }
        Dxf_Beam(m, b, true, sb, sc, 0, y1, 0, 0, y2, 0);
    } else if (part.Syu == 3) {
        const int32_t n =
            std::min({int32_t{part.Num}, OneBasedCount(part.X), OneBasedCount(part.Y)});
        if (n < 1 || !part.Z.contains(1) || !part.Z.contains(2)) return;
        std::vector<float> x(n), y(n);
        for (int32_t i = 0; i < n; ++i) x[i] = part.X(i + 1), y[i] = part.Y(i + 1);
        Dxf_Extrude(m, b, x, y, n, part.Z(1), part.Z(2));
    }
}

void Dxf_OutCrawlerCrane(DxfModel& m, int32_t b, const document::MachineData& mc,
                         const document::Catalogues& catalogues) {
    // The lookup comes before the first group opens, so returning here leaves no group unclosed.
    const KCraneSpec* model = plan::KCrane_Model(mc, catalogues);
    if (model == nullptr) return;
    const KCraneSpec& k = *model;
    const CrawlerFamily family = view3d::models::CrawlerCrane_Family(k.KisyuName);
    const bool maker = family == CrawlerFamily::Liebherr;
    // Both bodies turn about point 1: the direction to point 2 sets the tracks, that to point 3
    // what stands above them.
    const float thetaL = Dxf_AngleS(mc.X1, mc.Y1, mc.X2, mc.Y2);
    const float thetaU = Dxf_AngleS(mc.X1, mc.Y1, mc.X3, mc.Y3);
    const float z0 = mc.Takasa + 10;
    const float R = k.CrawlerHeight, wt = k.CrawlerWidth, yt = k.CrawlerOffset;

    // Lower body: tracks, side frames, car-body beams and the parts turning with them.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, z0);
    m.Dxf_GroupRotate(0, 0, thetaL);
    if (wt > 0) {
        // Tumbler centres lie R inside the track's ends: a length of 6000 and R = 500 give −2500
        // and 2500. This symmetry about x = 0 lets the two tracks be extruded in opposite y
        // directions from the same sections.
        const float xr = -k.CrawlerLength / 2 + R, xf = k.CrawlerLength / 2 - R;
        // The side frame is the track's width moved 100 outwards: with yt = 2000 and wt = 800 the
        // track fills y −2400 to −1600, the frame −2500 to −1700.
        Dxf_ExtrudeRect(m, b, xr - 200, -yt - wt / 2 - 100, 0.7f * R, xf + 200, -yt + wt / 2 - 100,
                        1.3f * R);
        Dxf_ExtrudeRect(m, b, xr - 200, yt + wt / 2 + 100, 0.7f * R, xf + 200, yt - wt / 2 + 100,
                        1.3f * R);
        const auto sections = TrackSections(xr, xf, R);
        for (const auto& s : sections)
            Dxf_Beam(m, b, true, s.first, s.second, 0, -yt - wt / 2, R, 0, -yt + wt / 2, R);
        for (const auto& s : sections)
            Dxf_Beam(m, b, true, s.first, s.second, 0, yt + wt / 2, R, 0, yt - wt / 2, R);
    }
    // A negative FrameX means no car-body beams. Otherwise two beams 500 wide, centred at −FrameX
    // and +FrameX, bridge the gap between the tracks' inner faces.
    if (k.FrameX >= 0)
        for (const float x0 : {-k.FrameX - 250, k.FrameX - 250})
            Dxf_ExtrudeRect(m, b, x0, wt / 2 - yt, R - 250, x0 + 500, yt - wt / 2, R + 250);
    for (int32_t i = 1; i <= k.LowerNum && k.Lower.contains(i); ++i)
        Dxf_CranePart(m, b, k.Lower(i));
    m.Dxf_GroupEnd();

    // Upper body: cab, parts and fixed members.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, z0);
    m.Dxf_GroupRotate(0, 0, thetaU);
    Dxf_CranePart(m, b, k.Body);
    for (int32_t i = 1; i <= k.UpperNum && k.Upper.contains(i); ++i)
        Dxf_CranePart(m, b, k.Upper(i));
    for (int32_t i = 1; i <= k.KcExtraNum && k.KcExtra.contains(i); ++i) {
        const document::KcExtraData& e = k.KcExtra(i);
        const float r = 2.f * static_cast<float>(e.Size);
        // A member across the body reaches 200 past both its points.
        const float ext = e.X[0] == e.X[1] && e.Z[0] == e.Z[1] ? 200.f : 0.f;
        // Adding ext outwards counts on Y[0] being the smaller one: −500 and 500 become −700 and
        // 700.
        Dxf_Pipe(m, b, true, r, {e.X[0], e.Y[0] - ext, e.Z[0]}, {e.X[1], e.Y[1] + ext, e.Z[1]}, 6);
    }
    m.Dxf_GroupEnd();

    // Boom, jib, ropes and hook in the upper body's frame.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, z0);
    m.Dxf_GroupRotate(0, 0, thetaU);
    const float fx = k.BoomFootX, fz = k.BoomFootZ;
    const float ba = mc.BoomAngle, ja = mc.JibuAngle;
    const float bl = static_cast<float>(mc.BoomLength), jl = static_cast<float>(mc.JibuLength);
    // F is the boom head and must agree with the boom group's tilt below, where it is the local
    // point (bl, 0, 0). The rope ends E (jib and hook) and G (gantry) stay at F when there is no
    // jib.
    const XZ F{fx + bl * CosDeg(ba), fz + bl * SinDeg(ba)};
    XZ E = F, G = F;
    auto pipe = [&](float r, PointXYZ p, PointXYZ q) { Dxf_Pipe(m, b, true, r, p, q, 6); };
    if (mc.JibuLength >= 1) {
        // J is K plus 60° in both cases, so F, S1 and S2 form an equilateral triangle of side D.
        // With ba = 80 and ja = 60 the angles are 80° and 140°, or 50° and 110° when maker is set.
        const float K = ba - ja + (maker ? 30.f : 60.f), J = ba - ja + (maker ? 90.f : 120.f);
        const float D = maker ? 1000.f : family == CrawlerFamily::U100 ? 3000.f : 5000.f;
        const XZ S1{F.x + D * CosDeg(K), F.z + D * SinDeg(K)};
        const XZ S2{F.x + D * CosDeg(J), F.z + D * SinDeg(J)};
        pipe(50, F.at(-400), S1.at(-400));
        pipe(50, F.at(400), S1.at(400));
        pipe(50, S1.at(-500), S1.at(500));
        pipe(50, F.at(-400), S2.at(-400));
        pipe(50, F.at(400), S2.at(400));
        pipe(50, S2.at(-500), S2.at(500));
        pipe(10, S1.at(-400), S2.at(-400));
        pipe(10, S1.at(400), S2.at(400));
        const float cj = CosDeg(ja), sj = SinDeg(ja);
        if (!maker) {
            E = {F.x + jl * cj, F.z + jl * sj};
            pipe(10, S1.at(-400), E.at(-400));
            pipe(10, S1.at(400), E.at(400));
        } else {
            const XZ M{F.x + (jl / 2 - 1) * cj, F.z + (jl / 2 - 1) * sj / 2 + 400};
            const XZ T{F.x + jl * cj / 2, F.z + jl * sj / 2 + 3000};
            E = {F.x + (jl - 1) * cj, F.z + (jl - 1) * sj + 400};
            pipe(10, S1.at(-400), M.at(-400));
            pipe(10, S1.at(400), M.at(400));
            pipe(10, S1.at(-400), T.at(-400));
            pipe(10, S1.at(400), T.at(400));
            pipe(50, {T.x, -400, T.z - 3400}, T.at(-400));
            pipe(50, {T.x, 400, T.z - 3400}, T.at(400));
            pipe(50, T.at(-400), T.at(400));
            pipe(10, T.at(-400), E.at(-400));
            pipe(10, T.at(400), E.at(400));
        }
        G = S2;
    }
    HookBlock(m, b, E.x + (maker ? 1000.f : 0.f), E.z - (maker ? 800.f : 0.f));

    // Gantry ropes: A to the strut head (the boom head without a jib), B to the boom head.
    const PointXYZ aM{k.KcSize1, -std::abs(k.KcSize3), k.KcSize5};
    // The stored sign does not matter: abs puts the M points at −y and the P points at +y,
    // matching the ±350 rope ends so that the ropes do not cross.
    const PointXYZ aP{k.KcSize1, std::abs(k.KcSize3), k.KcSize5};
    const PointXYZ bM{k.KcSize2, -std::abs(k.KcSize4), k.KcSize6};
    const PointXYZ bP{k.KcSize2, std::abs(k.KcSize4), k.KcSize6};
    for (const float r : {10.f, 25.f}) {
        pipe(r, aM, G.at(-350));
        pipe(r, aP, G.at(350));
    }
    pipe(10, bM, F.at(-350));
    pipe(10, bP, F.at(350));

    // The groups below are nested in the upper body's, so their origins are given in its frame.
    // The boom's group ends before the jib's begins, so ja is measured from the horizontal and not
    // added to ba.
    Lattice lattice(m, b);
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(fx, 0, fz);
    m.Dxf_GroupRotate(0, -ba, 0);
    Boom(lattice, family, bl);
    m.Dxf_GroupEnd();
    if (mc.JibuLength > 0) {
        m.Dxf_GroupBegin();
        m.Dxf_GroupOrigin(F.x, 0, F.z);
        m.Dxf_GroupRotate(0, -ja, 0);
        Jib(lattice, family, jl);
        m.Dxf_GroupEnd();
    }
    m.Dxf_GroupEnd();
}

}  // namespace plenova::exports::dxf
