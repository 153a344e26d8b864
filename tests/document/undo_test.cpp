/*
 * Records parts of a document, edits it in memory, then undoes and redoes the edit and compares
 * the outcome with copies taken on the way. The keywords of a save pick the parts, and for a list
 * the number after the underscore picks how much is kept: 1 the whole list, 2 the count only, 3
 * the single record given by objNo. Snapshots are numbered files in a temporary folder, so some
 * tests move, damage or look for those files. A save has to come before the edit it is meant to
 * take back.
 */
#include "document/undo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/page_objects.h"
#include "temp_folder.h"

namespace plenova::document {
namespace {

namespace fs = std::filesystem;
using plenova::testing::AppendObject;

ZukeiData Figure(float x) {
    ZukeiData z;
    z.Syu = ZukeiData::SyuLine;
    z.PointNum = 2;
    // Both arrays run from 1 to 2, matching PointNum, so the points are X(1) and X(2) and there is
    // no element 0.
    z.X = BoundedArray<float>::withBounds(1, 2);
    z.Y = BoundedArray<float>::withBounds(1, 2);
    z.X(1) = x;
    z.X(2) = x + 1000;
    // The cast drops the fraction, so 2000 gives "fig 2000"; later tests compare restored records
    // with these exact names.
    z.Name = "fig " + std::to_string(static_cast<int>(x));
    return z;
}

MachineData Machine(float x) {
    MachineData m;
    m.Syubetsu = MachineData::SyubetsuTower;
    m.Kisyu = 1;
    m.X1 = x;
    return m;
}

// The members depend on their order: folder must exist before undo takes its path, and it is
// destroyed after undo. Every test starts with one page of 3 figures and 4 machines, 7 objects in
// all.
struct UndoTest : ::testing::Test {
    plenova::testing::TempFolder folder;
    UndoHistory undo{folder.path()};
    Document doc = [] {
        Document d = NewDocument(50000, 30000);
        PageData& p = d.page(1);
        for (float x : {1000.f, 2000.f, 3000.f})
            AppendObject(p, p.Zu, p.ZuCount, Figure(x), KindZukei);
        for (float x : {100.f, 200.f, 300.f, 400.f})
            AppendObject(p, p.Mc, p.McCount, Machine(x), KindMachine);
        return d;
    }();
    UndoSelection sel{{plenova::document::ObjectKind::Zukei, 1, ""}};

