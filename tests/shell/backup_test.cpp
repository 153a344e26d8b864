/*
 * Simulated minutes drive the backup timer, and the tests check when a backup is written, what it
 * is called and when it disappears. A timer test sets BackupInterval, calls restartTimer, edits
 * the document and lets minutes pass; a due test of a changed document then calls the registered
 * writer. That writer counts the call and passes it on to the file commands, so real files land
 * below a temporary root. The flags DocModified and BackupDone use -1 for true and 0 for false.
 */
#include "shell/backup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "document/document_file.h"
#include "shell/commands_fixture.h"

namespace plenova::shell {
namespace {

using testfix::Commands;
namespace fs = std::filesystem;

class BackupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = testfix::MakeTempRoot("plenova-backup");
        c = std::make_unique<Commands>(root);
        // Count the writes the timer makes.
        writer.write = [this](const std::string& path, bool report) {
            // Counted before the write, so writes is the number of attempts, failed ones included.
            ++writes;
            return c->files.WriteBackupTo(path, report);
        };
        c->backup.registerWriter(&writer);
    }
    void TearDown() override {
        // Members die in reverse order, which would destroy writer before c; resetting c here ends
        // its use of the registered pointer first.
        c.reset();
        fs::remove_all(root);
    }
    bool backupExists() const {
        return !c->backup.BackupFilePath.empty() && fs::exists(c->backup.BackupFilePath);
    }

    fs::path root;
    std::unique_ptr<Commands> c;
    int writes = 0;
    // The backup's writer as the tests script it.
    struct ScriptedWriter final : BackupWriter {
        std::function<bool(const std::string&, bool)> write;
        bool writeBackupFile(const std::string& path, bool report) override {
            return write && write(path, report);
        }
    } writer;
};

// A saved document's backup is named after its file without the last extension, whichever slash
// its path uses; an unsaved one gets a fixed name with the date, in a folder named after the run.
TEST(BackupNames, BaseNameFolderAndDate) {
    platform::LocalTime t{2024, 3, 9, 23, 59, 0};
    EXPECT_EQ(DateYYMMDD(t), "240309");
    EXPECT_EQ(BackupBaseName("/work/site.zvq", t), "site");
    EXPECT_EQ(BackupBaseName("C:\\Work\\plan.v2.ZVQ", t), "plan.v2");
    EXPECT_EQ(BackupBaseName("/work/noext", t), "noext");
    EXPECT_EQ(BackupBaseName("", t), "新規データ(240309)");
    EXPECT_EQ(BackupPathFor("/b", "", "run7", t).string(),
              "/b/new-run7/新規データ(240309)～バックアップ.$PN");

    // Equal file names in two folders get two folders; one path always the same one.
    std::string a = BackupFolderName("/one/site.ZVQ", "r");
    std::string b = BackupFolderName("/two/site.ZVQ", "r");
    EXPECT_NE(a, b);
    // The run name plays no part once there is a path, so a later run arrives at the same folder.
    EXPECT_EQ(a, BackupFolderName("/one/site.ZVQ", "other run"));
    EXPECT_EQ(a.substr(0, 4), "doc-");
}

// With interval 5 the tests fall on ticks 6, 11, 16 and 21: the first one waits one tick longer
// than the interval.
TEST_F(BackupTest, FirstTestAfterIntervalPlusOneMinutesThenEveryInterval) {
    c->backup.BackupInterval = 5;
    c->backup.restartTimer();
    c->edit(0);
    c->minutes(5);
    EXPECT_EQ(writes, 0);
    c->minutes(1);  // the sixth tick
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(backupExists());
    EXPECT_EQ(c->doc.DocModified, -1) << "the document itself stays unsaved";
    // BackupDone marks the changes as backed up, which is why the tests at ticks 11 and 16 below
    // write nothing.
    EXPECT_EQ(c->doc.BackupDone, -1);

    c->minutes(10);  // nothing changed since: no further writes
    EXPECT_EQ(writes, 1);

    c->edit(1);
    c->minutes(4);  // the next test is at minute 21
    EXPECT_EQ(writes, 1);
    c->minutes(1);
    EXPECT_EQ(writes, 2);

    // The backup holds the document as it was at the test.
    document::Document read;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", c->backup.BackupFilePath, read, {}).ok());
    // Both edits are in the file, not just the one made since the first backup.
    EXPECT_EQ(testfix::FigureXs(read), (std::vector<float>{0, 1}));
}

