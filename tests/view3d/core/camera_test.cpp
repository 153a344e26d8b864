/*
 * Checks how the 3D view's camera is fitted to a page, turned into matrices and kept per page.
 * Pages are filled by hand or with the plan fixture's helpers; GL_GetRange is checked for the box
 * around their objects and GL_Fit for the centre, distance and far plane that suit such a box. The
 * matrix tests then send known page points through the camera and read where they land in eye
 * space or on the screen. The last tests cover the wrapping of the tilt and the storing and
 * loading of a page's camera.
 */
#include "view3d/core/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "../../plan/fixture_page.h"

namespace plenova::view3d::core {
namespace {

using document::PageData;
using geometry::Vec3;
namespace fx = plan::fixture;

PageData EmptyPage() {
    PageData p;
    return p;
}

TEST(CameraFit, EmptyPageStandsBackFromA10000HighScene) {
    PageData page = EmptyPage();
    CameraState cam;
    GL_Fit(cam, page, 800, 800, true);
    // With no extent the fitted height is 10000, and 0.6 * 10000 / tan 15° = 22392.3.
    EXPECT_NEAR(cam.GL_Distance, 22392.3, 0.1);
    EXPECT_NEAR(cam.GL_Far, cam.GL_Distance + 10000000, 1.0);
    // A page without extent still gets limits of some size, 1000 to each side of the origin.
    EXPECT_EQ(cam.GL_LimitMin, (std::array<float, 3>{-1000, -1000, -1000}));
    EXPECT_EQ(cam.GL_LimitMax, (std::array<float, 3>{1000, 1000, 1000}));
    EXPECT_EQ(cam.GL_CenterX, 0);
    EXPECT_EQ(cam.GL_CenterZ, 0);
    EXPECT_EQ(cam.GL_Near, 100);
}

TEST(CameraFit, FlatWidePageIsFittedByItsWidth) {
    PageData page;
    fx::AddFixtureObject(page, fx::MakeFigure(document::ZukeiData::SyuLine, {{0, 0}, {20000, 0}}));
    CameraState cam;
    cam.GL_RotX = -30;
    cam.GL_RotZ = 15;
    cam.GL_PanX = 50;
    GL_Fit(cam, page, 400, 300, true);
    // Flat: V = 10000; W / V = 2 exceeds the aspect 4/3, so V = W / aspect = 15000; V > H = 0.
    const double t = std::tan(15 * 3.1415926 / 180);
    // That is 9000 / 0.267949, about 33588.5.
    EXPECT_NEAR(cam.GL_Distance, 0.6 * 15000 / t, 0.5);
    // The far plane lies beyond the distance by five times the width, 100000, plus ten million. At
    // that size neighbouring floats are 1 apart, hence the wider tolerance.
    EXPECT_NEAR(cam.GL_Far, cam.GL_Distance + 5 * 20000 + 10000000, 2.0);
    EXPECT_EQ(cam.GL_CenterX, 10000);
    EXPECT_EQ(cam.GL_PanX, 0);
    // The angles are kept by the fit.
    EXPECT_EQ(cam.GL_RotX, -30);
    EXPECT_EQ(cam.GL_RotZ, 15);
    // The page's stored centre is filled while it is all zeros, then kept.
    EXPECT_EQ(page.CamCenterX, 10000);
    // The second line widens the box to 0..40000, so the camera's centre moves to 20000 while the
    // page's stored one stays.
    fx::AddFixtureObject(page, fx::MakeFigure(document::ZukeiData::SyuLine, {{0, 0}, {40000, 0}}));
    GL_Fit(cam, page, 400, 300, true);
    EXPECT_EQ(cam.GL_CenterX, 20000);
    EXPECT_EQ(page.CamCenterX, 10000);
}

TEST(CameraFit, WithoutFullFitOnlyTheAspectChanges) {
    PageData page;
    CameraState cam;
    // A full fit of this empty page would give distance 22392.3, pan 0 and centre 0, so these
    // values surviving show that it was skipped.
    cam.GL_Distance = 1234;
    cam.GL_PanX = 5;
    cam.GL_CenterX = 77;
    GL_Fit(cam, page, 1280, 800, false);
    EXPECT_DOUBLE_EQ(cam.GL_Aspect, 1.6);
    EXPECT_EQ(cam.GL_Distance, 1234);
    EXPECT_EQ(cam.GL_PanX, 5);
    EXPECT_EQ(cam.GL_CenterX, 77);
}

// With eye and target on one vertical there is no horizontal direction to step back along.
// Dividing by that zero length would give NaN, which the EXPECT_EQ checks on the eye would catch.
TEST(CameraFit, WalkEyeStraightAboveTheTargetMovesOnlyTheTarget) {
    PageData page;
    fx::AddFixtureObject(page,
                         fx::MakeFigure(document::ZukeiData::SyuLine, {{0, 0}, {4000, 2000}}));
    CameraState cam;
    cam.GL_WalkMode = 1;
    // The target moves to the box centre (0, 0 relative to the rotation centre) first; the eye
    // stands straight above it.
    cam.GL_EyeX = cam.GL_EyeY = 0;
    cam.GL_TargetX = 500;
    cam.GL_TargetY = 700;
    cam.GL_EyeZ = 9000;
    cam.GL_TargetZ = 1000;
    GL_Fit(cam, page, 800, 600, true);
    // Eye and target are held relative to the rotation centre, so 0 here means the middle of the
    // box, page point (2000, 1000).
    EXPECT_EQ(cam.GL_TargetX, 0);
    EXPECT_EQ(cam.GL_TargetY, 0);
    EXPECT_EQ(cam.GL_EyeX, 0);
    EXPECT_EQ(cam.GL_EyeZ, 9000);
    EXPECT_EQ(cam.GL_TargetZ, 1000);
}

TEST(CameraFit, WalkEyeKeepsItsCompassDirection) {
    PageData page;
    fx::AddFixtureObject(page, fx::MakeFigure(document::ZukeiData::SyuLine, {{0, 0}, {4000, 0}}));
    CameraState cam;
    cam.GL_WalkMode = 1;
    cam.GL_EyeX = 0, cam.GL_EyeY = -50000;
    cam.GL_TargetX = 0, cam.GL_TargetY = -40000;
    // The target jumps from y -40000 to the box centre, and the eye has to be placed anew on the
    // same side of it. The check below bounds the step back by half the box's 4000 width and
    // leaves its exact length open.
    GL_Fit(cam, page, 800, 600, true);
    EXPECT_EQ(cam.GL_TargetX, 0);
    EXPECT_NEAR(cam.GL_EyeX, 0, 1e-3);
    EXPECT_LT(cam.GL_EyeY, -2000);  // still south of the target
    EXPECT_EQ(cam.GL_EyeZ, 0);
}

// One page content and the box it must give. The fill functions are plain function pointers, so
// the lambdas below cannot capture anything.
struct RangeCase {
    const char* name;
    void (*fill)(PageData&);
    // Listed as the three minima x, y, z, then the three maxima, as the line case shows: y runs
    // from -500 to 200.
    Bounds expected;
};

TEST(GetRange, EachKindContributesItsPoints) {
    const RangeCase cases[] = {
        {"hidden figure counts for nothing",
         [](PageData& p) {
             auto z = fx::MakeFigure(document::ZukeiData::SyuLine, {{100, 100}, {900, 500}});
             z.ShowFlg = 0;
             fx::AddFixtureObject(p, z);
         },
         {7, 7, 7, 7, 7, 7}},
        {"line: only its two points",
         [](PageData& p) {
             fx::AddFixtureObject(
                 p, fx::MakeFigure(document::ZukeiData::SyuLine, {{100, 200}, {900, -500}}));
         },
         {100, -500, 0, 900, 200, 0}},
        {"machine: placement and a 10000 column above its height",
         [](PageData& p) {
             document::MachineData m = fx::FixtureMachine(4, 3000, 4000);
             // Height 500 gives z from 500 to 500 + 10000 = 10500. In plan only the placement
             // point counts, so both x bounds are 3000.
             m.Takasa = 500;
             fx::AddFixtureObject(p, m);
         },
         {3000, 4000, 500, 3000, 4000, 10500}},
        {"enclosure: both end points with their heights",
         [](PageData& p) {
             document::KarikakoiData k;
             k.X = {0, 5000};
             k.Y = {100, 100};
             k.H = {0, 3000};
             fx::AddFixtureObject(p, k);
         },
         {0, 100, 0, 5000, 100, 3000}},
    };
    for (const RangeCase& c : cases) {
        PageData page;
        c.fill(page);
        // The 7s tell two rules apart. A page with nothing to count must leave the box as it was,
        // and a page with objects must replace it rather than widen it: merging the line's 100
        // into a 7 would keep XMin at 7.
        Bounds b{7, 7, 7, 7, 7, 7};
        GL_GetRange(page, b);
        EXPECT_EQ(b.XMin, c.expected.XMin) << c.name;
        EXPECT_EQ(b.YMin, c.expected.YMin) << c.name;
        EXPECT_EQ(b.ZMin, c.expected.ZMin) << c.name;
        EXPECT_EQ(b.XMax, c.expected.XMax) << c.name;
        EXPECT_EQ(b.YMax, c.expected.YMax) << c.name;
        EXPECT_EQ(b.ZMax, c.expected.ZMax) << c.name;
    }
}

TEST(GetRange, EditedElevationSheetStandsItsFiguresUp) {
    // The sheet's base line lies at drawing y 1000; the figure is 2000 along it, 500 high from
    // 1000 above it, 400 deep by its first two Lvl values.
    PageData page;
    page.RtCount = 1;
    page.Rt.redim(1, 1);
    page.Rt(1).Y1 = 1000;
    // Drawing y 2000 and 2500, less the base line's 1000, become heights 1000 and 1500.
    auto z = fx::MakeFigure(document::ZukeiData::SyuBox,
                            {{1000, 2000}, {3000, 2000}, {3000, 2500}, {1000, 2500}});
    z.Lvl = platform::BoundedArray<float>::withBounds(1, 3);
    z.Lvl(1) = -400;
    z.Lvl(2) = 0;
    // Counting this value would raise YMax from 0 to 9000.
    z.Lvl(3) = 9000;  // only the first two count
    fx::AddFixtureObject(page, z);
    // Drawn on the base line itself, this line brings ZMin down to 0; the box figure alone would
    // give 1000.
    auto flat = fx::MakeFigure(document::ZukeiData::SyuLine, {{1500, 1000}, {2000, 1000}});
    fx::AddFixtureObject(page, flat);  // no Lvl values: depth 0

    Bounds b;
    GL_GetRange(page, b, true);
    EXPECT_EQ(b.XMin, 1000);
    EXPECT_EQ(b.XMax, 3000);
    EXPECT_EQ(b.YMin, -400);
    EXPECT_EQ(b.YMax, 0);
    EXPECT_EQ(b.ZMin, 0);
    EXPECT_EQ(b.ZMax, 1500);

    // Every fit on an edited sheet stores its centre; a plan page keeps the one it has.
    page.CamCenterX = 1, page.CamCenterY = 2, page.CamCenterZ = 3;
    CameraState cam;
    GL_Fit(cam, page, 800, 600, true, true);
    // The middles of the box above: (1000 + 3000) / 2, (-400 + 0) / 2 and (0 + 1500) / 2. The 1,
    // 2, 3 are overwritten although they are not zero.
    EXPECT_FLOAT_EQ(page.CamCenterX, 2000);
    EXPECT_FLOAT_EQ(page.CamCenterY, -200);
    EXPECT_FLOAT_EQ(page.CamCenterZ, 750);
    page.CamCenterX = 1, page.CamCenterY = 2, page.CamCenterZ = 3;
    GL_Fit(cam, page, 800, 600, true, false);
    EXPECT_FLOAT_EQ(page.CamCenterX, 1);
    EXPECT_FLOAT_EQ(page.CamCenterZ, 3);
}

TEST(GetRange, ScaffoldTakesItsPathsAndTopLiftHeight) {
    PageData page;
    document::AshibaData a = fx::FixtureScaffold();
    a.Dansu = 3;
    a.DanH.redim(0, 3);
    // The heights are 0, 1700, 3400 and 5100; the index starts at 0, so there is one more entry
    // than Dansu.
    for (int k = 0; k <= 3; ++k) a.DanH(k) = 1700.0f * k;
    fx::AddFixtureObject(page, a);
    Bounds b;
    GL_GetRange(page, b);
    EXPECT_EQ(b.XMin, 20000);
    EXPECT_EQ(b.XMax, 23600);
    EXPECT_EQ(b.YMin, 400);
    EXPECT_EQ(b.YMax, 1000);
    // The minimum is 5100 too, because only the top entry, 1700 * 3, counts and neither the ground
    // nor the lower lifts do.
    EXPECT_EQ(b.ZMin, 5100);
    EXPECT_EQ(b.ZMax, 5100);

    // Without lift heights only the plan extent counts.
    PageData bare;
    fx::AddFixtureObject(bare, fx::FixtureScaffold());
    Bounds c;
    GL_GetRange(bare, c);
    EXPECT_EQ(c.XMax, 23600);
    EXPECT_EQ(c.ZMax, 0);
}

TEST(GetRange, FixturePageReachesEveryObject) {
    document::Document doc = fx::MakeFixtureDocument();
    Bounds b;
    GL_GetRange(doc.curPage(), b);
    // These one-sided checks ask only that the box reaches the named points, so a fixture page
    // that grows still passes.
    EXPECT_LE(b.XMin, 1000);
    EXPECT_GE(b.XMax, 42000);  // the machine at x 42000
    EXPECT_GE(b.YMax, 15000);
    EXPECT_GE(b.ZMax, 10000);  // machine columns
}

TEST(CameraMatrix, OrbitLooksDownOnTheCentreFromTheDistance) {
    CameraState cam;
    cam.GL_CenterX = 1000, cam.GL_CenterY = 2000, cam.GL_CenterZ = 300;
    cam.GL_Distance = 5000;
    // The eye sits at the origin of eye space looking along -z, so the rotation centre lands
    // straight ahead at minus the distance.
    const Vec3 c = ModelViewMatrix(cam).transformPoint({1000, 2000, 300});
    EXPECT_NEAR(c.x, 0, 1e-3);
    EXPECT_NEAR(c.y, 0, 1e-3);
    EXPECT_NEAR(c.z, -5000, 1e-3);
    // Tilt 0: page north is up on the screen; azimuth 90 turns page east to screen up.
    const Vec3 north = ModelViewMatrix(cam).transformPoint({1000, 2100, 300});
    EXPECT_NEAR(north.y, 100, 1e-3);
    cam.GL_RotZ = 90;
    const Vec3 east = ModelViewMatrix(cam).transformPoint({1100, 2000, 300});
    EXPECT_NEAR(east.x, 0, 1e-2);
    EXPECT_NEAR(east.y, 100, 1e-2);
    // Tilt -90: a level view from the south; up in the page is up on the screen.
    cam.GL_RotZ = 0;
    cam.GL_RotX = -90;
    const Vec3 up = ModelViewMatrix(cam).transformPoint({1000, 2000, 400});
    // The point 100 above the centre moves up the screen by 100 and keeps its depth of 5000, which
    // shows the view is level.
    EXPECT_NEAR(up.y, 100, 1e-2);
    EXPECT_NEAR(up.z, -5000, 1e-2);
    // Pans shift the picture in eye space.
    cam.GL_PanX = 30;
    // The tilt is still -90 here, yet the centre moves by exactly 30 in x: the pan is applied
    // after the rotations.
    EXPECT_NEAR(ModelViewMatrix(cam).transformPoint({1000, 2000, 300}).x, 30, 1e-3);
}

TEST(CameraMatrix, WalkPutsTheEyeAtTheOriginLookingAtTheTarget) {
    CameraState cam;
    cam.GL_WalkMode = 1;
    cam.GL_CenterX = 100;
    cam.GL_EyeX = 0, cam.GL_EyeY = -5000, cam.GL_EyeZ = 1500;
    cam.GL_TargetX = 0, cam.GL_TargetY = 0, cam.GL_TargetZ = 1500;
    const geometry::Mat4 mv = ModelViewMatrix(cam);
    // The stored eye x is 0 relative to a centre at 100, so the eye's page x is 100.
    const Vec3 eye = mv.transformPoint({100, -5000, 1500});
    EXPECT_NEAR(eye.x, 0, 1e-2);
    EXPECT_NEAR(eye.z, 0, 1e-2);
    const Vec3 target = mv.transformPoint({100, 0, 1500});
    EXPECT_NEAR(target.x, 0, 1e-2);
    EXPECT_NEAR(target.y, 0, 1e-2);
    EXPECT_NEAR(target.z, -5000, 1e-1);
    const Vec3 above = mv.transformPoint({100, 0, 2500});
    EXPECT_NEAR(above.y, 1000, 1e-1);
}

TEST(CameraMatrix, ProjectionMapsNearAndFarPlanes) {
    CameraState cam;
    cam.GL_Far = 100000;
    cam.GL_Aspect = 2;
    const geometry::Mat4 p = ProjectionMatrix(cam);
    // These values hold only after the division by w: at the near plane clip z is -100 and w is
    // 100, which gives -1.
    EXPECT_NEAR(p.transformPoint({0, 0, -100}).z, -1, 1e-4);
    EXPECT_NEAR(p.transformPoint({0, 0, -100000}).z, 1, 1e-3);
    // Half the vertical field of view (15°) reaches the top edge.
    const float y = 1000 * std::tan(15 * 3.14159265f / 180);
    EXPECT_NEAR(p.transformPoint({0, y, -1000}).y, 1, 1e-4);
    EXPECT_NEAR(p.transformPoint({2 * y, 0, -1000}).x, 1, 1e-4);
}

// One turn added or taken away, once: a tilt within [-360, 360] stays.
TEST(CameraTilt, WrappedOnceIntoOneTurn) {
    // 800 shows the single step: 800 - 360 = 440, not 80. Exactly 360 or -360 is not beyond the
    // range and stays.
    const std::pair<double, double> cases[] = {{400, 40},   {-400, -40}, {800, 440},
                                               {360, 360},  {-360, -360}, {-95, -95},
                                               {200, 200}};
    for (const auto& [in, out] : cases) {
        CameraState cam;
        cam.GL_RotX = in;
        GL_WrapTilt(cam);
        EXPECT_DOUBLE_EQ(cam.GL_RotX, out) << in;
    }
}

TEST(PageCamera, StoredAndLoadedPerPage) {
    CameraState cam;
    cam.GL_RotX = -40, cam.GL_RotZ = 25, cam.GL_Distance = 30000;
    cam.GL_PanX = 10, cam.GL_PanY = 20;
    cam.GL_CenterX = 1, cam.GL_CenterY = 2, cam.GL_CenterZ = 3;
    PageData a, b;
    StorePageCamera(cam, a);
    // The -1 marks the page as holding a camera; page b is never stored to and takes the other
    // path below.
    EXPECT_EQ(a.CamFlg, -1);
    CameraState other;
    other.GL_RotX = 5, other.GL_Distance = 99;
    LoadPageCamera(other, b);  // no stored camera: only the tilt
    EXPECT_EQ(other.GL_RotX, -90);
    // The distance in use before the load carries over to a page without a camera of its own.
    EXPECT_EQ(other.GL_Distance, 99);
    LoadPageCamera(other, a);
    EXPECT_EQ(other.GL_RotX, -40);
    EXPECT_EQ(other.GL_RotZ, 25);
    EXPECT_EQ(other.GL_Distance, 30000);
    EXPECT_EQ(other.GL_PanY, 20);
    EXPECT_EQ(other.GL_CenterZ, 3);
}

}  // namespace
}  // namespace plenova::view3d::core
