// Billboards and registered objects in the real program. The program runs from an installed
// layout whose picture library holds one picture file; the billboard tool's click opens the
// picture list on the library, the file is taken into the document, the settings dialog is
// confirmed, the document is saved with the File menu's "Save", and the saved file holds the
// picture and a billboard pointing at it. A drawn box is registered in the object registration
// list and read back from it onto the page.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/clip_file.h"
#include "document/document.h"
#include "document/document_file.h"
#include "plan/input/presets.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickAt;
using testing::InstallWithOnePicture;
using testing::ProgramHome;

// A new document of one empty page 40 × 30 m at `path`.
void WriteEmptyDocument(const std::string& path) {
    document::Document doc = document::NewDocument(40000, 30000);
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
}

// Runs the installed program on `path` with the script already written; its standard error.
std::string RunInstalled(const ProgramHome& run, const fs::path& program,
                         const std::string& path) {
    QProcess p;
    p.setProcessEnvironment(run.environment(run.grabPath(), run.scriptPath()));
    p.start(QString::fromStdString(program.string()), {QString::fromStdString(path)});
    EXPECT_TRUE(p.waitForStarted(10000));
    const bool finished = p.waitForFinished(120000);
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    EXPECT_TRUE(finished) << err;
    EXPECT_EQ(p.exitCode(), 0) << err;
    return err;
}

TEST(BillboardProgram, APictureFromTheLibraryBecomesABillboardThatIsSaved) {
    ProgramHome run("plenova-billboard");
    const fs::path program = InstallWithOnePicture(run);
    const std::string path = (run.root / "site.ZVQ").string();
    WriteEmptyDocument(path);

    // The click opens the picture list on the library's first folder, whose first file is
    // chosen; OK takes it, then the settings dialog is confirmed.
    std::ofstream(run.scriptPath())
        << "wait 200\ntool SetMode_BillBord\n"
           "modal click Command1_0\nmodal click Command1_0\n"
        << ClickAt(0.5, 0.5) << "wait 600\ncounts\ntool Save\nwait 300\n";
    const std::string err = RunInstalled(run, program, path);
    EXPECT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    ASSERT_EQ(doc.TextureNum, 1);
    const document::TextureData& t = doc.TextureList(1);
    EXPECT_EQ(t.GazouName, "桜_白(5000)");
    EXPECT_EQ(t.ToukaColor, 0xFFFFFF);
    EXPECT_EQ(t.Style, 1);
    EXPECT_GT(t.GazouData.size(), 60u * 120u);
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1);
    const document::ZukeiData& b = page.Zu(1);
    EXPECT_EQ(b.Syu, 10);
    EXPECT_EQ(b.GazouNo, 1);
    EXPECT_EQ(b.TextureStyle, 1);
    // A new billboard stands 1600 mm high, its width in the picture's proportions.
    EXPECT_FLOAT_EQ(b.Takasa(2) - b.Takasa(1), 1600);
    EXPECT_FLOAT_EQ(2 * b.Size3D(1), 800);
    EXPECT_EQ(b.ToukaColor, 0xFFFFFF);
}

// A fill colour chosen in the settings dialog of a new billboard becomes the fill default: the
// fill colour tool shows it (whichever colour tool is current), and the billboard has it.
TEST(BillboardProgram, AFillChosenForANewBillboardShowsOnTheFillTool) {
    ProgramHome run("plenova-billboard-fill");
    const fs::path program = InstallWithOnePicture(run);
    const std::string path = (run.root / "site.ZVQ").string();
    WriteEmptyDocument(path);
    std::ofstream(run.scriptPath())
        << "wait 200\ntool SetMode_BillBord\n"
           "modal click Command1_0\n"
           "modal click Push_0\nmodal set Swatch31\nmodal click OK\n"
           "modal click Command1_0\n"
        << ClickAt(0.5, 0.5) << "wait 600\npixel FillColor 3 14\ntool Save\nwait 300\n";
    const std::string err = RunInstalled(run, program, path);
    const int32_t fill = *shell::PaletteColor("Color32");
    const std::string bar = "plenova: pixel FillColor 3 14 = " + std::to_string(fill & 0xFF) +
                            " " + std::to_string((fill >> 8) & 0xFF) + " " +
                            std::to_string((fill >> 16) & 0xFF);
    EXPECT_NE(err.find(bar), std::string::npos) << bar << "\n" << err;
    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    ASSERT_EQ(doc.DocPages(1).ZuCount, 1) << err;
    EXPECT_EQ(doc.DocPages(1).Zu(1).PaintCr, fill);
}

TEST(BillboardProgram, ARegisteredBoxIsReadBackOntoThePage) {
    ProgramHome run("plenova-registration");
    const std::string path = (run.root / "site.ZVQ").string();
    WriteEmptyDocument(path);
    // The new box is selected; registering it on the empty default list asks for its name at
    // once. Reading chooses the first entry and pastes it.
    std::string script = "wait 200\ntool Free\ntool SetMode_Box\n" + ClickAt(0.20, 0.20) +
                         ClickAt(0.35, 0.35) + "wait 100\n";
    script += "answer 足場セット\nmodal click PushCancel\ntool Obj_Save\nwait 300\n";
    script += "modal select ListView1 0\nmodal click Push_0\ntool Obj_Read\nwait 300\n";
    script += "counts\ntool Save\nwait 300\n";
    const testing::ProgramResult r = run.runOn(path, script, 120000);
    ASSERT_TRUE(r.finished) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("plenova: objects ZU=2 "), std::string::npos) << r.err;

    // The registration is in the default list of the clip file.
    document::ClipBuffer clip;
    document::RegistrationList list;
    document::Catalogues catalogue;
    const fs::path clipFile = run.home / ".local" / "share" / "plenova" / document::ClipFileName;
    document::ClipFileContext ctx{nullptr, clipFile.string(), &catalogue};
    ASSERT_EQ(document::ClipFile_ReadWrite(clip, list, ctx, "I", "HOZONLIST", 0, 0, "", ""), -1);
    ASSERT_EQ(list.ZuFileNum, 1);
    EXPECT_EQ(list.ZuFileName(1), "足場セット");

    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 2);
    const document::ZukeiData& drawn = page.Zu(1);
    const document::ZukeiData& pasted = page.Zu(2);
    EXPECT_EQ(pasted.Syu, drawn.Syu);
    ASSERT_EQ(pasted.PointNum, drawn.PointNum);
    EXPECT_NEAR(pasted.X(2) - pasted.X(1), drawn.X(2) - drawn.X(1), 1);
    EXPECT_NEAR(pasted.Y(3) - pasted.Y(1), drawn.Y(3) - drawn.Y(1), 1);
    EXPECT_GT(std::abs(pasted.X(1) - drawn.X(1)) + std::abs(pasted.Y(1) - drawn.Y(1)), 100);
}

}  // namespace
}  // namespace plenova::app
