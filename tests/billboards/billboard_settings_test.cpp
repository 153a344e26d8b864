#include "billboards/billboard_settings.h"

#include <gtest/gtest.h>

namespace plenova::billboards {
namespace {

TEST(BillboardSettings, OpeningSizesFollowThePictureProportions) {
    struct Case {
        const char* what;
        float r, h;
        int16_t rsw, hsw;
        int pw, ph;
        const char* width;
        const char* height;
        bool lock;
    };
    const Case cases[] = {
        // A new billboard of a 400 × 300 picture.
        {"new", 0, 0, 0, 0, 400, 300, "2133", "1600", true},
        // A square billboard of that picture: the lock is cleared, the width stays.
        {"square", 1000, 1000, 0, 0, 400, 300, "1000", "1000", false},
        // A billboard in proportion keeps the lock.
        {"in proportion", 2000, 1500, 0, 0, 400, 300, "2000", "1500", true},
        // One size missing: computed from the other.
        {"height only", 0, 600, 0, 0, 400, 300, "800", "600", true},
        {"width only", 800, 0, 0, 0, 400, 300, "800", "600", true},
        // No picture: nothing is computed.
        {"no picture", 0, 0, 0, 0, 0, 0, "", "1600", true},
        // One size missing and no picture: both boxes show their values, nothing is computed.
        {"height only, no picture", 0, 600, 0, 0, 0, 0, "0", "600", true},
        {"width only, no picture", 800, 0, 0, 0, 0, 0, "800", "0", true},
        // Mixed sizes: shown as they are, blank where mixed.
        {"mixed width", -999, 1500, -1, 0, 400, 300, "", "1500", false},
    };
    for (const Case& c : cases) {
        BillBordValues v;
        v.SetR = c.r;
        v.SetH = c.h;
        v.Rsw = c.rsw;
        v.Hsw = c.hsw;
        const SizeBoxes b = OpeningSizes(v, c.pw, c.ph);
        EXPECT_EQ(b.width, c.width) << c.what;
        EXPECT_EQ(b.height, c.height) << c.what;
        EXPECT_EQ(b.lock, c.lock) << c.what;
    }
}

TEST(BillboardSettings, TheLockComputesTheOtherSize) {
    SizeBoxes b{"1000", "1000", true};
    HabaTakaseSet(b, true, 400, 300);
    EXPECT_EQ(b.height, "750");
    HabaTakaseSet(b, false, 640, 480);
    EXPECT_EQ(b.width, "1000");
    b = {"1000", "2000", false};
    HabaTakaseSet(b, true, 400, 300);  // unlocked: unchanged
    EXPECT_EQ(b.height, "2000");
    b = {"", "", true};
    HabaTakaseSet(b, true, 400, 300);  // no size: unchanged
    EXPECT_EQ(b.width, "");
}

TEST(BillboardSettings, BoxChecks) {
    const std::pair<const char*, std::optional<std::string>> sizes[] = {
        {"0", std::nullopt},  {"1", "1"},
        {"1234.4", "1234"},   {"1234.5", "1235"},
        {"999999", "999999"}, {"999999.6", std::nullopt},
        {"-5", std::nullopt}, {"abc", std::nullopt},
        {"0.6", "1"},
    };
    for (const auto& [text, expected] : sizes) EXPECT_EQ(CheckSizeText(text), expected) << text;
    const std::pair<const char*, std::optional<std::string>> levels[] = {
        {"12.5", "12.50"},  {"12", "12"},
        {"", ""},           {"-999999", "-999999"},
        {"-3.25", "-3.25"}, {"1000000", std::nullopt},
        {"0", "0"},
    };
    for (const auto& [text, expected] : levels) EXPECT_EQ(CheckLevelText(text), expected) << text;
    EXPECT_EQ(SizeRangeMessage(), "幅・高さは、1～999999の間の値を入力してください。");
    EXPECT_EQ(LevelRangeMessage(), "レベル(㎜)は、-999999～999999の間の値を入力してください。");
    EXPECT_TRUE(AcceptsBoxChar(U'7'));
    EXPECT_TRUE(AcceptsBoxChar(U'-'));
    EXPECT_FALSE(AcceptsBoxChar(U'a'));
}

}  // namespace
}  // namespace plenova::billboards
