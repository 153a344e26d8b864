#pragma once
// The application shell's state and its decisions: start-up of the main window, the first
// document (backup recovery offer and start dialog), opening documents named on the command
// line or dropped on the window, and closing with its save prompt. No Qt here: the window is
// reached through ShellHost, the user through platform::Ui, so tests drive every path with
// fakes.
//
// The feature areas behind the shell (the plan input, the 3D view, the imports, …) register
// their interfaces in Shell::areas (shell/shell_areas.h); one that is not registered is not
// called.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/catalogue.h"
#include "document/document.h"
#include "document/file_helpers.h"
#include "document/undo.h"
#include "export/dxf/dxf_export.h"
#include "plan/workspace.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/run_folder.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "shell/backup.h"
#include "shell/command_line.h"
#include "shell/dispatcher.h"
#include "shell/edit_commands.h"
#include "shell/file_commands.h"
#include "shell/page_view_state.h"
#include "shell/settings.h"
#include "shell/shell_areas.h"
#include "shell/shell_window.h"
#include "shell/text_history.h"
#include "shell/tool_bar.h"

namespace plenova::shell {

// ---------------------------------------------------------------------------------------------
// Dialog data exchanged with the window

// The start dialog ("新しいデータ"): what the shell gives it and what it gives back.
struct StartDialogRequest {
    float GamSizeX = 0;  // page width and height in metres (shown only)
    float GamSizeY = 0;
    int32_t SetColor = 0;     // current screen colour
    int32_t CustumColor = 0;  // last custom colour
    std::vector<std::string> RecentFiles;
    std::string PictDir;
};

struct StartDialogResult {
    bool Ok = false;
    std::string Fname;  // the chosen document; empty for a new page
    int32_t SetColor = 0;
    int32_t CustumColor = 0;
    bool GamSizeSw = false;             // "最初に実寸を計測する"
    bool HaikeiSw = false;              // "背景画像を挿入する"
    std::vector<uint8_t> PictureBytes;  // the chosen background picture's file bytes
    double PictureWidth = 0;            // its natural size, in the unit of PlanSize
    double PictureHeight = 0;
    std::string PictDir;  // the picture folder after the dialog
};

// The plan surface's size in any unit (the same as the picture size above).
struct PlanSize {
    double width = 0;
    double height = 0;
};

// ---------------------------------------------------------------------------------------------
// The window

class ShellHost {
  public:
    virtual ~ShellHost() = default;
    // The plan is to be repainted in full (RefreshFlg is set): the repaint redraws the page,
    // rebuilds the tabs and refreshes the tools.
    virtual void repaint() = 0;
    // Runs a tool's command by name, as a click on the tool does.
    virtual void runCommand(const std::string& name) = 0;
    virtual StartDialogResult showStartDialog(const StartDialogRequest& request) = 0;
    // The document chooser of the "Load" command: the chosen path, nullopt when cancelled.
    virtual std::optional<std::string> showStartFileDialog(const StartDialogRequest& request) = 0;
    // The window caption changed.
    virtual void setCaption(const std::string& caption) = 0;
    // "自動保存ファイルの保存確認": true for "名前をつけて保存...", false for "破棄".
    virtual bool showBackupChoice() = 0;
    virtual PlanSize planSize() const = 0;
    virtual void setPlanEnabled(bool enabled) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // The plan's pointer becomes the eyedropper (the tool "SetMode_Spoit" was chosen); the
    // eyedropper's click, or the choice of another tool, gives the default pointer back.
    virtual void setEyedropperCursor() = 0;
    // The label of writing ("保存中..." or "バックアップ保存中...") with the progress bar beside
    // it at the plan's lower left; an empty caption hides both.
    virtual void showSaving(const std::string& caption) = 0;
    // The progress bar: page `page` (1-based) of `count` is being written.
    virtual void showSaveProgress(int page, int count) = 0;
    // The splash closes before the first dialog of the start-up shows.
    virtual void closeSplash() = 0;
    // The main window appears (the load handler shows it before the first document).
    virtual void showWindow() = 0;
    // "バージョン情報": the About box.
    virtual void showAbout() = 0;
    // "サポート": the support information box.
    virtual void showSupport() = 0;
    // Opens a file with the desktop's default program; false when that failed.
    virtual bool openWithDesktop(const std::string& path) = 0;
    // Asks the main window to close (the close request then runs as for the window's own).
    virtual void closeMainWindow() = 0;
    // The option dialog: shown with the values; true (values changed) when confirmed.
    virtual bool showOptionDialog(OptionValues& values, bool in3D) = 0;
    // The scroll pad: whether the window has one, and showing or closing it.
    // The page tabs and their scroll buttons rebuilt from the pages (the plan's repaint does it;
    // in the 3D view a page change asks for it).
    virtual void showTabs() = 0;
    virtual bool hasScrollPad() const = 0;
    virtual void showScrollPad(bool show) = 0;
    // The plan surface gets the focus.
    virtual void focusPlan() = 0;
    // The tool bar's edit box `tool` of band `band` gets the focus with its text selected.
    virtual void activateEdit(const std::string& band, const std::string& tool) = 0;
    // The rounding-angle dialog proposing `proposed`: the confirmed text, nullopt on cancel.
    virtual std::optional<std::string> showRoundAngleInput(const std::string& proposed) = 0;
    // GL_WalkMode of the 3D view: 1 walk-through, 0 model view.
    virtual int16_t walkMode() const = 0;
    // Rebuilds the caption of the level tool.
    virtual void levelCaption() = 0;
    // The main window's left edge and the cursor's height on the screen (floating bands shown
    // for the first time are placed from them); a window that cannot tell leaves them.
    virtual void placementOrigin(int& windowLeft, int& cursorY) = 0;
    // Decodes the pictures the tool bar shows; null when there is none.
    virtual platform::ImageCodec* pictureCodec() = 0;
    // The 3D view: cached display lists cleared, a frame, the anti-aliased frame.
    virtual void clearDisplayLists(std::initializer_list<std::string_view> lists) = 0;
    virtual void render3D() = 0;
    virtual void render3DAntiAliased() = 0;
};

// True when a stored window placement (twips) lies wholly on a screen of the given size
// (twips) and has a size: only then is it applied.
bool WindowPlacementFits(const Settings& s, int32_t screenWidth, int32_t screenHeight);

// ---------------------------------------------------------------------------------------------
// The shell

class Shell {
  public:
    Shell(platform::AppPaths paths, platform::Ui& ui, platform::Clock& clock);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    platform::AppPaths paths;
    platform::Ui& ui;
    platform::Clock& clock;
    ShellHost* host = nullptr;  // set before start-up
    // The feature areas' interfaces, registered by their bindings.
    ShellAreas areas;

