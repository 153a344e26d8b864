/*
 * Checks copying at a fixed pitch, by drag, by turning or by raising, and setting an object's
 * distance from a base point. Most tests call the edit functions directly on the picking fixture,
 * with scripted dialogs giving the answers and recording what was offered. Pitch_Copy either makes
 * its copies at once or arms a drag through EditMode2 and DragSw in the workspace, and the session
 * keeps the pitch values between the steps. The last two tests drive the same paths with pointer
 * events through the installed edit operations.
 */
#include "plan/edit/pitch_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "document/levels.h"
#include "plan/input/edit_ops.h"
#include "plan/input/input_fixture.h"
#include "plan/picking_fixture.h"
#include "platform/recording_canvas.h"
#include "support/fake_ui.h"
#include "support/scripted_edit_ops.h"

namespace plenova::plan::edit {
namespace {

using namespace fixture;

// The members act as a script: a test fills dialog and numbers before the call, then reads offered
// and keywords afterwards. With both left empty, each question is answered as cancelled.
struct PitchTest : plan::testing::PickingTest {
    EditSession session;
    plenova::testing::ScriptedEditServices services;
    plenova::testing::ScriptedPitchDialogs ports;
    std::vector<std::string> keywords;
    std::optional<PitchCopyParams> dialog;  // the values the user confirms; none: cancel
    // Answers to the number question, used from the front; an empty entry, or an empty list, means
    // cancel.
    std::vector<std::optional<double>> numbers;
    // The preset value of each number question, in the order asked.
    std::vector<double> offered;
    PitchTest() {
        services.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t) {
            for (auto w : k) keywords.emplace_back(w);
        };
        ports.askPitchCopyFn = [this](PitchCopyParams& p) {
            // On cancel the parameters are left as they were passed in, so a test can check that
            // the session keeps its old values.
            if (!dialog) return false;
            p = *dialog;
            return true;
        };
        ports.askNumberFn = [this](const std::string&, double v, const std::string&) {
            offered.push_back(v);
            auto a = numbers.empty() ? std::optional<double>{} : numbers.front();
            if (!numbers.empty()) numbers.erase(numbers.begin());
            return a;
        };
        ws.SnapDist = 50;
    }
    HitViewFn viewFn() {
        // Reads the view at each call, so a change made to it after the function was handed over
        // is still seen.
        return [this] { return view; };
    }
};

TEST_F(PitchTest, RaisingACopyGrowsItsOffsetsAndKeepsItsShape) {
    // The fixture's level 1F stands at 4000.
    auto& box = page().Zu(item(PosBox).No);
    box.Kai.redim(1, 4);
    box.Lvl.redim(1, 4);
    box.Takasa.redim(1, 2);
    box.Kai(1) = box.Kai(2) = 1;
    // On 1F at 4000 the box spans offsets 0 to 3000. Raised by 3000 it spans 3000 to 6000, so its
    // absolute heights become 7000 and 10000.
    box.Lvl(2) = 3000;
    V_PitchCopy(ws, session.pitch, plenova::document::ObjectKind::Zukei, item(PosBox).No, 3000);
    EXPECT_FLOAT_EQ(box.Lvl(1), 3000);
    EXPECT_FLOAT_EQ(box.Lvl(2), 6000);
    EXPECT_FLOAT_EQ(box.Takasa(1), 7000);
    EXPECT_FLOAT_EQ(box.Takasa(2), 10000);
    // The option stays set for the rest of this test, including the calls for the other kinds
    // below.
    session.pitch.CopyV_Option = 1;  // only the top
    V_PitchCopy(ws, session.pitch, plenova::document::ObjectKind::Zukei, item(PosBox).No, 1000);
    EXPECT_FLOAT_EQ(box.Lvl(1), 3000);
    EXPECT_FLOAT_EQ(box.Lvl(2), 7000);

    // A scaffold of three lifts of uneven height on 1F.
    auto& a = page().As(1);
    a.Kai = 1;
    a.Dansu = 3;
    a.DanH.redim(0, 3);
    const float lifts[] = {4000, 5700, 7400, 9000};
    for (int i = 0; i <= 3; ++i) a.DanH(i) = lifts[i];
    // A copy is needed because V_PitchCopy rewrites DanH in place.
    const std::vector<float> before(a.DanH.begin(), a.DanH.end());
    // The whole scaffold rises although CopyV_Option is still 1. The heights 4000, 5700, 7400,
    // 9000 become 6000, 7700, 9400, 11000, so the lifts of 1700, 1700 and 1600 survive.
    V_PitchCopy(ws, session.pitch, plenova::document::ObjectKind::Ashiba, 1, 2000);
    EXPECT_FLOAT_EQ(a.DanH(0), 6000);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(a.DanH(i) - a.DanH(i - 1), before[i] - before[i - 1]) << i;
    auto& k = page().Kk(1);
    const float panel = k.H[1] - k.H[0];
    V_PitchCopy(ws, session.pitch, plenova::document::ObjectKind::Karikakoi, 1, 2000);
    EXPECT_FLOAT_EQ(k.H[1] - k.H[0], panel);
    EXPECT_FLOAT_EQ(k.Lvl, 2000);
    auto& g = page().Gt(1);
    V_PitchCopy(ws, session.pitch, plenova::document::ObjectKind::Gate, 1, 500);
    // The gate's two heights must lie GateTakasa apart after the raise, whatever difference they
    // had before.
    EXPECT_FLOAT_EQ(g.H[1] - g.H[0], g.GateTakasa);

    // Taken by value, so the comparison below covers every compared field of the machine as it was
    // before the call.
    const auto machine = page().Mc(item(PosMachine).No);
    V_PitchCopy(ws, session.pitch, plenova::document::ObjectKind::Machine, item(PosMachine).No,
                500);
    EXPECT_EQ(page().Mc(item(PosMachine).No), machine);  // a catalogue machine stays
}

TEST_F(PitchTest, RaisingEachKindGrowsItsOffsetsOnItsOwnLevel) {
    // 1F stands at 4000; every object below is on 1F and raised by 1000.
    using Z = ZukeiData;
    document::PageData& pg = page();
    auto onFirstFloor = [](Z& z) {
        // Walks the array's own bounds because the figures differ in how many level entries they
        // carry.
        for (int i = z.Kai.lbound(); i <= z.Kai.ubound(); ++i) z.Kai(i) = 1;
    };
    Z& line = pg.Zu(item(PosLine).No);
    Z& text = pg.Zu(item(PosText).No);
    Z& poly = pg.Zu(item(PosPolyline).No);
    Z& pen = pg.Zu(item(PosPen).No);
    onFirstFloor(line);
    onFirstFloor(text);
    onFirstFloor(poly);
    // The polyline gets a top edge besides its base: offset 2500 raised by 1000 is 3500, which on
    // 1F gives the absolute top 7500, while the base goes from 4000 to 5000.
    poly.TopKai.redim(1, poly.PointNum);
    poly.TopLvl.redim(1, poly.PointNum);
    poly.TopTakasa.redim(1, poly.PointNum);
    for (int i = 1; i <= poly.PointNum; ++i) {
        poly.TopKai(i) = 1;
        poly.TopLvl(i) = 2500;
    }
    // Pen and elevation sheet take part in the loop below but must come out unchanged, hence the
    // copies.
    const Z penBefore = pen;
    const auto sheetBefore = pg.Rt(1);
    for (const int16_t pos : {PosLine, PosText, PosPolyline, PosPen, PosElevation})
        V_PitchCopy(ws, session.pitch, item(pos).Kind, item(pos).No, 1000);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(line.Lvl(i), 1000) << i;
        EXPECT_FLOAT_EQ(line.Takasa(i), 5000) << i;
    }
    EXPECT_FLOAT_EQ(text.Lvl(1), 1000);
    EXPECT_FLOAT_EQ(text.Takasa(1), 5000);
    for (int i = 1; i <= poly.PointNum; ++i) {
        EXPECT_EQ(poly.Kai(i), 1);
        EXPECT_FLOAT_EQ(poly.Takasa(i), 5000) << i;
        EXPECT_FLOAT_EQ(poly.TopLvl(i), 3500) << i;
        EXPECT_FLOAT_EQ(poly.TopTakasa(i), 7500) << i;
    }
    EXPECT_EQ(pen, penBefore);
    EXPECT_EQ(pg.Rt(1), sheetBefore);

