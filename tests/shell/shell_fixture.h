#pragma once
// A shell over a temporary folder: every program folder (AppPaths::UnderRoot) lies inside it,
// the user is a FakeUi, time a FakeClock, the window a FakeHost that logs what it is asked and
// the plan input a FakeInput that records its entries and cancels.

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "shell/shell.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"

namespace plenova::shell::testing {

namespace fs = std::filesystem;

class FakeHost : public ShellHost {
  public:
    std::vector<std::string> log;                 // "repaint", "command:Name", "start", "backup"
    std::vector<StartDialogResult> startAnswers;  // empty: cancel
    std::vector<bool> backupAnswers;              // empty: discard
    std::vector<StartDialogRequest> startRequests;
    std::function<void()> atStart;  // runs as the start dialog is shown
    PlanSize plan{800, 600};
    int repaints = 0;
    Shell* shell = nullptr;

    void repaint() override {
        ++repaints;
        log.push_back("repaint");
    }
    void runCommand(const std::string& name) override {
        log.push_back("command:" + name);
        if (shell && name == "2D") shell->ws.ViewMode = 2;
    }
    StartDialogResult showStartDialog(const StartDialogRequest& r) override {
        log.push_back("start");
        startRequests.push_back(r);
        if (atStart) atStart();
        if (startAnswers.empty()) {
            StartDialogResult cancel;  // the colours come back as they went in
            cancel.SetColor = r.SetColor;
            cancel.CustumColor = r.CustumColor;
            return cancel;
        }
        auto a = startAnswers.front();
        startAnswers.erase(startAnswers.begin());
        return a;
    }
    bool showBackupChoice() override {
        log.push_back("backup");
        if (backupAnswers.empty()) return false;
        const bool a = backupAnswers.front();
        backupAnswers.erase(backupAnswers.begin());
        return a;
    }
    PlanSize planSize() const override { return plan; }
    void setBusyCursor(bool busy) override { log.push_back(busy ? "busy:on" : "busy:off"); }
    void showSaving(const std::string& caption) override { log.push_back("saving:" + caption); }
    void showSaveProgress(int page, int count) override {
        log.push_back("progress:" + std::to_string(page) + "/" + std::to_string(count));
    }
    // The scroll pad: whether there is one, and each show (true) or close (false).
    bool scrollPad = false;
    std::vector<bool> padShown;
    bool hasScrollPad() const override { return scrollPad; }
    void showScrollPad(bool show) override { padShown.push_back(show); }
    // How often the plan surface was given the focus.
    int planFocused = 0;
    void focusPlan() override { ++planFocused; }
    // The rest of the window: nothing shown, every dialog cancelled.
    std::optional<std::string> showStartFileDialog(const StartDialogRequest&) override {
        return std::nullopt;
    }
    void setCaption(const std::string&) override {}
    void setPlanEnabled(bool) override {}
    void setEyedropperCursor() override { log.push_back("eyedropper"); }
    void closeSplash() override {}
    void showWindow() override {}
    void showAbout() override {}
    void showSupport() override {}
    bool openWithDesktop(const std::string&) override { return false; }
    void closeMainWindow() override {}
    bool showOptionDialog(OptionValues&, bool) override { return false; }
    void showTabs() override {}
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
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& l : log) n += l == what;
        return n;
    }
};

// The plan input: the tools entered, and each cancel (0 one step back, 1 abort).
class FakeInput : public PlanInputArea {
  public:
    std::vector<std::string> entered;
    std::vector<int16_t> cancels;
    void enterInputTool(const std::string& tool) override { entered.push_back(tool); }
    void cancelInput(int16_t how) override { cancels.push_back(how); }
    void armEdit(const std::string&) override {}
    void sizeGuides() override {}
    void scaffoldTemplate(float, float, int16_t) override {}
    std::vector<bool> scaffoldEditor;  // each switch of the scaffold editor on new scaffolds
    void scaffoldEditorOnNew(bool on) override { scaffoldEditor.push_back(on); }
};

