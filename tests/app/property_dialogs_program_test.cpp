// The property dialogs in the real program: a box is selected and its level dialog opened by
// the level tool, its fill colour and top level are changed in the dialog, the document is
// saved through the File menu's command and read back.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "live_run.h"
#include "plan/input/presets.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ProgramHome;

// Collects the names of the fields in which a record differs from another of the same kind.
template <class Record>
struct FieldCompare {
    const Record* a;
    const Record* b;
    std::string out;
    template <class T>
    void operator()(const char* name, T& field) {
        const auto at = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(a);
        if (!(field == *reinterpret_cast<const T*>(reinterpret_cast<const char*>(b) + at)))
            out += std::string(name) + " ";
    }
};

// The names of the fields in which two records (figures, enclosures) differ.
template <class Record>
std::string DifferingFields(const Record& a, const Record& b) {
    Record copy = a;
    FieldCompare<Record> c{&copy, &b, {}};
    copy.Fields(c);
    return c.out;
}

TEST(PropertyDialogsProgram, SelectedBoxTakesColourAndHeightFromItsLevelDialog) {
    ProgramHome home("plenova-leveltool");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            document::ZukeiData box = testing::BoxFigure(10000, 7500, 30000, 22500, 0x0000FF);
            box.Lvl(2) = 1000;
            testing::AddFigure(page, box);
            doc.PlanBackColor = 0xFFFFFF;
        }));
    // The dialog's answers are queued first; the level tool opens it for the clicked box. A
    // double click on the box opens nothing (only texts, scaffolds and sheets have editors
    // there), so the queued answers all go to the level dialog.
    const testing::ProgramResult r =
        home.runOn(path,
                   "tool SetMode_Mark\nwait 100\n"
                   "modal click CommandPaint\nmodal set Swatch31\nmodal click OK\n"
                   "modal set Text1_1 2500\nmodal click OK\n"
                   "press 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 20\n"
                   "dblclick 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 100\n"
                   "tool Level\nwait 600\n"
                   "pixel FillColor 3 14\n"
                   "tool Save\nwait 300\nreport\n");
    ASSERT_TRUE(r.finished) << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The confirmed fill colour is the default for new objects: the fill tool's colour bar
    // shows it.
    const int32_t fill = *shell::PaletteColor("Color32");
    const std::string bar = "plenova: pixel FillColor 3 14 = " + std::to_string(fill & 0xFF) +
                            " " + std::to_string((fill >> 8) & 0xFF) + " " +
                            std::to_string((fill >> 16) & 0xFF);
    EXPECT_NE(r.err.find(bar), std::string::npos) << bar << "\n" << r.err;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::ZukeiData& box = saved.DocPages(1).Zu(1);
    EXPECT_EQ(box.PaintCr, fill) << r.err;  // the tool bar's swatch
    EXPECT_EQ(box.LineCr, 0x0000FF);
    EXPECT_FLOAT_EQ(box.Lvl(2), 2500) << r.err;
    EXPECT_FLOAT_EQ(box.Lvl(1), 0);
}

