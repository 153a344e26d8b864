#pragma once
// The scaffold editor in the program: the elevation editor opened by the scaffold tool, by a
// double click on a single selected scaffold and by the tool "SetAshibaEL"; the frame width
// and pitch command ("SetAshibaWL") and the lift command ("SetAshibaDansu") of the selected
// scaffolds or of the scaffold input template.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// Fills the creation tools' editor port and the shell's scaffold hooks (install after the
// plan input binding is made).
void InstallScaffoldEditor(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
