/*
 * Checks plane geometry helpers against hand-worked answers: crossings, feet and distances, hit
 * tests, angles, lengths and extremes. The larger tests are tables of rows, and a loop calls the
 * helper once per row under a SCOPED_TRACE label, so a failure names its row. Classification codes
 * are compared exactly, computed coordinates mostly within 1e-9. The yes/no checks answer -1 for
 * yes and 0 for no, so a caller comparing with 1 would miss a hit. Tests share no state and can
 * run in any order.
 */
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace g = plenova::geometry;

namespace {

struct CrossCase {
    std::string name;
    // Points 1 and 2 are the ends of A, points 3 and 4 those of B. The order matters, because a
    // zero-length A and a zero-length B have rows of their own.
    double x1, y1, x2, y2, x3, y3, x4, y4;
    // Does double duty: kLineMode here treats A and B as endless lines, while the other rows give
    // the distance within which end points coincide. The 0.1 slack at a segment's end applies even
    // when this is 0.
    double tol;
    // 0 means no accepted crossing, 1 a shared end point in segment mode, 2 an accepted crossing.
    int16_t code;
    // Expected even when the code is 0, since the outputs are written in that case too.
    double cx, cy;
};

}  // namespace

TEST(GetCrossPoint, TableOfSegmentAndLineCases) {
    const double L = g::kLineMode;
    const std::vector<CrossCase> cases = {
        // Plain crossings, in both modes.
        {"diagonals cross", 0, 0, 10, 10, 0, 10, 10, 0, 0, 2, 5, 5},
        {"diagonals cross, line mode", 0, 0, 10, 10, 0, 10, 10, 0, L, 2, 5, 5},
        {"A vertical", 2, -10, 2, 10, 0, 0, 4, 2, 0, 2, 2, 1},
        {"B vertical", 0, 0, 4, 2, 2, -10, 2, 10, 0, 2, 2, 1},
        {"A horizontal", -10, 3, 10, 3, 0, 0, 2, 6, 0, 2, 1, 3},
        {"B horizontal", 0, 0, 2, 6, -10, 3, 10, 3, 0, 2, 1, 3},
        {"T-junction: an end of B inside A", 0, 0, 10, 0, 5, 0, 5, 10, 0, 2, 5, 0},

        // Shared end points: 1 with A's end point in segment mode, 2 in line mode.
        {"shared first end point, perpendicular", 0, 0, 10, 0, 0, 0, 0, 10, 0, 1, 0, 0},
        {"shared first end point, line mode", 0, 0, 10, 0, 0, 0, 0, 10, L, 2, 0, 0},
        {"A's second end is B's first", 0, 0, 10, 5, 10, 5, 20, 0, 0, 1, 10, 5},
        {"A's second end is B's second", 0, 0, 10, 5, 20, 0, 10, 5, 0, 1, 10, 5},
        // Coincidence is tested per axis: 0.9 and 0.9 are 1.27 apart, still within 1.
        {"end points within tol per axis", 0, 0, 10, 0, 10.9, 0.9, 10.9, 10, 1, 1, 10, 0},
        {"caller's tolerance of 10", 0, 0, 100, 0, 105, 5, 105, 100, 10, 1, 100, 0},

        // Crossings near a segment's end: 0.1 of slack.
        {"0.05 beyond the end of A", 0, 0, 10, 0, 10.05, -5, 10.05, 5, 0, 2, 10.05, 0},
        {"0.2 beyond the end of A", 0, 0, 10, 0, 10.2, -5, 10.2, 5, 0, 0, 10.2, 0},
        // Off both segments: 0 in segment mode, the crossing is still handed back.
        {"lines cross far away", 0, 0, 1, 1, 10, 0, 11, -1, 0, 0, 5, 5},
        {"lines cross far away, line mode", 0, 0, 1, 1, 10, 0, 11, -1, L, 2, 5, 5},

        // Parallel and collinear input: 0 and the midpoint of A.
        {"both horizontal, overlapping", 0, 0, 10, 0, 5, 0, 15, 0, 0, 0, 5, 0},
        {"both vertical", 0, 0, 0, 10, 0, 5, 0, 15, L, 0, 0, 5},
        {"parallel sloped", 0, 0, 10, 5, 0, 1, 10, 6, L, 0, 5, 2.5},
        {"collinear end to end", 0, 0, 10, 10, 10, 10, 20, 20, 0, 0, 5, 5},

        // A first segment of zero length: a point tested against B in segment mode.
        {"point on a sloping B", 5, 5, 5, 5, 0, 0, 10, 10, 0, 2, 5, 5},
        {"point 0.05 above a sloping B", 5, 5.05, 5, 5.05, 0, 0, 10, 10, 0, 2, 5, 5},
        {"point 0.2 above a sloping B", 5, 5.2, 5, 5.2, 0, 0, 10, 10, 0, 0, 5, 5},
        {"point on a horizontal B", 5, 5, 5, 5, 0, 5, 10, 5, 0, 0, 5, 5},
        {"point on a vertical B", 5, 5, 5, 5, 5, 0, 5, 10, 0, 0, 5, 5},
        // A line through one point has no direction: no crossing in line mode.
        {"zero-length A, line mode", 5, 5, 5, 5, 0, 0, 10, 10, L, 0, 5, 5},
        {"zero-length B, line mode", 0, 0, 10, 10, 5, 0, 5, 0, L, 0, 5, 5},
        // A zero-length B is a point tested against A in segment mode.
        {"zero-length B on A", 0, 0, 10, 10, 4, 4, 4, 4, 0, 2, 4, 4},
        {"zero-length B beside A", 0, 0, 10, 10, 4, 6, 4, 6, 0, 0, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects -1234, so a call that returns without writing its outputs fails here
        // instead of passing on leftover values.
        double cx = -1234.0, cy = -1234.0;
        const int16_t code =
            g::Get_CrossPoint(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, cx, cy, c.tol);
        EXPECT_EQ(code, c.code);
        EXPECT_NEAR(cx, c.cx, 1e-9);
        EXPECT_NEAR(cy, c.cy, 1e-9);
    }
}

TEST(GetCrossPoint, AgreesWithAnIndependentSolutionOnGeneralLines) {
    // Line mode against Cramer's rule on a few skewed pairs.
    const double pairs[][8] = {{0, 0, 7, 3, 1, 9, 4, -2},
                               {-3, 2, 5, 11, 8, -1, -6, 4},
                               {100, 200, 350, 90, 120, 40, 300, 400}};
    for (const auto& p : pairs) {
        double cx = 0, cy = 0;
        // ASSERT rather than EXPECT: with a code other than 2, the comparison below would be
        // measuring a fallback point and not a crossing.
        ASSERT_EQ(g::Get_CrossPoint(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], cx, cy, -99),
                  2);
        // Each line is written as a·x + b·y = c, with c taken from its first point. The first pair
        // gives 3x - 7y = 0 and -11x - 3y = -38.
        const double a1 = p[3] - p[1], b1 = p[0] - p[2], c1 = a1 * p[0] + b1 * p[1];
        const double a2 = p[7] - p[5], b2 = p[4] - p[6], c2 = a2 * p[4] + b2 * p[5];
        // Zero only for parallel lines, so a new pair must not be parallel. The first pair gives
        // 3·(-3) - (-11)·(-7) = -86, hence x = -266 / -86, about 3.093, and y = -114 / -86, about
        // 1.326.
        const double det = a1 * b2 - a2 * b1;
        EXPECT_NEAR(cx, (c1 * b2 - c2 * b1) / det, 1e-9);
        EXPECT_NEAR(cy, (a1 * c2 - a2 * c1) / det, 1e-9);
    }
}

