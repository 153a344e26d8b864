// The object property grid in the real program, started as a separate process under the test's
// display with every folder inside a temporary home: the grid is opened by its tool, the search
// widened to every object, a box's bottom offset typed into its cell, OK; the document is
// saved through the File menu's command and read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "document/categories.h"
#include "document/document.h"
#include "document/document_file.h"
#include "export/dxf/dxf_test_support.h"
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
            document::MachineData rough;
            rough.Syubetsu = document::MachineData::SyubetsuRough;
            rough.Kisyu = 1;
            rough.X1 = 20000, rough.Y1 = 15000;
            rough.X2 = 21000, rough.Y2 = 15000;
            rough.X3 = 21000, rough.Y3 = 16000;
            rough.BoomLength = 23000;  // nearest entry 24.38m
            rough.BoomAngle = 45;
            rough.Out = 4000;  // nearest entry 3.8m
            plenova::testing::AddObject(page, rough);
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

}  // namespace
}  // namespace plenova::app
