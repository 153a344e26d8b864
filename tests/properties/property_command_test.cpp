/*
 * Runs the property command against scripted dialogs and checks what it leaves behind. A test
 * builds objects on a page, selects them, queues an answer for the dialog it expects and only then
 * calls command(); returning true from the answer stands for OK. Afterwards it looks at the values
 * the dialog was given, the stored objects, the input defaults in ws.input, the undo steps and the
 * repaints. The selection, the picked vertex and the tool arguments together decide which dialog
 * opens. The last two tests call FormatEditedFigure and the caption mode of Zokusei_Settei
 * directly.
 */
#include "properties/property_command.h"

#include <gtest/gtest.h>

#include "platform/tool_model.h"
#include "property_fixture.h"

namespace plenova::properties {
namespace {

using document::ZukeiData;
using testing::PropertyTest;

using CommandTest = PropertyTest;

// Two lines that differ in Koguchi1 and Name show those values as mixed, and a mixed value that is
// not touched must not be written; otherwise one line would take over the other's. Only the typed
// colour reaches both.
TEST_F(CommandTest, LineDialogUntouchedEndCutsStayAndOneUndoStepRestores) {
    const int16_t a = addLine(0, 0, 1000, 0), b = addLine(0, 500, 1000, 500);
    figureAt(a).Koguchi1 = 1;
    figureAt(b).Koguchi1 = 2;
    figureAt(a).Name = "A";
    figureAt(b).Name = "B";
    select({a, b});
    const std::vector<uint8_t> before = bytes();
    dialogs.answer<LineDialog>([](LineDialog& d) {
        d.Colours.LineCr.set(0x0000FF);
        return true;
    });
    command();
    ASSERT_EQ(dialogs.unexpected, 0);
    const LineDialog* shown = dialogs.last<LineDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Koguchi1.mixed());
    EXPECT_FALSE(shown->Koguchi2.mixed());
    EXPECT_TRUE(shown->Identity.Name.mixed());
    EXPECT_EQ(shown->Tab, 1);  // the level page
    EXPECT_EQ(figureAt(a).Koguchi1, 1);
    EXPECT_EQ(figureAt(b).Koguchi1, 2);
    EXPECT_EQ(figureAt(a).Name, "A");
    EXPECT_EQ(figureAt(b).Name, "B");
    EXPECT_EQ(figureAt(a).LineCr, 0x0000FF);
    EXPECT_EQ(figureAt(b).LineCr, 0x0000FF);
    // The confirmed colour is the default of new objects too.
    EXPECT_EQ(ws.input.InpSettei.LineCr, 0x0000FF);
    EXPECT_EQ(ws.input.Cur.CurLCr, 0x0000FF);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(repaints, 1);
    expectUndoRestores(before);
}

// An H-section line whose plan width (400, from the pen width tools) differs from its flange
// width (300): the dialog shows the plan width; confirmed with the width and shape as shown the
// flange width stays, a width typed or another shape chosen writes the shown width into both.
TEST_F(CommandTest, LineDialogKeepsTheFlangeWidthUnlessTheWidthOrShapeChanges) {
    const struct Row {
        const char* what;
        float width;    // typed, 0 none
        int16_t shape;  // chosen, -1 none
        // Expected after the command: LineWidth, and Size3D(1), which holds the flange width.
        float lineWidth, flange;
    } rows[] = {
        {"untouched", 0, -1, 400, 300},
        {"the depth typed", 0, -1, 400, 300},
        {"the width typed", 250, -1, 250, 250},
        {"the box chosen", 0, 0, 400, 400},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row adds a fresh line and selects it alone, so widths written by an earlier row
        // have no effect.
        const int16_t n = addLine(0, 0, 1000, 0, ZukeiData::ShapeHBeam);
        figureAt(n).LineWidth = 400;
        figureAt(n).Size3D(1) = 300;
        select({n});
        // Compared as a std::string, since == on two const char pointers would compare addresses,
        // not text.
        const bool depth = std::string(r.what) == "the depth typed";
        // r is captured by reference, which holds because command() runs the answer within the
        // same round of the loop.
        dialogs.answer<LineDialog>([&r, depth](LineDialog& d) {
            if (r.width > 0) d.Width.set(r.width);
            if (r.shape >= 0) d.Keijyo.set(r.shape);
            if (depth) d.Thick.set(450);
            return true;
        });
        command();
        ASSERT_EQ(dialogs.unexpected, 0);
        ASSERT_NE(dialogs.last<LineDialog>(), nullptr);
        // The dialog shows 400 in every row; choosing the box shape therefore copies 400 into the
        // flange although no width was typed.
        EXPECT_FLOAT_EQ(dialogs.last<LineDialog>()->Width.Value, 400);
        EXPECT_FLOAT_EQ(figureAt(n).LineWidth, r.lineWidth);
        EXPECT_FLOAT_EQ(figureAt(n).Size3D(1), r.flange);
        if (depth) EXPECT_FLOAT_EQ(figureAt(n).Size2, 450);
    }
}

// The line and polyline dialogs propose the input default thickness for an empty depth.
TEST_F(CommandTest, LineAndPolylineDialogsGetTheInputDefaultThickness) {
    ws.input.InpSettei.Size2 = 320;
    select({addLine(0, 0, 1000, 0)});
    // Cancelling is enough, because the value is filled in before the user answers.
    dialogs.cancel<LineDialog>();
    command();
    ASSERT_NE(dialogs.last<LineDialog>(), nullptr);
    EXPECT_FLOAT_EQ(dialogs.last<LineDialog>()->DefaultThick, 320);

    // Two selected polylines open PolylineDialog, while one alone, with no vertex picked, opens
    // WholePolylineDialog.
    select({addPolyline({0, 0, 0}), addPolyline({0, 0, 0})});
    dialogs.cancel<PolylineDialog>();
    command();
    ASSERT_NE(dialogs.last<PolylineDialog>(), nullptr);
    EXPECT_FLOAT_EQ(dialogs.last<PolylineDialog>()->DefaultThick, 320);

    select({addPolyline({0, 0, 0})});
    dialogs.cancel<WholePolylineDialog>();
    command();
    ASSERT_NE(dialogs.last<WholePolylineDialog>(), nullptr);
    EXPECT_FLOAT_EQ(dialogs.last<WholePolylineDialog>()->DefaultThick, 320);
    EXPECT_EQ(dialogs.unexpected, 0);
}

// A confirmed width becomes the default line width; the polyline dialog of several polylines
// also makes it the current pen width while the polyline tool is active, the dialog of one
// whole polyline does not.
TEST_F(CommandTest, PolylineWidthDefaultAndTheCurrentPenWidth) {
    ws.input.SetMode = "Lines";
    // 7 differs from both typed widths, so an unwanted write to the pen width would show.
    ws.input.Cur.CurPenWidth = 7;
    select({addPolyline({0, 0, 0})});
    dialogs.answer<WholePolylineDialog>([](WholePolylineDialog& d) {
        d.Width.set(450);
        return true;
    });
    command();
    ASSERT_NE(dialogs.last<WholePolylineDialog>(), nullptr);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.LineWidth, 450);
    // The default line width has moved to 450 while the pen width keeps 7; with two polylines
    // selected below, 650 reaches both.
    EXPECT_FLOAT_EQ(ws.input.Cur.CurPenWidth, 7);

