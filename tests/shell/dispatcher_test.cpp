#include "shell/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "shell/commands_fixture.h"
#include "shell/tool_catalogue.h"

namespace plenova::shell {
namespace {

using testfix::Commands;
namespace fs = std::filesystem;

// The catalogue's buttons whose command belongs to a feature area that has not arrived.
const std::set<std::string> kToolsWithoutCommand = {
    "2D",
    "2DRitsumen",
    "3D",
    "Buzai_Hashira",
    "ChangeSize",
    "ClippingBandW1",
    "ClippingEdgeSw",
    "ClippingLevelInput",
    "ClippingLevelInput2",
    "ClippingLevelMove",
    "ClippingLineDelete",
    "ClippingLineInput",
    "ClippingLineInput2",
    "ClippingLineMove1",
    "ClippingOnOff",
    "Clipping_VewMoto",
    "Clipping_VewSide",
    "Clipping_VewSideBack",
    "Clipping_VewSideLeft",
    "Clipping_VewSideRight",
    "Clipping_VewUp",
    "ClippingbandW2",
    "Duplicate",
    "EditDistance",
    "Export_DXF",
    "Fit",
    "GamenColor",
    "GazouDelete",
    "GazouInport",
    "GazouSet",
    "Haimen1",
    "Haimen2",
    "Hanten",
    "HideObject",
    "Import",
    "Import_RQJ",
    "Import_STB",
    "InportGazouClip",
    "InportGazouFile",
    "InportGazouPage",
    "Kaiten",
    "Kaiten180",
    "Kaiten270",
    "Kaiten90",
    "KaitenBoom",
    "KaitenIdoCopy",
    "KaitenIdoCopy2",
    "KaitenIdoCopy3",
    "KaitenKakudo",
    "KaitenSyatai",
    "Level+-",
    "LevelLayer",
    "LevelLines",
    "LineInp_Back",
    "LineInp_Cancel",
    "LineInp_Do",
    "ListHariDanmen",
    "ListLevel",
    "ListLevelView",
    "ListObjProp",
    "ModelView",
    "Move",
    "Move_Mac",
    "ObjPropertySet",
    "Obj_Read",
    "Obj_Save",
    "PageAdd",
    "PageBefore",
    "PageCopy",
    "PageDelete",
    "PageName",
    "PageNameInp",
    "PageNext",
    "PageNo",
    "PageSelect",
    "PitchCopy",
    "PitchCopy_V_Level",
    "SelectAorrowSize",
    "SelectArrowStyle",
    "SelectBoom",
    "SelectBoomJibu",
    "SelectKisyu",
    "SelectOutLiger",
    "Select_BillGazou",
    "Select_Font",
    "SetAshibaDansu",
    "SetAshibaEL",
    "SetAshibaWL",
    "SetJyunjyo",
    "SetLevel",
    "SetLevelLines",
    "SetLevelLinesL",
    "SetLevelLinesP",
    "SetLevel_Ashiba",
    "SetLevel_BillBord",
    "SetLevel_Box",
    "SetLevel_Gate",
    "SetLevel_Karikakoi",
    "SetLevel_Line",
    "SetLevel_Lines",
    "SetLevel_Machine",
    "SetLevel_Ritsumen",
    "SetLevel_T_Crane",
    "SetLevel_Text",
    "SetPattern",
    "SetPenWidth",
    "SetRitsumenView",
    "SetRitsumenViewClose",
    "SetTexture",
    "Set_BillCr",
    "Set_BillGazou",
    "Set_BillH",
    "Set_BillW",
    "Set_StepSyoshiki",
    "Set_Syoshiki",
    "Set_Syoshiki2",
    "Set_Syoshiki3",
    "Set_Syoshiki4",
    "ShowObject",
    "ShowObjectAll",
    "TextNaiyou",
    "View100",
    "View_3DOption",
    "View_3D_AntiA_Refresh",
    "View_Settei",
    "WalkthroughView",
    "Width1",
    "Width2",
    "Width3",
    "Width4",
    "Width5",
    "Zenmen1",
    "Zenmen2",
    "Zoom",
    "mnuChange",
    "mnuEditM",
    "mnuFile",
    "mnuHaikei",
    "mnuHelp",
    "mnuInput",
    "mnuOption",
    "mnuPage",
    "mnuProperty",
    "mnuView",
    "textTate",
};

class DispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = testfix::MakeTempRoot("plenova-dispatch");
        c = std::make_unique<Commands>(root);
        DispatchHooks& h = c->dispatcher.hooks;
        // Every hook logs its call.
        h.GL_ClipCommand = [this](const std::string& s) { log("GL_ClipCommand " + s); };
        h.ClipView = [this](const std::string& s) { log("ClipView " + s); };
        h.redrawWindow = [this] { log("redrawWindow"); };
        h.drawingStyleTool = [this](const std::string& s) { log("style " + s); };
        h.Object_KaitenKakudo = [this](float a) { log("rotate " + std::to_string(int(a))); };
        h.armEdit = [this](const std::string& s) { log("armEdit " + s); };
        h.SelectObj_Kaiten = [this] { log("SelectObj_Kaiten"); };
        h.resetInputState = [this] { log("resetInputState"); };
        h.Menu_Page = [this](const std::string& s, int16_t f) {
            log("Menu_Page " + s + " " + std::to_string(f));
        };
        h.Menu_View = [this](const std::string& s) { log("Menu_View " + s); };
        h.Menu_Input = [this](const std::string& s) { log("Menu_Input " + s); };
        h.Zokusei_Settei = [this](int16_t a, int16_t b, int16_t p, const std::string& k) {
            log("Zokusei_Settei " + std::to_string(a) + " " + std::to_string(b) + " " +
                std::to_string(p) + " [" + k + "]");
        };
        h.ListObjProp = [this] { log("ListObjProp"); };
        h.Obj_Hozon = [this](const std::string& s) { log("Obj_Hozon " + s); };
        h.GLFit100 = [this](float r, int16_t u) { log("GLFit100 " + std::to_string(u)); };
        h.Stb_ImportMenu = [this] {
            log("Stb_ImportMenu");
            return importOk;
        };
        h.exportDxf = [this] { log("exportDxf"); };
        c->files.hooks.laterCommand = [this](const std::string& s) { log("later " + s); };
        h.closeMainWindow = [this] { log("close"); };
        h.Dlg_Option = [this](OptionValues& v, bool) {
            log("Dlg_Option " + std::to_string(v.TimerInterVal_CT));
            v.TimerInterVal_CT = optionAnswer;
            v.SelPointSize = 7;
            return optionOk;
        };
        h.repaint = [this] { log("repaint"); };
    }
    void TearDown() override {
        c.reset();
        fs::remove_all(root);
    }
    void log(const std::string& s) { calls.push_back(s); }
    std::vector<std::string> click(const std::string& name) {
        calls.clear();
        c->dispatcher.ActBar1_ToolClick(name);
        return calls;
    }
    using Calls = std::vector<std::string>;

