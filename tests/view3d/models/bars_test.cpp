/*
 * Checks the solid and edge builders for bars, cylinders and polygon sections that run between two
 * points in space. Each test draws into a recording sink and then inspects the primitives, lines,
 * normals and bounds it collected, so no graphics context is needed. Several checks index the
 * primitives by position and so rely on the drawing order: sides first, then the base cap, then
 * the top cap. A builder that emits its parts in another order fails here even if the picture is
 * the same.
 */
#include "view3d/models/bars.h"

#include <gtest/gtest.h>

#include <vector>

#include "model_checks.h"

using namespace plenova::view3d::models;
using namespace plenova::view3d::models::testing;
using plenova::view3d::models::MeshPrimitive;

namespace {

// An L-shaped section in counter-clockwise order; its inward corner at (1000, 1000) makes the caps
// concave.
const std::vector<float> kLx{0, 2000, 2000, 1000, 1000, 0};
const std::vector<float> kLy{0, 0, 1000, 1000, 2000, 2000};

}  // namespace

// All builders share one sink, so a single stray primitive from any of them fails the final check.
TEST(LeaningBars, NothingForCoincidentPointsInAnyBuilder) {
    const Vec3 p{100, 100, 100};
    const std::vector<float> dx{-100, 100, 100, -100}, dy{-100, -100, 100, 100};
    RecordingMeshSink sink;
    GL_BoxSolid(sink, true, 200, 300, p, p);
    GL_BoxEdge(sink, 200, 300, p, p);
    // Width 0 alone would give one line, as the next test shows; with coincident points even that
    // must be absent.
    GL_BoxSolid(sink, true, 0, 300, p, p);  // not even the line
    GL_CylSolid(sink, true, 100, 100, 100, 100, p, p, 6);
    GL_CylEdge(sink, 100, 100, 100, 100, p, p, 6);
    GL_PolySolid(sink, true, dx, dy, 4, p, p);
    GL_PolyEdge(sink, dx, dy, 4, p, p);
    EXPECT_TRUE(sink.emptyOutput());
}

TEST(LeaningBars, BarOfNoWidthOrDepthIsOneLine) {
    // The pair (-1, 5) shows that a negative width is treated like zero.
    for (auto [w, d] : {std::pair{0.0f, 400.0f}, std::pair{200.0f, 0.0f}, std::pair{-1.0f, 5.0f}}) {
        RecordingMeshSink solid, edge;
        GL_BoxSolid(solid, true, w, d, {0, 0, 0}, {0, 0, 1000});
        GL_BoxEdge(edge, w, d, {0, 0, 0}, {0, 0, 1000});
        EXPECT_EQ(solid.lines().size(), 1u);
        // Together with the line count this proves that the line is the whole output, with no
        // degenerate faces beside it.
        EXPECT_EQ(solid.primitives().size(), 1u);
        EXPECT_EQ(edge.lines().size(), 1u);
    }
}

TEST(LeaningBars, BarLeaningTowardsXKeepsItsWidthAlongYAndSquareCaps) {
    const Vec3 p1{0, 0, 0}, p2{1000, 0, 3000};
    RecordingMeshSink sink;
    GL_BoxSolid(sink, true, 200, 400, p1, p2);
    ASSERT_EQ(sink.count(MeshPrimitive::Quads), 1u);
    ASSERT_EQ(sink.count(MeshPrimitive::Polygon), 2u);
    const auto b = sink.bounds();
    EXPECT_NEAR(b.min.y, -100.0f, 1e-3f);  // width 200 along Y
    EXPECT_NEAR(b.max.y, 100.0f, 1e-3f);
    const Vec3 axis = (p2 - p1) / plenova::geometry::Length(p2 - p1);
    // The base cap lies square to the axis (not horizontal): every corner's offset from P1 is
    // square to the axis and the depth 400 lies across the axis in the X–Z plane.
    for (const auto& v : sink.primitives()[1].vertices) {
        EXPECT_NEAR(plenova::geometry::Dot(v.position - p1, axis), 0.0f, 1e-2f);
        // With P1 at the origin this is the distance from the axis within the X–Z plane. A corner
        // near (189.7, ±100, -63.2) gives 189.7·0.949 + 63.2·0.316 ≈ 200, half the depth.
        EXPECT_NEAR(std::fabs(v.position.x * axis.z - v.position.z * axis.x), 200.0f, 1e-2f);
    }
    ExpectNear(sink.primitives()[1].vertices[0].normal, -axis, 1e-4f);
    ExpectOutwardNormals(sink, (p1 + p2) / 2.0f);

    RecordingMeshSink edges;
    GL_BoxEdge(edges, 200, 400, p1, p2);
    // Four edges round each end and four along the bar.
    EXPECT_EQ(edges.lines().size(), 12u);
}

