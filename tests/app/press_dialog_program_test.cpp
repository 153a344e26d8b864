// A press on the plan whose tool opens a dialog: the user answers the dialog, and what it set up
// is still there afterwards, however long the button was held. With the pitch-copy tool a click
// on a circle opens the pitch-copy dialog; after its OK the copies follow the mouse, and a click
// there asks for their number (the copies the preview showed) and makes them. Each row clicks
// through the X server as a user does: quickly (the button comes up before the dialog shows, so
// its release reaches the plan only once the dialog has closed), or held until the dialog shows
// and let go over it. The circle is drawn with its tool and the tool is clicked at its pixels;
// one run of the program serves every row. And the other way round: the slope's second click
// opens the slope dialog and ends the slope input, whose release never comes to the plan; the
// next drag works.

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QStringList>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ClickAt;
using testing::Literal;
using testing::LiveRun;
using testing::OnX;
using testing::XDoTool;

// One click on the circle with the pitch-copy tool.
struct Row {
    const char* name;
    bool held;      // the button is let go while the dialog shows (else before it shows)
    int direction;  // the copies go to the right (1) or to the left (-1) of the circle
};

// The pitch the dialog offers at first (mm), and how many pitches the mouse moves after OK.
constexpr double kPitch = 5000;
constexpr int kPitches = 3;

TEST(PressDialogProgram, PitchCopyToolClickedKeepsWhatItsDialogArmed) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-press-dialog");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    const std::vector<Row> rows = {
        {"a quick click", false, 1},
        {"the button held until the dialog shows", true, -1},
    };
    const std::string pitchDialog = "plenova::dialogs::DlgVPitchCopy[ピッチコピー]/Command1_0";
    // A small circle in the middle of the plan, drawn with its tool; the plan's scale and where
    // its middle shows on the screen; then the pitch-copy tool clicked at its pixels.
    std::string script = "wait 300\ntool Free\ntool SetMode_Circle\n" + ClickAt(0.5, 0.5) +
                         ClickAt(0.508, 0.5) + "wait 100\ncounts\nmapping\nwhere main/Plan\n" +
                         "at tool SetMode_PitchCopy\nwait 100\n";
    int objects = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        objects += kPitches;
        const std::string n = std::to_string(i);
        // The dialog's OK is clicked by the test; the number box that the click after the
        // move opens shows the copies the preview showed, and is confirmed.
        script += "modal where Command1_0\nmodal await text Text1 = " + std::to_string(kPitches) +
                  "\nmodal click OK\nmark row " + n + "\n";
        // The dialog shows and closes again.
        script += "await state " + pitchDialog + " = unchecked\nawait state " + pitchDialog +
                  " = none\nmark answered " + n + "\nawait counts ZU=" + std::to_string(objects) +
                  "\n";
    }
    LiveRun run(home, path, script + "mark end\nwait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: objects ZU=1 ").empty()) << run.err();
    const std::smatch mapping = run.waitFor(
        "plenova: mapping (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) plan -?\\d+ -?\\d+ "
        "(\\d+) (\\d+)\\n");
    ASSERT_FALSE(mapping.empty()) << run.err();
    const double mmPerPixel =
        std::fabs(std::stod(mapping[3]) - std::stod(mapping[1])) / std::stod(mapping[5]);
    const std::smatch middle = run.waitFor("plenova: where main/Plan (-?\\d+) (-?\\d+)\\n");
    ASSERT_FALSE(middle.empty()) << run.err();
    const int cx = std::stoi(middle[1]), cy = std::stoi(middle[2]);
    const int step = static_cast<int>(std::lround(kPitches * kPitch / mmPerPixel));
    ASSERT_LT(step, std::stoi(mapping[5]) / 2) << "the copies do not fit on the plan";
    const QString x = QString::number(cx), y = QString::number(cy);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.name);
        const std::string n = std::to_string(i);
        ASSERT_FALSE(run.waitFor("plenova: mark row " + n + "\\n").empty()) << run.err();
        // The press on the circle, and its release before the dialog shows or over it.
        QStringList press = {"mousemove", "--sync", x, y, "sleep", "0.05", "mousedown", "1"};
        if (!r.held)
            press << "sleep"
                  << "0.1"
                  << "mouseup"
                  << "1";
        ASSERT_TRUE(XDoTool(press)) << "xdotool failed";
        const std::smatch ok = run.waitFor("plenova: where Command1_0 (-?\\d+) (-?\\d+)\\n");
        ASSERT_FALSE(ok.empty()) << "no pitch-copy dialog\n" << run.err();
        if (r.held) ASSERT_TRUE(XDoTool({"mouseup", "1"})) << "xdotool failed";
        ASSERT_TRUE(testing::XClick(std::stoi(ok[1]), std::stoi(ok[2])));
        ASSERT_FALSE(run.waitFor("plenova: mark answered " + n + "\\n").empty()) << run.err();
        // The mouse goes three pitches away (the copies follow it), and clicks there.
        const QString to = QString::number(cx + r.direction * step);
        ASSERT_TRUE(XDoTool({"mousemove", "--sync", QString::number(cx + r.direction * step / 2), y,
                             "sleep", "0.05", "mousemove", "--sync", to, y}))
            << "xdotool failed";
        ASSERT_TRUE(testing::XClick(to.toInt(), cy));
        // The number box offers the copies of the preview, and its OK makes them.
        const std::smatch offered = run.waitFor("plenova: text Text1 = ([^\\n]*)\\n");
        EXPECT_FALSE(offered.empty()) << "no number box after the drag\n" << run.err();
        if (!offered.empty()) EXPECT_EQ(offered[1], std::to_string(kPitches)) << run.err();
        const std::smatch counts = run.waitFor("plenova: objects (ZU=\\d+) ");
        ASSERT_FALSE(counts.empty()) << run.err();
        ASSERT_EQ(counts[1], "ZU=" + std::to_string(1 + kPitches * (i + 1))) << run.err();
    }
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish();
}

