#include <gtest/gtest.h>

#include "draw/draw_primitives.h"
#include "platform/recording_canvas.h"

namespace plenova::draw {
namespace {

using platform::BoundedArray;
using platform::RecordingCanvas;
using Log = std::vector<std::string>;

// A plan surface with one unit per pixel and Y up.
RecordingCanvas Plan() {
    RecordingCanvas c(1000, 1000, 72);
    c.setScale(0, 1000, 1000, 0);
    return c;
}

BoundedArray<float> Arr(std::initializer_list<float> v) {
    BoundedArray<float> a;
    for (float x : v) a.append(x);
    return a;
}

TEST(SetDrawAttrTest, WritesOnlyGivenAttributesThatDifferInAFixedOrder) {
    auto c = Plan();
    Set_DrawAttr(c);
    EXPECT_TRUE(c.log().empty());

    Set_DrawAttr(c, 2, 255, 0, 65280, 3);
    EXPECT_EQ(c.log(), (Log{"foreColor 255", "drawStyle 2", "drawWidth 3", "fillStyle 0",
                            "fillColor 65280"}));
    c.clearLog();

    // The same values again leave the surface untouched; only the changed one is written.
    Set_DrawAttr(c, 2, 255, 0, 65280, 3);
    EXPECT_TRUE(c.log().empty());
    Set_DrawAttr(c, 2, 255, 1, 65280, 3);
    EXPECT_EQ(c.log(), (Log{"fillStyle 1"}));
    c.clearLog();

    // A width of 0 or less leaves the width.
    Set_DrawAttr(c, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0);
    Set_DrawAttr(c, std::nullopt, std::nullopt, std::nullopt, std::nullopt, -2);
    EXPECT_TRUE(c.log().empty());
    EXPECT_EQ(c.drawWidth(), 3);
}

TEST(DrawRubberShapeTest, BoxEllipseAndFreeShapes) {
    auto pts = Arr({100, 300});
    auto ys = Arr({200, 260});
    struct Case {
        std::string word;
        Log expected;
    };
    const Case cases[] = {
        {"BOX", {"rect 100 200 300 260 c=255"}},
        {"box", {"rect 100 200 300 260 c=255"}},
        // rx 100 ≥ ry 30: radius 100, aspect 0.3.
        {"En", {"ellipse 200 230 100 30 c=255"}},
        {"line", {}},
    };
    for (const auto& k : cases) {
        auto c = Plan();
        Draw_RubberShape(c, k.word, pts, ys, 2, 1, 255, 1, 0);
        EXPECT_EQ(c.drawLog(), k.expected) << k.word;
        // The attributes are set in every case.
        EXPECT_EQ(c.drawStyle(), 2) << k.word;
        EXPECT_EQ(c.foreColor(), 255) << k.word;
    }
}

TEST(DrawRubberShapeTest, DegenerateShapesSetOnlyTheAttributes) {
    auto c = Plan();
    // A zero-width box has no ellipse.
    Draw_RubberShape(c, "EN", Arr({100, 100}), Arr({200, 400}), 0, 1, 255, 1, 0);
    // Two points make no free shape.
    Draw_RubberShape(c, "FREE", Arr({0, 10}), Arr({0, 10}), 0, 1, 255, 1, 0);
    EXPECT_TRUE(c.drawLog().empty());
    EXPECT_EQ(c.foreColor(), 255);

    // Two equal points still make a one-point rectangle.
    Draw_RubberShape(c, "BOX", Arr({5, 5}), Arr({7, 7}), 0, 1, 255, 1, 0);
    EXPECT_EQ(c.drawLog(), (Log{"rect 5 7 5 7 c=255"}));
}

TEST(DrawRubberShapeTest, FreeShapeIsTheFilledPolygonThroughAllPoints) {
    auto c = Plan();
    Draw_RubberShape(c, "free", Arr({0, 10, 10, 0}), Arr({0, 0, 10, 10}), 0, 2, 255, 0, 65280);
    EXPECT_EQ(c.drawLog(), (Log{"polygon 0 0 10 0 10 10 0 10"}));
    const auto& op = c.ops().back();
    EXPECT_EQ(op.state.fillStyle, 0);
    EXPECT_EQ(op.state.fillColor, 65280);
    EXPECT_EQ(op.state.drawWidth, 2);
}

TEST(DrawDirArrowTest, LongHeadIsShortenedAndTheDotIsFilled) {
    auto c = Plan();
    c.setForeColor(128);
    // A 600 long shaft along +X with L = 400: L becomes 240, W 80, dot radius 40.
    Draw_DirArrow(c, 100, 100, 700, 100, 400, 120, 255);
    EXPECT_EQ(c.drawLog(), (Log{"line 100 100 700 100 c=255", "ellipse 100 100 40 40 c=128",
                                "line 700 100 460 180 c=255", "line 700 100 460 20 c=255"}));
    const auto& dot = c.ops()[c.ops().size() - 4];  // the ellipse
    EXPECT_EQ(dot.kind, "ellipse");
    EXPECT_EQ(dot.state.fillStyle, 0);
    EXPECT_EQ(dot.state.fillColor, 255);
    // The surface keeps the dot's fill colour and a transparent fill.
    EXPECT_EQ(c.fillStyle(), 1);
    EXPECT_EQ(c.fillColor(), 255);
}

TEST(DrawDirArrowTest, ShortHeadIsKeptAndCoincidentPointsDrawNothing) {
    auto c = Plan();
    Draw_DirArrow(c, 0, 0, 0, 1000, 400, 120, 7);
    EXPECT_EQ(c.drawLog(), (Log{"line 0 0 0 1000 c=7", "ellipse 0 0 60 60 c=0",
                                "line 0 1000 -120 600 c=7", "line 0 1000 120 600 c=7"}));
    c.clearLog();
    Draw_DirArrow(c, 5, 5, 5, 5, 400, 120, 7);
    EXPECT_TRUE(c.log().empty());
}

TEST(OffsetSegmentTest, ShiftsAlongTheNormal) {
    struct Case {
        int x1, y1, x2, y2, h;
        double ex1, ey1, ex2, ey2;
    };
    const Case cases[] = {
        {0, 0, 100, 0, 10, 0, 10, 100, 10},     // towards +Y
        {100, 0, 0, 0, 10, 100, 10, 0, 10},     // reversed: still towards +Y
        {0, 0, 0, 100, 10, -10, 0, -10, 100},   // vertical up: left normal (−X)
        {0, 100, 0, 0, 10, 10, 100, 10, 0},     // vertical down: +X
        {0, 0, 100, 0, -10, 0, -10, 100, -10},  // negative h the other way
        {0, 0, 100, 100, 10, -7.07, 7.07, 92.93, 107.07},
    };
    for (const auto& k : cases) {
        double a, b, c, d;
        Offset_Segment(k.x1, k.y1, k.x2, k.y2, k.h, a, b, c, d);
        EXPECT_NEAR(a, k.ex1, 0.5) << k.x1 << "," << k.y1 << " " << k.x2 << "," << k.y2;
        EXPECT_NEAR(b, k.ey1, 0.5);
        EXPECT_NEAR(c, k.ex2, 0.5);
        EXPECT_NEAR(d, k.ey2, 0.5);
    }
}

TEST(RotatePointTest, PositiveAngleTurnsCounterClockwise) {
    double x, y;
    Rotate_PointD(110, 0, 10, 0, 1.5707964f, x, y);
    EXPECT_NEAR(x, 10, 1e-5);
    EXPECT_NEAR(y, 100, 1e-5);
}

TEST(SmallHelpersTest, VectorLengthAndColourComponents) {
    EXPECT_DOUBLE_EQ(Get_VectorLength3(3, 4, 0), 5);
    EXPECT_DOUBLE_EQ(Get_VectorLength3(2, 3, 6), 7);
    EXPECT_EQ(Get_ColorR(1193046), 86);
    EXPECT_EQ(Get_ColorG(1193046), 52);
    EXPECT_EQ(Get_ColorB(1193046), 18);
    EXPECT_EQ(Get_ColorB(0xFFFFFF), 255);
}

}  // namespace
}  // namespace plenova::draw
