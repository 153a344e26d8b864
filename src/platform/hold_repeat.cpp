#include "platform/hold_repeat.h"

#include <algorithm>

namespace plenova::platform {

HoldRepeat::HoldRepeat(Clock& clock, std::function<void()> step)
    : clock_(clock), step_(std::move(step)), timer_(clock.createTimer([this] { tick(); })) {}

HoldRepeat::ms HoldRepeat::dueAt(int n) {
    // Rounded up to the millisecond: never before its time.
    const long long gaps = static_cast<long long>(n - 1) * 1000;
    return kFirstWait + ms((gaps + kStepsPerSecond - 1) / kStepsPerSecond);
}

int HoldRepeat::MostSteps(ms held) {
    if (held < kFirstWait) return 1;
    return 2 + static_cast<int>((held - kFirstWait).count() * kStepsPerSecond / 1000);
}

void HoldRepeat::press() {
    if (held_) release();
    held_ = true;
    pressedAt_ = clock_.now();
    steps_ = 0;
    next_ = 1;
    armFrom(ms(0));
    ++steps_;
    step_();
}

void HoldRepeat::release() {
    if (!held_) return;
    held_ = false;
    releasedAt_ = clock_.now();
    timer_->stop();
}

HoldRepeat::ms HoldRepeat::heldFor() const {
    return (held_ ? clock_.now() : releasedAt_) - pressedAt_;
}

void HoldRepeat::armFrom(ms elapsed) {
    // A time already gone by is skipped: the steps do not catch up.
    while (dueAt(next_) < elapsed) ++next_;
    timer_->start(std::max(ms(1), dueAt(next_) - elapsed), Timer::Mode::SingleShot);
}

void HoldRepeat::tick() {
    if (!held_) return;
    const ms elapsed = clock_.now() - pressedAt_;
    if (elapsed < dueAt(next_)) {
        // A timer that ticks early waits for the rest.
        armFrom(elapsed);
        return;
    }
    ++next_;
    ++steps_;
    step_();
    if (held_) armFrom(clock_.now() - pressedAt_);
}

}  // namespace plenova::platform
