#include "platform/app_paths.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "document/temp_folder.h"
#include "platform/instance_lock.h"
#include "platform/run_folder.h"

namespace plenova::platform {
namespace {

namespace fs = std::filesystem;

// A fresh temporary folder, as a path.
struct TempDir : plenova::testing::TempFolder {
    fs::path path() const { return TempFolder::path(); }
};

void Touch(const fs::path& p, const std::string& text = "x") {
    std::ofstream(p) << text;
}

// Runs body in a child process and returns its exit code (body's result).
int InChild(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AppPathsTest, EnvironmentMapping) {
    PathEnvironment env;
    env.home = "/home/u";
    env.executableDir = "/opt/plenova/bin";
    AppPaths p = AppPaths::FromEnvironment(env);
    EXPECT_EQ(p.folders().config, fs::path("/home/u/.config/plenova"));
    EXPECT_EQ(p.folders().data, fs::path("/home/u/.local/share/plenova"));
    EXPECT_EQ(p.folders().cache, fs::path("/home/u/.cache/plenova"));
    EXPECT_EQ(p.folders().runtime, p.folders().cache);
    EXPECT_EQ(p.folders().documents, fs::path("/home/u/Documents"));
    EXPECT_EQ(p.folders().installData, fs::path("/opt/plenova/bin"));  // no share folder there
    EXPECT_EQ(p.settingsFile(), fs::path("/home/u/.config/plenova/ZVQ.INI"));
    EXPECT_EQ(p.importSettingsFile(), fs::path("/home/u/.config/plenova/ZVQIMPORT.INI"));
    EXPECT_EQ(p.categoryFile(), fs::path("/home/u/.config/plenova/ObjPrp.txt"));
    EXPECT_EQ(p.textDictionaryFile(), fs::path("/home/u/.config/plenova/MojiRireki.txt"));
    EXPECT_EQ(p.clipFile(), fs::path("/home/u/.local/share/plenova/ZVQClipObj.DAT"));
    EXPECT_EQ(p.catalogueFile(), fs::path("/opt/plenova/bin/PN_Buhin.Dat"));
    EXPECT_EQ(p.structuralListsDir(), fs::path("/opt/plenova/bin/Ferroxa/LISTS"));
    EXPECT_EQ(p.billboardImageDir(), fs::path("/opt/plenova/bin/ビルボード画像"));
    EXPECT_EQ(p.manualFile(), fs::path("/opt/plenova/bin/チュートリアルマニュアル.pdf"));
    EXPECT_EQ(p.runFolderRoot(), fs::path("/home/u/.cache/plenova"));

    env.xdgConfigHome = "/cfg";
    env.xdgDataHome = "relative/ignored";
    env.xdgCacheHome = "/var/cache/u";
    env.xdgRuntimeDir = "/run/user/1000";
    env.documents = "/home/u/書類";
    p = AppPaths::FromEnvironment(env);
    EXPECT_EQ(p.folders().config, fs::path("/cfg/plenova"));
    EXPECT_EQ(p.folders().data, fs::path("/home/u/.local/share/plenova"));
    EXPECT_EQ(p.folders().cache, fs::path("/var/cache/u/plenova"));
    EXPECT_EQ(p.instanceLockFile(), fs::path("/run/user/1000/plenova/instance.lock"));
    EXPECT_EQ(p.folders().documents, fs::path("/home/u/書類"));
}

TEST(AppPathsTest, InstallDataAndDefaultFoldersFollowWhatExists) {
    TempDir dir;
    PathEnvironment env;
    env.home = (dir.path() / "home").string();
    env.executableDir = dir.path() / "bin";
    const auto installData = [&] { return AppPaths::FromEnvironment(env).folders().installData; };

    // Nothing beside the program: its own folder. A data folder counts (a build tree) only
    // when it holds the catalogue; an installed share folder wins over both.
    EXPECT_EQ(installData(), dir.path() / "bin");
    fs::create_directories(dir.path() / "data");
    EXPECT_EQ(installData(), dir.path() / "bin");
    std::ofstream(dir.path() / "data" / "PN_Buhin.Dat") << "x";
    EXPECT_EQ(installData(), dir.path() / "data");
    fs::create_directories(dir.path() / "share" / "plenova");
    EXPECT_EQ(installData(), dir.path() / "share" / "plenova");
    AppPaths p = AppPaths::FromEnvironment(env);

    // Documents, when that folder exists, else home.
    EXPECT_EQ(p.defaultDataDir(), dir.path() / "home");
    fs::create_directories(dir.path() / "home" / "Documents");
    EXPECT_EQ(p.defaultDataDir(), dir.path() / "home" / "Documents");
    EXPECT_EQ(p.fallbackDir(), dir.path() / "home");
}

TEST(AppPathsTest, WritableFoldersAndTheSeededCategoryFile) {
    TempDir dir;
    AppPaths p = AppPaths::UnderRoot(dir.path());
    EXPECT_EQ(p.settingsFile(), dir.path() / "config" / "ZVQ.INI");
    std::string error;
    ASSERT_TRUE(p.createWritableFolders(&error)) << error;
    for (const auto& f :
         {p.folders().config, p.folders().data, p.folders().cache, p.folders().runtime})
        EXPECT_TRUE(fs::is_directory(f)) << f;
    EXPECT_FALSE(fs::exists(p.folders().installData));  // never created or written

    EXPECT_FALSE(p.seedCategoryFile());  // nothing installed
    fs::create_directories(p.folders().installData);
    Touch(p.shippedCategoryFile(), "shipped");
    EXPECT_TRUE(p.seedCategoryFile());
    Touch(p.categoryFile(), "edited");
    EXPECT_FALSE(p.seedCategoryFile());  // the user's copy is kept
    std::string text;
    std::getline(std::ifstream(p.categoryFile()), text);
    EXPECT_EQ(text, "edited");

    // A folder that cannot be made (a file stands in its place).
    fs::remove_all(p.folders().data);
    Touch(p.folders().data);
    EXPECT_FALSE(p.createWritableFolders(&error));
    EXPECT_FALSE(error.empty());
}

TEST(InstanceLockTest, ASecondHolderIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    const fs::path file = dir.path() / "instance.lock";
    InstanceLock first;
    ASSERT_EQ(first.acquire(file), InstanceLock::Status::Acquired);

    // Another process, and another holder in this process, are refused.
    EXPECT_EQ(InChild([&] {
                  InstanceLock second;
                  return second.acquire(file) == InstanceLock::Status::AlreadyRunning ? 0 : 1;
              }),
              0);
    InstanceLock same;
    EXPECT_EQ(same.acquire(file), InstanceLock::Status::AlreadyRunning);
    EXPECT_FALSE(same.held());

    first.release();
    // A process that ends without releasing (a crash) leaves no lock behind.
    EXPECT_EQ(InChild([&] {
                  InstanceLock crashed;
                  return crashed.acquire(file) == InstanceLock::Status::Acquired ? 0 : 1;
              }),
              0);
    EXPECT_EQ(same.acquire(file), InstanceLock::Status::Acquired);

    std::string error;
    InstanceLock nowhere;
    EXPECT_EQ(nowhere.acquire(dir.path() / "missing" / "instance.lock", &error),
              InstanceLock::Status::Failed);
    EXPECT_FALSE(error.empty());
}

TEST(RunFolderTest, EachRunHasItsOwnLockedFolder) {
    TempDir dir;
    auto a = RunFolder::Create(dir.path());
    auto b = RunFolder::Create(dir.path());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->path(), dir.path() / "run-001");
    EXPECT_EQ(b->path(), dir.path() / "run-002");
    EXPECT_TRUE(fs::is_directory(a->path()));
    EXPECT_TRUE(fs::exists(dir.path() / "run-001.lock"));

