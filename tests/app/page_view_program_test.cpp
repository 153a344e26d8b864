// The real program adds a page from the page menu, takes a PNG picture file as that page's
// background, shows it behind the plan and saves it with the document.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"
#include "shell/background_commands.h"
#include "support/progressive_jpeg.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

TEST(PageViewProgramTest, AddedPageTakesAPictureFileAsItsBackground) {
    const testing::ProgramHome home("plenova-pages");
    const fs::path& root = home.root;
    // A one-page document on white, and a magenta picture four times as wide as high.
    const std::string path = (root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path,
        [&](document::Document& doc, document::PageData& page) { doc.PlanBackColor = 0xFFFFFF; }));
    const fs::path png = root / "picture.png";
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string()), "PNG"));
    std::ifstream pngIn(png, std::ios::binary);
    const std::string pngBytes{std::istreambuf_iterator<char>(pngIn), {}};

    const fs::path shown = root / "shown.png";
    // The proposed name of the new page ("2") is taken.
    const testing::ProgramResult run =
        home.runOn(path, "modal click OK\ntool PageAdd\nwait 200\nmodal text fileTypeCombo\n"
                         "modal file " + png.string() +
                             "\ntool InportGazouFile\nwait 400\ngrab " + shown.string() +
                             "\ntool Save\nwait 200\n");
    const std::string& err = run.err;
    ASSERT_TRUE(run.finished) << err;
    EXPECT_EQ(run.exitCode, 0) << err;
    // The program's picture open dialog, with its one filter shown as written.
    EXPECT_NE(err.find("plenova: text fileTypeCombo = 画像ファイル(*.JPG;*.BMP;*.WMF;*.EMF;*.GIF)\n"),
              std::string::npos)
        << err;

    // The saved document: the new page after the first, holding the picture's bytes.
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok()) << err;
    ASSERT_EQ(saved.DocPageCount, 2);
    EXPECT_EQ(saved.page(1).PageName, "P1");
    const document::PageData& page = saved.page(2);
    EXPECT_EQ(page.PageName, "2");
    ASSERT_TRUE(page.Pic.contains(1));
    const document::PictureData& back = page.Pic(1);
    EXPECT_EQ(back.ExistFlg, -1);
    EXPECT_EQ(back.GazouName, png.string());
    EXPECT_EQ(std::string(back.GazouData.elements().begin(), back.GazouData.elements().end()),
              pngBytes);
    // In the picture's proportions, centred in the page's extent.
    ASSERT_GT(back.H, 0);
    EXPECT_NEAR(back.W / back.H, 4.0, 1e-3);
    EXPECT_NEAR(back.X + back.W / 2, page.Pic(0).W / 2, 1);
    EXPECT_NEAR(back.Y + back.H / 2, page.Pic(0).H / 2, 1);

    // Painted behind the plan: a magenta band across the middle of the surface.
    QImage grab(QString::fromStdString(shown.string()));
    ASSERT_FALSE(grab.isNull()) << err;
    const QColor magenta(255, 0, 255);
    int across = 0;
    for (int x = 0; x < grab.width(); ++x)
        across += grab.pixelColor(x, grab.height() / 2) == magenta;
    EXPECT_GT(across, grab.width() / 2);
    int corner = grab.pixelColor(2, 2) == magenta ? 1 : 0;
    EXPECT_EQ(corner, 0);
}

