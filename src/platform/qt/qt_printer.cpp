/*
 * Runs print jobs on a QPrinter along one of two paths, chosen when a document begins: PDF format
 * with a file name set draws on a PdfCanvas, anything else on a QPainter wrapped in a QtCanvas.
 * Whichever of pdf_ and painter_ is set marks the open job, and the page, end and abort calls look
 * at pdf_ first. Paper, orientation and colour live in printer_ alone, so both paths start from
 * the same settings. The canvas handed out belongs to the job and is gone once the document is
 * ended or aborted.
 */
#include "platform/qt/qt_printer.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QStringList>
#include <array>
#include <utility>

namespace plenova::platform {

namespace {

// Searched in both directions, so one row serves both lookups. A paper without a row is refused by
// setPaperSize, and paperSize gives 0 for it.
constexpr std::array<std::pair<int, QPageSize::PageSizeId>, 7> kPaperIds{{
    {kPaperLetter, QPageSize::Letter},
    {kPaperLegal, QPageSize::Legal},
    {kPaperA3, QPageSize::A3},
    {kPaperA4, QPageSize::A4},
    {kPaperA5, QPageSize::A5},
    {kPaperB4, QPageSize::JisB4},  // the driver's B4 and B5 are the JIS sizes
    {kPaperB5, QPageSize::JisB5},
}};

QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace

std::optional<QPageSize::PageSizeId> PageSizeIdForPaper(int code) {
    for (const auto& [c, id] : kPaperIds)
        if (c == code) return id;
    return std::nullopt;
}

std::optional<int> PaperForPageSizeId(QPageSize::PageSizeId id) {
    for (const auto& [c, i] : kPaperIds)
        if (i == id) return c;
    return std::nullopt;
}

QtPrinter::QtPrinter() = default;

// A job still open is cancelled here, not finished.
QtPrinter::~QtPrinter() {
    if (printing()) abortDocument();
}

// QPrinter switches to PDF output for a name ending in .pdf and back to native output for an empty
// one; another suffix leaves the format as it was, and beginDocument goes by the format.
void QtPrinter::setOutputFileName(const std::string& path) {
    printer_.setOutputFileName(ToQString(path));
}

std::vector<PrinterInfo> QtPrinter::printers() {
    std::vector<PrinterInfo> out;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        out.push_back({info.printerName().toStdString(), info.location().toStdString()});
    }
    return out;
}

std::string QtPrinter::currentName() {
    return printer_.printerName().toStdString();
}

bool QtPrinter::select(const std::string& deviceName) {
    if (painter_) return false;  // not while a job is open
    QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(deviceName));
    if (info.isNull()) return false;
    printer_.setPrinterName(info.printerName());
    // Read back because setPrinterName returns nothing: true only if QPrinter took the name.
    return printer_.printerName() == info.printerName();
}

int QtPrinter::paperSize() {
    return PaperForPageSizeId(printer_.pageLayout().pageSize().id()).value_or(0);
}

bool QtPrinter::setPaperSize(int code) {
    auto id = PageSizeIdForPaper(code);
    if (!id) return false;
    QPageSize size(*id);
    // Only native output is checked against the device, and only when its printer info can be had.
    if (printer_.outputFormat() == QPrinter::NativeFormat) {
        QPrinterInfo info(printer_);
        if (!info.isNull()) {
            bool supported = false;
            // Compared by dimensions, so a sheet the driver lists under another name still counts.
            for (const QPageSize& s : info.supportedPageSizes())
                supported |= s.isEquivalentTo(size);
            if (!supported && !info.supportsCustomPageSizes()) return false;
        }
    }
    return printer_.setPageSize(size);
}

int QtPrinter::orientation() {
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? kOrientationLandscape
                                                                         : kOrientationPortrait;
}

bool QtPrinter::setOrientation(int orientation) {
    // Refused here, since the test below would take an unknown value as portrait.
    if (orientation != kOrientationPortrait && orientation != kOrientationLandscape) return false;
    return printer_.setPageOrientation(
        orientation == kOrientationLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool QtPrinter::colorMode() {
    return printer_.colorMode() == QPrinter::Color;
}

void QtPrinter::setColorMode(bool color) {
    printer_.setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
}

double QtPrinter::printableWidthTwips() {
    // The paint rectangle is already turned for landscape. A twip is 1/1440 inch, so 7.5 inches
    // give 10800.
    return printer_.pageLayout().paintRect(QPageLayout::Inch).width() * 1440.0;
}

double QtPrinter::printableHeightTwips() {
    return printer_.pageLayout().paintRect(QPageLayout::Inch).height() * 1440.0;
}

// Nothing is stored until the output has opened, so after a failed start printing() is still
// false.
Canvas* QtPrinter::beginDocument(const std::string& title) {
    if (printing()) return nullptr;
    printer_.setDocName(ToQString(title));
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        // The sheet, its printable area and the resolution are the ones QPrinter would use.
        const QPageLayout layout = printer_.pageLayout();
        const int dpi = printer_.resolution();
        const QRect full = layout.fullRectPoints();
        const QRectF paint = layout.paintRect(QPageLayout::Point);
        // Paper and margins go over in points, the drawing area in pixels: at 600 dpi, 72 points
        // are 600 pixels.
        const QRect paintPx = layout.paintRectPixels(dpi);
        PdfPageSetup setup;
        setup.pageWidthPt = full.width();
        setup.pageHeightPt = full.height();
        setup.paintLeftPt = paint.left();
        setup.paintTopPt = paint.top();
        setup.widthPx = paintPx.width();
        setup.heightPx = paintPx.height();
        setup.dpi = dpi;
        setup.grayscale = printer_.colorMode() == QPrinter::GrayScale;
        setup.title = title;
        auto pdf = std::make_unique<PdfCanvas>(printer_.outputFileName().toStdString(), setup);
        if (!pdf->ok()) return nullptr;
        pdf_ = std::move(pdf);
        return pdf_.get();
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer_)) return nullptr;
    painter_ = std::move(painter);
    canvas_ = std::make_unique<QtCanvas>(painter_.get(), printer_.width(), printer_.height(),
                                         printer_.resolution(), true);
    return canvas_.get();
}

bool QtPrinter::newPage() {
    if (pdf_) return pdf_->newPage();
    return painter_ && printer_.newPage();
}

bool QtPrinter::endDocument() {
    if (pdf_) {
        const bool ok = pdf_->finish();
        pdf_.reset();
        return ok;
    }
    if (!painter_) return false;
    // The canvas was built on painter_'s raw pointer, so it goes first.
    canvas_.reset();
    bool ok = painter_->end();
    painter_.reset();
    return ok;
}

void QtPrinter::abortDocument() {
    if (pdf_) {
        pdf_->abort();
        pdf_.reset();
        return;
    }
    if (!painter_) return;
    // Called while the painter is still active: ending it first would complete the print run
    // instead of dropping it.
    printer_.abort();
    canvas_.reset();
    painter_->end();
    painter_.reset();
}

std::vector<std::string> QtFontList::families() {
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families()) out.push_back(f.toStdString());
    return out;
}

}  // namespace plenova::platform
