/*
 * Paints the overlay of selected and of hidden objects onto a recording canvas and checks the
 * logged operations instead of pixels. The usual path is to select through ObjSelectSet, empty the
 * log, paint one draw-order position and count handles, badges and dotted lines by their recorded
 * state. The selection lives in the workspace and adds up from call to call, so how an object is
 * painted depends on what else is selected at that moment.
 */
#include "plan/selection_overlay.h"

#include <gtest/gtest.h>

#include "plan/fixture_page.h"
#include "plan/hidden_objects.h"
#include "plan/paint_test_support.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using namespace testing;

struct OverlayTest : ::testing::Test {
    // Must stay ahead of ws, which refers to it: members are built in the order of declaration and
    // destroyed in reverse.
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    RecordingCanvas canvas{1000, 1000, 96};
    document::PageData& page() { return doc.curPage(); }
    void SetUp() override {
        SetPlanScale(ws, canvas, 0, 0, 50000);
        canvas.clearLog();
    }
    void select(int16_t pos) {
        // Both numbers go in by reference and the missing one is filled in, so copies are passed;
        // d = 0 asks for a search by position. A failing ASSERT leaves just this helper, and the
        // test goes on.
        int16_t p = pos, d = 0;
        ASSERT_TRUE(ObjSelectSet(ws, page().ObjList(pos).Kind, p, "", d));
    }
    void paint(int16_t pos) {
        const auto& item = page().ObjList(pos);
        // An object has two numbers: No is its index in the list of its kind, pos its place in the
        // draw order across kinds.
        DrawSelectDtSelColor(ws, canvas, item.Kind, item.No, pos, 1);
    }
    // Point marks drawn: pairs of circles, the second of radius SelPointHalf.
    int pointMarks() {
        int n = 0;
        for (const auto& op : OpsOf(canvas, "ellipse"))
            if (op.args[2] == ws.SelPointHalf) ++n;
        return n;
    }
    int plainSquares() {
        int n = 0;
        // Fill and outline are both tested, so a rectangle of the object itself is not taken for a
        // handle unless it has the same two colours.
        for (const auto& op : OpsOf(canvas, "rect"))
            if (op.state.fillColor == kPlainHandleColor && op.color == 0) ++n;
        return n;
    }
};

TEST_F(OverlayTest, AnOnlySelectedLineHasPointMarksAndBadgesSeveralHavePlainSquares) {
    select(PosLine);
    paint(PosLine);
    EXPECT_EQ(pointMarks(), 2);
    EXPECT_EQ(plainSquares(), 0);
    const auto texts = OpsOf(canvas, "text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "P1");
    EXPECT_EQ(texts[0].args[0], 1000 + 2 * ws.SnapDist);  // to the right of point 1
    EXPECT_EQ(texts[0].args[1], 3000);
    EXPECT_EQ(texts[0].state.foreColor, 0xFFFFFF);
    EXPECT_TRUE(texts[0].state.fontBold);
    EXPECT_EQ(OpsOf(canvas, "filledRect").front().color, kBadgeColor);

    // This adds to the selection, so the line painted next is one of two and loses its badges.
    select(PosDimension);
    canvas.clearLog();
    paint(PosLine);
    EXPECT_EQ(pointMarks(), 0);
    EXPECT_EQ(plainSquares(), 2);
    EXPECT_TRUE(OpsOf(canvas, "text").empty());
}

TEST_F(OverlayTest, AMemberOfAnActiveGroupHasPlainHandlesAndWidensTheGroupExtent) {
    auto& view = doc.DocPageViews(1);
    document::GroupData g;
    g.GroupFlg = 1;
    g.MemberNum = 2;
    g.Member.append(PosLine);
    g.Member.append(PosBox);
    view.Group.append(g);
    view.GroupCount = 1;
    // Membership is entered on both sides, in the group above and in each object here.
    for (int16_t pos : {PosLine, PosBox}) {
        auto& item = page().ObjList(pos);
        item.GroupNo.append(1);
        item.GroupNum = 1;
    }
    EXPECT_EQ(Get_ActiveGroup(ws, PosLine), 1);
    ws.GroupExtent.redim(1, 1);
    select(PosLine);
    paint(PosLine);
    EXPECT_EQ(pointMarks(), 0);
    EXPECT_EQ(plainSquares(), 2);
    // Only the line has been painted, so the extent covers x 1000 to 6000 at y 3000 and nothing of
    // the box, the other member.
    EXPECT_EQ(ws.GroupExtent(1), (PlanExtent{true, true, 1000, 3000, 6000, 3000}));

    // A released group governs nothing.
    view.Group(1).GroupFlg = 0;
    EXPECT_EQ(Get_ActiveGroup(ws, PosLine), 0);
    // Group numbers beyond the page's groups are passed over.
    page().ObjList(PosLine).GroupNo(1) = 9;
    EXPECT_EQ(Get_ActiveGroup(ws, PosLine), 0);
}

TEST_F(OverlayTest, AHiddenSelectedObjectIsRedAndDottedWithPlainHandles) {
    page().Zu(2).ShowFlg = 0;
    select(PosLine);
    paint(PosLine);
    const auto lines = OpsOf(canvas, "line");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].color, kHiddenSelectedColor);
    EXPECT_EQ(lines[0].state.drawStyle, platform::DrawStyle::Dot);
    // It is the only selected object, which would otherwise give point marks; being hidden
    // outweighs that.
    EXPECT_EQ(pointMarks(), 0);
    EXPECT_EQ(plainSquares(), 2);
}

