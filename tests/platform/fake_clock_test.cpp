/*
 * Checks the hand-driven clock that stands in for real time in tests. Timers tick only inside
 * advance, which stops at each due time in turn, so a callback that reads now sees its own due
 * time and not the end of the step.
 */
#include "support/fake_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plenova::testing {
namespace {

using namespace std::chrono_literals;
using platform::Timer;

TEST(FakeClockTest, RepeatingAndSingleShotTimersTickInTimeOrder) {
    FakeClock clock;
    std::vector<std::string> log;
    auto minute =
        clock.createTimer([&] { log.push_back("m@" + std::to_string(clock.now().count())); });
    auto once =
        clock.createTimer([&] { log.push_back("s@" + std::to_string(clock.now().count())); });
    minute->start(60000ms);
    once->start(120000ms, Timer::Mode::SingleShot);
    EXPECT_EQ(clock.activeTimers(), 2);

    clock.advance(180000ms + 5ms);
    // At 120000 both are due: the one started first ticks first.
    EXPECT_EQ(log, (std::vector<std::string>{"m@60000", "m@120000", "s@120000", "m@180000"}));
    EXPECT_EQ(clock.now(), 180005ms);
    EXPECT_FALSE(once->active());
    EXPECT_TRUE(minute->active());
    EXPECT_EQ(minute->interval(), 60000ms);

    // Restarting moves the phase; an interval of 0 stops the timer.
    log.clear();
    // Restarted at 180005, the timer is next due at 240005. On its old phase it would tick at
    // 240000, inside the following advance, and the log would not stay empty.
    minute->start(60000ms);
    clock.advance(59999ms);
    EXPECT_TRUE(log.empty());
    clock.advance(1ms);
    EXPECT_EQ(log.size(), 1u);
    minute->start(0ms);
    EXPECT_FALSE(minute->active());
    clock.advance(600000ms);
    EXPECT_EQ(log.size(), 1u);
}

TEST(FakeClockTest, ATickMayStopOrDestroyTimers) {
    FakeClock clock;
    int ticks = 0;
    std::unique_ptr<Timer> self;
    self = clock.createTimer([&] {
        // The clock must cope with a timer that is gone when its callback returns; ticks come at
        // 10 and 20 only.
        if (++ticks == 2) self.reset();  // destroys itself inside its own tick
    });
    self->start(10ms);
    int otherTicks = 0;
    std::unique_ptr<Timer> other = clock.createTimer([&] { ++otherTicks; });
    other->start(15ms);
    auto stopper = clock.createTimer([&] { other->stop(); });
    stopper->start(40ms, Timer::Mode::SingleShot);

    clock.advance(100ms);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(otherTicks, 2);  // 15 and 30; stopped at 40
    // One timer is destroyed, one stopped, and the single-shot one has run out.
    EXPECT_EQ(clock.activeTimers(), 0);
}

}  // namespace
}  // namespace plenova::testing