TEST(LeaningBars, PolygonSectionTurnsWithTheLean) {
    // Section point (DX, DY) = (300, 0): leaning towards −Y it keeps its plan place, towards +X
    // it turns a quarter turn counter-clockwise to about (0, 300).
    const std::vector<float> dx{300, 0, -300}, dy{0, 300, 0};
    struct Case {
        Vec3 top;
        Vec3 firstBase;
    };
    const Case cases[] = {{{0, -10, 3000}, {300, 0, 0}}, {{10, 0, 3000}, {0, 300, 0}}};
    for (const auto& c : cases) {
        RecordingMeshSink sink;
        GL_PolySolid(sink, false, dx, dy, 3, {0, 0, 0}, c.top);
        // The lean is 1 in 300, so tilting the section moves a point 300 from the axis by about 1
        // at most, which the tolerance of 1.5 allows.
        ExpectNear(sink.primitives()[0].vertices[0].position, c.firstBase, 1.5f);
    }
}

TEST(LeaningBars, PolygonSidesPointOutwardInBothWindingsAndConcaveCapsAreFans) {
    for (bool reversed : {false, true}) {
        std::vector<float> dx{-500, 500, 500, -500}, dy{-300, -300, 300, 300};
        // Reversing both arrays keeps the same corners but turns the winding round, so normals
        // taken blindly from the point order would point inward.
        if (reversed) {
            std::reverse(dx.begin(), dx.end());
            std::reverse(dy.begin(), dy.end());
        }
        RecordingMeshSink sink;
        GL_PolySolid(sink, true, dx, dy, 4, {0, 0, 0}, {0, 0, 1000});
        ExpectOutwardNormals(sink, {0, 0, 500});
        RecordingMeshSink edges;
        GL_PolyEdge(edges, dx, dy, 4, {0, 0, 0}, {0, 0, 1000});
        EXPECT_EQ(edges.lines().size(), 12u);
    }
    RecordingMeshSink l;
    GL_PolySolid(l, true, kLx, kLy, 6, {0, 0, 0}, {0, 0, 1000});
    EXPECT_EQ(l.count(MeshPrimitive::Polygon), 0u);
    EXPECT_GE(l.count(MeshPrimitive::TriangleFan), 2u);
    EXPECT_EQ(l.count(MeshPrimitive::Quads), 1u);  // the sides are unaffected
    // Six sides of four vertices each, all in one primitive.
    EXPECT_EQ(l.primitives()[0].vertices.size(), 24u);
    // A count beyond the arrays is cut to what they hold.
    RecordingMeshSink cut;
    GL_PolyEdge(cut, kLx, kLy, 300, {0, 0, 0}, {0, 0, 1000});
    // The count of 300 falls to 6 points: 6 base edges, 6 top edges and 6 along the length.
    EXPECT_EQ(cut.lines().size(), 18u);
}

TEST(LeaningBars, HexagonalCylinderWithSmoothSidesAndFlatCaps) {
    RecordingMeshSink sink;
    GL_CylSolid(sink, true, 300, 300, 300, 300, {0, 0, 0}, {0, 0, 2000}, 6);
    ASSERT_EQ(sink.primitives().size(), 3u);
    EXPECT_EQ(sink.primitives()[0].kind, MeshPrimitive::QuadStrip);
    // Seven pairs for six sides, because the strip repeats its first pair to close the ring.
    EXPECT_EQ(sink.primitives()[0].vertices.size(), 14u);
    EXPECT_EQ(sink.shade(), plenova::view3d::models::ShadeModel::Smooth);
    ExpectNear(sink.primitives()[1].vertices[0].normal, {0, 0, -1});
    ExpectNear(sink.primitives()[2].vertices[0].normal, {0, 0, 1});
    EXPECT_EQ(sink.primitives()[1].vertices.size(), 6u);
    RecordingMeshSink edges;
    GL_CylEdge(edges, 300, 300, 300, 300, {0, 0, 0}, {0, 0, 2000}, 6);
    // Two rings of six make 12; lines along the sides would bring it to 18.
    EXPECT_EQ(edges.lines().size(), 12u);
    RecordingMeshSink none;  // no sides: nothing instead of a division by zero
    GL_CylSolid(none, true, 300, 300, 300, 300, {0, 0, 0}, {0, 0, 2000}, 0);
    EXPECT_TRUE(none.emptyOutput());
}
