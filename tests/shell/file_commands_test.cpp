/*
 * Exercises saving, opening, starting anew, recent files, backup and closing on a Commands fixture
 * whose dialogs answer from queues. A test fills the queues, raises the command, then reads the
 * document, settings, tools and the logs of the Ui and the window. One rule runs through them:
 * name, history and backup change hands only once a read or write has succeeded, so a failure or a
 * cancelled dialog leaves them alone. The last test sends the same tools through a shell whose
 * host records what it is asked for.
 */
#include "shell/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "document/document_file.h"
#include "shell/commands_fixture.h"
#include "shell/shell_fixture.h"

namespace plenova::shell {
namespace {

using platform::MsgAnswer;
using testfix::Commands;
namespace fs = std::filesystem;

// Makes a folder unwritable: read-only permissions, or, where those do not bind (the tests
// run as root), the folder moved aside and a plain file put in its place.
class UnwritableFolder {
  public:
    explicit UnwritableFolder(fs::path folder) : folder_(std::move(folder)) {
        ::chmod(folder_.c_str(), 0555);
        // Creating a file is the test of whether the permissions bind. If it succeeds, the probe
        // is removed and the mode put back before the rename, so the folder later returns as it
        // was.
        fs::path probe = folder_ / ".probe";
        if (std::ofstream(probe)) {
            fs::remove(probe);
            ::chmod(folder_.c_str(), 0755);
            // A non-empty moved_ also records which of the two ways is in force; the destructor
            // and file() go by it.
            moved_ = folder_.string() + ".aside";
            fs::rename(folder_, moved_);
            // With a plain file under the folder's name, a path that leads through it cannot be
            // opened, whatever rights the user has.
            std::ofstream(folder_) << "not a folder";
        }
    }
    // Runs at the end of the test body, before TearDown removes the root. The plain file has to go
    // first, since a folder cannot be renamed onto a file.
    ~UnwritableFolder() {
        if (!moved_.empty()) {
            fs::remove(folder_);
            fs::rename(moved_, folder_);
        } else {
            ::chmod(folder_.c_str(), 0755);
        }
    }
    // Where a file of the folder can be read meanwhile.
    fs::path file(const std::string& name) const {
        // Once the folder is moved aside, its old path leads into a plain file, so readers need
        // the new place. Mode 0555 still allows reading, so otherwise the folder itself serves.
        return (moved_.empty() ? folder_ : moved_) / name;
    }

  private:
    fs::path folder_;
    // Empty while the permissions alone do the work.
    fs::path moved_;
};

class FileCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = testfix::MakeTempRoot("plenova-files");
        c = std::make_unique<Commands>(root);
    }
    // The commands go before the folder they work in.
    void TearDown() override {
        c.reset();
        fs::remove_all(root);
    }
    // Saves a document of lines at the given xs under a name, as another run would have.
    std::string savedDocument(const std::string& name, std::vector<float> xs) {
        // A second Commands with a root of its own keeps its history, settings and recent files
        // apart from those under test. The path comes from c, so the file still lands in the
        // tested documents folder.
        Commands other(root / "other");
        for (float x : xs) other.edit(x);
        std::string path = c->docPath(name);
        EXPECT_TRUE(other.files.WriteDocumentTo(path, false));
        return path;
    }
    std::vector<std::string> savesAsked() const {
        std::vector<std::string> out;
        // For a save dialog the logged text is the proposed name. An empty result means that no
        // save dialog was shown.
        for (const auto& s : c->ui.log)
            if (s.kind == "save") out.push_back(s.text);
        return out;
    }

    // A reference to the live value, so it shows the caption as it is at the time of the check.
    const std::string& caption() const { return c->window.caption; }

    fs::path root;
    std::unique_ptr<Commands> c;
};

