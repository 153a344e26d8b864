// Printing in the real program: a document of three pages is opened, "Print" is chosen with no
// printer installed, the pages go into the PDF file named in the file dialog, and the file is
// read back with poppler's tools: three A4 landscape pages, each with its own header and its
// box.

#include <gtest/gtest.h>

#include <QImage>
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

constexpr int32_t kBoxColor = 0x0000FF;  // red

document::ZukeiData Box(float x1, float y1, float x2, float y2) {
    return testing::BoxFigure(x1, y1, x2, y2, kBoxColor);
}

class PrintProgram : public ::testing::Test {
  protected:
    // Three pages 40 × 30 m, each with a red box whose place moves with the page number, and a
    // header naming the page and its number.
    std::string WriteDocument() {
        document::Document doc = document::NewDocument(40000, 30000);
        doc.resizePages(3);
        for (int16_t p = 1; p <= 3; ++p) {
            doc.DocPages(p) = document::MakeNewPage("Page" + std::to_string(p), 40000, 30000);
            document::PageData& page = doc.DocPages(p);
            const float x = 5000.f + 10000.f * float(p - 1);
            page.Zu.append(Box(x, 10000, x + 8000, 20000));
            page.ZuCount = 1;
            document::DrawOrderItem item;
            item.Kind = plenova::document::ObjectKind::Zukei;
            item.No = 1;
            page.ObjList.append(item);
            page.ObjCount = 1;
        }
        doc.PlanBackColor = 0xFFFFFF;
        document::PrintSettings& print = doc.Print;
        print.PrintPaperSize = platform::kPaperA4;
        print.PrintPaperHoko = platform::kOrientationLandscape;
        print.PrintYohakuTop = print.PrintYohakuBottom = 850;
        print.PrintYohakuLeft = print.PrintYohakuRight = 567;
        print.PrintHeader.Text[1] = "Header &[ページ名] &[ページ番号]/&[総ページ数]";
        const std::string path = (root / "three pages.ZVQ").string();
        EXPECT_TRUE(document::DataFile_ReadWrite("O", path, doc, {}).ok());
        return path;
    }

    testing::ProgramHome home{"plenova-print"};
    const fs::path& root = home.root;
};

// What a test sets for its runs reaches them, over the harness's own variables.
TEST(ProgramHomeEnvironment, SetVariablesComeOnTopOfTheHarnessOnes) {
    testing::ProgramHome home("plenova-environment");
    testing::WithoutPrintServer(home);
    home.setEnvironment("HOME", "/nowhere");
    const QProcessEnvironment env = home.environment(home.grabPath(), home.scriptPath());
    EXPECT_EQ(env.value("CUPS_SERVER").toStdString(), (home.root / "no-cups.sock").string());
    EXPECT_EQ(env.value("HOME"), "/nowhere");
    EXPECT_EQ(env.value("XDG_RUNTIME_DIR").toStdString(), home.runtime.string());
    EXPECT_EQ(env.value("PLENOVA_TEST_INPUT").toStdString(), home.scriptPath().string());
}

