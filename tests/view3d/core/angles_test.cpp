/*
 * Checks the plane angle helpers: directions from one point to another, counter-clockwise from +x
 * and never negative, then rotation in place about a centre and an arc cosine for input beyond its
 * domain.
 */
#include "view3d/core/angles.h"

#include <gtest/gtest.h>

namespace plenova::view3d::core {
namespace {

TEST(Angles, DirectionInRadians) {
    struct Case {
        float x1, y1, x2, y2, expected;
    };
    const Case cases[] = {
        {0, 0, 0, 5, 1.5707963f},
        {0, 0, 0, -5, 4.712389f},
        {0, 0, -1, -1, 0.7853982f + 3.1415926f},
        {0, 0, 1, -1, 5.4977875f},
        {0, 0, -3, 0, 3.1415926f},
        {2, 2, 2, 2, 0.0f},
        {1, 1, 2, 1, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GL_Angle2P(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-5)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

TEST(Angles, DegreesRotationAndArcCos) {
    EXPECT_NEAR(GL_AngleDeg(0, 0, -3, 0), 180, 1e-4);
    EXPECT_NEAR(GL_AngleDeg(0, 0, 0, -2), 270, 1e-4);
    EXPECT_EQ(GL_SegAngleDeg(4, 4, 4, 4), 0.0f);
    float x = 10, y = 0;
    GL_RotatePoint(x, y, 0, 0, 90);
    EXPECT_NEAR(x, 0, 1e-5);
    EXPECT_NEAR(y, 10, 1e-5);
    x = 12, y = 5;
    GL_RotatePoint(x, y, 10, 5, -90);  // clockwise about (10, 5)
    EXPECT_NEAR(x, 10, 1e-5);
    // The offset (2, 0) from the centre turns into (0, -2), hence (10, 3).
    EXPECT_NEAR(y, 3, 1e-5);
    EXPECT_FLOAT_EQ(GL_DegToRad(180), 3.1415926f);
    EXPECT_NEAR(ArcCos(0.5), 1.0472, 1e-4);
    // 1.2 lies outside -1..1, where std::acos gives NaN; the helper answers 0.
    EXPECT_EQ(ArcCos(1.2), 0);
}

}  // namespace
}  // namespace plenova::view3d::core