    // A tower crane keeps one height pair; a crawler crane raises its base.
    document::MachineData& crane = pg.Mc(item(PosTowerCrane).No);
    crane.Kai1 = crane.Kai2 = 1;
    crane.Lvl1 = 0;
    crane.Lvl2 = 20000;
    // Set to 3 so that the drop to a single height pair shows. The pair is 4000 + 0 + 1000 = 5000
    // and 4000 + 20000 + 1000 = 25000.
    crane.LevelNum = 3;
    V_PitchCopy(ws, session.pitch, item(PosTowerCrane).Kind, item(PosTowerCrane).No, 1000);
    EXPECT_EQ(crane.LevelNum, 1);
    ASSERT_EQ(crane.TakasaList1.size(), 1u);
    EXPECT_FLOAT_EQ(crane.TakasaList1(1), 5000);
    EXPECT_FLOAT_EQ(crane.TakasaList2(1), 25000);
    // The same object goes on as a crawler with Lvl1 at 1000 and Lvl2 at 21000. Now only Lvl1
    // rises, to 2000, and Takasa becomes 4000 + 2000 = 6000.
    crane.Syubetsu = document::MachineData::SyubetsuCrawler;
    V_PitchCopy(ws, session.pitch, item(PosTowerCrane).Kind, item(PosTowerCrane).No, 1000);
    EXPECT_FLOAT_EQ(crane.Lvl1, 2000);
    EXPECT_FLOAT_EQ(crane.Lvl2, 21000);
    EXPECT_FLOAT_EQ(crane.Takasa, 6000);
}

