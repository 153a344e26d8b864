#pragma once
// The object property commands in the program: the property command, the relative level shift
// and the draw-order commands behind their tools, with the property dialogs of the front end.

#include <memory>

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

}  // namespace plenova::app
