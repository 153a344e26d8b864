/*
 * Checks the beam and cone builders by the geometry they send to a recording sink. The beam tests
 * collect its quads and compare their centres and normals, which fixes which way width and depth
 * run for a vertical and a horizontal axis. A table of degenerate sizes then covers both builders,
 * and the last test pins the cone's outline corner by corner.
 */
#include "view3d/models/beam_cone.h"

#include <gtest/gtest.h>

#include "construction_model_support.h"

using namespace plenova::view3d::models;
using plenova::geometry::Vec3;
using plenova::testing::Near;
using plenova::testing::QuadsOf;
using plenova::testing::RecordingMeshSink;
using plenova::view3d::models::MeshPrimitive;

// Width 200 gives y = ±100 and depth 300 gives x = ±150, so swapping the two arguments fails the
// bounds. Without end faces, just the four sides remain.
TEST(GLBeam, VerticalColumnHasFourSidesWidthAlongYDepthAlongX) {
    RecordingMeshSink s;
    GL_Beam(s, false, 200, 300, 0, 0, 0, 0, 0, 3000);
    const auto quads = QuadsOf(s);
    ASSERT_EQ(quads.size(), 4u);
    const auto b = s.bounds();
    EXPECT_TRUE(Near(b.min, {-150, -100, 0}));
    EXPECT_TRUE(Near(b.max, {150, 100, 3000}));
    for (const auto& q : quads) {
        // Every side normal points from the axis to the side's centre.
        Vec3 c = q.centre();
        c.z = 0;
        EXPECT_GT(plenova::geometry::Dot(q.normal, c), 0.0f);
    }
}

// For a beam along X the width 200 still runs along Y, while the depth 100 stands upright: the top
// face lies at z = 50 and one side at y = -100. Faces are found by centre and normal together, so
// their order does not matter.
TEST(GLBeam, HorizontalAlongXHasItsDepthSideOnTopAndWidthSideTowardsMinusY) {
    RecordingMeshSink s;
    GL_Beam(s, true, 200, 100, 0, 0, 0, 1000, 0, 0);
    const auto quads = QuadsOf(s);
    ASSERT_EQ(quads.size(), 6u);  // with both end faces
    int top = 0, minusY = 0, ends = 0;
    for (const auto& q : quads) {
        const Vec3 c = q.centre();
        if (Near(c.z, 50) && Near(q.normal, {0, 0, 1}, 1e-4f)) ++top;
        if (Near(c.y, -100) && Near(q.normal, {0, -1, 0}, 1e-4f)) ++minusY;
        // The absolute value counts the faces at both ends, whichever way each one points.
        if (Near(std::fabs(q.normal.x), 1, 1e-4f)) ++ends;
    }
    EXPECT_EQ(top, 1);
    EXPECT_EQ(minusY, 1);
    EXPECT_EQ(ends, 2);
}

TEST(GLBeamAndCone, ZeroSizeGivesOneLineAndNoLengthNothing) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers and the table
        // needs no wrapper type.
        void (*draw)(RecordingMeshSink&);
        std::size_t lines;
        std::size_t primitives;
    };
    const Case cases[] = {
        {"beam width 0", [](RecordingMeshSink& s) { GL_Beam(s, true, 0, 200, 0, 0, 0, 0, 0, 10); },
         1, 1},
        {"beam depth 0", [](RecordingMeshSink& s) { GL_Beam(s, true, 200, 0, 0, 0, 0, 5, 0, 0); },
         1, 1},
        {"beam of no length",
         [](RecordingMeshSink& s) { GL_Beam(s, true, 200, 200, 1, 2, 3, 1, 2, 3); }, 0, 0},
        {"cone top width 0",
         [](RecordingMeshSink& s) { GL_Cone(s, 0, 600, 250, 550, 0, 0, 0, 100, 0, 0); }, 1, 1},
        {"cone p3 0",
         [](RecordingMeshSink& s) { GL_Cone(s, 300, 600, 0, 550, 0, 0, 0, 100, 0, 0); }, 1, 1},
        {"cone of no length",
         [](RecordingMeshSink& s) { GL_Cone(s, 300, 600, 250, 550, 7, 7, 7, 7, 7, 7); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMeshSink s;
        c.draw(s);
        EXPECT_EQ(s.lines().size(), c.lines);
        // One line and one primitive mean that nothing accompanies the line; zero for both means
        // that length is tested even when the sizes are valid.
        EXPECT_EQ(s.primitives().size(), c.primitives);
        EXPECT_EQ(s.misuse(), 0);
    }
}

TEST(GLCone, HookBlockPlateHangsBelowItsAxisWithBothEndFaces) {
    RecordingMeshSink s;
    const float x = 2000, z = 5000;
    GL_Cone(s, 300, 600, 250, 550, x - 50, 0, z, x + 50, 0, z);
    ASSERT_EQ(s.count(MeshPrimitive::QuadStrip), 1u);
    ASSERT_EQ(s.count(MeshPrimitive::Polygon), 2u);
    EXPECT_EQ(s.shade(), plenova::view3d::models::ShadeModel::Flat);
    const auto& start = s.primitives()[1];
    ASSERT_EQ(start.vertices.size(), 6u);
    // The outline is 300 wide at the axis, 600 wide 250 below it and 200 wide at 250 + 550 = 800
    // below it. Its corners run counter-clockwise seen from -x, which agrees with the normal
    // expected below.
    const Vec3 want[6] = {{x - 50, -150, z},      {x - 50, 150, z},        {x - 50, 300, z - 250},
                          {x - 50, 100, z - 800}, {x - 50, -100, z - 800}, {x - 50, -300, z - 250}};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near(start.vertices[i].position, want[i])) << i;
    EXPECT_TRUE(Near(start.vertices[0].normal, {-1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(s.primitives()[2].vertices[0].normal, {1, 0, 0}, 1e-4f));
    const auto b = s.bounds();
    EXPECT_TRUE(Near(b.min, {x - 50, -300, z - 800}));
    // The upper z bound equals the axis height: nothing may rise above the line between the two
    // points.
    EXPECT_TRUE(Near(b.max, {x + 50, 300, z}));
}