// Both cases describe the same plane. By levels, the far end is 4000 + 3000 = 7000 after the
// raise; by gradient, it is the near end 6000 plus 0.5 over the base line's length of 2000, again
// 7000.
TEST_F(PitchTest, ARaisedSlopeKeepsItsPlaneAboveTheBaseLine) {
    // A box on 1F (4000) sloping along x from 1000 to 2000 above the level over its base
    // line (8000,1000)–(10000,1000): by levels 3 and 4, or by a gradient of 0.5.
    struct Case {
        float gradient;
        float end;  // TopTakasa(3) after a raise by 1000
    } cases[] = {{0, 7000}, {0.5f, 7000}};
    for (const Case& c : cases) {
        // Each case writes its inputs anew because the box keeps the raised values of the case
        // before.
        ZukeiData& box = page().Zu(item(PosBox).No);
        for (int i = 1; i <= 4; ++i) box.Kai(i) = 1;
        box.Lvl(1) = 0;
        box.Lvl(2) = box.Lvl(3) = 1000;
        box.Lvl(4) = 2000;
        box.Koubai = 1;
        box.TopTakasa.redim(1, 4);
        // In a sloping box the fourth entry holds the gradient and not a height, so the raise must
        // not add to it.
        box.TopTakasa(4) = c.gradient;
        // A third point is given on purpose: only the two that form the base line may remain after
        // the raise.
        box.OutNum = 3;
        box.OutX.redim(1, 3);
        box.OutY.redim(1, 3);
        box.OutX(1) = 8000;
        box.OutY(1) = 1000;
        box.OutX(2) = 10000;
        box.OutY(2) = 1000;
        V_PitchCopy(ws, session.pitch, item(PosBox).Kind, item(PosBox).No, 1000);
        EXPECT_FLOAT_EQ(box.Lvl(3), 2000);
        EXPECT_FLOAT_EQ(box.Lvl(4), 3000);
        EXPECT_FLOAT_EQ(box.TopTakasa(1), 5000);
        EXPECT_FLOAT_EQ(box.TopTakasa(2), 6000);
        EXPECT_FLOAT_EQ(box.TopTakasa(3), c.end);
        EXPECT_FLOAT_EQ(box.TopTakasa(4), c.gradient);
        EXPECT_EQ(box.OutX.size(), 2u);
        // Corners (8000,1000) (10000,1000) (10000,3000) (8000,3000) on the plane.
        ASSERT_EQ(box.Takasa.size(), 4u);
        // The plane climbs 1000 over 2000 along x, so the corners at x = 8000 stand at 6000 and
        // those at x = 10000 at 7000, whatever their y.
        const float want[] = {6000, 7000, 7000, 6000};
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(box.Takasa(i), want[i - 1], 0.5) << i;
    }
}

