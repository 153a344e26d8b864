// The object property grid in the real program, started as a separate process under the test's
// display with every folder inside a temporary home: the grid is opened by its tool, the search
// widened to every object, a box's bottom offset typed into its cell, OK; the document is
// saved through the File menu's command and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/categories.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/figure_shape.h"
#include "export/dxf/dxf_test_support.h"
#include "live_run.h"
#include "program_harness.h"
#include "support/page_objects.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

// The grid opened by its tool over every object (指定 switched off and the list searched
// again), `steps` taken in it, then the document saved; the run's messages.
std::string RunGridOverAll(const testing::ProgramHome& home, const std::string& path,
                           const std::string& steps) {
    return home.runChecked(path,
                           "modal set Check1_0\n"
                           "modal set Push_Kensaku\n" +
                               steps +
                               "tool ObjPropertySet\nwait 300\n"
                               "tool Save\nwait 300\nreport\n");
}

TEST(PropertyGridProgram, AnOffsetTypedIntoTheGridReachesTheSavedDocument) {
    const testing::ProgramHome home("plenova-grid");
    const fs::path& root = home.root;
    const std::string path = (root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData& page) {
            document::ZukeiData box = testing::BoxFigure(10000, 10000, 20000, 15000, 0xFF);
            box.Lvl(2) = box.Takasa(2) = 3000;
            testing::AddFigure(page, box);
        }));
    // Nothing is selected: 指定 is switched off and the list searched again; the first row's
    // bottom offset (column 13, the twelfth right of the row numbers) takes 750.
    const std::string err = RunGridOverAll(home, path,
                                           "modal cell 0 12 750\n"
                                           "modal click OK\n");
    if (HasFailure()) return;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::ZukeiData& box = saved.DocPages(1).Zu(1);
    EXPECT_FLOAT_EQ(box.Lvl(1), 750) << err;
    EXPECT_FLOAT_EQ(box.Takasa(1), 750);
    EXPECT_FLOAT_EQ(box.Lvl(2), 3000);
}

// The number a "modal text" line reported for `name` ("Flex 0 8", "Text1_2"), at its
// `nth` report (from 0); NaN when there is none.
double Reported(const std::string& err, const std::string& name, int nth = 0) {
    const std::string head = "plenova: text " + name + " = ";
    std::size_t at = 0;
    for (int i = 0; i <= nth; ++i) {
        at = err.find(head, i == 0 ? 0 : at + 1);
        if (at == std::string::npos) return std::nan("");
    }
    const std::size_t from = at + head.size();
    const std::string text = err.substr(from, err.find('\n', from) - from);
    try {
        return std::stod(text);
    } catch (...) {
        return std::nan("");
    }
}

