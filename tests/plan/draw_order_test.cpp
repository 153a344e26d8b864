/*
 * Checks that adding and deleting objects keeps a page's draw order, its per-kind record lists and
 * its groups in step, and that the plan extent of a page is found correctly. The fixture edits a
 * fixture document through a workspace: a test marks draw-order positions with select, calls
 * DeleteObj and then compares the page and its view data, with expectConsistent tying each entry's
 * No to its kind's list. Positions hold only until a deletion, because later entries move up. The
 * extent tests need no workspace; they hand a page straight to Get_Obj_MinMax, in its float form
 * or its PlanExtent form.
 */
#include "plan/draw_order.h"

#include <gtest/gtest.h>

#include <map>

#include "plan/fixture_page.h"
#include "plan/selection.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using document::PageData;

// Members are initialised in declaration order, so doc has to stay above ws, which is built on it.
// GoogleTest creates a new fixture object for each test, so edits made in one test do not reach
// the next.
struct DrawOrderTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    PageData& page() { return doc.curPage(); }
    document::PageViewData& view() { return doc.DocPageViews(1); }

    // Adds one object to the selection; repeated calls add up, which the deletion tests rely on. A
    // failed ASSERT leaves only this helper, so the test body still runs on after the failure is
    // recorded.
    void select(int16_t pos) {
        int16_t p = pos, data = 0;
        ASSERT_TRUE(ObjSelectSet(ws, page().ObjList(pos).Kind, p, "", data));
    }
    // A group of the given draw-order positions with the given flag, listed in the members'
    // GroupNo; returns its number.
    int16_t addGroup(std::vector<int16_t> members, uint8_t flag = 1) {
        document::GroupData g;
        g.GroupFlg = flag;
        for (int16_t m : members) {
            g.Member.append(m);
            auto& item = page().ObjList(m);
            // Cutting the list to GroupNum first makes the appended number entry GroupNum + 1, in
            // step with the count raised below.
            item.GroupNo.redimPreserve(item.GroupNum);
            // The group is not counted yet, so its number is GroupCount + 1; the return statement
            // raises the count to that same value.
            item.GroupNo.append(static_cast<int16_t>(view().GroupCount + 1));
            item.GroupNum++;
        }
        g.MemberNum = static_cast<int16_t>(members.size());
        view().Group.redimPreserve(view().GroupCount);
        view().Group.append(g);
        return ++view().GroupCount;
    }
    // Every draw-order entry names an existing record, and each kind's list is in draw order.
    void expectConsistent() {
        std::map<plenova::document::EntryKind, int> next;
        for (int i = 1; i <= page().ObjCount; ++i) {
            const auto& item = page().ObjList(i);
            // The running count per kind gives the No expected next. With figures at entries 1 and
            // 3 and a gate at entry 2, the three No values must be 1, 1 and 2 in draw order.
            EXPECT_EQ(item.No, ++next[item.Kind]) << "entry " << i;
        }
        // The map yields 0 for a kind that has no entry, so the page's count for that kind must
        // then be 0 too.
        EXPECT_EQ(page().ZuCount, next[plenova::document::ObjectKind::Zukei]);
        EXPECT_EQ(page().McCount, next[plenova::document::ObjectKind::Machine]);
        EXPECT_EQ(page().RtCount, next[plenova::document::ObjectKind::Ritsumen]);
        EXPECT_EQ(page().AsCount, next[plenova::document::ObjectKind::Ashiba]);
        EXPECT_EQ(page().KkCount, next[plenova::document::ObjectKind::Karikakoi]);
        EXPECT_EQ(page().GtCount, next[plenova::document::ObjectKind::Gate]);
    }
};