TEST_F(FileCommandsTest, SaveAndLoadRoundTripThroughTheCommands) {
    c->edit(100);
    c->edit(200);
    std::string path = c->docPath("site.ZVQ");
    // Answers are queued before the click, because the dialog takes its answer while the command
    // runs.
    c->ui.fileAnswers.push_back(path);
    c->dispatcher.ActBar1_ToolClick("Save");

    EXPECT_EQ(savesAsked(), (std::vector<std::string>{"新規データ(240401)"}));
    // The dialog adds the suffix itself, so that it asks before replacing "name.ZVQ".
    EXPECT_EQ(c->ui.saveRequests.back().defaultSuffix, "ZVQ");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(c->doc.DocFilePath, path);
    EXPECT_EQ(c->doc.DocModified, 0);
    EXPECT_EQ(caption(), "Plenova(" + path + ")");
    EXPECT_EQ(c->settings.RecentFiles, (std::vector<std::string>{path}));
    EXPECT_EQ(c->tools.tool("Data01").tag(), path);
    EXPECT_TRUE(c->tools.tool("Data01").visible());
    EXPECT_FALSE(c->tools.tool("Data02").visible());
    EXPECT_FALSE(c->tools.band("mnuFile").tool("Save").enabled());

    // "Save" on an unchanged document does nothing at all.
    auto mtime = fs::last_write_time(path);
    // The menu entry is disabled by now, but the dispatcher is called directly, so this tests the
    // command itself. The same write time afterwards stands for a file that was not written again.
    c->dispatcher.ActBar1_ToolClick("Save");
    EXPECT_EQ(fs::last_write_time(path), mtime);

    // A new document, then the saved one again through "Load".
    c->dispatcher.ActBar1_ToolClick("New");
    // New has dropped the figures and the path, so finding both after the load shows that they
    // came from the file.
    EXPECT_EQ(c->doc.curPage().ZuCount, 0);
    EXPECT_EQ(c->doc.DocFilePath, "");
    // Load is answered from the window's own start dialog, not from ui.fileAnswers, which serves
    // the save dialogs.
    c->window.startFileAnswers = {path};
    c->dispatcher.ActBar1_ToolClick("Load");
    EXPECT_EQ(testfix::FigureXs(c->doc), (std::vector<float>{100, 200}));
    EXPECT_EQ(c->doc.DocFilePath, path);
    EXPECT_EQ(c->doc.DocModified, 0);
    EXPECT_EQ(c->settings.DataDir, c->paths.folders().documents.string());
    EXPECT_TRUE(c->backup.timerActive());
}

TEST_F(FileCommandsTest, ReadingEndsTheSectionAndTakesOverDefaultSheetSettings) {
    // One document whose scaffold has an unset sheet, one without scaffolds.
    Commands other(root / "other");
    document::PageData& page = other.doc.curPage();
    document::AshibaData a;
    a.SheetStyle = 0;
    a.SheetCr = 255;
    page.As.redimPreserve(page.AsCount, 1);
    page.As.append(a);
    // Taken from the array's upper bound after the append, so that counter and array agree when
    // the document is written.
    page.AsCount = static_cast<int16_t>(page.As.ubound());
    const std::string unsetSheet = c->docPath("unset.ZVQ");
    ASSERT_TRUE(other.files.WriteDocumentTo(unsetSheet, false));
    const std::string plain = savedDocument("plain.ZVQ", {100});

    // color and style are the settings expected after the document is opened, not values stored in
    // it.
    struct Case {
        std::string path;
        int32_t color;
        uint8_t style;
    };
    std::vector<std::string> told;
    c->files.addDocumentArea(std::make_shared<testfix::FakeDocumentArea>("3D", told));
    // Both rounds start from colour 255 and style 3. The document without scaffolds leaves them
    // so; the one whose scaffold has SheetStyle 0 changes them to 12632256 and 5, although the
    // scaffold's own SheetCr is 255.
    for (const Case& k : {Case{plain, 255, 3}, Case{unsetSheet, 12632256, 5}}) {
        SCOPED_TRACE(k.path);
        told.clear();
        // Set again in both rounds, since the previous open has switched the section off and may
        // have changed the sheet settings.
        c->tools.tool("ClippingOnOff").setChecked(true);
        c->settings.SheetColor = 255;
        c->settings.SheetStyle = 3;
        ASSERT_TRUE(c->files.OpenDocument(k.path, true, false));
        EXPECT_EQ(told, (std::vector<std::string>{"3D before", "3D read", "3D replaced"}));
        EXPECT_FALSE(c->tools.tool("ClippingOnOff").checked());
        EXPECT_EQ(c->settings.SheetColor, k.color);
        EXPECT_EQ(c->settings.SheetStyle, k.style);
    }
    // A file that cannot be read changes none of it.
    c->tools.tool("ClippingOnOff").setChecked(true);
    std::ofstream(c->docPath("bad.ZVQ")) << "no document";
    told.clear();
    // Areas hear "before" ahead of the attempt to read, so an area must cope with a "before" that
    // neither "read" nor "replaced" follows.
    EXPECT_FALSE(c->files.OpenDocument(c->docPath("bad.ZVQ"), true, false));
    EXPECT_TRUE(c->tools.tool("ClippingOnOff").checked());
    EXPECT_EQ(told, (std::vector<std::string>{"3D before"})) << "the section stays";
}

