/*
 * Runs whole repaints of the fixture page on a recording canvas with a fake host, then checks the
 * recorded operations, the calls to the host and the workspace. A repaint needs a request:
 * RequestRepaint raises it, and Form_Paint uses it up and leaves its guard flags at 0. The visible
 * window lives in the workspace and is kept from one repaint to the next, which the zoom, page and
 * 3D tests build on. The document is input only and must compare equal afterwards. The last test
 * draws a page's ground texture through Draw_PageTexture instead.
 */
#include "plan/repaint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "plan/fixture_page.h"
#include "plan/hidden_objects.h"
#include "plan/paint_test_support.h"
#include "plan/selection.h"

namespace plenova::plan {
namespace {

using namespace fixture;
using namespace testing;

// The page of 50000 × 30000 plan units on 1000 × 600 pixels makes one pixel 50 units; the expected
// snap, grip and mark sizes follow from that.
struct RepaintTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    RecordingCanvas canvas{1000, 600, 96};  // 15000 × 9000 twips: the page fits exactly
    FakeHost host;
    document::PageData& page() { return doc.curPage(); }

    void SetUp() override {
        // Lets the fake host note the value of LoadSw at the moment the tools are refreshed.
        host.ws = &ws;
        // Asks the first repaint to fit the window to the page. With 0 the window would have no
        // size and no object would be drawn.
        ws.ZoomRefresh = -1;
        // The plan surface keeps its size in the workspace, in twips.
        ws.PlanSurfaceWidth = 15000;
        ws.PlanSurfaceHeight = 9000;
    }
    // Empties the canvas log but not host.calls, so a test that looks at the calls of one repaint
    // clears that list itself.
    void repaint() {
        RequestRepaint(ws);
        canvas.clearLog();
        Form_Paint(ws, canvas, host);
    }
    void select(int16_t pos) {
        int16_t p = pos, d = 0;
        ASSERT_TRUE(ObjSelectSet(ws, page().ObjList(pos).Kind, p, "", d));
    }
    // Index of the first line or polygon touching x range [x0, x1].
    int firstOpIn(double x0, double x1) {
        return IndexOf(canvas, [&](const RecordedOp& op) {
            if (op.kind != "line" && op.kind != "polygon" && op.kind != "rect" && op.kind != "text")
                return false;
            return op.args.size() >= 2 && op.args[0] >= x0 && op.args[0] <= x1;
        });
    }
};

TEST_F(RepaintTest, ThePageIsDrawnInDrawOrderAndTheDocumentIsLeftAsItWas) {
    // Painting may fill the workspace but must not write to the document, hence the copy to
    // compare with.
    const document::PageData before = page();
    repaint();
    EXPECT_EQ(page(), before);

    // The window is the page extent, and 4 pixels of snap distance are 200 plan units.
    EXPECT_FLOAT_EQ(ws.ScaleX1, 0);
    EXPECT_FLOAT_EQ(ws.ScaleX2, 50000);
    EXPECT_FLOAT_EQ(ws.ScaleY2, 30000);
    EXPECT_FLOAT_EQ(ws.SnapDist, 200);
    // Grips measure 3 pixels, 3 · 50 = 150.
    EXPECT_FLOAT_EQ(ws.SelPointUnit, 150);
    EXPECT_FLOAT_EQ(ws.SelPointHalf, 75);
    // The caption is in metres and a plan unit is a millimetre, so 50000 shows as 50.0m.
    EXPECT_EQ(host.caption, "画面: (100.0%) 50.0m x 30.0m");
    EXPECT_EQ(ws.PenList, (std::vector<int16_t>{1}));
    EXPECT_EQ(ws.TextList, (std::vector<int16_t>{4, 9}));

    // Background: cleared in the plan colour, then the page frame in the inverting pen.
    const auto clears = OpsOf(canvas, "clear");
    ASSERT_EQ(clears.size(), 2u);
    EXPECT_EQ(clears[1].state.backColor, 0xFFFFFF);
    // The pen is white, but NotCopyPen draws the inverse of the pen colour, so the frame appears
    // black.
    const auto frame = OpsOf(canvas, "rect").front();
    EXPECT_EQ(frame.str(), "rect 0 0 50000 30000 c=16777215");
    EXPECT_EQ(frame.state.drawMode, platform::DrawMode::NotCopyPen);
    EXPECT_EQ(frame.state.drawStyle, platform::DrawStyle::DashDotDot);

    // Objects in draw order: pen, line, dimension, ..., scaffold, enclosure, gate, sheet.
    const auto log = canvas.drawLog();
    // Position of an exact entry in the drawing log; comparing positions proves the order in which
    // objects were painted.
    auto at = [&](const std::string& entry) {
        auto it = std::find(log.begin(), log.end(), entry);
        EXPECT_NE(it, log.end()) << entry;
        return it - log.begin();
    };
    const auto pen = at("line 1000 1000 2000 1500 c=255");
    const auto line = at("line 1000 3000 6000 3000 c=255");
    const auto tread = at("line 16100 1750 17900 1750 c=255");
    const auto brace = at("line 20000 1000 21800 400 c=255");
    const auto sheet = at("line 30000 1000 40000 1000 c=" + std::to_string(0xFF0000));
    EXPECT_LT(pen, line);
    EXPECT_LT(line, tread);
    EXPECT_LT(tread, brace);
    EXPECT_LT(brace, sheet);
    const auto texts = TextsOf(canvas);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1,234.50"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ABC"), texts.end());
    // The gate is filled with the background colour.
    const auto post = std::find_if(
        canvas.ops().begin(), canvas.ops().end(),
        [](const RecordedOp& op) { return op.str() == "rect 20000 7900 20200 8100 c=255"; });
    ASSERT_NE(post, canvas.ops().end());
    EXPECT_EQ(post->state.fillStyle, platform::FillStyle::Solid);
    EXPECT_EQ(post->state.fillColor, 0xFFFFFF);

    // The host: tabs first, tools refreshed while the plan is disabled and LoadSw held.
    EXPECT_EQ(host.calls.front(), "pointer 11");
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "Tabset"), host.calls.end());
    // The fake host noted these two values inside Set_ActbarTools. While LoadSw is held,
    // Form_Paint turns back, so a repaint set off by the tool refresh cannot run inside this one.
    EXPECT_FALSE(host.enabledDuringToolRefresh);
    EXPECT_EQ(host.loadSwDuringToolRefresh, -1);
    EXPECT_TRUE(host.enabled);
    EXPECT_EQ(host.calls.back(), "pointer 0");
    EXPECT_EQ(ws.LoadSw, 0);
    EXPECT_EQ(ws.PaintBusy, 0);
    EXPECT_EQ(ws.RefreshFlg, 0);
}

