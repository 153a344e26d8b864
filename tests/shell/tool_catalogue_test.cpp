/*
 * Fills a tool model from the shell's catalogue tables and pins the result to literal
 * expectations: counts, order, captions, band layouts, pop-up links and start-up placement. Tests
 * read the model through its band and tool lookups, and several also walk the source tables to
 * check that what was listed arrived in the model. A tool exists as a master entry and as copies
 * inside bands, and much of the checking concerns how these two relate. The expected numbers
 * depend on one another, so adding a tool or band usually means changing more than one test.
 */
#include "shell/tool_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace plenova::shell {
namespace {

using platform::BandKind;
using platform::ToolKind;
using platform::ToolModel;

// GoogleTest constructs a new fixture object for each test, so a test gets its own model and no
// test can see changes made by another. SetUp runs before the test body, which can therefore rely
// on a filled model.
class ToolCatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override { FillMainToolModel(model); }
    ToolModel model;
};

TEST_F(ToolCatalogueTest, CountsAndBandOrder) {
    // The table holds named tools only, while the model also counts the labels created for a band:
    // 400 + 2 = 402 on the next line.
    EXPECT_EQ(MainToolCatalogue().size(), 400u);
    EXPECT_EQ(model.toolCount(), 402);  // with the two unnamed labels of "bandAshiba"
    // ASSERT rather than EXPECT, because the lookups below go up to index 69 and must not run on a
    // shorter list.
    ASSERT_EQ(model.bandCount(), 70);
    EXPECT_EQ(model.bandAt(0).name(), "mnuFile");
    EXPECT_EQ(model.bandAt(10).name(), "mainMenu");
    EXPECT_EQ(model.bandAt(10).kind(), BandKind::MenuBar);
    EXPECT_EQ(model.bandAt(69).name(), "PopupExport");
    int menuBars = 0, toolBars = 0;
    for (int i = 0; i < model.bandCount(); ++i) {
        // Each comparison yields 0 or 1, so the sums count bands by kind. With 70 bands, 1 menu
        // bar and 19 tool bars, 50 are left that are neither.
        menuBars += model.bandAt(i).kind() == BandKind::MenuBar;
        toolBars += model.bandAt(i).kind() == BandKind::ToolBar;
    }
    EXPECT_EQ(menuBars, 1);
    EXPECT_EQ(toolBars, 19);
}

// One expected master entry. Except for the description, all fields are compared, so an empty
// "opens" or "caption" is itself an expectation: the tool must open no band, or must show no text.
struct SampleTool {
    const char* name;
    // Counted from 1 in master-list order; the test subtracts 1 to get the index.
    int occurrence;  // 1 or 2 for the three names that stand twice in the master list
    ToolKind kind;
    const char* caption;
    const char* opens;
    const char* description;  // nullptr: not checked
};

