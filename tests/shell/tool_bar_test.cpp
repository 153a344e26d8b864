/*
 * Runs a real tool bar over a real document, workspace, tool model and undo history, and compares
 * what it shows and does with expected values. A test first sets the input mode, view, selection
 * or catalogue. It then either calls the refresh and reads the tools back, or plays a user's
 * action through the tool model or DrawingStyleTool. Results are read from the input defaults in
 * ws.input.InpSettei, from the figures and from the strings the fixture records. Those recorded
 * strings pile up within a test, so they are cleared before a step whose exact calls matter. The
 * machine combos need the catalogue counts set before ActbarCombo_Init.
 */
#include "shell/tool_bar.h"

#include <gtest/gtest.h>

#include "shell/tool_icons.h"
#include "tool_bar_fixture.h"

namespace plenova::shell {
namespace {

using testfix::ToolBarFixture;

// The test is itself the window, plan input and property setters the tool bar talks to, so their
// records are read here as plain members. GoogleTest builds a new object for each test, so undo
// steps, calls and the temporary folder start afresh.
class ToolBarTest : public ::testing::Test, public ToolBarFixture {
  protected:
    // Two fonts are handed over because a later test moves the font list to index 1; the second
    // argument is the font shown at first.
    void SetUp() override {
        ws.input.SetMode = "Mark";
        bar.Start({"IPAGothic", "DejaVu Sans"}, "IPAGothic");
    }
    // Looks a tool up by name across the whole model, without naming a band.
    platform::ToolRef t(const char* name) { return tools.tool(name); }
    // Reaches the copy of a tool in one given band. This matters where copies differ:
    // ShowHaikeiSw, for instance, is checked in bandFile and in mnuHaikei with different captions.
    platform::ToolRef bt(const char* band, const char* name) { return tools.band(band).tool(name); }
};

// A started tool bar of its own, for tables of states.
struct Started : ToolBarFixture {
    // GoogleTest does not run SetUp for this plain struct, so the constructor does the same work,
    // and a table test can build one per row.
    Started() {
        ws.input.SetMode = "Mark";
        bar.Start({"IPAGothic"}, "IPAGothic");
    }
    // Appends n copies of page 1. The array grows before the write, and the count is raised last
    // because both lines above it use the old count: from one page, n = 2 fills pages 2 and 3 and
    // leaves the count at 3. The current page is not moved here, so callers set CurPageNo
    // themselves.
    void addPages(int n) {
        for (int i = 0; i < n; ++i) {
            doc.DocPages.redimPreserve(doc.DocPageCount + 1);
            doc.DocPages(doc.DocPageCount + 1) = doc.DocPages(1);
            ++doc.DocPageCount;
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Refresh

TEST_F(ToolBarTest, CaptionFollowsTheDocumentPath) {
    // The title comes from AppTitle, which the fixture sets. Once the document has a path it
    // follows in brackets, with no space between.
    bar.Set_ActbarTools();
    EXPECT_EQ(caption, "Plenova");
    doc.DocFilePath = "/home/u/site.ZVQ";
    bar.Set_ActbarTools();
    EXPECT_EQ(caption, "Plenova(/home/u/site.ZVQ)");
}

TEST_F(ToolBarTest, StateTableOfTheRefresh) {
    // A row names a state, a function that brings a new tool bar into it, and the tools to look at
    // afterwards. Tools left out of a row are not checked for that state.
    struct Case {
        const char* state;
        std::function<void(Started&)> set;
        std::vector<std::tuple<const char*, const char*, bool>> enabled;  // band ("" master)
        std::vector<std::tuple<const char*, const char*, bool>> visible;
    };
    const Case cases[] = {
        {"one page, unchanged",
         [](Started&) {},
         {{"", "PageNext", false},
          {"", "PageBefore", false},
          {"", "PageDelete", false},
          {"mnuFile", "Save", false},
          {"", "Undo", false},
          {"", "Redo", false},
          {"", "SetMode_HaikeiSet", false},
          {"", "GazouDelete", false}},
         {{"", "SetMode_Pen", true}, {"", "SetRitsumenViewClose", false}}},
        {"last of three pages, changed",
         [](Started& f) {
             // One page and two copies make three, so page 3 is the last: there is a page before
             // it but none after.
             f.addPages(2);
             f.doc.CurPageNo = 3;
             f.doc.markChanged();
         },
         {{"", "PageNext", false},
          {"", "PageBefore", true},
          {"", "PageDelete", true},
          {"mnuFile", "Save", true}},
         {}},
        {"first of two pages, an undo step",
         [](Started& f) {
             f.addPages(1);
             f.doc.CurPageNo = 1;
             // Saving a step is enough to turn Undo on. Redo stays off because nothing has been
             // undone yet.
             plan::UndoData_Save(f.ws, f.undo, {"AllObject_1"});
         },
         {{"", "PageNext", true},
          {"", "PageBefore", false},
          {"", "Undo", true},
          {"", "Redo", false}},
         {}},
        {"elevation mode",
         [](Started& f) {
             plan::UndoData_Save(f.ws, f.undo, {"AllObject_1"});  // the plan's counter
             // The step saved just before would turn Undo on in the plan, as the row above shows,
             // so the disabled Undo expected here comes from the elevation mode. Flags of this
             // kind use -1 for on.
             f.ws.RitsumenMode = -1;
         },
         {{"", "Undo", false}},
         {{"", "SetMode_Pen", false},
          {"", "SetMode_Eraser", false},
          {"", "SetRitsumenView", false},
          {"", "SetRitsumenViewClose", true},
          {"", "mnuEditM", true},
          {"", "ResetScaleWaku", true}}},
        {"3D view",
         [](Started& f) { f.ws.ViewMode = plan::ViewMode3D; },
         {},
         {{"", "3D", false}, {"Band3D", "2D", true}, {"Band3D", "2DRitsumen", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // A new tool bar for each row keeps pages, undo steps and view modes of one state from
        // leaking into the next.
        Started f;
        c.set(f);
        f.bar.Set_ActbarTools();
        // An empty band name asks the model for the tool by name alone; otherwise the copy in that
        // band is read.
        auto at = [&f](const char* band, const char* tool) {
            return *band ? f.tools.band(band).tool(tool) : f.tools.tool(tool);
        };
        for (auto [band, tool, on] : c.enabled) EXPECT_EQ(at(band, tool).enabled(), on) << tool;
        for (auto [band, tool, on] : c.visible) EXPECT_EQ(at(band, tool).visible(), on) << tool;
    }
}

TEST_F(ToolBarTest, ElevationCaptionsAndThe3DBands) {
    bar.Set_ActbarTools();
    EXPECT_EQ(bt("PopupPage", "PageName").caption(), "ページ名の変更(&N)...");
    EXPECT_EQ(bt("bandFile", "ShowHaikeiSw").caption(), "GL面(背景)表示");
    // Elevation mode is switched on after a plan refresh, so the checks below also show that
    // captions already set for the plan are replaced.
    ws.RitsumenMode = -1;
    bar.Set_ActbarTools();
    EXPECT_EQ(bt("PopupPage", "PageName").caption(), "立面図名称・レベルの変更(&N)...");
    EXPECT_EQ(bt("mnuHaikei", "ShowHaikeiSw").caption(), "背景表示");
    EXPECT_EQ(t("SetLevelLines").description(), "折れ線ポイントの水平位置を一括設定します｡");
    EXPECT_EQ(bt("bandFile", "3D").caption(), "3D画面(立面部分)を表示。");

    ws.RitsumenMode = 0;
    // The elevation flag is cleared first, so the band checks that follow concern the 3D view
    // alone.
    ws.ViewMode = plan::ViewMode3D;
    const std::pair<int, int> aa[] = {{0, 0}, {2, 1}, {3, 1}, {5, 2}, {6, 2}, {8, 3}, {66, 3}};
    // Sample counts are mapped to four list entries by range, not by equality: 2 and 3 both give
    // entry 1, 5 and 6 give entry 2, 8 and 66 give entry 3. A stored count that is not offered in
    // the list still shows a sensible entry.
    for (auto [samples, entry] : aa) {
        *bar.GL_AntiAlias = static_cast<uint8_t>(samples);
        bar.Set_ActbarTools();
        EXPECT_EQ(t("View_3D_AntiA").listIndex(), entry) << samples;
        // With 0 samples there is no anti-aliased picture to renew, so the refresh tool is off;
        // any other count in the table turns it on.
        EXPECT_EQ(t("View_3D_AntiA_Refresh").enabled(), samples != 0);
    }
    EXPECT_FALSE(tools.band("bandColor").visible());
    EXPECT_FALSE(tools.band("mainMenu").visible());
    EXPECT_TRUE(tools.band("Band3D").visible());
    EXPECT_TRUE(tools.band("BandPrint").visible());
    // Going back to the plan must undo the switch: the colour band returns and the 3D band goes.
    ws.ViewMode = plan::ViewModePlan;
    bar.Set_ActbarTools();
    EXPECT_TRUE(tools.band("bandColor").visible());
    EXPECT_FALSE(tools.band("Band3D").visible());
}

TEST_F(ToolBarTest, FloatingBandsOpenBesideTheWindowAndStayWhereTheUserLeftThem) {
    // The fixture hands these out as the window's left edge and the cursor's height. The expected
    // position 450, 450 is therefore 300 + 150 across and 500 - 50 down.
    origin = {300, 500};
    struct Case {
        const char* mode;
        const char* band;
    } cases[] = {{"Ashiba", "bandAshiba"}, {"Machine", "bandMac"}, {"BillBord", "BandBillBoard"}};
    for (const Case& c : cases) {
        ws.input.SetMode = c.mode;
        bar.Set_ActbarTools();
        platform::BandRef band = tools.band(c.band);
        ASSERT_TRUE(band.visible()) << c.band;
        EXPECT_EQ(band.left(), 450) << c.band;
        EXPECT_EQ(band.top(), 450) << c.band;
        // From here the band has a place of its own. The refresh that shows it again must keep 40,
        // 60 and not work out 450, 450 a second time.
        band.setPosition(40, 60);  // the user moved it
        // Leaving the mode with nothing selected hides the band; hiding must not forget its
        // position.
        ws.input.SetMode = "Mark";
        bar.Set_ActbarTools();
        EXPECT_FALSE(band.visible()) << c.band;
        ws.input.SetMode = c.mode;
        bar.Set_ActbarTools();
        EXPECT_EQ(band.left(), 40) << c.band;
        EXPECT_EQ(band.top(), 60) << c.band;
    }
}

TEST_F(ToolBarTest, SelectionDecidesTheContextBands) {
    // The add helpers return draw-order positions, which is what select() and figure() take. They
    // are not figure numbers, though the two can coincide on a page holding figures only.
    const int16_t box1 = addBox(4000, 2000);
    const int16_t box2 = addBox(3000, 2000);
    const int16_t line = addLine(1234.5);
    const int16_t text = addText();

    // Guide requests are recorded in inputs, so it is emptied before a selection whose guides are
    // compared.
    inputs.clear();
    select({box1});
    bar.Set_ActbarTools();
    // the box's Dx/Dy guides are drawn with its sizes
    EXPECT_EQ(inputs, (std::vector<std::string>{"Guides"}));
    EXPECT_TRUE(tools.band("bandSize").visible());
    EXPECT_EQ(t("Label_SizeXDai").caption(), "サイズ Dx:");
    EXPECT_TRUE(t("Text_SizeY").visible());
    // A whole size is shown without decimals, while the line of 1234.5 further down is shown as
    // "1234.50".
    EXPECT_EQ(t("Text_SizeX").text(), "4000");
    EXPECT_EQ(t("Text_SizeY").text(), "2000");
    EXPECT_TRUE(t("FillColor").visible());

    select({box1, box2});  // two widths: mixed, the same depth
    bar.Set_ActbarTools();
    // Widths 4000 and 3000 disagree, so the box is left blank rather than showing one of them.
    // Both depths are 2000, so that one can still be shown.
    EXPECT_EQ(t("Text_SizeX").text(), "");
    EXPECT_EQ(t("Text_SizeY").text(), "2000");

    inputs.clear();
    select({line});
    bar.Set_ActbarTools();
    EXPECT_TRUE(inputs.empty());  // a line's length has no guide
    EXPECT_EQ(t("Label_SizeXDai").caption(), "長さ:");
    EXPECT_FALSE(t("Text_SizeY").visible());
    EXPECT_EQ(t("Text_SizeX").text(), "1234.50");
    EXPECT_TRUE(tools.band("bandArrowSize").visible());
    EXPECT_FALSE(tools.band("bandText").visible());

    select({line, text});  // not a single kind: neither the arrow nor the text band
    bar.Set_ActbarTools();
    EXPECT_FALSE(tools.band("bandArrowSize").visible());
    EXPECT_FALSE(tools.band("bandText").visible());

    select({text});
    bar.Set_ActbarTools();
    EXPECT_TRUE(tools.band("bandText").visible());
    EXPECT_FALSE(tools.band("bandSize").visible());
    // The text is still selected at this point, so the change of bands comes from the input mode
    // alone.
    ws.input.SetMode = "Line";  // another tool: no single kind, the line tool's bands
    bar.Set_ActbarTools();
    EXPECT_FALSE(tools.band("bandText").visible());
    EXPECT_TRUE(tools.band("bandArrowSize").visible());
    EXPECT_TRUE(t("PenWidth").visible());
}

TEST_F(ToolBarTest, MachineBandFollowsTheSelectedCrane) {
    doc.Catalogue.TCraneNum = 1;  // the machine combos are filled only with a catalogue
    bar.ActbarCombo_Init();
    // Kind 2 is the crawler crane, the same number the kind list keeps as the data of that entry.
    const int16_t crawler = addMachine(2);
    select({crawler});
    bar.Set_ActbarTools();
    EXPECT_TRUE(tools.band("bandMac").visible());
    EXPECT_EQ(tools.band("bandMac").caption(), "クレーン");
    EXPECT_EQ(t("MacSyubetsu").text(), "クローラークレーン");
    // Machine lengths are stored in millimetres and shown in metres: 27430 becomes "27.43". The
    // angle is padded to three characters, which is why " 45" begins with a space.
    EXPECT_EQ(t("BoomLength").text(), "27.43");
    EXPECT_EQ(t("BoomAngle").text(), " 45");
    // The rows depend on the kind of crane: a crawler has the jib boxes but no outrigger box.
    EXPECT_TRUE(t("JibuLength").visible());
    EXPECT_FALSE(t("OutLiger").visible());
    EXPECT_TRUE(calls.empty());  // list indexes set by the refresh apply nothing
    plan::SelectClear(ws);
    bar.Set_ActbarTools();
    EXPECT_FALSE(tools.band("bandMac").visible());
}

TEST_F(ToolBarTest, RefreshEnteredFromItselfDoesNothing) {
    int nested = 0;
    // setCaption is called during the refresh, and the fixture then runs this function, so the
    // inner call arrives while the outer refresh is still at work.
    onCaption = [&] {
        ++nested;
        bar.Set_ActbarTools();
    };
    bar.Set_ActbarTools();
    // If the inner refresh went ahead, it would set the caption again and raise this count. One
    // means it returned before getting that far.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(bar.refreshCount, 1);
    // Both busy marks must be back at zero afterwards; one left set could make later refreshes or
    // choices look nested and be ignored.
    EXPECT_EQ(bar.ActbarBusy, 0);
    EXPECT_EQ(ws.LoadSw, 0);
}

// ---------------------------------------------------------------------------------------------
// Combo boxes

TEST_F(ToolBarTest, CombosHoldTheirDefaultLists) {
    doc.Catalogue.TCraneNum = 1;
    bar.ActbarCombo_Init();
    // Each entry pairs its text with the crane kind, and the order is 3, 2, 1. A list index is
    // therefore not a kind: code must go through the entry's data.
    EXPECT_EQ(t("MacSyubetsu").list(),
              (std::vector<platform::ComboEntry>{
                  {"ラフタークレーン", 3}, {"クローラークレーン", 2}, {"タワークレーン", 1}}));
    EXPECT_EQ(t("BoomLength").listCount(), 16);
    EXPECT_EQ(t("BoomLength").text(), "12.19");
    EXPECT_EQ(t("BoomAngle").listCount(), 18);
    // Several lists pad their numbers with leading spaces, so an entry has to be looked up with
    // exactly that padding, as in " 20", " 10段" or "  600".
    EXPECT_EQ(t("BoomAngle").text(), " 20");
    EXPECT_EQ(t("JibuLength").listText(1), "9.14");
    EXPECT_EQ(t("OutLiger").itemData(0), 2200);
    EXPECT_EQ(t("View_CraneBase").text(), "表示する");
    EXPECT_EQ(t("textSize").listCount(), 64);
    EXPECT_EQ(t("textSize").text(), " 20");
    EXPECT_EQ(t("textFont").text(), "IPAGothic");
    EXPECT_EQ(t("TatewakuDansu").text(), " 10段");
    EXPECT_EQ(t("TatewakuWidth").text(), "  600");
    EXPECT_EQ(t("View_3D_AntiA").listText(2), "アンチエイリアス_標準");
    EXPECT_EQ(bt("bandKarikakoi_Old", "Height").text(), " 3.2");
}

TEST_F(ToolBarTest, ComboChoiceSetsTheDefaultAndAppliesToTheSelection) {
    doc.Catalogue.TCraneNum = 1;
    bar.ActbarCombo_Init();
    const int16_t line = addLine(1000);
    // A row picks one entry and states two results: the new input default, read by value, and the
    // setter call expected when something is selected.
    struct Case {
        const char* band;
        const char* combo;
        const char* entry;
        std::function<float(const ToolBarTest&)> value;
        float expected;
        const char* call;  // "" none
    };
    // The expected calls show how unchanged slots are marked. Scaffold calls put -1 in the slots
    // not chosen, while machine calls put 0 there and -1 in the one chosen. Texts in metres become
    // millimetres in the defaults: "24.00" gives 24000 and "   5.2m" gives 5200.
    const Case cases[] = {
        {"bandText", "textSize", " 30", [](auto& f) { return f.ws.input.InpSettei.FontSize; }, 30,
         "Font 0,2,0,0,0,0"},
        {"bandAshiba", "TatewakuWidth", "  900",
         [](auto& f) { return f.ws.input.InpSettei.TatewakuWidth; }, 900, "Ashiba 900,-1,-1"},
        {"bandAshiba", "TatewakuDansu", " 12段",
         [](auto& f) { return static_cast<float>(f.ws.input.InpSettei.Dansu); }, 12,
         "Ashiba -1,-1,12"},
        {"bandMac", "BoomAngle", " 60", [](auto& f) { return f.ws.input.InpSettei.BoomAngle; }, 60,
         "Mac 0,0,0,0,-1,0,0,0"},
        {"bandMac", "JibuLength", "24.00", [](auto& f) { return f.ws.input.InpSettei.JibuLength; },
         24000, "Mac 0,0,0,0,0,-1,0,0"},
        {"bandMac", "OutLiger", "   5.2m", [](auto& f) { return f.ws.input.InpSettei.Out; }, 5200,
         "Mac 0,0,-1,0,0,0,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        // The band has to be visible, because a choice in a combo of a hidden band is ignored.
        tools.band(c.band).setVisible(true);
        calls.clear();
        // A line is enough even for the scaffold and machine combos: the tool bar passes the
        // choice on when something is selected, and the setter here merely records it.
        select({line});
        // choose() plays the user's action, which reaches the tool bar as an event. Setting the
        // list index from code applies nothing.
        choose(c.combo, c.entry);
        EXPECT_EQ(c.value(*this), c.expected);
        EXPECT_EQ(calls, (std::vector<std::string>{c.call}));
        // Without a selection only the default changes.
        plan::SelectClear(ws);
        calls.clear();
        // The same entry is chosen again, so the absence of a call comes from the empty selection
        // and not from the entry.
        choose(c.combo, c.entry);
        EXPECT_TRUE(calls.empty());
    }
    // After a choice the keyboard focus goes back to the plan, so typing does not stay in the
    // combo.
    EXPECT_GT(focusCount, 0);
}

TEST_F(ToolBarTest, BoomLengthOfTwoCranes) {
    doc.Catalogue.TCraneNum = 1;
    bar.ActbarCombo_Init();
    tools.band("bandMac").setVisible(true);
    // The new length goes at the end of both the tool bar's own boom list and the list of the
    // combo, so the two keep the same entries in the same order.
    bar.lists.BoomList.push_back({"  28.00m", 28000, 0});
    tools.tool("BoomLength").addListItem("28.00", 28000);
    select({addMachine(2), addMachine(2)});
    choose("BoomLength", "28.00");
    EXPECT_EQ(ws.input.InpSettei.BoomLength, 28000);
    // Two selected cranes lead to one setter call, not one per crane; the fourth slot marks the
    // boom length.
    EXPECT_EQ(calls, (std::vector<std::string>{"Mac 0,0,0,-1,0,0,0,0"}));
}

TEST_F(ToolBarTest, HiddenCombosAndCodeChangesApplyNothing) {
    const int16_t text = addText();
    select({text});
    tools.band("bandText").setVisible(false);
    // choose() still finds the entry in the hidden band and plays the choice. It is the tool bar
    // that drops it, so the default stays at the 20 set at the start.
    choose("textSize", " 40");  // the band is hidden
    EXPECT_EQ(ws.input.InpSettei.FontSize, 20);
    tools.band("bandText").setVisible(true);
    // Neither index change may reach the setters; otherwise a refresh that shows the selected
    // text's font would write it back to the figures.
    tools.tool("textSize").setListIndex(5);  // by code
    tools.tool("textFont").setListIndex(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ws.input.InpSettei.FontSize, 20);
    // While a slide show runs even a user's choice in a visible band is dropped.
    ws.SlideShowSw = -1;
    choose("textSize", " 40");
    EXPECT_TRUE(calls.empty());
}

TEST_F(ToolBarTest, CraneKindChoiceInMarkModeIsRefusedForAnotherKind) {
    doc.Catalogue.TCraneNum = 2;
    doc.Catalogue.TCraneList.redim(1, 2);
    doc.Catalogue.TCraneList(1).KisyuName = "JCC-V720";
    doc.Catalogue.TCraneList(2).KisyuName = "OTH-180";
    bar.ActbarCombo_Init();
    tools.band("bandMac").setVisible(true);
    // The selected crane is a crawler, so asking for a tower crane in selection mode would change
    // its kind.
    select({addMachine(2)});
    choose("MacSyubetsu", "タワークレーン");
    // The refusal puts the old kind back in the combo and leaves both the input default and the
    // selection as they were.
    EXPECT_EQ(t("MacSyubetsu").text(), "クローラークレーン");
    EXPECT_EQ(ws.input.InpSettei.Syubetsu, 0);
    EXPECT_EQ(ws.SelectObjects.size(), 1u);
    EXPECT_TRUE(inputs.empty());  // no input tool entered in the selection mode

    // In the machine input mode the same choice is accepted. It sets the default for the next
    // machine, drops the selection, loads the models of the new kind and enters the input tool.
    ws.input.SetMode = "Machine";
    choose("MacSyubetsu", "タワークレーン");
    EXPECT_EQ(ws.input.InpSettei.Syubetsu, 1);
    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_EQ(t("MacKisyu").listCount(), 2);
    EXPECT_EQ(t("MacKisyu").listText(1), "OTH-180");
    EXPECT_EQ(inputs, (std::vector<std::string>{"Input SetMode_Machine"}));
}

// Choosing a crane kind in the band enters that crane's input; the refresh that follows keeps
// the chosen kind with its own models and shows the rows of that kind only.
TEST_F(ToolBarTest, ChosenCraneKindKeepsItsModelsAndRowsThroughTheRefresh) {
    document::Catalogues& c = doc.Catalogue;
    // The three kinds get 2, 1 and 3 models with different names, so a list left over from another
    // kind is seen at once. The catalogue lists count from 1.
    c.TCraneNum = 2;
    c.TCraneList.redim(1, 2);
    c.TCraneList(1).KisyuName = "JCC-V720";
    c.TCraneList(2).KisyuName = "OTH-180";
    c.KCraneNum = 1;
    c.KCraneList.redim(1, 1);
    c.KCraneList(1).KisyuName = "100t";
    c.RCraneNum = 3;
    c.RCraneList.redim(1, 3);
    c.RCraneList(1).KisyuName = "25t級";
    c.RCraneList(2).KisyuName = "50t級";
    c.RCraneList(3).KisyuName = "70t級";
    bar.ActbarCombo_Init();
    auto models = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < t("MacKisyu").listCount(); ++i) out.push_back(t("MacKisyu").listText(i));
        return out;
    };
    // The test starts with the rough-terrain models loaded, so the first choice below already has
    // to replace a filled list.
    ws.input.SetMode = "R_Crane";
    bar.Set_ActbarTools();
    EXPECT_EQ(models(), (std::vector<std::string>{"25t級", "50t級", "70t級"}));
    struct Case {
        const char* kind;
        const char* mode;  // the input the choice enters
        std::vector<std::string> models;
        bool jib, outrigger, base;
    } cases[] = {
        {"タワークレーン", "T_Crane", {"JCC-V720", "OTH-180"}, false, false, true},
        {"クローラークレーン", "K_Crane", {"100t"}, true, false, false},
        {"ラフタークレーン", "R_Crane", {"25t級", "50t級", "70t級"}, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        choose("MacSyubetsu", k.kind);
        // Calling back() on an empty vector is undefined, so the test stops here if the choice
        // entered no input.
        ASSERT_FALSE(inputs.empty());
        EXPECT_EQ(inputs.back(), "Input SetMode_Machine");
        // The fixture records the request to enter the input but does not act on it, so the mode
        // is set by hand before the refresh.
        ws.input.SetMode = k.mode;  // as the machine input takes the kind chosen
        bar.Set_ActbarTools();
        EXPECT_EQ(t("MacSyubetsu").text(), k.kind);
        EXPECT_EQ(models(), k.models);
        EXPECT_EQ(t("JibuLength").visible(), k.jib);
        EXPECT_EQ(t("OutLiger").visible(), k.outrigger);
        EXPECT_EQ(t("View_CraneBase").visible(), k.base);
    }
}

// Each label of the machine band names the box beside it: it shows exactly when its box does,
// whatever the input (a rough-terrain crane has no jib, a part no boom).
TEST_F(ToolBarTest, MachineBandLabelsShowOnlyWithTheirBoxes) {
    doc.Catalogue.TCraneNum = 1;
    bar.ActbarCombo_Init();
    const std::pair<const char*, const char*> labelled[] = {
        {"lbBoom", "BoomLength"},      {"lbBoomA", "BoomAngle"},
        {"lbJibu", "JibuLength"},      {"lbJibuA", "JibuAngle"},
        {"lbOutliger", "OutLiger"},    {"Lb_Vew_CraneBase", "View_CraneBase"},
    };
    // The four modes bring up different sets of boxes, so each label is compared with its box both
    // shown and hidden.
    for (const char* mode : {"T_Crane", "K_Crane", "R_Crane", "Machine"}) {
        SCOPED_TRACE(mode);
        ws.input.SetMode = mode;
        bar.Set_ActbarTools();
        // This comes first so that the labels are compared in a band that is really on show.
        ASSERT_TRUE(tools.band("bandMac").visible());
        for (const auto& [label, box] : labelled)
            EXPECT_EQ(t(label).visible(), t(box).visible()) << label;
    }
}

TEST_F(ToolBarTest, ModelListAlwaysHoldsTheModelsOfTheKindShown) {
    document::Catalogues& c = doc.Catalogue;
    c.TCraneNum = 2;
    c.TCraneList.redim(1, 2);
    c.TCraneList(1).KisyuName = "JCC-V720";
    c.TCraneList(2).KisyuName = "OTH-180";
    c.RCraneNum = 1;
    c.RCraneList.redim(1, 1);
    c.RCraneList(1).KisyuName = "50t級";
    // Parts share one list for all kinds and are grouped by SyuName: entry 1 is a backhoe, entries
    // 2 and 3 are dump trucks.
    c.BuhinNum = 3;
    c.BuhinList.redim(1, 3);
    c.BuhinList(1).SyuName = "バックホウ";
    c.BuhinList(1).KisyuName = "0.7m3";
    c.BuhinList(2).SyuName = "ダンプ";
    c.BuhinList(2).KisyuName = "10t";
    c.BuhinList(3).SyuName = "ダンプ";
    c.BuhinList(3).KisyuName = "4t";
    bar.ActbarCombo_Init();
    auto models = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < t("MacKisyu").listCount(); ++i) out.push_back(t("MacKisyu").listText(i));
        return out;
    };

    // First entry into the parts tool, then into the crane tool: the models of the kind
    // shown, not an empty list.
    ws.input.SetMode = "Machine";
    bar.Set_ActbarTools();
    EXPECT_EQ(t("MacSyubetsu2").text(), "バックホウ");
    EXPECT_EQ(models(), (std::vector<std::string>{"0.7m3"}));
    ws.input.SetMode = "R_Crane";
    bar.Set_ActbarTools();
    EXPECT_EQ(t("MacSyubetsu").text(), "ラフタークレーン");
    EXPECT_EQ(models(), (std::vector<std::string>{"50t級"}));

    // One tower crane selected while the input default is a rough-terrain crane: the tower
    // models, with its own model shown; a model chosen there keeps it a tower crane.
    ws.input.SetMode = "Mark";
    // The default kind, 3, is made to differ from the kind of the crane selected next, 1. The
    // refresh has to follow the selection to show the tower models.
    ws.input.InpSettei.Syubetsu = 3;
    select({addMachine(1, 2)});
    bar.Set_ActbarTools();
    EXPECT_EQ(t("MacSyubetsu").text(), "タワークレーン");
    EXPECT_EQ(models(), (std::vector<std::string>{"JCC-V720", "OTH-180"}));
    // The crane was added with model number 2, and the second tower crane in the catalogue is
    // OTH-180.
    EXPECT_EQ(t("MacKisyu").text(), "OTH-180");
    EXPECT_TRUE(calls.empty());
    calls.clear();
    choose("MacKisyu", "JCC-V720");
    // Choosing a model also stores the kind shown beside it: the default goes from 3 to 1.
    // Otherwise model 1 would be read as a rough-terrain crane. The call marks both kind and model
    // with -1.
    EXPECT_EQ(ws.input.InpSettei.Syubetsu, 1);
    EXPECT_EQ(ws.input.InpSettei.Kisyu, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Mac -1,-1,0,0,0,0,0,0"}));

    // One part selected: the models of its part kind.
    select({addMachine(4, 3)});
    bar.Set_ActbarTools();
    EXPECT_EQ(tools.band("bandMac").caption(), "重機・部品");
    EXPECT_EQ(t("MacSyubetsu2").text(), "ダンプ");
    EXPECT_EQ(models(), (std::vector<std::string>{"10t", "4t"}));
    // Model number 3 counts through the whole parts list, where entry 3 is the 4t dump truck. In
    // the combo the same part stands second, since the backhoe is left out, so list place and
    // model number must not be mixed up.
    EXPECT_EQ(t("MacKisyu").text(), "4t");
}

TEST_F(ToolBarTest, AntiAliasChoiceRendersAtOnce) {
    tools.band("Band3D").setVisible(true);
    choose("View_3D_AntiA", "アンチエイリアス_標準");
    // This entry has list index 2 and stores 5 samples, which the refresh maps back to entry 2.
    EXPECT_EQ(*bar.GL_AntiAlias, 5);
    EXPECT_TRUE(t("View_3D_AntiA_Refresh").enabled());
    EXPECT_EQ(renders, 1);
}

// ---------------------------------------------------------------------------------------------
// Drawing-style tools

TEST_F(ToolBarTest, PaletteColourGoesByTheOpenedDropDown) {
    const int16_t line = addLine(1000);
    const int16_t text = addText();
    select({line, text});
    // Colours are taken from PaletteColor by tool name, so the tests hold even if the palette's
    // values change.
    const int32_t red = *PaletteColor("Color03");

    // The palette is shared by several colour tools, so a palette tool does not say what it
    // colours. Opening a drop-down records its tool in CurColorTool, and the next palette choice
    // goes there.
    tools.userDropDownOpened(firstCopy("ForeColor"));
    EXPECT_EQ(bar.CurColorTool, "ForeColor");
    bar.DrawingStyleTool("Color03");
    EXPECT_EQ(ws.input.InpSettei.LineCr, red);
    EXPECT_EQ(ws.input.Cur.CurLCr, red);
    EXPECT_EQ(figure(line).LineCr, red);
    EXPECT_EQ(figure(text).TextWakuCr, red);  // a text's frame colour
    // Both figures change in one action, so a single undo step has to take both back.
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(doc.DocModified, -1);
    // The button's icon carries a bar of the current colour; one pixel inside it is sampled.
    EXPECT_EQ(IconPixel(bt("bandColor", "ForeColor").picture(), 3, 14), red);
    EXPECT_EQ(IconPixel(t("PenWidth1").picture(), 7, 7), red);  // width dots in the line colour

    // With another drop-down opened the same kind of tool now sets the font colour: the text
    // changes and the line keeps its red.
    tools.userDropDownOpened(firstCopy("FontColor"));
    bar.DrawingStyleTool("Color27");
    EXPECT_EQ(figure(text).FontCr, *PaletteColor("Color27"));
    EXPECT_EQ(figure(line).LineCr, red);

    // Names that only begin like a palette tool, and the fill-style target, change nothing.
    const int32_t steps = undoSteps();
    for (const char* name : {"Color41", "Color4A", "ColorX", "Color"}) bar.DrawingStyleTool(name);
    // The fill-style button opens patterns, not colours, so a palette tool has nothing to colour
    // while it is the target.
    tools.userDropDownOpened(firstCopy("FillStyle"));
    bar.DrawingStyleTool("Color40");
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(ws.input.InpSettei.FontCr, *PaletteColor("Color27"));
}

TEST_F(ToolBarTest, OtherColourAndItsCancel) {
    const int16_t box = addBox(100, 100);
    select({box});
    tools.userDropDownOpened(firstCopy("FillColor"));
    // Answers are queued for the colour dialog; an empty one stands for Cancel. No undo step and
    // no change of the remembered colour may follow.
    ui.colorAnswers.push_back(std::nullopt);
    bar.DrawingStyleTool("Color_Sonota");
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(bar.SelSonotaColor, FirstOtherColor());
    ui.colorAnswers.push_back(0x123456);
    bar.DrawingStyleTool("Color_Sonota");
    EXPECT_EQ(bar.SelSonotaColor, 0x123456);
    // A confirmed colour does three things: it is remembered as the other colour, goes to the
    // selected box's fill and repaints the swatch of Color99.
    EXPECT_EQ(figure(box).PaintCr, 0x123456);
    EXPECT_EQ(IconPixel(bt("bandColorTable", "Color99").picture(), 5, 5), 0x123456);
    bar.DrawingStyleTool("Color99");
    EXPECT_EQ(ws.input.InpSettei.PaintCr, 0x123456);
}

TEST_F(ToolBarTest, OtherColourToolGivesItsSwatchColourBeforeOneWasChosen) {
    // None chosen yet: the tool shows and gives its swatch's colour (26, 30, 31 in 15 bits),
    // and the system colour dialog starts there.
    const int32_t swatch = 214 + 256 * 247 + 65536 * 255;
    // The 5-bit parts are stretched to 8 bits: 26 × 255 / 31 is about 214, 30 gives about 247 and
    // 31 gives 255. They are packed with the first part in the lowest byte.
    EXPECT_EQ(FirstOtherColor(), swatch);
    EXPECT_EQ(bar.SelSonotaColor, swatch);
    tools.userDropDownOpened(firstCopy("FillColor"));
    // The fill default is set to a different colour so that Color99 visibly has to bring the
    // swatch colour in.
    ws.input.InpSettei.PaintCr = 0x123456;
    EXPECT_EQ(IconPixel(bt("bandColorTable", "Color99").picture(), 5, 5), swatch);
    bar.DrawingStyleTool("Color99");
    EXPECT_EQ(ws.input.InpSettei.PaintCr, swatch);
    ui.colorAnswers.push_back(std::nullopt);
    bar.DrawingStyleTool("Color_Sonota");
    ASSERT_FALSE(ui.log.empty());
    // The dialog's log entry holds the colour it was opened with. Its answer is a cancel, so the
    // start colour is all that matters here.
    EXPECT_EQ(ui.log.back().text, std::to_string(swatch));
}

TEST_F(ToolBarTest, PatternsWidthsAndEraser) {
    const int16_t box = addBox(100, 100);
    select({box});
    bar.DrawingStyleTool("Pattern3");
    EXPECT_EQ(ws.input.InpSettei.PaintStyle, 3);
    EXPECT_EQ(figure(box).PaintStyle, 3);
    EXPECT_EQ(bt("bandColor", "FillStyle").description(), "縦線");
    EXPECT_EQ(bt("bandColor", "FillStyle").picture(), PatternIcon(3));
    bar.DrawingStyleTool("Pattern7");
    EXPECT_EQ(bt("bandColor", "FillStyle").description(), "網掛け");
    // A number past the last pattern and a name without a number are both ignored, so the style
    // stays at 7.
    bar.DrawingStyleTool("Pattern8");
    bar.DrawingStyleTool("Pattern");
    EXPECT_EQ(ws.input.InpSettei.PaintStyle, 7);

    bar.DrawingStyleTool("PenWidth3");
    EXPECT_EQ(ws.input.InpSettei.LineWidth, 400);
    EXPECT_EQ(ws.input.Cur.CurPenWidth, 400);
    EXPECT_EQ(figure(box).LineWidth, 400);
    // The width tools behave as one group: checking one clears the others.
    EXPECT_TRUE(t("PenWidth3").checked());
    EXPECT_FALSE(t("PenWidth1").checked());
    // PenWidth99 has no fixed width. It takes the number in its description, here "250", which is
    // where the opening width table puts a width that has no tool of its own.
    t("PenWidth99").setDescription("250");
    ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
    ws.input.EditObjNo = 1;
    bar.DrawingStyleTool("PenWidth99");
    EXPECT_EQ(ws.input.InpSettei.LineWidth, 250);
    EXPECT_EQ(figure(box).LineWidth, 250);
    // Changing the width also lets go of the figure that was being edited.
    EXPECT_EQ(ws.input.EditObjNo, 0);

    bar.DrawingStyleTool("EraserWidth4");
    EXPECT_EQ(ws.input.InpSettei.EraserWidth, 5000);
    EXPECT_TRUE(bt("bandEraser", "EraserWidth4").checked());
    // As with the patterns, a name without a number or with one past the end leaves the width as
    // it was.
    bar.DrawingStyleTool("EraserWidth");
    bar.DrawingStyleTool("EraserWidth5");
    EXPECT_EQ(ws.input.InpSettei.EraserWidth, 5000);
}

TEST_F(ToolBarTest, SizeSpinButtons) {
    select({addBox(1234, 500)});
    struct Case {
        const char* tool;
        const char* text;
        const char* call;  // "" nothing
    };
    // The buttons move in steps of ten from the size cut down to a ten: 1234 becomes 1230, then
    // 1240 up or 1220 down, while 500 gives 510 or 490. The value -9999 tells the setter to leave
    // that side alone. Text that is no number, zero and negative sizes do nothing.
    const Case cases[] = {
        {"SizeX_1", "1234", "Size 1240,-9999"},
        {"SizeX_2", " 1234 ", "Size 1220,-9999"},
        {"SizeY_1", "500", "Size -9999,510"},
        {"SizeY_2", "500", "Size -9999,490"},
        {"SizeX_1", "abc", ""},
        {"SizeX_2", "0", ""},
        {"SizeY_1", "-20", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.text);
        calls.clear();
        const int32_t steps = undoSteps();
        // The character at index 4 of the tool's name, as in SizeX_1, says which of the two boxes
        // the button belongs to.
        t(c.tool[4] == 'X' ? "Text_SizeX" : "Text_SizeY").setText(c.text);
        bar.DrawingStyleTool(c.tool);
        if (*c.call) {
            EXPECT_EQ(calls, (std::vector<std::string>{c.call}));
            // An accepted step saves the figures and nothing else for undo; a refused one must
            // save no step at all.
            EXPECT_EQ(undoPartsSince(steps), FiguresStep());
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(undoPartsSince(steps).empty());
        }
    }
}

TEST_F(ToolBarTest, ArrowsTextAndRounding) {
    const int16_t line = addLine(1000);
    const int16_t text = addText();
    select({line});
    bar.DrawingStyleTool("ShowArrow2");
    // ShowArrow2 changes the selected line but not the default for new lines, whereas
    // Set_ShowArrow2 changes both. That is why the same call appears twice in the list below.
    EXPECT_EQ(ws.input.InpSettei.YaSyu, 0);
    bar.DrawingStyleTool("Set_ShowArrow2");
    EXPECT_EQ(ws.input.InpSettei.YaSyu, 2);
    EXPECT_TRUE(bt("bandArrowSize", "Set_ShowArrow2").checked());
    bar.DrawingStyleTool("Set_ArrowSize3");
    EXPECT_EQ(ws.input.InpSettei.YaSize, 2000);
    bar.DrawingStyleTool("ShowArrow4");  // beyond the styles
    // In these calls -1 leaves the style or the size alone and 9 leaves the dimension flag alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"Ya 2,-1,9", "Ya 2,-1,9", "Ya -1,2000,9"}));

    calls.clear();
    select({text});
    bar.DrawingStyleTool("Set_ShowSunpou");
    EXPECT_EQ(ws.input.InpSettei.Sunpou, 1);
    EXPECT_TRUE(bt("bandArrowSize", "Set_ShowSunpou").checked());
    EXPECT_TRUE(calls.empty());  // only texts: the default and the button
    select({line});
    bar.DrawingStyleTool("Set_ShowSunpou");
    // The tool is a toggle on the default: the step before turned it to 1, so this one sends 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"Ya -1,-1,0"}));

    calls.clear();
    select({text});
    tools.tool("textSize").setListIndex(62);  // 71
    bar.DrawingStyleTool("textSizeP");
    tools.tool("textSize").setListIndex(0);
    bar.DrawingStyleTool("textSizeM");
    EXPECT_TRUE(calls.empty());
    // From index 61 the size can still grow, and the call carries 1 in the size slot. The two
    // attempts before it stood at the limits for growing and shrinking, so they sent nothing.
    tools.tool("textSize").setListIndex(61);
    bar.DrawingStyleTool("textSizeP");
    bar.DrawingStyleTool("textBold");
    bar.DrawingStyleTool("TextWaku2");
    EXPECT_EQ(calls, (std::vector<std::string>{"Font 0,1,0,0,0,0", "Font 0,0,-1,0,0,0",
                                               "Font 0,0,0,0,0,-1"}));
    EXPECT_TRUE(ws.input.InpSettei.FontBold);
    EXPECT_EQ(ws.input.InpSettei.TextWaku, 2);
    EXPECT_TRUE(bt("bandWakuTable", "TextWaku2").checked());
    EXPECT_FALSE(bt("bandWakuTable", "TextWaku0").checked());
    EXPECT_EQ(bt("bandText", "Select_Waku").picture().pixels, TextFrameIcon(2).pixels);

    ws.input.InpSettei.MarumeMode = plan::input::kRoundFree;
    bt("PopupLineInp", "Free").setChecked(true);
    bt("PopupLineInp", "Angle1").setChecked(false);
    bar.DrawingStyleTool("Angle");
    // The Angle tool alone does not change the rounding. It moves the check marks and waits for a
    // number, so the free mode stays until an angle is given.
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, plan::input::kRoundFree);
    EXPECT_TRUE(bt("bandRound", "Angle").checked());
    // The input pop-up's own angle tool waits for an angle as the rounding does.
    EXPECT_FALSE(bt("PopupLineInp", "Free").checked());
    EXPECT_FALSE(bt("PopupLineInp", "Angle1").checked());
    bar.DrawingStyleTool("Rect");
    // Rect needs no further input, so it takes effect at once and is checked in both the band and
    // the pop-up.
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, plan::input::kRoundRect);
    EXPECT_FALSE(bt("bandRound", "Angle").checked());
    EXPECT_TRUE(bt("PopupLineInp", "Rect").checked());

    // The picked line runs from (0, 0) to (0, 1000), straight along Y, so the angle taken over is
    // 90.
    ws.PickUp_Line = {-1, 0, 0, 0, 1000};
    bar.DrawingStyleTool("GetAngle");
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, plan::input::kRoundAngle);
    EXPECT_EQ(ws.input.InpSettei.MarumeKakudo, 90);
    EXPECT_EQ(bt("bandRound", "RoundAngle").text(), "90.0");
    // The picked line is used up; its switch is cleared so that it is not taken a second time.
    EXPECT_EQ(ws.PickUp_Line.Sw, 0);
}

TEST_F(ToolBarTest, AngleToolsMakeTheAngleBoxReadyForTyping) {
    bar.DrawingStyleTool("Angle");
    EXPECT_EQ(activated, (std::vector<std::string>{"bandRound/RoundAngle"}));
    activated.clear();
    bar.DrawingStyleTool("Rect");
    // Rect asks for no number, so the edit box is not opened.
    EXPECT_TRUE(activated.empty());
}

TEST_F(ToolBarTest, AngleInputOfTheRoundingPopup) {
    // Cancelled: the rounding stays, the band's two other tools are unchecked anyway.
    ws.input.InpSettei.MarumeMode = plan::input::kRoundRect;
    ws.input.InpSettei.MarumeKakudo = 0;
    bt("bandRound", "Rect").setChecked(true);
    bt("PopupLineInp", "Angle1").setChecked(false);
    // No answer is queued, so the angle dialog counts as cancelled.
    bar.DrawingStyleTool("Angle1");
    EXPECT_EQ(angleProposals, (std::vector<std::string>{""}));  // no angle yet
    EXPECT_TRUE(bt("PopupLineInp", "Angle1").checked());          // checked first
    EXPECT_FALSE(bt("bandRound", "Rect").checked());
    EXPECT_FALSE(bt("bandRound", "Free").checked());
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, plan::input::kRoundRect);
    EXPECT_EQ(activated, (std::vector<std::string>{"bandRound/RoundAngle"}));

    // Confirmed.
    activated.clear();
    // The typed text is read as a number and shown again with one decimal: "45" is stored as 45
    // and appears as "45.0".
    angleAnswers.push_back("45");
    bt("PopupLineInp", "Rect").setChecked(true);
    bar.DrawingStyleTool("Angle1");
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, plan::input::kRoundAngle);
    EXPECT_EQ(ws.input.InpSettei.MarumeKakudo, 45);
    EXPECT_EQ(bt("bandRound", "RoundAngle").text(), "45.0");
    EXPECT_TRUE(bt("bandRound", "Angle").checked());
    EXPECT_TRUE(bt("PopupLineInp", "Angle1").checked());
    EXPECT_FALSE(bt("PopupLineInp", "Rect").checked());
    EXPECT_EQ(activated, (std::vector<std::string>{"bandRound/RoundAngle"}));

