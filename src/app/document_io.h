#pragma once
// Reading and writing document files for the shell: the hooks through which opening, saving
// and backups reach the document file reader and writer.

namespace plenova::app {

class Shell;

// Sets shell.hooks.DataFile_Read and DataFile_Write.
void InstallDocumentFileHooks(Shell& shell);

}  // namespace plenova::app
