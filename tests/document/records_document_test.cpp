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
