/*
 * Checks that a tool name clicked in the shell reaches the right command with the right arguments,
 * and that the command leaves the right state behind. The areas register their commands in the
 * dispatcher's registry, a click looks the name up there, and fakes behind the commands append
 * text to a log that the tests compare. One fixture builds the shell's commands over a temporary
 * folder and lets the window and the area fakes share one log, so the order of calls between them
 * is tested too. The other compares the registry's labels with a reference order, over a table of
 * names and the whole tool catalogue. Both need the shell built first, since the core areas
 * register into its registry.
 */
#include "shell/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "plan/input/edit_ops.h"
#include "plan/input/plan_input.h"
#include "shell/command_order.h"
#include "shell/commands_fixture.h"
#include "shell/input_commands.h"
#include "shell/print_commands.h"
#include "shell/property_commands.h"
#include "shell/shell_fixture.h"
#include "shell/tool_catalogue.h"
#include "shell/view3d_commands.h"
#include "support/null_input_ports.h"
#include "support/null_view3d_commands.h"
#include "support/page_objects.h"
#include "support/scripted_edit_ops.h"

namespace plenova::shell {
namespace {

using testfix::Commands;
using testfix::LabelOf;
using testfix::ReferenceLabel;
using testfix::ToolsNoAreaBuilds;
namespace fs = std::filesystem;

using Calls = std::vector<std::string>;

// The dialogs of the property, level and 3D areas, recording each call in `log`.
struct FakeProperties : PropertyDialogs {
    explicit FakeProperties(Calls& log) : log(log) {}
    // The entry holds the three numbers and then the text in brackets, so an empty text still
    // shows, as in "Zokusei_Settei 0 -1 0 []".
    void Zokusei_Settei(int16_t a, int16_t b, int16_t p, const std::string& k) override {
        log.push_back("Zokusei_Settei " + std::to_string(a) + " " + std::to_string(b) + " " +
                      std::to_string(p) + " [" + k + "]");
    }
    void Level_SoutaiSettei() override { log.push_back("Level_SoutaiSettei"); }
    void formatEditedFigure(const std::string& t) override { log.push_back("figure " + t); }
    void Set_StepSyoshiki() override { log.push_back("Set_StepSyoshiki"); }
    void machineDialog(const std::string& t) override { log.push_back("machine " + t); }
    void List_HariDanmenSet() override { log.push_back("List_HariDanmenSet"); }
    void Set_FontDlg() override { log.push_back("Set_FontDlg"); }
    void Obj_JunbanHenkou(const std::string& w) override { log.push_back("Junban " + w); }
    bool stairsDialog(plan::create::StairsValues&) override { return true; }
    // The log belongs to the fixture and is held by reference, so it must outlive this fake.
    Calls& log;
};

struct FakeLevels : LevelDialogs {
    explicit FakeLevels(Calls& log) : log(log) {}
    void LevelLayer_Show() override { log.push_back("LevelLayer_Show"); }
    void ListLevel() override { log.push_back("ListLevel"); }
    void ListLevelView() override { log.push_back("ListLevelView"); }
    bool Dlg_V_Copy() override {
        log.push_back("Dlg_V_Copy");
        return copyConfirmed;
    }
    void Set_PropertyShow(int16_t s) override { log.push_back("show " + std::to_string(s)); }
    void Set_PropertyShowAll() override { log.push_back("showAll"); }
    Calls& log;
    // The answer Dlg_V_Copy gives. A test may change it after registration, because the commands
    // work on this very object.
    bool copyConfirmed = true;
};

// Overrides just the calls the tests look at; a call left to the base class leaves no entry in the
// log.
struct FakeView3D : plenova::testing::NullView3DCommands {
    explicit FakeView3D(Calls& log) : log(log) {}
    void ClipView(const std::string& d) override { log.push_back("ClipView " + d); }
    void GL_ClipCommand(const std::string& t) override { log.push_back("GL_ClipCommand " + t); }
    void GL_RenderAA() override { log.push_back("GL_RenderAA"); }
    void setWalkMode(int16_t m) override { log.push_back("walk " + std::to_string(m)); }
    void View3D_ModeChange(int16_t) override { log.push_back("View3D_ModeChange"); }
    Calls& log;
};

// The print area of the file menu.
struct FakePrint : PrintArea {
    explicit FakePrint(Calls& log) : log(log) {}
    void print() override { log.push_back("print"); }
    void print3D() override { log.push_back("print3D"); }
    void preview() override { log.push_back("preview"); }
    void exportPicture() override { log.push_back("export"); }
    void capture(int seconds) override { log.push_back("capture " + std::to_string(seconds)); }
    // Hands the name back unchanged and logs nothing, so choosing a printer cannot be seen in the
    // calls.
    std::string selectPrinter(const std::string& name) override { return name; }
    Calls& log;
};

// Gives the plan input the same Ui as the commands, so messages from either end up in one FakeUi.
struct NoPorts : plenova::testing::NullInputPorts {
    explicit NoPorts(platform::Ui& u) : u(u) {}
    platform::Ui& ui() override { return u; }
    platform::Ui& u;
};

// The core areas registered over a workspace, with fakes for the dialogs and the 3D view and
// the plan input's edit operations recording what they are asked.
struct CoreAreas {
    // Builds the fakes, then wires the plan input, then registers the areas. The commands are
    // given members of this object, so it must stay alive as long as tools are clicked. Members
    // are built in the order they are declared, which is why ports stands before input: the
    // input's constructor takes it.
    CoreAreas(plan::Workspace& ws, platform::ToolModel& tools, platform::Ui& ui,
              platform::Clock& clock, ShellWindow& window, CommandRegistry& commands, Calls& log)
        : properties(log), levels(log), view(log), ports(ui), input(ws, ports, clock) {
        // The edit operations as the plan input calls them.
        scripted.HantenFn = [&log](plan::input::PlanInput&) { log.push_back("Hanten"); };
        // The angle is cut to a whole number for the log, so 90.0 is recorded as "rotate 90" and a
        // fraction would not show.
        scripted.Object_KaitenKakudoFn = [&log](plan::input::PlanInput&, float a) {
            log.push_back("rotate " + std::to_string(int(a)));
        };
        scripted.Ido_Copy_ModeSetFn = [&log](plan::input::PlanInput&, const std::string& t) {
            log.push_back("arm " + t);
        };
        scripted.Pitch_CopyFn = [&log](plan::input::PlanInput&) { log.push_back("Pitch_Copy"); };
        // The input gets a plain pointer. scripted is declared before input and so is destroyed
        // after it.
        input.registerEditOps(&scripted);
        RegisterPlanInputCommands(commands, input, edits, window);
        RegisterPropertyCommands(commands, ws, window, properties);
        RegisterLevelCommands(commands, ws, tools, ui, window, levels);
        RegisterView3DCommands(commands, ws, tools, window, view);
        // Unlike the other fakes, the print area is handed over as a shared pointer and not kept
        // here; the tests see it through the log alone.
        RegisterPrintCommands(commands, std::make_shared<FakePrint>(log));
    }
    FakeProperties properties;
    FakeLevels levels;
    FakeView3D view;
    NoPorts ports;
    plan::input::EditBinding edits;
    plenova::testing::ScriptedEditOps scripted;
    plan::input::PlanInput input;
};

class DispatcherTest : public ::testing::Test {
  protected:
    // Commands comes first because CoreAreas takes its workspace, tools, clock, window and
    // registry by reference and registers into it at once.
    void SetUp() override {
        root = testfix::MakeTempRoot("plenova-dispatch");
        c = std::make_unique<Commands>(root);
        areas = std::make_unique<CoreAreas>(c->ws, c->tools, c->ui, c->clock, c->window,
                                            c->dispatcher.commands, log());
    }
    // Takes things down in the reverse order of SetUp: the areas refer to objects inside Commands,
    // and Commands has its document, undo and backup folders under root, so the folder goes last.
    void TearDown() override {
        areas.reset();
        c.reset();
        fs::remove_all(root);
    }
    // The fake window's own list, which is also given to the area fakes. That is how "rotate 90"
    // and "repaint" come out as one sequence.
    Calls& log() { return c->window.calls; }
    // Clears the log first, so the result holds the calls of this click alone. It is returned as a
    // copy, so a later click does not change a result a test has kept.
    Calls click(const std::string& name) {
        log().clear();
        c->dispatcher.ActBar1_ToolClick(name);
        return log();
    }