TEST_F(PitchTest, TheFirstDialogShowsTheStartValues) {
    std::optional<PitchCopyParams> shown;
    ports.askPitchCopyFn = [&](PitchCopyParams& p) {
        shown = p;
        // Cancelling after noting the values keeps the test to what the dialog is offered.
        return false;
    };
    select({PosGate});
    Pitch_Copy(ws, session, services, &ports, viewFn());
    ASSERT_TRUE(shown);
    EXPECT_FLOAT_EQ(shown->CopyH_Kankaku, 5000);
    EXPECT_NE(shown->CopyH_Sw, 0);
    EXPECT_EQ(shown->CopyK_Sw, 0);
    EXPECT_FLOAT_EQ(shown->CopyK_kakudo, 30);
    EXPECT_EQ(shown->CopyV_Sw, 0);
    EXPECT_FLOAT_EQ(shown->CopyV_Kankaku, 1000);
    EXPECT_EQ(shown->CopyV_Option, 0);
    EXPECT_EQ(shown->CopyKaisu, 1);
}

TEST_F(PitchTest, SelectionPickedFiveTwoNineIsPutInDrawOrder) {
    select({PosBox, PosLine, PosText2});  // positions 5, 2, 9
    CopyJunSort(ws);
    EXPECT_EQ(selectedPositions(), (std::vector<int16_t>{2, 5, 9}));
}

TEST_F(PitchTest, SelectionIsPutIntoDrawOrder) {
    // The box is picked before the line, so these two have to change places; the billboard is
    // already last.
    select({PosBox, PosLine, PosBillboard});
    CopyJunSort(ws);
    EXPECT_EQ(selectedPositions(), (std::vector<int16_t>{PosLine, PosBox, PosBillboard}));
}

TEST_F(PitchTest, TurnedCopiesAreMadeAtOnceAndSelected) {
    // With the gate lying on the x axis and the centre at the origin, copy j puts its first end at
    // 1000 times the cosine and sine of 30j degrees: copy 2 at about (500, 866), copy 3 at about
    // (0, 1000).
    page().Gt(1).X = {1000, 2000};
    page().Gt(1).Y = {0, 0};
    select({PosGate});
    dialog = PitchCopyParams{};
    dialog->CopyK_Sw = 1;
    dialog->CopyK_kakudo = 30;
    dialog->CopyKaisu = 3;
    // NowX and NowY, the last clicked point, serve as the centre of the turn.
    ws.input.NowX = 0;
    ws.input.NowY = 0;
    Pitch_Copy(ws, session, services, &ports, viewFn());
    ASSERT_EQ(page().GtCount, 4);
    for (int j = 1; j <= 3; ++j) {
        const double a = 30.0 * j * 3.1415926 / 180;
        EXPECT_NEAR(page().Gt(1 + j).X[0], 1000 * std::cos(a), 0.5) << j;
        EXPECT_NEAR(page().Gt(1 + j).Y[0], 1000 * std::sin(a), 0.5) << j;
    }
    // The selection passes from the original to its three copies, which is why the gate's own mark
    // must be off.
    EXPECT_EQ(ws.SelectObjects.size(), 3u);
    EXPECT_EQ(page().Gt(1).SelFlg, 0);
    EXPECT_EQ(keywords, std::vector<std::string>{"AllObject_1"});
    // Turned copies need no pointer movement, so no drag mode may remain.
    EXPECT_EQ(ws.input.EditMode2, "");
}

