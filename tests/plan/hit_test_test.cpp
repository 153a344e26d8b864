/*
 * Calls ClickObjectCheck_SUB on objects of the fixture page and compares its three results: the
 * hit (-1 or 0), the edit point and the machine part name. Tables of Pick rows go through
 * HitTest::expect, which finds the object by its draw-order position and makes one call per row;
 * click() first reduces a row to a single point. Tests that need another shape, style or mode
 * change the page or the view before they pick. The last test works without the fixture and
 * measures a text on its own canvas.
 */
#include "plan/hit_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picking_fixture.h"
#include "plan/construction_painters.h"
#include "platform/recording_canvas.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using testing::PickingTest;

// One call and its expected results. hit is -1 for a hit and 0 for a miss; editPoint is a separate
// answer, since a row may miss and still expect 1.
struct Pick {
    int pos;  // draw-order position of the fixture page
    double x, y, x2, y2;
    int16_t hit;
    int16_t editPoint;
    const char* macM;
    const char* what;
};

struct HitTest : PickingTest {
    void expect(const std::vector<Pick>& picks) {
        for (const Pick& p : picks) {
            // Both outputs start with values no row expects, so a call that left them untouched
            // would fail: a miss has to write an empty name and an edit point too.
            std::string macM = "stale";
            int16_t editPoint = 7;
            const auto& it = item(p.pos);
            const int16_t r = ClickObjectCheck_SUB(ws, view, it.No, it.Kind, p.x, p.y, p.x2, p.y2,
                                                   macM, editPoint);
            EXPECT_EQ(r, p.hit) << p.what;
            EXPECT_EQ(editPoint, p.editPoint) << p.what;
            EXPECT_EQ(macM, p.macM) << p.what;
        }
    }
    // Takes the rows by value because it overwrites the second corner with the first. The zeros
    // written for x2 and y2 in the click tables therefore never reach the call.
    void click(std::vector<Pick> picks) {
        for (Pick& p : picks) {
            p.x2 = p.x;
            p.y2 = p.y;
        }
        expect(picks);
    }
};

// Rows probe both sides of a limit: the hairline runs at Y 3000, so 3040 hits and 3060 does not.
// Hit and edit point vary independently. Inside a text or a filled box the hit has edit point 0,
// on the edge 1, and the polyline 80 mm off misses with edit point 1.
TEST_F(HitTest, ClicksOnFigures) {
    click({
        {PosPen, 1500, 1260, 0, 0, -1, 1, "", "pen: on its first stroke"},
        {PosPen, 2500, 1000, 0, 0, 0, 1, "", "pen: off the strokes still reports an edit point"},
        {PosLine, 3000, 3040, 0, 0, -1, 1, "", "hairline: within SnapDist"},
        {PosLine, 3000, 3060, 0, 0, 0, 0, "", "hairline: beyond SnapDist"},
        {PosDimension, 1500, 4970, 0, 0, -1, 1, "", "dimension line"},
        {PosText, 2000, 7800, 0, 0, -1, 0, "", "text: inside its frame"},
        {PosText, 1000, 7800, 0, 0, -1, 1, "", "text: on the frame's left edge"},
        {PosText, 2000, 7400, 0, 0, 0, 0, "", "text: below its frame"},
        {PosText2, 8500, 8800, 0, 0, -1, 0, "", "second text kind: inside"},
        {PosBox, 9000, 2000, 0, 0, -1, 0, "", "filled box: middle"},
        {PosBox, 8000, 1000, 0, 0, -1, 1, "", "filled box: corner"},
        {PosBox, 9000, 3040, 0, 0, -1, 1, "", "filled box: just outside its top edge"},
        {PosCylinder, 12000, 2000, 0, 0, 0, 0, "", "transparent cylinder: centre"},
        {PosCylinder, 13000, 2000, 0, 0, -1, 1, "", "transparent cylinder: on its ring"},
        {PosPolyline, 9000, 5040, 0, 0, -1, 1, "", "polyline: within SnapDist"},
        {PosPolyline, 9000, 5080, 0, 0, 0, 1, "", "polyline: within its width, beyond SnapDist"},
        {PosPolygon, 13000, 5500, 0, 0, 0, 0, "", "transparent polygon: inside"},
        {PosPolygon, 12000, 5000, 0, 0, -1, 1, "", "transparent polygon: vertex"},
        {PosStairs, 17000, 2500, 0, 0, 0, 0, "", "transparent stairs: inside"},
        {PosStairs, 16000, 2500, 0, 0, -1, 1, "", "transparent stairs: edge"},
    });
}

