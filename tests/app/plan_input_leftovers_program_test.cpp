// Plan input in the real program: text another program put on the clipboard is pasted as a text
// object, and two clicks of the elevation-sheet tool open the elevation mode on a new sheet;
// both are saved with the File menu's "Save" and read back from the file.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/document.h"
#include "document/document_file.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

const QString kProgram = QStringLiteral(PLENOVA_BUILD_DIR "/src/plenova");

class PlanInputProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plenova-input-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        home = root / "home";
        runtime = root / "runtime";
        fs::create_directories(home);
        fs::create_directories(runtime);
        ::chmod(runtime.c_str(), 0700);
        path = (root / "site.ZVQ").string();
        document::Document doc = document::NewDocument(40000, 30000);
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Runs the program on the document with the script; returns its standard error.
    std::string Run(const std::string& script) {
        const fs::path file = root / ("script" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
        env.insert("HOME", QString::fromStdString(home.string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
        env.insert("PLENOVA_TEST_GRAB", QString::fromStdString((root / "grab.png").string()));
        env.insert("PLENOVA_TEST_INPUT", QString::fromStdString(file.string()));
        if (!env.contains("DISPLAY") && !env.contains("QT_QPA_PLATFORM"))
            env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kProgram, {QString::fromStdString(path)});
        EXPECT_TRUE(p.waitForStarted(10000));
        const bool finished = p.waitForFinished(60000);
        if (!finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
        EXPECT_TRUE(finished) << err;
        EXPECT_EQ(p.exitCode(), 0) << err;
        return err;
    }

    document::Document Saved() {
        document::Document doc;
        EXPECT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
        return doc;
    }

    fs::path root, home, runtime;
    std::string path;
    int runs = 0;
};

std::string Click(double fx, double fy) {
    return "move " + std::to_string(fx) + " " + std::to_string(fy) + "\npress 1 " +
           std::to_string(fx) + " " + std::to_string(fy) + "\nrelease 1 " + std::to_string(fx) +
           " " + std::to_string(fy) + "\nwait 30\n";
}

TEST_F(PlanInputProgramTest, ForeignClipboardTextIsPastedAsATextObject) {
    const std::string err = Run(
        "wait 200\nclipboard 仮設計画 第2期\ntool Paste\nwait 100\ncounts\ntool Save\nwait 300\n");
    EXPECT_NE(err.find("plenova: objects ZU=1 "), std::string::npos) << err;
    const document::Document doc = Saved();
    const document::PageData& page = doc.DocPages(1);
    ASSERT_EQ(page.ZuCount, 1);
    const document::ZukeiData& text = page.Zu(1);
    EXPECT_EQ(text.Syu, document::ZukeiData::SyuText);
    EXPECT_EQ(text.Name, "仮設計画 第2期");
    // Centred in the view: the text starts left of the middle and runs to the right.
    EXPECT_LT(text.X(1), text.X(2));
    EXPECT_FLOAT_EQ(text.Y(1), text.Y(2));
}

TEST_F(PlanInputProgramTest, TwoClicksOfTheElevationSheetToolOpenANewSheet) {
    std::string script =
        "wait 200\ntool Free\ntool SetMode_Ritsumen\n" + Click(0.20, 0.50) +
        "move 0.40 0.50\nwait 20\nmove 0.70 0.50\nwait 20\n" + Click(0.70, 0.50) +
        "wait 200\ncounts\ntool SetRitsumenViewClose\nwait 200\ntool Save\nwait 300\n";
    const std::string err = Run(script);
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
        Run("wait 200\ntool Free\ntool SetMode_Text\nanswer 搬入口\n" + Click(0.30, 0.40) +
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
