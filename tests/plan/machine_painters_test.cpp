/*
 * Draws tower, crawler, rough-terrain and catalogue machines onto a recording canvas and checks
 * the logged shapes, their order, the colours in force and the extent handed back. Expected
 * outlines mostly come from the geometry functions, so these cases pin what the painters do with a
 * plan, while handle positions and extents are written out as numbers. A typical case takes
 * fixture data, adjusts a copy, draws it on a fresh Surface with a MachinePaintView, then reads
 * the log back. Later cases cover name labels, machines without a model, and filling the view from
 * a workspace.
 */
#include "plan/machine_painters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixtures.h"
#include "plan/workspace.h"
#include "platform/recording_canvas.h"
#include "shapes/machine_geometry.h"

namespace plenova::plan {
namespace {

using namespace testing;
using platform::RecordedOp;
using platform::RecordingCanvas;

// Colours keep red in the low byte and blue in the high one, so 0x00FFFF is yellow and 0xFF0000 is
// blue.
constexpr int32_t kYellow = 0x00FFFF, kBlue = 0xFF0000, kGreen = 0x00FF00;

// A 1000 × 1000 pixel plan at 72 dpi showing −20000..20000 mm both ways, Y up: 40 mm a pixel,
// so a point is 40 mm and 10-point text is 400 mm high.
struct Surface {
    // The pen and fill set in the constructor are known starting values; a shape logged with other
    // colours shows that a painter changed them.
    RecordingCanvas canvas{1000, 1000, 72};
    Surface() {
        canvas.setScale(-20000, 20000, 20000, -20000);
        canvas.setForeColor(0x0000FF);
        canvas.setFillStyle(platform::FillStyle::Solid);
        canvas.setFillColor(0x00FF00);
        canvas.setDrawWidth(1);
        // Must come last in the constructor: it drops the set-up calls from the log, so
        // attributeLog() afterwards holds just what a painter set.
        canvas.clearLog();
    }
    // Lists the shapes in drawing order, leaving attribute changes out; an empty kind matches all
    // shapes. The pointers lead into the canvas's own log, so use them while the Surface lives and
    // before drawing on it again.
    std::vector<const RecordedOp*> drawn(const std::string& kind = {}) const {
        std::vector<const RecordedOp*> out;
        for (const auto& op : canvas.ops()) {
            if (!op.isAttribute() && (kind.empty() || op.kind == kind)) out.push_back(&op);
        }
        return out;
    }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto* op : drawn()) out.push_back(op->kind);
        return out;
    }
    // Gives the coordinates of each polygon in drawing order, in the same x, y, x, y layout that
    // Flat() produces, so the two can be compared directly.
    std::vector<std::vector<double>> polygons() const {
        std::vector<std::vector<double>> out;
        for (const auto* op : drawn("polygon")) out.push_back(op->args);
        return out;
    }
};

// Interleaves the separate X and Y arrays into x0, y0, x1, y1 and so on, the argument order of a
// recorded polygon. Y must hold at least as many entries as size() reports.
std::vector<double> Flat(const MachineOutline& o) {
    std::vector<double> v;
    for (std::size_t i = 0; i < o.size(); ++i) {
        v.push_back(o.X[i]);
        v.push_back(o.Y[i]);
    }
    return v;
}

// n must not be negative: the cast would turn it into a huge count.
std::vector<std::string> Repeat(const std::string& k, int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), k);
}

// Joins runs of shape kinds into one expected sequence, so a long drawing order can be written as
// its parts, for example four outriggers, one body, four tyres.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The tolerance of 0.05 mm leaves room for rounding in the float bounds. A failed ASSERT here
// leaves the helper only; the calling test carries on.
void ExpectExtent(const PlanExtent& e, float minX, float minY, float maxX, float maxY) {
    ASSERT_TRUE(e.isSet());
    EXPECT_NEAR(e.MinX, minX, 0.05);
    EXPECT_NEAR(e.MinY, minY, 0.05);
    EXPECT_NEAR(e.MaxX, maxX, 0.05);
    EXPECT_NEAR(e.MaxY, maxY, 0.05);
}