// Swaps the two paint styles: the box middle that hit in the table above now misses, and the
// polygon's inside now hits. The border of a transparent box can still be picked.
TEST_F(HitTest, TransparentAndFilledAreasDiffer) {
    page().Zu(5).PaintStyle = 1;  // the box becomes transparent
    page().Zu(8).PaintStyle = 0;  // the polygon becomes filled
    click({
        {PosBox, 9000, 2000, 0, 0, 0, 0, "", "transparent box: middle"},
        {PosBox, 9000, 1020, 0, 0, -1, 1, "", "transparent box: border"},
        {PosPolygon, 13000, 5500, 0, 0, -1, 0, "", "filled polygon: inside"},
    });
}

// T is half the width, 200 / 2. At 30 mm off the click lies on the body and gives edit point 0,
// where the hairline gave 1. At 80 mm it is on the drawn line and still misses, because the width
// does not extend the catch distance.
TEST_F(HitTest, AThickLineIsHitWithinSnapDistAndItsBodyIsNoEditPoint) {
    page().Zu(2).LineWidth = 200;  // T = 100
    click({
        {PosLine, 3000, 3030, 0, 0, -1, 0, "", "on the body (within T - 1)"},
        {PosLine, 3000, 3080, 0, 0, 0, 0, "", "beyond SnapDist, within T: not hit"},
    });
}

TEST_F(HitTest, ClicksOnConstructionObjects) {
    click({
        {PosScaffold, 21000, 700, 0, 0, -1, 0, "", "scaffold: between its paths"},
        {PosScaffold, 21000, 1040, 0, 0, -1, 0, "", "scaffold: within SnapDist of its outline"},
        {PosScaffold, 21000, 1200, 0, 0, 0, 0, "", "scaffold: beyond"},
        {PosEnclosure, 22000, 5030, 0, 0, -1, 0, "", "enclosure: on its line"},
        {PosEnclosure, 22000, 5100, 0, 0, 0, 0, "", "enclosure: off its line"},
        {PosGate, 20000, 8000, 0, 0, -1, 0, "", "gate: its first post"},
        {PosElevation, 35000, 1020, 0, 0, -1, 0, "", "elevation marker: on its base line"},
        {PosElevation, 35000, 1200, 0, 0, 0, 0, "", "elevation marker: off"},
    });
}

// The four ends are (20000, 1000), (20000, 400), (24200, 5000) and (23600, 5000). At X 21000 the
// slanted sides pass Y 1495 and 2111, so 1800 is inside. At X 23000 the lower side is already at
// 3686, so (23000, 600) is outside, although it lies between the two paths of the first leg.
TEST_F(HitTest, AnLShapedScaffoldIsHitOnlyInTheQuadrilateralOfItsEnds) {
    document::AshibaData& a = page().As(1);
    a.PointNum = 2;
    a.X(0) = 20000, a.Y(0) = 1000, a.X(1) = 23600, a.Y(1) = 1000, a.X(2) = 23600, a.Y(2) = 5000;
    a.OutX(0) = 20000, a.OutY(0) = 400, a.OutX(1) = 24200, a.OutY(1) = 400, a.OutX(2) = 24200,
    a.OutY(2) = 5000;
    click({
        {PosScaffold, 23000, 600, 0, 0, 0, 0, "", "in the first leg, outside the quadrilateral"},
        {PosScaffold, 21000, 1800, 0, 0, -1, 0, "", "inside the quadrilateral"},
    });
}

// Lines that start at point 1 (as some files hold them): the run is picked by the box around it
// and by a click inside, from its first stored points, as it is drawn.
TEST_F(HitTest, AScaffoldWhoseLinesStartAtPointOneIsPickedFromItsFirstPoints) {
    document::AshibaData& a = page().As(1);
    // Builds an array with bounds 1 to 2: there is no index 0, so the run cannot be read from
    // point 0.
    auto line = [](float p1, float p2) {
        auto l = platform::BoundedArray<float>::withBounds(1, 2);
        l(1) = p1, l(2) = p2;
        return l;
    };
    a.PointNum = 2;
    a.X = line(20000, 23600), a.Y = line(1000, 1000);
    a.OutX = line(20000, 23600), a.OutY = line(400, 400);
    // The points span X 20000 to 23600 and Y 400 to 1000. The second box ends at X 23000, short of
    // the far end, and a scaffold partly inside is not taken.
    expect({
        {PosScaffold, 19900, 300, 23700, 1100, -1, 0, "", "a box around it"},
        {PosScaffold, 19900, 300, 23000, 1100, 0, 0, "", "a box over part of it"},
    });
    click({
        {PosScaffold, 21000, 700, 0, 0, -1, 0, "", "inside"},
        {PosScaffold, 21000, 1500, 0, 0, 0, 0, "", "beyond"},
    });
    platform::RecordingCanvas canvas(800, 600);
    Draw_Ashiba(ws, canvas, a, false, false);
    EXPECT_FALSE(canvas.ops().empty()) << "drawn as it is picked";
}

