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

}  // namespace