// A circle drawn with its tool (centre, then a point of the ring): the grid's 横/長さ and 縦
// columns show its widths across, not its radii; a width typed there changes that width alone;
// saved and reopened, the grid, the shape dialog of its row and the cylinder's own size dialog
// show the two widths.
TEST(PropertyGridProgram, ACylinderShowsAndTakesItsWholeWidths) {
    const testing::ProgramHome home("plenova-grid-cylinder");
    const std::string path = (home.root / "site.ZVQ").string();
    document::Document fresh = document::NewDocument(40000, 30000);
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, fresh, {}).ok());
    std::string err = home.runChecked(
        path, "wait 200\ntool Free\ntool SetMode_Circle\n" + testing::ClickAt(0.45, 0.50) +
                  testing::ClickAt(0.60, 0.50) + "counts\ntool Save\nwait 300\n");
    if (HasFailure()) return;
    document::Document drawn;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, drawn, {}).ok());
    ASSERT_EQ(drawn.DocPages(1).ZuCount, 1) << err;
    const document::ZukeiData& circle = drawn.DocPages(1).Zu(1);
    ASSERT_EQ(circle.Syu, document::ZukeiData::SyuCylinder) << err;
    const double width = document::Get_ZukeiSideLength("Dx", circle);
    ASSERT_GT(width, 1000) << err;
    ASSERT_NEAR(document::Get_ZukeiSideLength("Dy", circle), width, 0.02);

    // The size cells are columns 9 and 10 (the eighth and ninth right of the row numbers).
    err = RunGridOverAll(home, path,
                         "modal text Flex 0 8\nmodal text Flex 0 9\n"
                         "modal cell 0 8 4000\n"
                         "modal text Flex 0 8\nmodal text Flex 0 9\n"
                         "modal click OK\n");
    if (HasFailure()) return;
    EXPECT_NEAR(Reported(err, "Flex 0 8"), width, 0.01) << err;
    EXPECT_NEAR(Reported(err, "Flex 0 9"), width, 0.01) << err;
    EXPECT_NEAR(Reported(err, "Flex 0 8", 1), 4000, 0.01) << err;
    EXPECT_NEAR(Reported(err, "Flex 0 9", 1), width, 0.01) << "the other width stays\n" << err;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::ZukeiData& cylinder = saved.DocPages(1).Zu(1);
    EXPECT_EQ(cylinder.Syu, document::ZukeiData::SyuCylinder);
    EXPECT_NEAR(document::Get_ZukeiSideLength("Dx", cylinder), 4000, 0.02) << err;
    EXPECT_NEAR(document::Get_ZukeiSideLength("Dy", cylinder), width, 0.02) << err;

    // Reopened: the grid and the shape dialog of the row ("..." of column 11), then the size
    // dialog of the cylinder chosen on the plan.
    err = home.runChecked(path,
                          "modal set Check1_0\nmodal set Push_Kensaku\n"
                          "modal text Flex 0 8\nmodal text Flex 0 9\n"
                          "modal cellbutton 0 10\n"
                          "modal text Text1_2\nmodal text Text1_3\nmodal key Escape\n"
                          "modal click Command1_2\n"
                          "tool ObjPropertySet\nwait 300\n"
                          "mark dialog\n"
                          "modal text Text1_2\nmodal text Text1_3\nmodal key Escape\n"
                          "tool SetMode_Mark\nwait 100\n"
                          "press 1 0.02 0.02\nwait 50\nmove 0.5 0.5\nwait 20\nmove 0.98 0.98\n"
                          "release 1 0.98 0.98\nwait 300\nreport\n"
                          "tool Level\nwait 300\n");
    if (HasFailure()) return;
    EXPECT_NE(err.find("plenova: input selected=1 "), std::string::npos) << err;
    EXPECT_NEAR(Reported(err, "Flex 0 8"), 4000, 0.01) << err;
    EXPECT_NEAR(Reported(err, "Flex 0 9"), width, 0.01) << err;
    EXPECT_NEAR(Reported(err, "Text1_2"), 4000, 0.01) << "shape dialog\n" << err;
    EXPECT_NEAR(Reported(err, "Text1_3"), width, 0.01) << "shape dialog\n" << err;
    EXPECT_NEAR(Reported(err, "Text1_2", 1), 4000, 0.01) << "size dialog\n" << err;
    EXPECT_NEAR(Reported(err, "Text1_3", 1), width, 0.01) << "size dialog\n" << err;
}

// A billboard's row: the "..." button of its picture cell opens the billboard settings, a new
// width is typed there, OK there and OK in the grid; the saved document holds the new width.
TEST(PropertyGridProgram, TheBillboardDialogOfARowReachesTheSavedDocument) {
    const testing::ProgramHome home("plenova-grid");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData& page) {
            document::ZukeiData bill;
            bill.Syu = document::ZukeiData::SyuBillboard;
            bill.TextureStyle = 2;
            bill.PointNum = 2;
            for (float x : {9000.f, 11000.f}) {
                bill.X.append(x);
                bill.Y.append(5000.f);
            }
            bill.Kai.redim(1, 4);
            bill.Lvl.redim(1, 4);
            bill.Takasa.redim(1, 2);
            bill.Lvl(2) = bill.Takasa(2) = 1600;
            bill.SizeNum = 1;
            bill.Size3D.redim(1, 1);
            bill.Size3D(1) = 1000;
            testing::AddFigure(page, bill);
        }));
    // The picture cell is column 5, the fourth right of the row numbers.
    const std::string err = RunGridOverAll(home, path,
                                           "modal cellbutton 0 4\n"
                                           "modal set Text1_0 3000\n"
                                           "modal click OK\n"
                                           "modal click OK\n");
    if (HasFailure()) return;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::ZukeiData& bill = saved.DocPages(1).Zu(1);
    ASSERT_TRUE(bill.Size3D.contains(1)) << err;
    EXPECT_FLOAT_EQ(bill.Size3D(1), 1500) << err;
    EXPECT_FLOAT_EQ(bill.Takasa(2) - bill.Takasa(1), 1600) << "the height is kept";
}

