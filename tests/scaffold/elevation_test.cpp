// The scaffold elevation: dimension texts, mirroring, the painter on the recording canvas, the
// hit tests and what closing the editor writes.

#include "scaffold/elevation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/recording_canvas.h"
#include "scaffold_fixture.h"

namespace plenova::scaffold {
namespace {

using testing::MakeScaffold;

struct DimCase {
    const char* name;
    int spans;
    float pitch;
    int lifts;
    float liftH;
    int jack;  // < 0: boards
    bool outerLeft;
    const char* lift;
    const char* span;
};

class DimensionTexts : public ::testing::TestWithParam<DimCase> {};

TEST_P(DimensionTexts, LiftAndSpanTexts) {
    const DimCase& c = GetParam();
    const AshibaData a = MakeScaffold(c.spans, c.pitch, c.lifts, c.liftH, c.jack, c.outerLeft);
    EXPECT_EQ(Ashiba_LiftDimText(a), c.lift);
    EXPECT_EQ(Ashiba_SpanDimText(a, Ashiba_Mirrored(a)), c.span);
    EXPECT_EQ(Ashiba_Mirrored(a), c.outerLeft);
}

INSTANTIATE_TEST_SUITE_P(Scaffolds, DimensionTexts,
                         ::testing::Values(DimCase{"JackBase", 5, 1800, 10, 1700, 200, false,
                                                   "17200=200+10x1700", "9000=5x1800"},
                                           DimCase{"Boards", 5, 1800, 10, 1700, -1, false,
                                                   "17000=10x1700", "9000=5x1800"},
                                           DimCase{"OneLift", 1, 600, 1, 1700, 0, false,
                                                   "1700=0+1700", "600=600"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Elevation, MixedTermsKeepFirstAppearanceAndMirrorReversesSpans) {
    AshibaData a = MakeScaffold(3, 1800, 4, 1700, -1);
    // Lifts 1700, 1500, 1700, 1700 and spans 1800, 1800, 900.5.
    for (int k = 2; k <= 4; ++k) a.DanH(k) = a.DanH(k) - 200;
    a.DanH(3) = a.DanH(2) + 1700;
    a.DanH(4) = a.DanH(3) + 1700;
    a.X(3) = 3600 + 900.54f;
    a.OutX(3) = a.X(3);
    EXPECT_EQ(Ashiba_LiftDimText(a), "6600=3x1700+1500");
    EXPECT_EQ(Ashiba_SpanDimText(a, false), "4500.5=2x1800+900.5");
    EXPECT_EQ(Ashiba_SpanDimText(a, true), "4500.5=900.5+2x1800");
}

TEST(Elevation, ScaleCentresTheBoxAndSwapsSidesWhenMirrored) {
    // A box twice as wide as high on a square picture: the width decides the scale.
    const ViewBox v = Ashiba_ScaleSet(1000, 0, -1000, 1000, 400, 400, false);
    EXPECT_DOUBLE_EQ(v.left, -1000);
    EXPECT_DOUBLE_EQ(v.right, 1000);
    EXPECT_DOUBLE_EQ(v.bottom, -500);
    EXPECT_DOUBLE_EQ(v.top, 1500);
    const ViewBox m = Ashiba_ScaleSet(-1000, 0, 1000, 1000, 400, 400, true);
    EXPECT_DOUBLE_EQ(m.left, 1000);
    EXPECT_DOUBLE_EQ(m.right, -1000);
}

int CountText(const platform::RecordingCanvas& c, const std::string& text) {
    const auto& ops = c.ops();
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const auto& op) {
        return op.kind == "text" && op.text == text;
    }));
}

// Lines of colour `color` and pen width `width`, horizontal at height y between x1 and x2.
int CountHorizontal(const platform::RecordingCanvas& c, double x1, double x2, double y,
                    platform::Color color) {
    int n = 0;
    for (const auto& op : c.ops()) {
        if (op.kind != "line" || op.color != color) continue;
        const auto& g = op.args;
        if (std::abs(g[1] - y) < 1e-3 && std::abs(g[3] - y) < 1e-3 &&
            std::min(g[0], g[2]) == std::min(x1, x2) && std::max(g[0], g[2]) == std::max(x1, x2))
            ++n;
    }
    return n;
}

TEST(Elevation, PainterDrawsDimensionTextsFramesAndBracing) {
    AshibaData a = MakeScaffold(2, 1800, 2, 1700, 200);
    a.LineCr = Rgb(0, 0, 255);
    // Span 2 narrowed to 600: bars instead of a cross.
    a.X(2) = 2400;
    a.setWaku(1, 2, 2);  // a sheet
    platform::RecordingCanvas c(800, 600);
    const ViewBox v = Ashiba_ScaleSet(-2000, -2000, 4400, 5600, 800, 600, false);
    c.setScale(v.left, v.top, v.right, v.bottom);
    Ashiba_DrawElevation(c, a, false);

    EXPECT_EQ(CountText(c, "3600=200+2x1700"), 1);
    EXPECT_EQ(CountText(c, "2400=1800+600"), 1);
    // The narrow span: bars at b + 500 and b + 1100 on both lifts (lift 1 starts above the jack).
    for (double b : {200.0, 1900.0}) {
        EXPECT_EQ(CountHorizontal(c, 1800, 2400, b + 500, a.LineCr), 1) << b;
        EXPECT_EQ(CountHorizontal(c, 1800, 2400, b + 1100, a.LineCr), 1) << b;
    }
    // The wide span has the inset cross instead of bars.
    EXPECT_EQ(CountHorizontal(c, 0, 1800, 200 + 500, a.LineCr), 0);
    int crosses = 0;
    for (const auto& op : c.ops())
        if (op.kind == "line" && op.color == a.LineCr && op.args[0] == 0 &&
            op.args[1] == 1900 + 300 && op.args[2] == 1800 && op.args[3] == 3600 - 300)
            ++crosses;
    EXPECT_EQ(crosses, 1);
    // The sheet: a rectangle in the sheet colour over the top lift of span 1.
    const auto& ops = c.ops();
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const auto& op) {
        return op.kind == "rect" && op.color == a.SheetCr && op.args[1] == 1900 &&
               op.args[3] == 3600 && op.state.fillColor == a.SheetCr;
    }));
    // Jack base plates: 400 long at the foot + 10.
    EXPECT_EQ(CountHorizontal(c, -200, 200, 10, a.LineCr), 1);
}

