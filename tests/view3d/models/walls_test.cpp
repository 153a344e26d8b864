/*
 * Checks walls built in two steps: GL_WallFootprint turns a thickness and an axis into four
 * corners, and GL_WallSolid or GL_WallEdge draws the body or its edge lines from those corners and
 * a height. The corners lie at the top, and the body hangs down from them. The footprint must be
 * filled before either drawing call.
 */
#include "view3d/models/walls.h"

#include <gtest/gtest.h>

#include "model_checks.h"

using namespace plenova::view3d::models;
using namespace plenova::view3d::models::testing;
using plenova::view3d::models::MeshPrimitive;

TEST(GLWall, SegmentFootprintFacesAndNormals) {
    WallFootprint fp;
    GL_WallFootprint(200, {0, 0, 3000}, {4000, 0, 3000}, fp);
    // Half the thickness of 200 lies on each side of the axis; corners 0 and 1 are at the start, 2
    // and 3 at the far end.
    ExpectNear(fp.corner[0], {0, -100, 3000});
    ExpectNear(fp.corner[1], {0, 100, 3000});
    ExpectNear(fp.corner[2], {4000, 100, 3000});
    ExpectNear(fp.corner[3], {4000, -100, 3000});

    RecordingMeshSink sink;
    GL_WallSolid(sink, 2000, fp);
    ASSERT_EQ(sink.primitives().size(), 3u);
    EXPECT_EQ(sink.primitives()[0].kind, MeshPrimitive::QuadStrip);
    // The top at 3000 less the height of 2000.
    EXPECT_EQ(sink.bounds().min.z, 1000.0f);
    ExpectNear(sink.primitives()[1].vertices[0].normal, {0, 0, -1});
    ExpectNear(sink.primitives()[2].vertices[0].normal, {0, 0, 1});
    // Each side takes the normal of the edge arriving at its corner: away from the footprint.
    const auto& strip = sink.primitives()[0].vertices;
    const Vec3 expected[] = {{0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}};
    // Four corners make five pairs, the first repeated to close the strip, so normals 0 and 4
    // agree.
    for (int i = 0; i < 5; ++i) ExpectNear(strip[2 * i].normal, expected[i], 1e-4f);
}

TEST(GLWall, RibbonOfSmallHeight) {
    WallFootprint fp;
    GL_WallFootprint(200, {0, 0, 3000}, {4000, 0, 3000}, fp);
    RecordingMeshSink solid;
    GL_WallSolid(solid, 5, fp);
    // At a height of 5 the solid is a single face at the top, with nothing below 3000.
    ASSERT_EQ(solid.primitives().size(), 1u);
    EXPECT_EQ(solid.bounds().min.z, 3000.0f);
    RecordingMeshSink edge;
    GL_WallEdge(edge, 5, fp, WallPosition::First);
    EXPECT_EQ(edge.lines().size(), 3u);  // top: start end and both sides
    for (const auto& l : edge.lines()) EXPECT_EQ(l.a.z, 3000.0f);
}

TEST(GLWall, EdgesByPositionInTheRun) {
    WallFootprint fp;
    GL_WallFootprint(200, {0, 0, 3000}, {4000, 0, 3000}, fp);
    struct Case {
        WallPosition position;
        std::size_t lines;
        bool startEnd, farEnd;
    };
    // verticals (2 at a drawn end) + bottom edges + top edges
    const Case cases[] = {{WallPosition::First, 2 + 3 + 3, true, false},
                          {WallPosition::Last, 2 + 3 + 3, false, true},
                          {WallPosition::Middle, 4, false, false}};
    for (const auto& c : cases) {
        RecordingMeshSink sink;
        GL_WallEdge(sink, 2000, fp, c.position);
        const auto lines = sink.lines();
        EXPECT_EQ(lines.size(), c.lines) << int(c.position);
        bool start = false, far = false;
        for (const auto& l : lines) {
            // Both ends of a line must lie at x = 0, so the long sides, which merely begin or
            // finish there, do not count.
            start |= l.a.x == 0 && l.b.x == 0;
            far |= l.a.x == 4000 && l.b.x == 4000;
        }
        EXPECT_EQ(start, c.startEnd);
        EXPECT_EQ(far, c.farEnd);
    }
}

TEST(GLWall, SlopingSegmentKeepsVerticalSidesAndZeroLengthKeepsTheFootprint) {
    WallFootprint fp;
    GL_WallFootprint(200, {0, 0, 1000}, {4000, 0, 3000}, fp);
    RecordingMeshSink sink;
    GL_WallSolid(sink, 500, fp);
    for (const auto& v : sink.primitives()[0].vertices) EXPECT_NEAR(v.normal.z, 0.0f, 1e-6f);
    // The top rises 2000 over 4000, so its normal leans back towards the start, along (-1, 0, 2).
    EXPECT_GT(sink.primitives()[2].vertices[0].normal.z, 0.0f);
    EXPECT_LT(sink.primitives()[2].vertices[0].normal.x, 0.0f);
    const WallFootprint before = fp;
    // The two points differ in height but not in plan, and that already counts as zero length.
    GL_WallFootprint(200, {50, 50, 0}, {50, 50, 900}, fp);
    EXPECT_EQ(fp.corner, before.corner);
}
