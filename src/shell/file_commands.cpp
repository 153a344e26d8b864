#include "shell/file_commands.h"

#include <system_error>

#include "document/document_file.h"
#include "document/undo.h"
#include "plan/scale_window.h"
#include "plan/selection.h"
#include "platform/silent_ui.h"
#include "platform/text_helpers.h"

namespace plenova::shell {

namespace fs = std::filesystem;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

using platform::AsciiUpper;

// The path with its file name's extension (when it has one) replaced by ".ZVQ".
std::string WithDocumentExtension(const std::string& path) {
    std::string ext = document::Get_PathExtension(path);
    std::string base = path;
    if (!ext.empty() || (!base.empty() && base.back() == '.'))
        base.resize(base.size() - ext.size() - 1);
    return base + ".ZVQ";
}

}  // namespace

FileCommands::FileCommands(plan::Workspace& ws, Settings& settings, document::RecentFileMenu& mru,
                           platform::Ui& ui, platform::Clock& clock, AutoBackup& backup,
                           FileWindow& window)
    : ws_(ws),
      settings_(settings),
      mru_(mru),
      ui_(ui),
      clock_(clock),
      backup_(backup),
      window_(window) {
    backup_.registerWriter(this);
}

int16_t FileWindow::Dlg_BackupKakunin(platform::Ui& ui) {
    return ui.message(kBackupKeepText, kBackupKeepTitle, MsgButtons::YesNo, MsgIcon::Exclamation) ==
                   MsgAnswer::Yes
               ? int16_t{-1}
               : int16_t{0};
}

void FileCommands::addDocumentArea(std::shared_ptr<DocumentArea> area) {
    if (area) areas_.push_back(std::move(area));
}

void FileCommands::tellAreas(void (DocumentArea::*event)()) {
    for (auto it = areas_.rbegin(); it != areas_.rend(); ++it) ((**it).*event)();
}

// ---------------------------------------------------------------------------------------------
// Small helpers

std::string FileCommands::windowCaption() const {
    const std::string& path = ws_.document().DocFilePath;
    return path.empty() ? appTitle : appTitle + "(" + path + ")";
}

void FileCommands::setCaption() {
    window_.setCaption(windowCaption());
}

void FileCommands::repaint() {
    ws_.RefreshFlg = -1;
    window_.repaint();
}

void FileCommands::busy(bool on) {
    window_.setBusyCursor(on);
}

void FileCommands::ApplyRecentFileTools(const document::RecentFileMenu& mru,
                                        platform::ToolModel& tools) {
    for (int i = 0; i < document::RecentFileMenu::kToolCount; ++i) {
        platform::ToolRef tool = tools.tool(document::RecentFileMenu::ToolName(i));
        bool has = i < static_cast<int>(mru.toolPaths.size());
        tool.setCaption(has ? mru.toolCaption(i) : std::string());
        tool.setTag(has ? mru.toolPaths[i] : std::string());
        tool.setVisible(has);
    }
}

void FileCommands::putRecent(const std::string& path) {
    document::Set_MruFileMenu(mru_, path, true);
    settings_.RecentFiles = mru_.RecentFiles;
    if (tools) ApplyRecentFileTools(mru_, *tools);
}

void FileCommands::setSaveToolsEnabled() {
    if (!tools) return;
    bool changed = ws_.document().DocModified != 0;
    tools->band("mnuFile").tool("Save").setEnabled(changed);
    tools->band("BandPrint").tool("Save3D").setEnabled(changed);
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

// Passes on only the writer's failure boxes (titled "File Open Error (" + path + ")"), not its
// note about characters written as "?": the auto-backup writes silently.
class FailuresOnlyUi : public platform::SilentUi {
  public:
    explicit FailuresOnlyUi(platform::Ui& ui) : ui_(ui) {}
    MsgAnswer message(const std::string& text, const std::string& title, MsgButtons buttons,
                      MsgIcon icon) override {
        if (!std::string_view(title).starts_with("File Open Error (")) return MsgAnswer::Ok;
        return ui_.message(text, title, buttons, icon);
    }
    platform::ScreenPoint cursorPos() override { return ui_.cursorPos(); }
    int mouseButtons() override { return ui_.mouseButtons(); }
    int modifierKeys() override { return ui_.modifierKeys(); }

  private:
    platform::Ui& ui_;
};

}  // namespace

