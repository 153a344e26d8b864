#pragma once
// What the structural-calculation import and the ST-Bridge import take from the program alike:
// the message boxes' owner and title, the shell's "New", the builder of the hand-off tables'
// objects, the folder of the hand-off file and the import dialog's setup.

#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/import_dialog.h"
#include "import/members/import_settings.h"
#include "shell/shell.h"

namespace plenova::import::members {
struct MemTables;
}

namespace plenova::app {

// The shell's "New": false when the user cancelled it (or it was refused).
std::function<bool()> ImportNewDocument(shell::Shell& shell);
// Builds the hand-off tables' objects in the shell's document with the settings' style and
// font; grid-line names are measured as a screen draws them.
std::function<void(const import::members::MemTables&)> ImportObjectBuilder(
    shell::Shell& shell, const import::members::ImportSettings& settings);
// Where the hand-off file is written: the run folder, else the cache folder.
std::string ImportRunFolder(const shell::Shell& shell);
// The import dialog's setup: `fileFlg` 0 folder mode, 1 ST-Bridge mode.
dialogs::ImportDialog::Setup ImportDialogSetup(shell::Shell& shell, uint8_t fileFlg);

// Fills the fields both imports' hosts have.
template <class Host>
void FillImportHost(Host& host, shell::Shell& shell,
                    const import::members::ImportSettings& settings) {
    host.ui = &shell.ui;
    host.appTitle = shell.files.appTitle;
    host.newDocument = ImportNewDocument(shell);
    host.buildObjects = ImportObjectBuilder(shell, settings);
    host.runFolder = ImportRunFolder(shell);
}

}  // namespace plenova::app
