#pragma once
// The drawing surface over QPainter. It draws on a retained image of its own, on any paint
// device (an image, a widget inside its paint event, a printer, a PDF writer) or through a
// painter that someone else opened. Drawing is aliased, like the drawing of GDI, except for
// text.

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/qt/qt_font_cache.h"

class QPaintDevice;

namespace plenova::platform {

class QtCanvas : public Canvas {
  public:
    // A retained image of its own, cleared to white, at `dpi` dots per inch.
    QtCanvas(int widthPx, int heightPx, double dpi = 96);
    // Draws on `device` (not owned) through a painter of its own. `printer` marks a printer page.
    explicit QtCanvas(QPaintDevice* device, bool printer = false);
    // Draws through a painter opened by the caller (not owned), on a device of the given size.
    QtCanvas(QPainter* painter, int widthPx, int heightPx, double dpi, bool printer = false);
    ~QtCanvas() override;

    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // The retained image (own, or the device when it is an image); null when there is none.
    const QImage* image() const;
    // The painter drawn through. The surface remembers the pen, brush, composition mode and
    // render hints it last set on it and does not set them again while they stay the same;
    // handing the painter out forgets them, as the caller may change them.
    QPainter& painter() {
        flushClear();
        forgetPainterState();
        return *painter_;
    }

    int deviceWidth() const override { return width_; }
    int deviceHeight() const override { return height_; }
    double dpiX() const override { return dpi_; }
    double dpiY() const override { return dpi_; }
    bool isPrinter() const override { return printer_; }

    void clear() override;
    void drawLine(double x1, double y1, double x2, double y2, Color color) override;
    void drawRect(double x1, double y1, double x2, double y2, Color color, bool solidFill) override;
    void drawEllipse(double cx, double cy, double rx, double ry, Color color) override;
    void drawPolyline(const std::vector<PointD>& points) override;
    void drawPolygon(const std::vector<PointD>& points) override;
    void drawText(double x, double y, std::string_view text, double angleDegrees = 0) override;
    void drawImage(const Image& image, double x, double y, double w, double h) override;
    void setPixel(double x, double y, Color color) override;
    Color pixel(double x, double y) const override;
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;
    Image toImage() const override;

    // The font the current attributes draw with (the face substituted, em height in pixels).
    QFont currentFont() const;

  private:
    enum class Fill { None, ByStyle, Solid };
    void preparePen(Color color);
    void prepareBrush(Fill fill, Color solidColor);
    void applyRasterMode();
    void setCompositionMode(QPainter::CompositionMode mode);
    void prepareAliased();
    void forgetPainterState();
    // Clearing waits for the next operation that draws or reads pixels, so that a clear that
    // another one follows at once costs nothing (the repaint clears twice, before and after it
    // sets the window). Every such operation calls this first.
    void flushClear();
    // Marks the device pixel (x, y) in the pen colour straight in the image, as a one-pixel
    // solid pen would; false (nothing done) where only the painter can draw it.
    bool markPixel(const QPointF& p, Color color);
    // The pixels of the image drawn on (only while it is not shared).
    uchar* imageBits();
    // Draws the line between whole device pixels a and b straight into the image, pixel for
    // pixel as QPainter draws an aliased line of a one-pixel flat-capped solid pen. False
    // (nothing done) unless both ends lie on the image and the pen is such a pen in copy mode.
    bool drawLinePixels(const QPointF& a, const QPointF& b, Color color);
    // Draws the upright rectangle with corners (l, t), (r, b) in whole device pixels straight
    // into the image, outlined by a one-pixel solid pen and filled solid, as QPainter draws it
    // aliased: the outline on the pixels of the border from (l, t) to (r, b), the fill on the
    // pixels from (l, t) to (r - 1, b - 1) beneath it, nothing for a single point. False
    // (nothing done) unless the rectangle lies wholly on the image and the pen and fill are
    // ones it draws alike (copy pen, one pixel, solid or invisible; fill solid or none).
    bool fillUprightRect(const QPointF& a, const QPointF& b, Color pen, Fill fill,
                         Color solidColor);
    // Draws the polygon of n whole device pixel points straight into the image, as QPainter
    // fills and outlines it in the current pen and fill: a small polygon is drawn from the
    // pixels QPainter gave the same shape before, moved by whole pixels (QPainter draws a shape
    // moved by whole pixels as the same pixels moved). False (nothing done) unless the polygon
    // is small, lies wholly on the image, and the pen and fill are ones it draws alike (copy
    // pen, one pixel, solid or invisible; fill solid or none).
    bool drawSmallPolygon(const QPointF* p, int n);
    struct PolygonPixels;
    // The pixels QPainter gives the polygon, from its lowest corner (ox, oy).
    PolygonPixels learnPolygon(const QPointF* p, int n, int ox, int oy, bool filled, bool outlined);
    // The device transform of the current window (see Canvas::toDevice).
    struct DeviceMap {
        double left, top, width, height, devWidth, devHeight;
        // Pixel and window units per inch (see Canvas::scaleX and scaleY).
        double pixelX, userX, pixelY, userY;
        double ratioX, ratioY;  // devWidth / width, devHeight / height
        QPointF operator()(double x, double y) const;
    };
    const DeviceMap& deviceMap() const;
    QPointF devicePoint(double x, double y) const;
    // The points in device pixels, in a buffer kept between calls.
    const QPointF* devicePoints(const std::vector<PointD>& points);

