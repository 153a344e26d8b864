#include "export/dxf/dxf_tower_crane.h"

#include <array>
#include <cmath>
#include <vector>

#include "export/dxf/dxf_crawler_crane.h"
#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_solids.h"
#include "shapes/machine_geometry.h"
#include "view3d/models/construction_common.h"
#include "view3d/models/tower_crane_model.h"

namespace plenova::exports::dxf {

namespace {

using document::TCraneSpec;
using view3d::models::CosDeg;
using view3d::models::FloorCount;
using view3d::models::SinDeg;

// A station whose accumulated position passes its section's end by less than this is kept.
constexpr float kStationSlack = 0.5f;

// The lattice mast from the mast foot: base block, four corner posts and the panels of ties and
// diagonals. Below 1000 the mast has its block and posts but no panel.
void LatticeMast(DxfModel& m, int32_t b, const TCraneSpec& t, float hm) {
    const float w = t.TcSize11, a = w / 2 - 100;
    Dxf_Prism(m, b, false, w, w, 0, 0, 0, 0, 0, t.TcSize13);
    const std::array<std::array<float, 2>, 4> posts = {{{-a, -a}, {a, -a}, {a, a}, {-a, a}}};
    for (const auto& p : posts) Dxf_Prism(m, b, false, 200, 200, p[0], p[1], 0, p[0], p[1], hm);
    const int32_t count = FloorCount(hm / 1000);
    if (count < 1) return;
    const float dz = hm / static_cast<float>(count);
    // The four faces: (−a, −a)→(a, −a), (−a, a)→(a, a), (−a, −a)→(−a, a), (a, −a)→(a, a).
    const std::array<std::array<float, 4>, 4> faces = {
        {{-a, -a, a, -a}, {-a, a, a, a}, {-a, -a, -a, a}, {a, -a, a, a}}};
    for (int32_t i = 1; i <= count; ++i) {
        const float z = static_cast<float>(i) * dz;
        if (z > hm + kStationSlack) break;
        for (const auto& f : faces) Dxf_Prism(m, b, false, 150, 300, f[0], f[1], z, f[2], f[3], z);
        const float z1 = i % 2 == 1 ? z - dz : z, z2 = i % 2 == 1 ? z : z - dz;
        for (const auto& f : faces)
            Dxf_Prism(m, b, false, 100, 100, f[0], f[1], z1, f[2], f[3], z2);
    }
}

// A square mast platform of side u and thickness t whose floor lies `drop` below the mast top,
// with its handrail ring 900 above it.
void Platform(DxfModel& m, int32_t b, float hm, float drop, float u, float t) {
    if (!(u > 0) || !(t > 0)) return;
    Dxf_Box(m, b, u, u, 0, 0, hm - drop, t);
    const float zr = hm - drop + t + 900, h = u / 2;
    Dxf_Pipe(m, b, false, 50, {-h, -h, zr}, {h, -h, zr}, 6);
    Dxf_Pipe(m, b, false, 50, {-h, h, zr}, {h, h, zr}, 6);
    Dxf_Pipe(m, b, false, 50, {-h, h, zr}, {-h, -h, zr}, 6);
    Dxf_Pipe(m, b, false, 50, {h, h, zr}, {h, -h, zr}, 6);
}

// The lattice boom, station by station, in the frame of its foot (x along the boom).
class TowerBoom {
  public:
    TowerBoom(DxfModel& m, int32_t b, float bw, float bh) : m_(m), b_(b), bw_(bw), bh_(bh) {}

    // Transverse members at x; with `links`, diagonals and chords back to the previous station
    // (x − d, hp) in pattern A (odd counter) or B.
    void station(float x, float h, float d, float hp, bool links) {
        const float w = bw_, p = x - d;
        pipe(20, {x, -w, -h}, {x, w, -h});
        pipe(20, {x, -w, h}, {x, w, h});
        pipe(20, {x, -w, -h}, {x, -w, h});
        pipe(20, {x, w, -h}, {x, w, h});
        if (!links) return;
        if (counter_ % 2 == 1) {
            pipe(20, {p, w, -hp}, {x, -w, -h});
            pipe(20, {p, w, hp}, {x, -w, h});
            pipe(20, {p, -w, hp}, {x, -w, -h});
            pipe(20, {p, w, -hp}, {x, w, h});
        } else {
            pipe(20, {p, -w, -hp}, {x, w, -h});
            pipe(20, {p, -w, hp}, {x, w, h});
            pipe(20, {p, -w, -hp}, {x, -w, h});
            pipe(20, {p, w, hp}, {x, w, -h});
        }
        pipe(50, {p, -w, -hp}, {x, -w, -h});
        pipe(50, {p, -w, hp}, {x, -w, h});
        pipe(50, {p, w, -hp}, {x, w, -h});
        pipe(50, {p, w, hp}, {x, w, h});
    }

