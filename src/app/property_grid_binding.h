#pragma once
// The object property grid and the property category editor in the program: the tools
// "ObjPropertySet" (the grid, with its search conditions kept for the run) and "ListObjProp"
// (the category editor, whose confirmed lists are written to the category file at once).

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

void InstallPropertyGridCommands(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
