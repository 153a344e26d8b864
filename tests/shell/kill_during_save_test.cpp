// Reliability: a process saving a large document, or writing its auto-backup, is killed with
// SIGKILL a hundred times at random moments. After every kill the document file must be one of
// the versions that were saved, whole, and the newest backup must open; opening them removes
// the temporary file the killed write left. At least a third of the kills must land between
// the creation of that file and the rename, or the check would prove little.

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <thread>

#include "document/document_file.h"
#include "shell/child_process.h"
#include "shell/commands_fixture.h"

namespace plenova::shell {
namespace {

using testfix::Commands;
namespace fs = std::filesystem;

constexpr int kFigures = 5000;  // about 1.2 MB of document
constexpr int kKills = 100;

// The large document: kFigures lines on page 1.
void BuildLargeDocument(Commands& c) {
    document::PageData& page = c.doc.curPage();
    testfix::AddLine(c.ws, 0, 0, 1000, 0);
    document::ZukeiData line = page.Zu(1);
    document::DrawOrderItem item = page.ObjList(1);
    page.Zu.redim(1, kFigures);
    page.ObjList.redim(1, kFigures);
    for (int i = 1; i <= kFigures; ++i) {
        line.X(1) = static_cast<float>(i);
        page.Zu(i) = line;
        item.No = static_cast<int16_t>(i);
        page.ObjList(i) = item;
    }
    page.ZuCount = kFigures;
    page.ObjCount = kFigures;
}

// Marks the document as version k: the page name and the first figure's x agree.
void MarkVersion(Commands& c, int k) {
    c.doc.curPage().PageName = "v" + std::to_string(k);
    c.doc.curPage().Zu(1).X(1) = static_cast<float>(-k);
    c.doc.markChanged();
}

// Reads a file written by the child; the version it holds, -1 when it is no whole version.
int VersionIn(const fs::path& file, std::string* why) {
    document::Document read;
    document::DocFileResult r = document::DataFile_ReadWrite("I", file.string(), read, {});
    if (!r.ok()) {
        *why = "unreadable: " + r.detail;
        return -1;
    }
    const document::PageData& page = read.curPage();
    if (page.ZuCount != kFigures || page.ObjCount != kFigures) {
        *why = "figure count " + std::to_string(page.ZuCount);
        return -1;
    }
    if (page.PageName.size() < 2 || page.PageName[0] != 'v') {
        *why = "page name " + page.PageName;
        return -1;
    }
    int k = std::stoi(page.PageName.substr(1));
    if (page.Zu(1).X(1) != static_cast<float>(-k) || page.Zu(kFigures).X(1) != kFigures) {
        *why = "mixed versions";
        return -1;
    }
    return k;
}

// Temporary files of the writer beside a target.
int Leftovers(const fs::path& target) {
    const std::string prefix =
        document::AtomicFileWriter::TemporaryPrefix(target.filename().string());
    int n = 0;
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec))
        n += it->path().filename().string().starts_with(prefix);
    return n;
}

// The child: saves (or backs up) new versions of the large document until it is killed.
TEST(ChildProcess, SaveUntilKilled) {
    const char* dir = testfix::ChildVar("PLENOVA_KILL_ROOT");
    const char* mode = testfix::ChildVar("PLENOVA_KILL_MODE");
    if (!dir || !mode) GTEST_SKIP() << "runs only as the child of the kill test";
    Commands c(dir, "run-kill");
    BuildLargeDocument(c);
    c.doc.DocFilePath = c.docPath("big.ZVQ");
    const bool backups = std::string(mode) == "backup";
    const char* first = testfix::ChildVar("PLENOVA_KILL_FIRST");
    int start = first ? std::atoi(first) : 1;
    for (int k = start;; ++k) {
        MarkVersion(c, k);
        if (backups) {
            ASSERT_TRUE(c.backup.writeBackup());
        } else {
            c.files.Menu_File("Save");
            ASSERT_EQ(c.doc.DocModified, 0);
        }
        if (k == start) std::ofstream(fs::path(dir) / "ready") << k;
    }
}

TEST(KillDuringSave, DocumentAndNewestBackupSurviveSigkillAtRandomMoments) {
    fs::path root = testfix::MakeTempRoot("plenova-kill");
    Commands c(root, "run-parent");
    fs::path doc = c.docPath("big.ZVQ");
    std::mt19937 rng(20240401);
    std::uniform_int_distribution<int> delayUs(0, 60000);
    int next = 1;      // the first version the next child writes
    int inWindow = 0;  // kills that left a temporary file of their target

    for (int i = 0; i < kKills; ++i) {
        const bool backups = i % 2 == 1;
        fs::remove(root / "ready");
        pid_t child = testfix::SpawnChildTest("ChildProcess.SaveUntilKilled",
                                              {{"PLENOVA_KILL_ROOT", root.string()},
                                               {"PLENOVA_KILL_MODE", backups ? "backup" : "save"},
                                               {"PLENOVA_KILL_FIRST", std::to_string(next)}});
        ASSERT_GT(child, 0);
        bool ready = testfix::WaitForFile(root / "ready", child);
        if (ready) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ASSERT_TRUE(testfix::KillChild(child)) << "kill " << i;
        ASSERT_TRUE(ready) << "the child did not start writing, kill " << i;

        // Where the kill landed: a temporary file of the target beside it means between its
        // creation and the rename.
        fs::path target = doc;
        if (backups) {
            auto left = FindLeftoverBackups(c.paths.backupRoot());
            ASSERT_FALSE(left.empty()) << "kill " << i;
            target = left.front().file;
        }
        if (Leftovers(target) > 0) ++inWindow;

        // Opening the files clears what the killed write left of them.
        std::string why;
        int saved = VersionIn(doc, &why);
        ASSERT_GE(saved, 1) << "document after kill " << i << ": " << why;
        if (backups) {
            int backed = VersionIn(target, &why);
            ASSERT_GE(backed, next) << "newest backup after kill " << i << ": " << why;
        } else {
            ASSERT_GE(saved, next) << "kill " << i;
        }
        EXPECT_EQ(Leftovers(doc), 0) << "kill " << i;
        EXPECT_EQ(Leftovers(target), 0) << "kill " << i;
        next += 100000;  // versions only grow from child to child
    }
    RecordProperty("KillsBetweenTemporaryAndRename", inWindow);
    // Otherwise the check proves little about interrupted writes.
    EXPECT_GE(inWindow, kKills / 3);
    fs::remove_all(root);
}

}  // namespace
}  // namespace plenova::shell
