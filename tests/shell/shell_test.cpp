#include "shell/shell.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "document/file_helpers.h"
#include "plan/undo_steps.h"
#include "platform/ini_file.h"
#include "shell/backup.h"
#include "shell/elevation_mode.h"
#include "shell/pages.h"
#include "shell/print_commands.h"
#include "shell/shell_fixture.h"
#include "shell/version.h"
#include "shell/view3d_commands.h"
#include "support/null_view3d_commands.h"

namespace plenova::shell {
namespace {

namespace fs = std::filesystem;
using platform::MsgAnswer;
using testing::ShellFixture;

// Both imports: each call recorded ("settings", "stb:<path>", "zenbo:<path>"), each answering
// `built`, and `onStb` run inside the ST-Bridge import.
class FakeImports : public StbridgeImportArea, public StructuralImportArea {
  public:
    std::vector<std::string> called;
    bool built = true;
    std::function<void()> onStb;
    void Imp_SettingsLoad() override { called.push_back("settings"); }
    bool Stb_Import(const std::string& path) override {
        called.push_back("stb:" + path);
        if (onStb) onStb();
        return built;
    }
    bool Zenbo_Import(const std::string& path) override {
        called.push_back("zenbo:" + path);
        return built;
    }
};

class ShellTest : public ::testing::Test, public ShellFixture {
  protected:
    // The page fits run so far: each ends with the line tool.
    int Fits() const { return host.count("command:SetMode_Line"); }
    void RegisterImports() {
        shell->areas.registerStbridgeImport(&imports);
        shell->areas.registerStructuralImport(&imports);
    }
    FakeImports imports;
    std::string Changed() {
        shell->doc.markChanged();
        return shell->doc.DocFilePath;
    }
    // A leftover backup of `original` holding a document of `pages` pages.
    fs::path LeaveBackup(const std::string& original, int pages = 3) {
        const std::string doc = WriteDocument("tmp.ZVQ", pages);
        const fs::path backup =
            BackupPathFor(paths->backupRoot(), original, "run-001", clock.localTime());
        fs::create_directories(backup.parent_path());
        fs::rename(doc, backup);
        std::ofstream(backup.parent_path() / kBackupOriginFile) << original << "\n";
        return backup;
    }
};

// ---- Start-up -----------------------------------------------------------------------------

TEST_F(ShellTest, EmptyCommandLineShowsTheStartDialogAndCancelLeavesOneEmptyPage) {
    Form_Load(*shell);
    EXPECT_EQ(host.count("start"), 1);
    ASSERT_EQ(host.startRequests.size(), 1u);
    // 50000 mm high, the width in the plan's aspect (800 × 600).
    EXPECT_NEAR(host.startRequests[0].GamSizeY, 50.0f, 1e-3);
    EXPECT_NEAR(host.startRequests[0].GamSizeX, 66.667f, 1e-2);
    const document::Document& doc = shell->doc;
    EXPECT_EQ(doc.DocPageCount, 1);
    EXPECT_EQ(doc.page(1).PageName, "1");
    EXPECT_EQ(doc.page(1).KaiCount, 0);
    EXPECT_NEAR(doc.page(1).Pic(0).H, 50000.0f, 1e-2);
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_EQ(shell->ws.input.SetMode, "");  // the host logs the first input tool
    // The first input tool, then the page fit's.
    EXPECT_EQ(host.count("command:SetMode_Line"), 2);
    EXPECT_FALSE(shell->tools.tool("ScrollTool").checked());  // no scroll pad to show
    EXPECT_TRUE(shell->run.has_value());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_GT(shell->ProgramCatalogue.TCraneNum, 0);
    EXPECT_EQ(shell->doc.Catalogue.TCraneNum, shell->ProgramCatalogue.TCraneNum);
}

// The start page is sized for the plan as the line tool leaves it: every tool has its state
// for the plan view before the start dialog opens (nothing to save or undo yet), and the load
// is still running.
TEST_F(ShellTest, TheToolsAreRefreshedBeforeTheStartDialog) {
    bool saveEnabled = true, undoEnabled = true, redoEnabled = true;
    int loadSw = 0;
    host.atStart = [&] {
        saveEnabled = shell->tools.band("mnuFile").tool("Save").enabled();
        undoEnabled = shell->tools.tool("Undo").enabled();
        redoEnabled = shell->tools.tool("Redo").enabled();
        loadSw = shell->ws.LoadSw;
    };
    Form_Load(*shell);
    ASSERT_EQ(host.count("start"), 1);
    EXPECT_FALSE(saveEnabled);
    EXPECT_FALSE(undoEnabled);
    EXPECT_FALSE(redoEnabled);
    EXPECT_EQ(loadSw, -1);
}

TEST_F(ShellTest, NewPageFromTheStartDialogTakesColourAndAsksToMeasureFirst) {
    StartDialogResult r;
    r.Ok = true;
    r.SetColor = 0xFFFFFF;
    r.CustumColor = 0x123456;
    r.GamSizeSw = true;
    r.HaikeiSw = true;  // but no picture: the message, and no background
    host.startAnswers.push_back(r);
    Form_Load(*shell);
    EXPECT_EQ(shell->doc.PlanBackColor, 0xFFFFFF);
    EXPECT_EQ(shell->settings.UserBackColor, 0x123456);
    EXPECT_EQ(host.count("command:SetMode_Scale"), 1);
    EXPECT_EQ(shell->doc.DocModified, -1);  // the fit marks a new page changed
    EXPECT_EQ(shell->ws.LoadSw, 0);
    EXPECT_EQ(ui.messages().back(), "背景画像データの読み込みはできませんでした。");
}

// A document chosen in the start dialog is opened while the pointer shows the hourglass; one
// that cannot be read leaves the empty page, unchanged.
TEST_F(ShellTest, ADocumentChosenInTheStartDialogOpensUnderTheHourglass) {
    const std::string path = WriteDocument("site.ZVQ", 3, 0x112233);
    StartDialogResult r;
    r.Ok = true;
    r.Fname = path;
    host.startAnswers.push_back(r);
    Form_Load(*shell);
    EXPECT_EQ(shell->doc.DocPageCount, 3);
    EXPECT_EQ(shell->doc.DocFilePath, path);
    EXPECT_EQ(shell->doc.DocModified, 0);
    const auto start = std::find(host.log.begin(), host.log.end(), "start");
    ASSERT_NE(start, host.log.end());
    const std::vector<std::string> after(start + 1, host.log.end());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "busy:on");
    const auto off = std::find(after.begin(), after.end(), "busy:off");
    ASSERT_NE(off, after.end());
    // The document was read (and the plan asked to repaint) before the pointer came back.
    EXPECT_NE(std::find(after.begin(), off, "repaint"), off);
}

TEST_F(ShellTest, BackgroundLargerThanThePageGrowsThePageAndIsCentred) {
    document::PageData page = document::MakeNewPage("1", 40000, 30000);
    // On a plan of 800 × 600, a picture of 1200 × 300 is 60000 × 15000 mm.
    PlaceStartBackground(page, {1, 2, 3}, 1200, 300, 800, 600);
    EXPECT_FLOAT_EQ(page.Pic(0).W, 62000);
    EXPECT_FLOAT_EQ(page.Pic(0).H, 46500);
    const auto& pic = page.Pic(1);
    EXPECT_EQ(pic.ExistFlg, -1);
    EXPECT_EQ(pic.GazouName, "CLIPDATA");
    EXPECT_EQ(pic.GazouData.size(), 3u);
    EXPECT_FLOAT_EQ(pic.X, 1000);
    EXPECT_FLOAT_EQ(pic.Y, (46500 - 15000) / 2.0f);
    EXPECT_FLOAT_EQ(pic.W, 60000);
    EXPECT_FLOAT_EQ(pic.H, 15000);
    EXPECT_EQ(page.GroundTex.TexShow, -1);
    EXPECT_FLOAT_EQ(page.GroundTex.TexW, 60000);

    document::PageData small = document::MakeNewPage("1", 40000, 30000);
    PlaceStartBackground(small, {1}, 400, 300, 800, 600);
    EXPECT_FLOAT_EQ(small.Pic(0).W, 40000);
    EXPECT_FLOAT_EQ(small.Pic(1).X, 10000);
    EXPECT_FLOAT_EQ(small.Pic(1).Y, 7500);
}

TEST_F(ShellTest, DocumentOnTheCommandLineSkipsTheFirstDocumentStepAndOpensAfterShowing) {
    const std::string path = WriteDocument("site.ZVQ", 3, 0x112233);
    ASSERT_EQ(Parse_CommandLine(path, shell->cmd), -1);
    Form_Load(*shell);
    EXPECT_EQ(host.count("start"), 0);
    EXPECT_EQ(shell->doc.DocPageCount, 1);
    OpenCommandLineTarget(*shell);
    EXPECT_EQ(shell->doc.DocPageCount, 3);
    EXPECT_EQ(shell->doc.DocFilePath, path);
    EXPECT_EQ(shell->doc.PlanBackColor, 0x112233);
    EXPECT_EQ(shell->doc.DocModified, 0);
    EXPECT_EQ(shell->cmd.CmdDocPath, "");
    EXPECT_EQ(shell->DataDir(), paths->folders().documents.string());
    ASSERT_FALSE(shell->recent.toolPaths.empty());
    EXPECT_EQ(shell->recent.toolPaths.front(), path);
    EXPECT_TRUE(shell->tools.tool("Data01").visible());
    EXPECT_EQ(shell->windowCaption(), "Plenova(" + path + ")");
}

TEST_F(ShellTest, MemberFileOnTheCommandLineOpensNothingAndShowsNoStartDialog) {
    const fs::path mem = paths->folders().documents / "a.MEM";
    std::ofstream(mem) << "x";
    ASSERT_EQ(Parse_CommandLine(mem.string(), shell->cmd), -1);
    Form_Load(*shell);
    OpenCommandLineTarget(*shell);
    EXPECT_EQ(host.count("start"), 0);
    EXPECT_EQ(shell->doc.DocPageCount, 1);
    EXPECT_EQ(shell->doc.page(1).PageName, "1");
}

TEST_F(ShellTest, ImportsOnTheCommandLineCallTheirHooksThenFit) {
    const fs::path stb = paths->folders().documents / "b.stb";
    std::ofstream(stb) << "x";
    RegisterImports();
    ASSERT_EQ(Parse_CommandLine(stb.string(), shell->cmd), -1);
    Form_Load(*shell);
    const int fits = Fits();
    OpenCommandLineTarget(*shell);
    // The import settings are read first, then the file is imported and the page fitted.
    EXPECT_EQ(imports.called, (std::vector<std::string>{"settings", "stb:" + stb.string()}));
    EXPECT_EQ(Fits(), fits + 1);

    // The structural import of a folder gets its "ferroxa.inp"; a failed import does no fit.
    shell->cmd = {};
    shell->cmd.CmdDataDir = "/data/site";
    imports.built = false;
    OpenCommandLineTarget(*shell);
    EXPECT_EQ(imports.called.back(), "zenbo:/data/site/ferroxa.inp");
    EXPECT_EQ(Fits(), fits + 1);
}

TEST_F(ShellTest, ImportsThisProgramCannotDoYetSaySoNamingTheFile) {
    const fs::path stb = paths->folders().documents / "b.STB";
    std::ofstream(stb) << "x";
    ASSERT_EQ(Parse_CommandLine(stb.string(), shell->cmd), -1);
    Form_Load(*shell);
    const int fits = Fits();
    ui.log.clear();
    OpenCommandLineTarget(*shell);
    shell->cmd = {};
    shell->cmd.CmdDataDir = "/data/site";
    OpenCommandLineTarget(*shell);
    EXPECT_EQ(ui.messages(),
              (std::vector<std::string>{
                  kMsgStbImportUnavailable + stb.string(),
                  std::string(kMsgStructuralImportUnavailable) + "/data/site/ferroxa.inp"}));
    EXPECT_EQ(Fits(), fits);
    EXPECT_EQ(shell->doc.DocPageCount, 1);
}

TEST_F(ShellTest, ScrollToolIsCheckedOnlyWithAScrollPadToShow) {
    Form_Load(*shell);
    EXPECT_FALSE(shell->tools.tool("ScrollTool").checked());
    shell->dispatcher.ActBar1_ToolClick("ScrollTool");
    EXPECT_FALSE(shell->tools.tool("ScrollTool").checked());

    ShellFixture withPad;
    withPad.host.scrollPad = true;
    Form_Load(*withPad.shell);
    EXPECT_TRUE(withPad.shell->tools.tool("ScrollTool").checked());
    withPad.shell->dispatcher.ActBar1_ToolClick("ScrollTool");
    EXPECT_FALSE(withPad.shell->tools.tool("ScrollTool").checked());
    // The user's click on the tool bar runs the same command.
    withPad.shell->tools.userClick(withPad.shell->tools.tool("ScrollTool").address());
    EXPECT_TRUE(withPad.shell->tools.tool("ScrollTool").checked());
    EXPECT_EQ(withPad.host.padShown, (std::vector<bool>{false, true}));
}

TEST_F(ShellTest, OtherExistingFileIsOpenedAsADocumentByTheFirstDocumentStep) {
    // In a folder of its own: the file dialogs keep the settings' folder.
    const fs::path elsewhere = paths->folders().documents / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string path = (elsewhere / "site.backup").string();
    fs::rename(WriteDocument("site.backup", 2), path);
    ASSERT_EQ(Parse_CommandLine(path, shell->cmd), -1);
    EXPECT_EQ(shell->cmd.OtherFile, path);
    Form_Load(*shell);
    EXPECT_EQ(host.count("start"), 0);
    EXPECT_EQ(shell->doc.DocPageCount, 2);
    EXPECT_EQ(shell->doc.DocFilePath, path);
    EXPECT_EQ(shell->doc.DocModified, 0);
    ASSERT_FALSE(shell->recent.toolPaths.empty());
    EXPECT_EQ(shell->recent.toolPaths.front(), path);
    EXPECT_EQ(shell->DataDir(), paths->folders().documents.string());
}

TEST_F(ShellTest, SettingsAreReadAtStartAndWrittenAtClose) {
    const std::string recent = WriteDocument("r.ZVQ", 1);
    {
        platform::IniFile ini;
        ini.set("Color", "BackColor", "255");
        ini.set("Color", "CustumBackColor", "65280");
        ini.set("Window", "Left", "1500");
        ini.set("Window", "Width", "9000");
        ini.set("Option", "BackupTime", "0");
        ini.set("Data", "DataFile1", recent);
        ini.set("Data", "DataFile2", "/gone/old.ZVQ");
        ini.set("ToolBar", "bandMode", "2");
        ASSERT_TRUE(ini.save(paths->settingsFile()));
        std::ofstream(paths->textDictionaryFile()) << "辞書名\n足場A\n";
    }
    Form_Load(*shell);
    ASSERT_EQ(shell->textHistory.size(), 1u);
    EXPECT_EQ(shell->doc.PlanBackColor, 255);
    EXPECT_EQ(shell->settings.UserBackColor, 65280);
    EXPECT_EQ(shell->settings.BackupInterval, 0);
    EXPECT_FALSE(shell->backupTimerOn());
    EXPECT_EQ(shell->tools.band("bandMode").dockArea(), 2);
    // Only existing files get a tool; the settings' list keeps both.
    EXPECT_EQ(shell->recent.toolPaths, std::vector<std::string>{recent});
    // The start dialog's list holds every one, from "DataFile10" down to "DataFile1".
    const std::vector<std::string> listed = {"/gone/old.ZVQ", recent};
    EXPECT_EQ(shell->recent.RecentFiles, listed);
    EXPECT_EQ(host.startRequests.at(0).RecentFiles, listed);

    shell->doc.PlanBackColor = 0x00FF00;
    shell->settings.WinTop = 600;
    ASSERT_TRUE(RequestClose(*shell));
    platform::IniFile ini;
    ASSERT_EQ(ini.load(paths->settingsFile()), platform::IniFile::LoadStatus::Ok);
    EXPECT_EQ(ini.value("Color", "BackColor"), "65280");
    EXPECT_EQ(ini.value("Window", "Left"), "1500");
    EXPECT_EQ(ini.value("Window", "Top"), "600");
    EXPECT_EQ(ini.value("Option", "BackupTime"), "0");
    EXPECT_EQ(ini.value("Data", "DataFile1"), recent);
    EXPECT_EQ(ini.value("Data", "DataFile2"), "");
    EXPECT_EQ(ini.value("ToolBar", "bandMode"), "2");
    EXPECT_TRUE(fs::exists(paths->categoryFile()));
    auto dictionary = document::ReadTextFileLines(paths->textDictionaryFile().string());
    ASSERT_TRUE(dictionary.has_value());
    EXPECT_EQ(dictionary->back(), "足場A");
}

TEST_F(ShellTest, ThePrinterOfTheSettingsIsSelectedAtStartAndItsNameKept) {
    // The window's printers: "Office" and "Plotter", "Office" current.
    struct Printers : PrintArea {
        std::vector<std::string> asked;
        std::string current = "Office";
        void print() override {}
        void print3D() override {}
        void preview() override {}
        void exportPicture() override {}
        void capture(int) override {}
        std::string selectPrinter(const std::string& name) override {
            asked.push_back(name);
            if (name == "Office" || name == "Plotter") current = name;
            return current;
        }
    };
    const struct {
        const char* stored;
        const char* selected;
    } cases[] = {{"Plotter", "Plotter"}, {"Gone", "Office"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ShellFixture f;
        Printers printers;
        f.shell->areas.registerPrint(&printers);
        platform::IniFile ini;
        ini.set("Data", "SetPrinter", c.stored);
        ASSERT_TRUE(ini.save(f.paths->settingsFile()));
        Form_Load(*f.shell);
        EXPECT_EQ(printers.asked, std::vector<std::string>{c.stored});
        EXPECT_EQ(printers.current, c.selected);
        EXPECT_EQ(f.shell->settings.PrinterName, c.selected);
        ASSERT_TRUE(RequestClose(*f.shell));
        platform::IniFile back;
        ASSERT_EQ(back.load(f.paths->settingsFile()), platform::IniFile::LoadStatus::Ok);
        EXPECT_EQ(back.value("Data", "SetPrinter"), c.selected);
    }
}

TEST_F(ShellTest, TextHistoryAndCategoriesThatCannotBeWrittenAtExitAreReported) {
    Form_Load(*shell);
    // A folder in the place of each file: neither can be replaced.
    fs::remove(paths->textDictionaryFile());
    fs::remove(paths->categoryFile());
    fs::create_directories(paths->textDictionaryFile() / "x");
    fs::create_directories(paths->categoryFile() / "x");
    ui.log.clear();
    ASSERT_TRUE(RequestClose(*shell));
    std::vector<std::string> titles;
    for (const auto& shown : ui.log) titles.push_back(shown.title);
    EXPECT_EQ(titles, (std::vector<std::string>{
                          document::FileOpenErrorTitle(paths->textDictionaryFile().string()),
                          document::FileOpenErrorTitle(paths->categoryFile().string())}));
}

TEST_F(ShellTest, RunFolderLivesForTheRunAndStaleOnesGo) {
    const fs::path runRoot = paths->runFolderRoot();
    fs::create_directories(runRoot / "run-005");
    std::ofstream(runRoot / "run-005" / "UD00000001.DAT") << "old";
    Form_Load(*shell);
    ASSERT_TRUE(shell->run.has_value());
    const fs::path folder = shell->run->path();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(runRoot / "run-005"));
    EXPECT_EQ(shell->undo.planFolder(), folder);
    ASSERT_TRUE(RequestClose(*shell));
    EXPECT_FALSE(fs::exists(folder));
}

TEST(WindowPlacementTest, OnlyAWindowWhollyOnTheScreenIsRestored) {
    Settings s;
    EXPECT_FALSE(WindowPlacementFits(s, 28800, 16200));  // no stored size (first run)
    s.WinLeft = 100, s.WinTop = 100, s.WinWidth = 9000, s.WinHeight = 6000;
    EXPECT_TRUE(WindowPlacementFits(s, 28800, 16200));
    s.WinLeft = 25000;  // partly off the right edge
    EXPECT_FALSE(WindowPlacementFits(s, 28800, 16200));
    s.WinLeft = -15;
    EXPECT_FALSE(WindowPlacementFits(s, 28800, 16200));
}

// ---- Backup recovery ----------------------------------------------------------------------

TEST_F(ShellTest, RecoveredBackupOpensChangedAndUnnamedProposingTheOriginal) {
    const fs::path originalFolder = paths->folders().home / "sites";
    fs::create_directories(originalFolder);
    const std::string original = (originalFolder / "tower.ZVQ").string();
    const fs::path backup = LeaveBackup(original, 3);
    ui.messageAnswers.push_back(MsgAnswer::Yes);
    Form_Load(*shell);
    EXPECT_EQ(host.count("start"), 0);
    EXPECT_EQ(shell->doc.DocPageCount, 3);
    EXPECT_EQ(shell->doc.DocModified, -1);
    EXPECT_EQ(shell->doc.DocFilePath, "");
    EXPECT_EQ(shell->files.recoveredOrigin(), original);
    EXPECT_TRUE(shell->recent.toolPaths.empty());  // the recent list is not touched

    // Its first save offers the original name in the original folder; a cancelled save keeps
    // the backup, a successful one removes it.
    ui.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(SaveDataFile(*shell));
    ASSERT_EQ(ui.log.back().kind, "save");
    EXPECT_EQ(ui.log.back().text, "tower");
    EXPECT_TRUE(fs::exists(backup));
    ui.fileAnswers.push_back(original);
    EXPECT_TRUE(SaveDataFile(*shell));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(shell->doc.DocFilePath, original);
}

TEST_F(ShellTest, BackupNotOpenedIsDiscardedThenTheStartDialogShows) {
    const fs::path backup = LeaveBackup("/nowhere/a.ZVQ");
    ui.messageAnswers.push_back(MsgAnswer::No);
    host.backupAnswers = {false};
    Form_Load(*shell);
    EXPECT_EQ(host.count("backup"), 1);
    EXPECT_EQ(host.count("start"), 1);
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(ShellTest, BackupKeptUntilItsCopyIsSavedOrItIsDiscarded) {
    const fs::path backup = LeaveBackup("/nowhere/a.ZVQ");
    ui.messageAnswers.push_back(MsgAnswer::No);
    // "名前をつけて保存...", cancelled: asked again; then saved under a name.
    host.backupAnswers = {true, true};
    const std::string target = (paths->folders().documents / "kept.ZVQ").string();
    ui.fileAnswers = {std::nullopt, target};
    Form_Load(*shell);
    EXPECT_EQ(host.count("backup"), 2);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(host.count("start"), 1);

    // A copy that cannot be written keeps the backup and asks again.
    ShellFixture other;
    const fs::path backup2 =
        BackupPathFor(other.paths->backupRoot(), "/nowhere/b.ZVQ", "x", other.clock.localTime());
    fs::create_directories(backup2.parent_path());
    std::ofstream(backup2) << "bytes";
    other.ui.messageAnswers.push_back(MsgAnswer::No);
    other.host.backupAnswers = {true, false};
    other.ui.fileAnswers = {std::string("/no/such/folder/x.ZVQ")};
    EXPECT_FALSE(OfferBackupRecovery(*other.shell));
    EXPECT_EQ(other.host.count("backup"), 2);
    EXPECT_EQ(other.ui.messages().size(), 2u);  // the question and the write failure
    EXPECT_FALSE(fs::exists(backup2));          // discarded at the second choice
}

// ---- Opening and drops --------------------------------------------------------------------

TEST_F(ShellTest, FileThatFailsToOpenLeavesTheDocumentPathAndRecentList) {
    Form_Load(*shell);
    const std::string good = WriteDocument("good.ZVQ", 2);
    ASSERT_TRUE(OpenDocumentFile(*shell, good));
    shell->doc.page(1).PageName = "edited";
    shell->doc.markChanged();
    const fs::path bad = paths->folders().documents / "bad.ZVQ";
    std::ofstream(bad) << "this is no document";
    const auto recentBefore = shell->recent.toolPaths;
    EXPECT_FALSE(OpenDocumentFile(*shell, bad.string()));
    EXPECT_EQ(shell->doc.DocFilePath, good);
    EXPECT_EQ(shell->doc.page(1).PageName, "edited");
    EXPECT_EQ(shell->doc.DocModified, -1);
    EXPECT_EQ(shell->recent.toolPaths, recentBefore);
    EXPECT_FALSE(ui.messages().empty());
}

TEST(DropTest, ClassifiesByWholeExtensionAndViewMode) {
    struct Case {
        const char* path;
        uint8_t view;
        int16_t ritsumen;
        int16_t slide;
        bool onPlan;
        DropKind kind;
    };
    const Case cases[] = {
        {"/a/site.zvq", 2, 0, 0, false, DropKind::Document},
        {"/a/site.ZVQ", 2, 0, 0, true, DropKind::Document},
        {"/a/site.Stb", 2, 0, 0, true, DropKind::StBridge},
        {"/a/site.zvq.txt", 2, 0, 0, false, DropKind::Ignore},
        {"/a/siteZVQ", 2, 0, 0, false, DropKind::Ignore},
        {"/a/x.aZVQ", 2, 0, 0, false, DropKind::Ignore},
        {"", 2, 0, 0, false, DropKind::Ignore},
        {"/a/site.zvq", 3, 0, 0, false, DropKind::Refuse},
        {"/a/site.zvq", 2, -1, 0, true, DropKind::Refuse},
        {"/a/notes.txt", 3, 0, 0, false, DropKind::Ignore},
        // During a slide show a drop on the plan is ignored, elsewhere refused.
        {"/a/site.zvq", 3, 0, -1, true, DropKind::Ignore},
        {"/a/site.zvq", 3, 0, -1, false, DropKind::Refuse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ClassifyDrop(c.path, c.view, c.ritsumen, c.slide, c.onPlan), c.kind);
    }
}

TEST_F(ShellTest, DroppedDocumentReplacesTheOpenOneAfterTheSavePrompt) {
    Form_Load(*shell);
    const std::string dropped = WriteDocument("dropped.zvq", 4);
    // Changed and unnamed: Yes, then the save dialog is cancelled: the document stays.
    shell->doc.markChanged();
    ui.messageAnswers = {MsgAnswer::Yes};
    ui.fileAnswers = {std::nullopt};
    DropFiles(*shell, {dropped}, false);
    EXPECT_EQ(shell->doc.DocPageCount, 1);
    EXPECT_EQ(ui.messages().back(), "データが変更されております。\n保存しますか。");
    // Cancel keeps it too.
    ui.messageAnswers = {MsgAnswer::Cancel};
    DropFiles(*shell, {dropped}, true);
    EXPECT_EQ(shell->doc.DocPageCount, 1);
    // No discards the changes and opens the dropped file, unchanged.
    ui.messageAnswers = {MsgAnswer::No};
    DropFiles(*shell, {dropped, "/ignored/second.zvq"}, true);
    EXPECT_EQ(shell->doc.DocPageCount, 4);
    EXPECT_EQ(shell->doc.DocFilePath, dropped);
    EXPECT_EQ(shell->doc.DocModified, 0);

    // In the 3D view the drop is refused with the system's message.
    shell->ws.ViewMode = plan::ViewMode3D;
    DropFiles(*shell, {dropped}, false);
    EXPECT_EQ(ui.messages().back(), kMsgDropIn2DOnly);
}

TEST_F(ShellTest, DroppedStBridgeFileGoesToTheImportHook) {
    Form_Load(*shell);
    RegisterImports();
    imports.onStb = [this] { ResetToNewDocument(*shell); };
    const int fits = Fits();
    DropFiles(*shell, {"/sites/model.STB"}, false);
    EXPECT_EQ(imports.called, (std::vector<std::string>{"stb:/sites/model.STB"}));
    EXPECT_EQ(shell->DataDir(), "/sites");
    // The page was fitted around the model, and the new document is unnamed and unchanged.
    EXPECT_EQ(Fits(), fits + 1);
    EXPECT_EQ(shell->doc.DocFilePath, "");
    EXPECT_EQ(shell->doc.DocModified, 0);
    EXPECT_EQ(shell->doc.BackupDone, 0);
}

TEST_F(ShellTest, AFailedStBridgeDropKeepsTheOpenDocumentChanged) {
    Form_Load(*shell);
    RegisterImports();
    imports.built = false;
    Changed();
    ui.messageAnswers = {MsgAnswer::No};
    const int fits = Fits();
    DropFiles(*shell, {"/sites/model.STB"}, false);
    EXPECT_EQ(imports.called, (std::vector<std::string>{"stb:/sites/model.STB"}));
    EXPECT_EQ(Fits(), fits);
    EXPECT_EQ(shell->doc.DocModified, -1);
}

// ---- Closing ------------------------------------------------------------------------------

TEST_F(ShellTest, CloseTableRefusesStepsBackOrPrompts) {
    Form_Load(*shell);
    struct Case {
        int16_t walk, slide, ritsumen;
        uint8_t view;
        CloseStep step;
    };
    const Case cases[] = {
        {-1, 0, 0, 2, CloseStep::Refuse},          {0, -1, 0, 3, CloseStep::Refuse},
        {0, 0, -1, 3, CloseStep::BackToElevation}, {0, 0, -1, 2, CloseStep::LeaveElevation},
        {0, 0, 0, 3, CloseStep::BackToPlan},       {0, 0, 0, 2, CloseStep::Prompt},
    };
    for (const Case& c : cases) {
        shell->GL_WalkMoveOn = c.walk;
        shell->ws.SlideShowSw = c.slide;
        shell->ws.RitsumenMode = c.ritsumen;
        shell->ws.ViewMode = c.view;
        EXPECT_EQ(Close_FirstStep(*shell), c.step);
    }
    // Each close request in the elevation mode's 3D view takes one step back only.
    shell->GL_WalkMoveOn = 0;
    shell->ws.SlideShowSw = 0;
    shell->ws.RitsumenMode = 0;
    shell->ws.ViewMode = 2;
    Set_Ritsumen(*shell, "SET", 0, 0, 0, 10000, 0, "A");
    ASSERT_EQ(shell->ws.RitsumenMode, -1);
    ASSERT_EQ(shell->doc.curPage().PageName, "A");
    shell->ws.ViewMode = 3;
    EXPECT_FALSE(RequestClose(*shell));
    EXPECT_EQ(host.count("command:2DRitsumen"), 1);
    EXPECT_EQ(shell->ws.RitsumenMode, -1);
    shell->ws.ViewMode = 2;
    EXPECT_FALSE(RequestClose(*shell));
    // The mode is left: the plan page is back.
    EXPECT_EQ(shell->ws.RitsumenMode, 0);
    EXPECT_EQ(shell->doc.curPage().PageName, "1");
    shell->doc.DocModified = 0;  // the new sheet is not kept
    shell->ws.ViewMode = 3;
    EXPECT_FALSE(RequestClose(*shell));
    EXPECT_EQ(host.count("command:2D"), 1);
    EXPECT_TRUE(RequestClose(*shell));
}

TEST_F(ShellTest, SavePromptAnswersAtClose) {
    Form_Load(*shell);
    const std::string named = WriteDocument("named.ZVQ", 2);
    ASSERT_TRUE(OpenDocumentFile(*shell, named));
    const auto run = shell->run->path();

    // Cancel keeps the window open and marks the close cancelled.
    shell->doc.page(1).PageName = "changed";
    shell->doc.markChanged();
    ui.messageAnswers = {MsgAnswer::Cancel};
    EXPECT_FALSE(RequestClose(*shell));
    EXPECT_EQ(shell->UnloadCancelSw, -1);
    EXPECT_TRUE(fs::exists(run));
    EXPECT_EQ(ui.log.back().title, "確認");

    // Yes with a named document saves and closes.
    ui.messageAnswers = {MsgAnswer::Yes};
    EXPECT_TRUE(RequestClose(*shell));
    EXPECT_EQ(shell->UnloadCancelSw, 0);
    EXPECT_FALSE(fs::exists(run));
    document::Document back;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", named, back, {}).ok());
    EXPECT_EQ(back.page(1).PageName, "changed");
}

TEST_F(ShellTest, SavePromptYesWithACancelledSaveDialogKeepsTheWindowAndNoDiscards) {
    Form_Load(*shell);
    shell->doc.markChanged();
    ui.messageAnswers = {MsgAnswer::Yes};
    ui.fileAnswers = {std::nullopt};
    EXPECT_FALSE(RequestClose(*shell));
    EXPECT_EQ(shell->UnloadCancelSw, -1);
    EXPECT_TRUE(shell->run.has_value());

    ui.messageAnswers = {MsgAnswer::No};
    EXPECT_TRUE(RequestClose(*shell));
    EXPECT_FALSE(shell->run.has_value());
    // Nothing was written anywhere in the documents folder.
    EXPECT_TRUE(fs::is_empty(paths->folders().documents));
}

TEST_F(ShellTest, UnchangedDocumentClosesWithoutAPrompt) {
    Form_Load(*shell);
    const std::size_t before = ui.log.size();
    EXPECT_TRUE(RequestClose(*shell));
    EXPECT_EQ(ui.log.size(), before);
}

// ---- The feature areas ----------------------------------------------------------------------

// The 3D view's side of the shell, logging in call order into `log`.
class FakeView3D : public plenova::testing::NullView3DCommands {
  public:
    explicit FakeView3D(std::vector<std::string>& log) : log_(log) {}
    void ClipView(const std::string&) override {}
    void GL_ClipCommand(const std::string&) override {}
    void GL_RenderAA() override {}
    void setWalkMode(int16_t) override {}
    void View3D_ModeChange(int16_t) override {}
    void PageChange3D(bool before) override {
        log_.push_back(std::string("3D ") + (before ? "before" : "after"));
    }
    void View_3D() override { log_.push_back("3D view"); }

  private:
    std::vector<std::string>& log_;
};

// The machine control window, logging into the same list.
class FakeMachineControl : public MachineControlArea {
  public:
    explicit FakeMachineControl(std::vector<std::string>& log) : log_(log) {}
    void closeMachineControl() override { log_.push_back("machine close"); }
    void PageChange3D(bool before) override {
        log_.push_back(std::string("machine ") + (before ? "before" : "after"));
    }

  private:
    std::vector<std::string>& log_;
};

class ShellAreasTest : public ShellTest {
  protected:
    void SetUp() override {
        shell->areas.registerView3D(&view);
        shell->areas.registerMachineControl(&machines);
    }
    std::vector<std::string> log;
    FakeView3D view{log};
    FakeMachineControl machines{log};
};

TEST_F(ShellAreasTest, PageChangeIn3DClosesTheMachineWindowAroundTheCameraSwap) {
    Form_Load(*shell);
    ASSERT_TRUE(OpenDocumentFile(*shell, WriteDocument("two.ZVQ", 2)));
    log.clear();
    // In the plan view the 3D side is not involved.
    Page_Henkou(*shell, 2);
    EXPECT_TRUE(log.empty());
    shell->ws.ViewMode = plan::ViewMode3D;
    Page_Henkou(*shell, 1);
    EXPECT_EQ(shell->doc.CurPageNo, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"machine before", "3D before", "3D after",
                                             "machine after"}));
}