TEST(Elevation, MirroredViewPutsTheLiftDimensionBeyondTheRunsEnd) {
    const AshibaData a = MakeScaffold(3, 1800, 2, 1700, 200, true);
    ASSERT_TRUE(Ashiba_Mirrored(a));
    const ViewBox box = Ashiba_ContentBox(a);
    const ViewBox v = Ashiba_ScaleSet(box.left, box.bottom, box.right, box.top, 800, 600, true);
    platform::RecordingCanvas c(800, 600);
    c.setScale(v.left, v.top, v.right, v.bottom);
    Ashiba_DrawElevation(c, a, true);
    // The vertical dimension line from the foot to the top lift: on the screen's left, which
    // is beyond point PointNum (x > 5400) in a mirrored view.
    const auto& ops = c.ops();
    const auto dim = std::find_if(ops.begin(), ops.end(), [](const auto& op) {
        return op.kind == "line" && op.color == kDimColor && op.args[0] == op.args[2] &&
               op.args[1] == 0 && op.args[3] == 3600;
    });
    ASSERT_NE(dim, ops.end());
    EXPECT_GT(dim->args[0], 5400);
    EXPECT_LT(c.toDevice(dim->args[0], 0).x, c.toDevice(0, 0).x);
    EXPECT_EQ(CountText(c, "5400=3x1800"), 1);
}

// The span dimension under the scaffold reads left to right on the screen (upright, starting
// left of the middle, standing on its line) for scaffolds drawn in either direction, with the
// outer line on either side (the mirrored view).
TEST(Elevation, TheSpanDimensionReadsLeftToRightOnTheScreen) {
    for (const bool outerLeft : {false, true}) {
        for (const bool drawnWest : {false, true}) {
            SCOPED_TRACE(std::string(outerLeft ? "outer left" : "outer right") +
                         (drawnWest ? ", drawn west" : ", drawn east"));
            AshibaData a = MakeScaffold(3, 1800, 2, 1700, 200, outerLeft);
            if (drawnWest) {
                for (int k = 0; k <= a.PointNum; ++k) {
                    a.X(k) = -a.X(k);
                    a.OutX(k) = -a.OutX(k);
                    a.OutY(k) = -a.OutY(k);
                }
            }
            const bool mirror = Ashiba_Mirrored(a);
            const ViewBox box = Ashiba_ContentBox(a);
            const ViewBox v =
                Ashiba_ScaleSet(box.left, box.bottom, box.right, box.top, 800, 600, mirror);
            platform::RecordingCanvas c(800, 600);
            c.setScale(v.left, v.top, v.right, v.bottom);
            Ashiba_DrawElevation(c, a, mirror);
            const std::string text = "5400=3x1800";
            const auto& ops = c.ops();
            const auto t = std::find_if(ops.begin(), ops.end(), [&](const auto& op) {
                return op.kind == "text" && op.text == text;
            });
            ASSERT_NE(t, ops.end());
            EXPECT_EQ(t->args[2], 0);  // upright: no turn as seen
            // Its top-left corner half its width left of the middle of the line, one text
            // height above it, as seen.
            const platform::PointD corner = c.toDevice(t->args[0], t->args[1]);
            const platform::PointD middle = c.toDevice(2700, 0);
            const double width = 11 * c.cellPixels() / 2;  // eleven half-width characters
            EXPECT_NEAR(corner.x, middle.x - width / 2, 1);
            const platform::PointD line = c.toDevice(0, -2 * std::abs(c.textHeight("0")));
            EXPECT_NEAR(corner.y, line.y - c.cellPixels(), 1);
        }
    }
}