// The name Boom comes back for a tower crane picked at P3 and stays empty on its jib and base,
// although all three are hits. A caller can thus tell the boom point from the body.
TEST_F(HitTest, CranesReportTheirBoomPoint) {
    click({
        {PosTowerCrane, 35000, 25000, 0, 0, -1, 0, "", "tower crane: on its jib"},
        {PosTowerCrane, 35010, 16010, 0, 0, -1, 0, "Boom", "tower crane: at P3"},
        {PosTowerCrane, 35000, 13000, 0, 0, -1, 0, "", "tower crane: on its base"},
        {PosTowerCrane, 39000, 13000, 0, 0, 0, 0, "", "tower crane: beside it"},
        {PosMachine, 43000, 15500, 0, 0, -1, 0, "", "catalogue machine: its body"},
        {PosMachine, 42000, 16000, 0, 0, -1, 0, "", "catalogue machine: at P3, never Boom"},
    });
    // A crane whose model is missing from the catalogue is never hit.
    page().Mc(1).Kisyu = 5;
    click({{PosTowerCrane, 35000, 25000, 0, 0, 0, 0, "", "no model"}});
}

TEST_F(HitTest, AMachineWithoutAKindIsTakenByABoxButNeverByAClick) {
    const int no = item(PosMachine).No;
    // Both values behave alike: the click at a point that hits with kind 4 misses, while a box
    // around P1 still takes the machine.
    for (int16_t syubetsu : {int16_t(0), int16_t(-1)}) {
        page().Mc(no).Syubetsu = syubetsu;
        click({{PosMachine, 43000, 15500, 0, 0, 0, 0, "", "click on its outline"}});
        expect({{PosMachine, 41000, 14000, 43000, 16000, -1, 0, "", "box around P1"}});
    }
    page().Mc(no).Syubetsu = 4;
    click({{PosMachine, 43000, 15500, 0, 0, -1, 0, "", "a catalogue machine again"}});
}

// Lines, texts, scaffolds, enclosures and markers have to lie wholly inside the box; a tower crane
// goes by P1 alone. The text frame's bottom lies between Y 7400 and 7600, so raising the box's
// lower side by 200 mm loses it.
TEST_F(HitTest, BoxPicks) {
    expect({
        {PosLine, 900, 2900, 6100, 3100, -1, 0, "", "both ends inside"},
        {PosLine, 900, 2900, 5000, 3100, 0, 0, "", "one end outside"},
        {PosText, 900, 7400, 4100, 8100, -1, 0, "", "the text frame inside"},
        {PosText, 900, 7600, 4100, 8100, 0, 0, "", "the frame's bottom outside"},
        {PosScaffold, 19900, 300, 23700, 1100, -1, 0, "", "scaffold inside"},
        {PosEnclosure, 19000, 4000, 26000, 6000, -1, 0, "", "enclosure inside"},
        {PosEnclosure, 21000, 4000, 26000, 6000, 0, 0, "", "enclosure partly"},
        {PosElevation, 29000, 0, 41000, 2000, -1, 0, "", "marker inside"},
        {PosTowerCrane, 34000, 14000, 36000, 16000, -1, 0, "", "crane: P1 inside"},
        {PosTowerCrane, 33000, 20000, 37000, 50000, 0, 0, "", "crane: jib inside, P1 not"},
    });
}

TEST_F(HitTest, AShortDragIsAClickAtItsFirstCorner) {
    // The limit lies between 40 and 51 mm and applies to each axis: 51 by 0 is a box, 40 by 40 is
    // not.
    EXPECT_FALSE(IsBoxPick(view, 3000, 3000, 3040, 3040));
    EXPECT_TRUE(IsBoxPick(view, 3000, 3000, 3051, 3000));
    // A click at (3000, 3000) on the line, the second corner 40 mm off in both directions.
    expect({{PosLine, 3000, 3000, 3040, 3040, -1, 1, "", "short drag"}});
}

