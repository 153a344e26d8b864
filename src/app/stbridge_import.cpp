#include "app/stbridge_import.h"

#include <memory>
#include <utility>

#include "app/import_host.h"
#include "app/property_binding.h"
#include "import/stbridge/stb_import.h"
#include "shell/shell.h"
#include "shell/view_commands.h"

namespace plenova::app {

namespace {

namespace stbridge = import::stbridge;
namespace members = import::members;

// The import's session and settings for the run, and the shell's entries to it.
class StbState final : public shell::StbridgeImportArea {
  public:
    StbState(shell::Shell& shell, std::shared_ptr<members::ImportSettings> s)
        : settingsOfRun(std::move(s)),
          settings(*settingsOfRun),
          target(shell, settings),
          shell_(shell) {}

    void Imp_SettingsLoad() override {
        members::Imp_SettingsLoad(settings, shell_.paths.folders().config, &shell_.ui);
    }
    // A file named on the command line or dropped: imported with the settings held since the
    // start-up load (or the import dialog's last OK), not read again from the file.
    bool Stb_Import(const std::string& path) override {
        stbridge::StbImportHost host;
        FillImportHost(host, shell_, target);
        const bool done = stbridge::Stb_Import(session, host, path) != 0;
        shell_.requestRepaint();
        return done;
    }

    stbridge::StbSession session;
    std::shared_ptr<members::ImportSettings> settingsOfRun;
    members::ImportSettings& settings;
    ShellImportTarget target;

  private:
    shell::Shell& shell_;
};

}  // namespace

void InstallStbridgeImport(shell::Shell& shell, std::shared_ptr<members::ImportSettings> settings) {
    auto state = std::make_shared<StbState>(shell, std::move(settings));
    shell.areas.registerStbridgeImport(shell.areas.adopt(state));
    auto importDialog = [&shell, state] {
        int16_t ok = 0;
        {
            dialogs::ImportDialog dialog(state->settings, shell.ui, ImportDialogSetup(shell, 1));
            dialog.colours = ToolBarPalette(shell);
            dialog.exec();
            ok = dialog.Ok;
        }
        if (ok != -1) return false;  // cancelled: the document stays
        stbridge::StbImportHost host;
        FillImportHost(host, shell, state->target);
        const bool done =
            stbridge::Stb_ImportMenu(state->session, host, state->settings.StbLastFile) != 0;
        shell.requestRepaint();
        return done;
    };
    // An import that built a document fits the page to it.
    shell.dispatcher.commands.add({"Import_STB",
                                   {shell::Exact({"Import_STB"})},
                                   [&shell, importDialog](const std::string&) {
                                       if (importDialog()) shell::GLFit100(shell, 1, 0);
                                   },
                                   true});
}

}  // namespace plenova::app