    void build(const view3d::models::TowerJib& j) {
        const float L = j.Length, L1 = j.Root, L3 = j.Tip, bh = bh_;
        // Foot: tapering from the foot; the station at 0 links back to a point at −d.
        if (j.RootPanels >= 1) {
            const float d = L1 / static_cast<float>(j.RootPanels);
            float hp = 0;
            for (int32_t i = 0; i <= j.RootPanels; ++i) {
                const float x = static_cast<float>(i) * d;
                if (x > L1 + kStationSlack) break;
                const float h = (x + 1) * bh / L1;
                ++counter_;
                station(x, h, d, hp, true);
                hp = h;
            }
        }
        // Middle: full depth; its stations are not counted.
        const float mid = L - L3 - L1;
        const int32_t o = mid > 0 ? FloorCount((mid - 1) / 1000) + 1 : 0;
        const float dm = o > 0 ? mid / static_cast<float>(o) : 0;
        for (int32_t i = 0; i <= o; ++i) {
            const float x = L1 + static_cast<float>(i) * dm;
            if (x > L - L3 + kStationSlack) break;
            station(x, bh, dm, bh, i >= 1);
        }
        // Tip: tapering to nothing at the boom's end.
        if (j.TipPanels >= 1) {
            const float d = L3 / static_cast<float>(j.TipPanels), start = L - L3;
            float hp = bh;
            for (int32_t i = 1; i <= j.TipPanels; ++i) {
                const float x = start + static_cast<float>(i) * d;
                if (x > L + kStationSlack) break;
                const float h = bh - (x - start) * bh / L3;
                ++counter_;
                station(x, h, d, hp, true);
                hp = h;
            }
        }
    }

  private:
    void pipe(float r, PointXYZ p, PointXYZ q) { Dxf_Pipe(m_, b_, false, r, p, q, 6); }

