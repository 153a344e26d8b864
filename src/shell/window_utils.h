#pragma once
// Instant mouse and key state and the mouse-button watch used by the input code. The watch is
// driven by a timer instead of a busy loop: it samples the buttons and the cursor every few
// milliseconds and reports once, through a callback, what the loop would have returned. No Qt
// here.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/ui.h"

namespace plenova::shell {

// Mouse buttons held now: 0 none, 1 left, 2 right, 3 left and right.
int16_t Key_Pressed(platform::Ui& ui);
// Modifier keys held now: 0 none, 1 Shift, 2 Ctrl, 3 both.
int16_t Key_Pressed2(platform::Ui& ui);
// 4 while the middle button is held, else as Key_Pressed.
int16_t Mouse_ButtonState(platform::Ui& ui);

// The button state a watch waits for: 3 when the text (any case) holds "BOTH" or both "LEFT"
// and "RIGHT", 2 when it holds "RIGHT", else 1.
int16_t WantedButtons(const std::string& which);

// One watch of the mouse buttons for up to a time limit. Fed with samples, it decides:
// once the wanted state was seen, any other state gives 0; before that, no button held ends
// the watch; a cursor move of more than 5 pixels from the start gives 0 (for both buttons -1
// when they were seen); when the time is up, -1 when the wanted state was seen, else 0.
class MouseButtonsWatch {
  public:
    MouseButtonsWatch(const std::string& which, double seconds, platform::ScreenPoint start,
                      std::chrono::milliseconds startTime);
    // One sample; the result once the watch has decided (later samples give the same).
    std::optional<int16_t> sample(int16_t buttons, platform::ScreenPoint cursor,
                                  std::chrono::milliseconds now);
    int16_t wanted() const { return wanted_; }

  private:
    int16_t wanted_;
    std::chrono::milliseconds limit_;
    platform::ScreenPoint start_;
    std::chrono::milliseconds startTime_;
    bool seen_ = false;
    std::optional<int16_t> result_;
};

// Runs a MouseButtonsWatch on a timer of `clock`, sampling `ui` every 10 ms; `done` receives
// the result once. Destroying the runner stops it.
class Mouse_Buttons {
  public:
    Mouse_Buttons(platform::Ui& ui, platform::Clock& clock);
    void start(const std::string& which, double seconds, std::function<void(int16_t)> done);
    bool running() const { return timer_ && timer_->active(); }

  private:
    void tick();
    platform::Ui& ui_;
    platform::Clock& clock_;
    std::unique_ptr<platform::Timer> timer_;
    std::optional<MouseButtonsWatch> watch_;
    std::function<void(int16_t)> done_;
};

// Calls `done` once `seconds` have passed, through a single-shot timer of `clock` (in place of
// a wait that handles no events). Destroying the object cancels the call.
class Wait_Seconds {
  public:
    Wait_Seconds(platform::Clock& clock, double seconds, std::function<void()> done);

  private:
    std::unique_ptr<platform::Timer> timer_;
};

}  // namespace plenova::shell
