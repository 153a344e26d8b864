#include "app/stbridge_import.h"

#include <memory>

#include "shell/shell.h"
#include "import/members/member_builder.h"
#include "import/stbridge/stb_import.h"
#include "platform/qt/qt_canvas.h"

namespace plenova::app {

namespace {

namespace stbridge = import::stbridge;
namespace members = import::members;

struct StbState {
    stbridge::StbSession session;
    std::string StbLastFile;
    std::string StbLastFolder;
};

bool RunImport(shell::Shell& shell, StbState& state, const std::string& path) {
    stbridge::StbImportHost host;
    host.ui = &shell.ui;
    host.appTitle = shell.files.appTitle;
    host.newDocument = [&shell] {
        int16_t cancel = 0;
        shell.files.Menu_File("New", cancel);
        return cancel != -1;
    };
    host.buildObjects = [&shell](const members::MemTables& tables) {
        members::MemTables built = tables;
        platform::QtCanvas measure(16, 16, 96);  // grid-line names measured as a screen draws them
        members::Mem_BuildObjects(shell.doc, built, members::MemBuildSettings{}, measure,
                                  &shell.ui);
    };
    host.runFolder = shell.run ? shell.run->path().string() : shell.paths.folders().cache.string();
    const bool done = stbridge::Stb_Import(state.session, host, path) != 0;
    shell.requestRepaint();
    return done;
}

}  // namespace

void InstallStbridgeImport(shell::Shell& shell) {
    auto state = std::make_shared<StbState>();
    shell.hooks.Stb_Import = [state](shell::Shell& s, const std::string& path) {
        return RunImport(s, *state, path);
    };
    shell.dispatcher.hooks.Stb_ImportMenu = [&shell, state] {
        if (state->StbLastFolder.empty()) state->StbLastFolder = shell.DataDir();
        stbridge::Stb_FileOpenDlg(shell.ui, state->StbLastFile, state->StbLastFolder);
        if (state->StbLastFile.empty()) return false;  // cancelled: the document stays
        return RunImport(shell, *state, state->StbLastFile);
    };
}

}  // namespace plenova::app