    fs::path root;
    std::unique_ptr<Commands> c;
    Calls calls;
    bool importOk = true;
    bool optionOk = true;
    int16_t optionAnswer = 10;
};

// The tool-click handler's fixed order of tests, first match deciding: the registry's
// precedence must give every name the command this order gives it. Each step names the label
// of the entry that takes it.
struct OrderStep {
    const char* label;
    std::function<bool(std::string_view)> takes;
};
std::vector<OrderStep> ReferenceOrder() {
    auto is = [](std::initializer_list<std::string_view> names) {
        std::vector<std::string_view> v(names);
        return [v](std::string_view n) { return std::find(v.begin(), v.end(), n) != v.end(); };
    };
    auto pre = [](std::initializer_list<std::string_view> heads) {
        std::vector<std::string_view> v(heads);
        return [v](std::string_view n) {
            for (std::string_view h : v)
                if (n.starts_with(h)) return true;
            return false;
        };
    };
    auto either = [](auto a, auto b) {
        return [a, b](std::string_view n) { return a(n) || b(n); };
    };
    return {
        {"Set_StepSyoshiki", is({"Set_StepSyoshiki"})},
        {"File_PDF_View", is({"File_PDF_View"})},
        {"Clipping", [](std::string_view n) { return n.find("Clipping") != n.npos; }},
        {"Export_DXF", is({"Export_DXF"})},
        {"LevelLayer", is({"LevelLayer"})},
        {"Import_RQJ", is({"Import_RQJ"})},
        {"Import_STB", is({"Import_STB"})},
        {"ListHariDanmen", is({"ListHariDanmen"})},
        {"billboardStyle", is({"Set_TextureStyle"})},
        {"billboardPicture",
         is({"Select_BillGazou", "Set_BillGazou", "Set_BillW", "Set_BillH", "Set_BillCr"})},
        {"View_3D_AntiA_Refresh", is({"View_3D_AntiA_Refresh"})},
        {"SetTexture", is({"SetTexture"})},
        {"SetRitsumenView", is({"SetRitsumenView"})},
        {"SetRitsumenViewClose", is({"SetRitsumenViewClose"})},
        {"ViewObjName", is({"ViewObjName"})},
        {"ViewMcnName", is({"ViewMcnName"})},
        {"Move_Mac", is({"Move_Mac"})},
        {"ObjProp", is({"ObjPropertySet", "ListObjProp"})},
        {"ResetScaleWaku", is({"ResetScaleWaku"})},
        {"Option", is({"Option"})},
        {"SlideShow_Stop", is({"SlideShow_Stop"})},
        {"Slide", pre({"Slide"})},
        {"View_Settei", is({"View_Settei"})},
        {"WalkMode", is({"WalkthroughView", "ModelView"})},
        {"Groupe", pre({"Groupe"})},
        {"Obj_Hozon", is({"Obj_Save", "Obj_Read"})},
        {"style", is({"SizeX_1", "SizeX_2", "SizeY_1", "SizeY_2"})},
        {"slope", is({"SetKoubai"})},
        {"ListLevel", is({"ListLevel", "ListLevelView"})},
        {"ScrollTool", is({"ScrollTool"})},
        {"LineInp", pre({"LineInp"})},
        {"SetMode_Show", is({"SetMode_Show"})},
        {"SetMode_", pre({"SetMode_"})},
        {"PageNo", is({"PageNo"})},
        {"PageName", is({"PageName", "PageNameInp"})},
        {"Level", is({"Level"})},
        {"Level+-", is({"Level+-"})},
        {"TextNaiyou", is({"TextNaiyou"})},
        {"style", either(pre({"textSize", "TextWaku"}), is({"textBold", "textItalic"}))},
        {"ShowHaikeiSw", is({"ShowHaikeiSw"})},
        {"ShowAshibaRitsumen", is({"ShowAshibaRitsumen"})},
        {"Junban", is({"Haimen1", "Haimen2", "Zenmen1", "Zenmen2"})},
        {"Set_Syoshiki",
         is({"Set_Syoshiki4", "Set_Syoshiki3", "Set_Syoshiki2", "ChangeSize", "Set_Syoshiki"})},
        {"HideObject", is({"HideObject"})},
        {"ShowObjectAll", is({"ShowObjectAll"})},
        {"ShowObject", is({"ShowObject"})},
        {"Select_Font", is({"Select_Font"})},
        {"Hanten", is({"Hanten"})},
        {"style", either(pre({"ShowArrow", "Set_ShowArrow", "ArrowSize", "Set_ArrowSize"}),
                         is({"ShowSunpou", "Set_ShowSunpou"}))},
        {"machine", is({"SelectKisyu", "SelectBoom", "SelectBoomJibu", "SelectOutLiger"})},
        {"Ashiba", is({"SetAshibaWL", "SetAshibaDansu", "SetAshibaEL"})},
        {"SetLevel", pre({"SetLevel"})},
        {"KaitenCrane", is({"KaitenSyatai", "KaitenBoom"})},
        {"EditDistance", is({"EditDistance"})},
        {"Kaiten", is({"Kaiten"})},
        {"KaitenAngle", pre({"Kaiten"})},
        {"IdoCopy", is({"Move", "Duplicate"})},
        {"style", pre({"EraserWidth"})},
        {"edit", is({"Cut", "Copy", "Paste", "Delete"})},
        {"style", is({"GetAngle"})},
        {"PitchCopy", is({"PitchCopy"})},
        {"PitchCopy_V", is({"PitchCopy_V"})},
        {"PitchCopy_V_Level", is({"PitchCopy_V_Level"})},
        {"undo", is({"Undo", "Redo"})},
        {"view", is({"Zoom", "Fit", "2D", "3D", "View100", "2DRitsumen"})},
        {"Page", pre({"Page"})},
        {"style", either(is({"FontColor", "ForeColor", "FillColor", "FillStyle"}),
                         pre({"Color", "Pattern", "PenWidth"}))},
        {"Haikei", either(pre({"InportGazou", "Gazou"}), is({"GamenColor"}))},
        {"style", is({"Rect", "Free", "Angle", "Angle1"})},
        {"file", either(is({"New", "Load", "Save", "SaveAs", "Print", "Print3D", "Preview",
                            "Export", "Save3D"}),
                        pre({"Capture", "Data"}))},
        {"help", is({"Help", "About", "HelpSuport"})},
    };
}

