// Every tool and menu entry that switches what the plan or the 3D view shows (names, hidden
// objects, the ground, machine names, the level section and its edges, anti-aliasing), clicked
// through the X server at its pixels, shows its change in the next picture the view draws (no
// Fit, no other redraw asked for) and shows its new state on its control; clicked again it
// brings back the picture of before. One run of the program serves every row: two boxes and a
// crane are drawn with their tools, one box is hidden with the hide tool, and the rows go
// through the plan, the orbit view and the walk view in turn.

#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "live_run.h"
#include "program_harness.h"

namespace plenova::app {
namespace {
namespace toggles {

namespace fs = std::filesystem;
using testing::ClickAt;
using testing::ClickReported;
using testing::LiveRun;
using testing::OnX;

// A region of a picture in fractions of its width and height.
struct Region {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
};

// Pixels where two pictures of one size differ clearly, inside `r`.
int DifferingIn(const QImage& a, const QImage& b, Region r = {}) {
    if (a.size() != b.size() || a.isNull()) return a.width() * a.height() + 1;
    int n = 0;
    const int x1 = int(r.x1 * a.width()), x2 = int(r.x2 * a.width());
    const int y1 = int(r.y1 * a.height()), y2 = int(r.y2 * a.height());
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) >
                 60;
        }
    return n;
}

enum class View { Plan, Orbit, Walk };

const char* NameOf(View v) {
    switch (v) {
        case View::Plan:
            return "plan";
        case View::Orbit:
            return "orbit";
        case View::Walk:
            return "walk";
    }
    return "";
}

// One tool in one view: the state its control shows after the first click and after the
// second (a switch: "checked", "unchecked"; a list box: its entry; empty: a command clicked
// once), the keys that choose in a list box's opened list, and where on the plan the change
// shows.
struct Row {
    View view;
    const char* tool;
    const char* on;
    const char* off;
    Region where = {};
    const char* keysOn = "";   // keys after the first click (a list box's list is open)
    const char* keysOff = "";  // keys after the second click
    bool back = true;          // the second click brings back the picture of before
    const char* heading = "";  // a menu entry: the heading of the menu bar that opens it
};

TEST(TogglesProgram, EverySwitchShowsInTheNextFrameOfEachView) {
    if (!OnX()) GTEST_SKIP() << "clicks through the X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
    const testing::ProgramHome home("plenova-toggles");
    const std::string path = (home.root / "site.ZVQ").string();
    {
        document::Document doc = document::NewDocument(40000, 30000);
        ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    // The box whose name label shows at its top, the box that is hidden, and the crane.
    const Region named{0.10, 0.10, 0.40, 0.45}, hidden{0.10, 0.55, 0.40, 0.90};
    const std::vector<Row> rows = {
        {View::Plan, "ViewObjName", "checked", "unchecked", named},
        {View::Plan, "HideObject", "", "", hidden},
        {View::Plan, "SetMode_Show", "checked", "unchecked", hidden},
        {View::Plan, "ShowHaikeiSw", "unchecked", "checked"},
        {View::Plan, "ShowHaikeiSw", "unchecked", "checked", {}, "", "", true, "mnuHaikei"},
        {View::Orbit, "ViewMcnName", "checked", "unchecked"},
        {View::Orbit, "ShowHaikeiSw", "unchecked", "checked"},
        // A level section at mid height, switched off and on, its edges cut or not.
        {View::Orbit, "ClippingLevelInput", "", ""},
        {View::Orbit, "ClippingOnOff", "checked", "unchecked"},
        {View::Orbit, "ClippingEdgeSw", "checked", "unchecked"},
        // Anti-aliasing chosen draws the anti-aliased frame; chosen off, the view keeps the
        // frame it shows until it draws again (so it comes last in its view).
        {View::Orbit, "View_3D_AntiA", "1", "0", {}, "Down Return", "Up Return", false},
        {View::Walk, "ViewMcnName", "checked", "unchecked"},
        {View::Walk, "ShowHaikeiSw", "unchecked", "checked"},
        {View::Walk, "ClippingOnOff", "checked", "unchecked"},
        {View::Walk, "ClippingEdgeSw", "checked", "unchecked"},
        {View::Walk, "View_3D_AntiA", "1", "0", {}, "Down Return", "Up Return", false},
    };
    std::string script = "wait 300\ntool Free\n";
    // A box, a second box, and a rough-terrain crane (centre, body direction, boom direction).
    script += "tool SetMode_Box\n" + ClickAt(0.15, 0.20) + "move 0.25 0.30\nwait 20\n" +
              ClickAt(0.35, 0.40);
    script += "tool SetMode_Box\n" + ClickAt(0.15, 0.60) + "move 0.25 0.70\nwait 20\n" +
              ClickAt(0.35, 0.80);
    script += "tool SetMode_Machine\n" + ClickAt(0.70, 0.60) + "move 0.75 0.60\n" +
              ClickAt(0.80, 0.60) + "move 0.70 0.55\n" + ClickAt(0.70, 0.50);
    // The second box alone selected, for the hide tool.
    script += "wait 300\ncounts\ntool SetMode_Mark\nwait 200\n" + ClickAt(0.05, 0.05) +
              ClickAt(0.15, 0.70) + "wait 300\nreport\n";
    View shown = View::Plan;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.view != shown) {
            script += r.view == View::Orbit ? "tool Free\ntool 3D\n" : "tool WalkthroughView\n";
            shown = r.view;
        }
        const std::string stem = (home.root / ("row" + std::to_string(i))).string();
        const std::string grab = r.view == View::Plan ? "grab " : "top frmMain/View3D grab ";
        // Waits for the view's next picture, drawn as the program draws it after the click.
        const std::string wait = r.view == View::Plan ? "nextpaint\n" : "nextframe\n";
        const std::string tool = std::string("tool:") + r.tool;
        // The click: on the tool's button, or on the menu entry once its menu is open.
        const std::string click =
            *r.heading ? std::string("where menu:") + r.heading + "\nwhere menu:" + r.tool + "\n"
                       : "where " + tool + "\n";
        // The plan's picture of before once what the last row changed has taken its place (a
        // band the cleared selection hid gives the plan its room back after the repaint).
        const std::string settle = r.view == View::Plan ? "repaint\n" : "";
        script += "mark row " + std::to_string(i) + "\n" + settle + grab + stem + "-0.png\n";
        script += click + wait;
        if (*r.on) script += "await state " + tool + " = " + r.on + "\n";
        script += grab + stem + "-1.png\n";
        if (*r.off) {
            // (Anti-aliasing chosen off draws nothing new: the view keeps its frame.)
            script += click + (r.back ? wait : "") + "await state " + tool + " = " + r.off + "\n" +
                      grab + stem + "-2.png\n";
        }
    }
    script += "mark end\ntool ModelView\ntool 2D\ntool Save\nwait 300\n";

