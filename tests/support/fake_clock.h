#pragma once
// A Clock whose time moves only when a test says so. advance() runs every tick that falls due
// on the way, in time order (timers due at the same moment in the order they were started), and
// a tick may stop, start, create or destroy timers, including its own, and move the time on
// (skip) as a tick that takes long does.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.h"

namespace plenova::testing {

class FakeClock : public platform::Clock {
  public:
    using ms = std::chrono::milliseconds;

    platform::LocalTime local{2024, 4, 1, 9, 0, 0};

    ~FakeClock() override {
        for (FakeTimer* t : timers_) t->clock_ = nullptr;
    }

    ms now() const override { return now_; }
    platform::LocalTime localTime() const override { return local; }

    std::unique_ptr<platform::Timer> createTimer(std::function<void()> onTick) override {
        auto t = std::make_unique<FakeTimer>(this, std::move(onTick));
        timers_.push_back(t.get());
        return t;
    }

    void advance(ms by) {
        const ms target = now_ + std::max(by, ms(0));
        for (;;) {
            FakeTimer* next = nullptr;
            for (FakeTimer* t : timers_) {
                if (!t->active_ || t->due_ > target) continue;
                if (!next || t->due_ < next->due_ ||
                    (t->due_ == next->due_ && t->order_ < next->order_))
                    next = t;
            }
            if (!next) break;
            now_ = std::max(now_, next->due_);
            if (next->mode_ == platform::Timer::Mode::SingleShot)
                next->active_ = false;
            else
                next->due_ += next->interval_;
            ++next->ticks_;
            auto tick = next->onTick_;  // the timer may be destroyed by its own tick
            if (tick) tick();
        }
        now_ = std::max(now_, target);
    }

    // The time moves on by `by` without a tick, as it does while a long step keeps the UI thread
    // busy: the timers that fall due meanwhile tick late, at the next advance().
    void skip(ms by) { now_ += std::max(by, ms(0)); }

    int activeTimers() const {
        return static_cast<int>(
            std::count_if(timers_.begin(), timers_.end(), [](auto* t) { return t->active_; }));
    }

    class FakeTimer : public platform::Timer {
      public:
        FakeTimer(FakeClock* clock, std::function<void()> onTick)
            : clock_(clock), onTick_(std::move(onTick)) {}
        ~FakeTimer() override {
            if (clock_) std::erase(clock_->timers_, this);
        }
        void start(ms interval, Mode mode) override {
            interval_ = interval;
            if (interval <= ms(0) || !clock_) {
                active_ = false;
                return;
            }
            mode_ = mode;
            active_ = true;
            due_ = clock_->now_ + interval;
            order_ = clock_->nextOrder_++;
        }
        void stop() override { active_ = false; }
        bool active() const override { return active_; }
        ms interval() const override { return interval_; }
        int ticks() const { return ticks_; }

      private:
        friend class FakeClock;
        FakeClock* clock_;
        std::function<void()> onTick_;
        ms interval_{0};
        ms due_{0};
        Mode mode_ = Mode::Repeating;
        bool active_ = false;
        long long order_ = 0;
        int ticks_ = 0;
    };

  private:
    ms now_{0};
    long long nextOrder_ = 0;
    std::vector<FakeTimer*> timers_;
};

}  // namespace plenova::testing
