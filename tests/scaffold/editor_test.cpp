// The scaffold editor's tools: cell clicks and drags, the Ctrl delete tool, stair flights
// picked and moved, the foot option, and its own undo and redo files.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "document/temp_folder.h"
#include "scaffold/scaffold_editor.h"
#include "scaffold_fixture.h"

namespace plenova::scaffold {
namespace {

namespace fs = std::filesystem;
using testing::MakeScaffold;

constexpr double kTol = 50;

class ScaffoldEditorTest : public ::testing::Test {
  protected:
    void SetUp() override { rec = MakeScaffold(4, 1800, 3, 1700, -1); }
    int Files(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    void Click(AshibaEditor& ed, double x, double y, bool ctrl = false) {
        ed.leftPress(x, y, ctrl, kTol);
        ed.release(x, y, kTol);
    }
    void Drag(AshibaEditor& ed, double x1, double y1, double x2, double y2) {
        ed.leftPress(x1, y1, false, kTol);
        ed.move(true);
        ed.release(x2, y2, kTol);
    }
    void AddFlight(float x1, float h1, float x2, float h2) {
        const int n = ++rec.KaidanNum;
        for (auto* v : {&rec.KaidanX1, &rec.KaidanX2, &rec.KaidanY1, &rec.KaidanY2})
            v->redimPreserve(n);
        rec.KaidanX1(n) = x1, rec.KaidanY1(n) = h1, rec.KaidanX2(n) = x2, rec.KaidanY2(n) = h2;
    }

    plenova::testing::TempFolder temp;
    fs::path folder{temp.path()};
    AshibaData rec;
};

TEST_F(ScaffoldEditorTest, CellToolsSetCodesByClickAndByWholeCellsOfABox) {
    AshibaEditor ed(rec, folder);
    EXPECT_EQ(ed.tool(), kToolOff);
    struct Step {
        const char* tool;
        int16_t code;
    };
    for (const Step s : {Step{kToolOff, 0}, Step{kToolSheetOn, 2}, Step{kToolOn, 1}}) {
        ed.setTool(s.tool);
        Click(ed, 2000, 1000);
        EXPECT_EQ(rec.waku(2, 1), s.code) << s.tool;
    }
    // A box over spans 1 and 2 of lifts 1 and 2, and half of span 3: span 3 keeps its frame.
    ed.setTool(kToolSheetOn);
    AshibaEditor::Highlight h;
    ed.leftPress(-10, -10, false, kTol);
    ed.release(4500, 3500, kTol, &h);
    EXPECT_TRUE(h.drag);
    EXPECT_EQ(h.cells.size(), 4u);
    for (int s : {1, 2})
        for (int l : {1, 2}) EXPECT_EQ(rec.waku(s, l), 2) << s << "," << l;
    EXPECT_EQ(rec.waku(3, 1), 1);
    EXPECT_EQ(rec.waku(1, 3), 1);
}

TEST_F(ScaffoldEditorTest, CtrlClickDeletesAndLaterClicksKeepDeletingUntilAToolIsChosen) {
    rec.AsListNum = 2;
    rec.AsList.redim(1, 2);
    rec.setTesuriPos(1, 1 * 1000 + 0);
    rec.setTesuriPos(2, 2 * 1000 + 4);
    AddFlight(1800, 0, 3600, 1700);
    AshibaEditor ed(rec, folder);
    Click(ed, 10, 800, true);
    EXPECT_EQ(ed.tool(), kToolDel);
    EXPECT_EQ(rec.AsListNum, 1);
    EXPECT_EQ(rec.tesuriPos(1), 2004);
    // A plain click on the stair's stringer still deletes, and no cell changes.
    const auto before = rec.Waku;
    Click(ed, 2700, 850);
    EXPECT_EQ(rec.KaidanNum, 0);
    EXPECT_EQ(rec.Waku, before);
    ed.setTool(kToolOff);
    Click(ed, 7200, 1700 + 800);  // on the remaining handrail's post: an opening now
    EXPECT_EQ(rec.AsListNum, 1);
    EXPECT_EQ(rec.waku(4, 2), 0);
}

TEST_F(ScaffoldEditorTest, DeleteBoxTakesOnlyWhatLiesInside) {
    rec.AsListNum = 2;
    rec.AsList.redim(1, 2);
    rec.setTesuriPos(1, 1 * 1000 + 1);  // post 1800, 0..1500
    rec.setTesuriPos(2, 3 * 1000 + 1);  // post 1800, 3400..4900
    AddFlight(0, 0, 1800, 1700);
    AddFlight(3600, 0, 7200, 3400);
    AshibaEditor ed(rec, folder);
    ed.setTool(kToolDel);
    Drag(ed, -100, -100, 2000, 2000);
    EXPECT_EQ(rec.AsListNum, 1);
    EXPECT_EQ(rec.tesuriPos(1), 3001);
    ASSERT_EQ(rec.KaidanNum, 1);
    EXPECT_FLOAT_EQ(rec.KaidanX1(1), 3600);
}

TEST_F(ScaffoldEditorTest, UndoRedoStepThroughFilesAndANewEditDropsRedo) {
    AshibaEditor ed(rec, folder);
    const AshibaData start = rec;
    Click(ed, 100, 100);  // opening at (1, 1)
    const AshibaData afterFirst = rec;
    Click(ed, 2000, 100);  // (2, 1)
    const AshibaData afterSecond = rec;
    Click(ed, 4000, 100);  // (3, 1)
    const AshibaData afterThird = rec;
    EXPECT_EQ(ed.undoDepth(), 3);
    EXPECT_EQ(Files("A_Undo"), 3);

    ASSERT_TRUE(ed.undo());
    EXPECT_EQ(rec, afterSecond);
    EXPECT_EQ(ed.redoDepth(), 1);
    ASSERT_TRUE(ed.redo());
    EXPECT_EQ(rec, afterThird);
    ASSERT_TRUE(ed.undo());
    ASSERT_TRUE(ed.undo());
    EXPECT_EQ(rec, afterFirst);
    EXPECT_EQ(ed.redoDepth(), 2);
    EXPECT_EQ(Files("A_Redo"), 2);

    // A new edit empties the redo list and its files.
    Click(ed, 6000, 100);
    EXPECT_EQ(ed.redoDepth(), 0);
    EXPECT_EQ(Files("A_Redo"), 0);
    EXPECT_FALSE(ed.redo());

    // A click beside the scaffold still saves a step: undoing it changes nothing.
    const AshibaData now = rec;
    Click(ed, 9000, 100);
    EXPECT_EQ(rec, now);
    ASSERT_TRUE(ed.undo());
    EXPECT_EQ(rec, now);

    while (ed.undo()) {
    }
    EXPECT_EQ(rec, start);
    ed.close();
    EXPECT_EQ(Files("A_"), 0);
}

TEST_F(ScaffoldEditorTest, UnwritableFolderSkipsStepsSilently) {
    AshibaEditor ed(rec, folder / "missing");
    Click(ed, 100, 100);
    EXPECT_EQ(rec.waku(1, 1), 0);  // the edit itself happens
    EXPECT_EQ(ed.undoDepth(), 0);
    EXPECT_FALSE(ed.undo());
}

TEST_F(ScaffoldEditorTest, ADamagedStepFileIsSkippedAndTheRecordStays) {
    AshibaEditor ed(rec, folder);
    Click(ed, 100, 100);
    // The step on disk cut short: it cannot be read back.
    const fs::path step = Ashiba_StepFile(folder, false, 1);
    fs::resize_file(step, fs::file_size(step) / 2);
    const AshibaData now = rec;
    EXPECT_FALSE(ed.undo());
    EXPECT_EQ(rec, now);
    EXPECT_EQ(ed.undoDepth(), 1);
}

TEST_F(ScaffoldEditorTest, StepFilesAreNamedWithNineDigits) {
    EXPECT_EQ(Ashiba_StepFile("/f", false, 12).filename(), "A_Undo000000012.@@@");
    EXPECT_EQ(Ashiba_StepFile("/f", true, 3).filename(), "A_Redo000000003.@@@");
}

TEST_F(ScaffoldEditorTest, MovingTheUpperEndOfAFlight) {
    AddFlight(0, 0, 1800, 1700);
    AshibaEditor ed(rec, folder);
    EXPECT_FALSE(ed.rightPress(5000, 5000, kTol));  // empty space: no menu
    ASSERT_TRUE(ed.rightPress(1790, 1690, kTol));   // near the upper end
    EXPECT_EQ(ed.pickedStair(), 1);
    EXPECT_EQ(ed.pickedEnd(), 2);
    ed.startStairEndMove();
    EXPECT_EQ(ed.tool(), kToolKaidan);
    // Near a lift height but not near a point: still waiting.
    ed.leftPress(2700, 3410, false, kTol);
    EXPECT_TRUE(ed.movingStairEnd());
    EXPECT_FLOAT_EQ(rec.KaidanX2(1), 1800);
    // At point 2 and lift 2: the flight keeps its lower end and gets the new upper end.
    ed.leftPress(3620, 3390, false, kTol);
    EXPECT_FALSE(ed.movingStairEnd());
    EXPECT_EQ(ed.tool(), kToolOff);
    EXPECT_FLOAT_EQ(rec.KaidanX1(1), 0);
    EXPECT_FLOAT_EQ(rec.KaidanY1(1), 0);
    EXPECT_FLOAT_EQ(rec.KaidanX2(1), 3600);
    EXPECT_FLOAT_EQ(rec.KaidanY2(1), 3400);
    // The press placed the end only: its release changes no cell.
    const auto cells = rec.Waku;
    ed.release(3620, 3390, kTol);
    EXPECT_EQ(rec.Waku, cells);
    EXPECT_EQ(ed.undoDepth(), 1);

    // A right click cancels a pending move; the menu's delete removes the flight.
    ASSERT_TRUE(ed.rightPress(0, 0, kTol));
    ed.startStairEndMove();
    EXPECT_FALSE(ed.rightPress(0, 0, kTol));
    EXPECT_EQ(ed.tool(), kToolOff);
    ASSERT_TRUE(ed.rightPress(1800, 1700, kTol));
    ed.deleteStair();
    EXPECT_EQ(rec.KaidanNum, 0);
}

TEST_F(ScaffoldEditorTest, FootOptionKeepsFrameHeights) {
    rec = MakeScaffold(2, 1800, 10, 1700, -1);
    rec.JackTakasa = 200;
    AshibaEditor ed(rec, folder);
    ed.setFoot(0);
    EXPECT_FLOAT_EQ(rec.DanH(1), 1900);
    EXPECT_FLOAT_EQ(rec.DanH(10), 17200);
    EXPECT_EQ(Ashiba_LiftDimText(rec), "17200=200+10x1700");
    ed.setFoot(1);
    EXPECT_FLOAT_EQ(rec.DanH(10), 17000);
    EXPECT_EQ(Ashiba_LiftDimText(rec), "17000=10x1700");
    EXPECT_EQ(ed.undoDepth(), 2);
}

TEST_F(ScaffoldEditorTest, ColoursNameAndLiftsGoThroughUndo) {
    AshibaEditor ed(rec, folder);
    ed.setSheet(Rgb(1, 2, 3), 0);
    EXPECT_EQ(rec.SheetStyle, 1);
    EXPECT_EQ(rec.SheetCr, Rgb(1, 2, 3));
    ed.setLineColor(Rgb(9, 9, 9));
    rec.Name.clear();
    ed.fillDefaultName();
    EXPECT_EQ(rec.Name, "足場");
    AshibaData work = rec;
    work.Dansu = 5;
    ed.applyLifts(work);
    EXPECT_EQ(rec.Dansu, 5);
    EXPECT_EQ(ed.undoDepth(), 3);
    ASSERT_TRUE(ed.undo());
    EXPECT_EQ(rec.Dansu, 3);
}

}  // namespace
}  // namespace plenova::scaffold
