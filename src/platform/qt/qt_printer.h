#pragma once
// The printer over QPrinter: the system's printers through QPrinter, or, when an output file is
// set, a PDF file written by the program's own PDF surface on QPrinter's page layout. And the
// installed fonts over QFontDatabase.

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>

#include "platform/printer.h"
#include "platform/qt/pdf_canvas.h"
#include "platform/qt/qt_canvas.h"

namespace plenova::platform {

// The page size of a paper code, and the code of a page size (nullopt when unknown).
std::optional<QPageSize::PageSizeId> PageSizeIdForPaper(int code);
std::optional<int> PaperForPageSizeId(QPageSize::PageSizeId id);

class QtPrinter : public Printer {
  public:
    QtPrinter();
    ~QtPrinter() override;

    // Prints into a PDF file instead of a printer (empty: back to the current printer). The file
    // is written by the program's own PDF surface and replaces an old file only once the
    // document has been printed whole.
    void setOutputFileName(const std::string& path);
    QPrinter& qprinter() { return printer_; }

    std::vector<PrinterInfo> printers() override;
    std::string currentName() override;
    bool select(const std::string& deviceName) override;
    int paperSize() override;
    bool setPaperSize(int code) override;
    int orientation() override;
    bool setOrientation(int orientation) override;
    bool colorMode() override;
    void setColorMode(bool color) override;
    double printableWidthTwips() override;
    double printableHeightTwips() override;
    Canvas* beginDocument(const std::string& title) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;
    bool printing() const override { return painter_ != nullptr || pdf_ != nullptr; }

  private:
    QPrinter printer_{QPrinter::HighResolution};
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    // Printing into a PDF file: the pages are written by the program's own PDF surface.
    std::unique_ptr<PdfCanvas> pdf_;
};

class QtFontList : public FontList {
  public:
    std::vector<std::string> families() override;
};

}  // namespace plenova::platform
