/*
 * Checks the state a fresh document starts in and what happens to it as its page count grows and
 * shrinks. Each test builds its own document, so they share nothing. The order inside the second
 * matters: page 1 is marked before the resize to three, so kept entries can be told from new ones,
 * and page 3 is made current before it is dropped.
 */
#include <gtest/gtest.h>

#include "document/document.h"

using namespace plenova::document;

TEST(NewDocument, HasOnePageNamedOneWithOnlyTheGroundLevel) {
    Document doc = NewDocument(50000, 30000);
    EXPECT_EQ(doc.DocPageCount, 1);
    EXPECT_EQ(doc.CurPageNo, 1);
    ASSERT_TRUE(doc.hasPage(1));
    EXPECT_FALSE(doc.hasPage(2));
    const PageData& p = doc.curPage();
    EXPECT_EQ(p.PageName, "1");
    EXPECT_EQ(p.KaiCount, 0);
    ASSERT_EQ(p.Kai.lbound(), 0);
    ASSERT_EQ(p.Kai.ubound(), 0);
    EXPECT_EQ(p.Kai(0).ShowFlg, -1);
    EXPECT_EQ(p.PicCount, 1);
    // PicCount is the last index, not the number of entries: 1 means Pic(0), which carries the
    // page's width and height, and Pic(1), which holds no image.
    ASSERT_EQ(p.Pic.lbound(), 0);
    ASSERT_EQ(p.Pic.ubound(), 1);
    EXPECT_EQ(p.Pic(0).W, 50000);
    EXPECT_EQ(p.Pic(0).H, 30000);
    EXPECT_FALSE(p.Pic(1).GazouData.isSized());
    EXPECT_EQ(p.ObjCount, 0);
    EXPECT_EQ(p.ZuCount + p.RtCount + p.McCount + p.AsCount + p.KkCount + p.GtCount, 0);
    // The per-page arrays stand parallel to the pages, each with one empty entry.
    ASSERT_TRUE(doc.DocPageViews.contains(1));
    EXPECT_EQ(doc.DocPageViews(1), PageViewData{});
    ASSERT_TRUE(doc.DocPageMacCtl.contains(1));
    EXPECT_EQ(doc.DocPageMacCtl(1), MacControlData{});
    ASSERT_TRUE(doc.DocPageGroupeOff.contains(1));
    EXPECT_EQ(doc.DocPageGroupeOff(1).Count, 0);
    EXPECT_TRUE(doc.DocFilePath.empty());
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_EQ(doc.TextureNum, 0);
}

TEST(NewDocument, ResizingPagesKeepsEveryPerPageArrayParallel) {
    Document doc = NewDocument(100, 100);
    doc.DocPageViews(1).GroupCount = 4;
    doc.DocPageMacCtl(1).SceneNum = 2;
    doc.resizePages(3);
    EXPECT_EQ(doc.DocPageCount, 3);
    // The addresses are taken after the resize, one first-dimension count for each of the five
    // arrays.
    for (const auto* count :
         {&doc.DocPages.dims()[0].count, &doc.DocPageViews.dims()[0].count,
          &doc.DocPageMacCtl.dims()[0].count, &doc.DocPageGroupeOff.dims()[0].count,
          &doc.PrintPageSw.dims()[0].count}) {
        EXPECT_EQ(*count, 3);
    }
    EXPECT_EQ(doc.DocPages(1).PageName, "1");  // entries kept
    EXPECT_EQ(doc.DocPageViews(1).GroupCount, 4);
    EXPECT_EQ(doc.DocPageMacCtl(1).SceneNum, 2);
    EXPECT_EQ(doc.DocPages(3), PageData{});

    doc.CurPageNo = 3;
    doc.resizePages(2);  // the current page follows the pages
    EXPECT_EQ(doc.CurPageNo, 2);
    EXPECT_FALSE(doc.hasPage(3));
    EXPECT_THROW(doc.page(3), std::out_of_range);

    doc.markChanged();
    EXPECT_EQ(doc.DocModified, -1);
    EXPECT_EQ(doc.BackupDone, 0);
}
