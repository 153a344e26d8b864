/*
 * Samples which mouse buttons and modifier keys are held, and runs two timer-driven waits that
 * report through callbacks. A watch starts when Mouse_Buttons::start records the cursor position
 * and time; tick then feeds button, cursor and clock readings to MouseButtonsWatch::sample until
 * it yields a result. That result stops the timer and goes to the callback.
 */
#include "shell/window_utils.h"

#include <algorithm>
#include <cstdlib>

namespace plenova::shell {

using namespace std::chrono;

int16_t Key_Pressed(platform::Ui& ui) {
    const int b = ui.mouseButtons();
    // The middle button's bit is dropped, so a raw value of 5 (left and middle) gives 1.
    return static_cast<int16_t>((b & 1 ? 1 : 0) | (b & 2 ? 2 : 0));
}

int16_t Key_Pressed2(platform::Ui& ui) {
    const int m = ui.modifierKeys();
    return static_cast<int16_t>((m & 1 ? 1 : 0) | (m & 2 ? 2 : 0));
}

int16_t Mouse_ButtonState(platform::Ui& ui) {
    if (ui.mouseButtons() & 4) return 4;
    return Key_Pressed(ui);
}

int16_t WantedButtons(const std::string& which) {
    std::string u = which;
    // Only ASCII letters are raised, so the match does not depend on the locale.
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool left = u.find("LEFT") != std::string::npos;
    const bool right = u.find("RIGHT") != std::string::npos;
    if (u.find("BOTH") != std::string::npos || (left && right)) return 3;
    if (right) return 2;
    return 1;
}

MouseButtonsWatch::MouseButtonsWatch(const std::string& which, double seconds,
                                     platform::ScreenPoint start, milliseconds startTime)
    : wanted_(WantedButtons(which)),
      limit_(static_cast<long long>(seconds * 1000)),
      start_(start),
      startTime_(startTime) {}

std::optional<int16_t> MouseButtonsWatch::sample(int16_t buttons, platform::ScreenPoint cursor,
                                                 milliseconds now) {
    if (result_) return result_;
    // The time limit is tested before the buttons, so a wanted state first seen at or after the
    // limit still counts as unseen.
    if (now - startTime_ >= limit_) return result_ = int16_t(seen_ ? -1 : 0);
    if (seen_) {
        if (buttons != wanted_) return result_ = int16_t{0};
    } else if (buttons == wanted_) {
        // Other non-zero states fall through and keep waiting: with 3 wanted, a lone left press
        // (1) leaves time for the right button to follow.
        seen_ = true;
    } else if (buttons == 0) {
        return result_ = int16_t{0};
    }
    if (std::abs(cursor.x - start_.x) > 5 || std::abs(cursor.y - start_.y) > 5)
        return result_ = int16_t(wanted_ == 3 && seen_ ? -1 : 0);
    return std::nullopt;
}

Mouse_Buttons::Mouse_Buttons(platform::Ui& ui, platform::Clock& clock) : ui_(ui), clock_(clock) {}

void Mouse_Buttons::start(const std::string& which, double seconds,
                          std::function<void(int16_t)> done) {
    watch_.emplace(which, seconds, ui_.cursorPos(), clock_.now());
    done_ = std::move(done);
    if (!timer_) timer_ = clock_.createTimer([this] { tick(); });
    timer_->start(milliseconds(10));
    // The first sample is taken at once, so the callback can run before start returns.
    tick();
}

void Mouse_Buttons::tick() {
    if (!watch_) return;
    auto result = watch_->sample(Key_Pressed(ui_), ui_.cursorPos(), clock_.now());
    if (!result) return;
    timer_->stop();
    watch_.reset();
    // The watch and callback are cleared before the call, so the callback may call start again
    // without its new state being wiped.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(*result);
}

Wait_Seconds::Wait_Seconds(platform::Clock& clock, double seconds, std::function<void()> done)
    : timer_(clock.createTimer(std::move(done))) {
    // Zero, negative or sub-millisecond waits become 1 ms, so the callback still comes from the
    // timer.
    timer_->start(milliseconds(std::max(1LL, static_cast<long long>(seconds * 1000))),
                  platform::Timer::Mode::SingleShot);
}

}  // namespace plenova::shell
