#pragma once
// The edit, undo and help commands of the main window: cut, copy, paste and delete on the
// selection, arming a drag that moves or copies the selection, undo and redo with the switch to
// the page they restored, and the help commands (the tutorial manual opened with the desktop's
// default viewer, the About and support boxes).
//
// Copying into the clip buffer and pasting from it belong to the plan input (`Edit_Copy`,
// `Edit_Paste`): its binding gives them as a ClipEdits. The boxes and the desktop are the
// window's, reached through EditWindow. No Qt here.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "document/undo.h"
#include "plan/workspace.h"
#include "platform/ui.h"

namespace plenova::shell {

inline constexpr const char* kShellFailedMessage = "ｱﾌﾟﾘｹ-ｼｮﾝのShellを実行できません";

// What the edit commands ask of the main window.
class EditWindow {
  public:
    virtual ~EditWindow() = default;
    // A full repaint (`RefreshFlg` = -1 already set).
    virtual void repaint() = 0;
    // Selects the page tab at a tab position.
    virtual void selectPageTab(int16_t tab) = 0;
    // What a restore asks of the window beyond the repaint (reload the background picture,
    // re-zoom, close the page-properties window); `pageChanged` when it made another page
    // current (after `selectPageTab`).
    virtual void afterRestore(const document::UndoRestore& restore, bool pageChanged) = 0;
    virtual void showAbout() = 0;    // frmAbout
    virtual void showSupport() = 0;  // frmSupport
    // Opens a file with the desktop's default program; false when that failed.
    virtual bool openWithDesktop(const std::string& path) = 0;
};

// The plan input's clip buffer, which the edit commands copy into and paste from.
class ClipEdits {
  public:
    virtual ~ClipEdits() = default;
    // The selection into the clip buffer and the clip file.
    virtual void Edit_Copy() = 0;
    // The plan input's paste command (called with 1).
    virtual void Edit_Paste(int16_t flag) = 0;
};

class EditCommands {
  public:
    EditCommands(plan::Workspace& ws, platform::Ui& ui, document::UndoHistory& undo,
                 std::filesystem::path manualFile, EditWindow& window);

    // The plan input's clip buffer, set by its binding; without one, copying and pasting do
    // nothing.
    ClipEdits* clip = nullptr;

    // "Cut", "Copy", "Paste" or "Delete".
    void Menu_Edit(std::string_view name);
    // On the selection: 1 arms moving it, 2 arms copying it (the plan input's next drag on the
    // selection: `EditMode` "Select", `EditMode2` "Move" or "Copy", `DragSw` -1, from the mouse
    // point), 3 deletes it (one undo snapshot "AllObject_1"). Nothing with an empty selection.
    void SelObj_IdoCopyDel(int16_t n);
    // "Undo" or "Redo": restores a snapshot, shows its page and repaints. False when there was
    // nothing to restore.
    bool Menu_UndoRedo(std::string_view name);
    // "Help", "About" or "HelpSuport".
    void Menu_Help(std::string_view name);

    // Opens the file with the desktop's default program; a failure shows
    // "ｱﾌﾟﾘｹ-ｼｮﾝのShellを実行できません".
    static bool Shell_OpenFile(platform::Ui& ui, EditWindow& window, const std::string& path);

  private:
    void repaint();

    plan::Workspace& ws_;
    platform::Ui& ui_;
    document::UndoHistory& undo_;
    std::filesystem::path manualFile_;
    EditWindow& window_;
};

}  // namespace plenova::shell
