/*
 * Tests which drag handle of the selected objects a cursor point meets. CheckDrugPoint leaves a
 * handle code and a kind name in ws.input, may move the point onto the handle, and returns the
 * pointer shape to show. The fixture's expect() probes one point and compares the code, kind and
 * final position, while the pointer is kept for a separate check. The tests go through the kinds,
 * then single against multiple selection, hidden objects and overlapping ones, where the order of
 * selection decides. The last test checks the pointer table directly.
 */
#include "plan/handles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "picking_fixture.h"
#include "shapes/machine_geometry.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using testing::PickingTest;

// The outcome of one probe; code 0 means that no handle was met.
struct Handle {
    int16_t code;
    std::string syu;
    float x, y;  // the cursor point afterwards
};

struct HandlesTest : PickingTest {
    // Holds the result of the latest probe only, so a pointer check belongs directly after its
    // expect().
    std::optional<int16_t> pointer;
    // The coordinates are local copies that the check may move. The kind is blanked on a miss, so
    // a miss compares as "" whatever the input state holds.
    Handle at(float x, float y) {
        pointer = CheckDrugPoint(ws, view, x, y);
        return Handle{ws.input.DrugPointNo, ws.input.DrugPointNo ? ws.input.DrugObjSyu : "", x, y};
    }
    // sx and sy are where the cursor should end up; passing x and y again states that the point
    // must not snap.
    void expect(float x, float y, int16_t code, const std::string& syu, float sx, float sy,
                const char* what) {
        const Handle h = at(x, y);
        EXPECT_EQ(h.code, code) << what;
        EXPECT_EQ(h.syu, syu) << what;
        EXPECT_FLOAT_EQ(h.x, sx) << what;
        EXPECT_FLOAT_EQ(h.y, sy) << what;
    }
};

TEST_F(HandlesTest, NothingSelectedChangesNothing) {
    // A value set beforehand shows that the call leaves the state alone. The point lies on the
    // line, so the empty selection is the only reason for finding nothing.
    ws.input.DrugPointNo = 11;
    float x = 3000, y = 3000;
    EXPECT_FALSE(CheckDrugPoint(ws, view, x, y).has_value());
    EXPECT_EQ(ws.input.DrugPointNo, 11);
}

TEST_F(HandlesTest, ASingleLineOffersItsEndsAndMovesTheCursorOntoIt) {
    select({PosLine});
    expect(1030, 3020, 11, "Line", 1000, 3000, "near the first end");
    EXPECT_EQ(pointer, kPointerSizeNWSE);
    expect(5980, 2990, 12, "Line", 6000, 3000, "near the second end");
    // The cursor drops at right angles onto the line: x stays 3000 and y goes from 3030 to 3000.
    // At 100 mm away, below, the line is no longer met.
    expect(3000, 3030, 1, "Line", 3000, 3000, "the middle: onto the foot");
    EXPECT_EQ(pointer, kPointerSizeAll);
    EXPECT_EQ(ws.input.DrugObjNo, 2);
    expect(3000, 3100, 0, "", 3000, 3100, "off the line");
    EXPECT_EQ(pointer, kPointerDefault);
}

TEST_F(HandlesTest, ABoxOffersVerticesAndEdgeMidpoints) {
    select({PosBox});
    // Vertices take codes 51 to 54 and edge midpoints 55 to 58, so vertex 3 is 53 and the midpoint
    // of edge 2 is 56. Only the vertices pull the cursor onto themselves.
    expect(10030, 3030, 53, "Box", 10000, 3000, "third vertex, snapped");
    EXPECT_EQ(pointer, kPointerSizeNWSE);
    expect(9000, 1030, 55, "Box", 9000, 1030, "midpoint of the first edge, not snapped");
    EXPECT_EQ(pointer, kPointerSizeNS);
    expect(10020, 2000, 56, "Box", 10020, 2000, "midpoint of the second edge");
    EXPECT_EQ(pointer, kPointerSizeWE);
    expect(9500, 2500, 1, "Box", 9500, 2500, "inside");
}