    select({addPolyline({0, 0, 0}), addPolyline({0, 0, 0})});
    dialogs.answer<PolylineDialog>([](PolylineDialog& d) {
        d.Width.set(650);
        return true;
    });
    command();
    ASSERT_NE(dialogs.last<PolylineDialog>(), nullptr);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.LineWidth, 650);
    EXPECT_FLOAT_EQ(ws.input.Cur.CurPenWidth, 650);
    EXPECT_EQ(dialogs.unexpected, 0);
}

// What a confirmed dialog makes the input defaults, the tools that show those defaults show
// too: the colour icons, the pattern tools, the width tools and, after the text dialog, the
// text band with the colour tool turned to the text colour. A cancelled dialog refreshes none.
TEST_F(CommandTest, ConfirmedDefaultsReachTheToolsThatShowThem) {
    // The colour 0x00FF00 is 65280 in decimal, the number the refresh list reports for it further
    // down.
    const int16_t box = addBox(0, 0, 1000, 1000, 0, 0, 0, 0, 0, 0x00FF00);
    const int16_t line = addLine(0, 0, 1000, 0);
    ZukeiData t;
    t.Syu = ZukeiData::SyuText;
    t.Name = "A";
    points(t, {{0, 0}, {10, 0}});
    const int16_t text = addFigure(t);
    const int16_t fence = addEnclosure(0, 3000);

    select({box});
    dialogs.answer<FigureLevelDialog>([](FigureLevelDialog& d) {
        d.LineWidth.set(3);
        return true;
    });
    command(2);
    // The whole list is compared, so the order of the refreshes matters as well as their number.
    EXPECT_EQ(toolRefreshes, (std::vector<std::string>{"FillColor 65280", "patterns",
                                                       "ForeColor 65280", "penWidth"}));

    // The list grows from command to command and is cleared before each, so an expectation sees
    // the refreshes of one command only.
    toolRefreshes.clear();
    select({line});
    dialogs.answer<LineDialog>([](LineDialog& d) {
        d.Width.set(250);
        return true;
    });
    command();
    EXPECT_EQ(toolRefreshes.back(), "lineWidth");

    toolRefreshes.clear();
    select({text});
    // The colour tool starts on another target, so its later value proves that the text dialog
    // switched it.
    ws.input.ColorTarget = "ForeColor";
    dialogs.answer<TextDialog>([](TextDialog&) { return true; });
    command();
    EXPECT_EQ(toolRefreshes, std::vector<std::string>{"text"});
    EXPECT_EQ(ws.input.ColorTarget, "SetFontColor");

    toolRefreshes.clear();
    select({fence});
    dialogs.answer<EnclosureDialog>([](EnclosureDialog& d) {
        d.Color.set(0x0000FF);
        return true;
    });
    command();
    EXPECT_EQ(toolRefreshes, std::vector<std::string>{"ForeColor 255"});

    toolRefreshes.clear();
    select({box});
    dialogs.cancel<FigureLevelDialog>();
    command(2);
    EXPECT_TRUE(toolRefreshes.empty());
    EXPECT_EQ(dialogs.unexpected, 0);
}

