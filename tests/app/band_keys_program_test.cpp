// The keys after an entry is chosen in a combo box of a floating band: the machine band
// ("クレーン": kind, model, boom length, outrigger width) floats over the plan while the machine
// tool is on, the scaffold band ("建枠") while the scaffold tool is. Each row opens the combo's
// list by a click on its arrow through the X server and clicks an entry, as the user does, then
// presses Space through the X server. The plan must take the key (it zooms in at the pointer)
// and the combo must be left alone (Space in the band would open its list again).

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <regex>
#include <string>
#include <vector>

#include "live_run.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

using testing::ClickReported;
using testing::Literal;
using testing::LiveRun;
using testing::XKeys;

// A combo of a floating band, the tool that makes the band float, the entry the combo shows
// and the entry clicked.
struct BandChoice {
    const char* name;
    const char* tool;
    const char* combo;
    const char* shown;
    const char* entry;
};

// Reads on to the next "report" line and gives its zoom.
std::string NextZoom(LiveRun& run) {
    const std::smatch m = run.waitFor("plenova: input selected=\\S+ zoom=(\\S+)\\n");
    if (m.empty()) {
        ADD_FAILURE() << "no input report\n" << run.err();
        return {};
    }
    return m[1];
}

TEST(BandKeysProgram, TheKeysAfterAChoiceInAFloatingBandGoToThePlan) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-band-keys");
    const std::string path = (home.root / "band.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));

    // The rough-terrain crane's rows first (its outrigger row shows only for that kind), then
    // another kind, then the scaffold band.
    const std::vector<BandChoice> choices = {
        {"アウトリガー幅", "SetMode_Machine", "OutLiger", "0", "1"},
        {"ブーム長さ", "SetMode_Machine", "BoomLength", "0", "1"},
        {"機種", "SetMode_Machine", "MacKisyu", "0", "1"},
        {"種別", "SetMode_Machine", "MacSyubetsu", "0", "1"},
        {"建枠 幅", "SetMode_Ashiba", "TatewakuWidth", "0", "1"},
        {"建枠 段数", "SetMode_Ashiba", "TatewakuDansu", "9", "10"},
    };
    // The pointer over the plan's middle first: the bands open at its height, and Space zooms
    // in at it. Per row: the band floats, the list opens at the click on its arrow, the entry
    // clicked is chosen; once the plan has the keys (or after a while), Space; then the zoom, the
    // combo and the keys' window, and the combo's list closed before the next row (in the band,
    // Space opens it again: the test closes it with Escape).
    std::string script = "at move 0.5 0.5\n";
    for (const BandChoice& c : choices) {
        const std::string combo = std::string("tool:") + c.combo;
        script += std::string("tool ") + c.tool + "\nplaced\nmark " + c.name + "\n";
        script += "where " + combo + " arrow\nawait state " + combo + " = " + c.shown + " open\n";
        script +=
            "where " + combo + " " + c.entry + "\nawait state " + combo + " = " + c.entry + "\n";
        script += std::string("await focus = frmMain Plan\nreport\nmark keys ") + c.name + "\n";
        script += "nextpaint\nreport\nstate " + combo + "\nfocus\n";
        script += "await state " + combo + " = " + c.entry + "\n";
    }
    LiveRun run(home, path, script + "mark end\nmodal box no\n");
    ASSERT_TRUE(run.started());
    for (const BandChoice& c : choices) {
        SCOPED_TRACE(c.name);
        const std::string combo = std::string("tool:") + c.combo;
        ASSERT_FALSE(run.waitFor("plenova: mark " + Literal(c.name) + "\\n").empty()) << run.err();
        ClickReported(run, combo + " arrow");
        ClickReported(run, combo + " " + c.entry);
        const std::string before = NextZoom(run);
        ASSERT_FALSE(run.waitFor("plenova: mark keys " + Literal(c.name) + "\\n").empty())
            << run.err();
        ASSERT_TRUE(XKeys("key", {"space"})) << "xdotool failed";
        const std::string after = NextZoom(run);
        EXPECT_NE(after, before) << "the plan did not take the key";
        const std::smatch state = run.waitFor("plenova: state " + Literal(combo) + " ([^\\n]*)\\n");
        ASSERT_FALSE(state.empty()) << run.err();
        EXPECT_EQ(std::string(state[1]), c.entry) << "the key reached the band's combo\n"
                                                  << run.err();
        const std::smatch focus = run.waitFor("plenova: focus ([^\\n]*)\\n");
        ASSERT_FALSE(focus.empty()) << run.err();
        EXPECT_EQ(std::string(focus[1]).rfind("frmMain ", 0), 0u) << "the keys stay in the band";
        // A list the key opened again is closed, as the user would, before the next row.
        if (std::string(state[1]).find(" open") != std::string::npos)
            ASSERT_TRUE(XKeys("key", {"Escape"})) << "xdotool failed";
    }
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish();
}

// The anti-aliasing combo of the 3D view's band: after an entry is chosen by clicks through the
// X server, the Down key typed through the X server turns the 3D view (the camera moves) and
// leaves the combo on the chosen entry (in the combo, Down would go on to the next level).
TEST(BandKeysProgram, TheKeysAfterChoosingAnAntiAliasingLevelGoToThe3DView) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-band-keys");
    const std::string path = (home.root / "band.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));
    const std::string combo = "tool:View_3D_AntiA";
    LiveRun run(home, path,
                "tool 3D\nplaced\nnextframe\nmark choose\nwhere " + combo + " arrow\n" +
                    "await state " + combo + " = 0 open\nwhere " + combo + " 2\n" + "await state " +
                    combo + " = 2\nawait focus = frmMain View3D\ncamera\n" +
                    "mark keys\nawait camera\nstate " + combo + "\nfocus\nmark end\n" +
                    "modal box no\n");
    ASSERT_TRUE(run.started());
    ASSERT_FALSE(run.waitFor("plenova: mark choose\\n").empty()) << run.err();
    ClickReported(run, combo + " arrow");
    ClickReported(run, combo + " 2");
    const std::smatch before = run.waitFor("plenova: camera ([^\\n]*)\\n");
    ASSERT_FALSE(before.empty()) << run.err();
    const std::string chosen = before[1];
    ASSERT_FALSE(run.waitFor("plenova: mark keys\\n").empty()) << run.err();
    ASSERT_TRUE(XKeys("key", {"Down"})) << "xdotool failed";
    const std::smatch after = run.waitFor("plenova: camera ([^\\n]*)\\n");
    ASSERT_FALSE(after.empty()) << run.err();
    EXPECT_NE(std::string(after[1]), chosen) << "the 3D view did not take the key";
    const std::smatch state = run.waitFor("plenova: state " + Literal(combo) + " ([^\\n]*)\\n");
    ASSERT_FALSE(state.empty()) << run.err();
    EXPECT_EQ(std::string(state[1]), "2") << "the key reached the anti-aliasing combo";
    const std::smatch focus = run.waitFor("plenova: focus ([^\\n]*)\\n");
    ASSERT_FALSE(focus.empty()) << run.err();
    EXPECT_EQ(std::string(focus[1]), "frmMain View3D");
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish();
}

}  // namespace
}  // namespace plenova::app