TEST_F(ToolCatalogueTest, SampleToolsOfTheMasterList) {
    // The texts are compared exactly. Half-width katakana, full-width spaces and doubled ASCII
    // spaces are part of the expected value, so an editor or formatter that normalises them breaks
    // the match.
    const SampleTool samples[] = {
        {"New", 1, ToolKind::Button, "新規作成(&N)...", "", "新規データを作成します。"},
        {"Load", 1, ToolKind::Button, "開く(&O)...", "", "データを開きます。"},
        {"Save", 1, ToolKind::Button, "上書き保存(&S)...", "",
         "編集中のデータを上書き保存します。"},
        {"Export", 1, ToolKind::Button, "書き出し(&E)...", "", nullptr},
        {"Export", 2, ToolKind::Button, "エクスポート(&E)", "PopupExport", nullptr},
        {"SelectKisyu", 1, ToolKind::Button, "機種選択(&K)...", "", nullptr},
        {"SelectKisyu", 2, ToolKind::Button, "機種・ブーム設定(&K)...", "PopupMacKisyu", nullptr},
        {"Set_BillH", 1, ToolKind::Label, "高さ:", "", nullptr},
        {"Set_BillH", 2, ToolKind::Button, "", "", nullptr},
        {"mnuEditM", 1, ToolKind::Button, "編集(&E)", "mnuEdit", nullptr},
        {"SetLevels", 1, ToolKind::DropDown, "3D レベル設定(&L)", "PopupLevels", nullptr},
        {"lbUpLevel", 1, ToolKind::DropDown, "上端(mm)", "", nullptr},
        {"UpLevel", 1, ToolKind::EditBox, "上端(,mm)", "", nullptr},
        {"View_CraneBase", 1, ToolKind::ComboBox, "ﾍﾞｰｽ架台:", "", nullptr},
        {"Label_SizeXDai", 1, ToolKind::Label, "Dx:", "", nullptr},
        {"Text_SizeY", 1, ToolKind::EditBox, "NewTool1", "", nullptr},
        {"Import_RQJ", 1, ToolKind::Button, "『FerroxaⅤ』インポート(&A)...", "", nullptr},
        {"Export_DXF", 1, ToolKind::Button, "『DXF』エクスポート(&D)...", "", "『DXF』エクスポート"},
        {"SlideShow_Start", 1, ToolKind::Button, "スライドショ－開始", "", nullptr},
        {"Kaiten180", 1, ToolKind::Button, "180°(反転)", "", nullptr},
        {"Level+-", 1, ToolKind::Button, "3Dレベルの増減設定(&S)...", "", nullptr},
        {"PenWidth99", 1, ToolKind::Button, "500㎜", "", "500"},
        {"Pattern3", 1, ToolKind::Button, "縦線", "", nullptr},
        {"SetTexture", 1, ToolKind::Button, "ﾃｸｽﾁｬｰ貼付(&T)...", "", nullptr},
        {"Caption_BillZu", 1, ToolKind::Label, "画  像:", "", nullptr},
        {"lbDansu", 1, ToolKind::Label, "段　数(mm)", "", nullptr},
        {"SetLevelLines", 1, ToolKind::Button, "3D 折れ線クリックポイントレベル設定(&P)", "",
         "折れ線ポイントの高さレベルを一括設定します｡"},
        {"PageNo", 1, ToolKind::Button, "", "", nullptr},
        {"Clipping_VewMoto", 1, ToolKind::Button, "元の位置に戻る", "", nullptr},
    };
    for (const auto& s : samples) {
        // Adds a label such as "Export#2" to any failure in this round, since the loop body has
        // the same line numbers for all samples.
        SCOPED_TRACE(std::string(s.name) + "#" + std::to_string(s.occurrence));
        auto all = model.toolsNamed(s.name);
        // Guards the index on the next line: for "Export" with occurrence 2 the list must hold at
        // least 2 entries before all[1] is read. A failure here ends the whole test, so later
        // samples are not checked.
        ASSERT_GE(static_cast<int>(all.size()), s.occurrence);
        auto tool = model.toolAt(all[s.occurrence - 1]);
        EXPECT_EQ(tool.kind(), s.kind);
        EXPECT_EQ(tool.caption(), s.caption);
        EXPECT_EQ(tool.opens(), s.opens);
        // Only a null pointer skips the check; an empty string would be compared and demand an
        // empty description.
        if (s.description) {
            EXPECT_EQ(tool.description(), s.description);
        }
    }
    // Exactly three names stand twice in the master list.
    std::map<std::string, int> counts;
    // A missing key starts at 0 in the map, so the first sighting of a name makes it 1.
    for (const auto& t : MainToolCatalogue()) ++counts[std::string(t.name)];
    std::set<std::string> twice;
    for (const auto& [name, n] : counts)
        if (n > 1) twice.insert(name);
    // Comparing whole sets fails in both directions: when one of the three is no longer doubled,
    // and when a fourth name becomes so.
    EXPECT_EQ(twice, (std::set<std::string>{"Export", "SelectKisyu", "Set_BillH"}));
}

// The band as the layout lists it: names with "/" before each tool that starts a group and
// "[caption]" for unnamed labels.
std::vector<std::string> Layout(platform::BandRef band) {
    std::vector<std::string> out;
    for (int i = 0; i < band.toolCount(); ++i) {
        auto t = band.toolAt(i);
        // The mark is an extra string and not a tool, so positions in the result run ahead of
        // toolAt indexes after the first group. "BandPrint" has 3 tools but gives 4 strings.
        if (t.beginsGroup()) out.push_back("/");
        out.push_back(t.name().empty() ? "[" + t.caption() + "]" : t.name());
    }
    return out;
}

