/*
 * Checks edits that change objects on a page: committing a drag with MoveObjectKettei, drawing its
 * preview, rotating, flipping, translating and duplicating, and how keys switch the operation. The
 * operation is read from ws.input.EditMode2, so CommitTest's commit helper sets it before each
 * call and passes on the kind and number found at a draw-order position. The fixture records each
 * undo step and also saves it for real, so a test can check the step names and then restore the
 * document. Whole-document bytes, encoded as for a file, serve to show that something changed or
 * came back exactly.
 */
#include "plan/edit/commit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/scaffold_tables.h"
#include "document/temp_folder.h"
#include "plan/painter_helpers.h"
#include "plan/picking_fixture.h"
#include "plan/undo_steps.h"
#include "platform/recording_canvas.h"
#include "support/fake_ui.h"
#include "support/scripted_edit_ops.h"

namespace plenova::plan::edit {
namespace {

using namespace fixture;

// The undo history writes into folder, so folder is declared first and outlives it when the
// members are destroyed in reverse order. The document, the workspace and the item lookup come
// from the base fixture.
struct CommitTest : plan::testing::PickingTest {
    plenova::testing::TempFolder folder;
    document::UndoHistory undo{folder.path()};
    plenova::testing::FakeUi ui;
    EditSession session;
    plenova::testing::ScriptedEditServices services;
    std::vector<std::string> keywords;
    std::vector<int32_t> undoObjNos;

    CommitTest() {
        // Records the step and then saves a real snapshot. A test can therefore read keywords and
        // undoObjNos and still call undoOnce, and an empty keywords list means that no snapshot
        // was requested.
        services.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t obj) {
            for (auto w : k) keywords.emplace_back(w);
            undoObjNos.push_back(obj);
            UndoData_Save(ws, undo, k, obj);
        };
    }

