#pragma once
// Time as the program sees it: a monotonic clock for waits and timeouts, the local date and time
// for names made from today's date, and timers whose ticks run on the UI thread between events
// (the auto-backup tick once a minute, the splash delay, the capture delay). The Qt front end
// implements it over QTimer (platform/qt/qt_clock.h); tests drive a FakeClock
// (tests/support/fake_clock.h) by hand.

#include <chrono>
#include <functional>
#include <memory>

namespace plenova::platform {

struct LocalTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Timer {
  public:
    enum class Mode { Repeating, SingleShot };

    virtual ~Timer() = default;
    // (Re)starts the timer: the first tick comes one interval from now, then every interval
    // (Repeating) or never again (SingleShot). An interval of 0 or less stops the timer, as
    // setting a timer's interval to 0 does.
    virtual void start(std::chrono::milliseconds interval, Mode mode = Mode::Repeating) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
    // The interval of the last start (0 when never started).
    virtual std::chrono::milliseconds interval() const = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Monotonic time since an arbitrary origin.
    virtual std::chrono::milliseconds now() const = 0;
    virtual LocalTime localTime() const = 0;
    // A stopped timer calling onTick at each tick; it never ticks after it was destroyed. The
    // clock must outlive its timers.
    virtual std::unique_ptr<Timer> createTimer(std::function<void()> onTick) = 0;
};

}  // namespace plenova::platform
