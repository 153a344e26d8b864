#pragma once
// Keys through the X server for the program tests that act on what the program reports; the
// live run itself, the click and the literal match are in program_harness.h.

#include <QStringList>

#include "program_harness.h"

namespace plenova::app::testing {

// Keys through the X server as the user presses them, to the window that has the keyboard:
// xdotool's "key" (KEYS such as "Return", "shift+Up") or "type" (TEXT typed character by
// character).
inline bool XKeys(const char* how, const QStringList& what) {
    return XDoTool(QStringList{how, "--delay", "60"} + what);
}

}  // namespace plenova::app::testing
