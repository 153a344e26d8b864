/*
 * Checks the sides, faces and edge lines built from a plan outline with one height per point.
 * Outline arrays go through GL_PrismSolid or GL_PrismEdge into a recording sink, and the tests
 * read back its primitives, normals or line segments. In these calls mode 3 gives the sides, the
 * top and the bottom in that order, mode 2 the sides alone and mode 1 the two faces alone, so the
 * primitive indexes used below depend on the mode. A thickness of 0 carries the body down to the
 * base height.
 */
#include "view3d/models/prisms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model_checks.h"

using namespace plenova::view3d::models;
using namespace plenova::view3d::models::testing;
using plenova::view3d::models::MeshPrimitive;

namespace {

// x and y run in parallel, one entry per corner; the last corner joins back to the first without
// being repeated.
struct Outline {
    std::vector<float> x, y;
};
const Outline kBox{{0, 1000, 1000, 0}, {0, 0, 1000, 1000}};
// The square of kBox walked clockwise, so normals derived from the point order alone would turn
// inwards.
const Outline kBoxCw{{0, 0, 1000, 1000}, {0, 1000, 1000, 0}};
// The corner at (1000, 1000) points inwards, which makes this outline concave.
const Outline kL{{0, 2000, 2000, 1000, 1000, 0}, {0, 0, 1000, 1000, 2000, 2000}};

}  // namespace

TEST(GLPrismSolid, ClosedBoxHasOutwardNormalsInEitherWinding) {
    for (const Outline* o : {&kBox, &kBoxCw}) {
        RecordingMeshSink sink;
        const std::vector<float> H(4, 3000.0f);
        GL_PrismSolid(sink, 3, o->x, o->y, 0, H, 0, false);
        ASSERT_EQ(sink.primitives().size(), 3u);
        EXPECT_EQ(sink.primitives()[0].kind, MeshPrimitive::Quads);
        // Flat sides share no corners: 4 sides × 4 corners = 16, against 10 for the smooth strip.
        EXPECT_EQ(sink.primitives()[0].vertices.size(), 16u);
        ExpectNear(sink.primitives()[1].vertices[0].normal, {0, 0, 1});
        ExpectNear(sink.primitives()[2].vertices[0].normal, {0, 0, -1});
        for (const auto& v : sink.primitives()[0].vertices) EXPECT_EQ(v.normal.z, 0.0f);
        ExpectOutwardNormals(sink, {500, 500, 1500});
    }
}

TEST(GLPrismSolid, ThinSlabShowsOnlyItsTop) {
    const std::vector<float> H(4, 3000.0f);
    // Both values are too thin for sides or an underside, yet neither may be treated like 0, which
    // means a closed body.
    for (float t : {5.0f, -2.0f}) {
        RecordingMeshSink solid, edge, vertical;
        GL_PrismSolid(solid, 3, kBox.x, kBox.y, 0, H, t, false);
        ASSERT_EQ(solid.primitives().size(), 1u);
        EXPECT_EQ(solid.primitives()[0].kind, MeshPrimitive::Polygon);
        GL_PrismEdge(edge, false, kBox.x, kBox.y, 0, H, t);
        EXPECT_EQ(edge.lines().size(), 4u);
        for (const auto& l : edge.lines()) EXPECT_EQ(l.a.z, 3000.0f);
        GL_PrismEdge(vertical, true, kBox.x, kBox.y, 0, H, t);
        // The flag adds four lines to the four along the top.
        EXPECT_EQ(vertical.lines().size(), 8u);
    }
    RecordingMeshSink closed;
    GL_PrismEdge(closed, true, kBox.x, kBox.y, 0, H, 0);
    // Four bottom edges, four top edges and four uprights.
    EXPECT_EQ(closed.lines().size(), 12u);
}

