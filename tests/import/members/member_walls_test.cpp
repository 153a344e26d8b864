// Walls, openings and wall elevation sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "import/members/member_builder_support.h"

namespace plenova::import::members {
namespace {

using document::ZukeiData;
using test::AddMember;
using test::Build;

// Plan extent of a box figure across X: max Y - min Y.
float Width(const ZukeiData& f) {
    float lo = f.Y(1), hi = f.Y(1);
    // Points count from 1, so point 1 seeds both limits. The result equals the thickness just for
    // walls that run along X.
    for (int i = 2; i <= f.PointNum; ++i) lo = std::min(lo, f.Y(i)), hi = std::max(hi, f.Y(i));
    return hi - lo;
}

// Atsu is in cm, while figures are in mm. KabeSyu picks the paint: the tests expect WallShear for
// 0, Parapet for 2 and WallOther for 5.
Mem_KabeDanmen& WallSection(MemTables& t, float atsu, int16_t kabeSyu = 0) {
    Mem_KabeDanmen& s = TableAppend(t.MemWallSecs);
    s.Atsu = atsu;
    s.KabeSyu = kabeSyu;
    return s;
}

TEST(WallBuilder, UprightWallWithOpening) {
    Build b;
    WallSection(b.t, 20);
    // Wall points come in bottom/top pairs along the base: P1 below P2, then P3 below P4.
    Mem_Buzai& w = AddMember(b.t, KindWall, "W1", 1, 1, 2,
                             {{0, 0, 0}, {0, 0, 300}, {1500, 0, 0}, {1500, 0, 300}});
    w.KaikoNum = 1;
    w.Kaiko.redim(0, 1);  // as the ST-Bridge writer stores it
    // The opening is 100 wide and 200 high, starts 300 along the wall and has its top at 250. Its
    // bottom is therefore 250 - 200 = 50, which the figure holds as 500 mm.
    w.Kaiko(1) = Mem_Kaiko{0, 100, 200, 300, 0, 250};
    b.run();
    ASSERT_EQ(TableCount(b.t.MemMembers), 2);  // the opening became a member
    ASSERT_EQ(b.page().ZuCount, 2);
    const ZukeiData& wall = b.page().Zu(1);
    EXPECT_EQ(wall.Syu, ZukeiData::SyuBox);
    EXPECT_EQ(wall.Koubai, 0);
    EXPECT_FLOAT_EQ(Width(wall), 200);
    EXPECT_FLOAT_EQ(wall.Y(1) + wall.Y(3), 0);  // centred on the base line
    EXPECT_EQ(wall.X(2), 15000);
    EXPECT_EQ(wall.Takasa(2), 3000);
    EXPECT_EQ(wall.PaintCr, b.settings.Style.WallShear.PaintCr);

    const ZukeiData& op = b.page().Zu(2);
    EXPECT_EQ(op.Name, "W1(OP)");
    // The opening's figure is 10 mm thicker than the 200 mm wall it belongs to.
    EXPECT_FLOAT_EQ(Width(op), 210);
    EXPECT_EQ(op.X(1), 3000);
    EXPECT_EQ(op.X(2), 4000);
    EXPECT_EQ(op.Takasa(1), 500);
    EXPECT_EQ(op.Takasa(2), 2500);
    EXPECT_EQ(op.PaintCr, b.settings.Style.Opening.PaintCr);
}

// A zero thickness stays 0 for a box with a level top, but becomes 10 mm for a sloped box and for
// a wall drawn on an elevation sheet.
TEST(WallBuilder, ThicknessZero) {
    struct Case {
        const char* what;
        float topEnd;     // height of P4
        float bottomEnd;  // height of P3
        float expected;
    } cases[] = {
        {"level top (box)", 300, 0, 0},
        {"sloped top (box)", 400, 0, 10},
        {"uneven bottom (sheet)", 300, 100, 10},
    };
    for (const auto& c : cases) {
        Build b;
        WallSection(b.t, 0, 5);
        AddMember(b.t, KindWall, "W", 1, 1, 2,
                  {{0, 0, 0}, {0, 0, 300}, {1000, 0, c.bottomEnd}, {1000, 0, c.topEnd}});
        b.run();
        // An uneven bottom moves the wall to a sheet, where the thickness is read from Takasa(2).
        // A box on the page shows it as its extent across X.
        if (b.page().RtCount == 1) {
            EXPECT_EQ(b.page().Rt(1).Zu(1).Takasa(2), c.expected) << c.what;
        } else {
            ASSERT_EQ(b.page().ZuCount, 1) << c.what;
            EXPECT_FLOAT_EQ(Width(b.page().Zu(1)), c.expected) << c.what;
            EXPECT_EQ(b.page().Zu(1).PaintCr, b.settings.Style.WallOther.PaintCr);
        }
    }
}

TEST(WallBuilder, SlopedTopBox) {
    Build b;
    WallSection(b.t, 20, 2);
    AddMember(b.t, KindWall, "W", 1, 1, 2, {{0, 0, 0}, {0, 0, 300}, {1000, 0, 0}, {1000, 0, 400}});
    b.run();
    ASSERT_EQ(b.page().ZuCount, 1);
    const ZukeiData& f = b.page().Zu(1);
    EXPECT_EQ(f.Koubai, 1);
    EXPECT_EQ(f.PaintCr, b.settings.Style.Parapet.PaintCr);
    // The top rises 100 over 1000 cm, a slope of 1/10, so the corners at X = 10000 have their top
    // at 3000 + 1000 = 4000 mm.
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(f.Takasa(j), 3000 + f.X(j) / 10, 0.01) << j;
    EXPECT_EQ(f.TopTakasa(3), 4000);
    EXPECT_EQ(f.OutX(2), 10000);
    EXPECT_EQ(f.Lvl(4), 4000);
    // corners run clockwise seen from above
    double area = 0;
    // The shoelace sum gives twice the signed area, negative for a clockwise outline. The index j
    // wraps from corner 4 back to corner 1.
    for (int i = 1; i <= 4; ++i) {
        const int j = i % 4 + 1;
        area += double(f.X(i)) * f.Y(j) - double(f.X(j)) * f.Y(i);
    }
    EXPECT_LT(area, 0);
}

TEST(WallBuilder, UprightElevations) {
    // a bottom that is not level, and top points 0.5 cm beside the bottom points
    struct Case {
        test::P3 p2;
        float z3;
    };
    // Either irregularity alone is enough to keep the wall from becoming a plan box, even a top
    // point just 5 mm out of line.
    const Case cases[] = {{{0, 0, 300}, 100}, {{0, 0.5f, 300}, 0}};
    for (const auto& c : cases) {
        Build b;
        WallSection(b.t, 20);
        AddMember(b.t, KindWall, "W", 1, 2, 2,
                  {{0, 0, 300}, {c.p2.x, c.p2.y, 600}, {1000, 0, 300 + c.z3}, {1000, 0, 600}});
        b.run();
        // The figure belongs to the sheet, so the page has no figure of its own and its object
        // list holds the sheet instead.
        EXPECT_EQ(b.page().ZuCount, 0);
        ASSERT_EQ(b.page().RtCount, 1);
        ASSERT_EQ(b.page().ObjCount, 1);
        EXPECT_EQ(b.page().ObjList(1).Kind, plenova::document::ObjectKind::Ritsumen);
        const document::RitsumenData& sheet = b.page().Rt(1);
        EXPECT_EQ(sheet.Name, "立面図1");
        EXPECT_EQ(sheet.Kai, 2);
        EXPECT_EQ(sheet.ObjCount, 1);
        EXPECT_EQ(sheet.ObjList(1).Kind, plenova::document::ObjectKind::Zukei);
        // The sheet's frame is centred on the page: half of the 42000 width, minus or plus half of
        // the 10000 long wall.
        EXPECT_FLOAT_EQ(sheet.RtX1, 21000 - 5000);
        EXPECT_FLOAT_EQ(sheet.RtX2, 21000 + 5000);
        EXPECT_EQ(sheet.RtY1, 5000);
        EXPECT_EQ(sheet.Pic(0).W, 42000);
        EXPECT_NEAR(sheet.Y1, 100, 0.01);  // base line shifted by half the thickness
        const ZukeiData& f = sheet.Zu(1);
        EXPECT_EQ(f.Syu, ZukeiData::SyuBox);
        EXPECT_EQ(f.X(1), 0);
        // The bottom is at 300 cm, the same as the story's level, so 3000 - 3000 = 0.
        EXPECT_EQ(f.Y(1), 0);  // heights from the level of story 2
        EXPECT_NEAR(f.Y(2), 3000, 0.01);
        EXPECT_NEAR(f.X(3), 10000, 0.01);
        // The outline runs up the start, across the top and down the end, so point 4 is the wall's
        // P3. Raising that by 100 cm gives 1000 mm.
        EXPECT_NEAR(f.Y(4), 10 * c.z3, 0.01);
        EXPECT_EQ(f.Levellayer, 2);
        EXPECT_EQ(f.Takasa(2), 200);
    }
}

TEST(WallBuilder, LadderElevation) {
    struct Case {
        float lean;     // plan offset of the top points, cm
        float topLean;  // expected TopTakasa(3)
    } cases[] = {{0, 0}, {50, -500}, {-50, 500}};
    for (const auto& c : cases) {
        Build b;
        WallSection(b.t, 15);
        // Six points make three bottom/top pairs at 0, 500 and 1000 cm, and they become one
        // polygon rather than two boxes.
        AddMember(b.t, KindWall, "W6", 1, 1, 2,
                  {{0, 0, 0},
                   {0, c.lean, 300},
                   {500, 0, 0},
                   {500, c.lean, 300},
                   {1000, 0, 0},
                   {1000, c.lean, 300}});
        b.run();
        ASSERT_EQ(b.page().RtCount, 1);
        const ZukeiData& f = b.page().Rt(1).Zu(1);
        ASSERT_EQ(f.Syu, ZukeiData::SyuPolygon);
        ASSERT_EQ(f.PointNum, 6);
        // visits 1, 2, 4, 6, 5, 3
        const float xs[] = {0, 0, 5000, 10000, 10000, 5000}, ys[] = {0, 3000, 3000, 3000, 0, 0};
        for (int k = 1; k <= 6; ++k) {
            EXPECT_NEAR(f.X(k), xs[k - 1], 0.01) << k;
            // Heights stay vertical even when the wall leans: the top is at 3000, not at the
            // slanted length of about 3041 that a 500 mm lean would give.
            EXPECT_NEAR(f.Y(k), ys[k - 1], 0.01) << k;
        }
        EXPECT_EQ(f.Koubai, 2);
        EXPECT_EQ(f.Size2, 150);
        // The Out points mark the middle of the wall's length, the first at the bottom and the
        // second at the top.
        EXPECT_NEAR(f.OutX(1), 5000, 0.01);
        EXPECT_NEAR(f.OutY(1), 0, 0.01);
        EXPECT_NEAR(f.OutY(2), 3000, 0.01);
        // The lean is stored in mm with its sign turned: 50 cm towards +Y gives -500.
        EXPECT_NEAR(f.TopTakasa(3), c.topLean, 0.01);
        EXPECT_NEAR(f.Takasa(2), c.topLean, 0.01);  // the top leans, the bottom stays
        EXPECT_NEAR(f.Takasa(1), 0, 0.01);
    }
}

TEST(WallBuilder, DegenerateWallsSkippedWithTheirOpenings) {
    Build b;
    WallSection(b.t, 20);
    // All four points share one plan position, so the base has no length and no direction to build
    // on.
    Mem_Buzai& same =
        AddMember(b.t, KindWall, "Same", 1, 1, 2, {{5, 5, 0}, {5, 5, 300}, {5, 5, 0}, {5, 5, 300}});
    same.KaikoNum = 1;
    same.Kaiko.redim(1, 1);
    same.Kaiko(1).Haba = 10;
    // Three points leave a bottom point without its top, so this wall is skipped too.
    AddMember(b.t, KindWall, "Odd", 1, 1, 2, {{0, 0, 0}, {0, 0, 300}, {100, 0, 0}});
    Mem_Buzai& missing = AddMember(b.t, KindWall, "Missing", 1, 1, 2,
                                   {{0, 0, 0}, {0, 0, 300}, {100, 0, 0}, {100, 0, 300}});
    missing.KaikoNum = 5;  // more openings than stored: only the stored one is made
    missing.Kaiko.redim(1, 1);
    missing.Kaiko(1) = Mem_Kaiko{0, 10, 10, 0, 0, 100};
    b.run();
    // Skipped walls stay in the member table: three walls plus the one opening of "Missing" make
    // 4. The opening of "Same" adds no member because its wall was not built.
    EXPECT_EQ(TableCount(b.t.MemMembers), 4);
    ASSERT_EQ(b.page().ZuCount, 2);
    EXPECT_EQ(b.page().Zu(1).Name, "Missing");
    EXPECT_EQ(b.page().Zu(2).Name, "Missing(OP)");
}

}  // namespace
}  // namespace plenova::import::members