// The level list button of a property dialog: a level inserted below the others in the level
// list editor renumbers the levels, and the dialog's level lists follow, so that confirming it
// keeps the box on the level it showed ("2F", now level 3).
TEST(PropertyDialogsProgram, LevelListButtonKeepsTheShownLevelAfterRenumbering) {
    ProgramHome home("plenova-levellist-button");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            page.Kai.redim(0, 2);
            page.Kai(1).KaiName = "1F";
            page.Kai(2).KaiName = "2F";
            page.Kai(2).Takasa = 3500;
            page.KaiCount = 2;
            document::ZukeiData box = testing::BoxFigure(10000, 7500, 30000, 22500, 0x0000FF);
            for (int i = 1; i <= 4; ++i) {
                box.Kai(i) = 2;
                box.Lvl(i) = i == 1 ? 0 : 1000;
            }
            box.Takasa.redim(1, 2);
            box.Takasa(1) = 3500;
            box.Takasa(2) = 4500;
            testing::AddFigure(page, box);
            doc.PlanBackColor = 0xFFFFFF;
        }));
    // The box's dialog opens on its level page; its level list button opens the editor, which
    // gets B1F in its first empty row and OK; then the box's dialog is confirmed untouched.
    const testing::ProgramResult r =
        home.runOn(path,
                   "modal click PushLevelList\n"
                   "modal set Flex 2 0 B1F\n"
                   "modal set Flex 2 1 -3500\n"
                   "modal click Command1_0\n"
                   "modal click OK\n"
                   "tool SetMode_Mark\nwait 100\n"
                   "press 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 20\n"
                   "tool Level\nwait 600\n"
                   "tool Save\nwait 300\nreport\n");
    ASSERT_TRUE(r.finished) << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.KaiCount, 3) << r.err;
    EXPECT_EQ(page.Kai(1).KaiName, "B1F");
    EXPECT_EQ(page.Kai(3).KaiName, "2F");
    const document::ZukeiData& box = page.Zu(1);
    EXPECT_EQ(box.Kai(1), 3) << r.err;
    EXPECT_EQ(box.Kai(2), 3) << r.err;
    EXPECT_FLOAT_EQ(box.Takasa(1), 3500);
    EXPECT_FLOAT_EQ(box.Takasa(2), 4500);
}

// The size dialog confirmed untouched changes neither the category value nor the name of what
// it shows: a box, a cylinder and a polygon of "B工区" selected together keep their value; a
// box alone, shown under its kind word "直方体", keeps its value and stays unnamed.
TEST(PropertyDialogsProgram, TheSizeDialogConfirmedUntouchedKeepsCategoryAndName) {
    ProgramHome home("plenova-size-category");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            document::BunruiData area;
            area.BunruiName = "工区";
            for (const char* v : {"A工区", "B工区", "C工区"}) area.appendName(v);
            doc.BunruiList.erase();
            doc.BunruiList.append(area);
            doc.BunruiNum = 1;
            const int16_t kinds[3] = {document::ZukeiData::SyuBox, document::ZukeiData::SyuCylinder,
                                      document::ZukeiData::SyuPolygon};
            for (int k = 0; k < 3; ++k) {
                // Side by side across the middle of the page, the box in the middle.
                const float x = k == 0 ? 17000.f : k == 1 ? 4000.f : 30000.f;
                document::ZukeiData f = testing::BoxFigure(x, 12000, x + 6000, 18000, 0x0000FF);
                f.Syu = kinds[k];
                page.ObjList(testing::AddFigure(page, f)).Bui.append(2);  // "B工区"
            }
            doc.PlanBackColor = 0xFFFFFF;
        }));
    const struct {
        const char* what;
        std::string select;
    } runs[] = {
        {"all three",
         "move 0.01 0.01\npress 1 0.01 0.01\nwait 50\nmove 0.5 0.5\nwait 20\n"
         "move 0.99 0.99\nrelease 1 0.99 0.99\nwait 300\n"},
        {"the box", "press 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 100\n"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        const testing::ProgramResult r =
            home.runOn(path,
                       "modal text ComboName_1\nmodal text ComboName_0\nmodal click OK\n"
                       "tool SetMode_Mark\nwait 100\n" +
                           run.select +
                           "report\ntool Level\nwait 600\n"
                           "tool Save\nwait 300\n");
        ASSERT_TRUE(r.finished) << r.err;
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("plenova: text ComboName_1 = B工区"), std::string::npos) << r.err;
        document::Document saved;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
        const document::PageData& page = saved.DocPages(1);
        const int16_t c = document::Bunrui_Find(saved.BunruiList, saved.BunruiNum, "工区");
        ASSERT_GE(c, 1) << r.err;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(page.ObjList(i).bui(c), 2) << i << "\n" << r.err;
            EXPECT_EQ(page.Zu(page.ObjList(i).No).Name, "") << i << "\n" << r.err;
        }
    }
}

