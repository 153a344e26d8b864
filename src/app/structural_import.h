#pragma once
// The structural-calculation import in the program: the tool "Import_RQJ" (the import dialog in
// folder mode, then the import) and the start-up entry for an input named on the command line.

#include <memory>

namespace plenova::import::members {
struct ImportSettings;
}

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

// Registers the structural import in the shell's areas and its command. The import's tables
// stay with the shell from one import to the next; `settings` are the run's import settings,
// shared with the ST-Bridge import (loaded at start-up, reloaded and saved by the import dialog;
// an input named on the command line is imported with them as they stand).
void InstallStructuralImport(shell::Shell& shell,
                             std::shared_ptr<import::members::ImportSettings> settings);

}  // namespace plenova::app
