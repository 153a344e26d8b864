// The creation tools driven through the plan input with scripted clicks on the fixed view of
// the input fixture (1 pixel = 10 mm, SnapDist 40 mm). The clicks stay in the empty part of
// the fixture page (x 3000..7500, y 3500..7000) unless a test aims at an object.

#include "plan/create/creation_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/binary_io.h"
#include "plan/input/input_fixture.h"
#include "platform/recording_canvas.h"
#include "shell/tool_catalogue.h"

namespace plenova::plan::create {
namespace {

using document::MachineData;
using document::ZukeiData;
using input::testing::InputTest;
using input::testing::UnmarkedPageBytes;
using platform::MouseAction;
namespace P = platform;

// The creation tools' dialogs and actions played by the test's functions: one left unset
// confirms the proposal as it stands (no text and no real size entered, no scaffold editor).
class ScriptedPorts : public CreationPorts {
  public:
    std::function<std::optional<TextEntry>(const TextEntry&)> text;
    std::function<bool(StairsValues&)> stairs;
    std::function<bool(document::AshibaData&)> scaffold;
    std::function<void(double)> rescale;
    std::function<void(const std::string&, int32_t)> apply;
    std::function<void(float, float, float, float, const std::string&)> newSheet;
    std::function<void(const std::string&)> entered;
    std::function<void()> colorTools;
    std::function<void(int32_t, const std::string&)> colorIcon;
    std::function<void()> textSettingsShown;
    std::function<void()> sheetOpened;
    std::vector<double> measured;  // the lengths proposed in the real-size entry
    std::deque<std::optional<double>> lengths;  // the real sizes entered, in turn

    std::optional<double> realLength(double length) override {
        measured.push_back(length);
        if (lengths.empty()) return std::nullopt;
        const std::optional<double> entered = lengths.front();
        lengths.pop_front();
        return entered;
    }
    std::optional<TextEntry> textDialog(const TextEntry& proposal) override {
        return text ? text(proposal) : std::nullopt;
    }
    bool stairsDialog(StairsValues& v) override { return !stairs || stairs(v); }
    std::optional<bool> scaffoldEditor(document::AshibaData& a, EditorPlace) override {
        if (!scaffold) return std::nullopt;
        return scaffold(a);
    }
    void rescalePage(double r) override {
        if (rescale) rescale(r);
    }
    void applyColor(const std::string& target, int32_t color) override {
        if (apply) apply(target, color);
    }
    void newElevationSheet(float x1, float y1, float x2, float y2,
                           const std::string& name) override {
        if (newSheet) newSheet(x1, y1, x2, y2, name);
    }
    void textEntered(const std::string& t) override {
        if (entered) entered(t);
    }
    void colorToolsChanged() override {
        if (colorTools) colorTools();
    }
    void setColorToolIcon(int32_t color, const std::string& tool) override {
        if (colorIcon) colorIcon(color, tool);
    }
    void textSettings() override {
        if (textSettingsShown) textSettingsShown();
    }
    void openElevationSheet() override {
        if (sheetOpened) sheetOpened();
    }
};

struct CreateTest : InputTest {
    CreationState state;
    ScriptedPorts cports;
    P::ToolModel tools;

    CreateTest() {
        shell::FillMainToolModel(tools);
        ports.toolModel = &tools;
        InstallCreationTools(in, state, cports);
        ws.input.InpSettei.MarumeMode = input::kRoundFree;
    }
    document::PageData& page() { return doc.curPage(); }
    void use(const std::string& tool) { in.Menu_Input("SetMode_" + tool); }
    // The last figure of the page.
    const ZukeiData& lastFigure() { return page().Zu(page().ZuCount); }
    // The draw-order position of the last entry is the only selected one.
    void expectLastSelected() {
        ASSERT_EQ(ws.SelectObjects.size(), 1u);
        EXPECT_EQ(ws.SelectObjects[0].ObjNo, page().ObjCount);
    }
    void bandText(const char* band, const char* tool, const std::string& text) {
        tools.band(band).tool(tool).setText(text);
    }
};

// ---- Boxes, cylinders and lines ----

TEST_F(CreateTest, BoxCornersDoNotDependOnTheOrderOfTheClicks) {
    struct Case {
        float x1, y1, x2, y2;
    } cases[] = {{4000, 6000, 6000, 4000},
                 {6000, 4000, 4000, 6000},
                 {4000, 4000, 6000, 6000},
                 {6000, 6000, 4000, 4000}};
    ws.input.InpSettei.ZuKai[1] = 1;
    ws.input.InpSettei.ZuLvl[0] = 100;
    ws.input.InpSettei.ZuLvl[1] = 500;
    ws.input.InpSettei.PaintCr = 0x123456;
    for (const Case& c : cases) {
        use("Box");
        const int16_t before = page().ZuCount;
        ports.undo.clear();
        click(c.x1, c.y1);
        click(c.x2, c.y2);
        ASSERT_EQ(page().ZuCount, before + 1);
        const ZukeiData& z = lastFigure();
        EXPECT_EQ(z.Syu, ZukeiData::SyuBox);
        EXPECT_EQ(z.Keijo3D, 10);
        ASSERT_EQ(z.PointNum, 4);
        const float want[4][2] = {{4000, 6000}, {6000, 6000}, {6000, 4000}, {4000, 4000}};
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FLOAT_EQ(z.X(i), want[i - 1][0]) << i;
            EXPECT_FLOAT_EQ(z.Y(i), want[i - 1][1]) << i;
        }
        EXPECT_FLOAT_EQ(z.Size3D(1), 2000);
        EXPECT_FLOAT_EQ(z.Size3D(2), 2000);
        EXPECT_EQ(z.PaintCr, 0x123456);
        // Bottom on G.L. + 100, top on 1F (4000) + 500; entries 3 and 4 repeat the top.
        EXPECT_EQ(z.Kai(1), 0);
        EXPECT_EQ(z.Kai(4), 1);
        EXPECT_FLOAT_EQ(z.Lvl(3), 500);
        EXPECT_FLOAT_EQ(z.Takasa(1), 100);
        EXPECT_FLOAT_EQ(z.Takasa(2), 4500);
        EXPECT_EQ(ports.undo, std::vector<std::string>{"Zukei_2"});
        expectLastSelected();
        EXPECT_EQ(page().ObjList(page().ObjCount).Kind, plenova::document::ObjectKind::Zukei);
        EXPECT_EQ(page().ObjList(page().ObjCount).No, page().ZuCount);
    }
}

TEST_F(CreateTest, NewObjectsAreMovedOffHiddenInputLevels) {
    page().Kai(1).ShowFlg = 0;  // "1F" hidden
    ws.input.InpSettei.ZuKai[0] = 1;
    ws.input.InpSettei.ZuKai[1] = 1;
    ws.input.InpSettei.KkKai = 1;
    use("Box");
    click(4000, 4000);
    click(5000, 5000);
    EXPECT_EQ(lastFigure().Kai(1), 0);
    EXPECT_EQ(lastFigure().Kai(2), 0);
    use("Karikakoi");
    click(4000, 6000);
    move(6000, 6000);
    click(6000, 6000);
    EXPECT_EQ(page().Kk(page().KkCount).Kai, 0);
}

// The shape previews of the line, box, circle and stairs take the fill pattern and fill colour
// of new figures, a hatch as much as a solid fill or none.
TEST_F(CreateTest, ShapePreviewsFillWithTheCurrentPatternAndFillColour) {
    struct Case {
        const char* tool;
        const char* op;
    };
    for (const int pattern : {0, 1, 3, 6}) {
        for (const Case c : {Case{"Line", "polygon"}, Case{"Box", "rect"},
                             Case{"Circle", "ellipse"}, Case{"Step", "polygon"}}) {
            ws.input.InpSettei.PaintStyle = static_cast<uint8_t>(pattern);
            ws.input.InpSettei.PaintCr = 0x00FF00;
            ws.input.InpSettei.LineCr = 0x0000FF;
            use(c.tool);
            click(4000, 4000);
            move(6000, 5000);
            const P::RecordedOp* shape = nullptr;
            for (const P::RecordedOp& op : in.overlay().ops())
                if (op.kind == c.op) shape = &op;
            ASSERT_NE(shape, nullptr) << c.tool << " " << pattern;
            EXPECT_EQ(shape->state.fillStyle, pattern) << c.tool;
            EXPECT_EQ(shape->state.fillColor, 0x00FF00) << c.tool << " " << pattern;
            EXPECT_EQ(shape->state.foreColor, 0x0000FF) << c.tool << " " << pattern;
            in.Menu_InputCancel(1);
        }
    }
}

// The box and circle previews are the rubber shapes "BOX" (click 1 to the cursor) and "EN"
// (the circle inside the square about click 1 whose half side is the larger of the cursor's
// distances); a circle of no size shows nothing.
TEST_F(CreateTest, BoxAndCirclePreviewsAreTheRubberShapes) {
    ws.input.InpSettei.LineCr = 0x0000FF;
    auto shapes = [&](const char* kind) {  // in the figure's pen (not the snap marks)
        std::vector<std::vector<double>> out;
        for (const P::RecordedOp& op : in.overlay().ops())
            if (op.kind == kind && op.color == 0x0000FF) out.push_back(op.args);
        return out;
    };
    use("Box");
    click(4000, 4000);
    move(6000, 5000);
    EXPECT_EQ(shapes("rect"), (std::vector<std::vector<double>>{{4000, 4000, 6000, 5000}}));
    in.Menu_InputCancel(1);
    use("Circle");
    click(4000, 4000);
    move(5000, 6000);
    const auto circles = shapes("ellipse");
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(circles[0].size(), 4u);
    EXPECT_NEAR(circles[0][0], 4000, 0.01);
    EXPECT_NEAR(circles[0][1], 4000, 0.01);
    EXPECT_NEAR(std::fabs(circles[0][2]), 2000, 0.5);
    EXPECT_NEAR(std::fabs(circles[0][3]), 2000, 0.5);
    move(4000, 4000);
    EXPECT_TRUE(shapes("ellipse").empty());
    in.Menu_InputCancel(1);
}

// The rubber bands show the point the next click takes: the box the raw cursor; the line,
// polyline, polygon and stairs the cursor rounded against their last click (orthogonal here:
// (6000, 4300) from (4000, 4000) is (6000, 4000)). A circle's radius is the larger of the
// cursor's offsets from its centre: 300 for a drag 300 to the right, 500 for one 300 right and
// 500 up.
TEST_F(CreateTest, RubberBandsFollowTheRoundedPointAndTheCircleTheLargerOffset) {
    ws.input.InpSettei.MarumeMode = input::kRoundRect;
    ws.input.InpSettei.LineCr = 0x0000FF;
    ws.input.InpSettei.LineWidth = 400;  // the polyline band: pieces 400 wide
    const double S = ws.SnapDist;
    auto ops = [&](const char* kind) {
        std::vector<const P::RecordedOp*> out;
        for (const P::RecordedOp& op : in.overlay().ops())
            if (op.kind == kind) out.push_back(&op);
        return out;
    };
    // The "P2" badge sits at the second point plus (2·SnapDist, 2·SnapDist).
    auto p2 = [&]() -> std::optional<std::pair<double, double>> {
        for (const P::RecordedOp* op : ops("text"))
            if (op->text == "P2") return std::pair{op->args[0] - 2 * S, op->args[1] - 2 * S};
        return std::nullopt;
    };
    for (const char* tool : {"Line", "Step"}) {
        SCOPED_TRACE(tool);
        use(tool);
        click(4000, 4000);
        move(6000, 4300);
        const auto at = p2();
        ASSERT_TRUE(at.has_value());
        EXPECT_NEAR(at->first, 6000, 0.01);
        EXPECT_NEAR(at->second, 4000, 0.01);
        in.Menu_InputCancel(1);
    }

    use("Polygon");
    click(4000, 4000);
    move(6000, 4300);
    bool rounded = false;
    for (const P::RecordedOp* op : ops("polyline"))
        if (op->state.foreColor == 0x0000FF && op->args.size() == 4)
            rounded = std::fabs(op->args[2] - 6000) < 0.01 && std::fabs(op->args[3] - 4000) < 0.01;
    EXPECT_TRUE(rounded) << "polygon";
    in.Menu_InputCancel(1);

    use("Lines");
    click(4000, 4000);
    move(6000, 4300);
    // One band piece to the rounded point: its far end is centred on y 4000.
    const auto bands = ops("polygon");
    ASSERT_FALSE(bands.empty());
    const std::vector<double>& piece = bands.front()->args;
    ASSERT_EQ(piece.size(), 8u);
    EXPECT_NEAR(piece[2], 6000, 0.01);
    EXPECT_NEAR((piece[3] + piece[5]) / 2, 4000, 0.01);
    in.Menu_InputCancel(1);

    use("Box");
    click(4000, 4000);
    move(6000, 4300);
    bool raw = false;
    for (const P::RecordedOp* op : ops("rect"))
        raw = raw ||
              (op->color == 0x0000FF && op->args == std::vector<double>{4000, 4000, 6000, 4300});
    EXPECT_TRUE(raw) << "box";
    in.Menu_InputCancel(1);

    struct Circle {
        double dx, dy, radius;
    };
    for (const Circle c : {Circle{300, 0, 300}, Circle{300, 500, 500}}) {
        use("Circle");
        click(4000, 4000);
        move(4000 + c.dx, 4000 + c.dy);
        std::vector<const P::RecordedOp*> circles;
        for (const P::RecordedOp* op : ops("ellipse"))
            if (op->color == 0x0000FF) circles.push_back(op);
        ASSERT_EQ(circles.size(), 1u) << c.dx << " " << c.dy;
        EXPECT_NEAR(circles[0]->args[0], 4000, 0.01);
        EXPECT_NEAR(circles[0]->args[1], 4000, 0.01);
        EXPECT_NEAR(std::fabs(circles[0]->args[2]), c.radius, 0.5) << c.dx << " " << c.dy;
        in.Menu_InputCancel(1);
    }
}

// ---- The pen ----

// The polylines drawn on the overlay by the last move pass, with their pen colours.
std::vector<const P::RecordedOp*> OverlayPolylines(const input::PlanInput& in) {
    std::vector<const P::RecordedOp*> out;
    for (const P::RecordedOp& op : in.overlay().ops())
        if (op.kind == "polyline") out.push_back(&op);
    return out;
}

TEST_F(CreateTest, PenStrokeGrowsOnTheOverlayAndBecomesOnePenFigureAtTheRelease) {
    ws.input.InpSettei.PenWidth = 100;
    ws.input.InpSettei.LineCr = 0x123456;
    use("Pen");
    select({1});
    const int16_t before = page().ZuCount;
    press(4000, 4000);  // moving on at once: no long press
    move(4500, 4000);
    EXPECT_TRUE(ws.SelectObjects.empty());
    // The press point and the cursor, drawn in the line colour 100 mm (10 pixels) wide.
    EXPECT_EQ(ws.input.ClickNum, 2);
    auto lines = OverlayPolylines(in);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->state.foreColor, 0x123456);
    EXPECT_EQ(lines[0]->state.drawWidth, 10);
    EXPECT_EQ(lines[0]->args.size(), 4u);
    move(5000, 4500);
    lines = OverlayPolylines(in);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->args.size(), 6u);
    EXPECT_EQ(page().ZuCount, before);
    release(5500, 4500);

    ASSERT_EQ(page().ZuCount, before + 1);
    const ZukeiData& z = lastFigure();
    EXPECT_EQ(z.Syu, ZukeiData::SyuPen);
    ASSERT_EQ(z.PointNum, 4);
    const float want[4][2] = {{4000, 4000}, {4500, 4000}, {5000, 4500}, {5500, 4500}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(z.X(i), want[i - 1][0]) << i;
        EXPECT_FLOAT_EQ(z.Y(i), want[i - 1][1]) << i;
        EXPECT_EQ(z.Takasa(i), 0) << i;
    }
    EXPECT_FLOAT_EQ(z.LineWidth, 100);
    EXPECT_EQ(z.LineCr, 0x123456);
    EXPECT_EQ(z.PaintCr, 0x123456);
    EXPECT_EQ(z.PaintStyle, 0);
    EXPECT_NE(z.ShowFlg, 0);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Zukei_2"});
    expectLastSelected();
    EXPECT_EQ(ws.input.ClickNum, 0);
}

