#include "plan/painter_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plan/fixture_page.h"
#include "plan/paint_test_support.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using namespace testing;
using document::ZukeiData;

// A 1000-pixel surface at 96 dpi over 10000 plan units, Y up: one pixel is 10 units, one
// typographic point 13.33 units; snap distance 40, grip 30 and 15.
struct HelperTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    RecordingCanvas canvas{1000, 1000, 96};
    void SetUp() override {
        SetPlanScale(ws, canvas);
        canvas.clearLog();
    }
};

TEST_F(HelperTest, AttributeSettersWriteOnlyWhatIsGivenAndDiffers) {
    Set_PicColor(canvas, std::nullopt, std::nullopt);
    Set_PicDrawStyle(canvas, std::nullopt, std::nullopt);
    Set_FillStyleColor(canvas, std::nullopt, std::nullopt);
    EXPECT_TRUE(canvas.log().empty());

    Set_PicColor(canvas, 255, 65280);
    Set_PicColor(canvas, 255, 65280);
    Set_PicDrawStyle(canvas, platform::DrawStyle::Dot, 3);
    Set_FillStyleColor(canvas, platform::FillStyle::Solid, 65280);
    EXPECT_EQ(canvas.log(), (std::vector<std::string>{"foreColor 255", "fillColor 65280",
                                                      "drawStyle 2", "drawWidth 3",
                                                      "fillStyle 0"}));
}

TEST_F(HelperTest, APointMarkIsABlackRingOfTheGripSizeAroundACentreInTheMarkColour) {
    canvas.setFillStyle(platform::FillStyle::Transparent);
    struct Case {
        Color given, shown;
    };
    for (const Case& k : {Case{-1, kPointMarkColor}, Case{0x00FF00, 0x00FF00}}) {
        canvas.clearLog();
        Draw_PointMark(ws, canvas, 500, 600, k.given);
        const auto discs = OpsOf(canvas, "ellipse");
        ASSERT_EQ(discs.size(), 2u);
        // The outer disc: 3 pixels (the grip size) in radius, black inside, outlined in the
        // mark colour.
        EXPECT_EQ(discs[0].str(), "ellipse 500 600 30 30 c=" + std::to_string(k.shown));
        EXPECT_EQ(discs[0].state.fillStyle, platform::FillStyle::Solid);
        EXPECT_EQ(discs[0].state.fillColor, 0);
        // The centre: half the grip size, filled in the mark colour.
        EXPECT_EQ(discs[1].args[2], 15);
        EXPECT_EQ(discs[1].state.fillColor, k.shown);
        // The fill style comes back; the colours stay as set.
        EXPECT_EQ(canvas.fillStyle(), platform::FillStyle::Transparent);
        EXPECT_EQ(canvas.foreColor(), k.shown);
        EXPECT_EQ(canvas.fillColor(), k.shown);
    }
}

TEST_F(HelperTest, ASquareMarkIsTwoPointsEachWayOutlinedInBlack) {
    canvas.setDrawStyle(platform::DrawStyle::Dot);
    canvas.setFillStyle(platform::FillStyle::Transparent);
    canvas.clearLog();
    Draw_CenterMark(canvas, 500, 600, 0xE0E0EE);
    const auto squares = OpsOf(canvas, "rect");
    ASSERT_EQ(squares.size(), 1u);
    const double e = 2 * 96.0 / 72 * 10;  // 2 points in plan units
    EXPECT_NEAR(squares[0].args[0], 500 - e, 1e-9);
    EXPECT_NEAR(squares[0].args[1], 600 - e, 1e-9);
    EXPECT_NEAR(squares[0].args[2], 500 + e, 1e-9);
    EXPECT_NEAR(squares[0].args[3], 600 + e, 1e-9);
    EXPECT_EQ(squares[0].color, 0);
    EXPECT_EQ(squares[0].state.fillStyle, platform::FillStyle::Solid);
    EXPECT_EQ(squares[0].state.fillColor, 0xE0E0EE);
    EXPECT_EQ(squares[0].state.drawStyle, platform::DrawStyle::Solid);
    EXPECT_EQ(squares[0].state.drawWidth, 1);
    EXPECT_EQ(canvas.drawStyle(), platform::DrawStyle::Dot);
    EXPECT_EQ(canvas.fillStyle(), platform::FillStyle::Transparent);
}

