#pragma once
// The object property commands in the program: the property command, the relative level shift
// and the draw-order commands behind their tools, with the property dialogs of the front end.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

void InstallPropertyCommands(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