// The label the reference order gives a name ("" for none); "End" is taken only untrimmed.
std::string ReferenceLabel(std::string_view raw) {
    std::string_view n = TrimToolName(raw);
    for (const OrderStep& s : ReferenceOrder())
        if (s.takes(n)) return s.label;
    return raw == "End" ? "End" : "";
}

std::string LabelOf(const CommandRegistry& r, std::string_view name, bool slideShow = false) {
    const CommandEntry* e = r.commandFor(name, slideShow);
    return e ? e->label : "";
}

TEST_F(DispatcherTest, TheRegistryGivesEveryNameTheCommandOfTheFirstMatchingTest) {
    struct Case {
        const char* name;
        const char* label;
    };
    const Case cases[] = {
        {"Set_StepSyoshiki", "Set_StepSyoshiki"},
        {"ClippingEdgeSw", "Clipping"},
        {"View_ClippingX", "Clipping"},
        {"PageClipping", "Clipping"},
        {"Export_DXF", "Export_DXF"},
        {"LevelLayer", "LevelLayer"},
        {"Import_STB", "Import_STB"},
        {"ListHariDanmen", "ListHariDanmen"},
        {"Set_BillW", "billboardPicture"},
        {"SetTexture", "SetTexture"},
        {"ViewObjName", "ViewObjName"},
        {"ListObjProp", "ObjProp"},
        {"Option", "Option"},
        {"SlideShow", "Slide"},
        {"Slide_10", "Slide"},
        {"SlideShow_Stop", "SlideShow_Stop"},
        {"Groupe_Set", "Groupe"},
        {"Groupe", "Groupe"},
        {"Obj_Read", "Obj_Hozon"},
        {"SizeY_2", "style"},
        {"ListLevelView", "ListLevel"},
        {"LineInp_Do", "LineInp"},
        {"SetMode_Show", "SetMode_Show"},
        {"SetMode_Line", "SetMode_"},
        {"PageNo", "PageNo"},
        {"PageNameInp", "PageName"},
        {"Level", "Level"},
        {"Level+-", "Level+-"},
        {"textSizeUp", "style"},
        {"TextWaku1", "style"},
        {"Set_Syoshiki", "Set_Syoshiki"},
        {"ArrowSize1", "style"},
        {"Set_ShowArrow2", "style"},
        {"SelectBoom", "machine"},
        {"SetLevels", "SetLevel"},
        {"SetLevel_Text", "SetLevel"},
        {"KaitenBoom", "KaitenCrane"},
        {"EditDistance", "EditDistance"},
        {"Kaiten", "Kaiten"},
        {"Kaiten90", "KaitenAngle"},
        {"KaitenIdoCopy2", "KaitenAngle"},
        {"Duplicate", "IdoCopy"},
        {"EraserWidth", "style"},
        {"Paste", "edit"},
        {"GetAngle", "style"},
        {"PitchCopy_V", "PitchCopy_V"},
        {"PitchCopy_V_Level", "PitchCopy_V_Level"},
        {"Redo", "undo"},
        {"2DRitsumen", "view"},
        {"PageAdd", "Page"},
        {"Color07", "style"},
        {"PenWidth99", "style"},
        {"GazouMove", "Haikei"},
        {"Angle1", "style"},
        {"Data03", "file"},
        {"Capture9", "file"},
        {"Export", "file"},
        {"Save3D", "file"},
        {"HelpSuport", "help"},
        {"End", "End"},
        {" End", ""},
        {"  Save ", "file"},
        {"mnuFile", ""},
        {"LevelLines", ""},
        {"", ""},
    };
    const CommandRegistry& r = c->dispatcher.commands;
    for (const Case& k : cases) {
        EXPECT_EQ(LabelOf(r, k.name), k.label) << k.name;
        EXPECT_EQ(ReferenceLabel(k.name), k.label) << k.name;
    }
    // Every tool of the catalogue, and every name with a blank around it, goes where the
    // order sends it.
    for (const ToolSpec& t : MainToolCatalogue())
        for (const std::string& name : {std::string(t.name), " " + std::string(t.name) + " "})
            EXPECT_EQ(LabelOf(r, name), ReferenceLabel(name)) << "[" << name << "]";

    // While a slide show runs only the first commands of the order and "SlideShow_Stop" act.
    for (const char* name : {"Fit", "Save", "Slide_10", "Option", "PageAdd", "SetMode_Line"})
        EXPECT_EQ(LabelOf(r, name, true), "") << name;
    EXPECT_EQ(LabelOf(r, "ListObjProp", true), "ObjProp");
    EXPECT_EQ(LabelOf(r, "Clipping_VewUp", true), "Clipping");
    EXPECT_EQ(LabelOf(r, "SlideShow_Stop", true), "SlideShow_Stop");
}