// Boxes and cylinders get the line-member flange and web defaults proposed for the H-section;
// a default of 0 becomes 33 (also when the dialog is cancelled). A mixed selection of shapes
// proposes nothing and leaves the defaults.
TEST_F(CommandTest, TheBoxDialogProposesTheLineMemberFlangeAndWeb) {
    const int16_t box = addBox(0, 0, 1000, 1000);
    ZukeiData c;
    c.Syu = ZukeiData::SyuCylinder;
    points(c, {{0, 0}, {10, 0}, {10, 10}});
    const int16_t cylinder = addFigure(c);
    const struct {
        int16_t first, second;       // the selection (0: none)
        float tf, tw;                // the defaults before
        float shownTf, shownTw;      // proposed
        float afterTf, afterTw;      // the defaults after
    } cases[] = {
        {box, 0, 12, 9.5f, 12, 9.5f, 12, 9.5f},
        {box, 0, 0, 0, 33, 33, 33, 33},
        {cylinder, 0, 0, 7, 33, 7, 33, 7},
        {box, cylinder, 0, 0, 33, 33, 0, 0},  // no shape in common: nothing proposed
    };
    for (const auto& k : cases) {
        // The defaults are set again in every round, because a run may replace 0 by 33 and would
        // otherwise feed the next row.
        ws.input.InpSettei.Tf = k.tf;
        ws.input.InpSettei.Tw = k.tw;
        // Positions count from 1, which leaves 0 free to mean no second figure.
        if (k.second != 0)
            select({k.first, k.second});
        else
            select({k.first});
        dialogs.cancel<FigureLevelDialog>();
        command(1);
        const FigureLevelDialog* shown = dialogs.last<FigureLevelDialog>();
        ASSERT_NE(shown, nullptr);
        // In the mixed row the dialog holds 33 although the stored defaults stay 0, so only the
        // check of InpSettei after it tells a real proposal from none.
        EXPECT_FLOAT_EQ(shown->LineTf, k.shownTf) << k.tf << " " << k.second;
        EXPECT_FLOAT_EQ(shown->LineTw, k.shownTw) << k.tw << " " << k.second;
        EXPECT_FLOAT_EQ(ws.input.InpSettei.Tf, k.afterTf);
        EXPECT_FLOAT_EQ(ws.input.InpSettei.Tw, k.afterTw);
    }
    EXPECT_EQ(dialogs.unexpected, 0);
}

TEST_F(CommandTest, CancelChangesNothing) {
    const int16_t a = addBox(0, 0, 1000, 1000);
    select({a});
    // A leftover vertex number; the command has to drop it even when the dialog is cancelled, or
    // it could steer the next command.
    ws.input.EditObjPointNo = 3;
    const std::vector<uint8_t> before = bytes();
    // Copied by value, so a later write to ws.input cannot change what it is compared with.
    const plan::input::InpSetteiData defaults = ws.input.InpSettei;
    dialogs.cancel<FigureLevelDialog>();
    command();
    EXPECT_EQ(dialogs.unexpected, 0);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(ws.input.InpSettei.PaintCr, defaults.PaintCr);
    EXPECT_EQ(repaints, 1);  // the plan is repainted whatever the outcome
    EXPECT_EQ(ws.input.EditObjPointNo, 0);
}

