// Transform groups, directions, oriented faces and the plan-outline helpers.

#include <gtest/gtest.h>

#include <cmath>

#include "dxf_test_support.h"
#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {
namespace {

using namespace testing;

// Builds small DXF models in memory and compares the stored corners with values worked out by
// hand. The group tests record vertices between begin and end calls and read them only after
// applyGroups has run. The face tests give the model a reference normal where one matters, add a
// face and read its corner order to learn whether it was turned to agree with that normal. The
// outline tests work on plain arrays and need no model.
void ExpectPoint(const PointXYZ& p, float x, float y, float z, float tol = 1e-3f) {
    EXPECT_NEAR(p.X, x, tol);
    EXPECT_NEAR(p.Y, y, tol);
    EXPECT_NEAR(p.Z, z, tol);
}

// One line (p, p) in a group with the given rotation and origin, after the groups are applied.
PointXYZ Transformed(PointXYZ p, std::array<float, 3> ang, std::array<float, 3> org) {
    DxfModel m;
    const int32_t b = m.openBucket(1);
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(org[0], org[1], org[2]);
    m.Dxf_GroupRotate(ang[0], ang[1], ang[2]);
    // A line is recorded one end at a time, so the same point goes in as vertex 1 and vertex 2 and
    // either end can be read back.
    m.Dxf_LineVertex(b, 1, p.X, p.Y, p.Z);
    m.Dxf_LineVertex(b, 2, p.X, p.Y, p.Z);
    m.Dxf_GroupEnd();
    m.applyGroups();
    return m.bucket(b).Line[0].Vtx[0];
}

// Rotation comes before the origin: (10, 0, 0) turned 90° about Z is (0, 10, 0), then moves to
// (100, 10, 0); the other order would give (0, 110, 0). The last row also fixes X before Z: (100,
// 200, 50) becomes (100, -50, 200) about X, then about (111.6, 6.7, 200) about Z, and the origin
// is added last.
TEST(DxfGroups, TransformTable) {
    const struct {
        PointXYZ in;
        std::array<float, 3> ang, org;
        PointXYZ out;
    } cases[] = {
        {{10, 0, 0}, {0, 0, 90}, {100, 0, 0}, {100, 10, 0}},
        {{0, 1, 0}, {90, 0, 0}, {0, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {90, 0, 0}, {0, 0, 0}, {0, -1, 0}},
        {{1, 0, 0}, {0, 90, 0}, {0, 0, 0}, {0, 0, -1}},
        // A sheet point (u, v, w) with rotation (90, 0, θ) and origin (X1, Y1, h) goes to
        // (X1 + u·cos θ + w·sin θ, Y1 + u·sin θ − w·cos θ, h + v); θ = 30°.
        {{100, 200, 50},
         {90, 0, 30},
         {1000, 2000, 3000},
         {1000 + 100 * 0.8660254f + 50 * 0.5f, 2000 + 100 * 0.5f - 50 * 0.8660254f, 3200}},
    };
    for (const auto& c : cases) {
        // The label packs the angles into one number: 9000 for 90° about Z, 900 about Y, 3090 for
        // the last row. The second and third rows share the label 90.
        SCOPED_TRACE(c.ang[0] + 10 * c.ang[1] + 100 * c.ang[2]);
        const PointXYZ p = Transformed(c.in, c.ang, c.org);
        // Neighbouring floats near 3200 are about 0.00024 apart, so the sheet row needs more room
        // than a table of small coordinates would.
        ExpectPoint(p, c.out.X, c.out.Y, c.out.Z, 2e-3f);
    }
}

// The second line passes through both groups: (100, 0, 0) rises to z = 500 in the inner one, is
// turned to (0, 100, 500) by the outer one and ends at (1000, 100, 500). The first line skips the
// inner step and stays at z = 0.
TEST(DxfGroups, InnerGroupIsAppliedFirst) {
    DxfModel m;
    const int32_t b = m.openBucket(1);
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(1000, 0, 0);
    m.Dxf_GroupRotate(0, 0, 90);
    m.Dxf_LineVertex(b, 1, 100, 0, 0);  // in the outer group only
    m.Dxf_LineVertex(b, 2, 100, 0, 0);
    m.Dxf_GroupBegin();
    m.Dxf_GroupOrigin(0, 0, 500);
    m.Dxf_LineVertex(b, 1, 100, 0, 0);
    m.Dxf_LineVertex(b, 2, 100, 0, 0);
    m.Dxf_GroupEnd();
    m.Dxf_GroupEnd();
    m.applyGroups();
    // Both groups are closed by now, so this is the depth of nesting and not a count of groups
    // still open.
    EXPECT_EQ(m.DxfGroupDepth(), 2);
    ExpectPoint(m.bucket(b).Line[0].Vtx[0], 1000, 100, 0);
    ExpectPoint(m.bucket(b).Line[1].Vtx[0], 1000, 100, 500);
}

TEST(DxfGroups, SettersAndEndOnlyActOnAnOpenGroup) {
    DxfModel m;
    const int32_t b = m.openBucket(1);
    m.Dxf_GroupEnd();  // nothing open: nothing happens
    m.Dxf_GroupBegin();
    m.Dxf_LineVertex(b, 1, 1, 0, 0);
    m.Dxf_LineVertex(b, 2, 1, 0, 0);
    m.Dxf_GroupEnd();
    m.Dxf_GroupOrigin(5, 5, 5);  // closed: ignored
    m.Dxf_GroupRotate(0, 0, 90);
    // Groups are numbered from 1, and the closed group keeps the zeros it started with.
    EXPECT_EQ(m.group(1).OrgX, 0);
    EXPECT_EQ(m.group(1).AngZ, 0);
    m.Dxf_GroupBegin();  // never closed: moves nothing
    m.Dxf_GroupOrigin(100, 0, 0);
    m.Dxf_LineVertex(b, 1, 2, 0, 0);
    m.Dxf_LineVertex(b, 2, 2, 0, 0);
    m.applyGroups();
    // Had the late setters reached the first group, its point would be at (5, 6, 5); had the
    // unclosed group been applied, the second line would start at x = 102.
    ExpectPoint(m.bucket(b).Line[0].Vtx[0], 1, 0, 0);
    ExpectPoint(m.bucket(b).Line[1].Vtx[0], 2, 0, 0);
}

// Angles run counter-clockwise from +X, from point 1 to point 2, and negative ones are wrapped:
// (3, -3) is 315, not -45. Only the difference counts, so (1, 1) to (0, 0) points along (-1, -1)
// and gives 225.
TEST(DxfAngles, DirectionTable) {
    const struct {
        float x1, y1, x2, y2, deg;
    } cases[] = {
        {0, 0, 0, 5, 90}, {0, 0, -5, 0, 180}, {0, 0, 3, -3, 315}, {0, 0, 0.00005f, 0.00005f, 0},
        {0, 0, 5, 0, 0},  {0, 0, 0, -5, 270}, {1, 1, 0, 0, 225},  {0, 0, -3, 3, 135},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Dxf_Angle(c.x1, c.y1, c.x2, c.y2), c.deg, 1e-3) << c.x2 << "," << c.y2;
        // The tiny offset is the one row where the two functions differ: Dxf_Angle treats it as no
        // distance and returns 0, while Dxf_AngleS reports its real 45°. Both sides are the same
        // float literal, so the exact comparison is reliable.
        if (c.x2 != 0.00005f)
            EXPECT_NEAR(Dxf_AngleS(c.x1, c.y1, c.x2, c.y2), c.deg, 1e-3) << c.x2 << "," << c.y2;
    }
    // Equal points have no direction; the answer is exactly 0.
    EXPECT_EQ(Dxf_AngleS(3, 4, 3, 4), 0);
    EXPECT_GT(Dxf_AngleS(0, 0, 0.00005f, 0.00005f), 44.0f);  // no tolerance in single precision
}

// ---------------------------------------------------------------------------------------------
// Faces

std::vector<PointXYZ> Corners(const DxfFaceRec& f) {
    // As vectors, the corners compare in one step with a literal list, so the starting corner
    // counts as well as the winding.
    return {f.Vtx.begin(), f.Vtx.end()};
}

// The corners as passed run counter-clockwise from above, so their normal is +Z. A reference of -Z
// opposes it and the whole list is reversed, which also moves the start to (0, 500, 0). An
// all-zero reference turns nothing.
TEST(DxfFaces, HorizontalFaceFollowsTheReference) {
    const std::vector<PointXYZ> passed = {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}};
    const std::vector<PointXYZ> reversed = {{0, 500, 0}, {1000, 500, 0}, {1000, 0, 0}, {0, 0, 0}};
    const struct {
        std::array<float, 3> ref;
        // Held by reference, so both lists must outlive the table.
        const std::vector<PointXYZ>& want;
    } cases[] = {{{0, 0, -1}, reversed}, {{0, 0, 1}, passed}, {{0, 0, 0}, passed}};
    for (const auto& c : cases) {
        Built t;
        t.model.DxfRefNormal = c.ref;
        Dxf_FaceH(t.model, t.b, 0, 0, 1000, 0, 1000, 500, 0, 500, 0);
        ASSERT_EQ(t.faces().size(), 1u);
        EXPECT_EQ(Corners(t.faces()[0]), c.want) << c.ref[2];
    }
}

