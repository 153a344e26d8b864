// The switch between the plan and the 3D view as the shell decides it: what changes in the
// workspace and the document, and the order of the screen steps the 3D binding carries out.
// The steps are logged into the host's log, beside its busy pointer and repaints.

#include <gtest/gtest.h>

#include "shell/shell_fixture.h"
#include "shell/view3d_commands.h"
#include "view3d/core/camera.h"
#include "view3d/core/walkthrough.h"

namespace plenova::shell {
namespace {

using testing::ShellFixture;

// The 3D view's side, logging each step into `log`. Making the view and entering it succeed
// unless a test says otherwise; leaving records LoadSw as it stands meanwhile.
class ScreenSteps : public View3DCommands {
  public:
    ScreenSteps(std::vector<std::string>& log, plan::Workspace& ws) : log_(log), ws_(ws) {}
    bool makes = true;
    bool enters = true;
    int16_t loadSwWhileLeaving = 0;

    void ClipView(const std::string&) override {}
    void GL_ClipCommand(const std::string&) override {}
    void GL_RenderAA() override {}
    void setWalkMode(int16_t) override {}
    void View3D_ModeChange(int16_t sw) override {
        log_.push_back("mode change " + std::to_string(sw));
    }
    bool makeView() override {
        log_.push_back("make");
        return makes;
    }
    void prepareView() override { log_.push_back("prepare"); }
    void showView3D() override { log_.push_back("show 3D"); }
    void showPlan() override { log_.push_back("show plan"); }
    void showToolBands() override { log_.push_back("bands"); }
    bool enterView() override {
        log_.push_back("enter");
        return enters;
    }
    void leaveView() override {
        log_.push_back("leave");
        loadSwWhileLeaving = ws_.LoadSw;
    }
    void closeWalkthrough() override { log_.push_back("walk close"); }
    bool walkViewChanged() const override { return walkMoved; }
    bool walkMoved = false;
    void padButtons() override { log_.push_back("pad"); }
    void focusView() override { log_.push_back("focus"); }
    void fitView() override { log_.push_back("fit"); }
    void PageChange3D(bool before) override { log_.push_back(before ? "keep" : "load"); }
    void rebuildGround() override {
        const document::Document& doc = ws_.document();
        log_.push_back("ground " + std::to_string(doc.page(doc.CurPageNo).GroundTexFlg) + " " +
                       std::to_string(ws_.GazouLoadSw));
    }
    void View_3D() override { log_.push_back("view 3D"); }
    void DropTextureCache(int) override {}
    const view3d::core::CameraState* camera() const override { return &cam; }

    view3d::core::CameraState cam;

  private:
    std::vector<std::string>& log_;
    plan::Workspace& ws_;
};

class MachineWindow : public MachineControlArea {
  public:
    explicit MachineWindow(std::vector<std::string>& log) : log_(log) {}
    void closeMachineControl() override { log_.push_back("machine close"); }
    void PageChange3D(bool) override {}

  private:
    std::vector<std::string>& log_;
};

class ViewSwitchTest : public ::testing::Test, public ShellFixture {
  protected:
    void SetUp() override {
        Form_Load(*shell);
        shell->areas.registerView3D(&screen);
        shell->areas.registerMachineControl(&machines);
        shell->doc.DocModified = 0;
        shell->ws.input.ClickNum = 2;
        host.log.clear();
    }
    void TearDown() override { shell->doc.DocModified = 0; }
    void run(const std::string& name) { shell->dispatcher.ActBar1_ToolClick(name); }
    // The steps from the host's log, without the repaints the commands around them ask for.
    std::vector<std::string> steps() const {
        std::vector<std::string> out;
        for (const auto& l : host.log)
            if (l != "repaint" || out.empty() || out.back() != "repaint") out.push_back(l);
        return out;
    }
    void enter3D() {
        run("3D");
        ASSERT_EQ(shell->ws.ViewMode, plan::ViewMode3D);
        host.log.clear();
    }

