/*
 * Builds small pages of levels and objects in memory and checks which level governs an object,
 * whether the object is shown, and how levels are listed for a combo box. A page keeps its records
 * in one list per kind, while its draw-order list names them by kind and number, so a query by
 * position goes from entry to record to governing level to that level's show flag. Entry 0 of the
 * level list is the ground and the levels proper run from 1 to KaiCount. Show flags and yes/no
 * results use -1 for yes and 0 for no. The tests share no state: they build their own pages with
 * the helpers below.
 */
#include "document/levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plenova::document;

namespace {

// Makes a draw-order entry without storing a record, so a test can also produce an entry that has
// no kind or names a record that does not exist.
DrawOrderItem Entry(EntryKind kind, int16_t no) {
    DrawOrderItem e;
    e.Kind = kind;
    e.No = no;
    return e;
}

// A page with the ground level and the given (name, height) levels 1..n.
PageData PageWithLevels(const std::vector<std::pair<std::string, float>>& levels) {
    PageData page = MakeNewPage("1");
    page.KaiCount = static_cast<int16_t>(levels.size());
    // The bounds become 0..KaiCount with the contents kept, because entry 0 is the ground level
    // that the new page already holds.
    page.Kai.redimPreserve(page.KaiCount, 0);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        LevelData& l = page.Kai(static_cast<int32_t>(i + 1));
        // Levels start out shown; a test hides one by setting this flag to 0.
        l.ShowFlg = -1;
        l.KaiName = levels[i].first;
        l.Takasa = levels[i].second;
    }
    return page;
}

// Levels 1F at 0 mm, 2F at 3500 mm, RF at 7000.5 mm.
PageData ThreeLevels() {
    return PageWithLevels({{"1F", 0}, {"2F", 3500}, {"RF", 7000.5f}});
}

// Stores a record and its draw-order entry together. The list, count and kind passed in must
// belong to each other, and the count must equal the list's length: the record goes to the end of
// the list, but the entry takes its number from the count. The result is the position in the draw
// order, not the record number; the second figure of a page may well be at position 7.
template <class T>
int16_t AddObject(PageData& page, BoundedArray<T>& list, int16_t& count, ObjectKind kind,
                  const T& record) {
    list.append(record);
    ++count;
    DrawOrderItem entry;
    entry.Kind = kind;
    entry.No = count;
    page.ObjList.append(entry);
    ++page.ObjCount;
    return page.ObjCount;
}

// Sets the level array with 1-based entries, in the order given. Koubai matters for the kinds
// whose slope decides which of those entries count.
ZukeiData Figure(uint8_t syu, std::vector<int16_t> kai, uint8_t koubai = 0) {
    ZukeiData f;
    f.Syu = syu;
    f.Koubai = koubai;
    f.Kai.redim(1, static_cast<int32_t>(kai.size()));
    for (std::size_t i = 0; i < kai.size(); ++i) f.Kai(static_cast<int32_t>(i + 1)) = kai[i];
    return f;
}

// PointNum follows the number of bottom levels, so the two agree; the top levels are sized on
// their own.
ZukeiData Polyline(std::vector<int16_t> kai, std::vector<int16_t> topKai) {
    ZukeiData f = Figure(7, kai);
    f.PointNum = static_cast<int32_t>(kai.size());
    f.TopKai.redim(1, static_cast<int32_t>(topKai.size()));
    for (std::size_t i = 0; i < topKai.size(); ++i)
        f.TopKai(static_cast<int32_t>(i + 1)) = topKai[i];
    return f;
}

}  // namespace

