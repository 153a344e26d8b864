#include "plan/figure_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/figure_shape.h"
#include "plan/fixture_page.h"
#include "plan/paint_test_support.h"
#include "plan/painter_helpers.h"
#include "document/document.h"
#include "document/object_kinds.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using namespace testing;
using document::ZukeiData;

constexpr platform::Color kRed = FixtureLineColor;  // 255
constexpr platform::Color kGrey = 0xC0C0C0;

struct FigurePainterTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    RecordingCanvas canvas{1000, 1000, 96};
    void SetUp() override {
        SetPlanScale(ws, canvas, 0, 0, 30000);  // 30 plan units per pixel
        canvas.clearLog();
    }
};

TEST_F(FigurePainterTest, PenStrokesBreakWhereTheHeightIsSetAndTakeTheirWidthInPixels) {
    ZukeiData pen = FixturePen();
    pen.LineWidth = 300;  // 10 pixels
    Draw_Zukei(ws, canvas, pen);
    const auto lines = OpsOf(canvas, "line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].str(), "line 1000 1000 2000 1500 c=255");
    EXPECT_EQ(lines[1].str(), "line 3000 1000 4000 1500 c=255");
    EXPECT_EQ(lines[0].state.drawWidth, 10);
    // Afterwards the pen is back to one pixel and the fill to none.
    EXPECT_EQ(canvas.drawWidth(), 1);
    EXPECT_EQ(canvas.fillStyle(), platform::FillStyle::Transparent);
}

TEST_F(FigurePainterTest, AHiddenFigureTakesTheCallersGreyDottedPen) {
    canvas.setForeColor(kGrey);
    canvas.setDrawStyle(platform::DrawStyle::Dot);
    canvas.clearLog();
    for (ZukeiData z :
         {FixturePen(), FixtureLine(), FixtureBox(), FixturePolyline(), FixtureStairs()}) {
        z.ShowFlg = 0;
        Draw_Zukei(ws, canvas, z);
    }
    EXPECT_TRUE(canvas.attributeLog().empty()) << ::testing::PrintToString(canvas.attributeLog());
    // Every outline, band and stroke is grey and dotted (the band's joints are painted over in
    // the caller's fill colour).
    int grey = 0;
    for (const auto& op : OpsOf(canvas, "line")) {
        EXPECT_EQ(op.state.drawStyle, platform::DrawStyle::Dot);
        if (op.color == kGrey) ++grey;
    }
    EXPECT_EQ(grey, 3);  // two pen strokes and the line; hidden stairs draw nothing
    for (const auto& op : OpsOf(canvas, "polygon")) EXPECT_EQ(op.state.foreColor, kGrey);
}

TEST_F(FigurePainterTest, AHairlineIsOneLineAndAWideLineItsFilledOutline) {
    Draw_Zukei(ws, canvas, FixtureLine());
    EXPECT_EQ(LogOf(canvas, "line"), (std::vector<std::string>{"line 1000 3000 6000 3000 c=255"}));
    EXPECT_TRUE(OpsOf(canvas, "polygon").empty());

    canvas.clearLog();
    ZukeiData wide = FixtureLine();
    wide.LineWidth = 200;
    wide.Size3D(1) = 200;
    ASSERT_TRUE(document::Make_LineFigureOutline(wide));
    Draw_Zukei(ws, canvas, wide);
    EXPECT_TRUE(OpsOf(canvas, "line").empty());
    const auto polygons = OpsOf(canvas, "polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].args.size(), 2u * wide.OutNum);
    EXPECT_EQ(polygons[0].state.foreColor, kRed);
    EXPECT_EQ(polygons[0].state.fillColor, FixtureFillColor);
}

TEST_F(FigurePainterTest, SectionDetailLinesAreDrawnInTheBrightenedLineColour) {
    ZukeiData beam = FixtureLine();
    beam.LineCr = 0x102030;
    beam.Keijo3D = 31;
    beam.Size3D = platform::BoundedArray<float>::withBounds(1, 6);
    beam.Size3D(2) = 300;  // section height
    beam.Size3D(5) = 20;   // flange
    beam.OutNum = 4;
    beam.OutX = platform::BoundedArray<float>::withBounds(1, 4);
    beam.OutY = platform::BoundedArray<float>::withBounds(1, 4);
    Draw_Zukei(ws, canvas, beam);
    const auto lines = OpsOf(canvas, "line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].color, 0x183048);
    // ±(300 − 40) / 2 = 130 to either side of the line along +x.
    EXPECT_EQ(lines[0].str(), "line 1000 2870 6000 2870 c=" + std::to_string(0x183048));
    EXPECT_EQ(lines[1].str(), "line 1000 3130 6000 3130 c=" + std::to_string(0x183048));

    // Flanges thicker than half the section: d = (300 - 400) / 2 = -50 still gives the pair.
    beam.Size3D(5) = 200;
    canvas.clearLog();
    Draw_Zukei(ws, canvas, beam);
    const auto thick = OpsOf(canvas, "line");
    ASSERT_EQ(thick.size(), 2u);
    EXPECT_EQ(thick[0].str(), "line 1000 3050 6000 3050 c=" + std::to_string(0x183048));
    EXPECT_EQ(thick[1].str(), "line 1000 2950 6000 2950 c=" + std::to_string(0x183048));
}

TEST_F(FigurePainterTest, ADimensionLineShowsItsThreeDimensionalLength) {
    ZukeiMeasure m;
    Draw_Zukei(ws, canvas, FixtureDimension(), std::nullopt, std::nullopt, std::nullopt, 0, &m);
    EXPECT_EQ(TextsOf(canvas), (std::vector<std::string>{"1,234.50"}));
    EXPECT_TRUE(m.measured);
    EXPECT_GT(m.TextW, 0);
    EXPECT_GT(m.TextH, 0);

    // A whole length has no decimals, a longer one its thousands separators; a rise between
    // the heights of the ends counts.
    struct Case {
        float x2, rise;
        const char* text;
    };
    for (const Case& k : {Case{1234, 0, "1,234"}, Case{300, 400, "500"}}) {
        canvas.clearLog();
        ZukeiData dim = MakeFigure(ZukeiData::SyuDimension, {{0, 0}, {k.x2, 0}});
        dim.Takasa(2) = k.rise;
        Draw_Zukei(ws, canvas, dim);
        EXPECT_EQ(TextsOf(canvas), (std::vector<std::string>{k.text})) << k.text;
    }
}

// The sizes stored with a dimension line (outside painting) are the ones painting measures,
// and follow its length and font.
TEST_F(FigurePainterTest, ADimensionLinesStoredTextSizesAreWhatPaintingMeasures) {
    ZukeiData dim = FixtureDimension();
    dim.FontSize = 10;
    ASSERT_EQ(dim.TextW, 0);
    ZukeiMeasure painted;
    Draw_Zukei(ws, canvas, dim, std::nullopt, std::nullopt, std::nullopt, 0, &painted);
    ASSERT_TRUE(Set_DimensionTextWH(ws, canvas, dim));
    EXPECT_FLOAT_EQ(dim.TextW, painted.TextW);
    EXPECT_FLOAT_EQ(dim.TextH, painted.TextH);
    EXPECT_GT(dim.TextW, 0);

    // A longer value, a larger font: wider.
    const float w = dim.TextW;
    dim.X(2) += 100000;
    ASSERT_TRUE(Refresh_FigureText(ws, canvas, dim));
    EXPECT_GT(dim.TextW, w);
    const float longer = dim.TextW;
    dim.FontSize *= 2;
    ASSERT_TRUE(Refresh_FigureText(ws, canvas, dim));
    EXPECT_GT(dim.TextW, longer);

    // Other kinds are left alone.
    ZukeiData line = FixtureLine();
    EXPECT_FALSE(Set_DimensionTextWH(ws, canvas, line));
    EXPECT_FALSE(Refresh_FigureText(ws, canvas, line));
    EXPECT_EQ(line.TextW, 0);
}

// A text's stored frame (outside painting) is the one painting measures: stored when the text
// is made or its text or font changes, for both text kinds, and for nothing else.
TEST_F(FigurePainterTest, ATextsStoredFrameIsWhatPaintingMeasures) {
    for (ZukeiData text : {FixtureText(), FixtureText2()}) {
        SCOPED_TRACE(text.Name);
        text.FontSize = 10;
        ASSERT_EQ(text.TextW, 0);
        ASSERT_TRUE(Refresh_FigureText(ws, canvas, text));
        ZukeiMeasure painted;
        Draw_Zukei(ws, canvas, text, std::nullopt, std::nullopt, std::nullopt, 0, &painted);
        ASSERT_TRUE(painted.measured);
        EXPECT_GT(text.TextW, 0);
        EXPECT_GT(text.TextH, 0);
        EXPECT_FLOAT_EQ(text.TextW, painted.TextW);
        EXPECT_FLOAT_EQ(text.TextH, painted.TextH);

        // A second line: a taller frame. A hidden text is measured as it is drawn.
        const float oneLine = text.TextH;
        text.Name += "\r\n" + text.Name;
        text.ShowFlg = 0;
        ASSERT_TRUE(Set_TextFrameWH(ws, canvas, text));
        EXPECT_GT(text.TextH, oneLine);
        canvas.clearLog();
        ASSERT_TRUE(Set_TextFrameWH(ws, canvas, text));
        EXPECT_TRUE(canvas.drawLog().empty()) << "measuring draws nothing";
    }
    ZukeiData line = FixtureLine();
    EXPECT_FALSE(Set_TextFrameWH(ws, canvas, line));
    EXPECT_EQ(line.TextW, 0);
}

// Reading: dimension lines and texts without sizes (written without measuring them) are
// measured, each page at its whole extent, the texts of its elevation sheets too, as painting
// at 100 % measures them; figures saved with sizes keep them.
TEST_F(FigurePainterTest, ReadTextsWithoutSizesAreMeasuredAndSavedSizesKept) {
    document::Document read = document::NewDocument(40000, 30000);
    read.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
    document::PageData& page = read.page(1);
    ZukeiData saved = FixtureDimension();
    saved.TextW = 1234;
    saved.TextH = 56;
    const int16_t dimension = document::AppendListItem(page.Zu, page.ZuCount, FixtureDimension());
    const int16_t text = document::AppendListItem(page.Zu, page.ZuCount, FixtureText());
    const int16_t b = document::AppendListItem(page.Zu, page.ZuCount, saved);
    const int16_t c = document::AppendListItem(page.Zu, page.ZuCount, FixtureLine());
    document::RitsumenData sheet;
    sheet.Name = "S1";
    document::AppendListItem(sheet.Zu, sheet.ZuCount, FixtureText2());
    document::AppendListItem(page.Rt, page.RtCount, sheet);
    RecordingCanvas surface{1000, 800, 96};
    EXPECT_EQ(Measure_ReadTexts(surface, read), 3);
    ws.ZoomPer = 100;
    for (const ZukeiData* z : {&page.Zu(dimension), &page.Zu(text), &page.Rt(1).Zu(1)}) {
        SCOPED_TRACE(z->Syu);
        ZukeiMeasure painted;
        Draw_Zukei(ws, surface, *z, std::nullopt, std::nullopt, std::nullopt, 0, &painted);
        EXPECT_GT(z->TextW, 0);
        EXPECT_GT(z->TextH, 0);
        EXPECT_FLOAT_EQ(z->TextW, painted.TextW);
        EXPECT_FLOAT_EQ(z->TextH, painted.TextH);
    }
    EXPECT_FLOAT_EQ(page.Zu(b).TextW, 1234);
    EXPECT_FLOAT_EQ(page.Zu(b).TextH, 56);
    EXPECT_EQ(page.Zu(c).TextW, 0);
    // Measured once: a second read finds nothing to measure.
    EXPECT_EQ(Measure_ReadTexts(surface, read), 0);
}

TEST_F(FigurePainterTest, AnEdgeOnBillboardShowsALineWithAShortArrowToItsRight) {
    Draw_Zukei(ws, canvas, FixtureBillboard());
    const auto lines = OpsOf(canvas, "line");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].str(), "line 12000 9000 14000 9000 c=255");
    // The parallel line lies 5 mm of the screen (≈ 18.9 px) to the right (below).
    EXPECT_EQ(lines[1].args[1], lines[1].args[3]);
    EXPECT_NEAR(lines[1].args[1], 9000 - 5 / 25.4 * 96 * 30, 0.01);
    // The arrow ends at the midpoint of the parallel line, below the midpoint of the board.
    EXPECT_EQ(lines[2].args[0], 13000);
    EXPECT_NEAR(lines[2].args[3], lines[1].args[1], 1e-9);
    // The billboard is drawn dotted, its arrow solid.
    EXPECT_EQ(lines[0].state.drawStyle, platform::DrawStyle::Dot);
    EXPECT_EQ(lines[4].state.drawStyle, platform::DrawStyle::Solid);

    canvas.clearLog();
    ZukeiData none = FixtureBillboard();
    none.TextureStyle = 0;
    Draw_Zukei(ws, canvas, none);
    EXPECT_TRUE(Drawn(canvas).empty());
    ws.ViewObjNameSw = -1;
    Draw_Zukei(ws, canvas, none);
    EXPECT_EQ(TextsOf(canvas), (std::vector<std::string>{"ビルボード"}));
}

TEST_F(FigurePainterTest, StairsShowTreadsStringersAndTheWalkingLine) {
    Draw_Zukei(ws, canvas, FixtureStairs());
    const auto log = LogOf(canvas, "line");
    EXPECT_TRUE(Has(log, "line 17900 1000 17900 4000 c=255"));  // stringer
    EXPECT_TRUE(Has(log, "line 16100 1000 16100 4000 c=255"));
    for (const char* tread :
         {"line 16100 1000 17900 1000 c=255", "line 16100 1750 17900 1750 c=255",
          "line 16100 4000 17900 4000 c=255"}) {
        EXPECT_TRUE(Has(log, tread)) << tread;
    }
    EXPECT_TRUE(Has(log, "line 17000 1000 17000 4000 c=255"));  // walking line
    EXPECT_EQ(OpsOf(canvas, "polygon").size(), 1u);
    // The dot of the walking line and the circle of radius 50 at its start.
    EXPECT_TRUE(Has(LogOf(canvas, "ellipse"), "ellipse 17000 1000 50 50 c=255"));

    canvas.clearLog();
    ZukeiData hidden = FixtureStairs();
    hidden.ShowFlg = 0;
    ws.ViewObjNameSw = -1;
    Draw_Zukei(ws, canvas, hidden);
    const auto drawn = Drawn(canvas);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "階段");
    EXPECT_EQ(drawn[0].state.foreColor, 0);  // stairs labels are black
}

