// The object property commands in the real program, started as a separate process under the
// test's display with every folder inside a temporary home: a band selects one box, the
// draw-order tool brings it to the top, the level shift raises it (the dialog answered with
// keys), the document is saved through the File menu's command and read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "plan/input/presets.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

using testing::BoxFigure;

TEST(PropertyCommandsProgram, DrawOrderAndLevelShiftReachTheSavedDocument) {
    const testing::ProgramHome home("plenova-props");
    const fs::path& root = home.root;

    // The middle box (selected by the band) first in the draw order, a corner box second.
    const std::string path = (root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            testing::AddFigure(page, BoxFigure(15000, 10000, 25000, 20000, 0x0000FF));
            testing::AddFigure(page, BoxFigure(1000, 1000, 11000, 11000, 0x00FF00));
            doc.PlanBackColor = 0xFFFFFF;
        }));
    const std::string err =
        home.runChecked(path,
                        "tool SetMode_Mark\nwait 100\n"
                        "press 1 0.3 0.2\nwait 50\nmove 0.5 0.4\nwait 20\nmove 0.75 0.75\n"
                        "release 1 0.75 0.75\nwait 400\n"
                        "tool Zenmen2\nwait 100\n"
                        // The shift typed, then OK (Enter in the box only tidies it).
                        "modal set Text1 300\nmodal click Command1_1\ntool Level+-\nwait 200\n"
                        "tool Save\nwait 300\nreport\n");
    if (HasFailure()) return;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.ObjCount, 2);
    // The selected box is on top now, raised by 300 mm on its own level.
    EXPECT_EQ(page.ObjList(1).No, 2);
    EXPECT_EQ(page.ObjList(2).No, 1);
    const document::ZukeiData& moved = page.Zu(1);
    EXPECT_EQ(moved.Kai(1), 0);
    EXPECT_FLOAT_EQ(moved.Lvl(1), 300);
    EXPECT_FLOAT_EQ(moved.Lvl(2), 300);
    EXPECT_FLOAT_EQ(moved.Takasa(1), 300);
    EXPECT_FLOAT_EQ(page.Zu(2).Lvl(1), 0);
}

// The property tool on a selected box opens its size, colour and level dialog: the fill colour
// is chosen in the colour picker and the top level raised; OK, save, and the file holds both.
TEST(PropertyCommandsProgram, FigureDialogChangesColourAndHeight) {
    const testing::ProgramHome home("plenova-props");
    const fs::path& root = home.root;
    const std::string path = (root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            document::ZukeiData box = BoxFigure(15000, 10000, 25000, 20000, 0x0000FF);
            box.Lvl(2) = 1000;  // the top 1000 mm above the ground
            testing::AddFigure(page, box);
            doc.PlanBackColor = 0xFFFFFF;
        }));
    const std::string err =
        home.runChecked(path,
                        "tool SetMode_Mark\nwait 100\n"
                        "press 1 0.3 0.2\nwait 50\nmove 0.5 0.4\nwait 20\nmove 0.75 0.75\n"
                        "release 1 0.75 0.75\nwait 400\n"
                        "modal click CommandPaint\nmodal set Swatch31\nmodal click OK\n"
                        "modal set Text1_1 3000\nmodal click OK\n"
                        "tool Level\nwait 300\ntool Save\nwait 300\nreport\n");
    if (HasFailure()) return;
    EXPECT_NE(err.find("plenova: input selected=1"), std::string::npos) << err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::ZukeiData& box = saved.DocPages(1).Zu(1);
    EXPECT_EQ(box.PaintCr, *shell::PaletteColor("Color32")) << err;  // the tool bar's swatch 32
    EXPECT_EQ(box.LineCr, 0x0000FF);                                 // the line colour untouched
    EXPECT_FLOAT_EQ(box.Lvl(2), 3000);
    EXPECT_FLOAT_EQ(box.Lvl(1), 0);
}

}  // namespace
}  // namespace plenova::app