TEST(LevelsTest, LevelKaiAddsTheLevelHeightInsideTheList) {
    PageData page = ThreeLevels();
    page.Kai(0).Takasa = 999;  // the ground level's own height is never read
    // Level 2 gives 3500 + 250 = 3750 and level 3 gives 7000.5 - 0.5 = 7000. Numbers 4 and -1 lie
    // outside the list and add nothing, just like the ground.
    struct Case {
        int16_t kai;
        float lvl;
        float expected;
    } cases[] = {{0, 250, 250}, {2, 250, 3750}, {3, -0.5f, 7000},
                 {4, 250, 250}, {-1, 250, 250}, {1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Level_Kai(page, c.kai, c.lvl), c.expected) << "kai " << c.kai;

    // The overload taking a document finds the page through CurPageNo, so the same call loses the
    // level's 3500 once that number leads to no page.
    Document doc = NewDocument();
    doc.DocPages(1) = page;
    EXPECT_FLOAT_EQ(Level_Kai(doc, 2, 250), 3750);
    doc.CurPageNo = 5;  // no such page: the offset alone
    EXPECT_FLOAT_EQ(Level_Kai(doc, 2, 250), 250);
}

// With Syubetsu 1 the lower of the two levels governs, here level 2 at 3000 against 7000. With
// Syubetsu 2 the result is Kai1 even though Kai2 is lower.
TEST(LevelsTest, MachineIsGovernedByItsLowerLevelOnlyForTowerCranes) {
    PageData page = PageWithLevels({{"A", 7000}, {"B", 3000}, {"C", 7000}});
    MachineData m;
    m.Kai1 = 1;  // 7000
    m.Kai2 = 2;  // 3000
    m.Syubetsu = 1;
    EXPECT_EQ(Get_ObjLevelNo2(page, m), 2);
    m.Syubetsu = 2;
    EXPECT_EQ(Get_ObjLevelNo2(page, m), 1);
    m.Syubetsu = 1;
    m.Kai2 = 3;  // equal heights keep Kai1
    EXPECT_EQ(Get_ObjLevelNo2(page, m), 1);
    m.Kai2 = 40;  // outside the list: height 0, lower than 7000
    // The number comes back as stored, not clamped to the list, so a caller must check its range
    // before using it as an index.
    EXPECT_EQ(Get_ObjLevelNo2(page, m), 40);
}

// Syu and Koubai pick the candidate entries, and the candidate with the smallest height wins. For
// the box {3, 2, 4, 1}, slope 0 compares 7000 and 3500 and yields level 2; slope 1 also takes in
// level 4 at -3000, which then wins. Only a strictly lower height replaces an earlier candidate,
// so level 1 at 0 stays ahead of the ground in {1, 0}. Level 9 does not exist, counts as 0, and so
// beats 3500.
TEST(LevelsTest, FigureRuleTakesTheLowestCandidateOfItsKind) {
    PageData page = PageWithLevels({{"1F", 0}, {"2F", 3500}, {"3F", 7000}, {"B1", -3000}});
    struct Case {
        const char* what;
        ZukeiData figure;
        int16_t governing;
    } cases[] = {
        // Vertices on level 2 with tops on level 3, the third top on level 1.
        {"polyline", Polyline({2, 2, 2, 2}, {3, 3, 1, 3}), 1},
        {"polyline without points", Polyline({}, {}), 0},
        {"box slope 0 uses entries 1, 2", Figure(5, {3, 2, 4, 1}, 0), 2},
        {"box slope 1 uses entries 1..3", Figure(5, {3, 2, 4, 1}, 1), 4},
        {"box slope 2 uses entries 2, 3", Figure(5, {3, 1, 2, 4}, 2), 1},
        {"cylinder other slope uses all", Figure(6, {3, 2, 2, 4}, 7), 4},
        {"polygon slope 0", Figure(8, {4, 1, 2, 2}, 0), 4},
        {"billboard", Figure(10, {2, 3, 1, 1}), 1},
        {"line", Figure(2, {3, 2}), 2},
        {"ties keep the earlier entry", Figure(2, {1, 0}), 1},
        {"an index outside the list counts as height 0", Figure(2, {2, 9}), 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_ObjLevelNoMain(page, c.figure), c.governing) << c.what;

    // A figure whose level array was never sized falls back to the ground.
    ZukeiData noLevels;
    noLevels.Syu = 5;
    EXPECT_EQ(Get_ObjLevelNoMain(page, noLevels), 0);
    EXPECT_FALSE(noLevels.Kai.isSized());  // the query leaves the record alone
}

// Marking writes -1 at the index of a used level and leaves other flags alone, so the flags of
// several figures can be gathered in one vector. The entries for box slope 2 differ from those of
// Get_ObjLevelNoMain: 3 and 4 are marked here, while 2 and 3 are compared there.
TEST(LevelsTest, CollectMarksTheLevelsAFigureUses) {
    struct Case {
        const char* what;
        ZukeiData figure;
        std::vector<int16_t> marked;
    } cases[] = {
        {"box slope 2 marks entries 3 and 4", Figure(5, {1, 2, 3, 4}, 2), {3, 4}},
        {"box slope 0", Figure(5, {1, 2, 3, 4}, 0), {1, 2}},
        {"box slope 1", Figure(5, {1, 2, 3, 4}, 1), {1, 2, 3}},
        {"text marks its whole array", Figure(4, {2}), {2}},
        {"polyline bottoms and tops", Polyline({1, 1}, {3, 4}), {1, 3, 4}},
        {"ground and out-of-range levels are never marked", Figure(2, {0, 7}), {}},
        {"no level array", ZukeiData{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> flags(6, 0);
        // Index 5 is beyond the maxKai of 4 passed below; a value other than 0 or -1 reveals both
        // clearing and marking.
        flags[5] = 5;  // entries not used stay as they were
        Collect_ZukeiLevels(c.figure, 4, flags);
        std::vector<int16_t> expected(6, 0);
        expected[5] = 5;
        for (int16_t k : c.marked) expected[k] = -1;
        EXPECT_EQ(flags, expected) << c.what;
    }
    std::vector<int16_t> small(2, 0);  // flags shorter than maxKai: nothing beyond is written
    // Level 3 is within maxKai but past the end of the two flags, so both limits have to be
    // checked before writing.
    Collect_ZukeiLevels(Figure(2, {1, 3}), 4, small);
    EXPECT_EQ(small, (std::vector<int16_t>{0, -1}));
}

// Puts one object of each kind on level 2, with two more figures on level 3, one of them hidden by
// its own flag. An object is shown when both its own flag and that of its governing level allow
// it.
TEST(LevelsTest, HidingALevelHidesEveryObjectItGoverns) {
    PageData page = ThreeLevels();
    ZukeiData box = Figure(5, {2, 2, 2, 2});
    MachineData crane;
    crane.Syubetsu = 2;
    crane.Kai1 = 2;
    AshibaData scaffold;
    scaffold.Kai = 2;
    KarikakoiData fence;
    fence.Kai = 2;
    GateData gate;
    gate.Kai = 2;
    RitsumenData sheet;
    sheet.Kai = 2;
    ZukeiData onLevel3 = Figure(2, {3, 3});
    ZukeiData hiddenOwn = Figure(2, {3, 3});
    hiddenOwn.ShowFlg = 0;

    // A braced list is evaluated from left to right, so these objects take positions 1 to 6 in
    // this order.
    std::vector<int> onLevel2 = {
        AddObject(page, page.Zu, page.ZuCount, plenova::document::ObjectKind::Zukei, box),
        AddObject(page, page.Mc, page.McCount, plenova::document::ObjectKind::Machine, crane),
        AddObject(page, page.As, page.AsCount, plenova::document::ObjectKind::Ashiba, scaffold),
        AddObject(page, page.Kk, page.KkCount, plenova::document::ObjectKind::Karikakoi, fence),
        AddObject(page, page.Gt, page.GtCount, plenova::document::ObjectKind::Gate, gate),
        AddObject(page, page.Rt, page.RtCount, plenova::document::ObjectKind::Ritsumen, sheet)};
    int other =
        AddObject(page, page.Zu, page.ZuCount, plenova::document::ObjectKind::Zukei, onLevel3);
    int ownHidden =
        AddObject(page, page.Zu, page.ZuCount, plenova::document::ObjectKind::Zukei, hiddenOwn);

    for (int pos : onLevel2) EXPECT_EQ(Check_ObjVisibleAt(page, pos), -1) << pos;
    EXPECT_EQ(Check_ObjVisibleAt(page, ownHidden), 0);

    page.Kai(2).ShowFlg = 0;
    for (int pos : onLevel2) {
        EXPECT_EQ(Check_ObjVisibleAt(page, pos), 0) << pos;
        // A starting value that is no level proves that the governing level is reported even when
        // the answer is hidden.
        int16_t kai = -5;
        EXPECT_EQ(Check_ObjVisible(page, pos, kai), 0) << pos;
        EXPECT_EQ(kai, 2);
    }
    EXPECT_EQ(Check_ObjVisibleAt(page, other), -1);
    // Queries by kind take the record number, not the draw-order position: figure 1 is the box on
    // level 2, figure 2 the one at position 7.
    EXPECT_EQ(Check_ObjShownByKind(page, plenova::document::ObjectKind::Zukei, 1), 0);
    EXPECT_EQ(Check_ObjShownByKind(page, plenova::document::ObjectKind::Zukei, 2), -1);
    int16_t kai = 0;
    EXPECT_EQ(Check_ObjVisibleByKind(page, plenova::document::ObjectKind::Ashiba, 1, kai), 0);
    EXPECT_EQ(kai, 2);
}

TEST(LevelsTest, VisibilityOfUnknownKindsPositionsAndTheElevationMode) {
    PageData page = ThreeLevels();
    RitsumenData sheet;
    sheet.Kai = 1;
    int rt = AddObject(page, page.Rt, page.RtCount, plenova::document::ObjectKind::Ritsumen, sheet);
    ZukeiData figure = Figure(2, {3, 3});
    // Differs from the level 3 in the figure's own array, so the two modes give different answers.
    figure.Levellayer = 2;
    int zu = AddObject(page, page.Zu, page.ZuCount, plenova::document::ObjectKind::Zukei, figure);
    page.ObjList.append(Entry(std::nullopt, 1));  // an entry without a kind
    ++page.ObjCount;
    int unknown = page.ObjCount;

    EXPECT_EQ(Check_ObjVisibleAt(page, rt), -1);
    EXPECT_EQ(Check_ObjVisibleAt(page, rt, -1), 0);  // sheets are not drawn in the elevation mode
    EXPECT_EQ(Check_ObjVisibleAt(page, unknown), 0);
    EXPECT_EQ(Get_ObjLevelNoAt(page, unknown), 0);
    EXPECT_EQ(Check_ObjVisibleAt(page, 0), 0);
    EXPECT_EQ(Check_ObjVisibleAt(page, 99), 0);
    EXPECT_EQ(Check_ObjShownByKind(page, plenova::document::ObjectKind::Zukei, 7),
              0);  // no such figure
    EXPECT_EQ(Get_ObjLevelNoByKind(page, plenova::document::ObjectKind::Machine, 3), 0);

    // In the elevation mode the figure's Levellayer governs, whatever the kind code says.
    EXPECT_EQ(Get_ObjLevelNoAt(page, zu), 3);
    EXPECT_EQ(Get_ObjLevelNoAt(page, zu, -1), 2);
    // Number 1 is looked up among the figures although the kind says sheet: figure 1 has
    // Levellayer 2, whereas sheet 1 is on level 1.
    EXPECT_EQ(Get_ObjLevelNoByKind(page, plenova::document::ObjectKind::Ritsumen, 1, -1), 2);
    // Hiding level 2 affects the figure in the elevation mode alone, since level 3 governs it
    // otherwise.
    page.Kai(2).ShowFlg = 0;
    EXPECT_EQ(Check_ObjVisibleAt(page, zu), -1);
    EXPECT_EQ(Check_ObjVisibleAt(page, zu, -1), 0);
}

TEST(LevelsTest, LevelsOutsideTheListCountAsTheGroundLevel) {
    PageData page = ThreeLevels();
    page.Kai(0).ShowFlg = 0;
    // Entry 3 is hidden as well, so the last checks can tell whether it is consulted: once the
    // ground is shown, the object naming level 3 must be visible.
    page.Kai(3).ShowFlg = 0;
    // A level list longer than KaiCount: entry 3 lies outside 0..KaiCount.
    page.KaiCount = 2;
    AshibaData high;
    high.Kai = 3;
    AshibaData negative;
    negative.Kai = -4;
    int a = AddObject(page, page.As, page.AsCount, plenova::document::ObjectKind::Ashiba, high);
    int b = AddObject(page, page.As, page.AsCount, plenova::document::ObjectKind::Ashiba, negative);
    for (int pos : {a, b}) {
        int16_t kai = -1;
        EXPECT_EQ(Check_ObjVisible(page, pos, kai), 0) << pos;  // the hidden ground decides
        EXPECT_EQ(kai, 0);
    }
    page.Kai(0).ShowFlg = -1;
    EXPECT_EQ(Check_ObjVisibleAt(page, a), -1);
    EXPECT_EQ(Check_ObjVisibleAt(page, b), -1);
}

// With no levels counted, the ground's show flag is not consulted, unlike on a page that has
// levels, where a hidden ground hides its objects.
TEST(LevelsTest, APageWithoutLevelsShowsItsGroundLevel) {
    PageData page = MakeNewPage("1");
    page.Kai(0).ShowFlg = 0;
    AshibaData scaffold;
    int pos =
        AddObject(page, page.As, page.AsCount, plenova::document::ObjectKind::Ashiba, scaffold);
    EXPECT_EQ(Check_ObjVisibleAt(page, pos), -1);
    ZukeiData figure;
    figure.Levellayer = 3;
    EXPECT_EQ(Check_ZukeiVisible(page, figure), -1);

    // The answer must come without reading entry 0, which is now gone; a negative count is handled
    // like zero.
    page.Kai.erase();  // not even a ground entry
    EXPECT_EQ(Check_ObjVisibleAt(page, pos), -1);
    page.KaiCount = -3;
    EXPECT_EQ(Check_ObjVisibleAt(page, pos), -1);
}

TEST(LevelsTest, ElevationSheetIsVisibleWhenAnyOfItsFiguresIs) {
    PageData page = ThreeLevels();
    RitsumenData sheet;
    // Keeps the sheet's figure list, draw order and both counts in step. ZuCount is raised before
    // the entry is made, so the entry names the figure just added.
    auto addFigure = [&](int16_t showFlg, int16_t layer) {
        ZukeiData f;
        f.ShowFlg = showFlg;
        f.Levellayer = layer;
        sheet.Zu.append(f);
        ++sheet.ZuCount;
        sheet.ObjList.append(Entry(plenova::document::ObjectKind::Zukei, sheet.ZuCount));
        ++sheet.ObjCount;
    };
    EXPECT_EQ(Check_RitsumenVisible(page, sheet), 0);  // no figures: hidden
    addFigure(0, 1);
    addFigure(-1, 2);
    // The figures' layers refer to the page's levels, so hiding level 2 here hides the sheet's
    // second figure.
    page.Kai(2).ShowFlg = 0;
    EXPECT_EQ(Check_RitsumenVisible(page, sheet), 0);  // one hidden itself, one by its level
    addFigure(-1, 3);
    EXPECT_EQ(Check_RitsumenVisible(page, sheet), -1);

    // Entries that are not figures, or name no figure, are skipped.
    RitsumenData odd;
    odd.ObjList.append(Entry(plenova::document::ObjectKind::Machine, 1));
    odd.ObjList.append(Entry(plenova::document::ObjectKind::Zukei, 9));
    // The walk has to stop at the two stored entries, whatever the count says.
    odd.ObjCount = 5;  // more than the list holds
    EXPECT_EQ(Check_RitsumenVisible(page, odd), 0);
}

// Whole values print without decimals, others with one. Wholeness is judged before rounding, so
// 0.04 gives 0.0 and 12.96 gives 13.0. Halves round away from zero: 7000.25 and -0.25 are exact in
// binary, and rounding halves to even would give 7000.2 and -0.2. Large values must not switch to
// an exponent.
TEST(LevelsTest, FormatNum1) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{3500, "3500"}, {3500.5, "3500.5"},  {-250, "-250"},
                 {0, "0"},       {7000.25, "7000.3"}, {-0.25, "-0.3"},
                 {0.04, "0.0"},  {12.96, "13.0"},     {1e7, "10000000"}};
    for (const auto& c : cases) EXPECT_EQ(Format_Num1(c.v), c.text) << c.v;
}

// Rows run from the top level down, and the ground comes after a level at height 0 but before one
// below it. Row and level number therefore differ, and ItemData carries the level number: B1 is
// level 1 but sits in row 3.
TEST(LevelsTest, LevelComboListsLevelsFromTheTopWithTheGroundInPlace) {
    ListItems list = Set_LevelCombo(ThreeLevels());
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"RF(7000.5)", "2F(3500)", "1F(0)", "G.L."}));
    EXPECT_EQ(list.Items[0].ItemData, 3);
    EXPECT_EQ(list.Items[3].ItemData, 0);
    // Filling the list selects nothing.
    EXPECT_EQ(list.ListIndex, -1);

    list = Set_LevelCombo(PageWithLevels({{"B1", -3000}, {"1F", 0}, {"2F", 3500}}));
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"2F(3500)", "1F(0)", "G.L.", "B1(-3000)"}));
    std::vector<int32_t> data;
    for (const auto& item : list.Items) data.push_back(item.ItemData);
    EXPECT_EQ(data, (std::vector<int32_t>{3, 2, 0, 1}));
    EXPECT_EQ(Get_ListIndexByItemData(list, 1), 3);
    EXPECT_EQ(Get_ListIndexByItemData(list, 0), 2);
    EXPECT_EQ(Get_ListIndexByItemData(list, 9), -1);

    EXPECT_EQ(Set_LevelCombo(MakeNewPage("1")).texts(), (std::vector<std::string>{"G.L."}));
    PageData shortList = ThreeLevels();
    shortList.KaiCount = 5;  // more levels counted than stored
    // Three stored levels plus the ground make four rows; the two missing levels are left out.
    EXPECT_EQ(Set_LevelCombo(shortList).Items.size(), 4u);
}