  private:
    // What the shell's commands ask of the window, over the host (declared before the
    // dispatcher, which keeps a reference to it).
    class Window;
    std::unique_ptr<Window> window_;

  public:
    Settings settings;
    SettingsContext settingsContext;
    document::RecentFileMenu recent;
    document::Document doc;
    plan::Workspace ws;
    document::Catalogues ProgramCatalogue;  // PN_Buhin.Dat as loaded at start
    platform::ToolModel tools;
    CommandLine cmd;
    std::optional<platform::RunFolder> run;
    // The undo and redo history; its files live in the run folder.
    document::UndoHistory undo;
    std::string runId;  // names this run's backups of unnamed documents
    // The auto-backup, the document commands, the edit commands and the tool dispatcher.
    AutoBackup backup;
    FileCommands files;
    EditCommands edits;
    Dispatcher dispatcher;
    // The tool bar's state refresh, combo boxes, style tools and icons.
    ToolBar toolBar;
    // The main window's font (the front end sets it, and the program's font list in
    // ws.FontNameList, before the load handler).
    std::string windowFont;

    // The remembered texts of the text dialogs (MojiRireki.txt), read at start, written at
    // close.
    TextHistory textHistory;
    int16_t GL_WalkMoveOn = 0;  // -1 while a walk-through movement runs
    int16_t UnloadCancelSw = 0;
    // Per tab position in the elevation mode, the page shown there.
    platform::BoundedArray<int16_t> TabPageNo;
    // The DXF export's folder and layer table, kept for the run.
    exports::dxf::DxfExportState dxf;
    // The page, view and background commands: elevation mode, slide show, their dialogs.
    PageViewContext pageView;

