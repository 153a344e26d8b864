/*
 * Checks the figure geometry routines: line and section outlines, box, cylinder and stairs sizes,
 * measured lengths, and billboard footprints. A typical test builds a figure from a short list of
 * corners, passes it to a routine that changes it in place, and compares the resulting points or
 * outline with coordinates worked out by hand. The coordinate arrays start at 1, so small helpers
 * turn them into plain point lists first. Comparison goes index by index, which makes the starting
 * corner and the winding part of what is checked. In the size calls, the flag selects a plain
 * resize (0), a cylinder (1), a box (2) or an H section (3).
 */
#include "document/figure_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace plenova::document;

namespace {

// Double precision keeps expected values such as 1000 * cos(30 degrees) exact enough; they are
// narrowed to float when WithPoints stores them in a figure.
struct P {
    double x, y;
};

// Reads elements 1 to n, where n is the count the routine reported, not the size of the arrays.
// The two can differ: a line without length reports 0 while the arrays still hold the four points
// of an earlier call.
std::vector<P> Outline(const BoundedArray<float>& x, const BoundedArray<float>& y, int n) {
    std::vector<P> out;
    for (int i = 1; i <= n; ++i) out.push_back({x(i), y(i)});
    return out;
}

// With OutNum at 0 the loop does not run, so a figure whose outline arrays have been released can
// be passed as well.
std::vector<P> Outline(const ZukeiData& f) {
    return Outline(f.OutX, f.OutY, f.OutNum);
}

// Goes by PointNum, so the result has as many entries as the figure claims to have points.
std::vector<P> Points(const ZukeiData& f) {
    std::vector<P> out;
    for (int i = 1; i <= f.PointNum; ++i) out.push_back({f.X(i), f.Y(i)});
    return out;
}

// Compares position by position, so the same shape started at another corner fails. Tests that
// accept another order search the points themselves.
void ExpectPoints(const std::vector<P>& actual, const std::vector<P>& expected, double tol,
                  const char* what) {
    // A fatal assertion leaves just the function it stands in. It keeps the loop below from
    // indexing past a shorter list, but the calling test carries on with its next statement.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The message counts from 1 to match the figure's own numbering: index 0 here is X(1) and
        // Y(1).
        EXPECT_NEAR(actual[i].x, expected[i].x, tol) << what << " point " << i + 1;
        EXPECT_NEAR(actual[i].y, expected[i].y, tol) << what << " point " << i + 1;
    }
}

// Sets the kind, the count and the coordinates and leaves the other fields at their defaults. A
// test that needs a line width, a slope or stored thicknesses has to set them on the returned
// figure.
ZukeiData WithPoints(uint8_t syu, const std::vector<P>& pts) {
    ZukeiData f;
    f.Syu = syu;
    f.PointNum = static_cast<int32_t>(pts.size());
    f.X.redim(1, f.PointNum);
    f.Y.redim(1, f.PointNum);
    for (int i = 1; i <= f.PointNum; ++i) {
        f.X(i) = static_cast<float>(pts[i - 1].x);
        f.Y(i) = static_cast<float>(pts[i - 1].y);
    }
    return f;
}

// A 1000 x 500 box wound clockwise from its top left corner.
ZukeiData ClockwiseBox() {
    // P1 to P2 is the 1000 side, measured as "X", and P2 to P3 the 500 side, measured as "Y". With
    // y pointing up, the inside lies to the right of each side as the corners are followed.
    return WithPoints(5, {{0, 500}, {1000, 500}, {1000, 0}, {0, 0}});
}

}  // namespace

TEST(FigureShapeTest, LineOutlinesWithWidthAndArrows) {
    // The cases lie on the line from (0, 0) to (1000, 0). With width 100 the edges are at y = 50
    // and -50. A head of length 600 and width 400 at P2 has its base at x = 1000 - 600 = 400 and
    // its corners at y = 200 and -200.
    struct Case {
        const char* what;
        // 1 puts a head at P1, 2 at P2 and 3 at both ends. Style 7 contains both of those bits and
        // still draws no head, so the value is compared as a whole, not bit by bit.
        int16_t style;
        float width, headLength, headWidth;
        // Two heads of 600 overlap on a line of 1000: their bases stay at x = 600 and x = 400, and
        // the outline runs back over itself instead of being clipped. A head narrower than the
        // line takes the line's half width, so its corners fall on the line's corners and the
        // count stays at seven.
        std::vector<P> expected;
    } cases[] = {
        {"no heads", 0, 100, 0, 0, {{0, -50}, {0, 50}, {1000, 50}, {1000, -50}}},
        {"head at P2",
         2,
         100,
         600,
         400,
         {{0, 50}, {400, 50}, {400, 200}, {1000, 0}, {400, -200}, {400, -50}, {0, -50}}},
        {"head at P1",
         1,
         100,
         600,
         400,
         {{0, 0}, {600, 200}, {600, 50}, {1000, 50}, {1000, -50}, {600, -50}, {600, -200}}},
        {"both heads",
         3,
         100,
         600,
         400,
         {{0, 0},
          {600, 200},
          {600, 50},
          {400, 50},
          {400, 200},
          {1000, 0},
          {400, -200},
          {400, -50},
          {600, -50},
          {600, -200}}},
        {"head narrower than the line",
         2,
         1200,
         600,
         400,
         {{0, 600}, {800, 600}, {800, 600}, {1000, 0}, {800, -600}, {800, -600}, {0, -600}}},
        {"head of no length narrower than the line",
         2,
         100,
         0,
         0,
         {{0, 50}, {1000, 50}, {1000, 50}, {1000, 0}, {1000, -50}, {1000, -50}, {0, -50}}},
        {"unknown style draws no heads",
         7,
         100,
         600,
         400,
         {{0, -50}, {0, 50}, {1000, 50}, {1000, -50}}},
    };
    for (const auto& c : cases) {
        BoundedArray<float> ox, oy;
        // An outline cannot have -1 points. If the call left the count unset, the list would come
        // out empty and the size check would fail.
        int16_t n = -1;
        Make_ZukeiOutline(c.style, c.width, c.headLength, c.headWidth, 0, 0, 1000, 0, ox, oy, n);
        ExpectPoints(Outline(ox, oy, n), c.expected, 1e-3, c.what);
        // The helper reads from index 1, so the arrays handed back must really start there.
        EXPECT_EQ(ox.lbound(), 1) << c.what;
    }
}

