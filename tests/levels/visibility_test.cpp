/*
 * Checks how objects and levels are shown and hidden: by selection, by level and by name. Flags
 * hold -1 for shown and 0 for hidden, and an object's flag is separate from its level's flag. The
 * level helpers summarise the objects on each level, order the levels for display and apply a set
 * of level flags. The name helpers first collect names with their counts, then apply the user's
 * ticks to the objects bearing those names, with groups and sheets following rules of their own.
 */
#include "levels/visibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/object_names.h"
#include "levels_fixture.h"
#include "plan/selection.h"

namespace plenova::levels {
namespace {

using document::ZukeiData;
using testing::LevelsTest;

struct VisibilityTest : LevelsTest {
    // Adds to the current selection, so calling it twice selects both figures. It returns nothing
    // because ASSERT_TRUE can only be used in a void function.
    void select(int16_t figure) {
        int16_t pos = 0, data = figure;
        ASSERT_TRUE(plan::ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, pos, "", data));
    }
    int16_t named(uint8_t syu, const std::string& name, int16_t kai = 1) {
        int16_t no = addFigureEntry(syu, {{kai, 0}, {kai, 100}});
        figure(no).Name = name;
        return no;
    }
};

TEST_F(VisibilityTest, HideShowAndShowAllAreOneUndoStepEach) {
    const int16_t box = named(ZukeiData::SyuBox, "A");
    const int16_t pen = addFigureEntry(ZukeiData::SyuPen, {{1, 0}});
    page().GroundTexFlg = -1;

    // An empty selection returns false before any undo step or modified mark is made.
    EXPECT_FALSE(Set_PropertyShow(ws, undo, 0));  // nothing selected
    EXPECT_EQ(undo.counters(false).UndoNo, 0);
    EXPECT_EQ(doc.DocModified, 0);

    select(box);
    select(pen);
    EXPECT_TRUE(Set_PropertyShow(ws, undo, 0));
    EXPECT_EQ(figure(box).ShowFlg, 0);
    EXPECT_EQ(figure(pen).ShowFlg, 0);
    EXPECT_EQ(page().GroundTexFlg, 0);  // the pen is part of the ground texture
    EXPECT_EQ(undo.counters(false).UndoNo, 1);

    // A hidden level is set up to prove that showing all objects leaves level flags alone.
    page().Kai(1).ShowFlg = 0;
    Set_PropertyShowAll(ws, undo);
    Set_PropertyShowAll(ws, undo);  // nothing hidden: still one step
    EXPECT_EQ(figure(box).ShowFlg, -1);
    EXPECT_EQ(page().Kai(1).ShowFlg, 0);  // level visibility untouched
    // One step for hiding plus two for showing all, as the second call counts even though it had
    // nothing to show.
    EXPECT_EQ(undo.counters(false).UndoNo, 3);
}

TEST_F(VisibilityTest, LevelStatusesAndDisplayOrder) {
    named(ZukeiData::SyuBox, "A", 2);
    named(ZukeiData::SyuBox, "B", 2);
    figure(named(ZukeiData::SyuBox, "C", 2)).ShowFlg = 0;
    figure(named(ZukeiData::SyuBox, "D", 1)).ShowFlg = 0;
    // The result is indexed by level number. Level 0 has no objects, level 1 has only the hidden
    // D, and level 2 has A and B shown with C hidden.
    const std::vector<uint8_t> status = LevelStatuses(page());
    EXPECT_EQ(status, (std::vector<uint8_t>{NoObjects, AllHidden, SomeShown}));
    EXPECT_STREQ(LevelStatusText(status[2]), "一部表示");
    EXPECT_STREQ(LevelStatusText(status[0]), "(なし)");

    struct Case {
        std::vector<std::pair<const char*, float>> levels;
        std::vector<int16_t> order;
    };
    // The order runs from the highest level down, with the ground level 0 placed by height 0.
    // Levels at -3500, 100, 4000 and 8000 give 4, 3, 2, 0, 1. A level at exactly 0 is listed above
    // the ground level.
    const Case cases[] = {
        {{{"B1F", -3500}, {"1F", 100}, {"2F", 4000}, {"RF", 8000}}, {4, 3, 2, 0, 1}},
        {{{"B2F", -7000}, {"B1F", -3500}}, {0, 2, 1}},
        {{{"1F", 0}}, {1, 0}},
        {{}, {0}},
    };
    for (const Case& c : cases) {
        LevelsTest::LevelsPage p;
        // Entry 0 is the ground level, so n levels need the bounds 0 to n, while KaiCount is set
        // to n below.
        p.page().Kai.redim(0, static_cast<int32_t>(c.levels.size()));
        for (std::size_t k = 0; k < c.levels.size(); ++k) {
            p.page().Kai(int(k) + 1).KaiName = c.levels[k].first;
            p.page().Kai(int(k) + 1).Takasa = c.levels[k].second;
        }
        p.page().KaiCount = static_cast<int16_t>(c.levels.size());
        EXPECT_EQ(LevelDisplayOrder(p.page()), c.order);
    }
}

TEST_F(VisibilityTest, LevelFlagsIgnoreLevelsThePageNoLongerHas) {
    document::PageData parked = page();
    // Levels 7 and -1 are not on the page and must be skipped without growing the array. Levels 2
    // and 0 are applied, and the parked copy receives the same flags as the page.
    ApplyLevelFlags(page(), {{2, false}, {0, false}, {7, false}, {-1, false}}, &parked);
    EXPECT_EQ(page().Kai(2).ShowFlg, 0);
    EXPECT_EQ(page().Kai(0).ShowFlg, 0);
    EXPECT_EQ(parked.Kai(2).ShowFlg, 0);
    EXPECT_EQ(page().Kai.ubound(), 2);

    struct Case {
        int press, release, edited;
        std::pair<int, int> span;
    };
    // A drag gives the same span in either direction: 4 to 2 becomes {2, 4}. If the edited row
    // lies outside the dragged rows, as 5 does for 2 to 4, only that row counts.
    for (Case c : {Case{2, 4, 3, {2, 4}}, Case{4, 2, 4, {2, 4}}, Case{2, 4, 5, {5, 5}},
                   Case{3, 3, 3, {3, 3}}})
        EXPECT_EQ(CheckSpan(c.press, c.release, c.edited), c.span);
}

TEST_F(VisibilityTest, NameDialogOfALevelGroupsNamesAcrossKinds) {
    named(ZukeiData::SyuBox, "足場", 2);
    document::AshibaData a;
    a.Kai = 2;
    page().As.append(a);
    page().AsCount = 1;
    addEntry(plenova::document::ObjectKind::Ashiba, 1);  // nameless: listed under its kind word
    named(ZukeiData::SyuBox, "B", 2);
    named(ZukeiData::SyuBox, "B", 1);
    auto names = CollectLevelObjectNames(doc, page(), 2);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, "B");
    EXPECT_EQ(names[0].count, 1);
    EXPECT_EQ(names[1].name, "足場");
    // The box named 足場 and the nameless scaffold fall under one name, which makes 2. B counts once
    // because its namesake is on level 1.
    EXPECT_EQ(names[1].count, 2);
    // States are matched to names by position. The 2 given for B hides figure 2, and the 0 given
    // for 足場 leaves the scaffold shown.
    EXPECT_TRUE(ApplyNameStates(page(), names, {2, 0}));
    EXPECT_EQ(figure(2).ShowFlg, 0);
    EXPECT_EQ(figure(3).ShowFlg, -1);  // on another level
    EXPECT_EQ(page().As(1).ShowFlg, -1);
}