    // The window caption: the title, and for a saved document "(" + its path + ")".
    std::string windowCaption() const;
    // The folder of the document dialogs.
    std::string& DataDir() { return settings.DataDir; }
    // Arms the auto-backup tick when a backup interval is set, else stops it.
    void armBackupTimer();
    void stopBackupTimer();
    bool backupTimerOn() const { return backup.timerActive(); }
    // Sets RefreshFlg and asks the window to repaint.
    void requestRepaint();
    // Runs a tool's command by name through the window.
    void runCommand(const std::string& name);
    // What the shell's commands ask of the window (the host, or nothing before it is set).
    ShellWindow& window();
    // Mirrors the recent-document list into the tools "Data01" … "Data10".
    void updateRecentTools();
    // The caption, every tool's state and the recent-document tools, refreshed after every
    // repaint.
    void refreshShellTools();
    // An undo snapshot of the named parts of the current page, recorded before they change.
    void UndoData_Save(const std::string& keyword);

  private:
    // An auto-backup shows its label and bar with the busy pointer.
    struct BackupBusyShown final : BackupBusy {
        explicit BackupBusyShown(Shell& s) : shell(s) {}
        void showBackupBusy(const std::string& caption) override;
        Shell& shell;
    } backupBusy_{*this};
    // Undo and redo refresh the tools through the shell.
    struct ToolRefresh final : document::UndoToolRefresh {
        explicit ToolRefresh(Shell& s) : shell(s) {}
        void RefreshTools() override { shell.refreshShellTools(); }
        Shell& shell;
    } toolRefresh_{*this};
};

// "Export_DXF": the current page (the elevation sheet in the elevation mode) as a DXF file.
void ExportDxf(Shell& shell);

// The first document of a run before anything is opened: one page "1" with only "G.L.", the
// program's catalogues and default categories.
void ResetToNewDocument(Shell& shell, float extentWidth = 0, float extentHeight = 0);

// ---------------------------------------------------------------------------------------------
// Start-up

// The load handler of the main window up to (not including) the first-document step: settings,
// recent files, catalogues, property categories, the run folder, the first input tool.
void Form_Load(Shell& shell);
// The first-document step: what the command line named of another kind, else the backup offer
// and the start dialog. Nothing when the command line named a document or an import.
void FirstDocumentStep(Shell& shell);
// Once the window is shown: the import settings, then what the command line named.
void OpenCommandLineTarget(Shell& shell);

// The backup recovery offer; true when a backup was opened (the start dialog is then skipped).
bool OfferBackupRecovery(Shell& shell);
// The start dialog and what its answer leads to.
void ShowStartDialog(Shell& shell);

// The page extent of a new page: 50000 mm high, the width in the plan's aspect.
void DefaultPageExtent(const PlanSize& plan, float& width, float& height);
// Places the start dialog's background picture on page 1: bytes, size at the plan's scale,
// page grown around a picture larger than the page, picture centred, ground texture set.
// (pw, ph) is the picture's natural size and (w, h) the plan's, in one unit.
void PlaceStartBackground(document::PageData& page, const std::vector<uint8_t>& bytes, double pw,
                          double ph, double w, double h);

// ---------------------------------------------------------------------------------------------
// Opening documents

// Reads `path` as the document (FileCommands::OpenDocument). On success the old document's
// backup and texture caches go, the new one replaces it unchanged with an empty selection, its
// folder becomes DataDir, it goes to the top of the recent list, the undo history restarts and
// the page is repainted. A file that cannot be read leaves the open document, its path, its
// backup and the recent list as they were. `recent` false keeps the recent list; `takeDataDir`
// false keeps DataDir.
bool OpenDocumentFile(Shell& shell, const std::string& path, bool recent = true,
                      bool takeDataDir = true);
// Whether the structural import has its lists folder; without it "Import_RQJ" stays off for
// the whole run.
bool StructuralListsPresent(const Shell& shell);
// Start-up's entry for a document named on the command line.
void File3DPN_Read(Shell& shell);
// Start-up's entries for the imports named on the command line: the import, then a fit. A
// program built without the import says so, naming the file.
inline constexpr const char* kMsgStbImportUnavailable =
    "このバージョンでは、ST-Bridgeファイルの取り込みはできません。\n";
inline constexpr const char* kMsgStructuralImportUnavailable =
    "このバージョンでは、構造計算データの取り込みはできません。\n";
bool FileSTB_Import(Shell& shell, const std::string& path);
void Zenbo_Import_View(Shell& shell, const std::string& ferroxaInput);

// What a file dropped on the window leads to.
enum class DropKind { Ignore, Refuse, Document, StBridge };
// Only the whole extension ".ZVQ" or ".STB" (any case) is taken; a drop on the plan during a
// slide show is ignored; a drop in the 3D view or the elevation mode is refused.
DropKind ClassifyDrop(const std::string& path, uint8_t viewMode, int16_t ritsumenMode,
                      int16_t slideShowSw, bool onPlan);
inline constexpr const char* kMsgDropIn2DOnly =
    "2D画面に戻ってから、ファイルドロップを行って下さい。";
// Handles a drop of files on the main window (`onPlan` false) or the plan surface.
void DropFiles(Shell& shell, const std::vector<std::string>& files, bool onPlan);

// ---------------------------------------------------------------------------------------------
// Saving and closing

inline constexpr const char* kMsgDataChanged = "データが変更されております。";
inline constexpr const char* kMsgSaveQuestion = "保存しますか。";
inline constexpr const char* kTitleConfirm = "確認";

// Writes the document (FileCommands::SaveDataFile): to its own path, or (unnamed) to a path
// chosen in the save dialog. On success the document is unchanged, named, on top of the recent
// list and its backup is gone; false (nothing changed) when the dialog was cancelled or the
// write failed.
bool SaveDataFile(Shell& shell);
// The save prompt of a changed document. True to go on (saved, or changes discarded); false
// for Cancel and for a save that did not write.
bool ConfirmSaveChanges(Shell& shell);

// What a close request does, in order of the tests.
enum class CloseStep {
    Refuse,           // a walk-through movement or the slide show runs
    BackToElevation,  // elevation mode in 3D: back to the elevation sheets' plan view
    LeaveElevation,   // elevation mode: back to the plan pages
    BackToPlan,       // 3D view: back to the plan view
    Prompt,           // the save prompt, then closing
};
CloseStep Close_FirstStep(const Shell& shell);
// A close request: true when the window may close (the closing steps have then run).
bool RequestClose(Shell& shell);
// The closing steps: timer stopped, settings, text dictionary and property categories written,
// the backup and the run folder removed. Failures are ignored.
void CloseSteps(Shell& shell);

// ---------------------------------------------------------------------------------------------
// Run folders

// Creates this run's folder (and removes stale ones).
void StartCheck(Shell& shell);
// `end` true when the program ends: the backup goes, and the run folder is removed; otherwise
// the run folder is emptied for a new document's history.
void EndCheck(Shell& shell, bool end);

}  // namespace plenova::shell
