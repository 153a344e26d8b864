/*
 * Presses on objects of the fixture page and checks where the point moves and which line is picked
 * up. The point and the held line go to Set_ClickObject_SnapAll, which changes them in place, and
 * the expect helpers read the result. On lines and boxes, ends, corners and midpoints within the
 * snap distance of 50 win over the line itself. The held line outlives a press, so tests clear it
 * where the next press must start without one.
 */
#include "plan/pickup_line.h"

#include <gtest/gtest.h>

#include <string>

#include "picking_fixture.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using testing::PickingTest;

struct PickUpTest : PickingTest {
    PickUpLine line;
    float x = 0, y = 0;
    void press(plenova::document::ObjectKind kind, int no, float px, float py) {
        x = px;
        y = py;
        Set_ClickObject_SnapAll(ws, view, kind, no, x, y, line);
    }
    void expectPoint(float px, float py, const char* what) {
        EXPECT_NEAR(x, px, 0.01) << what;
        EXPECT_NEAR(y, py, 0.01) << what;
    }
    // A Sw of -1 marks a line as picked up. The ends are compared in order, so the direction
    // counts too.
    void expectLine(float x1, float y1, float x2, float y2, const char* what) {
        EXPECT_EQ(line, (PickUpLine{-1, x1, y1, x2, y2})) << what;
    }
};

// The line runs from (1000, 3000) to (6000, 3000). Presses 36 units from its end and 22 from its
// middle snap there, one 20 beside it drops onto the line, and one 100 beside it is out of reach.
TEST_F(PickUpTest, LinesSnapToEndsAndMiddleElsePickUp) {
    press(plenova::document::ObjectKind::Zukei, 2, 1030, 3020);
    expectPoint(1000, 3000, "first end");
    press(plenova::document::ObjectKind::Zukei, 2, 3510, 3020);
    expectPoint(3500, 3000, "midpoint");
    EXPECT_EQ(line.Sw, 0);
    press(plenova::document::ObjectKind::Zukei, 2, 2000, 3020);
    expectPoint(2000, 3000, "onto the line");
    expectLine(1000, 3000, 6000, 3000, "the line picked up");
    line = {};
    press(plenova::document::ObjectKind::Zukei, 2, 2000, 3100);
    expectPoint(2000, 3100, "off the line: nothing");
    EXPECT_EQ(line.Sw, 0);
}

// (9030, 2030) is 42 units from the centre and snaps to it; (9300, 2500) is out of reach of the
// centre and of every edge.
TEST_F(PickUpTest, BoxesSnapToCornersMidpointsAndCentre) {
    press(plenova::document::ObjectKind::Zukei, 5, 10020, 1010);
    expectPoint(10000, 1000, "corner");
    press(plenova::document::ObjectKind::Zukei, 5, 9010, 2990);
    expectPoint(9000, 3000, "edge midpoint");
    press(plenova::document::ObjectKind::Zukei, 5, 8600, 3010);
    expectPoint(8600, 3000, "edge picked up");
    expectLine(10000, 3000, 8000, 3000, "third edge");
    line = {};
    press(plenova::document::ObjectKind::Zukei, 5, 9030, 2030);
    expectPoint(9000, 2000, "near the crossing of the diagonals");
    press(plenova::document::ObjectKind::Zukei, 5, 9300, 2500);
    expectPoint(9300, 2500, "elsewhere inside: nothing");
    EXPECT_EQ(line.Sw, 0);
}

// The centre has no reach limit: (12700, 2400) is about 800 units away and still goes there.
TEST_F(PickUpTest, CylindersSnapToQuadrantsElseTheCentre) {
    press(plenova::document::ObjectKind::Zukei, 6, 12010, 2990);
    expectPoint(12000, 3000, "point 19");
    press(plenova::document::ObjectKind::Zukei, 6, 12700, 2400);
    expectPoint(12000, 2000, "anywhere else: the centre");
}

// The press is 14 units from the midpoint (13000, 5000), which would be close enough on a line or
// box, yet X stays as pressed.
TEST_F(PickUpTest, PolygonEdgesHaveNoMidpoint) {
    press(plenova::document::ObjectKind::Zukei, 8, 13010, 5010);
    expectPoint(13010, 5000, "onto the edge, not its midpoint");
    expectLine(12000, 5000, 14000, 5000, "first edge");
}

TEST_F(PickUpTest, PensPolylinesTextsAndBillboardsGiveNothing) {
    for (int no : {1, 4, 7, 10}) {
        press(plenova::document::ObjectKind::Zukei, no, 9000, 5000);
        expectPoint(9000, 5000, "nothing");
        EXPECT_EQ(line.Sw, 0) << no;
    }
}

// The enclosure is taken from 4000 units away and the gate from 500, far beyond the snap distance.
// The last press depends on the scaffold edge held from the one before, so the line must not be
// cleared between them.
TEST_F(PickUpTest, MarkersFencesGatesAndScaffolds) {
    press(plenova::document::ObjectKind::Ritsumen, 1, 35000, 1020);
    expectPoint(35000, 1020, "marker: the point stays");
    expectLine(30000, 1000, 40000, 1000, "marker base line");
    line = {};
    press(plenova::document::ObjectKind::Karikakoi, 1, 22000, 9000);
    expectLine(20000, 5000, 25000, 5000, "enclosure line, however far");
    expectPoint(22000, 5000, "onto it");
    line = {};
    press(plenova::document::ObjectKind::Gate, 1, 21000, 8500);
    expectLine(20000, 8000, 25000, 8000, "gate line");
    line = {};
    press(plenova::document::ObjectKind::Ashiba, 1, 20020, 700);
    expectLine(20000, 1000, 20000, 400, "scaffold start edge");
    expectPoint(20000, 700, "onto it");
    // Pressed on no side: nothing new, but the point goes onto the line held.
    press(plenova::document::ObjectKind::Ashiba, 1, 21000, 700);
    expectLine(20000, 1000, 20000, 400, "kept");
    expectPoint(20000, 700, "onto the held line");
}

TEST_F(PickUpTest, NoFencePickUpWhileACraneIsSelected) {
    select({PosTowerCrane});
    // Right on the enclosure line, so only the selected crane can be what prevents the pick-up.
    press(plenova::document::ObjectKind::Karikakoi, 1, 22000, 5000);
    EXPECT_EQ(line.Sw, 0);
    // A figure selected does not turn a clicked scaffold into a figure.
    SelectClear(ws);
    select({PosBox});
    press(plenova::document::ObjectKind::Ashiba, 1, 20020, 700);
    expectLine(20000, 1000, 20000, 400, "the scaffold's own edge");
}

}  // namespace
}  // namespace plenova::plan
