/*
 * Sends tool names to the command dispatcher and checks which step takes each name, which hooks
 * run with which arguments, and what changes in the shared state. The fixture fills the
 * dispatcher's hooks with lambdas that append a line to one log; a click empties that log,
 * dispatches one name and hands back the lines it caused. What leaves no line is read from the
 * workspace, document, tools, settings and backup objects held by the same Commands instance.
 * State other than the log carries over from click to click, so the order of clicks within a test
 * matters.
 */
#include "app/dispatcher.h"

#include <gtest/gtest.h>

#include "commands_fixture.h"

namespace plenova::app {
namespace {

using testfix::Commands;
namespace fs = std::filesystem;

class DispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = testfix::MakeTempRoot("plenova-dispatch");
        c = std::make_unique<Commands>(root);
        // A reference, so the lambdas land in the dispatcher under test; they capture this and
        // must not run after the fixture is gone.
        DispatchHooks& h = c->dispatcher.hooks;
        // Every hook logs its call.
        h.GL_ClipCommand = [this](const std::string& s) { log("GL_ClipCommand " + s); };
        h.ClipView = [this](const std::string& s) { log("ClipView " + s); };
        h.redrawWindow = [this] { log("redrawWindow"); };
        h.drawingStyleTool = [this](const std::string& s) { log("style " + s); };
        // The cast drops the fraction, giving "rotate 90" rather than "rotate 90.000000"; a wrong
        // fraction would therefore go unseen.
        h.Object_KaitenKakudo = [this](float a) { log("rotate " + std::to_string(int(a))); };
        h.armEdit = [this](const std::string& s) { log("armEdit " + s); };
        h.SelectObj_Kaiten = [this] { log("SelectObj_Kaiten"); };
        h.resetInputState = [this] { log("resetInputState"); };
        h.Menu_Page = [this](const std::string& s, int16_t f) {
            log("Menu_Page " + s + " " + std::to_string(f));
        };
        h.Menu_View = [this](const std::string& s) { log("Menu_View " + s); };
        h.Menu_Input = [this](const std::string& s) { log("Menu_Input " + s); };
        // The brackets make an empty last argument visible, as in "Zokusei_Settei 0 0 0 []".
        h.Zokusei_Settei = [this](int16_t a, int16_t b, int16_t p, const std::string& k) {
            log("Zokusei_Settei " + std::to_string(a) + " " + std::to_string(b) + " " +
                std::to_string(p) + " [" + k + "]");
        };
        h.ListObjProp = [this] { log("ListObjProp"); };
        h.Obj_Hozon = [this](const std::string& s) { log("Obj_Hozon " + s); };
        // Only the flag is logged; the tests do not see the value of r.
        h.GLFit100 = [this](float r, int16_t u) { log("GLFit100 " + std::to_string(u)); };
        h.Stb_ImportMenu = [this] {
            log("Stb_ImportMenu");
            return importOk;
        };
        h.exportDxf = [this] { log("exportDxf"); };
        // This hook sits on the file commands, not on the dispatcher, so a "later" line shows that
        // the click went through them.
        c->files.hooks.laterCommand = [this](const std::string& s) { log("later " + s); };
        h.closeMainWindow = [this] { log("close"); };
        // Plays the user: logs the interval the dialog opens with, then overwrites the values even
        // when it is about to return false. A cancelled dialog thus hands back edited values,
        // which the caller has to discard.
        h.Dlg_Option = [this](OptionValues& v, bool) {
            log("Dlg_Option " + std::to_string(v.TimerInterVal_CT));
            v.TimerInterVal_CT = optionAnswer;
            v.SelPointSize = 7;
            return optionOk;
        };
        h.repaint = [this] { log("repaint"); };
    }
    void TearDown() override {
        // Commands was built on root, so it is destroyed before that directory is deleted.
        c.reset();
        fs::remove_all(root);
    }
    void log(const std::string& s) { calls.push_back(s); }
    // Clearing first keeps lines from earlier clicks out of the result, which is a copy and stays
    // valid after the next click.
    std::vector<std::string> click(const std::string& name) {
        calls.clear();
        c->dispatcher.ActBar1_ToolClick(name);
        return calls;
    }
    using Calls = std::vector<std::string>;

    fs::path root;
    std::unique_ptr<Commands> c;
    Calls calls;
    // The hooks read these answers when they are called, so a test can change them between two
    // clicks.
    bool importOk = true;
    bool optionOk = true;
    int16_t optionAnswer = 10;
};