TEST_F(PitchTest, RaisedCopiesLeavePensOut) {
    auto& box = page().Zu(item(PosBox).No);
    box.Kai.redim(1, 4);
    box.Lvl.redim(1, 4);
    box.Kai(1) = box.Kai(2) = 1;
    select({PosBox, PosPen});
    // Counted before the copy. Two rounds over two selected figures add only 2, because the pen
    // gets no copies.
    const int16_t figures = page().ZuCount;
    dialog = PitchCopyParams{};
    dialog->CopyH_Sw = 0;
    dialog->CopyV_Sw = -1;
    dialog->CopyV_Kankaku = 3000;
    dialog->CopyKaisu = 2;
    Pitch_Copy(ws, session, services, &ports, viewFn());
    ASSERT_EQ(page().ZuCount, figures + 2);
    // Each copy is raised by its own multiple of the interval: 3000 for the first, 6000 for the
    // second.
    EXPECT_FLOAT_EQ(page().Zu(figures + 1).Lvl(1), 3000);
    EXPECT_FLOAT_EQ(page().Zu(figures + 2).Lvl(1), 6000);
    EXPECT_EQ(page().Zu(figures + 2).Kai(1), 1);
}

// A horizontal copy with no interval to drag makes its copies at once, unturned, in place.
TEST_F(PitchTest, AHorizontalCopyWithoutIntervalCopiesInPlaceAtOnce) {
    select({PosGate});
    const auto gate = page().Gt(1);
    dialog = PitchCopyParams{};
    // Any drag would be divided by this interval, so a value that is not positive gives no pitch
    // to count.
    dialog->CopyH_Kankaku = -5;
    dialog->CopyKaisu = 2;
    Pitch_Copy(ws, session, services, &ports, viewFn());
    ASSERT_EQ(page().GtCount, 3);
    for (int n : {2, 3}) {
        EXPECT_EQ(page().Gt(n).X, gate.X) << n;
        EXPECT_EQ(page().Gt(n).Y, gate.Y) << n;
    }
    EXPECT_EQ(keywords, std::vector<std::string>{"AllObject_1"});
    EXPECT_EQ(ws.SelectObjects.size(), 2u);
    EXPECT_EQ(ws.input.DragSw, 0);
}

// 999 turned copies on a nearly full page: the copies stop at the last number the draw order
// holds, and the page's own objects all stay in it.
TEST_F(PitchTest, TurnedCopiesStopWhereThePageIsFull) {
    select({PosGate});
    document::PageData& pg = page();
    const int16_t objects = pg.ObjCount;
    // Looks only at the entries the fixture put there, not at the filler added below, and reads
    // the page afresh at each call.
    auto entries = [&pg, objects] {
        std::vector<std::pair<document::EntryKind, int16_t>> out;
        for (int pos = 1; pos <= objects; ++pos)
            out.emplace_back(pg.ObjList(pos).Kind, pg.ObjList(pos).No);
        return out;
    };
    const auto firstEntries = entries();
    // Filler brings the page to two below 32767, the largest number an int16_t holds. Of the 999
    // copies only two fit, so the gate count ends at 1 + 2 = 3.
    pg.ObjList.redimPreserve(32765);
    pg.ObjCount = 32765;
    dialog = PitchCopyParams{};
    dialog->CopyK_Sw = 1;
    dialog->CopyKaisu = 999;
    Pitch_Copy(ws, session, services, &ports, viewFn());
    EXPECT_EQ(pg.ObjCount, 32767);
    EXPECT_EQ(pg.GtCount, 3);
    EXPECT_EQ(entries(), firstEntries);
    EXPECT_EQ(pg.ObjList(32767).Kind, document::ObjectKind::Gate);
    // The last free place must name the second copy; a count that wrapped around would put it
    // elsewhere or overwrite an early entry.
    EXPECT_EQ(pg.ObjList(32767).No, 3);
    EXPECT_EQ(ws.SelectObjects.size(), 2u);
}

