#pragma once
// The ST-Bridge import in the program: the tool "Import_STB" (a file choice, then the import)
// and the entry for a file named on the command line or dropped on the window.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

// Fills the shell's and the dispatcher's ST-Bridge hooks. The import's state (the last file
// and folder, the category list) stays with the hooks for the whole run.
void InstallStbridgeImport(shell::Shell& shell);

}  // namespace plenova::app
