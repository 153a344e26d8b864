#include "app/structural_import.h"

#include <filesystem>
#include <memory>

#include "app/shell.h"
#include "document/file_helpers.h"
#include "import/members/member_builder.h"
#include "import/structural/driver.h"
#include "platform/qt/qt_canvas.h"

namespace plenova::app {

namespace {

namespace structural = import::structural;
namespace members = import::members;

bool RunImport(Shell& shell, structural::StructuralImport& state, const std::string& path) {
    structural::StructuralImportHost host;
    host.ui = &shell.ui;
    host.appTitle = shell.files.appTitle;
    host.newDocument = [&shell] {
        int16_t cancel = 0;
        shell.files.Menu_File("New", cancel);
        return cancel != -1;
    };
    host.buildObjects = [&shell](const members::MemTables& tables) {
        members::MemTables built = tables;
        // Grid-line names are measured as a screen draws them.
        platform::QtCanvas measure(16, 16, 96);
        members::Mem_BuildObjects(shell.doc, built, members::MemBuildSettings{}, measure,
                                  &shell.ui);
    };
    const std::filesystem::path lists = shell.paths.structuralListsDir();
    if (document::Folder_Exists(lists.string())) host.listDir = lists.string();
    host.runFolder = shell.run ? shell.run->path().string() : shell.paths.folders().cache.string();
    const bool done = structural::Zenbo_Import(state, host, path) != 0;
    shell.requestRepaint();
    return done;
}

}  // namespace

void InstallStructuralImport(Shell& shell) {
    auto state = std::make_shared<structural::StructuralImport>();
    shell.hooks.Zenbo_Import = [state](Shell& s, const std::string& path) {
        return RunImport(s, *state, path);
    };
    shell.dispatcher.hooks.Zenbo_ImportDlg = [&shell, state] {
        std::string path = structural::Zenbo_ImportDlg_Show(shell.ui, shell.DataDir());
        return !path.empty() && RunImport(shell, *state, path);
    };
}

}  // namespace plenova::app