// A circle drawn by a mark: centre, radius and outline colour.
void ExpectCircle(const RecordedOp* op, double cx, double cy, double r, int32_t color) {
    // These three checks guard the indexing below: a missing shape, or one of another kind, ends
    // the helper before args[0] to args[3] are read.
    ASSERT_NE(op, nullptr);
    ASSERT_EQ(op->kind, "ellipse");
    ASSERT_EQ(op->args.size(), 4u);
    EXPECT_NEAR(op->args[0], cx, 0.01);
    EXPECT_NEAR(op->args[1], cy, 0.01);
    // Both radii are compared with the same r, so an ellipse stretched on one axis fails.
    EXPECT_NEAR(op->args[2], r, 1e-6);
    EXPECT_NEAR(op->args[3], r, 1e-6);
    EXPECT_EQ(op->color, color);
}

constexpr int32_t kPink = 0xC0C0FF;

// Builds a view with a grip radius of 120 mm and an inner radius of 60 mm. The number selected
// decides between handles (1) and the plain centre mark (2) when the machine is drawn as selected.
// Names stay off unless a test sets ViewObjNameSw.
MachinePaintView View(std::size_t selected = 0) {
    MachinePaintView v;
    v.SelPointUnit = 120;
    v.SelPointHalf = 60;
    v.SelectedCount = selected;
    return v;
}

// ---------------------------------------------------------------------------------------------
// Tower crane

TEST(MachinePaintTower, OutlinesInOrderWithoutHandles) {
    const Catalogues c = TestCatalogues();
    const MachineData m = Tower();
    // The expected outlines come from the same catalogue and record as the painter's, so this
    // compares order and coordinates exactly. A change in the geometry itself shows up in the
    // extent numbers instead.
    const auto plan = TCrane_Plan(m, c);
    Surface s;
    PlanExtent e;
    Draw_TCrane(s.canvas, m, c, View(), 0, 1, e);
    EXPECT_EQ(s.kinds(), (std::vector<std::string>{"polygon", "polygon", "polygon"}));
    EXPECT_EQ(s.polygons(), (std::vector<std::vector<double>>{Flat(plan->Base[0]),
                                                              Flat(plan->House), Flat(plan->Jib)}));
    ExpectExtent(e, 8000, -500, 12000, 16000);
    // Drawn with the caller's pen and fill: the painter set none of them.
    EXPECT_TRUE(s.canvas.attributeLog().empty());
    // Each logged shape carries the canvas state at the moment it was drawn, so this sees a colour
    // change even if the painter had put the old one back afterwards.
    for (const auto* op : s.drawn()) {
        EXPECT_EQ(op->state.foreColor, 0x0000FF);
        EXPECT_EQ(op->state.fillColor, 0x00FF00);
    }
}

TEST(MachinePaintTower, NoBaseStillGivesTheExtentFromTheHouse) {
    Catalogues c = TestCatalogues();
    // Changes this test's own copy of the catalogues. With the base gone one of the three polygons
    // disappears, and the right edge of the extent falls from 12000 to 11000; the other three
    // sides stay as they were.
    c.TCraneList(1).Base = {};
    c.TCraneList(1).Base.QuadNum = 0;
    const MachineData m = Tower();
    Surface s;
    PlanExtent e;
    Draw_TCrane(s.canvas, m, c, View(), 0, 1, e);
    EXPECT_EQ(s.polygons().size(), 2u);
    ExpectExtent(e, 8000, -500, 11000, 16000);
}