TEST_F(DrawOrderTest, ObjectAddReserveThenFillGivesTheSameEntryAsOneCall) {
    // The fourth argument picks the way of adding: 0 adds a filled entry at once, 1 reserves an
    // entry without a kind, and 2 fills the reserved one, so ObjCount rises for 0 and 1 but not
    // for 2.
    Object_Add(ws, plenova::document::ObjectKind::Karikakoi, 2, 0, 3);
    document::DrawOrderItem once = page().ObjList(page().ObjCount);
    EXPECT_EQ(page().ObjCount, FixtureObjectCount + 1);
    EXPECT_EQ(once.Kind, plenova::document::ObjectKind::Karikakoi);
    EXPECT_EQ(once.No, 2);
    EXPECT_EQ(once.GroupNum, 0);
    ASSERT_EQ(once.Bui.count(), 1);
    EXPECT_EQ(once.Bui(1), 3);

    Object_Add(ws, std::nullopt, 0, 1, 0);
    EXPECT_EQ(page().ObjCount, FixtureObjectCount + 2);
    EXPECT_FALSE(page().ObjList(page().ObjCount).Kind.has_value());
    Object_Add(ws, plenova::document::ObjectKind::Karikakoi, 2, 2, 3);
    EXPECT_EQ(page().ObjCount, FixtureObjectCount + 2);
    EXPECT_EQ(page().ObjList(page().ObjCount), once);
}

TEST_F(DrawOrderTest, AReservedEntryHasOneValuePerCategory) {
    doc.BunruiNum = 3;
    // With three categories a reserved entry holds three values, the checked one being 0. Filling
    // it replaces them with the single value passed in, so the count drops from 3 to 1.
    doc.BunruiList.redim(1, 3);
    Object_Add(ws, std::nullopt, 0, 1, 0);
    const auto& reserved = page().ObjList(page().ObjCount);
    ASSERT_EQ(reserved.Bui.count(), 3);
    EXPECT_EQ(reserved.Bui(3), 0);
    Object_Add(ws, plenova::document::ObjectKind::Zukei, 1, 2, 2);
    ASSERT_EQ(page().ObjList(page().ObjCount).Bui.count(), 1);
    EXPECT_EQ(page().ObjList(page().ObjCount).Bui(1), 2);
}

TEST_F(DrawOrderTest, DeletingAMemberDissolvesItsGroupsAndRenumbersTheRest) {
    int16_t g1 = addGroup({PosLine, PosBox});                // dissolved: the box is deleted
    int16_t g2 = addGroup({PosGate, PosEnclosure}, 0);       // survives, released
    int16_t g3 = addGroup({PosBox, PosPolygon, PosPen}, 0);  // released, dissolved
    auto& off = doc.DocPageGroupeOff(1);
    // The released list starts as 3, 2. Group 3 is dissolved with the box and group 2 becomes
    // group 1, so the list ends as a single 1.
    off.Item.append(g3);
    off.Item.append(g2);
    off.Count = 2;
    ASSERT_EQ(g1, 1);

    select(PosBox);
    select(PosScaffold);
    select(PosTowerCrane);
    DeleteObj(ws);

    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_EQ(page().ObjCount, FixtureObjectCount - 3);
    expectConsistent();
    // The box is the one figure among the three deleted objects, so 11 figures become 10. The
    // scaffold was the last of its kind, which leaves its list unsized and not merely empty.
    EXPECT_EQ(page().ZuCount, 10);
    EXPECT_EQ(page().AsCount, 0);
    EXPECT_FALSE(page().As.isSized());
    EXPECT_EQ(page().McCount, 1);
    EXPECT_EQ(page().Mc(1).Syubetsu, document::MachineData::SyubetsuBuhin);
    // The figure after the box moved up one place in the figure list.
    EXPECT_EQ(page().Zu(5).Syu, document::ZukeiData::SyuCylinder);

    // Only the gate/enclosure group is left, now number 1, with its new positions.
    ASSERT_EQ(view().GroupCount, 1);
    const auto& g = view().Group(1);
    EXPECT_EQ(g.GroupFlg, 0);
    ASSERT_EQ(g.MemberNum, 2);
    // Two of the three deleted objects lie before the gate and the enclosure in the draw order,
    // hence both member positions drop by 2.
    EXPECT_EQ(g.Member(1), PosGate - 2);
    EXPECT_EQ(g.Member(2), PosEnclosure - 2);
    EXPECT_EQ(page().ObjList(PosGate - 2).Kind, plenova::document::ObjectKind::Gate);
    EXPECT_EQ(page().ObjList(PosGate - 2).GroupNum, 1);
    EXPECT_EQ(page().ObjList(PosGate - 2).GroupNo(1), 1);
    // The line lost its dissolved group.
    EXPECT_EQ(page().ObjList(PosLine).GroupNum, 0);
    // The released list keeps the surviving group under its new number.
    ASSERT_EQ(off.Count, 1);
    EXPECT_EQ(off.Item(1), 1);
}