TEST(FigureShapeTest, LineOutlineRunsClockwiseAndSkipsLinesWithoutLength) {
    BoundedArray<float> ox, oy;
    int16_t n = 0;
    // The line now points up, so its right side is at x = 50. The outline starts to the right of
    // P1, crosses to the left and returns along P2, the same order as for the horizontal line
    // without heads.
    Make_ZukeiOutline(0, 100, 0, 0, 0, 0, 0, 1000, ox, oy, n);
    ExpectPoints(Outline(ox, oy, n), {{50, 0}, {-50, 0}, {-50, 1000}, {50, 1000}}, 1e-3,
                 "vertical");

    // Both ends at (5, 5) give no direction to offset from. The count goes to 0 but the arrays
    // keep their earlier contents, so a caller has to go by the count.
    Make_ZukeiOutline(3, 100, 600, 400, 5, 5, 5, 5, ox, oy, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ox.size(), 4u);  // the old arrays stay

    // The figure form reads the style from YaSyu and the head width from YaSize, and derives the
    // head length: 1.5 * 400 = 600, which puts the base of the head at x = 1000 - 600 = 400. Half
    // of 400 gives the head corner at y = 200.
    ZukeiData line = WithPoints(2, {{0, 0}, {1000, 0}});
    line.YaSyu = 2;
    line.YaSize = 400;
    line.LineWidth = 100;
    ASSERT_TRUE(Make_LineFigureOutline(line));
    EXPECT_EQ(line.OutNum, 7);
    EXPECT_FLOAT_EQ(line.OutX(2), 400);  // head length 1.5 * 400
    EXPECT_FLOAT_EQ(line.OutY(3), 200);
    // One point has no second end, so the figure form refuses it by its return value.
    ZukeiData single = WithPoints(2, {{0, 0}});
    EXPECT_FALSE(Make_LineFigureOutline(single));
}

TEST(FigureShapeTest, SmallGeometry) {
    // The four results start at 9 so that a call which leaves them alone can be recognised; four
    // untouched values add up to 36.
    double a = 9, b = 9, c = 9, d = 9;
    Get_OffsetLine(2, 0, 0, 10, 0, a, b, c, d);
    EXPECT_DOUBLE_EQ(b, -2);  // to the right of the direction
    EXPECT_DOUBLE_EQ(d, -2);
    EXPECT_DOUBLE_EQ(c, 10);
    // A negative distance goes to the left of the direction: for a line along +x that is y = 2,
    // where +2 gave y = -2.
    Get_OffsetLine(-2, 0, 0, 10, 0, a, b, c, d);
    EXPECT_DOUBLE_EQ(b, 2);
    a = b = c = d = 9;
    Get_OffsetLine(2, 3, 3, 3, 3, a, b, c, d);
    EXPECT_EQ(a + b + c + d, 36);

    // Angles are whole tenths of a degree, counter-clockwise from +x, rounded to the nearest: (-3,
    // 4) lies at 126.87 degrees and gives 1269. A direction just below +x, as in (1000, -0.01),
    // rounds up to 3600 and is not wrapped to 0, so code comparing angles must accept both. Two
    // equal points give 0.
    struct Angle {
        float x2, y2;
        int16_t tenths;
    } angles[] = {{0, -1, 2700},  {-1, 0, 1800}, {1, 0, 0}, {0, 1, 900},          {1, 1, 450},
                  {-1, -1, 2250}, {1, -1, 3150}, {0, 0, 0}, {1000, -0.01f, 3600}, {-3, 4, 1269}};
    for (const auto& t : angles)
        EXPECT_EQ(Get_VectorAngle(0, 0, t.x2, t.y2), t.tenths) << t.x2 << "," << t.y2;

    double rx = 0, ry = 0;
    // The arguments are the angle in radians, the centre and then the point. The offset (1, 0)
    // from the centre (10, 10) turns to (0, -1), which gives (10, 9).
    Rotate_PointAbout(3.1415926 / 2, 10, 10, 11, 10, rx, ry);  // clockwise
    EXPECT_NEAR(rx, 10, 1e-6);
    EXPECT_NEAR(ry, 9, 1e-6);

    // The sheet line from (0, 0) to (3, 4) is 5 long, so a length of 10 doubles the offset to (6,
    // 8) while the first end stays.
    RitsumenData sheet;
    sheet.X1 = 0;
    sheet.Y1 = 0;
    sheet.X2 = 3;
    sheet.Y2 = 4;
    Set_LineLength(sheet, 10);
    EXPECT_FLOAT_EQ(sheet.X2, 6);
    EXPECT_FLOAT_EQ(sheet.Y2, 8);
    // Zero and negative lengths leave a sheet line as it is. A figure line behaves differently:
    // there a negative length turns the line round.
    for (float keep : {-9999.0f, 0.0f, -5.0f}) {
        Set_LineLength(sheet, keep);
        EXPECT_FLOAT_EQ(sheet.X2, 6);
    }
    RitsumenData point;
    Set_LineLength(point, 10);
    EXPECT_FLOAT_EQ(point.X2, 0);
    EXPECT_FLOAT_EQ(point.Y2, 0);
}

