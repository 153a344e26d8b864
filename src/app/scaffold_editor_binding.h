#pragma once
// The scaffold editor in the program: the elevation editor opened by the scaffold tool, by a
// double click on a single selected scaffold and by the tool "SetAshibaEL"; the frame width
// and pitch command ("SetAshibaWL") and the lift command ("SetAshibaDansu") of the selected
// scaffolds or of the scaffold input template.

class QWidget;

namespace plenova::document {
struct AshibaData;
}
namespace plenova::dialogs {
struct ColourPalette;
}
namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;

// Opens the elevation editor on `scaffold` (a copy the caller writes back on OK) with the tool
// bar's width and pitch lists, the page's names and the run's undo folder; true after OK.
// `palette`: the colour pickers' palette (null: the standard one). The editor opens beside the
// cursor when `besideCursor` is set (a new scaffold), else centred on its owner.
bool ShowScaffoldEditor(shell::Shell& shell, QWidget* owner, document::AshibaData& scaffold,
                        dialogs::ColourPalette* palette = nullptr, bool besideCursor = false);

// Fills the creation tools' editor port and the shell's scaffold hooks (install after the
// plan input binding is made).
void InstallScaffoldEditor(shell::Shell& shell, MainWindow& window);

}  // namespace plenova::app
