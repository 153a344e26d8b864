/*
 * Checks how the print preview picks a zoom, lays papers out in a grid, pages through them,
 * scrolls and pans, all on plain numbers in twips. chooseZoom settles the zoom, the grid and the
 * scroll ranges, redrawClamp pulls the page numbers into range for that grid, and paperMove turns
 * the state into a page and position per paper. The order matters, because clamping and placing
 * rest on the grid that chooseZoom found.
 */
#include "shell/print_preview.h"

#include <gtest/gtest.h>

#include "support/fake_ui.h"

namespace plenova::shell {
namespace {

// The printable A4 landscape paper in twips.
constexpr int32_t kPaperW = 16253, kPaperH = 11318;

struct ZoomCase {
    int code;
    double areaW, areaH;
    int expected;
};

// Code 100 stands for the largest zoom, here 80, and not for 100 percent. The fitting codes ignore
// that limit, which is why page width gives 116. Percentages are cut, not rounded: two by two on
// the lower area has 5150 / 11318 = 45.503 percent, giving 45.
TEST(PreviewZoom, EachCodeFitsThePaperIntoTheAreaLessTheGaps) {
    // Area 20000 × 15000 leaves 18866 × 13866; 20000 × 12000 leaves 18866 × 10866.
    const ZoomCase cases[] = {
        {kZoomPageWidth, 20000, 15000, 116},   // 18866 / 16253
        {kZoomPageHeight, 20000, 15000, 122},  // 13866 / 11318
        {kZoomWholePage, 20000, 15000, 116},   // the width decides: 13866 >= 13138
        {kZoomWholePage, 20000, 12000, 96},    // the height decides: 10866 < 13138
        {kZoomTwoByTwo, 20000, 15000, 56},     // w = 9150 (9149.5 to even)
        {kZoomTwoByTwo, 20000, 12000, 45},     // h = 5150 (5149.5 to even)
        {75, 20000, 15000, 75},
        {25, 1000, 1000, 25},
        {100, 20000, 15000, 80},  // the largest zoom
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " " << c.areaW << "x" << c.areaH);
        // PreviewZoom takes the area without its outer gaps: 20000 - 2 × 567 = 18866. For two by
        // two, one more gap between the papers comes off: (18866 - 567) / 2 = 9149.5.
        EXPECT_EQ(PreviewZoom(c.code, c.areaW - 2 * kPreviewGap, c.areaH - 2 * kPreviewGap, kPaperW,
                              kPaperH, 80),
                  c.expected);
    }
}

// With both gaps taken off, 600 × 400 becomes -534 × -734. The zoom stops at 1 percent and the
// grid at one paper each way, so no zero or negative size results.
TEST(PreviewLayout, AnAreaSmallerThanTheGapsStillGivesAPositiveZoom) {
    PreviewLayout l(kPaperW, kPaperH, 3, 1);
    for (int code : {kZoomPageWidth, kZoomWholePage, kZoomTwoByTwo}) {
        ASSERT_TRUE(l.chooseZoom(code, 600, 400, nullptr, nullptr));
        EXPECT_EQ(l.zoom, 1) << code;
        EXPECT_GT(l.pw, 0);
        EXPECT_GE(l.across, 1);
        EXPECT_GE(l.down, 1);
    }
}

TEST(PreviewZoom, TheListHoldsThePercentagesRightAlignedThenTheFittingCodes) {
    const auto& list = PreviewZoomList();
    EXPECT_STREQ(list[0].text, "100%");
    EXPECT_STREQ(list[3].text, " 25%");
    EXPECT_EQ(list[3].code, 25);
    EXPECT_STREQ(list[6].text, "ﾍﾟ-ｼﾞ全体を表示");
    EXPECT_EQ(list[6].code, kZoomWholePage);
    EXPECT_EQ(list[7].code, kZoomTwoByTwo);
}

// The row fills first: two pages make 2 × 1, and three need a second row with one place left
// empty, so paperCount is 3 and not 4.
TEST(PreviewLayout, TheGridIsCutToThePageCount) {
    struct Case {
        int16_t pages;
        int16_t across, down;
    };
    // At "縦横2ﾍﾟ-ｼﾞを表示" on 20000 × 15000 the grid is 2 × 2.
    for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 1}, Case{3, 2, 2}, Case{5, 2, 2}}) {
        SCOPED_TRACE(c.pages);
        PreviewLayout l(kPaperW, kPaperH, c.pages, 1);
        ASSERT_TRUE(l.chooseZoom(kZoomTwoByTwo, 20000, 15000, nullptr, nullptr));
        EXPECT_EQ(l.zoom, 56);
        EXPECT_EQ(l.across, c.across);
        EXPECT_EQ(l.down, c.down);
        EXPECT_EQ(l.paperCount(), std::min<int>(c.pages, 4));
    }
}