// The edge along +X crossed with the edge along +Z gives a normal of -Y. The first reference
// agrees and the order stays; the second opposes it and the list is reversed.
TEST(DxfFaces, UprightFaceFollowsTheReference) {
    Built keep, turn;
    keep.model.setRefNormal(0, -1, 0);
    Dxf_FaceV(keep.model, keep.b, 0, 0, 0, 1000, 0, 2000);
    turn.model.setRefNormal(0, 1, 0);
    Dxf_FaceV(turn.model, turn.b, 0, 0, 0, 1000, 0, 2000);
    EXPECT_EQ(Corners(keep.faces()[0]),
              (std::vector<PointXYZ>{{0, 0, 0}, {1000, 0, 0}, {1000, 0, 2000}, {0, 0, 2000}}));
    EXPECT_EQ(Corners(turn.faces()[0]),
              (std::vector<PointXYZ>{{0, 0, 2000}, {1000, 0, 2000}, {1000, 0, 0}, {0, 0, 0}}));
}

// A zero product with a non-zero reference is the tie the two functions settle differently. The
// first stored corner shows it: (0, 1, 0) is the fourth corner passed, (0, 0, 0) the first.
TEST(DxfFaces, SquareToTheReferenceFace4TurnsAndFace4BKeeps) {
    Built a, b;
    a.model.setRefNormal(1, 0, 0);  // the face's normal is (0, 0, 1): d = 0
    b.model.setRefNormal(1, 0, 0);
    Dxf_Face4(a.model, a.b, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0);
    Dxf_Face4B(b.model, b.b, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0);
    EXPECT_EQ(a.faces()[0].Vtx[0], (PointXYZ{0, 1, 0}));
    EXPECT_EQ(b.faces()[0].Vtx[0], (PointXYZ{0, 0, 0}));
}