TEST(GetPointLineDistance, FeetAndDistancesWithTheWholeUnitRule) {
    struct Case {
        std::string name;
        double px, py, x1, y1, x2, y2;
        double fx, fy, d;
    };
    // The snapped rows differ visibly from true geometry. For the line from (5, 0) to (4.1, 100)
    // the real distance of (10, 50) is about 5.45, but treating it as x = 5 gives exactly 5 and
    // the foot (5, 50).
    const std::vector<Case> cases = {
        {"sloped line", 10, 0, 0, 0, 10, 10, 5, 5, std::sqrt(50.0)},
        {"vertical line", 7, 3, 2, -5, 2, 5, 2, 3, 5},
        {"horizontal line", 3, 7, -5, 2, 5, 2, 3, 2, 5},
        // Less than one unit sideways: exactly vertical through the first point.
        {"moves 0.5 in x over 100", 10, 50, 0, 0, 0.5, 100, 0, 50, 10},
        {"moves -0.9 in x over 100", 10, 50, 5, 0, 4.1, 100, 5, 50, 5},
        // Less than one unit of rise: exactly horizontal through the first point.
        {"rises 0.5 over 100", 50, 10, 0, 0, 100, 0.5, 50, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double fx = 0, fy = 0;
        EXPECT_NEAR(g::Get_PointLineDistance(c.px, c.py, c.x1, c.y1, c.x2, c.y2, fx, fy), c.d,
                    1e-9);
        EXPECT_NEAR(fx, c.fx, 1e-9);
        EXPECT_NEAR(fy, c.fy, 1e-9);

        // The overload without foot outputs must give the same distance, here within 4 units in
        // the last place instead of 1e-9.
        EXPECT_DOUBLE_EQ(g::Get_PointLineDistance(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.d);

        double footX = 0, footY = 0;
        // Compared with the foot returned above and not with the table, so the two functions
        // cannot drift apart, the whole-unit rule included.
        g::Get_PerpFoot(c.px, c.py, c.x1, c.y1, c.x2, c.y2, footX, footY);
        EXPECT_DOUBLE_EQ(footX, fx);
        EXPECT_DOUBLE_EQ(footY, fy);
    }
}

TEST(GetPointLineDistance, OneWholeUnitIsASlopeAndMatchesTheProjection) {
    // dx = 1 is no longer "vertical": the true perpendicular foot.
    const double px = 10, py = 50, x1 = 0, y1 = 0, x2 = 1, y2 = 100;
    double fx = 0, fy = 0;
    const double d = g::Get_PointLineDistance(px, py, x1, y1, x2, y2, fx, fy);
    const double dx = x2 - x1, dy = y2 - y1;
    // Position of the foot along the line as a fraction of its length: (10·1 + 50·100) / (1 +
    // 10000) = 0.50095, so the foot is near (0.501, 50.095).
    const double t = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
    EXPECT_NEAR(fx, x1 + t * dx, 1e-9);
    EXPECT_NEAR(fy, y1 + t * dy, 1e-9);
    // Uses the returned foot, so distance and foot must agree with each other as well as with the
    // projection.
    EXPECT_NEAR(d, std::hypot(px - fx, py - fy), 1e-12);
    EXPECT_LT(fx, 1.0);  // not snapped to x = 0
    EXPECT_GT(fx, 0.0);
}

// Two conditions must hold: the point is within tol of the line, and it lies in the segment's box
// grown by tol + 0.1. With tol 1 the segment reaches x = 11.1, so 11.05 is on it and 11.2 is not.
TEST(CheckPointOnSegment, DistanceAndGrownBox) {
    struct Case {
        double px, py, tol;
        int16_t on;
    };
    // Segment (0, 0)–(10, 0).
    const std::vector<Case> horizontal = {
        {5, 0.5, 1, -1},  {5, 2, 1, 0},
        {10.9, 0, 1, -1}, {11.05, 0, 1, -1},  // beyond the end by up to tol + 0.1
        {11.2, 0, 1, 0},  {-1.2, 0, 1, 0},
    };
    for (const auto& c : horizontal) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
        EXPECT_EQ(g::Check_PointOnSegment(0, 0, 10, 0, c.px, c.py, c.tol), c.on);
    }
    // Sloped, given end to start: 0.707 from the line, foot inside.
    EXPECT_EQ(g::Check_PointOnSegment(10, 10, 0, 0, 5, 6, 1), -1);
    // Same point and segment as above: 0.707 is within a tolerance of 1 but not of 0.5.
    EXPECT_EQ(g::Check_PointOnSegment(10, 10, 0, 0, 5, 6, 0.5), 0);
    // On the line but far beyond the segment.
    EXPECT_EQ(g::Check_PointOnSegment(0, 0, 10, 10, 20, 20, 1), 0);
}

TEST(CheckSamePoint, DistanceInSinglePrecision) {
    // The distance is exactly 5, and a distance equal to the tolerance still counts as the same
    // point.
    EXPECT_EQ(g::Check_SamePoint(0, 0, 3, 4, 5), -1);
    EXPECT_EQ(g::Check_SamePoint(0, 0, 3, 4, 4.999), 0);
    // Because the limit is inclusive, tolerance 0 accepts identical points.
    EXPECT_EQ(g::Check_SamePoint(1, 1, 1, 1, 0), -1);
    // 1.000000001 is 1 in single precision.
    EXPECT_EQ(g::Check_SamePoint(0, 0, 1.000000001, 0, 1.0), -1);
}

TEST(CheckInRect, PointFormHasSlackOfOneTenth) {
    struct Case {
        double px, py;
        int16_t in;
    };
    const std::vector<Case> cases = {
        {5, 5, -1}, {10.09, 5, -1}, {10.11, 5, 0}, {-0.05, 5, -1}, {5, -0.2, 0}, {5, 10.05, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py));
        // Corners given in both orders.
        EXPECT_EQ(g::Check_InRect(0, 0, 10, 10, c.px, c.py), c.in);
        EXPECT_EQ(g::Check_InRect(10, 10, 0, 0, c.px, c.py), c.in);
        // Takes the other diagonal's corners and must give the same answers as the plain form for
        // these points.
        EXPECT_EQ(g::Check_InRectScaled(10, 0, 0, 10, c.px, c.py), c.in);
    }
}