TEST_F(PrintProgram, ThreePagesPrintIntoAPdfFileWhenThereIsNoPrinter) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const std::string path = WriteDocument();
    const fs::path pdf = root / "out" / "printed.pdf";
    fs::create_directories(pdf.parent_path());
    std::ostringstream script;
    // The print dialog: all pages, "印刷開始"; then the PDF file's name.
    script << "wait 200\nmodal press 全てのページ\nmodal click 印刷開始\nmodal file "
           << pdf.string() << "\ntool Print\nwait 800\n"
           << "tool Save\nwait 300\n";
    // No print server: the program must fall back to a PDF file.
    std::string err;
    ASSERT_NO_FATAL_FAILURE(testing::RunPrintingIntoPdf(home, path, script.str(), 60000, pdf, err));

    const QString file = QString::fromStdString(pdf.string());
    std::string info;
    ASSERT_NO_FATAL_FAILURE(testing::ExpectPdfPages(file, 3, &info));
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;  // landscape

    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString n = QString::number(page);
        const auto text = Poppler("pdftotext", {"-f", n, "-l", n, file, "-"});
        ASSERT_TRUE(text);
        const std::string header =
            "Header Page" + std::to_string(page) + " " + std::to_string(page) + "/3";
        EXPECT_NE(text->find(header), std::string::npos) << *text;

        const QString png = QString::fromStdString((root / "page").string());
        ASSERT_TRUE(
            Poppler("pdftoppm", {"-f", n, "-l", n, "-r", "30", "-png", "-singlefile", file, png}));
        QImage image(png + ".png");
        ASSERT_FALSE(image.isNull());
        // Across the middle of the sheet: the red box lies left of the centre on page 1, on it
        // on page 2 and right of it on page 3 (the extent is centred on the paper).
        const int y = image.height() / 2;
        int sum = 0, count = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                sum += x;
                ++count;
            }
        }
        ASSERT_GT(count, 0);
        const double centre = double(sum) / count / image.width();
        const double expected[] = {0.5 - 10000.0 / 40000 * 0.75, 0.5, 0.5 + 10000.0 / 40000 * 0.75};
        EXPECT_NEAR(centre, expected[page - 1], 0.06);
    }

    // The print settings were kept with the document and the pages are as they were.
    document::Document doc;
    ASSERT_TRUE(document::DataFile_ReadWrite("I", path, doc, {}).ok());
    EXPECT_EQ(doc.DocPageCount, 3);
    EXPECT_EQ(doc.Print.PrintPaperSize, platform::kPaperA4);
    EXPECT_EQ(doc.DocPages(3).ZuCount, 1);
}

// The copies box of the print dialog takes what is typed into it; when it loses the focus its
// number is read and kept within 1 to 100, and a text without one (letters) makes 1 copy.
TEST_F(PrintProgram, TheCopiesBoxTakesWhatIsTypedAndKeepsANumberWhenLeft) {
    testing::WithoutPrintServer(home);
    const std::string path = WriteDocument();
    struct Case {
        const char* typed;
        const char* shown;  // the box after the focus left it
    };
    // Each after 7 copies were typed, so that a refused text would leave 7.
    const Case cases[] = {{"ab", "1"}, {"0", "1"}, {"250", "100"}, {"12", "12"}};
    std::string script = "wait 200\n";
    for (const Case& c : cases)
        script += std::string("modal typein Text1 7\nmodal typein Text1 ") + c.typed +
                  "\nmodal text Text1\n";
    script += "modal click ｷｬﾝｾﾙ\ntool Print\nwait 300\n";
    const std::string err = home.runChecked(path, script);
    std::size_t from = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The text as typed stands in the box until it is left.
        const std::string typed = std::string("plenova: typed Text1 = ") + c.typed + "\n";
        const std::size_t at = err.find(typed, from);
        ASSERT_NE(at, std::string::npos) << err;
        const std::string left = std::string("plenova: text Text1 = ") + c.shown + "\n";
        const std::size_t shown = err.find("plenova: text Text1 = ", at);
        ASSERT_NE(shown, std::string::npos) << err;
        EXPECT_EQ(err.compare(shown, left.size(), left), 0) << err.substr(shown, 40);
        from = shown + 1;
    }
}

TEST_F(PrintProgram, ThePageIsExportedAsABitmapFromTheFileMenu) {
    const std::string path = WriteDocument();
    const fs::path bmp = root / "out" / "Page One.Bmp";
    fs::create_directories(bmp.parent_path());
    const std::string err =
        home.runChecked(path, "wait 200\nmodal file " + bmp.string() + "\ntool Export\nwait 500\n");

    // A bitmap of the A3 picture, under the name as typed, with page 1's red box left of the
    // middle.
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(bmp.string()), "BMP")) << err;
    EXPECT_EQ(image.width(), 22636 / 15);
    int red = 0, redLeft = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, image.height() / 2);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
            ++red;
            redLeft += x < image.width() / 2;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(redLeft, red);
}

}  // namespace
}  // namespace plenova::app
