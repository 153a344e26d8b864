#pragma once
// The ST-Bridge import in the program: the tool "Import_STB" (the import dialog in ST-Bridge
// mode, then the import), the entry for a file named on the command line or dropped on the
// window, and the start-up load of the import settings.

#include <memory>

namespace plenova::import::members {
struct ImportSettings;
}

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

// Registers the ST-Bridge import in the shell's areas and its command. The import's state (the
// category list) stays with the shell for the whole run. `settings` are the run's import
// settings, which the structural import shares: the start-up load fills them, the import
// dialog reloads and saves them, and a file named on the command line or dropped is imported
// with them as they stand.
void InstallStbridgeImport(shell::Shell& shell,
                           std::shared_ptr<import::members::ImportSettings> settings);

}  // namespace plenova::app
