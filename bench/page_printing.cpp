// Printing 20 pages of 1,000 objects each into a PDF file through the printer, beside painting
// the same pages into A4 pictures (150 dpi) with the same page printer, and beside printing them
// through Qt's own PDF engine (QPrinter), which the printer used for PDF files before it wrote
// them itself.

#include "shell/page_printing.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "bench_page.h"
#include "bench_qt_main.h"
#include "plan/plan_host.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_printer.h"
#include "support/quiet_windows.h"

namespace {

using namespace plenova;

constexpr int kPages = 20;
constexpr int kObjectsPerPage = 1000;

document::Document TwentyPages() {
    document::Document doc = bench::MakePage();
    // A copy, so cutting it down leaves the document alone until the finished page is written back
    // to all the places.
    document::PageData page = doc.page(1);
    // The first 1,000 of the draw order and only the records they name.
    page.ObjCount = kObjectsPerPage;
    page.ObjList.redimPreserve(kObjectsPerPage);
    // The highest record number the kept objects name, per kind. It stays 0 for a kind that
    // doesn't occur.
    int16_t zu = 0, kk = 0, gt = 0, as = 0;
    for (int i = 1; i <= kObjectsPerPage; ++i) {
        const auto& item = page.ObjList(i);
        // Every kind but the first three is counted as As, so an object of a further kind among
        // the first 1,000 would need a branch of its own here.
        int16_t& n = item.Kind == plenova::document::ObjectKind::Zukei       ? zu
                     : item.Kind == plenova::document::ObjectKind::Karikakoi ? kk
                     : item.Kind == plenova::document::ObjectKind::Gate      ? gt
                                                                             : as;
        // The maximum and not a count, because the arrays are cut by record number: objects naming
        // records 3, 7 and 5 need records up to 7.
        n = std::max(n, item.No);
    }
    // Each array is cut together with its count, so the two agree and every number in the
    // shortened draw order still finds its record.
    page.Zu.redimPreserve(zu);
    page.ZuCount = zu;
    page.Kk.redimPreserve(kk);
    page.KkCount = kk;
    page.Gt.redimPreserve(gt);
    page.GtCount = gt;
    page.As.redimPreserve(as);
    page.AsCount = as;
    page.Pic(0).H = 30000;  // the rows they stand on
    doc.resizePages(kPages);
    for (int p = 1; p <= kPages; ++p) doc.page(p) = page;
    doc.DocPageCount = kPages;
    doc.Print.PrintPaperSize = platform::kPaperA4;
    // The same margins as in Args() below; change them together.
    doc.Print.PrintYohakuTop = doc.Print.PrintYohakuBottom = 850;
    doc.Print.PrintYohakuLeft = doc.Print.PrintYohakuRight = 567;
    doc.Print.PrintHeader.Text[1] = "&[ページ名] &[ページ番号]/&[総ページ数]";
    return doc;
}

// The arguments shared by all three benchmarks. The paper size is left at its default here, and
// only the picture run sets it.
shell::PagePrintArgs Args(int page) {
    shell::PagePrintArgs a;
    a.sPage = static_cast<int16_t>(page);
    a.TPage = kPages;
    a.YohakuTop = a.YohakuBottom = 850;
    a.YohakuLeft = a.YohakuRight = 567;
    return a;
}

void BM_PrintToPdf(benchmark::State& state) {
    // Building the document happens before the loop and isn't timed.
    const document::Document doc = TwentyPages();
    plenova::testing::QuietPlanHost host;
    const QString path = QDir::temp().filePath("plenova-bench-print.pdf");
    for (auto _ : state) {
        platform::QtPrinter printer;
        printer.setOutputFileName(path.toStdString());
        printer.setPaperSize(platform::kPaperA4);
        printer.setOrientation(platform::kOrientationLandscape);
        // Made anew inside the timed loop in all three benchmarks, so each pays for it alike.
        shell::PrintSource src(doc, 15000, 10000);
        platform::Canvas* sheet = printer.beginDocument("bench");
        if (!sheet) {
            state.SkipWithError("the PDF could not be started");
            break;
        }
        for (int p = 1; p <= kPages; ++p) {
            // The first page comes with beginDocument(), so 20 pages take 19 calls.
            if (p > 1) printer.newPage();
            shell::Page_Print(src, host, *sheet, Args(p));
        }
        // Inside the loop, so that finishing the document is part of the measured time.
        printer.endDocument();
    }
    // The file is kept only when the variable is set to something; unset or empty, it is removed.
    if (qEnvironmentVariableIsEmpty("PLENOVA_BENCH_KEEP_PDF")) QFile::remove(path);
    state.counters["pages"] = kPages;
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);

void BM_PrintToPdfThroughQPrinter(benchmark::State& state) {
    const document::Document doc = TwentyPages();
    plenova::testing::QuietPlanHost host;
    const QString path = QDir::temp().filePath("plenova-bench-print-qt.pdf");
    for (auto _ : state) {
        platform::QtPrinter printer;
        printer.setOutputFileName(path.toStdString());
        printer.setPaperSize(platform::kPaperA4);
        printer.setOrientation(platform::kOrientationLandscape);
        // The printer's own QPrinter, so paper and orientation are the ones set above.
        // beginDocument() isn't called on this path; the painter starts the document instead.
        QPrinter& qp = printer.qprinter();
        QPainter painter;
        if (!painter.begin(&qp)) {
            state.SkipWithError("the PDF could not be started");
            break;
        }
        shell::PrintSource src(doc, 15000, 10000);
        {
            // The canvas draws through the painter, so the block ends its life before
            // painter.end().
            platform::QtCanvas sheet(&painter, qp.width(), qp.height(), qp.resolution(), true);
            for (int p = 1; p <= kPages; ++p) {
                if (p > 1) qp.newPage();
                shell::Page_Print(src, host, sheet, Args(p));
            }
        }
        painter.end();
    }
    if (qEnvironmentVariableIsEmpty("PLENOVA_BENCH_KEEP_PDF")) QFile::remove(path);
    state.counters["pages"] = kPages;
}
BENCHMARK(BM_PrintToPdfThroughQPrinter)->Unit(benchmark::kMillisecond);

void BM_PaintIntoPictures(benchmark::State& state) {
    const document::Document doc = TwentyPages();
    plenova::testing::QuietPlanHost host;
    // A4 landscape, 297 × 210 mm at 150 dpi.
    constexpr int kWidth = 1754, kHeight = 1240;
    for (auto _ : state) {
        shell::PrintSource src(doc, 15000, 10000);
        for (int p = 1; p <= kPages; ++p) {
            platform::QtCanvas picture(kWidth, kHeight, 150);
            picture.clear();
            shell::PagePrintArgs a = Args(p);
            // The same A4 sheet at 1440 twips an inch: 297 mm make 16838 and 210 mm make 11906.
            // There is no printer here, so the size is given by hand.
            a.PaperWidth = 16838;  // twips
            a.PaperHeight = 11906;
            shell::Page_Print(src, host, picture, a);
            // Hands out the canvas's address, so the compiler must treat the painted result as
            // used.
            benchmark::DoNotOptimize(&picture);
        }
    }
    state.counters["pages"] = kPages;
}
BENCHMARK(BM_PaintIntoPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return plenova::bench::RunQtBenchmarks(argc, argv);
}