// The slope of a box: its pop-up's slope tool, then the slope's second point clicked through the
// X server, which opens the slope dialog at once (here cancelled). The slope input is over: a Ctrl
// drag of the box right after it copies the box.
TEST(PressDialogProgram, AfterTheSlopesDialogTheNextDragWorks) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-press-slope");
    const std::string path = (home.root / "site.ZVQ").string();
    ASSERT_TRUE(testing::WriteOnePageDocument(
        path, [](document::Document& doc, document::PageData&) { doc.PlanBackColor = 0xFFFFFF; }));
    const std::string cancel = "dlgKoubai/Command1_0";
    // A box around the middle of the plan, drawn with its tool; where the middle shows.
    std::string script = "wait 300\ntool Free\ntool SetMode_Box\n" + ClickAt(0.45, 0.42) +
                         "move 0.5 0.5\nwait 20\n" + ClickAt(0.55, 0.58) +
                         "wait 100\ncounts\ntool SetMode_Mark\nwait 100\nwhere main/Plan\n";
    // The right click's pop-up chooses the slope tool; the slope dialog is cancelled.
    script += "modal menu 勾配設定(K)\nmodal key Escape\nmark slope\nawait state " + cancel +
              " = unchecked\nawait state " + cancel + " = none\nmark answered\nawait counts ZU=2\n";
    LiveRun run(home, path, script + "mark end\nwait 300\nmodal box no\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: objects ZU=1 ").empty()) << run.err();
    const std::smatch middle = run.waitFor("plenova: where main/Plan (-?\\d+) (-?\\d+)\\n");
    ASSERT_FALSE(middle.empty()) << run.err();
    const int cx = std::stoi(middle[1]), cy = std::stoi(middle[2]);
    const QString x = QString::number(cx), y = QString::number(cy);
    ASSERT_FALSE(run.waitFor("plenova: mark slope\\n").empty()) << run.err();
    // The right click on the box, its pop-up's slope tool, and the slope's second point.
    ASSERT_TRUE(XDoTool({"mousemove", "--sync", x, y, "sleep", "0.05", "click", "3"}));
    ASSERT_FALSE(run.waitFor("plenova: menu [^\\n]*\\n").empty()) << run.err();
    ASSERT_TRUE(testing::XClick(cx + 40, cy));
    ASSERT_FALSE(run.waitFor("plenova: state " + Literal(cancel) + " unchecked\\n").empty())
        << "no slope dialog\n"
        << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark answered\\n").empty()) << run.err();
    // The box chosen by a click, then pressed at another point of it (not a double click) with
    // Ctrl held, moved 60 and 120 pixels to the right and let go: a copy of it.
    ASSERT_TRUE(testing::XClick(cx - 30, cy));
    const QString drag =
        QStringLiteral(
            "keydown ctrl mousemove %1 %2 sleep 0.05 mousemove %3 %2 sleep 0.05 "
            "mousedown 1 sleep 0.1 mousemove --sync %4 %2 sleep 0.05 mousemove --sync "
            "%5 %2 sleep 0.05 mouseup 1 keyup ctrl")
            .arg(cx + 2)
            .arg(cy)
            .arg(cx)
            .arg(cx + 60)
            .arg(cx + 120);
    ASSERT_TRUE(XDoTool(drag.split(' '))) << "xdotool failed";
    const std::smatch counts = run.waitFor("plenova: objects (ZU=\\d+) ");
    ASSERT_FALSE(counts.empty()) << run.err();
    EXPECT_EQ(counts[1], "ZU=2") << run.err();
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish();
}

}  // namespace
}  // namespace plenova::app