TEST_F(PitchTest, ACancelledDialogChangesNothing) {
    // dialog stays empty, so the scripted question answers with cancel.
    select({PosGate});
    const auto before = session.pitch.CopyH_KankakuSave;
    Pitch_Copy(ws, session, services, &ports, viewFn());
    EXPECT_EQ(page().GtCount, 1);
    EXPECT_EQ(session.pitch.CopyH_KankakuSave, before);
    EXPECT_EQ(ws.input.EditMode2, "");
}

TEST_F(PitchTest, ThePolygonEdgeClickedBindsTheDragAndABoxBindsNothing) {
    dialog = PitchCopyParams{};
    select({PosPolygon});
    ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
    ws.input.EditObjNo = item(PosPolygon).No;
    ws.input.NowX = 13000;
    // The click misses the edge by 10. The base point is pulled onto it, so NowY reads 5000
    // afterwards.
    ws.input.NowY = 5010;  // on the edge (12000,5000)–(14000,5000)
    Pitch_Copy(ws, session, services, &ports, viewFn());
    EXPECT_EQ(session.pitch.PitchLineSw, -1);
    EXPECT_FLOAT_EQ(session.pitch.PitchLineY1, 5000);
    EXPECT_FLOAT_EQ(ws.input.NowY, 5000);
    EXPECT_EQ(ws.input.EditMode2, "PitchCopy");
    EXPECT_EQ(ws.input.DragSw, -1);
    // Run again in the same session, so that a binding left over from the polygon would show.
    ws.input.EditObjNo = item(PosBox).No;
    Pitch_Copy(ws, session, services, &ports, viewFn());
    EXPECT_EQ(session.pitch.PitchLineSw, 0);
}

TEST_F(PitchTest, DragShowsCopiesAtWholePitchesRoundingHalvesToEven) {
    select({PosGate});
    session.pitch.CopyH_Kankaku = 1000;
    ws.input.InpSettei.MarumeMode = 0;
    // Puts the workspace into the drag by hand, without going through the dialog.
    ws.input.EditMode2 = "PitchCopy";
    ws.input.NowX = 0;
    ws.input.NowY = 0;
    platform::RecordingCanvas c(1000, 800, 96);
    // With a pitch of 1000, a drag of 2500 lies halfway and goes to the even 2, 3500 goes to 4,
    // and 500 to 0, meaning no copy yet. 2600 is no tie and rounds to 3.
    for (auto [pitches, count] : {std::pair{0.5f, 0}, {2.5f, 2}, {2.6f, 3}, {3.5f, 4}}) {
        PitchDragFeedback(ws, session, services, c, 1000 * pitches, 0);
        EXPECT_EQ(session.pitch.PitchCount, count) << pitches;
    }
    // PitchDx is the step of a single pitch, not the length of the drag, which was 3500 last.
    EXPECT_FLOAT_EQ(session.pitch.PitchDx, 1000);
    EXPECT_EQ(ws.input.EditMode2, "PitchCopy");
}

