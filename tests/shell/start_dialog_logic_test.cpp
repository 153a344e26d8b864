/*
 * Checks the logic behind a dialog for choosing a document: the folder list, path handling, header
 * and page size texts, and the final choice. Most tests compare returned values; the last one also
 * reads messages from the fake UI and uses a real temporary file.
 */
#include "shell/start_dialog_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/fake_ui.h"

namespace plenova::shell {
namespace {

TEST(StartDialogLogicTest, FolderComboTakesEachFolderOnceInOrder) {
    const auto folders = Set_FolderCombo(
        "/data", "", "  ", {"/Sites/a.ZVQ", "/sites/b.ZVQ", "c.ZVQ", "/d.ZVQ"}, {"/", "/DATA"});
    // "/Sites" keeps its first spelling and absorbs "/sites", "c.ZVQ" has no folder to give, and
    // "/d.ZVQ" gives "/", so the drive "/" adds nothing. "/DATA" folds into "/data", and blank
    // arguments are skipped.
    EXPECT_EQ(folders, (std::vector<std::string>{"/data", "/Sites", "/"}));
    // No recent files: only the drives.
    EXPECT_EQ(Set_FolderCombo("", "", "", {}, {"/"}), std::vector<std::string>{"/"});
}

TEST(StartDialogLogicTest, RecentEntriesAndPaths) {
    EXPECT_EQ(SplitRecentFile("/a/b/site.ZVQ").name, "site.ZVQ");
    EXPECT_EQ(SplitRecentFile("/a/b/site.ZVQ").folder, "/a/b");
    EXPECT_EQ(SplitRecentFile("site.ZVQ").folder, "");
    EXPECT_EQ(SplitRecentFile("site.ZVQ").name, "site.ZVQ");
    // A document in the root folder gets no doubled separator.
    EXPECT_EQ(JoinFolderFile("/", "a.ZVQ"), "/a.ZVQ");
    EXPECT_EQ(JoinFolderFile("/data", "a.ZVQ"), "/data/a.ZVQ");
    EXPECT_EQ(SortedHeader("更新日時", false), "更新日時 ▼");
    EXPECT_EQ(SortedHeader("ﾌｧｲﾙ名", true), "ﾌｧｲﾙ名 ▲");
}

TEST(StartDialogLogicTest, PageSizeText) {
    EXPECT_EQ(FormatOneDecimal(66.6667), "66.7");
    EXPECT_EQ(FormatOneDecimal(50), "50.0");
    // 0.46 rounds to 0.5, and the zero before the point is dropped.
    EXPECT_EQ(FormatOneDecimal(0.46), ".5");
    EXPECT_EQ(GamenSizeText(66.6667f, 50), "設定されている画面実寸 : 66.7m x 50.0m");
}

TEST(StartDialogLogicTest, ChoosingADocument) {
    plenova::testing::FakeUi ui;
    EXPECT_FALSE(FolderTabChoice(ui, "/data", std::nullopt).has_value());
    EXPECT_EQ(ui.messages().back(), "ファイル名が選択されていません!");
    EXPECT_EQ(FolderTabChoice(ui, "/data", "a.ZVQ"), "/data/a.ZVQ");

    EXPECT_FALSE(ChosenDocumentExists(ui, "/no/such.ZVQ"));
    EXPECT_EQ(ui.messages().back(), "指定された、\n「/no/such.ZVQ」\nは、見つかりません。");
    const auto file = std::filesystem::temp_directory_path() / "plenova-chosen.ZVQ";
    std::ofstream(file) << "x";
    // Remembering the log size lets the test prove that an existing file shows no further message.
    const std::size_t shown = ui.log.size();
    EXPECT_TRUE(ChosenDocumentExists(ui, file.string()));
    EXPECT_EQ(ui.log.size(), shown);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace plenova::shell
