#include "app/stbridge_import.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "dialogs/import_dialog.h"
#include "import/members/import_settings.h"
#include "shell/shell_fixture.h"
#include "support/qt/modal_answer.h"

namespace plenova::app::testing {
namespace {

// Clicks the import tool; true when the import built a document (the page is then fitted to
// it, and the fit ends with the line tool).
bool ClickImport(shell::testing::ShellFixture& f) {
    f.host.log.clear();
    f.shell->dispatcher.ActBar1_ToolClick("Import_STB");
    return f.host.count("command:SetMode_Line") > 0;
}

using namespace plenova::shell;

class StbridgeImportTool : public shell::testing::ShellFixture, public ::testing::Test {
  protected:
    StbridgeImportTool() { InstallStbridgeImport(*shell); }
    void saveSettings(const std::string& lastFile) {
        import::members::ImportSettings s;
        import::members::Imp_SetDefault(s);
        s.Style.GridLineCr = 65280;
        s.StbLastFile = lastFile;
        ASSERT_TRUE(import::members::Imp_SettingsSave(s, paths->folders().config));
    }
    int shown = 0;
    bool pressOk = true;
    // The dialog is counted and confirmed, or left to be cancelled.
    plenova::testing::ModalAnswer<dialogs::ImportDialog> answer{[this](dialogs::ImportDialog& d) {
        ++shown;
        if (pressOk) d.okButton()->click();
    }};
};

const std::string kSample = std::string(PLENOVA_FIXTURES_DIR) + "/stb/s-braces-walls-v1.3.stb";

TEST_F(StbridgeImportTool, OkImportsTheChosenFileWithTheSavedLook) {
    saveSettings(kSample);
    ASSERT_TRUE(ClickImport(*this));
    EXPECT_EQ(shown, 1);
    const auto& page = shell->doc.curPage();
    int gridLines = 0;
    for (int i = 1; i <= page.ZuCount; ++i)
        gridLines += page.Zu(i).LineCr == 65280 && page.Zu(i).PaintCr == 65280;
    EXPECT_GT(gridLines, 0);
}

TEST_F(StbridgeImportTool, NoFileOrCancelLeavesTheDocument) {
    const auto before = shell->doc.curPage().ZuCount;
    // No last file: the file dialog runs first; cancelled, OK imports nothing.
    saveSettings("");
    ui.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(ClickImport(*this));
    ASSERT_FALSE(ui.log.empty());
    EXPECT_EQ(ui.log.back().kind, "open");
    // A usable file but Cancel.
    saveSettings(kSample);
    pressOk = false;
    EXPECT_FALSE(ClickImport(*this));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shell->doc.curPage().ZuCount, before);
}

}  // namespace
}  // namespace plenova::app::testing
