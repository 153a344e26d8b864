#pragma once
// The structural-calculation import in the program: the tool "Import_RQJ" (a folder choice,
// then the import) and the start-up entry for an input named on the command line.

namespace plenova::app {

class Shell;

// Fills the shell's and the dispatcher's import hooks. The import's tables stay with the hooks
// from one import to the next.
void InstallStructuralImport(Shell& shell);

}  // namespace plenova::app
