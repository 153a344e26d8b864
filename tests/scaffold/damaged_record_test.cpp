// Scaffolds of damaged files — a document or one of the editor's step files — whose lists start
// at odd bounds or whose counts run far past their tables: the editor opens, paints, edits and
// closes them without ending the program, and no list is sized by a damaged bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "document/binary_io.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/temp_folder.h"
#include "platform/recording_canvas.h"
#include "scaffold/elevation.h"
#include "scaffold/lift_table.h"
#include "scaffold/scaffold_editor.h"
#include "scaffold_fixture.h"
#include "support/page_objects.h"

namespace plenova::scaffold {
namespace {

namespace fs = std::filesystem;
using testing::MakeScaffold;

constexpr double kHitTol = 50;
// Far below 0: a list kept at this bound and re-sized to a few elements takes 400 MB.
constexpr int32_t kFarBelow = -100663552;

// `list` holding `values` from index `lower` on.
platform::BoundedArray<float> ListFrom(int32_t lower, const std::vector<float>& values) {
    auto l = platform::BoundedArray<float>::withBounds(lower, lower + int32_t(values.size()) - 1);
    for (std::size_t i = 0; i < values.size(); ++i) l(lower + int32_t(i)) = values[i];
    return l;
}

// Four spans, three lifts on boards, three flights: (0,0)-(1800,1700), (3600,0)-(5400,1700),
// (1800,1700)-(3600,3400).
AshibaData WithFlights() {
    AshibaData a = MakeScaffold(4, 1800, 3, 1700, -1);
    a.KaidanNum = 3;
    a.KaidanX1 = ListFrom(1, {0, 3600, 1800});
    a.KaidanY1 = ListFrom(1, {0, 0, 1700});
    a.KaidanX2 = ListFrom(1, {1800, 5400, 3600});
    a.KaidanY2 = ListFrom(1, {1700, 1700, 3400});
    return a;
}

void Paint(const AshibaData& a, bool mirror, platform::RecordingCanvas& c) {
    const ViewBox box = Ashiba_ContentBox(a);
    const ViewBox v = Ashiba_ScaleSet(box.left, box.bottom, box.right, box.top, 800, 600, mirror);
    c.setScale(v.left, v.top, v.right, v.bottom);
    Ashiba_DrawElevation(c, a, mirror);
}

// The delete tool dragged over the whole elevation: every stair and handrail goes.
void DeleteAllWithABox(AshibaEditor& ed) {
    const ViewBox box = Ashiba_ContentBox(ed.EditAshiba);
    ed.setTool(kToolDel);
    ed.leftPress(box.left - 5000, box.bottom - 5000, false, kHitTol);
    ed.move(true);
    ed.release(box.right + 5000, box.top + 5000, kHitTol);
}

class DamagedScaffold : public ::testing::Test {
  protected:
    plenova::testing::TempFolder temp;
    fs::path folder{temp.path()};
};

// A stair list that starts just past the flight deleted with a box (at 2 or 3 here; at 257 in
// a damaged file): moving the later flights down checked only the next index, wrote below the
// list and ended the program.
TEST_F(DamagedScaffold, DeletingAStairWithABoxWhereAListStartsPastIt) {
    struct Case {
        int stair;
        double x1, x2;  // a box around that flight only
    };
    for (const Case c : {Case{1, -100, 2000}, Case{2, 3500, 5500}}) {
        SCOPED_TRACE(c.stair);
        AshibaData rec = WithFlights();
        rec.KaidanY2 = ListFrom(c.stair + 1, c.stair == 1 ? std::vector<float>{1700, 3400}
                                                          : std::vector<float>{3400});
        AshibaEditor ed(rec, folder);
        ed.setTool(kToolDel);
        ed.leftPress(c.x1, -100, false, kHitTol);
        ed.move(true);
        ASSERT_NO_THROW(ed.release(c.x2, 2000, kHitTol));
        ASSERT_EQ(rec.KaidanNum, 2);
        EXPECT_EQ(rec.KaidanX1.elements(),
                  c.stair == 1 ? (std::vector<float>{3600, 1800}) : (std::vector<float>{0, 1800}));
        EXPECT_EQ(rec.KaidanY2.lbound(), 1);
        EXPECT_FLOAT_EQ(rec.KaidanY2(2), 3400);  // the last flight keeps its upper end
    }
}

// Removing one flight keeps the others' ends by stair number whatever bounds the lists have, and
// the shrunk lists start at 1 (0 where a list started there) rather than at a damaged bound.
TEST_F(DamagedScaffold, RemovingAStairKeepsTheOthersAndNeverSizesAListByItsBound) {
    AshibaData a = WithFlights();
    a.KaidanY2 = ListFrom(2, {1700, 3400});         // stair 1's end missing
    a.KaidanX2 = ListFrom(kFarBelow, {1, 2, 3, 4});  // nothing at the stairs' numbers
    a.KaidanY1 = ListFrom(0, {-1, 0, 0, 1700});      // from 0, as the program may write it
    ASSERT_TRUE(Ashiba_RemoveStair(a, 1));
    EXPECT_EQ(a.KaidanNum, 2);
    EXPECT_EQ(a.KaidanX1.elements(), (std::vector<float>{3600, 1800}));
    EXPECT_EQ(a.KaidanX1.lbound(), 1);
    EXPECT_EQ(a.KaidanY2.lbound(), 1);
    EXPECT_EQ(a.KaidanY2.elements(), (std::vector<float>{1700, 3400}));
    EXPECT_EQ(a.KaidanX2.lbound(), 1);
    EXPECT_EQ(a.KaidanX2.size(), 2u);  // not 100 million elements
    EXPECT_EQ(a.KaidanY1.lbound(), 0);
    EXPECT_EQ(a.KaidanY1.elements(), (std::vector<float>{-1, 0, 1700}));

    // Handrails likewise.
    a.AsList = ListFrom(2, {2002, 3003});
    a.AsListNum = 3;
    ASSERT_TRUE(Ashiba_RemoveHandrail(a, 1));
    EXPECT_EQ(a.AsListNum, 2);
    EXPECT_EQ(a.AsList.lbound(), 1);
    EXPECT_EQ(a.tesuriPos(1), 2002);
    EXPECT_EQ(a.tesuriPos(2), 3003);
}

// Lines that start at point 1: the span dimension read point 0 on the editor's first paint and
// ended the program.
TEST_F(DamagedScaffold, FirstPaintOfLinesStartingAtPointOne) {
    for (const int spans : {1, 3}) {
        SCOPED_TRACE(spans);
        AshibaData a = MakeScaffold(spans, 1800, 2, 1700, 200);
        std::vector<float> xs;
        for (int k = 1; k <= spans; ++k) xs.push_back(1800.0f * k);
        a.X = ListFrom(1, xs);
        a.Y = ListFrom(1, std::vector<float>(spans, 0));
        platform::RecordingCanvas c(800, 600);
        ASSERT_NO_THROW(Paint(a, false, c));
        ASSERT_NO_THROW(Paint(a, true, c));
        EXPECT_FALSE(c.ops().empty());
        EXPECT_NO_THROW(Ashiba_SpanDimText(a, false));
    }
}

// Closing writes at most 32767 openings (DanoNum is a 16-bit count): the limit ended only the
// walk of one lift, every later lift added one more, and the count wrapped negative.
TEST_F(DamagedScaffold, ClosingStopsAtTheLargestOpeningCount) {
    const int spans = 32767;
    AshibaData a = MakeScaffold(spans, 1800, 4, 1700, -1);
    // Lift 1 open on odd spans, lift 2 on even ones, lift 3 on odd ones again, each under a
    // frame and never next to another opening of its lift: 49151 openings.
    for (int k = 1; k <= spans; ++k) {
        const bool odd = k % 2 == 1;
        a.setWaku(k, 1, odd ? 0 : 1);
        a.setWaku(k, 2, odd ? 1 : 0);
        a.setWaku(k, 3, odd ? 0 : 1);
    }
    Ashiba_CloseUpdate(a);
    EXPECT_EQ(a.DanoNum, 32767);
    EXPECT_EQ(a.DanoX1.count(), 32767);
    EXPECT_EQ(a.DanoY.count(), 32767);
    EXPECT_FLOAT_EQ(a.DanoX1(1), 0);
    EXPECT_FLOAT_EQ(a.DanoX2(1), 1800);
    EXPECT_FLOAT_EQ(a.DanoY(1), 1700);
}

// A record of 13623 lifts by 14638 spans without tables (a damaged step file): closing finds no
// opening and no frame, and leaves the stair codes unsized (more bays than the tables take).
// Closing walks only the bays of the stored table; it looked up all 2e8 empty bays before.
TEST_F(DamagedScaffold, ClosingARecordWithoutTablesOfManyLiftsAndSpans) {
    AshibaData a = MakeScaffold(1, 1800, 1, 1700, -1);
    a.Waku = {};
    a.Dansu = 13623;
    a.PointNum = 14638;
    Ashiba_CloseUpdate(a);
    EXPECT_EQ(a.DanoNum, 0);
    EXPECT_FALSE(a.DanoX1.isSized());
    ASSERT_EQ(a.SpanSyu.count(), 14638);
    EXPECT_TRUE(std::all_of(a.SpanSyu.begin(), a.SpanSyu.end(), [](int16_t v) { return v == 0; }));
    EXPECT_FALSE(a.DanSyu.isSized());
}

// The odd bounds survive the document file byte for byte, so a damaged document reaches the
// editor with them: its scaffolds open, paint, lose their stairs to a box, close, and the
// document is written and read again.
TEST_F(DamagedScaffold, ScaffoldsOfADamagedDocumentAreEditedAndSavedAgain) {
    document::Document doc = document::NewDocument(40000, 30000);
    doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
    AshibaData stairs = WithFlights();
    stairs.KaidanY2 = ListFrom(2, {1700, 3400});
    stairs.KaidanX2 = ListFrom(kFarBelow, {1, 2, 3, 4});
    AshibaData line = MakeScaffold(1, 1800, 2, 1700, 200);
    line.X = ListFrom(1, {1800});
    line.Y = ListFrom(1, {0});
    plenova::testing::AddObject(doc.DocPages(1), stairs);
    plenova::testing::AddObject(doc.DocPages(1), line);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(document::EncodeDocument(doc, bytes).ok());
    document::Document read;
    ASSERT_TRUE(document::DecodeDocument(bytes, {}, read).ok());
    document::PageData& page = read.DocPages(1);
    ASSERT_EQ(page.AsCount, 2);
    EXPECT_EQ(page.As(1).KaidanY2.lbound(), 2);
    EXPECT_EQ(page.As(1).KaidanX2.lbound(), kFarBelow);
    EXPECT_EQ(page.As(2).X.lbound(), 1);

    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        AshibaData& rec = page.As(i);
        AshibaEditor ed(rec, folder);
        platform::RecordingCanvas c(800, 600);
        ASSERT_NO_THROW(Paint(rec, ed.mirror(), c));
        ASSERT_NO_THROW(DeleteAllWithABox(ed));
        ASSERT_NO_THROW(ed.applyWidthPitch(600, 1800));
        ASSERT_NO_THROW(Paint(rec, ed.mirror(), c));
        ASSERT_NO_THROW(ed.close());
        EXPECT_EQ(rec.KaidanNum, 0);
    }
    std::vector<uint8_t> again;
    ASSERT_TRUE(document::EncodeDocument(read, again).ok());
    EXPECT_LT(again.size(), 64u * 1024);
    document::Document back;
    ASSERT_TRUE(document::DecodeDocument(again, {}, back).ok());
    EXPECT_EQ(back.DocPages(1).As(1), page.As(1));
    EXPECT_EQ(back.DocPages(1).As(2), page.As(2));
}

// Step files that ended the program, ran out of memory or hung the editor: each is taken as an
// undo step, painted both ways, edited with every tool and by the stair menu, re-laid, passed
// through undo and redo and closed; the record it closes on stays small and reads back.
TEST_F(DamagedScaffold, StepFilesThatBrokeTheEditorAreEditedAndClosed) {
    const fs::path dir = fs::path(PLENOVA_FIXTURES_DIR) / "scaffold_steps";
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 13u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> data{std::istreambuf_iterator<char>(in), {}};
        const fs::path steps = folder / file.filename();
        fs::create_directories(steps);

        AshibaData rec = MakeScaffold(3, 1800, 3, 1700, 200);
        AshibaEditor ed(rec, steps);
        ASSERT_TRUE(ed.undoSave(true));
        {
            std::ofstream out(Ashiba_StepFile(steps, false, 1), std::ios::binary);
            out.write(data.data(), static_cast<std::streamsize>(data.size()));
        }
        ASSERT_TRUE(ed.undo()) << "the step file is one the editor takes";
        platform::RecordingCanvas c(800, 600);
        ASSERT_NO_THROW(Paint(rec, false, c));
        ASSERT_NO_THROW(Paint(rec, true, c));
        const ViewBox box = Ashiba_ContentBox(rec);
        const double mx = (box.left + box.right) / 2, my = (box.bottom + box.top) / 2;
        for (const char* tool : {kToolOff, kToolOn, kToolSheetOn}) {
            ed.setTool(tool);
            ed.leftPress(box.left, box.bottom, false, kHitTol);
            ASSERT_NO_THROW(ed.release(mx, my, kHitTol)) << tool;
        }
        for (int k = 0; k <= 3; ++k) {
            const double x = Ashiba_Dist(rec, k) + 1, y = DanHAt(rec, k) + 1;
            if (ed.rightPress(x, y, kHitTol)) ASSERT_NO_THROW(ed.deleteStair());
        }
        ASSERT_NO_THROW(DeleteAllWithABox(ed));
        ASSERT_NO_THROW(ed.setFoot(1));
        ASSERT_NO_THROW(ed.applyWidthPitch(600, 1800));
        ASSERT_NO_THROW(Paint(rec, ed.mirror(), c));
        ed.undoSave(true);
        ed.undo();
        ed.redo();
        ASSERT_NO_THROW(ed.close());

        const std::vector<uint8_t> bytes = document::EncodeValue(rec);
        EXPECT_LT(bytes.size(), 1u << 20) << "no list sized by a damaged bound";
        document::BinaryReader r(bytes);
        AshibaData back;
        ASSERT_TRUE(r.read(back)) << document::ReadErrorName(r.error());
        EXPECT_EQ(document::EncodeValue(back), bytes);  // byte for byte (values may be NaN)
    }
}

