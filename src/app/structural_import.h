#pragma once
// The structural-calculation import in the program: the tool "Import_RQJ" (a folder choice,
// then the import) and the start-up entry for an input named on the command line.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

// Fills the shell's and the dispatcher's import hooks. The import's tables stay with the hooks
// from one import to the next.
void InstallStructuralImport(shell::Shell& shell);

}  // namespace plenova::app