    LiveRun run(home, path, script);
    ASSERT_TRUE(run.started());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(NameOf(rows[i].view)) + " " + rows[i].tool);
        const Row& r = rows[i];
        const auto click = [&run, &r] {
            if (*r.heading) {
                ClickReported(run, std::string("menu:") + r.heading);
                ClickReported(run, std::string("menu:") + r.tool);
            } else {
                ClickReported(run, std::string("tool:") + r.tool);
            }
        };
        click();
        if (*r.keysOn) ASSERT_TRUE(testing::XKeys("key", QString(r.keysOn).split(' ')));
        if (!*r.off) continue;
        click();
        if (*r.keysOff) ASSERT_TRUE(testing::XKeys("key", QString(r.keysOff).split(' ')));
    }
    ASSERT_FALSE(run.waitFor("plenova: mark end\n", 120000).empty()) << run.err();
    const std::string err = run.finish();
    EXPECT_EQ(run.exitCode(), 0) << err;
    ASSERT_NE(err.find("plenova: objects ZU=2 MC=1 "), std::string::npos) << err;
    ASSERT_NE(err.find("plenova: input selected=1 "), std::string::npos) << err;

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(std::string(NameOf(r.view)) + " " + r.heading + " " + r.tool);
        const std::string from = "plenova: mark row " + std::to_string(i) + "\n";
        const std::size_t at = err.find(from);
        ASSERT_NE(at, std::string::npos) << err;
        const std::size_t to = err.find("plenova: mark ", at + from.size());
        const std::string part = err.substr(at, to - at);
        const std::string tool = std::string("tool:") + r.tool;
        // The button shows the new state, and (3D) the view drew a frame after each click.
        for (const char* want : {r.on, r.off}) {
            if (*want) {
                EXPECT_NE(part.find("plenova: state " + tool + " " + want + "\n"),
                          std::string::npos)
                    << part;
            }
        }
        EXPECT_EQ(
            part.find(r.view == View::Plan ? "plenova: nextpaint none" : "plenova: nextframe none"),
            std::string::npos)
            << part;
        const std::string stem = (home.root / ("row" + std::to_string(i))).string();
        const QImage before(QString::fromStdString(stem + "-0.png"));
        const QImage changed(QString::fromStdString(stem + "-1.png"));
        ASSERT_FALSE(before.isNull() || changed.isNull()) << part;
        // The change shows where its objects are, at once.
        EXPECT_GT(DifferingIn(before, changed, r.where), 20) << part;
        if (*r.off && r.back) {
            const QImage back(QString::fromStdString(stem + "-2.png"));
            ASSERT_FALSE(back.isNull()) << part;
            EXPECT_LT(DifferingIn(before, back), 5)
                << before.width() << "x" << before.height() << " then " << back.width() << "x"
                << back.height() << "\n"
                << part;
        }
    }
}

}  // namespace toggles
}  // namespace
}  // namespace plenova::app
