#pragma once
// The Clock of the running program: QElapsedTimer for the monotonic time, the system's local
// time, and QTimer for the timers (ticks run in the Qt event loop of the UI thread).

#include <QElapsedTimer>

#include "platform/clock.h"

namespace plenova::platform {

class QtClock : public Clock {
  public:
    QtClock();
    std::chrono::milliseconds now() const override;
    LocalTime localTime() const override;
    std::unique_ptr<Timer> createTimer(std::function<void()> onTick) override;

  private:
    QElapsedTimer started_;
};

}  // namespace plenova::platform