// A rough-terrain crane's row: the "..." button of its model cell opens the machine dialog
// ("種別/機種"), which starts on the list entries nearest to the crane's boom length and
// outrigger width and on its boom angle; OK there and in the grid; the saved crane holds them.
TEST(PropertyGridProgram, TheMachineDialogOfARowReachesTheSavedDocument) {
    const testing::ProgramHome home("plenova-grid");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document& doc, document::PageData& page) {
            doc.Catalogue = exports::dxf::testing::ProgramCatalogues();
            // Boom 23000 (nearest entry 24.38m), outriggers 4000 (nearest entry 3.8m).
            plenova::testing::AddObject(page, plenova::testing::RoughTerrainCrane());
        }));
    // The model cell is column 4, the third right of the row numbers.
    const std::string err = RunGridOverAll(home, path,
                                           "modal cellbutton 0 3\n"
                                           "modal click OK\n"
                                           "modal click OK\n");
    if (HasFailure()) return;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    ASSERT_GE(saved.DocPages(1).McCount, 1) << err;
    const document::MachineData& m = saved.DocPages(1).Mc(1);
    EXPECT_EQ(m.Syubetsu, document::MachineData::SyubetsuRough) << err;
    EXPECT_EQ(m.Kisyu, 1);
    EXPECT_EQ(m.BoomLength, 24380) << err;
    EXPECT_EQ(m.BoomAngle, 45);
    EXPECT_FLOAT_EQ(m.Out, 3800) << err;
}

// A box's row: the "..." button of its colour cell opens the style dialog with its colour tab
// only (the grid sets widths in its own column); OK there and in the grid.
TEST(PropertyGridProgram, TheColourDialogOfARowShowsOnlyItsColourTab) {
    const testing::ProgramHome home("plenova-grid");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData& page) {
            testing::AddFigure(page, testing::BoxFigure(10000, 10000, 20000, 15000, 0xFF));
        }));
    // The colour cell is column 7, the sixth right of the row numbers.
    const std::string err = RunGridOverAll(home, path,
                                           "modal cellbutton 0 6\n"
                                           "modal report\n"
                                           "modal click OK\n"
                                           "modal click OK\n");
    if (HasFailure()) return;
    EXPECT_NE(err.find("plenova: modal Dlg_ZuPropSet tabs 色\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("線太さ"), std::string::npos) << err;
}

// The category editor: a value no object uses is renamed in the grid, OK; the saved document
// and the category file hold the new name, and the object keeps its value.
TEST(PropertyGridProgram, ARenamedCategoryValueReachesTheDocumentAndTheCategoryFile) {
    const testing::ProgramHome home("plenova-grid");
    const fs::path& root = home.root;
    const std::string path = (root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document& doc, document::PageData& page) {
            document::BunruiData b;
            b.BunruiName = "工程";
            b.appendName("基礎");
            b.appendName("躯体");
            doc.BunruiList.erase();
            doc.BunruiList.append(b);
            doc.BunruiNum = 1;
            document::ZukeiData pen;
            pen.Syu = document::ZukeiData::SyuPen;
            pen.PointNum = 2;
            for (float v : {1000.f, 2000.f}) {
                pen.X.append(v);
                pen.Y.append(v);
            }
            page.ObjList(testing::AddFigure(page, pen)).Bui.append(2);  // "躯体"
        }));
    const std::string err = home.runChecked(path,
                                            "modal cell 0 0 基礎工事\n"
                                            "modal click OK\n"
                                            "tool ListObjProp\nwait 300\n"
                                            "tool Save\nwait 300\nreport\n");
    if (HasFailure()) return;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    ASSERT_GE(saved.BunruiNum, 1) << err;
    const int16_t c = document::Bunrui_Find(saved.BunruiList, saved.BunruiNum, "工程");
    ASSERT_GE(c, 1) << err;
    const document::BunruiData& b = saved.BunruiList(c);
    ASSERT_GE(b.NameNum, 2);
    EXPECT_EQ(b.Names(1), "基礎工事");
    EXPECT_EQ(b.Names(2), "躯体");
    EXPECT_EQ(saved.DocPages(1).ObjList(1).bui(c), 2);

    std::string file;
    for (const auto& e : fs::recursive_directory_iterator(root / "home"))
        if (e.path().filename() == "ObjPrp.txt") file = e.path().string();
    ASSERT_FALSE(file.empty()) << err;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("基礎工事"), std::string::npos);
}

