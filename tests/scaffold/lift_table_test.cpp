// The lift table of the scaffold lift dialog: loading, changing the lift count, editing
// heights of several rows, the jack row, mixed values and what OK writes into the record.

#include "scaffold/lift_table.h"

#include <gtest/gtest.h>

#include "scaffold/frame_size.h"
#include "scaffold_fixture.h"

namespace plenova::scaffold {
namespace {

using document::AshibaData;
using testing::MakeScaffold;

std::vector<std::string> Heights(const LiftTable& t) {
    std::vector<std::string> h;
    for (const auto& r : t.rows()) h.push_back(r.height);
    return h;
}

TEST(LiftTable, LoadsTopLiftFirstWithLevelsAndTheJackRow) {
    AshibaData a = MakeScaffold(2, 1800, 3, 1700, 200);
    a.DanH(3) = a.DanH(2) + 900;  // top lift 900
    LiftTable t;
    t.load(a, 0, 0);
    EXPECT_EQ(t.countText, "3");
    EXPECT_EQ(t.checkState, 1);
    ASSERT_EQ(t.rows().size(), 4u);
    EXPECT_EQ(t.rows()[0].label, "3段目");
    EXPECT_EQ(Heights(t), (std::vector<std::string>{"900", "1700", "1700", "200"}));
    EXPECT_EQ(t.rows()[0].level, "4500");
    EXPECT_EQ(t.rows()[3].label, "ｼﾞｬｯｷﾍﾞｰｽ高さ");
    EXPECT_EQ(t.rows()[3].level, "200");
    EXPECT_FALSE(t.rows()[3].hidden);

    // Boards: the jack row is hidden and left out of the levels.
    LiftTable b;
    b.load(MakeScaffold(2, 1800, 2, 1700, -1), 0, 0);
    EXPECT_TRUE(b.rows().back().hidden);
    EXPECT_EQ(b.checkState, 0);
    EXPECT_EQ(b.rows()[0].level, "3400");
}

struct CountCase {
    const char* typed;
    bool refused;
    int rows;  // lift rows afterwards
};

TEST(LiftTable, LiftCountChangesKeepHeightsAndRefuseWhatTheRecordCannotHold) {
    for (const CountCase c :
         {CountCase{"12", false, 12}, CountCase{"8", false, 8}, CountCase{"0", true, 10},
          CountCase{"32768", true, 10}, CountCase{"99999", true, 10}}) {
        AshibaData a = MakeScaffold(2, 1800, 10, 1700, 200);
        a.DanH(10) = a.DanH(9) + 1200;  // top lift 1200
        LiftTable t;
        t.load(a, 0, 0);
        t.countFocused();
        const auto msg = t.countEntered(c.typed);
        EXPECT_EQ(msg.has_value(), c.refused) << c.typed;
        EXPECT_EQ(t.liftRows(), c.rows) << c.typed;
        if (c.refused) {
            EXPECT_EQ(*msg, "1～32767の間の値を入力してください。");
            EXPECT_EQ(t.countText, "10");
            continue;
        }
        EXPECT_EQ(t.countText, c.typed);
        // Lift 1 (the bottom row) keeps 1700; lift 10 keeps 1200 when it stays.
        EXPECT_EQ(t.rows()[t.liftRows() - 1].height, "1700");
        if (c.rows == 12) {
            EXPECT_EQ(t.rows()[0].height, "1700");  // the new lifts 11 and 12
            EXPECT_EQ(t.rows()[1].height, "1700");
            EXPECT_EQ(t.rows()[2].height, "1200");
            EXPECT_EQ(t.rows()[0].level, "20100");  // 200 + 9x1700 + 1200 + 2x1700
        }
        EXPECT_EQ(t.rows().back().height, "200");
    }
    LiftTable t;
    t.load(MakeScaffold(1, 1800, 1, 1700), 0, 0);
    t.countFocused();
    EXPECT_FALSE(t.countEntered("32767").has_value());
    EXPECT_EQ(t.liftRows(), 32767);
}

TEST(LiftTable, OneChoiceFillsEverySelectedLiftAndTheJackRowTakesWholeNumbers) {
    LiftTable t;
    t.load(MakeScaffold(2, 1800, 4, 1450, 200), 0, 0);
    t.heightEdited(1, {0, 1, 2, 4}, "1700");  // the jack row in the selection is left alone
    EXPECT_EQ(Heights(t), (std::vector<std::string>{"1700", "1700", "1700", "1450", "200"}));
    EXPECT_EQ(t.rows()[0].level, "6750");
    t.heightEdited(4, {4}, "350.7");
    EXPECT_EQ(t.rows()[4].height, "350");
    t.heightEdited(4, {4}, "40000");
    EXPECT_EQ(t.rows()[4].height, "0");
    t.heightEdited(3, {3}, "0");
    EXPECT_EQ(t.rows()[3].height, "");
}

TEST(LiftTable, UncheckingTheJackHidesItsRowAndLowersEveryLevel) {
    LiftTable t;
    t.load(MakeScaffold(2, 1800, 3, 1700, 200), 0, -1);
    EXPECT_EQ(t.checkState, 2);
    EXPECT_FALSE(t.rows().back().hidden);  // mixed: shown
    EXPECT_EQ(t.rows()[0].level, "5300");
    t.jackClicked(false);
    EXPECT_EQ(t.BaseSetteiSw, 0);
    EXPECT_TRUE(t.rows().back().hidden);
    EXPECT_EQ(t.rows()[0].level, "5100");
    EXPECT_EQ(t.rows()[2].level, "1700");
}

TEST(LiftTable, OkWritesCountHeightsJackAndOption) {
    AshibaData a = MakeScaffold(3, 1800, 3, 1700, 200);
    a.DanH(0) = 500;
    for (int k = 1; k <= 3; ++k) a.DanH(k) += 500;
    LiftTable t;
    t.load(a, 0, 0);
    t.countFocused();
    ASSERT_FALSE(t.countEntered("5").has_value());
    t.heightEdited(0, {0}, "900");  // lift 5
    t.heightEdited(3, {3}, "");     // lift 2 empty: the default lift height
    t.heightEdited(t.jackRow(), {t.jackRow()}, "300");
    std::vector<float> heights;
    t.apply(a, heights);
    EXPECT_EQ(a.Dansu, 5);
    EXPECT_EQ(a.JackTakasa, 300);
    EXPECT_EQ(a.JackFlg, 0);
    EXPECT_EQ(heights, (std::vector<float>{1700, 0, 1700, 1700, 900}));
    EXPECT_FLOAT_EQ(a.DanH(0), 500);
    EXPECT_FLOAT_EQ(a.DanH(1), 500 + 1700 + 300);
    EXPECT_FLOAT_EQ(a.DanH(2), a.DanH(1) + 1700);  // DanTakasa
    EXPECT_FLOAT_EQ(a.DanH(5), a.DanH(4) + 900);
    EXPECT_EQ(a.Waku.ubound(1), 5);
    EXPECT_EQ(a.waku(3, 5), 1);

    // Unchecked: boards, and the jack base no longer adds to lift 1.
    LiftTable u;
    u.load(a, 0, 0);
    u.jackClicked(false);
    u.apply(a, heights);
    EXPECT_EQ(a.JackFlg, 1);
    EXPECT_FLOAT_EQ(a.DanH(1), 500 + 1700);
}

// Heights of a damaged record that start at lift 1, or far below 0: OK lays the lifts from a
// foot at 0 with the table's heights. It read the height below lift 1 and ended the program, or
// sized the list by the damaged bound (100 million heights for four).
TEST(LiftTable, OkLaysHeightsOfADamagedRecordFromLiftZero) {
    for (const int32_t lower : {1, -100663552}) {
        SCOPED_TRACE(lower);
        AshibaData a = MakeScaffold(2, 1800, 3, 1700, 200);
        a.DanH = platform::BoundedArray<float>::withBounds(lower, lower + 3);
        LiftTable t;
        t.load(a, 0, 0);
        std::vector<float> heights;
        ASSERT_NO_THROW(t.apply(a, heights));
        EXPECT_EQ(a.DanH.lbound(), 0);
        ASSERT_EQ(a.DanH.ubound(), 3);
        EXPECT_FLOAT_EQ(a.DanH(1), a.DanH(0) + 1700 + 200);
        EXPECT_FLOAT_EQ(a.DanH(3), a.DanH(2) + 1700);
    }
}

TEST(LiftTable, MixedHeightsStayEmptyAndOkChangesOnlyTheCount) {
    AshibaData a = MakeScaffold(2, 1800, 4, 1700, 200);
    const auto danH = a.DanH;
    LiftTable t;
    t.load(a, -1, 0);
    EXPECT_EQ(Heights(t), (std::vector<std::string>{"", "", "", "", "200"}));
    EXPECT_EQ(t.rows()[0].level, "");
    t.countFocused();
    ASSERT_FALSE(t.countEntered("6").has_value());
    EXPECT_EQ(t.rows()[0].height, "");
    std::vector<float> heights;
    t.apply(a, heights);
    EXPECT_EQ(a.Dansu, 6);
    EXPECT_EQ(a.DanH, danH);
}

TEST(LiftTable, PasteFillsRowsDownward) {
    LiftTable t;
    t.load(MakeScaffold(1, 1800, 3, 1700, 200), 0, 0);
    t.paste(1, "1450\tx\r\n925\r\n");
    EXPECT_EQ(Heights(t), (std::vector<std::string>{"1700", "1450", "925", "200"}));
    EXPECT_EQ(t.rows()[0].level, "4275");
}

TEST(FrameSize, SelectsTheLastEqualEntryTheFirstOrNone) {
    const std::vector<int32_t> v{600, 900, 600, 1200};
    EXPECT_EQ(FrameSizeIndex(v, 600), 2);
    EXPECT_EQ(FrameSizeIndex(v, 1200), 3);
    EXPECT_EQ(FrameSizeIndex(v, 750), 0);
    EXPECT_EQ(FrameSizeIndex(v, 0), -1);
    EXPECT_EQ(FrameSizeIndex(v, -1), -1);
}

}  // namespace
}  // namespace plenova::scaffold
