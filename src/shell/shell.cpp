#include "shell/shell.h"

#include <cmath>
#include <system_error>

#include "document/categories.h"
#include "plan/scale_window.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "platform/text_helpers.h"
#include "shell/elevation_mode.h"
#include "shell/pages.h"
#include "shell/print_commands.h"
#include "shell/style_commands.h"
#include "shell/tool_catalogue.h"
#include "shell/version.h"
#include "shell/view3d_commands.h"
#include "shell/view_commands.h"

namespace plenova::shell {

namespace fs = std::filesystem;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

using platform::AsciiUpper;

// Stands in before the window exists: there is nothing to show, ask or move, so every
// request does nothing and every dialog counts as cancelled.
class NullHost : public ShellHost {
  public:
    void repaint() override {}
    void runCommand(const std::string&) override {}
    StartDialogResult showStartDialog(const StartDialogRequest&) override { return {}; }
    std::optional<std::string> showStartFileDialog(const StartDialogRequest&) override {
        return std::nullopt;
    }
    void setCaption(const std::string&) override {}
    bool showBackupChoice() override { return false; }
    PlanSize planSize() const override { return {4, 3}; }
    void setPlanEnabled(bool) override {}
    void setBusyCursor(bool) override {}
    void setEyedropperCursor() override {}
    void showSaving(const std::string&) override {}
    void showSaveProgress(int, int) override {}
    void closeSplash() override {}
    void showWindow() override {}
    void showAbout() override {}
    void showSupport() override {}
    bool openWithDesktop(const std::string&) override { return false; }
    void closeMainWindow() override {}
    bool showOptionDialog(OptionValues&, bool) override { return false; }
    void showTabs() override {}
    bool hasScrollPad() const override { return false; }
    void showScrollPad(bool) override {}
    void focusPlan() override {}
    void activateEdit(const std::string&, const std::string&) override {}
    std::optional<std::string> showRoundAngleInput(const std::string&) override {
        return std::nullopt;
    }
    int16_t walkMode() const override { return 0; }
    void levelCaption() override {}
    void placementOrigin(int&, int&) override {}
    platform::ImageCodec* pictureCodec() override { return nullptr; }
    void clearDisplayLists(std::initializer_list<std::string_view>) override {}
    void render3D() override {}
    void render3DAntiAliased() override {}
};

ShellHost& HostOf(const Shell& shell) {
    static NullHost none;  // stateless: stands in before the window exists
    return shell.host ? *shell.host : none;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The window as the shell's commands see it

class Shell::Window final : public ShellWindow, public FileWindow, public EditWindow {
  public:
    explicit Window(Shell& shell) : shell_(shell) {}
    void repaint() override { HostOf(shell_).repaint(); }
    // Drawn again at once, without a full repaint: in the 3D view that is the frame and then
    // the anti-aliased frame, as every repaint of the 3D view ends; the plan keeps its picture.
    void redrawWindow() override {
        if (shell_.ws.ViewMode != plan::ViewMode3D) return;
        HostOf(shell_).render3D();
        HostOf(shell_).render3DAntiAliased();
    }
    // The document and edit commands' and the tool bar's.
    void setCaption(const std::string& caption) override { HostOf(shell_).setCaption(caption); }
    void showSaving(const std::string& caption) override { HostOf(shell_).showSaving(caption); }
    void showSaveProgress(int page, int count) override {
        HostOf(shell_).showSaveProgress(page, count);
    }
    void setBusyCursor(bool busy) override { HostOf(shell_).setBusyCursor(busy); }
    void setPlanEnabled(bool enabled) override { HostOf(shell_).setPlanEnabled(enabled); }
    void setEyedropperCursor() override { HostOf(shell_).setEyedropperCursor(); }
    std::optional<std::string> Dlg_StartFile(platform::Ui&,
                                             const platform::FileDialogRequest&) override {
        StartDialogRequest request;
        request.RecentFiles = shell_.recent.RecentFiles;
        request.PictDir = shell_.settings.PictDir;
        return HostOf(shell_).showStartFileDialog(request);
    }
    int16_t Dlg_BackupKakunin(platform::Ui&) override {
        return HostOf(shell_).showBackupChoice() ? int16_t{-1} : int16_t{0};
    }
    std::optional<PlanPagesSave> Set_Ritsumen_Save() override { return SaveElevationPages(shell_); }
    void refreshTools() override { shell_.refreshShellTools(); }
    std::pair<double, double> planSize() override {
        const PlanSize size = HostOf(shell_).planSize();
        return {size.width, size.height};
    }
    // Undo and redo made the restored page current: its tab is selected. The plan's repaint
    // rebuilds the tabs; the 3D view repaints no plan, so the tabs are set here (the view
    // itself is built again after the restore, below).
    void selectPageTab(int16_t) override { HostOf(shell_).showTabs(); }
    // A restore in the 3D view: the view is built again from the page as restored. A restored
    // page set replaces the page records the view reads its texts and billboards from, so
    // drawing the old scene once more would read records that are gone; a restore of the
    // same page keeps its camera.
    void afterRestore(const document::UndoRestore& restore, bool pageChanged) override {
        // A restored page set: the page list still shows the pages as they were before.
        if (restore.PagesRebuilt) shell_.pageView.window().closePageList();
        if (shell_.ws.ViewMode != plan::ViewMode3D || !shell_.areas.view3D()) return;
        if (!pageChanged) shell_.areas.view3D()->PageChange3D(true);
        shell_.areas.view3D()->View_3D();
    }
    void showAbout() override { HostOf(shell_).showAbout(); }
    void showSupport() override { HostOf(shell_).showSupport(); }
    bool openWithDesktop(const std::string& path) override {
        return HostOf(shell_).openWithDesktop(path);
    }
    void closeMainWindow() override { HostOf(shell_).closeMainWindow(); }
    bool optionDialog(OptionValues& values, bool in3D) override {
        return HostOf(shell_).showOptionDialog(values, in3D);
    }
    bool hasScrollPad() const override { return HostOf(shell_).hasScrollPad(); }
    void showScrollPad(bool show) override { HostOf(shell_).showScrollPad(show); }
    void clearDisplayLists(std::initializer_list<std::string_view> lists) override {
        HostOf(shell_).clearDisplayLists(lists);
    }
    void render3D() override { HostOf(shell_).render3D(); }
    void render3DAntiAliased() override { HostOf(shell_).render3DAntiAliased(); }
    // The plan view's own view commands first, then the 3D view's.
    void showView(const std::string& name) override {
        if (!Menu_ViewPlan(shell_, name)) Menu_View3D(shell_, name);
    }
    void startSlideShow(float seconds) override { SlideShow_Do(shell_, seconds); }
    void closeMachineControl() override {
        if (shell_.areas.machineControl()) shell_.areas.machineControl()->closeMachineControl();
    }
    void enterInputTool(const std::string& tool) override {
        if (shell_.areas.planInput()) shell_.areas.planInput()->enterInputTool(tool);
    }
    void focusPlan() override { HostOf(shell_).focusPlan(); }
    void activateEdit(const std::string& band, const std::string& tool) override {
        HostOf(shell_).activateEdit(band, tool);
    }
    std::optional<std::string> roundAngleInput(const std::string& proposed) override {
        return HostOf(shell_).showRoundAngleInput(proposed);
    }
    int16_t walkMode() const override { return HostOf(shell_).walkMode(); }
    void levelCaption() override { HostOf(shell_).levelCaption(); }
    void placementOrigin(int& windowLeft, int& cursorY) override {
        HostOf(shell_).placementOrigin(windowLeft, cursorY);
    }
    platform::ImageCodec* pictureCodec() override { return HostOf(shell_).pictureCodec(); }

  private:
    Shell& shell_;
};

// ---------------------------------------------------------------------------------------------
// Shell

Shell::Shell(platform::AppPaths p, platform::Ui& u, platform::Clock& c)
    : paths(std::move(p)),
      ui(u),
      clock(c),
      window_(std::make_unique<Window>(*this)),
      ws(doc),
      runId(MakeRunId(c.localTime())),
      backup(doc, c, paths.backupRoot(), runId),
      files(ws, settings, recent, u, c, backup, *window_),
      edits(ws, u, undo, paths.manualFile(), *window_),
      dispatcher(ws, tools, u, settings, backup, files, edits, undo, *window_),
      toolBar(ws, tools, undo, u, *window_, areas) {
    settingsContext.defaultDataDir = paths.defaultDataDir();
    settingsContext.fallbackDir = paths.fallbackDir();
    FillMainToolModel(tools);

    files.tools = &tools;
    files.undo = &undo;
    files.appTitle = kAppTitle;
    files.catalogueFile = paths.catalogueFile().string();
    backup.registerBusy(&backupBusy_);
    dispatcher.commands.add({"Export_DXF",
                             {Exact({"Export_DXF"})},
                             [this](const std::string&) { ExportDxf(*this); },
                             true});
    InstallPageViewCommands(*this);
    RegisterStyleCommands(dispatcher.commands, toolBar);
    undo.registerToolRefresh(&toolRefresh_);
    tools.setEventHandler(&toolBar);
    toolBar.registerCommands(&dispatcher);
    dispatcher.areas = &areas;
    toolBar.AppTitle = kAppTitle;
    toolBar.GL_AntiAlias = &settings.GL_AntiAlias;
    ResetToNewDocument(*this);
}

Shell::~Shell() = default;

ShellWindow& Shell::window() {
    return *window_;
}

std::string Shell::windowCaption() const {
    std::string caption = kAppTitle;
    if (!doc.DocFilePath.empty()) caption += "(" + doc.DocFilePath + ")";
    return caption;
}

void Shell::armBackupTimer() {
    backup.BackupInterval = settings.BackupInterval;
    backup.restartTimer();
}

void Shell::stopBackupTimer() {
    backup.stopTimer();
}

void Shell::requestRepaint() {
    ws.RefreshFlg = -1;
    HostOf(*this).repaint();
}

void Shell::runCommand(const std::string& name) {
    HostOf(*this).runCommand(name);
}

void Shell::updateRecentTools() {
    FileCommands::ApplyRecentFileTools(recent, tools);
}

void Shell::BackupBusyShown::showBackupBusy(const std::string& caption) {
    HostOf(shell).showSaving(caption);
    HostOf(shell).setBusyCursor(!caption.empty());
}

void Shell::refreshShellTools() {
    toolBar.Set_ActbarTools();
    // The elevation mode hides the recent documents.
    if (ws.RitsumenMode == 0) updateRecentTools();
}

void ExportDxf(Shell& shell) {
    if (!shell.doc.hasPage(shell.doc.CurPageNo)) return;
    exports::dxf::DxfCommandContext ctx{
        shell.ui, shell.doc, {}, shell.settings.DataDir, [&shell](bool busy) {
            HostOf(shell).setBusyCursor(busy);
        }};
    ctx.source.page = &shell.doc.curPage();
    ctx.source.RitsumenMode = shell.ws.RitsumenMode;
    if (shell.ws.RitsumenMode == -1 && shell.ws.PlanPages.contains(shell.ws.PlanCurPageNo))
        ctx.source.planPage = &shell.ws.PlanPages(shell.ws.PlanCurPageNo);
    ctx.source.TextureNum = shell.doc.TextureNum;
    ctx.source.SheetStyle = shell.settings.SheetStyle;
    exports::dxf::Export_DXF(shell.dxf, ctx);
}

bool WindowPlacementFits(const Settings& s, int32_t screenWidth, int32_t screenHeight) {
    const int64_t l = s.WinLeft, t = s.WinTop, w = s.WinWidth, h = s.WinHeight;
    return w > 0 && h > 0 && l >= 0 && l <= screenWidth && l + w >= 0 && l + w <= screenWidth &&
           t >= 0 && t <= screenHeight && t + h >= 0 && t + h <= screenHeight;
}

void Shell::UndoData_Save(const std::string& keyword) {
    plan::UndoData_Save(ws, undo, {keyword});
}

void ResetToNewDocument(Shell& shell, float extentWidth, float extentHeight) {
    const int32_t back = shell.doc.PlanBackColor;
    const float grip = shell.doc.SelPointSize;
    document::Document fresh = document::NewDocument(extentWidth, extentHeight);
    fresh.PlanBackColor = back;
    fresh.SelPointSize = grip;
    fresh.Catalogue = shell.ProgramCatalogue;
    fresh.BunruiList = shell.doc.BunruiList;
    fresh.BunruiNum = shell.doc.BunruiNum;
    shell.doc = std::move(fresh);
    shell.ws.SelectObjects.clear();
}

// ---------------------------------------------------------------------------------------------
// Start-up

void Form_Load(Shell& shell) {
    plan::Workspace& ws = shell.ws;
    ws.LoadSw = -1;
    shell.stopBackupTimer();
    ws.ViewObjNameSw = 0;

    if (!StructuralListsPresent(shell))
        shell.tools.band("PopupImport").tool("Import_RQJ").setEnabled(false);
    ws.ViewMode = plan::ViewModePlan;

    shell.paths.createWritableFolders();
    LoadSettings(shell.paths.settingsFile(), shell.settingsContext, shell.settings);
    shell.armBackupTimer();

    // The recent documents from "DataFile10" down to "DataFile1": each that still exists goes
    // to the top of the tools (so "DataFile1" ends at the top), and every one is appended to the
    // list the start dialog shows, in that order.
    shell.recent.RecentFiles.clear();
    for (auto it = shell.settings.RecentFiles.rbegin(); it != shell.settings.RecentFiles.rend();
         ++it) {
        document::Set_MruFileMenu(shell.recent, *it, false);
        shell.recent.RecentFiles.push_back(*it);
    }
    shell.updateRecentTools();

    shell.doc.PlanBackColor = shell.settings.PlanBackColor;
    shell.doc.SelPointSize = shell.settings.SelPointSize;
    document::Buhin_FileRead(shell.ProgramCatalogue, shell.paths.catalogueFile(), true, shell.ui);
    ResetToNewDocument(shell);

    const std::string dictionary = shell.paths.textDictionaryFile().string();
    if (document::File_Exists(dictionary))
        Dic_FileReadWrite("READ", dictionary, shell.textHistory, &shell.ui);
    // The printer chosen last time is current again (when it is still there).
    if (shell.areas.print())
        shell.settings.PrinterName = shell.areas.print()->selectPrinter(shell.settings.PrinterName);

    StartCheck(shell);
    shell.ws.input.EditMode.clear();
    ws.ZoomRefresh = -1;

    shell.tools.band("bandMode").setDockArea(shell.settings.ToolBarMode);
    shell.tools.requestLayout();
    shell.toolBar.Start(shell.ws.FontNameList, shell.windowFont);
    // The scaffold editor's switch shows on its tool from the first frame, and the input
    // follows it.
    const bool scaffoldEditor = shell.dispatcher.state.ShowAshibaRitsumenSw != 0;
    shell.tools.tool("ShowAshibaRitsumen").setChecked(scaffoldEditor);
    if (shell.areas.planInput()) shell.areas.planInput()->scaffoldEditorOnNew(scaffoldEditor);
    shell.runCommand("SetMode_Line");
    // Every tool in the state of the line tool before the window is shown, so that the plan is
    // measured for the start page under the bands it will have. The refresh ends its own busy
    // state; the load keeps LoadSw -1 to its end.
    shell.refreshShellTools();
    ws.LoadSw = -1;

    shell.paths.seedCategoryFile();
    document::ObjPrp_FileReadWrite(&shell.ui, shell.paths.categoryFile().string(), "I",
                                   shell.doc.BunruiNum, shell.doc.BunruiList);
    plan::SelectClear(ws);

    if (shell.host) shell.host->showWindow();
    FirstDocumentStep(shell);
    // "ScrollTool" checked means the scroll pad is shown: only a window that has one shows it.
    shell.tools.tool("ScrollTool").setChecked(HostOf(shell).hasScrollPad());
}

bool StructuralListsPresent(const Shell& shell) {
    std::error_code ec;
    return fs::is_directory(shell.paths.structuralListsDir(), ec);
}

void FirstDocumentStep(Shell& shell) {
    if (!shell.cmd.runsFirstDocumentStep()) return;
    if (!shell.cmd.OtherFile.empty()) {
        // A file of another kind named on the command line is read as a document; the folder
        // of the file dialogs stays the one of the settings.
        OpenDocumentFile(shell, shell.cmd.OtherFile, true, false);
        return;
    }
    if (!OfferBackupRecovery(shell)) ShowStartDialog(shell);
}

void OpenCommandLineTarget(Shell& shell) {
    if (shell.areas.stbridgeImport()) shell.areas.stbridgeImport()->Imp_SettingsLoad();
    if (!shell.cmd.CmdDocPath.empty())
        File3DPN_Read(shell);
    else if (!shell.cmd.CmdStbPath.empty())
        FileSTB_Import(shell, shell.cmd.CmdStbPath);
    else if (!shell.cmd.CmdDataDir.empty())
        Zenbo_Import_View(shell, shell.cmd.CmdDataDir + "/" + kFerroxaInputName);
}

bool OfferBackupRecovery(Shell& shell) {
    if (FindLeftoverBackups(shell.paths.backupRoot()).empty()) return false;
    HostOf(shell).closeSplash();
    if (!shell.files.OfferBackupRecovery()) return false;
    // The recovered document, unsaved and unnamed; its first save proposes the original
    // name in the original folder, and its backup stays until then.
    shell.requestRepaint();
    return true;
}

void DefaultPageExtent(const PlanSize& plan, float& width, float& height) {
    plan::DefaultPageExtent(plan.width, plan.height, width, height);
}

void PlaceStartBackground(document::PageData& page, const std::vector<uint8_t>& bytes, double pw,
                          double ph, double w, double h) {
    if (!page.Pic.contains(1)) {
        page.Pic.redimPreserve(1, 0);
        page.PicCount = 1;
    }
    document::PictureData& pic = page.Pic(1);
    pic.ExistFlg = -1;
    pic.PicYobi = -1;
    pic.GazouName = "CLIPDATA";
    pic.GazouData.redim(0, static_cast<int32_t>(bytes.size()) - 1);
    pic.GazouData.elements().assign(bytes.begin(), bytes.end());

    const double W = page.Pic(0).W, H = page.Pic(0).H;
    const double PW = w > 0 ? W * pw / w : 0;
    const double PH = h > 0 ? H * ph / h : 0;
    double W2 = W, H2 = H;
    if (PW > W && W > 0) {
        W2 = PW + 2000;
        H2 = W2 * H / W;
    }
    if (PH > H2 && H > 0) {
        H2 = PH + 2000;
        W2 = H2 * W / H;
    }
    page.Pic(0).W = static_cast<float>(W2);
    page.Pic(0).H = static_cast<float>(H2);
    pic.X = static_cast<float>((W2 - PW) / 2);
    pic.Y = static_cast<float>((H2 - PH) / 2);
    pic.W = static_cast<float>(PW);
    pic.H = static_cast<float>(PH);

    page.GroundTex.TexShow = -1;
    page.GroundTex.TexX = pic.X;
    page.GroundTex.TexY = pic.Y;
    page.GroundTex.TexW = pic.W;
    page.GroundTex.TexH = pic.H;
}

void ShowStartDialog(Shell& shell) {
    ShellHost& host = HostOf(shell);
    host.closeSplash();
    float W = 0, H = 0;
    DefaultPageExtent(host.planSize(), W, H);
    document::PageData& page = shell.doc.page(1);
    page.Pic(0).W = W;
    page.Pic(0).H = H;

    StartDialogRequest request;
    request.GamSizeX = W / 1000;
    request.GamSizeY = H / 1000;
    request.SetColor = shell.doc.PlanBackColor;
    request.CustumColor = shell.settings.UserBackColor;
    request.RecentFiles = shell.recent.RecentFiles;
    request.PictDir = shell.settings.PictDir;
    const StartDialogResult result = host.showStartDialog(request);
    shell.settings.UserBackColor = result.CustumColor;
    if (!result.PictDir.empty()) shell.settings.PictDir = result.PictDir;

    if (result.Ok && !result.Fname.empty()) {
        // A document chosen in the dialog: the hourglass from the choice until it is read.
        host.setBusyCursor(true);
        const bool opened = OpenDocumentFile(shell, result.Fname);
        host.setBusyCursor(false);
        if (opened) return;
    }

    if (result.Ok && result.Fname.empty()) {
        shell.doc.PlanBackColor = result.SetColor;
        if (result.HaikeiSw) {
            if (!result.PictureBytes.empty()) {
                const PlanSize plan = host.planSize();
                PlaceStartBackground(shell.doc.page(1), result.PictureBytes, result.PictureWidth,
                                     result.PictureHeight, plan.width, plan.height);
            } else {
                shell.ui.message("背景画像データの読み込みはできませんでした。", kAppTitle);
            }
        }
        shell.ws.ZoomRefresh = -1;
        shell.ws.LoadSw = 0;
        shell.requestRepaint();
        GLFit100(shell, 1, 0);
        if (result.GamSizeSw) shell.runCommand("SetMode_Scale");
        return;
    }

    // Cancelled (or the chosen document could not be read): the empty page, unchanged.
    GLFit100(shell, 1, 0);
    shell.doc.DocModified = 0;
    shell.doc.BackupDone = 0;
    shell.ws.input.ClickNum = 0;
    shell.ws.GazouLoadSw = 0;
}

// ---------------------------------------------------------------------------------------------
// Opening documents

bool OpenDocumentFile(Shell& shell, const std::string& path, bool recent, bool takeDataDir) {
    shell.stopBackupTimer();
    const bool opened = shell.files.OpenDocument(path, recent, takeDataDir);
    if (opened) {
        if (shell.run) shell.run->clear();  // the old document's history and caches
        shell.ws.input.ClickNum = 0;
        shell.requestRepaint();
    }
    shell.armBackupTimer();
    return opened;
}

void File3DPN_Read(Shell& shell) {
    const std::string path = shell.cmd.CmdDocPath;
    shell.cmd.CmdDocPath.clear();
    OpenDocumentFile(shell, path);
}

bool FileSTB_Import(Shell& shell, const std::string& path) {
    StbridgeImportArea* stb = shell.areas.stbridgeImport();
    if (!stb) {
        shell.ui.message(std::string(kMsgStbImportUnavailable) + path, kAppTitle, MsgButtons::Ok,
                         MsgIcon::Exclamation);
        return false;
    }
    if (!stb->Stb_Import(path)) return false;
    GLFit100(shell, 1, 0);
    return true;
}

void Zenbo_Import_View(Shell& shell, const std::string& ferroxaInput) {
    StructuralImportArea* structural = shell.areas.structuralImport();
    if (!structural) {
        shell.ui.message(std::string(kMsgStructuralImportUnavailable) + ferroxaInput, kAppTitle,
                         MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    if (structural->Zenbo_Import(ferroxaInput)) GLFit100(shell, 1, 0);
}

DropKind ClassifyDrop(const std::string& path, uint8_t viewMode, int16_t ritsumenMode,
                      int16_t slideShowSw, bool onPlan) {
    if (onPlan && slideShowSw != 0) return DropKind::Ignore;
    if (path.empty()) return DropKind::Ignore;
    const std::string ext = AsciiUpper(document::Get_PathExtension(path));
    if (ext != "ZVQ" && ext != "STB") return DropKind::Ignore;
    if (viewMode == plan::ViewMode3D || ritsumenMode != 0) return DropKind::Refuse;
    return ext == "ZVQ" ? DropKind::Document : DropKind::StBridge;
}

void DropFiles(Shell& shell, const std::vector<std::string>& files, bool onPlan) {
    if (files.empty()) return;
    const std::string path = files.front();
    switch (ClassifyDrop(path, shell.ws.ViewMode, shell.ws.RitsumenMode, shell.ws.SlideShowSw,
                         onPlan)) {
        case DropKind::Ignore:
            return;
        case DropKind::Refuse:
            shell.ui.message(kMsgDropIn2DOnly, kAppTitle, MsgButtons::Ok);
            return;
        case DropKind::Document: {
            ShellHost& host = HostOf(shell);
            if (!ConfirmSaveChanges(shell)) {
                host.setBusyCursor(false);
                return;
            }
            host.setPlanEnabled(false);
            OpenDocumentFile(shell, path);
            host.setPlanEnabled(true);
            host.setBusyCursor(false);
            return;
        }
        case DropKind::StBridge: {
            if (!ConfirmSaveChanges(shell)) return;
            if (!FileSTB_Import(shell, path)) return;
            // A dropped model arrives as a new, unchanged document, like a dropped document:
            // the fit around it marked it changed, but nothing of the user's is in it yet, so
            // closing it asks nothing. (A cancelled "New" or a failed import returned above and
            // keeps the open document's state.)
            shell.doc.DocModified = 0;
            shell.doc.BackupDone = 0;
            plan::SelectClear(shell.ws);
            shell.ws.input.ClickNum = 0;
            shell.requestRepaint();
            // The import leaves a new, unnamed document; its file dialogs start beside the
            // imported file.
            const std::string folder = document::Get_PathFolder(path);
            if (!folder.empty()) shell.DataDir() = folder;
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Saving and closing

bool SaveDataFile(Shell& shell) {
    int16_t written = 0;
    shell.files.SaveDataFile(written);
    return written == -1;
}

bool ConfirmSaveChanges(Shell& shell) {
    const FileCommands::PromptResult r = shell.files.SavePrompt();
    return r == FileCommands::PromptResult::Proceed || r == FileCommands::PromptResult::Saved;
}

CloseStep Close_FirstStep(const Shell& shell) {
    if (shell.GL_WalkMoveOn != 0 || shell.ws.SlideShowSw != 0) return CloseStep::Refuse;
    if (shell.ws.RitsumenMode != 0)
        return shell.ws.ViewMode == plan::ViewMode3D ? CloseStep::BackToElevation
                                                     : CloseStep::LeaveElevation;
    if (shell.ws.ViewMode == plan::ViewMode3D) return CloseStep::BackToPlan;
    return CloseStep::Prompt;
}

bool RequestClose(Shell& shell) {
    switch (Close_FirstStep(shell)) {
        case CloseStep::Refuse:
            return false;
        case CloseStep::BackToElevation:
            shell.runCommand("2DRitsumen");
            return false;
        case CloseStep::LeaveElevation:
            Set_Ritsumen(shell, "EXIT");
            return false;
        case CloseStep::BackToPlan:
            shell.runCommand("2D");
            return false;
        case CloseStep::Prompt:
            break;
    }
    const bool allowed = shell.files.QueryClose();
    shell.UnloadCancelSw = shell.files.UnloadCancelSw;
    if (!allowed) return false;
    CloseSteps(shell);
    return true;
}

void CloseSteps(Shell& shell) {
    shell.stopBackupTimer();
    Settings& s = shell.settings;
    s.RecentFiles = shell.recent.toolPaths;
    s.PlanBackColor = shell.doc.PlanBackColor;
    s.SelPointSize = shell.doc.SelPointSize;
    s.ToolBarMode = NormalizeToolBarMode(shell.tools.band("bandMode").dockArea());
    SaveSettings(shell.paths.settingsFile(), s);
    // A file that cannot be written is reported; the program still ends.
    Dic_FileReadWrite("WRITE", shell.paths.textDictionaryFile().string(), shell.textHistory,
                      &shell.ui);
    document::ObjPrp_FileReadWrite(&shell.ui, shell.paths.categoryFile().string(), "O",
                                   shell.doc.BunruiNum, shell.doc.BunruiList);
    EndCheck(shell, true);
}

// ---------------------------------------------------------------------------------------------
// Run folders

void StartCheck(Shell& shell) {
    std::string error;
    shell.run = platform::RunFolder::Create(shell.paths.runFolderRoot(), &error);
    if (shell.run) shell.undo.setPlanFolder(shell.run->path());
}

void EndCheck(Shell& shell, bool end) {
    shell.files.EndCheck(end ? "END" : "");
    if (shell.ws.RitsumenMode != 0 || !shell.run) return;
    if (end) {
        shell.run->remove();
        shell.run.reset();
    } else {
        shell.run->clear();
    }
}

}  // namespace plenova::shell