// stepFor gives the number of the step that takes a name, or 0 when none does. Names with a common
// beginning can belong to different steps: "KaitenBoom" is 53, "Kaiten" 55 and "Kaiten90" 56, so
// reordering the steps can send a name elsewhere.
TEST_F(DispatcherTest, TheFirstMatchingTestOfTheOrderDecides) {
    struct Case {
        const char* name;
        int step;
    };
    // The blanks in the last rows matter: " End" finds no step, while "  Save " still reaches 70.
    const Case cases[] = {
        {"Set_StepSyoshiki", 1},
        {"ClippingEdgeSw", 3},
        {"View_ClippingX", 3},
        {"Export_DXF", 4},
        {"LevelLayer", 5},
        {"Import_STB", 7},
        {"ListHariDanmen", 8},
        {"Set_BillW", 9},
        {"SetTexture", 11},
        {"ViewObjName", 14},
        {"ListObjProp", 17},
        {"Option", 20},
        {"SlideShow", 21},
        {"Slide_10", 21},
        {"Groupe_Set", 25},
        {"Groupe", 25},
        {"Obj_Read", 26},
        {"SizeY_2", 27},
        {"ListLevelView", 29},
        {"LineInp_Do", 31},
        {"SetMode_Show", 32},
        {"SetMode_Line", 33},
        {"PageNo", 34},
        {"PageNameInp", 35},
        {"Level", 36},
        {"Level+-", 37},
        {"textSizeUp", 39},
        {"TextWaku1", 39},
        {"Set_Syoshiki", 43},
        {"ArrowSize1", 49},
        {"Set_ShowArrow2", 49},
        {"SelectBoom", 50},
        {"SetLevels", 52},
        {"SetLevel_Text", 52},
        {"KaitenBoom", 53},
        {"EditDistance", 54},
        {"Kaiten", 55},
        {"Kaiten90", 56},
        {"KaitenIdoCopy2", 56},
        {"Duplicate", 57},
        {"EraserWidth", 58},
        {"Paste", 59},
        {"GetAngle", 60},
        {"PitchCopy_V", 62},
        {"PitchCopy_V_Level", 63},
        {"Redo", 64},
        {"2DRitsumen", 65},
        {"PageAdd", 66},
        {"Color07", 67},
        {"PenWidth99", 67},
        {"GazouMove", 68},
        {"Angle1", 69},
        {"Data03", 70},
        {"Capture9", 70},
        {"Export", 70},
        {"Save3D", 70},
        {"HelpSuport", 71},
        {"End", 72},
        {" End", 0},
        {"  Save ", 70},
        {"mnuFile", 0},
        {"LevelLines", 0},
        {"", 0},
    };
    for (const Case& k : cases) EXPECT_EQ(c->dispatcher.stepFor(k.name), k.step) << k.name;

    // While a slide show runs only steps 1 to 17 and "SlideShow_Stop" act.
    c->ws.SlideShowSw = -1;
    EXPECT_EQ(c->dispatcher.stepFor("Fit"), 18);
    EXPECT_EQ(c->dispatcher.stepFor("Save"), 18);
    // The same name gives 21 in the table above; during a show step 18 takes it first.
    EXPECT_EQ(c->dispatcher.stepFor("Slide_10"), 18);
    EXPECT_EQ(c->dispatcher.stepFor("ListObjProp"), 17);
    EXPECT_EQ(c->dispatcher.stepFor("SlideShow_Stop"), 21);
}

TEST_F(DispatcherTest, SlideShowGatesCommandsButStopStillStops) {
    c->ws.SlideShowSw = -1;
    c->edit(1);
    EXPECT_EQ(click("Save"), Calls{});
    // No hook logs a save, so the empty list alone would not prove that nothing was saved.
    EXPECT_EQ(c->doc.DocFilePath, "");
    EXPECT_EQ(click("Fit"), Calls{});
    EXPECT_EQ(click("ListObjProp"), Calls{"ListObjProp"});
    click("SlideShow_Stop");
    EXPECT_EQ(c->dispatcher.state.SlideStopFlg, -1);
}

TEST_F(DispatcherTest, ClippingNamesReachTheSectionCommandAndFlipTheirTool) {
    platform::ToolRef edge = c->tools.tool("ClippingEdgeSw");
    // The starting state is read rather than assumed; the click only has to flip it.
    bool before = edge.checked();
    EXPECT_EQ(click("ClippingEdgeSw"), (Calls{"GL_ClipCommand ClippingEdgeSw", "redrawWindow"}));
    EXPECT_NE(edge.checked(), before);
    // The side at the end of the name reaches the hook in upper case.
    EXPECT_EQ(click("Clipping_VewSideRight"), (Calls{"ClipView RIGHT", "redrawWindow"}));
}

