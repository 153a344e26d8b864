#pragma once
// The keys of every form of the program, kept in one place for all of them:
// - A form's default button is only the one it names (MakeDefault): Qt's automatic default
//   buttons (the first button of a dialog, the accept button of a button box, a button while it
//   has the focus) are off, so Enter in a box completes a form only where the form says so.
//   Enter on a focused button presses that button, except in a form that sees Enter first
//   (FormSeesEnterFirst): there the form's own Enter (check the boxes, then OK) comes first.
// - Esc that no control of a form takes for itself presses the cancel button the form names
//   (MakeCancel), so that Esc cancels as that button does; other forms keep Qt's Esc (reject).
// - An open cell edit of a grid is committed before a button, tool or menu of its window acts
//   (a click or a shortcut), as leaving the cell would commit it.
// - After a message box, the focus is back where it was: the box's owner window has the
//   keyboard again (also where no window manager hands it back), and when the widget that had
//   the focus is gone (a cell editor closed meanwhile), its grid takes it, so Enter after the
//   box does what it did before it.
// Qt's own standard dialogs (message, input, file, colour, print preview) keep their keys.

class QObject;
class QPushButton;
class QWidget;

namespace plenova::dialogs {

// Installs the keys for the application: once, later calls return the same object.
QObject* InstallFormKeys();

// `button` is the default button of its form: Enter in the form presses it.
void MakeDefault(QPushButton* button);

// `button` is the cancel button of its form: Esc in the form presses it.
void MakeCancel(QPushButton* button);

// `form` sees Enter first wherever its focus is, a focused button included: the form's own key
// handler takes it; only an Enter the handler leaves (ignores) goes on to the focused button.
void FormSeesEnterFirst(QWidget* form);

}  // namespace plenova::dialogs
