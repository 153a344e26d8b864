#pragma once
// A main window's command objects over a temporary folder, for the command tests: workspace
// and document, settings, recent files, tool bar, undo history in a run folder, auto-backup
// with a FakeClock, file, edit commands and the dispatcher with the drawing-style tools, with a
// FakeUi answering and a FakeWindow recording what the commands ask of the window.

#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/undo.h"
#include "plan/draw_order.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"
#include "platform/app_paths.h"
#include "platform/tool_model.h"
#include "shell/backup.h"
#include "shell/dispatcher.h"
#include "shell/edit_commands.h"
#include "shell/file_commands.h"
#include "shell/settings.h"
#include "shell/shell_window.h"
#include "shell/style_commands.h"
#include "shell/tool_bar.h"
#include "shell/tool_catalogue.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"
#include "support/quiet_windows.h"

namespace plenova::shell::testfix {

namespace fs = std::filesystem;

inline fs::path MakeTempRoot(const char* stem) {
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    char* made = ::mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

// A line figure appended to the current page (record and draw-order entry).
inline int16_t AddLine(plan::Workspace& ws, float x1, float y1, float x2, float y2) {
    document::ZukeiData z;
    z.Syu = document::ZukeiData::SyuLine;
    z.PointNum = 2;
    z.X.append(x1);
    z.X.append(x2);
    z.Y.append(y1);
    z.Y.append(y2);
    z.Kai.redim(1, 2);
    z.Lvl.redim(1, 2);
    z.LineWidth = 1;
    z.FontName = "ＭＳ ゴシック";
    z.FontSize = 10;
    document::PageData& page = ws.document().curPage();
    page.Zu.redimPreserve(page.ZuCount);
    page.Zu.append(z);
    page.ZuCount = static_cast<int16_t>(page.Zu.ubound());
    plan::Object_Add(ws, plenova::document::ObjectKind::Zukei, page.ZuCount, 0, 0);
    return page.ObjCount;
}

// The first x of every figure of the current page, in list order.
inline std::vector<float> FigureXs(const document::Document& doc) {
    std::vector<float> out;
    const document::PageData& page = doc.curPage();
    for (int i = 1; i <= page.ZuCount; ++i) out.push_back(page.Zu(i).X(1));
    return out;
}

// Records what the shell's commands, the document commands and the edit commands ask of the
// window, in `calls`.
class FakeWindow : public ShellWindow, public FileWindow, public EditWindow {
  public:
    std::vector<std::string> calls;
    // The option dialog's answer: confirmed or not, and the backup interval it gives back.
    bool optionOk = true;
    int16_t optionAnswer = 10;
    bool scrollPad = false;
    // What showing a view does to the workspace (the 3D view's entry, say).
    std::function<void(const std::string& name)> onShowView;

    void repaint() override { calls.push_back("repaint"); }
    void redrawWindow() override { calls.push_back("redrawWindow"); }
    void closeMainWindow() override { calls.push_back("close"); }
    bool optionDialog(OptionValues& v, bool) override {
        calls.push_back("Dlg_Option " + std::to_string(v.TimerInterVal_CT));
        v.TimerInterVal_CT = optionAnswer;
        v.SelPointSize = 7;
        return optionOk;
    }
    bool hasScrollPad() const override { return scrollPad; }
    void showScrollPad(bool show) override { calls.push_back(show ? "pad on" : "pad off"); }
    void clearDisplayLists(std::initializer_list<std::string_view> lists) override {
        std::string s = "clearDisplayLists";
        for (std::string_view l : lists) s += " " + std::string(l);
        calls.push_back(s);
    }
    void render3D() override { calls.push_back("render3D"); }
    void render3DAntiAliased() override { calls.push_back("renderAA"); }
    void showView(const std::string& name) override {
        calls.push_back("showView " + name);
        if (onShowView) onShowView(name);
    }
    void startSlideShow(float seconds) override { calls.push_back("startSlideShow"); }
    void closeMachineControl() override { calls.push_back("closeMachineControl"); }
    void enterInputTool(const std::string& tool) override {
        calls.push_back("enterInputTool " + tool);
    }
    void setEyedropperCursor() override { calls.push_back("eyedropper"); }
    void focusPlan() override {}
    void activateEdit(const std::string&, const std::string&) override {}
    std::optional<std::string> roundAngleInput(const std::string&) override { return std::nullopt; }
    int16_t walkMode() const override { return 0; }
    void levelCaption() override {}
    void placementOrigin(int&, int&) override {}
    platform::ImageCodec* pictureCodec() override { return nullptr; }

    // The document commands'. The caption last set; the open dialog's and the backup choice's
    // answers in turn (none left: the Ui's dialog, as without a window of their own); the
    // elevation mode's plan pages; what showing the saving label does.
    std::string caption;
    std::deque<std::optional<std::string>> startFileAnswers;
    std::deque<int16_t> backupChoices;
    std::optional<PlanPagesSave> planPages;
    std::function<void(const std::string& caption)> onShowSaving;

    void setCaption(const std::string& c) override {
        caption = c;
        calls.push_back("caption " + c);
    }
    void showSaving(const std::string& c) override {
        calls.push_back("saving " + c);
        if (onShowSaving) onShowSaving(c);
    }
    void showSaveProgress(int page, int count) override {
        calls.push_back("progress " + std::to_string(page) + "/" + std::to_string(count));
    }
    void setBusyCursor(bool busy) override { calls.push_back(busy ? "busy on" : "busy off"); }
    void setPlanEnabled(bool on) override { calls.push_back(on ? "plan on" : "plan off"); }
    std::optional<std::string> Dlg_StartFile(platform::Ui& ui,
                                             const platform::FileDialogRequest& r) override {
        calls.push_back("Dlg_StartFile");
        if (startFileAnswers.empty()) return ui.openFile(r);
        std::optional<std::string> a = startFileAnswers.front();
        startFileAnswers.pop_front();
        return a;
    }
    int16_t Dlg_BackupKakunin(platform::Ui& ui) override {
        calls.push_back("Dlg_BackupKakunin");
        if (backupChoices.empty()) return FileWindow::Dlg_BackupKakunin(ui);
        const int16_t a = backupChoices.front();
        backupChoices.pop_front();
        return a;
    }
    std::optional<PlanPagesSave> Set_Ritsumen_Save() override { return planPages; }
    void refreshTools() override { calls.push_back("refreshTools"); }
    // The plan as the window shows it (none: 0 × 0).
    std::pair<double, double> plan{0, 0};
    std::pair<double, double> planSize() override { return plan; }

    // The edit commands'. Whether opening with the desktop succeeds.
    bool desktopOpens = true;
    void selectPageTab(int16_t tab) override { calls.push_back("tab " + std::to_string(tab)); }
    void afterRestore(const document::UndoRestore&, bool) override { calls.push_back("afterRestore"); }
    void showAbout() override { calls.push_back("about"); }
    void showSupport() override { calls.push_back("support"); }
    bool openWithDesktop(const std::string& path) override {
        calls.push_back("open " + path);
        return desktopOpens;
    }
};

// A part of the program that keeps something of the open document, recording what it is told
// in a log shared with others, each entry prefixed with its name.
class FakeDocumentArea : public DocumentArea {
  public:
    FakeDocumentArea(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {}
    void beforeDocumentRead() override { log_.push_back(name_ + " before"); }
    void documentRead() override { log_.push_back(name_ + " read"); }
    void documentReplaced() override { log_.push_back(name_ + " replaced"); }
    void loadEnded() override { log_.push_back(name_ + " load ended"); }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

class Commands {
  public:
    explicit Commands(const fs::path& root, std::string runId = "run-test")
        : paths(platform::AppPaths::UnderRoot(root)),
          doc(document::NewDocument(50000, 30000)),
          ws(doc),
          undo(root / "cache" / "undo"),
          backup(doc, clock, paths.backupRoot(), std::move(runId)),
          files(ws, settings, mru, ui, clock, backup, window),
          edits(ws, ui, undo, paths.manualFile(), window),
          dispatcher(ws, tools, ui, settings, backup, files, edits, undo, window),
          toolBar(ws, tools, undo, ui, toolBarWindow, areas) {
        paths.createWritableFolders();
        fs::create_directories(root / "cache" / "undo");
        fs::create_directories(paths.folders().documents);
        settings.DataDir = paths.folders().documents.string();
        FillMainToolModel(tools);
        files.tools = &tools;
        files.undo = &undo;
        backup.BackupInterval = settings.BackupInterval;
        clock.local = {2024, 4, 1, 9, 0, 0};
        // The drawing-style tools, as the main window has them.
        tools.setEventHandler(&toolBar);
        RegisterStyleCommands(dispatcher.commands, toolBar);
    }

    std::string docPath(const std::string& name) const {
        return (paths.folders().documents / name).string();
    }
    // Changes the document as an edit command does: undo snapshot, a new line, changed.
    void edit(float x) {
        plan::UndoData_Save(ws, undo, {"AllObject_1"});
        AddLine(ws, x, 0, x + 1000, 0);
        doc.markChanged();
    }
    void selectAll() {
        plan::SelectClear(ws);
        for (int16_t i = 1; i <= doc.curPage().ObjCount; ++i) {
            int16_t n = i;
            int16_t dataNo = 0;
            plan::ObjSelectSet(ws, doc.curPage().ObjList(i).Kind, n, "", dataNo);
        }
    }
    void minutes(int m) { clock.advance(std::chrono::minutes(m)); }

    platform::AppPaths paths;
    ::plenova::testing::FakeUi ui;
    ::plenova::testing::FakeClock clock;
    document::Document doc;
    plan::Workspace ws;
    Settings settings;
    document::RecentFileMenu mru;
    platform::ToolModel tools;
    document::UndoHistory undo;
    AutoBackup backup;
    FakeWindow window;
    FileCommands files;
    EditCommands edits;
    Dispatcher dispatcher;
    // The tool bar's window does nothing here, and no area is registered.
    ::plenova::testing::QuietShellWindow toolBarWindow;
    ShellAreas areas;
    ToolBar toolBar;
};

}  // namespace plenova::shell::testfix