bool FileCommands::writeDocument(const std::string& path, platform::Ui* ui,
                                 document::DocFileResult& res) {
    document::Document& doc = ws_.document();
    document::DocFileContext ctx;
    ctx.ui = ui;
    ctx.catalogueFile = catalogueFile;
    ctx.progress = [this](int page, int count) { window_.showSaveProgress(page, count); };
    if (ws_.RitsumenMode == -1) {
        // The working sheets are not the document: the plan pages with the sheets put back are.
        std::optional<PlanPagesSave> plan = window_.Set_Ritsumen_Save();
        if (!plan) {
            res.status = document::DocFileStatus::WriteFailed;
            res.detail = "the elevation sheets could not be put back into the plan pages";
            return false;
        }
        const int32_t shown = doc.PlanBackColor;
        if (plan->PlanBackColor) doc.PlanBackColor = *plan->PlanBackColor;
        res = document::DataFile_Write(
            path, doc,
            document::PageSetRef{plan->PlanPagesSave, plan->PlanPageViews, plan->PlanPageMacCtl,
                                 plan->PlanPageCount, plan->PlanCurPageNo},
            ctx);
        doc.PlanBackColor = shown;
    } else {
        res = document::DataFile_ReadWrite("O", path, doc, ctx);
    }
    return res.ok();
}

bool FileCommands::WriteDocumentTo(const std::string& path, bool report) {
    document::DocFileResult res;
    return writeDocument(path, report ? &ui_ : nullptr, res);
}

bool FileCommands::WriteBackupTo(const std::string& path, bool reportFailure) {
    document::DocFileResult res;
    FailuresOnlyUi failures(ui_);
    return writeDocument(path, reportFailure ? &failures : nullptr, res);
}

std::string FileCommands::proposeSaveName() const {
    const std::string& path = ws_.document().DocFilePath;
    if (path.empty()) {
        // A recovered backup proposes its document's own name and folder.
        if (!recoveredOrigin_.empty()) return WithDocumentExtension(recoveredOrigin_);
        return settings_.DataDir + "/" + kNewDocumentStem + DateYYMMDD(clock_.localTime()) +
               ").ZVQ";
    }
    return WithDocumentExtension(path);
}

void FileCommands::SaveDataFile(int16_t& flag) {
    document::Document& doc = ws_.document();
    std::string target = doc.DocFilePath;
    if (target.empty() || AsciiUpper(document::Get_PathExtension(target)) != "ZVQ") {
        std::string name = proposeSaveName();
        std::string folder = settings_.DataDir;
        if (doc.DocFilePath.empty() && !recoveredOrigin_.empty()) {
            std::string origFolder = document::Get_PathFolder(recoveredOrigin_);
            if (document::Folder_Exists(origFolder)) folder = origFolder;
        }
        if (!document::CmDlg_SaveAs(ui_, appTitle, name, folder)) return;
        settings_.DataDir = folder;
        target = name;
    }

    busy(true);
    backup_.stopTimer();
    window_.showSaving(kSavingCaption);
    bool written = WriteDocumentTo(target, true);
    if (written) {
        flag = -1;
        doc.DocFilePath = target;
        recoveredOrigin_.clear();
        backup_.discard();
        doc.DocModified = 0;
        doc.BackupDone = 0;
        putRecent(target);
        setCaption();
    } else {
        // The writer said why. The document stays changed and its backup stays.
        doc.DocModified = -1;
    }
    window_.showSaving("");
    busy(false);
    backup_.restartTimer();
}

FileCommands::PromptResult FileCommands::SavePrompt() {
    if (ws_.document().DocModified == 0) return PromptResult::Proceed;
    MsgAnswer a =
        ui_.message(kSavePromptText, kConfirmTitle, MsgButtons::YesNoCancel, MsgIcon::Question);
    if (a == MsgAnswer::Cancel) return PromptResult::Cancel;
    if (a != MsgAnswer::Yes) return PromptResult::Proceed;
    int16_t flag = 0;
    SaveDataFile(flag);
    return flag == -1 ? PromptResult::Saved : PromptResult::NotSaved;
}

bool FileCommands::QueryClose() {
    UnloadCancelSw = 0;
    PromptResult r = SavePrompt();
    if (r == PromptResult::Cancel || r == PromptResult::NotSaved) {
        UnloadCancelSw = -1;
        return false;
    }
    return true;
}

void FileCommands::EndCheck(const std::string& flag) {
    bool ritsumen = ws_.RitsumenMode == -1;
    if (!ritsumen) backup_.KillBackUpFile();
    // The history's files go; "END" also ends the run, whose folder the shell removes.
    if (undo) undo->Clear(ritsumen);
    (void)flag;
}

// ---------------------------------------------------------------------------------------------
// Reading

