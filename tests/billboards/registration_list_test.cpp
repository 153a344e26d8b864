#include "billboards/registration_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/file_helpers.h"
#include "document/temp_folder.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"

namespace plenova::billboards {
namespace {

using document::ClipBuffer;
using plenova::testing::FakeClock;
using plenova::testing::FakeUi;
using plenova::testing::ReadOnlyFolder;
using plenova::testing::TempFolder;

struct RegistrationTest : ::testing::Test {
    TempFolder folder;
    FakeUi ui;
    FakeClock clock;
    document::Catalogues catalogue;
    ClipBuffer clip;
    std::string importPath;
    ObjectRegistration reg{clip, ctx(), ui, clock, importPath};

    document::ClipFileContext ctx() {
        return document::ClipFileContext{&ui, folder.file(document::ClipFileName), &catalogue};
    }
    // A buffer of one line figure starting at x.
    void Buffer(float x) {
        clip.clear();
        clip.resize(1);
        clip.ClipObjList(1).Kind = plenova::document::ObjectKind::Zukei;
        clip.ClipObjList(1).No = 1;
        document::ZukeiData& z = clip.ClipZukei(1);
        z.Syu = 2;
        z.PointNum = 2;
        z.X = platform::BoundedArray<float>::withBounds(1, 2);
        z.Y = platform::BoundedArray<float>::withBounds(1, 2);
        z.X(1) = x;
        z.X(2) = x + 100;
    }
    // Registers the buffer of x under a name typed into the input box.
    int16_t Register(float x, const std::string& name) {
        Buffer(x);
        ui.textAnswers.push_back(name);
        return reg.registerNew();
    }
    std::vector<std::string> Names(const document::RegistrationList& l) {
        std::vector<std::string> out;
        for (int k = 1; k <= l.ZuFileNum; ++k) out.push_back(l.ZuFileName(k));
        return out;
    }
    // The list as a fresh dialog reads it from the file.
    std::vector<std::string> StoredNames(uint8_t option = 0) {
        ClipBuffer c;
        std::string path = importPath;
        ObjectRegistration fresh(c, ctx(), ui, clock, path);
        fresh.FileOptionFlg = option;
        fresh.readList();
        return Names(fresh.list);
    }
};

TEST_F(RegistrationTest, RegisteringNamesAndDuplicates) {
    reg.useDefaultList();
    EXPECT_EQ(reg.list.ZuFileNum, 0);
    EXPECT_EQ(reg.defaultNewName(), "登録1");
    // The proposed name is taken as it stands.
    Buffer(10);
    EXPECT_EQ(reg.registerNew(), 1);
    EXPECT_EQ(Register(20, "A"), 2);
    EXPECT_EQ(Register(30, "A"), 0);
    EXPECT_EQ(ui.messages().back(), kMsgDuplicateName);
    EXPECT_EQ(Register(40, "a"), 3);
    EXPECT_EQ(Register(50, ""), 0);          // an empty answer ends quietly
    ui.textAnswers.push_back(std::nullopt);  // so does cancelling
    EXPECT_EQ(reg.registerNew(), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"登録1", "A", "a"}));
    EXPECT_EQ(RegistrationDateText(reg.list.ZuFileDate(1), reg.list.ZuFileTime(1)),
              "2024/04/01 09:00");
    // Loading entry 2 brings back its objects.
    clip.clear();
    ASSERT_TRUE(reg.load(2));
    ASSERT_EQ(clip.ClipObjNum, 1);
    EXPECT_FLOAT_EQ(clip.ClipZukei(1).X(1), 20);
}

TEST_F(RegistrationTest, RenameOverwriteAndDeleteRenumber) {
    reg.useDefaultList();
    Register(10, "一");
    Register(20, "二");
    Register(30, "三");
    // Rename: another entry's name is refused, a new one is stored.
    ui.textAnswers.push_back("一");
    EXPECT_FALSE(reg.rename(2));
    EXPECT_EQ(ui.messages().back(), kMsgDuplicateRename);
    ui.textAnswers.push_back("二番");
    EXPECT_TRUE(reg.rename(2));
    EXPECT_EQ(ui.log.back().title, "登録名称の変更(No.2)");
    // Overwrite: without an entry it asks for one; a cancelled question changes nothing.
    EXPECT_FALSE(reg.overwrite(0));
    EXPECT_EQ(ui.messages().back(), kMsgChooseOverwrite);
    Buffer(99);
    ui.messageAnswers.push_back(platform::MsgAnswer::Cancel);
    EXPECT_FALSE(reg.overwrite(1));
    clock.local.hour = 17;
    EXPECT_TRUE(reg.overwrite(1));
    EXPECT_EQ(ui.messages().back(), "【No.1 一】に上書きします。よろしいですか?");
    EXPECT_EQ(RegistrationDateText(reg.list.ZuFileDate(1), reg.list.ZuFileTime(1)),
              "2024/04/01 17:00");
    // Delete entry 2 of 3: the third becomes number 2 with its objects.
    EXPECT_TRUE(reg.remove(2));
    EXPECT_EQ(ui.messages().back(), "選択された登録図(No.2 二番)を削除します。\rよろしいですか?");
    EXPECT_EQ(Names(reg.list), (std::vector<std::string>{"一", "三"}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"一", "三"}));
    ASSERT_TRUE(reg.load(2));
    EXPECT_FLOAT_EQ(clip.ClipZukei(1).X(1), 30);
    ASSERT_TRUE(reg.load(1));
    EXPECT_FLOAT_EQ(clip.ClipZukei(1).X(1), 99);
}

