#include "platform/hold_repeat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "support/fake_clock.h"

namespace plenova::platform {
namespace {

using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

// A press held for a time on a clock whose timers tick on time: the steps made, and the most a
// press held that long may make.
TEST(HoldRepeatTest, APressStepsAtOnceThenRepeatsAfterAWaitTwelveTimesASecond) {
    struct Case {
        ms held;
        int steps;  // 1 at the press, then at 300, 384, 467, 550, 634, 717, 800 … ms
    };
    const std::vector<Case> cases = {
        {0ms, 1},   {100ms, 1},  {299ms, 1},  {300ms, 2},   {383ms, 2},
        {384ms, 3}, {467ms, 4},  {1000ms, 10}, {2000ms, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held.count()) + " ms");
        testing::FakeClock clock;
        std::vector<ms> at;
        HoldRepeat repeat(clock, [&] { at.push_back(clock.now()); });
        repeat.press();
        ASSERT_EQ(at.size(), 1u);  // the press's own step, at once
        EXPECT_EQ(at[0], 0ms);
        EXPECT_TRUE(repeat.held());
        clock.advance(c.held);
        repeat.release();
        EXPECT_FALSE(repeat.held());
        EXPECT_EQ(repeat.heldFor(), c.held);
        EXPECT_EQ(static_cast<int>(at.size()), c.steps);
        EXPECT_EQ(repeat.steps(), c.steps);
        EXPECT_EQ(HoldRepeat::MostSteps(c.held), c.steps);
        // Never two steps within a twelfth of a second.
        for (std::size_t i = 2; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 83ms);
        // Nothing after the release.
        clock.advance(5000ms);
        EXPECT_EQ(static_cast<int>(at.size()), c.steps);
        EXPECT_EQ(clock.activeTimers(), 0);
    }
}

// A clock whose one timer ticks only when the test says, early or late, as a busy machine's
// timers tick; the time moves by hand.
class HandClock : public Clock {
  public:
    ms time{0};
    ms now() const override { return time; }
    LocalTime localTime() const override { return {}; }
    std::unique_ptr<Timer> createTimer(std::function<void()> onTick) override {
        tick = std::move(onTick);
        auto t = std::make_unique<HandTimer>();
        timer = t.get();
        return t;
    }
    class HandTimer : public Timer {
      public:
        void start(ms i, Mode) override {
            interval_ = i;
            active_ = i > 0ms;
        }
        void stop() override { active_ = false; }
        bool active() const override { return active_; }
        ms interval() const override { return interval_; }

      private:
        ms interval_{0};
        bool active_ = false;
    };
    // The timer ticks now (single shot: it stops first).
    void fire() {
        ASSERT_TRUE(timer->active());
        timer->stop();
        tick();
    }
    std::function<void()> tick;
    HandTimer* timer = nullptr;
};

// A tick that comes early makes no step and waits for the rest; one that comes late (after a
// slow redraw or on a busy machine) makes one step, not the ones whose times went by, and the
// next waits for the first time still to come.
TEST(HoldRepeatTest, LateTicksDoNotCatchUpAndEarlyOnesWait) {
    HandClock clock;
    int steps = 0;
    HoldRepeat repeat(clock, [&] { ++steps; });
    repeat.press();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(clock.timer->interval(), 300ms);

    clock.time = 250ms;
    clock.fire();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(clock.timer->interval(), 50ms);

    clock.time = 2000ms;  // the times 300, 384 … 1967 have gone by
    clock.fire();
    EXPECT_EQ(steps, 2);
    // The next time at or after 2000: 300 + 21 twelfths of a second = 2050.
    EXPECT_EQ(clock.timer->interval(), 50ms);
    clock.time = 2050ms;
    clock.fire();
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(clock.timer->interval(), 84ms);  // 2134
    repeat.release();
    EXPECT_FALSE(clock.timer->active());
    EXPECT_LE(steps, HoldRepeat::MostSteps(repeat.heldFor()));
}

// Steps whose redraw takes longer than the pace: each waits for the next time after it ended,
// so a long hold never makes more steps than its times.
TEST(HoldRepeatTest, AStepSlowerThanThePaceTakesTheNextTimeAfterIt) {
    HandClock clock;
    std::vector<ms> at;
    HoldRepeat repeat(clock, [&] {
        at.push_back(clock.time);
        clock.time += 200ms;  // the redraw
    });
    repeat.press();
    EXPECT_EQ(clock.time, 200ms);
    EXPECT_EQ(clock.timer->interval(), 300ms);  // armed from the press
    clock.time = 300ms;
    clock.fire();
    for (int i = 0; i < 10; ++i) {
        clock.time += clock.timer->interval();  // each tick on time
        clock.fire();
    }
    // 0, 300 (ends 500), 550 (ends 750), 800, 1050 …: a step every 250 ms.
    ASSERT_GE(at.size(), 4u);
    EXPECT_EQ(at[1], 300ms);
    EXPECT_EQ(at[2], 550ms);
    EXPECT_EQ(at[3], 800ms);
    repeat.release();
    EXPECT_LE(static_cast<int>(at.size()), HoldRepeat::MostSteps(repeat.heldFor()));
}

}  // namespace
}  // namespace plenova::platform