// Each case leaves one reason to refuse. Form_Paint is called directly because repaint() would
// raise the request again. A refused run still ends by setting the pointer to 0, whereas a slide
// show stops the repaint before it calls the host at all.
TEST_F(RepaintTest, NoRepaintWithoutARequestOrWhileToolsAreRebuiltOrARepaintRuns) {
    repaint();
    struct Case {
        int16_t refresh, loadSw, busy;
    } cases[] = {{0, 0, 0}, {-1, -1, 0}, {-1, 0, -1}};
    for (const Case& c : cases) {
        ws.RefreshFlg = c.refresh;
        ws.LoadSw = c.loadSw;
        ws.PaintBusy = c.busy;
        canvas.clearLog();
        host.calls.clear();
        Form_Paint(ws, canvas, host);
        EXPECT_TRUE(canvas.ops().empty());
        EXPECT_EQ(host.calls.back(), "pointer 0");
    }
    // Cleared so that the slide show alone can stop the next repaint.
    ws.LoadSw = ws.PaintBusy = 0;
    ws.SlideShowSw = -1;
    host.calls.clear();
    repaint();
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_TRUE(host.calls.empty());
}

// In 3D mode the repaint leaves the canvas alone and has the host render the scene. Plan_Paint
// afterwards shows the frame without rendering it again.
TEST_F(RepaintTest, TheThreeDimensionalViewIsRenderedAgainAndNotPainted) {
    ws.ViewMode = ViewMode3D;
    repaint();
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "Render3D"), host.calls.end());
    EXPECT_EQ(ws.View3DShownSw, 1);
    EXPECT_EQ(ws.LastViewMode, ViewMode3D);
    host.calls.clear();
    Plan_Paint(ws, host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Show3DFrame"}));
}

