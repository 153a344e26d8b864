/*
 * Checks Obj_JunbanHenkou, which moves the selected objects through the page's draw order: Zenmen1
 * and Haimen1 by one step up or down, Zenmen2 and Haimen2 to the top or bottom. An object's
 * position in ObjList is its place in that order, with 1 at the bottom. Selection entries and
 * group members refer to objects by position, so they must be renumbered with every move; the
 * helpers translate positions back to names to show that.
 */
#include "properties/draw_order_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "property_fixture.h"

namespace plenova::properties {
namespace {

using testing::PropertyTest;

// Lines named by a letter; the draw order is read back as a string of their names.
struct DrawOrderTest : PropertyTest {
    // Appends in order, so the leftmost letter is drawn first. Names within a test must be unique,
    // since at() returns the first match.
    void make(const std::string& names) {
        for (char c : names) {
            const int16_t p = addLine(0, 0, 100, 0);
            figureAt(p).Name = std::string(1, c);
        }
    }
    int16_t at(char name) {
        for (int16_t p = 1; p <= page().ObjCount; ++p)
            if (figureAt(p).Name == std::string(1, name)) return p;
        return 0;
    }
    std::string order() {
        std::string s;
        for (int16_t p = 1; p <= page().ObjCount; ++p) s += figureAt(p).Name;
        return s;
    }
    std::string selected() {
        std::string s;
        for (const plan::SelectEntry& e : ws.SelectObjects) s += figureAt(e.ObjNo).Name;
        return s;
    }
    void selectNames(const std::string& names) {
        plan::SelectClear(ws);
        for (char c : names) {
            int16_t pos = at(c), data = 0;
            ASSERT_TRUE(
                plan::ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, pos, "", data));
        }
    }
    // An active group of the named objects.
    void group(const std::string& names) {
        // Membership is stored twice: the group lists the positions of its members, and each
        // member's ObjList entry lists the group number. The new group's number is the array's
        // upper bound after the append, 1 for the first.
        document::PageViewData& view = doc.DocPageViews(doc.CurPageNo);
        document::GroupData g;
        g.GroupFlg = 1;
        for (char c : names) g.Member.append(at(c));
        g.MemberNum = static_cast<int16_t>(names.size());
        view.Group.append(g);
        view.GroupCount = static_cast<int16_t>(view.Group.ubound());
        for (char c : names) {
            document::DrawOrderItem& item = page().ObjList(at(c));
            item.GroupNo.append(view.GroupCount);
            item.GroupNum = static_cast<int16_t>(item.GroupNo.count());
        }
    }
    // Yields the original letters only if the stored positions were updated after a move.
    std::string members(int g) {
        std::string s;
        for (int16_t m : doc.DocPageViews(doc.CurPageNo).Group(g).Member) s += figureAt(m).Name;
        return s;
    }
};

TEST_F(DrawOrderTest, TheFourCommands) {
    // Selected objects keep their order among themselves, whatever order they were picked in: "DB"
    // sent to the top ends as "BD". Separate ones step individually, so A and C in "ABCD" pass B
    // and D and give "BADC".
    struct Case {
        const char* start;
        const char* sel;
        const char* word;
        const char* result;
    } cases[] = {
        {"ABCD", "BC", "Zenmen1", "ADBC"},   {"ABCD", "CD", "Haimen1", "ACDB"},
        {"ABCD", "CD", "Zenmen1", "ABCD"},  // already on top
        {"ABCD", "AB", "Haimen1", "ABCD"},  // already at the bottom
        {"ABCDE", "DB", "Zenmen2", "ACEBD"}, {"ABCDE", "DB", "Haimen2", "BDACE"},
        {"ABC", "ABC", "Zenmen2", "ABC"},    {"ABCD", "AC", "Zenmen1", "BADC"},
    };
    for (const Case& c : cases) {
        // Lists and counts are separate, so both are reset before make() appends again.
        page().ObjList.erase();
        page().ObjCount = 0;
        page().Zu.erase();
        page().ZuCount = 0;
        make(c.start);
        selectNames(c.sel);
        Obj_JunbanHenkou(ws, undo, c.word);
        EXPECT_EQ(order(), c.result) << c.start << " " << c.sel << " " << c.word;
        // The same objects stay selected, at their new positions.
        std::string sel = selected(), want = c.sel;
        // Sorted because only the set of selected objects matters, not its order.
        std::sort(sel.begin(), sel.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(sel, want) << c.word;
        for (const plan::SelectEntry& e : ws.SelectObjects) EXPECT_EQ(figureAt(e.ObjNo).SelFlg, -1);
    }
}

TEST_F(DrawOrderTest, AStepPassesAWholeActiveGroupAndMembersFollow) {
    make("XZGHY");
    group("GH");
    selectNames("X");
    Obj_JunbanHenkou(ws, undo, "Zenmen1");
    EXPECT_EQ(order(), "ZXGHY");
    // X passes G and H in a single step, since stopping between them would split the group. The
    // members shift from positions 3 and 4 to 2 and 3.
    Obj_JunbanHenkou(ws, undo, "Zenmen1");
    EXPECT_EQ(order(), "ZGHXY");
    EXPECT_EQ(members(1), "GH");
    Obj_JunbanHenkou(ws, undo, "Haimen2");
    EXPECT_EQ(order(), "XZGHY");
    EXPECT_EQ(members(1), "GH");
    selectNames("Y");
    Obj_JunbanHenkou(ws, undo, "Haimen1");
    EXPECT_EQ(order(), "XZYGH");
    EXPECT_EQ(members(1), "GH");
}

TEST_F(DrawOrderTest, OneUndoStepAndTheGroundTextureIsRedrawn) {
    make("ABCD");
    selectNames("A");
    const std::vector<uint8_t> before = bytes();
    // Set after the snapshot; the move must reset it to 0.
    page().GroundTexFlg = -1;  // rendered (the flag is not kept in files or snapshots)
    Obj_JunbanHenkou(ws, undo, "Zenmen2");
    EXPECT_EQ(order(), "BCDA");
    EXPECT_EQ(page().GroundTexFlg, 0);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(doc.DocModified, -1);
    expectUndoRestores(before);
    EXPECT_EQ(order(), "ABCD");
}

TEST_F(DrawOrderTest, AnotherWordOnlyClearsTheSelection) {
    make("AB");
    selectNames("A");
    // The order stays, but an undo step is recorded all the same, and the selection is not set
    // again as it is after the four known words.
    Obj_JunbanHenkou(ws, undo, "Other");
    EXPECT_EQ(order(), "AB");
    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_EQ(undoSteps(), 1);
}

}  // namespace
}  // namespace plenova::properties