bool FileCommands::readInto(const std::string& path) {
    document::Document& doc = ws_.document();
    tellAreas(&DocumentArea::beforeDocumentRead);
    document::DocFileContext ctx;
    ctx.ui = &ui_;
    ctx.catalogueFile = catalogueFile;
    ctx.workers = &readers_;
    // The reader replaces the document only when the whole file was read.
    const document::DocFileResult res = document::DataFile_ReadWrite("I", path, doc, ctx);
    if (!res.ok()) return false;
    // A read document starts without a 3D section.
    tellAreas(&DocumentArea::documentRead);
    if (tools) tools->tool("ClippingOnOff").setChecked(false);
    // A scaffold whose sheet was unset got the default colour and style: they become the
    // current sheet settings too.
    if (res.sheetDefaultsApplied) {
        settings_.SheetColor = document::AshibaData{}.SheetCr;
        settings_.SheetStyle = document::AshibaData{}.SheetStyle;
    }
    return true;
}

void FileCommands::afterRead() {
    document::Document& doc = ws_.document();
    tellAreas(&DocumentArea::documentReplaced);
    plan::SelectClear(ws_);
    doc.DocModified = 0;
    doc.BackupDone = 0;
    ws_.input.ClickNum = 0;
    ws_.GazouLoadSw = 0;
    ws_.ZoomRefresh = -1;
    setCaption();
    setSaveToolsEnabled();
    repaint();
}

