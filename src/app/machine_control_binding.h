#pragma once
// The machine control window in the program: the tool "Move_Mac" opens it in the 3D view for
// the current page; leaving the 3D view, a slide show, reading a document and a page change
// close it (a page change opens it again for the new page when that has machines). Its poses
// reach the 3D view through the view's machine scene.

namespace plenova::dialogs {
class MachineControlWindow;
}

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// Registers "Move_Mac" and the window's side of leaving the 3D view, of page changes and of
// another document.
void InstallMachineControl(shell::Shell& shell, MainWindow& window);

// The open machine control window, or nullptr.
dialogs::MachineControlWindow* OpenMachineControl(MainWindow& window);

}  // namespace plenova::app
