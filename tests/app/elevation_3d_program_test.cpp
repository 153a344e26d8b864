// An elevation sheet in 3D, in the real program on a virtual X display with OpenGL: a new sheet
// is opened with the elevation-sheet tool, a box is drawn on it, the 3D view shows it standing
// upright on the sheet (large seen from the front, a thin strip seen from above), and the sheet
// with its box is saved with the File menu's "Save" and read back. A text written on a sheet
// stands on it in 3D, when written and once saved and read again.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickAt;

// Pixels that differ clearly from the background (the colour of the top left corner).
int Drawn(const QImage& img) {
    const QRgb back = img.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += std::abs(qRed(p) - qRed(back)) + std::abs(qGreen(p) - qGreen(back)) +
                     std::abs(qBlue(p) - qBlue(back)) >
                 60;
        }
    return n;
}

TEST(Elevation3DProgram, AFigureDrawnOnASheetStandsUprightIn3D) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    testing::ProgramHome home("plenova-elev3d");
    document::Document doc = document::NewDocument(40000, 30000);
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    const fs::path front = home.root / "front.png", top = home.root / "top.png";

    std::string script = "wait 300\ntool Free\ntool SetMode_Ritsumen\n" + ClickAt(0.20, 0.50) +
                         "move 0.40 0.50\nwait 20\nmove 0.70 0.50\nwait 20\n" +
                         ClickAt(0.70, 0.50) + "wait 300\n";
    // A box on the new sheet, well above its base line.
    script += "tool SetMode_Box\n" + ClickAt(0.35, 0.25) + ClickAt(0.60, 0.55) + "wait 100\n";
    script += "counts\nat tool 3D\nawait state tool:3D = none\n";
    script += "tool Clipping_VewSide\ntop frmMain/View3D grab " + front.string() + "\n";
    script += "tool Clipping_VewUp\ntop frmMain/View3D grab " + top.string() + "\n";
    script +=
        "at tool 2DRitsumen\nawait state tool:3D = unchecked\ntool SetRitsumenViewClose\nwait "
        "300\n";
    script += "tool Save\nwait 300\n";
    const std::string err = home.runChecked(path, script);
    ASSERT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: state tool:3D none"), std::string::npos) << err;

    // Seen from the front, the upright box covers a large part of the view; from above only
    // its depth shows, as a strip along the base line.
    const QImage fromFront(QString::fromStdString(front.string()));
    const QImage fromAbove(QString::fromStdString(top.string()));
    ASSERT_FALSE(fromFront.isNull()) << err;
    ASSERT_FALSE(fromAbove.isNull()) << err;
    const int area = fromFront.width() * fromFront.height();
    const int frontPixels = Drawn(fromFront), topPixels = Drawn(fromAbove);
    EXPECT_GT(frontPixels, area / 20) << "front " << frontPixels << " top " << topPixels;
    EXPECT_GT(frontPixels, 2 * topPixels) << "front " << frontPixels << " top " << topPixels;

    // The sheet and its box are in the saved file.
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    const document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.RtCount, 1);
    ASSERT_EQ(page.Rt(1).ZuCount, 1);
    EXPECT_EQ(page.Rt(1).Zu(1).Syu, document::ZukeiData::SyuBox);
}

// Pixels close to the red of a new text.
int Reds(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qRed(p) >= 180 && qGreen(p) <= 80 && qBlue(p) <= 80;
        }
    return n;
}

