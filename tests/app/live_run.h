#pragma once
// Keys through the X server for the program tests that act on what the program reports; the
// live run itself, the click and the literal match are in program_harness.h.

#include <QStringList>
#include <string>

#include "program_harness.h"

namespace plenova::app::testing {

// Keys through the X server as the user presses them, to the window that has the keyboard:
// xdotool's "key" (KEYS such as "Return", "shift+Up") or "type" (TEXT typed character by
// character).
inline bool XKeys(const char* how, const QStringList& what) {
    return XDoTool(QStringList{how, "--delay", "60"} + what);
}

// What a test does through the X server once the program has reported `after`: a click where a
// control shows ("click": `after` names it as "where" reports it), a press on it let go beside
// it ("hold": the control takes the focus and is not pressed), or keys to the window that has
// the keyboard ("key" or "type" with xdotool's words, after the report `after` when not empty).
struct XAct {
    std::string after;
    const char* how;
    QStringList what;
};

// Does `a` on the live run; false (with a failure of the test) when the report it waits for
// did not come.
bool PlayAct(LiveRun& run, const XAct& a);

}  // namespace plenova::app::testing
