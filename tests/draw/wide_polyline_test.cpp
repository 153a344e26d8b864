#include "draw/wide_polyline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/recording_canvas.h"

namespace plenova::draw {
namespace {

using platform::BoundedArray;
using platform::RecordingCanvas;
using Log = std::vector<std::string>;

constexpr platform::Color kFill = 65280;

struct Band : ::testing::Test {
    RecordingCanvas c{1000, 1000, 72};
    void SetUp() override {
        c.setScale(0, 10000, 10000, 0);
        c.setForeColor(255);
        c.setFillStyle(0);
        c.setFillColor(kFill);
        c.clearLog();
    }
    static BoundedArray<float> Arr(std::initializer_list<float> v) {
        BoundedArray<float> a;
        for (float x : v) a.append(x);
        return a;
    }
    std::vector<platform::RecordedOp> drawOps() const {
        std::vector<platform::RecordedOp> out;
        for (const auto& op : c.ops())
            if (!op.isAttribute()) out.push_back(op);
        return out;
    }
};

TEST_F(Band, TwoPointsAreOnePieceWithBothCapsOutlined) {
    auto x = Arr({0, 1000}), y = Arr({0, 0}), r = Arr({0, 0});
    Draw_WidePolyline(c, 200, x, y, r, 2);
    EXPECT_EQ(c.drawLog(), (Log{"polygon 0 100 1000 100 1000 -100 0 -100"}));
}

TEST_F(Band, CollinearPointsMeetWithTheirCommonEdgePaintedInTheFillColour) {
    auto x = Arr({0, 1000, 2000}), y = Arr({0, 0, 0}), r = Arr({0, 200, 0});
    Draw_WidePolyline(c, 200, x, y, r, 3);
    EXPECT_EQ(
        c.drawLog(),
        (Log{"polygon 0 100 1000 100 1000 -100 0 -100", "line 1000 100 1000 -100 c=65280",
             "polygon 1000 100 2000 100 2000 -100 1000 -100", "line 1000 100 1000 -100 c=65280"}));
}

TEST_F(Band, RightAngleBendIsAQuarterRing) {
    // The polyline figure's use: width 400 and bend radius 400.
    auto x = Arr({0, 2000, 2000}), y = Arr({0, 0, 2000}), r = Arr({0, 400, 0});
    Draw_WidePolyline(c, 400, x, y, r, 3);
    auto ops = drawOps();
    ASSERT_EQ(ops.size(), 7u);  // piece, end cap, piece, start cap, ring, two radial edges
    // The pieces stop 400 before the corner.
    EXPECT_EQ(ops[0].str(), "polygon 0 200 1600 200 1600 -200 0 -200");
    EXPECT_EQ(ops[2].str(), "polygon 1800 400 1800 2000 2200 2000 2200 400");
    // The ring: 24 points about (1600, 400), outer radius 600, inner radius 200, a quarter turn.
    const auto& ring = ops[4];
    ASSERT_EQ(ring.kind, "polygon");
    ASSERT_EQ(ring.args.size(), 48u);
    for (int k = 0; k < 24; ++k) {
        double dx = ring.args[2 * k] - 1600, dy = ring.args[2 * k + 1] - 400;
        double radius = std::hypot(dx, dy);
        double expected = (k <= 10 || k == 23) ? 600 : 200;
        EXPECT_NEAR(radius, expected, 0.01) << k;
        EXPECT_LE(dx, 600.01);
        EXPECT_LE(dy, 0.01) << k;  // the lower-right quarter of the circle
        EXPECT_GE(dx, -0.01) << k;
    }
    // The radial edges are painted over in the fill colour.
    EXPECT_EQ(ops[5].color, kFill);
    EXPECT_EQ(ops[6].color, kFill);
    EXPECT_NEAR(r(2), 400, 0.01);
}

TEST_F(Band, VertexCloseToTheChordGetsNoBend) {
    // The middle point lies 100 from the chord of its neighbours: no more than W / 2.
    auto x = Arr({0, 1000, 2000}), y = Arr({0, 100, 0}), r = Arr({0, 400, 0});
    Draw_WidePolyline(c, 200, x, y, r, 3);
    auto ops = drawOps();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, "polygon");
    EXPECT_EQ(ops[2].kind, "polygon");
    // The pieces meet at the vertex itself.
    EXPECT_NEAR(ops[0].args[2], 1000 - 100 * std::sin(std::atan(0.1)), 0.01);
}

TEST_F(Band, ThinBandsArePlainLinesWithBends) {
    auto x = Arr({0, 2000, 2000}), y = Arr({0, 0, 2000}), r = Arr({0, 400, 0});
    Draw_WidePolyline(c, 1, x, y, r, 3);
    auto ops = drawOps();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].str(), "line 0 0 1600 0 c=255");
    EXPECT_EQ(ops[1].str(), "line 2000 400 2000 2000 c=255");
    ASSERT_EQ(ops[2].kind, "polygon");  // the bend, inner radius 400 − 0.5
    EXPECT_NEAR(std::hypot(ops[2].args[24] - 1600, ops[2].args[25] - 400), 399.5, 0.01);
}