TEST_F(DrawOrderTest, AfterADrawOrderChangeTheListsFollowTheDrawOrder) {
    // Swap the pen and the line in the draw order (as a draw-order command does).
    std::swap(page().ObjList(PosPen), page().ObjList(PosLine));
    // Deleting an unrelated object is enough to have the record lists rewritten in draw order: the
    // line now comes first and becomes figure 1, the pen figure 2.
    select(PosText);
    DeleteObj(ws);
    expectConsistent();
    EXPECT_EQ(page().Zu(1).Syu, document::ZukeiData::SyuLine);
    EXPECT_EQ(page().Zu(2).Syu, document::ZukeiData::SyuPen);
}

TEST_F(DrawOrderTest, DeletingAPenAsksForANewGroundTexture) {
    page().GroundTexFlg = -1;
    select(PosLine);
    DeleteObj(ws);
    EXPECT_EQ(page().GroundTexFlg, -1);
    // PosPen still names the pen here, because the line deleted before lies later in the draw
    // order.
    select(PosPen);
    DeleteObj(ws);
    EXPECT_EQ(page().GroundTexFlg, 0);
}

TEST_F(DrawOrderTest, DeletingEverythingLeavesEmptyLists) {
    addGroup({PosPen, PosMachine});
    for (int16_t p = 1; p <= FixtureObjectCount; ++p) select(p);
    DeleteObj(ws);
    EXPECT_EQ(page().ObjCount, 0);
    EXPECT_FALSE(page().ObjList.isSized());
    for (int16_t c : {page().ZuCount, page().McCount, page().RtCount, page().AsCount,
                      page().KkCount, page().GtCount}) {
        EXPECT_EQ(c, 0);
    }
    EXPECT_FALSE(page().Zu.isSized());
    EXPECT_EQ(view().GroupCount, 0);
}

TEST_F(DrawOrderTest, EntriesNamingNoRecordAndUnknownKindsDisappear) {
    page().ObjList(PosLine).No = 50;      // stale index
    page().ObjList(PosGate).Kind = std::nullopt;  // an entry without a kind
    select(PosPen);
    DeleteObj(ws);
    // Three entries go: the selected pen, the line whose No points past the figure list, and the
    // gate entry without a kind. The gate's record goes as well, since no entry names it any more.
    EXPECT_EQ(page().ObjCount, FixtureObjectCount - 3);
    EXPECT_EQ(page().GtCount, 0);
    expectConsistent();
}

TEST_F(DrawOrderTest, WithAnEmptySelectionNothingIsDeleted) {
    // A copy by value, so the comparison covers the whole page and not just its counts.
    PageData before = page();
    DeleteObj(ws);
    EXPECT_EQ(page(), before);
}

// ---- Extent ----

PageData EmptyPage() {
    return document::MakeNewPage("1", 10000, 10000);
}

TEST(ObjMinMax, ACraneCountsAsA4000Square) {
    // The machine stands at (5000, 5000) and counts 2000 to each side, which gives 3000 to 7000 on
    // both axes. The float form reports a found extent as -1.
    PageData page = EmptyPage();
    AddFixtureObject(page, FixtureMachine(1, 5000, 5000));
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_EQ(Get_Obj_MinMax(page, 0, minX, maxX, minY, maxY), -1);
    EXPECT_EQ(minX, 3000);
    EXPECT_EQ(maxX, 7000);
    EXPECT_EQ(minY, 3000);
    EXPECT_EQ(maxY, 7000);
    // In the elevation mode only figures count.
    PlanExtent e;
    EXPECT_FALSE(Get_Obj_MinMax(page, -1, e));
}