    // The set angle is proposed next time.
    bar.DrawingStyleTool("Angle1");
    // The answers are used up, so this last call is cancelled too; what counts is the text it
    // proposed.
    EXPECT_EQ(angleProposals.back(), "45.0");
}

TEST_F(ToolBarTest, ModelAndWalkthroughToolsFollowTheWalkModeOfThe3DView) {
    ws.ViewMode = plan::ViewMode3D;
    // Going from 1 to 0 shows that the check mark moves back as well, and that one tool is checked
    // at a time.
    for (int16_t mode : {1, 0}) {
        SCOPED_TRACE(mode);
        walk = mode;
        bar.Set_ActbarTools();
        EXPECT_EQ(bt("Band3D", "WalkthroughView").checked(), mode == 1);
        EXPECT_EQ(bt("Band3D", "ModelView").checked(), mode == 0);
    }
}

TEST_F(ToolBarTest, SlopeToolTakesTheEdgeUnderThePoint) {
    addBox(1000, 1000);
    ws.SnapDist = 10;
    ws.input.InpSettei.MarumeMode = plan::input::kRoundFree;
    // The page holds one figure, so number 2 does not exist. SetKoubai must stop before it arms an
    // edit or changes the rounding.
    ws.input.EditObjNo = 2;  // no such figure
    bar.SetKoubai();
    EXPECT_EQ(ws.input.EditMode2, "");
    EXPECT_TRUE(inputs.empty());

    ws.input.EditObjNo = 1;
    ws.input.NowX = 400;
    // The point lies 3 above the edge, inside the snap distance of 10. The edge runs towards
    // smaller X, so its angle is 180 and not 0.
    ws.input.NowY = 1003;  // on the top edge, drawn from (1000, 1000) to (0, 1000)
    bar.SetKoubai();
    // The rounding in use before is kept in SavedInpSettei, since the tool overwrites the mode and
    // angle with those of the edge.
    EXPECT_EQ(ws.input.SavedInpSettei.MarumeMode, plan::input::kRoundFree);
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, plan::input::kRoundAngle);
    EXPECT_EQ(ws.input.InpSettei.MarumeKakudo, 180);
    EXPECT_EQ(bt("bandRound", "RoundAngle").text(), "180.0");
    EXPECT_EQ(ws.input.EditMode, "Select");
    EXPECT_EQ(ws.input.EditMode2, "SetKoubai");
    EXPECT_EQ(ws.input.ClickNum, 1);
    // The click is stored as it was, 1003 and not 1000.
    EXPECT_EQ(ws.input.ClickY[1], 1003);
    // The plan input snaps and marks the point for the armed edit.
    EXPECT_EQ(inputs, (std::vector<std::string>{"Arm SetKoubai"}));