    fs::path root;
    std::unique_ptr<Commands> c;
    std::unique_ptr<CoreAreas> areas;
};

// The shell with its own areas (file, edit, view, page, background, elevation, style tools,
// DXF export) and the core areas: every catalogue tool goes where the reference order sends
// it, but for the tools of the window's own areas.
class CoreRegistryTest : public ::testing::Test, public testing::ShellFixture {
  protected:
    // Declared before areas, because the area fakes keep a reference to it from their construction
    // on. The shell itself comes from the base class and exists before both.
    Calls log;
    CoreAreas areas{shell->ws, shell->tools, ui, clock, shell->window(), shell->dispatcher.commands,
                    log};
};

// The table is checked against ReferenceLabel as well as the registry. Once the reference has
// proved right for these names, it can give the expected label for the whole catalogue further
// down.
TEST_F(CoreRegistryTest, TheRegistryGivesEveryNameTheCommandOfTheFirstMatchingTest) {
    struct Case {
        const char* name;
        const char* label;
    };
    // Many names fit more than one command. "PageClipping" begins like the page commands but
    // contains "Clipping", and that wins; "Kaiten" alone, "Kaiten90" and "KaitenBoom" go to three
    // different commands. Blanks matter as well: "  Save " still finds the file commands, while "
    // End" finds nothing.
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
        {"Capture0", "print"},
        {"Export", "print"},
        {"Save3D", "file"},
        {"HelpSuport", "help"},
        {"End", "End"},
        {" End", ""},
        {"  Save ", "file"},
        {"mnuFile", ""},
        {"LevelLines", ""},
        {"", ""},
    };
    const CommandRegistry& r = shell->dispatcher.commands;
    for (const Case& k : cases) {
        EXPECT_EQ(ReferenceLabel(k.name), k.label) << k.name;
        if (!testfix::WindowAreaLabels().count(k.label))
            EXPECT_EQ(LabelOf(r, k.name), k.label) << k.name;
    }
    // Every tool of the catalogue, and every name with a blank around it, goes where the
    // order sends it; the window's areas are not registered here.
    for (const ToolSpec& t : MainToolCatalogue())
        for (const std::string& name : {std::string(t.name), " " + std::string(t.name) + " "}) {
            // The name with blanks is looked up in the reference too, not assumed equal to the
            // plain name, since a command such as "End" does not accept them.
            const std::string expected = ReferenceLabel(name);
            if (testfix::WindowAreaLabels().count(expected)) continue;
            EXPECT_EQ(LabelOf(r, name), expected) << "[" << name << "]";
        }