TEST_F(HelperTest, NumberBadgesAreWhiteBoldTextOnABoxOrAnEllipse) {
    canvas.setForeColor(255);
    canvas.setFontItalic(true);
    canvas.clearLog();
    Draw_NumberMark(canvas, 1000, 2000, "P1", false, 0x800000);
    // "P1" at 10 points: one cell of 13.33 pixels wide, as high; 133.3 and −133.3 plan units.
    const double tw = 10 * 96.0 / 72 * 10, th = -tw, a = std::fabs(0.3 * th);
    const auto box = OpsOf(canvas, "filledRect");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_NEAR(box[0].args[0], 1000 - a, 1e-9);
    EXPECT_NEAR(box[0].args[1], 2000 + a, 1e-9);
    EXPECT_NEAR(box[0].args[2], 1000 - a + tw + 2 * a, 1e-9);
    EXPECT_NEAR(box[0].args[3], 2000 + a + th - 2 * a, 1e-9);  // down the page
    EXPECT_EQ(box[0].color, 0x800000);
    const auto text = OpsOf(canvas, "text");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].str(), "text 1000 2000 a=0 'P1'");
    EXPECT_EQ(text[0].state.foreColor, 0xFFFFFF);
    EXPECT_TRUE(text[0].state.fontBold);
    EXPECT_FALSE(text[0].state.fontItalic);
    EXPECT_EQ(text[0].state.fontSize, 10);
    // Afterwards: transparent fill, the fore colour and italic state of before, bold off.
    EXPECT_EQ(canvas.fillStyle(), platform::FillStyle::Transparent);
    EXPECT_EQ(canvas.foreColor(), 255);
    EXPECT_TRUE(canvas.fontItalic());
    EXPECT_FALSE(canvas.fontBold());

    canvas.clearLog();
    Draw_NumberMark(canvas, 1000, 2000, "P1", true, 0x800000);
    const auto ellipse = OpsOf(canvas, "ellipse");
    ASSERT_EQ(ellipse.size(), 1u);
    // Horizontal radius 0.8 of the text width, aspect |th / tw| = 1 here.
    EXPECT_NEAR(ellipse[0].args[2], 0.8 * tw, 1e-9);
    EXPECT_NEAR(ellipse[0].args[3], 0.8 * tw, 1e-9);
    EXPECT_EQ(ellipse[0].color, 0xFFFFFF);
    EXPECT_EQ(ellipse[0].state.fillColor, 0x800000);
    const auto centred = OpsOf(canvas, "text");
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_NEAR(centred[0].args[0], 1000 - tw / 2, 1e-9);
    EXPECT_NEAR(centred[0].args[1], 2000 - th / 2, 1e-9);
}

TEST_F(HelperTest, TheBasePointCrossIsBlackAndWideUnderAThinYellowCross) {
    ws.ZoomPer = 50;  // arm 2·h with h = SnapDist·ZoomPer/100 = 20
    Draw_BasePointMark(ws, canvas, 2500, 2500);
    const auto lines = OpsOf(canvas, "line");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].str(), "line 2460 2500 2540 2500 c=0");
    EXPECT_EQ(lines[1].str(), "line 2500 2460 2500 2540 c=0");
    EXPECT_EQ(lines[0].state.drawWidth, 4);
    EXPECT_EQ(lines[2].str(), "line 2460 2500 2540 2500 c=" + std::to_string(0x00FFFF));
    EXPECT_EQ(lines[3].state.drawWidth, 1);
}

