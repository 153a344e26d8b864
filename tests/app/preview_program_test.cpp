// The print preview in the real program: a document of three pages is previewed, "複数頁"
// shows the pages side by side, a click on the third paper makes it the current page, and
// "印刷" prints just that page into the PDF file named in the file dialog (no printer here),
// a dialog that belongs to the preview.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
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

TEST(PreviewProgram, TheCurrentPaperOfThePreviewIsPrinted) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    testing::ProgramHome home("plenova-preview");
    const fs::path& root = home.root;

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
           << "wait 300\nmodal click 印刷開始\nmodal report\nmodal file " << pdf.string() << "\n"
           << "top Frm_Preview click PushPrint\nawait closed modal 120000\n"
           << "top Frm_Preview click PushClose\n"
           << "wait 200\ntool Save\nwait 300\n";
    std::string err;
    ASSERT_NO_FATAL_FAILURE(testing::RunPrintingIntoPdf(home, path, script.str(), 60000, pdf, err));
    // The file dialog belongs to the preview: the window manager keeps it, and the preview
    // under it, above the main window.
    EXPECT_NE(err.find("plenova: modal QFileDialog owner Frm_Preview\n"), std::string::npos)
        << err;

    const QString file = QString::fromStdString(pdf.string());
    ASSERT_NO_FATAL_FAILURE(testing::ExpectPdfPages(file, 1));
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
}

}  // namespace
}  // namespace plenova::app
