#include "levels/copy_levels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "levels_fixture.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "platform/clipboard.h"
#include "support/page_objects.h"
#include "support/scripted_edit_ops.h"

namespace plenova::levels {
namespace {

using document::ZukeiData;
using testing::LevelsTest;
using V = std::vector<int16_t>;

TEST(CopyLevelsColourTest, GetNewColorWalksTheComponents) {
    const int32_t red = 200 + 256 * 10 + 65536 * 10;
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    const int32_t expected[] = {rgb(250, 10, 10), rgb(200, 10, 60), rgb(200, 60, 10),
                                rgb(250, 10, 60), rgb(200, 60, 60), rgb(250, 60, 10),
                                rgb(45, 10, 10)};
    int16_t purasu = 0;
    for (int16_t ct = 1; ct <= 7; ++ct) {
        if (ct % 6 == 1) purasu = static_cast<int16_t>(purasu + 50);
        EXPECT_EQ(GetNewColor(red, purasu, ct), expected[ct - 1]) << ct;
    }
    EXPECT_EQ(GetNewColor(rgb(255, 255, 255), 50, 1), rgb(50, 255, 255));

    EXPECT_EQ(CopySheetName("A～コピー3", 1), "A～コピー1");
    EXPECT_EQ(CopySheetName("A", 2), "A～コピー2");
    EXPECT_EQ(CopySheetName("A～コピー1～コピー2", 3), "A～コピー1～コピー3");
}

// The levels B1F -3500, 1F 100, 2F 4000, RF 8000 with objects on 1F and 2F.
struct CopyLevelsPage : testing::LevelsPage {
    plan::edit::ClipCommands clip;
    platform::MemoryClipboard clipboard;
    plenova::testing::ScriptedEditServices services;
    int16_t on1F, on2F;
    CopyLevelsPage() {
        setLevels({{"B1F", -3500}, {"1F", 100}, {"2F", 4000}, {"RF", 8000}});
        on1F = addFigureEntry(ZukeiData::SyuBox, {{2, 0}, {2, 1000}});
        on2F = addFigureEntry(ZukeiData::SyuLine, {{3, 0}, {3, 500}});
        figure(on1F).PaintCr = 200 + 256 * 10 + 65536 * 10;
        clip.clipPath = (std::filesystem::path(folder.path()) / "clip.dat").string();
        clip.clipboard = &clipboard;
        services.saveUndoFn = [this](std::initializer_list<std::string_view> k, int32_t n) {
            plan::UndoData_Save(ws, undo, k, n);
        };
    }
    void select(const std::vector<int16_t>& figures) {
        plan::SelectClear(ws);
        for (int16_t f : figures) {
            int16_t pos = 0, data = f;
            ASSERT_TRUE(
                plan::ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, pos, "", data));
        }
    }
    std::vector<std::string> rows(const LevelCopyGrid& g) {
        std::vector<std::string> out;
        for (int r = 1; r < g.rows(); ++r)
            out.push_back(
                (g.label[r] == kNoLabel ? std::string() : std::to_string(g.label[r]) + "→") +
                LevelCopyRowText(page(), g, r));
        return out;
    }
    // The levels (Kai(1)) of the figures after the first `from`.
    V copiedLevels(int from) {
        V out;
        for (int i = from + 1; i <= page().ZuCount; ++i) out.push_back(figure(i).Kai(1));
        return out;
    }
};

struct CopyLevelsTest : ::testing::Test, CopyLevelsPage {};

TEST_F(CopyLevelsTest, TheGridListsLevelsByHeightWithEachSourceOneLevelUp) {
    select({on1F, on2F});
    const V sources = SourceLevels(page(), ws.SelectObjects);
    EXPECT_EQ(sources, (V{2, 3}));
    LevelCopyGrid g = BuildLevelCopyGrid(page(), sources);
    EXPECT_EQ(rows(g), (std::vector<std::string>{kUnregisteredRowText, "3→RF(8000)", "2→2F(4000)",
                                                 "1F(100)", "G.L.", "B1F(-3500)"}));
    EXPECT_EQ(g.current, 3);
    EXPECT_TRUE(CanMoveLabelUp(g));  // row 1 is free
    EXPECT_TRUE(CanMoveLabelDown(g));
    SetLevelCopyCurrent(g, 5);  // no label there: stays
    EXPECT_EQ(g.current, 3);

    // Pushing 2F's label up pushes 1F's label along; row 1 (unregistered) is refused at OK.
    MoveLabelUp(g);
    EXPECT_EQ(rows(g)[0], std::string("3→") + kUnregisteredRowText);
    EXPECT_EQ(rows(g)[1], "2→RF(8000)");
    EXPECT_FALSE(CanMoveLabelUp(g));
    EXPECT_FALSE(CheckLevelCopy(g, page().KaiCount, ui));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{kMsgUnregisteredTarget});
}

