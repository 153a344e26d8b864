#include "properties/setters.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/recording_canvas.h"
#include "property_fixture.h"

namespace plenova::properties {
namespace {

using document::ZukeiData;
using testing::PropertyTest;

using SetterTest = PropertyTest;

TEST_F(SetterTest, ColourReachesEveryKindThatCarriesIt) {
    ZukeiData text;
    text.Syu = ZukeiData::SyuText;
    points(text, {{0, 0}, {10, 0}});
    const int16_t t = addFigure(text);
    const int16_t b = addBox(0, 0, 10, 10), s = addScaffold(0, 0, {0, 1700});
    const int16_t k = addEnclosure(0, 3000), m = addMachine(3), pen = addPen();
    select({t, b, s, k, m, pen});
    const std::vector<uint8_t> before = bytes();
    page().GroundTexFlg = -1;  // rendered
    Set_PropertyColor(env, 0, -1, 0, 0, 0, 0x00AA00, -1, -1);
    EXPECT_EQ(figureAt(t).TextWakuCr, 0x00AA00);  // a text's line colour is its frame
    EXPECT_EQ(figureAt(b).LineCr, 0x00AA00);
    EXPECT_EQ(page().As(1).LineCr, 0x00AA00);
    EXPECT_EQ(page().Kk(1).LineCr, 0x00AA00);
    EXPECT_EQ(page().Mc(1).LineCr, 0x00AA00);
    EXPECT_EQ(page().GroundTexFlg, 0);  // pens are drawn into the ground texture
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(repaints, 1);
    expectUndoRestores(before);
}

TEST_F(SetterTest, PatternsAndWidths) {
    const int16_t k = addEnclosure(0, 3000, 3), b = addBox(0, 0, 2000, 1000);
    ZukeiData stairs;
    stairs.Syu = ZukeiData::SyuStairs;
    points(stairs, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    stairs.SizeNum = 4;
    stairs.Size3D = document::BoundedArray<float>::withBounds(1, 4);
    stairs.Size3D(1) = 12;  // steps
    const int16_t st = addFigure(stairs);
    const int16_t p = addPolyline({0, 0}), l = addLine(0, 0, 1000, 0);
    figureAt(b).Size3D(1) = 2000;
    select({k, b, st, p, l});
    Set_PropertyColor(env, 0, 0, 0, -1, 0, -1, 0, -1);
    EXPECT_EQ(page().Kk(1).PaintStyle, 1);  // enclosures store 0 as 1
    EXPECT_EQ(figureAt(b).PaintStyle, 0);
    ws.input.Cur.CurPenWidth = 40;
    Set_PropertyColor(env, 0, 0, 0, 0, -1, -1, -1, -1);
    for (int16_t f : {b, st, p, l}) EXPECT_FLOAT_EQ(figureAt(f).LineWidth, 40) << f;
    EXPECT_FLOAT_EQ(figureAt(p).Size3D(1), 40);
    EXPECT_FLOAT_EQ(figureAt(b).Size3D(1), 2000);  // its side length
    EXPECT_FLOAT_EQ(figureAt(st).Size3D(1), 12);   // its steps
    EXPECT_GT(figureAt(l).OutNum, 0);
}

// The pen width on every kind of figure: the line width of each, the first 3D size only of a
// polyline, whose width it is. A line's and a dimension line's first size is their section's
// (a pipe's diameter, an H section's height), the others' a dimension of their own.
TEST_F(SetterTest, PenWidthLeavesTheSectionSizesOfLines) {
    const struct Case {
        const char* what;
        std::function<int16_t()> add;
        float size1;  // the first 3D size after the pen width 400
    } cases[] = {
        {"line, box section",
         [&] { return addLine(0, 0, 1000, 0, ZukeiData::ShapeBar); }, 200},
        {"line, pipe", [&] { return addLine(0, 0, 1000, 0, ZukeiData::ShapeRound); }, 200},
        {"line, H section", [&] { return addLine(0, 0, 1000, 0, ZukeiData::ShapeHBeam); }, 200},
        {"dimension line",
         [&] {
             const int16_t n = addLine(0, 0, 1000, 0, ZukeiData::ShapeBar);
             figureAt(n).Syu = ZukeiData::SyuDimension;
             return n;
         },
         200},
        {"polyline", [&] { return addPolyline({0, 0}); }, 400},
        {"box", [&] { return addBox(0, 0, 2000, 1000); }, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int16_t n = c.add();
        figureAt(n).Size3D(1) = 200;
        figureAt(n).Size3D(2) = 300;
        select({n});
        ws.input.Cur.CurPenWidth = 400;
        Set_PropertyColor(env, 0, 0, 0, 0, -1, -1, -1, -1);
        const ZukeiData& f = figureAt(n);
        EXPECT_FLOAT_EQ(f.LineWidth, 400);
        EXPECT_FLOAT_EQ(f.Size3D(1), c.size1);
        EXPECT_FLOAT_EQ(f.Size3D(2), 300);
    }
}

TEST_F(SetterTest, ArrowsAndDimensions) {
    const int16_t a = addLine(0, 0, 1000, 0), b = addLine(0, 0, 1000, 0);
    figureAt(b).YaSyu = 3;
    figureAt(b).YaSize = 300;
    select({a, b});
    Set_PropertyYa(env, -1, 500, 9);
    EXPECT_FLOAT_EQ(figureAt(a).YaSize, 0);  // no arrows: nothing changes
    EXPECT_FLOAT_EQ(figureAt(b).YaSize, 500);
    ws.input.InpSettei.YaSize = 700;
    Set_PropertyYa(env, 2, -1, 1);
    EXPECT_EQ(figureAt(a).YaSyu, 2);
    EXPECT_FLOAT_EQ(figureAt(a).YaSize, 700);  // a line without arrows takes the default size
    EXPECT_FLOAT_EQ(figureAt(b).YaSize, 500);
    EXPECT_EQ(figureAt(a).Syu, ZukeiData::SyuDimension);
}

TEST_F(SetterTest, FontsOnlyForTexts) {
    select({addBox(0, 0, 10, 10)});
    Set_PropertyFont(env, -1, 2, 0, 0, 0, 0);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(repaints, 0);
    ZukeiData text;
    text.Syu = ZukeiData::SyuText;
    text.FontSize = 9;
    points(text, {{0, 0}, {10, 0}});
    select({addFigure(text)});
    Set_PropertyFont(env, 0, 1, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(page().Zu(2).FontSize, 10);
    EXPECT_EQ(undoSteps(), 1);
}

// A font, size or frame chosen for the selected text on the tool band measures it again: its
// second point and the frame the plan draws it in, which the 3D view and the export read.
TEST_F(SetterTest, AFontChangeMeasuresTheTextsFrame) {
    platform::RecordingCanvas surface{1000, 1000, 96};
    surface.setScale(0, 10000, 10000, 0);
    env.surface = &surface;
    ZukeiData text;
    text.Syu = ZukeiData::SyuText;
    text.Name = "ABC";
    text.FontSize = 10;
    points(text, {{1000, 5000}, {1010, 5000}});
    const int16_t t = addFigure(text);
    select({t});
    Set_PropertyFont(env, 0, 1, 0, 0, 0, 0);  // one point larger
    const ZukeiData& z = figureAt(t);
    EXPECT_GT(z.TextH, 0);
    EXPECT_NEAR(z.TextW, z.X(2) - z.X(1), 1);  // as long as its measured baseline
    EXPECT_GT(z.TextW, 10);
    const float w = z.TextW, h = z.TextH;
    Set_PropertyFont(env, 0, 1, 0, 0, 0, 0);
    EXPECT_GT(figureAt(t).TextW, w);
    EXPECT_GT(figureAt(t).TextH, h);
    // A frame chosen alone keeps the measure.
    ws.input.InpSettei.TextWaku = 1;
    Set_PropertyFont(env, 0, 0, 0, 0, 0, -1);
    EXPECT_EQ(figureAt(t).TextWaku, 1);
    EXPECT_GT(figureAt(t).TextH, h);
}

TEST_F(SetterTest, ANamedMachineAsksBeforeTakingTheModelName) {
    document::TCraneSpec model;
    model.KisyuName = "JCC-V720";
    doc.Catalogue.TCraneList.append(model);
    doc.Catalogue.TCraneNum = 1;
    const int16_t named = addMachine(3, "クレーンA"), plain = addMachine(3);
    select({named, plain});
    ws.input.InpSettei.Syubetsu = 1;
    ws.input.InpSettei.Kisyu = 1;
    ui.messageAnswers.push_back(platform::MsgAnswer::No);
    Set_PropertyMac(env, -1, -1, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0],
              "機種が変更されました。\r\r元の名称:『クレーンA』\r　から\r新規名称:『TC(JCC-V720)』"
              "\r　に、変更しますか?");
    EXPECT_EQ(ui.log[0].title, "機種変更　名称確認");
    EXPECT_EQ(page().Mc(1).Name, "クレーンA");
    EXPECT_EQ(page().Mc(1).Syubetsu, 1);
    EXPECT_EQ(page().Mc(1).Kisyu, 1);
    EXPECT_EQ(page().Mc(2).Name, "TC(JCC-V720)");
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(Get_InpMac_Name(doc.Catalogue, 1, 2), "");  // outside the catalogue
}

TEST_F(SetterTest, SizesOfTheSelectedFigures) {
    const int16_t b = addBox(0, 0, 2000, 1000);
    select({b});
    Tool_SizeSet(ws, 3000, -9999);
    EXPECT_NEAR(
        std::hypot(figureAt(b).X(2) - figureAt(b).X(1), figureAt(b).Y(2) - figureAt(b).Y(1)), 3000,
        0.01);
    EXPECT_EQ(doc.DocModified, -1);
}

// The size band's length on a selected line: P2 that far from P1 along the line; a negative
// length turns the line round (the next length follows it); 0 keeps it.
TEST_F(SetterTest, LengthsOfASelectedLine) {
    const int16_t l = addLine(1000, 1000, 4000, 5000);
    select({l});
    struct Case {
        float length;
        double x2, y2;
    };
    for (const Case& c : {Case{-1000, 400, 200}, Case{0, 400, 200}, Case{2000, -200, -600}}) {
        SCOPED_TRACE(c.length);
        Tool_SizeSet(ws, c.length, -9999);
        EXPECT_NEAR(figureAt(l).X(1), 1000, 0.01);
        EXPECT_NEAR(figureAt(l).Y(1), 1000, 0.01);
        EXPECT_NEAR(figureAt(l).X(2), c.x2, 0.01);
        EXPECT_NEAR(figureAt(l).Y(2), c.y2, 0.01);
    }
}

}  // namespace
}  // namespace plenova::properties