TEST_F(FileCommandsTest, SaveAsksForANameOnlyWithoutADocumentExtension) {
    struct Case {
        std::string path;
        std::string proposed;  // "" when no dialog is shown
    };
    // A lower-case ".zvq" counts as a document extension and is saved without asking. "site.txt"
    // loses its foreign extension in the proposal. In "v1.2/plan" the dot belongs to the folder,
    // so the name has no extension and "plan" is proposed whole.
    for (const Case& k : {Case{"site.zvq", ""}, Case{"site.txt", "site"}, Case{"site", "site"},
                          Case{"v1.2/plan", "plan"}}) {
        c->ui.log.clear();
        fs::create_directories(c->paths.folders().documents / "v1.2");
        c->doc.DocFilePath = c->docPath(k.path);
        c->edit(1);
        // Queued in all four rounds, so that a dialog shown by mistake in the first would be
        // answered and then noticed in the log.
        c->ui.fileAnswers.push_back(c->docPath("chosen.ZVQ"));
        c->files.Menu_File("Save");
        if (k.proposed.empty()) {
            EXPECT_TRUE(savesAsked().empty()) << k.path;
            EXPECT_EQ(c->doc.DocFilePath, c->docPath(k.path));
            // The unused answer must not stay in the queue for the next round.
            c->ui.fileAnswers.clear();
        } else {
            EXPECT_EQ(savesAsked(), (std::vector<std::string>{k.proposed})) << k.path;
            EXPECT_EQ(c->doc.DocFilePath, c->docPath("chosen.ZVQ"));
        }
        EXPECT_EQ(c->doc.DocModified, 0);
    }
}

// "New" makes its page 50000 mm high in the proportions of the plan as the window shows it,
// not in those of the size the plan had last (at start-up it has not had its final layout).
TEST_F(FileCommandsTest, NewTakesThePlansProportionsFromTheWindow) {
    c->ws.PlanSurfaceWidth = 12000;  // twips, 4 : 3
    c->ws.PlanSurfaceHeight = 9000;
    // The two shapes give clearly different widths: 50000 * 1174 / 515 is about 113981, while 4 :
    // 3 would give about 66667, so the check tells which one was used.
    c->window.plan = {1174, 515};
    // An in-out flag: it comes back as -1 when the command was refused or called off, and stays 0
    // when the new document was made.
    int16_t cancel = 0;
    c->files.Menu_File("New", cancel);
    ASSERT_EQ(cancel, 0);
    EXPECT_FLOAT_EQ(c->doc.curPage().Pic(0).H, 50000.f);
    EXPECT_NEAR(c->doc.curPage().Pic(0).W, 50000.0 * 1174 / 515, 1);
}

