#pragma once
// The object property commands in the program: the property command, the relative level shift
// and the draw-order commands behind their tools, with the property dialogs of the front end.

#include <memory>

#include "dialogs/crane_part_dialog.h"
#include "dialogs/properties/colour_picker.h"
#include "shell/property_commands.h"

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// Registers the property commands; the window keeps the dialogs behind them (the caption of
// the "Level" tool follows the selection through them).
std::unique_ptr<shell::PropertyDialogs> InstallPropertyCommands(shell::Shell& shell,
                                                                MainWindow& window);

// A palette for the colour pickers that lives in the tool bar: every picker that opens offers
// the tool bar's palette tools and its other colour ("Color99"), and an other colour chosen in
// a picker becomes the tool bar's, so every dialog offers it next time.
dialogs::ColourPalette ToolBarPalette(shell::Shell& shell);

// The lists a crane part dialog offers for a machine of `kind` and `model`: the boom lengths of
// that model (a tower crane's jib lengths, the boom list of the other cranes) and the tool bar's
// jib and outrigger lists.
dialogs::CranePartLists CranePartListsFor(shell::Shell& shell, int kind, int model);

}  // namespace plenova::app