TEST_F(CommandTest, BoxDialogFillsSizesAndMakesTheFillTheDefault) {
    // The boxes share the Y size 2000 but not the X size, 4000 against 3000, so SizeX is mixed and
    // SizeY is not.
    const int16_t a = addBox(0, 0, 4000, 2000, 0, 1, 0, 2, 0, 0x00FF00);
    const int16_t b = addBox(9000, 0, 3000, 2000, 0, 1, 0, 2, 0, 0x00FF00);
    select({a, b});
    dialogs.answer<FigureLevelDialog>([](FigureLevelDialog& d) {
        d.SizeX.set(2500);
        return true;
    });
    command(2);
    const FigureLevelDialog* shown = dialogs.last<FigureLevelDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Tab, 2);
    EXPECT_EQ(shown->CircleBoxFlg, 2);
    EXPECT_TRUE(shown->SizeX.mixed());
    // The second member is 0 for a value the whole selection agrees on.
    EXPECT_EQ(shown->SizeY, (DialogValue<float>{2000, 0}));
    // The fill and the second level were never typed, yet a confirmed dialog stores them as
    // defaults: level 2 with offset 0 gives the height 3500.
    EXPECT_EQ(ws.input.InpSettei.PaintCr, 0x00FF00);
    EXPECT_EQ(ws.input.Cur.CurPCr, 0x00FF00);
    EXPECT_EQ(ws.input.InpSettei.ZuKai[1], 2);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.BoxTakasa[1], 3500);
    for (int16_t p : {a, b}) {
        EXPECT_NEAR(figureAt(p).Size3D(1), 2500, 0.01) << p;
        EXPECT_NEAR(figureAt(p).Size3D(2), 2000, 0.01) << p;
        EXPECT_EQ(figureAt(p).Syu, ZukeiData::SyuBox);
    }
}

TEST_F(CommandTest, SlopedBoxesOpenTheSlopeDialogFromTheLevelTool) {
    const int16_t a = addBox(0, 0, 5000, 3000);
    ZukeiData& f = figureAt(a);
    f.Koubai = 1;
    f.TopNum = 4;
    f.TopTakasa = document::BoundedArray<float>::withBounds(1, 4);
    f.OutNum = 2;
    f.OutX = document::BoundedArray<float>::withBounds(1, 2);
    f.OutY = document::BoundedArray<float>::withBounds(1, 2);
    // The slope line ends at X 5000, and this run turns the ratio into a rise: 1000 + 0.1 * 5000 =
    // 1500.
    f.OutX(2) = 5000;
    select({a});
    dialogs.answer<SlopeDialog>([](SlopeDialog& d) {
        d.Tab = 1;
        d.SlopeStart.Lvl.set(1000);
        d.Ratio.set(0.1f);
        return true;
    });
    command(0);
    ASSERT_EQ(dialogs.unexpected, 0);
    EXPECT_FLOAT_EQ(figureAt(a).TopTakasa(3), 1500);
    EXPECT_EQ(undoSteps(), 1);

    // From the format tools the same selection gets the size dialog, which keeps the levels.
    const std::vector<uint8_t> before = bytes();
    dialogs.answer<FigureLevelDialog>([](FigureLevelDialog& d) {
        // 999 is typed on purpose: for a sloped box the size dialog must not pass its level on, so
        // Lvl(1) stays 0.
        d.Level1.Lvl.set(999);
        return true;
    });
    command(1);
    ASSERT_EQ(dialogs.unexpected, 0);
    EXPECT_TRUE(dialogs.last<FigureLevelDialog>() != nullptr);
    EXPECT_FLOAT_EQ(figureAt(a).Lvl(1), 0);
}

// Level 3 is hidden on the page, so choosing it raises one question about showing it. The answer
// decides only ShowFlg: after No the level stays hidden, but the gate still moves to it and its
// base becomes 7000.
TEST_F(CommandTest, AHiddenLevelIsOfferedAndAppliedEitherWay) {
    const int16_t g = addGate();
    select({g});
    ui.messageAnswers.push_back(platform::MsgAnswer::No);
    dialogs.answer<GateDialog>([](GateDialog& d) {
        d.Level.Kai.set(3);
        return true;
    });
    command();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0],
              "選択されたレベル『3F』は、[非表示]になっています。\r[表示]に設定しますか?");
    EXPECT_EQ(page().Kai(3).ShowFlg, 0);
    EXPECT_EQ(page().Gt(page().ObjList(g).No).Kai, 3);
    EXPECT_FLOAT_EQ(page().Gt(page().ObjList(g).No).H[0], 7000);
}