// The first repaint uses up the ZoomRefresh of SetUp, which would otherwise replace the zoomed
// window with the whole page. The second one paints with that window before the 3D view takes
// over.
TEST_F(RepaintTest, ComingBackFromTheThreeDimensionalViewRestoresWindowAndZoom) {
    repaint();
    ws.ScaleX1 = 1000;  // zoomed in
    ws.ScaleX2 = 2000;
    ws.ScaleY1 = 1000;
    ws.ScaleY2 = 1600;
    ws.ZoomPer = 400;
    repaint();
    ws.ViewMode = ViewMode3D;
    repaint();
    ws.ZoomPer = 100;  // the 3D view changed it
    // A window of no width would leave the plan blank, so the values expected below can only come
    // from a saved copy.
    ws.ScaleX1 = ws.ScaleX2 = 0;
    ws.ViewMode = ViewModePlan;
    repaint();
    EXPECT_EQ(ws.ScaleX1, 1000);
    EXPECT_EQ(ws.ScaleX2, 2000);
    EXPECT_EQ(ws.ZoomPer, 400);
    EXPECT_EQ(ws.View3DShownSw, 0);
}

// Pages 1 and 2 are both 50000 × 30000, so the window from 100 to 5100 still fits and stays. Page
// 3 is 10000 × 6000, and the window returns to the full page.
TEST_F(RepaintTest, AnotherPageKeepsTheWindowOnlyWhenItHasTheSameSize) {
    repaint();
    doc.resizePages(3);
    doc.page(2) = document::MakeNewPage("2", 50000, 30000);
    doc.page(3) = document::MakeNewPage("3", 10000, 6000);
    ws.ScaleX1 = 100;
    ws.ScaleX2 = 5100;
    ws.ScaleY1 = 0;
    ws.ScaleY2 = 3000;
    doc.CurPageNo = 2;
    repaint();
    EXPECT_EQ(ws.ScaleX1, 100);
    doc.CurPageNo = 3;
    repaint();
    EXPECT_FLOAT_EQ(ws.ScaleX1, 0);
    EXPECT_FLOAT_EQ(ws.ScaleX2, 10000);
    EXPECT_EQ(ws.ZoomPer, 100);
}

// Without a width or height there is no scale to draw by, so clearing the background is all that
// reaches the canvas.
TEST_F(RepaintTest, AWindowWithoutSizeDrawsNothingButStillRefreshesTheTools) {
    ws.ZoomRefresh = 0;  // the window was never set
    repaint();
    EXPECT_EQ(canvas.drawLog(), (std::vector<std::string>{"clear"}));
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "Set_ActbarTools"), host.calls.end());
}

TEST_F(RepaintTest, ObjectsOnHiddenLevelsAreNotDrawnEvenWhenSelected) {
    page().Kai(1).ShowFlg = 0;
    page().Zu(2).Kai(1) = 1;
    page().Zu(2).Kai(2) = 1;
    select(PosLine);
    repaint();
    // Searched without the colour, so the line would also be caught if it were drawn in another
    // colour for the selection.
    for (const auto& s : LogOf(canvas, "line"))
        EXPECT_EQ(s.find("line 1000 3000 6000 3000"), std::string::npos);

    // A hidden selected object shows only through the display of hidden objects.
    page().Kai(1).ShowFlg = -1;
    page().Zu(2).ShowFlg = 0;
    repaint();
    EXPECT_FALSE(Has(LogOf(canvas, "line"), "line 1000 3000 6000 3000 c=255"));
    ws.UnvisibleShowMode = -1;
    repaint();
    EXPECT_TRUE(Has(LogOf(canvas, "line"), "line 1000 3000 6000 3000 c=255"));
}

// Membership is recorded on both sides, in the group's Member list and in GroupNo of the draw
// order entries, so the set-up fills in both.
TEST_F(RepaintTest, SelectedObjectsArePaintedAtTheirOwnPlaceAndGroupsAreFramed) {
    auto& view = doc.DocPageViews(1);
    document::GroupData g;
    g.GroupFlg = 1;
    g.MemberNum = 2;
    g.Member.append(PosLine);
    g.Member.append(PosPolygon);
    view.Group.append(g);
    view.GroupCount = 1;
    for (int16_t pos : {PosLine, PosPolygon}) {
        page().ObjList(pos).GroupNo.append(1);
        page().ObjList(pos).GroupNum = 1;
    }
    select(PosLine);
    select(PosPolygon);
    repaint();
    // The line's plain handle squares come before the dimension line's text.
    const int square = IndexOf(canvas, [](const RecordedOp& op) {
        return op.kind == "rect" && op.state.fillColor == 0xE0E0EE;
    });
    const int dimension =
        IndexOf(canvas, [](const RecordedOp& op) { return op.text == "1,234.50"; });
    ASSERT_GE(square, 0);
    EXPECT_LT(square, dimension);
    // The group frame around the selected members, after all objects.
    const auto frames = LogOf(canvas, "rect");
    // The frame is the union of the two members: the line starts at (1000, 3000) and the polygon
    // reaches (14000, 7000).
    EXPECT_EQ(frames.back(), "rect 1000 3000 14000 7000 c=" + std::to_string(0x80FF80));
    EXPECT_EQ(ws.GroupMinX(1), 1000);
    EXPECT_EQ(ws.GroupMaxY(1), 7000);
}

