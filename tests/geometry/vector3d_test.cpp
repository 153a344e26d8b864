/*
 * Checks four routines for unit vectors, plane normals and line-plane crossings against results
 * worked out by hand. Each call writes its answer through three float references and returns 0 for
 * success or 1 for failure, so the tests check the code and the outputs together. A failed call
 * does not treat its outputs alike everywhere: coincident points give a zero vector, collinear
 * points give (0, 0, 1), and the other failures tested leave what the caller had. The starting
 * value 9 in Vec is what makes an untouched output visible.
 */
#include "geometry/vector3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace g = plenova::geometry;

namespace {

struct Vec {
    float x = 9.0f, y = 9.0f, z = 9.0f;  // a caller's initial values
};

void ExpectVec(const Vec& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

}  // namespace

TEST(Get3DUnitVector, UnitLengthOrCoincidentPoints) {
    Vec u;
    // The step is (3, 4, 0) with length 5, hence (0.6, 0.8, 0).
    EXPECT_EQ(g::Get3D_UnitVector(1, 2, 3, 4, 6, 3, u.x, u.y, u.z), 0);
    ExpectVec(u, 0.6f, 0.8f, 0.0f);
    EXPECT_EQ(g::Get3D_UnitVector(1, 1, 1, 1, 1, -4, u.x, u.y, u.z), 0);
    ExpectVec(u, 0, 0, -1);

    Vec same;
    // No direction exists here, yet the outputs are written: the 9s must become 0.
    EXPECT_EQ(g::Get3D_UnitVector(5, 5, 5, 5, 5, 5, same.x, same.y, same.z), 1);
    ExpectVec(same, 0, 0, 0);
}

TEST(Get3DNormal, CounterClockwiseSideAndDegenerateInput) {
    Vec n;
    EXPECT_EQ(g::Get3D_Normal(0, 0, 0, 1, 0, 0, 0, 1, 0, n.x, n.y, n.z), 0);
    ExpectVec(n, 0, 0, 1);
    // The second and third points are swapped, which reverses the winding and so the sign of the
    // normal.
    EXPECT_EQ(g::Get3D_Normal(0, 0, 0, 0, 1, 0, 1, 0, 0, n.x, n.y, n.z), 0);
    ExpectVec(n, 0, 0, -1);
    // The edges (1, 0, 1) and (0, 1, 0) have the cross product (-1, 0, 1), whose length is the
    // root of 2.
    EXPECT_EQ(g::Get3D_Normal(0, 0, 0, 1, 0, 1, 0, 1, 0, n.x, n.y, n.z), 0);
    const float h = std::sqrt(0.5f);
    ExpectVec(n, -h, 0, h);

    // Collinear: (0, 0, 1) and 1.
    Vec line;
    EXPECT_EQ(g::Get3D_Normal(0, 0, 0, 1, 1, 1, 3, 3, 3, line.x, line.y, line.z), 1);
    ExpectVec(line, 0, 0, 1);
    // A point repeated: 1 and the output untouched.
    Vec repeated;
    EXPECT_EQ(g::Get3D_Normal(2, 2, 2, 2, 2, 2, 0, 1, 0, repeated.x, repeated.y, repeated.z), 1);
    ExpectVec(repeated, 9, 9, 9);
    EXPECT_EQ(g::Get3D_Normal(2, 2, 2, 0, 1, 0, 2, 2, 2, repeated.x, repeated.y, repeated.z), 1);
    ExpectVec(repeated, 9, 9, 9);
}

TEST(Get3DPlaneCross, CrossingAndParallelLine) {
    Vec c;
    // Arguments run line point, plane point, plane normal, line direction.
    EXPECT_EQ(g::Get3D_PlaneCross(5, 5, 10, 0, 0, 0, 0, 0, 1, 0, 0, 1, c.x, c.y, c.z), 0);
    ExpectVec(c, 5, 5, 0);
    // Plane x = 2 through (2, 7, 7); line through the origin along (1, 1, 0).
    EXPECT_EQ(g::Get3D_PlaneCross(0, 0, 0, 2, 7, 7, 1, 0, 0, 1, 1, 0, c.x, c.y, c.z), 0);
    ExpectVec(c, 2, 2, 0);

    // Parallel: reported as a failure, the caller's values kept.
    Vec parallel;
    EXPECT_EQ(g::Get3D_PlaneCross(5, 5, 10, 0, 0, 0, 0, 0, 1, 1, 0, 0, parallel.x, parallel.y,
                                  parallel.z),
              1);
    ExpectVec(parallel, 9, 9, 9);
}

TEST(Get3DCrossPoint, PlaneThroughThreePointsAndLineThroughTwo) {
    struct Case {
        const char* name;
        float plane[9];
        float line[6];
        int16_t result;
        float x, y, z;
    };
    // The oblique line starts at (0, 0, 10) along (1, 2, -2) and meets z = 0 after five steps, at
    // (5, 10, 0), well beyond its second point: the two points define an endless line, not a
    // segment.
    const Case cases[] = {
        {"vertical line, plane z = 0",
         {0, 0, 0, 1, 0, 0, 0, 1, 0},
         {5, 5, 10, 5, 5, 20},
         0,
         5,
         5,
         0},
        {"oblique line", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 10, 1, 2, 8}, 0, 5, 10, 0},
        {"plane z = 3", {0, 0, 3, 1, 0, 3, 0, 1, 3}, {2, 3, 0, 2, 3, 1}, 0, 2, 3, 3},
        {"plane x = 4", {4, 0, 0, 4, 1, 0, 4, 0, 1}, {0, 1, 2, 1, 1, 2}, 0, 4, 1, 2},
        // Failures leave the caller's values.
        {"line parallel to the plane", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 5, 1, 0, 5}, 1, 9, 9, 9},
        {"line in the plane", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 0, 1, 1, 0}, 1, 9, 9, 9},
        {"collinear plane points", {0, 0, 0, 1, 1, 0, 2, 2, 0}, {5, 5, 10, 5, 5, 20}, 1, 9, 9, 9},
        {"line through one point", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {5, 5, 10, 5, 5, 10}, 1, 9, 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vec v;
        const float* p = c.plane;
        const float* l = c.line;
        EXPECT_EQ(g::Get3D_CrossPoint(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], l[0],
                                      l[1], l[2], l[3], l[4], l[5], v.x, v.y, v.z),
                  c.result);
        ExpectVec(v, c.x, c.y, c.z);
    }
}
