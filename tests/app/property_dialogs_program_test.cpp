// The property dialogs opened by a double click in the real program: a box is double-clicked,
// its fill colour and top level are changed in its dialog, the document is saved through the
// File menu's command and read back.

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"
#include "plan/input/presets.h"

namespace plenova::app {
namespace {

using testing::ProgramHome;

TEST(PropertyDialogsProgram, DoubleClickedBoxTakesColourAndHeightFromItsDialog) {
    ProgramHome home("plenova-dblclick");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [&](document::Document& doc, document::PageData& page) {
            document::ZukeiData box = testing::BoxFigure(10000, 7500, 30000, 22500, 0x0000FF);
            box.Lvl(2) = 1000;
            testing::AddFigure(page, box);
            doc.PlanBackColor = 0xFFFFFF;
        }));
    // The dialog's answers are queued first; the double click on the box opens it.
    const testing::ProgramResult r =
        home.runOn(path,
                   "tool SetMode_Mark\nwait 100\n"
                   "modal click CommandPaint\nmodal set Swatch31\nmodal click OK\n"
                   "modal set Text1_1 2500\nmodal click OK\n"
                   "press 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 20\n"
                   "dblclick 1 0.5 0.5\nrelease 1 0.5 0.5\nwait 600\n"
                   "tool Save\nwait 300\nreport\n");
    ASSERT_TRUE(r.finished) << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::ZukeiData& box = saved.DocPages(1).Zu(1);
    EXPECT_EQ(box.PaintCr, *shell::PaletteColor("Color32")) << r.err;  // the tool bar's swatch
    EXPECT_EQ(box.LineCr, 0x0000FF);
    EXPECT_FLOAT_EQ(box.Lvl(2), 2500) << r.err;
    EXPECT_FLOAT_EQ(box.Lvl(1), 0);
}

}  // namespace
}  // namespace plenova::app