    std::vector<uint8_t> bytes() {
        std::vector<uint8_t> out;
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns bytes.
        EXPECT_EQ(document::EncodeDocument(doc, out).status, document::DocFileStatus::Ok);
        return out;
    }
    // Runs one finished drag from (x0, y0) to (x1, y1) on the object at a draw-order position.
    // undoF asks for an undo snapshot and is off by default, so a test that looks at keywords or
    // calls undoOnce has to pass true. The operation may be changed by the call, as a turned Move
    // shows.
    bool commit(int16_t pos, const char* op, float x0, float y0, float x1, float y1,
                bool undoF = false, float angle = 0) {
        ws.input.EditMode2 = op;
        const auto it = item(pos);
        return MoveObjectKettei(ws, session, services, it.Kind, it.No, x0, y0, x1, y1, undoF, 0,
                                angle);
    }
    void undoOnce() {
        int16_t pageNo = 0;
        ASSERT_TRUE(Undo_Do(ws, undo, pageNo));
    }
};

TEST_F(CommitTest, AngleTurnsTheObjectAndTheOperation) {
    // Gate (20000,8000)–(25000,8000) turned by 90 about its first end.
    ASSERT_TRUE(commit(PosGate, "Move", 20000, 8000, 20000, 8000, false, 90));
    EXPECT_NEAR(page().Gt(1).X[1], 20000, 0.01);
    EXPECT_NEAR(page().Gt(1).Y[1], 13000, 0.01);
    EXPECT_EQ(ws.input.EditMode2, "Kaiten");
    EXPECT_EQ(page().GtCount, 1);
    // A pitch copy appends a turned copy and keeps its operation.
    ASSERT_TRUE(commit(PosGate, "PitchCopy", 20000, 8000, 20000, 8000, false, 90));
    EXPECT_EQ(page().GtCount, 2);
    EXPECT_EQ(ws.input.EditMode2, "PitchCopy");
    EXPECT_EQ(page().ObjList(page().ObjCount).Kind, plenova::document::ObjectKind::Gate);
    // The copy is appended, so its entry is last in the draw order and its No is 2, the new size
    // of the gate list.
    EXPECT_EQ(page().ObjList(page().ObjCount).No, 2);
}

TEST_F(CommitTest, UnknownKindOrRecordCommitsNothing) {
    const std::vector<uint8_t> before = bytes();
    ws.input.EditMode2 = "Move";
    float x0 = 0, y0 = 0, x1 = 500, y1 = 0;
    // An empty kind and a gate number past the end of the list are both turned down before
    // anything happens: no snapshot, no change of operation and no changed byte, although undoF is
    // true.
    EXPECT_FALSE(
        MoveObjectKettei(ws, session, services, std::nullopt, 1, x0, y0, x1, y1, true, 0, 0));
    EXPECT_FALSE(MoveObjectKettei(ws, session, services, plenova::document::ObjectKind::Gate, 99,
                                  x0, y0, x1, y1, true, 0, 0));
    EXPECT_TRUE(keywords.empty());
    EXPECT_EQ(ws.input.EditMode2, "Move");
    EXPECT_EQ(bytes(), before);
}

TEST_F(CommitTest, ConstructionObjectsCommitOnlyTheirOperationsAndSnapshotsNameTheKind) {
    const document::GateData gate = page().Gt(1);
    // A gate does not take the operation Body, so the commit fails without a snapshot and the
    // document stays unmodified. The tower crane below does take it.
    EXPECT_FALSE(commit(PosGate, "Body", 0, 0, 100, 100, true));
    EXPECT_EQ(page().Gt(1), gate);
    EXPECT_TRUE(keywords.empty());
    EXPECT_EQ(doc.DocModified, 0);

    const int16_t crane = item(PosTowerCrane).No;
    const auto& m = page().Mc(crane);
    // The drag ends 1000 straight above the crane's first point, and that direction gives an angle
    // of 90. The snapshot is named after the kind and carries the crane's own number in its list,
    // not its draw-order position.
    ASSERT_TRUE(commit(PosTowerCrane, "Body", m.X1, m.Y1, m.X1, m.Y1 + 1000, true));
    EXPECT_FLOAT_EQ(page().Mc(crane).Angle2, 90);
    EXPECT_EQ(keywords, (std::vector<std::string>{"Machine_3"}));
    EXPECT_EQ(undoObjNos.back(), crane);
    EXPECT_EQ(doc.DocModified, -1);

    ASSERT_TRUE(commit(PosEnclosure, "Copy", 0, 0, 0, 500, true));
    EXPECT_EQ(keywords.back(), "Karikakoi_2");
    EXPECT_EQ(page().KkCount, 2);
}

TEST_F(CommitTest, StillReleaseRewritesOrStacksIdenticalCopies) {
    const auto before = page().Zu(item(PosBox).No);
    // Releasing where the drag began is still a commit: Move rewrites the box with the same
    // values, while Copy appends a second box exactly on top of it.
    ASSERT_TRUE(commit(PosBox, "Move", 500, 500, 500, 500));
    EXPECT_EQ(page().Zu(item(PosBox).No), before);
    ASSERT_TRUE(commit(PosBox, "Copy", 500, 500, 500, 500));
    EXPECT_EQ(page().Zu(page().ZuCount), before);
}

// The lists and the draw order are numbered by 16-bit indexes: a copy that would take a count
// past 32767 is refused without a snapshot, and the page keeps every object it had.
TEST_F(CommitTest, ACopyBeyondTheLargestNumberIsRefused) {
    struct Case {
        const char* name;
        bool fullKind;  // the gate list full, else the draw order
    };
    // Each round fills one of the two 16-bit limits: first the gate list, while the draw order has
    // room, then the other way round. Either limit alone has to be enough to refuse the copy.
    for (const Case c : {Case{"gate list", true}, Case{"draw order", false}}) {
        document::PageData& pg = page();
        const int16_t gates = pg.GtCount, objects = pg.ObjCount;
        if (c.fullKind) {
            pg.Gt.redimPreserve(32767);
            pg.GtCount = 32767;
        } else {
            pg.ObjList.redimPreserve(32767);
            pg.ObjCount = 32767;
        }
        // Taken by value, since pg refers to the live page. Comparing with it shows that the
        // refused copy did not overwrite an existing record.
        const auto gate = pg.Gt(1);
        keywords.clear();
        EXPECT_FALSE(commit(PosGate, "Copy", 0, 0, 0, 500, true)) << c.name;
        EXPECT_TRUE(keywords.empty()) << c.name;
        EXPECT_EQ(pg.GtCount, c.fullKind ? 32767 : gates) << c.name;
        EXPECT_EQ(pg.ObjCount, c.fullKind ? objects : 32767) << c.name;
        EXPECT_EQ(pg.Gt(1), gate) << c.name;
        // Nor does a Ctrl-drag's duplicate take one.
        select({PosGate});
        DuplicateInPlace(ws, services);
        EXPECT_EQ(pg.GtCount, c.fullKind ? 32767 : gates) << c.name;
        EXPECT_EQ(pg.ObjCount, c.fullKind ? objects : 32767) << c.name;
        // A move in place still works.
        EXPECT_TRUE(commit(PosGate, "Move", 0, 0, 0, 500)) << c.name;
        // Puts the counts and the list sizes back, so that the next round starts with just its own
        // list full.
        pg.GtCount = gates;
        pg.Gt.redimPreserve(gates);
        pg.ObjCount = objects;
        pg.ObjList.redimPreserve(objects);
    }
}

TEST_F(CommitTest, AnAppendedCopyTakesTheCategoryValueOfTheInputDefaults) {
    ws.input.InpSettei.Bui = 3;
    for (const char* op : {"Copy", "V-Copy", "Duplicate", "PitchCopy"}) {
        // Copies go to the end of the draw order, so PosGate still names the original gate in each
        // round and the new entry is found at ObjCount.
        ASSERT_TRUE(commit(PosGate, op, 0, 0, 0, 500)) << op;
        const auto& entry = page().ObjList(page().ObjCount);
        ASSERT_TRUE(entry.Bui.contains(1)) << op;
        EXPECT_EQ(entry.Bui(1), 3) << op;
    }
}

// A dimension line's value text is measured again with every committed edit through the
// edits' text measurer, as the plan would draw it; without a measurer it stays as it was.
TEST_F(CommitTest, EditedDimensionLinesGetTheirValueTextMeasured) {
    platform::RecordingCanvas surface{1000, 1000, 96};
    surface.setScale(0, 30000, 30000, 0);
    const int16_t no = item(PosDimension).No;
    page().Zu(no).FontSize = 10;
    ASSERT_EQ(page().Zu(no).TextW, 0);
    ASSERT_TRUE(commit(PosDimension, "Move", 0, 0, 10, 0));
    // The commit succeeds without a measurer; the text size simply keeps its old value of 0.
    EXPECT_EQ(page().Zu(no).TextW, 0);  // nothing to measure with

    services.measureTextFn = TextMeasureOn(ws, surface);
    // Vertex moves the point named by EditPoint, here the second end of the dimension line. The
    // value has to be set before the commits that drag it.
    ws.input.EditPoint = 2;
    ASSERT_TRUE(commit(PosDimension, "Vertex", 0, 0, 101000, 5000));  // end 2 far out
    // The expected size comes from measuring a copy of the edited line directly, so the commit
    // must measure after the new end point is in place and not before.
    document::ZukeiData expected = page().Zu(no);
    ASSERT_TRUE(Set_DimensionTextWH(ws, surface, expected));
    EXPECT_GT(page().Zu(no).TextW, 0);
    EXPECT_FLOAT_EQ(page().Zu(no).TextW, expected.TextW);
    EXPECT_FLOAT_EQ(page().Zu(no).TextH, expected.TextH);
    // Shorter: a shorter value text.
    const float wide = page().Zu(no).TextW;
    ASSERT_TRUE(commit(PosDimension, "Vertex", 0, 0, 1100, 5000));
    EXPECT_LT(page().Zu(no).TextW, wide);
    EXPECT_GT(page().Zu(no).TextW, 0);
    // Copies carry their own measured text.
    ASSERT_TRUE(commit(PosDimension, "Copy", 0, 0, 0, 2000));
    // Moving a copy sideways leaves its length alone, so its value text must be as wide as the
    // original's.
    EXPECT_FLOAT_EQ(page().Zu(page().ZuCount).TextW, page().Zu(no).TextW);
}

TEST_F(CommitTest, PenStrokeCommitDropsTheGroundPicture) {
    // The flag is set to -1 once for both commits: the straight line leaves it alone, and the pen
    // stroke resets it to 0.
    page().GroundTexFlg = -1;
    ASSERT_TRUE(commit(PosLine, "Move", 0, 0, 10, 0));
    EXPECT_EQ(page().GroundTexFlg, -1);
    ASSERT_TRUE(commit(PosPen, "Move", 0, 0, 10, 0));
    EXPECT_EQ(page().GroundTexFlg, 0);
}

TEST_F(CommitTest, UndoOfEveryKindRestoresTheExactBytes) {
    // Goes through each fixture object in turn. As the undo brings back the exact bytes, each
    // round starts from the same document and the positions stay valid.
    for (int16_t pos = 1; pos <= FixtureObjectCount; ++pos) {
        const auto before = bytes();
        ASSERT_TRUE(commit(pos, "Move", 0, 0, 250, -120, true)) << pos;
        // Makes sure that the move really changed the document, as the undo check would otherwise
        // pass without anything to restore.
        EXPECT_NE(bytes(), before) << pos;
        undoOnce();
        EXPECT_EQ(bytes(), before) << pos;
    }
}

TEST_F(CommitTest, PreviewDrawsAnUnfilledGhostWithoutChangingThePage) {
    // The style is set before the bytes are taken. The ghost is drawn unfilled, but the box itself
    // must keep its own PaintStyle of 0 afterwards.
    page().Zu(item(PosBox).No).PaintStyle = 0;
    const auto before = bytes();
    platform::RecordingCanvas c(1000, 800, 96);
    c.setScale(0, 30000, 50000, 0);
    ws.input.EditMode2 = "Move";
    for (int16_t pos = 1; pos <= FixtureObjectCount; ++pos) {
        float x0 = 0, y0 = 0, x1 = 100, y1 = 100;
        EXPECT_TRUE(
            MoveObjectDraw(ws, session, services, c, item(pos).Kind, item(pos).No, x0, y0, x1, y1))
            << pos;
    }
    EXPECT_FALSE(c.drawLog().empty());
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(page().Zu(item(PosBox).No).PaintStyle, 0);
}

TEST_F(CommitTest, TheGhostOfATextIsTheTextInTheRubberBandColour) {
    platform::RecordingCanvas c(1000, 800, 96);
    c.setScale(0, 30000, 50000, 0);
    ws.input.EditMode2 = "Move";
    float x0 = 0, y0 = 0, x1 = 100, y1 = 100;
    ASSERT_TRUE(MoveObjectDraw(ws, session, services, c, item(PosText).Kind, item(PosText).No, x0,
                               y0, x1, y1));
    int texts = 0;
    for (const platform::RecordedOp& op : c.ops())
        if (op.kind == "text") {
            // Counting the text operations keeps the test from passing when no text is drawn at
            // all, in which case the colour check would not run.
            ++texts;
            EXPECT_EQ(op.state.foreColor, 0xFFFF00) << op.text;
        }
    EXPECT_GT(texts, 0);
}

// ---- Rotation by an angle ----

TEST_F(CommitTest, RotationByFixedAngle) {
    page().Gt(1).X = {1000, 2000};
    page().Gt(1).Y = {0, 0};
    select({PosGate});
    // A nonzero last argument is the angle itself and needs no prompt. Turning (1000, 0) and
    // (2000, 0) by 90 about the origin gives (0, 1000) and (0, 2000).
    Object_KaitenKakudo(ws, session, services, ui, 0, 0, 90);
    EXPECT_NEAR(page().Gt(1).X[0], 0, 0.01);
    EXPECT_NEAR(page().Gt(1).Y[0], 1000, 0.01);
    EXPECT_NEAR(page().Gt(1).Y[1], 2000, 0.01);
    EXPECT_EQ(keywords, (std::vector<std::string>{"ALLOBJECT_1"}));
    // The fixed angle is proposed next time (an unanswered box takes the proposal).
    Object_KaitenKakudo(ws, session, services, ui, 0, 0, 0);
    EXPECT_NEAR(page().Gt(1).X[0], -1000, 0.01);
    EXPECT_NEAR(page().Gt(1).Y[0], 0, 0.01);
    undoOnce();
    undoOnce();
    // Each rotation saved one step, so two undos are needed to come back to the starting x of
    // 1000.
    EXPECT_NEAR(page().Gt(1).X[0], 1000, 0.01);
}

TEST_F(CommitTest, RotationPromptRefusesBadAnglesAndRemembersTheLast) {
    select({PosGate});
    const auto before = bytes();
    // Text that is no number, an empty answer, zero and full turns are refused: the bytes stay the
    // same and no snapshot is saved. None of them becomes the next proposal either, as the first
    // accepted prompt below still offers 45.
    for (const char* answer : {"abc", "0", "360", "-360", ""}) {
        ui.textAnswers.push_back(std::string(answer));
        Object_KaitenKakudo(ws, session, services, ui, 20000, 8000, 0);
        EXPECT_EQ(bytes(), before) << answer;
    }
    ui.textAnswers.push_back(std::nullopt);  // cancel
    Object_KaitenKakudo(ws, session, services, ui, 20000, 8000, 0);
    EXPECT_TRUE(keywords.empty());
    EXPECT_EQ(bytes(), before);

    // The first proposal is 45 (an unanswered box takes the proposal).
    Object_KaitenKakudo(ws, session, services, ui, 20000, 8000, 0);
    // The gate is 5000 long and starts at the pivot, so a turn by 45 lifts its far end by about
    // 3535.5, to 11535.5.
    EXPECT_NEAR(page().Gt(1).Y[1], 8000 + 5000 * std::sin(3.1415926 / 4), 0.1);
    undoOnce();
    ui.textAnswers.push_back(std::string("-90"));
    Object_KaitenKakudo(ws, session, services, ui, 20000, 8000, 0);
    // After the undo the far end is back at (25000, 8000); -90 takes it 5000 below the pivot, to y
    // 3000. The next prompt proposes -90 again, which swings it on to x 15000.
    EXPECT_NEAR(page().Gt(1).Y[1], 3000, 0.01);                      // clockwise
    Object_KaitenKakudo(ws, session, services, ui, 20000, 8000, 0);  // proposes -90 again
    EXPECT_NEAR(page().Gt(1).X[1], 15000, 0.01);
    EXPECT_EQ(ui.log.back().text, "回転する角度を入力してください。(-360°～　360°)");
    EXPECT_EQ(ui.log.back().title, "回転角度の入力");
}

// ---- Flip ----

TEST_F(CommitTest, FlipSwapsEndsOncePerKindSnapshot) {
    select({PosGate, PosElevation, PosEnclosure});
    // Copies by value, so the checks after the two flips compare with the untouched records.
    const auto gate = page().Gt(1);
    const auto sheet = page().Rt(1);
    Hanten(ws, services);
    EXPECT_EQ(page().Gt(1).X[0], gate.X[1]);
    EXPECT_EQ(page().Rt(1).X1, sheet.X2);
    // One step is saved for each kind involved, named after it. This is checked before the second
    // flip, which adds steps of its own.
    EXPECT_EQ(keywords, (std::vector<std::string>{"Gate_1", "Ritsumen_1", "Karikakoi_1"}));
    // Flipping twice must give the original records back, so nothing may be rounded or lost on the
    // way.
    Hanten(ws, services);
    EXPECT_EQ(page().Gt(1), gate);
    EXPECT_EQ(page().Rt(1), sheet);
}

TEST_F(CommitTest, FlipOfAScaffoldSwapsItsSides) {
    // Inner y=1000 from x=20000 to 23600, outer y=400.
    select({PosScaffold});
    Hanten(ws, services);
    const auto& a = page().As(1);
    // The old outer line, read backwards, becomes the new inner line: it starts at x 23600 on y
    // 400 and ends at x 20000. The new outer line lies one TateHaba further out, and the two spans
    // stay two.
    EXPECT_FLOAT_EQ(a.X(0), 23600);
    EXPECT_FLOAT_EQ(a.Y(0), 400);
    EXPECT_FLOAT_EQ(a.X(a.PointNum), 20000);
    EXPECT_NEAR(a.OutY(0), 400 - a.TateHaba, 0.01);  // left of the new direction (-X)
    EXPECT_EQ(a.PointNum, 2);
}

TEST_F(CommitTest, FlipOfAScaffoldReversesItsSpans) {
    // 2700 mm at a pitch of 1800: spans 1800 and 900 from x 20000.
    auto& a = page().As(1);
    // Both far ends must be moved before the pitch table is rebuilt, because the spans are derived
    // from the end points. The table of tiers is then resized to match the new spans.
    a.X(a.PointNum) = 22700;
    a.OutX(a.PointNum) = 22700;
    ASSERT_TRUE(document::Set_AshibaPitchTable(a, 0));
    document::Resize_AshibaDanTable(a, 0);
    ASSERT_EQ(a.PointNum, 2);
    ASSERT_FLOAT_EQ(a.X(1), 21800);
    select({PosScaffold});
    Hanten(ws, services);
    // From the old far end backwards: 900 first, then 1800.
    ASSERT_EQ(page().As(1).PointNum, 2);
    EXPECT_FLOAT_EQ(page().As(1).X(0), 22700);
    // The joint stays at 21800, the place it had before the flip. Laying out the pitch afresh from
    // the new start would put it at 22700 - 1800 = 20900.
    EXPECT_FLOAT_EQ(page().As(1).X(1), 21800);
    EXPECT_FLOAT_EQ(page().As(1).X(2), 20000);
}

TEST_F(CommitTest, FlipOfFiguresOnlyStillMarksTheDocumentChanged) {
    select({PosBox, PosTowerCrane});
    const auto before = bytes();
    Hanten(ws, services);
    // Neither the box nor the crane leads to an undo step in a flip, yet the document is marked as
    // modified.
    EXPECT_EQ(doc.DocModified, -1);
    EXPECT_TRUE(keywords.empty());
}

// ---- Translations ----

// Every point of the page's objects moved by (dx, dy) from `before`, or unmoved, kind by kind.
void ExpectShifted(const document::PageData& before, const document::PageData& after, bool others,
                   float dx, float dy) {
    for (int i = 1; i <= before.ZuCount; ++i) {
        const auto &a = before.Zu(i), &b = after.Zu(i);
        // The loop limits come from the page before the move, and figure points are numbered from
        // 1. Figures are expected to move in each case, so dx and dy apply to them directly.
        for (int k = 1; k <= a.PointNum; ++k) {
            EXPECT_FLOAT_EQ(b.X(k), a.X(k) + dx) << "figure " << i;
            EXPECT_FLOAT_EQ(b.Y(k), a.Y(k) + dy) << "figure " << i;
        }
        for (int k = 1; k <= a.OutNum; ++k) {
            EXPECT_FLOAT_EQ(b.OutX(k), a.OutX(k) + dx) << "figure outline " << i;
            EXPECT_FLOAT_EQ(b.OutY(k), a.OutY(k) + dy) << "figure outline " << i;
        }
    }
    // For the other kinds the expected offset becomes 0 when they must stay, so the same
    // comparisons below serve both cases.
    const float ox = others ? dx : 0, oy = others ? dy : 0;
    EXPECT_FLOAT_EQ(after.Rt(1).X1, before.Rt(1).X1 + ox);
    EXPECT_FLOAT_EQ(after.Rt(1).Y2, before.Rt(1).Y2 + oy);
    EXPECT_EQ(after.Rt(1).Zu, before.Rt(1).Zu);  // a sheet's own figures stay on its base line
    for (int i = 1; i <= before.McCount; ++i) {
        EXPECT_FLOAT_EQ(after.Mc(i).X1, before.Mc(i).X1 + ox);
        EXPECT_FLOAT_EQ(after.Mc(i).Y2, before.Mc(i).Y2 + oy);
        EXPECT_FLOAT_EQ(after.Mc(i).X3, before.Mc(i).X3 + ox);
    }
    const auto &a = before.As(1), &b = after.As(1);
    // A scaffold's points run from 0 to PointNum inclusive, one more than it has spans, unlike the
    // figure points above.
    for (int k = 0; k <= a.PointNum; ++k) {
        EXPECT_FLOAT_EQ(b.X(k), a.X(k) + ox);
        EXPECT_FLOAT_EQ(b.OutY(k), a.OutY(k) + oy);
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(after.Kk(1).X[k], before.Kk(1).X[k] + ox);
        EXPECT_FLOAT_EQ(after.Gt(1).Y[k], before.Gt(1).Y[k] + oy);
    }
}

TEST_F(CommitTest, PageShiftMovesOnlyFiguresWhenAskedOrOnAnElevationSheet) {
    struct Case {
        int16_t zukeiOnly, ritsumenMode;
        // Says whether objects other than figures move too. That holds just when both settings are
        // 0; 1 and -1 both count as set, and either setting alone is enough to keep the others in
        // place.
        bool others;
    } cases[] = {{0, 0, true}, {-1, 0, false}, {1, 0, false}, {0, -1, false}, {-1, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "ZukeiOnly " << c.zukeiOnly << " mode " << c.ritsumenMode);
        // Each case shifts its own copy, so the fixture page stays the reference and the shifts do
        // not add up.
        document::PageData work = page();
        Move_Obj(work, c.ritsumenMode, 250, -400, c.zukeiOnly);
        ExpectShifted(page(), work, c.others, 250, -400);
    }
}

TEST_F(CommitTest, DistanceMoveTranslatesOneObjectInPlace) {
    // The first point of each kind's point set, before (fixture) and after a move by (300, 700).
    struct Case {
        int16_t pos;
        // The readers for the first and last point let one loop check kinds that store their
        // points in different ways. x0 and y0 give the first point as the fixture sets it, which
        // also checks the fixture.
        std::function<std::pair<float, float>(const document::PageData&)> first, last;
        float x0, y0;
    } cases[] = {
        {PosBox,
         [](auto& p) {
             return std::pair{p.Zu(5).X(1), p.Zu(5).Y(1)};
         },
         [](auto& p) {
             return std::pair{p.Zu(5).X(3), p.Zu(5).Y(3)};
         },
         8000, 1000},
        {PosElevation,
         [](auto& p) {
             return std::pair{p.Rt(1).X1, p.Rt(1).Y1};
         },
         [](auto& p) {
             return std::pair{p.Rt(1).X2, p.Rt(1).Y2};
         },
         30000, 1000},
        {PosScaffold,
         [](auto& p) {
             return std::pair{p.As(1).X(0), p.As(1).Y(0)};
         },
         [](auto& p) {
             return std::pair{p.As(1).OutX(2), p.As(1).OutY(2)};
         },
         20000, 1000},
        {PosEnclosure,
         [](auto& p) {
             return std::pair{p.Kk(1).X[0], p.Kk(1).Y[0]};
         },
         [](auto& p) {
             return std::pair{p.Kk(1).X[1], p.Kk(1).Y[1]};
         },
         20000, 5000},
        {PosGate,
         [](auto& p) {
             return std::pair{p.Gt(1).X[0], p.Gt(1).Y[0]};
         },
         [](auto& p) {
             return std::pair{p.Gt(1).X[1], p.Gt(1).Y[1]};
         },
         20000, 8000},
        {PosTowerCrane,
         [](auto& p) {
             return std::pair{p.Mc(1).X1, p.Mc(1).Y1};
         },
         [](auto& p) {
             return std::pair{p.Mc(1).X3, p.Mc(1).Y3};
         },
         35000, 15000},
    };
    for (const Case& c : cases) {
        const document::PageData before = page();
        ObjectKyoriIdo(ws, item(c.pos).Kind, item(c.pos).No, 300, 700);
        // Exact comparison is fine here: the coordinates are whole numbers small enough for a
        // float to hold without rounding, such as 8000 + 300 = 8300.
        EXPECT_EQ(c.first(page()), std::pair(c.x0 + 300, c.y0 + 700)) << c.pos;
        const auto [lx, ly] = c.last(before);
        EXPECT_EQ(c.last(page()), std::pair(lx + 300, ly + 700)) << c.pos;
        // Nothing else moved.
        for (int16_t other = 1; other <= FixtureObjectCount; ++other)
            if (other != c.pos && item(other).Kind != item(c.pos).Kind) {
                VisitObject(page(), item(other).Kind, item(other).No, [&](const auto& r) {
                    VisitObject(before, item(other).Kind, item(other).No, [&](const auto& b) {
                        // The inner visitor is compiled for each pairing of record types, and most
                        // pairs cannot be compared. The type check drops those at compile time; at
                        // run time both visits use the same kind and number and so meet the same
                        // type.
                        if constexpr (std::is_same_v<decltype(r), decltype(b)>)
                            EXPECT_EQ(r, b) << c.pos << " moved " << other;
                    });
                });
            }
        // Puts the page back, as the next case starts from the fixture coordinates.
        page() = before;
    }
    // ObjectKyoriIdo moves the record and nothing more: it saves no undo step and does not mark
    // the document as modified.
    EXPECT_TRUE(keywords.empty());
    EXPECT_EQ(doc.DocModified, 0);
}

// ---- Duplicate in place ----

TEST_F(CommitTest, DuplicateSelectsCopiesWithTheirGroupsAndUniqueSheetNames) {
    // A group of the line and the box; the copy of both gets a group of its own.
    auto& views = doc.DocPageViews(doc.CurPageNo);
    // Builds the group by hand on both sides, since the link is stored twice: the group lists its
    // member positions, and each member's entry lists the group number.
    views.GroupCount = 1;
    views.Group.redim(1, 1);
    views.Group(1).GroupFlg = 1;
    views.Group(1).MemberNum = 2;
    views.Group(1).Member.redim(1, 2);
    views.Group(1).Member(1) = PosLine;
    views.Group(1).Member(2) = PosBox;
    for (int16_t pos : {PosLine, PosBox}) {
        page().ObjList(pos).GroupNum = 1;
        page().ObjList(pos).GroupNo.redim(1, 1);
        page().ObjList(pos).GroupNo(1) = 1;
    }
    page().Rt(1).Name = "A";
    // Selected out of draw order on purpose. The copies still come out as line, box and sheet at n
    // + 1 to n + 3, which is what the group checks below count on.
    select({PosBox, PosElevation, PosLine});
    const int16_t n = page().ObjCount;
    DuplicateInPlace(ws, services);
    EXPECT_EQ(keywords, (std::vector<std::string>{"ALLOBJECT_1"}));
    ASSERT_EQ(page().ObjCount, n + 3);
    // In draw order: line, box, sheet.
    EXPECT_EQ(selectedPositions(),
              (std::vector<int16_t>{int16_t(n + 1), int16_t(n + 2), int16_t(n + 3)}));
    EXPECT_EQ(page().Rt(2).Name, "A(1)");
    ASSERT_EQ(views.GroupCount, 2);
    // The new group refers to the copies and not to the originals, and the copied line's entry
    // names group 2 and not 1.
    EXPECT_EQ(views.Group(2).Member(1), n + 1);
    EXPECT_EQ(views.Group(2).Member(2), n + 2);
    EXPECT_EQ(page().ObjList(n + 1).GroupNo(1), 2);
    EXPECT_EQ(page().Zu(page().ObjList(n + 2).No).X, page().Zu(item(PosBox).No).X);
    undoOnce();
    EXPECT_EQ(page().ObjCount, n);
    // The undo has to take back the new group along with the objects, though groups are kept in
    // the page's view data and not in the page.
    EXPECT_EQ(views.GroupCount, 1);
}

// ---- Switching by keys ----

TEST(EditModifiers, SwitchTable) {
    // One row per operation, with the result expected for each key state. The Move and Copy family
    // depends on the keys alone when Shift or Ctrl is down, or none: V-Copy without keys becomes
    // Move. Alt keeps the operation as it is, except that Copy turns into Move. Kaiten and
    // BoxElasticVH ignore the keys.
    struct Case {
        const char* op;
        const char* none;
        const char* shift;
        const char* ctrl;
        const char* both;
        const char* alt;
    } cases[] = {
        {"Move", "Move", "V-Move", "Copy", "V-Copy", "Move"},
        {"Copy", "Move", "V-Move", "Copy", "V-Copy", "Move"},
        {"V-Move", "Move", "V-Move", "Copy", "V-Copy", "V-Move"},
        {"V-Copy", "Move", "V-Move", "Copy", "V-Copy", "V-Copy"},
        {"PointMove", "PointMove", "PointElastic", "PointMove", "PointMove", "PointMove"},
        {"PointElastic", "PointMove", "PointElastic", "PointElastic", "PointElastic",
         "PointElastic"},
        {"BoxPointMove", "BoxPointMove", "BoxElastic", "BoxPointMove", "BoxPointMove",
         "BoxPointMove"},
        {"BoxElastic", "BoxPointMove", "BoxElastic", "BoxElastic", "BoxElastic", "BoxElastic"},
        {"Elastic", "Elastic", "Elastic", "Vertex", "Elastic", "Elastic"},
        {"Vertex", "Elastic", "Vertex", "Vertex", "Vertex", "Vertex"},
        {"Kaiten", "Kaiten", "Kaiten", "Kaiten", "Kaiten", "Kaiten"},
        {"BoxElasticVH", "BoxElasticVH", "BoxElasticVH", "BoxElasticVH", "BoxElasticVH",
         "BoxElasticVH"},
    };
    for (const Case& c : cases) {
        // The second argument adds up the keys: 1 for Shift, 2 for Ctrl, 3 for both and 4 for Alt.
        EXPECT_EQ(SwitchByModifiers(c.op, 0), c.none) << c.op;
        EXPECT_EQ(SwitchByModifiers(c.op, 1), c.shift) << c.op;
        EXPECT_EQ(SwitchByModifiers(c.op, 2), c.ctrl) << c.op;
        EXPECT_EQ(SwitchByModifiers(c.op, 3), c.both) << c.op;
        EXPECT_EQ(SwitchByModifiers(c.op, 4), c.alt) << c.op;
    }
}

}  // namespace
}  // namespace plenova::plan::edit

