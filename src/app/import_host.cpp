#include "app/import_host.h"

#include "import/members/member_builder.h"
#include "platform/qt/qt_canvas.h"

namespace plenova::app {

namespace members = import::members;

void ShellImportTarget::busyPointer(bool on) {
    if (shell_.host) shell_.host->setBusyCursor(on);
}

bool ShellImportTarget::newDocument() {
    int16_t cancel = 0;
    shell_.files.Menu_File("New", cancel);
    return cancel != -1;
}

void ShellImportTarget::buildObjects(const members::MemTables& tables) {
    members::MemTables built = tables;
    members::MemBuildSettings build;
    build.Style = settings_.Style;
    build.Font = settings_.Font;
    // The input defaults: the arrow size of every member figure and the frame colour of the
    // grid-line names.
    const auto& defaults = shell_.ws.input.InpSettei;
    build.ArrowSize = defaults.YaSize;
    build.FillColor = defaults.PaintCr;
    platform::QtCanvas measure(16, 16, 96);  // grid-line names measured as a screen draws them
    members::Mem_BuildObjects(shell_.doc, built, build, measure, &shell_.ui);
}

std::string ImportRunFolder(const shell::Shell& shell) {
    return shell.run ? shell.run->path().string() : shell.paths.folders().cache.string();
}

dialogs::ImportDialog::Setup ImportDialogSetup(shell::Shell& shell, uint8_t fileFlg) {
    dialogs::ImportDialog::Setup setup;
    setup.FileFlg = fileFlg;
    setup.configDir = shell.paths.folders().config;
    setup.ImpDefListDir = shell.paths.structuralListsDir().string();
    setup.programDir = shell.DataDir();
    return setup;
}

}  // namespace plenova::app