TEST(CommandRegistryTest, PrecedenceDoesNotDependOnTheOrderOfRegistration) {
    // Contained text, then exact name, then the longest prefix; in either order of adding.
    for (bool reversed : {false, true}) {
        std::vector<CommandEntry> entries = {
            {"page", {Prefix({"Page"})}, nullptr},
            {"pageName", {Prefix({"PageName"})}, nullptr},
            {"pageNo", {Exact({"PageNo"})}, nullptr},
            {"clip", {Contains("Clip")}, nullptr},
        };
        if (reversed) std::reverse(entries.begin(), entries.end());
        CommandRegistry r;
        for (CommandEntry& e : entries) r.add(std::move(e));
        EXPECT_EQ(LabelOf(r, "PageAdd"), "page");
        EXPECT_EQ(LabelOf(r, "PageNameInp"), "pageName");
        EXPECT_EQ(LabelOf(r, "PageNo"), "pageNo");
        EXPECT_EQ(LabelOf(r, "PageNoClip"), "clip");
        EXPECT_EQ(LabelOf(r, "Pag"), "");
    }
    CommandRegistry r;
    r.add({"a", {Exact({"X"})}, nullptr});
    EXPECT_THROW(r.add({"b", {Exact({"Y", "X"})}, nullptr}), std::logic_error);
    EXPECT_NO_THROW(r.add({"c", {Prefix({"X"})}, nullptr}));
}