// The argument count picks the form: six numbers test a point, eight test two rectangles.
// Containment either way counts as overlap.
TEST(CheckInRect, RectangleFormIsOverlapOrTouchWithoutSlack) {
    EXPECT_EQ(g::Check_InRect(0, 0, 10, 10, 10, 10, 20, 20), -1);  // corners touch
    EXPECT_EQ(g::Check_InRect(0, 0, 10, 10, 20, 5, 5, -5), -1);    // overlap, corners reversed
    EXPECT_EQ(g::Check_InRect(0, 0, 10, 10, 2, 2, 3, 3), -1);      // inside
    EXPECT_EQ(g::Check_InRect(0, 0, 10, 10, -5, -5, 20, 20), -1);  // around
    EXPECT_EQ(g::Check_InRect(0, 0, 10, 10, 10.05, 0, 20, 5), 0);  // no 0.1 slack here
    EXPECT_EQ(g::Check_InRect(0, 0, 10, 10, 0, 10.01, 10, 20), 0);
}

// The first rectangle must lie within the second, so swapping them changes the answer, as the last
// case shows.
TEST(CheckRectInRect, BoundariesIncludedNoTolerance) {
    EXPECT_EQ(g::Check_RectInRect(2, 2, 8, 8, 0, 0, 10, 10), -1);
    EXPECT_EQ(g::Check_RectInRect(0, 0, 10, 10, 0, 0, 10, 10), -1);
    EXPECT_EQ(g::Check_RectInRect(8, 8, 2, 2, 10, 10, 0, 0), -1);
    EXPECT_EQ(g::Check_RectInRect(2, 2, 10.01, 8, 0, 0, 10, 10), 0);
    EXPECT_EQ(g::Check_RectInRect(0, 0, 10, 10, 2, 2, 8, 8), 0);
}

