#include "app/levels_binding.h"

#include <memory>

#include "app/main_window.h"
#include "dialogs/levels/dlg_level_list.h"
#include "platform/qt/qt_clipboard.h"
#include "shell/shell.h"

namespace plenova::app {

namespace {

struct LevelState {
    platform::QtClipboard clipboard;
    int32_t listWidth = 0, listHeight = 0;  // the level list's last size, for the run
};

}  // namespace

void InstallLevelCommands(shell::Shell& shell, MainWindow& window) {
    auto state = std::make_shared<LevelState>();
    shell::DispatchHooks& hooks = shell.dispatcher.hooks;
    hooks.ListLevel = [&shell, &window, state] {
        dialogs::DlgLevelList dialog(shell.ws, shell.undo, shell.ui, state->clipboard, &window);
        dialog.meWidth = state->listWidth;
        dialog.meHeight = state->listHeight;
        dialog.exec();
        state->listWidth = dialog.meWidth;
        state->listHeight = dialog.meHeight;
        if (dialog.Ok == -1) shell.requestRepaint();
    };
}

}  // namespace plenova::app
