/*
 * Checks that erasing along a stroke cuts, trims or removes pen figures and leaves the rest of the
 * page alone. The first group calls Erase_PenStroke directly on a small document with one shown
 * level, while a scripted service collects the undo keywords that tell which kind of save took
 * place. One of its tests swaps that recorder for the real undo history and compares whole pages.
 * The second group sends pointer events through the installed edit operations, so tool mode,
 * overlay drawing and undo port are covered together.
 */
#include "plan/edit/eraser.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/document.h"
#include "document/temp_folder.h"
#include "plan/fixture_page.h"
#include "plan/input/edit_ops.h"
#include "plan/input/input_fixture.h"
#include "plan/undo_steps.h"
#include "support/scripted_edit_ops.h"

namespace plenova::plan::edit {
namespace {

using document::ZukeiData;
using fixture::AddFixtureObject;
using fixture::MakeFigure;

// Takasa gets one entry per point because the eraser marks gaps in it; a fresh pen has no gap, and
// the tests read the marks back by point number.
ZukeiData Pen(std::vector<std::pair<float, float>> pts, float width = 1) {
    ZukeiData z = MakeFigure(ZukeiData::SyuPen, pts);
    z.LineWidth = width;
    z.Takasa.redim(1, z.PointNum);
    return z;
}

// Member order matters: ws is built from doc, so doc has to be declared first.
struct EraserTest : ::testing::Test {
    document::Document doc = [] {
        document::Document d = document::NewDocument(50000, 30000);
        d.page(1).KaiCount = 1;
        d.page(1).Kai.redimPreserve(1, 0);
        d.page(1).Kai(1).KaiName = "1F";
        d.page(1).Kai(1).ShowFlg = -1;
        return d;
    }();
    Workspace ws{doc};
    plenova::testing::ScriptedEditServices services;
    std::vector<std::string> keywords;
    EraserTest() {
        ws.SnapDist = 40;
        // The views are copied into strings because the keyword list lives only for the duration
        // of the call.
        services.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t) {
            for (auto w : k) keywords.emplace_back(w);
        };
    }
    document::PageData& page() { return doc.curPage(); }
    // x and y are parallel lists of stroke points. E reaches to both sides of the stroke: 500
    // around x = 1000 takes away 500 to 1500.
    bool erase(std::vector<float> x, std::vector<float> y, float E = 500) {
        return Erase_PenStroke(ws, x, y, E, services);
    }
};

TEST_F(EraserTest, AStrokeAcrossAPenCutsAGapOfTheEraserWidth) {
    AddFixtureObject(page(), Pen({{0, 0}, {2000, 0}}));
    ASSERT_TRUE(erase({1000, 1000}, {-1000, 1000}));
    const ZukeiData& z = page().Zu(1);
    ASSERT_EQ(z.PointNum, 4);
    // Both remaining pieces stay in one figure. The 1 on point 2 marks the stretch from point 2 (x
    // = 500) to point 3 (x = 1500) as the gap; the 0 on point 3 starts the visible piece again.
    const float xs[] = {0, 500, 1500, 2000}, ts[] = {0, 1, 0, 0};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(z.X(i), xs[i - 1]) << i;
        EXPECT_FLOAT_EQ(z.Y(i), 0) << i;
        EXPECT_FLOAT_EQ(z.Takasa(i), ts[i - 1]) << i;
    }
    // A cut changes one figure and no numbering, so the save names just that figure.
    EXPECT_EQ(keywords, std::vector<std::string>{"Zukei_1"});
    EXPECT_EQ(doc.DocModified, -1);
}

TEST_F(EraserTest, ErasingTheStartTrimsTheFigure) {
    AddFixtureObject(page(), Pen({{0, 0}, {3000, 0}}));
    ASSERT_TRUE(erase({0, 0}, {-1000, 1000}));
    const ZukeiData& z = page().Zu(1);
    EXPECT_GT(z.X(1), 0);
    EXPECT_FLOAT_EQ(z.X(z.PointNum), 3000);
    // The trimmed pen must not open with a gap: its first point moves right of 0 and starts a
    // visible piece.
    EXPECT_FLOAT_EQ(z.Takasa(1), 0);
}