TEST_F(HelperTest, NameLabelsRunCentredAlongTheTopOfTheExtentOnlyWhileNamesAreShown) {
    const ZukeiData box = MakeFigure(ZukeiData::SyuBox, {{1000, 1000}, {3000, 1000}, {3000, 2000}});
    Draw_LabelText(ws, canvas, "AB", box.X, box.Y, box.PointNum, 255);
    EXPECT_TRUE(canvas.log().empty());

    ws.ViewObjNameSw = -1;
    Draw_LabelText(ws, canvas, "AB", box.X, box.Y, box.PointNum, 255);
    const auto text = OpsOf(canvas, "text");
    ASSERT_EQ(text.size(), 1u);
    const double w = 10 * 96.0 / 72 * 10;  // "AB": two half cells at 10 points
    EXPECT_NEAR(text[0].args[0], 2000 - w / 2, 1e-9);
    EXPECT_EQ(text[0].args[1], 2000);  // its top on the top edge
    EXPECT_EQ(text[0].state.fontName, kLabelFontName);
    EXPECT_EQ(text[0].state.fontSize, 10);
    EXPECT_EQ(text[0].state.foreColor, 255);
}

TEST_F(HelperTest, TheSlopeArrowSaysUpOrDownBesideItsRightSideAndNothingOnTheLevel) {
    platform::BoundedArray<float> x, y;
    x.redim(1, 2);
    y.redim(1, 2);
    x(1) = 1000;
    y(1) = 1000;
    x(2) = 5000;
    y(2) = 1000;
    struct Case {
        double h1, h2;
        std::vector<std::string> texts;
    };
    for (const Case& k : {Case{0, 0, {}}, Case{0, 300, {"Up"}}, Case{300, 0, {"Down"}}}) {
        canvas.clearLog();
        Draw_KoubaiArrow(ws, canvas, x, y, k.h1, k.h2);
        EXPECT_EQ(OpsOf(canvas, "polygon").size(), 1u);
        EXPECT_EQ(TextsOf(canvas), k.texts);
        for (const auto& t : OpsOf(canvas, "text")) {
            // Along the line SnapDist to the right, from P2 towards P1.
            EXPECT_EQ(t.args[2], 180);
            EXPECT_LT(t.args[1], 1000 - 40 + 1e-9);
        }
    }
    // Coincident points: no arrow at all.
    canvas.clearLog();
    x(2) = 1000;
    Draw_KoubaiArrow(ws, canvas, x, y, 0, 300);
    EXPECT_TRUE(canvas.drawLog().empty());
}

TEST_F(HelperTest, MeasuringATextFigureMovesItsSecondPointToTheEndOfItsBaseline) {
    ZukeiData text = FixtureText();  // "ABC" from (1000, 8000) towards (4000, 8000)
    text.FontSize = 10;
    const double cell = 10 * 96.0 / 72 * 10;
    ASSERT_TRUE(Set_TextBaseline(ws, canvas, text));
    EXPECT_NEAR(text.X(2), 1000 + 1.5 * cell, 1e-3);
    EXPECT_EQ(text.Y(2), 8000);
    const float shortEnd = text.X(2);
    text.Name = "ABCDEF";
    ASSERT_TRUE(Set_TextBaseline(ws, canvas, text));
    EXPECT_GT(text.X(2), shortEnd);

    // The far corners lie one line height per line beyond the baseline.
    text.Name = "AB\r\nCD";
    const TextBaseline b = Get_TextWH(ws, canvas, text);
    ASSERT_TRUE(b.measured);
    EXPECT_NEAR(b.y3, 8000 - 2 * cell, 1e-3);
    EXPECT_NEAR(b.y4, 8000 - 2 * cell, 1e-3);
    EXPECT_EQ(b.x4, 1000);

    // An empty text leaves the figure as it was.
    text.Name.clear();
    const ZukeiData before = text;
    EXPECT_FALSE(Set_TextBaseline(ws, canvas, text));
    EXPECT_EQ(text, before);
}

}  // namespace
}  // namespace plenova::plan
