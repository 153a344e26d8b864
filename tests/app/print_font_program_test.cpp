// The print dialog's font button in the real program: "Print" opens the print dialog, "Ｆ"
// opens the font settings for the header box, the size typed there is confirmed, "設定" keeps
// the settings, and the saved document holds the new size with the header's font name as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/pdf_tools.h"
#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"
#include "platform/printer.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

class PrintFontProgram : public ::testing::Test {
  protected:
    void SetUp() override { testing::WithoutPrintServer(home); }

    // Runs the program on `doc` with the script; returns its standard error.
    std::string Run(const std::string& doc, const std::string& script) {
        return home.runChecked(doc, script);
    }

    testing::ProgramHome home{"plenova-printfont"};
    const fs::path& root = home.root;
};

TEST_F(PrintFontProgram, TheHeaderFontChosenThroughTheFontSettingsIsSavedWithTheDocument) {
    document::Document doc = document::NewDocument(40000, 30000);
    doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
    doc.Print.PrintPaperSize = platform::kPaperA4;  // printed before: its own header
    doc.Print.PrintPaperHoko = platform::kOrientationLandscape;
    doc.Print.PrintHeader.Text[0] = "Left";
    doc.Print.PrintHeader.Font[0].FontName = "ＭＳ 明朝";
    doc.Print.PrintHeader.Font[0].FontSize = 10;
    doc.Print.PrintHeader.Font[1].FontSize = 11;
    const std::string path = (root / "header.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());

    // The print dialog: "Ｆ" for the left header box (the box with the focus when it opens);
    // in "フォント設定" the size 18 and OK; then "設定" keeps the settings without printing.
    const std::string err = Run(path,
                                "wait 200\n"
                                "modal press Ｆ\n"
                                "modal set TextSize 18\n"
                                "modal click Command1_1\n"
                                "modal click 設定\n"
                                "tool Print\nwait 600\n"
                                "tool Save\nwait 300\n");

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok()) << err;
    const document::HeadFootItem& f = saved.Print.PrintHeader.Font[0];
    EXPECT_FLOAT_EQ(f.FontSize, 18) << err;
    EXPECT_EQ(f.FontName, "ＭＳ 明朝");  // not installed: kept as it was
    EXPECT_EQ(f.FontBold, 0);
    EXPECT_FLOAT_EQ(saved.Print.PrintHeader.Font[1].FontSize, 11);  // the other boxes untouched
    EXPECT_EQ(saved.Print.PrintHeader.Text[0], "Left");
}

TEST_F(PrintFontProgram, AHeaderFontChosenIsDroppedWhenThePrintDialogIsCancelled) {
    document::Document doc = document::NewDocument(40000, 30000);
    doc.DocPages(1) = document::MakeNewPage("P1", 40000, 30000);
    doc.Print.PrintPaperSize = platform::kPaperA4;
    doc.Print.PrintPaperHoko = platform::kOrientationLandscape;
    doc.Print.PrintHeader.Text[0] = "Left";
    doc.Print.PrintHeader.Font[0].FontName = "ＭＳ 明朝";
    doc.Print.PrintHeader.Font[0].FontSize = 10;
    const std::string path = (root / "cancelled.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());

    // "Ｆ", the size 18 and OK; then the print dialog is cancelled: the font applies only
    // when the print dialog is confirmed.
    const std::string err = Run(path,
                                "wait 200\n"
                                "modal press Ｆ\n"
                                "modal set TextSize 18\n"
                                "modal click Command1_1\n"
                                "modal click ｷｬﾝｾﾙ\n"
                                "tool Print\nwait 600\n"
                                "tool Save\nwait 300\n");

    document::Document saved;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, saved, {}).ok()) << err;
    EXPECT_FLOAT_EQ(saved.Print.PrintHeader.Font[0].FontSize, 10) << err;  // as it was
    EXPECT_EQ(saved.Print.PrintHeader.Text[0], "Left");
}

}  // namespace
}  // namespace plenova::app
