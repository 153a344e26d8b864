/*
 * Runs a repeating and a single-shot timer of QtClock through the Qt event loop, stops the
 * repeating one, then checks the local time against Qt's own date.
 */
#include "platform/qt/qt_clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>

namespace plenova::platform {
namespace {

using namespace std::chrono_literals;

// Runs the event loop until done() or a generous limit.
template <class F>
void RunEventsUntil(const QtClock& clock, F done) {
    // On timeout this returns without failing, so the caller has to check its condition again
    // afterwards.
    const auto limit = clock.now() + 5000ms;
    while (!done() && clock.now() < limit)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TEST(QtClockTest, TimersTickInTheEventLoopAndStop) {
    QtClock clock;
    int repeating = 0, single = 0;
    auto r = clock.createTimer([&] { ++repeating; });
    auto s = clock.createTimer([&] { ++single; });
    EXPECT_FALSE(r->active());
    r->start(5ms);
    s->start(5ms, Timer::Mode::SingleShot);
    EXPECT_TRUE(r->active());
    EXPECT_EQ(r->interval(), 5ms);
    RunEventsUntil(clock, [&] { return repeating >= 3 && single >= 1; });
    EXPECT_GE(repeating, 3);
    // Still one, although the repeating timer with the same 5 ms interval has ticked at least
    // three times.
    EXPECT_EQ(single, 1);
    EXPECT_FALSE(s->active());

    r->start(0ms);  // an interval of 0 stops it
    EXPECT_FALSE(r->active());
    const int before = repeating;
    QCoreApplication::processEvents();
    EXPECT_EQ(repeating, before);

    // The year is read before and after, so a New Year passing in between cannot fail the test.
    const int yearBefore = QDate::currentDate().year();
    const LocalTime t = clock.localTime();
    EXPECT_GE(t.year, yearBefore);
    EXPECT_LE(t.year, QDate::currentDate().year());
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
}

}  // namespace
}  // namespace plenova::platform
