// The "Export_DXF" tool of the main window: the shell runs the DXF export of the current page.

#include <gtest/gtest.h>

#include "document/file_helpers.h"
#include "shell/shell.h"
#include "shell/shell_fixture.h"

namespace plenova::app {
namespace {

using namespace plenova::shell;

namespace fs = std::filesystem;

// Each test starts from a new document and queues the file dialog's answer in `ui.fileAnswers`
// before the click, because the tool asks for its file name during that call; the results are then
// read from the disk and the shell's state.
class ExportDxfTool : public ::testing::Test, public shell::testing::ShellFixture {};

TEST_F(ExportDxfTool, WritesTheCurrentPageAndRemembersTheFolder) {
    ResetToNewDocument(*shell);
    shell->settings.DataDir = paths->folders().documents.string();
    const fs::path target = paths->folders().documents / "site.DXF";
    ui.fileAnswers.push_back(target.string());
    shell->dispatcher.ActBar1_ToolClick("Export_DXF");
    // Fatal, since `back()` on an empty log is undefined.
    ASSERT_FALSE(ui.log.empty());
    EXPECT_EQ(ui.log.back().title, "DXFファイル名を入力して下さい。");
    auto bytes = document::ReadWholeFile(target.string());
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    // 25 characters are these four lines with their CR LF: 3 + 9 + 3 + 10.
    EXPECT_EQ(text.substr(0, 25), "0\r\nSECTION\r\n2\r\nENTITIES\r\n");
    EXPECT_EQ(text.substr(text.size() - 8), "0\r\nEOF\r\n");
    // The folder alone is kept, without "site.DXF".
    EXPECT_EQ(shell->dxf.DxfPath, paths->folders().documents.string());
    EXPECT_EQ(shell->doc.DocModified, 0);
}

TEST_F(ExportDxfTool, CancelWritesNothing) {
    ResetToNewDocument(*shell);
    // `nullopt` answers the dialog as cancelled.
    ui.fileAnswers.push_back(std::nullopt);
    shell->dispatcher.ActBar1_ToolClick("Export_DXF");
    EXPECT_TRUE(fs::is_empty(paths->folders().documents));
}

}  // namespace
}  // namespace plenova::app
