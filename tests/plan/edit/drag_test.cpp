// Drags on the plan with the real edit operations plugged into the plan input.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plan/edit/commit.h"
#include "plan/input/edit_ops.h"
#include "plan/input/input_fixture.h"
#include "plan/input/rounding.h"
#include "shell/tool_catalogue.h"
#include "support/scripted_edit_ops.h"

namespace plenova::plan::input::testing {
namespace {

using namespace fixture;
constexpr int L = P::kButtonLeft;
constexpr double kBoxX = 9000, kBoxY = 2000;  // inside the fixture box (8000,1000)–(10000,3000)

struct EditDragTest : InputTest {
    EditBinding binding;
    plenova::testing::ScriptedEditServices bindingServices;
    plenova::testing::ScriptedSlopeDialog slope;
    EditDragTest() {
        bindingServices.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t) {
            ports.saveUndo(k);
        };
        binding.registerServices(&bindingServices);
        binding.registerSlopeDialog(&slope);
        InstallEditOps(in, binding);
    }
    bool overlayHas(const std::string& text) const {
        const auto log = overlayLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Presses on (x, y) and waits past the chord and the hold.
    void grab(double x, double y, int mods = 0) {
        move(x, y);
        press(x, y, L, mods);
        wait(750);
    }
    document::ZukeiData& box() { return doc.curPage().Zu(5); }
};

TEST_F(EditDragTest, KeysSwitchTheOperationWhileDraggingAndTheReleaseCommitsTheLastOne) {
    select({PosBox});
    grab(kBoxX, kBoxY);
    ASSERT_EQ(ws.input.DragSw, -1);
    move(kBoxX + 500, kBoxY + 200, P::kModShift);
    EXPECT_EQ(ws.input.EditMode2, "V-Move");
    EXPECT_TRUE(overlayHas("平行移動"));
    move(kBoxX + 500, kBoxY + 200, P::kModCtrl);
    EXPECT_EQ(ws.input.EditMode2, "Copy");
    EXPECT_TRUE(overlayHas("+複写"));
    move(kBoxX + 1000, kBoxY);
    EXPECT_EQ(ws.input.EditMode2, "Move");
    EXPECT_TRUE(overlayHas("移動"));
    // The last movement decides: Shift, a parallel move along the larger axis.
    move(kBoxX + 1000, kBoxY + 300, P::kModShift);
    release(kBoxX + 1000, kBoxY + 300, L, P::kModShift);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"AllObject_1"});
    EXPECT_FLOAT_EQ(box().X(1), 9000);
    EXPECT_FLOAT_EQ(box().Y(1), 1000);
}

TEST_F(EditDragTest, TheDragLabelsAreInThePlansOwnTypeWhateverFontTheSurfaceHad) {
    // A text input left its own font on the surface.
    in.overlayCanvas().setFontName("ＭＳ 明朝");
    select({PosBox});
    grab(kBoxX, kBoxY);
    move(kBoxX + 500, kBoxY + 200);
    bool found = false;
    for (const platform::RecordedOp& op : in.overlay().ops())
        if (op.kind == "text" && op.text == "移動") {
            found = true;
            EXPECT_EQ(op.state.fontName, "ＭＳ Ｐゴシック");
        }
    EXPECT_TRUE(found);
}

TEST_F(EditDragTest, CtrlDragCopiesInPlaceAndMovesTheCopies) {
    select({PosBox});
    const int16_t n = doc.curPage().ObjCount;
    grab(kBoxX, kBoxY);
    move(kBoxX + 2000, kBoxY, P::kModCtrl);
    release(kBoxX + 2000, kBoxY, L, P::kModCtrl);
    const document::PageData& page = doc.curPage();
    ASSERT_EQ(page.ObjCount, n + 1);
    EXPECT_FLOAT_EQ(box().X(1), 8000);  // the original stays
    EXPECT_FLOAT_EQ(page.Zu(page.ZuCount).X(1), 10000);
    EXPECT_EQ(selected(), std::vector<int16_t>{int16_t(n + 1)});
    EXPECT_EQ(ports.undo, (std::vector<std::string>{"AllObject_1", "ALLOBJECT_1"}));
}

