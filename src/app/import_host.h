#pragma once
// What the structural-calculation import and the ST-Bridge import take from the program alike:
// the message boxes' owner and title, the shell's document as their target ("New" and the
// builder of the hand-off tables' objects), the folder of the hand-off file and the import
// dialog's setup.

#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/import_dialog.h"
#include "import/members/import_settings.h"
#include "import/members/import_target.h"
#include "platform/qt/qt_canvas.h"
#include "shell/shell.h"

namespace plenova::app {

// The shell's document as both imports' target: "New" through the file commands (false when
// the user cancelled it or it was refused), and the hand-off tables' objects built with the
// settings' style and the input defaults, grid-line names measured on the plan surface at 100 %.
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

// The surface the grid-line names of an import are measured on (in plan millimetres): the plan
// surface of the workspace showing the current page's whole extent at 100 %.
std::unique_ptr<platform::QtCanvas> PlanSurfaceAtZoom100(const plan::Workspace& ws);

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
