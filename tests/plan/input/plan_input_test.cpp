/*
 * Scripts presses, moves, releases, keys and wheel turns against a PlanInput and checks what they
 * leave in ws.input, the selection, the overlay log and the recording ports. Time passes only
 * through wait(), which advances the fake clock, so decisions that depend on elapsed time are
 * exact. Tests that begin in the middle of a drag write the edit modes, DragSw and the start point
 * themselves and then send the release. Edit operations are functions set through edits(), which
 * also registers them with the input. Some tests build a second PlanInput on the same workspace,
 * with ports that answer or record differently.
 */
#include "plan/input/plan_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "input_fixture.h"
#include "plan/input/popup_menus.h"
#include "platform/tool_model.h"
#include "shell/tool_catalogue.h"

namespace plenova::plan::input::testing {
namespace {

using fixture::PosBox;
using fixture::PosLine;
using fixture::PosPolyline;

constexpr double kBoxX = 9000, kBoxY = 2000;      // inside the fixture box
constexpr double kEmptyX = 6500, kEmptyY = 6000;  // nothing there
constexpr int L = P::kButtonLeft, R = P::kButtonRight, M = P::kButtonMiddle;

// Searches for a part of an entry, since entries also hold coordinates and colours. Needles for
// drawn texts include the quotes, so '拡大' does not match a longer text that merely contains the
// word.
bool Contains(const std::vector<std::string>& log, const std::string& needle) {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& s) { return s.find(needle) != std::string::npos; });
}

// ---- Chord, hold and click: by time and distance ----

struct PressCase {
    const char* name;
    // Runs on the fixture in its starting state. The results are read straight afterwards, so a
    // wait the script leaves unfinished shows up in pending.
    std::function<void(InputTest&)> script;
    std::string editMode;      // EditMode afterwards
    int16_t boxSelect;         // BoxSelectSw afterwards
    std::vector<int16_t> sel;  // selection afterwards
    PlanInput::Pending pending;
};

// The parameter is an index into PressCases(), which is why the test traces the row's name: the
// number alone would say little in a failure.
class PressTable : public InputTest, public ::testing::WithParamInterface<int> {};

// Built on the first call and kept, so the range that instantiates the suite and the tests
// themselves see one list, and a new row is picked up without another change.
const std::vector<PressCase>& PressCases() {
    static const std::vector<PressCase> cases = {
        {"quick click on an object selects it",
         [](InputTest& t) { t.click(kBoxX, kBoxY); },
         "",
         0,
         {PosBox},
         PlanInput::Pending::None},
        {"right within 0.2 s, both held to the end: zoom box",
         [](InputTest& t) {
             // The right button comes 100 ms after the left. The second wait brings the total to
             // 250 ms, past the 0.2 s at which a chord still held becomes a zoom box.
             t.press(kEmptyX, kEmptyY);
             t.wait(100);
             t.press(kEmptyX, kEmptyY, R);
             t.wait(150);
         },
         "Zoom",
         0,
         {},
         PlanInput::Pending::None},
        {"right reached, moved beyond 5 px: zoom box at once",
         [](InputTest& t) {
             // One pixel is 10 mm, so 60 mm is 6 pixels and beyond the limit of 5. No time passes
             // here: the distance alone decides.
             t.press(kEmptyX, kEmptyY);
             t.press(kEmptyX, kEmptyY, R);
             t.move(kEmptyX + 60, kEmptyY);
         },
         "Zoom",
         0,
         {},
         PlanInput::Pending::None},
        {"right reached then released before 0.2 s: no zoom, the hold is waited for",
         [](InputTest& t) {
             // Only the right button goes up. The left one is still held, so the press carries on
             // as a plain left press and waits for the 0.7 s of the hold.
             t.press(kEmptyX, kEmptyY);
             t.press(kEmptyX, kEmptyY, R);
             t.wait(50);
             t.release(kEmptyX, kEmptyY, R);
         },
         "",
         0,
         {},
         PlanInput::Pending::Hold},
        {"right pressed after 0.2 s: the waiting band gives way to a new chord",
         [](InputTest& t) {
             // After 250 ms the left press is past its chord wait. The late right press starts a
             // chord wait of its own, which the second 250 ms complete.
             t.press(kEmptyX, kEmptyY);
             t.wait(250);
             t.press(kEmptyX, kEmptyY, R);
             t.wait(250);
         },
         "Zoom",
         0,
         {},
         PlanInput::Pending::None},
        {"left held still 0.7 s on an object: selected by the hold",
         [](InputTest& t) {
             // The selection comes from the clock alone: there is no move and no release after the
             // press.
             t.press(kBoxX, kBoxY);
             t.wait(700);
         },
         "",
         0,
         {PosBox},
         PlanInput::Pending::None},
        {"left held 0.4 s: still waiting",
         [](InputTest& t) {
             // 400 ms lies between the end of the chord wait (0.2 s) and the end of the hold (0.7
             // s), so nothing is selected yet.
             t.press(kBoxX, kBoxY);
             t.wait(400);
         },
         "",
         0,
         {},
         PlanInput::Pending::Hold},
        {"moves within 5 px keep the wait",
         [](InputTest& t) {
             // 4 pixels along each axis are about 5.7 along the diagonal, yet the wait goes on:
             // the limit of 5 applies to each axis and not to the straight distance. At 100 ms the
             // chord is still open.
             t.press(kBoxX, kBoxY);
             t.move(kBoxX + 40, kBoxY - 40);
             t.wait(100);
         },
         "",
         0,
         {},
         PlanInput::Pending::Chord},
        {"a move beyond 5 px before the end starts the band on empty ground",
         [](InputTest& t) {
             // At 300 ms the press is waiting for the hold. The 6-pixel move ends that wait early
             // and, with no object under the press, sets BoxSelectSw.
             t.press(kEmptyX, kEmptyY);
             t.wait(300);
             t.move(kEmptyX + 60, kEmptyY);
         },
         "",
         -1,
         {},
         PlanInput::Pending::None},
        {"held still 0.7 s on empty ground: nothing",
         [](InputTest& t) {
             // The hold runs out with nothing under the pointer. The wait ends although the button
             // is still down, and no band is started.
             t.press(kEmptyX, kEmptyY);
             t.wait(700);
         },
         "",
         0,
         {},
         PlanInput::Pending::None},
        {"Ctrl press on empty ground starts no band",
         [](InputTest& t) {
             // With Ctrl there is no band even after a 10-pixel move, which without Ctrl would
             // start one, and no wait is left behind.
             t.press(kEmptyX, kEmptyY, L, P::kModCtrl);
             t.move(kEmptyX + 100, kEmptyY + 100, P::kModCtrl);
         },
         "",
         0,
         {},
         PlanInput::Pending::None},
    };
    return cases;
}

TEST_P(PressTable, DecidesByTimeAndDistance) {
    const PressCase& c = PressCases()[GetParam()];
    SCOPED_TRACE(c.name);
    c.script(*this);
    EXPECT_EQ(ws.input.EditMode, c.editMode);
    EXPECT_EQ(ws.input.BoxSelectSw, c.boxSelect);
    EXPECT_EQ(selected(), c.sel);
    EXPECT_EQ(in.pending(), c.pending);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressTable,
                         ::testing::Range(0, static_cast<int>(PressCases().size())));

// Follows a zoom box from the chord to its end: the box is anchored where the press was and counts
// as one click, the releases apply the zoom, and a settling pause follows.
TEST_F(InputTest, ZoomBoxStartsAtThePressPointAndZoomsOnRelease) {
    press(2000, 2000);
    press(2000, 2000, R);
    wait(200);
    ASSERT_EQ(ws.input.EditMode, "Zoom");
    EXPECT_EQ(ws.input.NowX, 2000);
    EXPECT_EQ(ws.input.ClickNum, 1);
    // Page extent 50000 × 30000: a box 25000 wide (and less than half as high) gives 200 %.
    move(27000, 6000);
    EXPECT_TRUE(Contains(overlayLog(), "'拡大'"));
    // Both buttons go up, the right one first. By the second release the zoom is applied, the edit
    // mode is empty and the settling pause runs; it ends 200 ms later.
    release(27000, 6000, R);
    release(27000, 6000);
    EXPECT_FLOAT_EQ(ws.ZoomPer, 200);
    EXPECT_EQ(ws.input.EditMode, "");
    EXPECT_EQ(in.pending(), PlanInput::Pending::Settle);
    wait(200);
    EXPECT_EQ(in.pending(), PlanInput::Pending::None);
}

