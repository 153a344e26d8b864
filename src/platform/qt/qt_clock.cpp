/*
 * Supplies elapsed time, local time and timers from Qt. Elapsed time counts from the clock's
 * construction, and each timer wraps its own QTimer, independent of the clock that created it.
 */
#include "platform/qt/qt_clock.h"

#include <QDateTime>
#include <QTimer>

namespace plenova::platform {

namespace {

class QtTimer : public Timer {
  public:
    explicit QtTimer(std::function<void()> onTick) {
        // The connection ends with `timer_`, so destroying the QtTimer also stops its ticks.
        QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(onTick)] {
            if (tick) tick();
        });
    }

    void start(std::chrono::milliseconds interval, Mode mode) override {
        interval_ = interval;
        // QTimer would take a zero interval as firing on every pass of the event loop; here zero
        // or less stops the timer, though interval() still reports it.
        if (interval <= std::chrono::milliseconds(0)) {
            timer_.stop();
            return;
        }
        timer_.setSingleShot(mode == Mode::SingleShot);
        timer_.start(interval);
    }
    void stop() override { timer_.stop(); }
    bool active() const override { return timer_.isActive(); }
    std::chrono::milliseconds interval() const override { return interval_; }

  private:
    QTimer timer_;
    std::chrono::milliseconds interval_{0};
};

}  // namespace

QtClock::QtClock() {
    started_.start();
}

std::chrono::milliseconds QtClock::now() const {
    return std::chrono::milliseconds(started_.elapsed());
}

LocalTime QtClock::localTime() const {
    // Read once, so the date and time agree across midnight.
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(),  t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}

std::unique_ptr<Timer> QtClock::createTimer(std::function<void()> onTick) {
    return std::make_unique<QtTimer>(std::move(onTick));
}

}  // namespace plenova::platform