// The page and view dialogs and window services: the answers a test sets, and what was asked.
class FakePageView : public PageViewWindow {
  public:
    std::vector<std::optional<std::string>> names;  // page-name answers in order; none left: cancel
    std::vector<PageNameRequest> nameRequests;
    std::optional<PageCopyAnswer> copyAnswer;  // nullopt: cancel
    int pageLists = 0;
    int pageListsClosed = 0;
    std::optional<SheetProperties> sheetAnswer;  // nullopt: cancel
    std::vector<SheetProperties> sheetRequests;
    std::optional<int16_t> picturePage;  // the picture-copy dialog's page; nullopt: cancel
    std::optional<PictureFile> opened;   // the picture file dialog's; nullopt: cancel
    bool openedReadable = true;
    ClipboardPicture clipboard = ClipboardPicture::None;
    PictureFile clipboardContent;
    std::optional<std::pair<double, double>> size;  // of any picture bytes; nullopt: no picture
    std::vector<int> timer;                         // each start (interval ms) or stop (0)
    std::vector<bool> controls;                     // each slide-show switch of the controls
    int camerasKept = 0;

    std::optional<std::string> inpPageName(const PageNameRequest& r) override {
        nameRequests.push_back(r);
        if (names.empty()) return std::nullopt;
        auto a = names.front();
        names.erase(names.begin());
        return a;
    }
    std::optional<PageCopyAnswer> pageCopy(const std::string&,
                                           const std::vector<std::string>&) override {
        return copyAnswer;
    }
    void showPageList() override { ++pageLists; }
    void closePageList() override { ++pageListsClosed; }
    std::optional<SheetProperties> sheetDialog(const SheetProperties& v) override {
        sheetRequests.push_back(v);
        return sheetAnswer;
    }
    std::optional<int16_t> copyPictureDialog() override { return picturePage; }
    std::optional<PictureFile> openPicture(bool& readable) override {
        readable = openedReadable;
        return opened;
    }
    ClipboardPicture clipboardPicture(PictureFile& picture) override {
        picture = clipboardContent;
        return clipboard;
    }
    std::optional<std::pair<double, double>> pictureSize(std::span<const uint8_t>) override {
        return size;
    }
    void slideShowControls(bool on) override { controls.push_back(on); }
    void slideShowTimer(int intervalMs) override { timer.push_back(intervalMs); }
    void keepCamera() override { ++camerasKept; }
    void loadWalkViewpoint() override {}
};

class ShellFixture {
  public:
    ShellFixture() {
        std::string pattern = (fs::temp_directory_path() / "plenova-shell-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        paths = std::make_unique<platform::AppPaths>(platform::AppPaths::UnderRoot(root));
        paths->createWritableFolders();
        fs::create_directories(paths->folders().documents);
        fs::create_directories(paths->folders().installData);
        // The program's catalogue, so that start-up shows no warning about a missing one.
        fs::copy_file(fs::path(PLENOVA_BUILD_DIR) / "data" / "PN_Buhin.Dat",
                      paths->catalogueFile());
        shell = std::make_unique<Shell>(*paths, ui, clock);
        host.shell = shell.get();
        shell->host = &host;
        shell->areas.registerPlanInput(&input);
        shell->pageView.services = &pageView;
    }
    ~ShellFixture() {
        shell.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Writes a document file of `pages` pages ("P1", …) with a background colour.
    std::string WriteDocument(const std::string& name, int pages = 2, int32_t back = 0x336699) {
        document::Document doc = document::NewDocument(40000, 30000);
        doc.resizePages(static_cast<int16_t>(pages));
        for (int16_t p = 1; p <= pages; ++p) {
            doc.DocPages(p) = document::MakeNewPage("P" + std::to_string(p), 40000, 30000);
        }
        doc.PlanBackColor = back;
        const std::string path = (paths->folders().documents / name).string();
        document::DataFile_ReadWrite("O", path, doc, {});
        return path;
    }

    fs::path root;
    std::unique_ptr<platform::AppPaths> paths;
    plenova::testing::FakeUi ui;
    plenova::testing::FakeClock clock;
    FakeHost host;
    FakeInput input;
    FakePageView pageView;
    std::unique_ptr<Shell> shell;
};

}  // namespace plenova::shell::testing
