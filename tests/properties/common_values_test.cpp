/*
 * Checks how the settings of several selected objects merge into one set of dialog values.
 * SettingKind first picks a kind word from the request, the current tool and a summary of the
 * selection; CollectCommonValues then gathers values under that kind, marking a value mixed where
 * the objects disagree; LevelCaption turns the result into a line of text. Tests with objects
 * build figures, select them and run the first two steps through collect(). Tests with an empty
 * selection call CollectCommonValues with a fixed kind and read the input defaults in
 * ws.input.InpSettei.
 */
#include "properties/common_values.h"

#include <gtest/gtest.h>

#include "property_fixture.h"

namespace plenova::properties {
namespace {

using document::ZukeiData;
using testing::PropertyTest;

struct CollectTest : PropertyTest {
    // Reads the selection at the moment of the call, so select() has to run first. The same
    // levelSyu goes to both steps: it influences the kind and which objects count. The font name
    // and size at the end are what a figure without a font reports.
    CommonValues collect(const std::string& levelSyu = "", int16_t linesAll = 0) {
        const std::string kind = SettingKind(ws, plan::SelectObjExists(ws), levelSyu);
        return CollectCommonValues(ws, kind, levelSyu, linesAll, "ＭＳ 明朝", 11);
    }
};

TEST(SettingKind, FollowsTheRequestTheToolAndTheSelection) {
    document::Document doc = document::NewDocument();
    plan::Workspace ws(doc);
    // Flags are set with -1, and members left out of the braces keep their defaults. The last two
    // rows show the limit of a request: "Box" wins over a mixed selection of a line and a box, but
    // a selection of polygons alone stays "Polygon".
    struct Case {
        const char* mode;
        plan::SelectSummary s;
        const char* levelSyu;
        const char* kind;
    } cases[] = {
        {"Mark", {.OnlySw = -1, .PenSw = -1}, "", "Pen"},
        {"Mark", {.OnlySw = -1, .BoxCircleSw = -1, .PoliSw = -1}, "", "Polygon"},
        {"Mark", {.OnlySw = -1, .BoxCircleSw = -1, .BoxSw = -1, .PoliSw = -1}, "", "Box"},
        {"Mark", {.OnlySw = -1, .McTCSw = -1}, "", "T_Crane"},
        {"Mark", {.OnlySw = -1, .McRCSw = -1, .McSw = -1}, "", "R_Crane"},
        {"Mark", {.OnlySw = -1, .McSw = -1}, "", "Machine"},
        {"Mark", {.OnlySw = -1, .McTCSw = -1, .McSw = -1}, "", "Mac"},
        {"Mark", {.OnlySw = -1, .RitsumenSw = -1}, "", "Ritsumen"},
        {"Mark", {.LineSw = -1, .GateSw = -1}, "", "OnlyLineAndW"},
        {"Mark", {.AshibaSw = -1, .GateSw = -1}, "", "OnlyLine"},
        {"Mark", {.LineSw = -1, .BoxSw = -1}, "", "Object"},
        {"Mark", {}, "", "Mac"},   // nothing selected
        {"Line", {}, "", "Line"},  // a creation tool names the kind
        {"Mark", {.LineSw = -1, .BoxSw = -1}, "Box", "Box"},
        {"Mark", {.OnlySw = -1, .BoxCircleSw = -1, .PoliSw = -1}, "Box", "Polygon"},
    };
    for (const Case& c : cases) {
        ws.input.SetMode = c.mode;
        EXPECT_EQ(SettingKind(ws, c.s, c.levelSyu), c.kind) << c.mode << " " << c.levelSyu;
    }
}

TEST_F(CollectTest, APenThenABoxTakesTheBoxFillAndComparesTheLineColour) {
    const int16_t pen = addPen(0x123456), box = addBox(0, 0, 1000, 1000, 0, 0, 0, 0, 3000, 255);
    figureAt(box).PaintStyle = 3;
    figureAt(box).LineWidth = 5;  // as the pen's
    select({pen, box});
    const CommonValues c = collect();
    EXPECT_EQ(c.Kind, "Object");
    // Comparing with a braced pair checks the value and its state together; the 0 means the value
    // is common.
    EXPECT_EQ(c.PaintCr, (DialogValue<int32_t>{255, 0}));
    EXPECT_EQ(c.PaintStyle, (DialogValue<int16_t>{3, 0}));
    EXPECT_TRUE(c.LineCr.mixed());
    EXPECT_FALSE(c.LineWidth.mixed());
}

// Lines and polylines compare their fill with what the walk holds: after a pen (which has no
// fill) it reads as mixed; their line width takes over from the pen's marker as the box's does.
TEST_F(CollectTest, APenThenALineOrPolylineLeavesTheFillMixed) {
    for (bool polyline : {false, true}) {
        SCOPED_TRACE(polyline ? "polyline" : "line");
        const int16_t pen = addPen(0x123456);
        const int16_t other = polyline ? addPolyline({0, 0}) : addLine(0, 0, 1000, 0);
        figureAt(other).PaintCr = 255;
        figureAt(other).PaintStyle = 0;
        select({pen, other});
        const CommonValues c = collect();
        EXPECT_TRUE(c.PaintCr.mixed());
        // The same figure selected alone reads as a common 255, so the mixed result above comes
        // from the pen walked before it.
        select({other});
        EXPECT_EQ(collect().PaintCr, (DialogValue<int32_t>{255, 0}));
    }
}

TEST_F(CollectTest, TwoBoxesWithEqualLevelsAndDifferentColours) {
    // Both boxes get the same floors and levels, 1 with 0 and 2 with 100. Only place and colour
    // differ, and the single colour argument shows up as a difference in line and fill alike.
    const int16_t a = addBox(0, 0, 1000, 1000, 0, 1, 0, 2, 100, 255);
    const int16_t b = addBox(5000, 0, 1000, 1000, 0, 1, 0, 2, 100, 0xFF0000);
    select({a, b});
    const CommonValues c = collect();
    EXPECT_EQ(c.Kind, "Box");
    for (const auto* k : {&c.Kai1, &c.Kai2}) EXPECT_FALSE(k->mixed());
    for (const auto* l : {&c.Lvl1, &c.Lvl2}) EXPECT_FALSE(l->mixed());
    EXPECT_EQ(c.Kai2.Value, 2);
    EXPECT_TRUE(c.LineCr.mixed());
    EXPECT_TRUE(c.PaintCr.mixed());
    EXPECT_EQ(c.SizeX, (DialogValue<float>{1000, 0}));
    EXPECT_TRUE(c.PlainBox);
    EXPECT_FALSE(c.SlopedBox);
}

TEST_F(CollectTest, ABillboardWalkedFirstUnderBoxDoesNotCountForCategoryAndName) {
    ZukeiData bill;
    bill.Syu = ZukeiData::SyuBillboard;
    bill.Name = "看板";
    points(bill, {{0, 0}, {100, 0}});
    levels(bill, {{0, 0}, {0, 100}});
    const int16_t bb = addFigure(bill);
    const int16_t box = addBox(0, 0, 1000, 1000);
    figureAt(box).Name = "基礎";
    select({bb, box});
    // If the billboard counted, its name would disagree with the box's and Name would read as
    // mixed.
    const CommonValues c = collect("Box");
    EXPECT_EQ(c.Name, (DialogValue<std::string>{"基礎", 0}));
    EXPECT_EQ(c.LastObjNo, box);
}

TEST_F(CollectTest, PolylineVertexLevelsAndTheEditedVertex) {
    const int16_t p = addPolyline({100, 100, 250});
    // One figure is enough for a mixed value here: its own vertices lie at 100, 100 and 250.
    select({p});
    EXPECT_TRUE(collect().Lvl1.mixed());
    ws.input.EditObjPointNo = 2;
    // A single polyline whose vertex is being edited is not walked...
    const CommonValues skipped = collect();
    // The level stays at its initial 0 instead of the first vertex's 100, which tells a skipped
    // polyline from one that was read.
    EXPECT_FALSE(skipped.Lvl1.mixed());
    EXPECT_FLOAT_EQ(skipped.Lvl1.Value, 0);
    // ...unless the whole polyline is asked for.
    EXPECT_TRUE(collect("", -1).Lvl1.mixed());
}

TEST_F(CollectTest, CollectingOnlyReads) {
    // A box of an older document with two level entries and a line without a font.
    const int16_t box = addBox(0, 0, 1000, 1000, 0, 1, 0, 2, 500);
    levels(figureAt(box), {{1, 0}, {2, 500}});
    const int16_t line = addLine(0, 0, 1000, 0);
    figureAt(line).FontName.clear();
    select({box, line});
    // Taken after the figures have been altered, so the later comparisons cover the collecting
    // alone.
    const std::vector<uint8_t> before = bytes();
    const CommonValues c = collect("Box");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(c.Kai2.Value, 2);
    // The fallback font and size appear in the result, while the line's own name must stay empty;
    // writing the default into the figure would change the bytes compared below.
    const CommonValues l = collect("Line");
    EXPECT_EQ(l.FontName.Value, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(l.FontSize.Value, 11);
    EXPECT_EQ(bytes(), before);
}

TEST_F(CollectTest, LineShapesAndSections) {
    const int16_t a = addLine(0, 0, 1000, 0, 30), b = addLine(0, 0, 2000, 0, 30);
    for (int16_t p : {a, b}) {
        figureAt(p).SizeNum = 6;
        // The array has to reach index 6 before elements 5 and 6 can be written. Element 5 is read
        // back as Tf, 12 in both lines, and element 6 as Tw, 8 against 9.
        figureAt(p).Size3D.redimPreserve(6);
        figureAt(p).Size3D(5) = 12;
        figureAt(p).Size3D(6) = p == a ? 8 : 9;
    }
    select({a, b});
    CommonValues c = collect();
    EXPECT_EQ(c.Shape, (DialogValue<int16_t>{2, 0}));
    EXPECT_FALSE(c.Tf.mixed());
    EXPECT_TRUE(c.Tw.mixed());
    EXPECT_TRUE(c.Nagasa.mixed());
    // Only the shape of b changes. Tf turns mixed although both lines still hold 12, because a
    // section size is not compared as common across different shapes.
    figureAt(b).Keijo3D = 20;
    c = collect();
    EXPECT_TRUE(c.Shape.mixed());
    EXPECT_TRUE(c.Tf.mixed());
}

TEST_F(CollectTest, EmptySelectionTakesTheInputDefaults) {
    ws.input.InpSettei.GtKai = 2;
    ws.input.InpSettei.GtLvl = 50;
    ws.input.InpSettei.GateTakasa = 6000;
    CommonValues c = CollectCommonValues(ws, "Gate", "", 0, "", 9);
    EXPECT_EQ(c.Kai1.Value, 2);
    EXPECT_FLOAT_EQ(c.Lvl1.Value, 50);
    EXPECT_FLOAT_EQ(c.HH.Value, 6000);
    EXPECT_FLOAT_EQ(c.LineWidth.Value, 200);
    // With LineWidth at 0 the width is taken from PenWidth, hence 35.
    ws.input.InpSettei.LineWidth = 0;
    ws.input.InpSettei.PenWidth = 35;
    c = CollectCommonValues(ws, "Line", "", 0, "", 9);
    EXPECT_FLOAT_EQ(c.LineWidth.Value, 35);
    EXPECT_FLOAT_EQ(c.Lvl1.Value, 1000);
}

TEST_F(CollectTest, Captions) {
    const int16_t a = addLine(0, 0, 1000, 0, 10, 2, 150, 2, 0);
    // The first ends agree on floor 2 and 150, the second ends lie on floors 2 and 1.
    const int16_t b = addLine(0, 0, 1000, 0, 10, 2, 150, 1, 0);
    select({a, b});
    // The second levels differ: only the first is written.
    EXPECT_EQ(LevelCaption(ws, collect()), "P1:2FL(3500)+150(mm) , P2: , □:100×200(mm)");

    const int16_t g = addGate(0);
    // ObjList gives the gate's index in its own array. A floor number without an entry in the
    // level list is captioned as G.L. instead of failing.
    page().Gt(page().ObjList(g).No).Kai = 9;  // beyond the level list
    select({g});
    EXPECT_EQ(LevelCaption(ws, collect()),
              "設置レベル:G.L.+0(mm) , 高さ:5000(mm) , パネル幅:450(mm)");

    const int16_t box = addBox(0, 0, 10, 10), line = addLine(0, 0, 10, 0);
    select({box, line});
    EXPECT_EQ(LevelCaption(ws, collect()), "");  // "Object" has no caption
}

// The text caption carries no level text: its label, then how the text is shown (only outside
// the elevation mode and while the display mode is common).
TEST_F(CollectTest, TheTextCaptionTellsHowTheTextIsShownWithoutALevel) {
    // A floor and a level are set so that they would show up if the caption used them. Nothing is
    // selected, so the values come from these defaults.
    ws.input.InpSettei.TextKai = 2;
    ws.input.InpSettei.TextLvl = 150;
    const struct {
        uint8_t text3D;
        int16_t ritsumenMode;
        const char* caption;
    } cases[] = {
        {0, 0, "テキストレベル: , 平面に表示。"},
        {1, 0, "テキストレベル: , 垂直に立てて表示。常に正面を向く。"},
        {2, 0, "テキストレベル: , 垂直に立てて表示。"},
        {3, 0, "テキストレベル:"},
        {1, -1, "テキスト水平位置:"},
    };
    for (const auto& c : cases) {
        ws.input.InpSettei.Text3D = c.text3D;
        // In the last row the elevation mode takes precedence: Text3D is 1 as in the second row,
        // yet only the other label is written.
        ws.RitsumenMode = c.ritsumenMode;
        EXPECT_EQ(LevelCaption(ws, CollectCommonValues(ws, "Text", "", 0, "", 9)), c.caption)
            << int(c.text3D) << " " << c.ritsumenMode;
    }
    ws.RitsumenMode = 0;
}

}  // namespace
}  // namespace plenova::properties
