// The real program adds a page from the page menu, takes a PNG picture file as that page's
// background, shows it behind the plan and saves it with the document.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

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
        home.runOn(path, "modal click OK\ntool PageAdd\nwait 200\nmodal file " + png.string() +
                             "\ntool InportGazouFile\nwait 400\ngrab " + shown.string() +
                             "\ntool Save\nwait 200\n");
    const std::string& err = run.err;
    ASSERT_TRUE(run.finished) << err;
    EXPECT_EQ(run.exitCode, 0) << err;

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

}  // namespace
}  // namespace plenova::app