// Another program's picture on the clipboard pasted as the page background ("InportGazouClip"):
// a truncated BMP declaring millions of rows is refused with the program's message and leaves
// the page without a background; a readable BMP offered the same way becomes the background.
TEST(PageViewProgramTest, ClipboardPictureIsReadThroughTheDecoder) {
    const testing::ProgramHome home("plenova-clip-pictures");
    const fs::path& root = home.root;
    const fs::path good = root / "picture.bmp";
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    ASSERT_TRUE(picture.save(QString::fromStdString(good.string()), "BMP"));
    const std::string damaged = PLENOVA_FIXTURES_DIR "/fuzz/clipboard_truncated_bmp.bin";
    struct Case {
        std::string bytes;
        bool pasted;
    };
    for (const Case& c : {Case{damaged, false}, Case{good.string(), true}}) {
        SCOPED_TRACE(c.bytes);
        const std::string path = (root / "site.ZVQ").string();
        ASSERT_TRUE(testing::WriteOnePageDocument(
            path, [&](document::Document&, document::PageData&) {}));
        const testing::ProgramResult run =
            home.runOn(path, "wait 200\nclippicture image/bmp " + c.bytes +
                                 "\ntool InportGazouClip\nwait 600\ntool Save\nwait 200\n");
        const std::string& err = run.err;
        ASSERT_TRUE(run.finished) << err;
        EXPECT_EQ(run.exitCode, 0) << err;
        EXPECT_EQ(err.find(std::string("plenova: message ") + shell::kMsgClipboardNotRead) !=
                      std::string::npos,
                  !c.pasted)
            << err;

        document::Document saved;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok()) << err;
        ASSERT_EQ(saved.DocPageCount, 1);
        const document::PageData& page = saved.page(1);
        const bool hasBackground = page.Pic.contains(1) && page.Pic(1).ExistFlg != 0;
        EXPECT_EQ(hasBackground, c.pasted);
        if (c.pasted && hasBackground) {
            const document::PictureData& back = page.Pic(1);
            ASSERT_GT(back.H, 0);
            EXPECT_NEAR(back.W / back.H, 4.0, 1e-3);
            const auto& bytes = back.GazouData.elements();
            ASSERT_GT(bytes.size(), 2u);
            EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);  // kept as a JPEG
            EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0xD8);
        }
    }
}

// A small progressive JPEG of thousands of empty scans over a large picture (23 KB, 8000 × 6000,
// within what its bytes may carry) chosen as the page background from a file, or pasted from
// another program, is refused with the program's message as soon as it is chosen, and the page
// keeps no background. The menu entries are clicked through the X server.
TEST(PageViewProgramTest, AJpegOfThousandsOfScansIsRefusedAsTheBackground) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-many-scans");
    const fs::path jpeg = home.root / "scans.jpg";
    {
        const std::vector<uint8_t> bytes = plenova::testing::ProgressiveGreyJpeg(8000, 6000, 2339);
        std::ofstream out(jpeg, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    const struct Row {
        const char* entry;  // of the background menu's "背景画像の挿入"
        std::string given;  // how the picture is handed to the program
        const char* message;
    } rows[] = {
        {"InportGazouFile", "modal file " + jpeg.string() + "\n", shell::kMsgPictureNotRead},
        {"InportGazouClip", "clippicture image/jpeg " + jpeg.string() + "\n",
         shell::kMsgClipboardNotRead},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        const std::string path = (home.root / "site.ZVQ").string();
        ASSERT_TRUE(
            testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
        testing::LiveRun run(
            home, path,
            "wait 300\n" + r.given + "where menu:mnuHaikei\nwhere menu:GazouInport\nwhere menu:" +
                r.entry + "\nawait closed QMessageBox[Plenova] 60000\ntool Save\n");
        ASSERT_TRUE(run.started());
        testing::ClickReported(run, "menu:mnuHaikei");
        // The pointer rests on the entry of the sub-menu, which opens it.
        const std::smatch sub = run.waitFor("plenova: where menu:GazouInport (-?\\d+) (-?\\d+)\\n");
        ASSERT_FALSE(sub.empty()) << run.err();
        ASSERT_TRUE(testing::XDoTool({"mousemove", "--sync", QString::fromStdString(sub[1]),
                                      QString::fromStdString(sub[2])}));
        testing::ClickReported(run, std::string("menu:") + r.entry);
        EXPECT_FALSE(run.waitFor("plenova: message " + testing::Literal(r.message) + "\\n").empty())
            << run.err();
        ASSERT_FALSE(run.waitFor("plenova: closed QMessageBox\\[Plenova\\] yes\\n").empty())
            << run.err();
        run.finish();
        EXPECT_EQ(run.exitCode(), 0) << run.err();
        const document::Document saved = testing::ReadDocument(path);
        const document::PageData& page = saved.page(1);
        EXPECT_FALSE(page.Pic.contains(1) && page.Pic(1).ExistFlg != 0) << run.err();
    }
}

}  // namespace
}  // namespace plenova::app