// Without a selection the kind is named in the call, and the dialog edits the defaults alone.
// Level 2 puts the base at 3500, and the typed height 6000 gives the top 9500. No object is
// changed, so there is no undo step.
TEST_F(CommandTest, GateDefaultsWithNothingSelected) {
    ws.input.InpSettei.GtKai = 2;
    dialogs.answer<GateDialog>([](GateDialog& d) {
        d.HH.set(6000);
        return true;
    });
    command(0, "Gate");
    EXPECT_EQ(ws.input.InpSettei.GateTakasa, 6000);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.GtH[0], 3500);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.GtH[1], 9500);
    EXPECT_EQ(undoSteps(), 0);
}

// With 3000 and 2000 selected the height is mixed, and confirming without typing keeps both. A
// typed 2500 goes to both enclosures, whose base is at 0 so that the top equals the height, and
// also becomes the default.
TEST_F(CommandTest, EnclosuresOfMixedHeightsKeepThemUnlessAHeightIsTyped) {
    const int16_t a = addEnclosure(0, 3000), b = addEnclosure(0, 2000);
    select({a, b});
    dialogs.ok<EnclosureDialog>();
    command();
    EXPECT_TRUE(dialogs.last<EnclosureDialog>()->HH.mixed());
    EXPECT_FLOAT_EQ(page().Kk(1).H[1], 3000);
    EXPECT_FLOAT_EQ(page().Kk(2).H[1], 2000);
    dialogs.answer<EnclosureDialog>([](EnclosureDialog& d) {
        d.HH.set(2500);
        return true;
    });
    command();
    EXPECT_FLOAT_EQ(page().Kk(1).H[1], 2500);
    EXPECT_FLOAT_EQ(page().Kk(2).H[1], 2500);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.KarikakoiHH, 2500);
}

// Names and line colours differ between the two cranes and are left alone; the fill style is the
// one value set, so it is the one both receive.
TEST_F(CommandTest, TowerCranesWithDifferentNamesKeepThem) {
    const int16_t a = addMachine(1, "TC-A"), b = addMachine(1, "TC-B");
    page().Mc(1).LineCr = 1;
    page().Mc(2).LineCr = 2;
    select({a, b});
    dialogs.answer<TwoLevelDialog>([](TwoLevelDialog& d) {
        d.Colours.PaintStyle.set(4);
        return true;
    });
    command();
    const TwoLevelDialog* shown = dialogs.last<TwoLevelDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->layout, TwoLevelDialog::Layout::TowerCrane);
    EXPECT_TRUE(shown->Identity.Name.mixed());
    EXPECT_EQ(page().Mc(1).Name, "TC-A");
    EXPECT_EQ(page().Mc(2).Name, "TC-B");
    EXPECT_EQ(page().Mc(1).LineCr, 1);
    EXPECT_EQ(page().Mc(2).LineCr, 2);
    EXPECT_EQ(page().Mc(1).PaintStyle, 4);
    EXPECT_EQ(page().Mc(2).PaintStyle, 4);
}

// The dialog hides the fill part for a scaffold, and a fill colour set anyway, 5 here, must not
// become the default for new objects, while the line colour 6 is stored as usual.
TEST_F(CommandTest, ScaffoldsGetNoFill) {
    const int16_t s = addScaffold(0, 0, {0, 1700});
    select({s});
    dialogs.answer<PlacementDialog>([](PlacementDialog& d) {
        d.Colours.PaintCr.set(5);
        d.Colours.LineCr.set(6);
        return true;
    });
    command();
    const PlacementDialog* shown = dialogs.last<PlacementDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->layout, PlacementDialog::Layout::Scaffold);
    EXPECT_FALSE(shown->ShowFill);
    EXPECT_EQ(page().As(1).LineCr, 6);
    EXPECT_NE(ws.input.InpSettei.PaintCr, 5);
}

