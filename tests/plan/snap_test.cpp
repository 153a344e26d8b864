/*
 * Checks how a cursor position on the fixture plan is pulled to nearby geometry. Vertices, centres
 * and crossings come back as kSnapPoint, feet on edges as kSnapFoot, and a miss as kSnapNone with
 * the position unchanged. Most cases go through expect, which calls snap, which lets
 * Snap_InputPoint move its own copies of the coordinates. Several tests first change the page,
 * workspace or view, so the order of edits and queries matters. The last test calls
 * Snap_AshibaEndPoint directly on one scaffold.
 */
#include "plan/snap.h"

#include <gtest/gtest.h>

#include <string>

#include "picking_fixture.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using testing::PickingTest;

struct SnapTest : PickingTest {
    struct Result {
        int16_t kind;
        float x, y;
    };
    Result snap(float x, float y, document::EntryKind excludeKind = {}, int16_t excludeNo = 0) {
        // x and y are by-value parameters that this call overwrites, so Result carries the snapped
        // point while the caller's coordinates stay as they were.
        const int16_t kind = Snap_InputPoint(ws, view, view.SnapDist, x, y, excludeKind, excludeNo);
        return Result{kind, x, y};
    }
    // For kSnapNone, pass the cursor itself as sx and sy: this also proves that a miss leaves the
    // point alone.
    void expect(float x, float y, int16_t kind, float sx, float sy, const char* what) {
        const Result r = snap(x, y);
        EXPECT_EQ(r.kind, kind) << what;
        EXPECT_NEAR(r.x, sx, 0.01) << what;
        EXPECT_NEAR(r.y, sy, 0.01) << what;
    }
    int16_t addLine(float x1, float y1, float x2, float y2, float width = 1) {
        document::ZukeiData z = MakeFigure(document::ZukeiData::SyuLine, {{x1, y1}, {x2, y2}});
        z.LineWidth = width;
        return AddFixtureObject(page(), z);
    }
};

TEST_F(SnapTest, VerticesOfEachKind) {
    expect(6010, 3010, kSnapPoint, 6000, 3000, "line end");
    expect(10020, 2980, kSnapPoint, 10000, 3000, "box vertex");
    expect(10010, 6990, kSnapPoint, 10000, 7000, "polyline vertex");
    expect(13990, 5010, kSnapPoint, 14000, 5000, "polygon vertex");
    expect(18010, 4010, kSnapPoint, 18000, 4000, "stair vertex");
    expect(12990, 2010, kSnapPoint, 13000, 2000, "cylinder quadrant point");
    expect(12010, 2010, kSnapPoint, 12000, 2000, "cylinder centre, far from the ring");
    expect(25010, 5010, kSnapPoint, 25000, 5000, "enclosure end");
    expect(20010, 8010, kSnapPoint, 20000, 8000, "gate end");
    expect(30010, 990, kSnapPoint, 30000, 1000, "marker first end");
    expect(39990, 1010, kSnapPoint, 40000, 1000, "marker second end");
}

TEST_F(SnapTest, ScaffoldCornersAndIntermediateOuterPoints) {
    // Inner y 1000 from 20000 to 23600, outer y 400; the outer path's middle point (21800, 400).
    expect(20020, 980, kSnapPoint, 20000, 1000, "inner start");
    expect(23620, 420, kSnapPoint, 23600, 400, "outer end");
    expect(21810, 410, kSnapPoint, 21800, 400, "outer intermediate point");
    expect(21000, 990, kSnapFoot, 21000, 1000, "inner chord: foot");
    // The cursor is 300 from both corners of this edge (y 1000 and y 400), so only the edge 10
    // away can catch it.
    expect(20010, 700, kSnapFoot, 20000, 700, "start edge: foot");
}

TEST_F(SnapTest, PensTextsCranesAndHiddenObjectsNeverSnap) {
    expect(2010, 1510, kSnapNone, 2010, 1510, "pen vertex");
    expect(1010, 8010, kSnapNone, 1010, 8010, "text corner");
    expect(35010, 15010, kSnapNone, 35010, 15010, "crane centre");
    page().Zu(5).ShowFlg = 0;
    expect(10010, 3010, kSnapNone, 10010, 3010, "hidden box");
    // Shown again, so that the next miss can come only from the hidden level.
    page().Zu(5).ShowFlg = -1;
    page().Zu(5).Kai.redim(1, 4);
    // Every entry refers to level 1; hiding that one level then hides the whole box.
    for (int i = 1; i <= 4; ++i) page().Zu(5).Kai(i) = 1;
    page().Kai(1).ShowFlg = 0;
    expect(10010, 3010, kSnapNone, 10010, 3010, "box on a hidden level");
}

TEST_F(SnapTest, TheLowerObjectInTheDrawOrderWinsOverANearerVertex) {
    addLine(6030, 3000, 6030, 5000);  // its end (6030, 3000) is nearer to the cursor
    // The added end is about 7 away and the fixture line's end about 25. Both are within the
    // tolerance, so draw order decides, not distance.
    expect(6025, 3005, kSnapPoint, 6000, 3000, "the fixture line lies lower");
}