TEST(ObjMinMax, AnEmptyPageKeepsWhatTheCallerPassedIn) {
    PageData page = EmptyPage();
    float minX = 100, maxX = 900, minY = 200, maxY = 800;
    EXPECT_EQ(Get_Obj_MinMax(page, 0, minX, maxX, minY, maxY), -1);
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(maxY, 800);
    // Four zeros mean that the caller brings no extent, so the empty page returns 0; with 100 to
    // 900 and 200 to 800 passed in above it returned -1 and kept the values.
    minX = maxX = minY = maxY = 0;
    EXPECT_EQ(Get_Obj_MinMax(page, 0, minX, maxX, minY, maxY), 0);
}

TEST(ObjMinMax, APointAtTheOriginCountsLikeAnyOther) {
    PageData page = EmptyPage();
    AddFixtureObject(page, MakeFigure(document::ZukeiData::SyuText, {{0, 0}}));
    AddFixtureObject(page, MakeFigure(document::ZukeiData::SyuText, {{500, 700}}));
    PlanExtent e;
    EXPECT_TRUE(Get_Obj_MinMax(page, 0, e));
    // PlanExtent carries its own flags, so a coordinate of 0 is a real minimum and not taken for
    // an unset one. The numbers are min x, min y, max x and max y.
    EXPECT_EQ(e, (PlanExtent{true, true, 0, 0, 500, 700}));

    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    PageData origin = EmptyPage();
    AddFixtureObject(origin, MakeFigure(document::ZukeiData::SyuText, {{0, 0}}));
    // The box is all zeros, yet the result is -1: the return value tells a point at the origin
    // from an empty page.
    EXPECT_EQ(Get_Obj_MinMax(origin, 0, minX, maxX, minY, maxY), -1);
}

TEST(ObjMinMax, EveryKindContributesItsPoints) {
    document::Document doc = MakeFixtureDocument();
    PageData& page = doc.curPage();
    // Move the gate to negative coordinates.
    page.Gt(1).X = {-5000, -3000};
    page.Gt(1).Y = {-200, -200};
    PlanExtent e;
    ASSERT_TRUE(Get_Obj_MinMax(page, 0, e));
    EXPECT_EQ(e.MinX, -5000);
    EXPECT_EQ(e.MinY, -200);
    // The machine at (42000, 15000) reaches 44000 / 17000.
    EXPECT_EQ(e.MaxX, 44000);
    EXPECT_EQ(e.MaxY, 17000);

    // An elevation sheet's figures are placed along its base line; depths widen the y range.
    PageData sheetOnly = EmptyPage();
    AddFixtureObject(sheetOnly, FixtureElevation());
    PlanExtent s;
    ASSERT_TRUE(Get_Obj_MinMax(sheetOnly, 0, s));
    EXPECT_EQ(s, (PlanExtent{true, true, 31000, 1000, 33000, 1500}));
}

TEST(ObjMinMax, ListsShorterThanTheirCountsAreNotLeft) {
    PageData page = EmptyPage();
    AddFixtureObject(page, FixtureScaffold());
    page.As(1).PointNum = 9;  // beyond its point lists
    AddFixtureObject(page, MakeFigure(document::ZukeiData::SyuLine, {{1, 2}, {3, 4}}));
    page.Zu(1).PointNum = 40;
    // The page claims five figures but holds one, and both objects claim more points than they
    // have. The extent still comes from the points that exist: 1 from the line, 20000 from the
    // scaffold.
    page.ZuCount = 5;
    PlanExtent e;
    EXPECT_TRUE(Get_Obj_MinMax(page, 0, e));
    EXPECT_EQ(e.MinX, 1);
    EXPECT_EQ(e.MaxX, 20000);
}

}  // namespace
}  // namespace plenova::plan
