#include "app/structural_import.h"

#include <filesystem>
#include <memory>

#include "shell/shell.h"
#include "dialogs/import_dialog.h"
#include "document/file_helpers.h"
#include "import/members/import_settings.h"
#include "import/members/member_builder.h"
#include "import/structural/driver.h"
#include "platform/qt/qt_canvas.h"

namespace plenova::app {

namespace {

namespace structural = import::structural;
namespace members = import::members;

struct StructuralState {
    structural::StructuralImport imp;
    members::ImportSettings settings;
};

bool RunImport(shell::Shell& shell, StructuralState& state, const std::string& path) {
    structural::StructuralImportHost host;
    host.ui = &shell.ui;
    host.appTitle = shell.files.appTitle;
    host.newDocument = [&shell] {
        int16_t cancel = 0;
        shell.files.Menu_File("New", cancel);
        return cancel != -1;
    };
    const members::ImportSettings& settings = state.settings;
    host.buildObjects = [&shell, &settings](const members::MemTables& tables) {
        members::MemTables built = tables;
        members::MemBuildSettings build;
        build.Style = settings.Style;
        build.Font = settings.Font;
        // Grid-line names are measured as a screen draws them.
        platform::QtCanvas measure(16, 16, 96);
        members::Mem_BuildObjects(shell.doc, built, build, measure, &shell.ui);
    };
    // The common-file folder of the settings, else the installed one.
    std::string lists = state.settings.ImpListDir;
    if (!document::Folder_Exists(lists)) lists = shell.paths.structuralListsDir().string();
    if (document::Folder_Exists(lists)) host.listDir = lists;
    host.runFolder = shell.run ? shell.run->path().string() : shell.paths.folders().cache.string();
    const bool done = structural::Zenbo_Import(state.imp, host, path) != 0;
    shell.requestRepaint();
    return done;
}

}  // namespace

void ExecImportDialog(dialogs::ImportDialog& dialog) {
    dialog.exec();
}

void InstallStructuralImport(shell::Shell& shell, ImportDialogRunner run) {
    auto state = std::make_shared<StructuralState>();
    shell.hooks.Zenbo_Import = [state](shell::Shell& s, const std::string& path) {
        members::Imp_SettingsLoad(state->settings, s.paths.folders().config);
        return RunImport(s, *state, path);
    };
    shell.dispatcher.hooks.Zenbo_ImportDlg = [&shell, state, run] {
        dialogs::ImportDialog::Setup setup;
        setup.FileFlg = 0;
        setup.configDir = shell.paths.folders().config;
        setup.ImpDefListDir = shell.paths.structuralListsDir().string();
        setup.programDir = shell.DataDir();
        int16_t ok = 0;
        {
            dialogs::ImportDialog dialog(state->settings, shell.ui, setup);
            run(dialog);
            ok = dialog.Ok;
            if (ok == -1) state->imp.ColAngleInpFile = dialog.ColAngleInpFile;
        }
        if (ok != -1 || state->settings.ImpRecentFiles.empty()) return false;
        return RunImport(shell, *state, state->settings.ImpRecentFiles.front());
    };
}

}  // namespace plenova::app