TEST_F(CopyLevelsTest, RepetitionsStopWhenTheyWouldLeaveTheList) {
    struct Case {
        std::vector<int16_t> figures;
        int16_t count;
        int made;
        V levels;  // Kai(1) of the copies in order
    };
    const Case cases[] = {
        {{on1F, on2F}, 2, 1, V{3, 4}},
        {{on1F}, 3, 2, V{3, 4}},
        {{on1F}, 1, 1, V{3}},
    };
    for (const Case& c : cases) {
        CopyLevelsPage t;
        t.select(c.figures);
        const V sources = SourceLevels(t.page(), t.ws.SelectObjects);
        LevelCopyGrid g = BuildLevelCopyGrid(t.page(), sources);
        auto map = CheckLevelCopy(g, t.page().KaiCount, t.ui);
        ASSERT_TRUE(map);
        LevelCopyOptions options;
        options.CopyKaisu = c.count;
        EXPECT_EQ(RunLevelCopy(t.ws, t.clip, t.services, t.ui, g, sources, *map, options), c.made);
        EXPECT_EQ(t.copiedLevels(2), c.levels);
        const bool stopped = c.made < c.count;
        EXPECT_EQ(t.ui.messages().size(), stopped ? 1u : 0u);
        if (stopped) {
            EXPECT_EQ(
                t.ui.messages()[0].rfind(std::to_string(c.made) + "回までコピーしました。", 0), 0u);
        }
        EXPECT_EQ(t.doc.DocModified, -1);
        EXPECT_EQ(t.undo.counters(false).UndoNo, c.made);  // one snapshot per repetition
    }
}

TEST_F(CopyLevelsTest, ADownwardCopyStepsDownAndRecolours) {
    select({on1F});
    const V sources = SourceLevels(page(), ws.SelectObjects);
    LevelCopyGrid g = BuildLevelCopyGrid(page(), sources);
    MoveLabelDown(g);  // beside its own level: refused
    EXPECT_FALSE(CheckLevelCopy(g, page().KaiCount, ui));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{kMsgSameLevel});
    EXPECT_EQ(g.current, 4);
    MoveLabelDown(g);  // "G.L."
    auto map = CheckLevelCopy(g, page().KaiCount, ui);
    ASSERT_TRUE(map);
    EXPECT_EQ((*map)[2], 0);
    LevelCopyOptions options;
    options.CopyKaisu = 2;
    options.CopyPaintFlg = 2;
    EXPECT_EQ(RunLevelCopy(ws, clip, services, ui, g, sources, *map, options), 2);
    EXPECT_EQ(copiedLevels(2), (V{0, 1}));
    // On G.L. the copy stands at its offset, on B1F at -3500 + offset.
    EXPECT_FLOAT_EQ(figure(3).Takasa(2), 1000);
    EXPECT_FLOAT_EQ(figure(4).Takasa(1), -3500);
    // Both repetitions recolour from the selected object's RGB(200, 10, 10), not from the copy
    // before.
    EXPECT_EQ(figure(3).PaintCr, 250 + 256 * 10 + 65536 * 10);
    EXPECT_EQ(figure(4).PaintCr, 200 + 256 * 10 + 65536 * 60);
}