    // On no edge: armed all the same, the rounding as it was.
    ws.input.InpSettei.MarumeMode = plan::input::kRoundRect;
    // The middle of the box is 500 from each side, far beyond the snap distance, so no edge gives
    // an angle.
    ws.input.NowX = ws.input.NowY = 500;
    // Emptied so that the check below shows this call armed the edit, not the one before.
    ws.input.EditMode2.clear();
    bar.SetKoubai();
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, plan::input::kRoundRect);
    EXPECT_EQ(ws.input.EditMode2, "SetKoubai");
}

// The whole text has to be one decimal number. Blanks around it and an exponent are accepted;
// units, hexadecimal and the words inf and nan are not. 1e300 would fit a double and is still
// refused, so callers get values of ordinary size. An empty optional means no number.
TEST(TextNumberTest, OnlyPlainDecimalNumbersCount) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12.5", 12.5},          {" 1234 ", 1234},       {"-3", -3},
        {"1e3", 1000},           {"", std::nullopt},     {"  ", std::nullopt},
        {"abc", std::nullopt},   {"12mm", std::nullopt}, {"0x10", std::nullopt},
        {"inf", std::nullopt},   {"nan", std::nullopt},  {"1e300", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TextNumber(text), value) << text;
}

// Pictures made of "PIC", width, height and a grey level; anything else does not decode.
struct GreyCodec : platform::ImageCodec {
    // The six bytes are the three letters, width, height and grey level, so a side is at most 255
    // pixels.
    std::optional<platform::Image> decode(std::span<const uint8_t> b) override {
        // Counted before the bytes are checked, so failed attempts are included; the test uses
        // this to see whether a picture is decoded again.
        ++decodes;
        if (b.size() != 6 || b[0] != 'P' || b[1] != 'I' || b[2] != 'C') return std::nullopt;
        const uint32_t g = b[5];
        // The grey fills all three colour parts under full opacity: level 0x40 gives 0xFF404040,
        // which the icon checks read as 0x404040.
        return platform::Image(b[3], b[4], 0xFF000000u | g << 16 | g << 8 | g);
    }
    std::vector<uint8_t> encode(const platform::Image&, platform::ImageFormat, int) override {
        return {};
    }
    int decodes = 0;
};