TEST(PreviewLayout, FivePagesOnFourPapersMoveByOnePageUntilTheLastIsShown) {
    PreviewLayout l(kPaperW, kPaperH, 5, 1);
    ASSERT_TRUE(l.chooseZoom(kZoomTwoByTwo, 20000, 15000, nullptr, nullptr));
    l.redrawClamp();
    std::vector<int16_t> pages;
    for (const PreviewPaper& p : l.paperMove()) pages.push_back(p.page);
    EXPECT_EQ(pages, (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_FALSE(l.prevEnabled());
    EXPECT_TRUE(l.nextEnabled());

    l.pageMove(+1);
    pages.clear();
    for (const PreviewPaper& p : l.paperMove()) pages.push_back(p.page);
    EXPECT_EQ(pages, (std::vector<int16_t>{2, 3, 4, 5}));
    EXPECT_TRUE(l.prevEnabled());
    EXPECT_FALSE(l.nextEnabled());
    l.pageMove(+1);  // already at the end: the grid stays full
    EXPECT_EQ(l.firstPage, 2);
}

TEST(PreviewLayout, AFirstPageNearTheEndIsPulledBackAndTheCurrentPageClamped) {
    PreviewLayout l(kPaperW, kPaperH, 5, 5);  // opened on page 5
    EXPECT_EQ(l.firstPage, 5);
    ASSERT_TRUE(l.chooseZoom(kZoomTwoByTwo, 20000, 15000, nullptr, nullptr));
    l.currentPage = 9;
    // Four papers starting at page 5 would leave three places empty, so the first page goes back
    // to 5 - 4 + 1 = 2.
    l.redrawClamp();
    EXPECT_EQ(l.firstPage, 2);
    EXPECT_EQ(l.currentPage, 5);
}

TEST(PreviewLayout, ScrollBarsAppearWhenThePapersAreLargerThanTheArea) {
    PreviewLayout l(kPaperW, kPaperH, 1, 1);
    ASSERT_TRUE(l.chooseZoom(100, 20000, 15000, nullptr, nullptr));
    EXPECT_FALSE(l.hShown);
    EXPECT_FALSE(l.vShown);
    EXPECT_FALSE(l.handCursor());
    // The single paper is centred: (20000 - 17387) / 2 + 567.
    const auto papers = l.paperMove();
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_DOUBLE_EQ(papers[0].left, 1306.5 + 567);

    // Code 100 now doubles the paper: 2 × 16253 + 1134 = 33640, which is 13640 too wide. In scroll
    // steps of 284 that is 48.03, rounded up to 49, and one more because scroll values start at 1,
    // giving 50.
    l.largestZoom = 200;
    ASSERT_TRUE(l.chooseZoom(100, 20000, 15000, nullptr, nullptr));
    // Total 33640 × 23770 over 20000 × 15000.
    EXPECT_EQ(l.hMax, 50);
    EXPECT_EQ(l.vMax, 32);
    EXPECT_TRUE(l.handCursor());
    l.hValue = 3;
    l.vValue = 2;
    const auto moved = l.paperMove();
    EXPECT_DOUBLE_EQ(moved[0].left, -2 * 284 + 567);
    EXPECT_DOUBLE_EQ(moved[0].top, -284 + 567);

    // A relayout keeps scroll values within the new range and resets the others.
    l.paperSet(30000, 15000);  // now 3640 too wide: maximum 14
    EXPECT_EQ(l.hValue, 3);
    // A value past the new maximum falls back to 1, not to the maximum.
    l.hValue = 14;
    l.paperSet(33000, 15000);  // 640 too wide: maximum 4
    EXPECT_EQ(l.hMax, 4);
    EXPECT_EQ(l.hValue, 1);
    EXPECT_EQ(l.vValue, 2);
}

TEST(PreviewLayout, PanningMovesOneStepPerDirectionTowardsThePointer) {
    PreviewLayout l(kPaperW, kPaperH, 1, 1);
    l.largestZoom = 200;
    ASSERT_TRUE(l.chooseZoom(100, 20000, 15000, nullptr, nullptr));
    l.hValue = 5;
    l.vValue = 5;
    EXPECT_FALSE(l.panMove(100, 100, 10, 10));  // not armed
    l.panStart(0, 0);
    struct Step {
        double x, y;
        int h, v;
        bool moved;
    };
    // The anchor starts at 0, 0. A step moves it by 10, not to the pointer, so x = 25 yields a
    // second step as the anchor goes from 10 to 20. At 20, 30 only y is a full step away; at -30,
    // -30 both are.
    const Step steps[] = {
        {5, -5, 5, 5, false},  // less than a step
        {25, 0, 4, 5, true},   // right: the paper follows, one step only
        {25, 0, 3, 5, true},   // the remembered x is now 10 + 10: still one step away
        {20, 30, 3, 4, true},  // down
        {-30, -30, 4, 5, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.x << "," << s.y);
        EXPECT_EQ(l.panMove(s.x, s.y, 10, 10), s.moved);
        EXPECT_EQ(l.hValue, s.h);
        EXPECT_EQ(l.vValue, s.v);
    }
    // At the end of the range the value stays.
    l.hValue = 1;
    l.panStart(0, 0);
    // The result tells that a step was recognised, even though the value already stands at its
    // minimum of 1.
    EXPECT_TRUE(l.panMove(50, 0, 10, 10));
    EXPECT_EQ(l.hValue, 1);
    l.panEnd();
    EXPECT_FALSE(l.panMove(-50, 0, 10, 10));
}

TEST(PreviewLayout, ShortMemoryLowersTheZoomInStepsOfTenWithOneMessage) {
    plenova::testing::FakeUi ui;
    PreviewLayout l(kPaperW, kPaperH, 1, 1);
    // Pictures up to 60 % of the paper width can be made.
    auto canDraw = [](double pw, double) { return pw <= kPaperW * 0.6 + 1; };
    // 100 is refused, then 90, 80 and 70; 60 needs a width of about 9752 and passes. The lowered
    // value stays in largestZoom, so the next request starts there and meets no refusal.
    ASSERT_TRUE(l.chooseZoom(100, 20000, 15000, canDraw, &ui));
    EXPECT_EQ(l.zoom, 60);
    EXPECT_EQ(l.largestZoom, 60);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], kPreviewMemoryShort);
    // "100%" afterwards uses the lowered zoom without a new message.
    ASSERT_TRUE(l.chooseZoom(100, 20000, 15000, canDraw, &ui));
    EXPECT_EQ(l.zoom, 60);
    EXPECT_EQ(ui.messages().size(), 1u);

    plenova::testing::FakeUi ui2;
    PreviewLayout none(kPaperW, kPaperH, 1, 1);
    EXPECT_FALSE(none.chooseZoom(
        100, 20000, 15000, [](double, double) { return false; }, &ui2));
    EXPECT_EQ(ui2.messages(), (std::vector<std::string>{kPreviewMemoryShort, kPreviewCannotDraw}));
}

}  // namespace
}  // namespace plenova::shell