TEST(Elevation, HitTestsOfCellsHandrailsAndStairs) {
    AshibaData a = MakeScaffold(3, 1800, 3, 1700, -1);
    int span = 0, lift = 0;
    EXPECT_TRUE(Ashiba_CellAt(a, 2000, 100, span, lift));
    EXPECT_EQ(span, 2);
    EXPECT_EQ(lift, 1);
    EXPECT_FALSE(Ashiba_CellAt(a, 6000, 100, span, lift));   // right of the run
    EXPECT_FALSE(Ashiba_CellAt(a, 1000, 6000, span, lift));  // above the top lift

    // A box over span 2 fully and span 3 partly, lifts 1 and 2.
    const auto cells = Ashiba_CellsInBox(a, 3700, 3500, 1700, -50);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));

    a.AsListNum = 1;
    a.AsList.redim(1, 1);
    a.setTesuriPos(1, 2 * 1000 + 3);  // lift 2 at point 3
    EXPECT_EQ(Ashiba_HandrailAt(a, 5400 + 40, 1700 + 1500, 50), 1);
    EXPECT_EQ(Ashiba_HandrailAt(a, 5400 + 60, 1700 + 100, 50), 0);

    a.KaidanNum = 1;
    for (auto* v : {&a.KaidanX1, &a.KaidanX2, &a.KaidanY1, &a.KaidanY2}) v->redim(1, 1);
    a.KaidanX1(1) = 0;
    a.KaidanY1(1) = 0;
    a.KaidanX2(1) = 1800;
    a.KaidanY2(1) = 1700;
    EXPECT_EQ(Ashiba_StairAt(a, 900, 850, 20), 1);         // on the stringer
    EXPECT_EQ(Ashiba_StairAt(a, 900, 850 + 1300, 20), 1);  // on the upper parallel
    EXPECT_EQ(Ashiba_StairAt(a, 900, 850 + 600, 20), 0);
    EXPECT_TRUE(Ashiba_RemoveStair(a, 1));
    EXPECT_EQ(a.KaidanNum, 0);
    EXPECT_FALSE(a.KaidanX1.isSized());
}

TEST(Elevation, ClosingBuildsOpeningsSpanTopsAndStairCodes) {
    AshibaData a = MakeScaffold(4, 1800, 3, 1700, -1);
    // Two adjacent empty cells under frames on lift 1: one opening from 1800 to 5400.
    a.setWaku(2, 1, 0);
    a.setWaku(3, 1, 0);
    // Span 4 has no frame above lift 1.
    a.setWaku(4, 2, 0);
    a.setWaku(4, 3, 0);
    // A flight from point 1 on the foot up to point 3 on lift 2, and one from point 4 at lift 1
    // back down to point 3 at the foot (given top end first).
    a.KaidanNum = 2;
    for (auto* v : {&a.KaidanX1, &a.KaidanX2, &a.KaidanY1, &a.KaidanY2}) v->redim(1, 2);
    a.KaidanX1(1) = 1800, a.KaidanY1(1) = 0, a.KaidanX2(1) = 5400, a.KaidanY2(1) = 3400;
    a.KaidanX1(2) = 7200, a.KaidanY1(2) = 1700, a.KaidanX2(2) = 5400, a.KaidanY2(2) = 0;
    Ashiba_CloseUpdate(a);

    ASSERT_EQ(a.DanoNum, 1);
    EXPECT_FLOAT_EQ(a.DanoX1(1), 1800);
    EXPECT_FLOAT_EQ(a.DanoX2(1), 5400);
    EXPECT_FLOAT_EQ(a.DanoY(1), 1700);
    EXPECT_EQ(a.SpanSyu(1), 3);
    EXPECT_EQ(a.SpanSyu(4), 1);
    EXPECT_EQ(a.danSyu(2, 1), 1);
    EXPECT_EQ(a.danSyu(3, 2), 1);
    // The second flight rises from point 3 to point 4: to the right, one lift.
    EXPECT_EQ(a.danSyu(4, 1), 1);
    EXPECT_EQ(a.danSyu(1, 1), 0);
}

TEST(Elevation, AnOpeningIsNeverStretchedOntoAnotherLift) {
    // Lift 1 is open in span 2 (1800..3600); lift 2 is open in span 3, which starts where the
    // lift-1 opening ends. They stay two openings, each at its own height.
    AshibaData a = MakeScaffold(4, 1800, 3, 1700, -1);
    a.setWaku(2, 1, 0);
    a.setWaku(3, 2, 0);
    Ashiba_CloseUpdate(a);
    ASSERT_EQ(a.DanoNum, 2);
    EXPECT_FLOAT_EQ(a.DanoX1(1), 1800);
    EXPECT_FLOAT_EQ(a.DanoX2(1), 3600);
    EXPECT_FLOAT_EQ(a.DanoY(1), 1700);
    EXPECT_FLOAT_EQ(a.DanoX1(2), 3600);
    EXPECT_FLOAT_EQ(a.DanoX2(2), 5400);
    EXPECT_FLOAT_EQ(a.DanoY(2), 3400);
}

}  // namespace
}  // namespace plenova::scaffold
