#include "plan/click_select.h"

#include <gtest/gtest.h>

#include <vector>

#include "picking_fixture.h"
#include "plan/groups.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using testing::PickingTest;

struct ClickSelectTest : PickingTest {
    int16_t click(double x, double y, int16_t shift = 0, bool reverse = false,
                  ClickHit* hit = nullptr) {
        float X = static_cast<float>(x), Y = static_cast<float>(y), X2 = X, Y2 = Y;
        return ClickObjectCheck(ws, view, reverse, X, Y, X2, Y2, ws.SelectObjects, hit, shift);
    }
    int16_t box(double x, double y, double x2, double y2, int16_t shift = 0) {
        float X = static_cast<float>(x), Y = static_cast<float>(y);
        float X2 = static_cast<float>(x2), Y2 = static_cast<float>(y2);
        return ClickObjectCheck(ws, view, false, X, Y, X2, Y2, ws.SelectObjects, nullptr, shift);
    }
    // Makes an active group of the given positions (newest last in their group lists).
    int16_t group(std::initializer_list<int16_t> members) {
        document::PageViewData& v = doc.DocPageViews(1);
        document::GroupData g;
        g.GroupFlg = 1;
        for (int16_t m : members) {
            g.Member.append(m);
            auto& it = page().ObjList(m);
            it.GroupNo.redimPreserve(it.GroupNum, 1);
            it.GroupNo.append(static_cast<int16_t>(v.GroupCount + 1));
            it.GroupNum = static_cast<int16_t>(it.GroupNo.ubound());
        }
        g.MemberNum = static_cast<int16_t>(g.Member.ubound());
        v.Group.redimPreserve(v.GroupCount, 1);
        v.Group.append(g);
        v.GroupCount = static_cast<int16_t>(v.Group.ubound());
        return v.GroupCount;
    }
    using V = std::vector<int16_t>;
};

TEST_F(ClickSelectTest, AClickSelectsTheTopmostObjectAndReportsIt) {
    // Put a second line over the first: the later entry is drawn on top.
    AddFixtureObject(page(), FixtureLine());
    const int16_t top = page().ObjCount;
    ws.PickUp_Line.Sw = -1;
    ClickHit hit;
    EXPECT_EQ(click(3000, 3010, 0, false, &hit), -1);
    EXPECT_EQ(selectedPositions(), V{top});
    EXPECT_EQ(hit.EditSyu, plenova::document::ObjectKind::Zukei);
    EXPECT_EQ(hit.EditNo, page().ObjList(top).No);
    EXPECT_EQ(hit.EditPointNo, 1);
    EXPECT_EQ(ws.PickUp_Line.Sw, 0);
    EXPECT_EQ(page().Zu(page().ObjList(top).No).SelFlg, -1);
    EXPECT_EQ(page().Zu(2).SelFlg, 0);
    EXPECT_EQ(ws.SelectObjects[0].MacM, "");
}

TEST_F(ClickSelectTest, EmptyAreaClearsUnlessShiftKeepsTheSelection) {
    select({PosBox});
    EXPECT_EQ(click(49000, 29000, -1), -1);  // Shift: kept
    EXPECT_EQ(selectedPositions(), V{PosBox});
    EXPECT_EQ(click(49000, 29000), 0);
    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_EQ(page().Zu(5).SelFlg, 0);
}

TEST_F(ClickSelectTest, ShiftExtendsAndReverseDeselects) {
    EXPECT_EQ(click(9000, 2000), -1);
    EXPECT_EQ(click(3000, 3000, -1), -1);
    EXPECT_EQ(selectedPositions(), (V{PosBox, PosLine}));
    EXPECT_EQ(click(3000, 3000, -1), -1);  // without ReverseSw nothing changes
    EXPECT_EQ(selectedPositions(), (V{PosBox, PosLine}));
    EXPECT_EQ(click(3000, 3000, -1, true), -1);
    EXPECT_EQ(selectedPositions(), V{PosBox});
    EXPECT_EQ(page().Zu(2).SelFlg, 0);
}