TEST_F(ToolBarTest, BillboardBandWithoutPictures) {
    ws.input.InpSettei.TextureStyle = 0;
    // Picture 3 is chosen although the document has none, so the refresh has to fall back to no
    // picture and to texture style 1.
    ws.input.InpSettei.GazouNo = 3;
    ws.input.SetMode = "BillBord";
    bar.Set_ActbarTools();
    EXPECT_TRUE(tools.band("BandBillBoard").visible());
    EXPECT_EQ(ws.input.InpSettei.GazouNo, 0);
    EXPECT_EQ(ws.input.InpSettei.TextureStyle, 1);
    EXPECT_TRUE(t("Set_TextureStyle").checked());
    EXPECT_TRUE(t("Set_BillGazou").picture().empty());
}

TEST_F(ToolBarTest, BillboardBandShowsItsPictureOrStaysAsItWas) {
    GreyCodec pictures;
    // The fixture keeps a bare pointer, so the codec must live until the last refresh; as a local
    // declared first it does.
    codec = &pictures;
    ws.input.SetMode = "BillBord";
    bar.Set_ActbarTools();
    // What the band shows before any picture exists is remembered, to compare with it after the
    // failed decode.
    const std::string widthShown = t("Set_BillW").caption();
    const platform::ToolPicture colourShown = t("Set_BillCr").picture();

    // A picture whose bytes do not decode: the band's icons, sizes and colour stay.
    document::TextureData pic;
    // The picture's sizes differ from the defaults of 1000 and 2000, so taking them over from a
    // picture that failed to decode would show.
    pic.Haba = 1500;
    pic.Takasa = 2500;
    pic.ToukaColor = 0x00FF00;
    pic.GazouData.append('J');
    pic.GazouData.append('P');
    doc.TextureList.redim(1, 1);
    doc.TextureList(1) = pic;
    doc.TextureNum = 1;
    ws.input.InpSettei.TextureStyle = 0;
    bar.Set_ActbarTools();
    EXPECT_EQ(ws.input.InpSettei.GazouNo, 0);
    EXPECT_EQ(ws.input.InpSettei.BillWidth, 1000);
    EXPECT_EQ(ws.input.InpSettei.BillHeight, 2000);
    // Unlike the case with no pictures at all, a picture that cannot be decoded leaves the texture
    // style at 0.
    EXPECT_EQ(ws.input.InpSettei.TextureStyle, 0);
    EXPECT_EQ(t("Set_BillW").caption(), widthShown);
    EXPECT_EQ(t("Set_BillCr").picture(), colourShown);
    EXPECT_TRUE(t("Set_BillGazou").picture().empty());

    // A wide picture (92 × 46 pixels) is shrunk into the 700-twip square and centred.
    const uint8_t wide[] = {'P', 'I', 'C', 92, 46, 0x40};
    // The old bytes are removed first, because append adds to the end and two stray bytes in front
    // would break the decoding again.
    doc.TextureList(1).GazouData.erase();
    for (uint8_t b : wide) doc.TextureList(1).GazouData.append(b);
    bar.Set_ActbarTools();
    const platform::ToolPicture shown = t("Set_BillGazou").picture();
    ASSERT_EQ(shown.width, 46);
    ASSERT_EQ(shown.height, 46);
    EXPECT_EQ(shown.maskColor, kButtonFace);
    // Halved, the picture is 46 × 23 in a 46 × 46 square. The 23 spare rows put its top at row 11
    // and its last row at 33, so rows 10 and 34 show the button face.
    EXPECT_EQ(IconPixel(shown, 0, 11), 0x404040);
    EXPECT_EQ(IconPixel(shown, 45, 33), 0x404040);
    EXPECT_EQ(IconPixel(shown, 23, 10), kButtonFace);
    EXPECT_EQ(IconPixel(shown, 23, 34), kButtonFace);
    EXPECT_EQ(ws.input.InpSettei.BillWidth, 1500);
    EXPECT_EQ(ws.input.InpSettei.BillHeight, 2500);
    EXPECT_EQ(t("Set_BillW").caption(), "1500");
    EXPECT_EQ(ws.input.InpSettei.TextureStyle, 1);
    EXPECT_TRUE(t("Set_TextureStyle").checked());
    EXPECT_EQ(IconPixel(t("Set_BillCr").picture(), 20, 8), 0x00FF00);
    bar.DrawingStyleTool("Set_TextureStyle");
    // The tool switches between styles 1 and 2; the refresh above had set 1.
    EXPECT_EQ(ws.input.InpSettei.TextureStyle, 2);

    // The same picture is not decoded again at the next refresh.
    const int decodes = pictures.decodes;
    bar.Set_ActbarTools();
    // Refreshes run often, so the decoded picture is kept while its bytes are the same.
    EXPECT_EQ(pictures.decodes, decodes);

    // A small one (10 × 20) keeps its size, centred.
    doc.TextureList(1).GazouData(4) = 10;
    // The bytes count from 1 here, so places 4 and 5 are the width and height. They are changed in
    // place, and the next refresh has to notice that and decode again.
    doc.TextureList(1).GazouData(5) = 20;
    bar.Set_ActbarTools();
    const platform::ToolPicture small = t("Set_BillGazou").picture();
    // The 10 × 20 picture is not enlarged. (46 - 10) / 2 = 18 gives columns 18 to 27, and (46 -
    // 20) / 2 = 13 gives rows 13 to 32; the pixels just outside are button face.
    EXPECT_EQ(IconPixel(small, 18, 13), 0x404040);
    EXPECT_EQ(IconPixel(small, 27, 32), 0x404040);
    EXPECT_EQ(IconPixel(small, 17, 20), kButtonFace);
    EXPECT_EQ(IconPixel(small, 28, 20), kButtonFace);
    EXPECT_EQ(IconPixel(small, 22, 12), kButtonFace);
    EXPECT_EQ(IconPixel(small, 22, 33), kButtonFace);
}