    // While a slide show runs only the first commands of the order and "SlideShow_Stop" act.
    for (const char* name : {"Fit", "Save", "Slide_10", "Option", "PageAdd", "SetMode_Line"})
        EXPECT_EQ(LabelOf(r, name, true), "") << name;
    // The last argument of LabelOf says that a slide show is running; these three names keep the
    // label they have without one.
    EXPECT_EQ(LabelOf(r, "ListHariDanmen", true), "ListHariDanmen");
    EXPECT_EQ(LabelOf(r, "Clipping_VewUp", true), "Clipping");
    EXPECT_EQ(LabelOf(r, "SlideShow_Stop", true), "SlideShow_Stop");
}

// The catalogue tools without a command once the shell and the core areas registered theirs:
// the tools of the window's areas (dialogs, editors, imports, billboards) and those no area
// gives a command.
TEST_F(CoreRegistryTest, CatalogueToolsWithoutACommand) {
    std::set<std::string> missing;
    for (const ToolSpec& t : MainToolCatalogue()) {
        if (t.kind != platform::ToolKind::Button) continue;
        const CommandEntry* e = shell->dispatcher.commands.find(t.name);
        // An entry that has a label but no function to run counts as missing too, because a click
        // on it could do nothing.
        if (!e || !e->run) missing.insert(std::string(t.name));
    }
    std::set<std::string> windowAreas = {
        "Import_RQJ",  "Import_STB",      "ListObjProp",      "Move_Mac",       "ObjPropertySet",
        "Obj_Read",    "Obj_Save",        "Select_BillGazou", "SetAshibaDansu", "SetAshibaEL",
        "SetAshibaWL", "SetTexture",      "Set_BillCr",       "Set_BillGazou",  "Set_BillH",
        "Set_BillW",   "Set_TextureStyle"};
    // The two sets are joined and compared for equality, so the test fails both when a tool loses
    // its command and when a listed tool gains one. In the second case the name has to leave its
    // list.
    std::set<std::string> expected = ToolsNoAreaBuilds();
    expected.insert(windowAreas.begin(), windowAreas.end());
    EXPECT_EQ(missing, expected);
    // A click on a tool without a command does nothing and does not fail.
    shell->dispatcher.ActBar1_ToolClick("View_3DOption");
    shell->dispatcher.ActBar1_ToolClick("mnuFile");
    EXPECT_TRUE(log.empty());
}

// Each name is looked up in two registries filled in opposite orders, so a registry that merely
// took the first entry added would fail in one of the rounds.
TEST(CommandRegistryTest, PrecedenceDoesNotDependOnTheOrderOfRegistration) {
    // Contained text, then exact name, then the longest prefix; in either order of adding.
    for (bool reversed : {false, true}) {
        // Rebuilt in each round because the entries are moved into the registry. They carry no
        // function, as only their labels are looked up.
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
        // Both "Page" and "PageName" are prefixes of this name; the longer one must win.
        EXPECT_EQ(LabelOf(r, "PageNameInp"), "pageName");
        EXPECT_EQ(LabelOf(r, "PageNo"), "pageNo");
        // Begins with "PageNo" and "Page" and contains "Clip", so it shows that contained text
        // beats a prefix.
        EXPECT_EQ(LabelOf(r, "PageNoClip"), "clip");
        EXPECT_EQ(LabelOf(r, "Pag"), "");
    }
    CommandRegistry r;
    r.add({"a", {Exact({"X"})}, nullptr});
    // "X" is already taken as an exact name, and the clash is found although it is the second name
    // of the new entry. The same text as a prefix is a different kind of match and is accepted
    // below.
    EXPECT_THROW(r.add({"b", {Exact({"Y", "X"})}, nullptr}), std::logic_error);
    EXPECT_NO_THROW(r.add({"c", {Prefix({"X"})}, nullptr}));
}

// The switch is -1 when on. The document is changed first so that a save would have something to
// do; the path that stays empty shows that none took place.
TEST_F(DispatcherTest, SlideShowGatesCommandsButStopStillStops) {
    c->ws.SlideShowSw = -1;
    c->edit(1);
    EXPECT_EQ(click("Save"), Calls{});
    EXPECT_EQ(c->doc.DocFilePath, "");
    EXPECT_EQ(click("Fit"), Calls{});
    EXPECT_EQ(click("LevelLayer"), Calls{"LevelLayer_Show"});
    click("SlideShow_Stop");
    // The stop tool is seen through this flag, not through a call on the window.
    EXPECT_EQ(c->dispatcher.state.SlideStopFlg, -1);
}

TEST_F(DispatcherTest, ClippingNamesReachTheSectionCommandAndFlipTheirTool) {
    platform::ToolRef edge = c->tools.tool("ClippingEdgeSw");
    // The starting state is read rather than assumed, so the test checks just that the click turns
    // it over.
    bool before = edge.checked();
    EXPECT_EQ(click("ClippingEdgeSw"), (Calls{"GL_ClipCommand ClippingEdgeSw", "redrawWindow"}));
    EXPECT_NE(edge.checked(), before);
    EXPECT_EQ(click("Clipping_VewSideRight"), (Calls{"ClipView RIGHT", "redrawWindow"}));
    // The walk-through and model views only in the 3D view.
    EXPECT_EQ(click("WalkthroughView"), Calls{});
    c->ws.ViewMode = plan::ViewMode3D;
    EXPECT_EQ(click("WalkthroughView"), (Calls{"walk 1", "View3D_ModeChange"}));
    EXPECT_EQ(click("ModelView"), (Calls{"walk 0", "View3D_ModeChange"}));
}

// The text after "Kaiten" is read as a number: "Kaiten90" gives 90, while "KaitenKakudo" and
// "KaitenIdoCopy2" have a letter there and give 0, even with the 2 at the end. Without any text
// after it the tool arms a turn instead of carrying one out.
TEST_F(DispatcherTest, RotationToolsTakeTheAngleAfterTheirPrefix) {
    c->ws.input.EditMode2 = "Kaiten";
    // Set to values other than the reset ones, so that the reset after the turn can be seen.
    c->ws.input.ClickNum = 2;
    EXPECT_EQ(click("Kaiten90"), (Calls{"rotate 90", "repaint"}));
    // The input is reset after the turn.
    EXPECT_EQ(c->ws.input.EditMode2, "");
    EXPECT_EQ(c->ws.input.ClickNum, 0);
    EXPECT_EQ(click("KaitenKakudo").front(), "rotate 0");
    EXPECT_EQ(click("KaitenIdoCopy2").front(), "rotate 0");
    EXPECT_EQ(click("Kaiten"), (Calls{"arm Kaiten"}));
    // The crane's turn tools are not the rotation by an angle.
    EXPECT_EQ(click("KaitenBoom"), Calls{});
    // No machine is being edited here, so the crane tool has nothing to arm and no drag begins.
    EXPECT_EQ(c->ws.input.DragSw, 0);
    EXPECT_EQ(click("Duplicate"), Calls{"arm Duplicate"});
    EXPECT_EQ(c->ws.input.ClickNum, 1);
    EXPECT_EQ(click("EditDistance"), Calls{"arm EditDistance"});
    EXPECT_EQ(click("Hanten"), (Calls{"Hanten", "repaint"}));
}

// "KaitenSyatai" and "KaitenBoom" arm the turn of the machine the object pop-up made the edited
// object, for the drag that follows: a tower crane turns its jib whichever tool; a crawler crane,
// a rough-terrain crane and a catalogue machine their body or their boom.
TEST_F(DispatcherTest, CraneTurnToolsArmTheEditedMachine) {
    using M = document::MachineData;
    document::PageData& page = c->ws.document().curPage();
    // The machines are added in this order, so they become numbers 1 to 4 of the page and the case
    // table can name them by number.
    for (int16_t kind : {M::SyubetsuTower, M::SyubetsuCrawler, M::SyubetsuRough, M::SyubetsuBuhin}) {
        M m;
        m.Syubetsu = kind;
        // Makes the position depend on the kind, so a work record copied from the wrong machine
        // would differ.
        m.X1 = 1000.0f * kind;
        m.X2 = m.X1 + 500;
        m.Y3 = 700;
        plenova::testing::AddObject(page, m);
    }
    plan::input::InputState& in = c->ws.input;
    // Puts the input back to nothing armed and then names the edited object. Without this a mode
    // left by the case before could make the next one pass.
    auto edit = [&](document::EntryKind kind, int16_t no) {
        c->ws.input.EditMode.clear();
        c->ws.input.EditMode2.clear();
        in.DragSw = 0;
        in.EditNo = 0;
        in.EditObjSyu = kind;
        in.EditObjNo = no;
    };
    struct Case {
        const char* tool;
        int16_t no;
        const char* mode;
        const char* mode2;
    };
    const Case cases[] = {
        {"KaitenSyatai", 1, "TC", "Boom"}, {"KaitenBoom", 1, "TC", "Boom"},
        {"KaitenSyatai", 2, "CC", "Body"}, {"KaitenBoom", 2, "CC", "Boom"},
        {"KaitenSyatai", 3, "RC", "Body"}, {"KaitenBoom", 3, "RC", "Boom"},
        {"KaitenSyatai", 4, "MAC", "Body"}, {"KaitenBoom", 4, "MAC", "Boom"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.tool) + " " + std::to_string(t.no));
        page.Mc(t.no).SelFlg = 0;
        // Emptied before the click, so the comparison below cannot succeed on a copy made in an
        // earlier case.
        areas->edits.session.work.WorkMachine = M{};
        edit(document::KindMachine, t.no);
        EXPECT_EQ(click(t.tool), Calls{});
        EXPECT_EQ(in.EditMode, t.mode);
        EXPECT_EQ(in.EditMode2, t.mode2);
        EXPECT_EQ(in.DragSw, -1);
        EXPECT_EQ(in.EditNo, t.no);
        EXPECT_EQ(page.Mc(t.no).SelFlg, -1);
        // The work record is the machine as it was before it was marked.
        M copy = page.Mc(t.no);
        copy.SelFlg = 0;
        EXPECT_EQ(areas->edits.session.work.WorkMachine, copy);
    }
    // No machine edited: an edited figure, a number past the list or none; nothing is armed.
    testfix::AddLine(c->ws, 0, 0, 10, 0);
    // Figure 1 exists, and so does machine 1, so the kind alone must stop the first pair. Machine
    // 5 is past the four added, 0 is below a list that starts at 1, and the last pair has a valid
    // number but no kind.
    const std::pair<document::EntryKind, int16_t> refused[] = {
        {document::KindZukei, 1}, {document::KindMachine, 5}, {document::KindMachine, 0}, {{}, 2}};
    for (const auto& [kind, no] : refused) {
        SCOPED_TRACE(no);
        for (const char* tool : {"KaitenSyatai", "KaitenBoom"}) {
            edit(kind, no);
            click(tool);
            EXPECT_EQ(in.EditMode, "");
            EXPECT_EQ(in.EditMode2, "");
            EXPECT_EQ(in.DragSw, 0);
            EXPECT_EQ(in.EditNo, 0);
        }
    }
    // During a slide show the tools are ignored.
    c->ws.SlideShowSw = -1;
    // The same tool on the same machine armed a drag above, so the slide show is the one thing
    // that can hold it back here.
    edit(document::KindMachine, 2);
    click("KaitenSyatai");
    EXPECT_EQ(in.DragSw, 0);
    c->ws.SlideShowSw = 0;
}