TEST_F(DispatcherTest, SlideShowGatesCommandsButStopStillStops) {
    c->ws.SlideShowSw = -1;
    c->edit(1);
    EXPECT_EQ(click("Save"), Calls{});
    EXPECT_EQ(c->doc.DocFilePath, "");
    EXPECT_EQ(click("Fit"), Calls{});
    EXPECT_EQ(click("ListObjProp"), Calls{"ListObjProp"});
    click("SlideShow_Stop");
    EXPECT_EQ(c->dispatcher.state.SlideStopFlg, -1);
}

TEST_F(DispatcherTest, ClippingNamesReachTheSectionCommandAndFlipTheirTool) {
    platform::ToolRef edge = c->tools.tool("ClippingEdgeSw");
    bool before = edge.checked();
    EXPECT_EQ(click("ClippingEdgeSw"), (Calls{"GL_ClipCommand ClippingEdgeSw", "redrawWindow"}));
    EXPECT_NE(edge.checked(), before);
    EXPECT_EQ(click("Clipping_VewSideRight"), (Calls{"ClipView RIGHT", "redrawWindow"}));
}

TEST_F(DispatcherTest, RotationToolsTakeTheAngleAfterTheirPrefix) {
    EXPECT_EQ(click("Kaiten90"), (Calls{"rotate 90", "resetInputState", "repaint"}));
    EXPECT_EQ(click("KaitenKakudo").front(), "rotate 0");
    EXPECT_EQ(click("KaitenIdoCopy2").front(), "rotate 0");
    EXPECT_EQ(click("Kaiten"), (Calls{"armEdit Kaiten", "SelectObj_Kaiten"}));
}