    // Asks the document anew at each call, so it follows CurPageNo when a test adds pages or an
    // undo rebuilds them.
    PageData& page() { return doc.curPage(); }
    // objNo matters to keywords ending in _3. The false handed on here and in the two helpers
    // below selects the normal history, not the elevation one.
    bool save(std::initializer_list<std::string_view> keywords, int32_t objNo = 0) {
        return undo.UndoData_Save(doc, false, sel, keywords, objNo);
    }
    bool doUndo(UndoRestore& r) { return undo.Undo_Do(doc, false, sel, r); }
    bool doRedo(UndoRestore& r) { return undo.Redo_Do(doc, false, sel, r); }
};

// "AllObject_1" also contains "All", so the longer word has to win. The number may follow a blank
// and be followed by other text ("Zukei_ 7x" gives 7), but it must be there and fit uint8_t: 256,
// -1 and 99999999999 are refused.
TEST(UndoKeywords, KindsAreFoundByContainmentInOrder) {
    struct Case {
        const char* keyword;
        int part;  // -1: ignored
        uint8_t value;
    } cases[] = {
        {"Zukei_2", UndoFigures, 2},
        {"zukeidata_1", UndoFigures, 1},
        {"Pen_1", UndoFigures, 1},
        {"LINE_3", UndoFigures, 3},
        {"Text_1", UndoFigures, 1},
        {"Machine_3", UndoMachines, 3},
        {"Crane_1", UndoMachines, 1},
        {"Ashiba_2", UndoScaffolds, 2},
        {"Waku_1", UndoScaffolds, 1},
        {"Karikakoi_1", UndoEnclosures, 1},
        {"Gate_3", UndoGates, 3},
        {"Ritsumen_1", UndoSheets, 1},
        {"Pic_1", UndoPictures, 1},
        {"AllObject_1", UndoWholePage, 1},
        {"All_2", UndoAllPages, 2},
        {"Zukei_ 7x", UndoFigures, 7},
        {"Zukei", -1, 0},
        {"Nothing_1", -1, 0},
        {"Zukei_256", -1, 0},
        {"Zukei_-1", -1, 0},
        {"Zukei_99999999999", -1, 0},
    };
    for (const Case& c : cases) {
        UndoFlags f;
        EXPECT_EQ(UndoFlags_AddKeyword(c.keyword, f), c.part >= 0) << c.keyword;
        // Comparing the whole set of flags also shows that no other part was touched, and that a
        // refused keyword leaves the flags at their defaults.
        UndoFlags expected;
        if (c.part >= 0) expected.Part[c.part] = c.value;
        EXPECT_EQ(f, expected) << c.keyword;
    }
}

TEST_F(UndoTest, CountsOnlyUndoAnAppendAndRedoBringsItBack) {
    ASSERT_TRUE(save({"Zukei_2"}));
    const PageData before = page();
    AppendObject(page(), page().Zu, page().ZuCount, Figure(9000), KindZukei);
    const PageData after = page();

    UndoRestore r;
    ASSERT_TRUE(doUndo(r));
    EXPECT_EQ(page().ZuCount, 3);
    // 3 figures and 4 machines: the page's total has to go back together with the list's own
    // count.
    EXPECT_EQ(page().ObjCount, 7);
    EXPECT_EQ(page(), before);
    EXPECT_EQ(r.PageNo, 1);
    EXPECT_EQ(r.Selection, sel);
    EXPECT_EQ(undo.counters(false).UndoNo, 0);
    EXPECT_EQ(undo.counters(false).RedoNo, 1);
    // The undo uses up its snapshot, so the file of number 1 is gone once UndoNo is back at 0.
    EXPECT_FALSE(fs::exists(undo.snapshotPath(false, false, 1)));

    ASSERT_TRUE(doRedo(r));
    EXPECT_EQ(page(), after);
    EXPECT_EQ(undo.counters(false).UndoNo, 1);
    EXPECT_EQ(undo.counters(false).RedoNo, 0);
    // And the redo can be undone again.
    ASSERT_TRUE(doUndo(r));
    EXPECT_EQ(page(), before);
}

TEST_F(UndoTest, OneRecordIsKeptAndTheMachineUnselected) {
    page().Mc(4).SelFlg = -1;
    page().Mc(2).SelFlg = -1;
    ASSERT_TRUE(save({"Machine_3"}, 4));
    EXPECT_EQ(page().Mc(4).SelFlg, 0);   // unselected when recorded
    EXPECT_EQ(page().Mc(2).SelFlg, -1);  // the others untouched
    // Copied after the save, which has just cleared SelFlg; a copy taken earlier would still hold
    // -1 and not equal the restored record.
    const MachineData kept = page().Mc(4);
    page().Mc(4).X1 = 5555;
    page().Mc(3).X1 = 7777;  // not part of the snapshot
    EXPECT_EQ(undo.counters(false).UndoParts.back().Part[UndoMachines], 3);

    UndoRestore r;
    ASSERT_TRUE(doUndo(r));
    EXPECT_EQ(page().Mc(4), kept);
    EXPECT_EQ(page().Mc(3).X1, 7777);
    // Redo keeps the whole list.
    EXPECT_EQ(undo.counters(false).RedoParts.back().Part[UndoMachines], 1);
    // The undo recorded the machines before it put the old record back, when Mc(4).X1 was still
    // 5555.
    ASSERT_TRUE(doRedo(r));
    EXPECT_EQ(page().Mc(4).X1, 5555);
}

TEST_F(UndoTest, WholeListsOfScaffoldsEnclosuresGatesAndSheets) {
    AppendObject(page(), page().As, page().AsCount, AshibaData{}, KindAshiba);
    AppendObject(page(), page().Kk, page().KkCount, KarikakoiData{}, KindKarikakoi);
    AppendObject(page(), page().Gt, page().GtCount, GateData{}, KindGate);
    AppendObject(page(), page().Rt, page().RtCount, RitsumenData{}, KindRitsumen);
    const PageData before = page();
    // Four keywords in one save make one undo step, so a single undo brings all four lists back.
    ASSERT_TRUE(save({"Waku_1", "Karikakoi_1", "Gate_1", "Ritsumen_1"}));
    page().As(1).Name = "scaffold";
    page().Kk(1).Atsu = 99;
    page().Gt(1).LeafWidth = 10;
    page().Rt(1).Name = "sheet";
    // The gate list grows from 1 to 2, so the undo has to shorten it as well as restore LeafWidth.
    AppendObject(page(), page().Gt, page().GtCount, GateData{}, KindGate);
    const PageData after = page();
    UndoRestore r;
    ASSERT_TRUE(doUndo(r));
    EXPECT_EQ(page(), before);
    ASSERT_TRUE(doRedo(r));
    EXPECT_EQ(page(), after);
}

TEST_F(UndoTest, AOneRecordKeywordOutsideTheListKeepsTheWholeList) {
    // Record 9 does not exist in a list of 3, so the recorded part becomes 1, the whole list,
    // instead of 3.
    ASSERT_TRUE(save({"Zukei_3"}, 9));
    EXPECT_EQ(undo.counters(false).UndoParts.back().Part[UndoFigures], 1);
    page().Zu(2).Name = "changed";
    UndoRestore r;
    ASSERT_TRUE(doUndo(r));
    EXPECT_EQ(page().Zu(2).Name, "fig 2000");
}

TEST_F(UndoTest, PageCountOnlyUndoesAnAddedPage) {
    ASSERT_TRUE(save({"All_2"}));
    doc.resizePages(2);
    doc.page(2) = MakeNewPage("2");
    AppendObject(doc.page(2), doc.page(2).Zu, doc.page(2).ZuCount, Figure(1), KindZukei);
    doc.CurPageNo = 2;
    const Document added = doc;

    UndoRestore r;
    ASSERT_TRUE(doUndo(r));
    EXPECT_EQ(doc.DocPageCount, 1);
    EXPECT_EQ(doc.CurPageNo, 1);
    EXPECT_TRUE(r.PagesRebuilt);
    // The per-page print switches have to shrink along with the page count.
    EXPECT_EQ(doc.PrintPageSw.ubound(), 1);
    ASSERT_TRUE(doRedo(r));
    EXPECT_EQ(doc.DocPageCount, 2);
    // The page has come back from a snapshot file, so it is compared with the storage form of the
    // original.
    EXPECT_EQ(doc.page(2), added.page(2).forStorage());
}

TEST_F(UndoTest, WholePagePicturesAndAllPagesRestoreExactly) {
    page().Pic(1).GazouName = "site.jpg";
    doc.DocPageViews(1).GroupCount = 1;
    doc.DocPageViews(1).Group.redim(1, 1);
    const Document before = doc;
    ASSERT_TRUE(save({"AllObject_1", "Pic_1"}));
    page().Pic(1).GazouName = "other.jpg";
    page().Kai(0).KaiName = "x";
    page().ZuCount = 0;
    page().Zu.erase();
    // The page views belong to the document, not to the page, yet a whole-page snapshot has to
    // cover them too.
    doc.DocPageViews(1).GroupCount = 0;
    UndoRestore r;
    ASSERT_TRUE(doUndo(r));
    EXPECT_TRUE(r.PicturesRestored);
    EXPECT_EQ(doc.page(1), before.page(1).forStorage());
    EXPECT_EQ(doc.DocPageViews(1), before.DocPageViews(1));

    ASSERT_TRUE(save({"All_1"}));
    doc.resizePages(3);
    page().PageName = "renamed";
    ASSERT_TRUE(doUndo(r));
    EXPECT_EQ(doc.DocPageCount, 1);
    EXPECT_EQ(doc.page(1), before.page(1).forStorage());
}

TEST_F(UndoTest, ANewCommandEmptiesTheRedoHistoryAndRedoWithNoneRecordsNothing) {
    ASSERT_TRUE(save({"Zukei_1"}));
    UndoRestore r;
    ASSERT_TRUE(doUndo(r));
    EXPECT_TRUE(undo.canRedo(false));
    // A save of a different kind is enough to drop the waiting redo.
    ASSERT_TRUE(save({"Gate_1"}));
    EXPECT_FALSE(undo.canRedo(false));
    EXPECT_FALSE(doRedo(r));
    EXPECT_EQ(undo.counters(false).UndoNo, 1);
    EXPECT_FALSE(save({"Redo"}));
    EXPECT_FALSE(save({"nothing"}));
    // Neither keyword names a part, so the refused saves leave the count at 1.
    EXPECT_EQ(undo.counters(false).UndoNo, 1);
}

TEST_F(UndoTest, ASnapshotThatCannotBeReadLeavesEverythingAsItWas) {
    ASSERT_TRUE(save({"Zukei_1"}));
    page().Zu(1).Name = "edited";
    const fs::path file = undo.snapshotPath(false, false, 1);
    const fs::path aside = file.string() + ".aside";
    fs::rename(file, aside);
    const Document edited = doc;

    UndoRestore r;
    EXPECT_FALSE(doUndo(r));
    EXPECT_EQ(doc.page(1), edited.page(1));
    EXPECT_EQ(undo.counters(false).UndoNo, 1);
    EXPECT_EQ(undo.counters(false).RedoNo, 0);

    // A damaged file likewise.
    std::ofstream(file, std::ios::binary) << "garbage";
    // The temporary stream is closed at the end of its statement, so the garbage is on disk before
    // the undo reads it.
    EXPECT_FALSE(doUndo(r));
    EXPECT_EQ(undo.counters(false).UndoNo, 1);
    EXPECT_TRUE(fs::exists(file));

    // The history survives: with the file back the undo works.
    fs::rename(aside, file);
    // The rename replaced the damaged file, and the failed attempts left UndoNo at 1, so the same
    // step can be tried again.
    ASSERT_TRUE(doUndo(r));
    EXPECT_EQ(page().Zu(1).Name, "fig 1000");
}

TEST_F(UndoTest, ASnapshotThatNoLongerFitsIsRefused) {
    ASSERT_TRUE(save({"Zukei_2"}));
    page().ZuCount = 1;  // the list shrank without a snapshot
    // The snapshot holds only the count 3, not the records; with one record left there is nothing
    // to fill places 2 and 3 from.
    page().Zu.redimPreserve(1);
    UndoRestore r;
    EXPECT_FALSE(doUndo(r));
    EXPECT_EQ(undo.counters(false).UndoNo, 1);
}

TEST_F(UndoTest, NothingIsRecordedWithoutAWritableFolder) {
    UndoHistory none;  // no run folder: never beside the program
    EXPECT_FALSE(none.UndoData_Save(doc, false, sel, {"Zukei_1"}));
    UndoHistory gone{folder.file("missing")};
    EXPECT_FALSE(gone.UndoData_Save(doc, false, sel, {"Zukei_1"}));
    EXPECT_EQ(gone.counters(false).UndoNo, 0);
}

TEST_F(UndoTest, TheElevationModeKeepsItsOwnHistory) {
    const fs::path rt = fs::path(folder.path()) / "Rtemp001";
    fs::create_directory(rt);
    undo.setRitsumenFolder(rt);
    // Both histories number from 1, so the same file name is used twice, once in each folder.
    ASSERT_TRUE(save({"Zukei_1"}));
    ASSERT_TRUE(undo.UndoData_Save(doc, true, sel, {"Zukei_1"}));
    EXPECT_TRUE(fs::exists(rt / "UD00000001.DAT"));
    EXPECT_EQ(undo.counters(true).UndoNo, 1);
    UndoRestore r;
    ASSERT_TRUE(undo.Undo_Do(doc, true, sel, r));
    EXPECT_EQ(undo.counters(true).UndoNo, 0);
    EXPECT_EQ(undo.counters(false).UndoNo, 1);
    // Removes the files of this mode but keeps its folder, and leaves the normal history at 1.
    undo.Clear(true);
    EXPECT_TRUE(fs::is_empty(rt));
    EXPECT_EQ(undo.counters(false).UndoNo, 1);
}

TEST_F(UndoTest, SnapshotFilesAreNamedByNumber) {
    ASSERT_TRUE(save({"Zukei_1"}));
    ASSERT_TRUE(save({"Zukei_1"}));
    EXPECT_EQ(undo.snapshotPath(false, false, 2).filename(), "UD00000002.DAT");
    EXPECT_TRUE(fs::exists(undo.snapshotPath(false, false, 2)));
    UndoRestore r;
    ASSERT_TRUE(doUndo(r));
    // Redo files are numbered on their own: undoing step 2 writes redo number 1.
    EXPECT_TRUE(fs::exists(undo.snapshotPath(false, true, 1)));
    EXPECT_EQ(undo.snapshotPath(false, true, 1).filename(), "RD00000001.DAT");
    undo.Clear(false);
    EXPECT_FALSE(undo.canUndo(false));
    // Holds because the test puts nothing else in the folder: Clear has to remove the remaining
    // undo file and the redo file.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace plenova::document