TEST_F(DispatcherTest, InputToolsKeepOrClearTheSelection) {
    testfix::AddLine(c->ws, 0, 0, 10, 0);
    // A failed ASSERT inside a lambda leaves just the lambda; the test itself would run on.
    auto selectLine = [&] {
        c->selectAll();
        ASSERT_EQ(c->ws.SelectObjects.size(), 1u);
    };
    selectLine();
    click("SetMode_Move");
    EXPECT_EQ(c->ws.SelectObjects.size(), 1u);
    EXPECT_TRUE(c->tools.tool("SetMode_Move").checked());
    // The mode is the tool's name without "SetMode_".
    EXPECT_EQ(c->ws.input.SetMode, "Move");

    click("SetMode_Mark");
    EXPECT_EQ(c->ws.SelectObjects.size(), 1u);
    EXPECT_FALSE(c->tools.tool("SetMode_Move").checked());

    // Gives the input an edited figure, so that letting it go can be seen after the line tool is
    // chosen.
    c->ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
    c->ws.input.EditObjNo = 1;
    EXPECT_EQ(click("SetMode_Line"), (Calls{"enterInputTool SetMode_Line", "repaint"}));
    EXPECT_TRUE(c->ws.SelectObjects.empty());
    EXPECT_TRUE(c->tools.tool("SetMode_Line").checked());
    // The figure being edited is let go.
    EXPECT_FALSE(c->ws.input.EditObjSyu.has_value());
    EXPECT_EQ(c->ws.input.EditObjNo, 0);

    // The eyedropper unchecks the previous tool and checks none.
    selectLine();
    // The cursor is set before the tool is entered, and there is no repaint, unlike with the line
    // tool. The selection made again just above survives.
    EXPECT_EQ(click("SetMode_Spoit"), (Calls{"eyedropper", "enterInputTool SetMode_Spoit"}));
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
    // Both the switch and the tool start as on, so the off state found afterwards must come from
    // the click.
    c->tools.tool("ViewMcnName").setChecked(true);
    EXPECT_EQ(click("ViewMcnName"), Calls{});
    EXPECT_EQ(c->dispatcher.state.ViewMcnNameSw, 0);
    EXPECT_FALSE(c->tools.tool("ViewMcnName").checked());

    click("Slide_10");
    // The number in the name counts tenths of a second: "Slide_10" gives 1.0 and "Slide_3" gives
    // 0.3.
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 1.0f);
    EXPECT_TRUE(c->tools.band("PopupSlideTime").tool("Slide_10").checked());
    click("Slide_3");
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 0.3f);
    EXPECT_FALSE(c->tools.band("PopupSlideTime").tool("Slide_10").checked());
    click("SlideShow");  // the drop-down: nothing
    EXPECT_FLOAT_EQ(c->dispatcher.state.SlideTime, 0.3f);
    // The start closes the machine control window first.
    EXPECT_EQ(click("SlideShow_Start"), (Calls{"closeMachineControl", "startSlideShow"}));

    // Set beforehand, so the test can see that switching the background also clears this flag of
    // the page.
    c->doc.curPage().GroundTexFlg = -1;
    // The tool's state before the click decides the result: checked turns the document's flag to
    // 0, unchecked turns it to -1.
    bool shown = c->tools.tool("ShowHaikeiSw").checked();
    click("ShowHaikeiSw");
    EXPECT_EQ(c->doc.ShowBackImage, shown ? 0 : -1);
    EXPECT_EQ(c->doc.curPage().GroundTexFlg, 0);

    // The scroll pad: the tool stays unchecked without one.
    EXPECT_EQ(click("ScrollTool"), Calls{"pad off"});
    EXPECT_FALSE(c->tools.tool("ScrollTool").checked());
    c->window.scrollPad = true;
    EXPECT_EQ(click("ScrollTool"), Calls{"pad on"});
    EXPECT_TRUE(c->tools.tool("ScrollTool").checked());
}