TEST_F(FileCommandsTest, SaveAsTakesTheNewNameAndStartsAFreshHistory) {
    c->edit(1);
    // Makes sure there is a history to lose; without it the check after the save would prove
    // nothing.
    ASSERT_TRUE(c->undo.canUndo(false));
    std::string path = c->docPath("copy.ZVQ");
    c->ui.fileAnswers.push_back(path);
    c->window.calls.clear();
    c->dispatcher.ActBar1_ToolClick("SaveAs");
    EXPECT_EQ(c->doc.DocFilePath, path);
    EXPECT_EQ(caption(), "Plenova(" + path + ")");
    EXPECT_FALSE(c->undo.canUndo(false));
    EXPECT_EQ(c->doc.DocModified, 0);
    // No repaint follows the save: the tools are refreshed with the history gone.
    EXPECT_EQ(std::count(c->window.calls.begin(), c->window.calls.end(), "refreshTools"), 1);
    EXPECT_EQ(std::count(c->window.calls.begin(), c->window.calls.end(), "repaint"), 0);

    // A cancelled dialog changes nothing.
    c->edit(2);
    // No answer is queued this time, which the fixture treats as a cancelled dialog.
    c->dispatcher.ActBar1_ToolClick("SaveAs");
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_TRUE(c->undo.canUndo(false));
}

TEST_F(FileCommandsTest, FailedSaveKeepsChangesBackupAndRefusesTheClose) {
    std::string path = c->docPath("site.ZVQ");
    c->ui.fileAnswers.push_back(path);
    c->edit(1);
    // Puts a file with the single figure 1 on disk. The checks further down compare against this
    // state after the second save has failed.
    c->files.Menu_File("Save");
    ASSERT_EQ(c->doc.DocModified, 0);

    // A change, backed up.
    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    c->edit(2);
    // Two minutes, because the backup is written on the second tick of the timer, not on the
    // first.
    c->minutes(2);
    std::string backup = c->backup.BackupFilePath;
    // The later checks that the backup survives need one to exist, so the test stops here without
    // it.
    ASSERT_TRUE(fs::exists(backup));
    ASSERT_TRUE(c->undo.canUndo(false));

    // Stays in force to the end of the test, so the save tried while closing fails as well.
    UnwritableFolder ro(c->paths.folders().documents);
    // Emptied so that log[0] below is the message of the failed save.
    c->ui.log.clear();
    c->files.Menu_File("Save");
    ASSERT_EQ(c->ui.messages().size(), 1u) << "the writer says why";
    EXPECT_EQ(c->ui.log[0].title, "File Open Error (" + path + ")");
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_EQ(c->doc.DocFilePath, path);
    EXPECT_EQ(c->backup.BackupFilePath, backup);
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_TRUE(c->backup.timerActive());

    // The old file is still the last saved one.
    document::Document old;
    // Read through ro.file, because the normal path may lead into the plain file that replaced the
    // folder. The figure 2 was added after the good save and must not be in it.
    ASSERT_TRUE(document::DataFile_ReadWrite("I", ro.file("site.ZVQ").string(), old, {}).ok());
    EXPECT_EQ(testfix::FigureXs(old), (std::vector<float>{1}));

    // A close answered "Yes" whose save fails stays open.
    c->ui.messageAnswers = {MsgAnswer::Yes};
    EXPECT_FALSE(c->files.QueryClose());
    // -1 records that the close was called off; a close that goes through sets it back to 0.
    EXPECT_EQ(c->files.UnloadCancelSw, -1);
    EXPECT_EQ(c->ui.log.back().title, "File Open Error (" + path + ")");
    EXPECT_TRUE(fs::exists(backup));

    // "No" discards; Cancel keeps the window.
    c->ui.messageAnswers = {MsgAnswer::Cancel};
    EXPECT_FALSE(c->files.QueryClose());
    c->ui.messageAnswers = {MsgAnswer::No};
    EXPECT_TRUE(c->files.QueryClose());
    // Answering No needs no save, so the close succeeds although the folder still cannot be
    // written to.
    EXPECT_EQ(c->files.UnloadCancelSw, 0);
}