// The stroke at x = 200 with a reach of 500 covers -300 to 700, which takes in the whole first
// pen. Its group is left with a single member, too few to remain a group.
TEST_F(EraserTest, AWhollyErasedPenGoesWithItsEntryAndItsGroup) {
    AddFixtureObject(page(), Pen({{0, 0}, {400, 0}}));  // erased
    AddFixtureObject(page(), MakeFigure(ZukeiData::SyuLine, {{0, 5000}, {100, 5000}}));
    AddFixtureObject(page(), Pen({{0, 9000}, {400, 9000}}));  // untouched
    auto& views = doc.DocPageViews(1);
    views.GroupCount = 1;
    views.Group.redim(1, 1);
    views.Group(1).GroupFlg = 1;
    views.Group(1).MemberNum = 2;
    views.Group(1).Member.redim(1, 2);
    views.Group(1).Member(1) = 1;
    views.Group(1).Member(2) = 2;
    // Membership is stored twice, in the group's member list and in each draw-order entry, so both
    // sides are filled here and both are checked after the erase.
    for (int16_t pos : {1, 2}) {
        page().ObjList(pos).GroupNum = 1;
        page().ObjList(pos).GroupNo.redim(1, 1);
        page().ObjList(pos).GroupNo(1) = 1;
    }
    ASSERT_TRUE(erase({200, 200}, {-1000, 1000}));
    ASSERT_EQ(page().ZuCount, 2);
    ASSERT_EQ(page().ObjCount, 2);
    EXPECT_EQ(page().Zu(1).Syu, ZukeiData::SyuLine);  // renumbered in draw order
    EXPECT_EQ(page().ObjList(1).No, 1);
    EXPECT_EQ(page().ObjList(2).No, 2);
    // The untouched pen was figure 3 and is now figure 2; its y of 9000 proves that the right one
    // moved down.
    EXPECT_FLOAT_EQ(page().Zu(2).Y(1), 9000);
    EXPECT_EQ(views.GroupCount, 0);  // dissolved
    EXPECT_EQ(page().ObjList(1).GroupNum, 0);
    // Removing a figure renumbers others and touches groups, so the save is named for all objects
    // instead of a single figure.
    EXPECT_EQ(keywords, std::vector<std::string>{"ALLOBJECT_1"});
}

// The stroke crosses both figures at x = 1000, yet neither may change: the pen lies on a level
// that is switched off, and the other figure is a line. With nothing erased, no undo step may be
// saved either.
TEST_F(EraserTest, OnlyShownPensOnShownLevelsAndWithinReach) {
    ZukeiData hidden = Pen({{0, 0}, {2000, 0}});
    hidden.Kai(1) = 1;
    hidden.Kai(2) = 1;
    AddFixtureObject(page(), hidden);
    page().Kai(1).ShowFlg = 0;
    AddFixtureObject(page(), MakeFigure(ZukeiData::SyuLine, {{0, 0}, {2000, 0}}));
    EXPECT_FALSE(erase({1000, 1000}, {-1000, 1000}));
    EXPECT_TRUE(keywords.empty());
    EXPECT_EQ(page().Zu(1).PointNum, 2);

    // A thick pen is reached when the stroke passes within half its width.
    AddFixtureObject(page(), Pen({{0, 5000}, {2000, 5000}}, 400));
    // The stroke comes no nearer than 5150 - 5000 = 150 to the centre line, which is more than the
    // reach of 100. It hits because half the pen's width, 200, counts as well.
    EXPECT_TRUE(erase({1000, 1000}, {5150, 6000}, 100));
}

