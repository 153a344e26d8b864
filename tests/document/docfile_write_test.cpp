// Saving: the file replaced whole or not at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/docfile_support.h"
#include "document/temp_folder.h"
#include "support/fake_ui.h"

using namespace plenova::document;
using namespace plenova::testing;

namespace {

std::vector<uint8_t> Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

Document ChangedDocument() {
    Document doc = NewDocument(10000, 10000);
    Bunrui_MakeDefault(doc.BunruiList, doc.BunruiNum);
    doc.DocPages(1).PageName = "保存";
    doc.markChanged();
    return doc;
}

}  // namespace

TEST(DocFileWrite, SavingReplacesTheFileAndClearsTheChangedFlag) {
    TempFolder dir;
    std::string path = dir.file("plan.ZVQ");
    std::ofstream(path) << "old contents";
    Document doc = ChangedDocument();
    FakeUi ui;
    std::vector<std::pair<int, int>> progress;
    DocFileContext ctx = UiContext(ui);
    ctx.progress = [&](int i, int n) { progress.emplace_back(i, n); };
    auto res = DataFile_ReadWrite("o", path, doc, ctx);
    ASSERT_TRUE(res.ok()) << res.detail;
    EXPECT_EQ(doc.DocModified, 0);
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(Slurp(path), EncodeOk(doc));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    Document back = OpenDocumentForTest(path);
    EXPECT_EQ(back.page(1).PageName, "保存");
}

TEST(DocFileWrite, AFailedSaveLeavesTheOldFileAndTheChangedFlag) {
    TempFolder dir;
    std::string path = dir.file("plan.ZVQ");
    std::ofstream(path) << "old contents";
    const auto old = Slurp(path);

    struct Case {
        const char* name;
        std::string target;
        bool readOnly;
    };
    const Case cases[] = {{"missing folder", dir.file("gone/plan.ZVQ"), false},
                          {"read-only folder", path, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ReadOnlyFolder> readOnly;
        if (c.readOnly) {
            readOnly.emplace(dir.path());
            if (!readOnly->active()) GTEST_SKIP() << "this file system lets us write anyway";
        }
        Document doc = ChangedDocument();
        FakeUi ui;
        auto res = DataFile_ReadWrite("O", c.target, doc, UiContext(ui));
        EXPECT_EQ(res.status, DocFileStatus::WriteFailed);
        EXPECT_EQ(doc.DocModified, -1);
        ASSERT_EQ(ui.log.size(), 1u);
        EXPECT_EQ(ui.log[0].title, "File Open Error (" + c.target + ")");
        readOnly.reset();
        EXPECT_EQ(Slurp(path), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

TEST(DocFileWrite, TextsTooLongForTheirFieldRefuseTheSave) {
    TempFolder dir;
    std::string path = dir.file("plan.ZVQ");
    std::ofstream(path) << "old";
    Document doc = ChangedDocument();
    doc.DocPages(1).PageName = std::string(70000, 'x');
    FakeUi ui;
    auto res = DataFile_ReadWrite("O", path, doc, UiContext(ui));
    EXPECT_EQ(res.status, DocFileStatus::WriteFailed);
    EXPECT_EQ(doc.DocModified, -1);
    EXPECT_EQ(ui.log.size(), 1u);
    EXPECT_EQ(Slurp(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST(DocFileWrite, CharactersWithoutAShiftJisFormAreReportedOnce) {
    TempFolder dir;
    std::string path = dir.file("plan.ZVQ");
    Document doc = ChangedDocument();
    doc.DocPages(1).PageName = "A😀B😀";
    FakeUi ui;
    auto res = DataFile_ReadWrite("O", path, doc, UiContext(ui));
    ASSERT_TRUE(res.ok());
    EXPECT_EQ(res.unencodable, 2);
    ASSERT_EQ(ui.log.size(), 1u);
    EXPECT_NE(ui.log[0].text.find("2"), std::string::npos);
    EXPECT_EQ(OpenDocumentForTest(path).page(1).PageName, "A?B?");
}

TEST(DocFileWrite, TheParkedPlanPagesAreSavedInPlaceOfTheWorkingPages) {
    Document doc = ChangedDocument();
    Document plan = NewDocument();
    plan.resizePages(2);
    plan.DocPages(1) = MakeNewPage("plan A");
    plan.DocPages(2) = MakeNewPage("plan B");
    plan.CurPageNo = 2;
    std::vector<uint8_t> bytes;
    auto res = EncodeDocument(doc,
                              PageSetRef{plan.DocPages, plan.DocPageViews, plan.DocPageMacCtl,
                                         plan.DocPageCount, plan.CurPageNo},
                              bytes);
    ASSERT_TRUE(res.ok());
    Document back = DecodeOk(bytes);
    ASSERT_EQ(back.DocPageCount, 2);
    EXPECT_EQ(back.page(2).PageName, "plan B");
    EXPECT_EQ(back.CurPageNo, 2);
}