    DxfModel& m_;
    int32_t b_;
    float bw_, bh_;
    int32_t counter_ = 0;
};

// The hook block hanging 5000 below the hook point (tx, tz).
void HookBlock(DxfModel& m, int32_t b, float tx, float tz) {
    Dxf_HookBlock(m, b, tx, tz, tz - 5000, {{-500, -300, 500, 300}}, 500, 400);
}

}  // namespace

void Dxf_OutTowerCrane(DxfModel& m, int32_t b, const document::MachineData& mc,
                       const document::Catalogues& catalogues) {
    const TCraneSpec* model = plan::TCrane_Model(mc, catalogues);
    if (model == nullptr) return;
    const TCraneSpec& t = *model;
    const view3d::models::TowerHeights heights = view3d::models::TowerCrane_Heights(mc);
    const float zb = heights.Bottom, zt = heights.Top;
    const float H = zt - zb, hm = H - t.TcSize4;
    const float theta = Dxf_AngleS(mc.X1, mc.Y1, mc.X3, mc.Y3);
    const float ba = mc.BoomAngle, sinBa = SinDeg(ba), cosBa = CosDeg(ba);

    // Mast, with its platforms.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, zb);
    if (t.TcFlg != 0)
        Dxf_Pipe(m, b, false, t.TcSize11 / 2, {0, 0, 0}, {0, 0, H}, 20);
    else
        LatticeMast(m, b, t, hm);
    Platform(m, b, hm, t.TcSize5, t.TcSize6, t.TcSize7);
    Platform(m, b, hm, t.TcSize8, t.TcSize9, t.TcSize10);
    m.Dxf_GroupEnd();

    // Cross footing: two beams crossing at 45° to the plan axes.
    if (mc.TcDai < 1) {
        m.Dxf_GroupBegin();
        m.Dxf_GroupOrigin(mc.X1, mc.Y1, zb);
        for (const float turn : {45.f, -45.f}) {
            m.Dxf_GroupBegin();
            m.Dxf_GroupRotate(0, 0, turn);
            Dxf_Box(m, b, t.TcSize12, 400, 0, 0, 0, t.TcSize13);
            m.Dxf_GroupEnd();
        }
        m.Dxf_GroupEnd();
    }

    // Slewing deck: each quadrilateral as a slab from the top down the head height.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, zt);
    m.Dxf_GroupRotate(0, 0, theta);
    const float h = t.TcSize4;
    for (int32_t k = 1; k <= t.Base.QuadNum; ++k) {
        std::array<float, 4> x{}, y{};
        bool whole = true;
        for (int32_t c = 0; c < 4; ++c) {
            const int32_t i = 4 * k - 3 + c;
            if (!t.Base.X.contains(i) || !t.Base.Y.contains(i)) {
                whole = false;
                break;
            }
            x[c] = t.Base.X(i), y[c] = t.Base.Y(i);
        }
        if (!whole) break;
        Dxf_OrientOutline(x, y, 4);
        Dxf_Face4(m, b, x[0], y[0], 0, x[1], y[1], 0, x[2], y[2], 0, x[3], y[3], 0);
        Dxf_Face4(m, b, x[0], y[0], -h, x[1], y[1], -h, x[2], y[2], -h, x[3], y[3], -h);
        for (int32_t i = 0; i < 4; ++i) {
            const int32_t j = (i + 1) % 4;
            Dxf_Face4(m, b, x[i], y[i], -h, x[i], y[i], 0, x[j], y[j], 0, x[j], y[j], -h);
        }
    }
    m.Dxf_GroupEnd();

    // Machinery house on the deck's underside; its roof overhangs towards the boom.
    if (t.BodyWidth > 0 && t.BodyLength > 0 && t.BodyHeight > 0) {
        m.Dxf_GroupBegin();
        m.Dxf_GroupOrigin(mc.X1, mc.Y1, zt - t.TcSize4);
        m.Dxf_GroupRotate(0, 0, theta);
        const float L = t.BodyLength, o = std::abs(t.BodyLength - t.BodyTop), W = t.BodyWidth,
                    E = t.BodyHeight;
        const std::array<float, 4> sb = {-L / 2 - o, L / 2, L / 2, -L / 2};
        const std::array<float, 4> sc = {E, E, 0, 0};
        Dxf_Beam(m, b, true, sb, sc, t.BodyX, t.BodyY - W / 2, 0, t.BodyX, t.BodyY + W / 2, 0);
        m.Dxf_GroupEnd();
    }

    // The boom: luffing by the boom angle, or horizontal for a model named "OTH".
    const view3d::models::TowerJib jib = view3d::models::TowerCrane_Jib(t, mc.BoomLength);
    const float e = t.JibuX;
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, zt - e * sinBa);
    m.Dxf_GroupRotate(0, jib.Horizontal ? 0 : -ba, theta);
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(e, 0, 0);
    TowerBoom(m, b, t.JibuWidth / 2, t.TcSize1 / 2).build(jib);
    m.Dxf_GroupEnd();
    m.Dxf_GroupEnd();

    // Fixed members of the slewing head.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, zt);
    m.Dxf_GroupRotate(0, 0, theta);
    for (int32_t i = 1; i <= t.PipeNum && t.Pipe.contains(i); ++i) {
        const document::TcPipeData& p = t.Pipe(i);
        Dxf_Pipe(m, b, true, 2 * p.Size, {p.X1, p.Y1, p.Z1}, {p.X2, p.Y2, p.Z2}, 20);
    }
    m.Dxf_GroupEnd();

    // Ropes and the hook block, at the stored boom length.
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(mc.X1, mc.Y1, zt);
    m.Dxf_GroupRotate(0, 0, theta);
    const float lr = static_cast<float>(mc.BoomLength);
    float tx = lr + e, tz = t.TcSize1 / 2;
    if (!jib.Horizontal && mc.BoomLength != 0) tx = lr * cosBa + e, tz = lr * sinBa;
    for (int32_t i = 1; i <= t.WireNum && t.Wire.contains(i); ++i) {
        const document::TcWireData& r = t.Wire(i);
        const bool toHead = std::abs(r.X2 - r.X1) <= 10 && std::abs(r.Y2 - r.Y1) <= 10 &&
                            std::abs(r.Z2 - r.Z1) <= 10;
        if (toHead) {
            const float s = (r.Y1 > 0 ? 1.f : -1.f) * std::abs(t.JibuWidth / 2);
            Dxf_Pipe(m, b, true, 10, {r.X1, r.Y1, r.Z1}, {tx, s, tz}, 6);
        } else {
            Dxf_Pipe(m, b, true, 10, {r.X1, r.Y1, r.Z1}, {r.X2, r.Y2, r.Z2}, 6);
        }
    }
    HookBlock(m, b, tx, tz);
    m.Dxf_GroupEnd();
}

}  // namespace plenova::exports::dxf