bool FileCommands::OpenDocument(const std::string& path, bool recent, bool takeDataDir) {
    // The old document's backup and history belong to it: they go only once the new one is in.
    bool ritsumen = ws_.RitsumenMode == -1;
    if (!readInto(path)) return false;
    if (!ritsumen) backup_.discard();
    if (undo) undo->Clear(ritsumen);
    recoveredOrigin_.clear();
    if (recent) putRecent(ws_.document().DocFilePath);
    if (takeDataDir) {
        std::string folder = document::Get_PathFolder(ws_.document().DocFilePath);
        if (!folder.empty()) settings_.DataDir = folder;
    }
    afterRead();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Commands

void FileCommands::Menu_File(const std::string& name, int16_t& cancelFlg) {
    if (name == "New") {
        newDocument(cancelFlg);
    } else if (name == "Load") {
        loadDocument();
    } else if (name == "Save" || name == "Save3D") {
        saveCommand();
    } else if (name == "SaveAs") {
        saveAs();
    } else if (std::string_view(name).starts_with("Data")) {
        openRecent(name);
    }
}

void FileCommands::newDocument(int16_t& cancelFlg) {
    if (ws_.RitsumenMode == -1) {
        cancelFlg = -1;
        ui_.message(kCloseElevationFirst, appTitle);
        return;
    }
    PromptResult r = SavePrompt();
    if (r == PromptResult::Cancel || r == PromptResult::NotSaved) {
        cancelFlg = -1;
        busy(false);
        return;
    }
    EndCheck("");
    backup_.BackupFilePath.clear();
    recoveredOrigin_.clear();

    // The new page is 50000 mm high in the proportions of the plan as the user sees it. The
    // window is asked for them: at start-up (an import named on the command line) "New" runs
    // before the plan has had its final layout, and the size it had last is not the one the
    // user sees. With no size known yet the page is left to its first repaint, which sizes it.
    auto [planWidth, planHeight] = window_.planSize();
    if (!(planWidth > 0 && planHeight > 0)) {
        planWidth = ws_.PlanSurfaceWidth;
        planHeight = ws_.PlanSurfaceHeight;
    }
    float extentWidth = 0, extentHeight = 0;
    if (planWidth > 0 && planHeight > 0)
        plan::DefaultPageExtent(planWidth, planHeight, extentWidth, extentHeight);

    document::Document& doc = ws_.document();
    doc.DocFilePath.clear();
    doc.resizePages(1);
    doc.DocPages(1) = document::MakeNewPage("1", extentWidth, extentHeight);
    doc.DocPageViews(1) = document::PageViewData{};
    doc.DocPageMacCtl(1) = document::MacControlData{};
    doc.DocPageGroupeOff(1) = document::IntListData{};
    doc.PrintPageSw(1) = 0;
    doc.CurPageNo = 1;
    afterRead();
}

void FileCommands::loadDocument() {
    if (ws_.RitsumenMode == -1) {
        ui_.message(kCloseElevationFirst, appTitle);
        return;
    }
    // After Yes the command goes on whatever the save's outcome.
    if (SavePrompt() == PromptResult::Cancel) {
        busy(false);
        return;
    }
    backup_.stopTimer();
    window_.setPlanEnabled(false);
    platform::FileDialogRequest req;
    req.title = "開く";
    req.initialDir = settings_.DataDir;
    req.filters.push_back(document::DocumentOpenFilter(appTitle));
    std::optional<std::string> chosen = window_.Dlg_StartFile(ui_, req);
    if (chosen && !chosen->empty()) OpenDocument(*chosen, true, true);
    tellAreas(&DocumentArea::loadEnded);
    backup_.restartTimer();
    window_.setPlanEnabled(true);
    ws_.input.ClickNum = 0;
    busy(false);
}

void FileCommands::saveCommand() {
    if (ws_.document().DocModified != 0) {
        int16_t flag = 0;
        SaveDataFile(flag);
        setSaveToolsEnabled();
    }
    busy(false);
}

void FileCommands::saveAs() {
    document::Document& doc = ws_.document();
    // The present name (a recovered document's original one); none for a new document.
    std::string name = !doc.DocFilePath.empty() ? doc.DocFilePath : recoveredOrigin_;
    std::string folder = settings_.DataDir;
    if (!document::CmDlg_SaveAs(ui_, appTitle, name, folder)) {
        busy(false);
        return;
    }
    settings_.DataDir = folder;
    busy(true);
    backup_.stopTimer();
    window_.showSaving(kSavingCaption);
    bool written = WriteDocumentTo(name, true);
    window_.showSaving("");
    if (written) {
        doc.DocFilePath = name;
        recoveredOrigin_.clear();
        setCaption();
        EndCheck("");  // Save As also starts a fresh undo history
        backup_.BackupFilePath.clear();
        doc.DocModified = 0;
        doc.BackupDone = 0;
        putRecent(name);
        // No repaint follows: the undo and redo tools grey with the history they had.
        window_.refreshTools();
        if (tools) tools->band("mnuFile").tool("Save").setEnabled(false);
    } else {
        doc.DocModified = -1;
    }
    backup_.restartTimer();
    busy(false);
}

void FileCommands::openRecent(const std::string& name) {
    if (ws_.RitsumenMode == -1) {
        ui_.message(kCloseElevationFirst, appTitle);
        return;
    }
    std::string path;
    if (tools) path = tools->tool(name).tag();
    if (path.empty()) {
        // The tool names its position in the list.
        for (int i = 0; i < document::RecentFileMenu::kToolCount; ++i)
            if (document::RecentFileMenu::ToolName(i) == name &&
                i < static_cast<int>(mru_.toolPaths.size()))
                path = mru_.toolPaths[i];
    }
    if (path.empty()) return;
    if (SavePrompt() == PromptResult::Cancel) {
        busy(false);
        return;
    }
    backup_.stopTimer();
    OpenDocument(path, true, false);
    busy(false);
    backup_.restartTimer();
}

// ---------------------------------------------------------------------------------------------
// Recovery

bool FileCommands::OfferBackupRecovery() {
    for (const LeftoverBackup& left : FindLeftoverBackups(backup_.backupRoot())) {
        if (left.file.string() == backup_.BackupFilePath) continue;
        MsgAnswer a =
            ui_.message(kRecoveryQuestion, appTitle, MsgButtons::YesNo, MsgIcon::Question);
        if (a == MsgAnswer::Yes) {
            busy(true);
            if (readInto(left.file.string())) {
                document::Document& doc = ws_.document();
                // The recovered document is unsaved and has no name of its own yet; its first
                // save proposes the original name. The backup stays until then.
                doc.DocFilePath.clear();
                doc.DocModified = -1;
                doc.BackupDone = 0;
                recoveredOrigin_ = left.originalPath;
                backup_.BackupFilePath = left.file.string();
                backup_.restartTimer();
                tellAreas(&DocumentArea::documentReplaced);
                plan::SelectClear(ws_);
                ws_.ZoomRefresh = -1;
                setCaption();
                busy(false);
                return true;
            }
            busy(false);
            // A backup that cannot be read can still be kept under another name.
        }
        // Keep a copy under a chosen name, or discard it. A cancelled or failed copy asks again.
        for (;;) {
            if (window_.Dlg_BackupKakunin(ui_) != -1) break;
            platform::FileDialogRequest req;
            req.title = "名前を付けて保存";
            std::string folder = document::Get_PathFolder(left.originalPath);
            req.initialDir = document::Folder_Exists(folder) ? folder : settings_.DataDir;
            std::string name = left.file.filename().string();
            if (name.size() >= 3) name.replace(name.size() - 3, 3, "ZVQ");
            req.initialName = name;
            req.filters.push_back(document::DocumentOpenFilter(appTitle));
            req.defaultSuffix = "ZVQ";
            std::optional<std::string> target = ui_.saveFile(req);
            if (!target || target->empty()) continue;
            int err = 0;
            auto bytes = document::ReadWholeFile(left.file.string(), &err);
            if (bytes && document::WriteFileAtomic(*target, *bytes, &err)) break;
            ui_.message(document::FileErrorDescription(err), document::FileOpenErrorTitle(*target),
                        MsgButtons::Ok, MsgIcon::Exclamation);
        }
        busy(true);
        DeleteBackupFile(backup_.backupRoot(), left.file);
        busy(false);
    }
    return false;
}

}  // namespace plenova::shell