TEST_F(HandlesTest, ACylinderOffersQuadrantPointsAndTheCornersOfItsSquare) {
    select({PosCylinder});
    // Quadrant points take codes from 51 and corners of the enclosing square from 55. With radius
    // 1000, corner 1 is (13000, 3000). None of these moves the cursor.
    expect(13010, 2000, 51, "Circle", 13010, 2000, "point 1");
    EXPECT_EQ(pointer, kPointerSizeWE);
    expect(12000, 2990, 52, "Circle", 12000, 2990, "point 19");
    expect(13000, 3000, 55, "Circle", 13000, 3000, "corner 1 of the square");
    expect(11000, 3000, 56, "Circle", 11000, 3000, "corner 2");
    EXPECT_EQ(pointer, kPointerSizeNWSE);
    expect(12300, 2200, 1, "Circle", 12300, 2200, "inside");
}

TEST_F(HandlesTest, CylinderQuadrantsFollowThePointCount) {
    // A 36-point ring: the quadrant points are 1, 10, 19 and 28.
    document::ZukeiData& z = page().Zu(6);
    std::vector<std::pair<float, float>> ring;
    for (int i = 0; i < 36; ++i) {
        const double a = i * 6.2831852 / 36;
        ring.emplace_back(static_cast<float>(12000 + 1000 * std::cos(a)),
                          static_cast<float>(2000 + 1000 * std::sin(a)));
    }
    // z refers to the page's own figure, so the ring is swapped in place and PosCylinder still
    // names it.
    z = MakeFigure(document::ZukeiData::SyuCylinder, ring);
    select({PosCylinder});
    // Quadrants are a quarter of the count apart: 36 / 4 = 9 gives point 10, where the 72-point
    // ring has point 19. Point 19 of this ring lies at (11000, 2000) instead.
    expect(12000, 2990, 52, "Circle", 12000, 2990, "point 10 is the second quadrant");
    expect(13000, 3000, 55, "Circle", 13000, 3000, "corner 1 of its square");
    expect(11000, 1000, 57, "Circle", 11000, 1000, "corner 3 of its square");
    double bx[4], by[4];
    ASSERT_TRUE(GetEnBoxPoint(z, bx, by));
    // The arrays start at 0, so bx[1] is corner 2 and bx[3] is corner 4. The tolerance allows for
    // ring points computed by sine and cosine.
    EXPECT_NEAR(bx[1], 11000, 1);
    EXPECT_NEAR(by[1], 3000, 1);
    EXPECT_NEAR(bx[3], 13000, 1);
    EXPECT_NEAR(by[3], 1000, 1);
    ASSERT_TRUE(GetBoxLineCenterPoint(page().Zu(5), bx, by));
    // Edge 2 runs from (10000, 1000) to (10000, 3000), so its midpoint is exact.
    EXPECT_EQ(bx[1], 10000);
    EXPECT_EQ(by[1], 2000);
}

TEST_F(HandlesTest, APolygonsFifthVertexIsCode55) {
    page().Zu(8) =
        MakeFigure(document::ZukeiData::SyuPolygon,
                   {{12000, 5000}, {14000, 5000}, {14000, 6000}, {13000, 7000}, {12000, 6000}});
    select({PosPolygon});
    // The same code means an edge midpoint on a box, so the kind name must be read along with it.
    // On a polygon it is a vertex and snaps.
    expect(12020, 6010, 55, "Polygon", 12000, 6000, "fifth vertex");
    EXPECT_EQ(pointer, kPointerSizeNWSE);
}

TEST_F(HandlesTest, SeveralSelectedObjectsOfferOnlyBodiesAndFenceEnds) {
    select({PosBox, PosLine, PosEnclosure});
    // This same point gave code 11 and snapped when the line was selected alone.
    expect(1030, 3020, 1, "Line", 1030, 3020, "line end: body only, no snap");
    expect(10030, 3030, 1, "Box", 10030, 3030, "box vertex: body only");
    expect(20030, 5020, 11, "Karikakoi", 20000, 5000, "the enclosure's end stays available");
}

