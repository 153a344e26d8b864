#include "shell/print_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/recording_canvas.h"

namespace plenova::shell {
namespace {

using platform::RecordedOp;
using platform::RecordingCanvas;

// A printer page of 1000 × 800 pixels at 1440 dpi: one pixel is one twip.
RecordingCanvas PrinterPage() {
    return RecordingCanvas(1000, 800, 1440, true);
}

struct ScaleCase {
    const char* name;
    double x1, y1, x2, y2;
    int16_t top, left, bottom, right;
    PrintScale expected;
};

TEST(PrintScaleTest, TheExtentIsCentredInsideTheMarginsAtOneScale) {
    const ScaleCase cases[] = {
        // 10000 × 4000 on 1000 × 800: the width decides (10 per twip); centred vertically.
        {"wide extent", 0, 0, 10000, 4000, 0, 0, 0, 0, {0, -2000, 10000, 6000, 10}},
        {"corners in any order", 10000, 4000, 0, 0, 0, 0, 0, 0, {0, -2000, 10000, 6000, 10}},
        // 1000 × 4000: the height decides (5 per twip); centred horizontally.
        {"tall extent", 0, 0, 1000, 4000, 0, 0, 0, 0, {-2000, 0, 3000, 4000, 5}},
        // 100 twips all round leave 800 × 600; the paper beyond the margins is in the window.
        {"margins", 0, 0, 8000, 6000, 100, 100, 100, 100, {-1000, -1000, 9000, 7000, 10}},
        // Unequal margins shift the extent's centre away from the wider margin.
        {"left margin", 0, 0, 9000, 8000, 0, 100, 0, 0, {-1000, 0, 9000, 8000, 10}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas page = PrinterPage();
        page.setScale(-5, 5, 5, -5);  // whatever the window was, the printer goes back to twips
        const PrintScale s =
            Get_PrintScale(page, c.x1, c.y1, c.x2, c.y2, c.top, c.left, c.bottom, c.right);
        EXPECT_FLOAT_EQ(s.Left, c.expected.Left);
        EXPECT_FLOAT_EQ(s.Bottom, c.expected.Bottom);
        EXPECT_FLOAT_EQ(s.Right, c.expected.Right);
        EXPECT_FLOAT_EQ(s.Top, c.expected.Top);
        EXPECT_FLOAT_EQ(s.Ratio, c.expected.Ratio);
        EXPECT_TRUE(s.valid());
    }
}

TEST(PrintScaleTest, APictureTargetIsMeasuredInItsOwnTwipWindow) {
    RecordingCanvas picture(200, 100, 96);
    picture.setScale(0, 0, 2000, 1000);
    const PrintScale s = Get_PrintScale(picture, 0, 0, 1000, 1000, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(s.Ratio, 1);
    EXPECT_FLOAT_EQ(s.Left, -500);
    EXPECT_FLOAT_EQ(s.Right, 1500);
    EXPECT_FLOAT_EQ(s.Bottom, 0);
    EXPECT_FLOAT_EQ(s.Top, 1000);
}

TEST(PrintScaleTest, NoPrintableAreaOrNoExtentGivesNoWindow) {
    RecordingCanvas page = PrinterPage();
    EXPECT_FALSE(Get_PrintScale(page, 0, 0, 100, 100, 400, 0, 400, 0).valid());
    EXPECT_FALSE(Get_PrintScale(page, 0, 0, 100, 100, 0, 600, 0, 600).valid());
    EXPECT_FALSE(Get_PrintScale(page, 0, 0, 0, 0, 0, 0, 0, 0).valid());
}

HeaderFooterContext Context() {
    HeaderFooterContext ctx;
    ctx.page = 2;
    ctx.total = 5;
    ctx.pageName = "1階平面";
    ctx.docPath = "/home/a/現場/Site A.zvq";
    ctx.now = {2026, 12, 14, 9, 5, 0};
    return ctx;
}

struct TokenCase {
    const char* text;
    std::vector<std::string> pieces;
    std::vector<uint8_t> flags;
};

TEST(HeaderFooterTokensTest, TokensAreExpanded) {
    const TokenCase cases[] = {
        {"", {}, {}},
        {"&[ページ番号] / &[総ページ数]", {"2 / 5"}, {0}},
        {"頁:&[ページ名]", {"頁:1階平面"}, {0}},
        {"&[日付] &[時刻]", {"2026年12月14日(月) 09:05"}, {0}},
        {"&[ファイル名]", {"/home/a/現場/Site A.zvq"}, {0}},
        {"&[ファイル名Ｓ]", {"Site A.zvq"}, {0}},
        {"上&[改行]下", {"上\r\n下"}, {0}},
        {"a&[不明]b", {"ab"}, {0}},
        {"a&[ページ番号", {"a&[ページ番号"}, {0}},
        {"&[ページ番号]&[ページ番号", {"2&[ページ番号"}, {0}},
        {"左&[ロゴ]右", {"左", "", "右"}, {0, 1, 0}},
        {"&[ロゴ]&[ロゴ]", {"", ""}, {1, 1}},
        {"&[不明]", {}, {}},
    };
    const HeaderFooterContext ctx = Context();
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.text);
        const HeaderFooterPieces p = GetHedderFooterMoji(c.text, ctx);
        EXPECT_EQ(p.pieces, c.pieces);
        EXPECT_EQ(p.flags, c.flags);
    }
}

TEST(HeaderFooterTokensTest, TheDateNamesTheWeekday) {
    EXPECT_EQ(FormatPrintDate({2024, 2, 29, 0, 0, 0}), "2024年2月29日(木)");
    EXPECT_EQ(FormatPrintDate({2027, 1, 3, 0, 0, 0}), "2027年1月3日(日)");
    EXPECT_EQ(FormatPrintDate({2026, 2, 30, 0, 0, 0}), "2026年2月30日()");
}

// A picture target whose window shows the paper, with the extent 0..10000 × 0..8000 mm in it
// and the Y axis up, as page printing leaves it.
struct HeaderFooterTest : ::testing::Test {
    RecordingCanvas paper{10000, 8000, 1440};
    document::PrintSettings print;
    static constexpr double W = 10000, H = 8000;