// The same rule at its smallest: 1 + 1 gives tick 2 for the first test, then tick 3 is due again.
TEST_F(BackupTest, IntervalOneTestsAtTheSecondTickAndEveryTickAfter) {
    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    c->edit(0);
    c->minutes(1);
    EXPECT_EQ(writes, 0);
    c->minutes(1);
    EXPECT_EQ(writes, 1);
    c->edit(1);
    c->minutes(1);
    EXPECT_EQ(writes, 2);
}

TEST_F(BackupTest, IntervalZeroNeverStartsTheTimer) {
    c->backup.BackupInterval = 0;
    c->backup.restartTimer();
    EXPECT_FALSE(c->backup.timerActive());
    c->edit(0);
    // Called directly, since the stopped timer would not reach it; the counter must stay 0 too.
    c->backup.Timer1_Timer();  // even a tick does nothing
    c->minutes(60);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(c->backup.tickCounter(), 0);
}

TEST_F(BackupTest, RestartingKeepsTheTickCountAndTheTimerIsOffIn3D) {
    c->backup.BackupInterval = 5;
    c->backup.restartTimer();
    c->edit(0);
    c->minutes(3);
    EXPECT_EQ(c->backup.tickCounter(), 3);

    // The 3D view stops the timer, the plan view starts it again.
    c->window.onShowView = [this](const std::string& name) {
        // The timer follows the ViewMode found after the window's hook has run, not the name of
        // the clicked tool.
        c->ws.ViewMode = name == "3D" ? plan::ViewMode3D : plan::ViewModePlan;
    };
    c->dispatcher.ActBar1_ToolClick("3D");
    EXPECT_FALSE(c->backup.timerActive());
    c->minutes(30);
    EXPECT_EQ(writes, 0);
    c->dispatcher.ActBar1_ToolClick("2D");
    EXPECT_TRUE(c->backup.timerActive());
    // A 3D view that could not be entered leaves the timer running.
    c->window.onShowView = [](const std::string&) {};
    c->dispatcher.ActBar1_ToolClick("3D");
    EXPECT_TRUE(c->backup.timerActive());
    // The 30 minutes in 3D were not counted. From 3, three more ticks reach the sixth, where the
    // first test falls; a counter reset to 0 would write nothing here.
    EXPECT_EQ(c->backup.tickCounter(), 3);
    c->minutes(3);
    EXPECT_EQ(writes, 1) << "ticks 4, 5 and 6 after the restart";
}

TEST_F(BackupTest, NewDateAfterMidnightReplacesTheOldBackupFile) {
    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    c->clock.local = {2024, 4, 1, 23, 58, 0};
    c->edit(0);
    c->minutes(2);
    ASSERT_EQ(writes, 1);
    std::string first = c->backup.BackupFilePath;
    EXPECT_NE(first.find("新規データ(240401)～バックアップ.$PN"), std::string::npos);

    c->clock.local = {2024, 4, 2, 0, 1, 0};
    c->edit(1);
    c->minutes(1);
    ASSERT_EQ(writes, 2);
    EXPECT_NE(c->backup.BackupFilePath.find("新規データ(240402)"), std::string::npos);
    // The date is part of an unsaved document's file name, so without this removal each new day
    // would leave another file.
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(backupExists());
}