TEST_F(ToolCatalogueTest, BandsHoldTheirToolsInOrder) {
    using V = std::vector<std::string>;
    // The parentheses around V{...} are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would otherwise split the macro's arguments.
    EXPECT_EQ(Layout(model.band("mainMenu")), (V{"mnuFile", "mnuInput", "mnuEditM", "mnuView",
                                                 "mnuHaikei", "mnuPage", "mnuOption", "mnuHelp"}));
    // The two bracketed entries are the unnamed labels that raise the tool count from 400 to 402.
    EXPECT_EQ(Layout(model.band("bandAshiba")),
              (V{"[枠　幅(mm)]", "TatewakuWidth", "[間　隔(mm)]", "TatewakuPitch", "/", "lbDansu",
                 "TatewakuDansu", "SetAshibaDansu", "/", "SetAshibaEL", "ShowAshibaRitsumen"}));
    EXPECT_EQ(Layout(model.band("BandPrint")), (V{"Save3D", "/", "Capture", "Print3D"}));
    EXPECT_EQ(Layout(model.band("PopupKaiten")),
              (V{"Kaiten90", "Kaiten270", "Kaiten180", "KaitenKakudo", "/", "Kaiten"}));
    // The style's label twice, as the layout lists it.
    EXPECT_EQ(Layout(model.band("BandBillBoard")),
              (V{"Caption_BillZu", "Set_BillGazou", "Caption_BillCr", "Set_BillCr", "Caption_BillH",
                 "Set_BillH", "Cation_BillW", "Set_BillW", "Caption_BillStyle", "Caption_BillStyle",
                 "Set_TextureStyle"}));
    auto file = model.band("mnuFile");
    EXPECT_EQ(file.kind(), BandKind::Popup);
    EXPECT_EQ(file.caption(), "ファイル操作");
    EXPECT_EQ(Layout(file), (V{"New",     "Load",   "/",        "Import",   "Export", "/",
                               "Save",    "SaveAs", "/",        "Preview",  "Print",  "Export",
                               "Capture", "/",      "Obj_Save", "Obj_Read", "/",      "Data01",
                               "Data02",  "Data03", "Data04",   "Data05",   "Data06", "Data07",
                               "Data08",  "Data09", "Data10",   "/",        "End"}));
    // In "mnuFile" the first "Export" is the drop-down of "PopupExport", the second the
    // picture export; both copies of the master tools they stand for.
    EXPECT_EQ(file.toolAt(3).opens(), "PopupExport");
    // toolAt skips the "/" marks. New, Load and Import are 0 to 2, so the first "Export" is 3;
    // Save, SaveAs, Preview and Print are 4 to 7, so the second is 8. In the Layout list the same
    // two stand at 4 and 11.
    EXPECT_EQ(file.toolAt(3).caption(), "エクスポート(&E)");
    EXPECT_EQ(file.toolAt(8).opens(), "");
    // The band order is the reverse of the master order here: this caption belongs to "Export"
    // occurrence 1 in the sample table, the drop-down to occurrence 2. A name alone therefore does
    // not tell which master a copy stands for.
    EXPECT_EQ(file.toolAt(8).caption(), "書き出し(&E)...");
    // The model pop-up holds the drop-down "SelectKisyu"; its own pop-up the plain button.
    EXPECT_EQ(model.band("popupMachine").tool("SelectKisyu").opens(), "PopupMacKisyu");
    EXPECT_EQ(model.band("PopupMacKisyu").tool("SelectKisyu").opens(), "");
    // The master list has a label first and a button second under this name; the band must have
    // taken the second.
    EXPECT_EQ(model.band("BandBillBoard").tool("Set_BillH").kind(), ToolKind::Button);
}