// The direction of the drag chooses the action: towards the lower left, the badge reads フィット and
// the release sends the command Fit to the window. The recording ports merely note the command, so
// ZoomPer stays at 100. ZoomToolSw goes back to 0, so the tool serves for one drag.
TEST_F(InputTest, AZoomBoxTowardsTheLowerLeftFits) {
    ws.input.ZoomToolSw = -1;
    press(5000, 5000);
    move(4000, 4000);
    EXPECT_TRUE(Contains(overlayLog(), "'フィット'"));
    release(4000, 4000);
    EXPECT_EQ(ports.commands, std::vector<std::string>{"Fit"});
    EXPECT_EQ(ws.input.ZoomToolSw, 0);
    EXPECT_FLOAT_EQ(ws.ZoomPer, 100);
}

TEST_F(InputTest, SettleDropsPressesUntilTheButtonsAreUpAndAPauseHasPassed) {
    ws.input.ZoomToolSw = -1;
    press(1000, 1000);
    release(1000, 1000);  // a zoom box of no size: nothing, then the pause
    ASSERT_EQ(in.pending(), PlanInput::Pending::Settle);
    // This click falls into the pause and is dropped whole, its release included. Once 200 ms have
    // passed, the same click selects the box.
    press(kBoxX, kBoxY);
    release(kBoxX, kBoxY);
    EXPECT_TRUE(ws.SelectObjects.empty());
    wait(200);
    click(kBoxX, kBoxY);
    EXPECT_EQ(selected(), std::vector<int16_t>{PosBox});
}

// ---- Band selection and its modifiers ----

struct BandCase {
    // Modifiers held through the whole gesture, the draw-order positions selected beforehand, and
    // those expected afterwards in selection order. Shift appends, so an object selected earlier
    // stays in front.
    int mods;
    std::vector<int16_t> before;
    std::vector<int16_t> after;
};

class BandTable : public InputTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandTable, SelectsInTheBox) {
    for (int16_t p : GetParam().before) select({p});
    // A band around the box only (8000..10000 × 1000..3000).
    press(7800, 3200, L, GetParam().mods);
    // Too short to end the chord wait; it is the move far beyond 5 pixels that starts the band.
    wait(10);
    move(10200, 800, GetParam().mods);
    release(10200, 800, L, GetParam().mods);
    EXPECT_EQ(selected(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, BandTable,
    ::testing::Values(BandCase{0, {}, {PosBox}},                             // plain: the box
                      BandCase{0, {PosLine}, {PosBox}},                      // replaces
                      BandCase{P::kModShift, {PosLine}, {PosLine, PosBox}},  // Shift keeps
                      BandCase{P::kModShift, {PosBox}, {PosBox}},            // stays selected
                      BandCase{P::kModCtrl, {PosLine}, {PosLine}}));         // Ctrl: no band

// The release looks for a handle again at the pointer's position, without waiting for another
// move. The accepted numbers 51 to 54 are the box's corners, so a hit on its body (1) or an edge
// midpoint (55 to 58) would fail.
TEST_F(InputTest, AfterABandTheHandleUnderTheCursorIsFound) {
    // A band dragged up-left to down-right around the box, released just beyond its corner
    // (10000, 1000): that corner is under the cursor, the band's upper-right corner is not.
    press(7800, 3200);
    wait(10);
    move(10010, 990);
    release(10010, 990);
    ASSERT_EQ(selected(), std::vector<int16_t>{PosBox});
    EXPECT_EQ(ws.input.DrugObjSyu, "Box");
    EXPECT_GT(ws.input.DrugPointNo, 50);
    EXPECT_LE(ws.input.DrugPointNo, 54);
}

TEST_F(InputTest, TheBandIsDrawnOverThePageAndGoneAtTheRelease) {
    press(kEmptyX, kEmptyY);
    move(kEmptyX + 1000, kEmptyY - 500);
    move(kEmptyX + 2000, kEmptyY - 1000);
    // Each pass starts afresh: one band, 3 pixels wide, light red, from the press point.
    const auto log = overlayLog();
    // Two moves and still one entry: the second band replaces the first instead of being drawn
    // over it. The rectangle runs from the press point to the latest position, in plan units.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "rect 6500 6000 8500 5000 c=12632319");
    for (const auto& op : in.overlay().ops())
        if (op.kind == "rect") EXPECT_EQ(op.state.drawWidth, 3);
    release(kEmptyX + 2000, kEmptyY - 1000);
    EXPECT_TRUE(overlayLog().empty());
}

// ---- Handles, drags and their release ----

TEST_F(InputTest, HoverOverASelectedBodyShowsTheMoveHint) {
    // The hint belongs to a selected object: with the box selected first, the move finds its body,
    // which is point 1, and offers moving and copying with their keys.
    select({PosBox});
    move(kBoxX, kBoxY);
    EXPECT_EQ(ws.input.DrugPointNo, 1);
    EXPECT_EQ(in.hint(),
              "移動(ドラッグ)\r複写(Ctrl+ドラッグ)\r平行移動(Shift+ドラッグ)\r平行複写(Shift+Ctrl+"
              "ドラッグ)");
}

// armed is the operation in EditMode2 when the button goes up, mods the keys held at that moment,
// and committed the operation the edit function has to see.
struct ReleaseModCase {
    std::string armed;
    int mods;
    std::string committed;
};

class ReleaseModTable : public InputTest, public ::testing::WithParamInterface<ReleaseModCase> {};

TEST_P(ReleaseModTable, TheKeysAtTheReleaseSwitchTheOperation) {
    std::vector<std::string> seen;
    // EditMode2 has to be read inside the call, because the release clears it afterwards, as the
    // last check shows.
    edits().MoveObjectKetteiFn = [&](PlanInput& p, plenova::document::EntryKind, int32_t, float,
                                    float, float, float,
                                    bool) { seen.push_back(p.ws.input.EditMode2); };
    select({PosBox});
    // Puts the input into a drag that started at (9000, 2000). The release 500 mm away on both
    // axes is far beyond SnapDist (40 mm), so it counts as a drag and not as a click.
    ws.input.EditMode = "Box";
    ws.input.EditMode2 = GetParam().armed;
    ws.input.DragSw = -1;
    ws.input.NowX = 9000;
    ws.input.NowY = 2000;
    release(9500, 2500, L, GetParam().mods);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], GetParam().committed);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"AllObject_1"});
    EXPECT_EQ(ws.input.DragSw, 0);
    EXPECT_EQ(ws.input.EditMode2, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReleaseModTable,
    ::testing::Values(ReleaseModCase{"Elastic", P::kModCtrl, "Vertex"},
                      ReleaseModCase{"Vertex", 0, "Elastic"}, ReleaseModCase{"Copy", 0, "Move"},
                      ReleaseModCase{"V-Move", P::kModShift | P::kModCtrl, "V-Copy"},
                      ReleaseModCase{"V-Copy", P::kModShift, "V-Move"},
                      // Only those six: a move released with Shift+Ctrl stays a move.
                      ReleaseModCase{"Move", P::kModShift | P::kModCtrl, "Move"},
                      ReleaseModCase{"Elastic", P::kModShift, "Elastic"}));

// The full path of a drag: hovering finds the body, the held press arms the move, and the release
// first asks for an undo step and then moves the figure. The box's first point goes from X 8000 to
// 9000, and the selection survives the move.
TEST_F(InputTest, DraggingASelectedBodyMovesItWithOneUndoStep) {
    edits().MoveObjectKetteiFn = TranslateFigure;
    select({PosBox});
    move(kBoxX, kBoxY);
    press(kBoxX, kBoxY);
    wait(750);  // past the chord and the hold
    ASSERT_EQ(ws.input.DragSw, -1);
    EXPECT_EQ(ws.input.EditMode, "Box");
    EXPECT_EQ(ws.input.EditMode2, "Move");
    move(kBoxX + 1000, kBoxY);
    release(kBoxX + 1000, kBoxY);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"AllObject_1"});
    EXPECT_FLOAT_EQ(doc.curPage().Zu(5).X(1), 9000);
    EXPECT_EQ(selected(), std::vector<int16_t>{PosBox});
    EXPECT_EQ(ws.input.EditMode, "");
}