TEST_F(DispatcherTest, RotationToolsTakeTheAngleAfterTheirPrefix) {
    EXPECT_EQ(click("Kaiten90"), (Calls{"rotate 90", "resetInputState", "repaint"}));
    // The text after "Kaiten" does not begin with a number here, so the angle is 0; the 2 at the
    // end of "KaitenIdoCopy2" is not taken as one.
    EXPECT_EQ(click("KaitenKakudo").front(), "rotate 0");
    EXPECT_EQ(click("KaitenIdoCopy2").front(), "rotate 0");
    EXPECT_EQ(click("Kaiten"), (Calls{"armEdit Kaiten", "SelectObj_Kaiten"}));
}

TEST_F(DispatcherTest, InputToolsKeepOrClearTheSelection) {
    testfix::AddLine(c->ws, 0, 0, 10, 0);
    // Selects again before a check, since an earlier click may have emptied the selection.
    auto selectLine = [&] {
        c->selectAll();
        ASSERT_EQ(c->ws.SelectObjects.size(), 1u);
    };
    selectLine();
    click("SetMode_Move");
    EXPECT_EQ(c->ws.SelectObjects.size(), 1u);
    EXPECT_TRUE(c->tools.tool("SetMode_Move").checked());
    EXPECT_EQ(c->ws.input.SetMode, "Move");

    click("SetMode_Mark");
    EXPECT_EQ(c->ws.SelectObjects.size(), 1u);
    EXPECT_FALSE(c->tools.tool("SetMode_Move").checked());

    EXPECT_EQ(click("SetMode_Line"), (Calls{"Menu_Input SetMode_Line", "repaint"}));
    EXPECT_TRUE(c->ws.SelectObjects.empty());
    EXPECT_TRUE(c->tools.tool("SetMode_Line").checked());

    // The eyedropper unchecks the previous tool and checks none.
    selectLine();
    click("SetMode_Spoit");
    EXPECT_FALSE(c->tools.tool("SetMode_Line").checked());
    EXPECT_FALSE(c->tools.tool("SetMode_Spoit").checked());
    EXPECT_EQ(c->dispatcher.state.CurInputTool, "");
    EXPECT_EQ(c->ws.SelectObjects.size(), 1u);
}

TEST_F(DispatcherTest, ShellSwitchesAndSlideTimes) {
    click("ViewObjName");
    EXPECT_EQ(c->ws.ViewObjNameSw, -1);
    EXPECT_TRUE(c->tools.tool("ViewObjName").checked());

    // No machine on the page: the name switch goes off whatever it was.
    c->dispatcher.state.ViewMcnNameSw = -1;
    // Switch and check mark are both set beforehand, so the checks below fail if the click resets
    // just one of them.
    c->tools.tool("ViewMcnName").setChecked(true);
    EXPECT_EQ(click("ViewMcnName"), Calls{});
    EXPECT_EQ(c->dispatcher.state.ViewMcnNameSw, 0);
    EXPECT_FALSE(c->tools.tool("ViewMcnName").checked());

    click("Slide_10");
    // The number in the name is divided by ten: 10 gives 1.0 and 3 gives 0.3.
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 1.0f);
    EXPECT_TRUE(c->tools.band("PopupSlideTime").tool("Slide_10").checked());
    click("Slide_3");
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 0.3f);
    EXPECT_FALSE(c->tools.band("PopupSlideTime").tool("Slide_10").checked());
    click("SlideShow");  // the drop-down: nothing
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 0.3f);

    // Switched on first, so that the 0 expected below must come from the click.
    c->doc.curPage().GroundTexFlg = -1;
    bool shown = c->tools.tool("ShowHaikeiSw").checked();
    click("ShowHaikeiSw");
    EXPECT_EQ(c->doc.ShowBackImage, shown ? 0 : -1);
    EXPECT_EQ(c->doc.curPage().GroundTexFlg, 0);
}

