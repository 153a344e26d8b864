/*
 * Checks the editing of stairs from the selection through the dialog to the stored figures.
 * Set_StepSyoshiki fills one dialog from the selected stairs, marks the fields in which they
 * differ as mixed, and writes back what is confirmed; the tests read the filled dialog from
 * dialogs.last and the result from the page. An answer has to be queued before the command runs,
 * because a dialog without one is cancelled. The rise and tread label and the conversion of slope
 * requests are also tested directly, without a selection.
 */
#include "properties/stairs.h"

#include <gtest/gtest.h>

#include "plan/create/creation_tools.h"
#include "properties/slope_exchange.h"
#include "property_fixture.h"

namespace plenova::properties {
namespace {

using document::ZukeiData;
using testing::PropertyTest;

struct StairsTest : PropertyTest {
    // Stairs 3000 long (P3 3000 mm from P1–P2) from level kai1 + lvl1 up to kai2 + lvl2.
    int16_t addStairs(int16_t kai1, float lvl1, int16_t kai2, float lvl2, int16_t steps = 12) {
        ZukeiData f;
        f.Syu = ZukeiData::SyuStairs;
        f.Keijo3D = 1;
        points(f, {{0, 0}, {1200, 0}, {1200, 3000}, {0, 3000}});
        levels(f, {{kai1, lvl1}, {kai2, lvl2}, {kai2, lvl2}, {kai2, lvl2}});
        f.SizeNum = 4;
        f.Size3D.redim(1, 4);
        // Size3D(1) is the step count. The dialog's T ends up in Size3D(3) and HumiitaOnlySw in
        // Size3D(4), which is given no value here.
        f.Size3D(1) = steps;
        f.Size3D(2) = 100;
        f.Size3D(3) = 200;
        f.PaintCr = 0x00FF00;
        f.LineCr = 0x0000FF;
        f.Name = "階段";
        return addFigure(f);
    }
};

TEST(StairsRise, LabelShowsTheRiseAndTreadTheStairsWillHave) {
    document::Document doc = document::NewDocument(50000, 30000);
    document::PageData& page = doc.curPage();
    document::LevelData level;
    level.KaiName = "2FL";
    level.Takasa = 3500;
    page.Kai.append(level, 0);
    // With a single level on this page, "2FL" is number 1 here but number 2 on the fixture's page.
    page.KaiCount = 1;
    struct Case {
        float length;
        int16_t kai2;
        float lvl2;
        int16_t steps;
        const char* expected;
    };
    const Case cases[] = {
        {3000, 0, 3000, 12, "蹴上:230.77 / 踏面:250.00(mm)"},  // 13 rises, 12 treads
        {1800, 1, 0, 6, "蹴上:500.00 / 踏面:300.00(mm)"},      // up to 2FL
        {1000, 0, 3000, 1, "蹴上:1500.00 / 踏面:1000.00(mm)"},
        {3000, 0, 3000, 0, ""},  // a slope
        {3000, 0, 3000, -3, ""},
    };
    // The rise is the height divided by steps + 1, the tread the length divided by steps: up to
    // 2FL, 3500 / 7 = 500 and 1800 / 6 = 300. With 0 steps or fewer the label is empty.
    for (const Case& c : cases) {
        StairsDialog d;
        d.Length.Value = c.length;
        d.Upper = {{c.kai2, 0}, {c.lvl2, 0}};
        d.DanNum.Value = c.steps;
        EXPECT_EQ(Kaidan_KeageFumizura(page, d), c.expected) << c.length << " " << c.steps;
    }
    StairsDialog mixed;
    mixed.Length.Value = 3000;
    mixed.DanNum.Value = 12;
    // One mixed field is enough to empty the label, whatever its Value holds.
    mixed.Upper.Lvl.Sw = -1;
    EXPECT_EQ(Kaidan_KeageFumizura(page, mixed), "");
}

TEST_F(StairsTest, DifferingTopLevelsAreMixedAndAColourChangeKeepsEachStairsLevels) {
    // One ends at number 2 with offset 0, the other at number 0 with offset 3000, so both level
    // number and offset differ, while lower level, steps and length agree.
    const int16_t a = addStairs(0, 0, 2, 0), b = addStairs(0, 0, 0, 3000);  // 2FL at 3500
    select({a, b});
    const std::vector<uint8_t> before = bytes();
    dialogs.answer<StairsDialog>([](StairsDialog& d) {
        // Only the fill colour is set; the upper level stays mixed and so is not written over
        // either of the stairs.
        d.SetPCr.set(0x123456);
        return true;
    });
    Set_StepSyoshiki(env);
    ASSERT_EQ(dialogs.unexpected, 0);
    const StairsDialog* shown = dialogs.last<StairsDialog>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Upper.Kai.mixed());
    EXPECT_TRUE(shown->Upper.Lvl.mixed());
    EXPECT_FALSE(shown->Lower.Kai.mixed());
    EXPECT_FALSE(shown->DanNum.mixed());
    EXPECT_FLOAT_EQ(shown->Length.Value, 3000);
    EXPECT_EQ(shown->BuiName.Value, "階段");
    EXPECT_EQ(Kaidan_KeageFumizura(page(), *shown), "");
    for (int16_t s : {a, b}) EXPECT_EQ(figureAt(s).PaintCr, 0x123456);
    EXPECT_EQ(figureAt(a).Kai(2), 2);
    // The builder stored 0 here; the command works the height out as 3500 + 0.
    EXPECT_FLOAT_EQ(figureAt(a).Takasa(2), 3500);
    EXPECT_EQ(figureAt(b).Kai(2), 0);
    EXPECT_FLOAT_EQ(figureAt(b).Lvl(4), 3000);
    EXPECT_EQ(figureAt(a).Size3D(1), 12);
    EXPECT_EQ(undoSteps(), 1);
    expectUndoRestores(before);
}

TEST_F(StairsTest, ConfirmedSlopeAndLevelsReachTheRecord) {
    const int16_t a = addStairs(0, 0, 0, 3000);
    select({a});
    dialogs.answer<StairsDialog>([](StairsDialog& d) {
        d.DanNum.set(0);
        d.T.set(250);
        d.HumiitaOnlySw.set(-1);
        d.Upper.Kai.set(2);
        d.Upper.Lvl.set(100);
        return true;
    });
    Set_StepSyoshiki(env);
    const ZukeiData& f = figureAt(a);
    EXPECT_EQ(f.Size3D(1), 0);
    EXPECT_EQ(f.Size3D(3), 250);
    EXPECT_EQ(f.Size3D(4), -1);
    // Points 2 to 4 carry the upper level, point 1 the lower one.
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(f.Kai(i), 2);
        EXPECT_FLOAT_EQ(f.Lvl(i), 100);
    }
    // 2FL at 3500 plus the offset 100.
    EXPECT_FLOAT_EQ(f.Takasa(2), 3600);
}