TEST(MachinePaintTower, TipHandleWhenAloneInTheSelectionElseCentreMark) {
    const Catalogues c = TestCatalogues();
    MachineData m = Tower();
    // The record stays flagged as selected through all four blocks, while the argument after the
    // view changes. The last block passes 0 there and gets no marks, so for this painter the
    // argument decides, not SelFlg.
    m.SelFlg = -1;
    {
        Surface s;
        PlanExtent e;
        Draw_TCrane(s.canvas, m, c, View(1), -1, 1, e);
        const auto ellipses = s.drawn("ellipse");
        ASSERT_EQ(ellipses.size(), 2u);
        // A black disc of the grip size outlined in pink, then a pink centre of half that size.
        ExpectCircle(ellipses[0], 10000, 16000, 120, kPink);
        EXPECT_EQ(ellipses[0]->state.fillColor, 0);
        EXPECT_EQ(ellipses[0]->state.fillStyle, platform::FillStyle::Solid);
        // One handle is two ellipses, outer disc first. Tests that count handles therefore expect
        // two ellipses for each, with the outer discs at even indexes.
        ExpectCircle(ellipses[1], 10000, 16000, 60, kPink);
        EXPECT_EQ(ellipses[1]->state.fillColor, 0xC0C0FF);
        EXPECT_TRUE(s.drawn("rect").empty());
    }
    {
        Surface s;  // two objects selected: the centre mark at P1 instead
        PlanExtent e;
        Draw_TCrane(s.canvas, m, c, View(2), -1, 1, e);
        EXPECT_TRUE(s.drawn("ellipse").empty());
        const auto rects = s.drawn("rect");
        ASSERT_EQ(rects.size(), 1u);
        // 2 points (80 mm) around P1, outlined in black, filled in 14737646.
        EXPECT_EQ(rects[0]->str(), "rect 9920 4920 10080 5080 c=0");
        EXPECT_EQ(rects[0]->state.fillColor, 14737646);
        EXPECT_EQ(rects[0]->state.fillStyle, platform::FillStyle::Solid);
        EXPECT_EQ(s.canvas.state().fillStyle, platform::FillStyle::Solid);  // restored
    }
    {
        Surface s;  // hidden: the centre mark even when alone
        PlanExtent e;
        // Stays in force for the block below, which reuses m. That block expects no marks either
        // way.
        m.ShowFlg = 0;
        Draw_TCrane(s.canvas, m, c, View(1), -1, 1, e);
        EXPECT_TRUE(s.drawn("ellipse").empty());
        EXPECT_EQ(s.drawn("rect").size(), 1u);
    }
    {
        Surface s;  // not drawn as selected: no marks at all
        PlanExtent e;
        Draw_TCrane(s.canvas, m, c, View(1), 0, 1, e);
        EXPECT_EQ(s.kinds(), (std::vector<std::string>{"polygon", "polygon", "polygon"}));
    }
}

// ---------------------------------------------------------------------------------------------
// Crawler crane

