#include "geometry/matrix4.h"

#include <gtest/gtest.h>

#include "geometry/vector.h"

namespace g = plenova::geometry;
using g::Mat4;
using g::Vec3;

namespace {

void ExpectNear(const Vec3& v, const Vec3& want) {
    EXPECT_NEAR(v.x, want.x, 1e-4f);
    EXPECT_NEAR(v.y, want.y, 1e-4f);
    EXPECT_NEAR(v.z, want.z, 1e-4f);
}

}  // namespace

TEST(Vector, ArithmeticCrossAndNormalize) {
    const Vec3 a{1, 2, 3}, b{4, 5, 6};
    EXPECT_EQ(a + b, (Vec3{5, 7, 9}));
    EXPECT_EQ(b - a, (Vec3{3, 3, 3}));
    EXPECT_EQ(2.0f * a, (Vec3{2, 4, 6}));
    EXPECT_EQ(g::Dot(a, b), 32.0f);
    // x × y = z: the right-handed frame the builders rely on.
    EXPECT_EQ(g::Cross(Vec3{1, 0, 0}, Vec3{0, 1, 0}), (Vec3{0, 0, 1}));
    EXPECT_EQ(g::Cross(g::Vec2{1, 0}, g::Vec2{0, 1}), 1.0f);

    Vec3 unit{7, 7, 7};
    ASSERT_TRUE(g::Normalize(Vec3{3, 0, 4}, unit));
    ExpectNear(unit, {0.6f, 0, 0.8f});
    // No length: refused, the output untouched (no division by zero).
    EXPECT_FALSE(g::Normalize(Vec3{}, unit));
    ExpectNear(unit, {0.6f, 0, 0.8f});
}

TEST(Mat4, FixedFunctionTransformsOnAPoint) {
    struct Case {
        const char* name;
        Mat4 m;
        Vec3 in, out;
    };
    const Case cases[] = {
        {"identity", Mat4::Identity(), {1, 2, 3}, {1, 2, 3}},
        {"translation", Mat4::Translation({10, 20, 30}), {1, 2, 3}, {11, 22, 33}},
        {"scaling", Mat4::Scaling({2, 3, 4}), {1, 1, 1}, {2, 3, 4}},
        // Counter-clockwise seen from the axis tip, as glRotatef.
        {"90 about Z", Mat4::Rotation(90, {0, 0, 1}), {1, 0, 0}, {0, 1, 0}},
        {"90 about X", Mat4::Rotation(90, {1, 0, 0}), {0, 1, 0}, {0, 0, 1}},
        {"90 about Y", Mat4::Rotation(90, {0, 1, 0}), {0, 0, 1}, {1, 0, 0}},
        {"-90 about a long Z axis", Mat4::Rotation(-90, {0, 0, 5}), {1, 0, 0}, {0, -1, 0}},
        {"120 about the diagonal", Mat4::Rotation(120, {1, 1, 1}), {1, 0, 0}, {0, 1, 0}},
        {"axis of no length", Mat4::Rotation(45, {0, 0, 0}), {1, 2, 3}, {1, 2, 3}},
        // a * b applies b first: rotate, then move.
        {"translate then rotate (GL call order)",
         Mat4::Translation({100, 0, 0}) * Mat4::Rotation(90, {0, 0, 1}),
         {10, 0, 0},
         {100, 10, 0}},
        {"rotate then translate",
         Mat4::Rotation(90, {0, 0, 1}) * Mat4::Translation({100, 0, 0}),
         {10, 0, 0},
         {0, 110, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.m.transformPoint(c.in), c.out);
    }
}

TEST(Mat4, DirectionsIgnoreTranslationAndNormalsStaySquareUnderScaling) {
    const Mat4 m = Mat4::Translation({5, 5, 5}) * Mat4::Rotation(90, {0, 0, 1});
    ExpectNear(m.transformDirection({1, 0, 0}), {0, 1, 0});

    // A plane x + y = const has normal (1, 1, 0); squeezed to half in x its normal is (2, 1, 0).
    const Mat4 squeeze = Mat4::Scaling({0.5f, 1, 1});
    const Vec3 n = squeeze.transformNormal({1, 1, 0});
    const Vec3 along = squeeze.transformDirection({1, -1, 0});  // a line in the plane
    EXPECT_NEAR(g::Dot(n, along), 0.0f, 1e-6f);
    ExpectNear(n, {2, 1, 0});
    // A singular matrix falls back to the direction transform instead of dividing by zero.
    const Mat4 flat = Mat4::Scaling({1, 1, 0});
    ExpectNear(flat.transformNormal({0, 0, 1}), {0, 0, 0});
}