TEST_F(DispatcherTest, LevelAndFormatToolsPassTheirArguments) {
    // The part after the underscore goes on as the text argument. "SetLevels" has no underscore
    // and passes an empty one.
    EXPECT_EQ(click("SetLevel_Text"), Calls{"Zokusei_Settei 0 0 0 [Text]"});
    EXPECT_EQ(click("SetLevels"), Calls{"Zokusei_Settei 0 0 0 []"});
    // Just the full name "SetLevelLines" sets the second number to -1; one more letter, as in
    // "SetLevelLinesP", and it stays 0.
    EXPECT_EQ(click("SetLevelLines"), Calls{"Zokusei_Settei 0 -1 0 []"});
    EXPECT_EQ(click("SetLevelLinesP"), Calls{"Zokusei_Settei 0 0 0 []"});
    // Cleared so the next click must set it again: changing the format marks the document as
    // modified.
    c->doc.DocModified = 0;
    EXPECT_EQ(click("Set_Syoshiki3"), (Calls{"Zokusei_Settei 0 0 2 [Text]", "repaint"}));
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_EQ(click("Set_Syoshiki4"), (Calls{"Zokusei_Settei 0 0 1 []", "repaint"}));
    EXPECT_EQ(click("ChangeSize"), (Calls{"figure ChangeSize", "repaint"}));
    // "文字変更": the selection's settings on the font page; nothing without a selection.
    EXPECT_EQ(click("TextNaiyou"), Calls{});
    testfix::AddLine(c->ws, 0, 0, 10, 0);
    c->selectAll();
    EXPECT_EQ(click("TextNaiyou"), Calls{"Zokusei_Settei 0 0 1 []"});
    EXPECT_EQ(click("Zenmen2"), (Calls{"Junban Zenmen2", "repaint"}));
    EXPECT_EQ(click("SelectBoom"), Calls{"machine SelectBoom"});
    EXPECT_EQ(click("ArrowSize2"), Calls{});  // the tool bar's own style tool
    EXPECT_EQ(click("Zoom"), Calls{"showView Zoom"});
}