// A click inside a text's body selects it by the frame the text is laid out in at the current
// zoom; without a surface to measure on, the stored size stands in (here none is stored, so the
// frame is only the top edge and the click misses).
TEST_F(InputTest, AClickInATextsBodyHitsTheFrameMeasuredOnTheSurface) {
    // The click is 200 mm under the text's top edge at Y 8000. With a stored height of 0 only that
    // edge can be hit, and 200 mm is beyond SnapDist, so the first click misses.
    document::ZukeiData& text = doc.page(1).Zu(4);  // "ABC" from (1000,8000) towards (4000,8000)
    text.TextW = 0;
    text.TextH = 0;
    click(2500, 7800);
    EXPECT_TRUE(ws.SelectObjects.empty());

    platform::RecordingCanvas surface{1000, 800, 96};
    // Gives the surface the view's scale, with the larger Y at the top, so the frame it measures
    // is in the same plan units as the click.
    surface.setScale(ws.ScaleX1, ws.ScaleY2, ws.ScaleX2, ws.ScaleY1);
    ports.measuring = &surface;
    click(2500, 7800);
    ASSERT_EQ(ws.SelectObjects.size(), 1u);
    EXPECT_EQ(ws.SelectObjects[0].Kind, document::ObjectKind::Zukei);
    // ObjNo in a selection entry is the position in the draw order, whereas doc.page(1).Zu(4)
    // above uses the record number.
    EXPECT_EQ(ws.SelectObjects[0].ObjNo, fixture::PosText);
    EXPECT_EQ(text.TextH, 0) << "measuring for a hit test leaves the figure alone";
}

// The drag is armed by the hold, but the release is 20 mm from the press, less than SnapDist. So
// no undo step may be saved and the box has to stay at X 8000, still selected.
TEST_F(InputTest, APressAndReleaseOnASelectedObjectChangesNothing) {
    edits().MoveObjectKetteiFn = TranslateFigure;
    select({PosBox});
    move(kBoxX, kBoxY);
    press(kBoxX, kBoxY);
    wait(750);
    release(kBoxX + 20, kBoxY);  // within SnapDist: a click
    EXPECT_TRUE(ports.undo.empty());
    EXPECT_FLOAT_EQ(doc.curPage().Zu(5).X(1), 8000);
    EXPECT_EQ(selected(), std::vector<int16_t>{PosBox});
}

// A right release does not complete the drag. It leaves DragSw set and raises ClickNum to 1, so
// the move goes on as a two-click input that has its base point.
TEST_F(InputTest, ARightReleaseDuringAnArmedDragKeepsItWithOneClick) {
    ws.input.SetMode = "Line";
    ws.input.EditMode = "Select";
    ws.input.EditMode2 = "Move";
    ws.input.DragSw = -1;
    release(100, 100, R);
    EXPECT_EQ(ws.input.DragSw, -1);
    EXPECT_EQ(ws.input.ClickNum, 1);
}

// ---- Transform tools ----

TEST_F(InputTest, TransformToolsArmOnTheClickedObjectAndShowTheirBadge) {
    // Ido_Copy_ModeSet receives the tool's name, once and for the click that finds an object. The
    // click on empty ground must not reach it. By the end the clicked object is selected and its
    // kind stands in EditObjSyu.
    std::vector<std::string> armed;
    edits().Ido_Copy_ModeSetFn = [&](PlanInput&, const std::string& t) { armed.push_back(t); };
    ws.input.SetMode = "Move";
    move(kEmptyX, kEmptyY);
    EXPECT_TRUE(Contains(overlayLog(), "'【移動】移動するオブジェクトの移動ポイントをクリック'"));
    click(kEmptyX, kEmptyY);  // empty ground: nothing
    EXPECT_TRUE(armed.empty());
    click(kBoxX, kBoxY);
    EXPECT_EQ(armed, std::vector<std::string>{"Move"});
    EXPECT_EQ(ws.input.EditObjSyu, plenova::document::ObjectKind::Zukei);
    EXPECT_EQ(selected(), std::vector<int16_t>{PosBox});
}

TEST_F(InputTest, TheFixedRotationsRotateAtOnceAndResetTheInput) {
    std::vector<float> angles;
    edits().Object_KaitenKakudoFn = [&](PlanInput&, float a) { angles.push_back(a); };
    // The three fixed tools pass the angle in their name, and KaitenKakudo passes 0. One click per
    // tool gives one call, and no drag is left armed behind it.
    for (const char* tool : {"Kaiten90", "Kaiten180", "Kaiten270", "KaitenKakudo"}) {
        ws.input.SetMode = tool;
        click(kBoxX, kBoxY);
    }
    EXPECT_EQ(angles, (std::vector<float>{90, 180, 270, 0}));
    EXPECT_EQ(ws.input.DragSw, 0);
}

// A press whose tool opens a dialog that arms a drag (the pitch copy): the release of that press
// belongs to the dialog's gesture and leaves the drag armed, however the press was decided (a
// quick release, the button held past the chord's wait or moved, a right press decided at once)
// and whenever the release comes after the dialog. The next press and release complete the drag.
struct PressDialogCase {
    const char* name;
    int button;
    // Runs between the press and its release, where the press is decided in different ways.
    // releaseDx moves the release to where the script left the pointer, so the release itself adds
    // no distance.
    std::function<void(InputTest&)> between;  // after the press, before its release
    double releaseDx = 0;                     // where the release comes, from the press point
};

class PressDialogTable : public InputTest, public ::testing::WithParamInterface<PressDialogCase> {};

TEST_P(PressDialogTable, TheReleaseKeepsWhatTheDialogArmed) {
    const PressDialogCase& c = GetParam();
    int dialogs = 0;
    edits().Pitch_CopyFn = [&](PlanInput& p) {
        // The pitch-copy dialog, confirmed: the drag from the clicked object is armed.
        ++dialogs;
        // The ports report how many modal dialogs have come up. Raising the count here, during the
        // press, is what a real dialog does, and it tells this press apart from one without a
        // dialog.
        ++ports.modals;
        p.ws.input.EditMode = "Select";
        p.ws.input.EditMode2 = "PitchCopy";
        p.ws.input.DragSw = -1;
        p.ws.input.ClickNum = 1;
    };
    ws.input.SetMode = "PitchCopy";
    press(kBoxX, kBoxY, c.button);
    c.between(*this);
    // This release belongs to the press that opened the dialog, so it must neither commit the drag
    // nor add a click. The mode, DragSw and the single click have to be as the dialog left them,
    // with no undo step.
    release(kBoxX + c.releaseDx, kBoxY, c.button);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(ws.input.EditMode2, "PitchCopy");
    EXPECT_EQ(ws.input.DragSw, -1);
    EXPECT_EQ(ws.input.ClickNum, 1);
    EXPECT_TRUE(ports.undo.empty());
    // The copies follow the mouse; a click there completes the drag (its undo step first).
    move(kBoxX + 3000, kBoxY);
    click(kBoxX + 3000, kBoxY);
    // Still one dialog: with the drag armed, the second press completes it and does not open the
    // pitch copy again, although SetMode has not changed.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"AllObject_1"});
    EXPECT_EQ(ws.input.DragSw, 0);
    EXPECT_EQ(ws.input.EditMode2, "");
}