TEST_F(DispatcherTest, InputToolsKeepOrClearTheSelection) {
    testfix::AddLine(c->ws, 0, 0, 10, 0);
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
    c->tools.tool("ViewMcnName").setChecked(true);
    EXPECT_EQ(click("ViewMcnName"), Calls{});
    EXPECT_EQ(c->dispatcher.state.ViewMcnNameSw, 0);
    EXPECT_FALSE(c->tools.tool("ViewMcnName").checked());

    click("Slide_10");
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 1.0f);
    EXPECT_TRUE(c->tools.band("PopupSlideTime").tool("Slide_10").checked());
    click("Slide_3");
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 0.3f);
    EXPECT_FALSE(c->tools.band("PopupSlideTime").tool("Slide_10").checked());
    click("SlideShow");  // the drop-down: nothing
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 0.3f);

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
    EXPECT_EQ(click("SetLevelLines"), Calls{"Zokusei_Settei 0 -1 0 []"});
    c->doc.DocModified = 0;
    EXPECT_EQ(click("Set_Syoshiki3"), (Calls{"Zokusei_Settei 0 0 2 [Text]", "repaint"}));
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_EQ(click("Obj_Save"), Calls{"Obj_Hozon Save"});
    EXPECT_EQ(click("ArrowSize2"), Calls{"style ArrowSize2"});
    EXPECT_EQ(click("Zoom"), Calls{"Menu_View Zoom"});
}

TEST_F(DispatcherTest, MessagesForEmptyPagesAndMissingLevels) {
    click("ListLevelView");
    click("PitchCopy_V_Level");
    EXPECT_EQ(c->ui.messages(), (std::vector<std::string>{kNoObjectsMessage, kNoLevelsMessage}));
}

TEST_F(DispatcherTest, ImportsFitTheExtentOnlyOnSuccess) {
    EXPECT_EQ(click("Import_STB"), (Calls{"Stb_ImportMenu", "GLFit100 0"}));
    importOk = false;
    EXPECT_EQ(click("Import_STB"), Calls{"Stb_ImportMenu"});
    EXPECT_EQ(click("ResetScaleWaku"), Calls{"GLFit100 -1"});
}

TEST_F(DispatcherTest, OptionDialogSetsTheBackupIntervalAndRestartsTheTimer) {
    c->backup.BackupInterval = 5;
    c->doc.DocModified = 0;
    EXPECT_EQ(click("Option"), (Calls{"Dlg_Option 5", "repaint"}));
    EXPECT_EQ(c->backup.BackupInterval, 10);
    EXPECT_EQ(c->settings.BackupInterval, 10);
    EXPECT_FLOAT_EQ(c->doc.SelPointSize, 7);
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_TRUE(c->backup.timerActive());

    optionAnswer = 0;
    click("Option");
    EXPECT_FALSE(c->backup.timerActive());

    optionOk = false;
    optionAnswer = 3;
    c->doc.DocModified = 0;
    EXPECT_EQ(click("Option"), Calls{"Dlg_Option 0"});
    EXPECT_EQ(c->backup.BackupInterval, 0);
    EXPECT_EQ(c->doc.DocModified, 0);
}

TEST_F(DispatcherTest, FileToolsReachTheFileCommandsAndLaterOnesTheirHook) {
    EXPECT_EQ(click("Print"), Calls{"later Print"});
    EXPECT_EQ(click("Capture5"), Calls{"later Capture5"});
    EXPECT_EQ(click("Capture9"), Calls{});
    EXPECT_EQ(click("End"), Calls{"close"});
    EXPECT_EQ(click("Export_DXF"), Calls{"exportDxf"});
}

// The catalogue tools that have no command yet: each later feature area that registers its
// commands takes its tools off this list.
TEST_F(DispatcherTest, CatalogueToolsWithoutACommand) {
    Commands fresh(root / "fresh");
    std::set<std::string> missing;
    for (const ToolSpec& t : MainToolCatalogue()) {
        if (t.kind != platform::ToolKind::Button) continue;
        const CommandEntry* e = fresh.dispatcher.commands.find(t.name);
        if (!e || !e->isReady()) missing.insert(std::string(t.name));
    }
    EXPECT_EQ(missing, kToolsWithoutCommand);

    // Once an area fills what its commands need, its tools have a command.
    auto set = c->dispatcher.commands.find("SetLevel_Text");
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->isReady());
    // A click on a tool without its area does nothing and does not fail.
    fresh.dispatcher.ActBar1_ToolClick("Hanten");
    fresh.dispatcher.ActBar1_ToolClick("SetMode_Line");
    EXPECT_EQ(fresh.ws.input.SetMode, "Line");
}

}  // namespace
}  // namespace plenova::shell