// The placement dialog of billboards carries their level layer: a layer the selection does not
// share stays each billboard's own; one chosen goes to every billboard.
TEST_F(CommandTest, BillboardPlacementCarriesTheLevelLayer) {
    ZukeiData bill;
    bill.Syu = ZukeiData::SyuBillboard;
    points(bill, {{0, 0}, {1000, 0}});
    levels(bill, {{0, 0}, {0, 1600}});
    bill.Levellayer = 1;
    const int16_t a = addFigure(bill);
    // bill serves as a pattern: each addFigure stores its own copy, so this change affects just
    // the second billboard.
    bill.Levellayer = 2;
    const int16_t b = addFigure(bill);
    select({a, b});
    dialogs.answer<PlacementDialog>([](PlacementDialog&) { return true; });
    command();
    const PlacementDialog* shown = dialogs.last<PlacementDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Levellayer.mixed());
    EXPECT_EQ(page().Zu(1).Levellayer, 1);
    EXPECT_EQ(page().Zu(2).Levellayer, 2);
    dialogs.answer<PlacementDialog>([](PlacementDialog& d) {
        d.Levellayer.set(2);
        return true;
    });
    command();
    EXPECT_EQ(page().Zu(1).Levellayer, 2);
    EXPECT_EQ(page().Zu(2).Levellayer, 2);
}

// Stairs are edited with their own tool only: the level tool, the "SetLevel" tools and the
// format tools ("Set_Syoshiki" and its variants, page 1 and 2) open nothing for them, alone or
// asked for by kind, and change nothing; the plan is still repainted.
TEST_F(CommandTest, StairsOpenNoDialogFromTheLevelAndFormatTools) {
    ZukeiData stairs;
    stairs.Syu = ZukeiData::SyuStairs;
    points(stairs, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    levels(stairs, {{0, 0}, {0, 3000}, {0, 3000}, {0, 3000}});
    const int16_t st = addFigure(stairs);
    select({st});
    const std::vector<uint8_t> before = bytes();
    struct Call {
        int16_t setTab;
        const char* kind;
    } calls[] = {{0, ""}, {0, "Step"}, {1, ""}, {2, ""}};
    for (const Call& c : calls) {
        // repaints keeps counting over the loop, so each call is measured against its own starting
        // value.
        const int repaintsBefore = repaints;
        command(c.setTab, c.kind);
        EXPECT_TRUE(dialogs.shown.empty()) << c.setTab << " " << c.kind;
        EXPECT_EQ(repaints, repaintsBefore + 1);
    }
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(CommandTest, ColourPickerForMixedKindsChangesColoursOnly) {
    const int16_t b = addBox(0, 0, 1000, 1000), l = addLine(0, 0, 100, 0);
    figureAt(b).Name = "x";
    select({b, l});
    // The answer is queued ahead of both commands; command(0) must leave it unused, so that it
    // serves command(2).
    dialogs.answer<ColourWidthDialog>([](ColourWidthDialog& d) {
        d.Colours.LineCr.set(0x808080);
        return true;
    });
    command(0);  // the "Level" tool: no dialog for "Object"
    EXPECT_TRUE(dialogs.shown.empty());
    command(2);  // "Set_Syoshiki2"
    ASSERT_EQ(dialogs.unexpected, 0);
    EXPECT_EQ(figureAt(b).LineCr, 0x808080);
    EXPECT_EQ(figureAt(l).LineCr, 0x808080);
    EXPECT_EQ(figureAt(b).Name, "x");
}

// One selected polyline with four vertices at offsets 100 to 400. The second pair of the last
// vertex is raised to 450, so that its two pairs can be told apart.
struct PolylineCommandTest : PropertyTest {
    int16_t pos = 0;
    void SetUp() override {
        pos = addPolyline({100, 200, 300, 400});
        figureAt(pos).TopLvl(4) = 450;
        select({pos});
        // The number within the figures, looked up through the object list, not the position used
        // for selecting.
        ws.input.EditObjNo = page().ObjList(pos).No;
    }
};

// A positive EditObjPointNo opens the dialog of that vertex; the command then clears it, so it is
// set again. With -1 as the third argument the vertex is passed over and the whole polyline is
// edited.
TEST_F(PolylineCommandTest, AVertexOrTheWholePolyline) {
    ws.input.EditObjPointNo = 3;
    dialogs.ok<PolylinePointDialog>();
    command();
    const PolylinePointDialog* shown = dialogs.last<PolylinePointDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Caption, "P3 ポイントレベルの設定");
    EXPECT_EQ(ws.input.EditObjPointNo, 0);

    ws.input.EditObjPointNo = 3;
    dialogs.ok<WholePolylineDialog>();
    command(0, "", -1);  // "SetLevelLines"
    EXPECT_NE(dialogs.last<WholePolylineDialog>(), nullptr);
    EXPECT_EQ(dialogs.unexpected, 0);
}

// At the last vertex the dialog shows the two pairs swapped, and OK must swap them back. Confirmed
// unchanged, the vertex keeps 400 and 450; without the swap back it would end with 450 and 400.
// The confirmation adds an undo step even though no level changed.
TEST_F(PolylineCommandTest, TheLastVertexShowsItsPairsExchanged) {
    ws.input.EditObjPointNo = 4;
    const std::vector<uint8_t> before = bytes();
    dialogs.ok<PolylinePointDialog>();
    command();
    const PolylinePointDialog* shown = dialogs.last<PolylinePointDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->Level1.Lvl.Value, 450);  // the second pair as Lv1
    EXPECT_FLOAT_EQ(shown->Level2.Lvl.Value, 400);
    EXPECT_TRUE(shown->EndVertex);
    EXPECT_FLOAT_EQ(figureAt(pos).Lvl(4), 400);
    EXPECT_FLOAT_EQ(figureAt(pos).TopLvl(4), 450);
    EXPECT_EQ(undoSteps(), 1);
    expectUndoRestores(before);
}

