#include "import/structural/regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

using namespace plenova::import::structural;

namespace {

ImpSegment Seg(float x1, float y1, float x2, float y2) {
    ImpSegment s;
    s.X[0] = x1;
    s.Y[0] = y1;
    s.X[1] = x2;
    s.Y[1] = y2;
    return s;
}

// A polygon as its corner count and its area (m², corners in mm).
std::pair<int, double> Shape(const ImpRegion& r) {
    double twice = 0;
    const int n = r.PointNum();
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        twice += static_cast<double>(r.X[i]) * r.Y[j] - static_cast<double>(r.X[j]) * r.Y[i];
    }
    return {n, std::round(std::abs(twice) / 2 / 1e6 * 100) / 100};
}

std::set<std::pair<float, float>> Corners(const ImpRegion& r) {
    std::set<std::pair<float, float>> out;
    for (int i = 0; i < r.PointNum(); ++i) out.emplace(r.X[i], r.Y[i]);
    return out;
}

struct RegionCase {
    const char* name;
    std::vector<ImpSegment> segments;
    int16_t faces;
    std::pair<int, double> outline;                  // corners and area of regions[0]
    std::multiset<std::pair<int, double>> expected;  // corners and area of every face
};

class ClosedRegions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ClosedRegions, FindsTheOutlineAndTheFaces) {
    std::vector<ImpSegment> segments = GetParam().segments;
    std::vector<ImpRegion> regions;
    ASSERT_EQ(Find_ClosedRegions(segments, regions), GetParam().faces);
    if (GetParam().faces <= 0) return;
    ASSERT_EQ(regions.size(), static_cast<std::size_t>(GetParam().faces) + 1);
    EXPECT_EQ(Shape(regions[0]), GetParam().outline);
    std::multiset<std::pair<int, double>> faces;
    for (std::size_t i = 1; i < regions.size(); ++i) faces.insert(Shape(regions[i]));
    EXPECT_EQ(faces, GetParam().expected);
}

// 2 m × 2 m, in mm.
const std::vector<ImpSegment> kSquare = {Seg(0, 0, 2000, 0), Seg(2000, 0, 2000, 2000),
                                         Seg(2000, 2000, 0, 2000), Seg(0, 2000, 0, 0)};

