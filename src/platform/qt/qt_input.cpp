/*
 * Maps a Qt key event to a virtual-key code by trying the narrowest case first: keypad keys, then
 * function keys, named keys, and last letters and digits.
 */
#include "platform/qt/qt_input.h"

namespace plenova::platform {

int KeyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    // Must come first: Qt gives a keypad digit the same key() as the main row's, and only this
    // modifier tells them apart. Keypad 5 gives 96 + 5 = 101, the main 5 gives 53 at the end.
    // Keypad keys not listed here, such as Enter, go on to the common cases below.
    if (e->modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
        switch (k) {
            case Qt::Key_Asterisk:
                return 106;
            case Qt::Key_Plus:
                return 107;
            case Qt::Key_Minus:
                return 109;
            case Qt::Key_Period:
                return 110;
            case Qt::Key_Slash:
                return 111;
            default:
                break;
        }
    }
    // F5 gives 112 + 4 = 116; F13 and above end as 0.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_PageUp:
            return kKeyPageUp;
        case Qt::Key_PageDown:
            return kKeyPageDown;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Delete:
            return kKeyDelete;
        default:
            break;
    }
    // Qt numbers these keys by their ASCII capitals and digits, as virtual-key codes do.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

}  // namespace plenova::platform