TEST_F(PolylineCommandTest, ASegmentEditsItsTwoEndsOnly) {
    // A negative number means a segment: -2 is the one from P2 to P3. Level1 goes to the second
    // pair of P2 and Level2 to the first pair of P3, the two pairs that face the segment.
    ws.input.EditObjPointNo = -2;
    dialogs.answer<PolylinePointDialog>([](PolylinePointDialog& d) {
        d.Level1 = {{2, 0}, {10, 0}};
        d.Level2 = {{1, 0}, {20, 0}};
        return true;
    });
    command();
    const ZukeiData& f = figureAt(pos);
    EXPECT_EQ(dialogs.last<PolylinePointDialog>()->FrameCaption1, "P2レベル(mm)_Lv1");
    EXPECT_EQ(f.TopKai(2), 2);
    // Level 2 at 3500 plus 10; the end at P3 is level 1 at 0 plus 20.
    EXPECT_FLOAT_EQ(f.TopTakasa(2), 3510);
    EXPECT_EQ(f.Kai(3), 1);
    EXPECT_FLOAT_EQ(f.Takasa(3), 20);
    EXPECT_FLOAT_EQ(f.Lvl(2), 200);  // vertex 2's first pair untouched
    EXPECT_FLOAT_EQ(f.TopLvl(3), 300);
}

// The vertex and segment dialogs bring the polyline's height arrays to one entry per point as
// they open, keeping the heights of the points; a cancelled dialog leaves them so, and
// changes nothing else: no undo step, the document not marked changed.
TEST_F(PolylineCommandTest, PointDialogsSizeTheHeightArraysToThePointsAsTheyOpen) {
    struct Case {
        const char* what;
        int16_t pointNo;  // vertex n, or segment −n
        int32_t heights;  // entries of Takasa and TopTakasa before
        bool ok;
    };
    const Case cases[] = {
        {"vertex, short arrays, cancelled", 2, 2, false},
        {"last vertex, long arrays, cancelled", 4, 6, false},
        {"segment, short arrays, cancelled", -2, 3, false},
        {"segment, long arrays, confirmed", -3, 7, true},
        {"vertex, short arrays, confirmed", 1, 1, true},
    };
    // All rows work on the same polyline, so the height arrays are resized and refilled at the
    // start of each.
    for (const Case& c : cases) {
        {
            ZukeiData& f = figureAt(pos);
            f.Takasa.redim(1, c.heights);
            f.TopTakasa.redim(1, c.heights);
            for (int32_t i = 1; i <= c.heights; ++i) {
                f.Takasa(i) = 1000.f * i;
                // The extra 5 keeps the two arrays apart, so mixing them up would fail the checks.
                f.TopTakasa(i) = 1000.f * i + 5;
            }
        }
        // Reset in every round, because a confirmed row before may have marked the document
        // changed.
        doc.DocModified = 0;
        const int stepsBefore = undoSteps();
        // Stays -1 if the dialog never opens; the answer reads the size at show time, before a
        // confirmation could have changed it.
        int32_t seenAtShow = -1;
        dialogs.answer<PolylinePointDialog>([&](PolylinePointDialog&) {
            seenAtShow = figureAt(pos).Takasa.ubound();
            return c.ok;
        });
        ws.input.EditObjPointNo = c.pointNo;
        command();
        const ZukeiData& f = figureAt(pos);
        EXPECT_EQ(seenAtShow, 4) << c.what;
        EXPECT_EQ(f.Takasa.lbound(), 1) << c.what;
        EXPECT_EQ(f.Takasa.ubound(), 4) << c.what;
        EXPECT_EQ(f.TopTakasa.ubound(), 4) << c.what;
        if (!c.ok) {
            for (int32_t i = 1; i <= 4; ++i) {
                // Points that had an entry keep it and new ones get 0: from 2 entries the result
                // is 1000, 2000, 0, 0, and from 6 the last two are dropped.
                EXPECT_FLOAT_EQ(f.Takasa(i), i <= c.heights ? 1000.f * i : 0.f) << c.what << i;
                EXPECT_FLOAT_EQ(f.TopTakasa(i), i <= c.heights ? 1000.f * i + 5 : 0.f)
                    << c.what << i;
            }
            EXPECT_EQ(doc.DocModified, 0) << c.what;
            EXPECT_EQ(undoSteps(), stepsBefore) << c.what;
        } else {
            EXPECT_EQ(undoSteps(), stepsBefore + 1) << c.what;
        }
    }
    EXPECT_EQ(dialogs.unexpected, 0);
}