TEST_F(CreateTest, PenClickPanAndAbortMakeNoFigure) {
    use("Pen");
    const auto bytes = UnmarkedPageBytes(page());
    // A click without movement.
    click(4000, 4000);
    // A stroke interrupted by a pan with the middle button.
    press(4000, 4000);
    move(4500, 4000);
    press(4600, 4000, P::kButtonMiddle);
    release(4600, 4000, P::kButtonMiddle);
    wait(300);
    release(5000, 4000);
    // Esc in the middle of a stroke.
    press(4000, 5000);
    move(4500, 5000);
    keyDown(P::kKeyEscape);
    release(5000, 5000);
    EXPECT_EQ(UnmarkedPageBytes(page()), bytes);
    EXPECT_TRUE(ports.undo.empty());
    EXPECT_EQ(ws.input.ClickNum, 0);
}

TEST_F(CreateTest, PenStrokeKeepsItsFirst30000Points) {
    use("Pen");
    press(4000, 4000);
    move(4500, 4000);
    // As if the stroke had gathered all but two of its points.
    ws.input.ClickNum = input::kClickMax - 2;
    move(4600, 4000);
    move(4700, 4000);
    ASSERT_EQ(ws.input.ClickNum, input::kClickMax);
    move(4800, 4000);  // nothing more is gathered, nor drawn
    EXPECT_EQ(ws.input.ClickNum, input::kClickMax);
    EXPECT_TRUE(OverlayPolylines(in).empty());
    release(4900, 4000);
    const ZukeiData& z = lastFigure();
    ASSERT_EQ(z.PointNum, input::kClickMax);
    EXPECT_FLOAT_EQ(z.X(z.PointNum), 4700);
}

TEST_F(CreateTest, TwoIdenticalBoxClicksGiveABoxOfNoSize) {
    use("Box");
    click(5000, 5000);
    click(5000, 5000);
    EXPECT_FLOAT_EQ(lastFigure().Size3D(1), 0);
    EXPECT_FLOAT_EQ(lastFigure().Size3D(2), 0);
}

TEST_F(CreateTest, CylinderRadiusIsTheLargerOffsetAndPointsAreRoundedToHundredths) {
    use("Circle");
    click(5000, 5000);
    click(5300, 5100);
    const ZukeiData& z = lastFigure();
    EXPECT_EQ(z.Syu, ZukeiData::SyuCylinder);
    ASSERT_EQ(z.PointNum, 72);
    EXPECT_FLOAT_EQ(z.Size3D(1), 300);
    EXPECT_FLOAT_EQ(z.X(1), 5300);
    EXPECT_FLOAT_EQ(z.Y(1), 5000);
    // A quarter turn on: straight above the centre, within the rounding.
    EXPECT_NEAR(z.X(19), 5000, 0.01);
    EXPECT_NEAR(z.Y(19), 5300, 0.01);
    for (int j = 1; j <= 72; ++j) {
        const double h = z.X(j) * 100;
        EXPECT_NEAR(h, std::round(h), 0.05) << j;
    }
}

TEST_F(CreateTest, LineRepairsItsShapeAndThicknessesAndTakesTheLineLevels) {
    input::InpSetteiData& d = ws.input.InpSettei;
    d.Keijo3D = 99;
    d.Tf = 0;
    d.Tw = 12;
    d.LineKai[1] = 1;
    d.LineLvl[0] = 1000;
    d.LineLvl[1] = 200;
    d.YaSyu = 3;
    d.YaSize = 300;
    use("Line");
    click(4000, 5000);
    click(7000, 5000);
    const ZukeiData& z = lastFigure();
    EXPECT_EQ(z.Syu, ZukeiData::SyuLine);
    EXPECT_EQ(z.Keijo3D, 20);
    EXPECT_EQ(d.Keijo3D, 20);
    ASSERT_EQ(z.SizeNum, 6);
    EXPECT_FLOAT_EQ(z.Size3D(5), 33);
    EXPECT_FLOAT_EQ(z.Size3D(6), 12);
    EXPECT_FLOAT_EQ(z.Takasa(1), 1000);
    EXPECT_FLOAT_EQ(z.Takasa(2), 4200);
    EXPECT_GT(z.OutNum, 4);  // arrow heads at both ends
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Zukei_2"});
    expectLastSelected();
}

