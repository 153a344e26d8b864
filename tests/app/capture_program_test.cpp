// Screen capture in the real program, on a virtual X display: "Capture0" freezes the screen,
// a rectangle is dragged over it (once from lower right to upper left, once the other way),
// the choice "保存..." saves it under the name typed, a bitmap or a JPEG by the last suffix,
// and the files are read back: their size is the dragged rectangle's.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QScreen>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

class CaptureProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "needs an X display to take the screen from (run under xvfb-run)";
        home = std::make_unique<testing::ProgramHome>("plenova-capture");
    }

    // Runs the program on a new document with the script; its standard error.
    std::string Run(const std::string& script) {
        document::Document doc = document::NewDocument(40000, 30000);
        const std::string path = (home->root / "capture.ZVQ").string();
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
        const testing::ProgramResult r = home->runOn(path, script);
        EXPECT_TRUE(r.finished) << r.err;
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.err;
    }

    std::unique_ptr<testing::ProgramHome> home;
};

TEST_F(CaptureProgram, ADraggedRectangleIsSavedAsABitmapOrAJpegByTheLastSuffix) {
    const fs::path bmp = home->root / "shots.v2" / "Part.Bmp";  // a dot in the folder's name
    const fs::path jpeg = home->root / "shots.v2" / "part.bmp.jpeg";
    fs::create_directories(bmp.parent_path());
    std::ostringstream s;
    // 1: from lower right to upper left, saved as a bitmap.
    s << "wait 300\ntool Capture0\nawait shown frmCapture\ntop frmCapture size\ntop frmCapture geometry\n"
      << "top frmCapture move 0.6 0.7\ntop frmCapture press 1 0.6 0.7\n"
      << "top frmCapture move 0.4 0.5\ntop frmCapture move 0.25 0.5\n"
      << "modal click 保存...\nmodal file " << bmp.string() << "\n"
      << "top frmCapture release 1 0.25 0.5\nwait 1500\n";
    // 2: from upper left to lower right, saved as a JPEG.
    s << "tool Capture0\nawait shown frmCapture\n"
      << "top frmCapture press 1 0.1 0.1\ntop frmCapture move 0.3 0.15\n"
      << "modal click 保存...\nmodal file " << jpeg.string() << "\n"
      << "top frmCapture release 1 0.3 0.15\nwait 1500\n";
    // 3: a click without a drag closes the capture without asking.
    s << "tool Capture0\nawait shown frmCapture\ntop frmCapture press 1 0.5 0.5\n"
      << "top frmCapture release 1 0.5 0.5\nwait 500\ntop frmCapture size\n";
    const std::string err = Run(s.str());

    std::smatch m;
    ASSERT_TRUE(std::regex_search(err, m, std::regex("plenova: size frmCapture (\\d+) (\\d+)")))
        << err;
    const double W = std::stod(m[1]), H = std::stod(m[2]);
    ASSERT_GT(W, 100);
    // The frozen screen covers the whole screen, with or without a window manager: no part of
    // the screen is left where a drag would reach the windows below.
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(std::regex_search(
        err, m, std::regex("plenova: geometry frmCapture frame (-?\\d+) (-?\\d+) (\\d+) (\\d+)")))
        << err;
    EXPECT_EQ(QRect(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])),
              screen->geometry())
        << err;
    // The third capture closed at once: no window was left to measure.
    EXPECT_NE(err.find("plenova: no window frmCapture"), std::string::npos) << err;

    QImageReader bmpReader(QString::fromStdString(bmp.string()));
    EXPECT_EQ(bmpReader.format().toStdString(), "bmp") << err;
    const QImage first = bmpReader.read();
    ASSERT_FALSE(first.isNull()) << err;
    EXPECT_NEAR(first.width(), (0.6 - 0.25) * W, 1.5);
    EXPECT_NEAR(first.height(), (0.7 - 0.5) * H, 1.5);

    QImageReader jpegReader(QString::fromStdString(jpeg.string()));
    EXPECT_EQ(jpegReader.format().toStdString(), "jpeg") << err;
    const QImage second = jpegReader.read();
    ASSERT_FALSE(second.isNull()) << err;
    EXPECT_NEAR(second.width(), (0.3 - 0.1) * W, 1.5);
    EXPECT_NEAR(second.height(), (0.15 - 0.1) * H, 1.5);
}

// The capture started from a pop-up menu that is still open when its command runs: the picture
// holds what is under the menu, the same as a capture taken with no menu open.
TEST_F(CaptureProgram, ThePictureDoesNotHoldTheMenuItWasStartedFrom) {
    const fs::path fromMenu = home->root / "from-menu.bmp";
    const fs::path plain = home->root / "plain.bmp";
    // A small rectangle well inside the menu opened at 30 % across and down the screen.
    const std::string drag =
        "top frmCapture press 1 0.305 0.305\ntop frmCapture move 0.33 0.315\n"
        "modal click 保存...\nmodal file ";
    const std::string release = "top frmCapture release 1 0.33 0.315\nwait 1500\n";
    std::ostringstream s;
    s << "wait 300\npopup PopupCapture 0.3 0.3\nwait 500\nclick Capture0\nawait shown frmCapture\n"
      << drag << fromMenu.string() << "\n"
      << release;
    s << "tool Capture0\nawait shown frmCapture\n" << drag << plain.string() << "\n" << release;
    const std::string err = Run(s.str());
    ASSERT_NE(err.find("plenova: popup PopupCapture"), std::string::npos) << err;

    const QImage a(QString::fromStdString(fromMenu.string()));
    const QImage b(QString::fromStdString(plain.string()));
    ASSERT_FALSE(a.isNull()) << err;
    ASSERT_FALSE(b.isNull()) << err;
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "of " << a.width() * a.height() << " pixels\n" << err;
}

}  // namespace
}  // namespace plenova::app
