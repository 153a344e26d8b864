#pragma once
// The document commands of the main window: "New", "Load", "Save", "SaveAs", "Save3D" and the
// recent-file tools "Data01" … "Data10"; saving (`SaveDataFile`), the save prompt, the
// clearing for another document (`EndCheck`), the save prompt of a close request and the
// offer of a backup left by an earlier run.
//
// Documents are written through the checked document writer: a save that fails leaves the
// document marked changed, keeps its auto-backup and its path, is reported by the writer and
// refuses the close that depended on it. Documents are read into a fresh document that
// replaces the open one only when the whole file was read; only then are the undo history and
// the backup of the old document deleted and the path, the recent files and the data folder
// taken over. A failed read changes nothing.
//
// Printing, the preview, the picture export and the screen capture are the print area's
// commands (shell/print_commands.h), not these. What the commands ask of the main window goes
// through FileWindow; the parts of the program that keep something of the open document are
// told of a new one as DocumentArea. No Qt here.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/file_helpers.h"
#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "platform/worker_pool.h"
#include "shell/backup.h"
#include "shell/settings.h"

namespace plenova::document {
class UndoHistory;
struct DocFileResult;
}  // namespace plenova::document

namespace plenova::shell {

// Messages and titles of these commands.
inline constexpr const char* kConfirmTitle = "確認";
inline constexpr const char* kSavePromptText = "データが変更されております。\n保存しますか。";
inline constexpr const char* kCloseElevationFirst = "立面図画面を閉じてから、開いてください。";
inline constexpr const char* kRecoveryQuestion =
    "前回、システムが異常終了したか、セキュリティのため終了時に削除できなかったので、\n"
    "システムが自動保存したファイルが残っております。\nこれを開きますか?";
inline constexpr const char* kBackupKeepText =
    "開かれなかった自動保存ファイルは破棄されます。\n"
    "破棄したくない場合は、「名前をつけて保存」をクリックしてください。";
inline constexpr const char* kBackupKeepTitle = "自動保存ファイルの保存確認";

// The plan pages with the edited elevation sheets put back (what the elevation mode saves).
struct PlanPagesSave {
    platform::BoundedArray<document::PageData> PlanPagesSave;
    platform::BoundedArray<document::PageViewData> PlanPageViews;
    platform::BoundedArray<document::MacControlData> PlanPageMacCtl;
    int16_t PlanPageCount = 0;
    int16_t PlanCurPageNo = 0;
    // The plan's background colour (the working sheets show their own).
    std::optional<int32_t> PlanBackColor;
};

// What the document commands ask of the main window and of the elevation mode.
class FileWindow {
  public:
    virtual ~FileWindow() = default;
    // A full repaint (`RefreshFlg` = -1 already set).
    virtual void repaint() = 0;
    // The window caption changed.
    virtual void setCaption(const std::string& caption) = 0;
    // The label "保存中..." with the progress bar (caption "" hides them), the bar at page
    // `page` (1-based) of `count`, and the busy pointer.
    virtual void showSaving(const std::string& caption) = 0;
    virtual void showSaveProgress(int page, int count) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // Enables or disables the plan surface while the open dialog is shown.
    virtual void setPlanEnabled(bool enabled) = 0;
    // The document open dialog (`Dlg_StartFile`): the chosen path, nullopt when cancelled.
    // `fallback` is the Ui's open dialog for it (the document filter, the data folder).
    virtual std::optional<std::string> Dlg_StartFile(platform::Ui& ui,
                                                     const platform::FileDialogRequest& fallback) = 0;
    // The backup choice (`Dlg_BackupKakunin`): -1 "名前をつけて保存...", 0 "破棄". By default
    // a Yes/No box with the dialog's texts.
    virtual int16_t Dlg_BackupKakunin(platform::Ui& ui);
    // The elevation mode's `Set_Ritsumen` "SAVE": the plan pages with the edited sheets put
    // back. Without them nothing is written in the elevation mode: the working sheets are not
    // the document.
    virtual std::optional<PlanPagesSave> Set_Ritsumen_Save() = 0;
    // Every tool's enabled and checked state recomputed from the program's state
    // (`Set_ActbarTools`), for a command that changes it without the repaint that would.
    virtual void refreshTools() = 0;
    // The plan as the user sees it (its bands laid out), width and height in pixels; 0 × 0
    // while there is no window.
    virtual std::pair<double, double> planSize() = 0;
};

// A part of the program that keeps something made from the open document besides the document
// itself: the 3D view (texture caches of the billboard pictures, the section), the machine
// control window, the level lists' search text. Each registers once
// (FileCommands::addDocumentArea) and is told when another document takes over, the area
// registered last first: it may still draw with what an earlier one keeps (the machine control
// window with the 3D view's textures), so it lets go first. An area acts on the events that
// concern what it keeps; the others pass by doing nothing.
class DocumentArea {
  public:
    virtual ~DocumentArea() = default;
    // Another document is about to be read (the read may still fail): what was made from the
    // old one goes (the 3D texture caches, `GL_TexCachePath` "DEL").
    virtual void beforeDocumentRead() {}
    // A document was read whole (the 3D section goes back to mode 0, `GL_ClipSet`).
    virtual void documentRead() {}
    // A new, read or recovered document is in place: the windows on the old one close (the
    // page list, `frmPage`).
    virtual void documentReplaced() {}
    // The open command ("Load") ended, whatever came of it, a cancelled dialog too (the show and
    // hide window's search text starts empty again).
    virtual void loadEnded() {}
};

class FileCommands : public BackupWriter {
  public:
    FileCommands(plan::Workspace& ws, Settings& settings, document::RecentFileMenu& mru,
                 platform::Ui& ui, platform::Clock& clock, AutoBackup& backup, FileWindow& window);

