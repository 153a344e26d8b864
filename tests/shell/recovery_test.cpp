// Recovery of auto-backups that an earlier run left behind: offered at the next start, opened
// as an unsaved, unnamed document whose first save proposes the original name, kept until that
// save succeeds; or kept under another name, or discarded.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "document/document_file.h"
#include "shell/child_process.h"
#include "shell/commands_fixture.h"

namespace plenova::shell {
namespace {

using platform::MsgAnswer;
using testfix::Commands;
namespace fs = std::filesystem;

// Each program start is a Commands object with its own run name on the shared temporary root, so a
// later run finds what an earlier one left on disk. Dialog answers must be queued before the
// command that asks for them.
class RecoveryTest : public ::testing::Test {
  protected:
    void SetUp() override { root = testfix::MakeTempRoot("plenova-recovery"); }
    void TearDown() override { fs::remove_all(root); }

    // A run that saved `name`, changed it, had it backed up and then ended without closing.
    std::string crashedRun(const std::string& name, std::vector<float> xs) {
        // The run ends when this local object goes out of scope, with its last changes unsaved and
        // the backup still on disk.
        Commands run(root, "run-1");
        std::string path = name.empty() ? "" : run.docPath(name);
        for (float x : xs) run.edit(x);
        if (!path.empty()) {
            run.ui.fileAnswers.push_back(path);
            run.files.Menu_File("Save");
            // This edit comes after the save, so the backup differs from the file: {1, 2} is
            // saved, {1, 2, 3} is backed up. Without it a test could not tell which of the two was
            // read.
            run.edit(xs.back() + 1);
        }
        run.backup.BackupInterval = 1;
        run.backup.restartTimer();
        run.minutes(2);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns a string.
        EXPECT_TRUE(fs::exists(run.backup.BackupFilePath));
        return run.backup.BackupFilePath;
    }
    std::vector<std::string> savesAsked(const Commands& c) const {
        std::vector<std::string> out;
        for (const auto& s : c.ui.log)
            if (s.kind == "save") out.push_back(s.text);
        return out;
    }