TEST_F(StairsTest, CancelChangesNothing) {
    const int16_t a = addStairs(0, 0, 0, 3000);
    select({a});
    const std::vector<uint8_t> before = bytes();
    // Queued explicitly, because an unscripted dialog would be cancelled too but would add to
    // unexpected.
    dialogs.cancel<StairsDialog>();
    Set_StepSyoshiki(env);
    EXPECT_EQ(dialogs.unexpected, 0);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(StairsTest, NothingWithoutSelectedStairs) {
    addBox(0, 0, 1000, 1000);
    select({1});
    Set_StepSyoshiki(env);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StairsTest, NothingWhenTheSelectionHoldsAnythingBesideStairs) {
    const int16_t box = addBox(0, 0, 1000, 1000);
    const int16_t a = addStairs(0, 0, 0, 3000);
    // The stairs are selected first, so a command that looked only at the first object would
    // wrongly open the dialog.
    select({a, box});
    const std::vector<uint8_t> before = bytes();
    Set_StepSyoshiki(env);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(bytes(), before);
}

TEST_F(StairsTest, TheNextNewStairsStartWithWhatAnEditConfirmed) {
    // Two stairs on different upper levels: the upper level stays mixed and is not remembered.
    const int16_t a = addStairs(0, 0, 2, 0), b = addStairs(0, 0, 0, 3000);
    select({a, b});
    dialogs.answer<StairsDialog>([](StairsDialog& d) {
        d.BuiName.set("スロープ");
        d.Kozo.set(2);
        d.SasaraB.set(150);
        d.T.set(250);
        d.HumiitaOnlySw.set(-1);
        d.Lower.Lvl.set(50);
        d.SetLCr.set(0x112233);
        d.SetPCr.set(0x445566);
        d.SetPStyle.set(3);
        return true;
    });
    plan::create::StairsValues remembered;
    // 777 and the 9 below match neither of the stairs, so finding them afterwards shows that the
    // mixed upper level was not remembered.
    remembered.Lvl2 = 777;
    ws.input.InpSettei.ZuKai[1] = 9;
    Set_StepSyoshiki(env, &remembered);
    EXPECT_EQ(remembered.BuiName, "スロープ");
    EXPECT_EQ(remembered.Kozo, 2);
    // The answer does not touch the step count; 12 is remembered because both stairs share it.
    EXPECT_EQ(remembered.DanNum, 12);
    EXPECT_FLOAT_EQ(remembered.SasaraB, 150);
    EXPECT_FLOAT_EQ(remembered.T, 250);
    EXPECT_EQ(remembered.HumiitaOnlySw, -1);
    EXPECT_FLOAT_EQ(remembered.Lvl1, 50);
    EXPECT_FLOAT_EQ(remembered.Lvl2, 777);  // mixed: kept
    EXPECT_EQ(ws.input.Cur.CurLCr, 0x112233);
    EXPECT_EQ(ws.input.InpSettei.PaintCr, 0x445566);
    EXPECT_EQ(ws.input.InpSettei.PaintStyle, 3);
    EXPECT_EQ(ws.input.InpSettei.ZuKai[0], 0);
    EXPECT_EQ(ws.input.InpSettei.ZuKai[1], 9);  // mixed: kept
}

TEST(SlopeExchange, UnchosenLevelsAreKeptAndTheRatioTabAnswersWithTheGradient) {
    plan::edit::KoubaiRequest r;
    r.Kai1 = 1;
    r.Lvl1 = 50;
    r.Kai3 = 0;
    r.Lvl3 = 100;
    r.Kai4 = 2;
    r.Lvl4 = 900;
    r.Thickness = 150;
    r.R = 0.25f;
    SlopeDialog d = SlopeFromRequest(r);
    EXPECT_EQ(d.ThickCheck, 1);
    EXPECT_EQ(d.Tab, 0);
    d.Bottom.Kai.Sw = -1;  // as when no entry is chosen
    d.Tab = 1;
    const plan::edit::KoubaiAnswer a = AnswerFromSlope(d);
    // An unchosen level number comes back as -1, while its offset of 50 is still passed on.
    EXPECT_EQ(a.LowerKai, -1);
    EXPECT_FLOAT_EQ(a.LowerLvl, 50);
    EXPECT_TRUE(a.SecondTab);
    // The request's R passes through the dialog and comes back as Gradient, here with Tab at 1.
    EXPECT_FLOAT_EQ(a.Gradient, 0.25f);
    EXPECT_EQ(a.Z1Kai, 0);
    EXPECT_EQ(a.Z2Kai, 2);
    EXPECT_FLOAT_EQ(a.Z2Lvl, 900);
    EXPECT_TRUE(a.SetThickness);
    EXPECT_FLOAT_EQ(a.Thickness, 150);
}

}  // namespace
}  // namespace plenova::properties
