#pragma once
// The pace of a press-and-hold button: the press makes one step at once; while the button is
// held the steps repeat after a first wait, at a steady rate, on a timer of the clock, whatever
// each step costs (its redraw included). A step that comes late (a slow redraw, a busy machine)
// is not made up later: the steps never run ahead of their times, so a short click makes
// exactly one step and a press held for t makes at most MostSteps(t).

#include <chrono>
#include <functional>
#include <memory>

#include "platform/clock.h"

namespace plenova::platform {

class HoldRepeat {
  public:
    using ms = std::chrono::milliseconds;

    // The wait before the first repetition, and the repetitions a second after it.
    static constexpr ms kFirstWait{300};
    static constexpr int kStepsPerSecond = 12;

    // `step` makes one step; the clock must outlive this.
    HoldRepeat(Clock& clock, std::function<void()> step);
    HoldRepeat(const HoldRepeat&) = delete;
    HoldRepeat& operator=(const HoldRepeat&) = delete;

    // The button goes down: one step now, the repetitions from kFirstWait on.
    void press();
    // The button comes up: no step after this.
    void release();
    bool held() const { return held_; }
    // Steps made by the press held now, or by the last one.
    int steps() const { return steps_; }
    // How long the press held now has been held so far, or how long the last one was held.
    ms heldFor() const;

    // The most steps a press held for `held` makes: the press's own and one for each time of a
    // repetition that has come by then.
    static int MostSteps(ms held);

  private:
    // The time of repetition `n` (1, 2 …) after the press.
    static ms dueAt(int n);
    void tick();
    // Arms the timer for repetition next_, or for the first one still to come after `elapsed`.
    void armFrom(ms elapsed);

    Clock& clock_;
    std::function<void()> step_;
    std::unique_ptr<Timer> timer_;
    bool held_ = false;
    ms pressedAt_{0};
    ms releasedAt_{0};
    int next_ = 1;  // the repetition the timer waits for
    int steps_ = 0;
};

}  // namespace plenova::platform