TEST_F(CreateTest, LineSecondPointIsRoundedAndDimensionLinesTakeTheFont) {
    input::InpSetteiData& d = ws.input.InpSettei;
    d.MarumeMode = input::kRoundRect;
    d.Sunpou = 1;
    d.FontName = "ＭＳ 明朝";
    d.FontSize = 14;
    use("Line");
    click(4000, 5000);
    click(6000, 5150);
    const ZukeiData& z = lastFigure();
    EXPECT_EQ(z.Syu, ZukeiData::SyuDimension);
    EXPECT_EQ(z.FontName, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(z.FontSize, 14);
    EXPECT_FLOAT_EQ(z.Y(2), 5000);  // pulled onto the horizontal through point 1
}

// ---- Polylines and polygons ----

TEST_F(CreateTest, PolylineEndsOnAClickOnItsLastPointOrADoubleClick) {
    const int16_t n0 = page().ZuCount;
    use("Lines");
    click(4000, 4000);
    click(6000, 4000);
    click(6000, 6000);
    EXPECT_EQ(page().ZuCount, n0);
    click(6010, 6010);  // within SnapDist of the last point: ends
    ASSERT_EQ(page().ZuCount, n0 + 1);
    const ZukeiData& z = lastFigure();
    EXPECT_EQ(z.Syu, ZukeiData::SyuPolyline);
    EXPECT_EQ(z.PointNum, 3);
    EXPECT_FLOAT_EQ(z.X(3), 6000);
    EXPECT_FLOAT_EQ(z.Takasa(2), ws.input.InpSettei.LineTakasa);
    EXPECT_EQ(ws.input.ClickNum, 0);
    expectLastSelected();

    click(4000, 6500);
    click(7000, 6500);
    in.mouse(event(MouseAction::DoubleClick, 7000, 6500, P::kButtonLeft, 0, 0));
    ASSERT_EQ(page().ZuCount, n0 + 2);
    EXPECT_EQ(lastFigure().PointNum, 2);

    // One point and a double click: nothing.
    click(4000, 6800);
    in.mouse(event(MouseAction::DoubleClick, 4000, 6800, P::kButtonLeft, 0, 0));
    EXPECT_EQ(page().ZuCount, n0 + 2);
    EXPECT_EQ(ws.input.ClickNum, 1);
}

// The polyline's preview is the band the figure will be: pieces as wide as the line width,
// each bend a ring sector rounded to the line width, outlined in the line colour and filled
// with the fill pattern and colour, its edges 1 pixel wide.
TEST_F(CreateTest, PolylinePreviewIsTheWideBandOfTheFigure) {
    ws.input.InpSettei.LineWidth = 400;
    ws.input.InpSettei.LineCr = 0x0000FF;
    ws.input.InpSettei.PaintCr = 0x00FF00;
    ws.input.InpSettei.PaintStyle = 6;
    use("Lines");
    click(4000, 4000);
    click(6000, 4000);
    move(6000, 6000);
    std::vector<const P::RecordedOp*> polygons;
    for (const P::RecordedOp& op : in.overlay().ops()) {
        EXPECT_FALSE(op.kind == "polyline" && op.state.foreColor == 0x0000FF) << op.str();
        if (op.kind == "polygon") polygons.push_back(&op);
    }
    // Two pieces and the bend between them.
    ASSERT_EQ(polygons.size(), 3u);
    for (const P::RecordedOp* op : polygons) {
        EXPECT_EQ(op->state.foreColor, 0x0000FF);
        EXPECT_EQ(op->state.fillStyle, 6);
        EXPECT_EQ(op->state.fillColor, 0x00FF00);
        EXPECT_EQ(op->state.drawWidth, 1);
    }
    // The first piece stops one bend radius (400) before the corner, 400 wide.
    const std::vector<double> first = polygons[0]->args;
    ASSERT_EQ(first.size(), 8u);
    const double xs[4] = {first[0], first[2], first[4], first[6]};
    const double ys[4] = {first[1], first[3], first[5], first[7]};
    EXPECT_NEAR(*std::min_element(xs, xs + 4), 4000, 0.5);
    EXPECT_NEAR(*std::max_element(xs, xs + 4), 5600, 0.5);
    EXPECT_NEAR(*std::min_element(ys, ys + 4), 3800, 0.5);
    EXPECT_NEAR(*std::max_element(ys, ys + 4), 4200, 0.5);
    // The bend: a quarter ring about (5600, 4400) between the radii 200 and 600.
    const std::vector<double> ring = polygons[1]->args.size() == 48 ? polygons[1]->args
                                                                     : polygons[2]->args;
    ASSERT_EQ(ring.size(), 48u);
    for (std::size_t k = 0; k < ring.size(); k += 2) {
        const double r = std::hypot(ring[k] - 5600, ring[k + 1] - 4400);
        EXPECT_TRUE(std::fabs(r - 200) < 1 || std::fabs(r - 600) < 1) << r;
    }
    in.Menu_InputCancel(1);
}

TEST_F(CreateTest, FiveClickPolygonClosesOnItsFirstPoint) {
    const int16_t n0 = page().ZuCount;
    use("Polygon");
    ports.undo.clear();
    click(4000, 4000);
    click(6000, 4000);
    click(6000, 6000);
    click(4000, 6000);
    EXPECT_EQ(page().ZuCount, n0);
    click(4020, 4030);  // near the first point
    ASSERT_EQ(page().ZuCount, n0 + 1);
    const ZukeiData& z = lastFigure();
    EXPECT_EQ(z.Syu, ZukeiData::SyuPolygon);
    ASSERT_EQ(z.PointNum, 4);
    EXPECT_FLOAT_EQ(z.X(4), 4000);
    EXPECT_FLOAT_EQ(z.Y(4), 6000);
    EXPECT_EQ(z.TopOffNum, 1);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Zukei_2"});
    expectLastSelected();
}

TEST_F(CreateTest, PolygonEndsOnADoubleClickAndOrthogonalInputClosesSquare) {
    ws.input.InpSettei.MarumeMode = input::kRoundRect;
    const int16_t n0 = page().ZuCount;
    use("Polygon");
    click(4000, 4000);
    click(6000, 4030);
    click(6030, 6000);
    click(4100, 6050);
    in.mouse(event(MouseAction::DoubleClick, 4100, 6050, P::kButtonLeft, 0, 0));
    ASSERT_EQ(page().ZuCount, n0 + 1);
    const ZukeiData& z = lastFigure();
    ASSERT_EQ(z.PointNum, 4);
    // The last corner sits on the perpendicular from the first corner onto the last edge.
    EXPECT_NEAR(z.X(4), 4000, 0.5);
    EXPECT_NEAR(z.Y(4), z.Y(3), 0.5);
}

TEST_F(CreateTest, PolygonCornersOnAStraightEdgeAreThinnedAway) {
    const int16_t n0 = page().ZuCount;
    use("Polygon");
    click(4000, 4000);
    click(5000, 4000);  // on the edge to the next corner
    click(6000, 4000);
    click(6000, 6000);
    click(4000, 6000);
    click(4000, 4000);  // closes on the first point
    ASSERT_EQ(page().ZuCount, n0 + 1);
    const ZukeiData& z = lastFigure();
    ASSERT_EQ(z.PointNum, 4);
    const std::vector<std::pair<float, float>> corners{
        {4000, 4000}, {6000, 4000}, {6000, 6000}, {4000, 6000}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(z.X(i), corners[i - 1].first) << i;
        EXPECT_FLOAT_EQ(z.Y(i), corners[i - 1].second) << i;
    }
}

TEST_F(CreateTest, PolygonThinnedBelowThreePointsMakesNothingSilently) {
    // With orthogonal input the last corner moves onto the perpendicular from the first one,
    // which here is the second corner itself: two points remain.
    ws.input.InpSettei.MarumeMode = input::kRoundRect;
    const auto before = UnmarkedPageBytes(page());
    use("Polygon");
    click(4000, 4000);
    click(6000, 4000);
    click(6000, 6000);
    in.mouse(event(MouseAction::DoubleClick, 6000, 6000, P::kButtonLeft, 0, 0));
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_EQ(ws.input.ClickNum, 0);
    EXPECT_TRUE(ports.fakeUi.messages().empty());
}

TEST_F(CreateTest, PolygonOfTwoDistinctPointsShowsTheShapeMessage) {
    const auto before = UnmarkedPageBytes(page());
    use("Polygon");
    click(4000, 4000);
    click(6000, 4000);
    click(4000, 4000);  // back on the first point, far from the second: collected
    click(4000, 4000);  // on the last point with three collected: ends
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_EQ(ws.input.ClickNum, 0);
    EXPECT_EQ(ports.fakeUi.messages(), std::vector<std::string>{kBadShapeMsg});
}

// ---- Stairs ----

TEST_F(CreateTest, StairsStepsComeFromTheRunLength) {
    struct Case {
        float run;
        float steps;
    } cases[] = {{3000, 12}, {3240, 12}, {240, 0}};
    for (const Case& c : cases) {
        use("Step");
        const int16_t before = page().ZuCount;
        click(3200, 3500);
        click(4200, 3500);
        // The third click gives only the perpendicular distance.
        click(7000, 3500 + c.run);
        ASSERT_EQ(page().ZuCount, before + 1) << c.run;
        const ZukeiData& z = lastFigure();
        EXPECT_EQ(z.Syu, ZukeiData::SyuStairs);
        EXPECT_FLOAT_EQ(z.Size3D(1), c.steps) << c.run;
        EXPECT_FLOAT_EQ(z.X(3), 4200);
        EXPECT_FLOAT_EQ(z.Y(3), 3500 + c.run);
        EXPECT_FLOAT_EQ(z.X(4), 3200);
        EXPECT_EQ(z.Name, "階段");
        EXPECT_FLOAT_EQ(z.Size3D(2), 100);
        EXPECT_FLOAT_EQ(z.Size3D(3), 200);
        EXPECT_TRUE(ws.SelectObjects.empty());  // new stairs are not selected
    }
}

TEST_F(CreateTest, StairsOnTheLineOrCancelledMakeNothingAndTheDialogValuesAreRemembered) {
    const auto before = UnmarkedPageBytes(page());
    use("Step");
    click(4000, 4000);
    click(6000, 4000);
    click(7000, 4000);  // on the line through the first two
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_EQ(ws.input.ClickNum, 0);

    int asked = 0;
    cports.stairs = [&](StairsValues& v) {
        ++asked;
        v.BuiName = "外部階段";
        v.T = 150;
        return asked > 1;  // the first is cancelled
    };
    click(4000, 4000);
    click(6000, 4000);
    click(6000, 6000);
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_EQ(ws.input.ClickNum, 0);
    click(4000, 4000);
    click(6000, 4000);
    click(6000, 6000);
    ASSERT_EQ(asked, 2);
    EXPECT_EQ(lastFigure().Name, "外部階段");
    EXPECT_FLOAT_EQ(lastFigure().Size3D(3), 150);
    EXPECT_FLOAT_EQ(lastFigure().Size3D(1), 8);  // 2000 / 250
    EXPECT_EQ(state.stairs.BuiName, "外部階段");
}

// ---- Texts ----

TEST_F(CreateTest, TextTakesTheBandFontAndIsPlacedAtTheClick) {
    bandText("bandText", "textFont", "ＭＳ 明朝");
    bandText("bandText", "textSize", "20");
    tools.band("bandText").tool("textBold").setChecked(true);
    ws.input.InpSettei.TextKai = 1;
    ws.input.InpSettei.TextLvl = 300;
    std::string entered;
    cports.entered = [&](const std::string& t) { entered = t; };
    // The dialog gets the band's font, the current text colour and the text defaults, with an
    // empty text.
    std::vector<TextEntry> proposed;
    std::deque<std::optional<std::string>> typed{std::string("仮囲い"), std::nullopt,
                                                 std::string()};
    cports.text = [&](const TextEntry& p) -> std::optional<TextEntry> {
        proposed.push_back(p);
        const std::optional<std::string> t = typed.front();
        typed.pop_front();
        if (!t) return std::nullopt;
        TextEntry e = p;
        e.mj = *t;
        return e;
    };
    use("Text");
    ws.input.Cur.CurFontCr = 0x00FF00;
    ports.undo.clear();
    const int16_t n0 = page().ZuCount;
    click(5000, 5000);
    ASSERT_EQ(page().ZuCount, n0 + 1);
    const ZukeiData& z = lastFigure();
    EXPECT_EQ(z.Syu, ZukeiData::SyuText);
    EXPECT_EQ(z.Name, "仮囲い");
    EXPECT_EQ(z.FontName, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(z.FontSize, 20);
    EXPECT_EQ(z.FontBold, -1);
    EXPECT_FLOAT_EQ(z.X(1), 5000);
    EXPECT_FLOAT_EQ(z.Y(1), 5000);
    EXPECT_GT(z.X(2), z.X(1));
    EXPECT_FLOAT_EQ(z.Y(2), 5000);
    EXPECT_FLOAT_EQ(z.Takasa(1), 4300);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Zukei_2"});
    EXPECT_EQ(entered, "仮囲い");
    expectLastSelected();

    ASSERT_FALSE(proposed.empty());
    EXPECT_EQ(proposed[0].mj, "");
    EXPECT_EQ(proposed[0].FontName, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(proposed[0].FontSize, 20);
    EXPECT_NE(proposed[0].FontBold, 0);
    EXPECT_EQ(proposed[0].FontCr, 0x00FF00);
    EXPECT_EQ(proposed[0].Kai, 1);
    EXPECT_FLOAT_EQ(proposed[0].Lvl, 300);

    // Cancel, or an empty text: nothing.
    const auto before = UnmarkedPageBytes(page());
    click(6000, 6000);
    click(6000, 6500);
    EXPECT_EQ(proposed.size(), 3u);
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
}

TEST_F(CreateTest, TextDialogValuesBecomeTheDefaultsAndTheBandShowsTheFont) {
    cports.text = [](const TextEntry& p) -> std::optional<TextEntry> {
        TextEntry e = p;
        e.mj = "A";
        e.FontName = "ＭＳ Ｐゴシック";
        e.FontSize = 9;
        e.FontCr = 0xFF;
        return e;
    };
    // The colour tools: the line colour's icon is redrawn while the target is the line colour,
    // then the target becomes the new text's colour and the text colour tool shows it.
    std::vector<std::string> icons;
    cports.colorTools = [&] { icons.push_back("all:" + ws.input.ColorTarget); };
    cports.colorIcon = [&](int32_t c, const std::string& tool) {
        icons.push_back(tool + ":" + std::to_string(c));
    };
    ws.input.ColorTarget = "FillColor";
    use("Text");
    click(5000, 5000);
    EXPECT_EQ(ws.input.InpSettei.FontName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(tools.band("bandText").tool("textFont").text(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(tools.band("bandText").tool("textSize").text(), "9");
    EXPECT_EQ(lastFigure().FontCr, 0xFF);
    EXPECT_EQ(icons, (std::vector<std::string>{"all:ForeColor", "FontColor:255"}));
    EXPECT_EQ(ws.input.ColorTarget, "SetFontColor");

    // A cancelled text leaves the colour target and the icons alone.
    cports.text = [](const TextEntry&) -> std::optional<TextEntry> { return std::nullopt; };
    ws.input.ColorTarget = "FillColor";
    icons.clear();
    click(6000, 6000);
    EXPECT_EQ(ws.input.ColorTarget, "FillColor");
    EXPECT_TRUE(icons.empty());
}

// A text put on a hidden level asks whether to show the level; No still makes the text on that
// level, Yes shows the level as well.
TEST_F(CreateTest, TextOnAHiddenLevelAsksFirstAndIsMadeThereEitherWay) {
    page().Kai(1).ShowFlg = 0;  // "1F" hidden
    cports.text = [](const TextEntry& p) -> std::optional<TextEntry> {
        TextEntry e = p;
        e.mj = "A";
        e.Kai = 1;
        return e;
    };
    use("Text");
    for (const auto answer : {P::MsgAnswer::No, P::MsgAnswer::Yes}) {
        const int16_t n0 = page().ZuCount;
        ports.fakeUi.messageAnswers.push_back(answer);
        click(5000, 5000);
        ASSERT_EQ(page().ZuCount, n0 + 1);
        EXPECT_TRUE(ports.fakeUi.messageAnswers.empty());  // asked
        EXPECT_EQ(lastFigure().Kai(1), 1);
        EXPECT_EQ(page().Kai(1).ShowFlg, answer == P::MsgAnswer::Yes ? -1 : 0);
    }
    ASSERT_FALSE(ports.fakeUi.messages().empty());
    EXPECT_EQ(ports.fakeUi.messages().front(),
              "選択されたレベル『" + page().Kai(1).KaiName +
                  "』は、[非表示]になっています。\r[表示]に設定しますか?");
}

// ---- Cranes and machines ----

TEST_F(CreateTest, CranesTakeTheBandValuesAndTheirDirections) {
    bandText("bandMac", "BoomLength", "24.5m");
    bandText("bandMac", "BoomAngle", "60");
    bandText("bandMac", "JibuLength", "10m");
    bandText("bandMac", "JibuAngle", "30");
    bandText("bandMac", "OutLiger", "6.5m");
    ws.input.InpSettei.Kisyu = 1;

    struct Case {
        uint8_t syubetsu;
        std::vector<std::pair<float, float>> clicks;
        float body, upper;
    } cases[] = {
        {2, {{5000, 5000}, {6000, 5000}, {5000, 6000}}, 0, 90},
        {3, {{5000, 5000}, {5000, 6000}, {4000, 5000}}, 90, 180},
    };
    for (const Case& c : cases) {
        ws.input.InpSettei.Syubetsu = c.syubetsu;
        use("Machine");
        ports.undo.clear();
        const int16_t before = page().McCount;
        for (auto [x, y] : c.clicks) click(x, y);
        ASSERT_EQ(page().McCount, before + 1);
        const MachineData& m = page().Mc(page().McCount);
        EXPECT_EQ(m.Syubetsu, c.syubetsu);
        EXPECT_EQ(m.BoomLength, 24500);
        EXPECT_EQ(m.BoomAngle, 60);
        EXPECT_FLOAT_EQ(m.Angle2, c.body);
        EXPECT_FLOAT_EQ(m.Angle3, c.upper);
        EXPECT_FLOAT_EQ(m.X1, 5000);
        if (c.syubetsu == 2) {
            EXPECT_EQ(m.JibuLength, 10000);
            EXPECT_EQ(m.JibuAngle, 30);
        } else {
            EXPECT_FLOAT_EQ(m.Out, 6500);
            EXPECT_EQ(m.TcDai, 1);
        }
        EXPECT_EQ(ports.undo, std::vector<std::string>{"Machine_2"});
        EXPECT_EQ(page().ObjList(page().ObjCount).Kind, plenova::document::ObjectKind::Machine);
        expectLastSelected();
    }
    // An empty boom length gives 0.
    bandText("bandMac", "BoomLength", "");
    ws.input.InpSettei.Syubetsu = 3;
    use("Machine");
    for (auto [x, y] : cases[1].clicks) click(x, y);
    EXPECT_EQ(page().Mc(page().McCount).BoomLength, 0);
}

TEST_F(CreateTest, TowerCraneKeepsTheTemplatesBodyPointAndTakesItsHeights) {
    state.InpMachine.X2 = 123;
    state.InpMachine.Y2 = 456;
    bandText("bandMac", "BoomLength", "40m");
    ws.input.InpSettei.Syubetsu = 1;
    ws.input.InpSettei.McTakasa2 = 30000;
    use("Machine");
    click(5000, 5000);
    click(5000, 4000);
    const MachineData& m = page().Mc(page().McCount);
    EXPECT_EQ(m.Syubetsu, 1);
    EXPECT_FLOAT_EQ(m.X2, 123);
    EXPECT_FLOAT_EQ(m.Y2, 456);
    EXPECT_FLOAT_EQ(m.Angle3, 270);
    EXPECT_EQ(m.LevelNum, 1);
    EXPECT_FLOAT_EQ(m.TakasaList2(1), 30000);
    EXPECT_EQ(m.BoomLength, 40000);
}

TEST_F(CreateTest, CatalogueMachineClicksFollowItsDirectionCount) {
    if (doc.Catalogue.BuhinNum < 1) {
        doc.Catalogue.BuhinList.redimPreserve(1);
        doc.Catalogue.BuhinNum = 1;
    }
    ws.input.InpSettei.Kisyu = 1;
    // No direction point: one click, pointing up and to the right.
    doc.Catalogue.BuhinList(1).DirNum = 0;
    use("Buhin");
    click(5000, 5000);
    const MachineData& m = page().Mc(page().McCount);
    EXPECT_FLOAT_EQ(m.X2, 5100);
    EXPECT_FLOAT_EQ(m.Y2, 5100);
    EXPECT_FLOAT_EQ(m.Angle2, 45);
    EXPECT_GE(m.Syubetsu, 4);

    // Two direction points: the third point is the raw cursor.
    doc.Catalogue.BuhinList(1).DirNum = 2;
    const int16_t before = page().McCount;
    click(4000, 4000);
    click(6000, 4000);
    EXPECT_EQ(page().McCount, before);
    click(4000.5f, 6000.5f);
    ASSERT_EQ(page().McCount, before + 1);
    EXPECT_FLOAT_EQ(page().Mc(page().McCount).X3, 4000.5f);

    // A model outside the catalogue has no direction points.
    ws.input.InpSettei.Kisyu = 999;
    click(4500, 4500);
    EXPECT_EQ(page().McCount, before + 2);
}

TEST_F(CreateTest, CraneRubberBandsSwingTheBoomTowardsTheCursor) {
    bandText("bandMac", "BoomLength", "20m");
    bandText("bandMac", "BoomAngle", "60");
    ws.input.InpSettei.Syubetsu = 1;
    use("Machine");
    click(5000, 5000);
    // The boom tip keeps its reach (20 m at 60 degrees: 10 m) in the cursor's direction.
    move(6000, 5000);
    EXPECT_NEAR(state.InpMachine.X3, 15000, 0.5);
    EXPECT_NEAR(state.InpMachine.Y3, 5000, 0.5);
    move(5000, 7000);
    EXPECT_NEAR(state.InpMachine.X3, 5000, 0.5);
    EXPECT_NEAR(state.InpMachine.Y3, 15000, 0.5);
    keyDown(P::kKeyEscape);

    // A crawler crane turns its body first; the boom follows only after the second click.
    ws.input.InpSettei.Syubetsu = 2;
    use("Machine");
    click(5000, 5000);
    const float x3 = state.InpMachine.X3, y3 = state.InpMachine.Y3;
    move(6000, 6000);
    EXPECT_FLOAT_EQ(state.InpMachine.X2, 6000);
    EXPECT_FLOAT_EQ(state.InpMachine.X3, x3);
    EXPECT_FLOAT_EQ(state.InpMachine.Y3, y3);
    click(6000, 6000);
    move(5000, 6000);
    EXPECT_NEAR(state.InpMachine.X3, 5000, 0.5);
    EXPECT_GT(state.InpMachine.Y3, 6000);
}

// The order of the rubber bands: the line from a crane's centre to the cursor, then the badge
// over everything; a catalogue machine is drawn over its line; the
// polygon's hint lies under its lines and the polyline's over its band.
TEST_F(CreateTest, RubberBandsAreDrawnInTheirOrder) {
    const std::vector<P::RecordedOp>& ops = in.overlay().ops();
    auto drawing = [](const P::RecordedOp& op) { return !op.isAttribute(); };
    auto indexOf = [&](auto pred) {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (drawing(ops[i]) && pred(ops[i])) return static_cast<int>(i);
        return -1;
    };
    auto lastIndexOf = [&](auto pred) {
        int last = -1;
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (drawing(ops[i]) && pred(ops[i])) last = static_cast<int>(i);
        return last;
    };
    auto lineTo = [](double x1, double y1, double x2, double y2) {
        return [=](const P::RecordedOp& op) {
            return op.kind == "line" && op.args.size() == 4 && op.args[0] == x1 &&
                   op.args[1] == y1 && op.args[2] == x2 && op.args[3] == y2;
        };
    };
    auto text = [](const std::string& t) {
        return [t](const P::RecordedOp& op) { return op.kind == "text" && op.text == t; };
    };
    auto any = [](const P::RecordedOp&) { return true; };

    ws.input.InpSettei.Kisyu = 1;
    for (const uint8_t kind : {1, 2, 3}) {
        SCOPED_TRACE(int(kind));
        ws.input.InpSettei.Syubetsu = kind;
        use("Machine");
        click(5000, 5000);
        move(6000, 5500);
        const int line = indexOf(lineTo(5000, 5000, 6000, 5500));
        const int badge = indexOf(text(kind == 1 ? "ブームの方向" : "車体の方向"));
        ASSERT_GE(line, 0);
        ASSERT_GE(badge, 0);
        EXPECT_LT(line, badge);
        EXPECT_EQ(badge, lastIndexOf(any));
        in.Menu_InputCancel(1);
    }

    if (doc.Catalogue.BuhinNum < 1) {
        doc.Catalogue.BuhinList.redimPreserve(1);
        doc.Catalogue.BuhinNum = 1;
    }
    doc.Catalogue.BuhinList(1).DirNum = 2;
    use("Buhin");
    click(5000, 5000);
    move(6000, 5500);
    EXPECT_EQ(indexOf(lineTo(5000, 5000, 6000, 5500)), indexOf(any));
    in.Menu_InputCancel(1);

    for (const char* tool : {"Polygon", "Lines"}) {
        SCOPED_TRACE(tool);
        use(tool);
        click(4000, 4000);
        click(5000, 4000);
        move(5000, 5000);
        const int hint = indexOf(text("最終点でダブルクリック"));
        const int shape = indexOf([](const P::RecordedOp& op) {
            return op.kind == "polyline" || op.kind == "polygon";
        });
        ASSERT_GE(hint, 0);
        ASSERT_GE(shape, 0);
        if (std::string(tool) == "Polygon")
            EXPECT_LT(hint, shape);
        else
            EXPECT_GT(hint, shape);
        in.Menu_InputCancel(1);
    }
}

TEST_F(CreateTest, MeasuringFromAPointToItselfDrawsOnlyTheHint) {
    use("Gage");
    move(4000, 4000);
    click(4000, 4000);
    move(4000, 4000);
    int lines = 0, hints = 0;
    for (const std::string& l : overlayLog()) {
        if (l.rfind("line", 0) == 0) ++lines;
        if (l.find("【計測】2点間の距離を測ります。") != std::string::npos) ++hints;
    }
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(hints, 1);
    // The badge beside the line keeps two decimals when the distance is not whole.
    auto badgeShows = [&](const std::string& text) {
        for (const std::string& l : overlayLog())
            if (l.find("'" + text + "'") != std::string::npos) return true;
        return false;
    };
    move(4000, 5234.5);
    EXPECT_TRUE(badgeShows("1234.50"));
    EXPECT_FALSE(badgeShows("1234.5"));
    move(4000, 5234);
    EXPECT_TRUE(badgeShows("1234"));
}

// ---- Scaffolds, enclosures and gates ----

TEST_F(CreateTest, ScaffoldBadgeShowsFramesAndRemainder) {
    EXPECT_EQ(ScaffoldBadge(9420, 1800), "5x1800mm+420.0mm");
    EXPECT_EQ(ScaffoldBadge(3610, 1800), "2x1800mm+10.0mm");
    use("Ashiba");
    click(3000, 4000);
    move(6610, 4000);
    bool found = false;
    for (const std::string& line : overlayLog())
        if (line.find("2x1800mm+10.0mm") != std::string::npos) found = true;
    EXPECT_TRUE(found);
}

TEST_F(CreateTest, FirstScaffoldTakesTheDefaultSizesAndLiftTable) {
    P::ToolRef width = tools.band("bandAshiba").tool("TatewakuWidth");
    width.addListItem("600", 600);
    width.addListItem("1200", 1200);
    bandText("bandAshiba", "TatewakuWidth", "");
    bandText("bandAshiba", "TatewakuPitch", "");
    ws.input.InpSettei.TatewakuWidth = 0;
    ws.input.InpSettei.TatewakuPitch = 0;
    ws.input.InpSettei.Dansu = 0;
    use("Ashiba");
    ports.undo.clear();
    const int16_t before = page().AsCount;
    click(3000, 4000);
    move(6600, 4000);
    click(6600, 4000);
    ASSERT_EQ(page().AsCount, before + 1);
    const document::AshibaData& a = page().As(page().AsCount);
    EXPECT_FLOAT_EQ(a.TateHaba, 600);
    EXPECT_FLOAT_EQ(a.TatePitch, 1800);
    EXPECT_FLOAT_EQ(a.DanTakasa, 1700);
    EXPECT_EQ(a.Dansu, 10);
    EXPECT_FLOAT_EQ(a.DanH(1), 1900);
    EXPECT_FLOAT_EQ(a.DanH(2), 3600);
    EXPECT_FLOAT_EQ(a.DanH(3), 5300);
    EXPECT_EQ(a.PointNum, 2);  // two spans of 1800
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Ashiba_2"});
    expectLastSelected();
    EXPECT_EQ(width.listIndex(), 0);  // the combo shows the new scaffold's width

    // The template keeps a width the combo does not offer; the combo keeps its selection.
    state.InpAshiba.TateHaba = 900;
    bandText("bandAshiba", "TatewakuWidth", "600");
    click(3000, 6000);
    move(6600, 6000);
    click(6600, 6000);
    EXPECT_FLOAT_EQ(page().As(page().AsCount).TateHaba, 900);
    EXPECT_EQ(width.listIndex(), 0);
}

TEST_F(CreateTest, ScaffoldWithoutMovementOrWithCloseClicksIsDropped) {
    const auto before = UnmarkedPageBytes(page());
    use("Ashiba");
    click(3000, 4000);
    click(6600, 4000);  // no movement: no path
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    click(3000, 4000);
    move(3020, 4000);
    click(3020, 4000);
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_EQ(ws.input.ClickNum, 0);
    // A cancelled editor makes nothing, whatever was changed in it, and the next scaffold's
    // template and the colours stay as they were.
    state.scaffold.ShowAshibaRitsumenSw = true;
    cports.scaffold = [](document::AshibaData& a) {
        a.TateHaba = 1200;
        a.SheetCr = 0x123456;
        a.SheetStyle = 7;
        a.LineCr = 0x654321;
        return false;
    };
    const int32_t lineColour = ws.input.Cur.CurLCr;
    const auto sheetColour = state.scaffold.SheetColor;
    const auto sheetStyle = state.scaffold.SheetStyle;
    click(3000, 4000);
    move(6600, 4000);
    click(6600, 4000);
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_FLOAT_EQ(state.InpAshiba.TateHaba, 600);
    EXPECT_EQ(ws.input.Cur.CurLCr, lineColour);
    EXPECT_EQ(state.scaffold.SheetColor, sheetColour);
    EXPECT_EQ(state.scaffold.SheetStyle, sheetStyle);
    EXPECT_NE(state.InpAshiba.SheetCr, 0x123456);
}

// The second click is dropped when it lies no farther than SnapDist (40 mm) from the first,
// measured as a distance: along a diagonal, clicks more than SnapDist apart make the object even
// though they are closer than that along each axis.
TEST_F(CreateTest, RunsAreDroppedOnlyWhenTheClicksAreWithinTheSnapDistance) {
    const struct Offset {
        double dx, dy;
        bool made;
    } offsets[] = {
        {30, 30, true},    // 42.4 mm
        {-30, 30, true},   // 42.4 mm
        {30, -30, true},   // 42.4 mm
        {25, 32, true},    // 40.6 mm
        {41, 0, true},     // 41 mm
        {0, -41, true},    // 41 mm
        {28, 28, false},   // 39.6 mm
        {24, -32, false},  // 40 mm
        {40, 0, false},    // 40 mm
        {0, 40, false},    // 40 mm
        {-20, -20, false},
        {0, 0, false},
    };
    for (const char* tool : {"Karikakoi", "Gate", "Ashiba"}) {
        use(tool);
        for (const Offset& o : offsets) {
            SCOPED_TRACE(std::string(tool) + " " + std::to_string(o.dx) + " " +
                         std::to_string(o.dy));
            // Each case on the page as it was, so that no object made before snaps the clicks.
            const document::PageData before = page();
            click(5000, 5000);
            // The rubber band builds the scaffold's run before the second click.
            move(5000 + o.dx, 5000 + o.dy);
            click(5000 + o.dx, 5000 + o.dy);
            EXPECT_EQ(ws.input.ClickNum, 0);
            EXPECT_EQ(page().ObjCount, before.ObjCount + (o.made ? 1 : 0));
            EXPECT_EQ(page().KkCount + page().GtCount + page().AsCount,
                      before.KkCount + before.GtCount + before.AsCount + (o.made ? 1 : 0));
            page() = before;
            ws.SelectObjects.clear();
        }
    }
}

TEST_F(CreateTest, EnclosuresAndGatesTakeTheirDefaults) {
    use("Karikakoi");
    ports.undo.clear();
    click(3000, 4000);
    move(6000, 4000);
    click(6000, 4000);
    const document::KarikakoiData& k = page().Kk(page().KkCount);
    EXPECT_EQ(k.Atsu, 50);
    EXPECT_FLOAT_EQ(k.X[1], 6000);
    EXPECT_FLOAT_EQ(k.H[1], ws.input.InpSettei.KkH[1]);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Karikakoi_2"});
    expectLastSelected();

    use("Gate");
    ports.undo.clear();
    click(3000, 6000);
    move(4000, 6000);
    bool label = false;
    for (const std::string& line : overlayLog())
        if (line.find("2 x 450(mm)") != std::string::npos) label = true;
    EXPECT_TRUE(label);
    EXPECT_FLOAT_EQ(state.InpGate.X[1], 3900);
    // Shorter than one leaf: no label, the end stays at the first click.
    move(3300, 6000);
    for (const std::string& line : overlayLog()) EXPECT_EQ(line.find("(mm)"), std::string::npos);
    EXPECT_FLOAT_EQ(state.InpGate.X[1], 3000);
    move(4000, 6000);
    click(4000, 6000);
    const document::GateData& g = page().Gt(page().GtCount);
    EXPECT_FLOAT_EQ(g.X[1], 3900);  // cut to whole leaves
    EXPECT_EQ(g.GateTakasa, 5000);
    EXPECT_EQ(g.LeafWidth, 450);
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Gate_2"});
}

TEST_F(CreateTest, DoubleClickOnASingleScaffoldOpensTheEditorWithItsOwnUndoStep) {
    const int16_t no = page().ObjList(fixture::PosScaffold).No;
    const int16_t figures = page().ZuCount;
    use("Box");  // another tool is active: the editor opens all the same
    select({fixture::PosScaffold});
    const auto before = UnmarkedPageBytes(page());
    auto dbl = [&] { in.mouse(event(MouseAction::DoubleClick, 21000, 800, P::kButtonLeft, 0, 0)); };
    // No editor, or a cancelled one: nothing changes.
    dbl();
    cports.scaffold = [](document::AshibaData&) { return false; };
    dbl();
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_TRUE(ports.undo.empty());
    cports.scaffold = [](document::AshibaData& a) {
        a.TateHaba = 900;
        a.SheetCr = 0x00FFFF;
        return true;
    };
    dbl();
    EXPECT_FLOAT_EQ(page().As(no).TateHaba, 900);
    // One snapshot of this one scaffold.
    EXPECT_EQ(ports.undo, std::vector<std::string>{"Ashiba_3"});
    EXPECT_EQ(ports.undoObjNos, std::vector<int32_t>{no});
    // The next scaffold starts with the edited one's sizes and sheet.
    EXPECT_FLOAT_EQ(state.InpAshiba.TateHaba, 900);
    EXPECT_EQ(state.scaffold.SheetColor, 0x00FFFF);
    EXPECT_EQ(page().ZuCount, figures);  // the box tool made nothing
}

// What a double click opens: the settings of the text under the cursor, and nothing for any
// other selected object (a box is edited through its pop-up or the level tool, not here).
TEST_F(CreateTest, DoubleClickOpensTheSettingsOfATextAndNothingForOtherObjects) {
    int texts = 0, sheets = 0, editors = 0;
    cports.textSettingsShown = [&] { ++texts; };
    cports.sheetOpened = [&] { ++sheets; };
    cports.scaffold = [&](document::AshibaData&) { return ++editors, false; };
    use("Mark");
    const auto before = UnmarkedPageBytes(page());
    struct Case {
        int16_t selected;
        const char* underCursor;  // the handle's kind under the cursor
        int texts;
    } cases[] = {{fixture::PosBox, "Box", 0},
                 {fixture::PosPolygon, "Polygon", 0},
                 {fixture::PosText, "Text", 1}};
    for (const Case& c : cases) {
        texts = 0;
        SelectClear(ws);
        select({c.selected});
        ws.input.DrugObjSyu = c.underCursor;
        in.mouse(event(MouseAction::DoubleClick, 9000, 2000, P::kButtonLeft, 0, 0));
        EXPECT_EQ(texts, c.texts) << c.underCursor;
    }
    EXPECT_EQ(sheets, 0);
    EXPECT_EQ(editors, 0);
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_TRUE(ports.undo.empty());
}

// ---- Measuring tools and the eyedropper ----

TEST_F(CreateTest, GageShowsTheDistanceToHundredths) {
    EXPECT_EQ(GageText(12.345), "12.35");
    EXPECT_EQ(GageText(1000.004), "1000");
    EXPECT_EQ(GageText(12.5), "12.5");
    EXPECT_EQ(GageBadgeText(12.345), "12.35");
    EXPECT_EQ(GageBadgeText(12.5), "12.50");
    EXPECT_EQ(GageBadgeText(1000.004), "1000");
    use("Gage");
    // Free rounding, nothing near the points: the message shows the distance to 0.01 mm.
    struct Case {
        double x2, y2;
        const char* shown;
    };
    for (const Case& k : {Case{1000, 0.004, "1000㎜"}, Case{0, 12.345, "12.35㎜"}}) {
        SCOPED_TRACE(k.shown);
        ports.fakeUi.log.clear();
        move(0, 0);
        click(0, 0);
        move(k.x2, k.y2);
        click(k.x2, k.y2);
        ASSERT_EQ(ports.fakeUi.log.size(), 1u);
        EXPECT_EQ(ports.fakeUi.log[0].text, k.shown);
    }
    ports.fakeUi.log.clear();
    move(4000, 4000);
    click(4000, 4000);
    move(4000, 6000);
    click(4000, 6000);
    ASSERT_EQ(ports.fakeUi.log.size(), 1u);
    EXPECT_EQ(ports.fakeUi.log[0].text, "2000㎜");
    EXPECT_EQ(ports.fakeUi.log[0].title, kGageTitle);
    EXPECT_TRUE(ports.undo.empty());
}

TEST_F(CreateTest, ScaleAsksForTheRealSizeAndRescalesByTheRatio) {
    std::vector<double> ratios;
    cports.rescale = [&](double r) { ratios.push_back(r); };
    cports.lengths.push_back(4000);
    use("Scale");
    move(4000, 4000);
    click(4000, 4000);
    move(5999.6, 4000);
    click(5999.6, 4000);
    ASSERT_EQ(ratios.size(), 1u);
    EXPECT_DOUBLE_EQ(ratios[0], 2.0);
    // 1999.6 mm apart: 2000 in the entry.
    ASSERT_EQ(cports.measured.size(), 1u);
    EXPECT_DOUBLE_EQ(cports.measured[0], 2000);
    // The measured value unchanged, or cancelled: nothing.
    for (const std::optional<double> entered : {std::optional<double>(2000), std::optional<double>()}) {
        cports.lengths.push_back(entered);
        use("Scale");
        move(4000, 4000);
        click(4000, 4000);
        move(5999.6, 4000);
        click(5999.6, 4000);
        EXPECT_TRUE(cports.lengths.empty());  // asked
    }
    EXPECT_EQ(ratios.size(), 1u);
}

// The real size is shown beside the line, placed by the size of its text in 11-point type at the
// plan's zoom: centred above the middle of a line that runs more across than up, else to the
// left of its middle.
TEST_F(CreateTest, ScaleLengthSitsByItsSizeAtTheZoom) {
    auto lengthText = [&]() -> const P::RecordedOp* {
        for (const P::RecordedOp& op : in.overlay().ops())
            if (op.kind == "text" && op.text == "2,062 ㎜") return &op;
        return nullptr;
    };
    double above[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        ws.ZoomPer = k == 0 ? 100.0f : 200.0f;
        use("Scale");
        move(4000, 4000);
        click(4000, 4000);
        move(6000, 4500);
        const P::RecordedOp* t = lengthText();
        ASSERT_NE(t, nullptr);
        above[k] = t->args[1] - 4250;
        in.Menu_InputCancel(1);
    }
    EXPECT_GT(above[0], 0);
    EXPECT_NEAR(above[1], 2 * above[0], 0.25 * above[0]);
    // Steeper than across: left of the middle, at its height.
    ws.ZoomPer = 100;
    use("Scale");
    move(4000, 4000);
    click(4000, 4000);
    move(4500, 6000);
    const P::RecordedOp* t = nullptr;
    for (const P::RecordedOp& op : in.overlay().ops())
        if (op.kind == "text" && op.text == "2,062 ㎜") t = &op;
    ASSERT_NE(t, nullptr);
    EXPECT_LT(t->args[0], 4250);
    EXPECT_DOUBLE_EQ(t->args[1], 5000);
}

// The hints beside the cursor show whole: near the surface's right edge they move left.
TEST_F(CreateTest, CursorHintsStayWhollyOnTheSurface) {
    for (const char* tool : {"Scale", "Gage", "HaikeiSet"}) {
        SCOPED_TRACE(tool);
        use(tool);
        const P::RecordingCanvas& c = in.overlay();
        const double left = c.scaleLeft(), right = c.scaleLeft() + c.scaleWidth();
        ASSERT_GT(right, left);
        for (double at : {0.5, 0.98}) {
            SCOPED_TRACE(at);
            move(left + at * (right - left), 4000);
            const P::RecordedOp* badge = nullptr;
            for (const P::RecordedOp& op : c.ops())
                if (op.kind == "filledRect" && !badge) badge = &op;
            ASSERT_NE(badge, nullptr);
            ASSERT_GE(badge->args.size(), 4u);
            EXPECT_LE(std::max(badge->args[0], badge->args[2]), right);
            EXPECT_GE(std::min(badge->args[0], badge->args[2]), left);
        }
        in.Menu_InputCancel(1);
    }
}

TEST_F(CreateTest, BackgroundMovesByEachPairOfClicks) {
    document::PictureData pic;
    pic.X = 1000;
    pic.Y = 1000;
    pic.W = 5000;
    pic.H = 5000;
    page().Pic.redimPreserve(1, 0);
    page().Pic(1) = pic;
    page().PicCount = 1;
    use("HaikeiSet");
    move(9000, 7000);  // outside the picture
    click(9000, 7000);
    EXPECT_EQ(ports.fakeUi.messages(), std::vector<std::string>{kBackgroundPointMsg});
    EXPECT_EQ(ws.input.ClickNum, 0);
    for (int i = 0; i < 2; ++i) {
        move(2000, 2000);
        click(2000, 2000);
        move(2500, 2300);
        click(2500, 2300);
        // The second pair starts on the moved picture.
    }
    EXPECT_FLOAT_EQ(page().Pic(1).X, 2000);
    EXPECT_FLOAT_EQ(page().Pic(1).Y, 1600);
    EXPECT_EQ(ports.undo, (std::vector<std::string>{"Pic_1", "Pic_1"}));
}

TEST_F(CreateTest, EyedropperTakesTheFillColourAndGivesTheInputBack) {
    std::vector<std::pair<std::string, int32_t>> applied;
    cports.apply = [&](const std::string& t, int32_t c) { applied.emplace_back(t, c); };
    ws.input.InpSettei.ZuKai[0] = 0;
    use("Line");
    state.CurInputTool = "SetMode_Line";
    ws.input.ColorTarget = "FillColor";
    select({fixture::PosLine, fixture::PosPolygon});
    ws.input.SetMode = "Spoit";
    click(9000, 2000);  // inside the green box
    EXPECT_EQ(ws.input.Cur.CurPCr, fixture::FixtureFillColor);
    EXPECT_EQ(applied, (std::vector<std::pair<std::string, int32_t>>{{"Fill", -1}}));
    EXPECT_EQ(selected(), (std::vector<int16_t>{fixture::PosLine, fixture::PosPolygon}));
    EXPECT_EQ(ports.commands, std::vector<std::string>{"SetMode_Line"});

    // Empty ground: no colour, the tool is given back all the same.
    ws.input.SetMode = "Spoit";
    ws.input.ColorTarget = "ForeColor";
    const int32_t line = ws.input.Cur.CurLCr;
    click(6000, 6000);
    EXPECT_EQ(ws.input.Cur.CurLCr, line);
    EXPECT_EQ(ports.commands.size(), 2u);
}

// ---- Cancelling ----

TEST_F(CreateTest, EscapeAtEveryStepLeavesTheDocumentAsItWas) {
    struct Case {
        const char* tool;
        int steps;  // clicks before the one that would create
    } cases[] = {{"Line", 1},    {"Box", 1},    {"Circle", 1},    {"Step", 2}, {"Lines", 3},
                 {"Polygon", 3}, {"Ashiba", 1}, {"Karikakoi", 1}, {"Gate", 1}, {"Machine", 2}};
    ws.input.InpSettei.Syubetsu = 2;
    const auto before = UnmarkedPageBytes(page());
    for (const Case& c : cases) {
        for (int k = 1; k <= c.steps; ++k) {
            use(c.tool);
            for (int i = 0; i < k; ++i) {
                click(4000 + 700 * i, 4000 + 500 * (i % 2));
                move(4300 + 700 * i, 4600);
            }
            keyDown(P::kKeyEscape);
            EXPECT_EQ(ws.input.ClickNum, 0) << c.tool << " " << k;
            // The next click starts afresh.
            click(4000, 4000);
            EXPECT_EQ(ws.input.ClickNum, 1) << c.tool << " " << k;
            keyDown(P::kKeyEscape);
            EXPECT_EQ(UnmarkedPageBytes(page()), before) << c.tool << " " << k;
        }
    }
}

TEST_F(CreateTest, EveryCreationToolIsPluggedIn) {
    const auto missing = input::MissingInputParts(in);
    for (const char* tool : {"Pen", "Line", "Box", "Circle", "Lines", "Polygon", "Text", "Step", "Ashiba",
                             "Karikakoi", "Gate", "T_Crane", "K_Crane", "R_Crane", "Machine",
                             "Gage", "Scale", "HaikeiSet", "Spoit", "Ritsumen"})
        EXPECT_EQ(std::count(missing.begin(), missing.end(), tool), 0) << tool;
}

TEST_F(CreateTest, ScaffoldEndClickIsRoundedThenSnappedAgain) {
    // A box corner at (6620, 4010): 40 mm from the orthogonally rounded end (6600, 4000), but
    // 90 mm from the raw click (6600, 4100), which the press alone would not reach.
    use("Box");
    click(6620, 4010);
    click(7200, 3600);
    ws.input.InpSettei.MarumeMode = input::kRoundRect;
    use("Ashiba");
    click(3000, 4000);
    move(6600, 4100);
    click(6600, 4100);
    const document::AshibaData& a = page().As(page().AsCount);
    ASSERT_EQ(a.PointNum, 3);  // two spans of 1800 and the rest
    EXPECT_FLOAT_EQ(a.X(a.PointNum), 6620);
    EXPECT_FLOAT_EQ(a.Y(a.PointNum), 4010);
    EXPECT_NE(ws.input.NowSnap, 0);
    // Nothing near: the rounded point stands.
    click(3000, 6000);
    move(6600, 6100);
    click(6600, 6100);
    const document::AshibaData& b = page().As(page().AsCount);
    EXPECT_FLOAT_EQ(b.X(b.PointNum), 6600);
    EXPECT_FLOAT_EQ(b.Y(b.PointNum), 6000);
}

TEST_F(CreateTest, TextRemeasureMovesTheSecondPointToTheEndOfTheText) {
    document::PageData& pg = page();
    const int n = pg.ObjList(fixture::PosText).No;
    ZukeiData& t = pg.Zu(n);
    P::RecordingCanvas surface(1000, 800, 96);
    surface.setScale(0, 8000, 10000, 0);
    auto length = [&] { return std::hypot(t.X(2) - t.X(1), t.Y(2) - t.Y(1)); };
    // Another word changes nothing.
    const ZukeiData before = t;
    EXPECT_FALSE(Set_TextXY_Public(ws, surface, pg, n, "LINE"));
    EXPECT_EQ(t, before);
    ASSERT_TRUE(Set_TextXY_Public(ws, surface, pg, n, "TEXT"));
    const double three = length();
    EXPECT_GT(three, 0);
    EXPECT_FLOAT_EQ(t.Y(2), t.Y(1));  // along its own direction
    t.Name = "ABCDEF";
    ASSERT_TRUE(Set_TextXY_Public(ws, surface, pg, n, "TEXT"));
    EXPECT_NEAR(length(), 2 * three, 1e-3 * three);
    // A figure that is not a text, or no figure: nothing.
    const int box = pg.ObjList(fixture::PosBox).No;
    const ZukeiData boxBefore = pg.Zu(box);
    EXPECT_FALSE(Set_TextXY_Public(ws, surface, pg, box, "TEXT"));
    EXPECT_EQ(pg.Zu(box), boxBefore);
    EXPECT_FALSE(Set_TextXY_Public(ws, surface, pg, pg.ZuCount + 1, "TEXT"));
}

TEST_F(CreateTest, PastedTextIsPlacedAtThePointOrCentredInTheView) {
    ws.input.InpSettei.FontName = "ＭＳ ゴシック";
    ws.input.InpSettei.FontSize = 20;
    ws.input.InpSettei.TextKai = 1;
    ws.input.InpSettei.TextLvl = 50;
    ws.input.Cur.CurFontCr = 0x0000FF;
    struct Case {
        float x, y;
        int16_t tate;
    } cases[] = {{3000, 6000, 0}, {0, 0, 0}, {0, 0, -1}};
    for (const Case& c : cases) {
        ws.input.InpSettei.FontTate = c.tate;
        const int16_t before = page().ZuCount;
        float X = c.x, Y = c.y;
        SelectClear(ws);  // the paste command clears the selection first
        SetInp_Moji(in, "貼り付け", X, Y);
        ASSERT_EQ(page().ZuCount, before + 1);
        const ZukeiData& t = lastFigure();
        expectLastSelected();
        EXPECT_EQ(t.Syu, ZukeiData::SyuText);
        EXPECT_EQ(t.Name, "貼り付け");
        EXPECT_EQ(t.FontCr, 0x0000FF);
        EXPECT_FLOAT_EQ(t.FontSize, 20);
        EXPECT_EQ(t.Kai(1), 1);
        EXPECT_FLOAT_EQ(t.Takasa(1), 4050);  // 1F at 4000 + 50
        EXPECT_FLOAT_EQ(t.X(1), X);
        EXPECT_FLOAT_EQ(t.Y(1), Y);
        if (c.x != 0) {
            EXPECT_FLOAT_EQ(X, c.x);
            EXPECT_FLOAT_EQ(Y, c.y);
        } else if (c.tate == -1) {
            // Runs down from its start through the centre of the view (5000, 4000): half of
            // it above the centre, not all of it below.
            EXPECT_FLOAT_EQ(t.X(2), t.X(1));
            EXPECT_LT(t.Y(2), t.Y(1));
            EXPECT_GT(t.Y(1), 4000);
            EXPECT_LT(t.X(1), 5000);
            EXPECT_NEAR((t.Y(1) + t.Y(2)) / 2, 4000, 1);
        } else {
            EXPECT_FLOAT_EQ(t.Y(2), t.Y(1));
            EXPECT_NEAR((t.X(1) + t.X(2)) / 2, 5000, 1);
            EXPECT_GT(t.Y(1), 4000);
        }
    }
    EXPECT_TRUE(ports.undo.empty());  // the paste command records it
}

// ---- Elevation sheets ----

struct SheetRequest {
    float x1, y1, x2, y2;
    std::string name;
};

struct ElevationSheetTest : CreateTest {
    std::vector<SheetRequest> requests;
    ElevationSheetTest() {
        cports.newSheet = [this](float x1, float y1, float x2, float y2,
                                          const std::string& name) {
            requests.push_back({x1, y1, x2, y2, name});
        };
        use("Ritsumen");
    }
};

TEST_F(ElevationSheetTest, TwoClicksOpenANewSheetOnTheRoundedBaseLine) {
    struct Case {
        uint8_t rounding;
        float x2, y2;  // the second click
        float wantX2, wantY2;
    } cases[] = {{input::kRoundFree, 6000, 4300, 6000, 4300},
                 {input::kRoundRect, 6000, 4300, 6000, 4000},
                 {input::kRoundRect, 3200, 6500, 3000, 6500}};
    const auto before = UnmarkedPageBytes(page());
    const std::string name = "立面図" + std::to_string(page().RtCount + 1);
    EXPECT_EQ(ElevationSheetName(page()), name);
    for (const Case& c : cases) {
        requests.clear();
        ws.input.InpSettei.MarumeMode = c.rounding;
        click(3000, 4000);
        EXPECT_TRUE(requests.empty());
        click(c.x2, c.y2);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_FLOAT_EQ(requests[0].x1, 3000);
        EXPECT_FLOAT_EQ(requests[0].y1, 4000);
        EXPECT_FLOAT_EQ(requests[0].x2, c.wantX2);
        EXPECT_FLOAT_EQ(requests[0].y2, c.wantY2);
        EXPECT_EQ(requests[0].name, name);
        EXPECT_EQ(ws.input.ClickNum, 0);
    }
    // The sheet itself is made by the elevation mode: the tool leaves the page alone.
    EXPECT_EQ(UnmarkedPageBytes(page()), before);
    EXPECT_TRUE(ports.undo.empty());
}

TEST_F(ElevationSheetTest, RubberBandShowsTheSheetLineInBlueWithItsPoints) {
    click(3000, 4000);
    move(6000, 4000);
    bool p1 = false, p2 = false, blue = false;
    for (const std::string& l : overlayLog()) {
        p1 = p1 || l.find("'P1'") != std::string::npos;
        p2 = p2 || l.find("'P2'") != std::string::npos;
        blue =
            blue || (l.find("3000") != std::string::npos && l.find("6000") != std::string::npos &&
                     l.find(std::to_string(0xFF0000)) != std::string::npos);
    }
    EXPECT_TRUE(p1);
    EXPECT_TRUE(p2);
    EXPECT_TRUE(blue);
}

TEST_F(ElevationSheetTest, HiddenSheetLevelIsOfferedAndEveryAnswerGoesOn) {
    for (auto answer : {P::MsgAnswer::No, P::MsgAnswer::Yes}) {
        page().Kai(1).ShowFlg = 0;
        ws.input.InpSettei.RitsumenKai = 1;
        requests.clear();
        ports.fakeUi.log.clear();
        ports.fakeUi.messageAnswers = {answer};
        click(3000, 4000);
        click(6000, 4000);
        ASSERT_EQ(ports.fakeUi.messages().size(), 1u);
        EXPECT_NE(ports.fakeUi.messages()[0].find("1F"), std::string::npos);
        EXPECT_EQ(requests.size(), 1u);
        EXPECT_EQ(page().Kai(1).ShowFlg, answer == P::MsgAnswer::Yes ? -1 : 0);
    }
}

TEST_F(ElevationSheetTest, InsideTheElevationModeClicksDoNothing) {
    ws.RitsumenMode = -1;
    click(3000, 4000);
    EXPECT_EQ(ws.input.ClickNum, 0);
    click(6000, 4000);
    EXPECT_TRUE(requests.empty());
}

// Figures drawn on an elevation sheet: the working page is the current page, the plan page
// with the levels (1F at 4000) is parked.
struct ElevationFigureTest : CreateTest {
    ElevationFigureTest() {
        ws.PlanPages.redim(1, 1);
        ws.PlanPages(1) = page();
        ws.PlanCurPageNo = 1;
        ws.RitsumenMode = -1;
    }
    document::PageData& plan() { return ws.PlanPages(1); }
};

TEST_F(ElevationFigureTest, FigureTakesTheLevelOfItsLowestPoint) {
    struct Case {
        const char* tool;
        float x1, y1, x2, y2;
        int16_t level;
    } cases[] = {{"Box", 3000, 5000, 4000, 6500, 1},
                 {"Box", 3000, 1000, 4000, 6500, 0},
                 {"Circle", 5000, 5000, 5500, 5000, 1},  // lowest point 4500
                 {"Line", 3000, 6500, 6000, 1500, 0},
                 {"Line", 3000, 6500, 6000, 5500, 1}};
    for (const Case& c : cases) {
        use(c.tool);
        click(c.x1, c.y1);
        move(c.x2, c.y2);
        click(c.x2, c.y2);
        EXPECT_EQ(lastFigure().Levellayer, c.level) << c.tool << " " << c.y1 << " " << c.y2;
    }
    EXPECT_TRUE(ports.fakeUi.messages().empty());  // every level is shown
}

TEST_F(ElevationFigureTest, HiddenLevelIsOfferedOnceAndTheFigureKeepsItEitherWay) {
    for (auto answer : {P::MsgAnswer::Cancel, P::MsgAnswer::Ok}) {
        plan().Kai(1).ShowFlg = 0;
        ports.fakeUi.log.clear();
        ports.fakeUi.messageAnswers = {answer};
        use("Polygon");
        for (auto [x, y] : {std::pair{3000, 5000}, {5000, 5000}, {5000, 6500}, {3000, 6500}})
            click(x, y);
        click(3000, 5000);  // closes on the first point
        ASSERT_EQ(ports.fakeUi.messages().size(), 1u);
        EXPECT_EQ(ports.fakeUi.messages()[0],
                  "入力最下部位置の階レベル(1F)は[非表示]になっています。\r[表示]に変更しますか?");
        EXPECT_EQ(lastFigure().Syu, ZukeiData::SyuPolygon);
        EXPECT_EQ(lastFigure().Levellayer, 1);
        EXPECT_EQ(plan().Kai(1).ShowFlg, answer == P::MsgAnswer::Ok ? -1 : 0);
    }
}

TEST_F(ElevationFigureTest, OnThePlanTheLevelLayerIsLeftAsTheDefaultsGiveIt) {
    ws.RitsumenMode = 0;
    plan().Kai(1).ShowFlg = 0;
    ws.input.InpSettei.Levellayer = 0;
    use("Lines");
    click(3000, 5000);
    click(5000, 5000);
    in.mouse(event(MouseAction::DoubleClick, 5000, 5000, P::kButtonLeft, 0, 0));
    EXPECT_EQ(lastFigure().Syu, ZukeiData::SyuPolyline);
    EXPECT_EQ(lastFigure().Levellayer, 0);
    EXPECT_TRUE(ports.fakeUi.messages().empty());
}

}  // namespace
}  // namespace plenova::plan::create
