/*
 * Prints pages of a small in-memory document onto a canvas that records drawing operations, and
 * checks that record instead of real paper. A PrintSource is built from the document and the paper
 * size, then Page_Print takes it with the page number, margins and options and returns the scale
 * it used. Recorded positions are in page coordinates, not paper pixels. A job must leave the open
 * document unchanged.
 */
#include "shell/page_printing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plan/fixture_page.h"
#include "plan/paint_test_support.h"

namespace plenova::shell {
namespace {

using platform::RecordedOp;
using platform::RecordingCanvas;
using namespace plan::fixture;
using plan::testing::FakeHost;
using plan::testing::OpsOf;
using plan::testing::TextsOf;

// Three pages: 1 the fixture page (every kind of object); 2 an empty page without an extent
// whose background refers to page 1, which has none; 3 a gate, a hidden scaffold and a
// background picture of its own.
document::Document ThreePageDocument() {
    document::Document doc = MakeFixtureDocument();
    // The three per-page arrays and DocPageCount have to grow together; redimPreserve keeps what
    // the fixture put on page 1.
    doc.DocPages.redimPreserve(3);
    doc.DocPageViews.redimPreserve(3);
    doc.DocPageMacCtl.redimPreserve(3);
    doc.DocPageCount = 3;
    doc.page(1).PageName = "配置図";

    document::PageData& two = doc.page(2);
    two = document::PageData{};
    two.PageName = "空";
    // Slot 0 holds the page's extent and slot 1 its background, so PicCount is 1 although there
    // are two slots. Slot 0 stays at zero here, which makes this the page without an extent.
    two.Pic.redim(0, 1);
    two.PicCount = 1;
    two.Pic(1).ExistFlg = -1;
    two.Pic(1).GazouName = std::string(document::RefPagePrefix) + "1";

    document::PageData& three = doc.page(3);
    three = document::PageData{};
    three.PageName = "ゲート";
    three.Pic.redim(0, 1);
    three.PicCount = 1;
    three.Pic(0).W = 50000;
    three.Pic(0).H = 30000;
    three.Pic(1).ExistFlg = -1;
    three.Pic(1).GazouName = "bg.png";
    three.Pic(1).GazouData.redim(0, 1);
    three.Pic(1).GazouData(0) = 'P';
    three.Pic(1).GazouData(1) = '1';
    three.Pic(1).X = 0;
    three.Pic(1).Y = 0;
    three.Pic(1).W = 10000;
    three.Pic(1).H = 5000;
    AddFixtureObject(three, FixtureGate());
    document::AshibaData hidden = FixtureScaffold();
    hidden.ShowFlg = 0;
    AddFixtureObject(three, hidden);

    doc.ShowBackImage = -1;
    doc.CurPageNo = 1;
    doc.Print.PrintHeader.Text[1] = "&[ページ名] &[ページ番号]/&[総ページ数]";
    return doc;
}

// Any drawing operation with a point inside the box.
bool DrawsInside(const RecordingCanvas& c, double x0, double y0, double x1, double y1) {
    for (const RecordedOp& op : c.ops()) {
        // Images and texts are left out, so a background picture is not mistaken for a drawn
        // object.
        if (op.kind != "line" && op.kind != "polygon" && op.kind != "polyline" &&
            op.kind != "rect" && op.kind != "filledRect")
            continue;
        // Only the recorded points are tested, edges included: a line that crosses the box with
        // both ends outside does not count.
        for (std::size_t i = 0; i + 1 < op.args.size(); i += 2) {
            const double x = op.args[i], y = op.args[i + 1];
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) return true;
        }
    }
    return false;
}

struct PagePrintingTest : ::testing::Test {
    document::Document doc = ThreePageDocument();
    FakeHost host;
    RecordingCanvas paper{15000, 9000, 1440, true};  // one twip per pixel
    PagePrintArgs args;