TEST(ShowByNameTest, KeywordsAndCheckFiltersDecideWhichRowsAreListed) {
    struct Case {
        const char* name;
        bool ticked;
        const char* search;
        bool andMode, onlyTicked, onlyUnticked;
        bool listed;
    };
    const Case cases[] = {
        {"Ａ足場b", true, "a b", false, false, false, true},
        {"A足場", true, "a b", false, false, false, true},
        {"A足場", true, "a b", true, false, false, false},
        {"ａ-Ｂ", true, "A　B", true, false, false, true},    // full-width space and letters
        {"クレーン", true, "   ", true, false, false, true},  // no words: every row
        {"A", false, "a", true, true, false, false},
        {"A", false, "a", true, false, true, true},
        {"B", true, "a", true, true, false, false},
    };
    for (const Case& c : cases) {
        // A row must pass both the keywords and the tick filter. An unticked A matches the word
        // but is dropped by onlyTicked, and a ticked B passes the filter but not the word. Width
        // and letter case are ignored; with andMode every word has to occur, otherwise one is
        // enough.
        EXPECT_EQ(NameRowListed(c.name, c.ticked, true, document::Split_Keywords(c.search),
                                c.andMode, c.onlyTicked, c.onlyUnticked),
                  c.listed)
            << c.name << " / " << c.search;
    }
}

