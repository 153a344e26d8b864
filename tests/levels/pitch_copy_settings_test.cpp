/*
 * Checks the pitch copy dialog's settings logic without a window. Stored parameters become a form
 * of box texts and checks, the checks decide which controls are enabled and which example picture
 * is shown, and OK either returns a message or writes the form back to the parameters. Each case
 * builds its own form, because working out the enabled controls can also change the form.
 */
#include "levels/pitch_copy_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace plenova::levels {
namespace {

using plan::edit::PitchCopyParams;

TEST(PitchCopySettingsTest, LoadShowsOnlyWhatTheBoxesCanTake) {
    PitchCopyParams p;
    p.CopyH_Kankaku = -500;  // negative: not shown
    p.CopyV_Kankaku = -2500;
    p.CopyKaisu = 1200;  // outside the count range: ignored
    p.CopyK_kakudo = 200;
    p.CopyH_Sw = 0;
    p.CopyV_Sw = -1;
    p.CopyV_Option = 1;
    const PitchCopyForm f = LoadPitchCopyForm(p);
    // A stored value that a box can't take gives way to the form's own text instead of being
    // clamped: -500 shows as 1000, the count 1200 as 10 and the angle 200 as 45. The vertical
    // interval may be negative, so -2500 is shown as it is.
    EXPECT_EQ(f.hInterval, "1000");
    EXPECT_EQ(f.vInterval, "-2500");
    EXPECT_EQ(f.rotationCount, "10");
    EXPECT_EQ(f.verticalCount, "1");
    EXPECT_EQ(f.angle, "45");
    EXPECT_FALSE(f.horizontal);
    EXPECT_TRUE(f.vertical);
    EXPECT_EQ(f.topOnly, 1);

    // Typed text is clamped, unlike a loaded value: 200 becomes 180 here, while the stored angle
    // 200 above was dropped. Decimals are cut rather than rounded, so 12.9 gives 12.
    EXPECT_EQ(ClampCountText("200", -180, 180), 180);
    EXPECT_EQ(ClampCountText("-200", -180, 180), -180);
    EXPECT_EQ(ClampCountText("0", 1, 999), 1);
    EXPECT_EQ(ClampCountText("12.9", 1, 999), 12);
}

TEST(PitchCopySettingsTest, EnablingFollowsTheChecks) {
    struct Case {
        bool h, rot, v, boxLike;
        bool interval, rotation, vCount, levelOption, topOnlyChoice;
        const char* caption;
    };
    const Case cases[] = {
        {true, false, false, true, true, false, false, false, false,
         "垂直方向への間隔を設定する。"},
        {true, true, true, true, false, true, false, true, true, "垂直方向への間隔を設定する。"},
        {false, false, true, true, false, false, true, true, false,
         "垂直方向へのピッチコピーをする。"},
        {false, false, true, false, false, false, true, false, false,
         "垂直方向へのピッチコピーをする。"},
    };
    for (const Case& c : cases) {
        PitchCopyForm f;
        f.horizontal = c.h;
        f.rotation = c.rot;
        f.vertical = c.v;
        f.topOnly = 1;
        // The form is passed as changeable and topOnly may be reset to 0 by the call, so it is set
        // to 1 beforehand to make a reset visible. The vertical count is enabled only in the rows
        // where vertical is checked without horizontal.
        const PitchCopyEnabling e = EnablePitchCopy(f, c.boxLike, false);
        EXPECT_EQ(e.interval, c.interval);
        EXPECT_EQ(e.rotation, c.rotation);
        EXPECT_EQ(e.vCount, c.vCount);
        EXPECT_EQ(e.levelOption, c.levelOption);
        EXPECT_EQ(e.topOnlyChoice, c.topOnlyChoice);
        EXPECT_EQ(e.verticalCaption, c.caption);
        // The whole-object choice is forced when only the vertical part offers the option.
        EXPECT_EQ(f.topOnly, c.levelOption && !c.h ? 0 : 1);
    }
}

// The example follows the checks: the horizontal part's pitch or rotation copy while it is
// checked (the vertical part too or not), else the vertical copy, else none.
TEST(PitchCopySettingsTest, TheExampleFollowsTheChecks) {
    struct Case {
        bool h, rot, v;
        PitchCopyExample example;
    };
    const Case cases[] = {
        {false, false, false, PitchCopyExample::None},
        {false, true, false, PitchCopyExample::None},
        {true, false, false, PitchCopyExample::Pitch},
        {true, true, false, PitchCopyExample::Rotation},
        {true, false, true, PitchCopyExample::Pitch},
        {true, true, true, PitchCopyExample::Rotation},
        {false, true, true, PitchCopyExample::Vertical},
        {false, false, true, PitchCopyExample::Vertical},
    };
    for (const Case& c : cases) {
        PitchCopyForm f;
        f.horizontal = c.h;
        f.rotation = c.rot;
        f.vertical = c.v;
        // The elevation flag must not influence the example, so both values have to give the same
        // answer.
        for (bool elevation : {false, true})
            EXPECT_EQ(EnablePitchCopy(f, true, elevation).example, c.example)
                << c.h << c.rot << c.v << elevation;
    }
}

TEST(PitchCopySettingsTest, OkChecksDirectionAndIntervals) {
    struct Case {
        bool h, rot, v;
        const char* hInterval;
        const char* vInterval;
        const char* message;
        int16_t count;
    };
    const Case cases[] = {
        {false, false, false, "1000", "1000", kMsgNoDirection, 0},
        {true, false, false, "0", "1000", kMsgNoHorizontalInterval, 0},
        {true, true, false, "0", "1000", nullptr, 7},  // rotation: no interval needed
        {false, false, true, "1000", "0", kMsgNoVerticalInterval, 0},
        {false, false, true, "0", "-3000", nullptr, 3},
    };
    for (const Case& c : cases) {
        PitchCopyForm f;
        f.horizontal = c.h;
        f.rotation = c.rot;
        f.vertical = c.v;
        f.hInterval = c.hInterval;
        f.vInterval = c.vInterval;
        // The two counts differ so that the single stored CopyKaisu reveals its source: 7 for a
        // horizontal rotation copy, 3 for a vertical copy.
        f.rotationCount = "7";
        f.verticalCount = "3";
        f.angle = "-90";
        PitchCopyParams out;
        // A rejected OK must leave the parameters untouched, which the comparison with this copy
        // proves.
        const PitchCopyParams before = out;
        const char* message = PitchCopyOk(f, out);
        if (c.message) {
            EXPECT_STREQ(message, c.message);
            EXPECT_EQ(out, before);
            continue;
        }
        EXPECT_EQ(message, nullptr);
        EXPECT_EQ(out.CopyKaisu, c.count);
        // The switches use different values for on: -1 for the horizontal copy but 1 for rotation.
        EXPECT_EQ(out.CopyH_Sw, c.h ? -1 : 0);
        EXPECT_EQ(out.CopyK_Sw, c.rot ? 1 : 0);
        EXPECT_FLOAT_EQ(out.CopyK_kakudo, -90);
        // The vertical interval is stored even when the vertical copy is unchecked: the rotation
        // row still expects 1000.
        EXPECT_FLOAT_EQ(out.CopyV_Kankaku, std::stof(c.vInterval));
    }
}

}  // namespace
}  // namespace plenova::levels