TEST_F(FileCommandsTest, FailedLoadAdoptsNothing) {
    std::string good = savedDocument("good.ZVQ", {5});
    c->window.startFileAnswers = {good};
    c->files.Menu_File("Load");
    ASSERT_EQ(c->doc.DocFilePath, good);

    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    // With 5 from the file and 6 unsaved, the document can be told from the saved one, and it has
    // changes, history and a backup to lose.
    c->edit(6);
    c->minutes(2);
    std::string backup = c->backup.BackupFilePath;
    ASSERT_TRUE(fs::exists(backup));

    std::string bad = c->docPath("bad.ZVQ");
    // The file exists and can be read, so the load fails on its content and not on opening it.
    std::ofstream(bad, std::ios::binary) << std::string(2000, 'x');
    c->window.startFileAnswers = {bad};
    c->ui.messageAnswers = {MsgAnswer::No};  // do not save the changes
    c->ui.log.clear();
    c->dispatcher.ActBar1_ToolClick("Load");

    // The question about saving comes earlier in the same log, so the last message is the one to
    // look at.
    EXPECT_EQ(c->ui.messages().back(), document::kWrongKindMessage);
    EXPECT_EQ(testfix::FigureXs(c->doc), (std::vector<float>{5, 6}));
    EXPECT_EQ(c->doc.DocFilePath, good);
    EXPECT_EQ(c->doc.DocModified, -1);
    // The failed file does not enter the recent list, so the menu offers no entry for it.
    EXPECT_EQ(c->settings.RecentFiles, (std::vector<std::string>{good}));
    EXPECT_TRUE(c->undo.canUndo(false));
    EXPECT_EQ(c->backup.BackupFilePath, backup);
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_TRUE(c->backup.timerActive());
}

TEST_F(FileCommandsTest, LoadClearsHistoryAndBackupOnlyAfterTheNewDocumentIsRead) {
    std::string other = savedDocument("other.ZVQ", {9});
    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    c->edit(1);
    c->minutes(2);
    std::string backup = c->backup.BackupFilePath;
    ASSERT_TRUE(fs::exists(backup));

    // Changes, "Yes", the save dialog cancelled, then the open dialog cancelled: the document
    // stays changed with its history and backup.
    c->window.startFileAnswers = {std::nullopt};
    // With no file answer queued, the save dialog that this Yes leads to counts as cancelled. Load
    // still goes on to its open dialog, whereas New gives up at this point.
    c->ui.messageAnswers = {MsgAnswer::Yes};
    c->dispatcher.ActBar1_ToolClick("Load");
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_TRUE(c->undo.canUndo(false));
    EXPECT_TRUE(fs::exists(backup));

    // Now a document is read: history and backup go.
    c->window.startFileAnswers = {other};
    // The changes were kept by the first attempt, so the question comes again and needs its own
    // answer.
    c->ui.messageAnswers = {MsgAnswer::No};
    c->dispatcher.ActBar1_ToolClick("Load");
    EXPECT_EQ(testfix::FigureXs(c->doc), (std::vector<float>{9}));
    EXPECT_FALSE(c->undo.canUndo(false));
    // The backup belonged to the replaced document, so both the file and the path that names it
    // have to go.
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(c->backup.BackupFilePath, "");
}

TEST_F(FileCommandsTest, NewWithAPromptAnsweredYesAndTheSaveCancelledClearsNothing) {
    c->edit(1);
    int16_t cancel = 0;
    // Yes leads to a save dialog, and with no file answer queued that dialog is cancelled. The
    // figure is unsaved at that point, so New has to stop.
    c->ui.messageAnswers = {MsgAnswer::Yes};
    c->files.Menu_File("New", cancel);
    EXPECT_EQ(cancel, -1);
    EXPECT_EQ(c->doc.curPage().ZuCount, 1);
    EXPECT_TRUE(c->undo.canUndo(false));

    // Put back to 0 before the call, so that a -1 afterwards comes from this call and not from the
    // one before.
    cancel = 0;
    c->ui.messageAnswers = {MsgAnswer::Cancel};
    c->files.Menu_File("New", cancel);
    EXPECT_EQ(cancel, -1);

    cancel = 0;
    c->ui.messageAnswers = {MsgAnswer::No};
    c->files.Menu_File("New", cancel);
    EXPECT_EQ(cancel, 0);
    // After No the changes are dropped: one empty page named "1", no history and no unsaved
    // changes.
    EXPECT_EQ(c->doc.DocPageCount, 1);
    EXPECT_EQ(c->doc.curPage().PageName, "1");
    EXPECT_EQ(c->doc.curPage().ZuCount, 0);
    EXPECT_FALSE(c->undo.canUndo(false));
    EXPECT_EQ(c->doc.DocModified, 0);

    // The elevation mode refuses.
    c->ws.RitsumenMode = -1;
    c->ui.log.clear();
    c->files.Menu_File("New", cancel);
    // cancel was 0 after the previous call, so this -1 is the refusal's. It comes with a message
    // to close the elevation mode, not with a question about saving.
    EXPECT_EQ(cancel, -1);
    EXPECT_EQ(c->ui.messages(), (std::vector<std::string>{kCloseElevationFirst}));
}

