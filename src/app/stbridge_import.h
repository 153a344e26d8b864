#pragma once
// The ST-Bridge import in the program: the tool "Import_STB" (the import dialog in ST-Bridge
// mode, then the import), the entry for a file named on the command line or dropped on the
// window, and the start-up load of the import settings.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

// Registers the ST-Bridge import in the shell's areas and its command. The import's state (the
// settings, the category list) stays with the shell for the whole run.
void InstallStbridgeImport(shell::Shell& shell);

}  // namespace plenova::app