// Cells typed into as a user does, each edit ended another way (Tab, a click on another cell,
// Enter, a list cell): the values reach the saved document, and Qt never warns that an editor
// does not belong to the grid's view.
TEST(PropertyGridProgram, EditsEndedByTabClickOrEnterLeaveNoEditorWarning) {
    const testing::ProgramHome home("plenova-grid");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData& page) {
            for (float x : {10000.f, 25000.f}) {
                document::ZukeiData box = testing::BoxFigure(x, 10000, x + 5000, 15000, 0xFF);
                box.Lvl(2) = box.Takasa(2) = 3000;
                testing::AddFigure(page, box);
            }
        }));
    // Rows: 0 the second box, 1 the first. Columns right of the row numbers: 2 name, 7 line
    // width (a list for boxes), 8 first size, 12 bottom offset, 14 top offset.
    const std::string err = RunGridOverAll(home, path,
                                           "modal keys 0 12 750 tab\n"
                                           "modal keys 1 2 Shed click:0:8\n"
                                           "modal keys 0 8 6000 enter\n"
                                           "modal keys 1 7 x tab\n"
                                           "modal keys 1 14 2500 click:0:2\n"
                                           "modal click OK\n");
    if (HasFailure()) return;
    EXPECT_EQ(err.find("does not belong to this view"), std::string::npos) << err;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::ZukeiData& first = saved.DocPages(1).Zu(1);
    const document::ZukeiData& second = saved.DocPages(1).Zu(2);
    EXPECT_FLOAT_EQ(second.Lvl(1), 750) << err;
    EXPECT_EQ(first.Name, "Shed");
    EXPECT_NEAR(std::hypot(second.X(2) - second.X(1), second.Y(2) - second.Y(1)), 6000, 0.01);
    EXPECT_FLOAT_EQ(first.Lvl(2), 2500);
}

// A box whose sizes were typed as 10000 × 6500, turned by 30° and standing 600 m from the
// origin of a large page: its single-precision corners lie up to a float step (1/16 mm) off,
// so measured edges come out as 9999.94 and the like. The level dialog and the grid show the
// sizes as typed.
TEST(PropertyGridProgram, SizesTypedAsWholeMillimetresAreShownWhole) {
    const testing::ProgramHome home("plenova-grid");
    const std::string path = (home.root / "site.ZVQ").string();
    constexpr float kWidth = 1200000, kHeight = 900000;
    document::Document doc = document::NewDocument(kWidth, kHeight);
    doc.DocPages(1) = document::MakeNewPage("P1", kWidth, kHeight);
    const double a = 30 * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
    const double x = 600000 - 3000, y = 450000 - 4000;
    document::ZukeiData box = testing::BoxFigure(0, 0, 1, 1, 0xFF);
    const double px[4] = {x, x + 100 * c, x + 100 * c - 100 * s, x - 100 * s};
    const double py[4] = {y, y + 100 * s, y + 100 * s + 100 * c, y + 100 * c};
    for (int i = 1; i <= 4; ++i) {
        box.X(i) = static_cast<float>(px[i - 1]);
        box.Y(i) = static_cast<float>(py[i - 1]);
    }
    box.Lvl(2) = box.Takasa(2) = 3000;
    float tf = 0, tw = 0;
    ASSERT_TRUE(document::Set_ZukeiSize(box, 10000, 6500, 2, tf, tw));
    const double measured = std::hypot(double(box.X(2)) - box.X(1), double(box.Y(2)) - box.Y(1));
    ASSERT_NE(static_cast<float>(measured), 10000.f) << "the corners carry the float rounding";
    testing::AddFigure(doc.DocPages(1), box);
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());

    // The box is picked at the middle of the view and its level dialog opened by the level
    // tool (its size fields read, then cancelled); then the grid over every object, its size
    // cells read (columns 9 and 10, the eighth and ninth right of the row numbers).
    const std::string err =
        home.runChecked(path,
                        "modal text Text1_2\nmodal text Text1_3\nmodal click ｷｬﾝｾﾙ\n"
                        "modal set Check1_0\nmodal set Push_Kensaku\n"
                        "modal text Flex 0 8\nmodal text Flex 0 9\nmodal click 閉じる\n"
                        "tool SetMode_Mark\nwait 100\n"
                        "press 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 50\n"
                        "tool Level\nwait 600\n"
                        "tool ObjPropertySet\nwait 600\nreport\n");
    if (HasFailure()) return;
    EXPECT_NE(err.find("plenova: text Text1_2 = 10000\n"), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: text Text1_3 = 6500\n"), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: text Flex 0 8 = 10000\n"), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: text Flex 0 9 = 6500\n"), std::string::npos) << err;
}

