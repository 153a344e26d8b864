/*
 * Checks helpers that turn tab and sheet positions into page numbers, place dialogs near the
 * cursor, give paper sizes, format and clamp numbers, and renumber sheets or machine control
 * entries. The renumbering functions change the page or the motion data in place, so their tests
 * build a small page, run the function and read the numbers back.
 */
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
    // The dialog starts one gap right of the cursor and centred on it in height: from (5000, 5000)
    // that is x 5000 + 300 and y 5000 - 1500. Each coordinate is then held between the gap and the
    // screen size less gap and dialog, so a cursor at y 100 gives -1400 and ends at 300.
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

// The last two arguments choose the horizontal and vertical placement. Across, 0 starts at the
// cursor, 1 ends one gap left of it (8000 - 300 - 4000 = 3700) and 2 centres on it. Down, 0 is one
// gap below, 1 one gap above (6000 - 300 - 3000 = 2700) and 2 centred. Other values, such as 7
// across or 9 down, put the dialog one gap from the screen edge.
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
    // 0.125 is exact in binary, so this is a true tie, and it goes to 0.13 instead of the even
    // digit in 0.12.
    EXPECT_EQ(Format_Num(0.125, "#0.00"), "0.13");

    float v = 12;
    EXPECT_EQ(Clamp_Value(v, 0, 10), 10);
    EXPECT_EQ(v, 10);
    v = -1;
    EXPECT_EQ(Clamp_Value(v, 5, 2), 5);  // lo wins when lo > hi
    // The lower bound is tested first and the upper one only for values not below it: 7 is not
    // under 5 but exceeds 2, so the result is 2.
    v = 7;
    EXPECT_EQ(Clamp_Value(v, 5, 2), 2);
    v = 4;
    EXPECT_EQ(Clamp_Value(v, 0, 10), 4);
}

namespace {

PageData PageWithSheets(std::initializer_list<int16_t> pageNos) {
    PageData p = MakeNewPage("1");
    for (int16_t no : pageNos) {
        RitsumenData r;
        r.PageNo = no;
        p.Rt.append(r);
    }
    p.RtCount = static_cast<int16_t>(pageNos.size());
    return p;
}

std::vector<int16_t> SheetNos(const PageData& p) {
    std::vector<int16_t> out;
    for (const auto& r : p.Rt) out.push_back(r.PageNo);
    return out;
}

}  // namespace

// Positive numbers keep their order and the others follow them; of two equal numbers the later
// sheet comes first. So 5, 0, 2, 2 becomes 3, 4, 2, 1.
TEST(RitsumenRef, SheetsAreRenumberedKeepingTheOrderOfTheirNumbers) {
    auto p = PageWithSheets({5, 0, 2, 2});
    Renumber_RitsumenRef(p);
    EXPECT_EQ(SheetNos(p), (std::vector<int16_t>{3, 4, 2, 1}));

    auto q = PageWithSheets({-1, 7, 0});
    Renumber_RitsumenRef(q);
    EXPECT_EQ(SheetNos(q), (std::vector<int16_t>{2, 1, 3}));

    auto inMode = PageWithSheets({5, 0});
    Renumber_RitsumenRef(inMode, true);
    EXPECT_EQ(SheetNos(inMode), (std::vector<int16_t>{5, 0}));

    auto shortList = PageWithSheets({4, 3});
    shortList.RtCount = 5;  // a count beyond the list
    Renumber_RitsumenRef(shortList);
    EXPECT_EQ(SheetNos(shortList), (std::vector<int16_t>{2, 1}));
}

TEST(RitsumenRef, PageNumbersMapToTabsInTheElevationMode) {
    Document doc = NewDocument();
    doc.DocPages(1) = PageWithSheets({4});
    EXPECT_EQ(Get_RitsumenPageNo(false, doc, 1), 1);
    EXPECT_EQ(Get_RitsumenPageNo(true, doc, 1), 4);
    EXPECT_EQ(Get_RitsumenPageNo(true, doc, 9), 9);
}

