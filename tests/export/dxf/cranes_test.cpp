// Tower, crawler and rough-terrain cranes: their variants, the shapes their catalogue entries and
// records give, and every crane of the program's catalogue against its catalogue sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "dxf_test_support.h"
#include "export/dxf/dxf_crawler_crane.h"
#include "export/dxf/dxf_rough_crane.h"
#include "export/dxf/dxf_tower_crane.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;
using document::Catalogues;
using document::CranePartData;
using document::KCraneSpec;
using document::MachineData;
using document::RCraneSpec;
using document::TCraneSpec;

constexpr double kDeg = 3.14159265358979 / 180;

struct Box3 {
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    bool empty() const { return lo[0] > hi[0]; }
    float size(int k) const { return hi[k] - lo[k]; }
};

// Vertices of a built crane: all of them, or those of one group (faces and lines of its range).
struct Geometry {
    Built t;
    std::vector<int32_t> top;  // outermost groups in the order opened
    int16_t openGroups = 0;    // groups left open by the builder

    void finish() {
        openGroups = t.model.DxfGroupDepth();
        t.model.applyGroups();
        for (int32_t g = 1; g <= t.model.DxfGroupCnt(); ++g)
            if (t.model.group(g).GrpLevel == 1) top.push_back(g);
    }
    std::vector<PointXYZ> points(int32_t group = 0) const {
        std::vector<PointXYZ> out;
        const auto& faces = t.faces();
        const auto& lines = t.lines();
        int32_t f0 = 1, f1 = static_cast<int32_t>(faces.size());
        int32_t l0 = 1, l1 = static_cast<int32_t>(lines.size());
        if (group > 0) {
            const DxfGroupRec& g = t.model.group(group);
            f0 = g.FaceFrom, f1 = g.FaceTo, l0 = g.LineFrom, l1 = g.LineTo;
        }
        for (int32_t i = f0; i <= f1; ++i)
            for (const auto& p : faces[i - 1].Vtx) out.push_back(p);
        for (int32_t i = l0; i <= l1; ++i)
            for (const auto& p : lines[i - 1].Vtx) out.push_back(p);
        return out;
    }
    int32_t faceCount(int32_t group) const {
        const DxfGroupRec& g = t.model.group(group);
        return g.FaceTo - g.FaceFrom + 1;
    }
};

Box3 Extents(const std::vector<PointXYZ>& pts,
             const std::function<bool(const PointXYZ&)>& keep = {}) {
    Box3 e;
    for (const auto& p : pts) {
        if (keep && !keep(p)) continue;
        const float v[3] = {p.X, p.Y, p.Z};
        for (int k = 0; k < 3; ++k)
            e.lo[k] = std::min(e.lo[k], v[k]), e.hi[k] = std::max(e.hi[k], v[k]);
    }
    return e;
}

bool AllFinite(const Geometry& g) {
    for (const auto& p : g.points())
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return false;
    return true;
}

// The lowest vertex of a set (the hook's bottom when taken over a boom group).
PointXYZ Lowest(const std::vector<PointXYZ>& pts) {
    return *std::min_element(pts.begin(), pts.end(),
                             [](const PointXYZ& a, const PointXYZ& b) { return a.Z < b.Z; });
}

