// Printing the 3D view in the real program, on a virtual X display with OpenGL: the document
// is shown in 3D, "Print3D" prints the frame as a picture on one page into the PDF file named
// in the file dialog (no printer here), and the file is read back with poppler's tools.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "app/pdf_tools.h"
#include "app/program_harness.h"
#include "document/document.h"
#include "document/document_file.h"
#include "platform/printer.h"

namespace plenova::app {
namespace {

namespace fs = std::filesystem;

using testing::Poppler;

TEST(Print3DProgram, TheThreeDimensionalViewPrintsAsAPictureOnOnePage) {
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "needs an X display with OpenGL (run under xvfb-run)";
    if (QStandardPaths::findExecutable("pdfimages").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    testing::ProgramHome home("plenova-print3d");
    const fs::path& root = home.root;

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
    std::string err;
    ASSERT_NO_FATAL_FAILURE(testing::RunPrintingIntoPdf(home, path, script.str(), 90000, pdf, err));

    const QString file = QString::fromStdString(pdf.string());
    ASSERT_NO_FATAL_FAILURE(testing::ExpectPdfPages(file, 1));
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
}

}  // namespace
}  // namespace plenova::app