TEST_F(DispatcherTest, MessagesForEmptyPagesAndMissingLevels) {
    EXPECT_EQ(click("ListLevelView"), Calls{});
    EXPECT_EQ(click("PitchCopy_V_Level"), Calls{});
    // The messages of both clicks pile up in the Ui in the order they were shown. They do not go
    // through the window, which is why the clicks themselves return empty lists.
    EXPECT_EQ(c->ui.messages(), (std::vector<std::string>{kNoObjectsMessage, kNoLevelsMessage}));
    // With objects and levels the dialogs open; a confirmed vertical copy repaints.
    testfix::AddLine(c->ws, 0, 0, 10, 0);
    EXPECT_EQ(click("ListLevelView"), Calls{"ListLevelView"});
    // A level count of 1 on the page is enough for the dialog to open.
    c->doc.curPage().KaiCount = 1;
    EXPECT_EQ(click("PitchCopy_V_Level"), (Calls{"Dlg_V_Copy", "repaint"}));
    areas->levels.copyConfirmed = false;
    EXPECT_EQ(click("PitchCopy_V_Level"), Calls{"Dlg_V_Copy"});
}

TEST_F(DispatcherTest, GroupCommandsRepaintWhenCarriedOut) {
    testfix::AddLine(c->ws, 0, 0, 10, 0);
    testfix::AddLine(c->ws, 0, 100, 10, 100);
    c->selectAll();
    EXPECT_EQ(click("Groupe_Set"), Calls{"repaint"});
    // An ASSERT, because the clicks after it need the group to exist.
    ASSERT_EQ(c->doc.DocPageViews(c->doc.CurPageNo).GroupCount, 1);
    EXPECT_EQ(click("Groupe_Off"), Calls{"repaint"});
    EXPECT_EQ(click("Groupe_Reset"), Calls{"repaint"});
    // Refused commands change nothing and show nothing new.
    EXPECT_EQ(click("Groupe_Set"), Calls{});
    plan::SelectClear(c->ws);
    EXPECT_EQ(click("Groupe_Off"), Calls{});
    // The bare prefix still finds the group command, but it names no action, so there is no
    // repaint.
    EXPECT_EQ(click("Groupe_"), Calls{});
}

