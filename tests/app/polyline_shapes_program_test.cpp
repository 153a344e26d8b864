// The shape tab of the whole polyline's dialog ("形状・サイズ") in the real program on a real X
// display: each shape button, clicked through the X server, shows the picture of its section
// beside the size fields, as the screen shows it: the Φ picture for the round shape, the box
// picture for the box (lying on its side in the elevation mode), and none for the H-section.

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "program_harness.h"
#include "support/page_objects.h"

#ifdef PLENOVA_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace plenova::app {
namespace polyline_shapes_program_test {
namespace {

using testing::ClickAt;
using testing::LiveRun;
using testing::ProgramHome;

// The side of the square read around the picture's middle (the picture is a little larger).
constexpr int kSquare = 110;

// What the screen shows in the square of side kSquare around (cx, cy), read from the X server
// (a null picture when it cannot be read).
QImage ScreenSquare(int cx, int cy) {
    QImage out;
#ifdef PLENOVA_TEST_X11
    Display* d = XOpenDisplay(nullptr);
    if (!d) return out;
    const int x = cx - kSquare / 2, y = cy - kSquare / 2;
    const int screen = DefaultScreen(d);
    if (x >= 0 && y >= 0 && x + kSquare <= DisplayWidth(d, screen) &&
        y + kSquare <= DisplayHeight(d, screen)) {
        if (XImage* im =
                XGetImage(d, DefaultRootWindow(d), x, y, kSquare, kSquare, AllPlanes, ZPixmap)) {
            out = QImage(kSquare, kSquare, QImage::Format_RGB32);
            for (int py = 0; py < kSquare; ++py)
                for (int px = 0; px < kSquare; ++px)
                    out.setPixel(px, py, 0xFF000000u | (XGetPixel(im, px, py) & 0xFFFFFFu));
            XDestroyImage(im);
        }
    }
    XCloseDisplay(d);
#else
    (void)cx;
    (void)cy;
#endif
    return out;
}

// The pixels of a square that differ from its most common colour (its background): none on an
// empty place.
int MarkedPixels(const QImage& im) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) ++counts[im.pixel(x, y)];
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    return im.width() * im.height() - most;
}

// Reads the square around (cx, cy) until `ready` holds on it (5 s at most: a click's repaint
// reaches the screen a moment later); the last square read.
QImage AwaitSquare(int cx, int cy, const std::function<bool(const QImage&)>& ready) {
    QElapsedTimer t;
    t.start();
    QImage im = ScreenSquare(cx, cy);
    while (!(!im.isNull() && ready(im)) && t.elapsed() < 5000) {
        QThread::msleep(50);
        im = ScreenSquare(cx, cy);
    }
    return im;
}

// One shape button clicked and what the shape tab then shows: the picture of its section
// (named for the comparisons between runs), or no picture at all (an empty place where the
// last picture stood).
struct Step {
    const char* button;
    const char* picture;  // nullptr: no picture
};

// A polyline of three points drawn with its tool by clicks, then taken by the mark tool's band.
std::string DrawPolyline() {
    return "tool SetMode_Lines\n" + ClickAt(0.40, 0.40) + ClickAt(0.55, 0.40) +
           ClickAt(0.55, 0.55) + ClickAt(0.55, 0.55) + "counts\n" +
           testing::BandAt(0.30, 0.30, 0.70, 0.65) + "report\n";
}

// The elevation sheet's tool, dragged along the plan's bottom, opens the elevation mode on a new
// sheet; the polyline is drawn in it.
std::string DrawPolylineOnAnElevationSheet() {
    return "tool SetMode_Ritsumen\n" + ClickAt(0.20, 0.80) + "move 0.50 0.80\nwait 20\n" +
           ClickAt(0.80, 0.80) + "await enabled SetRitsumenViewClose = action=1 button=1\n" +
           DrawPolyline();
}