TEST_F(FileCommandsTest, RecentFileToolsOpenTheirDocument) {
    std::string a = savedDocument("a.ZVQ", {1});
    std::string b = savedDocument("b.ZVQ", {2});
    // Opened a first and b second, so the list runs from the latest to the oldest: b, a.
    c->files.OpenDocument(a, true, true);
    c->files.OpenDocument(b, true, true);
    ASSERT_EQ(c->tools.tool("Data01").tag(), b);
    ASSERT_EQ(c->tools.tool("Data02").tag(), a);
    // The menu shows each by its position and shortened path.
    EXPECT_EQ(c->tools.tool("Data01").caption(), "&1 " + document::Get_MruCaption(b));
    EXPECT_EQ(c->tools.tool("Data02").caption(), "&2 " + document::Get_MruCaption(a));
    EXPECT_FALSE(c->tools.tool("Data03").visible());

    // A folder that holds neither document, so that any change to the setting would show.
    std::string dataDir = c->settings.DataDir = "/elsewhere";
    // Opening the second entry moves a to the front and b to second place. The captions are
    // numbered by position, so both have to be rebuilt.
    c->dispatcher.ActBar1_ToolClick("Data02");
    EXPECT_EQ(testfix::FigureXs(c->doc), (std::vector<float>{1}));
    EXPECT_EQ(c->tools.tool("Data01").tag(), a);
    EXPECT_EQ(c->tools.tool("Data01").caption(), "&1 " + document::Get_MruCaption(a));
    EXPECT_EQ(c->tools.tool("Data02").caption(), "&2 " + document::Get_MruCaption(b));
    EXPECT_EQ(c->settings.DataDir, dataDir) << "recent files leave the data folder";
}

// The plan's page set as the elevation mode parks it: one page named "plan page".
PlanPagesSave ParkedPlanPage() {
    PlanPagesSave s;
    // The three arrays run from 1 to 1 to match PlanPageCount, and PlanCurPageNo has to lie in
    // that range.
    s.PlanPagesSave.redim(1, 1);
    s.PlanPagesSave(1) = document::MakeNewPage("plan page");
    s.PlanPageViews.redim(1, 1);
    s.PlanPageMacCtl.redim(1, 1);
    s.PlanPageCount = 1;
    s.PlanCurPageNo = 1;
    return s;
}

TEST_F(FileCommandsTest, ElevationModeSavesTheParkedPlanPages) {
    c->edit(1);
    // -1 is the on value. From here the document's own pages count as the mode's working sheets,
    // so a save needs the plan pages from the window.
    c->ws.RitsumenMode = -1;
    std::string path = c->docPath("plan.ZVQ");
    // Without the elevation mode's page set nothing is written.
    EXPECT_FALSE(c->files.WriteDocumentTo(path, false));
    EXPECT_FALSE(fs::exists(path));

    c->window.planPages = ParkedPlanPage();
    ASSERT_TRUE(c->files.WriteDocumentTo(path, false));
    document::Document read;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, read, {}).ok());
    EXPECT_EQ(read.curPage().PageName, "plan page");
}