TEST_F(PolylineCommandTest, WithNothingSelectedOnlyTheDefaultsChange) {
    // The fixture selected the polyline, so the selection is cleared first; the kind Lines then
    // picks the dialog, and its level offset lands in the defaults instead of a figure.
    plan::SelectClear(ws);
    const std::vector<uint8_t> before = bytes();
    dialogs.answer<PolylineDialog>([](PolylineDialog& d) {
        d.Level.Lvl.set(2222);
        return true;
    });
    command(0, "Lines");
    EXPECT_EQ(bytes(), before);
    EXPECT_FLOAT_EQ(ws.input.InpSettei.LineLvl[0], 2222);
}

}  // namespace
}  // namespace plenova::properties

namespace plenova::properties {
namespace {

// The figure is found through EditObjSyu and EditObjNo, so both are set besides the selection.
TEST_F(CommandTest, FormatToolsOfAnEditedFigure) {
    const int16_t line = addLine(0, 0, 100, 0);
    select({line});
    ws.input.EditObjSyu = plenova::document::ObjectKind::Zukei;
    ws.input.EditObjNo = page().ObjList(line).No;
    dialogs.ok<LineDialog>();
    FormatEditedFigure(env);
    ASSERT_NE(dialogs.last<LineDialog>(), nullptr);
    EXPECT_EQ(dialogs.last<LineDialog>()->Tab, 2);  // the colour page

    figureAt(line).ShowFlg = 0;  // hidden: nothing opens
    // No new answer is queued, and the count below stays at the one dialog from before.
    FormatEditedFigure(env);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace plenova::properties

namespace plenova::properties {
namespace {

TEST_F(CommandTest, CaptionModeWritesTheLevelBandAndChangesNothing) {
    platform::ToolModel tools;
    tools.addTool({"Level", "", "", ""});
    tools.addTool({"Level+-", "", "", ""});
    platform::BandRef band = tools.addBand("bandLevel", platform::BandKind::ToolBar, "");
    band.addTool("Level");
    band.addTool("Level+-");
    // env holds a bare pointer to this local model, so it is valid only until the test ends.
    env.tools = &tools;

    const int16_t g = addGate(150);
    // The gate's level is set directly; with level 2 at 3500 and the offset 150 the caption starts
    // with 2FL(3500)+150(mm).
    page().Gt(1).Kai = 2;
    select({g});
    const std::vector<uint8_t> before = bytes();
    ws.input.EditObjPointNo = 2;
    // The second argument -1 asks for the caption alone: unlike the dialog path it neither
    // repaints nor clears EditObjPointNo.
    Zokusei_Settei(env, -1, 0, 0, "");
    EXPECT_EQ(band.tool("Level").caption(),
              "設置レベル:2FL(3500)+150(mm) , 高さ:5000(mm) , パネル幅:450(mm)");
    EXPECT_TRUE(band.tool("Level").visible());
    EXPECT_TRUE(band.tool("Level+-").visible());
    EXPECT_TRUE(band.visible());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(ws.input.EditObjPointNo, 2);

    // A pen alone: no caption, no band, no shift tool.
    select({addPen()});
    Zokusei_Settei(env, -1, 0, 0, "");
    EXPECT_FALSE(band.tool("Level").visible());
    EXPECT_FALSE(band.tool("Level+-").visible());
    EXPECT_FALSE(band.visible());
}

}  // namespace
}  // namespace plenova::properties
