#pragma once
// Small checks shared by the 3D model tests.

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/vector.h"
#include "support/recording_mesh_sink.h"

namespace plenova::view3d::models::testing {

using geometry::Vec3;
using plenova::testing::RecordingMeshSink;

inline void ExpectNear(const Vec3& v, const Vec3& want, float tol = 1e-2f) {
    EXPECT_NEAR(v.x, want.x, tol);
    EXPECT_NEAR(v.y, want.y, tol);
    EXPECT_NEAR(v.z, want.z, tol);
}

inline Vec3 Centroid(const plenova::testing::Triangle& t) {
    return (t.a + t.b + t.c) / 3.0f;
}

// Every triangle's normal points away from the given inside point (for convex bodies) and is
// a unit vector: the outward-normal check of closed solids in either winding.
inline void ExpectOutwardNormals(const RecordingMeshSink& sink, const Vec3& inside) {
    for (const auto& t : sink.triangles()) {
        const Vec3 c = Centroid(t);
        EXPECT_GT(geometry::Dot(t.normal, c - inside), 0.0f)
            << "face at " << c.x << "," << c.y << "," << c.z;
        EXPECT_NEAR(geometry::Length(t.normal), 1.0f, 1e-3f);
    }
}

}  // namespace plenova::view3d::models::testing