CranePartData Part(int16_t syu, std::vector<float> x, std::vector<float> y, std::vector<float> z) {
    CranePartData p;
    p.Syu = syu;
    p.Num = static_cast<int16_t>(std::max(x.size(), syu == 2 ? z.size() : y.size()));
    p.X = Floats(x), p.Y = Floats(y), p.Z = Floats(z);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Tower crane

// A luffing tower crane with a lattice mast of 2000, a boom 2000 wide and 1200 deep whose foot
// is 1000 from the mast axis, and nothing else.
TCraneSpec TowerSpec() {
    TCraneSpec t;
    t.KisyuName = "起伏 test";
    t.JibuX = 1000, t.JibuWidth = 2000, t.TcSize1 = 1200;
    t.TcSize2 = 2000, t.TcSize3 = 2000, t.TcSize4 = 2000;
    t.TcSize11 = 2000, t.TcSize13 = 800;
    return t;
}

Catalogues TowerCatalogue(const TCraneSpec& t) {
    Catalogues c;
    c.TCraneNum = 1;
    c.TCraneList.redim(1, 1);
    c.TCraneList(1) = t;
    return c;
}

MachineData TowerRecord(float bottom, float top) {
    MachineData mc;
    mc.Syubetsu = MachineData::SyubetsuTower;
    mc.Kisyu = 1;
    mc.X1 = 10000, mc.Y1 = 5000, mc.X3 = 20000, mc.Y3 = 5000;  // boom towards +X
    mc.TcDai = 1;
    mc.BoomLength = 20000;
    if (top > bottom) {
        mc.LevelNum = 1;
        mc.TakasaList1 = Floats({bottom});
        mc.TakasaList2 = Floats({top});
    }
    return mc;
}

Geometry BuildTower(const TCraneSpec& t, const MachineData& mc) {
    Geometry g;
    Dxf_OutTowerCrane(g.t.model, g.t.b, mc, TowerCatalogue(t));
    g.finish();
    return g;
}

TEST(DxfTowerCrane, HeightsAndMasts) {
    struct Case {
        const char* name;
        float bottom, top;  // record heights (top ≤ bottom: no levels)
        int16_t round;
        float mastTop;  // where the mast ends (the head height below the top)
        float halfWidth;
    } const cases[] = {
        {"no levels: 0 to 10000", 0, 0, 0, 8000, 1000},
        {"levels", 3000, 33000, 0, 28000, 1000},
        {"round mast to the top", 3000, 33000, 1, 30000, 1000},
        // A mast of 500: its base block (800) and posts only.
        {"mast below one panel", 0, 2500, 0, 800, 1000},
    };
    for (const auto& c : cases) {
        TCraneSpec t = TowerSpec();
        t.TcFlg = c.round;
        const MachineData mc = TowerRecord(c.bottom, c.top);
        const Geometry g = BuildTower(t, mc);
        ASSERT_TRUE(AllFinite(g)) << c.name;
        const Box3 mast = Extents(g.points(g.top.at(0)));
        const float zb = c.top > c.bottom ? c.bottom : 0;
        // The lowest diagonals reach a little below the foot.
        EXPECT_NEAR(mast.lo[2], zb, c.round ? 0.5 : 50) << c.name;
        EXPECT_NEAR(mast.hi[2] - zb, c.mastTop, c.round ? 0.5 : 150) << c.name;
        EXPECT_NEAR(mast.hi[0] - mc.X1, c.halfWidth, 0.5) << c.name;
        EXPECT_NEAR(mc.Y1 - mast.lo[1], c.halfWidth, 0.5) << c.name;
    }
    // Below 1000 the lattice mast has its block and four posts only.
    const Geometry low = BuildTower(TowerSpec(), TowerRecord(0, 2500));
    EXPECT_EQ(low.faceCount(low.top.at(0)), 4 + 4 * 4);
    // A round mast is one 20-sided cylinder.
    TCraneSpec round = TowerSpec();
    round.TcFlg = 1;
    const Geometry r = BuildTower(round, TowerRecord(0, 20000));
    EXPECT_EQ(r.faceCount(r.top.at(0)), 20);
}

TEST(DxfTowerCrane, LatticeMastPanels) {
    // 18000 of mast: 18 panels of 1000, each with four ties 300 high and four diagonals.
    const Geometry g = BuildTower(TowerSpec(), TowerRecord(0, 20000));
    const std::vector<PointXYZ> mast = g.points(g.top.at(0));
    EXPECT_EQ(g.faceCount(g.top.at(0)), 4 + 4 * 4 + 18 * 8 * 4);
    // The top ties run at the mast's top.
    EXPECT_NEAR(Extents(mast).hi[2], 18000 + 150, 0.5);
}

TEST(DxfTowerCrane, PlatformsAndFooting) {
    struct Case {
        const char* name;
        float size, thickness;
        int16_t tcDai;
        float halfExtent;  // of the mast group or of the footing in plan
    } const cases[] = {
        {"platform", 5000, 300, 1, 2500 + 50},
        {"platform without thickness", 5000, 0, 1, 1000},
        {"platform without size", 0, 300, 1, 1000},
        // Two beams 6000 × 400 crossing at ±45°.
        {"cross footing", 0, 0, 0, float(3000 * std::cos(45 * kDeg) + 200 * std::sin(45 * kDeg))},
    };
    for (const auto& c : cases) {
        TCraneSpec t = TowerSpec();
        t.TcSize5 = 4000, t.TcSize6 = c.size, t.TcSize7 = c.thickness;
        t.TcSize12 = 6000;
        MachineData mc = TowerRecord(0, 20000);
        mc.TcDai = c.tcDai;
        const Geometry g = BuildTower(t, mc);
        const int32_t group = c.tcDai < 1 ? g.top.at(1) : g.top.at(0);
        const Box3 e = Extents(g.points(group));
        EXPECT_NEAR(e.hi[0] - mc.X1, c.halfExtent, 0.5) << c.name;
        EXPECT_NEAR(mc.Y1 - e.lo[1], c.halfExtent, 0.5) << c.name;
        if (c.tcDai < 1) EXPECT_NEAR(e.hi[2], t.TcSize13, 0.5) << c.name;
        if (c.size > 0 && c.thickness > 0) {
            // The handrail's top: 900 above the platform's floor, 4000 below the mast top.
            const Box3 rail =
                Extents(g.points(group), [&](const PointXYZ& p) { return p.X - mc.X1 > 2400; });
            // A six-sided rail of radius 50 reaches 50·sin 120° above its axis.
            EXPECT_NEAR(rail.hi[2], 18000 - 4000 + 300 + 900 + 50 * std::sin(120 * kDeg), 0.5)
                << c.name;
        }
    }
}

// The boom's full-depth stretch (between the tapered foot and tip sections) along x.
Box3 FullDepth(const std::vector<PointXYZ>& boom, float zc, float bh) {
    return Extents(boom, [&](const PointXYZ& p) { return std::abs(p.Z - zc) >= bh - 1; });
}

TEST(DxfTowerCrane, BoomSectionsAndHook) {
    struct Case {
        const char* name;
        int32_t length;
        float foot, tip;  // catalogue taper lengths
        float drawn, footDrawn, tipDrawn;
    } const cases[] = {
        {"2000 tapers on 5000", 5000, 2000, 2000, 5000, 2000, 2000},
        {"short tapers grow to 2000", 8000, 1000, 500, 8000, 2000, 2000},
        {"3900 stored, drawn 5000", 3900, 2000, 2000, 5000, 2000, 2000},
        {"tapers too long: a third each", 6000, 4000, 3000, 6000, 2000, 2000},
        {"long boom", 30000, 3000, 2500, 30000, 3000, 2500},
    };
    for (const auto& c : cases) {
        TCraneSpec t = TowerSpec();
        t.KisyuName = "水平OTH test";  // horizontal: the boom's depth can be read along x
        t.TcSize3 = c.foot, t.TcSize2 = c.tip;
        MachineData mc = TowerRecord(0, 20000);
        mc.BoomLength = c.length;
        const Geometry g = BuildTower(t, mc);
        ASSERT_TRUE(AllFinite(g)) << c.name;
        const std::vector<PointXYZ> boom = g.points(g.top.at(2));
        const float foot = mc.X1 + t.JibuX;
        EXPECT_NEAR(Extents(boom).hi[0] - foot, c.drawn, 51) << c.name;
        const Box3 full = FullDepth(boom, 20000, 600);
        EXPECT_NEAR(full.lo[0] - foot, c.footDrawn, 51) << c.name;
        EXPECT_NEAR(full.hi[0] - foot, c.drawn - c.tipDrawn, 51) << c.name;
        // The hook hangs at the stored length, 5000 below the boom's half depth.
        const PointXYZ hook = Lowest(g.points(g.top.back()));
        EXPECT_NEAR(hook.X - foot, static_cast<float>(c.length), 31) << c.name;
        EXPECT_NEAR(hook.Z, 20000 + 600 - 5000 - 1700, 31) << c.name;
    }
}

// The diagonals of a counted station take pattern A (the bottom one from +y back to −y) when
// the count is odd, B otherwise; the middle section, not counted, keeps the foot's last pattern.
TEST(DxfTowerCrane, DiagonalPatternFollowsTheStationCount) {
    struct Case {
        float foot;          // foot section: foot/1000 panels, one station more
        float firstMiddleY;  // y at the back end of the middle's first bottom diagonal
    } const cases[] = {{2000, 1000}, {3000, -1000}};
    for (const auto& c : cases) {
        TCraneSpec t = TowerSpec();
        t.TcSize3 = c.foot;
        Built built;
        Dxf_OutTowerCrane(built.model, built.b, TowerRecord(0, 20000), TowerCatalogue(t));
        // Groups: mast, deck, the boom's outer and inner group; the inner one is in the boom's
        // own frame as long as the groups are not applied. Every member is a six-sided pipe.
        const DxfGroupRec& boom = built.model.group(4);
        ASSERT_EQ(boom.GrpLevel, 2);
        auto backY = [&](float midX, float midZ) {
            for (int32_t f = boom.FaceFrom; f + 5 <= boom.FaceTo; f += 6) {
                double cx = 0, cy = 0, cz = 0;
                for (int32_t i = f; i < f + 6; ++i)
                    for (const auto& p : built.faces()[i - 1].Vtx) cx += p.X, cy += p.Y, cz += p.Z;
                cx /= 24, cy /= 24, cz /= 24;
                if (std::abs(cx - midX) > 1 || std::abs(cy) > 1 || std::abs(cz - midZ) > 1)
                    continue;
                double y = 0;
                int n = 0;
                for (int32_t i = f; i < f + 6; ++i)
                    for (const auto& p : built.faces()[i - 1].Vtx)
                        if (p.X < midX) y += p.Y, ++n;
                return n ? float(y / n) : 0.f;
            }
            ADD_FAILURE() << "no bottom diagonal at " << midX;
            return 0.f;
        };
        // The first foot station (x = 0, count 1) links back to −1000: pattern A.
        EXPECT_NEAR(backY(-500, -600 * 0.5f / c.foot), 1000, 21) << c.foot;
        // The middle's first panel: 20000 − 2000 − foot in panels of at most 1000.
        const float middle = 20000 - 2000 - c.foot;
        const float d = middle / std::floor((middle - 1) / 1000 + 1);
        EXPECT_NEAR(backY(c.foot + d / 2, -600), c.firstMiddleY, 21) << c.foot;
    }
}

TEST(DxfTowerCrane, LuffingAndHorizontalBooms) {
    struct Case {
        const char* name;
        const char* model;
        int16_t angle;
        float tipX, tipZ;  // boom tip from the mast axis at the top
    } const cases[] = {
        {"luffing 30°", "起伏 test", 30, float(21000 * std::cos(30 * kDeg)), 20000 * 0.5f},
        {"luffing 0°", "起伏 test", 0, 21000, 0},
        // "OTH": horizontal whatever the angle, lowered by the foot's offset · sin(angle).
        {"horizontal at 30°", "水平OTH test", 30, 21000, -1000 * 0.5f},
        {"horizontal at 0°", "水平OTH test", 0, 21000, 0},
    };
    for (const auto& c : cases) {
        TCraneSpec t = TowerSpec();
        t.KisyuName = c.model;
        MachineData mc = TowerRecord(0, 20000);
        mc.BoomAngle = c.angle;
        const Geometry g = BuildTower(t, mc);
        const std::vector<PointXYZ> boom = g.points(g.top.at(2));
        const Box3 e = Extents(boom);
        EXPECT_NEAR(e.hi[0] - mc.X1, c.tipX, 60) << c.name;
        // The tip tapers to the boom's axis.
        const Box3 tip = Extents(boom, [&](const PointXYZ& p) { return p.X > e.hi[0] - 60; });
        EXPECT_NEAR((tip.lo[2] + tip.hi[2]) / 2, 20000 + c.tipZ, 60) << c.name;
    }
}

TEST(DxfTowerCrane, DirectionDeckHouseAndRopes) {
    TCraneSpec t = TowerSpec();
    t.Base.QuadNum = 1;
    t.Base.X = Floats({-2000, 2000, 2000, -2000});  // counter-clockwise: reordered
    t.Base.Y = Floats({-1500, -1500, 1500, 1500});
    t.BodyX = -3000, t.BodyLength = 3000, t.BodyTop = 3500, t.BodyWidth = 2000, t.BodyHeight = 2200;
    // Ropes to the boom head (two points within 10) on either side, and one fixed rope.
    t.WireNum = 4;
    t.Wire.redim(1, 4);
    t.Wire(1) = {-1000, 300, 8000, -1000, 305, 8005};
    t.Wire(2) = {-1000, 0, 8000, -1000, 0, 8000};
    t.Wire(3) = {-1000, -300, 8000, -1000, -300, 8000};
    t.Wire(4) = {-1000, 300, 8000, -8000, 300, 0};
    MachineData mc = TowerRecord(0, 20000);
    mc.X3 = mc.X1, mc.Y3 = mc.Y1;  // no direction: along +X
    mc.BoomAngle = 0;
    const Geometry g = BuildTower(t, mc);
    ASSERT_EQ(g.top.size(), 6u);  // mast, deck, house, boom, members, ropes
    const Box3 deck = Extents(g.points(g.top.at(1)));
    EXPECT_NEAR(deck.lo[0] - mc.X1, -2000, 0.5);
    EXPECT_NEAR(deck.hi[2], 20000, 0.5);
    EXPECT_NEAR(deck.lo[2], 18000, 0.5);
    // The house hangs from the deck's underside; its roof overhangs by 500 towards the boom.
    const Box3 house = Extents(g.points(g.top.at(2)));
    EXPECT_NEAR(house.lo[0] - mc.X1, -4500, 0.5);
    EXPECT_NEAR(house.hi[0] - mc.X1, -1000, 0.5);
    EXPECT_NEAR(house.hi[2], 20200, 0.5);
    const Box3 roof = Extents(g.points(g.top.at(2)), [](const PointXYZ& p) { return p.Z > 20199; });
    EXPECT_NEAR(roof.hi[0] - mc.X1, -1000, 0.5);
    const Box3 floor =
        Extents(g.points(g.top.at(2)), [](const PointXYZ& p) { return p.Z < 18001; });
    EXPECT_NEAR(floor.hi[0] - mc.X1, -1500, 0.5);

    // Each rope is a capped six-sided pipe of 12 faces, in catalogue order.
    const std::vector<PointXYZ> ropes = g.points(g.top.back());
    const float head = mc.X1 + 20000 + 1000;
    const struct {
        float farX, farY, farZ;
    } ends[] = {{head, 1000, 20000},
                {head, -1000, 20000},
                {head, -1000, 20000},
                {mc.X1 - 8000, 300, 0 + 20000}};
    for (int i = 0; i < 4; ++i) {
        const std::vector<PointXYZ> rope(ropes.begin() + 48 * i, ropes.begin() + 48 * (i + 1));
        const Box3 e = Extents(rope);
        const float x = ends[i].farX > mc.X1 ? e.hi[0] : e.lo[0];
        EXPECT_NEAR(x, ends[i].farX, 11) << i;
        const Box3 far = Extents(rope, [&](const PointXYZ& p) { return std::abs(p.X - x) < 11; });
        EXPECT_NEAR((far.lo[1] + far.hi[1]) / 2 - mc.Y1, ends[i].farY, 11) << i;
        EXPECT_NEAR((far.lo[2] + far.hi[2]) / 2, ends[i].farZ, 11) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// Crawler crane

KCraneSpec CrawlerSpec(const char* name) {
    KCraneSpec k;
    k.KisyuName = name;
    k.CrawlerWidth = 800, k.CrawlerLength = 6000, k.CrawlerHeight = 500, k.CrawlerOffset = 2000;
    k.FrameX = 1000;
    k.BoomFootX = 1000, k.BoomFootZ = 2000;
    k.KcSize1 = -1800, k.KcSize2 = -1500, k.KcSize3 = 800, k.KcSize4 = 600, k.KcSize5 = 5600,
    k.KcSize6 = 6000;
    return k;
}

Catalogues CrawlerCatalogue(const KCraneSpec& k) {
    Catalogues c;
    c.KCraneNum = 1;
    c.KCraneList.redim(1, 1);
    c.KCraneList(1) = k;
    return c;
}

MachineData CrawlerRecord(int32_t boom, int16_t angle, int32_t jib = 0, int16_t jibAngle = 0) {
    MachineData mc;
    mc.Syubetsu = MachineData::SyubetsuCrawler;
    mc.Kisyu = 1;
    mc.X1 = -5000, mc.Y1 = 2000, mc.Takasa = 490;
    mc.X2 = mc.X1 + 1000, mc.Y2 = mc.Y1;  // tracks along +X
    mc.X3 = mc.X1 + 1000, mc.Y3 = mc.Y1;  // boom along +X
    mc.BoomLength = boom, mc.BoomAngle = angle;
    mc.JibuLength = jib, mc.JibuAngle = jibAngle;
    return mc;
}

Geometry BuildCrawler(const KCraneSpec& k, const MachineData& mc) {
    Geometry g;
    Dxf_OutCrawlerCrane(g.t.model, g.t.b, mc, CrawlerCatalogue(k));
    g.finish();
    return g;
}

// The group of the boom lattice: the first one opened inside the boom's outer group.
int32_t BoomLattice(const Geometry& g) {
    return g.top.at(2) + 1;
}

TEST(DxfCrawlerCrane, BoomSections) {
    struct Case {
        const char* name;
        const char* model;
        int32_t boom;
        float footEnd, middleEnd;  // the full-depth stretch along the boom
        int foot, middle, tip;     // panels
    } const cases[] = {
        // A 5000 boom: foot 2500 (half the boom) in 3 panels, middle to 4000 in 2, tip in 1.
        {"plain 5000", "50t級", 5000, 2500, 4000, 3, 2, 1},
        {"plain 30000", "50t級", 30000, 8000, 29000, 10, 26, 1},
        {"U100", "U100 test", 30000, 3000, 29000, 4, 32, 1},
        {"maker prefix", "リープヘル test", 30000, 1000, 29000, 1, 35, 1},
    };
    for (const auto& c : cases) {
        const MachineData mc = CrawlerRecord(c.boom, 0);
        const Geometry g = BuildCrawler(CrawlerSpec(c.model), mc);
        ASSERT_TRUE(AllFinite(g)) << c.name;
        const int32_t lattice = BoomLattice(g);
        const std::vector<PointXYZ> boom = g.points(lattice);
        const float foot = mc.X1 + 1000, axis = mc.Takasa + 10 + 2000;
        EXPECT_NEAR(Extents(boom).hi[0] - foot, static_cast<float>(c.boom), 21) << c.name;
        const Box3 full = FullDepth(boom, axis, 400);
        EXPECT_NEAR(full.lo[0] - foot, c.footEnd, 25) << c.name;
        EXPECT_NEAR(full.hi[0] - foot, c.middleEnd, 25) << c.name;
        // A station is four capped chords (12 faces) and eight open lacing members (6 faces);
        // the foot closes with four capped members, the middle with a capped frame; the tip's
        // chords are open and its last station has no uprights.
        EXPECT_EQ(g.faceCount(lattice), 96 * c.foot + 48 + 96 * c.middle + 48 + 72 * c.tip - 12)
            << c.name;
    }
}

TEST(DxfCrawlerCrane, HookHangsFromTheBoomOrJibHead) {
    struct Case {
        const char* name;
        const char* model;
        int32_t jib;
        float hookX;  // from the boom foot
        float hookZ;  // hook point above the base height
    } const cases[] = {
        // No jib: from the boom head, 20000 at 60°.
        {"no jib", "50t級", 0, 10000, 2000 + float(20000 * std::sin(60 * kDeg))},
        // A 12000 jib at 30°: from the jib head.
        {"jib", "50t級", 12000, float(10000 + 12000 * std::cos(30 * kDeg)),
         2000 + float(20000 * std::sin(60 * kDeg)) + 6000},
        // Maker prefix: the jib head one short of the jib, 400 up, and the hook moved by +1000
        // and −800.
        {"maker prefix", "リープヘル test", 12000,
         float(10000 + 11999 * std::cos(30 * kDeg)) + 1000,
         2000 + float(20000 * std::sin(60 * kDeg)) + 11999 * 0.5f + 400 - 800},
    };
    for (const auto& c : cases) {
        const MachineData mc = CrawlerRecord(20000, 60, c.jib, 30);
        const Geometry g = BuildCrawler(CrawlerSpec(c.model), mc);
        ASSERT_TRUE(AllFinite(g)) << c.name;
        // The lowest point well beyond the boom's foot (the boom's lower end and the gantry ropes
        // lie nearer).
        std::vector<PointXYZ> far;
        for (const auto& p : g.points(g.top.at(2)))
            if (p.X - (mc.X1 + 1000) > 8000) far.push_back(p);
        const PointXYZ hook = Lowest(far);
        EXPECT_NEAR(hook.X - (mc.X1 + 1000), c.hookX, 31) << c.name;
        // The block hangs at half the hook point's height; the hook ends 1700 below it.
        EXPECT_NEAR(hook.Z - (mc.Takasa + 10), c.hookZ / 2 - 1700, 35) << c.name;
        // With a jib, its lattice is the boom group's last group and reaches the jib head.
        const int32_t last = g.top.at(2) + 2;
        if (c.jib > 0 && last <= g.t.model.DxfGroupCnt()) {
            const Box3 jib = Extents(g.points(last));
            EXPECT_NEAR(jib.hi[0] - (mc.X1 + 1000), 10000 + 12000 * std::cos(30 * kDeg), 450)
                << c.name;
        }
    }
}

// The gantry ropes run from the body's rope points: the A pair (a radius-10 rope and its
// radius-25 copy) to the strut head, the B pair to the boom head; a jib that is not a
// maker-prefix jib ends in a radius-20 bar across its tip.
TEST(DxfCrawlerCrane, GantryRopesAndJibTipBar) {
    const MachineData mc = CrawlerRecord(20000, 60, 12000, 30);
    const Geometry g = BuildCrawler(CrawlerSpec("50t級"), mc);
    ASSERT_TRUE(AllFinite(g));
    const float z0 = mc.Takasa + 10;
    const std::vector<PointXYZ> boomGroup = g.points(g.top.at(2));
    auto within = [&](PointXYZ q, float r) {
        return std::any_of(boomGroup.begin(), boomGroup.end(), [&](const PointXYZ& p) {
            return std::hypot(p.X - q.X, p.Y - q.Y, p.Z - q.Z) <= r;
        });
    };
    for (const float side : {-1.f, 1.f}) {
        // B: (KcSize2, ±|KcSize4|, KcSize6) = (−1500, ±600, 6000) from the crane's axis.
        EXPECT_TRUE(within({mc.X1 - 1500, mc.Y1 + side * 600, z0 + 6000}, 10.5f)) << side;
        // A: (−1800, ±800, 5600), its thick copy reaching 25 from the point.
        EXPECT_TRUE(within({mc.X1 - 1800, mc.Y1 + side * 800, z0 + 5600}, 25.5f)) << side;
    }

    // The jib's tip bar: side faces reaching across the jib (y −400 to 400) at 20 from the tip
    // line; the last station's lacing there has radius 15.
    const float fx = 1000 + 20000 * float(std::cos(60 * kDeg)),
                fz = 2000 + 20000 * float(std::sin(60 * kDeg));
    const float ux = float(std::cos(30 * kDeg)), uz = float(std::sin(30 * kDeg));
    const DxfGroupRec& jib = g.t.model.group(g.top.at(2) + 2);
    int across = 0;
    for (int32_t i = jib.FaceFrom; i <= jib.FaceTo; ++i) {
        bool atTwenty = true;
        float ylo = 1e9f, yhi = -1e9f;
        for (const PointXYZ& p : g.t.faces()[i - 1].Vtx) {
            const float dx = p.X - (mc.X1 + fx), dz = p.Z - (z0 + fz), y = p.Y - mc.Y1;
            const float lx = dx * ux + dz * uz, lz = -dx * uz + dz * ux;
            atTwenty = atTwenty && std::abs(std::hypot(lx - 12000, lz) - 20) < 0.5f;
            ylo = std::min(ylo, y), yhi = std::max(yhi, y);
        }
        across += atTwenty && ylo < -399 && yhi > 399;
    }
    EXPECT_EQ(across, 6);  // the six sides of the open radius-20 bar
}

TEST(DxfCrawlerCrane, TracksBeamsAndMembers) {
    struct Case {
        const char* name;
        float width, frameX;
        float xLo, xHi, yHalf;  // lower body extents from the axis
    } const cases[] = {
        // Side frames 200 beyond the tumblers, 100 outside the tracks.
        // Tracks 6000 long; side frames 100 outside them.
        {"tracks", 800, 1000, -3000, 3000, 2000 + 400 + 100},
        // No tracks: the car-body beams only, both at −250..250 with CarBeamX 0.
        {"no tracks", 0, 0, -250, 250, 2000},
        {"no tracks, beams at ±1000", 0, 1000, -1250, 1250, 2000},
    };
    for (const auto& c : cases) {
        KCraneSpec k = CrawlerSpec("50t級");
        k.CrawlerWidth = c.width, k.FrameX = c.frameX;
        const MachineData mc = CrawlerRecord(20000, 60);
        const Geometry g = BuildCrawler(k, mc);
        const Box3 lower = Extents(g.points(g.top.at(0)));
        EXPECT_NEAR(lower.lo[0] - mc.X1, c.xLo, 0.5) << c.name;
        EXPECT_NEAR(lower.hi[0] - mc.X1, c.xHi, 0.5) << c.name;
        EXPECT_NEAR(lower.hi[1] - mc.Y1, c.yHalf, 0.5) << c.name;
        EXPECT_NEAR(mc.Y1 - lower.lo[1], c.yHalf, 0.5) << c.name;
        if (c.width > 0) {
            // The tracks stand on the base height (+10) and are 2·CrawlerHeight high.
            EXPECT_NEAR(lower.lo[2], mc.Takasa + 10, 0.5) << c.name;
            EXPECT_NEAR(lower.hi[2], mc.Takasa + 10 + 1000, 0.5) << c.name;
            EXPECT_GT(g.faceCount(g.top.at(0)), 4 * 6) << c.name;
        } else {
            EXPECT_EQ(g.faceCount(g.top.at(0)), 2 * 6) << c.name;
        }
    }

    // A member across the body (same X and Z at both ends) reaches 200 past both points; a
    // radius value of 40 gives a pipe of radius 80.
    KCraneSpec k = CrawlerSpec("50t級");
    k.KcExtraNum = 1;
    k.KcExtra.redim(1, 1);
    k.KcExtra(1) = {40, {-500, -500}, {-800, 800}, {3000, 3000}};
    const MachineData mc = CrawlerRecord(20000, 60);
    const Geometry g = BuildCrawler(k, mc);
    const Box3 upper = Extents(g.points(g.top.at(1)));
    EXPECT_NEAR(upper.lo[1] - mc.Y1, -1000, 0.5);
    EXPECT_NEAR(upper.hi[1] - mc.Y1, 1000, 0.5);
    EXPECT_NEAR(upper.hi[0] - upper.lo[0], 160, 0.5);
}

TEST(DxfCranePart, KindsAndExtrusionDirections) {
    struct Case {
        const char* name;
        CranePartData part;
        float lo[3], hi[3];
        std::size_t faces;
    } const cases[] = {
        // A side profile keeps its X whichever way it is extruded.
        {"profile towards +y",
         Part(2, {600, 600, 2300, 2300}, {-1650, -700}, {1300, 3100, 3100, 1300}),
         {600, -1650, 1300},
         {2300, -700, 3100},
         6},
        {"profile towards -y",
         Part(2, {600, 600, 2300, 2300}, {-700, -1650}, {1300, 3100, 3100, 1300}),
         {600, -1650, 1300},
         {2300, -700, 3100},
         6},
        {"plan outline",
         Part(3, {-3600, 1800, 1800, -3600}, {1650, 1650, -1650, -1650}, {1300, 3000}),
         {-3600, -1650, 1300},
         {1800, 1650, 3000},
         6},
        {"plan outline only", Part(10, {0, 1000, 1000}, {0, 0, 1000}, {0, 100}), {}, {}, 0},
        {"plan bar", Part(1, {0, 1000}, {-500, 500}, {0, 100}), {}, {}, 0},
    };
    for (const auto& c : cases) {
        Built t;
        Dxf_CranePart(t.model, t.b, c.part);
        ASSERT_EQ(t.faces().size(), c.faces) << c.name;
        if (c.faces == 0) continue;
        std::vector<PointXYZ> pts;
        double centre[3] = {0, 0, 0};
        for (const auto& f : t.faces())
            for (const auto& p : f.Vtx) pts.push_back(p);
        const Box3 e = Extents(pts);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(e.lo[k], c.lo[k], 0.5) << c.name << " axis " << k;
            EXPECT_NEAR(e.hi[k], c.hi[k], 0.5) << c.name << " axis " << k;
            centre[k] = (e.lo[k] + e.hi[k]) / 2;
        }
        // Every face looks away from the solid's middle.
        for (const auto& f : t.faces()) {
            const auto n = FaceNormal(f);
            double d = 0;
            const float v[3] = {f.Vtx[0].X, f.Vtx[0].Y, f.Vtx[0].Z};
            for (int k = 0; k < 3; ++k) d += n[k] * (v[k] - centre[k]);
            EXPECT_GT(d, 0) << c.name;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Rough-terrain crane

RCraneSpec RoughSpec() {
    RCraneSpec r;
    r.KisyuName = "25t級 test";
    r.CarWidth = 2620;
    r.BoomWidth = 800, r.RcSize2 = 900, r.BoomBaseLength = 7500, r.BoomMaxLength = 30600;
    r.BoomFootX = -1500, r.BoomFootZ = 2600;
    r.OutWidth = 300, r.OutDepth = 300;
    r.OutPosX = {2750, 3100, -2750, -3100};
    r.OutPosY = {1160, -1160, 1160, -1160};
    return r;
}

Catalogues RoughCatalogue(const RCraneSpec& r) {
    Catalogues c;
    c.RCraneNum = 1;
    c.RCraneList.redim(1, 1);
    c.RCraneList(1) = r;
    return c;
}

MachineData RoughRecord(int32_t boom, int16_t angle, float out) {
    MachineData mc;
    mc.Syubetsu = MachineData::SyubetsuRough;
    mc.Kisyu = 1;
    mc.X1 = 3000, mc.Y1 = -4000, mc.Takasa = -10;  // the crane's own base at height 0
    mc.X2 = mc.X1 + 1000, mc.Y2 = mc.Y1;
    mc.X3 = mc.X1 + 1000, mc.Y3 = mc.Y1;
    mc.BoomLength = boom, mc.BoomAngle = angle, mc.Out = out;
    return mc;
}

Geometry BuildRough(const RCraneSpec& r, const MachineData& mc) {
    Geometry g;
    Dxf_OutRoughCrane(g.t.model, g.t.b, mc, RoughCatalogue(r));
    g.finish();
    return g;
}

TEST(DxfRoughCrane, OutriggerPositions) {
    struct Case {
        const char* name;
        float out;
        float housed1;         // OutPosY of the first outrigger
        float jack1;           // its jack's centre from the axis
        float beamLo, beamHi;  // its beam along y
    } const cases[] = {
        // The jacks stand at ±Out/2 when the beams are housed at ±(CarWidth − OutWidth)/2.
        {"spread 6600", 6600, 1160, -3300, -3450, 1160},
        {"spread at the base term", 2620, 1160, -1310, -1460, 1160},
        // Each unit above the base lengthens the beams by half a unit.
        {"spread 4620", 4620, 1160, -2310, -2460, 1160},
        // Housed on the axis: no beam, only the jack at y = 0.
        {"housed on the axis", 6600, 0, 0, -150, 150},
    };
    for (const auto& c : cases) {
        RCraneSpec r = RoughSpec();
        r.OutPosY[0] = c.housed1;
        const MachineData mc = RoughRecord(20000, 60, c.out);
        const Geometry g = BuildRough(r, mc);
        const std::vector<PointXYZ> carrier = g.points(g.top.at(0));
        const float x = mc.X1 + 2750;
        auto near = [&](const PointXYZ& p) { return std::abs(p.X - x) <= 151; };
        const Box3 jack = Extents(carrier, [&](const PointXYZ& p) { return near(p) && p.Z > 901; });
        EXPECT_NEAR((jack.lo[1] + jack.hi[1]) / 2 - mc.Y1, c.jack1, 0.5) << c.name;
        EXPECT_NEAR(jack.hi[2], 1400, 0.5) << c.name;
        // Between the beam's bottom and top lie the beam and the jack's rings (radius 150).
        const Box3 beam = Extents(
            carrier, [&](const PointXYZ& p) { return near(p) && p.Z >= 599.5f && p.Z <= 900.5f; });
        EXPECT_NEAR(beam.lo[1] - mc.Y1, c.beamLo, 0.5) << c.name;
        EXPECT_NEAR(beam.hi[1] - mc.Y1, c.beamHi, 0.5) << c.name;
        EXPECT_NEAR(beam.hi[2], 900, 0.5) << c.name;
        // The jack reaches the ground under the beam.
        const Box3 foot = Extents(carrier, [&](const PointXYZ& p) { return near(p) && p.Z < 1; });
        EXPECT_NEAR((foot.lo[1] + foot.hi[1]) / 2 - mc.Y1, c.jack1, 0.5) << c.name;
    }
}

TEST(DxfRoughCrane, TyresAndHubs) {
    struct Case {
        const char* name;
        float width;
        float yHalf;   // of the carrier
        float radius;  // of the wheels' outline: the tyre's, or the hub's
        std::size_t faces;
    } const cases[] = {
        {"tyres", 385, 1020 + 385 / 2.f + 50, 690, 4 * (36 + 36)},
        // No tyre width: no tyres, still the two hubs (half the tyre's radius).
        {"no width", 0, 1020 + 50, 345, 2 * (36 + 36)},
    };
    for (const auto& c : cases) {
        RCraneSpec r = RoughSpec();
        r.OutPosX = {}, r.OutPosY = {}, r.OutWidth = 0, r.OutDepth = 0;
        r.AxleNum = 1;
        r.Axle.redim(1, 1);
        r.Axle(1) = {1825, 1020, c.width, 690};
        const MachineData mc = RoughRecord(20000, 60, 2620);
        const Geometry g = BuildRough(r, mc);
        // Outriggers without a width are lines on the carrier's axis.
        const Box3 tyres = Extents(g.points(g.top.at(0)), [&](const PointXYZ& p) {
            return std::abs(p.X - mc.X1 - 1825) <= 691;
        });
        EXPECT_NEAR(tyres.hi[1] - mc.Y1, c.yHalf, 0.5) << c.name;
        EXPECT_NEAR(mc.Y1 - tyres.lo[1], c.yHalf, 0.5) << c.name;
        EXPECT_NEAR(tyres.hi[2], 690 + c.radius, 0.5) << c.name;
        EXPECT_NEAR(tyres.hi[0] - mc.X1, 1825 + c.radius, 0.5) << c.name;
        EXPECT_EQ(static_cast<std::size_t>(g.faceCount(g.top.at(0))), c.faces) << c.name;
    }
}

TEST(DxfRoughCrane, BoomLengthAndHook) {
    struct Case {
        const char* name;
        int32_t stored;
        float drawn;
        float reach;  // the boom's far end from its foot: the upper sheave or the base section
    } const cases[] = {
        {"within the range", 20000, 20000, 20300},
        {"above the longest", 40000, 30600, 30900},
        // Shorter than the base section: the stages run backwards, all the same.
        {"below the base section", 5000, 5000, 7700},
    };
    for (const auto& c : cases) {
        const MachineData mc = RoughRecord(c.stored, 0, 6600);
        const Geometry g = BuildRough(RoughSpec(), mc);
        ASSERT_TRUE(AllFinite(g)) << c.name;
        const int32_t sections = g.top.at(2) + 1;
        // 4 box sections of 5 faces, the head's 6 faces and two 20-sided capped sheaves.
        EXPECT_EQ(g.faceCount(sections), 4 * 5 + 6 + 2 * (20 + 20)) << c.name;
        const float foot = mc.X1 - 1500;
        const Box3 boom = Extents(g.points(sections), [](const PointXYZ&) { return true; });
        EXPECT_NEAR(boom.hi[0] - foot, c.reach, 0.5) << c.name;
        const Box3 head = Extents(g.points(sections),
                                  [&](const PointXYZ& p) { return p.X - foot > c.drawn + 1; });
        // The lower sheave (radius 150) 100 below the boom's depth.
        EXPECT_NEAR(head.lo[2], 2600 - 900 - 100 - 150, 0.5) << c.name;
        // The hook hangs 300 beyond the head, at half the hook point's height.
        const PointXYZ hook = Lowest(g.points(g.top.at(2)));
        EXPECT_NEAR(hook.X - foot, c.drawn + 300, 11) << c.name;
        const float hz = 2600 - 1.2f * 1000;
        EXPECT_NEAR(hook.Z, hz / 2 - 580, 11) << c.name;
    }
}

// The boom-hoist cylinder runs from the body point (0, −800, 1500) to the underside of the
// base section's end: a capped radius-70 pipe of six sides, before the boom's sections.
TEST(DxfRoughCrane, HoistCylinderFromTheBodyToTheBaseSection) {
    const MachineData mc = RoughRecord(20000, 30, 6600);
    const Geometry g = BuildRough(RoughSpec(), mc);
    const DxfGroupRec& boom = g.t.model.group(g.top.at(2));
    const DxfGroupRec& sections = g.t.model.group(g.top.at(2) + 1);
    ASSERT_EQ(sections.FaceFrom - boom.FaceFrom, 6 + 6);  // sides and two caps of three quads
    const PointXYZ a{mc.X1, mc.Y1 - 800, 1500};
    const PointXYZ b{mc.X1 - 1500 + 7500 * float(std::cos(30 * kDeg)), mc.Y1,
                     2600 + 7500 * float(std::sin(30 * kDeg)) - 900};
    const float lx = b.X - a.X, ly = b.Y - a.Y, lz = b.Z - a.Z;
    const float len2 = lx * lx + ly * ly + lz * lz;
    float nearA = 1e9f, nearB = 1e9f;
    for (int32_t i = boom.FaceFrom; i < sections.FaceFrom; ++i)
        for (const PointXYZ& p : g.t.faces()[i - 1].Vtx) {
            // every corner lies on the cylinder of radius 70 around a–b
            const float t = ((p.X - a.X) * lx + (p.Y - a.Y) * ly + (p.Z - a.Z) * lz) / len2;
            const float qx = a.X + t * lx - p.X, qy = a.Y + t * ly - p.Y, qz = a.Z + t * lz - p.Z;
            EXPECT_LE(std::hypot(qx, qy, qz), 70.5f);
            nearA = std::min(nearA, std::hypot(p.X - a.X, p.Y - a.Y, p.Z - a.Z));
            nearB = std::min(nearB, std::hypot(p.X - b.X, p.Y - b.Y, p.Z - b.Z));
        }
    EXPECT_LE(nearA, 70.5f);
    EXPECT_LE(nearB, 70.5f);
}

// ---------------------------------------------------------------------------------------------
// All three

TEST(DxfCranes, ModelsOutsideTheCatalogueBuildNothing) {
    const Catalogues& cat = ProgramCatalogues();
    const struct {
        int16_t kind;
        int16_t count;
    } kinds[] = {{MachineData::SyubetsuTower, cat.TCraneNum},
                 {MachineData::SyubetsuCrawler, cat.KCraneNum},
                 {MachineData::SyubetsuRough, cat.RCraneNum}};
    for (const auto& k : kinds) {
        ASSERT_GT(k.count, 0);
        for (const int16_t kisyu : {int16_t{0}, int16_t{-1}, int16_t(k.count + 1)}) {
            MachineData mc;
            mc.Syubetsu = k.kind, mc.Kisyu = kisyu, mc.BoomLength = 20000;
            Built t;
            Dxf_OutTowerCrane(t.model, t.b, mc, cat);
            Dxf_OutCrawlerCrane(t.model, t.b, mc, cat);
            Dxf_OutRoughCrane(t.model, t.b, mc, cat);
            EXPECT_TRUE(t.faces().empty() && t.lines().empty()) << k.kind << " " << kisyu;
            EXPECT_EQ(t.model.DxfGroupDepth(), 0);
        }
    }
}

// Every crane of the program's catalogue, facing +X with the boom at 45°, covers the sizes its
// catalogue entry gives: mast, footing and deck, tracks and their gauge, tyres and outriggers,
// every body part, and the boom's reach; everything is finite and every group is closed.
TEST(DxfCranes, EveryCatalogueCraneCoversItsCatalogueSizes) {
    const Catalogues& cat = ProgramCatalogues();
    const float s45 = float(std::sin(45 * kDeg));
    auto covers = [](const Box3& b, float x0, float x1, float y0, float y1, float z0, float z1,
                     const std::string& what) {
        EXPECT_LE(b.lo[0], std::min(x0, x1) + 0.5f) << what;
        EXPECT_GE(b.hi[0], std::max(x0, x1) - 0.5f) << what;
        EXPECT_LE(b.lo[1], std::min(y0, y1) + 0.5f) << what;
        EXPECT_GE(b.hi[1], std::max(y0, y1) - 0.5f) << what;
        EXPECT_LE(b.lo[2], std::min(z0, z1) + 0.5f) << what;
        EXPECT_GE(b.hi[2], std::max(z0, z1) - 0.5f) << what;
    };
    auto parts = [&](const Box3& b, const CranePartData& p, float z0, const std::string& what) {
        if (p.Syu != 3) return;
        for (int32_t i = 1; i <= p.Num; ++i)
            covers(b, p.X(i), p.X(i), p.Y(i), p.Y(i), z0 + p.Z(1), z0 + p.Z(2), what);
    };
    auto check = [](const Geometry& g, const std::string& what) {
        EXPECT_TRUE(AllFinite(g)) << what;
        EXPECT_EQ(g.openGroups, 0) << what;
        EXPECT_GT(g.t.faces().size(), 500u) << what;
    };

    for (int16_t i = 1; i <= cat.TCraneNum; ++i) {
        const TCraneSpec& t = cat.TCraneList(i);
        MachineData mc;
        mc.Syubetsu = MachineData::SyubetsuTower, mc.Kisyu = i;
        mc.X3 = 1000, mc.BoomAngle = 45, mc.BoomLength = 30000, mc.TcDai = 0;
        mc.LevelNum = 1, mc.TakasaList1 = Floats({0}), mc.TakasaList2 = Floats({40000});
        Geometry g;
        Dxf_OutTowerCrane(g.t.model, g.t.b, mc, cat);
        g.finish();
        const std::string what = "tower " + t.KisyuName;
        check(g, what);
        const Box3 b = Extents(g.points());
        const float w = t.TcSize11 / 2, foot = t.TcSize12 / 2 * s45;
        covers(b, -w, w, -w, w, 0, 40000, what + " mast");
        covers(b, -foot, foot, -foot, foot, 0, t.TcSize13, what + " footing");
        for (int32_t k = 1; k <= 4 * t.Base.QuadNum; ++k)
            covers(b, t.Base.X(k), t.Base.X(k), t.Base.Y(k), t.Base.Y(k), 40000 - t.TcSize4, 40000,
                   what + " deck");
        covers(b, t.BodyX - t.BodyLength / 2, t.BodyX + t.BodyLength / 2, t.BodyY - t.BodyWidth / 2,
               t.BodyY + t.BodyWidth / 2, 40000 - t.TcSize4, 40000 - t.TcSize4 + t.BodyHeight,
               what + " house");
        const bool flat = t.KisyuName.find("OTH") != std::string::npos;
        // The boom's tip, or the hook block hanging at the stored length from the foot.
        const float tip = flat ? t.JibuX + 30000 : (t.JibuX + 30000) * s45;
        const float hook = (flat ? 30000 : 30000 * s45) + t.JibuX + 50;
        EXPECT_NEAR(b.hi[0], std::max(tip, hook), 60) << what << " reach";
        if (!flat) EXPECT_GE(b.hi[2], 40000 + 30000 * s45 - 100) << what << " boom tip height";
    }

    for (int16_t i = 1; i <= cat.KCraneNum; ++i) {
        const KCraneSpec& k = cat.KCraneList(i);
        MachineData mc = CrawlerRecord(30000, 45, 12000, 20);
        mc.X1 = 0, mc.Y1 = 0, mc.X2 = 1000, mc.Y2 = 0, mc.X3 = 1000, mc.Y3 = 0, mc.Takasa = 0;
        mc.Kisyu = i;
        Geometry g;
        Dxf_OutCrawlerCrane(g.t.model, g.t.b, mc, cat);
        g.finish();
        const std::string what = "crawler " + k.KisyuName;
        check(g, what);
        const Box3 b = Extents(g.points());
        const float yOut = k.CrawlerOffset + k.CrawlerWidth / 2;
        covers(b, -k.CrawlerLength / 2, k.CrawlerLength / 2, -yOut, yOut, 10,
               10 + 2 * k.CrawlerHeight, what + " tracks");
        EXPECT_NEAR(Extents(g.points(g.top.at(0))).lo[2], 10, 0.5) << what << " stands at +10";
        parts(b, k.Body, 10, what + " body");
        for (int32_t p = 1; p <= k.UpperNum; ++p) parts(b, k.Upper(p), 10, what + " upper");
        for (int32_t p = 1; p <= k.LowerNum; ++p) parts(b, k.Lower(p), 10, what + " lower");
        const float fx = k.BoomFootX + 30000 * s45, fz = 10 + k.BoomFootZ + 30000 * s45;
        covers(b, 0, fx + 12000 * float(std::cos(20 * kDeg)), 0, 0, 10, fz, what + " boom and jib");
    }

    for (int16_t i = 1; i <= cat.RCraneNum; ++i) {
        const RCraneSpec& r = cat.RCraneList(i);
        MachineData mc = RoughRecord(20000, 45, 6600);
        mc.Takasa = 0;
        mc.X1 = 0, mc.Y1 = 0, mc.X2 = 1000, mc.Y2 = 0, mc.X3 = 1000, mc.Y3 = 0;
        mc.Kisyu = i;
        Geometry g;
        Dxf_OutRoughCrane(g.t.model, g.t.b, mc, cat);
        g.finish();
        const std::string what = "rough " + r.KisyuName;
        check(g, what);
        const Box3 b = Extents(g.points());
        for (int32_t a = 1; a <= r.AxleNum; ++a) {
            const document::RcAxleData& x = r.Axle(a);
            const float y = x.TreadY + x.TyreWidth / 2;
            covers(b, x.AxleX - x.TyreHalfLength, x.AxleX + x.TyreHalfLength, -y, y, 10,
                   10 + 2 * x.TyreHalfLength, what + " tyres");
        }
        // Jacks at ±Out/2 from the ground to 1400 above the base.
        const float jack = 6600 / 2.f + r.OutWidth / 2;
        covers(b, r.OutPosX[0], r.OutPosX[3], -jack, jack, 10, 1410, what + " outriggers");
        parts(b, r.Body, 10, what + " body");
        for (int32_t p = 1; p <= r.UpperNum; ++p) parts(b, r.Upper(p), 10, what + " upper");
        for (int32_t p = 1; p <= r.LowerNum; ++p) parts(b, r.Lower(p), 10, what + " lower");
        const float lc = std::min(20000.f, r.BoomMaxLength);
        covers(b, 0, r.BoomFootX + lc * s45, 0, 0, 10, 10 + r.BoomFootZ + lc * s45 - r.RcSize2,
               what + " boom");
    }
}

}  // namespace
}  // namespace plenova::exports::dxf