TEST_F(DispatcherTest, HidingObjectsLetsGoOfTheEditedFigureAndTheSelection) {
    testfix::AddLine(c->ws, 0, 0, 10, 0);
    c->ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
    c->ws.input.EditObjNo = 1;
    c->selectAll();
    // Hiding passes 0 and showing passes -1 to the same call. The edited figure and the selection
    // are dropped so that neither points at something hidden.
    EXPECT_EQ(click("HideObject"), Calls{"show 0"});
    EXPECT_FALSE(c->ws.input.EditObjSyu.has_value());
    EXPECT_EQ(c->ws.input.EditObjNo, 0);
    EXPECT_TRUE(c->ws.SelectObjects.empty());
    EXPECT_EQ(click("ShowObject"), Calls{"show -1"});
    EXPECT_EQ(click("ShowObjectAll"), Calls{"showAll"});
}

TEST_F(DispatcherTest, OptionDialogSetsTheBackupIntervalAndRestartsTheTimer) {
    // Set on the backup alone, so "Dlg_Option 5" shows that the dialog starts from the backup's
    // interval. The answer, 10, must then reach both the backup and the settings.
    c->backup.BackupInterval = 5;
    c->doc.DocModified = 0;
    EXPECT_EQ(click("Option"), (Calls{"Dlg_Option 5", "repaint"}));
    EXPECT_EQ(c->backup.BackupInterval, 10);
    EXPECT_EQ(c->settings.BackupInterval, 10);
    EXPECT_FLOAT_EQ(c->doc.SelPointSize, 7);
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_TRUE(c->backup.timerActive());

    // An interval of 0 turns the automatic backup off.
    c->window.optionAnswer = 0;
    click("Option");
    EXPECT_FALSE(c->backup.timerActive());

    // The fake dialog writes its answer, 3, into the values even when it is cancelled. The
    // interval must stay at the 0 set before, and the document must stay unmarked.
    c->window.optionOk = false;
    c->window.optionAnswer = 3;
    c->doc.DocModified = 0;
    EXPECT_EQ(click("Option"), Calls{"Dlg_Option 0"});
    EXPECT_EQ(c->backup.BackupInterval, 0);
    EXPECT_EQ(c->doc.DocModified, 0);

    // In the 3D view the lists are dropped and the view drawn again instead of a repaint.
    c->window.optionOk = true;
    c->ws.ViewMode = plan::ViewMode3D;
    const Calls in3D = click("Option");
    // Stops the test here if the count is wrong, as the lines below read the entries by index.
    ASSERT_EQ(in3D.size(), 4u);
    // rfind from position 0 tests how the entry begins; the other lists dropped along with the
    // first are left open.
    EXPECT_EQ(in3D[1].rfind("clearDisplayLists MacControlNo", 0), 0u) << in3D[1];
    EXPECT_EQ(in3D[2], "render3D");
    EXPECT_EQ(in3D[3], "renderAA");
}