// On an elevation sheet each figure shows on the layer of the plan level it stands at. Two
// figures of one kind drawn with their tool on the sheet, one below 2F and one above it, are on
// two layers; selected together, their dialog (size, colour and level; line; polyline) shows no
// layer, and confirmed untouched it leaves each figure on its own layer: the figures saved
// again are the same but for what the apply gives every figure of the kind anew.
TEST(PropertyDialogsProgram, ADialogConfirmedUntouchedKeepsEachFiguresOwnLayer) {
    const struct {
        const char* what;
        std::string draw;       // the two figures, the lower one first
        const char* rewritten;  // fields the apply may give every figure of the kind anew
    } kinds[] = {
        {"boxes",
         "tool SetMode_Box\n" + testing::ClickAt(0.30, 0.60) + testing::ClickAt(0.40, 0.55) +
             testing::ClickAt(0.55, 0.25) + testing::ClickAt(0.65, 0.20),
         "X Y "},  // the plan size written back as the dialog shows it, to 0.01 mm
        {"lines",
         "tool SetMode_Line\n" + testing::ClickAt(0.30, 0.60) + testing::ClickAt(0.40, 0.55) +
             testing::ClickAt(0.55, 0.25) + testing::ClickAt(0.65, 0.20),
         "FontName FontSize "},  // a line without a font takes the plan's
        {"polylines",
         "tool SetMode_Lines\n" + testing::ClickAt(0.30, 0.60) + testing::ClickAt(0.40, 0.55) +
             testing::ClickAt(0.40, 0.55) + testing::ClickAt(0.55, 0.25) +
             testing::ClickAt(0.65, 0.20) + testing::ClickAt(0.65, 0.20),
         "Takasa TopTakasa SizeNum Size3D "},  // heights from the levels, four sizes
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        ProgramHome home("plenova-sheet-layers");
        const std::string path = (home.root / "site.ZVQ").string();
        ASSERT_TRUE(testing::WriteOnePageDocument(
            path, [&](document::Document& doc, document::PageData& page) {
                page.Kai.redim(0, 2);
                page.Kai(1).KaiName = "1F";
                page.Kai(2).KaiName = "2F";
                page.Kai(2).Takasa = 20000;
                page.KaiCount = 2;
                doc.PlanBackColor = 0xFFFFFF;
            }));
        // The sheet drawn on the plan opens; the two figures on it; closed and saved.
        const testing::ProgramResult made = home.runOn(
            path,
            "wait 300\ntool Free\ntool SetMode_Ritsumen\n" + testing::ClickAt(0.20, 0.80) +
                "move 0.40 0.80\nwait 20\nmove 0.70 0.80\nwait 20\n" +
                testing::ClickAt(0.70, 0.80) + "wait 300\n" + kind.draw +
                "wait 100\ncounts\ntool SetRitsumenViewClose\nwait 300\ntool Save\nwait 300\n");
        ASSERT_TRUE(made.finished) << made.err;
        ASSERT_EQ(made.exitCode, 0) << made.err;
        ASSERT_NE(made.err.find("plenova: objects ZU=2 "), std::string::npos) << made.err;
        document::Document before;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, before, {}).ok());
        ASSERT_EQ(before.DocPages(1).RtCount, 1);
        const document::RitsumenData& sheet = before.DocPages(1).Rt(1);
        ASSERT_EQ(sheet.ZuCount, 2);
        ASSERT_NE(sheet.Zu(1).Levellayer, sheet.Zu(2).Levellayer) << made.err;

        // Opened again, both selected by a box round the whole view, the dialog confirmed.
        const testing::ProgramResult r = home.runOn(
            path,
            "wait 300\ntool SetRitsumenView\nwait 500\nmodal text ComboLevelLayer\n"
            "modal click OK\ntool SetMode_Mark\nwait 100\n"
            "move 0.01 0.01\npress 1 0.01 0.01\nwait 50\nmove 0.5 0.5\nwait 20\n"
            "move 0.99 0.99\nrelease 1 0.99 0.99\nwait 300\nreport\ntool Level\nwait 600\n"
            "tool SetRitsumenViewClose\nwait 300\ntool Save\nwait 300\n");
        ASSERT_TRUE(r.finished) << r.err;
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("plenova: input selected=2 "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("plenova: text ComboLevelLayer = (none)"), std::string::npos) << r.err;
        document::Document after;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, after, {}).ok());
        ASSERT_EQ(after.DocPages(1).RtCount, 1);
        const document::RitsumenData& again = after.DocPages(1).Rt(1);
        ASSERT_EQ(again.ZuCount, 2);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(again.Zu(i).Levellayer, sheet.Zu(i).Levellayer) << i << "\n" << r.err;
            // Nothing else changes.
            std::istringstream changed(DifferingFields(again.Zu(i), sheet.Zu(i)));
            const std::string allowed = std::string(" ") + kind.rewritten;
            for (std::string field; changed >> field;)
                EXPECT_NE(allowed.find(" " + field + " "), std::string::npos)
                    << field << " of figure " << i << "\n"
                    << r.err;
        }
    }
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A dialog confirmed untouched changes nothing: an object made with its tool by clicks, the
// document saved; the object selected, its dialog opened as the user opens it and its OK clicked
// through the X server; the document saved again as it is, the object still selected: the file
// is the same to the byte.
TEST(PropertyDialogsProgram, UntouchedOkLeavesTheSavedFileAsItWas) {
    if (!testing::OnX()) GTEST_SKIP() << "clicks through the X server (run under xvfb-run)";
    const struct {
        const char* what;
        std::string make;  // the object, made with its tool
        std::string menu;  // the pop-up menu's answer, when the dialog opens from it
        std::string open;  // its dialog opened on the selected object
    } rows[] = {
        {"whole polyline",
         "tool SetMode_Lines\n" + testing::ClickAt(0.55, 0.30) + testing::ClickAt(0.65, 0.30) +
             testing::ClickAt(0.65, 0.40) + testing::ClickAt(0.65, 0.40),
         "", "tool Level\n"},
        // The stairs' own dialog answers their input with what it proposes.
        {"stairs",
         "tool SetMode_Step\nmodal click Command1_1\n" + testing::ClickAt(0.30, 0.60) +
             testing::ClickAt(0.45, 0.60) + testing::ClickAt(0.45, 0.75),
         "modal menu 階段編集(S)...\n", "press 2 0.45 0.675\nrelease 2 0.45 0.675\n"},
        // The same stairs given levels with a fraction of a millimetre in the object grid: the
        // stairs dialog shows them and hands them back as they are.
        {"stairs with fractional levels",
         "tool SetMode_Step\nmodal click Command1_1\n" + testing::ClickAt(0.30, 0.60) +
             testing::ClickAt(0.45, 0.60) + testing::ClickAt(0.45, 0.75) +
             "modal set Check1_0\nmodal set Push_Kensaku\nmodal keys 0 12 1234.56 enter\n"
             "modal keys 0 14 4321.37 enter\nmodal await text Flex 0 14 = 4321.37\n"
             "modal click OK\ntool ObjPropertySet\nwait 300\n",
         "modal menu 階段編集(S)...\n", "press 2 0.45 0.675\nrelease 2 0.45 0.675\n"},
        // A box given a slope by the plan editor: its pop-up, the slope's end clicked, the end
        // level 7000 typed in its dialog; then the slope dialog of the level tool.
        {"slope",
         "tool SetMode_Box\n" + testing::ClickAt(0.30, 0.30) + testing::ClickAt(0.45, 0.45) +
             testing::BandAt(0.27, 0.27, 0.48, 0.48) +
             "modal menu 勾配設定(K)\nmodal set Text1_1 7000\nmodal click Command1_1\n"
             "press 2 0.33 0.32\nrelease 2 0.33 0.32\nwait 300\n" +
             testing::ClickAt(0.43, 0.41) + "wait 300\n" + testing::BandAt(0.27, 0.27, 0.48, 0.48),
         "", "tool Level\n"},
        // The same with the slope given by its ratio, shown to two decimals (0.12).
        {"slope by its ratio",
         "tool SetMode_Box\n" + testing::ClickAt(0.30, 0.30) + testing::ClickAt(0.45, 0.45) +
             testing::BandAt(0.27, 0.27, 0.48, 0.48) +
             "modal menu 勾配設定(K)\nmodal set SSTab1 1\nmodal set Text1_3 0.1234\n"
             "modal click Command1_1\npress 2 0.33 0.32\nrelease 2 0.33 0.32\nwait 300\n" +
             testing::ClickAt(0.43, 0.41) + "wait 300\n",
         "", "tool Level\n"},
        // A box drawn by two clicks: its sizes have fractions of a millimetre, shown to two
        // decimals in its size and colour dialog.
        {"box",
         "tool SetMode_Box\n" + testing::ClickAt(0.30, 0.30) + testing::ClickAt(0.45, 0.45), "",
         "tool Level\n"},
    };
    for (const auto& row : rows) [&] {
        SCOPED_TRACE(row.what);
        ProgramHome home("plenova-untouched");
        const std::string path = (home.root / "site.ZVQ").string();
        ASSERT_TRUE(testing::WriteOnePageDocument(
            path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
        const std::string unselect = "tool SetMode_Mark\nwait 100\n" + testing::ClickAt(0.9, 0.9) +
                                     "wait 100\nreport\n";
        // Both saves are made with nothing selected: a selected figure is saved marked so.
        testing::LiveRun run(home, path,
                             "wait 300\ntool Free\n" + row.make + "counts\n" + unselect +
                                 "tool Save\nmark saved\n" + testing::BandAt(0.2, 0.2, 0.7, 0.8) +
                                 "report\n" + row.menu + "modal where Command1_1\n" + row.open +
                                 "mark closed\nreport\n" + unselect + "tool Save\nmark end\n");
        ASSERT_TRUE(run.started());
        ASSERT_FALSE(run.waitFor("plenova: objects ZU=1 ").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: input selected=0 ").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: mark saved\\n").empty()) << run.err();
        const std::string before = FileBytes(path);
        document::Document was;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, was, {}).ok());
        ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
        testing::ClickReported(run, "Command1_1");
        ASSERT_FALSE(run.waitFor("plenova: mark closed\\n").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: input selected=0 ").empty()) << run.err();
        ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
        run.finish();
        document::Document is;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, is, {}).ok());
        EXPECT_EQ(DifferingFields(is.DocPages(1).Zu(1), was.DocPages(1).Zu(1)), "") << run.err();
        EXPECT_TRUE(FileBytes(path) == before) << run.err();
    }();
}