TEST(FigureShapeTest, BoxBecomesCylinderAndBack) {
    ZukeiData box = WithPoints(5, {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}});
    // A section shape and a twelve-point outline are put on the box beforehand, so that the
    // conversion has something to clear.
    box.Keijo3D = 30;
    box.OutNum = 12;
    box.OutX.redim(1, 12);
    box.OutY.redim(1, 12);
    float tf = 0, tw = 0;
    // -9999 keeps both sizes, so just the kind changes: the box of 1000 by 500 becomes an ellipse
    // about (500, 250) with radii 500 and 250.
    ASSERT_TRUE(Set_ZukeiSize(box, -9999, -9999, 1, tf, tw));
    EXPECT_EQ(box.Syu, 6);
    EXPECT_EQ(box.Keijo3D, 20);
    // 72 points are 5 degrees apart. Point 1 lies at angle 0, point 19 at 18 * 5 = 90 degrees,
    // point 37 at 180 and point 55 at 270, which are the extreme points checked here.
    ASSERT_EQ(box.PointNum, 72);
    EXPECT_FLOAT_EQ(box.X(1), 1000);
    EXPECT_FLOAT_EQ(box.Y(1), 250);
    EXPECT_NEAR(box.X(19), 500, 0.011);
    EXPECT_NEAR(box.Y(19), 500, 0.011);
    EXPECT_NEAR(box.X(37), 0, 0.011);
    EXPECT_NEAR(box.Y(55), 0, 0.011);
    // A cylinder stores its radii, where a box stores its full sides. The two values appear twice
    // in both cases.
    EXPECT_EQ(box.Size3D.elements(), (std::vector<float>{500, 250, 500, 250}));
    EXPECT_EQ(box.OutNum, 0);      // the section outline belonged to the box
    // The stored floats cannot hold hundredths exactly, so a coordinate times 100 is allowed to
    // miss a whole number by 0.01.
    for (int i = 1; i <= 72; ++i)  // rounded to 0.01
        EXPECT_NEAR(box.X(i) * 100, std::round(box.X(i) * 100), 1e-2) << i;
    float cx = 0, cy = 0;
    // The result -1 means that the figure is a cylinder and the centre was written; 0 means that
    // cx and cy were left alone.
    EXPECT_EQ(Get_CylinderCenter(box, cx, cy), -1);
    EXPECT_NEAR(cx, 500, 0.01);
    EXPECT_NEAR(cy, 250, 0.01);
    // The side name is accepted in lower case and with a leading D. For a cylinder the result is
    // the diameter, twice the stored radius.
    EXPECT_NEAR(Get_ZukeiSideLength("x", box), 1000, 0.02);
    EXPECT_NEAR(Get_ZukeiSideLength("Dy", box), 500, 0.02);

    // A size of 0 keeps the side too. The box comes back starting at its top left corner and
    // running clockwise, although it was first given counter-clockwise from (0, 0), so corner
    // numbers do not survive the round trip.
    ASSERT_TRUE(Set_ZukeiSize(box, 0, 0, 2, tf, tw));
    EXPECT_EQ(box.Syu, 5);
    EXPECT_EQ(box.Keijo3D, 10);
    ExpectPoints(Points(box), {{0, 500}, {1000, 500}, {1000, 0}, {0, 0}}, 0.02, "back to a box");
    EXPECT_EQ(box.Size3D.elements(), (std::vector<float>{1000, 500, 1000, 500}));
    EXPECT_EQ(box.SizeNum, 4);
}

TEST(FigureShapeTest, TurnedCylinderBecomesTheSameTurnedBox) {
    // (c30, s30) is the unit vector along the first side and (-s30, c30) the one along the second,
    // so the four corners form a box of 1000 by 500 turned by 30 degrees about p1.
    const double c30 = std::cos(3.1415926 / 6), s30 = std::sin(3.1415926 / 6);
    P p1{100, 200};
    P p2{p1.x + 1000 * c30, p1.y + 1000 * s30};
    P p3{p2.x - 500 * s30, p2.y + 500 * c30};
    P p4{p1.x - 500 * s30, p1.y + 500 * c30};
    ZukeiData f = WithPoints(5, {p1, p2, p3, p4});
    float tf = 0, tw = 0;
    ASSERT_TRUE(Set_ZukeiSize(f, 0, 0, 1, tf, tw));
    // The centre is the midpoint of the diagonal p1 to p3. Point 1 of the ring lies half the first
    // side, 500, from it in the turned direction, and this is how the ring remembers the angle for
    // the way back.
    EXPECT_NEAR(f.X(1), (p1.x + p3.x) / 2 + 500 * c30, 0.02);  // point 1 on the turned axis
    EXPECT_NEAR(f.Y(1), (p1.y + p3.y) / 2 + 500 * s30, 0.02);
    ASSERT_TRUE(Set_ZukeiSize(f, 0, 0, 2, tf, tw));
    // The same four corners (in another order): the box keeps its place and direction.
    std::vector<P> corners = Points(f);
    for (const P& want : {p1, p2, p3, p4}) {
        // The corners are looked up in any order because the conversion chooses its own first
        // corner. The 0.05 leaves room for ring coordinates rounded to 0.01.
        bool found = std::any_of(corners.begin(), corners.end(), [&](const P& q) {
            return std::fabs(q.x - want.x) < 0.05 && std::fabs(q.y - want.y) < 0.05;
        });
        EXPECT_TRUE(found) << want.x << "," << want.y;
    }
    EXPECT_NEAR(Get_ZukeiSideLength("X", f), 1000, 0.05);
    EXPECT_NEAR(Get_ZukeiSideLength("Y", f), 500, 0.05);
}