TEST(GLPrismSolid, SlopedSlabHangsItsThicknessUnderEveryPoint) {
    const std::vector<float> H{1000, 1000, 2000, 2000};
    RecordingMeshSink sink;
    // The base of -999 must have no effect once a thickness is given: the underside lies at 1000 -
    // 150 = 850 and 2000 - 150 = 1850.
    GL_PrismSolid(sink, 3, kBox.x, kBox.y, -999, H, 150, false);
    const auto& bottom = sink.primitives()[2].vertices;
    ASSERT_EQ(bottom.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(bottom[i].position.z, H[i] - 150);
    // The top follows the slope; its normal leans back from the rise.
    const Vec3 n = sink.primitives()[1].vertices[0].normal;
    // The top climbs 1000 over 1000 towards +y, so the normal is about (0, -0.71, 0.71).
    EXPECT_GT(n.z, 0.0f);
    EXPECT_LT(n.y, 0.0f);
}

TEST(GLPrismSolid, LShapeIsSplitIntoFansRepeatedAtTheBottom) {
    const std::vector<float> H(6, 3000.0f);
    RecordingMeshSink sink;
    GL_PrismSolid(sink, 1, kL.x, kL.y, 500, H, 0, false);
    ASSERT_EQ(sink.count(MeshPrimitive::TriangleFan),
              2u);  // the L-shape is one fan, top and bottom
    const auto& top = sink.primitives()[0];
    const auto& bottom = sink.primitives()[1];
    ASSERT_EQ(top.vertices.size(), bottom.vertices.size());
    for (std::size_t i = 0; i < top.vertices.size(); ++i) {
        EXPECT_EQ(top.vertices[i].position.x, bottom.vertices[i].position.x);
        EXPECT_NEAR(top.vertices[i].position.z, 3000.0f, 1e-2f);
        EXPECT_EQ(bottom.vertices[i].position.z, 500.0f);
    }
    ExpectNear(bottom.vertices[0].normal, {0, 0, -1});
    // The top's area is the L's: 3,000,000 mm².
    double area = 0;
    for (const auto& t : sink.triangles()) {
        // Keeps the top at 3000 and drops the bottom at 500. Lengths cannot cancel, so a triangle
        // laid across the notch would push the sum above 2,000,000 + 1,000,000.
        if (t.a.z > 1000)
            area += plenova::geometry::Length(plenova::geometry::Cross(t.b - t.a, t.c - t.a)) / 2;
    }
    EXPECT_NEAR(area, 3.0e6, 1.0);
}

TEST(GLPrismSolid, SmoothSidesTakeTheNormalOfTheSideArrivingAtEachPoint) {
    const std::vector<float> H(4, 1000.0f);
    RecordingMeshSink sink;
    GL_PrismSolid(sink, 2, kBox.x, kBox.y, 0, H, 0, true);
    ASSERT_EQ(sink.primitives().size(), 1u);
    const auto& v = sink.primitives()[0].vertices;
    // Pair p starts at index 2p, so v[2] belongs to the second point and v[8] to the repeat of the
    // first.
    ASSERT_EQ(v.size(), 10u);  // 4 points and the closing pair
    // Point 1 (0, 0) is reached by the side from (0, 1000): its outward normal is −X.
    ExpectNear(v[0].normal, {-1, 0, 0});
    ExpectNear(v[2].normal, {0, -1, 0});  // point 2 reached along the bottom side
    ExpectNear(v[8].normal, {-1, 0, 0});
}

TEST(GLPrismSolid, ShortOrMismatchedArraysBuildOnlyWhatTheyHold) {
    RecordingMeshSink sink;
    // One point encloses nothing; in the second call the shortest array, H, sets the limit.
    const std::vector<float> one{5}, H{100, 200};
    GL_PrismSolid(sink, 3, one, one, 0, H, 0, false);
    GL_PrismSolid(sink, 3, kBox.x, kBox.y, 0, H, 0, false);  // heights for two points: one side
    EXPECT_EQ(sink.misuse(), 0);
    EXPECT_LE(sink.vertexCount(), 8u);
}

// Outlines longer than the builders keep on the stack: every side, face point and edge is
// still there, and the edges come in outline order (bottom, top, upright at each point).
TEST(GLPrismSolid, ManySidedOutlines) {
    const int n = 150;
    std::vector<float> x(n), y(n), H(n, 2000.0f);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * i / n;
        x[i] = float(1000 * std::cos(a));
        y[i] = float(1000 * std::sin(a));
    }
    RecordingMeshSink smooth;
    GL_PrismSolid(smooth, 3, x, y, 0, H, 0, true);
    ASSERT_EQ(smooth.primitives().size(), 3u);
    EXPECT_EQ(smooth.primitives()[0].vertices.size(), 2u * (n + 1));
    EXPECT_EQ(smooth.primitives()[1].vertices.size(), std::size_t(n));
    EXPECT_EQ(smooth.primitives()[2].vertices.size(), std::size_t(n));
    EXPECT_EQ(smooth.primitives()[2].vertices[n - 1].position.x, x[n - 1]);
    ExpectOutwardNormals(smooth, {0, 0, 1000});

    RecordingMeshSink edges;
    GL_PrismEdge(edges, true, x, y, 0, H, 0);
    const auto lines = edges.lines();
    ASSERT_EQ(lines.size(), 3u * n);
    for (int i = 0; i < n; ++i) {
        // Wraps the last edge back to the start: for i = 149, k is 0.
        const int k = (i + 1) % n;
        EXPECT_EQ(lines[3 * i].a, (Vec3{x[i], y[i], 0}));
        EXPECT_EQ(lines[3 * i].b, (Vec3{x[k], y[k], 0}));
        EXPECT_EQ(lines[3 * i + 1].a, (Vec3{x[i], y[i], 2000}));
        EXPECT_EQ(lines[3 * i + 1].b, (Vec3{x[k], y[k], 2000}));
        EXPECT_EQ(lines[3 * i + 2].a, (Vec3{x[i], y[i], 0}));
        EXPECT_EQ(lines[3 * i + 2].b, (Vec3{x[i], y[i], 2000}));
    }
    EXPECT_EQ(edges.misuse(), 0);
}
