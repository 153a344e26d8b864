#include "document/file_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "document/temp_folder.h"
#include "support/fake_ui.h"

using namespace plenova::document;
using plenova::testing::FakeUi;
using plenova::testing::TempFolder;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FileOpenNo, OpensByTheFirstLetterOfTheTrimmedModeAndRefusesUnknownModes) {
    TempFolder dir;
    std::string path = dir.path() + "/a.bin";
    FakeUi ui;

    auto out = File_OpenNo(&ui, path, "o");
    ASSERT_TRUE(out);
    EXPECT_EQ(out.mode(), 'O');
    std::fputs("abc", out.get());
    EXPECT_TRUE(out.close());

    auto bin = File_OpenNo(&ui, path, " b ");
    ASSERT_TRUE(bin);
    EXPECT_EQ(bin.mode(), 'B');
    char buf[4] = {};
    EXPECT_EQ(std::fread(buf, 1, 3, bin.get()), 3u);
    EXPECT_STREQ(buf, "abc");
    bin.close();

    auto app = File_OpenNo(&ui, path, "Append");
    ASSERT_TRUE(app);
    std::fputs("d", app.get());
    app.close();
    EXPECT_EQ(Slurp(path), "abcd");

    EXPECT_FALSE(File_OpenNo(&ui, path, "X"));
    EXPECT_FALSE(File_OpenNo(&ui, path, ""));
    EXPECT_TRUE(ui.log.empty());

    // Binary access creates a missing file, as random access does.
    auto created = File_OpenNo(&ui, dir.path() + "/new.bin", "R", 16);
    ASSERT_TRUE(created);
    EXPECT_EQ(created.recordLength(), 16);
    EXPECT_TRUE(File_Exists(dir.path() + "/new.bin"));
}

TEST(FileOpenNo, ReportsAFailureOnlyWhenAsked) {
    TempFolder dir;
    FakeUi ui;
    std::string missing = dir.path() + "/none.txt";
    EXPECT_FALSE(File_OpenNo(&ui, missing, "I", 0, false));
    EXPECT_TRUE(ui.log.empty());

    EXPECT_FALSE(File_OpenNo(&ui, missing, "I"));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (" + missing + ")");
    EXPECT_EQ(ui.log[0].text, "File not found");

    std::string noFolder = dir.path() + "/nofolder/x.txt";
    EXPECT_FALSE(File_OpenNo(&ui, noFolder, "O"));
    EXPECT_EQ(ui.log.back().text, "Path not found");
}

TEST(FileHelpers, ExistenceTests) {
    TempFolder dir;
    std::string f = dir.path() + "/x";
    std::ofstream(f) << "1";
    EXPECT_TRUE(File_Exists(f));
    EXPECT_EQ(File_ExistsSw(f), -1);
    EXPECT_EQ(File_ExistsSw(dir.path()), 0);  // a folder is not a file
    EXPECT_FALSE(File_Exists(""));
    EXPECT_TRUE(Folder_Exists(dir.path()));
    EXPECT_FALSE(Folder_Exists(f));
}

TEST(FileHelpers, PathsSplitAtEitherSeparatorAndKeepTheirCase) {
    struct Case {
        std::string path, folder, name, pathFolder, ext;
    };
    const Case cases[] = {
        {"C:\\data\\plan\\a.ZVQ", "C:\\data\\plan", "a.ZVQ", "C:\\data\\plan", "ZVQ"},
        {"/home/u/Plan.v2.zvq", "/home/u", "Plan.v2.zvq", "/home/u", "zvq"},
        {"mixed\\dir/file", "mixed\\dir", "file", "mixed\\dir", ""},
        {"file.txt", "", "file.txt", "", "txt"},
        {"\\root.txt", "", "root.txt", "", "txt"},
        {"   ", "", "   ", "", ""},
        {"/home/u.d/noext", "/home/u.d", "noext", "/home/u.d", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string name;
        EXPECT_EQ(Split_PathFile(c.path, name), c.folder);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(Get_PathFolder(c.path), c.pathFolder);
        EXPECT_EQ(Get_PathExtension(c.path), c.ext);
    }
    EXPECT_EQ(ToLocalPath("sub\\dir\\a.jpg"), "sub/dir/a.jpg");
}

TEST(FileHelpers, AtomicWriteReplacesTheFileOrLeavesItUntouched) {
    TempFolder dir;
    std::string path = dir.path() + "/doc.ZVQ";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);

    std::vector<uint8_t> bytes{'n', 'e', 'w'};
    ASSERT_TRUE(WriteFileAtomic(path, bytes));
    EXPECT_EQ(Slurp(path), "new");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // permissions of the replaced file kept
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    int err = 0;
    EXPECT_FALSE(WriteFileAtomic(dir.path() + "/missing/doc.ZVQ", bytes, &err));
    EXPECT_EQ(err, ENOENT);

    {
        plenova::testing::ReadOnlyFolder readOnly(dir.path());
        if (readOnly.active()) {
            EXPECT_FALSE(WriteFileAtomic(path, std::vector<uint8_t>{'x'}, &err));
            EXPECT_NE(err, 0);
        }
    }
    EXPECT_EQ(Slurp(path), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileHelpers, TextFilesReadUtf8OrCp932AndWriteUtf8WithCrLf) {
    TempFolder dir;
    std::string path = dir.path() + "/t.txt";
    ASSERT_TRUE(WriteTextFileLines(path, {"辞書名", "a,b"}));
    EXPECT_EQ(Slurp(path), "辞書名\r\na,b\r\n");
    auto lines = ReadTextFileLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"辞書名", "a,b"}));

    // "分類" in CP932, LF only, no final line break.
    std::ofstream(path, std::ios::binary) << "\x95\xaa\x97\xde\nx";
    lines = ReadTextFileLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"分類", "x"}));

    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFok\r\n";
    EXPECT_EQ(*ReadTextFileLines(path), std::vector<std::string>{"ok"});
    EXPECT_FALSE(ReadTextFileLines(dir.path() + "/none"));
}

