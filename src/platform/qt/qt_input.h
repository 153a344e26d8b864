#pragma once
// Qt's mouse buttons, modifier keys and keys as the program's input values
// (platform/input_events.h).

#include <QKeyEvent>
#include <Qt>

#include "platform/input_events.h"

namespace plenova::platform {

inline int ButtonMask(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? kButtonLeft : 0) | (b & Qt::RightButton ? kButtonRight : 0) |
           (b & Qt::MiddleButton ? kButtonMiddle : 0);
}

inline int ModifierMask(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? kModShift : 0) | (m & Qt::ControlModifier ? kModCtrl : 0) |
           (m & Qt::AltModifier ? kModAlt : 0);
}

// Whole wheel notches (120 units of angle each, signed) in a wheel turn: a fine-stepping wheel
// or a touch pad sends parts of a notch, which `rest` sums from one event to the next.
inline int WheelNotches(int& rest, int angleDelta) {
    rest += angleDelta;
    const int notches = rest / 120;
    rest -= notches * 120;
    return notches;
}

// The virtual-key code of a key; 0 for keys without one. Keypad digits and operators have codes
// of their own (96..105, 106 *, 107 +, 109 -, 110 ., 111 /).
int KeyCodeOf(const QKeyEvent* e);

}  // namespace plenova::platform
