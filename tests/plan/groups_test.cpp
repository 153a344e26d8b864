/*
 * Tests the grouping commands on the fixture page: forming, releasing and re-forming groups,
 * refused commands, the new draw order and undo. Each test selects figures, sends a command to
 * Groupe_SetOff and then looks at the group table, the list of released groups, the draw order and
 * the selection. Forming a group can move objects in the draw order, so the tests name figures by
 * number and ask pos() where they are now.
 */
#include "plan/groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/temp_folder.h"
#include "picking_fixture.h"
#include "plan/click_select.h"
#include "plan/undo_steps.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using testing::PickingTest;
using V = std::vector<int16_t>;

// A = the line, B = the box, C = the polygon, found by their figure numbers wherever the
// draw order moves them.
constexpr int16_t A = 2, B = 5, C = 8;

struct GroupsTest : PickingTest {
    // Must be declared before undo, which takes its path on construction; members are also
    // destroyed in reverse, so the history goes before its folder.
    plenova::testing::TempFolder folder;
    document::UndoHistory undo{folder.path()};

    // Returns 0 for a figure that is not in the draw order, which no object can have because
    // positions start at 1.
    int16_t pos(int16_t figure) {
        for (int p = 1; p <= page().ObjCount; ++p) {
            if (page().ObjList(p).Kind == plenova::document::ObjectKind::Zukei &&
                page().ObjList(p).No == figure)
                return p;
        }
        return 0;
    }
    // Replaces the selection. The figure number goes in through data while the position stays 0,
    // so callers need not know where the figure has moved.
    void selectFigures(std::initializer_list<int16_t> figures) {
        SelectClear(ws);
        for (int16_t f : figures) {
            int16_t p = 0, data = f;
            ASSERT_TRUE(ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, p, "", data));
        }
    }
    // The figures selected, in selection order.
    V selectedFigures() {
        // Only meaningful while nothing but figures is selected, since No counts separately for
        // each kind.
        V out;
        for (const SelectEntry& e : ws.SelectObjects) out.push_back(page().ObjList(e.ObjNo).No);
        return out;
    }
    // Clicks on the figure's first point, with the second corner equal to the first so that no
    // area is spanned. The result is sorted, so expectations do not depend on selection order.
    V clickFigure(int16_t figure) {
        const auto& z = page().Zu(figure);
        float X = z.X(1), Y = z.Y(1), X2 = X, Y2 = Y;
        ClickObjectCheck(ws, view, false, X, Y, X2, Y2, ws.SelectObjects, nullptr, 0);
        V out = selectedFigures();
        std::sort(out.begin(), out.end());
        return out;
    }
    const document::PageViewData& groups() { return doc.DocPageViews(1); }
    const document::IntListData& released() { return doc.DocPageGroupeOff(1); }
};

TEST_F(GroupsTest, NestedGroupsReleasedAndReformed) {
    selectFigures({A, B});
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "SET"));
    selectFigures({A, B, C});
    // Group 2 encloses group 1. The lower-case command is accepted as well.
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "set"));
    ASSERT_EQ(groups().GroupCount, 2);

    EXPECT_EQ(clickFigure(A), (V{A, B, C}));
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "OFF"));
    // Releasing clears the flag but keeps the record, and the group's number goes on the released
    // list. The inner group stays active, so the next click on A brings only A and B.
    EXPECT_EQ(groups().Group(2).GroupFlg, 0);
    EXPECT_EQ(groups().Group(1).GroupFlg, 1);
    ASSERT_EQ(released().Count, 1);
    EXPECT_EQ(released().Item(1), 2);
    EXPECT_EQ(clickFigure(A), (V{A, B}));

    GroupeSetState st;
    EXPECT_EQ(GroupeSet_OK(ws, st), -1);
    // Names the released group that RESET brings back below.
    EXPECT_EQ(st.SetGno, V{2});
    EXPECT_EQ(st.Sinkiflg, 0);  // the selection is exactly group 1
    EXPECT_EQ(st.Kaijoflg, -1);
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "RESET"));
    EXPECT_EQ(groups().Group(2).GroupFlg, 1);
    EXPECT_EQ(released().Count, 0);
    V sel = selectedFigures();
    std::sort(sel.begin(), sel.end());
    EXPECT_EQ(sel, (V{A, B, C}));
    EXPECT_EQ(clickFigure(B), (V{A, B, C}));
    EXPECT_EQ(groups().GroupCount, 2);
}