TEST_F(SnapTest, CrossingsThenFeet) {
    addLine(3000, 2000, 3000, 4000);
    // Both lines have a foot only 20 away, yet the crossing at about 28 wins: crossings are tried
    // before feet.
    expect(3020, 3020, kSnapPoint, 3000, 3000, "near the crossing");
    expect(2000, 3030, kSnapFoot, 2000, 3000, "near one line only");
    expect(2000, 3080, kSnapNone, 2000, 3080, "near none");
}

TEST_F(SnapTest, ThickLinesListTheirEdgesWithTheirOwnTolerance) {
    page().Zu(2).LineWidth = 300;  // T = 150
    addLine(5900, 2000, 5900, 4000, 300);
    // (6000, 3100): 141 from the line end (beyond the tolerance 50: no vertex), 141 from the
    // crossing (within T).
    expect(6000, 3100, kSnapPoint, 5900, 3000, "crossing within T");
}

TEST_F(SnapTest, TheEditedObjectIsExcluded) {
    // The cursor is beside the box corner (8000, 1000). Kind and index must both match for an
    // object to be left out, as the second query shows.
    const Result r = snap(8010, 1010, plenova::document::ObjectKind::Zukei, 5);
    EXPECT_EQ(r.kind, kSnapNone);
    EXPECT_EQ(snap(8010, 1010, plenova::document::ObjectKind::Machine, 5).kind,
              kSnapPoint);  // another kind with that index
}

TEST_F(SnapTest, OnlyTheFirstTenEdgesTakePart) {
    // Eleven more lines 4 mm apart above the fixture line (y 3000): the nearest to the cursor
    // are the eleventh and twelfth, which are not listed.
    for (int k = 1; k <= 11; ++k) addLine(1000, 3000.0f + 4 * k, 6000, 3000.0f + 4 * k);
    // The fixture line, 45 away, is still within 50 and takes the first place, so the tenth is k =
    // 9 at y 3036. The lines at 3040 and 3044 are nearer but come too late in the list.
    expect(3000, 3045, kSnapFoot, 3000, 3036, "the tenth edge is the nearest listed");
}

TEST_F(SnapTest, GuideLinesInTheElevationMode) {
    // The workspace and the view each hold this mode, and the test sets both alike.
    ws.RitsumenMode = view.RitsumenMode = -1;
    ws.RtGuideNum = 1;
    ws.RtGuideX1.redim(1, 1);
    ws.RtGuideY1.redim(1, 1);
    ws.RtGuideX2.redim(1, 1);
    ws.RtGuideY2.redim(1, 1);
    ws.RtGuideX1(1) = 0, ws.RtGuideY1(1) = 20000, ws.RtGuideX2(1) = 10000, ws.RtGuideY2(1) = 20000;
    expect(9990, 20010, kSnapPoint, 10000, 20000, "guide end");
    expect(5000, 20010, kSnapFoot, 5000, 20000, "guide foot");
    // The same cursor position snaps to a marker end in VerticesOfEachKind, where this mode is not
    // set.
    expect(30010, 990, kSnapNone, 30010, 990, "no markers in the elevation mode");
}

// The tolerance is in and out: after a hit it holds the distance to the snapped point, after a
// miss its old value. In the first case the corner wins at 50 (offsets 30 and 40) although the
// start edge is only 30 away. In the second, that edge's line is also 30 away, but y 1100 lies
// past its end at 1000, so there is no foot.
TEST(SnapAshibaEndPoint, CornersThenSides) {
    const document::AshibaData a = fixture::FixtureScaffold();
    struct Case {
        float x, y, tol;
        int16_t kind;
        float sx, sy, tolOut;
    } cases[] = {
        {20030, 1040, 100, kSnapPoint, 20000, 1000, 50},  // the nearest corner
        {20030, 1100, 40, kSnapNone, 20030, 1100, 40},    // beyond the tolerance
        {20030, 1040, 40, kSnapFoot, 20000, 1040, 30},    // the start edge, not the corner
        {21000, 980, 100, kSnapFoot, 21000, 1000, 20},    // the inner chord
        {23630, 700, 100, kSnapFoot, 23600, 700, 30},     // the end edge
    };
    for (const Case& c : cases) {
        // Fresh copies for each case, because the call writes to all three.
        float x = c.x, y = c.y, tol = c.tol;
        EXPECT_EQ(Snap_AshibaEndPoint(tol, x, y, a), c.kind) << c.x << "," << c.y;
        EXPECT_NEAR(x, c.sx, 0.01);
        EXPECT_NEAR(y, c.sy, 0.01);
        EXPECT_NEAR(tol, c.tolOut, 0.01);
    }
}

}  // namespace
}  // namespace plenova::plan