TEST_F(HitTest, AFigureWithoutPointsOrAnUnmeasuredTextIsNotInABoxAtTheOrigin) {
    // With no points, none can lie outside the box, so a plain "all points inside" check would
    // succeed; the expected answer is a miss.
    page().Zu(2).PointNum = 0;
    page().Zu(2).X.erase();
    page().Zu(2).Y.erase();
    page().Zu(4).TextW = page().Zu(4).TextH = 0;
    expect({
        {PosLine, -100, -100, 100000, 100000, 0, 0, "", "no points"},
        {PosText, -100, -100, 100, 100, 0, 0, "", "text frame not at the origin"},
    });
}

TEST_F(HitTest, TheViewsMeasurerGivesTheTextFrame) {
    // Returns a 100 mm square hanging from the text's first point. It replaces the stored frame,
    // so (2000, 7800), a hit in ClicksOnFigures, now misses.
    view.MeasureText = [](const document::ZukeiData& z, float zoom, TextFrame& f) {
        EXPECT_EQ(zoom, 100);
        const double xs[4] = {z.X(1), z.X(1) + 100, z.X(1) + 100, z.X(1)};
        const double ys[4] = {z.Y(1), z.Y(1), z.Y(1) - 100, z.Y(1) - 100};
        for (int i = 0; i < 4; ++i) f.X[i] = xs[i], f.Y[i] = ys[i];
        return true;
    };
    click({
        {PosText, 1050, 7950, 0, 0, -1, 0, "", "inside the measured frame"},
        {PosText, 2000, 7800, 0, 0, 0, 0, "", "inside the stored frame only"},
    });
}

TEST_F(HitTest, HiddenObjectsAndTheElevationMode) {
    page().Zu(2).ShowFlg = 0;
    click({{PosLine, 3000, 3000, 0, 0, 0, 0, "", "hidden"}});
    view.UnvisibleShowMode = -1;
    click({{PosLine, 3000, 3000, 0, 0, -1, 1, "", "hidden, shown in grey"}});
    view.RitsumenMode = -1;
    click(
        {{PosElevation, 35000, 1000, 0, 0, 0, 0, "", "markers are not hit in the elevation mode"}});
}

// Record numbers start at 1, so 0 and 99 name no object. Like a missing kind, they have to give 0.
TEST_F(HitTest, UnknownKindsAndIndexesAreNoHit) {
    std::string macM;
    int16_t editPoint = 0;
    EXPECT_EQ(
        ClickObjectCheck_SUB(ws, view, 2, std::nullopt, 3000, 3000, 3000, 3000, macM, editPoint),
        0);
    EXPECT_EQ(ClickObjectCheck_SUB(ws, view, 99, plenova::document::ObjectKind::Zukei, 3000, 3000,
                                   3000, 3000, macM, editPoint),
              0);
    EXPECT_EQ(ClickObjectCheck_SUB(ws, view, 0, plenova::document::ObjectKind::Zukei, 3000, 3000,
                                   3000, 3000, macM, editPoint),
              0);
}

}  // namespace
}  // namespace plenova::plan

namespace plenova::plan {
namespace {

TEST(HitTestText, TheCanvasMeasurerLaysTheTextOutWithoutChangingTheFigure) {
    // A window of 1000 units at 72 dpi: a character cell is the font size in units.
    platform::RecordingCanvas canvas{1000, 1000, 72};
    canvas.setScale(0, 1000, 1000, 0);
    document::Document doc = document::NewDocument(1000, 1000);
    document::ZukeiData z =
        fixture::MakeFigure(document::ZukeiData::SyuText, {{100, 500}, {110, 500}});
    z.Name = "ab";
    z.FontSize = 10;
    fixture::AddFixtureObject(doc.page(1), z);
    Workspace ws(doc);
    HitView view = testing::FixtureView();
    // The frame is 10 units high, from Y 500 down to 490: 495 is inside and 485 is 5 units beyond.
    // A tolerance of 1 keeps that second click a miss.
    view.SnapDist = 1;
    view.MeasureText = CanvasTextFrame(canvas);
    std::string macM;
    int16_t editPoint = 0;
    EXPECT_EQ(ClickObjectCheck_SUB(ws, view, 1, plenova::document::ObjectKind::Zukei, 105, 495, 105,
                                   495, macM, editPoint),
              -1);
    EXPECT_EQ(ClickObjectCheck_SUB(ws, view, 1, plenova::document::ObjectKind::Zukei, 105, 485, 105,
                                   485, macM, editPoint),
              0);
    EXPECT_EQ(ClickObjectCheck_SUB(ws, view, 1, plenova::document::ObjectKind::Zukei, 95, 485, 115,
                                   505, macM, editPoint),
              -1);
    EXPECT_EQ(doc.page(1).Zu(1).TextW, 0);  // measuring leaves the document alone
}

}  // namespace
}  // namespace plenova::plan