TEST_F(ToolCatalogueTest, EveryBandEntryResolvesAndNamesAreUniqueWithinABandButTwo) {
    // Driven by the layout table rather than the model, so a band that is listed but was never
    // created is caught too.
    for (const BandSpec& dims : MainBandCatalogue()) {
        SCOPED_TRACE(std::string(dims.name));
        auto band = model.band(dims.name);
        // A band lookup that finds nothing tests false; stopping here keeps the code below from
        // using such a result.
        ASSERT_TRUE(band);
        int entries = 0;
        // "/" only marks the start of a group and adds 0; other items, unnamed labels included,
        // add 1 and must have become a tool.
        for (auto item : dims.items) entries += item != "/";
        EXPECT_EQ(band.toolCount(), entries);  // no entry was dropped as unknown
        // Maps a name to the distinct masters behind it. The set merges copies of one master,
        // which separates "two different tools" from "the same tool twice".
        std::map<std::string, std::set<int>> masters;
        for (int i = 0; i < band.toolCount(); ++i) {
            auto t = band.toolAt(i);
            // Unnamed labels are left out because they would share the empty name: the two in
            // "bandAshiba" would count as 2 copies and fail the uniqueness check below.
            if (!t.name().empty()) masters[t.name()].insert(t.masterIndex());
        }
        for (const auto& [name, indexes] : masters) {
            int copies = 0;
            // Counted again from the band, since the set of indexes no longer shows how often a
            // single master was copied.
            for (int i = 0; i < band.toolCount(); ++i) copies += band.toolAt(i).name() == name;
            // Only "mnuFile" holds one name twice as two different tools, and "BandBillBoard"
            // two copies of one label.
            if (dims.name == "mnuFile" && name == "Export") {
                // Two different masters already imply at least two copies, so the number of copies
                // is not compared here.
                EXPECT_EQ(indexes.size(), 2u);
            } else if (dims.name == "BandBillBoard" && name == "Caption_BillStyle") {
                EXPECT_EQ(copies, 2);
                EXPECT_EQ(indexes.size(), 1u);
            } else {
                EXPECT_EQ(copies, 1) << name;
            }
        }
    }
    // Every band a tool opens is in the layout, except the two headings in no band.
    std::set<std::string> missing;
    for (const auto& t : MainToolCatalogue())
        if (!t.opens.empty() && !model.band(t.opens)) missing.insert(std::string(t.opens));
    // The set must match exactly, so giving either heading a band in the layout also requires a
    // change here.
    EXPECT_EQ(missing, (std::set<std::string>{"mnuHenkou", "mnuSyoshiki"}));
    // Every named master tool stands in a band, but for those the layout keeps aside.
    int outside = 0;
    // Adds 1 for a master that no band has copied. Of the 402 tools, 58 stay outside, so 344 stand
    // in at least one band.
    for (int i = 0; i < model.toolCount(); ++i) outside += model.copiesOf(i).empty();
    // The 57 names the layout keeps aside, and the label "Set_BillH" (the band holds the other).
    EXPECT_EQ(outside, 58);
    EXPECT_TRUE(model.copiesOf(model.tool("mnuChange").masterIndex()).empty());
    EXPECT_TRUE(model.copiesOf(model.tool("Clipping_VewUp").masterIndex()).empty());
}

// A caption can be replaced for one band's copy. The loop checks that the replacements arrive; the
// cases after it check that the master and copies in other bands keep their own text.
TEST_F(ToolCatalogueTest, BandCaptionsOverrideOnlyTheirCopy) {
    EXPECT_EQ(MainBandCaptions().size(), 27u);
    for (const auto& c : MainBandCaptions()) {
        SCOPED_TRACE(std::string(c.band) + "/" + std::string(c.tool));
        EXPECT_EQ(model.band(c.band).tool(c.tool).caption(), c.caption);
    }
    EXPECT_EQ(model.band("BandPatternToukado").tool("Pattern7").caption(), "網掛け(25%)");
    EXPECT_EQ(model.band("bandPatternTable").tool("Pattern7").caption(), "網掛け");
    // The master still has the plain text although the copy in "BandPatternToukado" shows "(25%)",
    // so an override must not be written through to the shared entry.
    EXPECT_EQ(model.tool("Pattern7").caption(), "網掛け");
    EXPECT_EQ(model.band("popupKarikakoi").tool("SetMode_Karikakoi").caption(),
              "仮囲入力モードにする。");
    EXPECT_EQ(model.band("bandMode").tool("SetMode_Karikakoi").caption(), "仮囲(&K)");
}