TEST_F(HandlesTest, ScaffoldCornersChordsAndSquares) {
    select({PosScaffold});
    // Inner path y 1000 from x 20000 to 23600, outer path y 400.
    expect(20030, 960, 1, "Ashiba", 20000, 1000, "near a corner, inside: snapped, still 1");
    // A chord pulls only across its own direction: y goes to 1000 and x stays.
    expect(22500, 980, 21, "Ashiba", 22500, 1000, "on the inner chord");
    EXPECT_EQ(pointer, kPointerSizeNS);
    expect(22500, 420, 22, "Ashiba", 22500, 400, "on the outer chord");
    // The middle of the path, (20000 + 23600) / 2. The point is also on the inner chord, so the
    // square takes precedence over code 21.
    expect(21800, 1000, 9, "Ashiba", 21800, 1000, "the flip square mid-chord");
    EXPECT_EQ(pointer, kPointerCross);
    // Edge squares sit halfway between the two paths, at y = (1000 + 400) / 2.
    expect(20000, 700, 11, "Ashiba", 20000, 700, "start edge square");
    expect(23600, 700, 12, "Ashiba", 23600, 700, "end edge square");
    expect(21000, 700, 1, "Ashiba", 21000, 700, "between the paths");
}

TEST_F(HandlesTest, FlipSquaresOfFencesGatesAndMarkers) {
    select({PosEnclosure});
    // Braces 960 mm to the left of the fence, centred on its length.
    expect(22500, 5960, 9, "Karikakoi", 22500, 5960, "enclosure flip square");
    select({PosElevation});
    // select() adds to what is already selected, so the enclosure has to be cleared before the
    // marker can be tested alone.
    SelectClear(ws);
    select({PosElevation});
    // The base line moved 5 screen mm (100 mm) to its right.
    expect(35000, 890, 9, "Ritsumen", 35000, 890, "marker flip square");
    expect(30030, 1010, 11, "Ritsumen", 30000, 1000, "marker first end");
}

TEST_F(HandlesTest, AGateReportsItsLineOverItsFlipSquare) {
    page().Gt(1).LeafWidth = 50;  // the flip square now covers the opening line
    select({PosGate});
    // 100 mm from the opening line, so only the square is met. The next probe, at 10 mm, meets
    // both.
    expect(22500, 8100, 9, "Gate", 22500, 8100, "the square alone");
    expect(22500, 8010, 1, "Gate", 22500, 8000, "square and line: the line, onto its foot");
}

TEST_F(HandlesTest, CraneHandlesOnlyForASingleSelection) {
    page().Mc(1).SelFlg = -1;
    select({PosTowerCrane});
    // The tip is computed from the same record and catalogue, so the test does not depend on fixed
    // coordinates for it.
    const auto plan = TCrane_Plan(page().Mc(1), doc.Catalogue);
    ASSERT_TRUE(plan.has_value());
    expect(plan->JibTip.x, plan->JibTip.y - 50, 41, "TC", plan->JibTip.x, plan->JibTip.y - 50,
           "jib tip");
    EXPECT_EQ(pointer, kPointerSizeNWSE);
    expect(35000, 25000, 1, "TC", 35000, 25000, "jib body");
    // The crane stays selected, which makes two objects. The point that gave code 41 now gives
    // only the body.
    select({PosMachine});
    expect(plan->JibTip.x, plan->JibTip.y - 50, 1, "TC", plan->JibTip.x, plan->JibTip.y - 50,
           "two selected: the tip moves the crane");
    expect(42000, 15000, 1, "MAC", 42000, 15000, "the machine's centre handle: body only");
}

TEST_F(HandlesTest, HiddenObjectsHaveNoHandlesButHiddenLevelsDo) {
    select({PosLine});
    // The line remains selected; hiding the object itself is enough to remove its handles.
    page().Zu(2).ShowFlg = 0;
    expect(3000, 3000, 0, "", 3000, 3000, "hidden line");
    page().Zu(2).ShowFlg = -1;
    page().Zu(2).Kai.redim(1, 2);
    // Both ends go on level 1, which is then hidden. The object's own flag was set back first, so
    // only the level differs from the normal case.
    page().Zu(2).Kai(1) = page().Zu(2).Kai(2) = 1;
    page().Kai(1).ShowFlg = 0;
    expect(1010, 3000, 11, "Line", 1000, 3000, "line on a hidden level");
}

