#pragma once
// The window's side of the page, view and background commands: the page-name, page copy, page
// list and picture-copy dialogs, the picture file dialog and the clipboard, the slide show's
// timer and the controls it switches off, and the plan's own view commands ahead of the 3D
// view's.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// Installed after the 3D view binding (the plan's view commands go first).
void InstallPageView(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
