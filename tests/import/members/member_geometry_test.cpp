// Geometry helpers of the member builders.

#include "import/members/member_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace plenova::import::members {
namespace {

// Angles come out in degrees, counter-clockwise from +X and from 0 up to 360, so the direction
// (-1, -1) gives 225 and not -135. Two equal points have no direction and give 0.
TEST(MemberGeometry, VectorAngle) {
    struct Case {
        float x1, y1, x2, y2, expected;
    } cases[] = {
        {0, 0, 0, 5, 90},   {0, 0, -3, 0, 180}, {0, 0, 1, -1, 315}, {2, 2, 2, 2, 0},
        {0, 0, 0, -2, 270}, {0, 0, 1, 1, 45},   {0, 0, -1, 1, 135}, {0, 0, -1, -1, 225},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mem_VectorAngle(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-4)
            << c.x2 << "," << c.y2;
    }
}

TEST(MemberGeometry, RotatePointAndSegment) {
    // The first point after the angle is the pivot: the offset (1, 0) turns to (0, 1) and is added
    // back to (1, 1), giving (1, 2).
    const PointXYf p = Mem_RotatePoint(90, 1, 1, 2, 1);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 2, 1e-6);
    // (3, 4) seen from (1, 1) along the direction to (1, 5): 3 along, 2 to the right
    const PointXYf q = Mem_RotateBySegment(1, 1, 1, 5, 3, 4);
    EXPECT_NEAR(q.x, 3, 1e-5);
    // The result is relative to the segment's start, which is not added back. Left of the
    // direction counts as positive, so 2 to the right is -2.
    EXPECT_NEAR(q.y, -2, 1e-5);
}

TEST(MemberGeometry, BayFrameAndItsInverse) {
    // Corners go in bottom/top pairs: base start, top above it, base end, top above that.
    const BayCorners plain{{0, 0, 600, 600}, {0, 0, 0, 0}, {0, 300, 0, 300}};
    const BayFrame f = Mem_BayFrame(plain);
    EXPECT_EQ(f.A1, 0);
    EXPECT_EQ(f.A2, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(f.LX[i], plain.X[i], 1e-4);
        EXPECT_NEAR(f.LY[i], 0, 1e-4);
        EXPECT_NEAR(f.LZ[i], plain.Z[i], 1e-4);
    }
    // The second argument is the distance off the bay's plane. Both angles are 0 here, so local
    // and world coordinates agree.
    const PointXYZf w = Mem_BayToWorld(123, 4, 56, f);
    EXPECT_NEAR(w.x, 123, 1e-4);
    EXPECT_NEAR(w.y, 4, 1e-4);
    EXPECT_NEAR(w.z, 56, 1e-4);

    // turned 90 degrees in plan: base from (0, 0) to (0, 600)
    const BayCorners turned{{0, 0, 0, 0}, {0, 0, 600, 600}, {0, 300, 0, 300}};
    const BayFrame g = Mem_BayFrame(turned);
    // A1 is the turn that lays the base onto local X, hence the negative of its direction of 90
    // degrees.
    EXPECT_FLOAT_EQ(g.A1, -90);
    EXPECT_NEAR(g.LX[2], 600, 1e-3);
    EXPECT_NEAR(g.LY[2], 0, 1e-3);
    EXPECT_NEAR(g.LZ[1], 300, 1e-3);
    for (int i = 0; i < 4; ++i) {
        const PointXYZf back = Mem_BayToWorld(g.LX[i], g.LY[i], g.LZ[i], g);
        EXPECT_NEAR(back.x, turned.X[i], 1e-3);
        EXPECT_NEAR(back.y, turned.Y[i], 1e-3);
        EXPECT_NEAR(back.z, turned.Z[i], 1e-3);
    }
}

TEST(MemberGeometry, BayCornerCopyHalves) {
    const BayCorners bay{{0, 0, 600, 600}, {0, 0, 0, 0}, {0, 300, 0, 300}};
    BayCorners first, second, untouched;
    // The sevens differ from every value in the bay, so a copy made for part 4 would show.
    untouched.X = {7, 7, 7, 7};
    Mem_BayCornerCopy(first, bay, 2);
    Mem_BayCornerCopy(second, bay, 3);
    Mem_BayCornerCopy(untouched, bay, 4);
    // Parts 2 and 3 split the bay at the middle of its base, (0 + 600) / 2 = 300, and each keeps
    // the full height.
    EXPECT_EQ(first.X, (std::array<float, 4>{0, 0, 300, 300}));
    EXPECT_EQ(first.Z, (std::array<float, 4>{0, 300, 0, 300}));
    EXPECT_EQ(second.X, (std::array<float, 4>{300, 300, 600, 600}));
    EXPECT_EQ(untouched.X, (std::array<float, 4>{7, 7, 7, 7}));
}

TEST(MemberGeometry, PointsCounterClockwise) {
    std::vector<float> x{0, 0, 10, 10}, y{0, 10, 10, 0}, z{1, 2, 3, 4};
    // -1 reports that the order was reversed. The first point stays first, and each z moves with
    // its x and y.
    EXPECT_EQ(Make_PointsCCW(x, y, z), -1);
    EXPECT_EQ(x, (std::vector<float>{0, 10, 10, 0}));
    EXPECT_EQ(y, (std::vector<float>{0, 0, 10, 10}));
    EXPECT_EQ(z, (std::vector<float>{1, 4, 3, 2}));
    EXPECT_EQ(Make_PointsCCW(x, y, z), 0);  // already counter-clockwise
}

TEST(MemberGeometry, PlaneFromPoints) {
    PointXYZf c, p;
    // a level square at height 50
    const std::vector<float> x{0, 1000, 1000, 0}, y{0, 0, 1000, 1000}, level{50, 50, 50, 50};
    ASSERT_EQ(Make_PlaneFromPoints(x, y, level, c, p), -1);
    EXPECT_FLOAT_EQ(c.x, 500);
    EXPECT_FLOAT_EQ(c.y, 0);
    EXPECT_FLOAT_EQ(c.z, 50);
    // A level plane has no direction of rise, and p then lies 200 from c along +X.
    EXPECT_FLOAT_EQ(p.x, 700);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(p.z, 50);
    // rising 100 along +Y over 1000
    const std::vector<float> rising{0, 0, 100, 100};
    ASSERT_EQ(Make_PlaneFromPoints(x, y, rising, c, p), -1);
    EXPECT_NEAR(c.y, 0, 1e-3);
    EXPECT_NEAR(c.z, 0, 1e-3);
    EXPECT_NEAR(p.x, c.x, 1e-3);
    // On a slope p lies 200 uphill from c in plan, so it is 200 * 100 / 1000 = 20 higher.
    EXPECT_NEAR(p.y, c.y + 200, 1e-2);
    EXPECT_NEAR(p.z, c.z + 20, 1e-2);
    // three points in one line, and too few points: no plane, outputs untouched
    const PointXYZf keep{1, 2, 3};
    // Neither failing call may write to c or p, so the two checks at the end cover both calls.
    c = p = keep;
    const std::vector<float> lx{0, 1, 2}, ly{0, 1, 2}, lz{0, 5, 10};
    EXPECT_EQ(Make_PlaneFromPoints(lx, ly, lz, c, p), 0);
    EXPECT_EQ(Make_PlaneFromPoints(std::vector<float>{0, 1}, std::vector<float>{0, 1},
                                   std::vector<float>{0, 1}, c, p),
              0);
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(p.z, 3);
}

}  // namespace
}  // namespace plenova::import::members