// A colour that no swatch of the picker holds (an other colour picked in an earlier session)
// survives its picker confirmed untouched: an object made with its tool by clicks, its colour
// picked in its dialog as "その他の色" (typed into the system colour dialog through the X
// server), saved; the program started anew (the other colour is then another), the object
// selected, its dialog's colour button and the picker's OK clicked through the X server, the
// dialog confirmed and the document saved: the object read back has the colour and every other
// value it had. (The saved file is not compared to the byte: reading gives a figure without a
// font name the default one, which the next save writes.) One row per dialog that opens the
// picker in its own way.
TEST(PropertyDialogsProgram, AColourNoSwatchHoldsSurvivesItsPickerConfirmedUntouched) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    using document::PageData;
    const std::string box =
        "tool SetMode_Box\n" + testing::ClickAt(0.30, 0.30) + testing::ClickAt(0.45, 0.45);
    const std::string enclosure =
        "tool SetMode_Karikakoi\n" + testing::ClickAt(0.30, 0.35) + testing::ClickAt(0.45, 0.35);
    // How the picker is opened over the selected object: the script lines pressing its colour
    // button in the dialog, those reporting where the controls are that the user clicks for that
    // (the tab showing the button, the button), the controls so clicked, and a control that shows
    // once the dialog is up again after the picker.
    struct Opening {
        std::string press, where;
        std::vector<std::string> clicks;
        std::string back;
    };
    auto button = [](int tab, const std::string& name) {
        const std::string t = "@QTabBar " + std::to_string(tab);
        return Opening{"modal press " + name + "\n",
                       "modal where " + t + "\nmodal where " + name + "\n",
                       {t, name},
                       name};
    };
    // The object grid (指定 off, every object listed) opens it by the button of the colour cell
    // of the object's row (for an enclosure the picker itself, "仮囲い色設定").
    const std::string cell = "modal set Check1_0\nmodal set Push_Kensaku\nmodal cellbutton 0 6\n";
    const Opening gridCell{cell, cell, {}, "Flex"};
    const struct {
        const char* what;
        std::string make;  // the object, made with its tool
        const char* tool;  // the tool opening its dialog
        Opening opening;
        std::function<int32_t(const PageData&)> colour;
        bool enclosure = false;  // the object's record: an enclosure's, else a figure's
    } rows[] = {
        {"box fill, size dialog", box, "Level", button(2, "CommandPaint"),
         [](const PageData& p) { return p.Zu(1).PaintCr; }},
        {"box line, size dialog", box, "Level", button(2, "CommandLine"),
         [](const PageData& p) { return p.Zu(1).LineCr; }},
        {"text colour, text dialog",
         "at tool SetMode_Text\nwait 300\nmodal type TextMoji 仮設計画\nmodal click OK\n" +
             testing::ClickAt(0.35, 0.35),
         "Level", button(0, "CommandFontColor"), [](const PageData& p) { return p.Zu(1).FontCr; }},
        {"enclosure, placement dialog", enclosure, "Level", button(1, "CommandPaint"),
         [](const PageData& p) { return p.Kk(1).LineCr; }, true},
        {"enclosure, object grid", enclosure, "ObjPropertySet", gridCell,
         [](const PageData& p) { return p.Kk(1).LineCr; }, true},
    };
    const std::string select =
        "tool SetMode_Mark\nwait 100\n" + testing::BandAt(0.2, 0.2, 0.55, 0.55) + "report\n";
    for (const auto& row : rows)
        [&] {
            SCOPED_TRACE(row.what);
            const Opening& o = row.opening;
            ProgramHome home("plenova-unlisted-colour");
            const std::string path = (home.root / "site.ZVQ").string();
            ASSERT_TRUE(testing::WriteOnePageDocument(
                path, [](document::Document& doc, PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
            {
                // The other colour #123456 (R 0x12, G 0x34, B 0x56) picked: its field in the
                // system colour dialog reached by its mnemonic, the colour typed, Enter.
                testing::LiveRun run(home, path,
                                     "wait 300\ntool Free\n" + row.make + "counts\n" + select +
                                         o.press +
                                         "modal press CommandSonota\nmodal where @QPushButton\n"
                                         "modal click CommandOK\nmodal click OK\ntool " +
                                         row.tool + "\nwait 300\ntool Save\nmark saved\n");
                ASSERT_TRUE(run.started());
                ASSERT_FALSE(run.waitFor("plenova: objects ZU=\\d+ ").empty()) << run.err();
                ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
                ASSERT_FALSE(run.waitFor("plenova: where @QPushButton ").empty()) << run.err();
                EXPECT_TRUE(testing::XKeys("key", {"alt+h", "ctrl+a"}));
                EXPECT_TRUE(testing::XKeys("type", {"#123456"}));
                EXPECT_TRUE(testing::XKeys("key", {"Return"}));
                ASSERT_FALSE(run.waitFor("plenova: mark saved\\n").empty()) << run.err();
                run.finish();
            }
            document::Document was;
            ASSERT_TRUE(document::DataFile_ReadWrite("I", path, was, {}).ok());
            ASSERT_EQ(row.colour(was.DocPages(1)), 0x563412);

            // Started anew: the picker opened on that colour, its OK clicked untouched, the dialog
            // confirmed once it is up again, saved.
            testing::LiveRun run(home, path,
                                 "wait 300\n" + select + o.where + "modal where CommandOK\n" +
                                     "modal where " + o.back + "\nmodal click OK\ntool " +
                                     row.tool + "\nwait 300\nmark closed\ntool Save\nmark end\n");
            ASSERT_TRUE(run.started());
            ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
            for (const std::string& control : o.clicks) testing::ClickReported(run, control);
            testing::ClickReported(run, "CommandOK");
            ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
            run.finish();
            document::Document is;
            ASSERT_TRUE(document::DataFile_ReadWrite("I", path, is, {}).ok());
            EXPECT_EQ(row.colour(is.DocPages(1)), 0x563412) << run.err();
            // Nothing else of the object changes either.
            const PageData &now = is.DocPages(1), &then = was.DocPages(1);
            EXPECT_EQ(row.enclosure ? DifferingFields(now.Kk(1), then.Kk(1))
                                    : DifferingFields(now.Zu(1), then.Zu(1)),
                      "")
                << run.err();
        }();
}

// The level shift of a box drawn with its tool, through the X server: the tool's button
// clicked, the sign chosen with push-style option buttons ("＋" down at the start, "－"
// clicked), 500 typed, OK clicked; the saved box lies 500 lower on the same level.
TEST(PropertyDialogsProgram, TheLevelShiftTakesItsSignFromPushStyleOptionButtons) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    ProgramHome home("plenova-level-shift");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    testing::LiveRun run(
        home, path,
        "wait 300\ntool Free\ntool SetMode_Box\n" + testing::ClickAt(0.30, 0.30) +
            testing::ClickAt(0.45, 0.45) + "counts\ntool SetMode_Mark\nwait 100\n" +
            testing::BandAt(0.2, 0.2, 0.55, 0.55) + "report\ntool Save\nmark saved\n" +
            "modal look Option1_0\nmodal look Option1_1\nmodal state Option1_0\n"
            "modal where Option1_1\nmodal await text Text1 = 500\n"
            "modal until Option1_0 unchecked\nmodal state Option1_1\nmodal where Command1_1\n"
            "where tool:Level+-\nawait closed dlgLevel_Soutai 60000\ntool Save\nmark end\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: objects ZU=1 ").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark saved\n").empty()) << run.err();
    document::Document was;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, was, {}).ok());
    ASSERT_EQ(was.DocPages(1).ZuCount, 1);

    testing::ClickReported(run, "tool:Level+-");
    for (const char* sign : {"Option1_0", "Option1_1"}) {
        const std::smatch look =
            run.waitFor(std::string("plenova: look ") + sign + " (\\w+)\n");
        ASSERT_FALSE(look.empty()) << run.err();
        EXPECT_EQ(look[1], "push") << sign;
    }
    std::smatch state = run.waitFor("plenova: state Option1_0 (\\w+)\n");
    ASSERT_FALSE(state.empty()) << run.err();
    EXPECT_EQ(state[1], "checked") << "「＋」 is chosen at the start";
    // The field has the keys; then "－" is clicked.
    const std::smatch minus = run.waitFor("plenova: where Option1_1 (-?\\d+) (-?\\d+)\n");
    ASSERT_FALSE(minus.empty()) << run.err();
    const int x = std::stoi(minus[1]), y = std::stoi(minus[2]);
    ASSERT_TRUE(testing::XKeys("type", {"500"}));
    ASSERT_FALSE(run.waitFor("plenova: text Text1 = 500\n").empty()) << run.err();
    ASSERT_TRUE(testing::XClick(x, y));
    state = run.waitFor("plenova: state Option1_0 (\\w+)\n");
    ASSERT_FALSE(state.empty()) << run.err();
    EXPECT_EQ(state[1], "unchecked") << "one sign at a time";
    state = run.waitFor("plenova: state Option1_1 (\\w+)\n");
    ASSERT_FALSE(state.empty()) << run.err();
    EXPECT_EQ(state[1], "checked");
    testing::ClickReported(run, "Command1_1");
    ASSERT_FALSE(run.waitFor("plenova: closed dlgLevel_Soutai yes\n").empty()) << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\n").empty()) << run.err();
    run.finish();

    document::Document is;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, is, {}).ok());
    const document::ZukeiData &before = was.DocPages(1).Zu(1), &after = is.DocPages(1).Zu(1);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(after.Lvl(i), before.Lvl(i) - 500) << i << "\n" << run.err();
        EXPECT_EQ(after.Kai(i), before.Kai(i)) << i;
    }
}

}  // namespace
}  // namespace plenova::app