    // Registers a part of the program that is told of a new document (kept for the run).
    void addDocumentArea(std::shared_ptr<DocumentArea> area);

    platform::ToolModel* tools = nullptr;   // "Save", "Save3D", "Data01" …
    document::UndoHistory* undo = nullptr;  // cleared by EndCheck
    std::string appTitle = "Plenova";       // caption and document filter
    std::string catalogueFile;              // reloaded by the reader
    // -1 when the user cancelled the close (`Form_Unload`'s save prompt).
    int16_t UnloadCancelSw = 0;

    // The command by tool name ("New", "Load", "Save", "Save3D", "SaveAs", "Data01" …; other
    // names do nothing); cancelFlg is set -1 when "New" was refused or cancelled.
    void Menu_File(const std::string& name, int16_t& cancelFlg);
    void Menu_File(const std::string& name) {
        int16_t c = 0;
        Menu_File(name, c);
    }

    // Saves the document, asking for a name when it has none or its extension is not "ZVQ".
    // flag is set -1 when the document was written; it stays as passed when the dialog was
    // cancelled or the write failed.
    void SaveDataFile(int16_t& flag);

    enum class PromptResult { Proceed, Saved, NotSaved, Cancel };
    // The save prompt with a changed document (Proceed without asking when unchanged): Yes
    // saves (Saved, or NotSaved when the save was cancelled or failed), No gives Proceed,
    // Cancel gives Cancel.
    PromptResult SavePrompt();

    // The save prompt of a close request (`Form_Unload` step 3): false keeps the window open
    // (Cancel, or Yes with a save that was cancelled or failed; UnloadCancelSw is then -1).
    bool QueryClose();

    // Deletes the backup and this run's undo history ("END": the program ends). In the
    // elevation mode only the elevation history goes.
    void EndCheck(const std::string& flag);

    // Reads a document and takes it over (the reading steps of the commands): false, with
    // nothing changed, when it could not be read. `recent`: put it at the top of the recent
    // files. `takeDataDir`: the data folder becomes the document's folder.
    bool OpenDocument(const std::string& path, bool recent, bool takeDataDir);

    // Offers the backups earlier runs left behind (start-up without a named file). True when
    // one was opened (the start dialog is skipped).
    bool OfferBackupRecovery();

    // Writes the document (the parked plan pages in the elevation mode) to a path through the
    // checked writer; `report`: the writer shows its failures. True when written.
    bool WriteDocumentTo(const std::string& path, bool report);
    // Writes the auto-backup the same way, silently: only a failure is reported, and only when
    // `reportFailure` is set (the auto-backup reports the first of a run of failures). The
    // constructor makes this the auto-backup's writer.
    bool WriteBackupTo(const std::string& path, bool reportFailure);
    bool writeBackupFile(const std::string& path, bool report) override {
        return WriteBackupTo(path, report);
    }

    // "Plenova" or "Plenova(" + path + ")".
    std::string windowCaption() const;
    // The original path of a recovered backup's document ("" when none): the first save of the
    // recovered document proposes it.
    const std::string& recoveredOrigin() const { return recoveredOrigin_; }

    // The recent-file tools "Data01" … "Data10" from the list: caption, path (tag) and
    // visibility.
    static void ApplyRecentFileTools(const document::RecentFileMenu& mru,
                                     platform::ToolModel& tools);

  private:
    bool writeDocument(const std::string& path, platform::Ui* ui, document::DocFileResult& res);
    void newDocument(int16_t& cancelFlg);
    void loadDocument();
    void saveCommand();
    void saveAs();
    void openRecent(const std::string& name);
    bool readInto(const std::string& path);
    void afterRead();
    void putRecent(const std::string& path);
    void setSaveToolsEnabled();
    void setCaption();
    void repaint();
    void busy(bool on);
    std::string proposeSaveName() const;
    // Tells the document areas, the last registered first.
    void tellAreas(void (DocumentArea::*event)());

    plan::Workspace& ws_;
    Settings& settings_;
    document::RecentFileMenu& mru_;
    platform::Ui& ui_;
    platform::Clock& clock_;
    AutoBackup& backup_;
    FileWindow& window_;
    std::vector<std::shared_ptr<DocumentArea>> areas_;
    std::string recoveredOrigin_;
    // Threads for reading long documents, kept from one read to the next.
    platform::WorkerPool readers_;
};

}  // namespace plenova::shell
