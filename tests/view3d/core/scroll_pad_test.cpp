/*
 * Checks the arithmetic behind the scroll pad without opening a window. The slider value and the
 * page extent give step sizes; for the 3D views a pad button becomes a simulated mouse press,
 * cursor step and release using those sizes, while the plan view gets a shift or a new zoom
 * rectangle instead. The remaining tests cover the pad itself: its layout for each view, where it
 * opens, and how it is moved after a layout change so that it stays clear of the window edge and
 * the walk-through window.
 */
#include "view3d/core/scroll_pad.h"

#include <gtest/gtest.h>

namespace plenova::view3d::core {
namespace {

TEST(ScrollPad, StepsBySliderValue) {
    // Small extent: base 20.
    const float moves[] = {1, 1, 1, 10, 20, 30, 40, 50, 60, 70};
    // Both rows rise evenly and are held at 1 from below. Moves drop by 10 per slider step, so
    // slider 3 would reach 0 and slider 1 would reach -20; zooms drop by 2.5 and would reach 0 at
    // slider 4. Without the floor a button would do nothing or run backwards.
    const float zooms[] = {1, 1, 1, 1, 2.5f, 5, 7.5f, 10, 12.5f, 15};
    for (int e = 1; e <= 10; ++e) {
        const PadSteps s = ScrollPadSteps(e, 0, 20);
        EXPECT_FLOAT_EQ(s.m, moves[e - 1]) << e;
        EXPECT_FLOAT_EQ(s.z, zooms[e - 1]) << e;
        EXPECT_FLOAT_EQ(s.t, e);
    }
    // A 100 m page: base 40.
    EXPECT_FLOAT_EQ(ScrollPadSteps(5, -50000, 50000).m, 40);
    // Twice the base gives twice the step: 5 here against 2.5 for the small extent at the same
    // slider value.
    EXPECT_FLOAT_EQ(ScrollPadSteps(5, -50000, 50000).z, 5);
}

TEST(ScrollPad, SimulatedMouseOf3DButtons) {
    // Three different sizes, so that the distance moved tells which step a button uses: 10 for
    // buttons 0 to 3, 2 for 5 and 6, and 3 for 7 to 10. Button 4 has no row.
    const PadSteps s{10, 3, 2};
    struct Case {
        int button, press, mode, move;
        float dx, dy;
        int release;
    } cases[] = {
        {0, 2, 2, 2, -10, 0, 2}, {1, 2, 2, 2, 10, 0, 2}, {2, 2, 2, 2, 0, 10, 2},
        {3, 2, 2, 2, 0, -10, 2}, {5, 1, 1, 1, -2, 0, 2}, {6, 1, 1, 1, 2, 0, 1},
        {7, 1, 2, 1, 3, 0, 2},   {8, 1, 2, 1, -3, 0, 2}, {9, 1, 2, 1, 0, -3, 2},
        {10, 1, 2, 1, 0, 3, 2},
    };
    for (const Case& c : cases) {
        const PadPress p = PadPress3D(c.button);
        EXPECT_EQ(p.button, c.press) << c.button;
        EXPECT_EQ(p.startMode, c.mode) << c.button;
        // PadStep3D changes x and y in place, so each button starts from a fresh 100 and the
        // difference is its own step alone.
        float x = 100, y = 100;
        EXPECT_EQ(PadStep3D(c.button, s, x, y), c.move) << c.button;
        EXPECT_FLOAT_EQ(x - 100, c.dx) << c.button;
        EXPECT_FLOAT_EQ(y - 100, c.dy) << c.button;
        EXPECT_EQ(PadRelease3D(c.button), c.release) << c.button;
    }
}

// Zooming out pushes the sides of the rectangle outwards by the step, 0 to -300 and 800 to 1100;
// zooming in pulls them inwards, leaving x from 300 to 700. Button 3 gives a positive dy here but
// a negative one in the 3D test, so the signs can't be shared between the two.
TEST(ScrollPad, PlanSteps) {
    const PlanPadStep out = PlanPadStepFor(5, 300, 0, 0, 1000, 800);
    EXPECT_TRUE(out.zoom);
    EXPECT_FLOAT_EQ(out.x1, -300);
    EXPECT_FLOAT_EQ(out.y2, 1100);
    const PlanPadStep in = PlanPadStepFor(6, 300, 0, 0, 1000, 800);
    EXPECT_FLOAT_EQ(in.x1, 300);
    EXPECT_FLOAT_EQ(in.x2, 700);
    EXPECT_FLOAT_EQ(PlanPadStepFor(0, 300, 0, 0, 1, 1).dx, -300);
    EXPECT_FLOAT_EQ(PlanPadStepFor(3, 300, 0, 0, 1, 1).dy, 300);
}

TEST(ScrollPad, LayoutPerView) {
    const PadLayout plan = ButtonSet(PadView::Plan, 480, 480, 120, 240);
    EXPECT_EQ(plan.caption, "画面スクロール");
    EXPECT_FALSE(plan.controls3D);
    EXPECT_FALSE(plan.visible[7]);
    EXPECT_EQ(plan.left[1], 60);
    EXPECT_EQ(plan.top[0], 120);
    EXPECT_EQ(plan.top[3], 600);
    EXPECT_EQ(plan.height, 120 + 480 + 520);
    EXPECT_EQ(plan.width, plan.left[5] + 480 + 200);
    EXPECT_EQ(plan.tips[4], "全体表示");

    const PadLayout walk = ButtonSet(PadView::Walk, 480, 480, 120, 240);
    EXPECT_EQ(walk.caption, "視点の変更");
    EXPECT_EQ(walk.modeLabel, "【歩行】");
    EXPECT_EQ(walk.tips[7], "右を見る");
    EXPECT_EQ(walk.pictures[7], 12);
    EXPECT_EQ(walk.tips[4], "初期位置");
    EXPECT_EQ(walk.pictures[0], 20);
    // The walk view starts its buttons at 420 where the plan view has 120: the last argument, 240,
    // and a gap of 60 are added above them.
    EXPECT_EQ(walk.top[0], 120 + 240 + 60);
    EXPECT_GT(walk.width, plan.width);

    const PadLayout orbit = ButtonSet(PadView::Orbit, 480, 480, 120, 240);
    EXPECT_EQ(orbit.modeLabel, "【画面スクロール】");
    EXPECT_EQ(orbit.pictures[7], 9);
    EXPECT_EQ(orbit.pictures[8], 8);
    EXPECT_EQ(orbit.tips[6], "拡大");
    EXPECT_EQ(orbit.walkSymbol, 1);
}

// The pad opens 300 twips inside the main window's lower right corner, or directly above the
// walk-through window.
TEST(ScrollPad, OpenPlace) {
    // The fields run left, top, width, height. For a 4000 by 1500 pad this puts the corner place
    // at left 15200 and top 10800; with the walk-through window given, only the height changes, to
    // a top of 11700 - 1500 = 10200.
    const PadRect main{1500, 600, 18000, 12000};  // right 19500, bottom 12600
    const PadRect corner = PadOpenPlace(main, 4000, 1500);
    EXPECT_EQ(corner.right(), 19500 - 300);
    EXPECT_EQ(corner.bottom(), 12600 - 300);
    const PadRect walk{9000, 11700, 10365, 570};
    const PadRect above = PadOpenPlace(main, 4000, 1500, &walk);
    EXPECT_EQ(above.right(), 19500 - 300);
    EXPECT_EQ(above.bottom(), walk.top);
}

// ButtonSet's moves: in from the main window's right edge, and up off a walk-through window at
// the bottom of the screen.
TEST(ScrollPad, MovesAfterButtonSet) {
    // Touching counts as reaching the edge: 16000 + 4000 is exactly 20000 and the pad still moves
    // to 15900.
    const PadRect screen{0, 0, 28800, 16200};
    const PadRect main{0, 0, 20000, 16200};
    struct Case {
        const char* what;
        PadRect pad;
        bool walkView;
        PadRect walk;
        int left, top;
    };
    // The top at 15230 is 970 from the screen's bottom of 16200. A pad reaching down to 15500 is
    // lifted to 13680, while one ending at 13500 is already clear and stays.
    const PadRect lowWalk{9475, 15230, 10365, 570};  // its top within 1000 of the bottom
    const PadRect highWalk{9475, 8000, 10365, 570};  // well above it
    const Case cases[] = {
        {"inside: stays", {15000, 5000, 4000, 1500}, false, {}, 15000, 5000},
        {"reaching the right edge", {16000, 5000, 4000, 1500}, false, {}, 20000 - 4000 - 100,
         5000},
        {"beyond it", {17000, 5000, 4000, 1500}, false, {}, 20000 - 4000 - 100, 5000},
        {"over a low walk window", {15000, 14000, 4000, 1500}, true, lowWalk, 15000,
         15230 - 1500 - 50},
        {"above a low walk window", {15000, 12000, 4000, 1500}, true, lowWalk, 15000, 12000},
        {"over a high walk window", {15000, 7000, 4000, 1500}, true, highWalk, 15000, 7000},
        {"over a low one, plan view", {15000, 14000, 4000, 1500}, false, lowWalk, 15000, 14000},
    };
    for (const Case& c : cases) {
        // The walk-through window counts only when its pointer is given; a null pointer stands for
        // the other views and leaves the pad's height alone.
        const PadRect moved =
            PadAfterButtonSet(c.pad, main, c.walkView ? &c.walk : nullptr, screen);
        EXPECT_EQ(moved.left, c.left) << c.what;
        EXPECT_EQ(moved.top, c.top) << c.what;
        EXPECT_EQ(moved.width, c.pad.width) << c.what;
    }
}

}  // namespace
}  // namespace plenova::view3d::core