TEST(FileDialogs, SaveAsProposesTheNameWithoutItsExtensionAndKeepsTheChosenPath) {
    FakeUi ui;
    ui.fileAnswers.push_back(std::string("/work/Plans/Site.v2"));
    std::string name = "/old/place/My.Plan.ZVQ";
    std::string folder = "/old/place";
    ASSERT_TRUE(CmDlg_SaveAs(ui, "Plenova", name, folder));
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(ui.log[0].kind, "save");
    EXPECT_EQ(ui.log[0].title, "名前を付けて保存");
    EXPECT_EQ(ui.log[0].text, "My.Plan");
    // Kept as chosen: no upper-casing; "v2" counts as the extension the user typed.
    EXPECT_EQ(name, "/work/Plans/Site.v2");
    EXPECT_EQ(folder, "/work/Plans");

    ui.fileAnswers.push_back(std::string("/work/Plans/site"));
    ASSERT_TRUE(CmDlg_SaveAs(ui, "Plenova", name, folder));
    EXPECT_EQ(name, "/work/Plans/site.ZVQ");

    ui.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(CmDlg_SaveAs(ui, "Plenova", name, folder));
    EXPECT_EQ(name, "/work/Plans/site.ZVQ");

    EXPECT_EQ(DocumentFileFilter("Plenova").description, "Plenova(*.ZVQ)");
}

TEST(FileDialogs, OpenPicture) {
    FakeUi ui;
    std::string path = "keep", folder;
    EXPECT_FALSE(CmDlg_OpenPicture(ui, path, folder));
    EXPECT_EQ(path, "");
    EXPECT_EQ(ui.log[0].title, "画像ファイル開く");
    ui.fileAnswers.push_back(std::string("/pics/Photo.jpg"));
    ASSERT_TRUE(CmDlg_OpenPicture(ui, path, folder));
    EXPECT_EQ(path, "/pics/Photo.jpg");
    EXPECT_EQ(folder, "/pics");
}

TEST(RecentFiles, NewestFirstWithoutDuplicatesAndAtMostTen) {
    TempFolder dir;
    auto make = [&](int i) {
        std::string p = dir.path() + "/doc" + std::to_string(i) + ".ZVQ";
        std::ofstream(p) << i;
        return p;
    };
    RecentFileMenu menu;
    Set_MruFileMenu(menu, dir.path() + "/missing.ZVQ", true);
    EXPECT_TRUE(menu.toolPaths.empty());

    std::vector<std::string> paths;
    for (int i = 1; i <= 12; ++i) {
        paths.push_back(make(i));
        Set_MruFileMenu(menu, paths.back(), true);
    }
    ASSERT_EQ(menu.toolPaths.size(), 10u);
    EXPECT_EQ(menu.toolPaths.front(), paths[11]);
    EXPECT_EQ(menu.toolPaths.back(), paths[2]);
    EXPECT_EQ(menu.RecentFileNum(), 10);

    // Reopening a listed document moves it to the top.
    Set_MruFileMenu(menu, paths[5], false);
    EXPECT_EQ(menu.toolPaths.front(), paths[5]);
    EXPECT_EQ(std::count(menu.toolPaths.begin(), menu.toolPaths.end(), paths[5]), 1);
    EXPECT_EQ(menu.toolPaths[1], paths[11]);
    EXPECT_EQ(menu.RecentFiles.front(), paths[11]);  // not stored
    EXPECT_EQ(RecentFileMenu::ToolName(0), "Data01");
    EXPECT_EQ(RecentFileMenu::ToolName(9), "Data10");
    EXPECT_EQ(menu.toolCaption(0), "&1 " + Get_MruCaption(paths[5]));
}

TEST(RecentFiles, CaptionsAreShortened) {
    EXPECT_EQ(Get_MruCaption("C:\\d\\a.ZVQ"), "a.ZVQ (C:\\d )");
    EXPECT_EQ(Get_MruCaption("a.ZVQ"), "a.ZVQ");
    std::string name45 = std::string(41, 'n') + ".ZVQ";
    EXPECT_EQ(Get_MruCaption(name45), std::string(40, 'n') + "...");
    EXPECT_EQ(Get_MruCaption("/f/" + name45), std::string(40, 'n') + "... (/f )");
    // Long folders are cut at 52 characters; characters, not bytes, are counted.
    std::string folder = "/" + std::string(60, 'x');
    EXPECT_EQ(Get_MruCaption(folder + "/計画.ZVQ"),
              "計画.ZVQ (/" + std::string(43, 'x') + " ... )");
    std::string longName(60, 'k');
    EXPECT_EQ(Get_MruCaption(longName + "z"), std::string(40, 'k') + "...");
}