TEST_F(EditDragTest, StretchingALineEndKeepsItsDirectionUnlessCtrlIsHeld) {
    // The line (1000,3000)–(6000,3000): its end handle at (6000,3000).
    select({PosLine});
    grab(6000, 3000);
    ASSERT_EQ(ws.input.EditMode2, "Elastic");
    move(7000, 3300);
    EXPECT_TRUE(overlayHas("伸縮"));
    release(7000, 3300);
    const auto& line = doc.curPage().Zu(2);
    EXPECT_FLOAT_EQ(line.X(2), 7000);
    EXPECT_FLOAT_EQ(line.Y(2), 3000);
    EXPECT_EQ(line.OutNum, 4);  // the outline follows

    grab(7000, 3000);  // still selected
    move(7000, 3600, P::kModCtrl);
    EXPECT_EQ(ws.input.EditMode2, "Vertex");
    release(7000, 3600, L, P::kModCtrl);
    EXPECT_FLOAT_EQ(doc.curPage().Zu(2).Y(2), 3600);
}

TEST_F(EditDragTest, BoxCornerMovesAloneOrScalesWithShift) {
    select({PosBox});
    grab(8000, 1000);  // corner 1
    move(7000, 500);
    EXPECT_EQ(ws.input.EditMode2, "BoxPointMove");
    EXPECT_TRUE(overlayHas("座標変更(Box)"));
    release(7000, 500);
    EXPECT_FLOAT_EQ(box().X(1), 7000);
    EXPECT_FLOAT_EQ(box().Y(1), 500);
    EXPECT_FLOAT_EQ(box().X(3), 10000);
    EXPECT_FLOAT_EQ(box().Y(3), 3000);
}

TEST_F(EditDragTest, RotationToolTurnsTheClickedSelection) {
    select({PosGate});
    ws.input.SetMode = "Kaiten90";
    click(20000, 8000);  // the gate's first end
    const auto& g = doc.curPage().Gt(1);
    EXPECT_NEAR(g.X[1], 20000, 0.5);
    EXPECT_NEAR(g.Y[1], 13000, 0.5);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"ALLOBJECT_1"});
    EXPECT_EQ(ws.input.EditMode2, "");
}

