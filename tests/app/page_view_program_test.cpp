// The real program adds a page from the page menu, takes a PNG picture file as that page's
// background, shows it behind the plan and saves it with the document.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "document/document.h"
#include "document/document_file.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

class PageViewProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plenova-pages-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        home = root / "home";
        runtime = root / "runtime";
        fs::create_directories(home);
        fs::create_directories(runtime);
        ::chmod(runtime.c_str(), 0700);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path root, home, runtime;
};

TEST_F(PageViewProgramTest, AddedPageTakesAPictureFileAsItsBackground) {
    // A one-page document on white, and a magenta picture four times as wide as high.
    const std::string path = (root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
        doc.PlanBackColor = 0xFFFFFF;
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    const fs::path png = root / "picture.png";
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string()), "PNG"));
    std::ifstream pngIn(png, std::ios::binary);
    const std::string pngBytes{std::istreambuf_iterator<char>(pngIn), {}};

    const fs::path shown = root / "shown.png", script = root / "input.txt";
    {
        std::ofstream out(script);
        // The proposed name of the new page ("2") is taken.
        out << "modal click OK\ntool PageAdd\nwait 200\n"
            << "modal file " << png.string() << "\ntool InportGazouFile\nwait 400\n"
            << "grab " << shown.string() << "\n"
            << "tool Save\nwait 200\n";
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
    env.insert("HOME", QString::fromStdString(home.string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
    env.insert("PLENOVA_TEST_GRAB", QString::fromStdString((root / "grab.png").string()));
    env.insert("PLENOVA_TEST_INPUT", QString::fromStdString(script.string()));
    if (!env.contains("DISPLAY") && !env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PLENOVA_BUILD_DIR "/src/plenova"), {QString::fromStdString(path)});
    ASSERT_TRUE(p.waitForStarted(10000));
    const bool finished = p.waitForFinished(60000);
    const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    ASSERT_TRUE(finished) << err;
    EXPECT_EQ(p.exitCode(), 0) << err;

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