TEST_F(HandlesTest, TiesBetweenSelectedObjects) {
    // The enclosure is moved across the box, the line and the cylinder.
    page().Kk(1).X = {7000, 14000};
    // The fence now runs through the box and across the cylinder's centre, so one probe point can
    // meet two objects.
    page().Kk(1).Y = {2000, 2000};
    // Visited from the last selected: the enclosure first. A box selected before it then ends
    // the visit untested.
    select({PosBox, PosEnclosure});
    expect(9000, 2000, 1, "Karikakoi", 9000, 2000, "box passed: enclosure");
    SelectClear(ws);
    // A box selected last is tested first and ends the visit.
    select({PosEnclosure, PosBox});
    // The same point as before, with only the order of selection reversed.
    expect(9000, 2000, 1, "Box", 9000, 2000, "box first");
    SelectClear(ws);
    // A cylinder is passed over once a handle was found.
    select({PosCylinder, PosEnclosure});
    expect(12300, 2000, 1, "Karikakoi", 12300, 2000, "cylinder passed over");
    SelectClear(ws);
    // A line is still tested and replaces the enclosure.
    page().Zu(2).Y(1) = page().Zu(2).Y(2) = 2000;
    // The line now lies along the fence from 8500 to 10000. The probe at 9500 meets both and is
    // far enough from the line's ends to give the body code.
    page().Zu(2).X(1) = 8500;
    page().Zu(2).X(2) = 10000;
    select({PosLine, PosEnclosure});
    expect(9500, 2000, 1, "Line", 9500, 2000, "line replaces the enclosure");
    SelectClear(ws);
    // A machine's hit is replaced by an earlier selected gate's.
    page().Gt(1).X = {40000, 44000};
    page().Gt(1).Y = {15500, 15500};
    // Visiting starts from the last selected, so the machine is tested first and the gate after
    // it.
    select({PosGate, PosMachine});
    expect(43000, 15500, 1, "Gate", 43000, 15500, "gate replaces the machine");
}

// Here dx and dy give the direction of a scaffold chord, and the rows vary them only for codes 21
// and 22. The pointer lies across the chord: a level one (5, 0) gives north-south and an upright
// one (0, 5) west-east. Other rows show that one code can differ by kind, such as 57 for "Lines"
// and "Box", and that an end code on "Text" falls back to the default pointer.
TEST(DrugPointPointer, Table) {
    struct Case {
        int16_t code;
        const char* syu;
        float dx, dy;
        int16_t pointer;
    } cases[] = {
        {0, "Box", 0, 0, kPointerDefault},       {1, "Gate", 0, 0, kPointerSizeAll},
        {9, "Ashiba", 0, 0, kPointerCross},      {11, "Line", 0, 0, kPointerSizeNWSE},
        {12, "Gate", 0, 0, kPointerSizeNWSE},    {57, "Lines", 0, 0, kPointerSizeNWSE},
        {42, "RC", 0, 0, kPointerSizeNWSE},      {51, "Step", 0, 0, kPointerSizeNWSE},
        {54, "Box", 0, 0, kPointerSizeNESW},     {57, "Box", 0, 0, kPointerSizeNS},
        {58, "Step", 0, 0, kPointerSizeWE},      {53, "Circle", 0, 0, kPointerSizeWE},
        {52, "Circle", 0, 0, kPointerSizeNS},    {55, "Circle", 0, 0, kPointerSizeNESW},
        {58, "Circle", 0, 0, kPointerSizeNWSE},  {12, "Ashiba", 0, 0, kPointerSizeNWSE},
        {21, "Ashiba", 0, 5, kPointerSizeWE},    {22, "Ashiba", 5, 0, kPointerSizeNS},
        {21, "Ashiba", 5, -5, kPointerSizeNESW}, {21, "Ashiba", 5, 5, kPointerSizeNWSE},
        {55, "Polygon", 0, 0, kPointerSizeNWSE}, {11, "Text", 0, 0, kPointerDefault},
    };
    // Every row shares one check, so the message prints the inputs to show which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(DrugPointPointer(c.code, c.syu, c.dx, c.dy), c.pointer)
            << c.code << " " << c.syu << " " << c.dx << "," << c.dy;
    }
}

}  // namespace
}  // namespace plenova::plan