// Stairs drawn at an angle by their tool: a width and a run typed into the grid's size cells
// come back as typed after reopening, though the turned corners are floats.
TEST(PropertyGridProgram, TurnedStairsShowTheSizesTypedIntoTheGrid) {
    const testing::ProgramHome home("plenova-grid-stairs");
    const std::string path = (home.root / "site.ZVQ").string();
    document::Document fresh = document::NewDocument(40000, 30000);
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, fresh, {}).ok());
    // The lower edge of two clicks, then the run: the third click opens the stairs dialog,
    // whose OK adds them.
    std::string err = home.runChecked(
        path, "wait 200\ntool Free\ntool SetMode_Step\n" + testing::ClickAt(0.40, 0.62) +
                  testing::ClickAt(0.53, 0.51) + "modal click OK\n" +
                  testing::ClickAt(0.58, 0.58) + "counts\ntool Save\nwait 300\n");
    if (HasFailure()) return;
    document::Document drawn;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, drawn, {}).ok());
    ASSERT_EQ(drawn.DocPages(1).ZuCount, 1) << err;
    ASSERT_EQ(drawn.DocPages(1).Zu(1).Syu, document::ZukeiData::SyuStairs) << err;
    ASSERT_GT(std::fabs(drawn.DocPages(1).Zu(1).Y(2) - drawn.DocPages(1).Zu(1).Y(1)), 100)
        << "not turned\n" << err;

    err = RunGridOverAll(home, path, "modal cell 0 8 8000\nmodal cell 0 9 4000\nmodal click OK\n");
    if (HasFailure()) return;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::ZukeiData& stairs = saved.DocPages(1).Zu(1);
    EXPECT_NEAR(std::hypot(stairs.X(2) - stairs.X(1), stairs.Y(2) - stairs.Y(1)), 8000, 0.01)
        << err;
    EXPECT_NEAR(std::hypot(stairs.X(3) - stairs.X(2), stairs.Y(3) - stairs.Y(2)), 4000, 0.01)
        << err;

    err = home.runChecked(path,
                          "modal set Check1_0\nmodal set Push_Kensaku\n"
                          "modal text Flex 0 8\nmodal text Flex 0 9\nmodal click 閉じる\n"
                          "tool ObjPropertySet\nwait 300\n");
    if (HasFailure()) return;
    EXPECT_NE(err.find("plenova: text Flex 0 8 = 8000\n"), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: text Flex 0 9 = 4000\n"), std::string::npos) << err;
}

// A name typed into a row's name cell joins the name filter's drop-down at once, before 適用
// or OK: a box drawn with its tool, the grid opened over every object, its name cell clicked
// through the X server and "Shed" typed there with Enter.
TEST(PropertyGridProgram, ANameTypedIntoARowJoinsTheNameListAtOnce) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-grid-name");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
    testing::LiveRun run(
        home, path,
        "wait 300\ntool SetMode_Box\n" + testing::ClickAt(0.30, 0.30) +
            testing::ClickAt(0.45, 0.45) + "counts\n" +
            "modal set Check1_0\nmodal set Push_Kensaku\nmodal combo Combo1_0\n"
            "modal where Flex 0 2\nmodal await text Flex 0 2 = Shed\nmodal combo Combo1_0\n"
            "modal click Command1_2\ntool ObjPropertySet\nmark end\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: objects ZU=1 ").empty()) << run.err();
    const std::smatch before = run.waitFor("plenova: combo Combo1_0 [^\n]*items=([^\n]*)\n");
    ASSERT_FALSE(before.empty()) << run.err();
    const std::string was = before[1];
    testing::ClickReported(run, "Flex 0 2");
    ASSERT_TRUE(testing::XKeys("type", {"Shed"}));
    ASSERT_TRUE(testing::XKeys("key", {"Return"}));
    ASSERT_FALSE(run.waitFor("plenova: text Flex 0 2 = Shed\n").empty()) << run.err();
    const std::smatch after = run.waitFor("plenova: combo Combo1_0 [^\n]*items=([^\n]*)\n");
    ASSERT_FALSE(after.empty()) << run.err();
    const std::string is = after[1];
    ASSERT_FALSE(run.waitFor("plenova: mark end\n").empty()) << run.err();
    run.finish();
    auto items = [](const std::string& list) {
        std::vector<std::string> out;
        std::size_t from = 0;
        while (from <= list.size()) {
            const std::size_t bar = list.find('|', from);
            out.push_back(list.substr(from, bar == std::string::npos ? bar : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        return out;
    };
    const std::vector<std::string> old = items(was), now = items(is);
    EXPECT_EQ(std::count(old.begin(), old.end(), "Shed"), 0) << was;
    EXPECT_EQ(std::count(now.begin(), now.end(), "Shed"), 1) << run.err();
    // What the list held before stays.
    for (const std::string& item : old)
        EXPECT_NE(std::find(now.begin(), now.end(), item), now.end()) << item;
}

}  // namespace
}  // namespace plenova::app