// The rows differ in how the press is decided: no time at all, 250 ms (past the 0.2 s chord wait),
// a 100 mm move (10 pixels, beyond 5), and the right button. The row names become part of the test
// names, so they are limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressDialogTable,
    ::testing::Values(PressDialogCase{"QuickClick", L, [](InputTest&) {}},
                      PressDialogCase{"HeldPastTheChordWait", L, [](InputTest& t) { t.wait(250); }},
                      PressDialogCase{"MovedWhileHeld", L,
                                      [](InputTest& t) { t.move(kBoxX + 100, kBoxY); }, 100},
                      PressDialogCase{"RightPress", R, [](InputTest&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second click of a slope input asks for the slope and ends the input: its release, which
// comes after the slope dialog and completes nothing, finds nothing armed, and the next press
// on a selected object's body starts its drag.
TEST_F(InputTest, TheSlopesSecondClickEndsItsDragBeforeItsRelease) {
    int asked = 0;
    edits().Input_KoubaiFn = [&](PlanInput& p) {
        ++asked;
        ++ports.modals;  // the slope dialog
        // The operation ends the edit itself, still during the press. When the release arrives,
        // DragSw is already 0 and there is nothing left to commit.
        p.ws.input.endEdit();
    };
    // The state after the first click of the slope input: an armed drag, one click counted and its
    // point stored at index 1, where the click list begins.
    ws.input.EditMode = "Select";
    ws.input.EditMode2 = "SetKoubai";
    ws.input.DragSw = -1;
    ws.input.ClickNum = 1;
    ws.input.ClickX[1] = kBoxX;
    ws.input.ClickY[1] = kBoxY;
    click(kBoxX - 500, kBoxY);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ws.input.DragSw, 0);
    EXPECT_EQ(ws.input.EditMode, "");
    // Shows that no trace of the slope input remains: a release wrongly remembered from the dialog
    // would spoil this ordinary drag of the box.
    select({PosBox});
    move(kBoxX, kBoxY);
    press(kBoxX, kBoxY);
    wait(750);  // past the chord and the hold
    EXPECT_EQ(ws.input.DragSw, -1);
    EXPECT_EQ(ws.input.EditMode, "Box");
    EXPECT_EQ(ws.input.EditMode2, "Move");
}

// ---- Keys ----

struct EscCase {
    const char* setMode;
    int16_t clickNum;
    const char* editMode;
    bool selection;
    // Afterwards:
    std::vector<std::string> commands;
    // The 2 marks the expected value of the field without it. The commands are those handed to the
    // window, which the recording ports store without acting on them.
    int16_t clickNum2;
    bool selection2;
};

// Escape does one thing at a time. An input in progress is ended and the selection left alone, as
// in the last row; the selection is cleared when nothing is in progress. In each row ClickNum and
// DragSw end at 0.
class EscTable : public InputTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscTable, EscRules) {
    const EscCase& c = GetParam();
    ws.input.SetMode = c.setMode;
    ws.input.ClickNum = c.clickNum;
    ws.input.EditMode = c.editMode;
    if (c.selection) select({PosBox});
    keyDown(P::kKeyEscape);
    EXPECT_EQ(ports.commands, c.commands);
    EXPECT_EQ(ws.input.ClickNum, c.clickNum2);
    EXPECT_EQ(!ws.SelectObjects.empty(), c.selection2);
    EXPECT_EQ(ws.input.DragSw, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, EscTable,
                         ::testing::Values(
                             // A two-click move with its base point: aborted, the Move tool stays.
                             EscCase{"Move", 1, "Select", false, {}, 0, false},
                             // The Move tool idle: the line tool.
                             EscCase{"Move", 0, "", false, {"SetMode_Line"}, 0, false},
                             // In the middle of a measurement: the line tool.
                             EscCase{"Gage", 1, "", false, {"SetMode_Line"}, 0, false},
                             // No input in progress and a selection: cleared.
                             EscCase{"Mark", 0, "", true, {}, 0, false},
                             // A polyline in progress: aborted, the selection is left.
                             EscCase{"Lines", 3, "", true, {}, 0, true}));

// Half a pixel is 5 mm in this view: Right takes the line from X 1000 to 1005 and the box from
// 8000 to 8005, and Down takes Y from 1000 to 995, since Y grows upwards. Each key press saves one
// undo step, however many objects it moves.
TEST_F(InputTest, ArrowsNudgeTheSelectionByHalfAPixelInOneUndoStep) {
    edits().MoveObjectKetteiFn = TranslateFigure;
    select({PosLine, PosBox});
    keyDown(P::kKeyRight);
    EXPECT_FLOAT_EQ(doc.curPage().Zu(2).X(1), 1005);
    EXPECT_FLOAT_EQ(doc.curPage().Zu(5).X(1), 8005);
    keyDown(P::kKeyDown);
    EXPECT_FLOAT_EQ(doc.curPage().Zu(5).Y(1), 995);
    EXPECT_EQ(ports.undo, (std::vector<std::string>{"AllObject_1", "AllObject_1"}));
    // Nothing selected, or the page list shown: nothing.
    ports.pageList = true;
    // The two objects are still selected, so it is the page list that keeps this key from moving
    // them; the number of undo steps stays at 2.
    keyDown(P::kKeyUp);
    EXPECT_EQ(ports.undo.size(), 2u);
}

TEST_F(InputTest, DeleteOnlyWhenIdle) {
    select({PosBox});
    // With a drag armed, Delete must not remove the objects being dragged. The same key works as
    // soon as DragSw is 0.
    ws.input.DragSw = -1;
    keyDown(P::kKeyDelete);
    EXPECT_EQ(ports.deletes, 0);
    ws.input.DragSw = 0;
    keyDown(P::kKeyDelete);
    EXPECT_EQ(ports.deletes, 1);
}

// The ports claim the key first. Escape with the Mark tool and a selection would otherwise clear
// it, as the EscTable row for Mark shows, so a selection that survives proves the key went no
// further.
TEST_F(InputTest, AToolbarShortcutNeverReachesThePlanCommands) {
    struct Taking : RecordingPorts {
        bool toolbarShortcut(const platform::KeyEvent&) override { return true; }
    } taking;
    PlanInput other(ws, taking, clock);
    select({PosBox});
    other.key({P::kKeyEscape, 0});
    EXPECT_FALSE(ws.SelectObjects.empty());
}

// ---- Zoom and pan ----

struct WheelCase {
    // zoom is set before the turn and after is expected once it is done. A positive notch count
    // zooms in, a negative one out; message is the text shown when the zoom is refused.
    float zoom;
    int notches;
    float after;
    const char* message;  // "" none
};

class WheelTable : public InputTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTable, ZoomsAboutTheCursorWithinTheLimits) {
    ws.ZoomPer = GetParam().zoom;
    // Taken before the zoom: the same plan point has to map to the same pixel afterwards, also
    // when the zoom is refused.
    const auto before = in.toDevice(3000, 2000);
    in.wheel({GetParam().notches, 0, 3000, 2000});
    EXPECT_NEAR(ws.ZoomPer, GetParam().after, 0.01);
    EXPECT_EQ(ports.fakeUi.messages(), std::string(GetParam().message).empty()
                                           ? std::vector<std::string>{}
                                           : std::vector<std::string>{GetParam().message});
    // The point under the cursor stays there.
    const auto after = in.toDevice(3000, 2000);
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
}

// One notch in multiplies by 1.25, one out divides by 1.2: 100 gives 125 or 83.333, and two
// notches in give 100 * 1.25 * 1.25 = 156.25. In the last two rows the step would leave the range,
// so the zoom keeps its value and one message appears.
INSTANTIATE_TEST_SUITE_P(Limits, WheelTable,
                         ::testing::Values(WheelCase{100, -1, 83.333f, ""},
                                           WheelCase{100, 1, 125, ""},
                                           WheelCase{100, 2, 156.25f, ""},
                                           WheelCase{1.1f, -1, 1.1f, "これ以上縮小できません!"},
                                           WheelCase{90000, 1, 90000, "これ以上拡大できません!"}));

// The two steps are not inverses of each other: 100 * 1.25 / 1.2 is about 104.17, so in and out
// again does not return to 100.
TEST_F(InputTest, SpaceZoomsInAndShiftSpaceOut) {
    move(3000, 2000);
    keyDown(P::kKeySpace);
    EXPECT_FLOAT_EQ(ws.ZoomPer, 125);
    keyDown(P::kKeySpace, P::kModShift);
    EXPECT_FLOAT_EQ(ws.ZoomPer, 125 / 1.2f);
}

TEST_F(InputTest, MiddleDragShowsTheWholePageAndKeepsTheGrabbedPointUnderTheCursor) {
    press(5000, 4000, M);
    EXPECT_EQ(ws.input.ScrollDrag, "Scroll");
    EXPECT_FLOAT_EQ(ws.ZoomPer, 100);
    // The grabbed point is kept in plan units, so it can be mapped to the screen again after the
    // view has moved.
    const float grabX = ws.input.ScrollDownX, grabY = ws.input.ScrollDownY;
    const auto grabbedAt = in.toDevice(grabX, grabY);
    // Move the cursor 100 pixels right and 50 down.
    MouseEvent e;
    // Built by hand, because event() starts from plan coordinates. A pan is about pixels: the
    // device position is fixed first, and the plan position follows from the view as it stands
    // before the move.
    e.action = MouseAction::Move;
    e.buttons = M;
    e.px = grabbedAt.x + 100;
    e.py = grabbedAt.y + 50;
    const auto p = in.toPlan(e.px, e.py);
    e.x = p.x;
    e.y = p.y;
    in.mouse(e);
    // The view has moved by now, so the same plan point maps to a new pixel, which has to be the
    // cursor's.
    const auto now = in.toDevice(grabX, grabY);
    EXPECT_NEAR(now.x, e.px, 1e-2);
    EXPECT_NEAR(now.y, e.py, 1e-2);
    release(e.x, e.y, M);
    EXPECT_EQ(ws.input.ScrollDrag, "");
}

// ---- Pop-ups ----

TEST_F(InputTest, ARightClickShowsTheBandOfTheSelection) {
    // Empty ground, nothing selected.
    press(kEmptyX, kEmptyY, R);
    release(kEmptyX, kEmptyY, R);
    EXPECT_EQ(ports.popups.back(), "popupEdit");
    // Two selected, Mark tool, right click on empty ground: the selection is kept.
    select({PosLine, PosBox});
    // The press misses both objects, yet the two stay selected, and the band for several objects
    // comes up instead of the one for empty ground.
    press(kEmptyX, kEmptyY, R);
    release(kEmptyX, kEmptyY, R);
    EXPECT_EQ(selected(), (std::vector<int16_t>{PosLine, PosBox}));
    EXPECT_EQ(ports.popups.back(), "popupObjects");
    // On an unselected object: that object alone.
    press(9000, 6000, R);  // the polyline's vertical leg lies at x 10000; its first leg y 5000
    release(9000, 6000, R);
    press(9000, 5000, R);
    release(9000, 5000, R);
    // The right click on the polyline replaced the two objects selected before, and the band
    // follows the new selection.
    EXPECT_EQ(selected(), std::vector<int16_t>{PosPolyline});
    EXPECT_EQ(ports.popups.back(), "popupLines");
    // The base-point cross marks the press.
    EXPECT_FALSE(overlayLog().empty());
}

// EditObjPointNo holds a vertex as a positive number and a segment as a negative one. (9000, 5000)
// is on the first segment, -1, and (10000, 6000) on the second, -2. At (10000, 5000), where both
// meet, the vertex wins and gives 2.
TEST_F(InputTest, TheObjectPopUpNamesThePolylineVertexOrSegmentUnderThePress) {
    struct Case {
        double x, y;
        int32_t point;
    };
    for (const Case c : {Case{10000, 5000, 2}, Case{9000, 5000, -1}, Case{10000, 6000, -2}}) {
        press(c.x, c.y, R);
        release(c.x, c.y, R);
        EXPECT_EQ(ws.input.EditObjSyu, plenova::document::ObjectKind::Zukei);
        EXPECT_EQ(ws.input.EditObjNo, 7);
        EXPECT_EQ(ws.input.EditObjPointNo, c.point) << c.x << "," << c.y;
    }
}

TEST(InputPopup, BackIsHiddenForTheFirstPointAndRoundingOnlyForSegmentTools) {
    // The input pop-up's tools as they stand while the band is shown.
    struct Spy : RecordingPorts {
        platform::ToolModel model;
        std::vector<std::string> shown;
        Spy() {
            toolModel = &model;
            platform::BandRef band = model.addBand("PopupLineInp", platform::BandKind::Popup, "");
            for (const char* t : {"LineInp_Back", "Angle1", "Rect", "Free"}) {
                model.addTool(platform::ToolDefinition{t, t});
                band.addTool(t);
            }
        }
        // Visibility has to be read here: the input hides tools for the time the band is shown and
        // makes them visible again afterwards, so a look after the press would find nothing
        // hidden.
        void showPopup(const std::string& band) override {
            platform::BandRef b = model.band(band);
            std::string s;
            for (const char* t : {"LineInp_Back", "Angle1"})
                s += std::string(t) + (b.tool(t).visible() ? "+" : "-");
            shown.push_back(s);
        }
    };
    struct Case {
        const char* setMode;
        int16_t clicks;
        const char* shown;
    };
    // Back is hidden with one click and shown with two or three. Angle1 depends on the tool and
    // not on the clicks: it is shown for Lines and hidden for Box and Text.
    for (const Case c :
         {Case{"Lines", 1, "LineInp_Back-Angle1+"}, Case{"Lines", 3, "LineInp_Back+Angle1+"},
          Case{"Box", 1, "LineInp_Back-Angle1-"}, Case{"Text", 2, "LineInp_Back+Angle1-"}}) {
        // Each row gets its own document, workspace and input, so neither clicks nor tool
        // visibility carry over to the next.
        document::Document doc = fixture::MakeFixtureDocument();
        Workspace ws{doc};
        plenova::testing::FakeClock clock;
        Spy spy;
        PlanInput in{ws, spy, clock};
        ws.ScaleX2 = 10000;
        ws.ScaleY2 = 8000;
        in.resize(1000, 800);
        ws.input.SetMode = c.setMode;
        ws.input.ClickNum = c.clicks;
        MouseEvent e;
        e.action = MouseAction::Press;
        e.button = e.buttons = P::kButtonRight;
        e.x = kEmptyX;
        e.y = kEmptyY;
        in.mouse(e);
        // The press alone brings the pop-up; no release is sent.
        ASSERT_EQ(spy.shown.size(), 1u);
        EXPECT_EQ(spy.shown[0], c.shown) << c.setMode << " " << c.clicks;
        // Afterwards every item is visible again.
        EXPECT_TRUE(spy.model.band("PopupLineInp").tool("LineInp_Back").visible());
    }
}

// The object pop-up on the main tool bar, with the tools as they stand while a band shows.
struct PopupTest : InputTest {
    platform::ToolModel model;
    struct Shown {
        std::string band;
        bool boom = false, boomJib = false, outrigger = false;
    };
    std::vector<Shown> shown;
    struct Ports : RecordingPorts {
        // Leads back to the test that owns the tool model and the list. It has to be set before
        // the first pop-up, because showPopup goes through it.
        PopupTest* t = nullptr;
        void showPopup(const std::string& band) override {
            platform::BandRef kinds = t->model.band("PopupMacKisyu");
            t->shown.push_back({band, kinds.tool("SelectBoom").visible(),
                                kinds.tool("SelectBoomJibu").visible(),
                                kinds.tool("SelectOutLiger").visible()});
        }
    };
    // Fills the model with the shell's own tool catalogue, so the bands and tool names under test
    // are the real ones and not a small copy.
    PopupTest() { shell::FillMainToolModel(model); }
};

TEST_F(PopupTest, TheMachinePopUpOffersTheDialogsOfTheMachinesKind) {
    Ports p;
    p.t = this;
    p.toolModel = &model;
    // The view around the tower crane.
    ws.ScaleX1 = 30000;
    // The view shows 10000 by 8000 mm on 1000 by 800 pixels, so one pixel is still 10 mm and the
    // distances keep their meaning.
    ws.ScaleX2 = 40000;
    ws.ScaleY1 = 10000;
    ws.ScaleY2 = 18000;
    PlanInput input{ws, p, clock};
    input.resize(1000, 800, 96);
    struct Case {
        uint8_t syubetsu;
        bool boom, boomJib, outrigger;
    };
    // Tower, crawler and rough-terrain cranes, then a catalogue machine, and the tower again.
    for (const Case c : {Case{1, true, false, false}, Case{2, false, true, false},
                         Case{3, true, false, true}, Case{4, false, false, false},
                         Case{1, true, false, false}}) {
        // The same record changes its kind from row to row. The tower kind comes again at the end
        // to show that tools hidden for another kind are brought back.
        doc.curPage().Mc(1).Syubetsu = c.syubetsu;
        // The crane selected; a right click beside it keeps the selection for the pop-up.
        SelectClear(ws);
        select({fixture::PosTowerCrane});
        // The point is beside the crane but inside the view. Clicking empty ground keeps the
        // selection, so the band is chosen for the selected crane without depending on a hit.
        MouseEvent e = event(MouseAction::Press, 31000, 17500, P::kButtonRight,
                             P::kButtonRight, 0);
        input.mouse(e);
        e.action = MouseAction::Release;
        e.buttons = 0;
        input.mouse(e);
        ASSERT_FALSE(shown.empty());
        const Shown& s = shown.back();
        EXPECT_EQ(s.band, "popupMachine") << int(c.syubetsu);
        EXPECT_EQ(s.boom, c.boom) << int(c.syubetsu);
        EXPECT_EQ(s.boomJib, c.boomJib) << int(c.syubetsu);
        EXPECT_EQ(s.outrigger, c.outrigger) << int(c.syubetsu);
    }
}

// The tool refresh runs before the band is prepared for the object: a refresh shows every copy
// of the input tools again (as the plan's refresh does), and the crane's pop-up still hides the
// parts tool, which only catalogue machines offer, when it shows.
TEST_F(PopupTest, TheToolsAreRefreshedBeforeTheBandIsPreparedForTheObject) {
    struct Order : RecordingPorts {
        platform::ToolModel* model = nullptr;
        std::vector<std::string> calls;
        // Starts as true, so the test also fails if no pop-up is shown at all.
        bool partsShown = true;
        void refreshTools() override {
            calls.push_back("refresh");
            model->tool("SetMode_Buhin").setVisible(true);
        }
        void showPopup(const std::string& band) override {
            calls.push_back(band);
            partsShown = model->band(band).tool("SetMode_Buhin").visible();
        }
    } p;
    p.model = &model;
    p.toolModel = &model;
    ws.ScaleX1 = 30000;
    ws.ScaleX2 = 40000;
    ws.ScaleY1 = 10000;
    ws.ScaleY2 = 18000;
    PlanInput input{ws, p, clock};
    input.resize(1000, 800, 96);
    doc.curPage().Mc(1).Syubetsu = 3;
    SelectClear(ws);
    select({fixture::PosTowerCrane});
    MouseEvent e = event(MouseAction::Press, 31000, 17500, P::kButtonRight, P::kButtonRight, 0);
    input.mouse(e);
    // The order matters: the refresh makes the parts tool visible, so run after the preparation it
    // would undo the hiding.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"refresh", "popupMachine"}));
    EXPECT_FALSE(p.partsShown);
}

TEST_F(PopupTest, ACustomLineWidthIsWrittenWhereThePenWidthToolReadsIt) {
    RecordingPorts p;
    p.toolModel = &model;
    PlanInput input{ws, p, clock};
    input.resize(1000, 800, 96);
    struct Case {
        float width;
        const char* checked;  // the width tool checked, "PenWidth99" for a custom width
        const char* description;
    };
    // The rows build on each other. 250 matches none of the fixed widths and goes into the
    // description of PenWidth99. 400 is PenWidth3, so the description keeps the 250 of the row
    // before. 37.5 is written with two decimals, as 37.50.
    for (const Case c : {Case{250, "PenWidth99", "250"}, Case{400, "PenWidth3", "250"},
                         Case{37.5f, "PenWidth99", "37.50"}}) {
        doc.curPage().Zu(2).LineWidth = c.width;  // the line
        MouseEvent e = event(MouseAction::Press, 3000, 3000, P::kButtonRight, P::kButtonRight, 0);
        input.mouse(e);
        ASSERT_EQ(p.popups.back(), "popupLine");
        platform::BandRef table = model.band("bandPenWidthTable");
        // Looks at the whole group, so a check mark left over from the previous row would fail as
        // well.
        for (const char* t :
             {"PenWidth1", "PenWidth2", "PenWidth3", "PenWidth4", "PenWidth5", "PenWidth99"})
            EXPECT_EQ(table.tool(t).checked(), std::string(t) == c.checked) << c.width << t;
        // The tool applies the width in its description; every copy shows it.
        EXPECT_EQ(model.tool("PenWidth99").description(), c.description) << c.width;
        EXPECT_EQ(table.tool("PenWidth99").caption(), std::string(c.description) + "㎜");
    }
}

TEST_F(PopupTest, TheLevelAndSlopeCaptionsOfABoxFollowTheModeAndItsSlope) {
    RecordingPorts p;
    p.toolModel = &model;
    PlanInput input{ws, p, clock};
    input.resize(1000, 800, 96);
    struct Case {
        bool elevation, sloped;
        const char* setLevel;
        const char* setKoubai;
    };
    // The SetKoubai caption follows the mode alone, while the SetLevel caption follows the mode
    // and, outside the elevation mode and within it, whether the box is sloped. That makes four
    // level captions and two slope captions.
    for (const Case c : {Case{false, true, "3D 勾配レベル設定(&L)", "勾配設定(&K)"},
                         Case{false, false, "3D レベル設定(&L)", "勾配設定(&K)"},
                         Case{true, true, "3D 傾き設定(&L)", "傾き入力(&K)"},
                         Case{true, false, "3D 奥行き設定(&L)", "傾き入力(&K)"}}) {
        ws.RitsumenMode = c.elevation ? -1 : 0;
        doc.curPage().Zu(5).Koubai = c.sloped ? 1 : 0;  // the box
        // A point on the box's left edge, at X 8000, where the box is hit whether it is filled or
        // not.
        MouseEvent e = event(MouseAction::Press, 8000, 2000, P::kButtonRight, P::kButtonRight, 0);
        input.mouse(e);
        ASSERT_EQ(p.popups.back(), "popupBox") << c.elevation << c.sloped;
        platform::BandRef box = model.band("popupBox");
        EXPECT_EQ(box.tool("SetLevel").caption(), c.setLevel) << c.elevation << c.sloped;
        EXPECT_EQ(box.tool("SetKoubai").caption(), c.setKoubai) << c.elevation << c.sloped;
        EXPECT_TRUE(box.tool("SetKoubai").enabled());
    }
}

TEST_F(InputTest, ThePopupBandFollowsTheKindOfOneSelectedObject) {
    struct Case {
        int16_t pos;
        const char* band;
    };
    for (const Case c :
         {Case{fixture::PosPen, "popupPen"}, Case{fixture::PosLine, "popupLine"},
          Case{fixture::PosText, "popupText"}, Case{fixture::PosBox, "popupBox"},
          Case{fixture::PosCylinder, "popupCircle"}, Case{fixture::PosPolygon, "popupPolygon"},
          Case{fixture::PosBillboard, "popupBillboard"}, Case{fixture::PosStairs, "BandStep"},
          Case{fixture::PosScaffold, "popupAshiba"}, Case{fixture::PosEnclosure, "popupKarikakoi"},
          Case{fixture::PosGate, "popupGate"}, Case{fixture::PosElevation, "PopupRitsumen"}}) {
        // One object at a time: with several selected the band would be popupObjects whatever
        // their kinds.
        SelectClear(ws);
        select({c.pos});
        EXPECT_EQ(ObjectPopupBand(in), c.band) << c.pos;
    }
    SelectClear(ws);
    select({fixture::PosScaffold});
    // Being hidden outranks the kind: the scaffold gave popupAshiba in the table above.
    doc.curPage().As(1).ShowFlg = 0;
    EXPECT_EQ(ObjectPopupBand(in), "popupUnVisible");
}

// ---- Tool entry and cancel ----

TEST_F(InputTest, EnteringToolsTakesTheInputDefaults) {
    InpSetteiData& d = ws.input.InpSettei;
    // A line width of 0 counts as not set, so entering the line tool copies the pen width of 250
    // into it and into the current pen.
    d.LineWidth = 0;
    d.PenWidth = 250;
    in.Menu_Input("SetMode_Line");
    EXPECT_EQ(ws.input.SetMode, "Line");
    EXPECT_FLOAT_EQ(d.LineWidth, 250);
    EXPECT_FLOAT_EQ(ws.input.Cur.CurPenWidth, 250);
    // Syubetsu picks the crane tool: 1 gives T_Crane. With 0 the result depends on what went
    // before: coming from the line tool it is R_Crane, but straight after T_Crane it stays
    // T_Crane.
    d.Syubetsu = 0;
    in.Menu_Input("SetMode_Machine");
    EXPECT_EQ(ws.input.SetMode, "R_Crane");
    d.Syubetsu = 1;
    in.Menu_Input("SetMode_Machine");
    EXPECT_EQ(ws.input.SetMode, "T_Crane");
    d.Syubetsu = 0;
    in.Menu_Input("SetMode_Machine");
    EXPECT_EQ(ws.input.SetMode, "T_Crane");
    // A tool change drops collected points but keeps an armed move.
    ws.input.ClickNum = 3;
    ws.input.EditMode = "Select";
    in.Menu_Input("SetMode_Lines");
    EXPECT_EQ(ws.input.ClickNum, 0);
    EXPECT_EQ(ws.input.EditMode, "Select");
}

TEST_F(InputTest, AToolEntryDuringAnotherIsIgnored) {
    // Redrawing the pen-width icon raises another tool entry, as an event during the entry
    // would: the entry under way is not disturbed.
    struct Reentering : RecordingPorts {
        PlanInput* input = nullptr;
        void Draw_PenWidthIcon(float) override {
            // Calls back into the input while its Menu_Input is still running. If the nested call
            // took effect, SetMode would end up as Box.
            if (input) input->Menu_Input("SetMode_Box");
        }
    } reentering;
    PlanInput other(ws, reentering, clock);
    reentering.input = &other;
    other.Menu_Input("SetMode_Line");
    // The outer entry wins. The check with Box further down shows that the guard is lifted once
    // the entry is over.
    EXPECT_EQ(ws.input.SetMode, "Line");
    // Afterwards a tool is entered again as usual.
    reentering.input = nullptr;
    other.Menu_Input("SetMode_Box");
    EXPECT_EQ(ws.input.SetMode, "Box");
}

// The argument chooses the kind of cancel: 0 takes back one point, from 3 to 2, without repainting
// the plan; 1 drops the whole input, clears EditMode and NowX and repaints.
TEST_F(InputTest, CancelStepsBackOrAborts) {
    ws.input.ClickNum = 3;
    const int repaints = ports.repaints;
    in.Menu_InputCancel(0);
    EXPECT_EQ(ws.input.ClickNum, 2);
    EXPECT_EQ(ports.repaints, repaints);
    ws.input.NowX = 5;
    ws.input.EditMode = "Select";
    in.Menu_InputCancel(1);
    EXPECT_EQ(ws.input.ClickNum, 0);
    EXPECT_EQ(ws.input.EditMode, "");
    EXPECT_EQ(ws.input.NowX, 0);
    EXPECT_GT(ports.repaints, repaints);
}

// The squares are as wide as SnapDist, 40 mm, and centred: around 100 they run from 80 to 120.
// Kind 0 draws nothing, kind 1 the square, and kind 2 adds the two diagonals. The marks add up in
// the log because no new pass starts in between.
TEST_F(InputTest, SnapMarksAreSnapDistSquaresWithCrossesForVertices) {
    in.Draw_SnapMark(0, 100, 100);
    EXPECT_TRUE(overlayLog().empty());
    in.Draw_SnapMark(1, 100, 100);
    in.Draw_SnapMark(2, 500, 500);
    EXPECT_EQ(overlayLog(), (std::vector<std::string>{
                                "rect 80 80 120 120 c=65280", "rect 480 480 520 520 c=65280",
                                "line 480 480 520 520 c=65280", "line 480 520 520 480 c=65280"}));
}

TEST_F(InputTest, PlanDrawWidthRoundsHalvesToEvenAndRefusesZero) {
    struct Case {
        float mm;
        int px;
    };
    // At 10 mm per pixel, 25 mm is 2.5 and rounds to 2, and 35 mm is 3.5 and rounds to 4, the even
    // neighbour each time. 3 mm would round to 0, which is refused, so the 4 of the row before
    // stays; the order of the rows matters.
    for (const Case c : {Case{25, 2}, Case{35, 4}, Case{3, 4}}) {
        in.Set_PlanDrawWidth(c.mm);
        EXPECT_EQ(in.overlay().state().drawWidth, c.px) << c.mm;
    }
}

// ---- What later work plugs in ----

TEST_F(InputTest, ToolsAndEditOperationsNotBuiltYet) {
    // Each later piece of work shrinks this list by plugging its part in.
    EXPECT_EQ(MissingInputParts(in), (std::vector<std::string>{"Pen",
                                                               "Eraser",
                                                               "Line",
                                                               "Box",
                                                               "Circle",
                                                               "Polygon",
                                                               "Lines",
                                                               "Text",
                                                               "Step",
                                                               "BillBord",
                                                               "Ritsumen",
                                                               "Ashiba",
                                                               "Karikakoi",
                                                               "Gate",
                                                               "T_Crane",
                                                               "K_Crane",
                                                               "R_Crane",
                                                               "Machine",
                                                               "Scale",
                                                               "HaikeiSet",
                                                               "Gage",
                                                               "Spoit",
                                                               "EditOps"}));
}

TEST_F(InputTest, APluggedToolGetsItsSnappedPressAndDrawsItsRubberBand) {
    struct Recorder : InputTool {
        std::vector<std::pair<float, float>> presses;
        // NowX and NowY already hold the snapped point when the tool is called. recordClick stores
        // it as a click, which is what the rubber band starts from.
        void press(PlanInput& p, const MouseEvent&) override {
            p.recordClick();
            presses.push_back({p.ws.input.NowX, p.ws.input.NowY});
        }
        // Draws only once a first click exists, from the recorded point to the raw pointer
        // position of the event.
        void feedback(PlanInput& p, platform::Canvas& c, const MouseEvent& e) override {
            if (p.ws.input.ClickNum > 0)
                c.drawLine(p.ws.input.ClickX[1], p.ws.input.ClickY[1], e.x, e.y, kRubberColor);
        }
    };
    auto tool = std::make_unique<Recorder>();
    // setTool takes ownership, so a plain pointer is kept for looking at the tool; it stays valid
    // as long as the input holds the tool.
    Recorder* r = tool.get();
    in.setTool("Line", std::move(tool));
    in.Menu_Input("SetMode_Line");
    // Near the line's end (1000, 3000): snapped onto it.
    click(1010, 3020);
    ASSERT_EQ(r->presses.size(), 1u);
    // The click is 10 and 20 mm off the line's end, about 22 mm in all and within SnapDist, so the
    // tool receives the end itself.
    EXPECT_EQ(r->presses[0], (std::pair<float, float>{1000, 3000}));
    move(2000, 2000);
    EXPECT_EQ(overlayLog(), std::vector<std::string>{"line 1000 3000 2000 2000 c=16776960"});
}

}  // namespace
}  // namespace plenova::plan::input::testing