// An undo or redo in the 3D view builds the view again from the page as restored (a restored
// page set replaces the records the view reads); on the same page the camera is kept first,
// after a page change the restored page's own camera is taken.
TEST_F(ShellAreasTest, ARestoreIn3DBuildsTheViewAgain) {
    Form_Load(*shell);
    ASSERT_TRUE(OpenDocumentFile(*shell, WriteDocument("two.ZVQ", 2)));
    shell->ws.ViewMode = plan::ViewMode3D;
    plan::UndoData_Save(shell->ws, shell->undo, {"All_1"});
    log.clear();
    shell->dispatcher.ActBar1_ToolClick("Undo");
    EXPECT_EQ(shell->doc.CurPageNo, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"3D before", "3D view"}));

    shell->dispatcher.ActBar1_ToolClick("Redo");
    Page_Henkou(*shell, 2);
    log.clear();
    shell->dispatcher.ActBar1_ToolClick("Undo");
    EXPECT_EQ(shell->doc.CurPageNo, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"3D view"}));

    // In the plan view the 3D side is not involved.
    shell->ws.ViewMode = plan::ViewModePlan;
    log.clear();
    shell->dispatcher.ActBar1_ToolClick("Redo");
    EXPECT_TRUE(log.empty());
}

TEST_F(ShellAreasTest, SlideShowStartsWithTheMachineWindowClosed) {
    Form_Load(*shell);
    ASSERT_TRUE(OpenDocumentFile(*shell, WriteDocument("two.ZVQ", 2)));
    log.clear();
    shell->dispatcher.ActBar1_ToolClick("SlideShow_Start");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "machine close");
}