// Dotted lines tell the two apart: beside a second selected object the box keeps its 2 diagonals,
// whereas the cylinder drops from 6 dotted lines to 0.
TEST_F(OverlayTest, BoxesAlwaysShowDiagonalsCylindersShowDiametersOnlyAlone) {
    select(PosBox);
    paint(PosBox);
    auto dotted = [&]() {
        int n = 0;
        for (const auto& op : OpsOf(canvas, "line"))
            if (op.state.drawStyle == platform::DrawStyle::Dot) ++n;
        return n;
    };
    EXPECT_EQ(dotted(), 2);
    EXPECT_EQ(pointMarks(), 4 + 4);  // corners and edge midpoints
    EXPECT_EQ(TextsOf(canvas), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));

    select(PosCylinder);
    canvas.clearLog();
    paint(PosBox);
    EXPECT_EQ(dotted(), 2);
    canvas.clearLog();
    paint(PosCylinder);
    EXPECT_EQ(dotted(), 0);
    EXPECT_EQ(plainSquares(), 4);

    SelectClear(ws);
    select(PosCylinder);
    canvas.clearLog();
    paint(PosCylinder);
    EXPECT_EQ(dotted(), 2 + 4);  // the diameters and the square around the circle
    EXPECT_EQ(pointMarks(), 4 + 4);
}

TEST_F(OverlayTest, ASelectedTextIsDrawnInItsColourAndFramedDotted) {
    for (int16_t pos : {PosText, PosText2}) {
        SelectClear(ws);
        select(pos);
        canvas.clearLog();
        paint(pos);
        const auto texts = OpsOf(canvas, "text");
        // One text operation stands for the text itself, so there are no badges even though it is
        // selected alone.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].state.foreColor, FixtureTextColor);
        const auto frame = OpsOf(canvas, "line");
        ASSERT_EQ(frame.size(), 4u);
        EXPECT_EQ(frame[0].color, kSelectionColor);
        EXPECT_EQ(frame[0].state.drawStyle, platform::DrawStyle::Dot);
    }
}