namespace plenova::plan::input::testing {
namespace {

// ---- Hover hints and handle drags by handle ----

struct HandleCase {
    int16_t pos;  // the selected object
    double x, y;  // where the pointer rests and presses
    int mods;     // at the press
    const char* hint;
    const char* editMode2;
    int32_t editPoint;
};

class HandleTable : public InputTest, public ::testing::WithParamInterface<HandleCase> {};

// The hint is checked while the pointer rests, before a button is pressed. The press then decides
// the operation from the handle and the keys, and the move of 300 mm, 30 pixels on each axis,
// starts the drag without waiting for the hold.
TEST_P(HandleTable, HintThenDrag) {
    const HandleCase& c = GetParam();
    select({c.pos});
    move(c.x, c.y);
    EXPECT_EQ(in.hint(), c.hint);
    press(c.x, c.y, P::kButtonLeft, c.mods);
    move(c.x + 300, c.y + 300, c.mods);  // beyond 5 px: no hold, the drag starts
    EXPECT_EQ(ws.input.DragSw, -1);
    EXPECT_EQ(ws.input.EditMode2, c.editMode2);
    EXPECT_EQ(ws.input.EditPoint, c.editPoint);
}

// EditPoint counts within its own sort of handle: a box corner and an edge midpoint both give 1,
// and EditMode2 tells them apart. The two line rows share one hint, since the hint lists both
// operations and Ctrl at the press picks between them.
INSTANTIATE_TEST_SUITE_P(
    Handles, HandleTable,
    ::testing::Values(
        // Box (8000, 1000)–(10000, 3000): corners 51..54, edge midpoints 55..58.
        HandleCase{fixture::PosBox, 8000, 1000, 0, "座標変更(ドラッグ)\r拡大・縮小(Shift+ドラッグ)",
                   "BoxElastic", 1},
        HandleCase{fixture::PosBox, 9000, 1000, 0, "伸縮(ドラッグ)", "BoxElasticVH", 1},
        // Line (1000, 3000)–(6000, 3000): its ends; Ctrl at the press gives the vertex edit.
        HandleCase{fixture::PosLine, 6000, 3000, 0, "伸縮(ドラッグ)\r座標変更(Ctrl+ドラッグ)",
                   "Elastic", 2},
        HandleCase{fixture::PosLine, 1000, 3000, P::kModCtrl,
                   "伸縮(ドラッグ)\r座標変更(Ctrl+ドラッグ)", "Vertex", 1},
        // Polyline vertices.
        HandleCase{fixture::PosPolyline, 10000, 7000, 0, "座標変更(ドラッグ)\r伸縮(Shift+ドラッグ)",
                   "PointMove", 3}));

// A move is enough to bring the badge: it explains the armed tool before a button goes down.
TEST_F(InputTest, TheArmedZoomToolShowsItsBadge) {
    ws.input.ZoomToolSw = -1;
    move(kEmptyX, kEmptyY);
    EXPECT_TRUE(Contains(overlayLog(), "'【領域拡大】拡大したい範囲をドラッグします。'"));
}

TEST_F(InputTest, NothingWhileTheSlideShowRuns) {
    ws.SlideShowSw = -1;
    click(kBoxX, kBoxY);
    move(kBoxX, kBoxY);
    keyDown(P::kKeySpace);
    in.wheel({1, 0, kBoxX, kBoxY});
    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_FLOAT_EQ(ws.ZoomPer, 100);
    // Not even the pointer position is recorded: the events stop before the input looks at them.
    EXPECT_EQ(ws.input.MouseX, 0);
}

TEST_F(InputTest, In3DEveryEventGoesToTheNavigation) {
    struct Nav : RecordingPorts {
        int mice = 0, keys = 0, wheels = 0, aa = 0;
        void mouse3D(const MouseEvent&) override { ++mice; }
        void key3D(const platform::KeyEvent&) override { ++keys; }
        void wheel3D(int) override { ++wheels; }
        void renderAA3D() override { ++aa; }
    } nav;
    PlanInput other(ws, nav, clock);
    ws.ViewMode = ViewMode3D;
    // Three mouse events reach the navigation, but renderAA3D runs once for the whole gesture and
    // not once per event.
    for (auto a : {MouseAction::Press, MouseAction::Move, MouseAction::Release})
        other.mouse(event(a, kBoxX, kBoxY, a == MouseAction::Move ? 0 : L, 0, 0));
    other.key({P::kKeyLeft, 0});
    other.wheel({1, 0, 0, 0});
    EXPECT_EQ(nav.mice, 3);
    EXPECT_EQ(nav.aa, 1);
    EXPECT_EQ(nav.keys, 1);
    EXPECT_EQ(nav.wheels, 1);
    EXPECT_TRUE(ws.SelectObjects.empty());
}

}  // namespace
}  // namespace plenova::plan::input::testing

