#pragma once
// What the structural-calculation import and the ST-Bridge import take from the program alike:
// the message boxes' owner and title, the shell's document as their target ("New" and the
// builder of the hand-off tables' objects), the folder of the hand-off file and the import
// dialog's setup.

#include <cstdint>
#include <string>

#include "dialogs/import_dialog.h"
#include "import/members/import_settings.h"
#include "import/members/import_target.h"
#include "shell/shell.h"

namespace plenova::app {

// The shell's document as both imports' target: "New" through the file commands (false when
// the user cancelled it or it was refused), and the hand-off tables' objects built with the
// settings' style and font, grid-line names measured as a screen draws them.
class ShellImportTarget final : public import::members::ImportTarget {
  public:
    ShellImportTarget(shell::Shell& shell, const import::members::ImportSettings& settings)
        : shell_(shell), settings_(settings) {}
    bool newDocument() override;
    void buildObjects(const import::members::MemTables& tables) override;
    // The main window's busy pointer.
    void busyPointer(bool on) override;

  private:
    shell::Shell& shell_;
    const import::members::ImportSettings& settings_;
};

// Where the hand-off file is written: the run folder, else the cache folder.
std::string ImportRunFolder(const shell::Shell& shell);
// The import dialog's setup: `fileFlg` 0 folder mode, 1 ST-Bridge mode.
dialogs::ImportDialog::Setup ImportDialogSetup(shell::Shell& shell, uint8_t fileFlg);

// Fills the fields both imports' hosts have; `target` outlives the import.
template <class Host>
void FillImportHost(Host& host, shell::Shell& shell, ShellImportTarget& target) {
    host.ui = &shell.ui;
    host.appTitle = shell.files.appTitle;
    host.target = &target;
    host.runFolder = ImportRunFolder(shell);
}

}  // namespace plenova::app
