// Frame scaffolds: bays, jack bases, braces, frame members, landings, stair rails and sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "dxf_test_support.h"
#include "export/dxf/dxf_scaffold.h"
#include "export/dxf/dxf_solids.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;

bool Flat(const DxfFaceRec& f, float z) {
    return std::all_of(f.Vtx.begin(), f.Vtx.end(),
                       [&](const PointXYZ& p) { return std::abs(p.Z - z) < 0.01f; });
}

// A bay along +Y from the origin (its local frame is the world frame).
struct Bay {
    Built t;
    Bay(int32_t end, bool jackOn, float j, float width, float h, float L) {
        Dxf_OutAshiba(t.model, t.b, end, jackOn, j, width, h, 0, 0, 0, 0, L);
        t.model.applyGroups();
    }
    // Z range of faces [from, to).
    std::pair<float, float> zRange(int from, int to) const {
        float lo = 1e9f, hi = -1e9f;
        for (int i = from; i < to; ++i)
            for (const auto& p : t.faces().at(i).Vtx)
                lo = std::min(lo, p.Z), hi = std::max(hi, p.Z);
        return {lo, hi};
    }
};

TEST(DxfScaffold, BayTable) {
    const int p6 = PipeFaces(25), p20 = PipeFaces(20), p5 = PipeFaces(5);
    ASSERT_EQ(p6, p20);
    struct Case {
        const char* name;
        int32_t end;
        bool jackOn;
        float j, width, h, L;
        int tubes6, braces5, plates;
        float zTop;
    } const cases[] = {
        // 2 transoms, 2 ledgers, 4 standards, 4 braces, 2 × 4 frame members.
        {"1800 × 1700", 0, false, 0, 600, 1700, 1800, 16, 4, 0, 1800},
        // + 4 jack rods, 4 short-span ledgers instead of braces, 4 base plates.
        {"600 × 1900 on jacks", 0, true, 200, 600, 1900, 600, 24, 0, 4, 2000},
        // Low lifts: a bar 305 below the top and a centre post when wider than 600.
        {"400 wide 900", 0, false, 0, 900, 400, 1800, 12, 4, 0, 500},
        {"400 wide 600", 0, false, 0, 600, 400, 1800, 10, 4, 0, 500},
        // Start frame only: 1 transom, 2 standards, 4 frame members.
        {"start end", 1, false, 0, 600, 1700, 1800, 9, 4, 0, 1800},
        // Far frame only, standards at both ends.
        {"far end", 3, false, 0, 600, 1700, 1800, 11, 4, 0, 1800},
        {"far end on jacks", 3, true, 200, 600, 1900, 1800, 15, 4, 4, 2000},
        // Short span, low lift: no ledgers for bracing.
        {"600 × 1200", 0, false, 0, 600, 1200, 600, 16, 0, 0, 1300},
    };
    for (const auto& c : cases) {
        Bay bay(c.end, c.jackOn, c.j, c.width, c.h, c.L);
        int plates = 0;
        for (const auto& f : bay.t.faces()) plates += Flat(f, 10) && FaceArea(f) > 39000;
        EXPECT_EQ(plates, c.plates) << c.name;
        EXPECT_EQ(static_cast<int>(bay.t.faces().size()), c.tubes6 * p6 + c.braces5 * p5 + c.plates)
            << c.name;
        const auto [lo, hi] = bay.zRange(0, static_cast<int>(bay.t.faces().size()));
        EXPECT_NEAR(hi, c.zTop, 0.01) << c.name;
        EXPECT_NEAR(lo, 0, c.plates ? 0.01 : 25) << c.name;
    }
}

TEST(DxfScaffold, BracesAndLedgerHeights) {
    const int p6 = PipeFaces(25), p5 = PipeFaces(5);
    {
        // Span 1800, lift 1700: cross braces from 300 to 1400 on both sides (after the 2
        // transoms, 2 ledgers and 4 standards).
        Bay bay(0, false, 0, 600, 1700, 1800);
        const auto [lo, hi] = bay.zRange(8 * p6, 8 * p6 + 4 * p5);
        EXPECT_NEAR(lo, 300, 5.1);
        EXPECT_NEAR(hi, 1400, 5.1);
    }
    {
        // Span 600, lift 1900 on a 200 jack: standards 200 to 2000, rods 0 to 200, ledgers at
        // 700 and 1300.
        Bay bay(0, true, 200, 600, 1900, 600);
        const auto standard = bay.zRange(4 * p6, 5 * p6);
        EXPECT_NEAR(standard.first, 200, 0.01);
        EXPECT_NEAR(standard.second, 2000, 0.01);
        const auto rod = bay.zRange(5 * p6, 6 * p6);
        EXPECT_NEAR(rod.first, 0, 0.01);
        EXPECT_NEAR(rod.second, 200, 0.01);
        const auto ledgers = bay.zRange(12 * p6, 16 * p6);
        EXPECT_NEAR(ledgers.first, 700, 20.1);
        EXPECT_NEAR(ledgers.second, 1300, 20.1);
    }
    {
        // Lift 1700: struts from the top down to 200 (1500 below it).
        Bay bay(0, false, 0, 600, 1700, 1800);
        const int n = static_cast<int>(bay.t.faces().size());
        const auto frame = bay.zRange(n - 8 * p6, n);
        EXPECT_NEAR(frame.first, 200, 20.1);
        EXPECT_NEAR(frame.second, 1700, 20.1);
    }
    Bay none(0, true, 200, 600, 1700, 0);
    EXPECT_TRUE(none.t.faces().empty());
}