// Bands and tools are looked up by string, so the compiler cannot notice a renamed or misspelt
// one. The check runs one way: additional bands in the model do not fail here, but the count of 70
// in CountsAndBandOrder does.
TEST_F(ToolCatalogueTest, NamesTheShellUsesExist) {
    const char* bands[] = {"mnuFile",
                           "mnuInput",
                           "mnuView",
                           "mnuHaikei",
                           "mnuPage",
                           "mnuHelp",
                           "mnuChange",
                           "bandLevel_Old",
                           "bandKarikakoi_Old",
                           "bandGate_Old",
                           "Band3D",
                           "PopupSlideTime",
                           "mainMenu",
                           "bandColorTable",
                           "bandMode",
                           "popupLine",
                           "popupBox",
                           "popupCircle",
                           "popupPolygon",
                           "popupText",
                           "popupPen",
                           "popupAshiba",
                           "popupKarikakoi",
                           "popupMachine",
                           "popupGate",
                           "PopupObjectsAndText",
                           "BandPatternToukado",
                           "popupBillboard",
                           "PopupCapture",
                           "PopupExport",
                           "PopupImport",
                           "mnuEdit",
                           "PopupOption",
                           "PopupLevels",
                           "Popup_Groupe",
                           "PopupKaitenIdo",
                           "PopupIdoCopy",
                           "PopupKaitenIdoOnly",
                           "PopupJunGroupe",
                           "PopupKaiten",
                           "bandJyunjyoTable",
                           "mnuInportGazou",
                           "PopupMacKisyu",
                           "bandWakuTable",
                           "bandArrowStyleTable",
                           "bandArrowSizeTable",
                           "bandPatternTable",
                           "bandPenWidthTable",
                           "bandEraser",
                           "bandMac",
                           "bandAshiba",
                           "popupLines",
                           "PopupPage",
                           "bandFile",
                           "bandRound",
                           "bandColor",
                           "bandLevel",
                           "bandText",
                           "bandArrowSize",
                           "bandSize",
                           "BandBillBoard",
                           "BandPrint",
                           "bandClipping",
                           "PopupLineInp",
                           "popupUnVisible",
                           "BandStep",
                           "popupObjects",
                           "bandPenWidthTableTool",
                           "popupEdit"};
    // EXPECT lets the loop continue, so a single run reports all the names that are missing.
    for (const char* b : bands) EXPECT_TRUE(model.band(b)) << b;
    // These are looked up among the tools, separately from the bands: "mnuPage" is in both lists
    // and must exist as both. A tool passes even if no band holds a copy of it.
    const char* tools[] = {"SetMode_Pen",
                           "SetMode_Eraser",
                           "SetMode_Machine",
                           "SetMode_Karikakoi",
                           "SetMode_Ashiba",
                           "SetMode_Gate",
                           "SetMode_Buhin",
                           "SetMode_Ritsumen",
                           "SetMode_BillBord",
                           "SetMode_Step",
                           "End",
                           "Data01",
                           "Data10",
                           "mnuPage",
                           "Load",
                           "ListLevel",
                           "ListObjProp",
                           "ListLevelView",
                           "PitchCopy_V_Level",
                           "View_Settei",
                           "SlideShow",
                           "SlideShow_Start",
                           "SlideShow_Stop",
                           "ModelView",
                           "WalkthroughView",
                           "ResetScaleWaku",
                           "SetMode_HaikeiSet",
                           "SetRitsumenView",
                           "SetRitsumenViewClose",
                           "SetLevelLines",
                           "PageName",
                           "ShowHaikeiSw",
                           "3D",
                           "2D",
                           "2DRitsumen",
                           "PageBefore",
                           "PageNext",
                           "PageDelete",
                           "PageSelect",
                           "PageNo",
                           "InportGazouPage",
                           "GazouDelete",
                           "View_3D_AntiA",
                           "View_3D_AntiA_Refresh",
                           "Save",
                           "Save3D",
                           "Undo",
                           "Redo",
                           "FillStyle",
                           "FillColor",
                           "PenWidth",
                           "Label_SizeXDai",
                           "Text_SizeX",
                           "Text_SizeY",
                           "SetAshibaEL",
                           "mnuEditM",
                           "MacSyubetsu",
                           "MacSyubetsu2",
                           "MacKisyu",
                           "BoomLength",
                           "BoomAngle",
                           "JibuLength",
                           "JibuAngle",
                           "OutLiger",
                           "View_CraneBase",
                           "Import_RQJ",
                           "ScrollTool",
                           "SetMode_Line",
                           "SetMode_Scale",
                           "Color99",
                           "RoundAngle",
                           "Angle",
                           "Angle1",
                           "Rect",
                           "Free",
                           "textFont",
                           "textSize",
                           "Select_Waku",
                           "TextWaku0",
                           "Set_TextureStyle",
                           "Set_BillGazou",
                           "Set_BillW",
                           "Set_BillCr",
                           "ClippingEdgeSw",
                           "Export_DXF",
                           "SetMode_Spoit",
                           "Slide_1",
                           "Slide_50",
                           "KaitenIdoCopy",
                           "Option"};
    for (const char* t : tools) EXPECT_TRUE(model.tool(t)) << t;
}

TEST_F(ToolCatalogueTest, InitialBandPlacement) {
    // Visibility is read straight after the model is filled, so this is the state the catalogue
    // itself sets.
    for (const char* shown : {"mainMenu", "bandFile", "bandMode", "bandRound", "bandColor"})
        EXPECT_TRUE(model.band(shown).visible()) << shown;
    // Hidden bands are still part of the model; NamesTheShellUsesExist expects to find each of
    // these by name.
    for (const char* hidden : {"bandLevel_Old", "bandKarikakoi_Old", "bandGate_Old", "Band3D",
                               "BandPrint", "bandMac", "bandSize", "popupLine"})
        EXPECT_FALSE(model.band(hidden).visible()) << hidden;
    EXPECT_EQ(model.band("bandMode").dockArea(), platform::DockLeft);
    EXPECT_EQ(model.band("bandSize").dockRow(), 3);
}

}  // namespace
}  // namespace plenova::shell