    void SetUp() override { args.TPage = 3; }
    PrintScale print(PrintSource& src, int16_t page) {
        args.sPage = page;
        // Clearing the log limits the checks to the latest print. The other args stay as the test
        // set them, so a picture or margin also applies to later calls.
        paper.clearLog();
        return Page_Print(src, host, paper, args);
    }
};

TEST_F(PagePrintingTest, ThePrintedPageIsTheChosenOneAndTheDocumentIsLeftAlone) {
    // Copied before the source is built, so a change made while building it would show up too.
    const document::Document before = doc;
    PrintSource src(doc, 15000, 9000);
    const PrintScale s = print(src, 3);

    ASSERT_TRUE(s.valid());
    // Width and height give the same scale: 50000 / 15000 and 30000 / 9000 are both 3.33 units per
    // pixel.
    EXPECT_FLOAT_EQ(s.Ratio, 50000.0f / 15000);
    // Page 3's background, then its gate; not the hidden scaffold, nothing of page 1.
    const auto images = OpsOf(paper, "image");
    ASSERT_EQ(images.size(), 1u);
    // The picture starts at its top edge, y = 5000, and the negative height runs down to y = 0.
    EXPECT_EQ(images[0].str(), "image 0 5000 10000 -5000 4 2");
    EXPECT_TRUE(DrawsInside(paper, 20000, 7000, 25000, 9000));
    EXPECT_FALSE(DrawsInside(paper, 19000, 0, 24000, 1600));
    EXPECT_FALSE(DrawsInside(paper, 900, 900, 4100, 1600));
    EXPECT_EQ(TextsOf(paper), std::vector<std::string>{"ゲート 3/3"});

    // Page 1 printed from the same job shows page 1's objects.
    print(src, 1);
    EXPECT_TRUE(DrawsInside(paper, 900, 900, 4100, 1600));
    EXPECT_EQ(TextsOf(paper).back(), "配置図 1/3");

    // The open document did not change: current page, pages and background switches.
    EXPECT_EQ(doc.CurPageNo, 1);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(doc.page(p), before.page(p)) << "page " << p;
}

TEST_F(PagePrintingTest, APageWithoutExtentPrintsTheDefaultExtent) {
    PrintSource src(doc, 15000, 9000);
    const PrintExtent e = Get_PrintExtent(src, 2);
    // The height is 50000 and the width follows the paper's shape: 50000 * 15000 / 9000 = 83333.3.
    EXPECT_NEAR(e.W, 50000.0 * 15000 / 9000, 1e-6);
    EXPECT_DOUBLE_EQ(e.H, 50000);

    ASSERT_TRUE(print(src, 2).valid());
    const auto fills = OpsOf(paper, "filledRect");
    ASSERT_FALSE(fills.empty());
    EXPECT_NEAR(fills[0].args[2], e.W, 1e-3);
    EXPECT_NEAR(fills[0].args[3], 50000, 1e-3);
    // The reference names a page without a background: nothing is drawn, and the document's
    // background switch stays as it was.
    EXPECT_TRUE(OpsOf(paper, "image").empty());
    EXPECT_EQ(doc.page(2).Pic(1).ExistFlg, -1);
    // The default extent is used for printing only and is not written back to the page.
    EXPECT_EQ(doc.page(2).Pic(0).W, 0);
}

TEST_F(PagePrintingTest, APlacedPictureKeepsItsProportions) {
    PrintSource src(doc, 15000, 9000);
    const platform::Image tall(100, 400);
    const platform::Image wide(400, 100);
    args.picture = &tall;
    print(src, 3);
    ASSERT_EQ(OpsOf(paper, "image").size(), 1u);
    // The height decides: 30000 high and 30000 * 100 / 400 = 7500 wide. The wide picture below is
    // limited by the width instead: 50000 * 100 / 400 = 12500 high.
    EXPECT_EQ(OpsOf(paper, "image")[0].str(), "image 0 30000 7500 -30000 100 400");
    EXPECT_FALSE(DrawsInside(paper, 20000, 7000, 25000, 9000));  // no objects

    args.picture = &wide;
    print(src, 3);
    EXPECT_EQ(OpsOf(paper, "image")[0].str(), "image 0 30000 50000 -12500 400 100");
    EXPECT_TRUE(OpsOf(paper, "rect").empty());

    // With the outer frame: drawn once round the page, after the picture (with the footer).
    doc.Print.PrintSotoWaku = 1;
    // Built after the frame switch is set, so the test does not depend on an existing source
    // noticing the change.
    PrintSource framed(doc, 15000, 9000);
    print(framed, 3);
    const auto rects = OpsOf(paper, "rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(std::vector<double>(rects[0].args.begin(), rects[0].args.begin() + 4),
              (std::vector<double>{0, 0, 50000, 30000}));
    EXPECT_EQ(rects[0].color, 0);
    std::vector<std::string> order;
    for (const RecordedOp& op : paper.ops())
        if (op.kind == "image" || op.kind == "rect") order.push_back(op.kind);
    // The wide picture reaches the page's top edge, so a frame drawn before it would be partly
    // covered.
    EXPECT_EQ(order, (std::vector<std::string>{"image", "rect"}));
}

TEST_F(PagePrintingTest, NoRoomInsideTheMarginsPrintsOnlyTheHeaderAndFooter) {
    PrintSource src(doc, 15000, 9000);
    // The margins add up to 10000 on paper 9000 high, which leaves no height for the page.
    args.YohakuTop = 5000;
    args.YohakuBottom = 5000;
    EXPECT_FALSE(print(src, 3).valid());
    EXPECT_TRUE(OpsOf(paper, "filledRect").empty());
    EXPECT_TRUE(OpsOf(paper, "image").empty());
    EXPECT_EQ(TextsOf(paper), std::vector<std::string>{"ゲート 3/3"});
}

TEST_F(PagePrintingTest, APictureTargetGetsThePaperSizeAndScaledTexts) {
    PrintSource src(doc, 15000, 9000);
    RecordingCanvas picture(600, 400, 96);
    args.sPage = 3;
    args.PaperWidth = 15000;
    args.PaperHeight = 10000;
    args.Hiritsu = 0.8f;
    const PrintScale s = Page_Print(src, host, picture, args);
    ASSERT_TRUE(s.valid());
    // The scale comes from the given paper size, not from the 600 pixel canvas. The height would
    // need only 30000 / 10000 = 3, so the width decides.
    EXPECT_FLOAT_EQ(s.Ratio, 50000.0f / 15000);
    const auto texts = OpsOf(picture, "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_FLOAT_EQ(texts[0].state.fontSize, 8);
    // Page 4 is past the last page, and the result is an invalid scale.
    EXPECT_FALSE(Page_Print(src, host, picture, PagePrintArgs{.sPage = 4}).valid());
}

}  // namespace
}  // namespace plenova::shell
