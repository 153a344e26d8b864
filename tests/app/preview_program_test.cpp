// The print preview in the real program: a document of three pages is previewed, "複数頁"
// shows the pages side by side, a click on the third paper makes it the current page, and
// "印刷" prints just that page into the PDF file named in the file dialog (no printer here).

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "platform/printer.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

const QString kProgram = QStringLiteral(PLENOVA_BUILD_DIR "/src/plenova");

std::optional<std::string> Poppler(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(exe, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput().toStdString();
}

TEST(PreviewProgram, TheCurrentPaperOfThePreviewIsPrinted) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    std::string pattern = (fs::temp_directory_path() / "plenova-preview-XXXXXX").string();
    const fs::path root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "home");
    fs::create_directories(root / "runtime");
    ::chmod((root / "runtime").c_str(), 0700);

    document::Document doc = document::NewDocument(40000, 30000);
    doc.resizePages(3);
    for (int16_t p = 1; p <= 3; ++p)
        doc.DocPages(p) = document::MakeNewPage("Sheet" + std::to_string(p), 40000, 30000);
    doc.Print.PrintPaperSize = platform::kPaperA4;
    doc.Print.PrintPaperHoko = platform::kOrientationLandscape;
    doc.PlanBackColor = 0xFFFFFF;
    doc.Print.PrintHeader.Text[1] = "Preview &[ページ名] &[ページ番号]/&[総ページ数]";
    const std::string path = (root / "three.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());

    const fs::path pdf = root / "preview.pdf";
    std::ostringstream script;
    const fs::path grab = root / "preview.png";
    script << "wait 200\ntool Preview\nwait 800\ntop Frm_Preview click PushPage1_1\nwait 400\n"
           << "top Frm_Preview grab " << grab.string() << "\n"
           << "top Frm_Preview/Paper2 press 1 0.5 0.5\ntop Frm_Preview/Paper2 release 1 0.5 0.5\n"
           << "wait 300\nmodal click 印刷開始\nmodal file " << pdf.string() << "\n"
           << "top Frm_Preview click PushPrint\nwait 1500\ntop Frm_Preview click PushClose\n"
           << "wait 200\ntool Save\nwait 300\n";
    std::ofstream(root / "script.txt") << script.str();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
    env.insert("HOME", QString::fromStdString((root / "home").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "runtime").string()));
    env.insert("PLENOVA_TEST_GRAB", QString::fromStdString((root / "grab.png").string()));
    env.insert("PLENOVA_TEST_INPUT", QString::fromStdString((root / "script.txt").string()));
    env.insert("CUPS_SERVER", QString::fromStdString((root / "no-cups.sock").string()));
    if (!env.contains("DISPLAY") && !env.contains("QT_QPA_PLATFORM"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kProgram, {QString::fromStdString(path)});
    ASSERT_TRUE(p.waitForStarted(10000));
    const bool finished = p.waitForFinished(60000);
    if (!finished) p.kill();
    const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    ASSERT_TRUE(finished) << err;
    EXPECT_EQ(p.exitCode(), 0) << err;
    EXPECT_EQ(err.find("plenova: no window"), std::string::npos) << err;
    ASSERT_TRUE(fs::exists(pdf)) << err;

    const QString file = QString::fromStdString(pdf.string());
    const auto info = Poppler("pdfinfo", {file});
    ASSERT_TRUE(info);
    EXPECT_NE(info->find("Pages:           1"), std::string::npos) << *info;
    const auto text = Poppler("pdftotext", {file, "-"});
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Preview Sheet3 3/1"), std::string::npos) << *text;

    // The window as the user saw it: three white papers with their labels on the grey area.
    QImage shot(QString::fromStdString(grab.string()));
    ASSERT_FALSE(shot.isNull()) << err;
    int white = 0, grey = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            white += c == QColor(Qt::white);
            grey += c == QColor(128, 128, 128);
        }
    const int samples = (shot.width() / 2) * (shot.height() / 2);
    EXPECT_GT(white, samples / 5);
    EXPECT_GT(grey, samples / 10);

    std::error_code ec;
    if (!getenv("PLENOVA_KEEP_TEST_FILES")) fs::remove_all(root, ec);
}

}  // namespace
}  // namespace plenova::app
