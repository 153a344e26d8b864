// The guides drawn over the plan for the selection: dimension guides of boxes, cylinders and
// stairs, and slope arrows with their K1/K2 marks.

#include "plan/input/plan_guides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "plan/fixture_page.h"
#include "plan/input/input_fixture.h"
#include "platform/recording_canvas.h"

namespace plenova::plan::input {
namespace {

using document::ZukeiData;
using testing::InputTest;
namespace P = platform;

struct Line {
    double x1, y1, x2, y2;
};

// Keeps the lines in drawing order, which the tests index: a guide draws its two extension lines
// first and itself third, so guides sit at 2, 5 and so on.
std::vector<Line> Lines(const P::RecordingCanvas& c) {
    std::vector<Line> out;
    for (const P::RecordedOp& op : c.ops())
        if (op.kind == "line") out.push_back({op.args[0], op.args[1], op.args[2], op.args[3]});
    return out;
}

std::vector<std::string> Texts(const P::RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const P::RecordedOp& op : c.ops())
        if (op.kind == "text") out.push_back(op.text);
    return out;
}

// Ends are compared in order, so a guide drawn the other way round fails.
void ExpectLine(const Line& got, const Line& want) {
    EXPECT_NEAR(got.x1, want.x1, 1e-3);
    EXPECT_NEAR(got.y1, want.y1, 1e-3);
    EXPECT_NEAR(got.x2, want.x2, 1e-3);
    EXPECT_NEAR(got.y2, want.y2, 1e-3);
}

// The offset follows the left normal of the ordered segment, so both drawing directions give one
// guide. From (0, 0) to (3000, 4000) the length is 5000 and the direction (0.6, 0.8); 100 mm along
// the normal (-0.8, 0.6) shifts both ends by (-80, 60).
TEST(LineOffset, GuideStandsLeftOfTheOrderedSegment) {
    struct Case {
        Line segment;
        float distance;
        std::optional<P::PointD> offset;
        float length;
        Line guide;  // the line between the offset points
    } cases[] = {
        // Steep: ordered upwards, left normal (-0.8, 0.6).
        {{0, 0, 3000, 4000}, 100, std::nullopt, 5000, {-80, 60, 2920, 4060}},
        {{3000, 4000, 0, 0}, 100, std::nullopt, 5000, {-80, 60, 2920, 4060}},
        // Flat, given right to left: ordered to larger X, the guide above it.
        {{5000, 0, 1000, 0}, 1000, std::nullopt, 4000, {1000, 1000, 5000, 1000}},
        // Vertical downwards: ordered upwards, the guide on its left (smaller X).
        {{10000, 3000, 10000, 1000}, 1000, std::nullopt, 2000, {9000, 1000, 9000, 3000}},
        // No length: straight up by the distance.
        {{7, 7, 7, 7}, 50, std::nullopt, 0, {7, 57, 7, 57}},
        // A given offset replaces the normal.
        {{0, 0, 100, 0}, 999, P::PointD{10, -20}, 100, {10, -20, 110, -20}},
    };
    for (const Case& c : cases) {
        P::RecordingCanvas canvas;
        // The lines are expected in this colour further down, so it has to be set before the call.
        canvas.setForeColor(kSizeGuideColor);
        const float L = Get_LineOffset(canvas, "Dx", c.segment.x1, c.segment.y1, c.segment.x2,
                                       c.segment.y2, c.distance, c.offset);
        EXPECT_FLOAT_EQ(L, c.length);
        const std::vector<Line> lines = Lines(canvas);
        // Stops the test on another count, because lines[2] is read next.
        ASSERT_EQ(lines.size(), 3u);
        ExpectLine(lines[2], c.guide);
        // The extension lines join the segment's ends to the guide's.
        EXPECT_NEAR(lines[0].x2, c.guide.x1, 1e-3);
        EXPECT_NEAR(lines[1].y2, c.guide.y2, 1e-3);
        for (const P::RecordedOp& op : canvas.ops())
            if (op.kind == "line") EXPECT_EQ(op.color, kSizeGuideColor);
        EXPECT_EQ(Texts(canvas), std::vector<std::string>{"Dx"});
    }
}

struct GuidesTest : InputTest {
    // Draws on a fresh canvas and counts the texts, one per guide, which gives the number of
    // guides the current selection gets for these kinds.
    int labels(GuideKinds kinds) {
        P::RecordingCanvas c;
        DrawSizeGuides(ws, c, kinds);
        return static_cast<int>(Texts(c).size());
    }
};

TEST_F(GuidesTest, EachKindOfSelectedFigureGetsItsGuides) {
    struct Case {
        int16_t pos;
        int withStairs, boxesAndCylinders;  // labels drawn
    } cases[] = {{fixture::PosBox, 2, 2},     {fixture::PosCylinder, 2, 2},
                 {fixture::PosStairs, 2, 0},  {fixture::PosBillboard, 0, 0},
                 {fixture::PosPolygon, 0, 0}, {fixture::PosLine, 0, 0},
                 {fixture::PosScaffold, 0, 0}};
    for (const Case& c : cases) {
        // select adds to the selection, so the previous row's object has to go first.
        SelectClear(ws);
        select({c.pos});
        EXPECT_EQ(labels(GuideKinds::BoxesCylindersStairs), c.withStairs) << c.pos;
        EXPECT_EQ(labels(GuideKinds::BoxesCylinders), c.boxesAndCylinders) << c.pos;
    }
    // A hidden figure gets none.
    select({fixture::PosBox, fixture::PosCylinder});
    // Two for the box and two for the cylinder; the scaffold still selected from the last row adds
    // none.
    EXPECT_EQ(labels(GuideKinds::BoxesCylinders), 4);
    doc.curPage().Zu(doc.curPage().ObjList(fixture::PosBox).No).ShowFlg = 0;
    EXPECT_EQ(labels(GuideKinds::BoxesCylinders), 2);
}

TEST_F(GuidesTest, BoxGuidesStandBesideItsEdgesAndCylinderGuidesBeyondTheOtherDiameter) {
    select({fixture::PosBox});
    P::RecordingCanvas box;
    DrawSizeGuides(ws, box, GuideKinds::BoxesCylinders);
    std::vector<Line> lines = Lines(box);
    ASSERT_EQ(lines.size(), 6u);
    // (8000,1000)–(10000,1000) and (10000,1000)–(10000,3000), 1000 mm to their left.
    ExpectLine(lines[2], {8000, 2000, 10000, 2000});
    // The right edge runs upwards, so its left side is towards smaller X: 10000 - 1000 = 9000.
    ExpectLine(lines[5], {9000, 1000, 9000, 3000});
    EXPECT_EQ(Texts(box), (std::vector<std::string>{"Dx", "Dy"}));

    SelectClear(ws);
    select({fixture::PosCylinder});
    P::RecordingCanvas cyl;
    DrawSizeGuides(ws, cyl, GuideKinds::BoxesCylinders);
    lines = Lines(cyl);
    ASSERT_EQ(lines.size(), 6u);
    // Radius 1000 about (12000, 2000): P1–P37 is the horizontal diameter; its guide is the
    // other diameter (2000) plus 500 away.
    EXPECT_NEAR(lines[2].y1, 2000 + 2500, 0.05);
    // Measured with hypot, so the check does not depend on which end of the diameter comes first.
    EXPECT_NEAR(std::hypot(lines[2].x2 - lines[2].x1, lines[2].y2 - lines[2].y1), 2000, 0.05);
}

// The pen gives way when it equals a solid fill: to black, or to white when the fill is black
// itself. A transparent figure (style 1) is filled with the plan's back colour instead, so its pen
// is kept although it equals the stored fill colour.
TEST_F(GuidesTest, SlopeColoursAvoidThePenVanishingInTheFill) {
    ZukeiData z;
    struct Case {
        uint8_t style;
        int32_t fill, pen;
        int32_t wantPen, wantFill;
    } cases[] = {{0, 0x00FF00, 0x0000FF, 0x0000FF, 0x00FF00},
                 {0, 0x00FF00, 0x00FF00, 0, 0x00FF00},
                 {0, 0, 0, 0xFFFFFF, 0},
                 {1, 0x00FF00, 0x00FF00, 0x00FF00, doc.PlanBackColor}};
    for (const Case& c : cases) {
        z.PaintStyle = c.style;
        z.PaintCr = c.fill;
        const SlopeColours s = SlopeColoursOf(ws, z, c.pen);
        EXPECT_EQ(s.pen, c.wantPen);
        EXPECT_EQ(s.fill, c.wantFill);
    }
}

TEST_F(GuidesTest, SelectedSlopesShowTheirArrowsWithK1AndK2Above) {
    ZukeiData& box = doc.curPage().Zu(doc.curPage().ObjList(fixture::PosBox).No);
    // The line is selected as well but carries no slope, so the two marks counted at the end come
    // from the box.
    select({fixture::PosBox, fixture::PosLine});
    P::RecordingCanvas flat;
    DrawSelectedSlopes(ws, flat);
    EXPECT_TRUE(Texts(flat).empty());  // nothing sloped

    // Gives the box a slope: the two Out points make an arrow from X 8500 to 9500 at Y 2000, and
    // TopTakasa rises from 0 at point 2 to 1000 at point 3, which gives the label Up.
    box.Koubai = 1;
    box.OutNum = 2;
    box.OutX.redim(1, 2);
    box.OutY.redim(1, 2);
    box.OutX(1) = 8500;
    box.OutY(1) = 2000;
    box.OutX(2) = 9500;
    box.OutY(2) = 2000;
    box.TopNum = 4;
    box.TopTakasa.redim(1, 4);
    box.TopTakasa(2) = 0;
    box.TopTakasa(3) = 1000;
    P::RecordingCanvas c;
    DrawSelectedSlopes(ws, c);
    std::vector<std::pair<std::string, double>> marks;
    double cell = 0;
    for (const P::RecordedOp& op : c.ops()) {
        // Other labels, such as Up, are passed over; the marks have to stand over the arrow's two
        // ends, in the order K1, K2.
        if (op.kind != "text" || (op.text != "K1" && op.text != "K2")) continue;
        marks.push_back({op.text, op.args[0]});
        EXPECT_GT(op.args[1], 2000);  // above the arrow
        EXPECT_TRUE(op.state.fontBold);
        EXPECT_DOUBLE_EQ(op.state.fontSize, 9);
        cell = op.args[1] - 2000;
    }
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], (std::pair<std::string, double>{"K1", 8500}));
    EXPECT_EQ(marks[1], (std::pair<std::string, double>{"K2", 9500}));
    EXPECT_GT(cell, 0);
    const std::vector<std::string> texts = Texts(c);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Up"), texts.end());  // 0 → 1000
}

}  // namespace
}  // namespace plenova::plan::input