TEST_F(BackupTest, BackupFolderHoldsTheOriginalPathAndSavingDeletesIt) {
    std::string path = c->docPath("site.ZVQ");
    // An unsaved document has no path, so Save asks for one and takes this answer.
    c->ui.fileAnswers.push_back(path);
    c->edit(0);
    c->files.Menu_File("Save");
    ASSERT_EQ(c->doc.DocFilePath, path);

    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    c->edit(1);
    c->minutes(2);
    ASSERT_TRUE(backupExists());
    fs::path folder = fs::path(c->backup.BackupFilePath).parent_path();
    EXPECT_EQ(folder.parent_path(), c->paths.backupRoot());
    EXPECT_EQ(fs::path(c->backup.BackupFilePath).filename().string(), "site～バックアップ.$PN");
    std::string origin;
    std::getline(std::ifstream(folder / kBackupOriginFile), origin);
    EXPECT_EQ(origin, path);

    // Saving deletes the backup with its folder; the timer runs again.
    c->files.Menu_File("Save");
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(c->backup.BackupFilePath, "");
    EXPECT_TRUE(c->backup.timerActive());
    EXPECT_TRUE(FindLeftoverBackups(c->paths.backupRoot()).empty());
}

TEST_F(BackupTest, FailedBackupKeepsThePreviousOneAndStaysDue) {
    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    c->edit(0);
    c->minutes(2);
    ASSERT_EQ(writes, 1);
    std::string good = c->backup.BackupFilePath;

    writer.write = [this](const std::string&, bool) {
        ++writes;
        return false;
    };
    c->clock.local.day = 2;  // a new name: the old file must survive the failed write
    c->edit(1);
    c->minutes(1);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(c->backup.BackupFilePath, good);
    EXPECT_TRUE(fs::exists(good));
    // Left at 0, so the next tick tries again without a further edit.
    EXPECT_EQ(c->doc.BackupDone, 0);
    c->minutes(1);
    EXPECT_EQ(writes, 3) << "tried again at the next test";
}

TEST_F(BackupTest, BackupsWriteSilentlyAndReportOnlyTheFirstOfAnyRunOfFailures) {
    c->backup.BackupInterval = 1;
    c->backup.restartTimer();
    c->edit(0);
    c->doc.curPage().PageName = "\xF0\x9F\x98\x80";  // no CP932 form: saved as "?"
    c->minutes(2);
    ASSERT_EQ(writes, 1);
    EXPECT_TRUE(c->ui.messages().empty());

    // The backup folder cannot be made: the first failure is reported, the next ones not.
    fs::remove_all(c->paths.backupRoot());
    // A plain file at the root's path keeps the directory from being created.
    std::ofstream(c->paths.backupRoot()) << "in the way";
    c->backup.BackupFilePath.clear();
    for (int i = 0; i < 3; ++i) {
        c->edit(1);
        c->minutes(1);
    }
    EXPECT_EQ(writes, 4);
    ASSERT_EQ(c->ui.messages().size(), 1u);
    EXPECT_NE(c->ui.log[0].title.find("File Open Error ("), std::string::npos);
    // Writing again after a success reports the next failure again.
    fs::remove(c->paths.backupRoot());
    c->edit(2);
    c->minutes(1);
    // This success adds no message but ends the run of failures, so the failure after it is
    // reported: the count goes from 1 to 2.
    EXPECT_EQ(c->ui.messages().size(), 1u);
    fs::remove_all(c->paths.backupRoot());
    std::ofstream(c->paths.backupRoot()) << "in the way";
    c->edit(3);
    c->minutes(1);
    EXPECT_EQ(c->ui.messages().size(), 2u);

    // A save, by contrast, says that characters were replaced.
    fs::remove(c->paths.backupRoot());
    c->ui.fileAnswers.push_back(c->docPath("x.ZVQ"));
    c->files.Menu_File("Save");
    EXPECT_EQ(c->ui.messages().size(), 3u);
}

TEST_F(BackupTest, TimerIsStoppedWhileSaving) {
    c->backup.BackupInterval = 5;
    c->backup.restartTimer();
    // Starts true so that the test fails if the hook is never called with the saving caption.
    bool activeWhileWriting = true;
    c->window.onShowSaving = [&](const std::string& caption) {
        if (caption == kSavingCaption) activeWhileWriting = c->backup.timerActive();
    };
    c->ui.fileAnswers.push_back(c->docPath("a.ZVQ"));
    c->edit(0);
    c->files.Menu_File("Save");
    EXPECT_FALSE(activeWhileWriting);
    EXPECT_TRUE(c->backup.timerActive());
}

}  // namespace
}  // namespace plenova::shell