TEST_F(FileCommandsTest, ElevationModeBacksUpTheParkedPlanPages) {
    c->window.planPages = ParkedPlanPage();
    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    c->edit(1);
    c->ws.RitsumenMode = -1;
    // Names the working page differently from the parked one, so that the page name read back
    // tells which set was written.
    c->doc.curPage().PageName = "working sheet";
    c->backup.Timer1_Timer();
    c->backup.Timer1_Timer();  // the second tick tests and writes
    ASSERT_FALSE(c->backup.BackupFilePath.empty());
    document::Document read;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", c->backup.BackupFilePath, read, {}).ok());
    EXPECT_EQ(read.curPage().PageName, "plan page");
    // A backup is not a save: the document still counts as changed, and BackupDone notes that its
    // present state has been backed up.
    EXPECT_EQ(c->doc.DocModified, -1);
    EXPECT_EQ(c->doc.BackupDone, -1);
}

TEST_F(FileCommandsTest, DocumentAreasAreToldOfANewDocumentTheLastRegisteredFirst) {
    const std::string saved = savedDocument("saved.ZVQ", {4});
    std::vector<std::string> told;
    c->files.addDocumentArea(std::make_shared<testfix::FakeDocumentArea>("3D", told));
    c->files.addDocumentArea(std::make_shared<testfix::FakeDocumentArea>("machine", told));
    using Told = std::vector<std::string>;

    c->window.startFileAnswers = {saved};
    c->dispatcher.ActBar1_ToolClick("Load");
    // The order goes by phase, not by area: both areas hear "before" ahead of the first "read",
    // and "replaced" ahead of the first "load ended". Within a phase "machine" comes first, being
    // registered last.
    EXPECT_EQ(told, (Told{"machine before", "3D before", "machine read", "3D read",
                          "machine replaced", "3D replaced", "machine load ended",
                          "3D load ended"}));

    told.clear();
    c->dispatcher.ActBar1_ToolClick("New");
    // New reads no file, so the areas hear of the replacement alone.
    EXPECT_EQ(told, (Told{"machine replaced", "3D replaced"}));

    // A cancelled open dialog tells only that the open command ended; a save tells no one.
    told.clear();
    c->window.startFileAnswers = {std::nullopt};
    c->dispatcher.ActBar1_ToolClick("Load");
    EXPECT_EQ(told, (Told{"machine load ended", "3D load ended"}));
    told.clear();
    c->edit(1);
    // The document made by New has no name, so Save asks for one and needs an answer ready.
    c->ui.fileAnswers.push_back(c->docPath("new.ZVQ"));
    c->dispatcher.ActBar1_ToolClick("Save");
    EXPECT_TRUE(told.empty());
}

TEST_F(FileCommandsTest, WhatLoadAndSaveAskOfTheWindow) {
    const std::string saved = savedDocument("saved.ZVQ", {4});
    c->window.calls.clear();
    c->window.startFileAnswers = {saved};
    // Stands for a drawing input broken off after two clicks; the load must reset it to 0.
    c->ws.input.ClickNum = 2;
    c->dispatcher.ActBar1_ToolClick("Load");
    const std::vector<std::string> load = c->window.calls;
    // Guards the fixed positions below: load[1] and the last but one entry need a list that is
    // long enough.
    ASSERT_GE(load.size(), 3u);
    // The plan is switched off before the dialog appears and on again near the end, with the busy
    // pointer's release as the last call.
    EXPECT_EQ(load.front(), "plan off");
    EXPECT_EQ(load[1], "Dlg_StartFile");
    EXPECT_NE(std::find(load.begin(), load.end(), "caption Plenova(" + saved + ")"), load.end());
    EXPECT_NE(std::find(load.begin(), load.end(), "repaint"), load.end());
    EXPECT_EQ(load[load.size() - 2], "plan on");
    EXPECT_EQ(load.back(), "busy off");
    EXPECT_EQ(c->ws.input.ClickNum, 0) << "the plan input starts over";

    // Saving shows the label, the bar per page and the busy pointer, then hides them.
    c->edit(5);
    c->window.calls.clear();
    c->dispatcher.ActBar1_ToolClick("Save");
    // The whole list is compared, so an extra or reordered call fails too. One page gives one
    // progress step, and no dialog appears because the document got its name from the load.
    EXPECT_EQ(c->window.calls,
              (std::vector<std::string>{"busy on", "saving " + std::string(kSavingCaption),
                                        "progress 1/1", "caption Plenova(" + saved + ")", "saving ",
                                        "busy off", "busy off"}));

    // Without a window's own open dialog the Ui's asks.
    c->ui.log.clear();
    // The window's queue was used up by the first Load, so the question goes to the Ui. The
    // document was just saved, which is why the log holds this dialog alone and no question about
    // changes.
    c->ui.fileAnswers.push_back(std::nullopt);
    c->dispatcher.ActBar1_ToolClick("Load");
    ASSERT_EQ(c->ui.log.size(), 1u);
    EXPECT_EQ(c->ui.log[0].kind, "open");
    EXPECT_EQ(c->ui.log[0].title, "開く");
}

