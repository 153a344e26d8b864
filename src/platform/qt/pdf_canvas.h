#pragma once
// A printer page that writes a PDF file itself: each page is a content stream of plain path
// operators in device pixels of the printer's resolution, pictures are image objects, and text
// stays text, in Type 3 fonts made from the outlines of the glyphs it uses (with a map back to
// the characters, so that the text can be searched and copied). The fonts, pictures and hatch
// patterns are shared by all pages. The file replaces its target only when the document is
// finished.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/qt/pdf_file.h"
#include "platform/qt/qt_font_cache.h"

namespace plenova::platform {

// Where the pages go and how large they are.
struct PdfPageSetup {
    double pageWidthPt = 595;  // the whole sheet, in points
    double pageHeightPt = 842;
    double paintLeftPt = 0;  // the printable area's upper-left corner on the sheet
    double paintTopPt = 0;
    int widthPx = 1;  // the printable area in device pixels
    int heightPx = 1;
    double dpi = 1200;
    bool grayscale = false;
    std::string title;
};

class PdfCanvas : public Canvas {
  public:
    // Starts the file with its first page; ok() tells whether the file could be started.
    PdfCanvas(const std::string& path, const PdfPageSetup& setup);
    ~PdfCanvas() override;
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    bool ok() const { return file_ && file_->ok(); }
    // Closes the current page and starts the next.
    bool newPage();
    // Writes the last page, the fonts, pictures and the file's tables and replaces the target.
    // False (the target untouched) when anything could not be written.
    bool finish();
    // Drops the file: the target stays as it was.
    void abort();
    int pageCount() const { return static_cast<int>(pages_.size()) + (open_ ? 1 : 0); }

    int deviceWidth() const override { return setup_.widthPx; }
    int deviceHeight() const override { return setup_.heightPx; }
    double dpiX() const override { return setup_.dpi; }
    double dpiY() const override { return setup_.dpi; }
    bool isPrinter() const override { return true; }

    void clear() override;
    void drawLine(double x1, double y1, double x2, double y2, Color color) override;
    void drawRect(double x1, double y1, double x2, double y2, Color color, bool solidFill) override;
    void drawEllipse(double cx, double cy, double rx, double ry, Color color) override;
    void drawPolyline(const std::vector<PointD>& points) override;
    void drawPolygon(const std::vector<PointD>& points) override;
    void drawText(double x, double y, std::string_view text, double angleDegrees = 0) override;
    void drawImage(const Image& image, double x, double y, double w, double h) override;
    void setPixel(double x, double y, Color color) override;
    Color pixel(double, double) const override { return -1; }
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

  private:
    // ---- Fonts of the text, as the printer's Qt surface makes and measures them ----
    struct Face;
    // The file font of each glyph run of a shaped line.
    struct RunFaces {
        std::vector<Face*> faces;
        bool found = false;
    };
    using FontCache = QtFontCache<RunFaces>;
    using FontData = FontCache::FontData;
    using TextLine = FontCache::TextLine;
    mutable FontCache fontCache_;
    FontData& fontData() const { return fontCache_.font(state_, setup_.dpi); }
    const TextLine& shapedLine(FontData& f, std::string_view line);
    double lineWidthPx(FontData& f, std::string_view line) const {
        return FontCache::widthPx(f, line, state_.fontName);
    }

    // ---- Fonts of the file: one per face, in pieces of 256 glyphs ----
    struct Subset {
        int object = 0;
        std::string name;              // resource name
        std::vector<uint32_t> glyphs;  // by code
    };
    struct Face {
        QRawFont outlines;        // at 1000 pixels per em: glyph space
        bool emboldened = false;  // bold drawn by thickening a face that has none
        struct Slot {
            int subset = 0;
            int code = 0;
            double advance = 0;  // glyph space
        };
        std::unordered_map<uint32_t, Slot> glyphSlots;   // by glyph
        std::unordered_map<uint32_t, char32_t> unicode;  // glyph → the character it draws
        std::vector<Subset> subsets;
    };
    Face* faceOf(const QGlyphRun& run, const QFont& font);
    const Face::Slot& slotOf(Face& face, uint32_t glyph);
    void noteCharacters(Face& face, const QRawFont& raw, std::string_view line);

    // A map of text layout coordinates (pixels, Y down) to device pixels.
    struct Frame {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
        Frame then(double tx, double ty, double degreesCcw) const;
        double mapX(double x, double y) const { return a * x + c * y + e; }
        double mapY(double x, double y) const { return b * x + d * y + f; }
    };
    void emitRun(const Frame& frame, double x, double y, const QGlyphRun& run, Face* face);
    void emitQuad(const Frame& frame, double x, double y, double w, double h, Color color);

    // ---- Page content ----
    void startPage();
    void endPage();
    double px(double v) const;  // a device coordinate as the Qt surface rounds it
    void devicePoint(double x, double y, double& dx, double& dy) const;
    Color penColor(Color c) const;
    // The points in whole device pixels, less those on the same pixel as the one before.
    const std::vector<PointD>& devicePath(const std::vector<PointD>& points);
    // The pixels a pen of the current width covers at a device point.
    void drawDot(double x, double y, Color color);
    void setStroke(Color c);
    void setFill(Color c);
    void appendColor(Color c, bool stroke);
    // Pen state for the next stroke; false when the pen draws nothing.
    bool preparePen(Color c);
    // Fill state for the next fill: 0 none, 1 solid colour, 2 hatch pattern.
    int prepareFill(bool solid, Color solidColor);
    void paintPath(bool stroke, int fill, bool evenOdd);
    std::string& out() { return content_; }
    int hatchPattern(int fillStyle);
    void num(double v) { AppendPdfNumber(content_, v); }
    void nums(double x, double y) {
        AppendPdfNumber(content_, x);
        content_.push_back(' ');
        AppendPdfNumber(content_, y);
        content_.push_back(' ');
    }

    void writeFonts();
    void writeResources();

    PdfPageSetup setup_;
    std::unique_ptr<PdfFile> file_;
    int catalog_ = 0, pagesObj_ = 0, resources_ = 0, info_ = 0;
    std::vector<int> pages_;  // page objects written
    bool open_ = false;
    std::string content_;
    std::vector<PointD> path_;

    // What the content stream of the page has set (-1: not set yet).
    int64_t stroke_ = -1, fill_ = -1;
    int lineWidth_ = -1, dash_ = -1;
    bool fillIsPattern_ = false;

    std::unordered_map<std::string, std::unique_ptr<Face>> faces_;
    std::vector<Face*> faceOrder_;
    int nextResource_ = 0;

    struct Picture {
        std::string name;
        int object = 0;
    };
    std::unordered_map<uint64_t, Picture> pictures_;  // by a hash of size and pixels
    int hatches_[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    bool patternSpace_ = false;
};

}  // namespace plenova::platform