// ---------------------------------------------------------------------------------------------
// Bands about to open and the edit events

TEST_F(ToolBarTest, PenWidthTableOpens) {
    // Plays the model's event for a band about to open, at which point the tool bar sets the
    // band's check marks.
    auto open = [&](const char* band) { tools.userBandOpening(tools.band(band).index()); };
    ws.input.InpSettei.PenWidth = 400;
    open("bandPenWidthTable");
    EXPECT_TRUE(bt("bandPenWidthTable", "PenWidth3").checked());
    // 400 has a tool of its own, so the tool for other widths stays hidden.
    EXPECT_FALSE(bt("bandPenWidthTable", "PenWidth99").visible());
    ws.input.SetMode = "Line";
    // In the line mode the table follows LineWidth and no longer PenWidth. 250 matches no fixed
    // tool, so PenWidth99 appears with it.
    ws.input.InpSettei.LineWidth = 250;
    open("bandPenWidthTable");
    platform::ToolRef other = bt("bandPenWidthTable", "PenWidth99");
    EXPECT_TRUE(other.visible());
    EXPECT_TRUE(other.checked());
    EXPECT_EQ(other.caption(), "250㎜");
    // The description holds the bare number because DrawingStyleTool reads the width back from
    // there; the caption with its unit is for display.
    EXPECT_EQ(other.description(), "250");

    open("Popup_Groupe");  // nothing groupable
    EXPECT_FALSE(bt("Popup_Groupe", "Groupe_Set").enabled());
    EXPECT_FALSE(bt("Popup_Groupe", "Groupe_Reset").enabled());

    tools.userDropDownOpened(firstCopy("ForeColor"));
    open("bandColorTable");
    EXPECT_TRUE(bt("bandColorTable", "Color17").checked());
    EXPECT_FALSE(bt("bandColorTable", "Color16").checked());
}

