#include "app/structural_import.h"

#include <memory>
#include <utility>

#include "app/import_host.h"
#include "app/property_binding.h"
#include "import/structural/driver.h"
#include "shell/shell.h"
#include "shell/view_commands.h"

namespace plenova::app {

namespace {

namespace structural = import::structural;
namespace members = import::members;

struct StructuralState;
bool RunImport(shell::Shell& shell, StructuralState& state, const std::string& path);

// The import's tables and settings for the run, and the shell's entry to it.
struct StructuralState final : public shell::StructuralImportArea {
    StructuralState(shell::Shell& s, std::shared_ptr<members::ImportSettings> run)
        : shell(s), settingsOfRun(std::move(run)), settings(*settingsOfRun) {}
    // An input named on the command line: imported with the settings held since the start-up
    // load (or the import dialog's last OK), not read again from the file.
    bool Zenbo_Import(const std::string& path) override { return RunImport(shell, *this, path); }

    shell::Shell& shell;
    structural::StructuralImport imp;
    std::shared_ptr<members::ImportSettings> settingsOfRun;
    members::ImportSettings& settings;
    ShellImportTarget target{shell, settings};
};

bool RunImport(shell::Shell& shell, StructuralState& state, const std::string& path) {
    structural::StructuralImportHost host;
    FillImportHost(host, shell, state.target);
    // The common-file folder of the settings as it is: each catalogue file it does not hold, in
    // a folder that is missing as in one that is empty, shows its open error and is left out;
    // an empty setting reads no catalogue. (The import dialog has already put the installed
    // folder in place of one that does not exist.)
    host.listDir = state.settings.ImpListDir;
    const bool done = structural::Zenbo_Import(state.imp, host, path) != 0;
    shell.requestRepaint();
    return done;
}

}  // namespace

void InstallStructuralImport(shell::Shell& shell,
                             std::shared_ptr<members::ImportSettings> settings) {
    auto state = std::make_shared<StructuralState>(shell, std::move(settings));
    shell.areas.registerStructuralImport(shell.areas.adopt(state));
    auto importDialog = [&shell, state] {
        int16_t ok = 0;
        {
            dialogs::ImportDialog dialog(state->settings, shell.ui, ImportDialogSetup(shell, 0));
            dialog.colours = ToolBarPalette(shell);
            dialog.exec();
            ok = dialog.Ok;
            if (ok == -1) state->imp.ColAngleInpFile = dialog.ColAngleInpFile;
        }
        if (ok != -1 || state->settings.ImpRecentFiles.empty()) return false;
        return RunImport(shell, *state, state->settings.ImpRecentFiles.front());
    };
    // An import that built a document fits the page to it.
    shell.dispatcher.commands.add({"Import_RQJ",
                                   {shell::Exact({"Import_RQJ"})},
                                   [&shell, importDialog](const std::string&) {
                                       if (importDialog()) shell::GLFit100(shell, 1, 0);
                                   },
                                   true});
}

}  // namespace plenova::app
