/*
 * Checks the polygon routines that cut outlines into fans, set their winding and classify their
 * turns, plus the angle helpers. Polygons are held as parallel x and y arrays, and the fan tests
 * call GL_Triangulate repeatedly: each successful call hands out one piece and leaves the
 * remainder in the same arrays and count, until fewer than three points are left. One test
 * compares the pieces with worked vertex lists, another compares their summed area with that of
 * the whole outline. ShoelaceSum is positive for clockwise outlines here, which the winding checks
 * and Area depend on.
 */
#include "shapes/triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "geometry/view_angles.h"

using namespace plenova::view3d::models;

namespace {

struct Poly {
    std::vector<float> x, y;
};

// Fills both arrays in step, so x and y have equal length and index k is one vertex. The order of
// the points matters: the expected piece lists number them from 1 in this order.
Poly Make(std::initializer_list<std::pair<float, float>> pts) {
    Poly p;
    for (auto [x, y] : pts) {
        p.x.push_back(x);
        p.y.push_back(y);
    }
    return p;
}

const Poly kSquare = Make({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
const Poly kL = Make({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}});
const Poly kU = Make({{0, 0},
                      {3000, 0},
                      {3000, 2000},
                      {2000, 2000},
                      {2000, 1000},
                      {1000, 1000},
                      {1000, 2000},
                      {0, 2000}});
const Poly kArrow = Make({{0, 0}, {2000, 1000}, {0, 2000}, {500, 1000}});

// The pieces GL_Triangulate cuts, as 1-based vertex numbers of the original polygon.
std::vector<std::vector<int>> Pieces(const Poly& p) {
    // Works on copies because GL_Triangulate consumes its input; p stays whole for looking up the
    // vertex numbers.
    std::vector<float> x = p.x, y = p.y, px, py;
    int16_t n = static_cast<int16_t>(x.size()), m = 0;
    std::vector<std::vector<int>> out;
    // The guard ends the loop even if a call reports success without reducing n.
    for (int guard = 0; guard < 2 * int(p.x.size()) && n >= 3; ++guard) {
        if (!GL_Triangulate(x, y, n, px, py, m)) break;
        EXPECT_EQ(px.size(), std::size_t(m));
        std::vector<int> piece;
        for (int k = 0; k < m; ++k) {
            for (std::size_t v = 0; v < p.x.size(); ++v) {
                // Exact comparison works because the pieces carry the original coordinates
                // unchanged. The vertices must be distinct: a repeated point would add two numbers
                // for one corner.
                if (p.x[v] == px[k] && p.y[v] == py[k]) piece.push_back(int(v) + 1);
            }
        }
        out.push_back(piece);
    }
    return out;
}

// Signed area, positive for counter-clockwise outlines: kSquare gives +1000000, and its reversal
// −1000000. Callers that only want the size take the absolute value.
double Area(const std::vector<float>& x, const std::vector<float>& y) {
    return -ShoelaceSum(x, y, int(x.size())) / 2.0;
}

}  // namespace

TEST(GLTriangulate, PiecesOfTheWorkedExamples) {
    struct Case {
        const char* name;
        Poly polygon;
        std::vector<std::vector<int>> pieces;
    };
    const Case cases[] = {
        {"triangle, whole", Make({{0, 0}, {1000, 0}, {0, 1000}}), {{1, 2, 3}}},
        // The closing chord is a sloping edge whose midpoint rounding puts outside by crossing
        // count; it lies on the outline and so counts.
        {"triangle with sloping edges", Make({{249, 968}, {-820, 572}, {757, -654}}), {{1, 2, 3}}},
        {"convex square, one fan from apex 1", kSquare, {{1, 2, 3, 4}}},
        {"L-shape, one fan from apex 1", kL, {{1, 2, 3, 4, 5, 6}}},
        {"U-shape, a fan and a quadrilateral", kU, {{1, 2, 5, 6, 7, 8}, {2, 3, 4, 5}}},
        {"arrow, two triangles", kArrow, {{1, 2, 4}, {2, 3, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pieces(c.polygon), c.pieces);
    }
}

TEST(GLTriangulate, RefusesShortOrUnbackedPolygonsUnchanged) {
    struct Case {
        const char* name;
        std::vector<float> x, y;
        int16_t n;
    };
    const Case cases[] = {
        {"two points", {0, 1000}, {0, 0}, 2},
        {"no points", {}, {}, 0},
        {"count beyond the arrays", {0, 1000, 0}, {0, 0, 1000}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 7s and the 9 are markers: a refused call must leave the outputs as they were, not
        // clear them.
        std::vector<float> x = c.x, y = c.y, px{7}, py{7};
        int16_t n = c.n, m = 9;
        EXPECT_FALSE(GL_Triangulate(x, y, n, px, py, m));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(m, 9);
        EXPECT_EQ(px, std::vector<float>{7});
    }
}

// Property: for simple polygons of the kinds the builders meet (convex outlines, cylinder rings,
// star-shaped outlines seen whole from a vertex, orthogonal notched outlines) the fans cover the
// polygon's area exactly, in either winding, and every triangle lies inside.
TEST(GLTriangulate, FansCoverTheAreaOfSimplePolygons) {
    // The fixed seed repeats the same engine sequence on each run, so a polygon index reported in
    // a failure can be examined again.
    std::mt19937 rng(20);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Poly> polygons = {kSquare, kL, kU, kArrow};
    for (int t = 0; t < 200; ++t) {
        // Points around a centre at increasing angles: convex when the radius is fixed, star-shaped
        // about the centre otherwise.
        Poly p;
        const int n = 3 + int(unit(rng) * 12);
        const bool convex = t % 2 == 0;
        for (int k = 0; k < n; ++k) {
            // Each point moves at most 0.8 of its slot, so neighbouring angles stay at least 0.2
            // of a slot apart and keep increasing; the outline cannot cross itself.
            const double a = 2 * 3.14159265358979 * (k + 0.8 * unit(rng)) / n;
            const double r = convex ? 1000.0 : 600.0 + 400.0 * unit(rng);
            p.x.push_back(std::round(float(r * std::cos(a))));
            p.y.push_back(std::round(float(r * std::sin(a))));
        }
        polygons.push_back(p);
    }
    for (std::size_t index = 0; index < polygons.size(); ++index) {
        for (bool reversed : {false, true}) {
            Poly p = polygons[index];
            if (reversed) {
                // Reversing from the second vertex flips the winding but keeps vertex 1 first, so
                // both runs start from the same corner.
                std::reverse(p.x.begin() + 1, p.x.end());
                std::reverse(p.y.begin() + 1, p.y.end());
            }
            SCOPED_TRACE(::testing::Message() << "polygon " << index << (reversed ? " cw" : ""));
            const double whole = std::fabs(Area(p.x, p.y));
            std::vector<float> x = p.x, y = p.y, px, py;
            int16_t n = static_cast<int16_t>(x.size()), m = 0;
            double covered = 0.0;
            for (int guard = 0; guard < 2 * int(p.x.size()) && n >= 3; ++guard) {
                if (!GL_Triangulate(x, y, n, px, py, m)) break;
                // A fan of m points holds m − 2 triangles, all sharing point 0: a four-point piece
                // gives (0, 1, 2) and (0, 2, 3).
                for (int k = 1; k + 1 < m; ++k) {
                    const std::vector<float> tx{px[0], px[k], px[k + 1]};
                    const std::vector<float> ty{py[0], py[k], py[k + 1]};
                    // Absolute areas keep overlapping or outside triangles from cancelling out.
                    // For kU the two pieces give 3500000 + 1500000, the 5000000 of the whole.
                    covered += std::fabs(Area(tx, ty));
                }
            }
            // A refusal partway through leaves n at 3 or more and fails here.
            EXPECT_LT(n, 3);
            EXPECT_NEAR(covered, whole, whole * 1e-6);
        }
    }
}

TEST(GLPolygonCCW, MakesPolygonsClockwiseCarryingHeights) {
    Poly p = kSquare;
    std::vector<float> z{1, 2, 3, 4};
    // Returns true only when it reversed the order. Vertex 1 stays first and the rest swap round,
    // so the heights 1, 2, 3, 4 become 1, 4, 3, 2 along with their points.
    EXPECT_TRUE(GL_PolygonCCW(p.x, p.y, 4, z));
    EXPECT_EQ(p.x, (std::vector<float>{0, 0, 1000, 1000}));
    EXPECT_EQ(p.y, (std::vector<float>{0, 1000, 1000, 0}));
    EXPECT_EQ(z, (std::vector<float>{1, 4, 3, 2}));
    EXPECT_GT(ShoelaceSum(p.x, p.y, 4), 0.0);
    EXPECT_FALSE(GL_PolygonCCW(p.x, p.y, 4, z));  // already clockwise
    EXPECT_FALSE(GL_PolygonCCW(p.x, p.y, 0));
    EXPECT_FALSE(GL_PolygonCCW(p.x, p.y, 9));  // count beyond the arrays
}

TEST(GLOrient3P, TurnsOfThreePoints) {
    EXPECT_EQ(GL_Orient3P(0, 0, 1, 0, 0, 1), -1);
    EXPECT_EQ(GL_Orient3P(0, 0, 0, 1, 1, 0), 1);
    EXPECT_EQ(GL_Orient3P(0, 0, 1, 1, 2, 2), 0);
    // A sum in [0, 1) is straight, one in [-1, 0) counter-clockwise.
    EXPECT_EQ(GL_Orient3P(0, 0, 1, 0, 0.5f, -0.5f), 0);  // S3 = 0.5
    // S3 is the negated cross product of the steps from the first point to the other two: here −(1
    // · 0.5 − 0 · 0.5) = −0.5. The straight band lies on one side of zero only, so the same offset
    // the other way counts as straight.
    EXPECT_EQ(GL_Orient3P(0, 0, 1, 0, 0.5f, 0.5f), -1);  // S3 = -0.5
    EXPECT_EQ(GL_Orient3P(0, 0, 1, 0, 0.5f, -1.0f), 1);  // S3 = 1
    EXPECT_EQ(GL_Orient3P(0, 0, 1, 0, 0.5f, -0.999f), 0);
    EXPECT_EQ(GL_Orient3P(0, 0, 1, 0, 0.5f, 1.0f), -1);  // S3 = -1
    // NaN must come out as straight, not as a turn.
    EXPECT_EQ(GL_Orient3P(0, 0, 1, 0, std::numeric_limits<float>::quiet_NaN(), 1), 0);
}

TEST(GLPolygonConcave, ConvexInEitherWindingAndTheLShape) {
    for (const Poly& convex : {kSquare, Make({{0, 0}, {1000, 0}, {0, 1000}})}) {
        for (bool reversed : {false, true}) {
            Poly p = convex;
            if (reversed)
                std::reverse(p.x.begin(), p.x.end()), std::reverse(p.y.begin(), p.y.end());
            EXPECT_FALSE(GL_PolygonConcave(p.x, p.y, int16_t(p.x.size())));
        }
    }
    // A copy is needed because the call may reorder its arrays: kL starts counter-clockwise and
    // comes back clockwise, as the sum below shows.
    Poly l = kL;
    EXPECT_TRUE(GL_PolygonConcave(l.x, l.y, 6));
    EXPECT_GT(ShoelaceSum(l.x, l.y, 6), 0.0);  // left clockwise
    EXPECT_FALSE(GL_PolygonConcave(l.x, l.y, 0));
}

TEST(ViewAngles, DirectionsAndArcCos) {
    struct Case {
        float x1, y1, x2, y2, deg;
    };
    // Angles run counter-clockwise from +x in [0, 360). Coincident points give 0, while a step of
    // only 0.001 still has a direction.
    const Case cases[] = {
        {0, 0, 1, 0, 0},    {0, 0, 0, 1, 90}, {0, 0, -1, 0, 180},
        {0, 0, 0, -1, 270}, {0, 0, 1, 1, 45}, {0, 0, -1, -1, 225},
        {0, 0, 1, -1, 315}, {5, 5, 5, 5, 0},  {1, 1, 1, 1.001f, 90},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(plenova::geometry::GL_AngleDeg(c.x1, c.y1, c.x2, c.y2), c.deg, 1e-3)
            << c.x2 << "," << c.y2;
    }
    EXPECT_EQ(plenova::geometry::ArcCos(1), 0.0);
    // The result at −1 is exactly this shortened pi, about 5e-8 below the true value, so it is
    // compared for equality; the interior values below follow full pi to 1e-12.
    EXPECT_EQ(plenova::geometry::ArcCos(-1), 3.1415926);
    // An argument above 1 gives 0 instead of NaN.
    EXPECT_EQ(plenova::geometry::ArcCos(1.5), 0.0);
    EXPECT_NEAR(plenova::geometry::ArcCos(0), 3.14159265358979 / 2, 1e-12);
    EXPECT_NEAR(plenova::geometry::ArcCos(0.5), 3.14159265358979 / 3, 1e-12);
}