// Seven repetitions upward with the automatic colour: a box and an elevation sheet of two
// figures, all on the lowest of eight levels. Every repetition's colours step from the
// selected objects' own colours: a red RGB(200, 10, 10) gives (250, 10, 10), (200, 10, 60),
// (200, 60, 10), (250, 10, 60), (200, 60, 60), (250, 60, 10) and (45, 10, 10).
TEST(CopyLevelsRepeatTest, EveryRepetitionRecoloursFromTheSelectedObjects) {
    CopyLevelsPage t;
    t.setLevels({{"1F", 0},
                 {"2F", 1000},
                 {"3F", 2000},
                 {"4F", 3000},
                 {"5F", 4000},
                 {"6F", 5000},
                 {"7F", 6000},
                 {"8F", 7000}});
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    document::PageData& page = t.page();
    // The fixture's own figures are left out of the selection.
    const int16_t box = t.addFigureEntry(ZukeiData::SyuBox, {{1, 0}, {1, 1000}});
    t.figure(box).PaintCr = rgb(200, 10, 10);
    document::RitsumenData sheet;
    sheet.Name = "A";
    sheet.Kai = 1;
    for (int32_t colour : {rgb(200, 10, 10), rgb(10, 10, 10)}) {
        ZukeiData item;
        item.Syu = ZukeiData::SyuBox;
        item.PaintCr = colour;
        sheet.Zu.append(item);
    }
    sheet.ZuCount = 2;
    page.Rt.append(sheet);
    page.RtCount = 1;
    t.addEntry(plenova::document::ObjectKind::Ritsumen, 1);
    plan::SelectClear(t.ws);
    for (auto [kind, no] : {std::pair{plenova::document::ObjectKind::Zukei, box},
                            std::pair{plenova::document::ObjectKind::Ritsumen, int16_t(1)}}) {
        int16_t pos = 0, data = no;
        ASSERT_TRUE(plan::ObjSelectSet(t.ws, kind, pos, "", data));
    }
    const V sources = SourceLevels(page, t.ws.SelectObjects);
    ASSERT_EQ(sources, (V{1}));
    LevelCopyGrid g = BuildLevelCopyGrid(page, sources);
    auto map = CheckLevelCopy(g, page.KaiCount, t.ui);
    ASSERT_TRUE(map);
    LevelCopyOptions options;
    options.CopyKaisu = 7;
    options.CopyPaintFlg = 2;
    ASSERT_EQ(RunLevelCopy(t.ws, t.clip, t.services, t.ui, g, sources, *map, options), 7);

    const int32_t boxes[] = {rgb(250, 10, 10), rgb(200, 10, 60), rgb(200, 60, 10), rgb(250, 10, 60),
                             rgb(200, 60, 60), rgb(250, 60, 10), rgb(45, 10, 10)};
    const int32_t greys[] = {rgb(60, 10, 10), rgb(10, 10, 60), rgb(10, 60, 10), rgb(60, 10, 60),
                             rgb(10, 60, 60), rgb(60, 60, 10), rgb(110, 10, 10)};
    ASSERT_EQ(page.ZuCount, box + 7);
    ASSERT_EQ(page.RtCount, 8);
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        const ZukeiData& copy = t.figure(static_cast<int16_t>(box + k));
        EXPECT_EQ(copy.Kai(1), 1 + k);
        EXPECT_EQ(copy.PaintCr, boxes[k - 1]);
        const document::RitsumenData& s = page.Rt(1 + k);
        EXPECT_EQ(s.Kai, 1 + k);
        EXPECT_EQ(s.Zu(1).PaintCr, boxes[k - 1]);
        EXPECT_EQ(s.Zu(2).PaintCr, greys[k - 1]);
    }
    // The selected objects keep their colours.
    EXPECT_EQ(t.figure(box).PaintCr, rgb(200, 10, 10));
    EXPECT_EQ(page.Rt(1).Zu(2).PaintCr, rgb(10, 10, 10));
}