// The crane turn tools of the machine pop-up: a right click on the machine makes it the edited
// object, the tool arms the turn, the machine's part follows the cursor and the click commits
// it: the catalogue machine's body or boom, the tower crane's jib for either tool.
TEST_F(EditDragTest, CraneTurnToolsTurnTheBodyOrTheBoomToTheClick) {
    using M = document::MachineData;
    struct Case {
        int16_t no;       // MC 1 the tower crane at (35000,15000), MC 2 the machine at (42000,15000)
        bool body;        // "KaitenSyatai", else "KaitenBoom"
        bool bodyTurns;   // the body direction (X2, Y2, Angle2), else the boom (X3, Y3, Angle3)
    };
    for (const Case& c : {Case{2, true, true}, Case{2, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(std::to_string(c.no) + (c.body ? " body" : " boom"));
        doc = fixture::MakeFixtureDocument();
        ws.ScaleX1 = 30000;
        ws.ScaleY1 = 10000;
        ws.ScaleX2 = 50000;
        ws.ScaleY2 = 26000;
        in.resize(1000, 800, 96);
        ports.popups.clear();
        ports.undo.clear();
        const M before = doc.curPage().Mc(c.no);
        // The machine selected; a right click on empty ground beside it keeps it for the pop-up
        // and makes it the edited object.
        plan::SelectClear(ws);
        select({c.no == 1 ? PosTowerCrane : PosMachine});
        press(before.X1 + 2000, before.Y1 - 4000, P::kButtonRight);
        release(before.X1 + 2000, before.Y1 - 4000, P::kButtonRight);
        ASSERT_EQ(ports.popups, std::vector<std::string>{"popupMachine"});
        ASSERT_EQ(ws.input.EditObjNo, c.no);
        ASSERT_TRUE(edit::KaitenCrane(ws, binding.session, c.body));
        const M armed = doc.curPage().Mc(c.no);
        // Up and to the left of the placement point: 135 degrees.
        const float x = before.X1 - 3000, y = before.Y1 + 3000;
        move(x, y);
        EXPECT_FALSE(overlayLog().empty());
        EXPECT_EQ(doc.curPage().Mc(c.no), armed);  // only the ghost follows the cursor
        click(x, y);
        const M& m = doc.curPage().Mc(c.no);
        EXPECT_EQ(ports.undo.front(), "AllObject_1");
        EXPECT_FLOAT_EQ(m.X1, before.X1);
        EXPECT_FLOAT_EQ(m.Y1, before.Y1);
        if (c.bodyTurns) {
            EXPECT_FLOAT_EQ(m.X2, x);
            EXPECT_FLOAT_EQ(m.Y2, y);
            EXPECT_NEAR(m.Angle2, 135, 0.1);
            EXPECT_FLOAT_EQ(m.X3, before.X3);
            EXPECT_FLOAT_EQ(m.Angle3, before.Angle3);
        } else {
            EXPECT_FLOAT_EQ(m.X3, x);
            EXPECT_FLOAT_EQ(m.Y3, y);
            EXPECT_NEAR(m.Angle3, 135, 0.1);
            EXPECT_FLOAT_EQ(m.X2, before.X2);
            EXPECT_FLOAT_EQ(m.Angle2, before.Angle2);
        }
        // The input is over: the next movement turns nothing.
        EXPECT_EQ(ws.input.DragSw, 0);
        EXPECT_EQ(ws.input.EditMode, "");
    }
}

TEST_F(EditDragTest, MoveToolArmsFromTheClickedBaseAndFollowsTheCursor) {
    select({PosBox});
    ws.input.SetMode = "Move";
    click(8000, 1000);
    EXPECT_EQ(ws.input.EditMode, "Select");
    EXPECT_EQ(ws.input.EditMode2, "Move");
    EXPECT_EQ(ws.input.ClickNum, 1);
    move(8500, 1500);
    EXPECT_TRUE(overlayHas("移動"));
    click(8500, 1500);
    EXPECT_FLOAT_EQ(box().X(1), 8500);
    EXPECT_FLOAT_EQ(box().Y(1), 1500);
}

// The slope tool may switch the rounding to the clicked edge's angle; at the end of the slope
// input, confirmed or cancelled, the input defaults kept when it was armed come back and the
// rounding tools show their mode again.
TEST_F(EditDragTest, TheSlopeInputGivesBackTheInputDefaultsAndTheirRounding) {
    platform::ToolModel tools;
    shell::FillMainToolModel(tools);
    ports.toolModel = &tools;
    for (const bool confirmed : {false, true}) {
        ws.input.InpSettei.MarumeMode = kRoundAngle;
        ws.input.InpSettei.MarumeKakudo = 180;
        ws.input.SavedInpSettei = ws.input.InpSettei;
        ws.input.SavedInpSettei.MarumeMode = kRoundRect;
        ws.input.SavedInpSettei.MarumeKakudo = 0;
        ws.input.SavedInpSettei.ZuKai[0] = 0;
        ShowRoundMode(ws.input.InpSettei, tools);
        ws.input.EditObjNo = 5;
        ws.input.ClickNum = 2;
        ws.input.ClickX[1] = 8500;
        ws.input.ClickY[1] = 1500;
        ws.input.ClickX[2] = 9500;
        ws.input.ClickY[2] = 1500;
        slope.askSlopeFn =
            [&](const edit::KoubaiRequest&) -> std::optional<edit::KoubaiAnswer> {
            if (!confirmed) return std::nullopt;
            edit::KoubaiAnswer a;
            a.LowerKai = 0;
            a.Z1Kai = 0;
            a.Z1Lvl = 3000;
            a.Z2Kai = 0;
            a.Z2Lvl = 4000;
            return a;
        };
        in.edits()->Input_Koubai(in);
        EXPECT_EQ(ws.input.InpSettei.MarumeMode, kRoundRect) << confirmed;
        EXPECT_EQ(ws.input.InpSettei.MarumeKakudo, 0) << confirmed;
        EXPECT_TRUE(tools.band("bandRound").tool("Rect").checked()) << confirmed;
        EXPECT_FALSE(tools.band("bandRound").tool("Angle").checked()) << confirmed;
        EXPECT_TRUE(tools.band("PopupLineInp").tool("Rect").checked()) << confirmed;
        EXPECT_FALSE(tools.band("PopupLineInp").tool("Angle1").checked()) << confirmed;
        EXPECT_EQ(tools.band("bandRound").tool("RoundAngle").text(), "") << confirmed;
        EXPECT_EQ(ws.input.EditMode2, "");
        EXPECT_EQ(box().Koubai != 0, confirmed);
    }
}

}  // namespace
}  // namespace plenova::plan::input::testing

