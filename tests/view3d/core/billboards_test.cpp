#include "view3d/core/billboards.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view3d/core/walkthrough.h"

namespace plenova::view3d::core {
namespace {

using geometry::Vec3;

// A page with one billboard of picture 1 whose base runs from (x1, y1) to (x2, y2), 2 m high.
document::PageData PageWithBillboard(int16_t style, float x1, float y1, float x2, float y2) {
    document::ZukeiData z;
    z.Syu = 10;
    z.ShowFlg = -1;
    z.GazouNo = 1;
    z.TextureStyle = style;
    z.PointNum = 2;
    z.X.redim(1, 2);
    z.Y.redim(1, 2);
    z.Takasa.redim(1, 2);
    z.X(1) = x1, z.Y(1) = y1, z.X(2) = x2, z.Y(2) = y2;
    z.Takasa(2) = 2000;
    document::PageData page;
    page.ZuCount = 1;
    page.Zu.redim(1, 1);
    page.Zu(1) = z;
    page.ObjCount = 1;
    page.ObjList.redim(1, 1);
    page.ObjList(1).Kind = document::ObjectKind::Zukei;
    page.ObjList(1).No = 1;
    return page;
}

document::Document OnePicture() {
    document::Document doc;
    doc.TextureNum = 1;
    doc.TextureList.redim(1, 1);
    return doc;
}

// How a placed billboard shows through `cam`: whether its face (the side of normal (-1, 0, 0)
// of its quad, turned by its angle) looks towards the eye, and whether its local +y edge, where
// the quad puts the picture's left edge, stands left of its -y edge on the screen.
struct Seen {
    bool front = false;
    bool leftEdgeLeft = false;
};

Seen SeenThrough(const CameraState& cam, const BillboardPlacement& b) {
    const geometry::Mat4 mv = ModelViewMatrix(cam);
    const float c = b.angle * 3.14159265f / 180;
    const Vec3 centre{b.base.x, b.base.y, b.base.z + b.height / 2};
    const Vec3 normal{-std::cos(c), -std::sin(c), 0};
    const Vec3 localY{-std::sin(c), std::cos(c), 0};
    const Vec3 p = mv.transformPoint(centre);
    const Vec3 n = mv.transformDirection(normal);
    // The eye sits at the origin of eye space.
    Seen s;
    s.front = n.x * -p.x + n.y * -p.y + n.z * -p.z > 0;
    const auto screenX = [&](const Vec3& world) {
        const Vec3 e = mv.transformPoint(world);
        return e.x / -e.z;
    };
    const float w = b.width / 2;
    s.leftEdgeLeft =
        screenX({centre.x + localY.x * w, centre.y + localY.y * w, centre.z}) <
        screenX({centre.x - localY.x * w, centre.y - localY.y * w, centre.z});
    return s;
}

// A billboard turned to the viewer faces the eye and reads left to right in the orbit view and
// in the walk view taken from the same line of sight (the walk camera made from the orbit
// camera, as the switch to the walk view makes it): both views turn it the same way.
TEST(Billboards, FacingTheViewerReadsTheSameInTheOrbitAndTheWalkView) {
    const document::Document doc = OnePicture();
    const document::PageData page = PageWithBillboard(1, 3000, 4000, 5000, 4000);
    const struct {
        double rotZ, rotX;
    } views[] = {{0, -60}, {30, -75}, {135, -45}, {-100, -80}, {250, -30}};
    for (const auto& v : views) {
        SCOPED_TRACE("RotZ " + std::to_string(v.rotZ) + " RotX " + std::to_string(v.rotX));
        CameraState orbit;
        orbit.GL_CenterX = 1000, orbit.GL_CenterY = 2000;
        orbit.GL_RotZ = v.rotZ, orbit.GL_RotX = v.rotX;
        orbit.GL_Distance = 40000;
        const std::vector<BillboardPlacement> inOrbit = GL_Billboards(doc, page, orbit);
        ASSERT_EQ(inOrbit.size(), 1u);
        const Seen fromOrbit = SeenThrough(orbit, inOrbit[0]);
        EXPECT_TRUE(fromOrbit.front);
        EXPECT_TRUE(fromOrbit.leftEdgeLeft);

        CameraState walk = orbit;
        walk.GL_WalkMode = 1;
        PageViewData views;
        GL_SaveWalkView(walk, views);
        CameraFromViewpoint(walk, views.Vp(0));
        const std::vector<BillboardPlacement> inWalk = GL_Billboards(doc, page, walk);
        ASSERT_EQ(inWalk.size(), 1u);
        const Seen fromWalk = SeenThrough(walk, inWalk[0]);
        EXPECT_TRUE(fromWalk.front);
        EXPECT_TRUE(fromWalk.leftEdgeLeft);
        EXPECT_NEAR(std::remainder(inWalk[0].angle - inOrbit[0].angle, 360.0), 0, 0.01);
    }
}

// In the walk view the picture turns with the eye walking round it: from every side it faces
// the eye and reads left to right.
TEST(Billboards, FacingTheViewerFacesTheWalkingEyeFromEverySide) {
    const document::Document doc = OnePicture();
    const document::PageData page = PageWithBillboard(1, -1000, 0, 1000, 0);
    for (int deg = 0; deg < 360; deg += 45) {
        SCOPED_TRACE("eye at " + std::to_string(deg) + " degrees");
        const float a = deg * 3.14159265f / 180;
        CameraState walk;
        walk.GL_WalkMode = 1;
        walk.GL_EyeX = 20000 * std::cos(a), walk.GL_EyeY = 20000 * std::sin(a);
        walk.GL_EyeZ = 1500;
        walk.GL_TargetX = 0, walk.GL_TargetY = 0, walk.GL_TargetZ = 1000;
        const std::vector<BillboardPlacement> placed = GL_Billboards(doc, page, walk);
        ASSERT_EQ(placed.size(), 1u);
        const Seen s = SeenThrough(walk, placed[0]);
        EXPECT_TRUE(s.front);
        EXPECT_TRUE(s.leftEdgeLeft);
    }
}

}  // namespace
}  // namespace plenova::view3d::core