// One object of every kind that moves, all on 1F (100) with an offset of 50, copied to 2F
// (4000) with the given colour: each copy takes the new level in the fields its kind moves,
// its heights follow from the new level, and the colour lands in its kind's colour field.
TEST_F(CopyLevelsTest, EveryKindTakesItsLevelsHeightsAndColour) {
    const int32_t given = 0x123456;
    // A text moves its first level only.
    const int16_t text = addFigureEntry(ZukeiData::SyuText, {{2, 50}, {1, 0}});
    // A sloped box: its slope from 1000 above 1F at x = 0 to 2000 above at x = 1000.
    const int16_t sloped = addFigure(ZukeiData::SyuBox, {{2, 0}, {2, 3000}, {2, 1000}, {2, 2000}},
                                     {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    addEntry(plenova::document::ObjectKind::Zukei, sloped);
    {
        ZukeiData& f = figure(sloped);
        f.Koubai = 1;
        for (float v : {100.f, 1100.f, 2100.f, 0.5f}) f.TopTakasa.append(v);
        f.TopNum = 4;
        for (float x : {0.f, 1000.f, 500.f}) {
            f.OutX.append(x);
            f.OutY.append(0);
        }
        f.OutNum = 3;
    }
    document::MachineData tower;
    tower.Syubetsu = document::MachineData::SyubetsuTower;
    tower.Kai1 = tower.Kai2 = 2;
    tower.Lvl1 = 50;
    tower.Lvl2 = 30000;
    tower.LevelNum = 3;
    tower.TakasaList1.redim(1, 3);
    tower.TakasaList2.redim(1, 3);
    plenova::testing::AddObject(page(), tower);
    document::MachineData machine;
    machine.Syubetsu = document::MachineData::SyubetsuBuhin;
    machine.Kai1 = 2;
    machine.Lvl1 = 50;
    machine.Kai2 = 1;  // not a level of a machine: stays
    plenova::testing::AddObject(page(), machine);
    document::AshibaData scaffold;
    scaffold.Kai = 2;
    scaffold.Lvl = 50;
    scaffold.Dansu = 2;
    scaffold.DanH.redim(0, 2);
    scaffold.DanH(0) = 150;
    scaffold.DanH(1) = 1950;
    scaffold.DanH(2) = 3750;
    plenova::testing::AddObject(page(), scaffold);
    document::KarikakoiData enclosure;
    enclosure.Kai = 2;
    enclosure.Lvl = 50;
    enclosure.H = {150, 3150};
    plenova::testing::AddObject(page(), enclosure);
    document::GateData gate;
    gate.Kai = 2;
    gate.Lvl = 50;
    gate.GateTakasa = 5000;
    gate.H = {150, 2000};
    plenova::testing::AddObject(page(), gate);

    plan::SelectClear(ws);
    using K = plenova::document::ObjectKind;
    const std::pair<K, int16_t> picked[] = {{K::Zukei, text}, {K::Zukei, sloped}, {K::Machine, 1},
                                            {K::Machine, 2},  {K::Ashiba, 1},     {K::Karikakoi, 1},
                                            {K::Gate, 1}};
    for (auto [kind, no] : picked) {
        int16_t pos = 0, data = no;
        ASSERT_TRUE(plan::ObjSelectSet(ws, kind, pos, "", data));
    }
    const V sources = SourceLevels(page(), ws.SelectObjects);
    ASSERT_EQ(sources, (V{2}));
    LevelCopyGrid g = BuildLevelCopyGrid(page(), sources);
    auto map = CheckLevelCopy(g, page().KaiCount, ui);
    ASSERT_TRUE(map);
    LevelCopyOptions options;
    options.CopyPaintFlg = 1;
    options.CopyPaintColor = given;
    ASSERT_EQ(RunLevelCopy(ws, clip, services, ui, g, sources, *map, options), 1);

    const document::PageData& p = page();
    ASSERT_EQ(p.ZuCount, sloped + 2);
    const ZukeiData& textCopy = p.Zu(sloped + 1);
    EXPECT_EQ(textCopy.Kai(1), 3);
    EXPECT_EQ(textCopy.Kai(2), 1);
    EXPECT_FLOAT_EQ(textCopy.Takasa(1), 4050);
    EXPECT_EQ(textCopy.PaintCr, given);

    // The slope rebuilt on 2F: its ends at 5000 and 6000, the ratio cleared, the slope line
    // cut to its two points and every corner's height on the slope's plane.
    const ZukeiData& box = p.Zu(sloped + 2);
    EXPECT_EQ((V{box.Kai(1), box.Kai(2), box.Kai(3), box.Kai(4)}), (V{3, 3, 3, 3}));
    EXPECT_EQ((std::vector<float>{box.TopTakasa(1), box.TopTakasa(2), box.TopTakasa(3),
                                  box.TopTakasa(4)}),
              (std::vector<float>{4000, 5000, 6000, 0}));
    EXPECT_EQ(box.OutX.ubound(), 2);
    ASSERT_EQ(box.Takasa.ubound(), 4);
    const float corners[] = {5000, 6000, 6000, 5000};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(box.Takasa(i), corners[i - 1], 0.01) << i;
    EXPECT_EQ(box.PaintCr, given);

    ASSERT_EQ(p.McCount, 4);
    const document::MachineData& towerCopy = p.Mc(3);
    EXPECT_EQ(towerCopy.Kai1, 3);
    EXPECT_EQ(towerCopy.Kai2, 3);
    EXPECT_EQ(towerCopy.LevelNum, 1);
    ASSERT_EQ(towerCopy.TakasaList1.ubound(), 1);
    ASSERT_EQ(towerCopy.TakasaList2.ubound(), 1);
    EXPECT_FLOAT_EQ(towerCopy.TakasaList1(1), 4050);
    EXPECT_FLOAT_EQ(towerCopy.TakasaList2(1), 34000);
    EXPECT_EQ(towerCopy.PaintCr, given);
    const document::MachineData& machineCopy = p.Mc(4);
    EXPECT_EQ(machineCopy.Kai1, 3);
    EXPECT_EQ(machineCopy.Kai2, 1);
    EXPECT_FLOAT_EQ(machineCopy.Takasa, 4050);
    EXPECT_EQ(machineCopy.PaintCr, given);

    ASSERT_EQ(p.AsCount, 2);
    const document::AshibaData& scaffoldCopy = p.As(2);
    EXPECT_EQ(scaffoldCopy.Kai, 3);
    EXPECT_EQ(
        (std::vector<float>{scaffoldCopy.DanH(0), scaffoldCopy.DanH(1), scaffoldCopy.DanH(2)}),
        (std::vector<float>{4050, 5850, 7650}));
    EXPECT_EQ(scaffoldCopy.SheetCr, given);
    ASSERT_EQ(p.KkCount, 2);
    EXPECT_EQ(p.Kk(2).Kai, 3);
    EXPECT_EQ(p.Kk(2).H, (std::array<float, 2>{4050, 7050}));
    EXPECT_EQ(p.Kk(2).LineCr, given);
    ASSERT_EQ(p.GtCount, 2);
    EXPECT_EQ(p.Gt(2).Kai, 3);
    EXPECT_EQ(p.Gt(2).H, (std::array<float, 2>{4050, 9050}));
    EXPECT_EQ(p.Gt(2).LineCr, given);
}

TEST_F(CopyLevelsTest, PensGiveNoSourcesAndPolylinesGiveEveryLevel) {
    const int16_t pen = addFigureEntry(ZukeiData::SyuPen, {{4, 0}});
    const int16_t poly = addFigureEntry(ZukeiData::SyuPolyline, {{1, 0}, {2, 0}});
    figure(poly).TopKai.append(4);
    figure(poly).TopKai.append(3);
    figure(poly).TopLvl.append(0);
    figure(poly).TopLvl.append(0);
    figure(poly).TopTakasa.append(0);
    figure(poly).TopTakasa.append(0);
    select({pen});
    EXPECT_TRUE(SourceLevels(page(), ws.SelectObjects).empty());
    select({pen, poly});
    EXPECT_EQ(SourceLevels(page(), ws.SelectObjects), (V{1, 2, 3, 4}));
}

}  // namespace
}  // namespace plenova::levels
