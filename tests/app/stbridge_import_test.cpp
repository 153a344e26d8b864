#include "app/stbridge_import.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

#include "app/structural_import.h"
#include "dialogs/import_dialog.h"
#include "import/members/import_settings.h"
#include "shell/shell.h"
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
    StbridgeImportTool() { InstallStbridgeImport(*shell, settings); }
    void saveSettings(const std::string& lastFile, int32_t gridLineCr = 65280) {
        import::members::ImportSettings s;
        import::members::Imp_SetDefault(s);
        s.Style.GridLineCr = gridLineCr;
        s.StbLastFile = lastFile;
        ASSERT_TRUE(import::members::Imp_SettingsSave(s, paths->folders().config));
    }
    // The run's import settings, which the structural import shares when installed.
    std::shared_ptr<import::members::ImportSettings> settings =
        std::make_shared<import::members::ImportSettings>();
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

// Every member figure takes the input defaults' arrow size, and the grid-line names their fill
// colour as frame colour.
TEST_F(StbridgeImportTool, FiguresTakeTheInputDefaultsArrowSizeAndFillColour) {
    saveSettings(kSample);
    auto& defaults = shell->ws.input.InpSettei;
    defaults.YaSize = 450;
    defaults.PaintCr = 0x123456;
    ASSERT_TRUE(ClickImport(*this));
    const auto& page = shell->doc.curPage();
    int names = 0, others = 0;
    for (int i = 1; i <= page.ZuCount; ++i) {
        const auto& f = page.Zu(i);
        if (f.Syu == document::ZukeiData::SyuText) {
            ++names;
            EXPECT_EQ(f.TextWakuCr, 0x123456) << f.Name;
        } else {
            ++others;
            EXPECT_EQ(f.YaSize, 450) << f.Name;
        }
    }
    EXPECT_GT(names, 0);
    EXPECT_GT(others, 0);
    // Walls that do not stand upright become elevation sheets with one figure each.
    for (int i = 1; i <= page.RtCount; ++i)
        for (int k = 1; k <= page.Rt(i).ZuCount; ++k) EXPECT_EQ(page.Rt(i).Zu(k).YaSize, 450);
}

// The grid-line names are measured on the plan surface showing the new page at 100 %: a
// 20-point name is as tall on the page as 20 points are on that surface (here a plan of
// 1000 × 500 pixels showing the default page of 100 × 50 m, so 100 mm a pixel).
TEST_F(StbridgeImportTool, GridNamesAreMeasuredOnThePlanAtOneHundredPercent) {
    saveSettings(kSample);
    host.plan = {1000, 500};                 // as the window shows it
    shell->ws.PlanSurfaceWidth = 1000 * 15;  // twips, at 96 dpi
    shell->ws.PlanSurfaceHeight = 500 * 15;
    ASSERT_TRUE(ClickImport(*this));
    const auto& page = shell->doc.curPage();
    int names = 0;
    for (int i = 1; i <= page.ZuCount; ++i) {
        const auto& f = page.Zu(i);
        if (f.Syu != document::ZukeiData::SyuText) continue;
        ++names;
        EXPECT_EQ(f.FontSize, 20);
        const float pixelsHigh = f.TextH / 100;
        EXPECT_GT(pixelsHigh, 20) << f.Name;  // 20 points are 26.7 pixels at 96 dpi
        EXPECT_LT(pixelsHigh, 40) << f.Name;
        EXPECT_GT(f.TextW, 0) << f.Name;
    }
    EXPECT_GT(names, 0);
}