TEST_F(PitchTest, TheDistanceIsSetAlongTheDrag) {
    // From (0, 2000) towards the box's corner (8000, 1000)… the drag runs along y = 2000 to the
    // box's left edge x = 8000; a typed 5000 moves the box so that edge stands at x = 5000.
    ws.input.InpSettei.MarumeMode = 0;
    ws.input.NowX = 0;
    ws.input.NowY = 2000;
    ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
    // The line is the reference the distance is measured from; the box under the release point is
    // what moves.
    ws.input.EditObjNo = item(PosLine).No;
    plenova::testing::FakeUi ui;
    numbers = {5000};
    ASSERT_TRUE(CompleteEditDistance(ws, session, &ports, ui, viewFn(), 8010, 2000));
    ASSERT_EQ(offered.size(), 1u);
    // The offered value is the present distance, 8000 - 0. Typing 5000 shifts the box by -3000,
    // which takes its first corner from x = 8000 to 5000.
    EXPECT_NEAR(offered[0], 8000, 0.5);
    EXPECT_NEAR(page().Zu(item(PosBox).No).X(1), 5000, 0.5);
    EXPECT_EQ(doc.DocModified, -1);
    // Released over empty ground: the warning, and the drag stays armed.
    EXPECT_FALSE(CompleteEditDistance(ws, session, &ports, ui, viewFn(), 45000, 28000));
    EXPECT_EQ(ui.messages().back(), kMsgDistanceNoObject);
    // The mode survives the miss, so the user can release again over an object without starting
    // over.
    EXPECT_EQ(ws.input.DragSw, -1);
}

TEST_F(PitchTest, TheDistanceIsRefusedOnItsOwnReferenceFigureButSetOnItsOwnGate) {
    ws.input.InpSettei.MarumeMode = 0;
    plenova::testing::FakeUi ui;
    struct Case {
        int16_t pos;
        float baseX, baseY, x, y;
        bool refused;
    };
    // The line (1000,3000)–(6000,3000) and the gate (20000,8000)–(25000,8000), each released
    // over itself.
    for (const Case c : {Case{PosLine, 0, 3000, 3000, 3010, true},
                         Case{PosGate, 18000, 8000, 22000, 8010, false}}) {
        ws.input.NowX = c.baseX;
        ws.input.NowY = c.baseY;
        // Cleared for each case, so that a -1 afterwards can only come from the call.
        ws.input.DragSw = 0;
        ws.input.EditObjSyu = item(c.pos).Kind;
        ws.input.EditObjNo = item(c.pos).No;
        offered.clear();
        // The message list grows over both cases, so each is judged by the difference.
        const std::size_t messages = ui.messages().size();
        const bool done = CompleteEditDistance(ws, session, &ports, ui, viewFn(), c.x, c.y);
        // In the gate's case numbers is empty, so the question is cancelled, yet the call still
        // reports the distance step as done. False is left for a refusal or a miss.
        EXPECT_EQ(done, !c.refused) << c.pos;
        if (c.refused) {
            ASSERT_EQ(ui.messages().size(), messages + 1);
            EXPECT_EQ(ui.messages().back(), kMsgDistanceRefused);
            EXPECT_EQ(ws.input.DragSw, -1);
            // The refusal must come before the question is put to the user.
            EXPECT_TRUE(offered.empty());
        } else {
            EXPECT_EQ(ui.messages().size(), messages);
            ASSERT_EQ(offered.size(), 1u);
            // Measured along the drag: 22000 - 18000 = 4000. The 10 by which the release misses
            // the gate's line does not count.
            EXPECT_NEAR(offered[0], 4000, 0.5);
        }
    }
}

}  // namespace
}  // namespace plenova::plan::edit

