/*
 * These tests check the plan outlines of machines against corners worked out by hand. Each test
 * takes a model from the fixtures, or a changed copy of it, passes it to a plan function and
 * compares the resulting corners in order. They begin with the shared base, namely angles, turning
 * about a centre, extents and crane parts, then take each kind of machine through its catalogue
 * lookup, its lower and upper plan and its handles. The cases share no state, so they can run in
 * any order. The using directive for testing names the fixture namespace beside this one, because
 * GoogleTest's own macros reach theirs through the global scope.
 */
#include "shapes/machine_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixtures.h"

namespace plenova::plan {
namespace {

using namespace testing;

// In drawing units. It absorbs the single-precision rounding of turned coordinates, which run up
// to 26000 here, and is still far smaller than the smallest difference between expected corners.
constexpr float kTol = 0.05f;

// Compares corner by corner, so the starting corner and the direction round the outline matter,
// not just the shape. Reordering the corners in the geometry code fails these tests even where the
// drawn figure is the same. This matters because other results depend on the order, such as the
// arm handle, which lies between points 1 and 4.
void ExpectOutline(const MachineOutline& o, std::vector<MachinePoint> expected,
                   const std::string& what) {
    SCOPED_TRACE(what);
    // The loop below indexes both lists by the expected size, so a size mismatch must stop here.
    // The assertion leaves only this helper, and the calling test carries on with its next check.
    ASSERT_EQ(o.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(o.X[i], expected[i].x, kTol) << "point " << i + 1;
        EXPECT_NEAR(o.Y[i], expected[i].y, kTol) << "point " << i + 1;
    }
}

void ExpectPoint(MachinePoint p, MachinePoint expected, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(p.x, expected.x, kTol);
    EXPECT_NEAR(p.y, expected.y, kTol);
}

// ---------------------------------------------------------------------------------------------
// Directions

TEST(MachineDirections, GetKakudoTable) {
    struct Case {
        float x1, y1, x2, y2;
        int16_t expected;
    };
    // Angles are whole tenths of a degree, counter-clockwise from +X. For example, an offset of
    // (866.0254, 500) is 30° and gives 300. The result is rounded after being brought into the
    // positive range, so a hair below +X is about 3599.94 tenths and becomes 3600 rather than 0;
    // callers must accept both values for the same direction.
    const Case cases[] = {
        {0, 0, 0, 0, 0},            // coincident points
        {5, 5, 5, 5, 0},            // coincident points away from the origin
        {0, 0, 10, 0, 0},           // +X
        {0, 0, 1, 1, 450},          //
        {0, 0, 0, 5, 900},          // +Y
        {0, 0, -1, 1, 1350},        //
        {0, 0, -1, 0, 1800},        // −X
        {0, 0, -1, -1, 2250},       //
        {0, 0, 0, -5, 2700},        // −Y
        {0, 0, 1, -1, 3150},        //
        {0, 0, 1, -0.0001f, 3600},  // just clockwise of +X: 3600, the same as 0
        {100, 200, 100 + 866.0254f, 200 + 500, 300},
        {100, 200, 100 - 866.0254f, 200 - 500, 2100},
        {0, 0, 1000, 1, 1},  // 0.057° rounds to 0.1°
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Kakudo(c.x1, c.y1, c.x2, c.y2), c.expected)
            << "(" << c.x1 << ", " << c.y1 << ") → (" << c.x2 << ", " << c.y2 << ")";
    }
}

TEST(MachineDirections, KaitenPointTurnsCounterClockwiseAboutTheCentre) {
    float x = 0, y = 0;
    // The angle is in radians, followed by the centre, the point and the two outputs. The point
    // lies 5 to the right of the centre, so a quarter turn puts it 5 above, at (5, 10).
    Kaiten_Point(kMachinePi / 2, 5, 5, 10, 5, x, y);
    EXPECT_NEAR(x, 5, 1e-4);
    EXPECT_NEAR(y, 10, 1e-4);
    Kaiten_Point(kMachinePi, 0, 0, 3, 4, x, y);
    EXPECT_NEAR(x, -3, 1e-4);
    EXPECT_NEAR(y, -4, 1e-4);
}

TEST(MachineDirections, DirectionsFromThePoints) {
    // Machine() fills Angle2 and Angle3 from these same points, converting tenths to degrees, so
    // points and stored angles agree here: P2 lies towards +Y (90°) and P3 towards −X (180°).
    const MachineData m = Machine(2, 1, 0, 0, 0, 10, -10, 0);
    EXPECT_FLOAT_EQ(Machine_LowerDegrees(m), 90.0f);
    EXPECT_FLOAT_EQ(Machine_UpperDegrees(m), 180.0f);
    const MachineData same = Machine(2, 1, 7, 7, 7, 7, 7, 7);
    EXPECT_FLOAT_EQ(Machine_LowerDegrees(same), 0.0f);
    EXPECT_FLOAT_EQ(Machine_UpperDegrees(same), 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Extent

TEST(MachineExtent, OutlinesWidenAnExtentFromEmpty) {
    PlanExtent e;
    // An extent that has taken no point yet reports zero width instead of the difference of two
    // unset limits.
    EXPECT_EQ(Extent_Width(e), 0.0f);
    MachineOutline o;
    o.add(0, 0);  // a point at the origin is a real point, not "unset"
    o.add(-10, 5);
    o.add(20, -3);
    Extent_Add(e, o);
    EXPECT_TRUE(e.isSet());
    EXPECT_EQ(e.MinX, -10);
    EXPECT_EQ(e.MinY, -3);
    EXPECT_EQ(e.MaxX, 20);
    EXPECT_EQ(e.MaxY, 5);
    EXPECT_EQ(Extent_Width(e), 30.0f);
    EXPECT_EQ(Extent_Height(e), 8.0f);
}

// ---------------------------------------------------------------------------------------------
// Crane parts

TEST(MachineParts, LocalOutlineBySyu) {
    // A Syu 1 bar spans X(1) to X(2). With three points its far edge comes from the third Y, here
    // 1200, and the second Y of 0 plays no part; the two-point bars further down take it from the
    // second point. The corners run up the X(1) side first.
    ExpectOutline(*Part_LocalOutline(Part(1, {{-3000, -1200}, {-1000, 0}, {0, 1200}})),
                  {{-3000, -1200}, {-3000, 1200}, {-1000, 1200}, {-1000, -1200}}, "Syu 1");
    // A Syu 2 bar takes opposite corners from points 1 and 2 and ignores the third. Its corners
    // run along the Y(1) edge first, the other way round from Syu 1.
    ExpectOutline(*Part_LocalOutline(Part(2, {{500, 1300}, {2500, 2300}, {1500, 0}})),
                  {{500, 1300}, {2500, 1300}, {2500, 2300}, {500, 2300}}, "Syu 2");
    ExpectOutline(*Part_LocalOutline(Part(3, {{0, 0}, {10, 0}, {5, 8}})), {{0, 0}, {10, 0}, {5, 8}},
                  "Syu 3");
    ExpectOutline(*Part_LocalOutline(Part(10, {{0, 0}, {10, 0}, {5, 8}, {1, 9}})),
                  {{0, 0}, {10, 0}, {5, 8}, {1, 9}}, "Syu 10");
    EXPECT_FALSE(Part_LocalOutline(Part(4, {{0, 0}, {10, 0}, {5, 8}})));
    EXPECT_FALSE(Part_LocalOutline(Part(0, {{0, 0}, {10, 0}, {5, 8}})));

    CranePartData shortLists = Part(3, {{0, 0}, {10, 0}, {5, 8}});
    // Num is stored separately from the coordinate lists, so it can disagree with them. Such a
    // part yields no outline at all, not a shortened one.
    shortLists.Num = 9;  // more points than the lists hold
    EXPECT_FALSE(Part_LocalOutline(shortLists));
    CranePartData onePoint = Part(1, {{0, 0}});
    EXPECT_FALSE(Part_LocalOutline(onePoint));  // a bar needs X(2)
}

TEST(MachineParts, KaitenPointsTurnAboutTheOriginThenMove) {
    MachineOutline out;
    // The turn comes first, about the part's own origin, and the move second. Corner (10, −5)
    // turns by 90° to (5, 10) and then moves by (100, 200) to (105, 210).
    ASSERT_TRUE(Get_PartKaitenPoints(100, 200, kMachinePi / 2, Part(1, {{10, -5}, {30, 5}}), out));
    ExpectOutline(out, {{105, 210}, {95, 210}, {95, 230}, {105, 230}}, "turned 90° and moved");

    // The outline already holds a point so that the test can show a part without a plan shape
    // leaves the caller's outline as it was, neither cleared nor extended.
    MachineOutline untouched;
    untouched.add(1, 2);
    EXPECT_FALSE(Get_PartKaitenPoints(0, 0, 0, Part(5, {{0, 0}, {1, 1}, {2, 0}}), untouched));
    ASSERT_EQ(untouched.size(), 1u);
    EXPECT_EQ(untouched.point(0), (MachinePoint{1, 2}));
}

// ---------------------------------------------------------------------------------------------
// Tower crane

TEST(MachineTowerCrane, OutlinesInTheFrameAlongP1P3) {
    const Catalogues c = TestCatalogues();
    MachineData m = Machine(1, 1, 10000, 5000, 0, 0, 10000, 9000);  // P2 is not used
    m.BoomLength = 20000;
    m.BoomAngle = 60;  // reach 10000
    const auto plan = TCrane_Plan(m, c);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->Base.size(), 1u);
    // At 90° a local (x, y) becomes (−y, x) before P1 is added. The base corner (−2000, −2000)
    // turns to (2000, −2000) and lands at (12000, 3000).
    ExpectOutline(plan->Base[0], {{12000, 3000}, {12000, 7000}, {8000, 7000}, {8000, 3000}},
                  "base");
    // Locally the house spans x −5500..−2500 and y 0..2000, that is, the centre (−4000, 1000) plus
    // and minus half the length and half the width. Turned to +Y, the positive y side falls on the
    // smaller x values, so a sign error in the turn would put it at x 10000..12000.
    ExpectOutline(plan->House, {{10000, -500}, {8000, -500}, {8000, 2500}, {10000, 2500}},
                  "machinery house (to the left of the jib axis)");
    // The jib starts at its foot, 1000 from P1, and runs for the reach of 20000 × cos 60° = 10000.
    // It therefore ends 11000 from P1, at y 16000, with 1000 of width on either side.
    ExpectOutline(plan->Jib, {{9000, 6000}, {11000, 6000}, {11000, 16000}, {9000, 16000}}, "jib");
    ExpectPoint(plan->JibTip, {10000, 16000}, "jib tip");
}

TEST(MachineTowerCrane, CoincidentP1P3GiveThePlusXDirection) {
    const Catalogues c = TestCatalogues();
    MachineData m = Machine(1, 1, 0, 0, 0, 0, 0, 0);
    // The boom angle is left at its initial value, and the expected reach is the full length: 5000
    // from the foot at 1000 gives the tip at 6000.
    m.BoomLength = 5000;
    const auto plan = TCrane_Plan(m, c);
    ASSERT_TRUE(plan);
    ExpectOutline(plan->Jib, {{1000, 1000}, {1000, -1000}, {6000, -1000}, {6000, 1000}}, "jib");
    ExpectPoint(plan->JibTip, {6000, 0}, "tip");
}

TEST(MachineTowerCrane, SeveralBaseQuadrilateralsAndAModelWithout) {
    Catalogues c = TestCatalogues();
    auto& base = c.TCraneList(1).Base;
    for (auto [x, y] : {std::pair{5.f, 5.f}, {6.f, 5.f}, {6.f, 6.f}, {5.f, 6.f}}) {
        base.X.append(x);
        base.Y.append(y);
    }
    base.X.append(99.f);  // an incomplete quadrilateral is ignored
    base.Y.append(99.f);
    document::Catalogue_SetCounts(c);
    // P3 lies along +X from a P1 at the origin, so the plan repeats the catalogue coordinates
    // unchanged and the second quadrilateral can be compared with the numbers entered above.
    const MachineData m = Machine(1, 1, 0, 0, 0, 0, 1, 0);
    auto plan = TCrane_Plan(m, c);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->Base.size(), 2u);
    ExpectOutline(plan->Base[1], {{5, 5}, {6, 5}, {6, 6}, {5, 6}}, "second quadrilateral");

    c.TCraneList(1).Base = {};
    plan = TCrane_Plan(m, c);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->Base.empty());
}

