/*
 * Checks how a level index and an offset become caption text, and how a height in the elevation
 * view is turned back into a level index. AddLevel builds the page's level list for both groups;
 * index 0 stands for the ground and levels count from 1. The lookup tests add their levels before
 * calling Guides, which computes the guide lines from the list as it stands at that moment.
 */
#include "plan/level_caption.h"

#include <gtest/gtest.h>

#include "document/document.h"
#include "plan/workspace.h"

namespace plenova::properties {
namespace {

using document::LevelData;

void AddLevel(document::PageData& page, const std::string& name, float height) {
    LevelData l;
    l.KaiName = name;
    l.Takasa = height;
    page.Kai.append(l, 0);
    // KaiCount is refreshed after each append, because Guides loops up to it.
    page.KaiCount = static_cast<int16_t>(page.Kai.ubound());
}

// Whole numbers print without decimals, while 7250.5 keeps its one and 12.25 is rounded to 12.3. A
// negative offset still gets the plus, hence +-20.
TEST(LevelMoji, WritesTheLevelNameHeightAndOffset) {
    document::PageData page = document::MakeNewPage("1");
    AddLevel(page, "1FL", 0);
    AddLevel(page, "2FL", 3500);
    AddLevel(page, "RFL", 7250.5f);
    struct Case {
        int16_t kai;
        float lvl;
        bool elevation;
        const char* text;
    } cases[] = {
        {2, 150, false, "2FL(3500)+150(mm)"},
        {0, -20, false, "G.L.+-20(mm)"},
        {3, 12.25f, false, "RFL(7250.5)+12.3(mm)"},
        {4, 0, false, "G.L.+0(mm)"},   // beyond the list
        {-1, 5, false, "G.L.+5(mm)"},  // below it
        {2, 150, true, "150(mm)"},     // elevation mode: the offset only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_LevelMoji(page, c.kai, c.lvl, c.elevation), c.text) << c.kai << " " << c.lvl;
    }
}

class ElevationLookup : public ::testing::Test {
  protected:
    ElevationLookup() : doc(document::NewDocument()), ws(doc) {
        ws.PlanPages.redim(1, 1);
        ws.PlanPages(1) = document::MakeNewPage("1");
        ws.PlanCurPageNo = 1;
    }
    document::PageData& plan() { return ws.PlanPages(1); }
    // The level lines as the elevation repaint leaves them: ground line at y0.
    void Guides(float y0) {
        const int count = plan().KaiCount;
        ws.RtGuideNum = static_cast<int16_t>(count + 5);
        ws.RtGuideY1.redim(1, ws.RtGuideNum);
        // Slot 3 holds the ground line and level k sits in slot 3 + k; with y0 10000 and a first
        // level at -3000, slot 4 gets 7000.
        ws.RtGuideY1(3) = y0;
        for (int k = 1; k <= count; ++k) ws.RtGuideY1(3 + k) = y0 + plan().Kai(k).Takasa;
    }
    // Declared before ws, so that it is already constructed when ws is built from it.
    document::Document doc;
    plan::Workspace ws;
};

TEST_F(ElevationLookup, NoLevelsGiveTheGround) {
    EXPECT_EQ(GetRitsumen_ZukeiYToKai(ws, 5000), 0);
}

TEST_F(ElevationLookup, BandsReachHalfwayToTheNeighbouringLines) {
    AddLevel(plan(), "B1", -3000);
    AddLevel(plan(), "1FL", 1000);
    AddLevel(plan(), "1FLb", 1000);  // same height: counts as 1FL
    AddLevel(plan(), "2FL", 5000);
    Guides(10000);  // lines at 7000 (B1), 10000 (G.L.), 11000 (1FL), 15000 (2FL)
    struct Case {
        float y;
        int16_t kai;
    } cases[] = {
        {-1e6f, 1},    {7000, 1},  {8500, 1},   // lowest band up to halfway (8500) inclusive
        {8500.5f, 0},  {10000, 0}, {10500, 0},  // G.L. between B1 and 1FL
        {10500.5f, 2}, {11000, 2}, {13000, 2},  // 1FL; 1FLb never wins
        {13000.5f, 4}, {15000, 4}, {1e6f, 4},   // highest band and above
    };
    for (const Case& c : cases) EXPECT_EQ(GetRitsumen_ZukeiYToKai(ws, c.y), c.kai) << c.y;
}

// Level 1 coincides with the ground line and wins over index 0, even below it at -500. The next
// midpoint is 2000, hence 1999 and 2001.
TEST_F(ElevationLookup, ALevelAtGroundHeightStandsForTheGround) {
    AddLevel(plan(), "1FL", 0);
    AddLevel(plan(), "2FL", 4000);
    Guides(0);
    EXPECT_EQ(GetRitsumen_ZukeiYToKai(ws, -500), 1);
    EXPECT_EQ(GetRitsumen_ZukeiYToKai(ws, 1999), 1);
    EXPECT_EQ(GetRitsumen_ZukeiYToKai(ws, 2001), 2);
}

}  // namespace
}  // namespace plenova::properties