TEST_F(VisibilityTest, ShowByNameHidesUntickedNamesButKeepsGroupsAndSheetsTogether) {
    const int16_t a1 = named(ZukeiData::SyuBox, "A");
    named(ZukeiData::SyuBox, "A");
    const int16_t b = named(ZukeiData::SyuBox, "B");
    const int16_t c = named(ZukeiData::SyuBox, "C");
    addFigureEntry(ZukeiData::SyuLine, {{1, 0}, {1, 0}});
    document::RitsumenData sheet;
    sheet.Name = "S";
    ZukeiData item;
    item.Syu = ZukeiData::SyuBox;
    item.Name = "A";
    sheet.Zu.append(item);
    sheet.ZuCount = 1;
    document::DrawOrderItem it;
    it.Kind = plenova::document::ObjectKind::Zukei;
    it.No = 1;
    sheet.ObjList.append(it);
    sheet.ObjCount = 1;
    page().Rt.append(sheet);
    page().RtCount = 1;
    addEntry(plenova::document::ObjectKind::Ritsumen, 1);

    document::ObjNameList list;
    document::Collect_ObjNames(doc, list);
    std::vector<std::string> names;
    for (const auto& e : list.Items) names.push_back(e.Name + "(" + std::to_string(e.Count) + ")");
    // A counts 3 because the item inside the sheet is added to the two figures. The nameless line
    // appears under its kind word.
    EXPECT_EQ(names, (std::vector<std::string>{"A(3)", "B(1)", "C(1)", "S(1)", "線分(1)"}));

    // B grouped with A (stays shown); C alone is hidden; the sheet S is unticked but its item
    // A is ticked, so it stays shown.
    document::PageViewData view;
    document::GroupData group;
    group.GroupFlg = 1;
    group.Member.append(static_cast<int16_t>(a1));
    group.Member.append(static_cast<int16_t>(b));
    group.MemberNum = 2;
    view.Group.append(group);
    view.GroupCount = 1;
    // A flag of 1 means unticked and 0 means ticked, the reverse of what the name may suggest.
    for (auto& e : list.Items) e.Flag = (e.Name == "B" || e.Name == "C" || e.Name == "S") ? 1 : 0;
    ApplyShowByName(doc, page(), &view, list);
    EXPECT_EQ(figure(b).ShowFlg, -1);
    EXPECT_EQ(figure(c).ShowFlg, 0);
    EXPECT_EQ(figure(a1).ShowFlg, -1);
    EXPECT_EQ(page().Rt(1).ShowFlg, -1);

    // Unticking A as well hides the group and the sheet.
    for (auto& e : list.Items) e.Flag = e.Name == "C" ? 0 : 1;
    // Applying again also shows objects: C was hidden by the first call and returns because it is
    // now ticked. The group and the sheet are hidden only now that none of their names is ticked.
    ApplyShowByName(doc, page(), &view, list);
    EXPECT_EQ(figure(b).ShowFlg, 0);
    EXPECT_EQ(figure(a1).ShowFlg, 0);
    EXPECT_EQ(page().Rt(1).ShowFlg, 0);
    EXPECT_EQ(figure(c).ShowFlg, -1);
}

}  // namespace
}  // namespace plenova::levels
