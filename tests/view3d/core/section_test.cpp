/*
 * Checks how section planes are built from a line or a level, which side of them survives, and
 * which of them are active for a given display list. GL_ClipPlaneUpdate turns a plane's two end
 * points into an equation; GL_ClipCommand sets planes, switches and the drag mode by command name,
 * placing new planes from the camera's centre and limits. ActiveClipPlanes then reads the
 * resulting set, so the tests run commands first and query afterwards.
 */
#include "view3d/core/section.h"

#include <gtest/gtest.h>

namespace plenova::view3d::core {
namespace {

// A positive result means the point is kept, a negative one that it is cut, and zero that it lies
// on the plane. The tests rely on the sign, not on the size.
double Side(const GLClipPlaneRec& p, float x, float y, float z = 0) {
    return p.PlaneEq[0] * x + p.PlaneEq[1] * y + p.PlaneEq[2] * z + p.PlaneEq[3];
}

CameraState BoxCamera() {
    // Limits of a 20 m × 10 m × 6 m page centred on (10000, 5000, 3000).
    CameraState cam;
    // The limits lie 1000 outside the page on every side, so the x range is 22000 wide, the width
    // the section line's offset is computed from.
    cam.GL_CenterX = 10000, cam.GL_CenterY = 5000, cam.GL_CenterZ = 3000;
    cam.GL_LimitMin = {-1000, -1000, -1000};
    cam.GL_LimitMax = {21000, 11000, 7000};
    return cam;
}

TEST(SectionPlane, KeepsTheLeftOfItsLineAndCutsTheRight) {
    GLClipSetRec set;
    GLClipPlaneRec& p = set.ClipPlane[1];
    p.PlaneFlg = -1;
    p.PlaneSide = -1;
    p.PlaneX = {0, 1000, 0, 0};
    p.PlaneY = {500, 500, 0, 0};
    GL_ClipPlaneUpdate(set, 1);
    EXPECT_EQ(p.PlaneEq[2], 0);
    EXPECT_GT(Side(p, 300, 900), 0);  // left of +X: kept
    EXPECT_LT(Side(p, 300, 100), 0);  // right: cut
    // The point lies far beyond the line's end at x = 1000: the plane is unbounded and does not
    // stop at the end points.
    EXPECT_NEAR(Side(p, 12345, 500), 0, 1e-6);
    // Point 2 lies on the cut side.
    EXPECT_FLOAT_EQ(p.PlaneY[2], 500 - 1000);
}

TEST(SectionPlane, LineThroughTheOriginHasNoOffset) {
    GLClipSetRec set;
    GLClipPlaneRec& p = set.ClipPlane[1];
    p.PlaneSide = -1;
    p.PlaneX = {-100, 100, 0, 0};
    p.PlaneY = {-100, 100, 0, 0};
    GL_ClipPlaneUpdate(set, 1);
    EXPECT_EQ(p.PlaneEq[3], 0);
    EXPECT_GT(Side(p, -10, 10), 0);
}

// Equal end points give no direction to derive a normal from. The expected fallback is the fixed
// normal (0, -1), which keeps the equation finite.
TEST(SectionPlane, ZeroLengthLineGivesAPlaneFacingSouth) {
    GLClipSetRec set;
    GLClipPlaneRec& p = set.ClipPlane[2];
    p.PlaneX = {5, 5, 0, 0};
    p.PlaneY = {5, 5, 0, 0};
    GL_ClipPlaneUpdate(set, 2);
    EXPECT_EQ(p.PlaneEq[0], 0);
    EXPECT_EQ(p.PlaneEq[1], -1);
}

TEST(SectionTools, SectionLineAcrossTheViewCutsTheNearSide) {
    SectionState s;
    const CameraState cam = BoxCamera();
    GL_ClipCommand(s, cam, "ClippingLineInput");
    const GLClipSetRec& set = s.GL_ClipSet;
    EXPECT_EQ(set.ClipMode, 2);
    EXPECT_NE(set.ClipPlane[1].PlaneFlg, 0);
    EXPECT_EQ(set.ClipPlane[2].PlaneFlg, 0);
    // Cut to the limits in x; y0 = centre y - 0.1 · 22000.
    EXPECT_FLOAT_EQ(set.ClipPlane[1].PlaneX[0], -1000);
    EXPECT_FLOAT_EQ(set.ClipPlane[1].PlaneX[1], 21000);
    EXPECT_NEAR(set.ClipPlane[1].PlaneY[0], 2800, 0.01);
    // Seen from the south (azimuth 0) the part towards the viewer is cut.
    EXPECT_LT(Side(set.ClipPlane[1], 10000, 1000), 0);
    EXPECT_GT(Side(set.ClipPlane[1], 10000, 9000), 0);
}

TEST(SectionTools, SlabKeeps4000AroundTheLine) {
    SectionState s;
    GL_ClipCommand(s, BoxCamera(), "ClippingLineInput2");
    const GLClipSetRec& set = s.GL_ClipSet;
    // A point has to pass both planes. They stand 2000 either side of y = 2800, at 800 and 4800,
    // and the probes stay 10 off those edges so that rounding can't tip them.
    auto kept = [&](float y) {
        return Side(set.ClipPlane[1], 10000, y) >= 0 && Side(set.ClipPlane[2], 10000, y) >= 0;
    };
    EXPECT_TRUE(kept(2800));
    EXPECT_TRUE(kept(2800 + 1990));
    EXPECT_TRUE(kept(2800 - 1990));
    EXPECT_FALSE(kept(2800 + 2010));
    EXPECT_FALSE(kept(2800 - 2010));
}

TEST(SectionTools, LevelPlanesDeleteAndSwitches) {
    SectionState s;
    const CameraState cam = BoxCamera();
    InitClipListFlags(s.GL_ClipSet);
    GLClipSetRec& set = s.GL_ClipSet;
    GL_ClipCommand(s, cam, "ClippingLevelInput2");
    EXPECT_EQ(set.ClipLevelH[0], 2000);
    EXPECT_EQ(set.ClipLevelH[1], 4000);
    // The single level replaces the pair: the lower plane is switched off and the upper one moves
    // to 3000, the camera's centre height.
    GL_ClipCommand(s, cam, "ClippingLevelInput");
    EXPECT_EQ(set.ClipLevelFlg[0], 0);
    EXPECT_NE(set.ClipLevelFlg[1], 0);
    EXPECT_EQ(set.ClipLevelH[1], 3000);

    int count = 0;
    auto planes = ActiveClipPlanes(set, ListObjects, count);
    ASSERT_EQ(count, 1);
    // The only active plane comes first in the result although its glIndex is 5, so the array
    // position must not be taken for the plane number. Its equation keeps what lies below: z =
    // 2000 gives 1000, z = 4000 gives -1000.
    EXPECT_EQ(planes[0].glIndex, 5);
    EXPECT_EQ(planes[0].eq, (std::array<double, 4>{0, 0, -1, 3000}));

    GL_ClipCommand(s, cam, "ClippingEdgeSw");  // edges no longer cut
    ActiveClipPlanes(set, ListEdges, count);
    EXPECT_EQ(count, 0);

    GL_ClipCommand(s, cam, "ClippingLevelMove");
    EXPECT_EQ(s.GL_ClipDragMode, "UD");
    // Deleting the planes also disarms the pending "UD" drag, which would otherwise have no plane
    // left to move.
    GL_ClipCommand(s, cam, "ClippingLineDelete");
    EXPECT_EQ(s.GL_ClipDragMode, "");
    EXPECT_EQ(set.ClipMode, 0);
    EXPECT_EQ(set.ClipLevelFlg[1], 0);
    // On again with no plane: the section is on but cuts nothing.
    GL_ClipCommand(s, cam, "ClippingOnOff");
    EXPECT_EQ(set.ClipMode, 2);
    ActiveClipPlanes(set, ListObjects, count);
    EXPECT_EQ(count, 0);
    GL_ClipCommand(s, cam, "ClippingOnOff");
    EXPECT_EQ(set.ClipMode, 0);
}

}  // namespace
}  // namespace plenova::view3d::core
