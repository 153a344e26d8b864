// Plan input in the real program: text another program put on the clipboard is pasted as a text
// object, and two clicks of the elevation-sheet tool open the elevation mode on a new sheet;
// both are saved with the File menu's "Save" and read back from the file.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "program_harness.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

class PlanInputProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        document::Document doc = document::NewDocument(40000, 30000);
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }

    // Runs the program on the document with the script; returns its standard error.
    std::string RunScript(const std::string& script) { return home.runChecked(path, script); }

    document::Document Saved() {
        document::Document doc;
        EXPECT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
        return doc;
    }

    testing::ProgramHome home{"plenova-input"};
    const fs::path& root = home.root;
    std::string path = (root / "site.ZVQ").string();
};

std::string Click(double fx, double fy) {
    return "move " + std::to_string(fx) + " " + std::to_string(fy) + "\npress 1 " +
           std::to_string(fx) + " " + std::to_string(fy) + "\nrelease 1 " + std::to_string(fx) +
           " " + std::to_string(fy) + "\nwait 30\n";
}

TEST_F(PlanInputProgramTest, ForeignClipboardTextIsPastedAsATextObject) {
    const std::string err = RunScript(
        "wait 200\nclipboard 仮設計画 第2期\ntool Paste\nwait 100\ncounts\nmapping\ntool Save\n"
        "wait 300\n");
    EXPECT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const auto at = err.find("plenova: mapping ");
    ASSERT_NE(at, std::string::npos) << err;
    ASSERT_EQ(std::sscanf(err.c_str() + at, "plenova: mapping %lf %lf %lf %lf", &x1, &y1, &x2, &y2),
              4);
    const document::Document doc = Saved();
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1);
    const document::ZukeiData& text = page.Zu(1);
    EXPECT_EQ(text.Syu, document::ZukeiData::SyuText);
    EXPECT_EQ(text.Name, "仮設計画 第2期");
    // Centred in the view: it runs to the right across the middle, its top edge above it.
    EXPECT_LT(text.X(1), text.X(2));
    EXPECT_FLOAT_EQ(text.Y(1), text.Y(2));
    EXPECT_NEAR((text.X(1) + text.X(2)) / 2, (x1 + x2) / 2, (x2 - x1) / 200);
    EXPECT_GT(text.Y(1), (y1 + y2) / 2);
}

// "文字変更" opens the text dialog of the selected text: the text typed there replaces it.
TEST_F(PlanInputProgramTest, TheTextChangeToolEditsTheSelectedText) {
    const std::string err = RunScript(
        "wait 200\nclipboard 仮設計画\ntool Paste\nwait 100\n"
        "modal set TextMoji 搬入口\nmodal click OK\ntool TextNaiyou\nwait 200\n"
        "tool Save\nwait 300\n");
    const document::Document doc = Saved();
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1) << err;
    EXPECT_EQ(page.Zu(1).Name, "搬入口") << err;
}

TEST_F(PlanInputProgramTest, TwoClicksOfTheElevationSheetToolOpenANewSheet) {
    std::string script =
        "wait 200\ntool Free\ntool SetMode_Ritsumen\n" + Click(0.20, 0.50) +
        "move 0.40 0.50\nwait 20\nmove 0.70 0.50\nwait 20\n" + Click(0.70, 0.50) +
        "wait 200\ncounts\ntool SetRitsumenViewClose\nwait 200\ntool Save\nwait 300\n";
    const std::string err = RunScript(script);
    // The clicks opened the new sheet's working page, which holds no figures yet.
    EXPECT_NE(err.find("plenova: objects ZU=0 "), std::string::npos) << err;
    const document::Document doc = Saved();
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.RtCount, 1);
    const document::RitsumenData& sheet = page.Rt(1);
    EXPECT_EQ(sheet.Name, "立面図1");
    EXPECT_LT(sheet.X1, sheet.X2);
    EXPECT_NEAR(sheet.Y1, sheet.Y2, 1);
    EXPECT_GT(sheet.X2 - sheet.X1, 5000);
}

TEST_F(PlanInputProgramTest, TypingATextSizeSetsTheDefaultAndTheSelectedText) {
    const std::string err =
        RunScript("wait 200\ntool Free\ntool SetMode_Text\nmodal set TextMoji 搬入口\nmodal click OK\n" + Click(0.30, 0.40) +
                  "type textSize 27\nwait 50\ndefaults\n" + "tool Save\nwait 300\n");
    EXPECT_NE(err.find("size=27"), std::string::npos) << err;
    const document::Document doc = Saved();
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1);
    EXPECT_EQ(page.Zu(1).Name, "搬入口");
    EXPECT_FLOAT_EQ(page.Zu(1).FontSize, 27);  // the new text was selected
}

}  // namespace
}  // namespace plenova::app
