#pragma once
// The level tools in the program: the display levels window, the level list editor, show and
// hide by name, the vertical copy and the hidden objects.

#include <memory>

#include "shell/property_commands.h"

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// Registers the level commands; the window keeps the dialogs behind them.
std::unique_ptr<shell::LevelDialogs> InstallLevelCommands(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
