#include "plan/construction_painters.h"

#include <gtest/gtest.h>

#include <tuple>

#include "plan/elevation_painter.h"
#include "plan/fixture_page.h"
#include "plan/paint_test_support.h"
#include "plan/painter_geometry.h"
#include "plan/selection.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using namespace testing;

struct ConstructionPainterTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    RecordingCanvas canvas{1000, 1000, 96};
    void SetUp() override {
        SetPlanScale(ws, canvas, 0, 0, 50000);
        canvas.clearLog();
    }
};

TEST_F(ConstructionPainterTest, PanelStripsFollowTheirSegment) {
    Draw_PanelHatch(canvas, 0, 0, 100, 0, 0);
    Draw_PanelHatch(canvas, 0, 0, 0, 100, 20);
    Draw_PanelHatch(canvas, 0, 0, 100, 0, 20);
    Draw_PanelHatch(canvas, 0, 0, 30, 40, 10);
    Draw_PanelHatch(canvas, 5, 5, 5, 5, 10);  // no length: nothing
    EXPECT_EQ(canvas.drawLog(), (std::vector<std::string>{
                                    "line 0 0 100 0 c=0",
                                    "rect -10 0 10 100 c=0",
                                    "rect 0 -10 100 10 c=0",
                                    "polygon -4 3 26 43 34 37 4 -3",
                                }));
}

TEST_F(ConstructionPainterTest, AnEnclosureHasCentredBracesAndReportsItsExtent) {
    PlanExtent e;
    Draw_Karikakoi(ws, canvas, FixtureEnclosure(), false, e);
    const auto rects = LogOf(canvas, "rect");
    // The panel, then two braces of 900 at 1600 and 3400, starting 20 to the left.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], "rect 20000 4975 25000 5025 c=0");
    EXPECT_EQ(rects[1], "rect 21590 5020 21610 5920 c=0");
    EXPECT_EQ(rects[2], "rect 23390 5020 23410 5920 c=0");
    EXPECT_EQ(e, (PlanExtent{true, true, 20000, 5000, 25000, 5920}));

    // A zero-length enclosure draws only its panel (nothing, having no length) and no extent.
    canvas.clearLog();
    document::KarikakoiData k = FixtureEnclosure();
    k.X = {100, 100};
    k.Y = {100, 100};
    PlanExtent none;
    Draw_Karikakoi(ws, canvas, k, false, none);
    EXPECT_TRUE(canvas.drawLog().empty());
    EXPECT_TRUE(none.empty());
}

TEST_F(ConstructionPainterTest, AGateHasPostsLeavesAndHingeCircles) {
    PlanExtent e;
    Draw_Gate(ws, canvas, FixtureGate(), false, e);
    // Five V shapes per side: two hinges each, and one closing hinge per side.
    EXPECT_EQ(OpsOf(canvas, "ellipse").size(), 22u);
    EXPECT_EQ(LogOf(canvas, "rect"), (std::vector<std::string>{"rect 20000 7900 20200 8100 c=0",
                                                               "rect 25000 7900 24800 8100 c=0"}));
    EXPECT_EQ(OpsOf(canvas, "polygon").size(), 20u);  // the leaves
    EXPECT_TRUE(e.isSet());
    EXPECT_EQ(e.MinX, 20000);
    EXPECT_EQ(e.MaxX, 25000);

    for (int16_t leaf : {int16_t(0), int16_t(-5), int16_t(6000)}) {
        canvas.clearLog();
        document::GateData g = FixtureGate();
        g.LeafWidth = leaf;
        PlanExtent x;
        Draw_Gate(ws, canvas, g, false, x);
        EXPECT_TRUE(OpsOf(canvas, "ellipse").empty()) << leaf;
        EXPECT_EQ(OpsOf(canvas, "line").size(), 1u);  // the opening
        EXPECT_EQ(OpsOf(canvas, "rect").size(), 2u);  // the posts
    }
}

