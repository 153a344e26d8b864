#include "view3d/core/walkthrough.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace plenova::view3d::core {
namespace {

using std::chrono::milliseconds;

ViewPointRec Vp(const std::string& name, float eyeX, float tgtX = 0) {
    ViewPointRec v;
    v.VpName = name;
    v.EyeX = eyeX;
    v.EyeY = -1000;
    v.EyeZ = 1500;
    v.TgtX = tgtX;
    v.TgtY = 0;
    v.TgtZ = 1500;
    return v;
}

PageViewData List(int n, int current) {
    PageViewData v;
    v.VpCount = n;
    v.Vp.redim(0, n);
    v.Vp(0) = Vp("", 7, 7);
    for (int i = 1; i <= n; ++i) v.Vp(i) = Vp("v" + std::to_string(i), 1000.0f * i, 1000.0f * i);
    v.VpNo = current;
    return v;
}

std::vector<std::string> Names(const PageViewData& v) {
    return ViewpointNames(v);
}

TEST(Walkthrough, ToolStates) {
    EXPECT_FALSE(ActBarSet(List(0, 0), true).Delete);
    const WalkToolState one = ActBarSet(List(1, 1), false);
    EXPECT_TRUE(one.Delete);
    EXPECT_FALSE(one.Up);
    EXPECT_FALSE(one.Down);
    EXPECT_FALSE(one.Update);
    const WalkToolState mid = ActBarSet(List(3, 2), true);
    EXPECT_TRUE(mid.Up && mid.Down && mid.Update);
    EXPECT_FALSE(mid.Stop);
    EXPECT_FALSE(ActBarSet(List(3, 3), false).Down);
    EXPECT_FALSE(ActBarSet(List(3, 0), true).Update);
}

TEST(Walkthrough, AddAfterAndBefore) {
    CameraState cam;
    cam.GL_EyeX = 42;
    struct Case {
        int count, current;
        bool after;
        int at;
    } cases[] = {
        {3, 2, true, 3}, {3, 2, false, 2}, {3, 0, true, 1}, {3, 5, true, 4}, {0, 0, false, 1}};
    for (const Case& c : cases) {
        PageViewData v = List(c.count, c.current);
        EXPECT_EQ(ProposedViewpointName(v), "視点(" + std::to_string(c.count + 1) + ")");
        ASSERT_TRUE(AddViewpoint(v, c.after, "new", cam));
        EXPECT_EQ(v.VpCount, c.count + 1);
        EXPECT_EQ(v.VpNo, c.at);
        EXPECT_EQ(v.Vp(c.at).VpName, "new");
        EXPECT_EQ(v.Vp(c.at).EyeX, 42);
        EXPECT_EQ(v.Vp(0).EyeX, 7);  // the remembered walk camera stays
    }
    PageViewData v = List(2, 1);
    EXPECT_FALSE(AddViewpoint(v, true, "", cam));
    EXPECT_EQ(v.VpCount, 2);
}

TEST(Walkthrough, DeleteKeepsTheWalkCamera) {
    PageViewData v = List(3, 3);
    EXPECT_EQ(DeleteQuestion(v), "「v3」を削除します。よろしいですか?");
    ASSERT_TRUE(DeleteCurrentViewpoint(v));
    EXPECT_EQ(v.VpCount, 2);
    EXPECT_EQ(v.VpNo, 2);
    v.VpNo = 1;
    ASSERT_TRUE(DeleteCurrentViewpoint(v));
    EXPECT_EQ(Names(v), std::vector<std::string>{"v2"});
    // No current viewpoint: nothing happens, Vp(0) is never removed.
    v.VpNo = 0;
    EXPECT_FALSE(DeleteCurrentViewpoint(v));
    EXPECT_EQ(v.VpCount, 1);
    EXPECT_EQ(v.Vp(0).EyeX, 7);
}

TEST(Walkthrough, ChoosingAndRenaming) {
    PageViewData v = List(3, 0);
    v.Vp(2).EyeX = v.Vp(2).EyeY = v.Vp(2).EyeZ = 0;  // unset
    CameraState cam;
    ASSERT_TRUE(ChooseViewpoint(v, 1, cam));
    EXPECT_EQ(v.VpNo, 2);
    EXPECT_EQ(cam.GL_EyeY, -50000);
    EXPECT_EQ(cam.GL_TargetY, -40000);
    EXPECT_EQ(v.Vp(2).EyeY, -50000);  // the list holds the home position now
    EXPECT_FALSE(ChooseViewpoint(v, 5, cam));
    EXPECT_EQ(v.VpNo, 0);
    v.VpNo = 9;
    EXPECT_FALSE(ChooseViewpoint(v, 0, cam));
    EXPECT_EQ(v.VpNo, 0);

    v.VpNo = 1;
    EXPECT_FALSE(RenameCurrentViewpoint(v, "", "v1"));  // empty restores the old name
    EXPECT_EQ(v.Vp(1).VpName, "v1");
    EXPECT_FALSE(RenameCurrentViewpoint(v, "v1", "v1"));
    EXPECT_TRUE(RenameCurrentViewpoint(v, "入口", "v1"));
    EXPECT_EQ(v.Vp(1).VpName, "入口");
}

TEST(Walkthrough, WalkCameraFromOrbitAndUpdate) {
    CameraState cam;
    cam.GL_WalkMode = 1;
    cam.GL_Distance = 10000;
    cam.GL_RotX = 0;  // looking down: eye straight above the target
    PageViewData v;
    GL_SaveWalkView(cam, v);
    EXPECT_NEAR(v.Vp(0).EyeX, 0, 1);
    EXPECT_NEAR(v.Vp(0).EyeY, 0, 1);
    EXPECT_NEAR(v.Vp(0).EyeZ, 10000, 1);
    cam.GL_RotX = -90;  // level: eye south of the target at its height
    GL_SaveWalkView(cam, v);
    EXPECT_NEAR(v.Vp(0).EyeY, -10000, 1);
    EXPECT_NEAR(v.Vp(0).EyeZ, 0, 1);
    EXPECT_NEAR(v.Vp(0).TgtY, 0, 1);

    PageViewData w = List(2, 1);
    bool changed = false;
    EXPECT_EQ(GL_AskViewUpdate(cam, w, changed), 0);
    changed = true;
    cam.GL_EyeX = 123;
    EXPECT_EQ(GL_AskViewUpdate(cam, w, changed), 6);
    EXPECT_FALSE(changed);
    EXPECT_EQ(w.Vp(1).EyeX, 123);
}

// The walk view's set-up for a page: the camera starts at the page's walk position Vp(0) with no
// viewpoint current; only a page without viewpoints and without a walk position is fitted, its
// Vp(0) then named "標準視点".
TEST(Walkthrough, SetUpStartsAtTheWalkPosition) {
    struct Case {
        const char* name;
        PageViewData list;
        bool fitted;
    };
    PageViewData noList;  // a page never shown in the walk view
    PageViewData unsetWithList = List(2, 2);
    unsetWithList.Vp(0) = ViewPointRec{};
    const Case cases[] = {
        {"walk position kept", List(3, 2), false},
        {"no list, no walk position", noList, true},
        {"listed viewpoints, no walk position", unsetWithList, false},
    };
    for (const Case& c : cases) {
        PageViewData v = c.list;
        CameraState cam;
        cam.GL_EyeX = 5;
        cam.GL_TargetX = 6;
        int fits = 0;
        SetWalkTrough(v, cam, [&] {
            ++fits;
            cam.GL_EyeX = 100;
            cam.GL_EyeY = -20000;
            cam.GL_EyeZ = 300;
            cam.GL_TargetX = 100;
            cam.GL_TargetY = 0;
            cam.GL_TargetZ = 300;
        });
        EXPECT_EQ(fits, c.fitted ? 1 : 0) << c.name;
        EXPECT_EQ(v.VpNo, 0) << c.name;
        ASSERT_TRUE(v.Vp.contains(0)) << c.name;
        EXPECT_EQ(v.Vp(0).VpName, c.fitted ? "標準視点" : c.list.Vp.contains(0) ? c.list.Vp(0).VpName : "")
            << c.name;
        EXPECT_EQ(cam.GL_EyeX, v.Vp(0).EyeX) << c.name;
        EXPECT_EQ(cam.GL_EyeY, v.Vp(0).EyeY) << c.name;
        EXPECT_EQ(cam.GL_TargetX, v.Vp(0).TgtX) << c.name;
        EXPECT_EQ(cam.GL_TargetZ, v.Vp(0).TgtZ) << c.name;
        EXPECT_EQ(v.VpCount, c.list.VpCount) << c.name;
    }
    EXPECT_EQ(WalkthroughCaption("1階"), "ウォークスルー【1階】");
}

TEST(Walkthrough, LegSteps) {
    CameraState cam;
    cam.GL_EyeX = 0;
    cam.GL_EyeY = 0;
    cam.GL_EyeZ = 0;
    cam.GL_TargetX = cam.GL_TargetY = cam.GL_TargetZ = 0;
    // 1000 mm of eye travel: 10 steps; the target stays.
    ViewPointRec dest;
    dest.EyeX = 1000;
    WalkLeg leg = MakeLeg(cam, dest);
    EXPECT_EQ(leg.s, 10);
    int steps = 0;
    while (!leg.done()) {
        leg.step(1, cam);
        ++steps;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_FLOAT_EQ(cam.GL_EyeX, 1000);
    EXPECT_EQ(cam.GL_TargetX, 0);
    // A short leg (eye 120 mm, target 40 mm) still arrives, in one step.
    ViewPointRec near;
    near.EyeX = 1120;
    near.TgtX = 40;
    WalkLeg small = MakeLeg(cam, near);
    EXPECT_EQ(small.s, 1);
    small.step(1, cam);
    EXPECT_TRUE(small.done());
    EXPECT_FLOAT_EQ(cam.GL_EyeX, 1120);
    EXPECT_FLOAT_EQ(cam.GL_TargetX, 40);
    // Nothing to travel: no steps at all.
    EXPECT_TRUE(MakeLeg(cam, near).done());
}

struct MoverRig final : WalkMoverPorts {
    testing::FakeClock clock;
    std::string speed = kSpeedSlow;
    int frames = 0, reached = 0, locks = 0, unlocks = 0;
    bool stopped = false, ended = false;
    WalkMover mover{clock, *this};

    void render() override { ++frames; }
    void setMoveOn(bool on) override { (on ? locks : unlocks)++; }
    int speedFactor() override { return SpeedFactor(speed); }
    void viewpointReached() override { ++reached; }
    void finished(bool s) override {
        ended = true;
        stopped = s;
    }
};

TEST(Walkthrough, ForwardAllFliesEveryLeg) {
    MoverRig rig;
    PageViewData v = List(4, 1);  // eyes 1000 mm apart: 10 steps per leg
    CameraState cam;
    ASSERT_TRUE(rig.mover.start("Fward_All", v, cam));
    EXPECT_EQ(rig.locks, 1);
    EXPECT_TRUE(rig.mover.running());
    rig.clock.advance(milliseconds(1000));
    EXPECT_TRUE(rig.ended);
    EXPECT_FALSE(rig.stopped);
    EXPECT_EQ(rig.unlocks, 1);
    EXPECT_EQ(v.VpNo, 4);
    EXPECT_EQ(rig.reached, 3);
    EXPECT_EQ(rig.frames, 30);
    EXPECT_FLOAT_EQ(cam.GL_EyeX, 4000);
    EXPECT_EQ(rig.clock.activeTimers(), 0);
}

TEST(Walkthrough, StopDuringTheSecondLeg) {
    MoverRig rig;
    PageViewData v = List(4, 1);
    CameraState cam;
    ASSERT_TRUE(rig.mover.start("Fward_All", v, cam));
    rig.clock.advance(milliseconds(15));  // 10 steps of leg 1, its end, 4 steps of leg 2
    EXPECT_EQ(v.VpNo, 2);
    rig.mover.requestStop();
    rig.clock.advance(milliseconds(100));
    EXPECT_TRUE(rig.stopped);
    EXPECT_EQ(v.VpNo, 2);
    EXPECT_GT(cam.GL_EyeX, 2000);
    EXPECT_LT(cam.GL_EyeX, 3000);
}

TEST(Walkthrough, SpeedChangesTakeEffectAtTheNextStep) {
    MoverRig rig;
    PageViewData v = List(2, 1);
    v.Vp(2).EyeX = 1000 + 10000;  // 10 m: 100 steps slow
    CameraState cam;
    ASSERT_TRUE(rig.mover.start("Fward", v, cam));
    rig.clock.advance(milliseconds(10));  // 10 slow steps: 1 m
    EXPECT_NEAR(cam.GL_EyeX, 2000, 1);
    rig.speed = kSpeedFast;
    rig.clock.advance(milliseconds(9));  // 9 fast steps: 9 m, arrival
    EXPECT_TRUE(rig.ended);
    EXPECT_EQ(rig.frames, 19);
    EXPECT_EQ(v.VpNo, 2);
}

TEST(Walkthrough, MovesThatCannotStart) {
    MoverRig rig;
    CameraState cam;
    PageViewData one = List(1, 1);
    EXPECT_FALSE(rig.mover.start("Fward", one, cam));
    EXPECT_FALSE(rig.mover.start("Backward", one, cam));
    PageViewData last = List(3, 3);
    EXPECT_FALSE(rig.mover.start("Fward", last, cam));
    PageViewData first = List(3, 1);
    EXPECT_FALSE(rig.mover.start("Backward_All", first, cam));
    EXPECT_EQ(rig.locks, 0);
    // From no current viewpoint the first leg runs from the walk camera to viewpoint 1.
    PageViewData none = List(3, 0);
    ASSERT_TRUE(rig.mover.start("Fward", none, cam));
    rig.clock.advance(milliseconds(100));
    EXPECT_EQ(none.VpNo, 1);
    EXPECT_FLOAT_EQ(cam.GL_EyeX, 1000);
    EXPECT_EQ(NextSpeedCaption(kSpeedSlow), kSpeedMedium);
    EXPECT_EQ(NextSpeedCaption(kSpeedFast), kSpeedSlow);
}

TEST(Walkthrough, ListEditorReorderAddDelete) {
    // 1, 2, 3 → 3, 1, 2 keeps each viewpoint's own camera.
    {
        PageViewData v = List(3, 1);
        ViewpointListEditor ed(v);
        ed.setCurrent(2);
        ed.up();
        ed.up();
        EXPECT_EQ(ed.current(), 0);
        ASSERT_TRUE(ed.close(true, v));
        EXPECT_EQ(Names(v), (std::vector<std::string>{"v3", "v1", "v2"}));
        EXPECT_EQ(v.Vp(1).EyeX, 3000);
        EXPECT_EQ(v.Vp(0).EyeX, 7);
    }
    // Adding below row 2 of three proposes 視点(4) as number 3 with the walk camera.
    {
        PageViewData v = List(3, 1);
        ViewpointListEditor ed(v);
        ed.setCurrent(1);
        ed.add();
        EXPECT_EQ(ed.rows()[2].name, "視点(4)");
        ASSERT_TRUE(ed.close(true, v));
        EXPECT_EQ(v.VpCount, 4);
        EXPECT_EQ(v.Vp(3).VpName, "視点(4)");
        EXPECT_EQ(v.Vp(3).EyeX, 7);
        EXPECT_EQ(v.Vp(4).VpName, "v3");
    }
    // OK without a change is Cancel; Up on the first row counts as a change.
    {
        PageViewData v = List(2, 1);
        const PageViewData before = v;
        ViewpointListEditor ed(v);
        EXPECT_FALSE(ed.close(true, v));
        ed.setCurrent(0);
        ed.up();
        EXPECT_TRUE(ed.changed());
        EXPECT_FALSE(ed.close(false, v));
        EXPECT_EQ(v, before);
    }
    // Deleting every row leaves no viewpoint.
    {
        PageViewData v = List(2, 1);
        ViewpointListEditor ed(v);
        ed.setCurrent(0);
        ed.remove();
        ed.remove();
        ed.remove();
        ASSERT_TRUE(ed.close(true, v));
        EXPECT_EQ(v.VpCount, 0);
        EXPECT_EQ(v.Vp(0).EyeX, 7);
    }
}

// Pasted text goes into the grid from the current cell, each pasted column into its own grid
// column: the names are the grid's last column, so the columns after the first are dropped, as
// are rows beyond the list. A single value fills every selected cell; a block fills a selected
// range only.
TEST(ViewpointListEditor, PastedTextFillsTheGridFromTheCurrentCell) {
    using Sel = ViewpointListEditor::CellSelection;
    struct Case {
        const char* what;
        Sel sel;
        std::string text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"two columns at the name column: the first is the name", {1, 1, 1, 1},
         "北\r\n2\t南\r\n", {"v1", "北", "2"}},
        {"one line of two columns", {0, 1, 0, 1}, "a\tb", {"a", "v2", "v3"}},
        {"rows beyond the list are dropped", {1, 1, 1, 1}, "x\r\ny\r\nz\r\nw", {"v1", "x", "y"}},
        {"lines ended by LF alone", {0, 1, 0, 1}, "p\nq\n", {"p", "q", "v3"}},
        {"blank text changes nothing", {0, 1, 0, 1}, "   ", {"v1", "v2", "v3"}},
        {"the number column stands for the names", {2, 0, 2, 0}, "n\tm", {"v1", "v2", "n"}},
        {"one value fills every selected cell", {2, 1, 0, 1}, "同\r\n", {"同", "同", "同"}},
        {"a block fills the selected range only", {0, 1, 1, 1}, "r1\r\nr2\r\nr3",
         {"r1", "r2", "v3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageViewData v = List(3, 1);
        ViewpointListEditor ed(v);
        platform::MemoryClipboard clipboard;
        clipboard.setText(c.text);
        ed.pasteCells(c.sel, clipboard);
        EXPECT_TRUE(ed.changed());
        ASSERT_TRUE(ed.close(true, v));
        EXPECT_EQ(Names(v), c.names);
        EXPECT_EQ(v.Vp(1).EyeX, 1000);  // the rows keep their own cameras
    }
}

// Copying puts the selected names on the clipboard (rows separated by CR, as the grid helpers
// give them) and changes nothing; cutting also empties them and counts as a change.
TEST(ViewpointListEditor, CutAndCopyOfTheSelectedNames) {
    PageViewData v = List(3, 1);
    platform::MemoryClipboard clipboard;
    {
        ViewpointListEditor ed(v);
        ed.copyCells({0, 1, 1, 1}, clipboard);
        EXPECT_EQ(clipboard.text(), "v1\rv2");
        EXPECT_FALSE(ed.changed());
    }
    ViewpointListEditor ed(v);
    ed.cutCells({2, 1, 1, 1}, clipboard);
    EXPECT_EQ(clipboard.text(), "v2\rv3");
    ASSERT_TRUE(ed.close(true, v));
    EXPECT_EQ(Names(v), (std::vector<std::string>{"v1", "", ""}));
}

}  // namespace
}  // namespace plenova::view3d::core
