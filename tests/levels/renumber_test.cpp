/*
 * Runs the level list dialog's OK on a page holding many kinds of objects and checks that their
 * level numbers and heights follow the edited list. A page is filled with objects on 1F and 2F,
 * its levels are loaded into a grid, a case edits the grid, and OK renumbers the objects. Level
 * numbers count upward from the lowest level, while the grid lists the highest level in row 1. The
 * tests also cover sloped tops, a list that has not changed, undo, and the show flags of levels.
 */
#include "levels/renumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels/level_list.h"
#include "levels_fixture.h"
#include "plan/undo_steps.h"

namespace plenova::levels {
namespace {

using document::ZukeiData;
using testing::LevelsPage;

// One object of every kind on the levels 1F (0) and 2F (3500), renumbered through the level
// list dialog's OK after an edit of its grid.
struct RenumberPage : LevelsPage {
    int16_t box, line, pen, text, billboard, sloped, polyline;
    RenumberPage() {
        box = addFigureEntry(ZukeiData::SyuBox, {{2, 500}, {2, 1500}});
        // Spans two levels: it starts at 1F + 0 and ends at 2F + 200 = 3700, so moving either
        // level changes only one end.
        line = addFigureEntry(ZukeiData::SyuLine, {{1, 0}, {2, 200}});
        pen = addFigureEntry(ZukeiData::SyuPen, {{2, 7}});
        // A height that doesn't fit the pen's level and offset, so that any recalculation of it
        // would show.
        figure(pen).Takasa(1) = 42;
        // A text whose level lies outside the list: it falls back to G.L. keeping 1234.
        text = addFigureEntry(ZukeiData::SyuText, {{5, 10}});
        figure(text).Takasa(1) = 1234;
        billboard = addFigureEntry(ZukeiData::SyuBillboard, {{1, 100}, {1, 2100}});
        polyline = addFigureEntry(ZukeiData::SyuPolyline, {{1, 0}, {2, 0}});
        // Both top points lie 300 above 2F, which gives the stored height 3500 + 300 = 3800.
        for (int j = 1; j <= 2; ++j) {
            figure(polyline).TopKai.append(2);
            figure(polyline).TopLvl.append(300);
            figure(polyline).TopTakasa.append(3800);
        }
        // A square box on 1F sloping along its first outline edge from 1F up to 2F.
        sloped = addFigure(ZukeiData::SyuBox, {{1, 0}, {1, 3000}},
                           {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        addEntry(plenova::document::ObjectKind::Zukei, sloped);
        ZukeiData& s = figure(sloped);
        s.Koubai = 1;
        s.OutX.append(0);
        s.OutX.append(1000);
        s.OutX.append(1000);
        s.OutY.append(0);
        s.OutY.append(0);
        s.OutY.append(1000);
        // Entries 1 and 2 are the box's bottom and top. Entries 3 and 4, appended here, are the
        // levels where the slope starts (1F) and ends (2F).
        s.Kai(2) = 1;
        s.Kai.append(1);
        s.Kai.append(2);
        s.Lvl.append(0);
        s.Lvl.append(0);
        // Element 2 is the height at the slope's start, element 3 the height at its end, and
        // element 4 the gradient, where 0 means that the end level decides.
        for (float v : {0.f, 0.f, 3500.f, 0.f}) s.TopTakasa.append(v);

        document::AshibaData a;
        a.Kai = 2;
        a.Dansu = 3;
        a.DanH.redim(0, 3);
        // Gives tier heights of 3500, 5200, 6900 and 8600, all absolute, so a move of 2F has to
        // shift every one of them.
        for (int j = 0; j <= 3; ++j) a.DanH(j) = 3500 + 1700.f * j;
        page().As.append(a);
        addEntry(plenova::document::ObjectKind::Ashiba, 1);
        document::GateData g;
        g.Kai = 1;
        g.Lvl = 100;
        g.H = {100, 5100};
        page().Gt.append(g);
        addEntry(plenova::document::ObjectKind::Gate, 1);
        document::KarikakoiData k;
        k.Kai = 2;
        k.H = {3500, 6500};
        page().Kk.append(k);
        addEntry(plenova::document::ObjectKind::Karikakoi, 1);
        document::MachineData tc;
        tc.Syubetsu = document::MachineData::SyubetsuTower;
        tc.Kai1 = 1;
        tc.Kai2 = 2;
        tc.Lvl2 = 50;
        // Two height entries are stored, the second with the filler values 99 and 98. Renumbering
        // must rebuild the lists with one entry, so these values may not survive.
        tc.LevelNum = 2;
        tc.TakasaList1.append(0);
        tc.TakasaList1.append(99);
        tc.TakasaList2.append(3550);
        tc.TakasaList2.append(98);
        page().Mc.append(tc);
        addEntry(plenova::document::ObjectKind::Machine, 1);
        document::MachineData crane;
        crane.Syubetsu = document::MachineData::SyubetsuCrawler;
        crane.Kai1 = 2;
        crane.Takasa = 3500;
        page().Mc.append(crane);
        addEntry(plenova::document::ObjectKind::Machine, 2);
        document::RitsumenData sheet;
        sheet.Kai = 2;
        ZukeiData item;
        item.Levellayer = 2;
        sheet.Zu.append(item);
        page().Rt.append(sheet);
        addEntry(plenova::document::ObjectKind::Ritsumen, 1);
    }

    // Loads the page's levels into a new grid, applies the edit and confirms it. The result is -1
    // when the list changed and 0 when it did not. Row 1 is 2F, row 2 is 1F and row 3 is the first
    // empty row.
    int16_t ok(const std::function<void(GridModel&)>& edit) {
        GridModel grid;
        LoadLevelGrid(grid, page());
        edit(grid);
        return LevelListOk(ws, undo, grid, ui);
    }
};

// The fixture is itself a filled page. Tests that need a second, unchanged page create another
// RenumberPage beside it.
struct RenumberTest : ::testing::Test, RenumberPage {};

TEST_F(RenumberTest, EveryKindFollowsItsLevel) {
    // Expected values after the edit. With 2F moved to 4000, for example, the box at offsets 500
    // and 1500 spans 4500 to 5500, the line ends at 4200, the scaffold runs from 4000 to 9100 and
    // the tower top is 4000 + 50 = 4050.
    struct Expect {
        int16_t count;
        int16_t boxKai;
        float boxBottom, boxTop;
        int16_t lineKai2;
        float lineTop;
        int16_t penKai;
        float scaffoldBase, scaffoldTop;
        int16_t gateKai;
        float gateH0, gateH1;
        int16_t towerKai1, towerKai2;
        float towerTop;
        int16_t sheetKai;
        float enclosureTop;
    };
    struct Case {
        const char* what;
        std::function<void(GridModel&)> edit;
        Expect e;
    };
    const Case cases[] = {
        {"insert B1F at -3500 below 1F",
         [](GridModel& g) {
             // The new level is typed below 1F, so it becomes level 1 and pushes 1F to 2 and 2F to
             // 3. No existing level moves in height, so only the numbers of the objects change.
             g.setTextMatrix(3, kColName, "B1F");
             g.setTextMatrix(3, kColHeight, "-3500");
         },
         {3, 3, 4000, 5000, 3, 3700, 3, 3500, 8600, 2, 100, 5100, 2, 3, 3550, 3, 6500}},
        {"move 2F from 3500 to 4000",
         [](GridModel& g) { g.setTextMatrix(1, kColHeight, "4000"); },
         {2, 2, 4500, 5500, 2, 4200, 2, 4000, 9100, 1, 100, 5100, 1, 2, 4050, 2, 7000}},
        {"move 1F from 0 to 1000 (the gate rises with it)",
         [](GridModel& g) { g.setTextMatrix(2, kColHeight, "1000"); },
         {2, 2, 4000, 5000, 2, 3700, 2, 3500, 8600, 1, 1100, 6100, 1, 2, 3550, 2, 6500}},
        {"insert M between 1F and 2F, rename 2F",
         [](GridModel& g) {
             // Inserting at row 2 pushes 1F down to row 3 and leaves row 2 empty for M. M becomes
             // level 2, and objects on the old 2F must move to level 3 although that level is also
             // renamed in the same edit.
             g.select(2, kColName, 2, kColName);
             LevelInsertRow(g);
             g.setTextMatrix(2, kColName, "M");
             g.setTextMatrix(2, kColHeight, "1750");
             g.setTextMatrix(1, kColName, "2FL");
         },
         {3, 3, 4000, 5000, 3, 3700, 3, 3500, 8600, 1, 100, 5100, 1, 3, 3550, 3, 6500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenumberPage t;  // a fresh page for every case
        ASSERT_EQ(t.ok(c.edit), -1);
        const Expect& e = c.e;
        auto& p = t.page();
        EXPECT_EQ(p.KaiCount, e.count);
        EXPECT_EQ(p.GroundTexFlg, 0);
        EXPECT_EQ(t.doc.DocModified, -1);
        const ZukeiData& b = p.Zu(t.box);
        EXPECT_EQ(b.Kai(1), e.boxKai);
        EXPECT_EQ(b.Kai(2), e.boxKai);
        EXPECT_FLOAT_EQ(b.Takasa(1), e.boxBottom);
        EXPECT_FLOAT_EQ(b.Takasa(2), e.boxTop);
        ASSERT_EQ(b.Kai.ubound(), 4);  // extended from two entries
        EXPECT_EQ(b.Kai(4), e.boxKai);
        EXPECT_EQ(p.Zu(t.line).Kai(2), e.lineKai2);
        EXPECT_FLOAT_EQ(p.Zu(t.line).Takasa(2), e.lineTop);
        EXPECT_EQ(p.Zu(t.pen).Kai(1), e.penKai);
        EXPECT_FLOAT_EQ(p.Zu(t.pen).Takasa(1), 42);  // pens keep their heights
        EXPECT_FLOAT_EQ(p.Zu(t.pen).Lvl(1), 7);
        // Level 5 doesn't exist in the list, so the text moves to level 0, and its old height of
        // 1234 becomes its offset there.
        EXPECT_EQ(p.Zu(t.text).Kai(1), 0);
        EXPECT_FLOAT_EQ(p.Zu(t.text).Lvl(1), 1234);
        EXPECT_FLOAT_EQ(p.Zu(t.text).Takasa(1), 1234);
        EXPECT_FLOAT_EQ(p.As(1).DanH(0), e.scaffoldBase);
        EXPECT_FLOAT_EQ(p.As(1).DanH(3), e.scaffoldTop);
        // The scaffold is shifted as a whole, so the distance between two tiers stays 1700.
        EXPECT_FLOAT_EQ(p.As(1).DanH(2) - p.As(1).DanH(1), 1700);
        EXPECT_EQ(p.Gt(1).Kai, e.gateKai);
        EXPECT_FLOAT_EQ(p.Gt(1).H[0], e.gateH0);
        EXPECT_FLOAT_EQ(p.Gt(1).H[1], e.gateH1);
        EXPECT_FLOAT_EQ(p.Kk(1).H[1], e.enclosureTop);
        const auto& tc = p.Mc(1);
        EXPECT_EQ(tc.Kai1, e.towerKai1);
        EXPECT_EQ(tc.Kai2, e.towerKai2);
        EXPECT_EQ(tc.LevelNum, 1);
        ASSERT_EQ(tc.TakasaList2.ubound(), 1);
        EXPECT_FLOAT_EQ(tc.TakasaList2(1), e.towerTop);
        // The crane stands on 2F, as does the line's upper end, so both share one expected level
        // number.
        EXPECT_EQ(p.Mc(2).Kai1, e.lineKai2);
        EXPECT_EQ(p.Rt(1).Kai, e.sheetKai);
        EXPECT_EQ(p.Rt(1).Zu(1).Levellayer, e.sheetKai);
        // The billboard keeps its own height span.
        const ZukeiData& bb = p.Zu(t.billboard);
        EXPECT_FLOAT_EQ(bb.Takasa(2) - bb.Takasa(1), 2000);
        EXPECT_EQ(bb.Kai(2), bb.Kai(1));
        // The polyline's top is 300 above 2F and the line's end 200 above it, hence the difference
        // of 100.
        EXPECT_FLOAT_EQ(p.Zu(t.polyline).TopTakasa(2), e.lineTop + 100);
    }
}

TEST_F(RenumberTest, ASlopedTopIsRebuiltFromItsNewLevels) {
    ASSERT_EQ(ok([](GridModel& g) { g.setTextMatrix(1, kColHeight, "4000"); }), -1);
    const ZukeiData& s = figure(sloped);
    EXPECT_FLOAT_EQ(s.TopTakasa(2), 0);
    EXPECT_FLOAT_EQ(s.TopTakasa(3), 4000);
    // The outline held three points. Only the two that form the slope's base edge remain.
    EXPECT_EQ(s.OutX.ubound(), 2);  // cut to the base edge
    ASSERT_EQ(s.Takasa.ubound(), 4);
    // The corners run (0,0), (1000,0), (1000,1000), (0,1000). The height depends on x alone: 0 at
    // x = 0 and the new 2F height of 4000 at x = 1000.
    const float expected[] = {0, 4000, 4000, 0};  // rises along x, level along y
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(s.Takasa(j), expected[j - 1], 0.01) << j;

    // With a gradient the slope end follows the edge length instead of level 4.
    RenumberPage t;
    t.figure(t.sloped).TopTakasa(4) = 0.5f;
    ASSERT_EQ(t.ok([](GridModel& g) { g.setTextMatrix(2, kColHeight, "100"); }), -1);
    // The start follows 1F to 100. The base edge is 1000 long, so a gradient of 0.5 adds 500 and
    // the end lies at 600, although 2F is still at 3500.
    EXPECT_FLOAT_EQ(t.figure(t.sloped).TopTakasa(2), 100);
    EXPECT_FLOAT_EQ(t.figure(t.sloped).TopTakasa(3), 600);
}

TEST_F(RenumberTest, AnUnchangedListChangesNothingAndAChangeIsOneUndoStep) {
    // The whole page is compared as bytes, so a change in any stored field would be noticed, not
    // only in the levels.
    const std::vector<uint8_t> before = pageBytes();
    // Retyping the same values, moving nothing: no change, no snapshot.
    EXPECT_EQ(ok([](GridModel& g) { g.setTextMatrix(1, kColHeight, "3500.00"); }), 0);
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_EQ(undo.counters(false).UndoNo, 0);
    EXPECT_EQ(pageBytes(), before);
    // A name in another letter case is a change.
    EXPECT_EQ(ok([](GridModel& g) { g.setTextMatrix(1, kColName, "2f"); }), -1);
    EXPECT_EQ(page().Kai(2).KaiName, "2f");

    RenumberPage t;
    const std::vector<uint8_t> original = t.pageBytes();
    ASSERT_EQ(t.ok([](GridModel& g) {
        g.setTextMatrix(3, kColName, "B1F");
        g.setTextMatrix(3, kColHeight, "-3500");
    }),
              -1);
    // Makes sure that the edit really altered the page; otherwise the comparison after the undo
    // would pass without proving anything.
    ASSERT_NE(t.pageBytes(), original);
    int16_t pageNo = 0;
    ASSERT_TRUE(plan::Undo_Do(t.ws, t.undo, pageNo));
    EXPECT_EQ(t.pageBytes(), original);
    EXPECT_FALSE(plan::Undo_Do(t.ws, t.undo, pageNo));  // one step only
}

TEST_F(RenumberTest, UnusedLevelsComeBackShownAndEmptyingAnUnusedListKeepsGroundFlag) {
    // Hidden 2F, used; a new unused 3F comes back shown, 2F keeps its flag.
    page().Kai(2).ShowFlg = 0;
    // The empty row is inserted above 2F, so 3F at 7000 becomes level 3 and 2F keeps number 2.
    ASSERT_EQ(ok([](GridModel& g) {
                  g.select(1, kColName, 1, kColName);
                  LevelInsertRow(g);
                  g.setTextMatrix(1, kColName, "3F");
                  g.setTextMatrix(1, kColHeight, "7000");
              }),
              -1);
    EXPECT_EQ(page().Kai(2).ShowFlg, 0);
    EXPECT_EQ(page().Kai(3).ShowFlg, -1);

    LevelsPage bare;  // no objects: every level may be deleted
    bare.page().Kai(0).ShowFlg = 0;
    GridModel grid;
    LoadLevelGrid(grid, bare.page());
    // Selects both level rows across the name and height columns, so that the deletion empties the
    // whole list.
    grid.select(1, kColName, 2, kColHeight);
    LevelDeleteCells(grid, bare.ui);
    ASSERT_EQ(LevelListOk(bare.ws, bare.undo, grid, bare.ui), -1);
    EXPECT_EQ(bare.page().KaiCount, 0);
    // Entry 0, the ground level, is not counted in KaiCount and remains when all other levels are
    // gone. Its hidden flag must survive too.
    ASSERT_EQ(bare.page().Kai.ubound(), 0);
    EXPECT_EQ(bare.page().Kai(0).ShowFlg, 0);
}

}  // namespace
}  // namespace plenova::levels