TEST_F(ConstructionPainterTest, LeavesThinnerThanAPixelAreDrawnAsTheirCentreLines) {
    // 1000 pixels over 200 m: 200 mm a pixel, four times the leaf thickness.
    SetPlanScale(ws, canvas, 0, 0, 200000);
    canvas.clearLog();
    PlanExtent e;
    Draw_Gate(ws, canvas, FixtureGate(), false, e);
    EXPECT_TRUE(OpsOf(canvas, "polygon").empty());
    const auto lines = OpsOf(canvas, "line");
    ASSERT_EQ(lines.size(), 21u);  // the opening and two lines a V
    EXPECT_EQ(lines[0].str(), "line 20000 8000 25000 8000 c=0");
    // The first V of each side: from its start and from its end up to its apex.
    const GateLayout l = Gate_Layout(FixtureGate());
    for (const auto& [line, from, apex] : {std::tuple{lines[1], l.side0[0].s, l.side0[0].a},
                                           std::tuple{lines[2], l.side0[0].e, l.side0[0].a},
                                           std::tuple{lines[11], l.side1[0].s, l.side1[0].a},
                                           std::tuple{lines[12], l.side1[0].e, l.side1[0].a}}) {
        EXPECT_EQ(line.args, (std::vector<double>{from.x, from.y, apex.x, apex.y}));
    }
    // Posts, hinges and the extent stay as they are.
    EXPECT_EQ(OpsOf(canvas, "rect").size(), 2u);
    EXPECT_EQ(OpsOf(canvas, "ellipse").size(), 22u);
    PlanExtent atFiftyMillimetres;
    SetPlanScale(ws, canvas, 0, 0, 50000);
    Draw_Gate(ws, canvas, FixtureGate(), false, atFiftyMillimetres);
    EXPECT_EQ(e, atFiftyMillimetres);
}

TEST_F(ConstructionPainterTest, NamesArePrintedWhenAskedFor) {
    ws.ViewObjNameSw = -1;
    PlanExtent e;
    Draw_Karikakoi(ws, canvas, FixtureEnclosure(), false, e);
    Draw_Gate(ws, canvas, FixtureGate(), false, e);
    Draw_Ashiba(ws, canvas, FixtureScaffold(), false, false);
    EXPECT_EQ(TextsOf(canvas), (std::vector<std::string>{"仮囲い", "ゲート", "足場"}));
}

TEST_F(ConstructionPainterTest, AScaffoldShowsFramesBracesAndItsInnerEdgeMarker) {
    document::AshibaData a = FixtureScaffold();
    Draw_Ashiba(ws, canvas, a, false, false);
    const auto lines = OpsOf(canvas, "line");
    // Three frame lines, two braces and the marker.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2].str(), "line 20000 1000 21800 400 c=0");     // brace
    EXPECT_EQ(lines[5].str(), "line 20000 1001 23600 1001 c=255");  // red marker, 1 mm inside
    EXPECT_EQ(OpsOf(canvas, "polygon").size(), 1u);

    canvas.clearLog();
    a.ShowFlg = 0;
    Draw_Ashiba(ws, canvas, a, false, false);
    EXPECT_EQ(OpsOf(canvas, "line").back().color, 0xC0C0C0);

    // Lists shorter than the span count draw nothing.
    canvas.clearLog();
    a.PointNum = 7;
    Draw_Ashiba(ws, canvas, a, false, false);
    EXPECT_TRUE(canvas.drawLog().empty());
}

TEST_F(ConstructionPainterTest, OnlyTheOnlySelectionGetsAPointMark) {
    int16_t p = PosScaffold, d = 0;
    ASSERT_TRUE(ObjSelectSet(ws, plenova::document::ObjectKind::Ashiba, p, "", d));
    Draw_Ashiba(ws, canvas, FixtureScaffold(), false, true);
    EXPECT_EQ(OpsOf(canvas, "ellipse").size(), 2u);  // black disc and pink centre
    p = PosGate;
    ASSERT_TRUE(ObjSelectSet(ws, plenova::document::ObjectKind::Gate, p, "", d));
    canvas.clearLog();
    Draw_Ashiba(ws, canvas, FixtureScaffold(), false, true);
    EXPECT_TRUE(OpsOf(canvas, "ellipse").empty());
}

// ---- Elevation markers ----

