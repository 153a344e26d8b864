#pragma once
// Boxes that select their whole text when they get the focus, however they get it: by Tab, by a
// click, or from the program. A click first places the text cursor where it landed; the text is
// selected once the event that gave the focus is done, so the click does not undo it.

#include <Qt>

class QEvent;
class QObject;
class QWidget;

namespace plenova::dialogs {

// Selects the whole text of `box` (a line edit, a spin box or an editable combo box) once the
// current event is done. For a window's own focus handling that does more than select.
void SelectAllAfterFocus(QWidget* box);

// Whether a focus change of `reason` is one between windows (another window, a message box or
// a pop-up, took the focus or gave it back) rather than one inside the window.
inline bool BetweenWindows(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Whether `e` gives the box `o` the focus as a user gives it: from elsewhere in its window, or
// as its window opens. The focus coming back as the window is active again after the box lost
// it to another window (a message box, a pop-up) is no new focus: the box keeps the text it
// remembered and its selection, or a refused value, put back after its message, would be
// remembered in place of the value before it. Call it for every event of the box: its focus
// losses are noted too.
bool GainsFocus(QObject* o, const QEvent* e);

// Makes `box` select its whole text whenever it gets the focus (from elsewhere in its window).
void SelectTextOnFocus(QWidget* box);

}  // namespace plenova::dialogs