// Writes `step` as undo step 1 of an editor on a plain 3-span scaffold and undoes it.
bool UndoInto(AshibaEditor& ed, const fs::path& folder, const AshibaData& step) {
    if (!ed.undoSave(true)) return false;
    std::ofstream out(Ashiba_StepFile(folder, false, 1), std::ios::binary | std::ios::trunc);
    const std::vector<uint8_t> bytes = document::EncodeValue(step);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    return ed.undo();
}

// A step whose run is longer than the program lays at its pitch (a far end 2e8 mm away, a first
// point at 1.4e19, a run without a pitch) is skipped like one that cannot be read: taken, the
// width and pitch change cut its run into 32767 spans, whose paint took seconds. The scaffold
// the editor holds stays as it was, and so does its span count through the width and pitch.
TEST_F(DamagedScaffold, AStepWhoseRunTheProgramNeverLaysIsSkipped) {
    struct Case {
        const char* what;
        void (*damage)(AshibaData&);
    };
    const Case cases[] = {
        {"far end 2e8 mm away", [](AshibaData& a) { a.X(2) = 196608000; }},
        {"first point at 1.4e19", [](AshibaData& a) { a.Y(0) = 1.39e19f; }},
        {"no pitch", [](AshibaData& a) { a.TatePitch = 0; }},
        {"NaN pitch", [](AshibaData& a) { a.TatePitch = std::numeric_limits<float>::quiet_NaN(); }},
        {"a run one span too long", [](AshibaData& a) { a.X(2) = 1500.0f * 32769; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AshibaData step = MakeScaffold(2, 1500, 2, 1800, 200, true);
        c.damage(step);
        const fs::path steps = folder / c.what;
        fs::create_directories(steps);
        AshibaData rec = MakeScaffold(3, 1800, 3, 1700, 200);
        const AshibaData before = rec;
        AshibaEditor ed(rec, steps);
        EXPECT_FALSE(UndoInto(ed, steps, step));
        EXPECT_TRUE(rec == before) << "the scaffold stays";
        EXPECT_EQ(ed.undoDepth(), 1);
        ed.applyWidthPitch(600, 1800);
        EXPECT_EQ(rec.PointNum, 3);
    }
}

// The longest run the program lays, 32767 spans of its pitch, is a step the editor takes as it
// is.
TEST_F(DamagedScaffold, TheLongestRunTheProgramLaysIsTaken) {
    AshibaData step = MakeScaffold(1, 1800, 2, 1700, 200);
    step.X(1) = 1800.0f * 40000;  // drawn longer than 32767 spans: laid to 32767
    ASSERT_TRUE(document::Set_AshibaPitchTable(step, 0));
    ASSERT_TRUE(document::Resize_AshibaDanTable(step, 0));
    ASSERT_EQ(step.PointNum, 32767);
    AshibaData rec = MakeScaffold(3, 1800, 3, 1700, 200);
    AshibaEditor ed(rec, folder);
    ASSERT_TRUE(UndoInto(ed, folder, step));
    EXPECT_EQ(document::EncodeValue(rec), document::EncodeValue(step));
}

// A step asks only for what its lists hold: one of 14638 spans whose lines hold 5 points and of
// 13623 lifts without heights, given 50 lifts by the lift dialog, made 732000 bays (seconds of
// painting and gigabytes of drawing); taken with 4 spans and no lift, it gets 51 × 4 bays. A
// count of 17761 handrails (or 512 stairs) whose list holds one far past them made every hit
// test walk them all. Lines starting at point 1, as older files hold them, keep their count.
TEST_F(DamagedScaffold, AStepAsksOnlyForWhatItsListsHold) {
    struct Case {
        const char* what;
        void (*damage)(AshibaData&);
        int spans, lifts, rails, stairs;  // as taken
    };
    const Case cases[] = {
        {"counts past every list",
         [](AshibaData& a) {
             a.PointNum = 14638, a.Dansu = 13623;
             a.OutX = {}, a.OutY = {}, a.DanH = {}, a.Waku = {};
         },
         4, 0, 2, 1},
        {"inner line ending early", [](AshibaData& a) { a.Y.redimPreserve(2); }, 2, 3, 2, 1},
        {"lines from point 1",
         [](AshibaData& a) {
             a.X = ListFrom(1, {1800, 3600, 5400, 7200});
             a.Y = ListFrom(1, {0, 0, 0, 0});
         },
         4, 3, 2, 1},
        {"heights far above lift 0",
         [](AshibaData& a) { a.DanH = ListFrom(8388608, {0, 1900, 3600, 5300}); }, 4, 0, 2, 1},
        {"a line far below point 0",
         [](AshibaData& a) { a.Y = ListFrom(-167772160, {0, 0, 0, 0, 0}); }, 0, 3, 2, 1},
        {"handrails past their list",
         [](AshibaData& a) {
             a.AsListNum = 17761;
             a.AsList = ListFrom(1610612737, {2000});
         },
         4, 3, 0, 1},
        {"stairs past a list",
         [](AshibaData& a) {
             a.KaidanNum = 512;
             a.KaidanY2 = ListFrom(524289, {1700});
         },
         4, 3, 2, 0},
        {"sound", [](AshibaData&) {}, 4, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AshibaData step = MakeScaffold(4, 1800, 3, 1700, 200);
        step.AsListNum = 2;
        step.AsList = ListFrom(1, {1001, 2003});
        step.KaidanNum = 1;
        for (auto* l : {&step.KaidanX1, &step.KaidanY1, &step.KaidanX2, &step.KaidanY2})
            *l = ListFrom(1, {0});
        step.KaidanX2(1) = 1800, step.KaidanY2(1) = 1700;
        c.damage(step);
        const fs::path steps = folder / c.what;
        fs::create_directories(steps);
        AshibaData rec = MakeScaffold(3, 1800, 3, 1700, 200);
        AshibaEditor ed(rec, steps);
        ASSERT_TRUE(UndoInto(ed, steps, step));
        EXPECT_EQ(rec.PointNum, c.spans);
        EXPECT_EQ(rec.Dansu, c.lifts);
        EXPECT_EQ(rec.AsListNum, c.rails);
        EXPECT_EQ(rec.KaidanNum, c.stairs);

        // The lift dialog's OK with 50 lifts.
        AshibaData work = rec;
        LiftTable table;
        table.load(work, 0, 0);
        table.countFocused();
        ASSERT_FALSE(table.countEntered("50"));
        std::vector<float> heights;
        table.apply(work, heights);
        ed.applyLifts(work);
        EXPECT_EQ(rec.Dansu, 50);
        EXPECT_LE(rec.Waku.size(), 51u * c.spans);
        platform::RecordingCanvas canvas(800, 600);
        Paint(rec, ed.mirror(), canvas);
        EXPECT_LT(canvas.ops().size(), 9000u);  // a flight draws a tread per mm
    }
}

}  // namespace
}  // namespace plenova::scaffold
