/*
 * Feeds a Navigator synthetic mouse, wheel and key events on a 1000 by 500 surface and checks the
 * camera, section and drag state left behind. A press records where the drag starts; an accepted
 * move turns the pixel difference into a camera change or a section plane shift, and its end point
 * becomes the start of the next move, so the order of events within a test matters. HoldTest is
 * checked on its own: it decides from timed samples whether a left press was held still, and the
 * last test passes such an answer to GL_MouseDown as its final argument.
 */
#include "view3d/core/navigation.h"

#include <gtest/gtest.h>

#include <functional>

namespace plenova::view3d::core {
namespace {

// nav works on the three members beside it, not on copies: tests change them after construction
// and the next event sees the change. They are declared before nav because members are initialised
// in declaration order and nav's initialiser uses them.
struct Rig {
    CameraState cam;
    SectionState section;
    DragState drag;
    Navigator nav{cam, section, drag, Surface{1000, 500}};
};

CameraState Orbit() {
    CameraState c;
    c.GL_Distance = 20000;
    return c;
}

// The eye stands 10000 south of the target at the same height, so the view runs level along +y.
// Walking then shows in y alone and side steps in x alone.
CameraState Walk() {
    CameraState c;
    c.GL_WalkMode = 1;
    c.GL_EyeX = 0, c.GL_EyeY = -10000, c.GL_EyeZ = 1500;
    c.GL_TargetX = 0, c.GL_TargetY = 0, c.GL_TargetZ = 1500;
    return c;
}

// One drag step from (500, 250) to (x, y) with the given buttons, as a table row.
struct DragCase {
    const char* name;
    CameraState start;
    // Only 1 is handed on as it stands; for 0 the loop passes 2 to GL_MouseDown, and the buttons
    // held during the move choose the action.
    int dragButton;  // 1 step/zoom drag, 0 by buttons
    // Buttons add up: 1 left, 2 right, 4 middle, so 3 is left and right together. In shift, 1 is
    // Shift and 2 is Ctrl.
    int button, shift;
    float x, y;
    std::function<void(const CameraState&)> check;
    bool render = true;
};

TEST(Navigation, DragStepsTable) {
    const DragCase cases[] = {
        {"orbit rotate: 10 px right over 1000 adds 1.2 degrees", Orbit(), 0, 1, 0, 510, 250,
         [](const CameraState& c) {
             // 10 / 1000 of the width gives 1.2 degrees, as 5 / 500 of the height does in the next
             // row: both match 120 degrees for a drag across the whole surface.
             EXPECT_NEAR(c.GL_RotZ, 1.2, 1e-9);
             EXPECT_EQ(c.GL_RotX, 0);
         }},
        {"orbit rotate: 5 px down over 500 tilts 1.2", Orbit(), 0, 1, 0, 500, 255,
         [](const CameraState& c) { EXPECT_NEAR(c.GL_RotX, 1.2, 1e-9); }},
        {"orbit pan with the right button", Orbit(), 0, 2, 0, 510, 240,
         [](const CameraState& c) {
             // The pan is the dragged share of the surface times the distance: 10 / 1000 * 20000 =
             // 200 across and 10 / 500 * 20000 = 400 up.
             EXPECT_NEAR(c.GL_PanX, 200, 1e-3);
             EXPECT_NEAR(c.GL_PanY, 400, 1e-3);
         }},
        {"orbit zoom with both buttons", Orbit(), 0, 3, 0, 500, 260,
         [](const CameraState& c) { EXPECT_NEAR(c.GL_Distance, 20600, 1e-6); }},
        {"orbit zoom drag: moving up 3 px backs off 100 per px, 300 with Ctrl", Orbit(), 1, 1, 2,
         500, 247, [](const CameraState& c) { EXPECT_NEAR(c.GL_Distance, 20000 + 3 * 300, 1e-6); }},
        {"orbit zoom drag: moving down comes closer", Orbit(), 1, 1, 0, 500, 254,
         [](const CameraState& c) { EXPECT_NEAR(c.GL_Distance, 19600, 1e-6); }},
        {"walk look-around: 10 px right turns 1 degree clockwise", Walk(), 0, 1, 0, 510, 250,
         [](const CameraState& c) {
             // The target swings round the fixed eye on a circle of radius 10000, ending near
             // (174.5, -1.5).
             EXPECT_NEAR(c.GL_TargetX, 10000 * std::sin(3.1415926 / 180), 1.0);
             EXPECT_NEAR(c.GL_TargetY, -10000 + 10000 * std::cos(3.1415926 / 180), 1.0);
             EXPECT_EQ(c.GL_EyeX, 0);
         }},
        {"walk step drag: 4 px down walks 600 towards the target", Walk(), 1, 1, 0, 500, 254,
         [](const CameraState& c) {
             // At 150 per pixel, 4 px make 600. Eye and target advance together, which keeps the
             // viewing distance at 10000.
             EXPECT_NEAR(c.GL_EyeY, -9400, 1e-2);
             EXPECT_NEAR(c.GL_TargetY, 600, 1e-2);
         }},
        {"walk forward with both buttons: 5 px up over 500 moves 300", Walk(), 0, 3, 0, 500, 245,
         [](const CameraState& c) { EXPECT_NEAR(c.GL_EyeY, -9700, 1e-2); }},
        {"walk pan with the middle button", Walk(), 0, 4, 0, 510, 250,
         [](const CameraState& c) {
             // Dragging right shifts the eye sideways by h · b.y / L with b = eye - target.
             EXPECT_NEAR(c.GL_EyeX, -200, 1e-2);
             EXPECT_NEAR(c.GL_TargetX, -200, 1e-2);
         }},
    };
    for (const DragCase& c : cases) {
        Rig r;
        r.cam = c.start;
        r.nav.GL_MouseDown(c.button, c.shift, 500, 250, c.dragButton == 1 ? 1 : 2, false);
        const NavResult res = r.nav.GL_MouseMove(c.button, c.shift, c.x, c.y);
        // The trace has to be set before the checks, because a failure inside the row's lambda
        // would otherwise not say which row it belongs to.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(res.render, c.render);
        c.check(r.cam);
        // An accepted step moves the drag origin to the cursor; left at (500, 250), the next event
        // would count the same pixels again.
        EXPECT_EQ(r.drag.GL_DragX, c.x);
        EXPECT_EQ(r.drag.GL_DragY, c.y);
    }
}

TEST(Navigation, ZoomDragRefusesToComeCloserThan100) {
    Rig r;
    r.cam.GL_Distance = 99;
    r.nav.GL_MouseDown(1, 0, 500, 250, 1, false);
    NavResult res = r.nav.GL_MouseMove(1, 0, 500, 260);
    EXPECT_EQ(res.errorMessage, "これ以上拡大できません。");
    EXPECT_FALSE(res.render);
    EXPECT_EQ(r.cam.GL_Distance, 99);
    // A refused step leaves the drag origin alone. The next move to 249 is therefore 1 px up and
    // gives 99 + 100 = 199; from an origin of 260 it would be 11 px and give 1199.
    EXPECT_EQ(r.drag.GL_DragY, 250);
    res = r.nav.GL_MouseMove(1, 0, 500, 249);
    EXPECT_TRUE(res.errorMessage.empty());
    EXPECT_EQ(r.cam.GL_Distance, 199);
}

// With GL_EyeY at 0 the eye coincides with the target, so there is no direction to walk in. The
// step is dropped whole: no render, no new drag origin and no changed view.
TEST(Navigation, WalkStepWithEyeAboveTargetDoesNothing) {
    Rig r;
    r.cam = Walk();
    r.cam.GL_EyeY = 0;
    r.nav.GL_MouseDown(1, 0, 500, 250, 1, false);
    const NavResult res = r.nav.GL_MouseMove(1, 0, 500, 260);
    EXPECT_FALSE(res.render);
    EXPECT_EQ(r.drag.GL_DragY, 250);
    EXPECT_FALSE(r.drag.GL_ViewChanged);
}

// A move that arrives with no button down while a drag is running means the release was never
// delivered. It ends the drag and must not turn the camera by the 20 px travelled meanwhile.
TEST(Navigation, LostReleaseEndsTheOrbitDrag) {
    Rig r;
    r.cam = Orbit();
    r.nav.GL_MouseDown(1, 0, 500, 250, 2, false);
    const NavResult res = r.nav.GL_MouseMove(0, 0, 520, 250);
    EXPECT_FALSE(res.render);
    EXPECT_FALSE(r.drag.GL_Dragging);
    EXPECT_EQ(r.cam.GL_RotZ, 0);
}

TEST(Navigation, SectionDrags) {
    Rig r;
    r.cam = Orbit();
    r.cam.GL_LimitMin = {-1000, -1000, -1000};
    r.cam.GL_LimitMax = {61000, 11000, 7000};
    GLClipSetRec& set = r.section.GL_ClipSet;
    set.ClipLevelFlg = {-1, -1};
    set.ClipLevelH = {2000, 4000};
    r.section.GL_ClipDragMode = "UD";
    r.nav.GL_MouseDown(1, 0, 500, 250, 2, false);
    r.nav.GL_MouseMove(1, 1, 500, 240);  // up 10 px with Shift: opposite directions
    // Level planes move 30 per pixel, so 10 px make 300: the upper one rises to 4300 and, with
    // Shift, the lower one sinks to 1700.
    EXPECT_EQ(set.ClipLevelH[1], 4300);
    EXPECT_EQ(set.ClipLevelH[0], 1700);
    r.nav.GL_MouseMove(1, 0, 500, 390);  // far down: the lower plane would pass the limit
    // The lower plane would land at 1700 - 150 * 30 = -2800, below the limit of -1000, so it
    // stays. The upper one is judged by itself and moves, since -200 is within the limits.
    EXPECT_EQ(set.ClipLevelH[0], 1700);
    EXPECT_EQ(set.ClipLevelH[1], 4300 - 150 * 30);

    // A vertical plane 60 m long along x moves 30 mm per pixel.
    set.ClipPlane[1].PlaneFlg = -1;
    set.ClipPlane[1].PlaneX = {0, 60000, 0, 0};
    set.ClipPlane[1].PlaneY = {3000, 3000, 0, 0};
    // The end points alone do not define the cut; this call derives the plane equation from them
    // and has to follow any change to them.
    GL_ClipPlaneUpdate(set, 1);
    r.section.GL_ClipDragMode = "FR";
    // The level drag left the origin at y 390. Without this reset the move to 240 would count 150
    // px instead of 10.
    r.drag.GL_DragX = 500, r.drag.GL_DragY = 250;
    r.nav.GL_MouseMove(1, 0, 500, 240);
    EXPECT_FLOAT_EQ(std::abs(set.ClipPlane[1].PlaneY[0] - 3000), 300);

    // Another button gives up the armed move and pans.
    const float panBefore = r.cam.GL_PanX;
    r.nav.GL_MouseMove(2, 0, 510, 240);
    EXPECT_EQ(r.section.GL_ClipDragMode, "");
    EXPECT_NE(r.cam.GL_PanX, panBefore);
    const NavResult up = r.nav.GL_MouseUp(2, 0, 510, 240);
    EXPECT_TRUE(up.repaint);
    EXPECT_FALSE(r.drag.GL_Dragging);
}

// The steps build on one another: each expected distance starts from the one before, 20000, 15000,
// 15500, 15000, so a step added or moved changes the numbers after it.
TEST(Navigation, WheelKeysAndPresetViews) {
    Rig r;
    r.cam = Orbit();
    EXPECT_TRUE(r.nav.GL_MouseWheel(1).render);
    EXPECT_EQ(r.cam.GL_Distance, 15000);
    r.nav.GL_KeyDown(34, 0);
    EXPECT_EQ(r.cam.GL_Distance, 15500);
    r.nav.GL_KeyDown(107, 2);
    EXPECT_EQ(r.cam.GL_Distance, 15000);
    r.nav.GL_KeyDown(37, 0);
    EXPECT_EQ(r.cam.GL_RotZ, -1);
    r.nav.GL_KeyDown(38, 1);
    EXPECT_EQ(r.cam.GL_PanY, 100);
    EXPECT_TRUE(r.nav.GL_KeyDown(96, 2).fit);
    const NavResult other = r.nav.GL_KeyDown(65, 0);
    EXPECT_FALSE(other.render);

    document::PageData page;
    // These are the angles only MOTO brings back. The fixed views before it must ignore them,
    // which is why the values differ from -45, -90 and 0.
    page.CamRotX = -33, page.CamRotZ = 12;
    for (const char* v : {"BACK", "LEFT", "RIGHT"}) {
        r.nav.ClipView(v, page);
        EXPECT_EQ(r.cam.GL_RotX, -45) << v;
        EXPECT_EQ(r.cam.GL_RotZ, 0) << v;
    }
    r.nav.ClipView("FRONT", page);
    EXPECT_EQ(r.cam.GL_RotX, -90);
    r.nav.ClipView("MOTO", page);
    EXPECT_EQ(r.cam.GL_RotX, -33);
    EXPECT_EQ(r.cam.GL_RotZ, 12);
    r.cam.GL_Distance = 0;
    EXPECT_TRUE(r.nav.ClipView("UP", page).render);
    r.nav.ClipView("MOTO", page);
    // The 0 was set by UP while the distance was 0; had MOTO acted, the page's -33 would be here.
    EXPECT_EQ(r.cam.GL_RotX, 0);  // MOTO without a distance changes nothing

    Rig w;
    w.cam = Walk();
    w.nav.GL_MouseWheel(1);
    // In walk mode the notch carries eye and target forward by the same 5000 rather than
    // shortening the distance between them.
    EXPECT_NEAR(w.cam.GL_EyeY, -5000, 1e-3);
    EXPECT_NEAR(w.cam.GL_TargetY, 5000, 1e-3);
    w.nav.GL_KeyDown(38, 1);
    EXPECT_EQ(w.cam.GL_EyeZ, 1600);
    w.nav.GL_KeyDown(37, 1);  // side step to the left of the view (west)
    EXPECT_NEAR(w.cam.GL_EyeX, -100, 1e-3);
}

// The limits show in the rows: 6 px along x ends the test, while 5 px on both axes is still
// pending although the straight-line distance is about 7.1, so the axes are not combined. Time
// alone decides nothing at 0.99 s, but a still left press is held at 1.01 s.
TEST(HoldTest, OneSecondStillLeftPressOnly) {
    struct Sample {
        double t;
        int buttons, x, y;
    };
    struct Case {
        const char* name;
        std::vector<Sample> samples;
        HoldTest::Verdict verdict;
    };
    const Case cases[] = {
        {"held still", {{0, 1, 0, 0}, {0.5, 1, 3, 2}, {1.01, 1, 3, 2}}, HoldTest::Verdict::Held},
        {"moved 6 px", {{0, 1, 0, 0}, {0.3, 1, 6, 0}}, HoldTest::Verdict::NotHeld},
        {"released early", {{0, 1, 0, 0}, {0.4, 0, 0, 0}}, HoldTest::Verdict::NotHeld},
        {"right held still",
         {{0, 2, 0, 0}, {0.5, 2, 0, 0}, {1.01, 2, 0, 0}},
         HoldTest::Verdict::NotHeld},
        {"both buttons", {{0, 3, 0, 0}, {1.01, 3, 0, 0}}, HoldTest::Verdict::NotHeld},
        // A press other than the left button alone is decided at its first sample.
        {"right press", {{0, 2, 0, 0}}, HoldTest::Verdict::NotHeld},
        {"middle press", {{0, 4, 0, 0}}, HoldTest::Verdict::NotHeld},
        {"both pressed", {{0, 3, 0, 0}}, HoldTest::Verdict::NotHeld},
        {"left still pending", {{0, 1, 0, 0}, {0.99, 1, 5, 5}}, HoldTest::Verdict::Pending},
    };
    for (const Case& c : cases) {
        HoldTest h(0, 0, 0);
        HoldTest::Verdict v = HoldTest::Verdict::Pending;
        for (const Sample& s : c.samples) {
            v = h.sample(s.t, s.buttons, s.x, s.y);
            // The first verdict other than Pending is final, so later samples of a row are not fed
            // in.
            if (v != HoldTest::Verdict::Pending) break;
        }
        EXPECT_EQ(v, c.verdict) << c.name;
    }
}

TEST(Navigation, MouseDownAfterTheHoldTest) {
    Rig r;
    NavResult res = r.nav.GL_MouseDown(1, 0, 10, 20, 0, true);
    EXPECT_TRUE(res.sizeCursor);
    EXPECT_EQ(r.drag.GL_DragButton, 1);
    // The same press without the hold clears what the held one set: GL_DragButton goes from 1 back
    // to 0 and the size cursor is gone, yet a drag still starts.
    res = r.nav.GL_MouseDown(1, 0, 10, 20, 0, false);
    EXPECT_FALSE(res.sizeCursor);
    EXPECT_EQ(r.drag.GL_DragButton, 0);
    EXPECT_TRUE(r.drag.GL_Dragging);
}

}  // namespace
}  // namespace plenova::view3d::core
