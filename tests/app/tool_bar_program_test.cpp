// The tool bar in the real program: a combo box of the text band sets the input default, and a
// palette colour chosen through the line-colour drop-down redraws that tool's icon and colours
// the selected box, which the saved document then holds.

#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "plan/input/presets.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ProgramHome;

// One page 40 × 30 m holding a blue box over its middle third.
std::string WriteDocument(const ProgramHome& home) {
    document::Document doc = document::NewDocument(40000, 30000);
    testing::AddFigure(doc.DocPages(1), testing::BoxFigure(15000, 10000, 25000, 20000, 0xFF0000));
    const std::string path = (home.root / "site.ZVQ").string();
    EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    return path;
}

TEST(ToolBarProgramTest, ComboAndPaletteColourInTheRealWindow) {
    const ProgramHome home("plenova-toolbar");
    const std::string path = WriteDocument(home);
    const testing::ProgramResult run =
        home.runOn(path,
                   "tool SetMode_Text\nwait 200\nchoose textSize  30\ndefaults\n"
                   "tool SetMode_Mark\nwait 100\n"
                   "press 1 0.2 0.2\nwait 50\nmove 0.4 0.4\nwait 20\nmove 0.8 0.8\n"
                   "release 1 0.8 0.8\nwait 300\n"
                   "dropdown ForeColor\nclick Color03\nwait 300\n"
                   "pixel ForeColor 3 14\ndefaults\nreport\ntool Save\nwait 300\n");
    ASSERT_TRUE(run.finished);
    const std::string& err = run.err;
    EXPECT_EQ(run.exitCode, 0) << err;

    const int32_t red = *shell::PaletteColor("Color03");
    ASSERT_EQ(red, 255);
    // The text-size combo set the default size; the palette colour became the line colour.
    EXPECT_NE(err.find("plenova: defaults line=33792 fill=10236209 style=0 size=30"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("plenova: defaults line=255 fill=10236209 style=0 size=30"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("plenova: input selected=1"), std::string::npos) << err;
    // The colour bar of the line-colour tool's icon shows red.
    EXPECT_NE(err.find("plenova: pixel ForeColor 3 14 = 255 0 0"), std::string::npos) << err;

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    ASSERT_EQ(saved.DocPages(1).ZuCount, 1);
    EXPECT_EQ(saved.DocPages(1).Zu(1).LineCr, red);
    EXPECT_EQ(saved.DocPages(1).Zu(1).PaintCr, 0xFF0000);
}

}  // namespace
}  // namespace plenova::app