    fs::path root;
};

TEST_F(RecoveryTest, OpenedBackupStaysUntilItsDocumentIsSaved) {
    std::string backup = crashedRun("site.ZVQ", {1, 2});
    Commands next(root, "run-2");
    next.ui.messageAnswers = {MsgAnswer::Yes};
    ASSERT_TRUE(next.files.OfferBackupRecovery());
    EXPECT_EQ(next.ui.messages(), (std::vector<std::string>{kRecoveryQuestion}));
    EXPECT_EQ(testfix::FigureXs(next.doc), (std::vector<float>{1, 2, 3}));
    // -1 is true here: the recovered content counts as unsaved although nothing was edited in this
    // run.
    EXPECT_EQ(next.doc.DocModified, -1);
    EXPECT_EQ(next.doc.DocFilePath, "") << "the backup's own path is no document name";
    EXPECT_EQ(next.files.recoveredOrigin(), next.docPath("site.ZVQ"));

    // A cancelled save keeps the backup.
    next.files.Menu_File("Save");
    // No file answer is queued, which cancels the dialog. The proposed name is just the stem of
    // the original path.
    EXPECT_EQ(savesAsked(next), (std::vector<std::string>{"site"}));
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_EQ(next.doc.DocModified, -1);

    // A save under the proposed name replaces the old file and ends the backup.
    next.ui.fileAnswers.push_back(next.docPath("site.ZVQ"));
    next.files.Menu_File("Save");
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_TRUE(FindLeftoverBackups(next.paths.backupRoot()).empty());
    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", next.docPath("site.ZVQ"), saved, {}).ok());
    EXPECT_EQ(testfix::FigureXs(saved), (std::vector<float>{1, 2, 3}));
}

TEST_F(RecoveryTest, AKeptCopyIsAskedForAgainUntilWrittenThenTheBackupGoes) {
    std::string backup = crashedRun("", {7});
    Commands next(root, "run-2");
    // Both -1 choices ask to keep the backup. The cancelled dialog leads back to the choice, which
    // is why two are needed. The result is false even after the copy is written, because no
    // document was opened.
    next.window.backupChoices = {-1, -1};
    next.ui.messageAnswers = {MsgAnswer::No};
    std::string copy = next.docPath("kept.ZVQ");
    next.ui.fileAnswers = {std::nullopt, copy};  // the first save dialog is cancelled
    EXPECT_FALSE(next.files.OfferBackupRecovery());
    EXPECT_TRUE(next.window.backupChoices.empty()) << "asked twice";
    ASSERT_EQ(savesAsked(next).size(), 2u);
    EXPECT_EQ(savesAsked(next)[0], "新規データ(240401)～バックアップ.ZVQ");
    EXPECT_FALSE(fs::exists(backup));
    document::Document kept;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", copy, kept, {}).ok());
    EXPECT_EQ(testfix::FigureXs(kept), (std::vector<float>{7}));
    EXPECT_EQ(next.doc.curPage().ZuCount, 0) << "the open document is untouched";
}

TEST_F(RecoveryTest, DiscardDeletesWithoutASaveDialog) {
    std::string backup = crashedRun("a.ZVQ", {1});
    Commands next(root, "run-2");
    // No window choices are queued, so the keep question arrives as a second message, and the
    // second No answers it.
    next.ui.messageAnswers = {MsgAnswer::No, MsgAnswer::No};  // not opened; "破棄"
    EXPECT_FALSE(next.files.OfferBackupRecovery());
    EXPECT_TRUE(savesAsked(next).empty());
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_FALSE(next.files.OfferBackupRecovery()) << "nothing left to offer";
    EXPECT_EQ(next.ui.messages().size(), 2u);
}

TEST_F(RecoveryTest, ADamagedBackupIsNotOpenedButCanStillBeKept) {
    std::string backup = crashedRun("a.ZVQ", {1});
    // The damaged file stays under its backup name, so it is still found and offered; only reading
    // it fails. Yes leads to the wrong-kind message, Ok closes that, and No at the keep question
    // deletes the file.
    std::ofstream(backup, std::ios::binary | std::ios::trunc) << "truncated";
    Commands next(root, "run-2");
    next.ui.messageAnswers = {MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::No};
    EXPECT_FALSE(next.files.OfferBackupRecovery());
    EXPECT_EQ(next.ui.messages(),
              (std::vector<std::string>{kRecoveryQuestion, document::kWrongKindMessage,
                                        kBackupKeepText}));
    EXPECT_EQ(next.doc.curPage().ZuCount, 0);
    EXPECT_FALSE(fs::exists(backup));
}

// The child of the crash test: writes a backup of a changed document, says so, and waits to be
// killed.
TEST(ChildProcess, WriteBackupThenWait) {
    const char* dir = testfix::ChildVar("PLENOVA_CRASH_ROOT");
    // Without the variable this test would wait for ever in a normal run.
    if (!dir) GTEST_SKIP() << "runs only as the child of the crash test";
    Commands run(dir, "run-crashed");
    run.edit(11);
    run.edit(22);
    run.backup.BackupInterval = 1;
    run.backup.restartTimer();
    run.minutes(2);
    ASSERT_TRUE(fs::exists(run.backup.BackupFilePath));
    // The ready file is written only once the backup exists, so a parent that waits for it does
    // not kill this process too early.
    std::ofstream(fs::path(dir) / "ready") << run.backup.BackupFilePath;
    // The endless wait keeps the destructor of run from being reached, so the process ends only by
    // the kill, as in a crash.
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST_F(RecoveryTest, BackupOfAKilledRunIsOfferedAndTakenAtTheNextStart) {
    pid_t child = testfix::SpawnChildTest("ChildProcess.WriteBackupThenWait",
                                          {{"PLENOVA_CRASH_ROOT", root.string()}});
    ASSERT_GT(child, 0);
    bool ready = testfix::WaitForFile(root / "ready", child);
    // Killing comes before the check of ready, so a child that never got ready is not left
    // running.
    ASSERT_TRUE(testfix::KillChild(child));
    ASSERT_TRUE(ready);

    Commands next(root, "run-2");
    next.ui.messageAnswers = {MsgAnswer::Yes};
    ASSERT_TRUE(next.files.OfferBackupRecovery());
    EXPECT_EQ(next.ui.messages(), (std::vector<std::string>{kRecoveryQuestion}));
    EXPECT_EQ(testfix::FigureXs(next.doc), (std::vector<float>{11, 22}));
    EXPECT_EQ(next.doc.DocModified, -1);
}

}  // namespace
}  // namespace plenova::shell