namespace {

struct MachinePage {
    PageData page = MakeNewPage("1");
    MacControlData mac;

    MachinePage(std::initializer_list<int16_t> links, int16_t entries, int16_t scenes) {
        for (int16_t k : links) {
            MachineData m;
            m.MacCtlNo = k;
            page.Mc.append(m);
        }
        page.McCount = static_cast<int16_t>(links.size());
        mac.MacNum = entries;
        if (entries > 0) mac.Mac = BoundedArray<MacSceneList>::withBounds(1, entries);
        // Entries get SceneNo 10, 20, 30 as labels, so a test can tell which one moved where.
        for (int16_t i = 1; i <= entries; ++i) mac.Mac(i).SceneNo = static_cast<int16_t>(10 * i);
        mac.SceneNum = scenes;
        mac.Scene = BoundedArray<SceneData>::withBounds(0, scenes);
        for (auto& s : mac.Scene) s.TourokuFlg = -1;
    }
    std::vector<int16_t> links() const {
        std::vector<int16_t> out;
        for (const auto& m : page.Mc) out.push_back(m.MacCtlNo);
        return out;
    }
};

}  // namespace

TEST(RelinkMacControl, EntriesFollowTheirMachines) {
    // Machine 1 pointed to entry 2, labelled 20, so that entry moves to place 1; afterwards each
    // machine's link equals its own number.
    MachinePage swapped({2, 1}, 2, 3);
    Relink_MacControl(swapped.page, swapped.mac);
    EXPECT_EQ(swapped.links(), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(swapped.mac.Mac(1).SceneNo, 20);
    EXPECT_EQ(swapped.mac.Mac(2).SceneNo, 10);
    EXPECT_EQ(swapped.mac.SceneNum, 3);
    EXPECT_EQ(swapped.mac.Scene(1).TourokuFlg, -1);

    // Link 7 is beyond the three entries and becomes 0. Entry 3 moves to place 2 with its machine,
    // place 1 gets a blank entry, and the entry count drops to the number of machines. The scenes
    // stay but are marked 1.
    MachinePage broken({7, 3}, 3, 2);
    Relink_MacControl(broken.page, broken.mac);
    EXPECT_EQ(broken.links(), (std::vector<int16_t>{0, 2}));
    EXPECT_EQ(broken.mac.MacNum, 2);
    EXPECT_EQ(broken.mac.Mac(2).SceneNo, 30);
    EXPECT_EQ(broken.mac.Mac(1).SceneNo, 0);
    EXPECT_EQ(broken.mac.Scene(1).TourokuFlg, 1);
    EXPECT_EQ(broken.mac.Scene(2).TourokuFlg, 1);

    // No link at all: the scenes are kept, marked.
    MachinePage none({0, 9}, 2, 1);
    Relink_MacControl(none.page, none.mac);
    EXPECT_EQ(none.links(), (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(none.mac.SceneNum, 1);
    EXPECT_EQ(none.mac.Scene(1).TourokuFlg, 1);
}

TEST(RelinkMacControl, WithoutMotionDataOrWithoutMachines) {
    // Without scenes the links are cleared while the entry count stays.
    MachinePage noScenes({1, 2}, 2, 0);
    Relink_MacControl(noScenes.page, noScenes.mac);
    EXPECT_EQ(noScenes.links(), (std::vector<int16_t>{0, 0}));
    EXPECT_EQ(noScenes.mac.MacNum, 2);

    // Without machines both arrays are released and both counts become 0.
    MachinePage noMachines({}, 2, 2);
    Relink_MacControl(noMachines.page, noMachines.mac);
    EXPECT_EQ(noMachines.mac.MacNum, 0);
    EXPECT_FALSE(noMachines.mac.Mac.isSized());
    EXPECT_EQ(noMachines.mac.SceneNum, 0);
    EXPECT_FALSE(noMachines.mac.Scene.isSized());
}