namespace plenova::plan::input::testing {
namespace {

TEST_F(InputTest, ReshapingSlopedFiguresDropsTheirSlopesAfterOneMessage) {
    // Does nothing on purpose: the changes to the slope data checked below are then the input's
    // own work and not that of the edit operation.
    edits().MoveObjectKetteiFn = [](PlanInput&, plenova::document::EntryKind, int32_t, float, float,
                                   float, float,
                                   bool) {};  // the reshape itself is not looked at here
    for (int16_t pos : {PosBox, fixture::PosPolygon}) {
        document::ZukeiData& z = doc.curPage().Zu(doc.curPage().ObjList(pos).No);
        // Gives both figures the full data of a slope: a height for each of four corners, at the
        // base and at the top, and a Size2 that has to go as well.
        z.Koubai = 1;
        z.Takasa.redim(1, 4);
        z.TopTakasa.redim(1, 4);
        z.TopNum = 4;
        z.Size2 = 300;
    }
    select({PosBox, fixture::PosPolygon});
    ws.input.EditMode = "Box";
    ws.input.EditMode2 = "BoxElastic";
    ws.input.DragSw = -1;
    ws.input.NowX = 8000;
    ws.input.NowY = 1000;
    release(7000, 500);
    // One message for two sloped figures: the user is told once per drag and not once per figure.
    EXPECT_EQ(ports.fakeUi.messages(),
              std::vector<std::string>{"変形に伴い、設定されている勾配は、解除されます。"});
    for (int16_t pos : {PosBox, fixture::PosPolygon}) {
        const document::ZukeiData& z = doc.curPage().Zu(doc.curPage().ObjList(pos).No);
        EXPECT_EQ(z.Koubai, 0);
        // The heights fall back from one per corner to two values, and the top list is emptied,
        // which is the form of a figure without a slope.
        EXPECT_EQ(z.Takasa.count(), 2);
        EXPECT_TRUE(z.TopTakasa.empty());
        EXPECT_EQ(z.TopNum, 2);
        EXPECT_EQ(z.Size2, 0);
    }
}

TEST_F(InputTest, ACtrlDragDuplicatesInPlaceThenMovesAndSelectsTheDuplicates) {
    int duplicated = 0;
    edits().duplicateInPlaceFn = [&](PlanInput& p) {
        ++duplicated;
        // A copy of the box appended behind it and made the selection.
        document::PageData& page = p.ws.document().curPage();
        page.Zu.append(page.Zu(5));
        // ZuCount and ObjCount are kept apart from the lists, so each append has to be followed by
        // its count; the new draw-order item then refers to the figure by its record number.
        page.ZuCount = static_cast<int16_t>(page.Zu.ubound());
        document::DrawOrderItem item;
        item.Kind = plenova::document::ObjectKind::Zukei;
        item.No = page.ZuCount;
        page.ObjList.append(item);
        page.ObjCount = static_cast<int16_t>(page.ObjList.ubound());
        // The duplicate has to become the whole selection, because the move that follows acts on
        // what is selected; with the source still in it, both would move.
        SelectClear(p.ws);
        int16_t pos = page.ObjCount, data = 0;
        ObjSelectSet(p.ws, plenova::document::ObjectKind::Zukei, pos, "", data);
    };
    std::vector<std::string> ops;
    edits().MoveObjectKetteiFn = [&](PlanInput& p, plenova::document::EntryKind kind, int32_t no,
                                    float x0, float y0, float x1, float y1, bool undo) {
        ops.push_back(p.ws.input.EditMode2);
        TranslateFigure(p, kind, no, x0, y0, x1, y1, undo);
    };
    select({PosBox});
    ws.input.EditMode = "Box";
    ws.input.EditMode2 = "Move";
    ws.input.DragSw = -1;
    ws.input.NowX = 9000;
    ws.input.NowY = 2000;
    // Ctrl at the release turns the armed move into a copy. The input duplicates first and then
    // commits a plain Move on the duplicates, which is why the operation seen is Move and not
    // Copy.
    release(12000, 2000, L, P::kModCtrl);
    EXPECT_EQ(duplicated, 1);
    EXPECT_EQ(ops, std::vector<std::string>{"Move"});
    const document::PageData& page = doc.curPage();
    EXPECT_FLOAT_EQ(page.Zu(5).X(1), 8000);              // the source stays
    EXPECT_FLOAT_EQ(page.Zu(page.ZuCount).X(1), 11000);  // the duplicate moved
    EXPECT_EQ(selected(), std::vector<int16_t>{page.ObjCount});
    EXPECT_EQ(page.Zu(5).SelFlg, 0);
}

}  // namespace
}  // namespace plenova::plan::input::testing