TEST_F(DispatcherTest, PrintAndCaptureToolsReachThePrintArea) {
    struct Case {
        const char* tool;
        Calls calls;
    };
    // "Capture9" belongs to the file commands and "PrintCopy" is not a print tool, so neither
    // reaches the print area. A blank around "Capture5" is ignored, but " End" does not close the
    // window.
    const Case cases[] = {
        {"Print", {"print"}},
        {"Print3D", {"print3D"}},
        {"Preview", {"preview"}},
        {"Export", {"export"}},
        {"Capture0", {"capture 0"}},
        {"Capture5", {"capture 5"}},
        {" Capture5 ", {"capture 5"}},
        {"Capture9", {}},
        {"PrintCopy", {}},
        {"End", {"close"}},
        {" End", {}},
    };
    for (const Case& k : cases) EXPECT_EQ(click(k.tool), k.calls) << "[" << k.tool << "]";
    // The document commands themselves no longer take them.
    c->files.Menu_File("Print");
    // The last click of the loop, " End", left the log empty, so an entry here could come just
    // from the direct call above.
    EXPECT_TRUE(log().empty());
}

TEST_F(CoreRegistryTest, ResetScaleWakuFitsThePage) {
    // "ResetScaleWaku" fits the page to the plan (the fit ends with the line tool).
    host.log.clear();
    shell->dispatcher.ActBar1_ToolClick("ResetScaleWaku");
    // Checks the last entry alone, so the fit may log other steps before it.
    EXPECT_EQ(host.log.back(), "command:SetMode_Line");
}

}  // namespace
}  // namespace plenova::shell
