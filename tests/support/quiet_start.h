#pragma once
// A main window's start-up without its dialogs: the start dialog answers "nothing chosen" and
// the backup choice "do not save", as for a window a test drives itself.

#include "app/main_window.h"

namespace plenova::testing {

struct QuietStart : app::MainWindowPorts {
    shell::StartDialogResult showStartDialog(QWidget*, platform::Ui&,
                                             const shell::StartDialogRequest&) override {
        return {};
    }
    bool showBackupChoice(QWidget*) override { return false; }
};

}  // namespace plenova::testing
