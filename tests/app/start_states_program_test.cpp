// The settings the program starts with, as its tools show them in the real window: the rounding
// of the input, the eraser's width, the arrows and the scaffold editor's switch show checked on
// their tools once the start dialog's new page is up; and the scaffold editor, whose switch is
// on at start, opens on the first new scaffold drawn with clicks on the plan, while a click on
// the switch's tool (at its pixels) turns it off and on for the very next scaffold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_harness.h"

namespace plenova::app {
namespace {

// The start dialog's new black page, without measuring its real size first.
constexpr char kNewPage[] =
    "modal set SSTab1 0\nmodal press 黒(&B)\nmodal press 最初に実寸を計測する\n"
    "modal click PushOK\nstarted\nwait 300\n";

// A left click at a point of the main window's inside (fractions, "+N" pixels on).
std::string ClickInWindow(const std::string& x, const std::string& y) {
    return "at move " + x + " " + y + "\nat press 1 " + x + " " + y + "\nat release 1 " + x + " " +
           y + "\nwait 100\n";
}

// A scaffold of two clicks 200 pixels apart at the height `y` of the window's inside.
std::string DrawScaffold(const std::string& y) {
    return ClickInWindow("0.35", y) + ClickInWindow("0.35+200", y) + "wait 300\n";
}

TEST(StartStatesProgram, ToolsShowTheSettingsOfTheStart) {
    struct Case {
        const char* tool;
        const char* shows;  // what "checked" reports
    };
    const std::vector<Case> cases = {
        // The rounding is orthogonal.
        {"Rect", "action=1 button=1"},
        {"Free", "action=0 button=0"},
        {"Angle", "action=0 button=0"},
        // The eraser's width is the middle one (500), its band hidden until the eraser is chosen.
        {"EraserWidth2", "action=1 button=none"},
        {"EraserWidth1", "action=0 button=none"},
        // Lines start without arrow heads, the heads of the middle size (800).
        {"Set_ShowArrow0", "action=1"},
        {"Set_ArrowSize2", "action=1"},
        {"Set_ArrowSize1", "action=0"},
        // The scaffold editor opens on new scaffolds.
        {"ShowAshibaRitsumen", "action=1 button=none"},
        // The line tool is the first input tool; background pictures are shown.
        {"SetMode_Line", "action=1 button=1"},
        {"ShowHaikeiSw", "action=1"},
    };
    std::string script = kNewPage;
    for (const Case& c : cases) script += std::string("checked ") + c.tool + "\n";
    const testing::ProgramHome home("plenova-start-states");
    const testing::ProgramResult r = home.run({}, script);
    ASSERT_TRUE(r.finished) << r.err;
    for (const Case& c : cases)
        EXPECT_NE(r.err.find(std::string("plenova: checked ") + c.tool + " " + c.shows),
                  std::string::npos)
            << c.tool << "\n"
            << r.err;
}

TEST(StartStatesProgram, NewScaffoldsOpenTheEditorWhileItsSwitchIsOn) {
    const std::string editor = "title 足場立面";
    const std::string script =
        std::string(kNewPage) +
        // The scaffold tool; the editor of the first scaffold is confirmed.
        "at tool SetMode_Ashiba\nwait 300\n"
        "modal report\nmodal click Command2_1\nmark first\n" +
        DrawScaffold("0.45") +
        // The switch clicked off: the next scaffold is made without the editor.
        "mark second\nat tool ShowAshibaRitsumen\nwait 200\nchecked ShowAshibaRitsumen\n" +
        DrawScaffold("0.6") +
        // And on again: the editor opens on the next one.
        "modal report\nmodal click Command2_1\nat tool ShowAshibaRitsumen\nwait 200\n"
        "checked ShowAshibaRitsumen\nmark third\n" +
        DrawScaffold("0.75") + "counts\n";
    const testing::ProgramHome home("plenova-start-scaffold");
    const testing::ProgramResult r = home.run({}, script);
    ASSERT_TRUE(r.finished) << r.err;
    const std::string& err = r.err;
    // Every click reached its tool or the plan.
    EXPECT_EQ(err.find("not shown"), std::string::npos) << err;
    EXPECT_NE(err.find("at tool SetMode_Ashiba"), std::string::npos) << err;
    const auto first = err.find("plenova: mark first");
    const auto second = err.find("plenova: mark second");
    const auto third = err.find("plenova: mark third");
    ASSERT_NE(first, std::string::npos) << err;
    ASSERT_NE(second, std::string::npos) << err;
    ASSERT_NE(third, std::string::npos) << err;
    auto editorBetween = [&](std::size_t from, std::size_t to) {
        const auto at = err.find(editor, from);
        return at != std::string::npos && at < to;
    };
    EXPECT_TRUE(editorBetween(first, second)) << err;
    EXPECT_FALSE(editorBetween(second, third)) << err;
    EXPECT_TRUE(editorBetween(third, err.size())) << err;
    EXPECT_NE(err.find("checked ShowAshibaRitsumen action=0 button=0"), std::string::npos) << err;
    EXPECT_NE(err.find("checked ShowAshibaRitsumen action=1 button=1"), std::string::npos) << err;
    EXPECT_NE(err.find("objects ZU=0 MC=0 AS=3"), std::string::npos) << err;
}

}  // namespace
}  // namespace plenova::app
