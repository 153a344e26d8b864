/*
 * Checks the geometry behind the painter against known numbers, without a canvas. Each test hands
 * a layout function a small figure or a fixture object and compares the points, counts or strings
 * that come back. The tests share no state and can run in any order. Zero, negative and huge sizes
 * belong to the contract: the layouts answer them with flags, empty lists or a capped count.
 * Coordinates of document figures count from 1, the result vectors from 0.
 */
#include "plan/painter_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plan/fixture_page.h"

namespace plenova::plan {
namespace {

using fixture::MakeFigure;

// The head is 10 long and 5 wide to each side, so on a line from (0, 0) to (100, 0) the corners
// fall at x = 10 and x = 90 with y = ±5. Coincident points have no direction; the second call
// starts from sevens to show that nothing is written.
TEST(PainterGeometry, ArrowPxyGivesTheBaseCornersAtBothEnds) {
    double a[8] = {};
    ArrowPxy(10, 5, 0, 0, 100, 0, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    EXPECT_EQ(std::vector<double>(a, a + 8), (std::vector<double>{10, 5, 10, -5, 90, 5, 90, -5}));
    double b[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    ArrowPxy(10, 5, 3, 3, 3, 3, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
    for (double v : b) EXPECT_EQ(v, 7);  // coincident points: untouched
}

// With tolerance 0.1, (0, 0.05) goes as a duplicate of (0, 0), and (5, 0) goes because it lies on
// the edge to (10, 0), which leaves 4 of 6 points. The survivors close up in place and the new
// count comes back through n; -1 reports a change, 0 none.
TEST(PainterGeometry, PointThinningDropsNearDuplicatesAndPointsOnAStraightEdge) {
    document::ZukeiData z = MakeFigure(8, {{0, 0}, {0, 0.05f}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    int32_t n = z.PointNum;
    EXPECT_EQ(Pen_PointMabiki(z.X, z.Y, n, 0.1), -1);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(z.X(2), 10);
    EXPECT_EQ(z.Y(2), 0);
    EXPECT_EQ(z.X(4), 0);
    EXPECT_EQ(z.Y(4), 10);

    // A ring whose points all lie on one line keeps three points.
    document::ZukeiData flat = MakeFigure(8, {{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}});
    n = flat.PointNum;
    EXPECT_EQ(Pen_PointMabiki(flat.X, flat.Y, n, 0.1), -1);
    EXPECT_EQ(n, 3);
    // Nothing to drop.
    document::ZukeiData square = MakeFigure(8, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    n = 4;
    EXPECT_EQ(Pen_PointMabiki(square.X, square.Y, n, 0.1), 0);
    EXPECT_EQ(n, 4);
    // A count beyond the arrays changes nothing.
    n = 40;
    EXPECT_EQ(Pen_PointMabiki(square.X, square.Y, n, 0.1), 0);
}

// Braces stand 1800 apart and the ends share the rest: 5000 takes two, the first (5000 - 1800) / 2
// = 1600 from the start. A fence shorter than the spacing still gets one in its middle; zero and
// negative lengths get none.
TEST(PainterGeometry, EnclosureBracesAreCentredWithEqualEndGaps) {
    struct Case {
        double length;
        std::vector<double> positions;
    } cases[] = {
        {5000, {1600, 3400}},
        {1000, {500}},
        {3600, {900, 2700}},  // an exact multiple: end gaps 900, every brace on the fence
        {1800, {900}},
        {0, {}},
        {-5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Karikakoi_BracePositions(c.length), c.positions) << c.length;
    }
    // Without the cap this length would ask for more braces than memory can hold.
    EXPECT_EQ(Karikakoi_BracePositions(1e30).size(), std::size_t(kMaxLayoutRepeats));
}

TEST(PainterGeometry, EnclosureLayoutPutsBracesOnTheLeftAndMeasuresItsExtent) {
    document::KarikakoiData k = fixture::FixtureEnclosure();  // (20000,5000)-(25000,5000)
    EnclosureLayout l = Karikakoi_Layout(k);
    ASSERT_TRUE(l.hasLength);
    ASSERT_EQ(l.braceStart.size(), 2u);
    // The first brace position, 1600, gives x = 21600. The fence runs towards +X, so its left is
    // +Y.
    EXPECT_EQ(l.braceStart[0], (PlanPoint{21600, 5020}));
    EXPECT_EQ(l.braceEnd[1], (PlanPoint{23400, 5920}));
    EXPECT_EQ(l.labelPoint, (PlanPoint{22500, 5920}));
    // The extent joins the fence line at y = 5000 with the brace tips at y = 5920.
    EXPECT_EQ(l.extent, (PlanExtent{true, true, 20000, 5000, 25000, 5920}));

    k.X = {0, 0};
    k.Y = {0, 0};
    l = Karikakoi_Layout(k);
    // Both ends on one point leave nothing to lay out, and the extent stays empty instead of
    // shrinking to that point.
    EXPECT_FALSE(l.hasLength);
    EXPECT_TRUE(l.extent.empty());
}

// Ten leaves make five folded pairs a side. The first pairs start at the inner faces of posts 200
// wide, x = 20200 and 24800, and each pair takes up 2 · 450 · cos 80° ≈ 156.3 of the opening. The
// second side mirrors the first, so it advances towards -X.
TEST(PainterGeometry, GateLeavesFoldAtEightyDegreesFromBothPosts) {
    document::GateData g = fixture::FixtureGate();  // 5000 long, leaves 450
    GateLayout l = Gate_Layout(g);
    EXPECT_EQ(l.leaves, 10);
    ASSERT_EQ(l.side0.size(), 5u);
    ASSERT_EQ(l.side1.size(), 5u);
    const double step = 2 * 450 * std::cos(kGateLeafAngle);
    EXPECT_NEAR(step, 156.3, 0.1);
    EXPECT_NEAR(l.side0[0].s.x, 20200, 1e-9);
    EXPECT_NEAR(l.side0[1].s.x, 20200 + step, 1e-9);
    EXPECT_NEAR(l.side0[0].a.y, 8000 + 450 * std::sin(kGateLeafAngle), 1e-9);
    EXPECT_NEAR(l.side1[0].s.x, 24800, 1e-9);
    EXPECT_NEAR(l.side1[0].e.x, 24800 - step, 1e-9);
    EXPECT_NEAR(l.labelPoint.x, 22500, 1e-9);
    // The label sits level with the fold tips, 8000 + 450 · sin 80° ≈ 8443.
    EXPECT_NEAR(l.labelPoint.y, l.side0[0].a.y, 1e-9);
}

TEST(PainterGeometry, HostileGatesDrawPostsAndOpeningOnly) {
    struct Case {
        float length;
        int16_t leafWidth;
        std::size_t vs;
    } cases[] = {
        {5000, 0, 0},     // leaf width 0: no division, no leaves
        {5000, -450, 0},  // negative
        {800, 450, 0},    // N = 1: rounds to no pair
        {400, 450, 0},    // N = 0
        {100, 450, 0},    // shorter than the posts
        {1e12f, 1, std::size_t(kMaxLayoutRepeats)},
    };
    for (const Case& c : cases) {
        document::GateData g = fixture::FixtureGate();
        // Y keeps the fixture's level line, so the gate is exactly as long as the case says.
        g.X = {0, c.length};
        g.LeafWidth = c.leafWidth;
        GateLayout l = Gate_Layout(g);
        EXPECT_TRUE(l.hasLength);
        EXPECT_EQ(l.side0.size(), c.vs) << c.length << " " << c.leafWidth;
        EXPECT_EQ(l.side1.size(), c.vs);
    }
}

// The treads include both edges, so five of them have four gaps of 3000 / (5 - 1) = 750, and the
// second lies at 1000 + 750 = 1750. The stringers run 100 inside the sides at x = 16000 and x =
// 18000.
TEST(PainterGeometry, StairsTreadsIncludeBothEndEdges) {
    document::ZukeiData s = fixture::FixtureStairs();  // 2000 wide, 3000 deep, 5 steps, w 100
    StairLayout l = Stairs_Layout(s);
    ASSERT_TRUE(l.hasStringers);
    EXPECT_EQ(l.stringer1a, (PlanPoint{17900, 1000}));
    EXPECT_EQ(l.stringer2b, (PlanPoint{16100, 4000}));
    ASSERT_EQ(l.treads.size(), 5u);
    EXPECT_EQ(l.treads[0].first, (PlanPoint{16100, 1000}));
    EXPECT_EQ(l.treads[0].second, (PlanPoint{17900, 1000}));
    EXPECT_EQ(l.treads[4].first, (PlanPoint{16100, 4000}));
    EXPECT_EQ(l.treads[1].first, (PlanPoint{16100, 1750}));
    EXPECT_TRUE(l.hasWalkingLine);
    EXPECT_EQ(l.walkFrom, (PlanPoint{17000, 1000}));
    EXPECT_EQ(l.walkTo, (PlanPoint{17000, 4000}));

    s.Size3D(1) = 1;  // one step: a single tread, no division by zero
    l = Stairs_Layout(s);
    ASSERT_EQ(l.treads.size(), 1u);
    EXPECT_EQ(l.treads[0].first, (PlanPoint{16100, 1000}));

    s.Size3D(1) = 0;  // no steps: outline and walking line only
    l = Stairs_Layout(s);
    EXPECT_FALSE(l.hasStringers);
    EXPECT_TRUE(l.treads.empty());
    EXPECT_TRUE(l.hasWalkingLine);

    // The step count is still 0 here, so the walking line is the one part left that could
    // disappear.
    s.PointNum = 3;  // too few points
    l = Stairs_Layout(s);
    EXPECT_FALSE(l.hasWalkingLine);
}

// Ring points count from 1, so for 72 points the quarter, half and three-quarter marks are 72/4 +
// 1 = 19, 72/2 + 1 = 37 and 3 · 72/4 + 1 = 55.
TEST(PainterGeometry, RingQuadrantsFollowThePointCount) {
    RingQuadrants q = Get_RingQuadrants(72);
    EXPECT_EQ(q.d, 37);
    EXPECT_EQ(q.g, 19);
    EXPECT_EQ(q.h, 55);
    q = Get_RingQuadrants(36);
    EXPECT_EQ(q.d, 19);
    EXPECT_EQ(q.g, 10);
    EXPECT_EQ(q.h, 28);
}

// Colours hold blue in the high byte and red in the low one, so 0x00FFFF is yellow and 0xFF0000
// blue. Style 0 is a solid fill; with style 1 the fill colour does not count.
TEST(PainterGeometry, LabelColoursStayReadable) {
    EXPECT_EQ(LabelColorA(0), 0x00FFFF);
    EXPECT_EQ(LabelColorA(0xFFFFFF), 0);
    struct Case {
        int32_t back;
        int16_t style;
        int32_t fill;
        int32_t label;
    } cases[] = {
        {0xFFFFFF, 0, 0x00FF00, 0},  // both non-zero
        {0, 1, 0x00FF00, 0x00FFFF},  // black background, transparent: yellow
        {0, 0, 0x00FFFF, 0xFF0000},  // yellow fill: blue
        {0, 0, 0, 0x00FFFF},         // black fill on black
        {0x00FFFF, 0, 0, 0xFF0000},  // yellow background, black fill: blue
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelColorB(c.back, c.style, c.fill), c.label) << c.back << " " << c.fill;
    }
}

// Dimension values take thousands separators and either two decimals or none; section lengths go
// without separators. Format_OneDecimal leaves out the zero before the point, which a dimension
// value keeps.
TEST(PainterGeometry, NumbersAreFormattedAsThePlanShowsThem) {
    EXPECT_EQ(Format_DimensionValue(1234.5), "1,234.50");
    EXPECT_EQ(Format_DimensionValue(1234), "1,234");
    EXPECT_EQ(Format_DimensionValue(5), "5");
    EXPECT_EQ(Format_DimensionValue(0.25), "0.25");
    EXPECT_EQ(Format_DimensionValue(1234567.891), "1,234,567.89");
    EXPECT_EQ(Format_SectionLength(12345.678), "12345.68");
    EXPECT_EQ(Format_SectionLength(6000), "6000");
    EXPECT_EQ(Format_OneDecimal(0.5), ".5");
    EXPECT_EQ(Format_OneDecimal(100), "100.0");
    // Each channel grows by half, so 0x10 becomes 0x18; 0xC0 would reach 0x120 and stops at 0xFF.
    EXPECT_EQ(BrightenColor15(0x102030), 0x183048);
    EXPECT_EQ(BrightenColor15(0xC0C0C0), 0xFFFFFF);
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
}

}  // namespace
}  // namespace plenova::plan
