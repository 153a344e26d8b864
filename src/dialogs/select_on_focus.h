#pragma once
// Boxes that select their whole text when they get the focus, however they get it: by Tab, by a
// click, or from the program. A click first places the text cursor where it landed; the text is
// selected once the event that gave the focus is done, so the click does not undo it.

class QWidget;

namespace plenova::dialogs {

// Selects the whole text of `box` (a line edit, a spin box or an editable combo box) once the
// current event is done. For a window's own focus handling that does more than select.
void SelectAllAfterFocus(QWidget* box);

// Makes `box` select its whole text whenever it gets the focus.
void SelectTextOnFocus(QWidget* box);

}  // namespace plenova::dialogs