TEST_F(FigurePainterTest, LabelsAreYellowOnBlackAndBlackOnAnyOtherBackground) {
    ws.ViewObjNameSw = -1;
    Draw_Zukei(ws, canvas, FixtureLine());
    auto texts = OpsOf(canvas, "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "line");
    EXPECT_EQ(texts[0].state.foreColor, 0);
    EXPECT_EQ(texts[0].state.fontName, "MSゴシック");

    doc.PlanBackColor = 0;
    canvas.clearLog();
    Draw_Zukei(ws, canvas, FixtureLine());
    texts = OpsOf(canvas, "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].state.foreColor, 0x00FFFF);

    canvas.clearLog();
    ws.ViewObjNameSw = 0;
    Draw_Zukei(ws, canvas, FixtureLine());
    EXPECT_TRUE(OpsOf(canvas, "text").empty());
}

TEST_F(FigurePainterTest, ASlopedBoxShowsItsSlopeArrowAndDirection) {
    ZukeiData box = FixtureBox();
    box.Koubai = 1;
    box.TopTakasa = platform::BoundedArray<float>::withBounds(1, 4);
    box.TopTakasa(3) = 500;
    Draw_Zukei(ws, canvas, box);
    EXPECT_EQ(OpsOf(canvas, "polygon").size(), 2u);  // the box and its arrow
    EXPECT_EQ(TextsOf(canvas), (std::vector<std::string>{"Up"}));

    canvas.clearLog();
    box.TopTakasa(3) = 0;
    Draw_Zukei(ws, canvas, box);
    EXPECT_TRUE(TextsOf(canvas).empty());
}

TEST_F(FigurePainterTest, PolylinesAreWideBandsAndTextsAreFitted) {
    Draw_Zukei(ws, canvas, FixturePolyline());
    EXPECT_GE(OpsOf(canvas, "polygon").size(), 3u);  // two pieces and the bend
    canvas.clearLog();
    ZukeiMeasure m;
    Draw_Zukei(ws, canvas, FixtureText(), std::nullopt, std::nullopt, std::nullopt, 0, &m);
    const auto texts = OpsOf(canvas, "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ABC");
    EXPECT_EQ(texts[0].state.foreColor, FixtureTextColor);
    EXPECT_NEAR(m.TextW, 3000, 40);  // fitted to the length of P1P2
}

TEST_F(FigurePainterTest, CountsBeyondTheStoredPointsAndWildSizesDrawWhatThePointsGive) {
    std::vector<ZukeiData> figures;
    for (ZukeiData z : {FixturePen(), FixtureLine(), FixtureDimension(), FixtureText(),
                        FixtureBox(), FixtureCylinder(), FixturePolyline(), FixturePolygon(),
                        FixtureText2(), FixtureBillboard(), FixtureStairs()}) {
        z.PointNum = 500;
        z.OutNum = 300;
        figures.push_back(z);
        z.PointNum = 1;
        z.Size3D.erase();
        z.Takasa.erase();
        z.LineWidth = std::numeric_limits<float>::infinity();
        figures.push_back(z);
        z.PointNum = -4;
        z.X.erase();
        z.Y.erase();
        z.LineWidth = 1e30f;
        figures.push_back(z);
    }
    ZukeiData unknown = FixtureLine();
    unknown.Syu = 77;
    figures.push_back(unknown);
    ws.ViewObjNameSw = -1;
    for (const ZukeiData& z : figures) EXPECT_NO_THROW(Draw_Zukei(ws, canvas, z));
    for (const auto& op : canvas.ops()) EXPECT_LE(op.state.drawWidth, 1000);
}

}  // namespace
}  // namespace plenova::plan
