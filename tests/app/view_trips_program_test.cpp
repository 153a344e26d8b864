// Trips out of the plan and back in the real program, at the window sizes a user has (CTest runs
// these on virtual X screens of 1366 × 768 and 1600 × 1000, and under a window manager): the
// plan, zoomed in by the wheel, shows the same window onto the page (its left, bottom, right and
// top in mm) and the same zoom after the 3D view and "2D", after an elevation sheet opened and
// closed (twice: nothing piles up), and after an undo of the object grid's 適用. The scroll pad
// stands at its place at the main window's lower right again after the 3D view.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ClickAt;

struct Window {
    double left = 0, bottom = 0, right = 0, top = 0;
    int w = 0, h = 0;  // the plan's size in pixels
};

// Every "plenova: mapping" line of a run, in order.
std::vector<Window> Windows(const std::string& err) {
    static const std::regex line(
        "plenova: mapping (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) plan -?\\d+ -?\\d+ "
        "(\\d+) (\\d+)");
    std::vector<Window> out;
    for (std::sregex_iterator it(err.begin(), err.end(), line), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
                       std::stoi(m[5]), std::stoi(m[6])});
    }
    return out;
}

// Every zoom percentage "report" wrote, in order.
std::vector<double> Zooms(const std::string& err) {
    static const std::regex line("plenova: input selected=\\d+ zoom=(-?[\\d.]+)");
    std::vector<double> out;
    for (std::sregex_iterator it(err.begin(), err.end(), line), end; it != end; ++it)
        out.push_back(std::stod((*it)[1]));
    return out;
}

// The same window onto the page, to a pixel, on a plan of the same size.
void ExpectSameWindow(const Window& before, const Window& after, const std::string& what,
                      const std::string& err) {
    EXPECT_EQ(after.w, before.w) << what << "\n" << err;
    EXPECT_EQ(after.h, before.h) << what << "\n" << err;
    const double pixel = (before.right - before.left) / std::max(1, before.w);
    EXPECT_NEAR(after.left, before.left, pixel) << what << "\n" << err;
    EXPECT_NEAR(after.right, before.right, pixel) << what << "\n" << err;
    EXPECT_NEAR(after.bottom, before.bottom, pixel) << what << "\n" << err;
    EXPECT_NEAR(after.top, before.top, pixel) << what << "\n" << err;
}

// A page of 40 × 30 m with a box on it.
bool WriteTripSite(const std::string& path) {
    return testing::WriteOnePageDocument(path, [](document::Document&, document::PageData& page) {
        document::ZukeiData box = testing::BoxFigure(15000, 10000, 25000, 16500, 0x0000FF);
        box.Lvl(2) = box.Takasa(2) = 3000;
        testing::AddFigure(page, box);
    });
}

// The plan zoomed in by two notches of the wheel off its centre, then its window and zoom.
const char* const kZoomIn =
    "wheel 120 0.4 0.6\nwait 200\nwheel 120 0.4 0.6\nwait 300\nmapping\nreport\n";

TEST(ViewTripsProgram, The3DViewGivesThePlanBackAsItWas) {
    if (!testing::OnX()) GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    const testing::ProgramHome home("plenova-trip3d");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteTripSite(path));
    const std::string err = home.runChecked(
        path,
        std::string("wait 300\ntop Dlg_Scrooll geometry\n") + kZoomIn +
            "tool 3D\nwait 2000\ntool 2D\nwait 500\nmapping\nreport\ntop Dlg_Scrooll geometry\n"
            "tool Save\nwait 300\n");
    const std::vector<Window> w = Windows(err);
    ASSERT_EQ(w.size(), 2u) << err;
    ExpectSameWindow(w[0], w[1], "after 3D and 2D", err);
    const std::vector<double> z = Zooms(err);
    ASSERT_EQ(z.size(), 2u) << err;
    EXPECT_GT(z[0], 100) << err;
    EXPECT_NEAR(z[1], z[0], 0.05) << err;

    // The scroll pad stands where it stood before the 3D view.
    static const std::regex pad("plenova: geometry Dlg_Scrooll frame (-?\\d+) (-?\\d+) (\\d+) (\\d+)");
    std::vector<QRect> frames;
    for (std::sregex_iterator it(err.begin(), err.end(), pad), end; it != end; ++it) {
        const std::smatch& m = *it;
        frames.emplace_back(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]));
    }
    ASSERT_EQ(frames.size(), 2u) << err;
    EXPECT_EQ(frames[1], frames[0]) << err;
}

TEST(ViewTripsProgram, AnElevationSheetGivesThePlanBackAsItWas) {
    const testing::ProgramHome home("plenova-tripelev");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteTripSite(path));
    // A new elevation sheet drawn on the plan and closed, then the zoom, then the sheet opened
    // and closed twice.
    std::string script = "wait 300\ntool Free\ntool SetMode_Ritsumen\n" + ClickAt(0.20, 0.80) +
                         "move 0.40 0.80\nwait 20\nmove 0.70 0.80\nwait 20\n" +
                         ClickAt(0.70, 0.80) + "wait 300\ntool SetRitsumenViewClose\nwait 500\n" +
                         kZoomIn;
    for (int trip = 0; trip < 2; ++trip)
        script += "tool SetRitsumenView\nwait 500\ntool SetRitsumenViewClose\nwait 500\n"
                  "mapping\nreport\n";
    const std::string err = home.runChecked(path, script + "tool Save\nwait 300\n");
    const std::vector<Window> w = Windows(err);
    ASSERT_EQ(w.size(), 3u) << err;
    ExpectSameWindow(w[0], w[1], "after the sheet", err);
    ExpectSameWindow(w[0], w[2], "after the sheet a second time", err);
    const std::vector<double> z = Zooms(err);
    ASSERT_EQ(z.size(), 3u) << err;
    EXPECT_GT(z[0], 100) << err;
    EXPECT_NEAR(z[1], z[0], 0.05) << err;
    EXPECT_NEAR(z[2], z[0], 0.05) << err;
}

TEST(ViewTripsProgram, UndoingTheGridsApplyKeepsThePlansWindow) {
    const testing::ProgramHome home("plenova-tripundo");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(WriteTripSite(path));
    // The grid over every object: the box's bottom offset takes 750 with 適用, the grid is
    // closed, and the change undone.
    const std::string err = home.runChecked(
        path, std::string("wait 300\n") + kZoomIn +
                  "modal set Check1_0\nmodal set Push_Kensaku\nmodal cell 0 12 750\n"
                  "modal press Command1_1\nmodal click Command1_2\n"
                  "tool ObjPropertySet\nwait 500\ntool Undo\nwait 500\nmapping\nreport\n"
                  "tool Save\nwait 300\n");
    const std::vector<Window> w = Windows(err);
    ASSERT_EQ(w.size(), 2u) << err;
    ExpectSameWindow(w[0], w[1], "after the undo", err);
    const std::vector<double> z = Zooms(err);
    ASSERT_EQ(z.size(), 2u) << err;
    EXPECT_GT(z[0], 100) << err;
    EXPECT_NEAR(z[1], z[0], 0.05) << err;
}

}  // namespace
}  // namespace plenova::app