TEST_F(DispatcherTest, PageLevelAndFormatToolsPassTheirArguments) {
    EXPECT_EQ(click("PageNo"), Calls{"Menu_Page PageSelect -1"});
    EXPECT_EQ(click("PageNameInp"), Calls{"Menu_Page PageName -1"});
    EXPECT_EQ(click("PageDelete"), Calls{"Menu_Page PageDelete -1"});
    EXPECT_EQ(click("SetLevel_Text"), Calls{"Zokusei_Settei 0 0 0 [Text]"});
    EXPECT_EQ(click("SetLevels"), Calls{"Zokusei_Settei 0 0 0 []"});
    // Unlike "SetLevels", this name passes -1 as the second argument.
    EXPECT_EQ(click("SetLevelLines"), Calls{"Zokusei_Settei 0 -1 0 []"});
    c->doc.DocModified = 0;
    // The 3 in the name arrives as 2, one less.
    EXPECT_EQ(click("Set_Syoshiki3"), (Calls{"Zokusei_Settei 0 0 2 [Text]", "repaint"}));
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_EQ(click("Obj_Save"), Calls{"Obj_Hozon Save"});
    EXPECT_EQ(click("ArrowSize2"), Calls{"style ArrowSize2"});
    EXPECT_EQ(click("Zoom"), Calls{"Menu_View Zoom"});
}

// The fixture's document has neither objects nor levels, so each click ends in a message, and the
// messages are kept in click order.
TEST_F(DispatcherTest, MessagesForEmptyPagesAndMissingLevels) {
    click("ListLevelView");
    click("PitchCopy_V_Level");
    EXPECT_EQ(c->ui.messages(), (std::vector<std::string>{kNoObjectsMessage, kNoLevelsMessage}));
}

TEST_F(DispatcherTest, ImportsFitTheExtentOnlyOnSuccess) {
    EXPECT_EQ(click("Import_STB"), (Calls{"Stb_ImportMenu", "GLFit100 0"}));
    importOk = false;
    EXPECT_EQ(click("Import_STB"), Calls{"Stb_ImportMenu"});
    // The same hook as after an import, but with the flag -1 instead of 0.
    EXPECT_EQ(click("ResetScaleWaku"), Calls{"GLFit100 -1"});
}

TEST_F(DispatcherTest, OptionDialogSetsTheBackupIntervalAndRestartsTheTimer) {
    c->backup.BackupInterval = 5;
    c->doc.DocModified = 0;
    // The dialog opens with the backup object's interval, 5, and the accepted answer, 10, goes to
    // both the backup and the settings.
    EXPECT_EQ(click("Option"), (Calls{"Dlg_Option 5", "repaint"}));
    EXPECT_EQ(c->backup.BackupInterval, 10);
    EXPECT_EQ(c->settings.BackupInterval, 10);
    EXPECT_FLOAT_EQ(c->doc.SelPointSize, 7);
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_TRUE(c->backup.timerActive());

    // An interval of 0 stops the timer that the first click started.
    optionAnswer = 0;
    click("Option");
    EXPECT_FALSE(c->backup.timerActive());

    optionOk = false;
    optionAnswer = 3;
    c->doc.DocModified = 0;
    // Opens with the 0 accepted before; the refused 3 is dropped, with no repaint and no change
    // mark.
    EXPECT_EQ(click("Option"), Calls{"Dlg_Option 0"});
    EXPECT_EQ(c->backup.BackupInterval, 0);
    EXPECT_EQ(c->doc.DocModified, 0);
}

TEST_F(DispatcherTest, FileToolsReachTheFileCommandsAndLaterOnesTheirHook) {
    EXPECT_EQ(click("Print"), Calls{"later Print"});
    EXPECT_EQ(click("Capture5"), Calls{"later Capture5"});
    // The name does belong to step 70, the one for file tools, yet no command answers to it: a
    // matching step does not guarantee an action.
    EXPECT_EQ(click("Capture9"), Calls{});
    EXPECT_EQ(click("End"), Calls{"close"});
    EXPECT_EQ(click("Export_DXF"), Calls{"exportDxf"});
}

TEST_F(DispatcherTest, MissingHooksAreListedByName) {
    // A second instance without any hooks set, in its own subdirectory apart from the fixture's.
    Commands fresh(root / "fresh");
    auto missing = fresh.dispatcher.MissingHooks();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Menu_Input"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "exportDxf"), missing.end());
    auto set = c->dispatcher.MissingHooks();
    EXPECT_EQ(std::find(set.begin(), set.end(), "Menu_Input"), set.end());
    // A click whose hook is missing does nothing and does not fail.
    fresh.dispatcher.ActBar1_ToolClick("Hanten");
    fresh.dispatcher.ActBar1_ToolClick("SetMode_Line");
    // The input mode changes even without the Menu_Input hook, so it does not depend on that hook.
    EXPECT_EQ(fresh.ws.input.SetMode, "Line");
}

}  // namespace
}  // namespace plenova::app