TEST_F(ClickSelectTest, AClickTakesTheGoverningGroupAlong) {
    group({PosLine, PosBox});              // group 1
    group({PosLine, PosBox, PosPolygon});  // group 2 takes group 1 in
    EXPECT_EQ(click(3000, 3000), -1);
    EXPECT_EQ(selectedPositions(), (V{PosLine, PosBox, PosPolygon}));
    // Shift + reverse on a member deselects the whole governing group.
    EXPECT_EQ(click(9000, 2000, -1, true), 0);
    EXPECT_TRUE(ws.SelectObjects.empty());
    // With the outer group released only the inner one goes along.
    doc.DocPageViews(1).Group(2).GroupFlg = 0;
    EXPECT_EQ(click(3000, 3000), -1);
    EXPECT_EQ(selectedPositions(), (V{PosLine, PosBox}));
}

TEST_F(ClickSelectTest, ABoxKeepsAGroupOnlyWhenWhole) {
    group({PosBox, PosCylinder});
    // The box covers the box figure but not the cylinder: neither stays.
    EXPECT_EQ(box(7900, 900, 10100, 3100), 0);
    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_EQ(page().Zu(5).SelFlg, 0);
    // Covering both keeps both, and an ungrouped object in the box is kept anyway.
    EXPECT_EQ(box(7900, 900, 13100, 3100), -1);
    EXPECT_EQ(selectedPositions(), (V{PosCylinder, PosBox}));
}

TEST_F(ClickSelectTest, AMemberOnAHiddenLevelDoesNotHoldTheGroupBack) {
    group({PosBox, PosCylinder});
    // The cylinder stands on level 1, which is hidden.
    page().Zu(6).Kai.redim(1, 4);
    for (int i = 1; i <= 4; ++i) page().Zu(6).Kai(i) = 1;
    page().Kai(1).ShowFlg = 0;
    EXPECT_EQ(box(7900, 900, 10100, 3100), -1);
    EXPECT_EQ(selectedPositions(), V{PosBox});
    // And it is never selected itself, also with hidden objects shown.
    view.UnvisibleShowMode = -1;
    EXPECT_EQ(click(13000, 2000), 0);
}

TEST_F(ClickSelectTest, HiddenObjectsAreSelectedOnlyWhileShownInGrey) {
    page().Zu(5).ShowFlg = 0;
    EXPECT_EQ(click(9000, 2000), 0);
    view.UnvisibleShowMode = -1;
    EXPECT_EQ(click(9000, 2000), -1);
    EXPECT_EQ(selectedPositions(), V{PosBox});
}

TEST_F(ClickSelectTest, AMarkerOnAHiddenLevelIsPickedWhenItsSheetShowsAFigure) {
    page().Rt(1).Kai = 1;
    page().Kai(1).ShowFlg = 0;
    EXPECT_EQ(click(35000, 1000), -1);
    EXPECT_EQ(selectedPositions(), V{PosElevation});
    page().Rt(1).Zu(1).ShowFlg = 0;  // its only figure hidden: not considered any more
    EXPECT_EQ(click(35000, 1000), 0);
}

TEST_F(ClickSelectTest, CornersAreOrderedAndAShortDragIsAClick) {
    float X = 3040, Y = 3040, X2 = 3000, Y2 = 3000;
    EXPECT_EQ(ClickObjectCheck(ws, view, false, X, Y, X2, Y2, ws.SelectObjects, nullptr, 0), -1);
    EXPECT_EQ(X, 3000);
    EXPECT_EQ(Y, 3000);
    EXPECT_EQ(X2, 3040);
    EXPECT_EQ(Y2, 3040);
    EXPECT_EQ(selectedPositions(), V{PosLine});
}

}  // namespace
}  // namespace plenova::plan