TEST(FigureShapeTest, CylinderRingsOfAnyPointCount) {
    // An 8-point ring: opposite points 1 and 5, second axis 3 and 7.
    ZukeiData ring = WithPoints(
        6,
        {{200, 0}, {141, 71}, {0, 100}, {-141, 71}, {-200, 0}, {-141, -71}, {0, -100}, {141, -71}});
    EXPECT_FLOAT_EQ(Get_ZukeiSideLength("X", ring), 400);
    EXPECT_FLOAT_EQ(Get_ZukeiSideLength("Y", ring), 200);
    float cx = 7, cy = 7;
    EXPECT_EQ(Get_CylinderCenter(ring, cx, cy), -1);
    EXPECT_FLOAT_EQ(cx, 0);
    EXPECT_FLOAT_EQ(cy, 0);

    float tf = 0, tw = 0;
    ZukeiData resized = ring;
    // The typed 600 is a diameter, so 300 is stored; -9999 keeps the second radius at 100. The
    // ring is rebuilt with its own 8 points, not the 72 used when a box is converted.
    ASSERT_TRUE(Set_ZukeiSize(resized, 600, -9999, 0, tf, tw));
    EXPECT_EQ(resized.PointNum, 8);
    EXPECT_EQ(resized.Size3D.elements(), (std::vector<float>{300, 100, 300, 100}));
    // The ring is rebuilt from the direction of point 1 towards point 5 (180 degrees).
    EXPECT_NEAR(resized.X(1), -300, 0.01);
    // Point 3 is a quarter turn on from point 1: 180 + 90 = 270 degrees, the lowest point of the
    // ring.
    EXPECT_NEAR(resized.Y(3), -100, 0.01);

    ZukeiData boxed = ring;
    ASSERT_TRUE(Set_ZukeiSize(boxed, 0, 0, 2, tf, tw));
    ExpectPoints(Points(boxed), {{-200, 100}, {200, 100}, {200, -100}, {-200, -100}}, 0.01,
                 "8-point ring to box");

    // Rings too small for their axes, and other kinds, are left alone.
    ZukeiData tiny = WithPoints(6, {{0, 0}});
    ZukeiData text = WithPoints(4, {{0, 0}, {10, 0}, {10, 10}});
    ZukeiData stairs = WithPoints(20, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ZukeiData shortBox = WithPoints(5, {{0, 0}, {10, 0}});
    for (ZukeiData* f : {&tiny, &text, &stairs}) {
        // Comparing with a full copy shows that a refused call changes no field, not merely that
        // the corners stay.
        const ZukeiData before = *f;
        EXPECT_FALSE(Set_ZukeiSize(*f, 100, 100, 0, tf, tw));
        EXPECT_EQ(*f, before);
    }
    // Two corners do not make a box, so the call is refused whichever of the four flags asks for
    // it.
    for (uint8_t flag : {0, 1, 2, 3}) {
        ZukeiData f = shortBox;
        EXPECT_FALSE(Set_ZukeiSize(f, 100, 100, flag, tf, tw)) << int(flag);
        EXPECT_EQ(f, shortBox);
    }
    EXPECT_EQ(Get_CylinderCenter(tiny, cx, cy), 0);
    EXPECT_FLOAT_EQ(Get_ZukeiSideLength("X", tiny), 0);
    EXPECT_FLOAT_EQ(Get_ZukeiSideLength("X", text), 0);
    EXPECT_FLOAT_EQ(Get_ZukeiSideLength("X", shortBox), 0);
    // The 7s must survive, since a box has no cylinder centre to write.
    cx = cy = 7;
    EXPECT_EQ(Get_CylinderCenter(ClockwiseBox(), cx, cy), 0);
    EXPECT_FLOAT_EQ(cx, 7);
}

TEST(FigureShapeTest, BoxSizesKeepTheFirstCorner) {
    ZukeiData box = ClockwiseBox();
    float tf = 0, tw = 0;
    // The first side grows from 1000 to 2000 along its own direction. P1 stays at (0, 500), and P2
    // and P3 move together so that the shape remains a rectangle.
    ASSERT_TRUE(Set_ZukeiSize(box, 2000, -9999, 0, tf, tw));
    ExpectPoints(Points(box), {{0, 500}, {2000, 500}, {2000, 0}, {0, 0}}, 1e-3, "wider box");
    EXPECT_EQ(box.Size3D.elements(), (std::vector<float>{2000, 500, 2000, 500}));
}

TEST(FigureShapeTest, HSectionBox) {
    ZukeiData box = ClockwiseBox();
    float tf = 0, tw = 0;
    // tf and tw go in as requested thicknesses and come back as the ones used. With 0 given and
    // none stored, both come back as 33 for this box.
    ASSERT_TRUE(Set_ZukeiSize(box, 0, 0, 3, tf, tw));
    EXPECT_FLOAT_EQ(tf, 33);
    EXPECT_FLOAT_EQ(tw, 33);
    EXPECT_EQ(box.Keijo3D, 30);
    EXPECT_EQ(box.SizeNum, 6);
    // The flange and web thicknesses follow the four side lengths as entries 5 and 6, which is why
    // SizeNum rises to 6.
    EXPECT_EQ(box.Size3D.elements(), (std::vector<float>{1000, 500, 1000, 500, 33, 33}));
    // The flanges lie along P1-P2 and P3-P4 and are 33 thick, so their inner edges are at 500 - 33
    // = 467 and at 33. The web is centred on x = 500 with half of 33 on either side, from 483.5 to
    // 516.5.
    ExpectPoints(Outline(box),
                 {{0, 500},
                  {1000, 500},
                  {1000, 467},
                  {516.5, 467},
                  {516.5, 33},
                  {1000, 33},
                  {1000, 0},
                  {0, 0},
                  {0, 33},
                  {483.5, 33},
                  {483.5, 467},
                  {0, 467}},
                 1e-3, "H section");

    // Stored thicknesses are used when none are given.
    ZukeiData stored = ClockwiseBox();
    stored.SizeNum = 6;
    stored.Size3D.redim(1, 6);
    stored.Size3D(5) = 50;
    stored.Size3D(6) = 20;
    // Both variables still hold 33 from the first call and would be passed on as given
    // thicknesses. Zero and a negative value both count as not given.
    tf = 0;
    tw = -1;
    ASSERT_TRUE(Set_ZukeiSize(stored, 0, 0, 3, tf, tw));
    EXPECT_FLOAT_EQ(tf, 50);
    EXPECT_FLOAT_EQ(tw, 20);
    // The stored flange of 50 puts the inner edge at 500 - 50 = 450, and half of the stored web of
    // 20 puts the web's edge at 500 + 10 = 510.
    EXPECT_FLOAT_EQ(stored.OutY(3), 450);
    EXPECT_FLOAT_EQ(stored.OutX(4), 510);

    // A plain box (or a sloped one) drops the section outline.
    for (uint8_t flag : {2, 0}) {
        ZukeiData h = box;
        ASSERT_TRUE(Set_ZukeiSize(h, 0, 0, flag, tf, tw));
        EXPECT_EQ(h.OutNum, 0) << int(flag);
        EXPECT_FALSE(h.OutX.isSized()) << int(flag);
        EXPECT_EQ(h.Keijo3D, 10);
        EXPECT_EQ(h.Size3D.elements(), (std::vector<float>{1000, 500, 1000, 500}));
    }
    ZukeiData sloped = ClockwiseBox();
    sloped.Koubai = 1;
    // The call returns true for a sloped box although no section is made. Whether there is one has
    // to be read from Keijo3D or OutNum.
    ASSERT_TRUE(Set_ZukeiSize(sloped, 0, 0, 3, tf, tw));
    EXPECT_EQ(sloped.Keijo3D, 10);
    EXPECT_EQ(sloped.OutNum, 0);

    // The other axis puts the flanges along P1-P4 and P2-P3.
    ZukeiData other = ClockwiseBox();
    // The flanges of 40 now stand at x = 0 to 40 and 960 to 1000, and the web of 20 runs between
    // them, centred on y = 250, from 240 to 260.
    ASSERT_TRUE(Make_BoxOutline12(other, "SET", 40, 20, "X"));
    ExpectPoints(Outline(other),
                 {{0, 500},
                  {40, 500},
                  {40, 260},
                  {960, 260},
                  {960, 500},
                  {1000, 500},
                  {1000, 0},
                  {960, 0},
                  {960, 240},
                  {40, 240},
                  {40, 0},
                  {0, 0}},
                 1e-3, "H section, other axis");
}

TEST(FigureShapeTest, ChannelSectionAndItsRemoval) {
    struct Case {
        const char* axis;
        // With "Y" the section opens on the side P1-P2 and its back, 50 thick, lies along P3-P4.
        // With "X" it opens on P2-P3 and the back lies along P1-P4.
        std::vector<P> expected;
    } cases[] = {
        {"Y",
         {{0, 500}, {50, 500}, {50, 50}, {950, 50}, {950, 500}, {1000, 500}, {1000, 0}, {0, 0}}},
        {"X",
         {{0, 500}, {1000, 500}, {1000, 450}, {50, 450}, {50, 50}, {1000, 50}, {1000, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        ZukeiData box = ClockwiseBox();
        ASSERT_TRUE(Make_BoxOutline8(box, "SET", 50, c.axis));
        ExpectPoints(Outline(box), c.expected, 1e-3, c.axis);
        // A channel has one thickness, stored as the fifth entry. An H section needs two and uses
        // six.
        EXPECT_EQ(box.SizeNum, 5);
        EXPECT_FLOAT_EQ(box.Size3D(5), 50);
    }
    // A box wound the other way finds the inside by the same test.
    ZukeiData ccw = WithPoints(5, {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}});
    ASSERT_TRUE(Make_BoxOutline8(ccw, "SET", 50, "Y"));
    ExpectPoints(
        Outline(ccw),
        {{0, 0}, {50, 0}, {50, 450}, {950, 450}, {950, 0}, {1000, 0}, {1000, 500}, {0, 500}}, 1e-3,
        "counter-clockwise box");

    ZukeiData box = ClockwiseBox();
    ASSERT_TRUE(Make_BoxOutline8(box, "SET", 50, "Y"));
    // "OFF" ignores the thickness passed with it: the outline is released and the fifth size entry
    // dropped, which leaves a plain box.
    ASSERT_TRUE(Make_BoxOutline8(box, "OFF", 50, "Y"));
    EXPECT_EQ(box.OutNum, 0);
    EXPECT_FALSE(box.OutX.isSized());
    EXPECT_EQ(box.SizeNum, 4);
    EXPECT_EQ(box.Size3D.elements(), (std::vector<float>{1000, 500, 1000, 500}));
    ZukeiData zero = ClockwiseBox();
    // "SET" with a flange of 0 counts as a removal and still returns true, although the web
    // thickness of 30 is usable.
    ASSERT_TRUE(Make_BoxOutline12(zero, "SET", 0, 30, "Y"));  // no flange: removed
    EXPECT_EQ(zero.OutNum, 0);

    ZukeiData twoPoints = WithPoints(5, {{0, 0}, {10, 0}});
    const ZukeiData before = twoPoints;
    EXPECT_FALSE(Make_BoxOutline8(twoPoints, "SET", 5, "Y"));
    EXPECT_FALSE(Make_BoxOutline12(twoPoints, "SET", 5, 5, "Y"));
    EXPECT_EQ(twoPoints, before);
}

TEST(FigureShapeTest, LineLengths) {
    ZukeiData line = WithPoints(2, {{0, 0}, {300, 400}});
    line.LineWidth = 10;
    float tf = 0, tw = 0;
    // The line is 500 long, so 2000 multiplies the offset (300, 400) by 4. Its outline is rebuilt
    // in the same call because the old one would no longer match the new end.
    ASSERT_TRUE(Set_ZukeiSize(line, 2000, -9999, 0, tf, tw));
    EXPECT_FLOAT_EQ(line.X(2), 1200);
    EXPECT_FLOAT_EQ(line.Y(2), 1600);
    EXPECT_EQ(line.OutNum, 4);
    // The offset is half the line width of 10: 0 - 5 * (-0.8) = 4 and 0 - 5 * 0.6 = -3.
    EXPECT_NEAR(line.OutX(1), 4, 1e-4);  // P1 - W * left normal (-0.8, 0.6)
    EXPECT_NEAR(line.OutY(1), -3, 1e-4);

    // Kind 3 is stretched by its first size in the same way: the end at (0, 10) moves to (0, 25).
    ZukeiData dim = WithPoints(3, {{0, 0}, {0, 10}});
    ASSERT_TRUE(Set_ZukeiSize(dim, 25, 0, 0, tf, tw));
    EXPECT_FLOAT_EQ(dim.Y(2), 25);

    // A negative length turns the line round about P1.
    ZukeiData back = WithPoints(2, {{100, 100}, {400, 500}});
    // The offset (300, 400) has length 500, so -1000 scales it by -2 to (-600, -800). Added to P1
    // at (100, 100) this gives (-500, -700).
    ASSERT_TRUE(Set_ZukeiSize(back, -1000, 0, 0, tf, tw));
    EXPECT_FLOAT_EQ(back.X(1), 100);
    EXPECT_FLOAT_EQ(back.Y(1), 100);
    EXPECT_FLOAT_EQ(back.X(2), -500);
    EXPECT_FLOAT_EQ(back.Y(2), -700);
    EXPECT_EQ(back.OutNum, 4);
    // "Keep" (-9999) and 0, which would leave a line without length or direction, keep it.
    for (float keep : {-9999.0f, 0.0f}) {
        ZukeiData f = WithPoints(2, {{0, 0}, {300, 400}});
        const ZukeiData before = f;
        EXPECT_FALSE(Set_ZukeiSize(f, keep, 0, 0, tf, tw));
        EXPECT_EQ(f, before);
    }
    // Coinciding ends give no direction to stretch in, so the length of 100 is refused.
    ZukeiData point = WithPoints(2, {{5, 5}, {5, 5}});
    const ZukeiData before = point;
    EXPECT_FALSE(Set_ZukeiSize(point, 100, 0, 0, tf, tw));
    EXPECT_EQ(point, before);
}

TEST(FigureShapeTest, BillboardFootprints) {
    ZukeiData cross = WithPoints(10, {{90, 200}, {100, 210}, {110, 200}, {100, 190}});
    cross.TextureStyle = 1;
    // A centre of (0, 0) on entry means that none is given. The routine then works it out from the
    // figure's points and writes it back, here as (100, 200).
    float cx = 0, cy = 0;
    Make_CircleOutline(cross, 1000, cx, cy);
    EXPECT_FLOAT_EQ(cx, 100);
    EXPECT_FLOAT_EQ(cy, 200);
    // The width of 1000 gives arms of 500. The four ends start at +x from the centre and go
    // counter-clockwise.
    ExpectPoints(Points(cross), {{600, 200}, {100, 700}, {-400, 200}, {100, -300}}, 1e-3, "cross");
    EXPECT_EQ(cross.TopNum, 2);
    EXPECT_EQ(cross.OutNum, 0);
    EXPECT_EQ(cross.Takasa.size(), 2u);
    EXPECT_EQ(cross.SizeNum, 1);
    // A billboard stores a single size, half its width, unlike the four entries of a box.
    EXPECT_EQ(cross.Size3D.elements(), (std::vector<float>{500}));

    ZukeiData flat = WithPoints(10, {{0, 0}, {0, 100}});
    flat.TextureStyle = 2;
    // With a centre given, the old vertical direction is dropped and the board is laid along x: 10
    // - 500 = -490 to 10 + 500 = 510.
    cx = 10;
    cy = 20;
    Make_CircleOutline(flat, 1000, cx, cy);
    ExpectPoints(Points(flat), {{-490, 20}, {510, 20}}, 1e-3, "flat with a centre");

    flat = WithPoints(10, {{0, 0}, {0, 100}});
    flat.TextureStyle = 2;
    // Without a centre the board keeps both its middle, (0, 50), and its direction: half of 400 on
    // either side gives y from -150 to 250.
    cx = cy = 0;
    Make_CircleOutline(flat, 400, cx, cy);
    ExpectPoints(Points(flat), {{0, -150}, {0, 250}}, 1e-3, "flat keeps its direction");
    EXPECT_FLOAT_EQ(cy, 50);

    // Four corners with the flat style collapse to two ends. The box around them is centred on
    // (50, 30), and a width of 40 reaches from x = 30 to 70.
    ZukeiData four = WithPoints(10, {{0, 0}, {100, 0}, {100, 60}, {0, 60}});
    four.TextureStyle = 2;
    cx = cy = 0;
    Make_CircleOutline(four, 40, cx, cy);
    ExpectPoints(Points(four), {{30, 30}, {70, 30}}, 1e-3, "bounding-box centre");

    // A billboard resized through Set_ZukeiSize keeps its point count.
    ZukeiData board = WithPoints(10, {{-300, 0}, {300, 0}});
    float tf = 0, tw = 0;
    ASSERT_TRUE(Set_ZukeiSize(board, 1000, 1000, 0, tf, tw));
    EXPECT_EQ(board.Syu, 10);
    EXPECT_EQ(board.PointNum, 2);
    EXPECT_EQ(board.Size3D.elements(), (std::vector<float>{500}));
    // The absolute difference is compared because either end may come first after the resize.
    EXPECT_NEAR(std::fabs(board.X(1) - board.X(2)), 1000, 0.02);
}

TEST(FigureShapeTest, BillboardProperties) {
    Document doc = NewDocument();
    // The second floor stands at 3500 and the second picture has its own transparent colour. The
    // figure below refers to both by number, so a wrong lookup shows in its heights or its colour.
    PageData& page = doc.DocPages(1);
    page.KaiCount = 2;
    page.Kai.redimPreserve(2, 0);
    page.Kai(1).Takasa = 0;
    page.Kai(2).Takasa = 3500;
    doc.TextureList.redim(1, 2);
    doc.TextureNum = 2;
    doc.TextureList(2).ToukaColor = 0x00FF00;

    ZukeiData f;
    f.Syu = 10;
    ZukeiTextureArgs args;
    args.NewFlg = -1;
    args.GazouNo = 2;
    args.CenterX = 1000;
    args.CenterY = 2000;
    args.Kai = 2;
    args.Lvl = 100;
    args.Size = 1200;
    args.Height = 3000;
    args.Style = 2;
    args.Name = "看板";
    args.LineCr = 255;
    Set_ZukeiTexture(doc, f, args);
    EXPECT_EQ(f.GazouNo, 2);
    // No colour is passed in the arguments, so the one belonging to picture 2 in the document's
    // list is taken.
    EXPECT_EQ(f.ToukaColor, 0x00FF00);
    EXPECT_EQ(f.TextureStyle, 2);
    // The size of 1200 is centred on x = 1000, so the ends lie at 1000 - 600 and 1000 + 600.
    ExpectPoints(Points(f), {{400, 2000}, {1600, 2000}}, 1e-3, "new billboard");
    EXPECT_EQ(f.Kai.elements(), (std::vector<int16_t>{2, 2, 2, 2}));
    // The first level is the bottom, 100, and the others are the top, 100 + 3000 = 3100. Both are
    // relative to the floor.
    EXPECT_EQ(f.Lvl.elements(), (std::vector<float>{100, 3100, 3100, 3100}));
    // Takasa holds absolute heights: the floor's 3500 plus the levels gives 3600 and 6600.
    EXPECT_FLOAT_EQ(f.Takasa(1), 3600);
    EXPECT_FLOAT_EQ(f.Takasa(2), 6600);
    EXPECT_EQ(f.Name, "看板");
    EXPECT_EQ(f.LineCr, 255);
    EXPECT_EQ(f.PaintCr, 0);

    // Values that mean "unchanged"; a picture number outside the list sets nothing, not even
    // the transparent colour given with it.
    for (int16_t outside : {int16_t{-1}, int16_t{0}, int16_t{5}}) {
        ZukeiTextureArgs keep;
        keep.GazouNo = outside;
        keep.ToukaColor = 0x123456;
        ZukeiData k = f;
        Set_ZukeiTexture(doc, k, keep);
        EXPECT_EQ(k.GazouNo, 2) << outside;
        EXPECT_EQ(k.ToukaColor, 0x00FF00) << outside;
    }
    ZukeiTextureArgs keep;
    keep.GazouNo = 5;
    ZukeiData g = f;
    Set_ZukeiTexture(doc, g, keep);
    EXPECT_EQ(g.GazouNo, 2);
    // A picture of the list takes the given colour.
    ZukeiTextureArgs own;
    own.GazouNo = 2;
    own.ToukaColor = 0x123456;
    // This copy takes the explicit colour, where f took the list's own, so an argument overrides
    // the picture's colour once the picture number is accepted. The two checks on g after it show
    // that the call with just a picture number left name and footprint alone.
    ZukeiData h = f;
    Set_ZukeiTexture(doc, h, own);
    EXPECT_EQ(h.ToukaColor, 0x123456);
    EXPECT_EQ(g.Name, "看板");
    EXPECT_EQ(Points(g).size(), 2u);

    // A new style rebuilds the footprint around the figure's own centre at its own size.
    ZukeiTextureArgs style;
    style.Style = 1;
    // Neither size nor centre is passed. They come from the present ends at x = 400 and 1600,
    // which give the centre (1000, 2000) and the half width 600 used for the cross.
    Set_ZukeiTexture(doc, g, style);
    ExpectPoints(Points(g), {{1600, 2000}, {1000, 2600}, {400, 2000}, {1000, 1400}}, 1e-3,
                 "restyled");
}

// Sizes typed as whole millimetres stay whole when measured back, wherever the figure stands:
// far from the origin a float step is up to 1/16 mm, and turned corners fall between steps.
// A figure whose points really changed size measures its new length.
TEST(FigureShapeTest, TypedSizesMeasureWholeFarFromTheOrigin) {
    struct Case {
        double x, y, deg;
    };
    // The distance from the origin decides how coarse the stored corners are: near 3.0e6
    // neighbouring floats are 0.25 apart, while near 100 the step is far below 0.01.
    const Case cases[] = {{100, 200, 0},        {100, 200, 30},         {60000, 40000, 17},
                          {600000, 450000, 30}, {900000, -700000, 123}, {-3.0e6, 2.0e6, 75}};
    bool anyOff = false;  // some case's raw corners do not measure whole
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " turned " << c.deg);
        const double a = c.deg * 3.14159265358979 / 180, co = std::cos(a), si = std::sin(a);
        // The figure starts as a box of 100 by 100 turned by the case's angle, so the resize has
        // to take its direction from sides much shorter than the result.
        ZukeiData box = WithPoints(5, {{c.x, c.y},
                                       {c.x + 100 * co, c.y + 100 * si},
                                       {c.x + 100 * co - 100 * si, c.y + 100 * si + 100 * co},
                                       {c.x - 100 * si, c.y + 100 * co}});
        float tf = 0, tw = 0;
        ASSERT_TRUE(Set_ZukeiSize(box, 10000, 6500, 2, tf, tw));
        // Measures the first side straight from the stored corners, in double precision, so that
        // any deviation from 10000 comes from the corners and not from this calculation.
        const float raw = static_cast<float>(
            std::hypot(double(box.X(2)) - box.X(1), double(box.Y(2)) - box.Y(1)));
        anyOff = anyOff || raw != 10000.f;
        // Exact equality is asked for on purpose: where the corners agree with the size kept in
        // the figure to within float rounding, the kept size is what gets returned.
        EXPECT_EQ(Get_ZukeiSideLength("Dx", box), 10000.f);
        EXPECT_EQ(Get_ZukeiSideLength("Dy", box), 6500.f);

        // The same box made a cylinder keeps its diameters (kept as radii).
        ZukeiData ring = box;
        ASSERT_TRUE(Set_ZukeiSize(ring, 0, 0, 1, tf, tw));
        // The cylinder keeps 5000 and 3250, and doubling them gives the whole diameters again.
        EXPECT_EQ(Get_ZukeiSideLength("Dx", ring), 10000.f);
        EXPECT_EQ(Get_ZukeiSideLength("Dy", ring), 6500.f);

        // Stretched along its first side: the new length, not the kept one.
        ZukeiData longer = box;
        // Just P2 is moved, while Size3D still says 10000. A difference of 2000 is far beyond
        // rounding, so the measure has to follow the points.
        longer.X(2) = static_cast<float>(longer.X(1) + 12000 * co);
        longer.Y(2) = static_cast<float>(longer.Y(1) + 12000 * si);
        EXPECT_NEAR(Get_ZukeiSideLength("Dx", longer), 12000, 0.2);

        // A line drawn 10000 long measures 10000, not the 9999 its rounding down would give.
        ZukeiData line = WithPoints(2, {{box.X(1), box.Y(1)}, {box.X(2), box.Y(2)}});
        EXPECT_EQ(LineLengthWhole(line), 10000.f);
    }
    // If every raw length happened to be exact, the checks above would pass without the kept size
    // being used at all.
    EXPECT_TRUE(anyOff) << "the cases must include corners that do not measure whole";
    // Near the origin a line keeps the whole part of its length (+0.005).
    EXPECT_EQ(LineLengthWhole(WithPoints(2, {{0, 0}, {1234.7, 0}})), 1234.f);
    // 1234.996 + 0.005 passes 1235, while 1234.7 + 0.005 stays below it and is cut to 1234.
    EXPECT_EQ(LineLengthWhole(WithPoints(2, {{0, 0}, {1234.996, 0}})), 1235.f);
}

// A typed width or run moves the stairs' corners along their own edges from the first corner;
// 0 keeps a side; other kinds are left alone.
TEST(FigureShapeTest, StairsTakeAWidthOrRunAlongTheirOwnEdges) {
    // 4000 wide along (3/5, 4/5), 2000 of run along (-4/5, 3/5), from (100, 200).
    const ZukeiData turned = WithPoints(ZukeiData::SyuStairs, {{100, 200},
                                                               {2500, 3400},
                                                               {900, 4600},
                                                               {-1500, 1400}});
    // Each typed size is laid along the matching unit vector from (100, 200). A width of 6000
    // gives (3600, 4800) and thus P2 at (3700, 5000); P3 adds the old run (-1600, 1200). A run of
    // 3000 gives (-2400, 1800), which moves P3 and P4 and leaves P2 in place.
    struct Case {
        float width, run;
        std::vector<P> want;
    } cases[] = {
        {6000, 0, {{100, 200}, {3700, 5000}, {2100, 6200}, {-1500, 1400}}},
        {0, 3000, {{100, 200}, {2500, 3400}, {100, 5200}, {-2300, 2000}}},
        {1000, 500, {{100, 200}, {700, 1000}, {300, 1300}, {-300, 500}}},
    };
    for (const Case& c : cases) {
        ZukeiData f = turned;
        ASSERT_TRUE(Set_StairsSize(f, c.width, c.run));
        ExpectPoints(Points(f), c.want, 0.01, "stairs");
    }
    ZukeiData box = ClockwiseBox();
    // The box has four corners as well, so it is refused for its kind, not its point count. The
    // tolerance of 0 below asks for unchanged coordinates.
    EXPECT_FALSE(Set_StairsSize(box, 2000, 2000));
    ExpectPoints(Points(box), Points(ClockwiseBox()), 0, "a box");
}
