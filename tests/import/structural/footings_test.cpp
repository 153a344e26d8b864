#include "import/structural/footings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plenova::import::structural;

namespace {

using Points = std::vector<std::array<double, 2>>;

TEST(Footings, RuleDistancesOfThePileCodes) {
    struct Case {
        const char* code;
        double d, e0, p0;
    };
    for (const Case& c :
         {Case{"RCPL", 120, 90, 240}, Case{"RCPL", 60, 60, 160}, Case{"TBPL", 60, 60, 160},
          Case{"PHPL", 40, 50, 100}, Case{"STPL", 20, 25, 75}}) {
        double e0 = 0, p0 = 0;
        PileRuleDistances(c.code, c.d, e0, p0);
        EXPECT_DOUBLE_EQ(e0, c.e0) << c.code << " " << c.d;
        EXPECT_DOUBLE_EQ(p0, c.p0) << c.code << " " << c.d;
    }
}

TEST(Footings, FourPilesAtThePitchOrPulledInFromTheEdges) {
    const FootingLayout wide = Kui_Footing(40, 240, 240, nullptr, "PHPL", 40);
    EXPECT_EQ(wide.piles, (Points{{70, 70}, {170, 70}, {70, 170}, {170, 170}}));
    EXPECT_EQ(wide.outline, (Points{{0, 0}, {240, 0}, {240, 240}, {0, 240}}));
    EXPECT_DOUBLE_EQ(wide.rx, 120);
    EXPECT_DOUBLE_EQ(wide.ry, 120);
    // At the pitch the piles would stand 40 from the edges, less than the edge distance 50.
    const FootingLayout narrow = Kui_Footing(40, 180, 180, nullptr, "PHPL", 40);
    EXPECT_EQ(narrow.piles, (Points{{50, 50}, {130, 50}, {50, 130}, {130, 130}}));
}

TEST(Footings, LayoutFillsInTheMissingDistance) {
    Kui_KisoKeijo edgeOnly;
    edgeOnly.HeriX = 50;
    edgeOnly.PitchX = kNotGiven;
    edgeOnly.HeriY = edgeOnly.PitchY = kNotGiven;
    edgeOnly.RefX = edgeOnly.RefY = kNotGiven;
    Kui_KisoKeijo pitchOnly = edgeOnly;
    pitchOnly.HeriX = kNotGiven;
    pitchOnly.PitchX = 150;
    for (const Kui_KisoKeijo* layout : {&edgeOnly, &pitchOnly}) {
        const FootingLayout f = Kui_Footing(30, 400, 200, layout, "PHPL", 40);
        EXPECT_EQ(f.piles, (Points{{50, 100}, {200, 100}, {350, 100}}));
    }
}

TEST(Footings, ReferencePointAndShifts) {
    Kui_KisoKeijo l;
    l.RefX = 60;
    l.RefY = 90;
    l.HeriX = l.HeriY = kNotGiven;
    l.PitchX = l.PitchY = kNotGiven;
    l.ShiftX[2][1] = 10;
    l.ShiftY[2][1] = -5;
    const FootingLayout f = Kui_Footing(60, 400, 300, &l, "PHPL", 40);
    EXPECT_DOUBLE_EQ(f.rx, 60);
    EXPECT_DOUBLE_EQ(f.ry, 90);
    const FootingLayout plain = Kui_Footing(60, 400, 300, nullptr, "PHPL", 40);
    ASSERT_EQ(f.piles.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        const double dx = k == 3 ? 10 : 0, dy = k == 3 ? -5 : 0;
        EXPECT_DOUBLE_EQ(f.piles[k][0], plain.piles[k][0] + dx) << k;
        EXPECT_DOUBLE_EQ(f.piles[k][1], plain.piles[k][1] + dy) << k;
    }
}

TEST(Footings, SinglePileAndUnknownPatterns) {
    EXPECT_EQ(Kui_Footing(10, 100, 120, nullptr, "PHPL", 40).piles, (Points{{50, 60}}));
    const FootingLayout unknown = Kui_Footing(22, 100, 120, nullptr, "PHPL", 40);
    EXPECT_TRUE(unknown.piles.empty());
    EXPECT_EQ(unknown.outline.size(), 4u);
    EXPECT_TRUE(IsThreePileFooting(35));
    EXPECT_FALSE(IsThreePileFooting(34));
}

// Distance of point c from the line through a and b.
double Distance(const std::array<double, 2>& c, const std::array<double, 2>& a,
                const std::array<double, 2>& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    return std::abs(dy * (c[0] - a[0]) - dx * (c[1] - a[1])) / std::hypot(dx, dy);
}

TEST(Footings, ThreePileFootingCutParallelToThePileLines) {
    const FootingLayout f = Kui_Footing(32, 300, 260, nullptr, "PHPL", 40);  // e0 50
    EXPECT_EQ(f.piles, (Points{{50, 50}, {250, 50}, {150, 210}}));
    ASSERT_EQ(f.outline.size(), 6u);
    EXPECT_EQ(f.outline[0], (std::array<double, 2>{0, 0}));
    EXPECT_EQ(f.outline[1], (std::array<double, 2>{300, 0}));
    // Corners 3 and 4 on the right and top edges, 50 outside the line through piles 3 and 2;
    // corners 5 and 6 on the top and left edges, 50 outside the line through piles 1 and 3.
    EXPECT_DOUBLE_EQ(f.outline[2][0], 300);
    EXPECT_NEAR(Distance(f.outline[2], f.piles[2], f.piles[1]), 50, 1e-9);
    EXPECT_DOUBLE_EQ(f.outline[3][1], 260);
    EXPECT_NEAR(Distance(f.outline[3], f.piles[2], f.piles[1]), 50, 1e-9);
    EXPECT_DOUBLE_EQ(f.outline[4][1], 260);
    EXPECT_NEAR(Distance(f.outline[4], f.piles[0], f.piles[2]), 50, 1e-9);
    EXPECT_DOUBLE_EQ(f.outline[5][0], 0);
    EXPECT_NEAR(Distance(f.outline[5], f.piles[0], f.piles[2]), 50, 1e-9);
    EXPECT_GT(f.outline[2][1], 50);  // outside, not inside, the pile triangle
    // The node takes the outline's centroid: inside it, on its axis of symmetry.
    EXPECT_NEAR(f.rx, 150, 1e-9);
    EXPECT_GT(f.ry, 0);
    EXPECT_LT(f.ry, 260);
}

TEST(Footings, OtherThreePileFootingsUseTheRuleEdgeDistanceForTheirCuts) {
    Kui_KisoKeijo l;
    l.HeriX = l.HeriY = 70;  // piles 70 from the edges, cuts still 50 (e0) from the pile lines
    l.PitchX = l.PitchY = 100;
    l.RefX = l.RefY = kNotGiven;
    const FootingLayout f = Kui_Footing(35, 300, 300, &l, "PHPL", 40);
    EXPECT_EQ(f.piles, (Points{{70, 150}, {230, 70}, {230, 230}}));
    ASSERT_EQ(f.outline.size(), 6u);
    EXPECT_DOUBLE_EQ(f.outline[0][0], 0);
    EXPECT_NEAR(Distance(f.outline[0], f.piles[0], f.piles[1]), 50, 1e-9);
    EXPECT_NEAR(Distance(f.outline[5], f.piles[0], f.piles[2]), 50, 1e-9);
}

TEST(Footings, CoincidingPilesGiveTheBracketedCorners) {
    // All three piles at the centre: the lines through them have no length, are not moved, and
    // every corner that needs them takes its bracketed value.
    Kui_KisoKeijo l;
    l.HeriX = l.HeriY = 50;
    l.PitchX = l.PitchY = kNotGiven;
    l.RefX = l.RefY = kNotGiven;
    const FootingLayout f = Kui_Footing(32, 100, 100, &l, "PHPL", 40);
    EXPECT_EQ(f.piles, (Points{{50, 50}, {50, 50}, {50, 50}}));
    EXPECT_EQ(f.outline, (Points{{0, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}, {0, 100}}));
    EXPECT_TRUE(std::isfinite(f.rx) && std::isfinite(f.ry));
}

TEST(Footings, EdgeRulesMoveExactlyTheListedPiles) {
    // Pile type "PHPL" of D = 40: edge distance 50, pitch 100; footings small enough that the
    // rules fire (or, where noted, do not).
    struct Case {
        int16_t pattern;
        double lx, ly;
        Points piles;
    };
    const Case cases[] = {
        // X: outer piles of all three rows to 50 from the edges; Y: the two outer rows.
        {70, 300, 200, {{50, 50}, {250, 50}, {50, 100}, {150, 100}, {250, 100}, {50, 150}, {250, 150}}},
        // X: piles 1, 4 and 3, 6 only; Y: only the outermost piles 2 and 7.
        {71, 200, 300, {{50, 50}, {100, 50}, {150, 50}, {50, 250}, {100, 150}, {150, 250}, {100, 250}}},
        // The X test pile stands 50 from the edge (not more than the edge distance): no X rule.
        {36, 300, 100, {{50, 50}, {150, 50}, {250, 50}}},
        // The Y test pile stands 50 from the edge: no Y rule.
        {34, 100, 300, {{50, 150}, {50, 50}, {50, 250}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kui_Footing(c.pattern, c.lx, c.ly, nullptr, "PHPL", 40).piles, c.piles)
            << c.pattern;
}

TEST(Footings, LayoutFillsInTheMissingDistanceInY) {
    Kui_KisoKeijo pitchOnly;
    pitchOnly.HeriX = pitchOnly.PitchX = kNotGiven;
    pitchOnly.HeriY = kNotGiven;
    pitchOnly.PitchY = 120;
    pitchOnly.RefX = pitchOnly.RefY = kNotGiven;
    // ey = (300 - 120) / 2 = 90: the piles stand at the centre -+ 60 and the edge rule (90 is
    // not more than 90) leaves them.
    EXPECT_EQ(Kui_Footing(21, 100, 300, &pitchOnly, "PHPL", 40).piles,
              (Points{{50, 90}, {50, 210}}));
    // Only the edge distance 50: the pitch is (300 - 2 * 50) / 1 = 200.
    Kui_KisoKeijo edgeOnly = pitchOnly;
    edgeOnly.HeriY = 50;
    edgeOnly.PitchY = kNotGiven;
    EXPECT_EQ(Kui_Footing(21, 100, 300, &edgeOnly, "PHPL", 40).piles,
              (Points{{50, 50}, {50, 250}}));
}

// The centroid of a closed polygon by the usual cross-product formula.
std::array<double, 2> Centroid(const Points& p) {
    double a = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        const double cross = u[0] * v[1] - v[0] * u[1];
        a += cross / 2;
        cx += (u[0] + v[0]) * cross;
        cy += (u[1] + v[1]) * cross;
    }
    return {cx / (6 * a), cy / (6 * a)};
}

TEST(Footings, SixCornerFootingIsPutOnTheNodeAtItsCentroid) {
    for (const int16_t pattern : {32, 35, 37, 39}) {
        const FootingLayout f = Kui_Footing(pattern, 300, 260, nullptr, "PHPL", 40);
        ASSERT_EQ(f.outline.size(), 6u) << pattern;
        const auto c = Centroid(f.outline);
        EXPECT_NEAR(f.rx, c[0], 1e-9) << pattern;
        EXPECT_NEAR(f.ry, c[1], 1e-9) << pattern;
    }
    // A layout's reference point replaces the centroid coordinate by coordinate.
    Kui_KisoKeijo l;
    l.HeriX = l.HeriY = l.PitchX = l.PitchY = kNotGiven;
    l.RefX = 40;
    l.RefY = kNotGiven;
    const FootingLayout f = Kui_Footing(37, 300, 260, &l, "PHPL", 40);
    EXPECT_DOUBLE_EQ(f.rx, 40);
    EXPECT_NEAR(f.ry, Centroid(f.outline)[1], 1e-9);
}

}  // namespace