// The shell's window: the document and edit commands reach the host's own dialogs and desktop.
class ShellWindowHost : public testing::FakeHost {
  public:
    // Keeps what the shell handed to the dialog, so that the test can check the recent files
    // offered there.
    std::vector<StartDialogRequest> fileRequests;
    // The path the dialog will return; left unset, it acts as a cancelled dialog.
    std::optional<std::string> chosen;
    std::vector<std::string> opened;
    std::optional<std::string> showStartFileDialog(const StartDialogRequest& r) override {
        fileRequests.push_back(r);
        return chosen;
    }
    // Reports success without opening anything, so the command shows no failure message.
    bool openWithDesktop(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
    void showAbout() override { log.push_back("about"); }
};

// Uses the shell of ShellFixture but puts a recording host in place of the fixture's own for the
// length of a test.
class ShellWindowTest : public ::testing::Test, public testing::ShellFixture {
  protected:
    void SetUp() override {
        // The new host needs its link to the shell before the shell starts calling it.
        own.shell = shell.get();
        shell->host = &own;
    }
    // own is a member of this class and is destroyed before the ShellFixture base. Without this
    // line the shell would be left pointing at a host that is gone.
    void TearDown() override { shell->host = &host; }
    ShellWindowHost own;
};

TEST_F(ShellWindowTest, CommandsReachTheHostsDialogsAndDesktop) {
    own.chosen = WriteDocument("two.ZVQ", 2);
    shell->settings.DataDir = paths->folders().documents.string();
    shell->recent.RecentFiles = {WriteDocument("one.ZVQ", 1)};
    // Copied before the load, because opening a document changes the recent list, while the
    // request must show the list as it was when the dialog opened.
    const std::vector<std::string> recentBefore = shell->recent.RecentFiles;
    shell->dispatcher.ActBar1_ToolClick("Load");
    ASSERT_EQ(own.fileRequests.size(), 1u);
    // The chooser starts from the recent files (and the drives), not the data folder.
    EXPECT_EQ(own.fileRequests[0].RecentFiles, recentBefore);
    EXPECT_EQ(shell->doc.DocFilePath, *own.chosen);
    EXPECT_EQ(shell->doc.DocPageCount, 2);
    EXPECT_TRUE(ui.log.empty()) << "no dialog of the Ui's own";

    std::ofstream(paths->manualFile()) << "%PDF-1.4";
    own.log.clear();
    shell->dispatcher.ActBar1_ToolClick("Help");
    shell->dispatcher.ActBar1_ToolClick("About");
    EXPECT_EQ(own.opened, (std::vector<std::string>{paths->manualFile().string()}));
    EXPECT_EQ(own.log, (std::vector<std::string>{"about"}));

    // A deletion asks the host for a repaint.
    testfix::AddLine(shell->ws, 0, 0, 10, 0);
    int16_t pos = 1, dataNo = 0;
    plan::ObjSelectSet(shell->ws, plenova::document::ObjectKind::Zukei, pos, "", dataNo);
    // Drops the repaints and other calls logged so far, so that the count below belongs to the
    // deletion.
    own.log.clear();
    shell->dispatcher.ActBar1_ToolClick("Delete");
    EXPECT_EQ(own.count("repaint"), 1);
}

}  // namespace
}  // namespace plenova::shell
