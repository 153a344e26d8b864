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

// After a box's value was refused (its message shown and closed, its text put back), the box
// has the keys again with its whole text selected, so that what the user types next replaces
// the refused value, whatever took the focus from it: Tab or a click on another control (that
// control gets no key, and a button pressed by that click is let go without acting), or Enter.
// Its page of a tab widget comes to the front. Done once the event that left the box is over,
// so that a focus change under way does not carry the keys on past it.
void KeysBackAfterRefusal(QWidget* box);

// Whether a box losing the focus for `reason` loses it to a click on a button that leaves its
// form without the checks of its boxes (the form's ｷｬﾝｾﾙ, marked by LeavesWithoutCheck): no
// leaving of the box to check. Tab to that button is one. Asked while the box loses the focus.
bool LeavingForCancel(Qt::FocusReason reason);

// Marks `button` as one that leaves its form without checking the boxes (ｷｬﾝｾﾙ).
void LeavesWithoutCheck(QWidget* button);

}  // namespace plenova::dialogs