TEST(PolylineShapesProgram, EachShapeButtonShowsThePictureOfItsSection) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const char* const kPlanCaption = "折れ線形状/レベル　一括設定";
    const struct {
        const char* what;
        bool hSection;        // the site holds a polyline of H-section (no tool draws one)
        const char* caption;  // the dialog's, which names the mode
        std::string make;     // the polyline, selected
        std::vector<Step> steps;
    } rows[] = {
        {"plan",
         false,
         kPlanCaption,
         DrawPolyline(),
         {{"OptionKeijyo_1", "plan round"}, {"OptionKeijyo_0", "plan box"}}},
        {"elevation mode",
         false,
         "折れ線形状/水平位置　一括設定",
         DrawPolylineOnAnElevationSheet(),
         {{"OptionKeijyo_1", "elevation round"}, {"OptionKeijyo_0", "elevation box"}}},
        // Read from a site file: the H button shows only for a polyline that has the H-section.
        {"H-section",
         true,
         kPlanCaption,
         testing::BandAt(0.20, 0.20, 0.80, 0.80) + "report\n",
         {{"OptionKeijyo_0", "plan box"}, {"OptionKeijyo_2", nullptr}}},
    };
    std::map<std::string, QImage> pictures;
    for (const auto& row : rows)
        [&] {
            SCOPED_TRACE(row.what);
            ProgramHome home("plenova-polyline-shapes");
            const std::string path = (home.root / "site.ZVQ").string();
            ASSERT_TRUE(testing::WriteOnePageDocument(
                path, [&row](document::Document& doc, document::PageData& page) {
                    doc.PlanBackColor = 0xFFFFFF;
                    if (!row.hSection) return;
                    document::ZukeiData h = plenova::testing::ThreeVertexPolyline(15000);
                    h.Keijo3D = document::ZukeiData::ShapeHBeam;
                    testing::AddFigure(page, h);
                }));
            // The dialog's first tab clicked, then each shape button in turn.
            std::string dialog = "modal report\nmodal where @QTabBar 0\nmodal until @QTabBar 0\n";
            for (const Step& s : row.steps) {
                dialog += "modal where " + std::string(s.button) + "\nmodal until " + s.button +
                          " checked\n";
                if (s.picture) dialog += "modal where PictureSize\n";
            }
            dialog += "modal key Escape\n";
            LiveRun run(home, path,
                        "wait 300\ntool Free\n" + row.make + dialog + "tool Level\nmark closed\n");
            ASSERT_TRUE(run.started());
            ASSERT_FALSE(run.waitFor("plenova: input selected=1 ").empty()) << run.err();
            ASSERT_FALSE(run.waitFor("plenova: modal DlgLevel_Lines_All title " +
                                     std::string(row.caption) + " box")
                             .empty())
                << run.err();
            testing::ClickReported(run, "@QTabBar 0");
            int cx = -1, cy = -1;  // where the last picture showed
            std::vector<QImage> shown;
            for (const Step& s : row.steps) {
                SCOPED_TRACE(s.button);
                testing::ClickReported(run, s.button);
                ASSERT_FALSE(
                    run.waitFor("plenova: state " + std::string(s.button) + " checked\\n").empty())
                    << run.err();
                if (!s.picture) {
                    // The picture's place empties.
                    ASSERT_GE(cx, 0);
                    const QImage im =
                        AwaitSquare(cx, cy, [](const QImage& i) { return MarkedPixels(i) == 0; });
                    EXPECT_EQ(MarkedPixels(im), 0) << "a picture still shows\n" << run.err();
                    continue;
                }
                const std::smatch at = run.waitFor("plenova: where PictureSize (\\S+) ?(\\S*)\\n");
                ASSERT_FALSE(at.empty()) << run.err();
                ASSERT_NE(at[1], "none") << "no picture beside the size fields\n" << run.err();
                cx = std::stoi(at[1]);
                cy = std::stoi(at[2]);
                // A picture shows, another than each picture before it.
                const QImage im = AwaitSquare(cx, cy, [&shown](const QImage& i) {
                    if (MarkedPixels(i) < 100) return false;
                    for (const QImage& before : shown)
                        if (testing::DifferingPixels(i, before) < 50) return false;
                    return true;
                });
                EXPECT_GE(MarkedPixels(im), 100) << "no picture shows\n" << run.err();
                for (const QImage& before : shown)
                    EXPECT_GE(testing::DifferingPixels(im, before), 50)
                        << "the picture stayed as it was\n"
                        << run.err();
                shown.push_back(im);
                if (!pictures.count(s.picture))
                    pictures[s.picture] = im;
                else
                    EXPECT_LT(testing::DifferingPixels(im, pictures[s.picture]), 50)
                        << s.picture << " shows otherwise than before\n"
                        << run.err();
            }
            ASSERT_FALSE(run.waitFor("plenova: mark closed\\n").empty()) << run.err();
            run.finish();
        }();
    // The box of the elevation mode lies on its side: its picture is not the plan's.
    ASSERT_TRUE(pictures.count("plan box") && pictures.count("elevation box"));
    EXPECT_GE(testing::DifferingPixels(pictures["plan box"], pictures["elevation box"]), 50);
}

}  // namespace
}  // namespace polyline_shapes_program_test
}  // namespace plenova::app