namespace plenova::plan::edit {
namespace {

TEST_F(CommitTest, ArmingTheRotationOfOneFigure) {
    struct Case {
        // The positions selected together. Two figures arm nothing even though the box alone
        // would, and neither do a cylinder or a gate on their own.
        std::vector<int16_t> selection;
        const char* mode;  // "" nothing armed
    } cases[] = {
        {{PosBox}, "Zukei"}, {{PosPolygon}, "Zukei"}, {{PosStairs}, "Zukei"}, {{PosText}, "Text"},
        {{PosCylinder}, ""}, {{PosBox, PosLine}, ""}, {{PosGate}, ""},
    };
    for (const Case& c : cases) {
        SelectClear(ws);
        for (int16_t pos : c.selection) {
            int16_t p = pos, data = 0;
            ObjSelectSet(ws, item(pos).Kind, p, "", data);
        }
        // Input state is reset for each case, because a case that arms the rotation changes
        // EditMode and DragSw and would otherwise hide a failure in the next one.
        ws.input.EditMode = "Select";
        ws.input.EditMode2 = "Kaiten";
        ws.input.DragSw = 0;
        ws.input.NowX = 1;
        ws.input.NowY = 2;
        SelectObj_Kaiten(ws, session);
        // An empty mode stands for nothing armed, so EditMode must still be Select and DragSw
        // still 0; otherwise DragSw turns to -1.
        const std::string want = *c.mode ? c.mode : "Select";
        EXPECT_EQ(ws.input.EditMode, want) << c.selection[0];
        EXPECT_EQ(ws.input.DragSw, *c.mode ? -1 : 0) << c.selection[0];
        if (std::string(c.mode) == "Text") {
            // The middle of the text's two points (1000,8000) and (4000,8000).
            EXPECT_FLOAT_EQ(ws.input.NowX, 2500);
            EXPECT_FLOAT_EQ(ws.input.NowY, 8000);
        }
    }
}

}  // namespace
}  // namespace plenova::plan::edit