namespace plenova::plan::input::testing {
namespace {

TEST_F(InputTest, WithoutEditOperationsADragRecordsNothing) {
    // Only the edit operations move anything: without them a drag records no undo step and a
    // copy never moves the originals.
    for (const char* op : {"Move", "Copy"}) {
        ports.undo.clear();
        SelectClear(ws);
        select({PosBox});
        ws.input.EditMode = "Box";
        ws.input.EditMode2 = op;
        ws.input.DragSw = -1;
        ws.input.NowX = 9000;
        ws.input.NowY = 2000;
        release(9500, 2500, L, std::string(op) == "Copy" ? P::kModCtrl : 0);
        EXPECT_TRUE(ports.undo.empty()) << op;
        EXPECT_FLOAT_EQ(doc.curPage().Zu(5).X(1), 8000) << op;
    }
    // The arrow keys follow the same rule as the drag: nothing can be moved, so no undo step is
    // saved.
    keyDown(P::kKeyRight);
    EXPECT_TRUE(ports.undo.empty());
    // With them the same drag records its step.
    edits().MoveObjectKetteiFn = TranslateFigure;
    // The same drag with the operations registered. It shows that the missing undo steps above
    // were due to the operations and not to the way the drag was set up.
    SelectClear(ws);
    select({PosBox});
    ws.input.EditMode = "Box";
    ws.input.EditMode2 = "Move";
    ws.input.DragSw = -1;
    release(9500, 2500);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"AllObject_1"});
}

}  // namespace
}  // namespace plenova::plan::input::testing