TEST(MachinePaintParts, KaitenPolygonTurnsThePartMovesItAndWidensTheExtent) {
    Surface s;
    PlanExtent e;
    // A bar part (Syu 1) from x 10 to 30 across y −5..5, turned a quarter about the origin and
    // moved to (100, 200): corners (105, 210), (95, 210), (95, 230), (105, 230).
    Draw_KaitenPolygon(s.canvas, 100, 200, kMachinePi / 2, Part(1, {{10, -5}, {30, 5}}), e);
    ASSERT_EQ(s.polygons().size(), 1u);
    const std::vector<double> expected{105, 210, 95, 210, 95, 230, 105, 230};
    ASSERT_EQ(s.polygons()[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(s.polygons()[0][i], expected[i], 0.01) << i;
    ExpectExtent(e, 95, 210, 105, 230);
    // A part without a plan shape draws nothing and leaves the extent alone.
    Draw_KaitenPolygon(s.canvas, 0, 0, 0, Part(7, {{-500, -500}, {500, 500}}), e);
    EXPECT_EQ(s.polygons().size(), 1u);
    ExpectExtent(e, 95, 210, 105, 230);
}

TEST(MachinePaintCrawler, CrawlerThenUpperBodyInOrder) {
    const Catalogues c = TestCatalogues();
    const MachineData m = Crawler();
    Surface s;
    PlanExtent e;
    Draw_KCrane(s.canvas, 3, m, c, View(), 0, 1, e);
    // Each track polygon is followed directly by its own 29 shoe lines, before the next track
    // starts. The seven polygons after that are two cross members, the lower part, the upper part,
    // the body, the boom and the jib.
    EXPECT_EQ(s.kinds(), Concat({{"polygon"},
                                 Repeat("line", 29),
                                 {"polygon"},
                                 Repeat("line", 29),
                                 Repeat("polygon", 2 + 1 + 1 + 1 + 2)}));
    const auto lower = KCrane_CarrierPlan(c.KCraneList(1), 0, 0, 0);
    // The upper body is planned at 90 degrees and the carrier at 0, so the boom points up the Y
    // axis and the jib tip ends at Y 26000.
    const auto upper =
        KCrane_UpperPlan(c.KCraneList(1), 0, 0, 90, KCrane_BoomReach(m), KCrane_JibReach(m));
    EXPECT_EQ(s.polygons(), (std::vector<std::vector<double>>{
                                Flat(lower.TrackA), Flat(lower.TrackB), Flat(lower.CrossA),
                                Flat(lower.CrossB), Flat(lower.Lower[0]), Flat(upper.Upper[0]),
                                Flat(*upper.Body), Flat(upper.Boom), Flat(upper.Jib)}));
    // Shoe lines in the pen colour.
    EXPECT_EQ(s.drawn("line")[0]->str(), "line -2800 -1600 -2800 -2400 c=255");
    // The lower part (down to x −3500) does not widen the extent; the jib does.
    ExpectExtent(e, -3000, -3000, 3000, 26000);
}

TEST(MachinePaintCrawler, DrawPartSelectsCarrierOrUpperBody) {
    // The second argument picks the part: 1 the carrier, 2 the upper body, 3 both. The halves add
    // up to the whole crane above: 5 + 4 = 9 polygons, and 2 × 29 = 58 lines, all with the
    // carrier.
    const Catalogues c = TestCatalogues();
    const MachineData m = Crawler();
    Surface carrier, body;
    PlanExtent e1, e2;
    Draw_KCrane(carrier.canvas, 1, m, c, View(), 0, 1, e1);
    Draw_KCrane(body.canvas, 2, m, c, View(), 0, 1, e2);
    EXPECT_EQ(carrier.polygons().size(), 5u);
    EXPECT_EQ(carrier.drawn("line").size(), 58u);
    EXPECT_EQ(body.polygons().size(), 4u);
    EXPECT_TRUE(body.drawn("line").empty());
}

TEST(MachinePaintCrawler, HandlesOfASelectedCrane) {
    const Catalogues c = TestCatalogues();
    MachineData m = Crawler();
    m.SelFlg = -1;
    Surface s;
    PlanExtent e;
    Draw_KCrane(s.canvas, 3, m, c, View(1), -1, 1, e);
    const auto ellipses = s.drawn("ellipse");
    // Two handles of two ellipses each, so index 0 is the tip's outer disc and index 2 the one at
    // P1.
    ASSERT_EQ(ellipses.size(), 4u);  // the tip grip, then the grip at P1
    ExpectCircle(ellipses[0], 0, 26000, 120, kPink);
    ExpectCircle(ellipses[2], 0, 0, 120, kPink);
    // The marks come after every outline.
    EXPECT_EQ(s.kinds().back(), "ellipse");

    // Without a boom there is no tip handle; P1 keeps its grip.
    m.BoomLength = 0;
    Surface noBoom;
    // e still holds the bounds from the first drawing and keeps collecting. That does no harm here
    // because this test does not look at the extent.
    Draw_KCrane(noBoom.canvas, 3, m, c, View(1), -1, 1, e);
    ASSERT_EQ(noBoom.drawn("ellipse").size(), 2u);
    ExpectCircle(noBoom.drawn("ellipse")[0], 0, 0, 120, kPink);

    // Two selected: only the centre mark.
    Surface two;
    // Uses a fresh Crawler(), so the boom removed above is back. It is the count of 2 that takes
    // the handles away, not a missing boom.
    Draw_KCrane(two.canvas, 3, Crawler(), c, View(2), -1, 1, e);
    EXPECT_TRUE(two.drawn("ellipse").empty());
    EXPECT_EQ(two.drawn("rect").size(), 1u);
}

TEST(MachinePaintCrawler, ShortTrackHasNoShoeLines) {
    Catalogues c = TestCatalogues();
    // Shortens the track until no shoe line is drawn. The five carrier polygons must still appear,
    // so a short track loses its lines but not its outline.
    c.KCraneList(1).CrawlerLength = 280;
    Surface s;
    PlanExtent e;
    Draw_KCrane(s.canvas, 1, Crawler(), c, View(), 0, 1, e);
    EXPECT_TRUE(s.drawn("line").empty());
    EXPECT_EQ(s.polygons().size(), 5u);
}

// ---------------------------------------------------------------------------------------------
// Rough-terrain crane

TEST(MachinePaintRough, CarrierThenUpperBodyThenHandles) {
    const Catalogues c = TestCatalogues();
    MachineData m = Rough();
    m.SelFlg = -1;
    Surface s;
    PlanExtent e;
    Draw_RCrane(s.canvas, 3, m, c, View(1), -1, 1, e);
    // The 14 polygons are four outriggers (0 to 3), the lower part (4), four tyres (5 to 8), the
    // upper part (9), the body (10) and three boom sections (11 to 13). The indexes checked below
    // rest on this order.
    EXPECT_EQ(s.kinds(), Concat({Repeat("polygon", 4 + 1 + 4 + 1 + 1 + 3), Repeat("ellipse", 4)}));
    const auto lower = RCrane_CarrierPlan(c.RCraneList(1), 0, 0, 0, 1, 6600);
    const auto upper = RCrane_UpperPlan(c.RCraneList(1), 0, 0, 0, 60, 20000);
    const auto polys = s.polygons();
    EXPECT_EQ(polys[0], Flat(lower.Outriggers[0]));
    EXPECT_EQ(polys[4], Flat(lower.Lower[0]));
    EXPECT_EQ(polys[5], Flat(lower.Tyres[0]));
    EXPECT_EQ(polys[9], Flat(upper.Upper[0]));
    EXPECT_EQ(polys[10], Flat(*upper.Body));
    EXPECT_EQ(polys[13], Flat(upper.Sections[2]));
    ExpectCircle(s.drawn("ellipse")[0], 9000, 0, 120, kPink);
    ExpectCircle(s.drawn("ellipse")[2], 0, 0, 120, kPink);
    // The boom tip sets the right edge at 9000 and the outriggers set ±3590. Without them the next
    // test gets 4000 and ±1300.
    ExpectExtent(e, -4000, -3590, 9000, 3590);
}

TEST(MachinePaintRough, NoBoomNoOutriggers) {
    const Catalogues c = TestCatalogues();
    MachineData m = Rough();
    // A boom angle of 0 is enough to drop both the sections and the tip handle, and Out = 0 drops
    // the outriggers. That leaves 7 of the 14 polygons.
    m.BoomAngle = 0;
    m.Out = 0;
    m.SelFlg = -1;
    Surface s;
    PlanExtent e;
    Draw_RCrane(s.canvas, 3, m, c, View(1), -1, 1, e);
    // Lower part, four tyres, upper part, cab; only the grip at P1.
    EXPECT_EQ(s.kinds(), Concat({Repeat("polygon", 1 + 4 + 1 + 1), Repeat("ellipse", 2)}));
    ExpectCircle(s.drawn("ellipse")[0], 0, 0, 120, kPink);
    ExpectExtent(e, -4000, -1300, 4000, 1300);
}

// ---------------------------------------------------------------------------------------------
// Catalogue machine

TEST(MachinePaintCatalogue, OutlinesInListOrderAndHandles) {
    const Catalogues c = TestCatalogues();
    // The blocks below share m and run in order: SelFlg is untouched in the first, −1 in those
    // that expect marks, and back to 0 in the last.
    MachineData m = ArmMachine();
    const auto plan = Machine_Plan(m, c, 120);
    {
        Surface s;
        PlanExtent e;
        // Draw_Machine takes no separate selected argument as the crane painters do; it goes by
        // the record's SelFlg. A view with one object selected is therefore not enough to bring
        // out handles.
        Draw_Machine(s.canvas, 3, m, c, View(1), 1, e);  // not selected: no handles
        EXPECT_EQ(s.polygons(), (std::vector<std::vector<double>>{Flat(plan->Outlines[0].Points),
                                                                  Flat(plan->Outlines[1].Points),
                                                                  Flat(plan->Outlines[2].Points)}));
        EXPECT_EQ(s.kinds().size(), 3u);
        ExpectExtent(e, -5000, 0, 2500, 4000);
    }
    m.SelFlg = -1;
    {
        Surface s;
        PlanExtent e;
        Draw_Machine(s.canvas, 3, m, c, View(1), 1, e);
        const auto ellipses = s.drawn("ellipse");
        ASSERT_EQ(ellipses.size(), 4u);  // the direction handle at P1, then the arm handle
        ExpectCircle(ellipses[0], 1000, 2000, 120, kPink);
        ExpectCircle(ellipses[2], -5000, 2000, 120, kPink);
        EXPECT_TRUE(s.drawn("line").empty());  // not a small machine
    }
    {
        Surface s;  // DirNum 1: no arm handle
        PlanExtent e;
        Catalogues one = c;
        // DirNum sets how many handles there are: the fixture's machine gets two, 1 leaves the
        // direction handle at P1, and 0 leaves none, so the centre mark takes over. Each block
        // alters its own copy, which keeps c intact for the blocks after it.
        one.BuhinList(1).DirNum = 1;
        Draw_Machine(s.canvas, 3, m, one, View(1), 1, e);
        EXPECT_EQ(s.drawn("ellipse").size(), 2u);
    }
    {
        Surface s;  // DirNum 0: only the centre mark
        PlanExtent e;
        Catalogues none = c;
        none.BuhinList(1).DirNum = 0;
        Draw_Machine(s.canvas, 3, m, none, View(1), 1, e);
        EXPECT_TRUE(s.drawn("ellipse").empty());
        ASSERT_EQ(s.drawn("rect").size(), 1u);
        EXPECT_EQ(s.drawn("rect")[0]->state.fillColor, 14737646);
    }
    {
        Surface s;  // two selected: the centre mark
        PlanExtent e;
        Draw_Machine(s.canvas, 3, m, c, View(2), 1, e);
        EXPECT_TRUE(s.drawn("ellipse").empty());
        EXPECT_EQ(s.drawn("rect").size(), 1u);
    }
    {
        Surface s;  // DrawPart 1: only the outline turned with the lower direction
        PlanExtent e;
        m.SelFlg = 0;
        Draw_Machine(s.canvas, 1, m, c, View(), 1, e);
        EXPECT_EQ(s.polygons(), (std::vector<std::vector<double>>{Flat(plan->Outlines[0].Points)}));
    }
}

TEST(MachinePaintCatalogue, SmallMachineDrawsItsDirectionLine) {
    const Catalogues c = TestCatalogues();
    MachineData m = Machine(4, 2, 100, 100, 100, 200, 100, 100);
    m.SelFlg = -1;
    Surface s;
    PlanExtent e;
    MachinePaintView v = View(1);
    // A smaller grip than the usual 120 and 60 suits this small machine.
    v.SelPointUnit = 50;
    v.SelPointHalf = 25;
    Draw_Machine(s.canvas, 3, m, c, v, 1, e);
    EXPECT_EQ(s.kinds(), (std::vector<std::string>{"polygon", "line", "ellipse", "ellipse"}));
    // The line runs 250 mm from P1 (100, 100) towards P2, straight up to (100, 350). The direction
    // handle sits at its far end and not on P1, where it would cover the machine.
    EXPECT_EQ(s.drawn("line")[0]->str(), "line 100 100 100 350 c=255");
    EXPECT_EQ(s.drawn("line")[0]->state.drawWidth, 1);
    ExpectCircle(s.drawn("ellipse")[0], 100, 350, 50, kPink);
}

// ---------------------------------------------------------------------------------------------
// Name labels

struct LabelCase {
    int32_t back;
    uint8_t paintStyle;
    int32_t paintCr;
    int32_t expected;
    const char* what;
};

// The expected colours follow one pattern. If neither the background nor the fill is black, the
// label is black; otherwise it is yellow, or blue where one of the two is already yellow.
TEST(MachinePaintLabel, ColourByBackgroundAndFill) {
    // A paintStyle of 1 means transparent, and paintCr then plays no part: on white with paintCr 0
    // the label is black, while a real black fill on white gives yellow.
    const LabelCase cases[] = {
        {0, 1, 0x123456, kYellow, "transparent machine on black"},
        {0, 0, kYellow, kBlue, "yellow fill on black"},
        {0, 0, 0x808080, kYellow, "grey fill on black"},
        {0xFFFFFF, 0, 0x808080, 0, "grey fill on white"},
        {0xFFFFFF, 1, 0, 0, "transparent on white"},
        {0xFFFFFF, 0, 0, kYellow, "black fill on white"},
        {kYellow, 0, 0, kBlue, "black fill on yellow"},
        {kBlue, 0, 0, kYellow, "black fill on blue"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(Machine_LabelColor(k.back, k.paintStyle, k.paintCr), k.expected) << k.what;
    }
    // Neither yellow nor blue can be used: green.
    EXPECT_EQ(Machine_LabelColor(0, 0, 0), kYellow);
    EXPECT_NE(Machine_LabelColor(kYellow, 0, kBlue), kGreen);  // both non-black: black
    EXPECT_EQ(Machine_LabelColor(kYellow, 0, kBlue), 0);
}

TEST(MachinePaintLabel, DefaultTextsByKind) {
    Catalogues c = TestCatalogues();
    EXPECT_EQ(Machine_DefaultLabel(Tower(), c), "ﾀﾜｰ(T1)");
    EXPECT_EQ(Machine_DefaultLabel(Crawler(), c), "ｸﾛｰﾗ(K1)");
    EXPECT_EQ(Machine_DefaultLabel(Rough(), c), "ﾗﾌﾀｰ(R1)");
    EXPECT_EQ(Machine_DefaultLabel(ArmMachine(), c), "ﾊﾞｯｸﾎｰ(B1)");
    MachineData other = ArmMachine();
    other.Syubetsu = 0;  // any kind outside 1..3 is a catalogue machine
    EXPECT_EQ(Machine_DefaultLabel(other, c), "ﾊﾞｯｸﾎｰ(B1)");
    MachineData missing = Crawler();
    // No catalogue entry answers to 9, and the result is an empty string rather than a prefix with
    // empty brackets.
    missing.Kisyu = 9;
    EXPECT_EQ(Machine_DefaultLabel(missing, c), "");
    MachineData named = Crawler();
    // A name in the record wins over the default text, and is used as it stands without the kind
    // or brackets.
    named.Name = "1号機";
    EXPECT_EQ(Machine_LabelText(named, c), "1号機");
}

TEST(MachinePaintLabel, CentredOnP1OnlyWhileNamesAreShownAndNeverStored) {
    const Catalogues c = TestCatalogues();
    MachineData m = Crawler();
    m.PaintStyle = 1;
    // A full copy taken before drawing, compared at the end to show that the painter leaves the
    // record alone.
    const MachineData before = m;
    MachinePaintView v = View();
    v.PlanBackColor = 0;
    v.ZoomPer = 50;

    Surface hidden;
    PlanExtent e;
    Draw_KCrane(hidden.canvas, 3, m, c, v, 0, 1, e);
    EXPECT_TRUE(hidden.drawn("text").empty());

    v.ViewObjNameSw = -1;
    Surface s;
    Draw_KCrane(s.canvas, 3, m, c, v, 0, 1, e);
    const auto texts = s.drawn("text");
    ASSERT_EQ(texts.size(), 1u);
    const RecordedOp& t = *texts[0];
    EXPECT_EQ(t.text, "ｸﾛｰﾗ(K1)");
    EXPECT_EQ(s.kinds().back(), "text");
    EXPECT_EQ(t.state.foreColor, kYellow);
    EXPECT_EQ(t.state.fontName, "MSゴシック");
    // The size follows the zoom: 10 × 50 / 100 = 5.
    EXPECT_DOUBLE_EQ(t.state.fontSize, 5);  // 10 points at 50 %
    EXPECT_FALSE(t.state.fontBold);
    EXPECT_FALSE(t.state.fontItalic);
    // Centred: P1 less half the text's width and half its (negative) height.
    const double w = s.canvas.textWidth(t.text);
    const double h = s.canvas.textHeight(t.text);
    EXPECT_LT(h, 0);
    // P1 is the origin here, so the start point is just the offset. Y runs up and the height is
    // negative: 5-point text is 200 mm high, h is −200, and the text starts at Y +100.
    EXPECT_DOUBLE_EQ(t.args[0], -w / 2);
    EXPECT_DOUBLE_EQ(t.args[1], -h / 2);
    // The record is unchanged: the default label is not stored as its name.
    EXPECT_EQ(m, before);
    EXPECT_TRUE(m.Name.empty());
}

TEST(MachinePaintLabel, EveryPainterWritesItsLabel) {
    const Catalogues c = TestCatalogues();
    MachinePaintView v = View();
    v.ViewObjNameSw = -1;
    struct Case {
        MachineData m;
        const char* text;
    };
    MachineData named = ArmMachine();
    named.Name = "BH-1";
    // The crawler is covered by the test before this one. These cases go through
    // Draw_MachineByKind, so they also check that each record reaches the painter for its kind.
    for (const auto& k : {Case{Tower(), "ﾀﾜｰ(T1)"}, Case{Rough(), "ﾗﾌﾀｰ(R1)"},
                          Case{ArmMachine(), "ﾊﾞｯｸﾎｰ(B1)"}, Case{named, "BH-1"}}) {
        Surface s;
        PlanExtent e;
        MachineData m = k.m;
        m.PaintStyle = 1;  // transparent on the white plan
        Draw_MachineByKind(s.canvas, m, c, v, 0, 1, e);
        ASSERT_EQ(s.drawn("text").size(), 1u) << k.text;
        EXPECT_EQ(s.drawn("text")[0]->text, k.text);
        EXPECT_EQ(s.drawn("text")[0]->state.foreColor, 0) << "black on white";
    }
}

TEST(MachinePaintLabel, HiddenMachineKeepsTheCallersColour) {
    const Catalogues c = TestCatalogues();
    MachineData m = Rough();
    m.ShowFlg = 0;
    MachinePaintView v = View();
    v.ViewObjNameSw = -1;
    v.PlanBackColor = 0;
    Surface s;
    // Grey is none of the colours expected in the colour table above, so finding it on the text
    // shows that no label colour was chosen for the hidden machine. The label itself is still
    // written.
    s.canvas.setForeColor(0x808080);
    PlanExtent e;
    Draw_RCrane(s.canvas, 3, m, c, v, 0, 1, e);
    ASSERT_EQ(s.drawn("text").size(), 1u);
    EXPECT_EQ(s.drawn("text")[0]->state.foreColor, 0x808080);
}

// ---------------------------------------------------------------------------------------------
// Machines without a model

TEST(MachinePaintNoModel, OnlyTheCentreMarkAndANamedLabel) {
    const Catalogues c = TestCatalogues();
    MachinePaintView v = View(1);
    v.ViewObjNameSw = -1;
    for (int16_t syubetsu : {int16_t(1), int16_t(2), int16_t(3), int16_t(4)}) {
        // Model numbers that lead to no catalogue entry: zero, one too high and a negative. All
        // must be handled without drawing an outline, for the three crane kinds and for kind 4.
        for (int16_t kisyu : {int16_t(0), int16_t(5), int16_t(-2)}) {
            SCOPED_TRACE(std::to_string(syubetsu) + "/" + std::to_string(kisyu));
            MachineData m = Machine(syubetsu, kisyu, 300, 400, 1300, 400, 300, 1400);
            // Boom, outrigger and base values are filled in so that the record alone would call
            // for those parts. Without a model they must bring out neither outlines nor a tip
            // handle.
            m.BoomLength = 20000;
            m.BoomAngle = 45;
            m.Out = 6600;
            m.TcDai = 1;
            // Set in the record as well as passed as an argument, because the crane painters go by
            // the argument and the catalogue painter by SelFlg.
            m.SelFlg = -1;
            Surface s;
            PlanExtent e;
            Draw_MachineByKind(s.canvas, m, c, v, -1, 1, e);
            // Names are switched on, yet no text appears: the default label is empty without a
            // model, and an empty label is not drawn.
            EXPECT_EQ(s.kinds(), (std::vector<std::string>{"rect"}));
            EXPECT_EQ(s.drawn("rect")[0]->str(), "rect 220 320 380 480 c=0");
            // The centre mark does not count towards the extent, so a machine without a model
            // leaves it unset.
            EXPECT_FALSE(e.XSet || e.YSet);

            m.Name = "X";
            Surface named;
            Draw_MachineByKind(named.canvas, m, c, v, -1, 1, e);
            EXPECT_EQ(named.kinds(), (std::vector<std::string>{"rect", "text"}));
            EXPECT_EQ(named.drawn("text")[0]->text, "X");
            m.SelFlg = 0;
            Surface unselected;
            Draw_MachineByKind(unselected.canvas, m, c, v, 0, 1, e);
            EXPECT_EQ(unselected.kinds(), (std::vector<std::string>{"text"}));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The view from a workspace

TEST(MachinePaintView, TakenFromTheWorkspace) {
    document::Document doc;
    doc.PlanBackColor = 0;
    Workspace ws(doc);
    ws.ViewObjNameSw = -1;
    // The numbers all differ, so a field copied from the wrong source would be noticed.
    ws.ZoomPer = 250;
    ws.SelPointUnit = 30;
    ws.SelPointHalf = 15;
    ws.SelectObjects.add({plenova::document::ObjectKind::Machine, 3, ""});
    // The second object is not a machine but still counts. SelectedCount covers the whole
    // selection, so a machine selected together with another kind of object shows the centre mark
    // instead of handles.
    ws.SelectObjects.add({plenova::document::ObjectKind::Zukei, 1, ""});
    const MachinePaintView v = MachinePaintView::From(ws);
    EXPECT_EQ(v.ViewObjNameSw, -1);
    EXPECT_EQ(v.PlanBackColor, 0);
    EXPECT_EQ(v.ZoomPer, 250);
    EXPECT_EQ(v.SelPointUnit, 30);
    EXPECT_EQ(v.SelPointHalf, 15);
    EXPECT_EQ(v.SelectedCount, 2u);
}

}  // namespace
}  // namespace plenova::plan