TEST_F(RegistrationTest, AFailedWriteIsReportedAndTheListComesFromTheFile) {
    reg.useDefaultList();
    Register(10, "一");
    {
        ReadOnlyFolder ro(folder.path());
        if (!ro.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
        EXPECT_EQ(Register(20, "二"), 0);
        EXPECT_EQ(ui.messages().back(), kMsgSaveFailed);
        EXPECT_EQ(Names(reg.list), (std::vector<std::string>{"一"}));
        ui.textAnswers.push_back("改名");
        EXPECT_FALSE(reg.rename(1));
        EXPECT_EQ(Names(reg.list), (std::vector<std::string>{"一"}));
    }
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"一"}));
}

TEST_F(RegistrationTest, ASetBeyondTheLastPlaceIsOneFailedSave) {
    reg.useDefaultList();
    for (int k = 1; k <= document::ClipMaxSets; ++k) reg.list.append("s" + std::to_string(k), 0, 0);
    const std::size_t before = ui.messages().size();
    EXPECT_EQ(Register(10, "one more"), 0);
    // One box for the one click: the dialog's own message of a failed save.
    const std::vector<std::string> shown = ui.messages();
    EXPECT_EQ(std::vector<std::string>(shown.begin() + before, shown.end()),
              std::vector<std::string>{kMsgSaveFailed});
    EXPECT_EQ(ui.messageIcons.back(), platform::MsgIcon::None);
}

TEST_F(RegistrationTest, RegistrationFilesAndTheDefaultList) {
    reg.DataDir = folder.file("data");
    reg.useDefaultList();
    Register(10, "既定");
    // Saving the default list under another name makes that file the registration file. With
    // no registration file yet the dialog starts in the data folder.
    const std::string zvo = folder.file("lib.ZVO");
    ui.fileAnswers.push_back(zvo);
    ASSERT_TRUE(reg.saveAs());
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].title, kSaveAsTitle);
    EXPECT_EQ(ui.saveRequests[0].initialDir, folder.file("data"));
    EXPECT_EQ(ui.saveRequests[0].initialName, "");
    EXPECT_EQ(importPath, zvo);
    EXPECT_EQ(reg.FileOptionFlg, 1);
    Register(20, "追加");
    EXPECT_EQ(StoredNames(1), (std::vector<std::string>{"既定", "追加"}));
    EXPECT_EQ(StoredNames(0), (std::vector<std::string>{"既定"}));
    // Back to the default list, then to the file again without a question.
    reg.useDefaultList();
    EXPECT_EQ(Names(reg.list), (std::vector<std::string>{"既定"}));
    const std::size_t shown = ui.log.size();
    EXPECT_TRUE(reg.useRegistrationFile());
    EXPECT_EQ(ui.log.size(), shown);
    EXPECT_EQ(reg.list.ZuFileNum, 2);
    // With a registration file the dialog starts on it, in its folder; cancelling changes
    // nothing.
    ui.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(reg.saveAs());
    ASSERT_EQ(ui.saveRequests.size(), 2u);
    EXPECT_EQ(ui.saveRequests[1].initialName, zvo);
    EXPECT_EQ(ui.saveRequests[1].initialDir, document::Get_PathFolder(zvo));
    EXPECT_EQ(importPath, zvo);
    // A registration file that is gone is forgotten; the open dialog is cancelled and the
    // default list comes back.
    std::filesystem::remove(zvo);
    reg.checkImportPath();
    EXPECT_EQ(importPath, "");
    ui.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(reg.useRegistrationFile());
    EXPECT_EQ(reg.FileOptionFlg, 0);
    EXPECT_EQ(Names(reg.list), (std::vector<std::string>{"既定"}));
    // A save into a folder that does not exist is reported; the registration file stays.
    ui.fileAnswers.push_back(folder.file("no/such/x.ZVO"));
    EXPECT_FALSE(reg.saveAs());
    EXPECT_EQ(ui.messages().back(), kMsgSaveFailed);
    EXPECT_EQ(importPath, "");
}

TEST(RegistrationTexts, NumbersSortAsNumbersAndDates) {
    EXPECT_EQ(RegistrationNumberText(9), "     9");
    EXPECT_EQ(RegistrationNumberText(10), "    10");
    EXPECT_GT(RegistrationNumberText(10), RegistrationNumberText(9));
    EXPECT_EQ(OleDayNumber(1899, 12, 30), 0);
    EXPECT_EQ(OleDayNumber(1900, 1, 1), 2);
    const std::pair<float, const char*> times[] = {
        {0, "2024/04/01 00:00"}, {0.5f, "2024/04/01 12:00"}, {45296, "2024/04/01 12:34"}};
    for (const auto& [t, text] : times)
        EXPECT_EQ(RegistrationDateText(OleDayNumber(2024, 4, 1), t), text) << t;
}

}  // namespace
}  // namespace plenova::billboards
