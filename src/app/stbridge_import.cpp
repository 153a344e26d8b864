#include "app/stbridge_import.h"

#include <memory>

#include "shell/shell.h"
#include "dialogs/import_dialog.h"
#include "import/members/import_settings.h"
#include "import/members/member_builder.h"
#include "import/stbridge/stb_import.h"
#include "platform/qt/qt_canvas.h"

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
    host.ui = &shell.ui;
    host.appTitle = shell.files.appTitle;
    host.newDocument = [&shell] {
        int16_t cancel = 0;
        shell.files.Menu_File("New", cancel);
        return cancel != -1;
    };
    host.buildObjects = [&shell, &settings](const members::MemTables& tables) {
        members::MemTables built = tables;
        members::MemBuildSettings build;
        build.Style = settings.Style;
        build.Font = settings.Font;
        platform::QtCanvas measure(16, 16, 96);  // grid-line names measured as a screen draws them
        members::Mem_BuildObjects(shell.doc, built, build, measure, &shell.ui);
    };
    host.runFolder = shell.run ? shell.run->path().string() : shell.paths.folders().cache.string();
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
    shell.dispatcher.hooks.Stb_ImportMenu = [&shell, state, run] {
        dialogs::ImportDialog::Setup setup;
        setup.FileFlg = 1;
        setup.configDir = shell.paths.folders().config;
        setup.ImpDefListDir = shell.paths.structuralListsDir().string();
        setup.programDir = shell.DataDir();
        int16_t ok = 0;
        {
            dialogs::ImportDialog dialog(state->settings, shell.ui, setup);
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
}

}  // namespace plenova::app