    Touch(a->path() / "UndoData1.DAT");
    fs::create_directory(a->path() / "sub");
    Touch(a->path() / "sub" / "x.GLT");
    EXPECT_EQ(a->createNumberedFolder("Rtemp"), a->path() / "Rtemp001");
    EXPECT_EQ(a->createNumberedFolder("Rtemp"), a->path() / "Rtemp002");
    a->clear();
    EXPECT_TRUE(fs::is_directory(a->path()));
    EXPECT_TRUE(fs::is_empty(a->path()));

    // Folders of running instances survive a clean-up; a removed run frees its number.
    EXPECT_EQ(RunFolder::RemoveStale(dir.path()), 0);
    a->remove();
    EXPECT_FALSE(fs::exists(dir.path() / "run-001"));
    EXPECT_FALSE(fs::exists(dir.path() / "run-001.lock"));
    auto c = RunFolder::Create(dir.path());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->number(), 1);
}

TEST(RunFolderTest, CleanUpRemovesOnlyFoldersOfEndedRuns) {
    TempDir dir;
    const fs::path root = dir.path();
    auto mine = RunFolder::Create(root);
    ASSERT_TRUE(mine);

    // A run that crashed: its folder and lock file stay, its lock is gone.
    ASSERT_EQ(InChild([&] {
                  auto run = RunFolder::Create(root);
                  if (!run || run->number() != 2) return 1;
                  Touch(run->path() / "UndoData1.DAT");
                  return 0;  // ends without removing the folder
              }),
              0);
    // A run still going in another process.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        auto run = RunFolder::Create(root);
        char c = run ? static_cast<char>(run->number()) : 0;
        [[maybe_unused]] auto w = ::write(toParent[1], &c, 1);
        [[maybe_unused]] auto r = ::read(toChild[0], &c, 1);  // wait for the parent
        ::_exit(0);
    }
    char number = 0;
    ASSERT_EQ(::read(toParent[0], &number, 1), 1);
    // The child cleaned the crashed run first, so it took that number.
    EXPECT_EQ(number, 2);

    // A folder without a lock file, and names that are not run folders.
    fs::create_directory(root / "run-005");
    Touch(root / "run-005" / "left.DAT");
    fs::create_directory(root / "run-abc");
    fs::create_directory(root / "run-0001");
    Touch(root / "notes.txt");

    EXPECT_EQ(RunFolder::RemoveStale(root), 1);  // only run-005
    EXPECT_TRUE(fs::exists(root / "run-001"));
    EXPECT_TRUE(fs::exists(root / "run-002"));
    EXPECT_FALSE(fs::exists(root / "run-005"));
    EXPECT_TRUE(fs::exists(root / "run-abc"));
    EXPECT_TRUE(fs::exists(root / "run-0001"));
    EXPECT_TRUE(fs::exists(root / "notes.txt"));

    char go = 1;
    ASSERT_EQ(::write(toChild[1], &go, 1), 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(RunFolder::RemoveStale(root), 1);  // the child's run has ended
    EXPECT_FALSE(fs::exists(root / "run-002"));
    EXPECT_FALSE(fs::exists(root / "run-002.lock"));
    EXPECT_TRUE(fs::exists(mine->path()));
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

TEST(RunFolderTest, AnUnwritableRootIsReported) {
    TempDir dir;
    Touch(dir.path() / "file");
    std::string error;
    EXPECT_FALSE(RunFolder::Create(dir.path() / "file", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace plenova::platform
