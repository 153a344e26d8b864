#include "document/page_mapping.h"

#include <gtest/gtest.h>

using namespace plenova::document;

TEST(PageMapping, TabPositionsMapThroughTabPageNoOnlyInTheElevationMode) {
    auto tabs = plenova::platform::BoundedArray<int16_t>::withBounds(1, 3);
    tabs(1) = 3;
    tabs(2) = 1;
    tabs(3) = 2;
    EXPECT_EQ(Get_PlanPageNo(false, tabs, 1), 1);
    EXPECT_EQ(Get_PlanPageNo(true, tabs, 1), 3);
    EXPECT_EQ(Get_PlanPageNo(true, tabs, 3), 2);
    EXPECT_EQ(Get_PlanPageNo(true, tabs, 7), 7);  // outside the list
}

TEST(DialogPlacement, BesideTheCursorAndInsideTheScreen) {
    const TwipSize screen{19200, 10800};
    const TwipSize dlg{4000, 3000};
    struct Case {
        const char* name;
        TwipPoint cursor;
        TwipPoint expected;
    };
    const Case cases[] = {
        {"free", {5000, 5000}, {5300, 3500}},
        {"right edge", {19000, 5000}, {19200 - 300 - 4000, 3500}},
        {"near the top", {5000, 100}, {5300, 300}},
        {"bottom edge", {5000, 10700}, {5300, 10800 - 300 - 3000}},
        {"left edge", {-900, 5000}, {300, 3500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Get_DlgPosAtCursor(c.cursor, dlg, screen, 300), c.expected);
    }
    // A dialog wider than the screen: the upper clamp wins.
    EXPECT_EQ(Get_DlgPosAtCursor({100, 5000}, {20000, 3000}, screen, 300).x, 19200 - 300 - 20000);
}

TEST(DialogPlacement, ModesOfTheSecondForm) {
    const TwipSize screen{19200, 10800};
    const TwipSize dlg{4000, 3000};
    const TwipPoint cur{8000, 6000};
    EXPECT_EQ(Get_DlgPosAtCursor2(cur, dlg, screen, 300, 0, 0), (TwipPoint{8000, 6300}));
    EXPECT_EQ(Get_DlgPosAtCursor2(cur, dlg, screen, 300, 0, 1), (TwipPoint{8000, 2700}));
    EXPECT_EQ(Get_DlgPosAtCursor2(cur, dlg, screen, 300, 1, 2), (TwipPoint{3700, 4500}));
    EXPECT_EQ(Get_DlgPosAtCursor2(cur, dlg, screen, 300, 2, 9), (TwipPoint{6000, 300}));
    EXPECT_EQ(Get_DlgPosAtCursor2(cur, dlg, screen, 500, 7, 0), (TwipPoint{500, 6500}));
}

TEST(PaperSizes, StandardPapersLandscapeFirstAndPortraitSwapped) {
    struct Case {
        int16_t code;
        uint8_t orientation;
        int32_t w, h;
    };
    const Case cases[] = {{kPaperA3, 2, 22636, 16253},
                          {kPaperA4, 2, 16253, 11318},
                          {kPaperA4, 1, 11318, 16253},
                          {kPaperB4, 2, 20054, 13987},
                          {kPaperB5, 1, 9734, 13987}};
    for (const auto& c : cases) {
        int32_t w = 0, h = 0;
        EXPECT_EQ(Get_PaperPrintSize(c.code, c.orientation, w, h), -1);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
    int32_t w = 1, h = 2;
    Get_PaperPrintSize(1, 2, w, h);  // no printer: unchanged
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 2);
    Get_PaperPrintSize(1, 1, w, h, TwipSize{15000, 10000});
    EXPECT_EQ(w, 10000);
    EXPECT_EQ(h, 15000);
}

TEST(NumberHelpers, FormatAndClamp) {
    EXPECT_EQ(Format_Num(12, "#0.00"), "12");
    EXPECT_EQ(Format_Num(-3, "#0.00"), "-3");
    EXPECT_EQ(Format_Num(1.5, "#0.00"), "1.50");
    EXPECT_EQ(Format_Num(2.345, "#0.0"), "2.3");
    EXPECT_EQ(Format_Num(0.125, "#0.00"), "0.13");

    float v = 12;
    EXPECT_EQ(Clamp_Value(v, 0, 10), 10);
    EXPECT_EQ(v, 10);
    v = -1;
    EXPECT_EQ(Clamp_Value(v, 5, 2), 5);  // lo wins when lo > hi
    v = 7;
    EXPECT_EQ(Clamp_Value(v, 5, 2), 2);
    v = 4;
    EXPECT_EQ(Clamp_Value(v, 0, 10), 4);
}
