// The 3D view of the real program on a virtual X display with OpenGL: a billboard turned to the
// viewer, made with its tool from a picture red on the left and blue on the right, reads the same
// way in the orbit view and in the walk view that starts from the same line of sight; the tools
// of the 3D view that switch what it shows (the machine names, the ground) show it in the next
// frame the view draws.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;
using testing::ClickAt;

bool WithOpenGLDisplay() {
    return QGuiApplication::platformName() != "offscreen";
}

void WriteEmptyDocument(const std::string& path) {
    document::Document doc = document::NewDocument(40000, 30000);
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
}

// Where a colour shows in a picture: how many pixels are clearly red (or blue), and the mean
// column of those pixels.
struct ColourPlace {
    int red = 0, blue = 0;
    double redX = 0, blueX = 0;
};

ColourPlace PlaceOfColours(const QImage& img) {
    ColourPlace c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (r > g + 80 && r > b + 80) {
                ++c.red;
                c.redX += x;
            } else if (b > r + 80 && b > g + 80) {
                ++c.blue;
                c.blueX += x;
            }
        }
    if (c.red > 0) c.redX /= c.red;
    if (c.blue > 0) c.blueX /= c.blue;
    return c;
}

// The billboard tool's picture, red on its left half and blue on its right, stands facing the
// viewer in the middle of the page. Seen in the orbit view, and in the walk view entered from
// it (the walk camera takes the orbit camera's eye and target), red shows left of blue: the
// picture reads as it is, not mirrored, in both views.
TEST(View3DProgram, AFacingBillboardReadsTheSameInTheOrbitAndTheWalkView) {
    if (!WithOpenGLDisplay()) GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    testing::ProgramHome home("plenova-facing");
    QImage picture(60, 120, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = picture.width() / 2; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(0, 0, 255));
    home.setProgram(testing::InstallWithOnePicture(home, picture));
    const std::string path = (home.root / "site.ZVQ").string();
    WriteEmptyDocument(path);
    const fs::path orbit = home.root / "orbit.png", walk = home.root / "walk.png";
    const std::string script =
        "wait 200\ntool SetMode_BillBord\nmodal click Command1_0\nmodal click Command1_0\n" +
        ClickAt(0.5, 0.5) + "wait 600\ncounts\ntool Free\ntool 3D\ntop frmMain/View3D grab " +
        orbit.string() + "\ntool WalkthroughView\ntop frmMain/View3D grab " + walk.string() +
        "\ntool ModelView\ntool 2D\ntool Save\nwait 300\n";
    const std::string err = home.runChecked(path, script);
    ASSERT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;
    for (const fs::path& shot : {orbit, walk}) {
        SCOPED_TRACE(shot.stem().string());
        const QImage img(QString::fromStdString(shot.string()));
        ASSERT_FALSE(img.isNull()) << err;
        const ColourPlace c = PlaceOfColours(img);
        ASSERT_GT(c.red, 20) << err;
        ASSERT_GT(c.blue, 20) << err;
        EXPECT_LT(c.redX, c.blueX) << "red at " << c.redX << ", blue at " << c.blueX;
    }
}

// A crane made with its tool, shown in 3D; a tool of the 3D view that switches what the view
// shows, clicked on its button, shows the change in the next frame the view draws (no Fit or
// other redraw asked for), and clicked again brings back the picture of before.
TEST(View3DProgram, ASwitchOfThe3DViewShowsInItsNextFrame) {
    if (!WithOpenGLDisplay()) GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    struct Switch {
        const char* tool;
        const char* what;
    };
    const std::vector<Switch> switches = {{"ViewMcnName", "the machine names"},
                                          {"ShowHaikeiSw", "the ground"}};
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.what);
        testing::ProgramHome home("plenova-3d-switch");
        const std::string path = (home.root / "site.ZVQ").string();
        WriteEmptyDocument(path);
        const fs::path before = home.root / "before.png", on = home.root / "on.png",
                       off = home.root / "off.png";
        // A rough-terrain crane: centre, body direction, boom direction.
        std::string script = "wait 300\ntool Free\ntool SetMode_Machine\nwait 200\n" +
                             ClickAt(0.5, 0.6) + "move 0.55 0.6\n" + ClickAt(0.6, 0.6) +
                             "move 0.5 0.55\n" + ClickAt(0.5, 0.5) + "wait 300\ncounts\n";
        script += "tool Free\ntool 3D\ntop frmMain/View3D grab " + before.string() + "\n";
        script += std::string("at tool ") + s.tool + "\nnextframe\ntop frmMain/View3D grab " +
                  on.string() + "\n";
        script += std::string("at tool ") + s.tool + "\nnextframe\ntop frmMain/View3D grab " +
                  off.string() + "\n";
        script += "tool 2D\ntool Save\nwait 300\n";
        const std::string err = home.runChecked(path, script);
        ASSERT_NE(err.find("plenova: objects ZU=0 MC=1 "), std::string::npos) << err;
        EXPECT_EQ(err.find("plenova: nextframe none"), std::string::npos) << err;
        const QImage was(QString::fromStdString(before.string()));
        const QImage shown(QString::fromStdString(on.string()));
        const QImage back(QString::fromStdString(off.string()));
        ASSERT_FALSE(was.isNull() || shown.isNull() || back.isNull()) << err;
        EXPECT_GT(testing::DifferingPixels(was, shown), 20) << err;
        EXPECT_LT(testing::DifferingPixels(was, back), 5) << err;
    }
}

}  // namespace
}  // namespace plenova::app