namespace plenova::plan::input::testing {
namespace {

// The drag only suggests a number: 2600 at a pitch of 1000 offers 3, and the typed 5 decides.
TEST_F(InputTest, APitchCopyDragMakesTheConfirmedNumberOfCopiesAndSelectsThem) {
    EditBinding edits;
    plenova::testing::ScriptedEditServices editsServices;
    editsServices.saveUndoFn = [&](std::initializer_list<std::string_view> k, int32_t) {
        ports.saveUndo(k);
    };
    edits.registerServices(&editsServices);
    std::vector<double> offered;
    plenova::testing::ScriptedPitchDialogs dialogs;
    dialogs.askPitchCopyFn = [](edit::PitchCopyParams& p) {
        // Only the interval is changed; the other values stay as the dialog was given them.
        p.CopyH_Kankaku = 1000;
        return true;
    };
    dialogs.askNumberFn = [&](const std::string&, double v, const std::string&) {
        offered.push_back(v);
        return std::optional<double>(5);
    };
    edits.registerPitchDialogs(&dialogs);
    InstallEditOps(in, edits);
    select({fixture::PosGate});
    ws.input.InpSettei.MarumeMode = 0;
    ws.input.SetMode = "PitchCopy";
    press(20000, 8000);  // on the gate's end: the base point
    move(20000, 10600);  // dragged 2.6 pitches up
    ASSERT_EQ(ws.input.EditMode2, "PitchCopy");
    release(20000, 10600);
    ASSERT_EQ(offered, std::vector<double>{3});
    const auto& page = doc.curPage();
    ASSERT_EQ(page.GtCount, 6);
    // The copies run from y = 9000 to 13000, past the drag's end at 10600, because the typed count
    // sets how far they go.
    for (int j = 1; j <= 5; ++j) EXPECT_FLOAT_EQ(page.Gt(1 + j).Y[0], 8000 + 1000 * j) << j;
    EXPECT_EQ(ws.SelectObjects.size(), 5u);
    // Five copies form one undo step.
    EXPECT_EQ(ports.undo, std::vector<std::string>{"AllObject_1"});
}

TEST_F(InputTest, TheDistanceIsAskedWithTheAimedPointMarkedOnThePlan) {
    EditBinding edits;
    plenova::testing::ScriptedEditServices editsServices;
    edits.registerServices(&editsServices);
    std::vector<std::string> shownWhileAsked;
    plenova::testing::ScriptedPitchDialogs dialogs;
    dialogs.askNumberFn = [&](const std::string&, double, const std::string&) {
        // The overlay is captured inside the question, the moment at which the cross has to be
        // visible.
        shownWhileAsked = overlayLog();
        // No answer means cancel, so the test stays with the marking and moves nothing.
        return std::optional<double>();
    };
    edits.registerPitchDialogs(&dialogs);
    InstallEditOps(in, edits);
    // A distance drag armed from (0, 2000) on the line, released on the box's left edge.
    ws.input.InpSettei.MarumeMode = 0;
    // The state of an armed distance drag is set by hand, so a single release event is enough to
    // reach the question.
    ws.input.SetMode = "EditDistance";
    ws.input.EditMode = "Select";
    ws.input.EditMode2 = "EditDistance";
    ws.input.DragSw = -1;
    ws.input.ClickNum = 1;
    ws.input.NowX = 0;
    ws.input.NowY = 2000;
    ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
    ws.input.EditObjNo = doc.curPage().ObjList(fixture::PosLine).No;
    release(8010, 2000);
    // The base-point cross (black under yellow) stands on the edge point (8000, 2000).
    const double h = 2 * ws.SnapDist * ws.ZoomPer / 100.0;
    const auto line = [](double x1, double y1, double x2, double y2) {
        char buf[128];
        // Builds a log entry for the yellow pass only, in exactly the overlay log's wording and
        // number format, since the search below looks for equal strings.
        std::snprintf(buf, sizeof buf, "line %g %g %g %g c=65535", x1, y1, x2, y2);
        return std::string(buf);
    };
    EXPECT_NE(std::find(shownWhileAsked.begin(), shownWhileAsked.end(),
                        line(8000 - h, 2000, 8000 + h, 2000)),
              shownWhileAsked.end());
    EXPECT_NE(std::find(shownWhileAsked.begin(), shownWhileAsked.end(),
                        line(8000, 2000 - h, 8000, 2000 + h)),
              shownWhileAsked.end());
}

}  // namespace
}  // namespace plenova::plan::input::testing