TEST(MachineCatalogueIndex, OutOfRangeKisyuMeansNoModel) {
    const Catalogues c = TestCatalogues();
    // Kisyu counts from 1 and each crane list holds one model, so 0 and −1 lie below the range and
    // 2 is the first value above it. The catalogue machines have two entries, which is why their
    // upper case further down is 3.
    for (int16_t kisyu : {int16_t(0), int16_t(-1), int16_t(2), int16_t(32767)}) {
        SCOPED_TRACE(kisyu);
        EXPECT_FALSE(TCrane_Plan(Machine(1, kisyu, 0, 0, 1, 0, 1, 0), c));
        EXPECT_EQ(KCrane_Model(Machine(2, kisyu, 0, 0, 1, 0, 1, 0), c), nullptr);
        EXPECT_EQ(RCrane_Model(Machine(3, kisyu, 0, 0, 1, 0, 1, 0), c), nullptr);
    }
    EXPECT_FALSE(Machine_Plan(Machine(4, 0, 0, 0, 1, 0, 1, 0), c, 10));
    EXPECT_FALSE(Machine_Plan(Machine(4, 3, 0, 0, 1, 0, 1, 0), c, 10));
    // Any Syubetsu outside 1..3 is a catalogue machine.
    EXPECT_TRUE(Machine_Plan(Machine(0, 1, 0, 0, 1, 0, 1, 0), c, 10));
    EXPECT_TRUE(Machine_Plan(Machine(9, 1, 0, 0, 1, 0, 1, 0), c, 10));
    // A stored count beyond the list never reaches past it.
    Catalogues liar = c;
    liar.KCraneNum = 5;
    // Kisyu 3 is within the stored count of 5 but past the single entry in the list, so the lookup
    // has to check the real list size as well as the count.
    EXPECT_EQ(KCrane_Model(Machine(2, 3, 0, 0, 1, 0, 1, 0), liar), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Crawler crane

TEST(MachineCrawlerCrane, CarrierOutlinesAndShoeLines) {
    const KCraneSpec dims = CrawlerModel();
    const auto plan = KCrane_CarrierPlan(dims, 0, 0, 0);
    ASSERT_TRUE(plan.HasTracks);
    // The tracks are centred on y ±2000 and 800 wide, which gives 1600 for the inner edge and 2400
    // for the outer. Track A is the one on the −y side.
    ExpectOutline(plan.TrackA, {{-3000, -2400}, {3000, -2400}, {3000, -1600}, {-3000, -1600}},
                  "track A");
    ExpectOutline(plan.TrackB, {{-3000, 1600}, {3000, 1600}, {3000, 2400}, {-3000, 2400}},
                  "track B");
    // A cross member is 500 wide about x ±1000 and stops at the inner track edges, y ±1600.
    // Changing the track offset or the track width therefore changes its length too.
    ExpectOutline(plan.CrossA, {{-1250, -1600}, {-750, -1600}, {-750, 1600}, {-1250, 1600}},
                  "cross member A");
    ExpectOutline(plan.CrossB, {{750, -1600}, {1250, -1600}, {1250, 1600}, {750, 1600}},
                  "cross member B");
    // Only the inner division lines are listed, as the two track ends are already drawn by the
    // outline. With a spacing of 200 they run from −2800 to 2800.
    ASSERT_EQ(plan.ShoesA.size(), 29u);  // 6000 / 200 = 30 divisions
    ExpectPoint(plan.ShoesA.front().a, {-2800, -1600}, "first shoe line A, start");
    ExpectPoint(plan.ShoesA.front().b, {-2800, -2400}, "first shoe line A, end");
    ExpectPoint(plan.ShoesA.back().a, {2800, -1600}, "last shoe line A");
    ASSERT_EQ(plan.ShoesB.size(), 29u);
    ExpectPoint(plan.ShoesB.front().a, {-2800, 2400}, "first shoe line B, start");
    ExpectPoint(plan.ShoesB.front().b, {-2800, 1600}, "first shoe line B, end");
    ASSERT_EQ(plan.Lower.size(), 1u);  // the Syu 7 part has no plan shape
    ExpectOutline(plan.Lower[0], {{-3500, -500}, {-3000, -500}, {-3000, 500}, {-3500, 500}},
                  "lower part");
}

TEST(MachineCrawlerCrane, ShoeLineCountsFollowTheTrackLength) {
    struct Case {
        float length;
        std::size_t lines;
    };
    // n = length / 200 rounded half to even; n − 1 lines.
    const Case cases[] = {{8380, 41}, {299, 0}, {250, 0}, {100, 0},
                          {50, 0},    {300, 1}, {500, 1}, {700, 3}};
    // The cases at 500 and 700 separate the rounding rules: 2.5 goes to 2 and leaves 1 line, while
    // 3.5 goes to 4 and leaves 3. At 100 the quotient 0.5 rounds to 0, and n − 1 would be −1, so
    // the count has to stop at zero before it is used as a size.
    for (const Case& k : cases) {
        KCraneSpec dims = CrawlerModel();
        dims.CrawlerLength = k.length;
        const auto plan = KCrane_CarrierPlan(dims, 0, 0, 0);
        EXPECT_EQ(plan.ShoesA.size(), k.lines) << k.length;
        EXPECT_EQ(plan.ShoesB.size(), k.lines) << k.length;
    }
}

TEST(MachineCrawlerCrane, NoTracksWithoutLengthOrWidth) {
    KCraneSpec dims = CrawlerModel();
    // One missing dimension is enough to drop both tracks and their shoe lines, while the lower
    // parts do not depend on the track sizes.
    dims.CrawlerWidth = 0;
    auto plan = KCrane_CarrierPlan(dims, 0, 0, 0);
    EXPECT_FALSE(plan.HasTracks);
    EXPECT_TRUE(plan.ShoesA.empty());
    EXPECT_EQ(plan.Lower.size(), 1u);  // lower parts still come
}

TEST(MachineCrawlerCrane, CarrierTurnsWithTheLowerDirection) {
    const auto plan = KCrane_CarrierPlan(CrawlerModel(), 100, 100, 90);
    // The carrier turns about P1, not about the drawing origin: corner (−3000, −2400) turns to
    // (2400, −3000), and P1 (100, 100) moves it to (2500, −2900).
    ExpectOutline(plan.TrackA, {{2500, -2900}, {2500, 3100}, {1700, 3100}, {1700, -2900}},
                  "track A at 90°");
}

TEST(MachineCrawlerCrane, UpperBodyBoomAndJib) {
    const KCraneSpec dims = CrawlerModel();
    MachineData m = Machine(2, 1, 0, 0, 1000, 0, 0, 1000);
    m.BoomLength = 30000;
    m.BoomAngle = 60;
    m.JibuLength = 10000;
    m.JibuAngle = 0;
    EXPECT_NEAR(KCrane_BoomReach(m), 15000, 0.01);
    EXPECT_NEAR(KCrane_JibReach(m), 10000, 0.01);
    // The upper plan takes finished plan reaches, not lengths and angles. Here they are 30000 ×
    // cos 60° = 15000 for the boom and 10000 × cos 0° = 10000 for the jib.
    const auto plan = KCrane_UpperPlan(dims, m.X1, m.Y1, Machine_UpperDegrees(m),
                                       KCrane_BoomReach(m), KCrane_JibReach(m));
    ASSERT_EQ(plan.Upper.size(), 1u);
    ExpectOutline(plan.Upper[0], {{1200, -3000}, {-1200, -3000}, {-1200, -1000}, {1200, -1000}},
                  "upper part");
    ASSERT_TRUE(plan.Body);
    ExpectOutline(*plan.Body, {{-1300, 500}, {-1300, 2500}, {-2300, 2500}, {-2300, 500}}, "cab");
    ASSERT_TRUE(plan.HasBoom);
    // The boom is 1500 wide when the call passes no width, 750 to each side of the axis. It starts
    // at the boom foot, 1000 from P1, so its end is at 1000 + 15000 = 16000, where the jib carries
    // on.
    ExpectOutline(plan.Boom, {{750, 1000}, {750, 16000}, {-750, 16000}, {-750, 1000}}, "boom");
    ASSERT_TRUE(plan.HasJib);
    ExpectOutline(plan.Jib, {{750, 16000}, {750, 26000}, {-750, 26000}, {-750, 16000}}, "jib");
    ExpectPoint(plan.Tip, {0, 26000}, "tip at the end of the jib");
}

TEST(MachineCrawlerCrane, BoomAndJibConditions) {
    const KCraneSpec dims = CrawlerModel();
    MachineData m = Machine(2, 1, 0, 0, 1000, 0, 1000, 0);
    // A jib without a boom shows neither.
    m.BoomLength = 0;
    m.JibuLength = 10000;
    // The jib starts where the boom ends, so without a boom it has no place to start, even though
    // its own reach is 10000.
    auto plan = KCrane_UpperPlan(dims, 0, 0, 0, KCrane_BoomReach(m), KCrane_JibReach(m));
    EXPECT_FALSE(plan.HasBoom);
    EXPECT_FALSE(plan.HasJib);
    // A boom without a jib has its tip at the boom's end.
    m.BoomLength = 20000;
    m.BoomAngle = 0;
    m.JibuLength = 0;
    plan = KCrane_UpperPlan(dims, 0, 0, 0, KCrane_BoomReach(m), KCrane_JibReach(m));
    ASSERT_TRUE(plan.HasBoom);
    EXPECT_FALSE(plan.HasJib);
    ExpectPoint(plan.Tip, {21000, 0}, "tip at the end of the boom");
    // A boom leaning back beyond the vertical has no reach.
    m.BoomAngle = 120;
    // The cosine turns negative beyond 90°: 20000 × cos 120° = −10000. The plan has to treat a
    // negative reach like a zero one, or the boom would be drawn backwards through the crane.
    EXPECT_LT(KCrane_BoomReach(m), 0);
    plan = KCrane_UpperPlan(dims, 0, 0, 0, KCrane_BoomReach(m), 0);
    EXPECT_FALSE(plan.HasBoom);
    // No boom width, no boom.
    plan = KCrane_UpperPlan(dims, 0, 0, 0, 5000, 0, 0);
    EXPECT_FALSE(plan.HasBoom);
}

// ---------------------------------------------------------------------------------------------
// Rough-terrain crane

TEST(MachineRoughTerrainCrane, CarrierOutriggersPartsAndTyres) {
    const RCraneSpec dims = RoughModel();
    const auto plan = RCrane_CarrierPlan(dims, 0, 0, 0, 1, 6600);  // reach E = 4600
    ASSERT_EQ(plan.Outriggers.size(), 4u);
    // A beam crosses the carrier and comes out on the side opposite its housing. It starts half a
    // beam width outside the housing, 1160 + 150 = 1310, and ends half a width beyond the reach,
    // 1160 − 4600 − 150 = −3590. Across, it covers 2000 ± 150.
    ExpectOutline(plan.Outriggers[0], {{1850, 1310}, {2150, 1310}, {2150, -3590}, {1850, -3590}},
                  "beam 1, housed at +y");
    ExpectOutline(plan.Outriggers[1], {{1850, -1310}, {2150, -1310}, {2150, 3590}, {1850, 3590}},
                  "beam 2, housed at −y");
    ExpectOutline(plan.Outriggers[2],
                  {{-2150, 1310}, {-1850, 1310}, {-1850, -3590}, {-2150, -3590}}, "beam 3");
    ASSERT_EQ(plan.Lower.size(), 1u);
    ExpectOutline(plan.Lower[0], {{-4000, -1300}, {4000, -1300}, {4000, 1300}, {-4000, 1300}},
                  "carrier part");
    ASSERT_EQ(plan.Tyres.size(), 4u);
    // Each axle gives two tyres, the −y one first. From the axle entry {1500, 900, 500, 600}, x is
    // 1500 ± 600 and y is 900 ± 250 on either side, so the third number is a full width while the
    // fourth is a half length.
    ExpectOutline(plan.Tyres[0], {{900, -1150}, {2100, -1150}, {2100, -650}, {900, -650}},
                  "axle 1, −y tyre");
    ExpectOutline(plan.Tyres[1], {{900, 650}, {2100, 650}, {2100, 1150}, {900, 1150}},
                  "axle 1, +y tyre");
    ExpectOutline(plan.Tyres[2], {{-2100, -1150}, {-900, -1150}, {-900, -650}, {-2100, -650}},
                  "axle 2, −y tyre");
}

TEST(MachineRoughTerrainCrane, NoOutriggersWithoutWidthOrMount) {
    const RCraneSpec dims = RoughModel();
    EXPECT_TRUE(RCrane_CarrierPlan(dims, 0, 0, 0, 1, 0).Outriggers.empty());
    EXPECT_TRUE(RCrane_CarrierPlan(dims, 0, 0, 0, 0, 6600).Outriggers.empty());
    EXPECT_TRUE(RCrane_CarrierPlan(dims, 0, 0, 0, -1, 6600).Outriggers.empty());
    // The tyres belong to the carrier and stay whatever the mount or the outrigger width.
    EXPECT_EQ(RCrane_CarrierPlan(dims, 0, 0, 0, 0, 6600).Tyres.size(), 4u);
}

TEST(MachineRoughTerrainCrane, BeamOnTheAxisDegeneratesToALine) {
    RCraneSpec dims = RoughModel();
    // With OutPosY at 0 there is no side to extend from, so both ends fall on y 0. The beam still
    // takes its place in the list, which keeps the other beams at their own index.
    dims.OutPosY[0] = 0;
    const auto plan = RCrane_CarrierPlan(dims, 0, 0, 0, 1, 6600);
    ExpectOutline(plan.Outriggers[0], {{1850, 0}, {2150, 0}, {2150, 0}, {1850, 0}},
                  "beam with OutPosY 0");
}

TEST(MachineRoughTerrainCrane, BoomSectionsBySettings) {
    const RCraneSpec dims = RoughModel();
    // The base section covers the retracted length, 8000 × cos 60° = 4000. The remaining 12000 is
    // shared by the other two sections, 6000 × cos 60° = 3000 each. From the foot at −1000 the
    // joints are at 3000, 6000 and 9000, and the half width falls from 500 to 450 to 400.
    auto plan = RCrane_UpperPlan(dims, 0, 0, 0, 60, 20000);  // L1 4000, L2 3000
    ASSERT_TRUE(plan.HasBoom);
    ExpectOutline(plan.Sections[0], {{-1000, -500}, {3000, -500}, {3000, 500}, {-1000, 500}},
                  "base section");
    ExpectOutline(plan.Sections[1], {{3000, -450}, {6000, -450}, {6000, 450}, {3000, 450}},
                  "second section");
    ExpectOutline(plan.Sections[2], {{6000, -400}, {9000, -400}, {9000, 400}, {6000, 400}},
                  "top section");
    ExpectPoint(plan.Tip, {9000, 0}, "boom tip");
    ASSERT_EQ(plan.Upper.size(), 1u);
    ExpectOutline(plan.Upper[0], {{-3000, -1000}, {-1500, -1000}, {-1500, 1000}, {-3000, 1000}},
                  "upper part");
    ASSERT_TRUE(plan.Body);
    ExpectOutline(*plan.Body, {{500, -1300}, {500, -500}, {1500, -500}, {1500, -1300}}, "cab");

    // Length 0: the catalogue's fully extended boom (L1 4000, L2 5500).
    plan = RCrane_UpperPlan(dims, 0, 0, 0, 60, 0);
    ASSERT_TRUE(plan.HasBoom);
    // The extension is now 30000 − 8000 = 22000, or 11000 a section, which shows as 5500 in plan:
    // −1000 + 4000 + 5500 + 5500 = 14000.
    ExpectPoint(plan.Tip, {14000, 0}, "fully extended tip");
    ExpectOutline(plan.Sections[1], {{3000, -450}, {8500, -450}, {8500, 450}, {3000, 450}},
                  "second section, extended");

    // Angle 0: no boom whatever its length.
    EXPECT_FALSE(RCrane_UpperPlan(dims, 0, 0, 0, 0, 20000).HasBoom);
    EXPECT_FALSE(RCrane_UpperPlan(dims, 0, 0, 0, -5, 20000).HasBoom);
}

TEST(MachineRoughTerrainCrane, UpperBodyTurnsWithTheUpperDirection) {
    const auto plan = RCrane_UpperPlan(RoughModel(), 500, 500, 180, 60, 20000);
    // The tip lies 9000 from P1, and half a turn puts it at 500 − 9000 = −8500.
    ExpectPoint(plan.Tip, {-8500, 500}, "tip turned half round");
}

// ---------------------------------------------------------------------------------------------
// Catalogue machine

TEST(MachineCatalogueMachine, OutlinesTurnByTheirRotNo) {
    const Catalogues c = TestCatalogues();
    // Lower direction 90°, upper direction 180°.
    const MachineData m = Machine(4, 1, 1000, 2000, 1000, 2010, 990, 2000);
    const auto plan = Machine_Plan(m, c, 30);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->Outlines.size(), 3u);
    EXPECT_EQ(plan->Outlines[0].RotNo, 1);
    // Three rules apply about the same P1 (1000, 2000): RotNo 1 turns by the lower direction,
    // RotNo 2 by the upper one, and RotNo 3 is only moved. Body corner (−2000, −1500) turns by 90°
    // to (1500, −2000) and lands at (2500, 0).
    ExpectOutline(plan->Outlines[0].Points, {{2500, 0}, {2500, 4000}, {-500, 4000}, {-500, 0}},
                  "body, turned with P2");
    ExpectOutline(plan->Outlines[1].Points, {{900, 1900}, {1100, 1900}, {1100, 2100}},
                  "fixed outline");
    ExpectOutline(plan->Outlines[2].Points,
                  {{-5000, 2500}, {1000, 2500}, {1000, 1500}, {-5000, 1500}},
                  "arm, turned with P3");
    ASSERT_TRUE(plan->ArmHandle);
    // Halfway between points 1 and 4 of the last outline, after turning: (−5000, 2500) and (−5000,
    // 1500) give (−5000, 2000).
    ExpectPoint(*plan->ArmHandle, {-5000, 2000}, "arm handle");
    EXPECT_FALSE(plan->Small);
    ExpectPoint(plan->DirHandle, {1000, 2000}, "direction handle at P1");
    EXPECT_NEAR(plan->Box.MinX, -5000, kTol);
    EXPECT_NEAR(plan->Box.MaxX, 2500, kTol);
    EXPECT_NEAR(plan->Box.MinY, 0, kTol);
    EXPECT_NEAR(plan->Box.MaxY, 4000, kTol);
}

TEST(MachineCatalogueMachine, SmallMachineMovesItsDirectionHandle) {
    const Catalogues c = TestCatalogues();
    // 60 × 40 fits within SelPointUnit + 100.
    auto plan = Machine_Plan(Machine(4, 2, 100, 100, 100, 200, 100, 100), c, 50);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->Small);
    // The limit is 50 + 100 = 150 and the part is 60 × 40. A handle at P1 would cover so small a
    // part, so it moves 5 × 50 = 250 away from P1 towards P2, to (100, 350).
    ExpectPoint(plan->DirHandle, {100, 350}, "5 × SelPointUnit towards P2");
    plan = Machine_Plan(Machine(4, 2, 100, 100, 100, 100, 100, 100), c, 50);
    ExpectPoint(plan->DirHandle, {350, 100}, "towards +X when P2 is P1");
    // A part wider than SelPointUnit + 100 is not small: the handle stays at P1.
    Catalogues wide = c;
    // Only the x values grow, so the part becomes 240 × 40. One side over the limit of 150 is
    // enough to make it not small.
    for (float& x : wide.BuhinList(2).Outline(1).X) x *= 4;  // 240 wide
    plan = Machine_Plan(Machine(4, 2, 100, 100, 100, 200, 100, 100), wide, 50);
    EXPECT_FALSE(plan->Small);
    ExpectPoint(plan->DirHandle, {100, 100}, "at P1");
}

