#include "app/stbridge_import.h"

#include <memory>

#include "app/import_host.h"
#include "import/stbridge/stb_import.h"
#include "shell/view_commands.h"

namespace plenova::app {

namespace {

namespace stbridge = import::stbridge;
namespace members = import::members;

struct StbState {
    stbridge::StbSession session;
    members::ImportSettings settings;
};

stbridge::StbImportHost MakeHost(shell::Shell& shell, const members::ImportSettings& settings) {
    stbridge::StbImportHost host;
    FillImportHost(host, shell, settings);
    return host;
}

}  // namespace

void InstallStbridgeImport(shell::Shell& shell, ImportDialogRunner run) {
    auto state = std::make_shared<StbState>();
    shell.hooks.Imp_SettingsLoad = [state](shell::Shell& s) {
        members::Imp_SettingsLoad(state->settings, s.paths.folders().config);
    };
    shell.hooks.Stb_Import = [state](shell::Shell& s, const std::string& path) {
        members::Imp_SettingsLoad(state->settings, s.paths.folders().config);
        stbridge::StbImportHost host = MakeHost(s, state->settings);
        const bool done = stbridge::Stb_Import(state->session, host, path) != 0;
        s.requestRepaint();
        return done;
    };
    auto importDialog = [&shell, state, run] {
        int16_t ok = 0;
        {
            dialogs::ImportDialog dialog(state->settings, shell.ui, ImportDialogSetup(shell, 1));
            run(dialog);
            ok = dialog.Ok;
        }
        if (ok != -1) return false;  // cancelled: the document stays
        stbridge::StbImportHost host = MakeHost(shell, state->settings);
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
