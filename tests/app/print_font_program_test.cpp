// The print dialog's font button in the real program: "Print" opens the print dialog, "Ｆ"
// opens the font settings for the header box, the size typed there is confirmed, "設定" keeps
// the settings, and the saved document holds the new size with the header's font name as it was.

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
#include "platform/printer.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

const QString kProgram = QStringLiteral(PLENOVA_BUILD_DIR "/src/plenova");

class PrintFontProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plenova-printfont-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "home");
        fs::create_directories(root / "runtime");
        ::chmod((root / "runtime").c_str(), 0700);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Runs the program on `doc` with the script; returns its standard error.
    std::string Run(const std::string& doc, const std::string& script) {
        const fs::path scriptPath = root / "script.txt";
        std::ofstream(scriptPath) << script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
        env.insert("HOME", QString::fromStdString((root / "home").string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "runtime").string()));
        env.insert("PLENOVA_TEST_GRAB", QString::fromStdString((root / "grab.png").string()));
        env.insert("PLENOVA_TEST_INPUT", QString::fromStdString(scriptPath.string()));
        env.insert("CUPS_SERVER", QString::fromStdString((root / "no-cups.sock").string()));
        if (!env.contains("DISPLAY") && !env.contains("QT_QPA_PLATFORM"))
            env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kProgram, {QString::fromStdString(doc)});
        EXPECT_TRUE(p.waitForStarted(10000));
        const bool finished = p.waitForFinished(60000);
        if (!finished) p.kill();
        const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
        EXPECT_TRUE(finished) << err;
        EXPECT_EQ(p.exitCode(), 0) << err;
        return err;
    }

    fs::path root;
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

}  // namespace
}  // namespace plenova::app