std::vector<ImpSegment> With(std::vector<ImpSegment> s, std::initializer_list<ImpSegment> more) {
    s.insert(s.end(), more);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClosedRegions,
    ::testing::Values(
        RegionCase{"Square", kSquare, 1, {4, 4.0}, {{4, 4.0}}},
        RegionCase{"SquareWithABeamAcross",
                   With(kSquare, {Seg(1000, 0, 1000, 2000)}),
                   2,
                   {4, 4.0},
                   {{4, 2.0}, {4, 2.0}}},
        RegionCase{"LShape",
                   {Seg(0, 0, 2000, 0), Seg(2000, 0, 2000, 1000), Seg(2000, 1000, 1000, 1000),
                    Seg(1000, 1000, 1000, 2000), Seg(1000, 2000, 0, 2000), Seg(0, 2000, 0, 0)},
                   1,
                   {6, 3.0},
                   {{6, 3.0}}},
        RegionCase{"GridOfFourCells",
                   With(kSquare, {Seg(1000, 0, 1000, 2000), Seg(0, 1000, 2000, 1000)}),
                   4,
                   {4, 4.0},
                   {{4, 1.0}, {4, 1.0}, {4, 1.0}, {4, 1.0}}},
        // Edges running on past the corners and a beam ending short of the far edge: their
        // loose ends are cut away.
        RegionCase{"DanglingEnds",
                   {Seg(-500, 0, 2500, 0), Seg(2000, -300, 2000, 2000), Seg(2000, 2000, 0, 2000),
                    Seg(0, 2000, 0, 0), Seg(1000, 0, 1000, 1200)},
                   1,
                   {4, 4.0},
                   {{4, 4.0}}},
        // Collinear pieces merge into one segment: nothing encloses anything.
        RegionCase{
            "DegenerateCollinearSet",
            {Seg(0, 0, 600, 0), Seg(400, 0, 1000, 0), Seg(1000, 0, 1500, 0), Seg(200, 0, 300, 0)},
            0,
            {},
            {}},
        RegionCase{"Triangle",
                   {Seg(0, 0, 2000, 0), Seg(2000, 0, 0, 2000), Seg(0, 2000, 0, 0)},
                   1,
                   {3, 2.0},
                   {{3, 2.0}}},
        RegionCase{"TwoCrossingSegmentsMakeNoPiece",
                   {Seg(0, 0, 1000, 1000), Seg(0, 1000, 1000, 0)},
                   0,
                   {},
                   {}},
        // A bend of 1.0 degree or less (here 0.97°, 10 tenths) is no corner; one of 2 degrees
        // is. The bend lies 85 and 175 mm off the line through the far ends, so the two edges
        // are not merged first.
        RegionCase{"BendOfOneDegreeIsNoCorner",
                   {Seg(0, 0, 10000, 0), Seg(10000, 0, 20000, 170), Seg(20000, 170, 20000, 20000),
                    Seg(20000, 20000, 0, 20000), Seg(0, 20000, 0, 0)},
                   1,
                   {4, 398.3},
                   {{4, 398.3}}},
        RegionCase{"BendOfTwoDegreesIsACorner",
                   {Seg(0, 0, 10000, 0), Seg(10000, 0, 20000, 350), Seg(20000, 350, 20000, 20000),
                    Seg(20000, 20000, 0, 20000), Seg(0, 20000, 0, 0)},
                   1,
                   {5, 398.25},
                   {{5, 398.25}}},
        // Ends closer than 1 cm meet in one node.
        RegionCase{"NearlyTouchingEndsJoin",
                   {Seg(0, 0, 2000, 5), Seg(2004, 0, 2000, 2000), Seg(2000, 2000, 0, 2000),
                    Seg(0, 2000, 0, 0)},
                   1,
                   {4, 4.0},
                   {{4, 4.0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClosedRegionsCleaning, OverlappingCollinearSegmentsMergeAndMoveToTheFront) {
    std::vector<ImpSegment> segments = {Seg(0, 0, 600, 0), Seg(0, 500, 0, 900),
                                        Seg(400, 0, 1000, 0)};
    std::vector<ImpRegion> regions;
    EXPECT_EQ(Find_ClosedRegions(segments, regions), 0);
    ASSERT_EQ(segments.size(), 3u);
    const auto merged = segments[0];
    EXPECT_EQ(std::minmax(merged.X[0], merged.X[1]), std::minmax(0.0f, 1000.0f));
    EXPECT_EQ(merged.Y[0], 0);
    EXPECT_EQ(segments[1].Y[1], 900);  // the other kept segment follows
}

TEST(ClosedRegionsOutline, TheOutlineRunsRoundTheWholeDrawing) {
    std::vector<ImpSegment> segments =
        With(kSquare, {Seg(1000, 0, 1000, 2000), Seg(0, 1000, 2000, 1000)});
    std::vector<ImpRegion> regions;
    ASSERT_EQ(Find_ClosedRegions(segments, regions), 4);
    EXPECT_EQ(Corners(regions[0]),
              (std::set<std::pair<float, float>>{{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}));
}

// A long zigzag outline of more steps than the outline walk allows: refused, not looped.
TEST(ClosedRegionsOutline, TooLongAnOutlineIsRefused) {
    std::vector<ImpSegment> segments;
    const int teeth = 1100;
    for (int i = 0; i < teeth; ++i) {
        const float x = i * 100.0f;
        segments.push_back(Seg(x, 0, x + 50, 100));
        segments.push_back(Seg(x + 50, 100, x + 100, 0));
    }
    segments.push_back(Seg(0, 0, 0, -100));
    segments.push_back(Seg(0, -100, teeth * 100.0f, -100));
    segments.push_back(Seg(teeth * 100.0f, -100, teeth * 100.0f, 0));
    std::vector<ImpRegion> regions;
    EXPECT_EQ(Find_ClosedRegions(segments, regions), kRegionOutlineTooLong);
    EXPECT_TRUE(regions.empty());
}

struct AngleCase {
    double dx, dy;
    int16_t tenths;
};

TEST(ClosedRegionsAngles, EdgeAnglesInTenthsOfADegree) {
    for (const AngleCase& c :
         {AngleCase{0, 0, 0}, AngleCase{10, 0, 0}, AngleCase{0, 10, 900}, AngleCase{-10, 0, 1800},
          AngleCase{0, -10, 2700}, AngleCase{10, 10, 450}, AngleCase{-10, -10, 2250},
          AngleCase{10, -10, 3150}})
        EXPECT_EQ(Region_EdgeAngle(5, 5, 5 + c.dx, 5 + c.dy), c.tenths) << c.dx << "," << c.dy;
}

// Grid spans of 3E38 cm put nodes at infinity once they are millimetres in single precision;
// an edge between two such points has no direction, and its angle is that of no step (the
// sanitizer stage would stop on a cast of the undefined direction).
TEST(ClosedRegionsAngles, EdgeWithoutADirectionHasAngleZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Region_EdgeAngle(0, 0, inf, inf), 0);
    EXPECT_EQ(Region_EdgeAngle(inf, 0, inf, 10), 0);
    EXPECT_EQ(Region_EdgeAngle(0, nan, 10, 10), 0);
    // the region finder walks a drawing with such points to its end
    std::vector<ImpSegment> segments;
    auto add = [&](float x1, float y1, float x2, float y2) {
        ImpSegment s;
        s.X[0] = x1, s.Y[0] = y1, s.X[1] = x2, s.Y[1] = y2;
        segments.push_back(s);
    };
    const float big = std::numeric_limits<float>::infinity();
    add(0, 0, 1000, 0);
    add(1000, 0, big, big);
    add(big, big, 0, 0);
    add(0, 0, 0, 1000);
    add(0, 1000, 1000, 0);
    std::vector<ImpRegion> regions;
    const int16_t faces = Find_ClosedRegions(segments, regions);
    EXPECT_TRUE(faces == 0 || regions.size() == static_cast<std::size_t>(faces) + 1);
}

// ---- Merging collinear segments (a pair, and a list among itself) -----------------------------

std::pair<std::pair<float, float>, std::pair<float, float>> Ends(const ImpSegment& s) {
    return {{s.X[0], s.Y[0]}, {s.X[1], s.Y[1]}};
}

struct SegmentPairCase {
    const char* what;
    ImpSegment first, second;
    double tolerance;
    int16_t result;
    ImpSegment merged;  // the first segment afterwards
};

TEST(MergeSegments, APairMergesByTheFirstWayItTouches) {
    const SegmentPairCase cases[] = {
        {"end of the first on the second and start of the second on the first", Seg(0, 0, 600, 0),
         Seg(400, 0, 1000, 0), 10, -1, Seg(0, 0, 1000, 0)},
        {"end and end", Seg(0, 0, 600, 0), Seg(1000, 0, 400, 0), 10, -1, Seg(0, 0, 1000, 0)},
        {"start and start", Seg(600, 0, 0, 0), Seg(400, 0, 1000, 0), 10, -1, Seg(0, 0, 1000, 0)},
        {"start and end", Seg(600, 0, 1000, 0), Seg(0, 0, 800, 0), 10, -1, Seg(1000, 0, 0, 0)},
        {"apart", Seg(0, 0, 600, 0), Seg(700, 0, 1000, 0), 10, 0, Seg(0, 0, 600, 0)},
        {"parallel, 20 apart", Seg(0, 0, 600, 0), Seg(400, 20, 1000, 20), 10, 0, Seg(0, 0, 600, 0)},
        {"parallel, 20 apart, within a tolerance of 30", Seg(0, 0, 600, 0), Seg(400, 20, 1000, 20),
         30, -1, Seg(0, 0, 1000, 20)},
        {"a corner: the touching ends lie off the line through the far ends", Seg(0, 0, 600, 0),
         Seg(600, 0, 600, 600), 10, 0, Seg(0, 0, 600, 0)},
    };
    for (const SegmentPairCase& c : cases) {
        ImpSegment first = c.first;
        EXPECT_EQ(Merge_SegmentPair(first, c.second, c.tolerance), c.result) << c.what;
        EXPECT_EQ(Ends(first), Ends(c.merged)) << c.what;
    }
}

// After a merge the longer segment is tried again against every other one from the first: here
// the segment before the one it merged with now touches it too. Segments after the count are
// left alone.
TEST(MergeSegments, AListMergesAmongItselfAndKeepsItsMergedSegmentsFirst) {
    std::vector<ImpSegment> segments = {Seg(0, 0, 600, 0), Seg(900, 0, 1500, 0),
                                        Seg(0, 500, 0, 900), Seg(400, 0, 1000, 0),
                                        Seg(1500, 0, 2000, 0)};
    int32_t count = 4;
    Merge_CollinearSegments(segments, count, 10);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(Ends(segments[0]), Ends(Seg(0, 0, 1500, 0)));
    EXPECT_EQ(Ends(segments[1]), Ends(Seg(0, 500, 0, 900)));
    // the merged-away segments follow, then the one beyond the count, untouched
    EXPECT_EQ(Ends(segments[2]), Ends(Seg(900, 0, 1500, 0)));
    EXPECT_EQ(Ends(segments[3]), Ends(Seg(400, 0, 1000, 0)));
    EXPECT_EQ(Ends(segments[4]), Ends(Seg(1500, 0, 2000, 0)));

    std::vector<ImpSegment> none;
    int32_t zero = 0;
    Merge_CollinearSegments(none, zero, 10);
    EXPECT_EQ(zero, 0);
}

}  // namespace