TEST_F(ConstructionPainterTest, AnElevationMarkerShowsItsFootprintsAndSectionLine) {
    const document::RitsumenData sheet = FixtureElevation();  // (30000,1000)-(40000,1000)
    Draw_Ritsumen(ws, canvas, sheet, 0xFF0000, 0, false);
    const auto lines = LogOf(canvas, "line");
    // The column from 1000 to 3000 along the section: front on the line, back 500 to the right.
    EXPECT_EQ(lines[0], "line 31000 1000 33000 1000 c=0");
    EXPECT_EQ(lines[1], "line 31000 500 33000 500 c=0");
    EXPECT_EQ(lines[2], "line 31000 1000 31000 500 c=0");
    // The wide section line in light grey, the ticks, then the thin line in blue.
    EXPECT_EQ(lines[4], "line 30000 1000 40000 1000 c=" + std::to_string(0xC8C8C8));
    EXPECT_EQ(OpsOf(canvas, "line")[4].state.drawWidth, 3);
    EXPECT_EQ(lines[7], "line 30000 1000 40000 1000 c=" + std::to_string(0xFF0000));

    canvas.clearLog();
    doc.PlanBackColor = 0;
    Draw_Ritsumen(ws, canvas, sheet, 0xFF0000, 0, false);
    EXPECT_EQ(OpsOf(canvas, "line")[0].color, 0x00FFFF);  // yellow footprints on black

    canvas.clearLog();
    document::RitsumenData hidden = sheet;
    hidden.ShowFlg = 0;
    Draw_Ritsumen(ws, canvas, hidden, 0xFF0000, 0, false);
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(ConstructionPainterTest, AVerticalMemberShowsAsWideAsItsSection) {
    document::RitsumenData sheet = FixtureElevation();
    sheet.Zu(1).X(1) = 2000;
    sheet.Zu(1).X(2) = 2000;
    sheet.Zu(1).Size3D(1) = 300;
    sheet.Zu(1).Lvl(2) = 0;  // both depths 0: one line on the section
    Draw_Ritsumen(ws, canvas, sheet, 0xFF0000, 0, false);
    const auto lines = LogOf(canvas, "line");
    EXPECT_EQ(lines[0], "line 31850 1000 32150 1000 c=0");
    EXPECT_EQ(lines[1], "line 31850 1000 32150 1000 c=0");
}

TEST_F(ConstructionPainterTest, InTheElevationModeTheSectionShowsBadgesAndItsPlanLength) {
    ws.RitsumenMode = -1;
    document::RitsumenData sheet = FixtureElevation();
    sheet.RtX1 = 0;
    sheet.RtY1 = 0;
    sheet.RtX2 = 12345.678f;
    sheet.RtY2 = 0;
    Draw_Ritsumen(ws, canvas, sheet, 0xFF0000, 0, false);
    EXPECT_EQ(TextsOf(canvas), (std::vector<std::string>{"P1", "P2", "12345.68"}));
    // No footprints and no ticks: the wide line and the thin one.
    EXPECT_EQ(OpsOf(canvas, "line").size(), 2u);
}

TEST_F(ConstructionPainterTest, TheElevationGuidesFollowTheLevelsOfTheWorkingPage) {
    ws.RitsumenMode = -1;
    document::RitsumenData sheet = FixtureElevation();
    sheet.Kai = 1;
    // The parked plan page: its level 1 stands at 3000.
    ws.PlanPages.redim(1, 1);
    ws.PlanPages(1) = document::MakeNewPage("1");
    ws.PlanPages(1).KaiCount = 1;
    ws.PlanPages(1).Kai.redimPreserve(1);
    ws.PlanPages(1).Kai(1).Takasa = 3000;
    ws.PlanCurPageNo = 1;
    doc.curPage().Kai(1).ShowFlg = 0;  // the working page's level "1F" at 4000 is hidden
    Draw_RitsumenGL(ws, canvas, sheet);

    ASSERT_EQ(ws.RtGuideNum, 1 + 5);
    EXPECT_EQ(ws.RtGuideX1(1), 30000);
    EXPECT_EQ(ws.RtGuideY1(3), 1000 - 3000);  // the ground line
    EXPECT_EQ(ws.RtGuideY1(4), 1000 - 3000 + 4000);
    EXPECT_EQ(ws.RtGuideY1(5), 1000);  // the base line
    const auto texts = OpsOf(canvas, "text");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "G.L (0㎜)");
    EXPECT_EQ(texts[0].state.foreColor, 0x008080);
    EXPECT_EQ(texts[1].text, "1F(4000㎜)");
    EXPECT_EQ(texts[1].state.foreColor, 0xC0C0C0);

    // A base level outside the parked page's levels counts as height 0.
    sheet.Kai = 9;
    Draw_RitsumenGL(ws, canvas, sheet);
    EXPECT_EQ(ws.RtGuideY1(3), 1000);
}

}  // namespace
}  // namespace plenova::plan