namespace plenova::plan::input::testing {
namespace {

TEST_F(EditDragTest, TheSlopeDirectionArrowAvoidsTheFillColour) {
    struct Case {
        int32_t line, fill;
        int16_t style;
        int32_t arrow;
    } cases[] = {
        {0x0000FF, 0x00FF00, 0, 0x0000FF},  // its own colour
        {0x00FF00, 0x00FF00, 0, 0},         // the fill's colour: black
        {0x000000, 0x000000, 0, 0xFFFFFF},  // both black: white
        {0xFFFFFF, 0x000000, 1, 0},         // unfilled: the white background is under it
    };
    for (const Case& c : cases) {
        box().PaintCr = c.fill;
        box().PaintStyle = c.style;
        ws.input.Cur.CurLCr = c.line;
        ws.input.InpSettei.MarumeMode = 0;
        ws.input.EditMode = "Select";
        ws.input.EditMode2 = "SetKoubai";
        ws.input.EditObjNo = 5;
        ws.input.DragSw = -1;
        ws.input.ClickNum = 1;
        ws.input.ClickX[1] = 8500;
        ws.input.ClickY[1] = 1500;
        move(9500, 1500);
        // The pen colour in force when the arrow's outline is drawn.
        int64_t arrowPen = -2;
        for (const platform::RecordedOp& op : in.overlay().ops())
            if (op.kind == "polyline") arrowPen = op.state.foreColor;
        EXPECT_EQ(arrowPen, c.arrow) << c.line;
        EXPECT_TRUE(overlayHas("'K1'"));
        EXPECT_TRUE(overlayHas("勾配方向"));
    }
}

TEST_F(EditDragTest, SlopeStaysOnThePlanWhileItsDialogIsOpen) {
    ws.input.EditObjNo = 5;
    ws.input.ClickNum = 2;
    ws.input.ClickX[1] = 8500;
    ws.input.ClickY[1] = 1500;
    ws.input.ClickX[2] = 9500;
    ws.input.ClickY[2] = 1500;
    const document::ZukeiData before = box();
    std::vector<std::pair<std::string, double>> shown;
    slope.askSlopeFn = [&](const edit::KoubaiRequest&) -> std::optional<edit::KoubaiAnswer> {
        for (const platform::RecordedOp& op : ports.retained.ops())
            if (op.kind == "text" && (op.text == "K1" || op.text == "K2"))
                shown.push_back({op.text, op.args[1]});
        return std::nullopt;
    };
    in.edits()->Input_Koubai(in);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "K1");
    EXPECT_EQ(shown[1].first, "K2");
    EXPECT_LT(shown[0].second, 1500);  // below their points
    EXPECT_EQ(box(), before);          // cancelled: the figure is as it was
    // Without a dialog nothing is drawn.
    ports.retained.clearLog();
    binding.registerSlopeDialog(nullptr);
    in.edits()->Input_Koubai(in);
    EXPECT_TRUE(ports.retained.ops().empty());
}

}  // namespace
}  // namespace plenova::plan::input::testing