// Takes x before y, the reverse of std::atan2, and gives angles from 0 up to but not including a
// full turn. (0, 0) has no direction and yields 0.
TEST(GetAngleRad, QuadrantsAndAxes) {
    const double pi = 3.14159265358979;
    // An exact comparison: kPi has 14 decimals, so the closest double to π would fail here.
    EXPECT_EQ(g::kPi, pi);
    EXPECT_EQ(g::Get_AngleRad(0, 0), 0.0);
    EXPECT_EQ(g::Get_AngleRad(3, 0), 0.0);
    EXPECT_DOUBLE_EQ(g::Get_AngleRad(0, 2), 1.570796326794895);
    EXPECT_DOUBLE_EQ(g::Get_AngleRad(0, -2), 4.712388980384685);
    EXPECT_EQ(g::Get_AngleRad(-1, 0), pi);
    EXPECT_DOUBLE_EQ(g::Get_AngleRad(1, 1), std::atan(1.0));
    EXPECT_DOUBLE_EQ(g::Get_AngleRad(-1, 1), pi - std::atan(1.0));
    EXPECT_DOUBLE_EQ(g::Get_AngleRad(-1, -1), pi + std::atan(1.0));
    EXPECT_DOUBLE_EQ(g::Get_AngleRad(1, -1), 6.28318530717958 - std::atan(1.0));  // 7π/4
    // Just below the positive x axis the angle wraps to almost a full turn instead of a small
    // negative value.
    const double tiny = g::Get_AngleRad(1, -1e-9);
    EXPECT_LT(tiny, 6.28318530717958);
    EXPECT_GT(tiny, 6.28);
}