TEST(LevelsTest, LevelComboSelChoosesTheEntryOfTheWholeText) {
    // 12F contains the text 2F, which exposes substring matching, and the last level has an empty
    // name, which must not be matched by an empty text.
    PageData page = PageWithLevels({{"1F", 0}, {"2F", 3500}, {"12F", 40000}, {"", 50000}});
    struct Case {
        std::string text;
        int index;  // -1: none
    } cases[] = {
        {"G.L.", 4},       {"2F(3500)", 2},
        {"2F(3000)", 2},                    // the level's height was edited: found by its name
        {"2F", 2},                          // callers that pass the level's name
        {"12F(40000)", 1}, {"XYZ", -1},     // no level name: nothing chosen
        {"3F(3500)", -1},                   // no substring matching ("F" is no level)
        {"g.l.", -1},      {"(50000)", 0},  // the unnamed level only by its whole display text
        {"", -1},
    };
    // The whole display text can match, or else the level name with or without a height after it:
    // 2F(3000) matches no row exactly but still finds 2F in row 2. Case counts, and a text that
    // fits nothing leaves the index at -1.
    for (const auto& c : cases) {
        ListItems list = Set_LevelComboSel(page, c.text);
        EXPECT_EQ(list.ListIndex, c.index) << c.text;
        // Choosing an entry must not change the rows or their order.
        EXPECT_EQ(list.texts(), Set_LevelCombo(page).texts());
    }
}
