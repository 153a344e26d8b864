// The keys after a viewpoint is chosen in the walk-through window: each row chooses one as the
// user does, by a click through the X server (an entry of the viewpoint list, the tools that
// step through the list, the list editor's OK, deleting the current viewpoint), then types
// through the X server. The keys must walk the 3D view, once each, and leave the viewpoint
// list alone: Page Down neither moves the list to the next viewpoint nor jumps there, and
// letters do not land in the viewpoint's name. The viewpoints are made in the same run with the
// window's own tools.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>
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

// The walk camera of a "camera" report: eye and target.
struct Walk {
    double eye[3] = {}, target[3] = {};
};

// Reads on to the next "camera" report.
Walk NextCamera(LiveRun& run) {
    const std::smatch m = run.waitFor(
        "plenova: camera [^\\n]* eye (\\S+) (\\S+) (\\S+) target (\\S+) (\\S+) (\\S+)\\n", 20000);
    Walk w;
    if (m.empty()) {
        ADD_FAILURE() << "no camera report\n" << run.err();
        return w;
    }
    for (int i = 0; i < 3; ++i) {
        w.eye[i] = std::stod(m[1 + i]);
        w.target[i] = std::stod(m[4 + i]);
    }
    return w;
}

// The viewpoint list after the keys: the entry chosen and the text it shows.
void ExpectList(LiveRun& run, const std::string& index, const std::string& text) {
    const std::smatch i = run.waitFor("plenova: state dlgWalktrough/VpList ([^\\n]*)\\n");
    ASSERT_FALSE(i.empty()) << run.err();
    EXPECT_EQ(std::string(i[1]), index) << "the list moved to another viewpoint";
    const std::smatch t = run.waitFor("plenova: state dlgWalktrough/@QLineEdit ([^\\n]*)\\n");
    ASSERT_FALSE(t.empty()) << run.err();
    EXPECT_EQ(std::string(t[1]), text) << "the keys reached the viewpoint's name";
}

// One Page Down of the walk view: eye and target 500 mm back along the line of sight, at the
// same height.
void ExpectOneStepBack(const Walk& before, const Walk& after) {
    EXPECT_NEAR(std::hypot(after.eye[0] - before.eye[0], after.eye[1] - before.eye[1]), 500, 1);
    EXPECT_NEAR(after.eye[0] - before.eye[0], after.target[0] - before.target[0], 0.2);
    EXPECT_NEAR(after.eye[1] - before.eye[1], after.target[1] - before.target[1], 0.2);
    EXPECT_NEAR(after.eye[2], before.eye[2], 0.1);
    EXPECT_NEAR(after.target[2], before.target[2], 0.1);
    // Back, away from the target.
    const double fx = before.target[0] - before.eye[0], fy = before.target[1] - before.eye[1];
    EXPECT_LT(fx * (after.eye[0] - before.eye[0]) + fy * (after.eye[1] - before.eye[1]), 0);
}

// A way of choosing a viewpoint: the program's side (where the controls show, the answers of
// the dialogs it opens) and the controls the user clicks, in turn; the list's entry and text
// after it.
struct Choice {
    const char* name;
    std::string script;
    std::vector<std::string> clicks;
    std::string index, text;
};

TEST(WalkKeysProgram, TheKeysAfterChoosingAViewpointWalkTheViewAndLeaveTheList) {
    PLENOVA_SKIP_WITHOUT_X_CLICKS();
    const testing::ProgramHome home("plenova-walk-keys");
    const std::string path = (home.root / "walk.ZVQ").string();
    ASSERT_TRUE(
        testing::WriteOnePageDocument(path, [](document::Document&, document::PageData&) {}));

    // The walk view with two viewpoints made by the window's "次に追加" tool, "入口" and, after a
    // pan of the walk camera with the right button, "奥" behind it (the current one).
    const std::string setUp =
        "tool 3D\ntool WalkthroughView\nplaced\n"
        "answer 入口\ntop dlgWalktrough click After\nawait state dlgWalktrough/VpList = 0\n"
        "at press 2 0.5 0.5\nat move 0.5 0.45\nat move 0.5 0.4\nat release 2 0.5 0.4\n"
        "answer 奥\ntop dlgWalktrough click After\nawait state dlgWalktrough/VpList = 1\n";
    // Each choice shows another name in the list than the one before it.
    const std::vector<Choice> choices = {
        // The list opened by its arrow, its entry clicked.
        {"the viewpoint list",
         "where dlgWalktrough/VpList arrow\nawait state dlgWalktrough/VpList = 1 open\n"
         "where dlgWalktrough/VpList 0\n",
         {"dlgWalktrough/VpList arrow", "dlgWalktrough/VpList 0"},
         "0",
         "入口"},
        {"次に移動", "where dlgWalktrough/Down\n", {"dlgWalktrough/Down"}, "1", "奥"},
        {"前に移動", "where dlgWalktrough/Up\n", {"dlgWalktrough/Up"}, "0", "入口"},
        // The first viewpoint renamed in the editor; its OK chooses the list's first entry.
        {"視点リスト編集: OK",
         "modal set Grd1 0 1 玄関\nmodal click OK\nwhere dlgWalktrough/EdltList\n",
         {"dlgWalktrough/EdltList"},
         "0",
         "玄関"},
        // The current one, the first, deleted: the one behind it moves up and is chosen.
        {"削除: OK",
         "modal box ok\nwhere dlgWalktrough/Delete\n",
         {"dlgWalktrough/Delete"},
         "0",
         "奥"},
    };
    // Per choice: once its name shows in the list and the 3D view has the keys, Page Down; then
    // "xy" and Page Down (which tells that the letters have been handled).
    const std::string keys =
        "await focus = frmMain View3D\ncamera\nawait camera\n"
        "state dlgWalktrough/VpList\nstate dlgWalktrough/@QLineEdit\n"
        "camera\nawait camera\nstate dlgWalktrough/VpList\nstate dlgWalktrough/@QLineEdit\n";
    std::string script = setUp;
    for (const Choice& c : choices)
        script += std::string("mark ") + c.name + "\n" + c.script +
                  "await state dlgWalktrough/@QLineEdit = " + c.text + "\n" + keys;
    LiveRun run(home, path, script + "mark end\nmodal box no\n");
    ASSERT_TRUE(run.started());
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(run.waitFor("plenova: mark " + Literal(c.name) + "\\n").empty()) << run.err();
        for (const std::string& control : c.clicks) ClickReported(run, control);
        ASSERT_FALSE(
            run.waitFor("plenova: state dlgWalktrough/@QLineEdit " + Literal(c.text) + "\\n")
                .empty())
            << run.err();
        const std::smatch focus = run.waitFor("plenova: focus ([^\\n]*)\\n");
        ASSERT_FALSE(focus.empty()) << run.err();
        EXPECT_EQ(std::string(focus[1]), "frmMain View3D") << "the keys stay in the walk window";

        const Walk chosen = NextCamera(run);
        ASSERT_TRUE(XKeys("key", {"Next"})) << "xdotool failed";
        ExpectOneStepBack(chosen, NextCamera(run));
        ExpectList(run, c.index, c.text);

        const Walk stepped = NextCamera(run);
        ASSERT_TRUE(XKeys("type", {"xy"})) << "xdotool failed";
        ASSERT_TRUE(XKeys("key", {"Next"})) << "xdotool failed";
        ExpectOneStepBack(stepped, NextCamera(run));
        ExpectList(run, c.index, c.text);
    }
    ASSERT_FALSE(run.waitFor("plenova: mark end\\n").empty()) << run.err();
    run.finish();
}

}  // namespace
}  // namespace plenova::app