// The fourth corner repeats the first. A turn reverses the three real corners and then repeats the
// new first one; reversing the four stored corners instead would leave (0, 0, 0) at the start.
TEST(DxfFaces, TriangleStoresFourCornersAndTurnsAsATriangle) {
    Built keep, turn;
    Dxf_Face3(keep.model, keep.b, 0, 0, 0, 1, 0, 0, 0, 1, 0);
    turn.model.setRefNormal(0, 0, -1);
    Dxf_Face3(turn.model, turn.b, 0, 0, 0, 1, 0, 0, 0, 1, 0);
    EXPECT_EQ(Corners(keep.faces()[0]),
              (std::vector<PointXYZ>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
    EXPECT_EQ(Corners(turn.faces()[0]),
              (std::vector<PointXYZ>{{0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}}));
}

// The normal comes from the first three corners, and here their cross product is zero, so the
// opposing reference has nothing to act on. A reversal would put (0, 0, 0) at index 2 of the first
// face and (2, 0, 0) at index 1 of the second.
TEST(DxfFaces, DegenerateFaceKeepsItsOrder) {
    Built t;
    t.model.setRefNormal(0, 0, -1);
    Dxf_Face4(t.model, t.b, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0);  // corner 2 on corner 1
    Dxf_Face4(t.model, t.b, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0);  // collinear first three
    EXPECT_EQ(t.faces()[0].Vtx[2], (PointXYZ{1, 1, 0}));
    EXPECT_EQ(t.faces()[1].Vtx[1], (PointXYZ{1, 0, 0}));
}

// With a first edge of (10, 0) the cross product of the two edges is 10·y3. A left turn gives -1
// even at 0.4, but a right turn of the same size counts as straight and only the one of 10 gives
// 1.
TEST(DxfOutline, TurnSignTable) {
    const struct {
        float x3, y3;
        int16_t sign;
    } cases[] = {{10, 10, -1}, {20, 0, 0}, {20, 0.04f, -1}, {20, -0.04f, 0}, {20, -1, 1}};
    for (const auto& c : cases) EXPECT_EQ(Dxf_TurnSign(0, 0, 10, 0, c.x3, c.y3), c.sign) << c.y3;
}

TEST(DxfOutline, CounterClockwiseOutlineIsReversed) {
    std::vector<float> x = {0, 1, 1, 0}, y = {0, 0, 1, 1}, z = {1, 2, 3, 4};
    EXPECT_EQ(Dxf_OrientOutline(x, y, 4, z), -1);
    // These x values read the same backwards, so the reversal shows in y and z.
    EXPECT_EQ(x, (std::vector<float>{0, 1, 1, 0}));
    EXPECT_EQ(y, (std::vector<float>{1, 1, 0, 0}));
    EXPECT_EQ(z, (std::vector<float>{4, 3, 2, 1}));
    // The outline is clockwise after the first call, so a second one returns 0 and leaves the
    // arrays alone.
    EXPECT_EQ(Dxf_OrientOutline(x, y, 4), 0);
    EXPECT_EQ(y, (std::vector<float>{1, 1, 0, 0}));
    EXPECT_EQ(Dxf_OrientOutline(x, y, 0), 0);
}

// Corners go left and right of the start, then right and left of the end, 50 to either side. A
// drift of 8 over 3000 still counts as parallel to the axis: the offset is purely across it,
// giving 8 - 50 = -42 and 8 + 50 = 58. A true perpendicular would shift x by about 0.13, far
// beyond the tolerance. On the diagonal the offset is 50·sin 45° = 35.355.
TEST(DxfOutline, BarCornersTable) {
    const struct {
        float x2, y2;
        float cx[4], cy[4];
    } cases[] = {
        {3000, 8, {0, 0, 3000, 3000}, {50, -50, -42, 58}},
        {8, 3000, {-50, 50, 58, -42}, {0, 0, 3000, 3000}},
        {3000,
         3000,
         {-35.355f, 35.355f, 3035.355f, 2964.645f},
         {35.355f, -35.355f, 2964.645f, 3035.355f}},
    };
    for (const auto& c : cases) {
        float cx[4], cy[4];
        Dxf_BarCorners(cx, cy, 0, 0, c.x2, c.y2, 50, 0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(cx[i], c.cx[i], 1e-3) << c.x2 << "," << c.y2 << " corner " << i + 1;
            EXPECT_NEAR(cy[i], c.cy[i], 1e-3) << c.x2 << "," << c.y2 << " corner " << i + 1;
        }
    }
}

// The face operations that no export path calls: the rectangle of two plan corners, the
// plan triangle (its first corner repeated) and the face with attribute words, which has no
// corners of its own; and the 3D length.
TEST(DxfFaces, UnusedFaceOperations) {
    {
        Built w, d;
        w.model.setRefNormal(0, 0, -1);
        d.model.setRefNormal(0, 0, -1);
        Dxf_FaceHRect(w.model, w.b, 0, 0, 1000, 500, 200);
        Dxf_FaceH(d.model, d.b, 0, 0, 1000, 0, 1000, 500, 0, 500, 200);
        ASSERT_EQ(w.faces().size(), 1u);
        EXPECT_EQ(Corners(w.faces()[0]), Corners(d.faces()[0]));
        // The literal list keeps the comparison above from passing when both functions are wrong
        // in the same way.
        EXPECT_EQ(Corners(w.faces()[0]),
                  (std::vector<PointXYZ>{{0, 500, 200}, {1000, 500, 200}, {1000, 0, 200},
                                         {0, 0, 200}}));  // turned to face down
    }
    {
        Built t;
        Dxf_FaceH3(t.model, t.b, 0, 0, 1000, 0, 0, 500, 300);
        ASSERT_EQ(t.faces().size(), 1u);
        EXPECT_EQ(Corners(t.faces()[0]),
                  (std::vector<PointXYZ>{{0, 0, 300}, {1000, 0, 300}, {0, 500, 300}, {0, 0, 300}}));
    }
    {
        Built t;
        // An ordinary face goes in first, to show that the attribute words stay with the face they
        // were given to.
        Dxf_Face3(t.model, t.b, 0, 0, 0, 1, 0, 0, 0, 1, 0);
        t.model.Dxf_FaceAdd(t.b, 7, 1, 2, 3, 4);
        ASSERT_EQ(t.faces().size(), 2u);
        EXPECT_EQ(t.faces()[1].FaceKind, 7);
        EXPECT_EQ(t.faces()[1].FaceAttr, (std::array<int32_t, 4>{1, 2, 3, 4}));
        for (const PointXYZ& p : t.faces()[1].Vtx) EXPECT_EQ(p, (PointXYZ{0, 0, 0}));
        EXPECT_EQ(t.faces()[0].FaceKind, 0);  // faces of the builders carry none
    }
    EXPECT_DOUBLE_EQ(Dxf_Length3D(3, 4, 12), 13);
}

}  // namespace
}  // namespace plenova::exports::dxf