TEST(Elevation3DProgram, ATextWrittenOnASheetStandsOnItIn3D) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    testing::ProgramHome home("plenova-elev3d-text");
    document::Document doc = document::NewDocument(40000, 30000);
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    auto front = [&](const std::string& name) {
        return "at tool 3D\nawait state tool:3D = none\ntool Clipping_VewSide\ntop frmMain/View3D grab " +
               (home.root / name).string() + "\n";
    };
    auto redsOf = [&](const std::string& name) {
        const QImage img(QString::fromStdString((home.root / name).string()));
        EXPECT_FALSE(img.isNull()) << name;
        return Reds(img);
    };

    // A new sheet seen from the front, then the text typed on it, seen again.
    std::string script = "wait 300\ntool Free\ntool SetMode_Ritsumen\n" + ClickAt(0.20, 0.50) +
                         "move 0.40 0.50\nwait 20\nmove 0.70 0.50\nwait 20\n" +
                         ClickAt(0.70, 0.50) + "wait 300\n";
    script += front("empty.png") + "at tool 2DRitsumen\nawait state tool:3D = unchecked\n";
    script +=
        "tool SetMode_Text\nwait 300\nmodal type TextMoji SHEET\nmodal set TextSize 24\n"
        "modal set OptionWaku_0\nmodal click OK\n" +
        ClickAt(0.40, 0.35) + "wait 300\ncounts\n";
    script += front("written.png") +
              "at tool 2DRitsumen\nawait state tool:3D = unchecked\ntool SetRitsumenViewClose\n";
    script += "wait 300\ntool Save\nwait 300\n";
    const std::string err = home.runChecked(path, script);
    ASSERT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;
    EXPECT_NE(err.find("plenova: state tool:3D none"), std::string::npos) << err;
    EXPECT_EQ(redsOf("empty.png"), 0);
    const int written = redsOf("written.png");
    EXPECT_GT(written, 400);

    // The sheet's text keeps its measured frame in the file.
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
    document::PageData& page = saved.DocPages(1);
    ASSERT_EQ(page.RtCount, 1);
    ASSERT_EQ(page.Rt(1).ZuCount, 1);
    document::ZukeiData& text = page.Rt(1).Zu(1);
    EXPECT_EQ(text.Name, "SHEET");
    EXPECT_GT(text.TextH, 0);
    EXPECT_GT(text.TextW, 2 * text.TextH);

    // Read again, and from a file whose sheet text carries no frame: it stands as written.
    // (A trip to the 3D view marks the document changed: the close asks whether to save it; it
    // is not saved.)
    const std::string back = "at tool 2D\nawait state tool:3D = unchecked\nmodal box no\n";
    const std::string read = home.runChecked(path, "wait 300\n" + front("read.png") + back);
    EXPECT_NE(read.find("plenova: state tool:3D none"), std::string::npos) << read;
    EXPECT_NEAR(redsOf("read.png"), written, written / 20 + 5);
    text.TextW = text.TextH = 0;
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, saved, {}).ok());
    home.runChecked(path, "wait 300\n" + front("unmeasured.png") + back);
    EXPECT_NEAR(redsOf("unmeasured.png"), written, written / 20 + 5);
}

// A trip to the 3D view and back, by clicks on the tools "3D" and "2D", marks the document
// changed, whether or not it has an elevation sheet (made here with its tool and saved): the
// close that follows asks whether to save it, and the answer "no" leaves the file as it was.
TEST(Elevation3DProgram, ATripTo3DMarksEveryDocumentChanged) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    for (const bool withSheet : {true, false}) {
        SCOPED_TRACE(withSheet ? "with a sheet" : "without a sheet");
        testing::ProgramHome home("plenova-elev3d-trip");
        document::Document doc = document::NewDocument(40000, 30000);
        const std::string path = (home.root / "site.ZVQ").string();
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
        std::string made = "wait 300\ntool Free\ntool SetMode_Box\n" + ClickAt(0.30, 0.30) +
                           ClickAt(0.40, 0.40) + "wait 100\n";
        if (withSheet)
            made += "tool SetMode_Ritsumen\n" + ClickAt(0.20, 0.70) +
                    "move 0.40 0.70\nwait 20\nmove 0.70 0.70\nwait 20\n" + ClickAt(0.70, 0.70) +
                    "wait 300\ntool SetRitsumenViewClose\nwait 300\n";
        made += "tool Save\nwait 300\n";
        home.runChecked(path, made);
        document::Document saved;
        ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok());
        ASSERT_EQ(saved.DocPages(1).RtCount, withSheet ? 1 : 0);
        const auto written = fs::last_write_time(path);

        // Opened, nothing touched but the trip; the close asks.
        const std::string err =
            home.runChecked(path,
                            "wait 300\nat tool 3D\nawait state tool:3D = none\nat tool 2D\nawait state tool:3D = "
                            "unchecked\nmodal box no\n");
        EXPECT_NE(err.find("plenova: at tool 3D"), std::string::npos) << err;
        EXPECT_NE(err.find("plenova: at tool 2D"), std::string::npos) << err;
        EXPECT_NE(err.find("plenova: message データが変更されております。"), std::string::npos)
            << err;
        EXPECT_EQ(fs::last_write_time(path), written);
    }
}

}  // namespace
}  // namespace plenova::app
