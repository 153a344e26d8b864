/*
 * Checks the direction of a 2D step, measured counter-clockwise from the positive x axis, in
 * radians and in degrees; the radian form can return the full turn, where the degree form gives 0
 * instead.
 */
#include "geometry/view_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace g = plenova::geometry;

TEST(DirectionRadians, QuadrantsAxesAndTheZeroStep) {
    struct Case {
        double dx, dy, rad;
    };
    // pi is an argument of the function, so the expected values use the same rounded number.
    const double pi = 3.141593;
    const std::vector<Case> cases = {
        {0, 0, 0},
        {5, 0, 0},
        {-5, 0, pi},
        {0, 2, pi / 2},
        {0, -2, 3 * pi / 2},
        {1, 1, std::atan(1.0)},
        {-1, 1, pi - std::atan(1.0)},
        {-1, -1, pi + std::atan(1.0)},
        {1, -1, 2 * pi - std::atan(1.0)},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(g::DirectionRadians(c.dx, c.dy, pi), c.rad) << c.dx << "," << c.dy;
}

TEST(DirectionDegrees, AStepJustBelowTheAxisRoundsToZeroNotTo360) {
    // In single precision the step's angle rounds up to the full turn.
    const float pi = 3.141593f;
    EXPECT_FLOAT_EQ(g::DirectionRadians(1.f, -1e-8f, pi), 2 * pi);
    EXPECT_EQ(g::DirectionDegrees(1.f, -1e-8f, pi), 0.f);
    EXPECT_FLOAT_EQ(g::DirectionDegrees(-1.f, -1.f, pi), 225.f);
    // The step from (2, 3) to (2, 1) is (0, -2), straight down.
    EXPECT_FLOAT_EQ(g::GL_AngleDeg(2, 3, 2, 1), 270.f);
}