    ScreenSteps screen{host.log, shell->ws};
    MachineWindow machines{host.log};
};

using Log = std::vector<std::string>;

TEST_F(ViewSwitchTest, EnteringMakesPreparesShowsAndEntersTheViewUnderTheBusyPointer) {
    run("3D");
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewMode3D);
    EXPECT_EQ(shell->ws.input.ClickNum, 0);
    EXPECT_EQ(shell->doc.DocModified, -1);
    // The tool bands before entering: they resize the view, which must not follow its frame.
    EXPECT_EQ(steps(), (Log{"busy:on", "make", "prepare", "show 3D", "bands", "enter", "busy:off",
                            "pad", "focus"}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ViewSwitchTest, WithoutAContextThePlanStaysAndEveryAttemptIsTold) {
    screen.makes = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        host.log.clear();
        run("3D");
        EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan);
        // The pointer is back before the message shows.
        EXPECT_EQ(steps(), (Log{"busy:on", "make", "busy:off"}));
    }
    EXPECT_EQ(ui.messages(), (Log{kNoContextMessage, kNoContextMessage}));
    // The attempt still ends a started input and marks the document.
    EXPECT_EQ(shell->ws.input.ClickNum, 0);
    EXPECT_EQ(shell->doc.DocModified, -1);
}

TEST_F(ViewSwitchTest, AViewThatFailsToEnterGivesThePlanBack) {
    screen.enters = false;
    run("3D");
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan);
    EXPECT_EQ(steps(), (Log{"busy:on", "make", "prepare", "show 3D", "bands", "enter", "show plan",
                            "bands", "busy:off", "pad"}));
}

TEST_F(ViewSwitchTest, EnteringTheShownViewOnlyMarksTheDocument) {
    enter3D();
    shell->doc.DocModified = 0;
    shell->doc.BackupDone = -1;
    shell->ws.input.ClickNum = 1;
    run("3D");
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewMode3D);
    EXPECT_EQ(shell->doc.DocModified, -1);
    EXPECT_EQ(shell->doc.BackupDone, 0);
    EXPECT_EQ(shell->ws.input.ClickNum, 0);
    EXPECT_TRUE(steps().empty());
}

// A zoom box the "Zoom" tool was waiting for is given up on the way into the 3D view (also when
// the view cannot be made), so that back in the plan a click is no zoom box.
TEST_F(ViewSwitchTest, EnteringGivesUpAWaitingZoomBox) {
    for (bool makes : {false, true}) {
        SCOPED_TRACE(makes);
        screen.makes = makes;
        run("Zoom");
        ASSERT_EQ(shell->ws.input.ZoomToolSw, -1);
        ASSERT_TRUE(shell->tools.tool("Zoom").checked());
        shell->doc.BackupDone = -1;
        run("3D");
        EXPECT_EQ(shell->ws.input.ZoomToolSw, 0);
        EXPECT_FALSE(shell->tools.tool("Zoom").checked());
        EXPECT_EQ(shell->doc.BackupDone, 0);
        run("2D");
    }
}

TEST_F(ViewSwitchTest, LeavingShowsThePlanWithAFullRepaint) {
    for (const char* name : {"2D", "2DRitsumen"}) {
        SCOPED_TRACE(name);
        enter3D();
        shell->ws.GazouLoadSw = -1;
        shell->ws.RefreshFlg = 0;
        run(name);
        EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan);
        // No full repaint may start while the view lets its scene go.
        EXPECT_EQ(screen.loadSwWhileLeaving, -1);
        EXPECT_EQ(shell->ws.LoadSw, 0);
        // The background picture cache is read again for the plan.
        EXPECT_EQ(shell->ws.GazouLoadSw, 0);
        EXPECT_EQ(shell->ws.RefreshFlg, -1);
        const Log s = steps();
        const Log expected{"machine close", "leave", "show plan", "walk close",
                           "pad",           "bands", "repaint"};
        ASSERT_GE(s.size(), expected.size());
        EXPECT_EQ(Log(s.begin(), s.begin() + expected.size()), expected);
    }
}