// A size of 0 would give grips without any area. The 3 pixels used instead, 3 · 50 = 150 units, go
// into the workspace only.
TEST_F(RepaintTest, AGripSizeBelowOnePixelCountsAsThreeWithoutChangingTheDocument) {
    doc.SelPointSize = 0;
    repaint();
    EXPECT_FLOAT_EQ(ws.SelPointUnit, 150);
    EXPECT_EQ(doc.SelPointSize, 0);
}

// At zoom 100 each arm is twice the snap distance, 2 · 200 = 400, so the upright runs from 2500 -
// 400 to 2500 + 400.
TEST_F(RepaintTest, TheBasePointMarkIsDrawnDuringAnEditStep) {
    ws.input.EditMode2 = "Move";
    ws.input.NowX = 2500;
    ws.input.NowY = 2500;
    repaint();
    const auto lines = LogOf(canvas, "line");
    EXPECT_TRUE(Has(lines, "line 2500 2100 2500 2900 c=" + std::to_string(0x00FFFF)));
}

TEST_F(RepaintTest, BackgroundPicturesAreDecodedOnceAndFollowPageReferences) {
    auto& pic = page().Pic(1);
    pic.ExistFlg = -1;
    pic.GazouData.append('P');
    pic.X = 1000;
    pic.Y = 2000;
    pic.W = 4000;
    pic.H = 3000;
    repaint();
    repaint();
    // Two repaints and one decode: the decoded picture is kept between them.
    EXPECT_EQ(host.codec.decodes, 1);
    // With Y up the picture is placed by its top edge, 2000 + 3000 = 5000, and its height is
    // negative so that it runs down the page. The closing 4 2 is the size of the decoded picture.
    EXPECT_EQ(LogOf(canvas, "image"), (std::vector<std::string>{"image 1000 5000 4000 -3000 4 2"}));
    EXPECT_EQ(ws.GazouLoadSw, -1);

    // Backgrounds switched off: no picture, no frame.
    doc.ShowBackImage = 0;
    repaint();
    EXPECT_TRUE(OpsOf(canvas, "image").empty());
    doc.ShowBackImage = -1;

    // Page 2 refers to page 1's picture; references to missing pictures show nothing and
    // change nothing.
    doc.resizePages(2);
    doc.page(2) = document::MakeNewPage("2", 50000, 30000);
    doc.page(2).Pic(1).ExistFlg = -1;
    // Only the first name leads to a picture: in a document of two pages, 0 and 9 name no page,
    // and x is not a number.
    for (const char* name : {"@参照ページ:1", "@参照ページ:0", "@参照ページ:9", "@参照ページ:x"}) {
        doc.page(2).Pic(1).GazouName = name;
        doc.CurPageNo = 2;
        const document::PageData before = doc.page(2);
        repaint();
        EXPECT_EQ(OpsOf(canvas, "image").size(), std::string(name) == "@参照ページ:1" ? 1u : 0u)
            << name;
        // Following a reference must not write the other page's picture into this one.
        EXPECT_EQ(doc.page(2), before);
    }

    // Bytes that are no picture are tried once and draw nothing.
    doc.CurPageNo = 1;
    pic.GazouData(1) = 'X';
    const int decodes = host.codec.decodes;
    repaint();
    repaint();
    // A failed decode is remembered like a good one; otherwise every repaint would try the same
    // bytes again.
    EXPECT_EQ(host.codec.decodes, decodes + 1);
    EXPECT_TRUE(OpsOf(canvas, "image").empty());
    EXPECT_EQ(page().Pic(1).ExistFlg, -1);
}