TEST_F(EraserTest, UndoRestoresTheErasedPage) {
    // Declared before the history so that the folder outlives the object that was given its path.
    plenova::testing::TempFolder folder;
    document::UndoHistory undo{folder.path()};
    // Replaces the keyword recorder with the real save. The erase has to call it before touching
    // the page, or the undo would bring back the changed state.
    services.saveUndoFn = [&](std::initializer_list<std::string_view> k, int32_t o) {
        UndoData_Save(ws, undo, k, o);
    };
    AddFixtureObject(page(), Pen({{0, 0}, {400, 0}}));
    AddFixtureObject(page(), Pen({{0, 1000}, {3000, 1000}}));
    const document::PageData before = page();
    // One stroke removes the first pen and cuts the second at y = 1000, so a single undo has to
    // reverse a deletion, a renumbering and a gap.
    ASSERT_TRUE(erase({200, 200}, {-1000, 2000}));
    int16_t pageNo = 0;
    ASSERT_TRUE(Undo_Do(ws, undo, pageNo));
    EXPECT_EQ(page(), before);
}

}  // namespace
}  // namespace plenova::plan::edit

namespace plenova::plan::input::testing {
namespace {

TEST_F(InputTest, TheEraserToolErasesAlongTheDraggedStroke) {
    EditBinding edits;
    plenova::testing::ScriptedEditServices editsServices;
    editsServices.saveUndoFn = [&](std::initializer_list<std::string_view> k, int32_t) {
        ports.saveUndo(k);
    };
    edits.registerServices(&editsServices);
    InstallEditOps(in, edits);
    // The fixture pen runs through (1000,1000) (2000,1500) (3000,1000) (4000,1500).
    in.Menu_Input("SetMode_Eraser");
    ws.input.InpSettei.EraserWidth = 100;
    const int32_t before = doc.curPage().Zu(1).PointNum;
    press(1500, 500);  // moving on at once: no long press
    // The stroke runs down x = 1500 and meets the first piece, (1000,1000) to (2000,1500), at y =
    // 1250.
    move(1500, 1500);
    move(1500, 2500);
    release(1500, 2500);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Zukei_1"});
    EXPECT_GT(doc.curPage().Zu(1).PointNum, before);  // a gap cut into the first piece
    EXPECT_EQ(ws.input.ClickNum, 0);
}

TEST_F(InputTest, TheEraserStrokeIsDrawnWhiteAndAClickErasesNothing) {
    EditBinding edits;
    plenova::testing::ScriptedEditServices editsServices;
    editsServices.saveUndoFn = [&](std::initializer_list<std::string_view> k, int32_t) {
        ports.saveUndo(k);
    };
    edits.registerServices(&editsServices);
    InstallEditOps(in, edits);
    in.Menu_Input("SetMode_Eraser");
    ws.input.InpSettei.EraserWidth = 100;
    // An object is selected first so that the click below can be seen to clear the selection.
    int16_t pos = 2, data = 0;
    ObjSelectSet(ws, document::ObjectKind::Zukei, pos, "", data);
    // The bytes are taken while an object is selected and compared after the selection is gone, so
    // they must not depend on selection marks.
    const auto before = UnmarkedPageBytes(doc.curPage());
    // A click on the pen: no stroke.
    press(2000, 1500);
    release(2000, 1500);
    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_EQ(UnmarkedPageBytes(doc.curPage()), before);
    EXPECT_TRUE(ports.undo.empty());
    // A stroke away from every pen: drawn white, 10 pixels wide, over the plan's background.
    press(6000, 6000);
    move(6500, 6000);
    int strokes = 0;
    // Read while the button is still down, when the stroke exists only as feedback on the overlay.
    for (const platform::RecordedOp& op : in.overlay().ops()) {
        if (op.kind != "polyline") continue;
        ++strokes;
        EXPECT_EQ(op.state.foreColor, 0xFFFFFF);
        EXPECT_EQ(op.state.fillColor, ws.planBackColor());
        EXPECT_EQ(op.state.drawWidth, 10);
    }
    EXPECT_EQ(strokes, 1);
    release(7000, 6000);
    EXPECT_EQ(UnmarkedPageBytes(doc.curPage()), before);
    EXPECT_TRUE(ports.undo.empty());
    EXPECT_EQ(ws.input.ClickNum, 0);
}

}  // namespace
}  // namespace plenova::plan::input::testing