    void SetUp() override { paper.setScale(0, H, W, 0); }  // 1 mm per twip
    std::vector<RecordedOp> texts() const {
        std::vector<RecordedOp> out;
        for (const auto& op : paper.ops())
            if (op.kind == "text") out.push_back(op);
        return out;
    }
};

TEST_F(HeaderFooterTest, ACentredHeaderShowsThePageOfTheTotal) {
    print.PrintHeader.Text[1] = "&[ページ番号] / &[総ページ数]";
    print.PrintHeader.Offset = 300;
    Draw_HedderFooter(paper, print, Context(), W, H, 1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "2 / 5");
    // As wide a gap left and right of the text (the text is inset by 28.35 units).
    const double width = std::fabs(paper.textWidth("2 / 5"));
    const double left = t[0].args[0] - 28.35;
    EXPECT_NEAR(left, W - (left + width), 1.0);
    // Its top is the offset (300 twips) below the top of the paper.
    EXPECT_NEAR(t[0].args[1], H - 300 + 28.35, 1.0);
}

TEST_F(HeaderFooterTest, AFooterBlockGrowsUpwardsFromItsOffset) {
    print.PrintFooter.Text[0] = "上&[改行]下";
    print.PrintFooter.Text[2] = "右";
    print.PrintFooter.Offset = 200;
    Draw_HedderFooter(paper, print, Context(), W, H, 1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    paper.setFontSize(print.PrintFooter.Font[0].FontSize);
    const double lineH = std::fabs(1.9 * paper.textHeight("CC"));
    EXPECT_EQ(t[0].text, "上");
    EXPECT_EQ(t[1].text, "下");
    // The last line of the left block and the single right line end at the footer offset.
    EXPECT_NEAR(t[1].args[1] - 28.35, 200 + lineH, 1.0);
    EXPECT_NEAR(t[0].args[1] - t[1].args[1], lineH, 1.0);
    EXPECT_EQ(t[2].text, "右");
    EXPECT_NEAR(t[2].args[1], t[1].args[1], 1.0);
    // The right text ends at the extent's right edge.
    EXPECT_NEAR(t[2].args[0] - 28.35 + std::fabs(paper.textWidth("右")), W, 1.0);
}

TEST_F(HeaderFooterTest, TheFontRatioScalesSizesAndTheFrameComesLast) {
    print.PrintHeader.Text[0] = "&[ロゴ]見出し";
    print.PrintHeader.Font[0].FontSize = 10;
    print.PrintHeader.Font[0].FontBold = -1;
    print.PrintHeader.Font[0].ForeColor = 0x0000FF;
    print.PrintHeader.Offset = 100;
    print.PrintSotoWaku = 1;
    Draw_HedderFooter(paper, print, Context(), W, H, 0.8f);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "見出し");
    EXPECT_FLOAT_EQ(t[0].state.fontSize, 8);
    EXPECT_TRUE(t[0].state.fontBold);
    EXPECT_EQ(t[0].state.foreColor, 0x0000FF);
    EXPECT_NEAR(t[0].args[1], H - 80 + 28.35, 1.0);  // 100 × 0.8 twips
    EXPECT_NEAR(t[0].args[0], 28.35, 1.0);           // the logo leaves no gap
    const auto log = paper.drawLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "rect 0 0 10000 8000 c=0");
}

TEST_F(HeaderFooterTest, EmptyTextsDrawNothing) {
    Draw_HedderFooter(paper, print, Context(), W, H, 1);
    EXPECT_TRUE(paper.drawLog().empty());
}

}  // namespace
}  // namespace plenova::shell