TEST_F(GroupsTest, SetAndOffNeedTwoObjects) {
    selectFigures({A});
    EXPECT_FALSE(Groupe_SetOff(ws, undo, "SET"));
    EXPECT_FALSE(Groupe_SetOff(ws, undo, "OFF"));
    EXPECT_FALSE(Groupe_SetOff(ws, undo, "NONSENSE"));
    // A refused command leaves no trace: no group, no modified mark and no undo step.
    EXPECT_EQ(groups().GroupCount, 0);
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_FALSE(undo.canUndo(false));
}

TEST_F(GroupsTest, SetOnExactlyOneActiveGroupDoesNothing) {
    selectFigures({A, B});
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "SET"));
    selectFigures({A, B});
    GroupeSetState st;
    EXPECT_EQ(GroupeSet_OK(ws, st), 0);
    EXPECT_FALSE(Groupe_SetOff(ws, undo, "SET"));
    EXPECT_EQ(groups().GroupCount, 1);
}

TEST_F(GroupsTest, SetOnTheMembersOfAReleasedGroupReformsIt) {
    selectFigures({A, B});
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "SET"));
    // Works on the selection that SET left behind, without selecting again.
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "OFF"));
    EXPECT_EQ(groups().Group(1).GroupFlg, 0);
    selectFigures({A, B});
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "SET"));
    EXPECT_EQ(groups().GroupCount, 1);  // no second group with the same members
    EXPECT_EQ(groups().Group(1).GroupFlg, 1);
    EXPECT_EQ(released().Count, 0);
}

TEST_F(GroupsTest, SetDrawsTheGroupDirectlyBelowItsTopmostMember) {
    // Pen 1, line 2 (A), dimension 3, text 4, box 5 (B), ...
    selectFigures({A, B});
    // By figure number, the order goes from 1 2 3 4 5 6 to 1 3 4 2 5 6.
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "SET"));
    EXPECT_EQ(pos(B), PosBox);
    EXPECT_EQ(pos(A), PosBox - 1);
    EXPECT_EQ(pos(3), 2);  // the dimension and the text moved down, keeping their order
    EXPECT_EQ(pos(4), 3);
    EXPECT_EQ(pos(1), 1);
    EXPECT_EQ(pos(6), PosCylinder);  // above the topmost member nothing moves
    // The group lists the new positions and the selection follows them.
    const auto& g = groups().Group(1);
    EXPECT_EQ(g.MemberNum, 2);
    // Members are stored as draw positions, here 4 and 5, so moving objects means rewriting them.
    EXPECT_EQ(g.Member(1), pos(A));
    EXPECT_EQ(g.Member(2), pos(B));
    EXPECT_EQ(selectedFigures(), (V{A, B}));
    EXPECT_EQ(page().ObjList(pos(A)).GroupNum, 1);
    EXPECT_EQ(doc.DocModified, -1);
}

TEST_F(GroupsTest, EveryCommandIsUndoneInOneStep) {
    // Copies, not references, because the commands change the page and its groups in place.
    const document::PageData before = page();
    const document::PageViewData viewBefore = groups();
    selectFigures({A, B, C});
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "SET"));
    ASSERT_TRUE(Groupe_SetOff(ws, undo, "OFF"));
    // One step per command, even though SET both reorders objects and records a group.
    EXPECT_EQ(undo.counters(false).UndoNo, 2);

    int16_t pageNo = 0;
    ASSERT_TRUE(Undo_Do(ws, undo, pageNo));  // OFF undone
    EXPECT_EQ(groups().Group(1).GroupFlg, 1);
    EXPECT_EQ(released().Count, 0);
    ASSERT_TRUE(Undo_Do(ws, undo, pageNo));  // SET undone
    EXPECT_EQ(pageNo, 1);
    EXPECT_EQ(page().ObjList, before.ObjList);
    EXPECT_EQ(groups(), viewBefore);
    EXPECT_EQ(selectedFigures(), (V{A, B, C}));  // the selection at the time of the SET

    ASSERT_TRUE(Redo_Do(ws, undo, pageNo));  // SET again
    EXPECT_EQ(groups().GroupCount, 1);
    // With C on top at 8 the order becomes 1 3 4 6 7 2 5 8, so B lands on 7.
    EXPECT_EQ(pos(C), PosPolygon);
    EXPECT_EQ(pos(B), PosPolygon - 1);
}

}  // namespace
}  // namespace plenova::plan
