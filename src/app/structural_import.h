#pragma once
// The structural-calculation import in the program: the tool "Import_RQJ" (the import dialog in
// folder mode, then the import) and the start-up entry for an input named on the command line.

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

// Registers the structural import in the shell's areas and its command. The import's tables and
// settings stay with the shell from one import to the next.
void InstallStructuralImport(shell::Shell& shell);

}  // namespace plenova::app