// The view left in the walk view comes back in it: the mode change (keeping the page's walk
// position, -1) shows the walk-through window before the scroll pad is placed above it. In the
// model view, or when entering fails, there is no mode change.
TEST_F(ViewSwitchTest, EnteringInTheWalkViewShowsTheWalkThroughWindowAgain) {
    screen.cam.GL_WalkMode = 1;
    run("3D");
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewMode3D);
    EXPECT_EQ(steps(), (Log{"busy:on", "make", "prepare", "show 3D", "bands", "enter",
                            "mode change -1", "busy:off", "pad", "focus"}));
    // "3D" again while the view is shown changes nothing on the screen.
    host.log.clear();
    run("3D");
    EXPECT_TRUE(steps().empty());
    run("2D");

    screen.enters = false;
    host.log.clear();
    run("3D");
    for (const auto& step : steps()) EXPECT_NE(step, "mode change -1");
}

// Leaving the 3D view: the walk position moved since its viewpoint was chosen becomes the page's
// viewpoint 0 (made when the page has none), before the view lets its camera go; an unmoved walk
// camera and the model view leave viewpoint 0 alone.
TEST_F(ViewSwitchTest, LeavingTheWalkViewKeepsAMovedWalkPosition) {
    struct Case {
        int16_t walk;
        bool moved;
        bool kept;
    };
    for (const Case& c : {Case{1, true, true}, Case{1, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.walk) + (c.moved ? " moved" : " still"));
        document::Document& doc = shell->doc;
        doc.DocPageViews(doc.CurPageNo) = document::PageViewData{};
        screen.cam.GL_WalkMode = c.walk;
        enter3D();
        screen.cam.GL_EyeX = 1234;
        screen.cam.GL_TargetZ = 56;
        screen.walkMoved = c.moved;
        run("2D");
        const document::PageViewData& views = doc.DocPageViews(doc.CurPageNo);
        ASSERT_EQ(views.Vp.contains(0), c.kept);
        if (c.kept) {
            EXPECT_EQ(views.Vp(0).EyeX, 1234);
            EXPECT_EQ(views.Vp(0).TgtZ, 56);
            EXPECT_EQ(views.VpCount, 0);
        }
    }
}

TEST_F(ViewSwitchTest, InThePlanLeavingOnlyClosesTheMachineWindow) {
    run("2D");
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan);
    const Log s = steps();
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), "machine close");
    for (const auto& step : s) EXPECT_NE(step, "leave");
}

// The auto-backup rests while the 3D view is shown: entering stops its timer, "2D" arms it
// again (also when the plan was shown already), and a 3D view that could not be made leaves it
// running.
TEST_F(ViewSwitchTest, TheAutoBackupRestsWhileThe3DViewIsShown) {
    shell->settings.BackupInterval = 5;
    shell->armBackupTimer();
    ASSERT_TRUE(shell->backup.timerActive());
    run("3D");
    ASSERT_EQ(shell->ws.ViewMode, plan::ViewMode3D);
    EXPECT_FALSE(shell->backup.timerActive());
    run("3D");  // the shown view
    EXPECT_FALSE(shell->backup.timerActive());
    for (const char* leave : {"2D", "2DRitsumen"}) {
        run("3D");
        run(leave);
        EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan) << leave;
        EXPECT_TRUE(shell->backup.timerActive()) << leave;
    }
    shell->stopBackupTimer();
    run("2D");  // in the plan already
    EXPECT_TRUE(shell->backup.timerActive());

    screen.makes = false;
    run("3D");
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan);
    EXPECT_TRUE(shell->backup.timerActive());

    // Without a backup interval the timer stays off.
    screen.makes = true;
    shell->settings.BackupInterval = 0;
    run("3D");
    run("2D");
    EXPECT_FALSE(shell->backup.timerActive());
}

TEST_F(ViewSwitchTest, FitReachesTheViewOnlyIn3D) {
    run("Fit");
    for (const auto& step : steps()) EXPECT_NE(step, "fit");
    enter3D();
    run("Fit");
    EXPECT_EQ(steps(), Log{"fit"});
}