// Walls that do not stand upright become elevation sheets sized like the page's extent, the
// wall's base line in the middle of the sheet's width, 5000 mm up.
TEST_F(StbridgeImportTool, WallSheetsAreSizedLikeThePageWithTheWallInTheMiddle) {
    // One RC wall 6 m long whose bottom rises by 50 cm: an elevation sheet.
    const std::filesystem::path file = paths->folders().config / "wall.stb";
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<ST_BRIDGE><StbModel>
 <StbNodes><StbNode id="1" x="0" y="0" z="0"/><StbNode id="2" x="6000" y="0" z="500"/>
  <StbNode id="3" x="6000" y="0" z="3000"/><StbNode id="4" x="0" y="0" z="3000"/></StbNodes>
 <StbAxes><StbX_Axis id="10" name="X1" distance="0"/><StbY_Axis id="12" name="Y1" distance="0"/></StbAxes>
 <StbStories><StbStory id="20" name="1F" height="0"/><StbStory id="21" name="2F" height="3000"/></StbStories>
 <StbMembers><StbWalls><StbWall id="61" name="W1" id_section="5">
  <StbNodeid_List><StbNodeid id="1"/><StbNodeid id="2"/><StbNodeid id="3"/><StbNodeid id="4"/></StbNodeid_List>
 </StbWall></StbWalls></StbMembers>
 <StbSections><StbSecWall_RC id="5" name="W1" depth="200"/></StbSections>
</StbModel></ST_BRIDGE>
)";
    saveSettings(file.string());
    host.plan = {1000, 500};
    shell->ws.PlanSurfaceWidth = 1000 * 15;
    shell->ws.PlanSurfaceHeight = 500 * 15;
    ASSERT_TRUE(ClickImport(*this));
    const auto& page = shell->doc.curPage();
    ASSERT_GT(page.RtCount, 0);
    const float W = page.Pic(0).W, H = page.Pic(0).H;
    EXPECT_EQ(W, 100000);  // the default extent of a new page on this plan
    EXPECT_EQ(H, 50000);
    for (int i = 1; i <= page.RtCount; ++i) {
        const auto& sheet = page.Rt(i);
        EXPECT_EQ(sheet.Pic(0).W, W) << sheet.Name;
        EXPECT_EQ(sheet.Pic(0).H, H) << sheet.Name;
        EXPECT_NEAR((sheet.RtX1 + sheet.RtX2) / 2, W / 2, 0.01) << sheet.Name;
        EXPECT_EQ(sheet.RtY1, 5000);
    }
}

// The figures of the current page drawn in the grid-line colour (line and fill alike), and the
// number of those drawn in another line colour.
std::pair<int, int> GridLines(const document::PageData& page, int32_t colour) {
    int in = 0, other = 0;
    for (int i = 1; i <= page.ZuCount; ++i) {
        const auto& f = page.Zu(i);
        if (f.Syu == document::ZukeiData::SyuText) continue;
        if (f.LineCr == colour && f.PaintCr == colour)
            ++in;
        else
            ++other;
    }
    return {in, other};
}

// A file named on the command line or dropped, and a structural input named on the command
// line, are imported with the settings loaded at start-up, however the settings file changed
// since; the import dialog reads the file again and what its OK saves is what the next named or
// dropped file is imported with.
TEST_F(StbridgeImportTool, NamedAndDroppedFilesTakeTheSettingsHeldSinceStartUp) {
    InstallStructuralImport(*shell, settings);
    const std::filesystem::path input = root / "input";
    std::filesystem::create_directories(input);
    std::ofstream(input / "ferroxa.inp", std::ios::binary)
        << "SHA1 2 2 2\nSHA2 X A B Y 1 2 Z 1F 2F\nSHA3 X 600 Y 800 Z 350\n";
    constexpr int32_t kAtStart = 65280, kLater = 0x00C0FF;

    // Start-up: the settings are loaded, then the named file is imported.
    saveSettings(kSample, kAtStart);
    shell->cmd.CmdStbPath = kSample;
    OpenCommandLineTarget(*shell);
    EXPECT_GT(GridLines(shell->doc.curPage(), kAtStart).first, 0);

    // Another look saved in the file meanwhile (another run's import dialog).
    saveSettings(kSample, kLater);
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"ST-Bridge file dropped", [&] { EXPECT_TRUE(FileSTB_Import(*shell, kSample)); }},
        {"structural input named",
         [&] { Zenbo_Import_View(*shell, (input / "ferroxa.inp").string()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell->doc.DocModified = 0;  // no save prompt before the new document
        c.run();
        EXPECT_GT(GridLines(shell->doc.curPage(), kAtStart).first, 0);
        EXPECT_EQ(GridLines(shell->doc.curPage(), kLater).first, 0);
    }

    // The import dialog reads the file again; its OK saves, and the run holds what it saved.
    shell->doc.DocModified = 0;
    ASSERT_TRUE(ClickImport(*this));
    EXPECT_GT(GridLines(shell->doc.curPage(), kLater).first, 0);
    saveSettings(kSample, kAtStart);
    shell->doc.DocModified = 0;
    ASSERT_TRUE(FileSTB_Import(*shell, kSample));
    EXPECT_GT(GridLines(shell->doc.curPage(), kLater).first, 0);
    EXPECT_EQ(GridLines(shell->doc.curPage(), kAtStart).first, 0);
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