// Heights of the landing plates (horizontal faces of positive area above the base plates).
std::multiset<float> LandingLevels(const document::AshibaData& a) {
    Built t;
    Dxf_OutAshibaRun(t.model, t.b, a);
    t.model.applyGroups();
    std::multiset<float> z;
    for (const auto& f : t.faces())
        if (Flat(f, f.Vtx[0].Z) && f.Vtx[0].Z > 20 - 1 && FaceArea(f) > 1e5) z.insert(f.Vtx[0].Z);
    for (const auto& f : t.faces())
        if (Flat(f, 0) && FaceArea(f) > 1e5) z.insert(0);
    return z;
}

TEST(DxfScaffold, LandingsByFootAndTopLift) {
    // Jack bases: the levels on top of lifts 1..top − 1 get floors, the top lift's none.
    EXPECT_EQ(LandingLevels(StraightScaffold(1, 3, 1, 0)), (std::multiset<float>{1700, 3400}));
    // Boards at the foot: every level under a bay, level 0 included.
    EXPECT_EQ(LandingLevels(StraightScaffold(1, 3, 1, 1)), (std::multiset<float>{0, 1700, 3400}));
    // Two spans: one plate per span and level.
    EXPECT_EQ(LandingLevels(StraightScaffold(2, 2, 1, 0)), (std::multiset<float>{1700, 1700}));
    // A level under a lift without a bay gets none.
    auto gap = StraightScaffold(1, 3, 1, 0);
    gap.setWaku(1, 2, 0);
    EXPECT_EQ(LandingLevels(gap), (std::multiset<float>{3400}));
    // Code 99: no floor.
    auto none = StraightScaffold(1, 3, 1, 0);
    none.setDanSyu(1, 1, 99);
    EXPECT_EQ(LandingLevels(none), (std::multiset<float>{3400}));
}

TEST(DxfScaffold, HalfLandingsAndStairRails) {
    const int p20 = PipeFaces(20);
    struct Case {
        int16_t g;
        double area;
        int rails;
        float yLo, yHi;  // along the span, of the rails
    } const cases[] = {
        {0, 600.0 * 1800, 0, 0, 0},
        {1, 300.0 * 1800, 7, 0, 1800 - 450},
        {-1, 300.0 * 1800, 7, 450, 1800},
    };
    for (const auto& c : cases) {
        Built plate, rails;
        Dxf_AshibaLanding(plate.model, plate.b, c.g, 600, 0, 0, 0, 1000, 0, 1800);
        Dxf_AshibaStair(rails.model, rails.b, c.g, 600, 0, 0, 0, 1000, 0, 1800);
        plate.model.applyGroups();
        rails.model.applyGroups();
        ASSERT_EQ(plate.faces().size(), 3u) << c.g;  // the plate and its two edge faces
        EXPECT_NEAR(FaceArea(plate.faces()[0]), c.area, 1) << c.g;
        EXPECT_TRUE(Flat(plate.faces()[0], 1000));
        EXPECT_EQ(static_cast<int>(rails.faces().size()), c.rails * p20) << c.g;
        if (c.rails == 0) continue;
        float lo = 1e9f, hi = -1e9f, xlo = 1e9f;
        for (const auto& f : rails.faces())
            for (const auto& p : f.Vtx)
                lo = std::min(lo, p.Y), hi = std::max(hi, p.Y), xlo = std::min(xlo, p.X);
        EXPECT_NEAR(lo, c.yLo, 20.1) << c.g;
        EXPECT_NEAR(hi, c.yHi, 20.1) << c.g;
        EXPECT_GT(xlo, -21) << c.g;  // in the half x ≥ 0
    }
}

TEST(DxfScaffold, SheetsOnCodeTwoBaysAndByStyle) {
    auto a = StraightScaffold(3, 2, 2, 0);
    a.setWaku(2, 1, 1);  // one bay without a sheet
    Built t;
    Dxf_OutAshibaSheets(t.model, t.b, a);
    ASSERT_EQ(t.faces().size(), 5u);
    for (const auto& f : t.faces())
        for (const auto& p : f.Vtx) EXPECT_EQ(p.Y, -900);  // on the outer line
    // Style 9 gives no sheets at all; other styles one face per sheet.
    std::size_t faces[2];
    const uint8_t styles[2] = {5, 9};
    for (int i = 0; i < 2; ++i) {
        auto page = Page();
        auto s = a;
        s.SheetStyle = styles[i];
        Add(page, s);
        const std::string text = ExportText(page);
        EXPECT_TRUE(CheckTags(text).empty());
        faces[i] = Entities(text).size();
    }
    EXPECT_EQ(faces[0] - faces[1], 5u);
}

TEST(DxfScaffold, RunFramesEachBayOnce) {
    // Three spans: the first two frame both ends, the third only its far end; one span both.
    const int one = [] {
        Built t;
        Dxf_OutAshibaRun(t.model, t.b, StraightScaffold(1, 1, 1, 1));
        return static_cast<int>(t.faces().size());
    }();
    Built three;
    Dxf_OutAshibaRun(three.model, three.b, StraightScaffold(3, 1, 1, 1));
    const int farOnly = [] {
        Built t;
        Dxf_OutAshiba(t.model, t.b, 3, false, 0, 600, 1700, 0, 0, 0, 1800, 0);
        return static_cast<int>(t.faces().size());
    }();
    const int both = [] {
        Built t;
        Dxf_OutAshiba(t.model, t.b, 0, false, 0, 600, 1700, 0, 0, 0, 1800, 0);
        return static_cast<int>(t.faces().size());
    }();
    const int landing = 3;
    EXPECT_EQ(one, both + landing);
    EXPECT_EQ(static_cast<int>(three.faces().size()), 2 * both + farOnly + 3 * landing);
}

}  // namespace
}  // namespace plenova::exports::dxf