TEST_F(Band, ABendNeverReachesPastTheMiddleOfAShortPiece) {
    // An inner piece of 300 between two right-angle bends of radius 1000: each bend takes half
    // of it, so the bends become radius 150 and the middle piece shrinks to nothing.
    auto x = Arr({0, 2000, 2000, 4000}), y = Arr({0, 0, 300, 300}), r = Arr({0, 1000, 1000, 0});
    Draw_WidePolyline(c, 100, x, y, r, 4);
    auto ops = drawOps();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].str(), "polygon 0 50 1850 50 1850 -50 0 -50");
    int pieces = 0;
    for (const auto& op : ops) pieces += op.kind == "polygon" && op.args.size() == 8;
    EXPECT_EQ(pieces, 2);  // the zero-length middle piece draws nothing
    EXPECT_NEAR(r(2), 150, 0.01);
    EXPECT_NEAR(r(3), 150, 0.01);
}

TEST_F(Band, NoRadiusNoBend) {
    for (float radius : {0.0f, -400.0f}) {
        c.clearLog();
        auto x = Arr({0, 2000, 2000}), y = Arr({0, 0, 2000}), r = Arr({0, radius, 0});
        Draw_WidePolyline(c, 400, x, y, r, 3);
        auto ops = drawOps();
        ASSERT_EQ(ops.size(), 4u) << radius;  // two pieces meeting at the corner, no ring
        EXPECT_EQ(ops[0].str(), "polygon 0 200 2000 200 2000 -200 0 -200");
        EXPECT_FLOAT_EQ(r(2), radius);
    }
}

TEST_F(Band, PointsBeyondTheArraysAreNotUsed) {
    auto x = Arr({0, 1000}), y = Arr({0, 0}), r = Arr({0, 0});
    Draw_WidePolyline(c, 200, x, y, r, 50);
    EXPECT_EQ(drawOps().size(), 1u);
}

TEST(BandGeometryTest, DirectionAnglesAndTurns) {
    EXPECT_FLOAT_EQ(Get_DirAngle(-1, 0), 3.141593f);
    EXPECT_FLOAT_EQ(Get_DirAngle(0, -5), 4.7123895f);
    EXPECT_FLOAT_EQ(Get_DirAngle(0, 2), 1.5707965f);
    EXPECT_FLOAT_EQ(Get_DirAngle(0, 0), 0.0f);
    EXPECT_NEAR(Get_DirAngle(1, -1), 7 * M_PI / 4, 1e-6);
    EXPECT_NEAR(Get_DirAngle(-1, 1), 3 * M_PI / 4, 1e-6);
    EXPECT_NEAR(Get_DirAngle(-1, -1), 5 * M_PI / 4, 1e-6);
    EXPECT_EQ(Get_TurnSign(0, 0, 1, 0, 0, 1), -1);
    EXPECT_EQ(Get_TurnSign(0, 0, 0, 1, 1, 0), 1);
    EXPECT_EQ(Get_TurnSign(0, 0, 1, 1, 2, 2), 0);
}

TEST(BandGeometryTest, CircleThroughThreePoints) {
    double cx = 0, cy = 0, r = -1;
    EXPECT_EQ(Get_CircleCenter3P(10, 0, 0, 10, -10, 0, cx, cy, r), 0);
    EXPECT_NEAR(cx, 0, 1e-9);
    EXPECT_NEAR(cy, 0, 1e-9);
    EXPECT_NEAR(r, 10, 1e-9);
    EXPECT_EQ(Get_CircleCenter3P(1600, 0, 1882.84, 117.16, 2000, 400, cx, cy, r), 0);
    EXPECT_NEAR(cx, 1600, 0.01);
    EXPECT_NEAR(cy, 400, 0.01);
    EXPECT_NEAR(r, 400, 0.01);
    // Collinear points have no centre: the midpoint of P2 and P3, the radius left alone.
    r = 7;
    EXPECT_NE(Get_CircleCenter3P(0, 0, 10, 0, 20, 0, cx, cy, r), 0);
    EXPECT_DOUBLE_EQ(cx, 15);
    EXPECT_DOUBLE_EQ(cy, 0);
    EXPECT_DOUBLE_EQ(r, 7);
}

}  // namespace
}  // namespace plenova::draw