TEST_F(OverlayTest, ScaffoldsEnclosuresGatesAndElevationMarkersHaveTheirHandles) {
    struct Case {
        int16_t pos;
        int marks;
        std::vector<std::string> badges;
    } cases[] = {
        {PosScaffold, 2 + 1, {}},  // both ends and its own point mark
        {PosEnclosure, 2 + 1, {}},
        {PosGate, 2 + 1, {}},
        {PosElevation, 2 + 1, {"P1", "P2"}},
    };
    for (const Case& c : cases) {
        SelectClear(ws);
        select(c.pos);
        canvas.clearLog();
        paint(c.pos);
        EXPECT_EQ(pointMarks(), c.marks) << c.pos;
        EXPECT_EQ(TextsOf(canvas), c.badges) << c.pos;
    }
    // The scaffold's run outline closes in red along its inner edge.
    SelectClear(ws);
    select(PosScaffold);
    canvas.clearLog();
    paint(PosScaffold);
    // Colours are logged in decimal with red in the lowest byte, so 255 is pure red. The last line
    // runs back from x 23600 to 20000 at y 1000.
    EXPECT_EQ(LogOf(canvas, "line").back(), "line 23600 1000 20000 1000 c=255");
}

TEST_F(OverlayTest, PenHandlesStayOnThePenWithASinglePoint) {
    document::ZukeiData dot = MakeFigure(document::ZukeiData::SyuPen, {{700, 800}});
    const int16_t pos = AddFixtureObject(page(), dot);
    select(pos);
    paint(pos);
    EXPECT_EQ(pointMarks(), 3);
    // Both circles of each pair are checked here, so no handle may lie anywhere but on the one
    // point there is.
    for (const auto& op : OpsOf(canvas, "ellipse")) {
        EXPECT_EQ(op.args[0], 700);
        EXPECT_EQ(op.args[1], 800);
    }
}

TEST_F(OverlayTest, AnEmptyBadgeDrawsNothing) {
    Draw_NumberMark(canvas, 0, 0, "", false, kBadgeColor);
    Draw_NumberMark(canvas, 0, 0, "", true, kBadgeColor);
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(OverlayTest, MissingObjectsDrawNothing) {
    DrawSelectDtSelColor(ws, canvas, plenova::document::ObjectKind::Zukei, 99, 1, 1);
    DrawSelectDtSelColor(ws, canvas, std::nullopt, 1, 1, 1);
    EXPECT_TRUE(canvas.drawLog().empty());
    // A position beyond the draw order has no group; the gate itself is still drawn.
    ws.GroupExtent.redim(1, 1);
    // Gate 1 exists and is drawn by that index; 999 serves to look up the group, and as it finds
    // none the extent of group 1 stays empty.
    DrawSelectDtSelColor(ws, canvas, plenova::document::ObjectKind::Gate, 1, 999, 1);
    EXPECT_FALSE(canvas.drawLog().empty());
    EXPECT_TRUE(ws.GroupExtent(1).empty());
}

// ---- Hidden objects ----

TEST_F(OverlayTest, HiddenObjectsShowGreyWhateverTheirLevelAndHiddenSheetsDoNot) {
    page().Zu(2).ShowFlg = 0;
    page().Zu(2).Kai(1) = 1;
    page().Zu(2).Kai(2) = 1;
    page().Kai(1).ShowFlg = 0;  // its level is hidden too
    page().Rt(1).ShowFlg = 0;
    page().Kk(1).ShowFlg = 0;
    Draw_HiddenObjGray(ws, canvas);
    const auto lines = OpsOf(canvas, "line");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].str(), "line 1000 3000 6000 3000 c=" + std::to_string(0xC0C0C0));
    EXPECT_EQ(lines[0].state.drawStyle, platform::DrawStyle::Dot);
    // The enclosure's panel in the grey pen; nothing of the elevation sheet.
    EXPECT_EQ(OpsOf(canvas, "rect").front().state.foreColor, 0xC0C0C0);
    for (const auto& op : OpsOf(canvas, "line")) EXPECT_NE(op.args[0], 30000);
    // The dotted style must not remain on the canvas, which keeps its state for the next drawing.
    EXPECT_EQ(canvas.drawStyle(), platform::DrawStyle::Solid);

    // Selected, a hidden object is red with square handles.
    select(PosEnclosure);
    canvas.clearLog();
    Draw_HiddenObjGray(ws, canvas);
    EXPECT_EQ(OpsOf(canvas, "rect").front().state.foreColor, kHiddenSelectedColor);
    EXPECT_EQ(plainSquares(), 2);
}

}  // namespace
}  // namespace plenova::plan