TEST_F(ViewSwitchTest, WithoutARegistered3DViewNothingSwitches) {
    shell->areas.registerView3D(nullptr);
    run("3D");
    EXPECT_EQ(shell->ws.ViewMode, plan::ViewModePlan);
    EXPECT_EQ(shell->doc.DocModified, 0);
    EXPECT_EQ(shell->ws.input.ClickNum, 2);
    for (const auto& step : steps()) EXPECT_NE(step, "busy:on");
}

// "View_Settei": once the question is answered OK, the present 3D view becomes every page's
// standard view with one undo step: the camera of the model view, or the walk eye and target as
// viewpoint 0 of the walk view. Nothing in the plan view, on Cancel, or (model view) while the
// camera has no distance.
TEST_F(ViewSwitchTest, TheStandardViewOfEveryPage) {
    document::Document& doc = shell->doc;
    doc.resizePages(3);
    for (int16_t p = 1; p <= 3; ++p) doc.DocPages(p) = document::MakeNewPage(std::to_string(p));
    doc.page(2).CamDistance = 777;
    view3d::core::CameraState& cam = screen.cam;
    cam.GL_Distance = 42000;
    cam.GL_RotX = -60;
    cam.GL_RotZ = 30;
    cam.GL_CenterX = 1000;

    run("View_Settei");  // in the plan: nothing, no question
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(doc.page(2).CamDistance, 777);

    enter3D();
    doc.DocModified = 0;
    ui.messageAnswers.push_back(platform::MsgAnswer::Cancel);
    run("View_Settei");
    EXPECT_EQ(ui.messages(), (Log{kStandardViewQuestion}));
    EXPECT_EQ(doc.page(2).CamDistance, 777);
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_FALSE(shell->undo.canUndo(false));

    run("View_Settei");
    for (int16_t p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(doc.page(p).CamFlg, -1);
        EXPECT_EQ(doc.page(p).CamDistance, 42000);
        EXPECT_EQ(doc.page(p).CamRotX, -60);
        EXPECT_EQ(doc.page(p).CamRotZ, 30);
        EXPECT_EQ(doc.page(p).CamCenterX, 1000);
    }
    EXPECT_EQ(doc.DocModified, -1);
    EXPECT_TRUE(shell->undo.canUndo(false));
    EXPECT_TRUE(shell->tools.band("BandPrint").tool("Save3D").enabled());

    // The walk view: viewpoint 0 of every page, made where a page has none.
    cam.GL_WalkMode = 1;
    cam.GL_EyeX = 5;
    cam.GL_TargetY = 9;
    doc.page(3).CamDistance = 1;
    run("View_Settei");
    for (int16_t p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(doc.DocPageViews(p).Vp.contains(0));
        view3d::core::CameraState back;
        back.GL_WalkMode = 1;
        view3d::core::CameraFromViewpoint(back, doc.DocPageViews(p).Vp(0));
        EXPECT_EQ(back.GL_EyeX, 5);
        EXPECT_EQ(back.GL_TargetY, 9);
    }
    EXPECT_EQ(doc.page(3).CamDistance, 1);  // the orbit camera stays in the walk view

    // The model view with no distance stores no camera.
    cam.GL_WalkMode = 0;
    cam.GL_Distance = 0;
    run("View_Settei");
    EXPECT_EQ(doc.page(3).CamDistance, 1);
}

// After objects were changed from a list in the 3D view: the camera kept in the page, the ground
// picture marked and painted again, then the view made again; nothing in the plan view.
TEST_F(ViewSwitchTest, ObjectsChangedFromAListRebuildTheViewWithItsGround) {
    shell->doc.curPage().GroundTexFlg = -1;
    shell->ws.GazouLoadSw = -1;
    PropIchiran_3DTekiyou(*shell);
    EXPECT_TRUE(steps().empty());
    EXPECT_EQ(shell->doc.curPage().GroundTexFlg, -1);

    enter3D();
    shell->ws.GazouLoadSw = -1;
    PropIchiran_3DTekiyou(*shell);
    EXPECT_EQ(steps(), (Log{"keep", "ground 0 0", "view 3D"}));
}

}  // namespace
}  // namespace plenova::shell
