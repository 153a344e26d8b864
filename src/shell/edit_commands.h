#pragma once
// The edit, undo and help commands of the main window: cut, copy, paste and delete on the
// selection, arming a drag that moves or copies the selection, undo and redo with the switch to
// the page they restored, and the help commands (the tutorial manual opened with the desktop's
// default viewer, the About and support boxes).
//
// Copying into the clip buffer and pasting from it belong to the plan input (`Edit_Copy`,
// `Edit_Paste`) and are reached through hooks, as are the boxes and the desktop. No Qt here;
// the main window gives the desktop opener.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "document/undo.h"
#include "plan/workspace.h"
#include "platform/ui.h"

namespace plenova::shell {

inline constexpr const char* kShellFailedMessage = "ｱﾌﾟﾘｹ-ｼｮﾝのShellを実行できません";

struct EditHooks {
    // The plan input's copy of the selection into the clip buffer and the clip file.
    std::function<void()> Edit_Copy;
    // The plan input's paste command (called with 1).
    std::function<void(int16_t)> Edit_Paste;
    // Arms the next mouse drag on the selection: `EditMode` = "Select", `EditMode2` = "Move" or
    // "Copy", `DragSw` = -1 (the plan input's state).
    std::function<void(const std::string& editMode2)> armSelectionDrag;
    // Selects the page tab at a tab position.
    std::function<void(int16_t tab)> selectPageTab;
    // What a restore asks of the window beyond the repaint (reload the background picture,
    // re-zoom, close the page-properties window).
    std::function<void(const document::UndoRestore&)> afterRestore;
    // A full repaint (`RefreshFlg` = -1 already set).
    std::function<void()> repaint;
    std::function<void()> showAbout;    // frmAbout
    std::function<void()> showSupport;  // frmSupport
    // Opens a file with the desktop's default program; false when that failed. The main window
    // gives the desktop's own viewer; empty, every opening fails.
    std::function<bool(const std::string& path)> openWithDesktop;
};

class EditCommands {
  public:
    EditCommands(plan::Workspace& ws, platform::Ui& ui, document::UndoHistory& undo,
                 std::filesystem::path manualFile);

    EditHooks hooks;

    // "Cut", "Copy", "Paste" or "Delete".
    void Menu_Edit(std::string_view name);
    // On the selection: 1 arms moving it, 2 arms copying it, 3 deletes it (one undo snapshot
    // "AllObject_1"). Nothing with an empty selection.
    void SelObj_IdoCopyDel(int16_t n);
    // "Undo" or "Redo": restores a snapshot, shows its page and repaints. False when there was
    // nothing to restore.
    bool Menu_UndoRedo(std::string_view name);
    // "Help", "About" or "HelpSuport".
    void Menu_Help(std::string_view name);

    // Opens the file with the desktop's default program; a failure shows
    // "ｱﾌﾟﾘｹ-ｼｮﾝのShellを実行できません".
    static bool Shell_OpenFile(platform::Ui& ui,
                               const std::function<bool(const std::string&)>& opener,
                               const std::string& path);

  private:
    void repaint();

    plan::Workspace& ws_;
    platform::Ui& ui_;
    document::UndoHistory& undo_;
    std::filesystem::path manualFile_;
};

}  // namespace plenova::shell
