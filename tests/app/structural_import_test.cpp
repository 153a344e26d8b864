#include "app/structural_import.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "dialogs/import_dialog.h"
#include "document/file_helpers.h"
#include "import/members/import_settings.h"
#include "import/structural/driver.h"
#include "import/structural/shapes.h"
#include "shell/file_commands.h"
#include "shell/shell_fixture.h"
#include "support/page_objects.h"
#include "support/qt/modal_answer.h"

namespace plenova::app::testing {
namespace {

// Clicks the import tool; true when the import built a document (the page is then fitted to
// it, and the fit ends with the line tool).
bool ClickImport(shell::testing::ShellFixture& f) {
    f.host.log.clear();
    f.shell->dispatcher.ActBar1_ToolClick("Import_RQJ");
    return f.host.count("command:SetMode_Line") > 0;
}

namespace fs = std::filesystem;

class StructuralImportTool : public shell::testing::ShellFixture, public ::testing::Test {
  protected:
    StructuralImportTool() {
        InstallStructuralImport(*shell, settings);
        input = root / "input";
        fs::create_directories(input);
        // The catalogues installed with the program (the tool is on only when they are).
        fs::create_directories(paths->structuralListsDir().parent_path());
        fs::copy(fs::path(PLENOVA_SOURCE_DIR) / "tests/import/structural/data/lists",
                 paths->structuralListsDir());
    }
    void writeInput(const char* text) {
        std::ofstream(input / "ferroxa.inp", std::ios::binary) << text;
    }
    std::shared_ptr<import::members::ImportSettings> settings =
        std::make_shared<import::members::ImportSettings>();
    fs::path input;
    bool okEnabled = false;
    // The dialog's browse runs (answered by the fake user), then OK when it is enabled.
    plenova::testing::ModalAnswer<dialogs::ImportDialog> answer{[this](dialogs::ImportDialog& d) {
        d.browse();
        okEnabled = d.okButton()->isEnabled();
        if (okEnabled) d.okButton()->click();
    }};
};

constexpr const char* kGrid = "SHA1 2 2 2\nSHA2 X A B Y 1 2 Z 1F 2F\nSHA3 X 600 Y 800 Z 350\n";

TEST_F(StructuralImportTool, ChosenFolderIsImportedIntoANewDocument) {
    writeInput(kGrid);
    ui.fileAnswers.push_back(input.string());
    ASSERT_TRUE(ClickImport(*this));
    const auto& page = shell->doc.curPage();
    EXPECT_EQ(page.KaiCount, 2);
    EXPECT_GT(page.ZuCount, 0);
    EXPECT_TRUE(ui.messages().empty());
    // OK saved the folder as the most recent one.
    import::members::ImportSettings saved;
    import::members::Imp_SettingsLoad(saved, paths->folders().config);
    ASSERT_EQ(saved.ImpRecentFiles.size(), 1u);
    EXPECT_EQ(saved.ImpRecentFiles[0], (input / "ferroxa.inp").string());
    // The hand-off file does not stay in the run folder.
    const fs::path handOffDir = shell->run ? shell->run->path() : paths->folders().cache;
    for (const auto& e : fs::directory_iterator(handOffDir))
        EXPECT_NE(e.path().filename(), import::structural::kHandOffFileName);
}

TEST_F(StructuralImportTool, FolderWithoutMainInputIsRefused) {
    ui.fileAnswers.push_back(input.string());
    EXPECT_FALSE(ClickImport(*this));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{import::members::kImpNoInputMessage}));
}

// The import starts with "New": the save prompt of the changed document comes before the input
// is read. A damaged input then leaves the new empty document; Cancel at the prompt reads
// nothing and keeps the document.
TEST_F(StructuralImportTool, TheSavePromptComesBeforeTheReadingAndADamagedInputLeavesANewDocument) {
    writeInput("SHA1 2 0 2\nSHA2 X A B\n");
    struct Case {
        platform::MsgAnswer answer;
        std::vector<std::string> messages;
        bool keeps;
    };
    const Case cases[] = {
        {platform::MsgAnswer::No, {shell::kSavePromptText, "Error : TxListNum ≦0"}, false},
        {platform::MsgAnswer::Cancel, {shell::kSavePromptText}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keeps);
        document::ZukeiData line;  // a changed document
        line.Syu = document::ZukeiData::SyuLine;
        line.PointNum = 2;
        for (float x : {0.f, 1000.f}) {
            line.X.append(x);
            line.Y.append(0);
        }
        line.Kai.redim(1, 2);
        line.Lvl.redim(1, 2);
        line.Takasa.redim(1, 2);
        plenova::testing::AddObject(shell->doc.curPage(), line);
        shell->doc.markChanged();
        const int16_t figures = shell->doc.curPage().ZuCount;
        ui.log.clear();
        ui.fileAnswers.push_back(input.string());
        ui.messageAnswers = {c.answer};
        EXPECT_FALSE(ClickImport(*this));
        EXPECT_EQ(ui.messages(), c.messages);
        EXPECT_EQ(shell->doc.curPage().ZuCount, c.keeps ? figures : 0);
    }
}

TEST_F(StructuralImportTool, StartUpEntryImportsTheNamedInput) {
    writeInput(kGrid);
    ASSERT_NE(shell->areas.structuralImport(), nullptr);
    ASSERT_TRUE(shell->areas.structuralImport()->Zenbo_Import((input / "ferroxa.inp").string()));
    EXPECT_EQ(shell->doc.curPage().KaiCount, 2);
}

// The catalogue folder of the settings is read as it is, also at start-up where no dialog has
// replaced it: each catalogue file that a missing folder cannot hold shows its open error, as
// in an existing empty folder, and the import goes on without it; the installed catalogues are
// not read in its place.
TEST_F(StructuralImportTool, EachCatalogueTheSettingsFolderLacksShowsItsOpenError) {
    writeInput(kGrid);
    fs::create_directories(root / "empty lists");
    for (const fs::path& lists : {root / "empty lists", root / "removed lists"}) {
        SCOPED_TRACE(lists.string());
        settings->ImpListDir = lists.string();
        ui.log.clear();
        ASSERT_TRUE(shell->areas.structuralImport()->Zenbo_Import((input / "ferroxa.inp").string()));
        EXPECT_EQ(shell->doc.curPage().KaiCount, 2);
        std::vector<std::string> titles;
        for (const auto& shown : ui.log)
            if (shown.kind == "message") titles.push_back(shown.title);
        std::vector<std::string> expected;
        for (const char* name : {import::structural::kCatalogueGirders,
                                 import::structural::kCatalogueColumns,
                                 import::structural::kCatalogueNakajima,
                                 import::structural::kCatalogueBup,
                                 import::structural::kCatalogueUnbond,
                                 import::structural::kCatalogueJfe})
            expected.push_back(document::FileOpenErrorTitle((lists / name).string()));
        EXPECT_EQ(titles, expected);
    }
}

}  // namespace
}  // namespace plenova::app::testing
