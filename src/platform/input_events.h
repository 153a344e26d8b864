#pragma once
// Mouse, key and wheel input as values. The window's surface converts its toolkit events into
// these and hands them to the core; the core never asks the window which buttons are held or
// where the cursor is. Positions are in plan millimetres (Y up) and, for the thresholds that
// are given in screen pixels, in device pixels of the surface as well.

#include <cstdint>

namespace plenova::platform {

// Mouse buttons (ORed in a button set).
inline constexpr int kButtonLeft = 1;
inline constexpr int kButtonRight = 2;
inline constexpr int kButtonMiddle = 4;

// Modifier keys (ORed).
inline constexpr int kModShift = 1;
inline constexpr int kModCtrl = 2;
inline constexpr int kModAlt = 4;

// Virtual-key codes of the keys the plan reacts to.
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF = 70;

enum class MouseAction { Press, Move, Release, DoubleClick };

struct MouseEvent {
    MouseAction action = MouseAction::Move;
    // The button that went down or up (press, release, double click); 0 for a move.
    int button = 0;
    // The buttons held after the event (a release no longer holds its button).
    int buttons = 0;
    int modifiers = 0;
    double x = 0, y = 0;    // plan millimetres
    double px = 0, py = 0;  // device pixels of the surface
};

struct KeyEvent {
    int keyCode = 0;  // virtual-key code
    int modifiers = 0;
};

struct WheelEvent {
    // Whole notches: +1 per notch turned away from the user, -1 towards.
    int notches = 0;
    int modifiers = 0;
    double x = 0, y = 0;  // plan millimetres
};

}  // namespace plenova::platform