TEST(GetLength3D, SinglePrecisionResult) {
    static_assert(std::is_same_v<decltype(g::Get_Length3D(0, 0, 0)), float>);
    EXPECT_EQ(g::Get_Length3D(3, 4, 12), 13.0f);
    EXPECT_EQ(g::Get_Length3D(-1, 2, -2), 3.0f);
    // The double 0.1 has to come back as the nearest float, which is what an exact match with 0.1f
    // demands.
    EXPECT_EQ(g::Get_Length3D(0.1, 0, 0), 0.1f);
}

TEST(ArrayMinMax, SmallestLargestAndOrderedPair) {
    EXPECT_EQ(g::Get_ArrayMin(5.0, 3.0, 8.0), 3.0);
    EXPECT_EQ(g::Get_ArrayMin(1.0, 5.0, 3.0), 1.0);  // the first value counts too
    EXPECT_EQ(g::Get_ArrayMin(4, 4.5f), 4.0);
    EXPECT_EQ(g::Get_ArrayMax(5.0, 3.0, 8.0), 8.0);
    EXPECT_EQ(g::Get_ArrayMax(8.0, 3.0), 8.0);
    // With only negative values, a running maximum that started at 0 would wrongly win.
    EXPECT_EQ(g::Get_ArrayMax(-5.0, -3.0), -3.0);
    const std::vector<double> values = {2, -7, 9, 0};
    EXPECT_EQ(g::Get_ArrayMin(values), -7.0);
    EXPECT_EQ(g::Get_ArrayMax(values), 9.0);

    double a = 5, b = 3;
    g::Sort_ArrayMinMax(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    // Sorting an already ordered pair must leave it alone, not swap it back.
    g::Sort_ArrayMinMax(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    // The pair is changed in place, and a non-const double reference cannot bind to a float, so
    // float arguments need checking separately.
    float fa = -1.5f, fb = -2.5f;
    g::Sort_ArrayMinMax(fa, fb);
    EXPECT_EQ(fa, -2.5f);
    EXPECT_EQ(fb, -1.5f);
}