TEST_F(ToolBarTest, ColourTableOfOneTextTicksItsFrameColour) {
    auto open = [&] { tools.userBandOpening(tools.band("bandColorTable").index()); };
    const int16_t text = addText();
    // Line, frame and font colours all differ, so the ticked entry tells which of the three the
    // table was read from.
    figure(text).LineCr = *PaletteColor("Color05");
    figure(text).TextWakuCr = *PaletteColor("Color09");
    figure(text).FontCr = *PaletteColor("Color03");
    select({text});
    bar.CurColorTool = "SetForeColor";  // its drop-down (in the text pop-ups) opened last
    open();
    EXPECT_TRUE(bt("bandColorTable", "Color09").checked());
    EXPECT_FALSE(bt("bandColorTable", "Color05").checked());
    // A colour chosen there is the frame colour the table ticks next time.
    bar.DrawingStyleTool("Color12");
    EXPECT_EQ(figure(text).TextWakuCr, *PaletteColor("Color12"));
    open();
    EXPECT_TRUE(bt("bandColorTable", "Color12").checked());
    bar.CurColorTool = "SetFontColor";
    // The table is filled anew each time it opens, so a change of target is enough to move the
    // tick to the font colour.
    open();
    EXPECT_TRUE(bt("bandColorTable", "Color03").checked());
}