TEST_F(ShellAreasTest, InputToolsAreEnteredThroughThePlanInput) {
    Form_Load(*shell);
    input.entered.clear();
    shell->dispatcher.ActBar1_ToolClick("SetMode_Line");
    EXPECT_EQ(input.entered, (std::vector<std::string>{"SetMode_Line"}));
    // Without a registered plan input the click does nothing more.
    shell->areas.registerPlanInput(nullptr);
    shell->dispatcher.ActBar1_ToolClick("SetMode_Box");
    EXPECT_EQ(input.entered.size(), 1u);
}

}  // namespace
}  // namespace plenova::shell

namespace plenova::shell {
namespace {

// ---- Feedback while writing -----------------------------------------------------------------

class SavingFeedbackTest : public ::testing::Test, public testing::ShellFixture {
  protected:
    // The host's log from the first entry that is no repaint, without repaints.
    std::vector<std::string> Shown(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < host.log.size(); ++i)
            if (host.log[i] != "repaint") out.push_back(host.log[i]);
        return out;
    }
};

TEST_F(SavingFeedbackTest, SaveAndAutoBackupShowTheirLabelBarAndPointer) {
    Form_Load(*shell);
    ASSERT_TRUE(OpenDocumentFile(*shell, WriteDocument("site.ZVQ", 2)));
    shell->doc.markChanged();

    std::size_t mark = host.log.size();
    int16_t flag = 0;
    shell->files.SaveDataFile(flag);
    ASSERT_EQ(flag, -1);
    const std::vector<std::string> save = {"busy:on",      "saving:保存中...", "progress:1/2",
                                           "progress:2/2", "saving:",          "busy:off"};
    EXPECT_EQ(Shown(mark), save);

    // The auto-backup of a changed document: the first tick starts the count, the sixth writes.
    shell->doc.markChanged();
    shell->backup.BackupInterval = 5;
    mark = host.log.size();
    for (int tick = 0; tick < 6; ++tick) shell->backup.Timer1_Timer();
    const std::vector<std::string> backup = {"saving:バックアップ保存中...",
                                             "busy:on",
                                             "progress:1/2",
                                             "progress:2/2",
                                             "saving:",
                                             "busy:off"};
    EXPECT_EQ(Shown(mark), backup);
    EXPECT_EQ(shell->doc.DocModified, -1);
    EXPECT_EQ(shell->doc.BackupDone, -1);
}

}  // namespace
}  // namespace plenova::shell