    std::unique_ptr<QImage> ownImage_;
    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;
    QImage* deviceImage_ = nullptr;  // the device when it is an image
    int width_ = 0;
    int height_ = 0;
    double dpi_ = 96;
    bool printer_ = false;
    bool rasterOps_ = false;
    // True when the surface painted through its own painter on an image of 32 bits per pixel,
    // so that a lone pixel may be written into the image directly.
    bool directPixels_ = false;

    // What was last set on the painter (none: unknown, set on the next use).
    struct PenKey {
        QRgb color = 0;
        int width = 1;
        Qt::PenStyle style = Qt::SolidLine;
        bool operator==(const PenKey&) const = default;
    };
    struct BrushKey {
        QRgb color = 0;
        Qt::BrushStyle style = Qt::NoBrush;
        bool operator==(const BrushKey&) const = default;
    };
    std::optional<PenKey> pen_;
    std::optional<BrushKey> brush_;
    std::optional<QPainter::CompositionMode> composition_;
    bool aliased_ = false;  // antialiasing off and a transparent background mode set
    // The plain pen of this colour that text is drawn in is set (then pen_ is none).
    std::optional<QRgb> textPen_;
    bool textHints_ = false;  // text antialiasing set
    std::vector<QPointF> points_;
    std::optional<Color> pendingClear_;
    mutable DeviceMap map_{};
    mutable uint64_t mapGeneration_ = ~uint64_t{0};

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    // The fonts made so far, with the widths and glyphs of the text lines measured or drawn in
    // them.
    using FontCache = QtFontCache<>;
    using FontData = FontCache::FontData;
    using TextLine = FontCache::TextLine;
    mutable FontCache fontCache_;
    // The font of the current attributes, made when first used.
    FontData& fontData() const { return fontCache_.font(state_, dpi_); }
    double lineWidthPx(FontData& f, std::string_view line) const {
        return FontCache::widthPx(f, line, state_.fontName);
    }

    // The pixels of small polygons, by shape: the points less their lowest corner, and whether
    // the polygon is outlined and filled. Each run covers columns x0 to x1 - 1 of row y, from
    // the lowest corner, in the pen colour or the fill colour.
    struct PolygonRun {
        int16_t y, x0, x1;
        bool pen;
    };
    struct PolygonPixels {
        bool usable = true;  // false: QPainter drew outside the points' box; not drawn directly
        std::vector<PolygonRun> runs;
    };
    std::unordered_map<std::string, PolygonPixels, StringHash, std::equal_to<>> polygons_;
    std::string polygonKey_;
    std::unique_ptr<QImage> polygonScratch_;  // where a new shape is drawn to learn its pixels
};

// A packed colour R + 256·G + 65536·B as a QColor, and back.
QColor ToQColor(Color color);
Color FromQRgb(QRgb rgb);

}  // namespace plenova::platform