TEST_F(ToolBarTest, EditBoxesApplyTypedValues) {
    select({addBox(1000, 1000)});
    const platform::ToolAddress sizeX = firstCopy("Text_SizeX");
    platform::ToolRef box(&tools, sizeX);
    box.setText("1000");
    const int32_t steps = undoSteps();
    // Typing is played in the order begin, text, done. The value is applied at the end of the
    // edit, not at each change of the text.
    tools.userEditBegin(sizeX);
    tools.userEditText(sizeX, "12.5");
    tools.userEditDone(sizeX);
    EXPECT_EQ(box.text(), "12.50");
    // The recorder cuts sizes to whole numbers, so 12.5 appears as 12 here; the box shows the
    // value itself as "12.50".
    EXPECT_EQ(calls, (std::vector<std::string>{"Size 12,-9999"}));
    EXPECT_EQ(undoPartsSince(steps), FiguresStep());

    calls.clear();
    tools.userEditBegin(sizeX);
    tools.userEditText(sizeX, "abc");
    tools.userEditDone(sizeX);
    // Text that is no number is thrown away, and the box goes back to the last good value.
    EXPECT_EQ(box.text(), "12.50");
    tools.userEditBegin(sizeX);
    tools.userEditText(sizeX, "-3");
    tools.userEditDone(sizeX);
    EXPECT_TRUE(calls.empty());

    const platform::ToolAddress angle = firstCopy("RoundAngle");
    ws.input.InpSettei.MarumeMode = plan::input::kRoundFree;
    tools.userEditBegin(angle);
    tools.userEditText(angle, "3");
    // The angle box differs from the size box: the first character typed already switches the
    // rounding to the angle mode and moves the check mark, before the edit is done.
    EXPECT_EQ(ws.input.InpSettei.MarumeMode, plan::input::kRoundAngle);
    EXPECT_TRUE(bt("bandRound", "Angle").checked());
    tools.userEditText(angle, "30");
    tools.userEditDone(angle);
    EXPECT_EQ(ws.input.InpSettei.MarumeKakudo, 30);

    const int before = focusCount;
    bar.ActBar1_TabKey(9);
    bar.ActBar1_TabKey(13);
    // Key 9 is Tab and 13 is Enter. Two keys raise the count by one, because Tab alone returns the
    // focus to the plan.
    EXPECT_EQ(focusCount, before + 1);
    // Tab in a box of the tool bar arrives through the model.
    tools.userKeyDown(angle, 9);
    EXPECT_EQ(focusCount, before + 2);
}

}  // namespace
}  // namespace plenova::shell
