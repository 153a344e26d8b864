#pragma once
// The level tools in the program: the level list editor behind the tool "ListLevel".

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

void InstallLevelCommands(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
