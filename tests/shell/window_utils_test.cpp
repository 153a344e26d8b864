#include "shell/window_utils.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"
#include "support/fake_ui.h"

namespace plenova::shell {
namespace {

using std::chrono::milliseconds;

TEST(WindowUtilsTest, InstantButtonAndKeyStates) {
    plenova::testing::FakeUi ui;
    const struct {
        int buttons, keyPressed, state;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 0, 4}, {5, 1, 4}};
    for (const auto& c : cases) {
        ui.buttons = c.buttons;
        EXPECT_EQ(Key_Pressed(ui), c.keyPressed) << c.buttons;
        EXPECT_EQ(Mouse_ButtonState(ui), c.state) << c.buttons;
    }
    const struct {
        int modifiers, result;
    } keys[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {6, 2}};
    for (const auto& k : keys) {
        ui.modifiers = k.modifiers;
        EXPECT_EQ(Key_Pressed2(ui), k.result) << k.modifiers;
    }
    EXPECT_EQ(WantedButtons("Right and Left"), 3);
    EXPECT_EQ(WantedButtons("both"), 3);
    EXPECT_EQ(WantedButtons("right"), 2);
    EXPECT_EQ(WantedButtons("LEFT"), 1);
    EXPECT_EQ(WantedButtons(""), 1);
}

// Samples (buttons, cursor x, time in ms) fed to a watch started at x 0, time 0.
struct Sample {
    int16_t buttons;
    int x;
    int t;
};

std::optional<int16_t> Watch(const std::string& which, double seconds,
                             const std::vector<Sample>& samples) {
    MouseButtonsWatch w(which, seconds, {0, 0}, milliseconds(0));
    std::optional<int16_t> r;
    for (const Sample& s : samples) r = w.sample(s.buttons, {s.x, 0}, milliseconds(s.t));
    return r;
}

TEST(WindowUtilsTest, ButtonWatchDecidesAsThePollingLoopDid) {
    // Both buttons pressed together and held for the time: -1.
    EXPECT_EQ(Watch("Right and Left", 0.2, {{3, 0, 10}, {3, 0, 100}, {3, 0, 200}}), -1);
    // Only one pressed until the end: 0.
    EXPECT_EQ(Watch("Right and Left", 0.2, {{1, 0, 10}, {1, 0, 100}, {1, 0, 200}}), 0);
    // Both seen, then released early: 0.
    EXPECT_EQ(Watch("Right and Left", 0.2, {{3, 0, 10}, {1, 0, 50}}), 0);
    // No button at all ends the watch at once.
    EXPECT_EQ(Watch("Left", 0.5, {{0, 0, 10}}), 0);
    // Still undecided while the left button is held before the time is up.
    EXPECT_EQ(Watch("Left", 0.5, {{1, 0, 10}, {1, 0, 400}}), std::nullopt);
    EXPECT_EQ(Watch("Left", 0.5, {{1, 0, 10}, {1, 0, 500}}), -1);
    // A move of more than 5 pixels: 0 for one button, -1 for both once seen.
    EXPECT_EQ(Watch("Left", 0.5, {{1, 0, 10}, {1, 6, 20}}), 0);
    EXPECT_EQ(Watch("Left", 0.5, {{1, 0, 10}, {1, 5, 20}}), std::nullopt);
    EXPECT_EQ(Watch("Both", 0.5, {{3, 0, 10}, {3, 9, 20}}), -1);
    EXPECT_EQ(Watch("Both", 0.5, {{1, 9, 10}}), 0);
}

TEST(WindowUtilsTest, ButtonWatchRunsOnATimer) {
    plenova::testing::FakeUi ui;
    plenova::testing::FakeClock clock;
    Mouse_Buttons watch(ui, clock);
    std::vector<int16_t> results;
    ui.buttons = 3;
    watch.start("Right and Left", 0.2, [&](int16_t r) { results.push_back(r); });
    clock.advance(milliseconds(100));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(watch.running());
    clock.advance(milliseconds(150));
    ASSERT_EQ(results, std::vector<int16_t>{-1});
    EXPECT_FALSE(watch.running());

    ui.buttons = 2;
    watch.start("Right and Left", 0.2, [&](int16_t r) { results.push_back(r); });
    clock.advance(milliseconds(50));
    ui.buttons = 0;
    clock.advance(milliseconds(20));
    EXPECT_EQ(results.back(), 0);
    EXPECT_EQ(results.size(), 2u);

    int waited = 0;
    Wait_Seconds wait(clock, 0.1, [&] { ++waited; });
    clock.advance(milliseconds(99));
    EXPECT_EQ(waited, 0);
    clock.advance(milliseconds(1));
    EXPECT_EQ(waited, 1);
}

}  // namespace
}  // namespace plenova::shell