// The entries carry a number past the figures, a missing kind and a negative number, and the
// counts exceed their lists. Selecting the pen takes its oversized point count through the
// painting of selected objects as well.
TEST_F(RepaintTest, HostileDrawOrderEntriesAreSkipped) {
    page().ObjList(PosLine).No = 400;
    page().ObjList(PosBox).Kind = std::nullopt;
    page().ObjList(PosGate).No = -3;
    page().ObjCount = 40;  // more entries than the list holds
    page().ZuCount = 90;   // more figures than the list holds
    page().Zu(1).PointNum = 1000;
    select(PosPen);
    EXPECT_NO_THROW(repaint());
    // Left at -1, this flag would make Form_Paint refuse every later repaint.
    EXPECT_EQ(ws.PaintBusy, 0);
    EXPECT_FALSE(Has(LogOf(canvas, "line"), "line 1000 3000 6000 3000 c=255"));
}

TEST_F(RepaintTest, TheElevationModeDrawsTheSheetsGuidesFirst) {
    // The working page of a sheet: the sheet itself and its figures.
    document::Document work = document::NewDocument(50000, 30000);
    AddFixtureObject(work.curPage(),
                     MakeFigure(document::ZukeiData::SyuLine, {{100, 100}, {900, 100}}));
    document::RitsumenData sheet = FixtureElevation();
    work.curPage().Rt.append(sheet);
    work.curPage().RtCount = 1;
    // A workspace of its own for the sheet's document. repaint() works on the fixture's workspace,
    // so the request and the paint are called directly here.
    Workspace w(work);
    w.RitsumenMode = -1;
    w.ZoomRefresh = -1;
    RequestRepaint(w);
    Form_Paint(w, canvas, host);
    EXPECT_EQ(w.RtGuideNum, 5);
    const int guide = IndexOf(canvas, [](const RecordedOp& op) { return op.text == "G.L (0㎜)"; });
    const int figure = IndexOf(
        canvas, [](const RecordedOp& op) { return op.str() == "line 100 100 900 100 c=255"; });
    ASSERT_GE(guide, 0);
    ASSERT_GE(figure, 0);
    EXPECT_LT(guide, figure);
    // The window is also saved for the elevation mode, with its right edge at index 2.
    EXPECT_EQ(w.RitsumenScaleSave[2], w.ScaleX2);
}

// ---- Ground texture ----

TEST_F(RepaintTest, TheGroundTextureHoldsPensAndTheBackgroundOnly) {
    ws.PlanSurfaceWidth = 15000;
    ws.PlanSurfaceHeight = 9000;
    ws.ZoomPer = 250;
    const PageTextureLayout l = Get_PageTextureLayout(ws, 1);
    ASSERT_TRUE(l.valid);
    // The longer side gets 12800 twips and the page ratio 30000 / 50000 = 0.6 gives the other,
    // 7680. At 15 twips a pixel that makes the 853 × 512 canvas below.
    EXPECT_EQ(l.WidthTwips, 12800);  // landscape
    EXPECT_NEAR(l.HeightTwips, 12800 * 0.6, 1e-6);
    RecordingCanvas texture(853, 512, 96);
    const PageTextureLayout used = Draw_PageTexture(ws, host, texture, 1);
    EXPECT_EQ(used.TexW, 50000);
    EXPECT_EQ(used.TexH, 30000);
    // The texture covers the whole page whatever the zoom of the plan, so the user's 250 must be
    // back in place afterwards.
    EXPECT_EQ(ws.ZoomPer, 250);  // restored
    const auto lines = LogOf(texture, "line");
    // Compared as a complete list, so a line from any object other than the pen would fail the
    // test.
    EXPECT_EQ(lines, (std::vector<std::string>{"line 1000 1000 2000 1500 c=255",
                                               "line 3000 1000 4000 1500 c=255"}));
    EXPECT_TRUE(OpsOf(texture, "polygon").empty());
    EXPECT_TRUE(OpsOf(texture, "text").empty());

    // On a portrait plan surface the page window is portrait and the texture 12800 twips high.
    ws.PlanSurfaceWidth = 6000;
    ws.PlanSurfaceHeight = 9000;
    // The orientation follows the plan surface and not the page, which is still wider than high.
    const PageTextureLayout p = Get_PageTextureLayout(ws, 1);
    EXPECT_EQ(p.HeightTwips, 12800);
    EXPECT_LT(p.WidthTwips, 12800);
    // The document has no page 7; callers have to look at valid before they use the sizes.
    EXPECT_FALSE(Get_PageTextureLayout(ws, 7).valid);
}

}  // namespace
}  // namespace plenova::plan
