#include "plan/scale_window.h"

#include <gtest/gtest.h>

#include "plan/fixture_page.h"

namespace plenova::plan {
namespace {

using namespace fixture;

TEST(ScaleWindow, AFitLeavesCentredBandsOnTheLooserAxis) {
    FitWindow f = Get_FitScale(2000, 1000, 0, 0, 400, 100);
    EXPECT_FLOAT_EQ(f.UnitsPerTwip, 0.2f);
    EXPECT_FLOAT_EQ(f.Left, 0);
    EXPECT_FLOAT_EQ(f.Right, 400);
    EXPECT_FLOAT_EQ(f.Bottom, -50);
    EXPECT_FLOAT_EQ(f.Top, 150);
    // Corners in any order give the same window.
    FitWindow g = Get_FitScale(2000, 1000, 400, 100, 0, 0);
    EXPECT_EQ(g.Left, f.Left);
    EXPECT_EQ(g.Top, f.Top);
    // A surface without a size counts as square.
    FitWindow h = Get_FitScale(0, 0, 0, 0, 400, 100);
    EXPECT_FLOAT_EQ(h.Top - h.Bottom, 400);
}

struct ViewTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    document::PageData& page() { return doc.curPage(); }
    void SetUp() override {
        ws.PlanSurfaceWidth = 15000;  // 3 : 2
        ws.PlanSurfaceHeight = 10000;
    }
};

// A plan that changes size inside an unchanged main window keeps its scale and its top left
// corner: 100 mm a pixel before and after, whichever way it grows or shrinks.
// 100 plan units to the pixel both ways; the page stays where it is on the screen.
TEST(ScaleWindow, APlanResizedInsideTheWindowKeepsItsScaleAndItsPlaceOnTheScreen) {
    struct Case {
        int oldW, oldH, newW, newH, shiftX, shiftY;
        float x1, y1, x2, y2;  // the window afterwards
    };
    const Case cases[] = {
        // A band row comes above the plan: the plan's top goes 29 pixels down and the strip of
        // the page it takes is covered; the bottom edge keeps showing y 0.
        {600, 400, 600, 371, 0, 29, 0, 0, 60000, 37100},
        {600, 371, 600, 400, 0, -29, 0, 2900, 60000, 42900},  // and goes again
        {600, 400, 600, 371, 0, 0, 0, 2900, 60000, 40000},  // a row below the plan
        {600, 400, 408, 400, 192, 0, 19200, 0, 60000, 40000},  // a band docks on the left
        {600, 400, 408, 400, 0, 0, 0, 0, 40800, 40000},       // on the right
        {600, 400, 700, 450, 0, 0, 0, -5000, 70000, 40000},   // both ways
        {600, 400, 0, 400, 0, 29, 0, 0, 60000, 40000},        // no size: left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.newW << "x" << c.newH << " shifted " << c.shiftX
                                        << "," << c.shiftY);
        document::Document doc = MakeFixtureDocument();
        Workspace ws{doc};
        ws.ScaleX1 = 0;
        ws.ScaleY2 = 40000;
        ws.ScaleX2 = 60000 * c.oldW / 600.f;
        ws.ScaleY1 = 40000 - 40000 * c.oldH / 400.f;
        KeepScaleOnResize(ws, c.oldW, c.oldH, c.newW, c.newH, c.shiftX, c.shiftY);
        EXPECT_NEAR(ws.ScaleX1, c.x1, 0.01);
        EXPECT_NEAR(ws.ScaleY1, c.y1, 0.01);
        EXPECT_NEAR(ws.ScaleX2, c.x2, 0.01);
        EXPECT_NEAR(ws.ScaleY2, c.y2, 0.01);
    }
}

TEST_F(ViewTest, View100ShowsThePageExtentAndGivesAnUnsetExtentItsSize) {
    page().Pic(0).X = 500;
    page().Pic(0).Y = -700;
    View_100(ws);
    EXPECT_EQ(page().Pic(0).X, 0);
    EXPECT_EQ(page().Pic(0).Y, 0);
    EXPECT_EQ(ws.ZoomPer, 100);
    // 50000 × 30000 on a 3 : 2 surface: the width limits, the height gets bands.
    EXPECT_FLOAT_EQ(ws.ScaleX1, 0);
    EXPECT_FLOAT_EQ(ws.ScaleX2, 50000);
    EXPECT_NEAR(ws.ScaleY1, 15000 - 50000.0 / 3, 0.01);
    EXPECT_NEAR(ws.ScaleY2, 15000 + 50000.0 / 3, 0.01);
    EXPECT_FLOAT_EQ(ws.SnapDist, 4 * 20 * 50000.0f / 15000);  // 4 points

    page().Pic(0).W = 0;
    page().Pic(0).H = 0;
    View_100(ws);
    EXPECT_EQ(page().Pic(0).H, 50000);
    EXPECT_EQ(page().Pic(0).W, 75000);
}

TEST_F(ViewTest, FittingASinglePointGivesA4000Square) {
    document::Document one = document::NewDocument(50000, 30000);
    AddFixtureObject(one.curPage(), MakeFigure(document::ZukeiData::SyuText, {{5000, 5000}}));
    Workspace w(one);
    w.PlanSurfaceWidth = w.PlanSurfaceHeight = 15000;
    View_Fit(w);
    EXPECT_FLOAT_EQ(w.ScaleX1, 3000);
    EXPECT_FLOAT_EQ(w.ScaleX2, 7000);
    EXPECT_FLOAT_EQ(w.ScaleY1, 3000);
    EXPECT_FLOAT_EQ(w.ScaleY2, 7000);
    EXPECT_FLOAT_EQ(w.ZoomPer, 750);  // limited by the height: 30000 / 4000
}

TEST_F(ViewTest, APageWithOnlyABackgroundIsFittedToThePicture) {
    document::Document bg = document::NewDocument(50000, 30000);
    auto& pic = bg.curPage().Pic(1);
    pic.ExistFlg = -1;
    pic.X = 1000;
    pic.Y = 2000;
    pic.W = 8000;
    pic.H = 4000;
    Workspace w(bg);
    w.PlanSurfaceWidth = w.PlanSurfaceHeight = 15000;
    View_Fit(w);
    EXPECT_FLOAT_EQ(w.ScaleX1, -1000);
    EXPECT_FLOAT_EQ(w.ScaleX2, 11000);
    EXPECT_FLOAT_EQ(w.ScaleY1 + w.ScaleY2, 2 * 4000);

    pic.ExistFlg = 0;  // no picture, no objects: 100 %
    View_Fit(w);
    EXPECT_EQ(w.ZoomPer, 100);
    EXPECT_FLOAT_EQ(w.ScaleY2 - w.ScaleY1, 50000);
}

TEST_F(ViewTest, AZeroPageExtentFallsBackToView100) {
    page().Pic(0).W = 0;
    View_Fit(ws);
    EXPECT_EQ(ws.ZoomPer, 100);
    EXPECT_GT(ws.ScaleX2, ws.ScaleX1);
    EXPECT_GT(ws.ScaleY2, ws.ScaleY1);
    // A page without a picture list at all gets one.
    page().Pic.erase();
    page().PicCount = 0;
    View_100(ws);
    EXPECT_TRUE(page().Pic.contains(0));
    EXPECT_GT(ws.ScaleX2, ws.ScaleX1);
}

}  // namespace
}  // namespace plenova::plan