TEST(MachineCatalogueMachine, OutlinesWithOtherRotNoOrShortListsAreLeftOut) {
    Catalogues c = TestCatalogues();
    auto& b = c.BuhinList(1);
    // These two are listed after the arm in the catalogue, yet neither reaches the plan: one has a
    // RotNo without a turning rule, the other claims 40 points and holds two. The arm handle must
    // therefore be taken from the last outline kept, not from the last one listed.
    b.Outline.append(Outline(7, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    BuhinOutlineData broken = Outline(1, {{0, 0}, {1, 0}});
    broken.Num = 40;
    b.Outline.append(broken);
    b.OutlineNum = 5;
    // Both directions are +X and P1 is the origin, so the arm tip stays at x 6000 and its middle
    // at y 0.
    const auto plan = Machine_Plan(Machine(4, 1, 0, 0, 1, 0, 1, 0), c, 10);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->Outlines.size(), 3u);
    ASSERT_TRUE(plan->ArmHandle);  // still from the arm, the last outline of the plan
    ExpectPoint(*plan->ArmHandle, {6000, 0}, "arm handle");

    // A last outline of fewer than four points offers no arm handle.
    b.Outline = {};
    b.Outline.append(Outline(1, {{0, 0}, {10, 0}, {0, 10}}));
    b.OutlineNum = 1;
    EXPECT_FALSE(Machine_Plan(Machine(4, 1, 0, 0, 1, 0, 1, 0), c, 10)->ArmHandle);
}

}  // namespace
}  // namespace plenova::plan
