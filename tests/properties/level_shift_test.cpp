/*
 * Shifts the selected objects up or down by one typed amount and checks that their level indices
 * stay while the offsets and the heights derived from them move. LevelShiftTest::shift queues the
 * dialog answer before running the command, since the command asks for it while it runs. The state
 * member lives through a whole test, which lets a later call propose the amount used before.
 */
#include "properties/level_shift.h"

#include <gtest/gtest.h>

#include "property_fixture.h"

namespace plenova::properties {
namespace {

using document::ZukeiData;
using testing::PropertyTest;

struct LevelShiftTest : PropertyTest {
    LevelShiftState state;
    void shift(int32_t su) {
        dialogs.answer<LevelShiftDialog>([su](LevelShiftDialog& d) {
            d.Su = su;
            return true;
        });
        Level_SoutaiSettei(env, state);
    }
};

TEST_F(LevelShiftTest, ObjectsKeepTheirLevelsAndTheirOffsetsMove) {
    const int16_t a = addBox(0, 0, 1000, 1000, 0, 1, 100, 1, 2000);
    const int16_t b = addBox(0, 0, 1000, 1000, 0, 2, 0, 2, 3000);
    // Level 2 lies at 3500 and level 1 at 0, so the ends of the line become 3500 + 10 - 500 = 3010
    // and 0 + 20 - 500 = -480.
    const int16_t l = addLine(0, 0, 100, 0, 10, 2, 10, 1, 20);
    const int16_t p = addPolyline({100, 200});
    const int16_t k = addEnclosure(0, 3000);
    const int16_t g = addGate(0);
    const int16_t t = addMachine(1);
    const int16_t pen = addPen();
    select({a, b, l, p, k, g, t, pen});
    const std::vector<uint8_t> before = bytes();
    shift(-500);
    EXPECT_EQ(figureAt(a).Kai(1), 1);
    EXPECT_FLOAT_EQ(figureAt(a).Lvl(1), -400);
    EXPECT_EQ(figureAt(b).Kai(1), 2);
    EXPECT_FLOAT_EQ(figureAt(b).Lvl(1), -500);
    EXPECT_FLOAT_EQ(figureAt(b).Takasa(1), 3000);
    EXPECT_FLOAT_EQ(figureAt(l).Takasa(1), 3010);
    EXPECT_FLOAT_EQ(figureAt(l).Takasa(2), -480);
    EXPECT_FLOAT_EQ(figureAt(p).TopTakasa(2), -300);
    const document::KarikakoiData& kk = page().Kk(1);
    EXPECT_FLOAT_EQ(kk.H[0], -500);
    EXPECT_FLOAT_EQ(kk.H[1], 2500);
    EXPECT_FLOAT_EQ(page().Gt(1).H[1], 4500);
    EXPECT_FLOAT_EQ(page().Mc(1).TakasaList2(1), 29500);
    EXPECT_FLOAT_EQ(figureAt(pen).X(1), 100);  // pens stay
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(repaints, 1);
    expectUndoRestores(before);
}

TEST_F(LevelShiftTest, AScaffoldKeepsItsLiftHeights) {
    const int16_t s = addScaffold(2, 0, {3500, 5400, 7000, 8900});
    select({s});
    shift(300);
    const document::AshibaData& a = page().As(1);
    EXPECT_FLOAT_EQ(a.Lvl, 300);
    // Every lift height moves by the same 300, for example 5400 to 5700, so the spacing between
    // the lifts is unchanged.
    const float want[4] = {3800, 5700, 7300, 9200};
    for (int i = 0; i <= 3; ++i) EXPECT_FLOAT_EQ(a.DanH(i), want[i]) << i;
}

TEST_F(LevelShiftTest, ASlopeKeepsHowItIsGiven) {
    // Slope along P1–P2 (5000), start at +1000; one by its ratio 0.1, one by its levels.
    auto sloped = [&](float ratio) {
        const int16_t pos = addBox(0, 0, 5000, 3000);
        ZukeiData& f = figureAt(pos);
        f.Koubai = 1;
        f.TopNum = 4;
        f.TopTakasa = document::BoundedArray<float>::withBounds(1, 4);
        // Entry 2 is the start height, 3 the end height and 4 the ratio, where 0 means the slope
        // is given by its levels.
        f.TopTakasa(2) = 1000;
        f.TopTakasa(3) = 1500;
        f.TopTakasa(4) = ratio;
        f.Lvl(3) = 1000;
        f.Lvl(4) = 1250;  // not maintained by a ratio slope
        f.OutNum = 2;
        f.OutX = document::BoundedArray<float>::withBounds(1, 2);
        f.OutY = document::BoundedArray<float>::withBounds(1, 2);
        f.OutX(2) = 5000;
        return pos;
    };
    const int16_t byRatio = sloped(0.1f), byLevels = sloped(0);
    select({byRatio, byLevels});
    shift(200);
    EXPECT_FLOAT_EQ(figureAt(byRatio).TopTakasa(2), 1200);
    EXPECT_FLOAT_EQ(figureAt(byRatio).TopTakasa(3), 1700);
    EXPECT_FLOAT_EQ(figureAt(byRatio).TopTakasa(4), 0.1f);
    // The end is rebuilt from Lvl(4), 1250 + 200 = 1450, not from the stored 1500, while the ratio
    // slope gives 1200 + 0.1 * 5000 = 1700.
    EXPECT_FLOAT_EQ(figureAt(byLevels).TopTakasa(3), 1450);
    EXPECT_NEAR(figureAt(byRatio).Takasa(2), 1700, 1e-3);
}

TEST_F(LevelShiftTest, PensAloneDoNothingAndTheLastShiftIsProposed) {
    select({addPen()});
    // No answer is queued here, since a selection of pens must return before a dialog opens.
    Level_SoutaiSettei(env, state);
    EXPECT_TRUE(dialogs.shown.empty());

    select({addBox(0, 0, 10, 10)});
    shift(-250);
    dialogs.cancel<LevelShiftDialog>();
    Level_SoutaiSettei(env, state);
    // The cancelled dialog counts as shown too, so index 1 is the second one; it must offer -250,
    // and cancelling it adds no undo step.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(std::get<LevelShiftDialog>(dialogs.shown[1]).Su, -250);
    EXPECT_EQ(undoSteps(), 1);
}

}  // namespace
}  // namespace plenova::properties
