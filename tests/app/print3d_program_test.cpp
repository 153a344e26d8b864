// Printing the 3D view in the real program, on a virtual X display with OpenGL: the document
// is shown in 3D, "Print3D" prints the frame as a picture on one page into the PDF file named
// in the file dialog (no printer here), and the file is read back with poppler's tools.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>
#include <regex>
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

TEST(Print3DProgram, TheThreeDimensionalViewPrintsAsAPictureOnOnePage) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    if (QStandardPaths::findExecutable("pdfimages").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    std::string pattern = (fs::temp_directory_path() / "plenova-print3d-XXXXXX").string();
    const fs::path root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "home");
    fs::create_directories(root / "runtime");
    ::chmod((root / "runtime").c_str(), 0700);

    document::Document doc = document::NewDocument(40000, 30000);
    doc.resizePages(2);
    for (int16_t p = 1; p <= 2; ++p)
        doc.DocPages(p) = document::MakeNewPage("View" + std::to_string(p), 40000, 30000);
    doc.Print.PrintPaperSize = platform::kPaperA4;
    doc.Print.PrintPaperHoko = platform::kOrientationLandscape;
    doc.Print.PrintHeader.Text[1] = "3D &[ページ名]";
    const std::string path = (root / "view.ZVQ").string();
    ASSERT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());

    const fs::path pdf = root / "view3d.pdf";
    std::ostringstream script;
    script << "wait 300\nclick 3D\nwait 1500\n"
           << "modal click 印刷開始\nmodal file " << pdf.string() << "\n"
           << "tool Print3D\nwait 2000\nclick 2D\nwait 300\ntool Save\nwait 300\n";
    std::ofstream(root / "script.txt") << script.str();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) env.remove(v);
    env.insert("HOME", QString::fromStdString((root / "home").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "runtime").string()));
    env.insert("PLENOVA_TEST_GRAB", QString::fromStdString((root / "grab.png").string()));
    env.insert("PLENOVA_TEST_INPUT", QString::fromStdString((root / "script.txt").string()));
    env.insert("CUPS_SERVER", QString::fromStdString((root / "no-cups.sock").string()));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kProgram, {QString::fromStdString(path)});
    ASSERT_TRUE(p.waitForStarted(10000));
    const bool finished = p.waitForFinished(90000);
    if (!finished) p.kill();
    const std::string err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    ASSERT_TRUE(finished) << err;
    EXPECT_EQ(p.exitCode(), 0) << err;
    ASSERT_TRUE(fs::exists(pdf)) << err;

    const QString file = QString::fromStdString(pdf.string());
    const auto info = Poppler("pdfinfo", {file});
    ASSERT_TRUE(info);
    EXPECT_NE(info->find("Pages:           1"), std::string::npos) << *info;
    const auto text = Poppler("pdftotext", {file, "-"});
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("3D View1"), std::string::npos) << *text;
    // One picture on the page, as large as a window's frame.
    const auto images = Poppler("pdfimages", {"-list", file});
    ASSERT_TRUE(images);
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(*images, m, std::regex("\\n\\s+1\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)")))
        << *images;
    EXPECT_GT(std::stoi(m[1]), 200);
    EXPECT_GT(std::stoi(m[2]), 150);

    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
}  // namespace plenova::app
