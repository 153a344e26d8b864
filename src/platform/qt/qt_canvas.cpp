/*
 * Draws lines, shapes, text and images given in user coordinates through a QPainter, on an image
 * of its own, on a given device or with a borrowed painter. A drawing call first carries out a
 * clear that is still pending, then converts its points to device pixels. Points, lines, upright
 * rectangles and small polygons are written straight into the image memory when the pen, fill and
 * format allow it. Otherwise the prepare methods bring the painter up to date and QPainter does
 * the drawing. Those methods remember what the painter was last given and skip settings that have
 * not changed, so code that changes the painter must keep these records true.
 */
#include "platform/qt/qt_canvas.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/font_map.h"
#include "platform/utf8_chars.h"

namespace plenova::platform {

// Color keeps red in its lowest byte, then green, then blue: 0xFF8000 becomes red 0, green 128,
// blue 255.
QColor ToQColor(Color color) {
    auto c = static_cast<uint32_t>(color);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The inverse of ToQColor; the alpha of the QRgb is dropped, so 0xFFFF8000 gives 0x0080FF.
Color FromQRgb(QRgb rgb) {
    return static_cast<Color>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

namespace {

// Image formats whose pixels are one 32-bit word each, an opaque colour written as 0xFFRRGGBB.
bool DirectFormat(const QImage& image) {
    // The premultiplied format belongs here as well, because with full alpha its word is the same
    // as the plain one.
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}

// Device coordinates are whole pixels, as on GDI; far-off points are kept in range.
// (std::round, rounding halves away from zero, without the call into the maths library.)
double WholePixel(double v) {
    // Both range tests are negated so that a NaN enters this branch and is handed back as NaN. The
    // integer cast below therefore sees only values it can hold.
    if (!(v > -1.0e7)) return std::isnan(v) ? v : -1.0e7;
    if (!(v < 1.0e7)) return 1.0e7;
    const auto whole = static_cast<double>(static_cast<int64_t>(v));  // towards zero
    // The cast cut the fraction off towards zero, so the sign decides which test applies: 2.5 has
    // whole 2 and gives 3, -2.5 has whole -2 and gives -3, and 2.4 stays 2.
    if (v - whole >= 0.5) return whole + 1;
    if (whole - v >= 0.5) return whole - 1;
    return whole;
}

// A packed colour as an opaque QRgb (what ToQColor(c).rgb() gives).
QRgb RgbOf(Color c) {
    const auto u = static_cast<uint32_t>(c);
    // Swaps red and blue and sets full alpha: 0x0000FF (red) becomes 0xFFFF0000.
    return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}

// NoBrush stands for "not a hatch", which includes the solid style. prepareBrush therefore deals
// with solid before it asks here, and drawSmallPolygon uses the answer to tell hatches from empty
// fills.
Qt::BrushStyle HatchStyle(int fillStyle) {
    switch (fillStyle) {
        case FillStyle::HorizontalLine:
            return Qt::HorPattern;
        case FillStyle::VerticalLine:
            return Qt::VerPattern;
        case FillStyle::DiagonalDown:
            return Qt::FDiagPattern;
        case FillStyle::DiagonalUp:
            return Qt::BDiagPattern;
        case FillStyle::Cross:
            return Qt::CrossPattern;
        case FillStyle::DiagonalCross:
            return Qt::DiagCrossPattern;
        default:
            return Qt::NoBrush;
    }
}

}  // namespace

// Sizes below one pixel are raised to one, and a resolution that is zero, negative or NaN becomes
// 96.
QtCanvas::QtCanvas(int widthPx, int heightPx, double dpi)
    : width_(std::max(1, widthPx)), height_(std::max(1, heightPx)), dpi_(dpi > 0 ? dpi : 96) {
    ownImage_ = std::make_unique<QImage>(width_, height_, QImage::Format_RGB32);
    // Dots per inch to dots per metre: 96 / 0.0254 is 3779.5, stored as 3780.
    int dpm = static_cast<int>(std::lround(dpi_ / 0.0254));
    ownImage_->setDotsPerMeterX(dpm);
    ownImage_->setDotsPerMeterY(dpm);
    // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
    ownImage_->fill(Qt::white);
    ownPainter_ = std::make_unique<QPainter>(ownImage_.get());
    painter_ = ownPainter_.get();
    deviceImage_ = ownImage_.get();
    // An inactive painter has no paint engine, so isActive() has to be asked first.
    rasterOps_ =
        painter_->isActive() && painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    directPixels_ = painter_->isActive() && DirectFormat(*deviceImage_);
}

QtCanvas::QtCanvas(QPaintDevice* device, bool printer) : printer_(printer) {
    width_ = std::max(1, device->width());
    height_ = std::max(1, device->height());
    dpi_ = device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    // Null when the device is not an image, such as a printer. Then image() returns null, pixel()
    // gives -1, toImage() gives an empty image, and nothing is written directly to memory.
    deviceImage_ = dynamic_cast<QImage*>(device);
    ownPainter_ = std::make_unique<QPainter>(device);
    painter_ = ownPainter_.get();
    rasterOps_ =
        painter_->isActive() && painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    directPixels_ = painter_->isActive() && deviceImage_ && DirectFormat(*deviceImage_);
}

QtCanvas::QtCanvas(QPainter* painter, int widthPx, int heightPx, double dpi, bool printer)
    : painter_(painter),
      width_(std::max(1, widthPx)),
      height_(std::max(1, heightPx)),
      dpi_(dpi > 0 ? dpi : 96),
      printer_(printer) {
    // The painter stays the caller's: ownPainter_ is empty, so the destructor does not end it. It
    // must outlive this canvas all the same, because the destructor may still draw a pending clear
    // with it. directPixels_ keeps its default here.
    deviceImage_ = dynamic_cast<QImage*>(painter->device());
    rasterOps_ =
        painter_->isActive() && painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

QtCanvas::~QtCanvas() {
    // A clear with nothing drawn after it has only been remembered so far; it must reach the
    // device while the painter is still active.
    flushClear();
    if (ownPainter_ && ownPainter_->isActive()) ownPainter_->end();
}

const QImage* QtCanvas::image() const {
    // The clear is put off for speed of drawing, not for the reader: whoever looks at the pixels
    // must find it done, hence the cast in a const method.
    const_cast<QtCanvas*>(this)->flushClear();
    return deviceImage_;
}

const QtCanvas::DeviceMap& QtCanvas::deviceMap() const {
    // The same arithmetic as Canvas::toDevice, so that both give the same pixels.
    if (mapGeneration_ != scaleGeneration()) {
        // The map is rebuilt only when scaleGeneration() returns another number, so a change of
        // scale that left that number alone would keep the old mapping in use.
        map_ = {scaleLeft(),
                scaleTop(),
                scaleWidth(),
                scaleHeight(),
                static_cast<double>(std::max(1, width_)),
                static_cast<double>(std::max(1, height_)),
                unitsPerInch(ScaleUnit::Pixel, true),
                unitsPerInch(ScaleUnit::User, true),
                unitsPerInch(ScaleUnit::Pixel, false),
                unitsPerInch(ScaleUnit::User, false),
                0,
                0};
        // Pixels per user unit, worked out once so that converting a point needs a multiplication
        // and not a division. A device 800 pixels wide showing 400 units gives 2.
        map_.ratioX = map_.devWidth / map_.width;
        map_.ratioY = map_.devHeight / map_.height;
        mapGeneration_ = scaleGeneration();
    }
    return map_;
}

namespace {

// offset · device / extent in whole pixels, as Canvas::toDevice computes it and WholePixel
// rounds it. The quotient is taken as a product with device / extent, which is off by a few
// units in the last place at most, so it rounds the same unless it lies next to a half pixel;
// there the division is made.
double ToWholePixel(double offset, double device, double extent, double ratio) {
    const double q = offset * ratio;
    // A NaN or a far-off product fails this test and goes to the division, where WholePixel limits
    // it or passes the NaN on.
    if (q > -1.0e7 && q < 1.0e7) {
        const double whole = static_cast<double>(static_cast<int64_t>(q));
        // The inner fabs makes negative values work too. With offset 5, device 100 and extent 200
        // the product is 2.5, exactly on a half, so the division decides and gives 3. A product of
        // 7.3 is 0.2 away from the half and is rounded at once to 7.
        if (std::fabs(std::fabs(q - whole) - 0.5) > 1.0e-6) return WholePixel(q);
    }
    return WholePixel(offset * device / extent);
}

}  // namespace

QPointF QtCanvas::DeviceMap::operator()(double x, double y) const {
    return {ToWholePixel(x - left, devWidth, width, ratioX),
            ToWholePixel(y - top, devHeight, height, ratioY)};
}

QPointF QtCanvas::devicePoint(double x, double y) const {
    return deviceMap()(x, y);
}

// The result points into points_, which is reused to save allocations; it holds until the next
// call of this method.
const QPointF* QtCanvas::devicePoints(const std::vector<PointD>& points) {
    const DeviceMap& map = deviceMap();
    points_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) points_[i] = map(points[i].x, points[i].y);
    return points_.data();
}

// Empties the records of what the painter was given, so that the next drawing call sets pen,
// brush, mode and hints afresh. It is needed whenever the painter's state was changed without
// going through the prepare methods and was not restored.
void QtCanvas::forgetPainterState() {
    pen_.reset();
    brush_.reset();
    composition_.reset();
    aliased_ = false;
    textPen_.reset();
    textHints_ = false;
}

void QtCanvas::setCompositionMode(QPainter::CompositionMode mode) {
    // composition_ is empty at first and after forgetPainterState(), and an empty optional equals
    // no mode, so the first call gets through to the painter.
    if (composition_ == mode) return;
    painter_->setCompositionMode(mode);
    composition_ = mode;
}

void QtCanvas::prepareAliased() {
    // One flag covers both settings below. Once is enough because no other method here turns shape
    // antialiasing on or changes the background mode.
    if (aliased_) return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBackgroundMode(Qt::TransparentMode);
    aliased_ = true;
}

void QtCanvas::applyRasterMode() {
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // On an engine without raster operations both modes fall back to SourceOver. The not-copy pen
    // is then imitated by inverted colours in preparePen and prepareBrush, while the xor pen draws
    // its plain colour.
    if (rasterOps_) {
        if (state_.drawMode == DrawMode::NotCopyPen) mode = QPainter::RasterOp_NotSource;
        if (state_.drawMode == DrawMode::XorPen) mode = QPainter::RasterOp_SourceXorDestination;
    }
    setCompositionMode(mode);
}

namespace {

Qt::PenStyle PenStyleOf(int drawStyle, int width) {
    Qt::PenStyle style = Qt::SolidLine;
    switch (drawStyle) {
        case DrawStyle::Dash:
            style = Qt::DashLine;
            break;
        case DrawStyle::Dot:
            style = Qt::DotLine;
            break;
        case DrawStyle::DashDot:
            style = Qt::DashDotLine;
            break;
        case DrawStyle::DashDotDot:
            style = Qt::DashDotDotLine;
            break;
        case DrawStyle::Invisible:
            style = Qt::NoPen;
            break;
        default:
            style = Qt::SolidLine;
            break;
    }
    // A pen wider than one pixel draws the dash styles solid.
    if (width > 1 && style != Qt::NoPen) style = Qt::SolidLine;
    return style;
}

}  // namespace

void QtCanvas::preparePen(Color color) {
    // Without raster operations (a printer, a PDF) the not-copy pen draws the inverted colour.
    if (!rasterOps_ && state_.drawMode == DrawMode::NotCopyPen) color = ~color & 0xFFFFFF;
    const int width = std::max(1, state_.drawWidth);
    // The key holds the final colour, width and style, after inversion and widening. Two states
    // that lead to the same pen therefore compare equal and the painter is left alone.
    const PenKey key{RgbOf(color), width, PenStyleOf(state_.drawStyle, width)};
    if (pen_ == key) return;
    QPen pen(QColor::fromRgb(key.color));
    pen.setWidth(width);
    pen.setStyle(key.style);
    // A cosmetic pen keeps its width in device pixels even if the painter carries a
    // transformation.
    pen.setCosmetic(true);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    painter_->setPen(pen);
    pen_ = key;
    // Shapes and text share the painter's one pen. Setting it here makes the text record stale,
    // and drawText clears pen_ for the same reason.
    textPen_.reset();
}

void QtCanvas::prepareBrush(Fill fill, Color solidColor) {
    Color color = fill == Fill::Solid ? solidColor : state_.fillColor;
    if (!rasterOps_ && state_.drawMode == DrawMode::NotCopyPen) color = ~color & 0xFFFFFF;
    BrushKey key{RgbOf(color), Qt::NoBrush};
    if (fill == Fill::None) {
        // Without a brush the colour has no effect; a fixed 0 makes all empty brushes equal, so a
        // change of fill colour does not set the brush again.
        key.color = 0;
    } else if (fill == Fill::Solid || state_.fillStyle == FillStyle::Solid) {
        key.style = Qt::SolidPattern;
    } else {
        // A fill style without a pattern, such as the transparent one, ends as an empty brush with
        // the same neutral key.
        key.style = HatchStyle(state_.fillStyle);
        if (key.style == Qt::NoBrush) key.color = 0;
    }
    if (brush_ == key) return;
    if (key.style == Qt::NoBrush) {
        painter_->setBrush(Qt::NoBrush);
    } else {
        painter_->setBrush(QBrush(QColor::fromRgb(key.color), key.style));
    }
    brush_ = key;
}

uchar* QtCanvas::imageBits() {
    // The image is not shared (checked before every write), so its pixels are the ones the
    // painter draws on; bits() would first ask whether to copy them.
    return const_cast<uchar*>(deviceImage_->constBits());
}

// Writes a single point without the painter. True means the point is dealt with, which includes a
// point outside the image, where there is nothing to draw; false sends the caller on to QPainter.
bool QtCanvas::markPixel(const QPointF& p, Color color) {
    // isDetached() matters because image() hands out the QImage: while someone holds a copy, both
    // share the same pixels, and writing here would change the copy too. QPainter is left to
    // handle that case.
    if (!directPixels_ || state_.drawMode != DrawMode::CopyPen || state_.drawWidth > 1 ||
        PenStyleOf(state_.drawStyle, 1) != Qt::SolidLine || !deviceImage_->isDetached()) {
        return false;
    }
    const double x = p.x(), y = p.y();
    // The range is tested on the doubles, before the casts, so far-off points cannot wrap round
    // into the image and a NaN fails the test.
    if (x >= 0 && y >= 0 && x < deviceImage_->width() && y < deviceImage_->height()) {
        auto* line = reinterpret_cast<QRgb*>(imageBits() + static_cast<qsizetype>(y) *
                                                               deviceImage_->bytesPerLine());
        line[static_cast<int>(x)] = RgbOf(color);
    }
    return true;
}

namespace {

// 16.16 fixed-point quotient, as QPainter's line stepping computes it.
int FixedDiv16(int x, int y) {
    // Up to 0x7fff the product with 65536 still fits an int; larger values take the 64-bit route.
    // The caller must not pass y = 0. Example: 192 / 256 gives 49152, which is 0.75 in 16.16.
    if (std::abs(x) > 0x7fff) return static_cast<int>(static_cast<long long>(x) * (1 << 16) / y);
    return x * (1 << 16) / y;
}

}  // namespace

// Draws a one-pixel solid line straight into the image. False means that nothing was written and
// QPainter has to draw it; that includes lines with an end outside the image, which need clipping.
bool QtCanvas::drawLinePixels(const QPointF& a, const QPointF& b, Color color) {
    if (!directPixels_ || state_.drawMode != DrawMode::CopyPen || state_.drawWidth > 1 ||
        PenStyleOf(state_.drawStyle, 1) != Qt::SolidLine) {
        return false;
    }
    const int w = deviceImage_->width(), h = deviceImage_->height();
    auto onImage = [&](const QPointF& p) {
        return p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h;
    };
    if (!onImage(a) || !onImage(b) || !deviceImage_->isDetached()) return false;
    const QRgb rgb = RgbOf(color);
    uchar* bits = imageBits();
    const qsizetype stride = deviceImage_->bytesPerLine();
    auto put = [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb; };
    // Steps along the longer axis from the end with the smaller coordinate, in 26.6 positions
    // and a 16.16 slope; the pixel of that end is drawn, the pixel of the other end is not.
    int x1 = static_cast<int>(a.x()) * 64, y1 = static_cast<int>(a.y()) * 64;
    int x2 = static_cast<int>(b.x()) * 64, y2 = static_cast<int>(b.y()) * 64;
    // Equal ends must leave here, since both slopes below would divide by zero.
    if (x1 == x2 && y1 == y2) {
        put(x1 >> 6, y1 >> 6);
        return true;
    }
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        // Both coordinates are swapped together, so a line covers the same pixels whichever way it
        // was given, and the end left out is the one with the larger coordinate.
        if (y1 > y2) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        // From (10,20) to (13,24) the differences are 192 and 256, so xinc is 49152, or 0.75 of a
        // column per row.
        const int xinc = FixedDiv16(x2 - x1, y2 - y1);
        int x = x1 * (1 << 10);
        int y = (y1 + 32) >> 6;
        const int ye = (y2 + 32) >> 6;
        // A rising slope starts half a step further on, a falling one exactly at the end. In the
        // example x starts at 10.375, and rows 20 to 23 get columns 10, 11, 11 and 12; (13,24) is
        // left out. The columns stay between the two ends, so put() needs no bounds check as long
        // as both ends are on the image.
        x += ((y * (1 << 6)) + (xinc > 0 ? 32 : 0) - y1) * xinc >> 6;
        for (; y < ye; ++y, x += xinc) put(x >> 16, y);
    } else {
        if (x1 > x2) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        // The same stepping with the axes exchanged; lines at exactly 45 degrees come here too. A
        // level line from (3,5) to (7,5) has yinc 0 and marks columns 3 to 6.
        const int yinc = FixedDiv16(y2 - y1, x2 - x1);
        int y = y1 * (1 << 10);
        int x = (x1 + 32) >> 6;
        const int xe = (x2 + 32) >> 6;
        y += ((x * (1 << 6)) + (yinc > 0 ? 32 : 0) - x1) * yinc >> 6;
        for (; x < xe; ++x, y += yinc) put(x, y >> 16);
    }
    return true;
}

bool QtCanvas::fillUprightRect(const QPointF& a, const QPointF& b, Color pen, Fill fill,
                               Color solidColor) {
    // All refusals come before the first write, so after false the caller can let QPainter draw
    // the whole rectangle.
    if (!directPixels_ || state_.drawMode != DrawMode::CopyPen || state_.drawWidth > 1) {
        return false;
    }
    const Qt::PenStyle style = PenStyleOf(state_.drawStyle, 1);
    if (style != Qt::SolidLine && style != Qt::NoPen) return false;
    // Stays empty for the transparent style and for no fill, and then only the outline is drawn.
    std::optional<QRgb> fillRgb;
    if (fill == Fill::Solid) {
        fillRgb = RgbOf(solidColor);
    } else if (fill == Fill::ByStyle && state_.fillStyle == FillStyle::Solid) {
        fillRgb = RgbOf(state_.fillColor);
    } else if (fill == Fill::ByStyle && state_.fillStyle != FillStyle::Transparent) {
        return false;  // a hatch
    }
    const double l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
    const double t = std::min(a.y(), b.y()), btm = std::max(a.y(), b.y());
    // Written as a negated condition so that NaN corners are refused as well.
    if (!(l >= 0 && t >= 0 && r < deviceImage_->width() && btm < deviceImage_->height())) {
        return false;  // QPainter clips the outline in its own way
    }
    if (!deviceImage_->isDetached()) return false;
    const int x0 = static_cast<int>(l), x1 = static_cast<int>(r);
    const int y0 = static_cast<int>(t), y1 = static_cast<int>(btm);
    if (x0 == x1 && y0 == y1) return true;  // a single point: nothing
    uchar* bits = imageBits();
    const qsizetype stride = deviceImage_->bytesPerLine();
    const std::optional<QRgb> penRgb =
        style == Qt::SolidLine ? std::optional<QRgb>(RgbOf(pen)) : std::nullopt;
    // The fill leaves out the right column and bottom row, the outline includes them. For corners
    // (2,3) and (5,6) the fill covers columns 2 to 4 in rows 3 to 5, and the outline runs along
    // columns 2 and 5 and rows 3 and 6. Without a pen the result is thus 3 by 3 pixels.
    for (int y = y0; y <= y1; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        // Fill before outline: the left column and top row belong to both, and the pen has to win.
        if (fillRgb && y < y1) std::fill(row + x0, row + x1, *fillRgb);
        if (!penRgb) continue;
        if (y == y0 || y == y1) {
            std::fill(row + x0, row + x1 + 1, *penRgb);
        } else {
            row[x0] = *penRgb;
            row[x1] = *penRgb;
        }
    }
    return true;
}

namespace {

// Polygons drawn from remembered pixels: at most this many points, and points at most this
// many pixels apart across and down.
constexpr int kSmallPolygonPoints = 64;
// Each offset goes into the key as one byte, so an extent above 255 would let different shapes
// share a key. The size of the scratch image in learnPolygon follows from this value too.
constexpr int kSmallPolygonExtent = 48;
constexpr std::size_t kSmallPolygonShapes = 8192;
constexpr int kSmallPolygonClearance =
    2;  // pixels from the edges of the image  // shapes remembered before starting afresh

}  // namespace

// Draws a small polygon by replaying runs of pixels. The first time a shape appears, learnPolygon
// lets QPainter draw it and records what it covered; afterwards the same shape is found in
// polygons_ and copied to its new place. False leaves the polygon to QPainter, with nothing drawn
// yet.
bool QtCanvas::drawSmallPolygon(const QPointF* p, int n) {
    if (!directPixels_ || state_.drawMode != DrawMode::CopyPen || state_.drawWidth > 1 || n < 1 ||
        n > kSmallPolygonPoints) {
        return false;
    }
    const Qt::PenStyle style = PenStyleOf(state_.drawStyle, 1);
    if (style != Qt::SolidLine && style != Qt::NoPen) return false;
    const bool filled = state_.fillStyle == FillStyle::Solid;
    // A style that is neither solid nor a hatch goes on as an outline without fill.
    if (!filled && HatchStyle(state_.fillStyle) != Qt::NoBrush) return false;
    const bool outlined = style == Qt::SolidLine;
    double l = p[0].x(), r = p[0].x(), t = p[0].y(), b = p[0].y();
    for (int i = 0; i < n; ++i) {
        // Tested point by point because std::min and std::max can pass over a NaN, and the limits
        // would then look valid.
        if (std::isnan(p[i].x()) || std::isnan(p[i].y())) return false;
        l = std::min(l, p[i].x());
        r = std::max(r, p[i].x());
        t = std::min(t, p[i].y());
        b = std::max(b, p[i].y());
    }
    // QPainter fills polygons next to the edges of the image in its own way: only polygons
    // clear of them.
    if (!(l >= kSmallPolygonClearance && t >= kSmallPolygonClearance &&
          r < deviceImage_->width() - kSmallPolygonClearance &&
          b < deviceImage_->height() - kSmallPolygonClearance)) {
        return false;
    }
    if (r - l > kSmallPolygonExtent || b - t > kSmallPolygonExtent) return false;
    if (!deviceImage_->isDetached()) return false;
    const int ox = static_cast<int>(l), oy = static_cast<int>(t);

    // The key is the flags followed by the points relative to the top left corner. A filled and
    // outlined triangle (10,20), (14,20), (12,23) gives the bytes 3, 0, 0, 4, 0, 2, 3, the same as
    // anywhere else on the image. Colours are left out, since they are chosen when the runs are
    // drawn. Whatever else changes the covered pixels must become part of the key.
    polygonKey_.clear();
    polygonKey_.push_back(static_cast<char>((filled ? 1 : 0) | (outlined ? 2 : 0)));
    for (int i = 0; i < n; ++i) {
        polygonKey_.push_back(static_cast<char>(static_cast<int>(p[i].x()) - ox));
        polygonKey_.push_back(static_cast<char>(static_cast<int>(p[i].y()) - oy));
    }
    auto it = polygons_.find(std::string_view(polygonKey_));
    if (it == polygons_.end()) {
        // Emptying the table invalidates iterators into it, which does no harm here: the one from
        // find() is replaced by the result of emplace().
        if (polygons_.size() >= kSmallPolygonShapes) polygons_.clear();
        it = polygons_.emplace(polygonKey_, learnPolygon(p, n, ox, oy, filled, outlined)).first;
    }
    const PolygonPixels& shape = it->second;
    // Shapes that could not be learnt are kept in the table too, so QPainter draws them each time
    // without another attempt at learning.
    if (!shape.usable) return false;
    const QRgb penRgb = RgbOf(state_.foreColor);
    const QRgb fillRgb = RgbOf(state_.fillColor);
    uchar* bits = imageBits();
    const qsizetype stride = deviceImage_->bytesPerLine();
    for (const PolygonRun& run : shape.runs) {
        // The row pointer already includes ox, so the run's columns are relative to the shape; x1
        // is one past the last pixel.
        auto* row = reinterpret_cast<QRgb*>(bits + (oy + run.y) * stride) + ox;
        std::fill(row + run.x0, row + run.x1, run.pen ? penRgb : fillRgb);
    }
    return true;
}

QtCanvas::PolygonPixels QtCanvas::learnPolygon(const QPointF* p, int n, int ox, int oy, bool filled,
                                               bool outlined) {
    // QPainter draws the shape on a scratch image with a margin around it, outline and fill in
    // colours of their own; what it covered is the shape's pixels.
    constexpr int kMargin = 4;
    // 48 + 1 + 2 * 4 = 57 pixels: a shape 48 across covers up to 49 columns, with a margin on both
    // sides.
    constexpr int kSize = kSmallPolygonExtent + 1 + 2 * kMargin;
    constexpr QRgb kNone = 0xFF000000u, kPen = 0xFFFF0000u, kFill = 0xFF00FF00u;
    if (!polygonScratch_) {
        polygonScratch_ = std::make_unique<QImage>(kSize, kSize, QImage::Format_RGB32);
    }
    QImage& scratch = *polygonScratch_;
    // The scratch image is reused, so the previous shape has to be wiped out first.
    scratch.fill(kNone);
    {
        // The block ends this painter before the pixels are read. Its pen and brush settings must
        // match those of preparePen and prepareBrush for width 1, or remembered polygons would
        // differ from painted ones.
        QPainter sp(&scratch);
        sp.setRenderHint(QPainter::Antialiasing, false);
        sp.setBackgroundMode(Qt::TransparentMode);
        QPen pen(QColor::fromRgb(kPen));
        pen.setWidth(1);
        pen.setStyle(outlined ? Qt::SolidLine : Qt::NoPen);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        sp.setPen(pen);
        if (filled) {
            sp.setBrush(QBrush(QColor::fromRgb(kFill), Qt::SolidPattern));
        } else {
            sp.setBrush(Qt::NoBrush);
        }
        std::vector<QPointF> q(static_cast<std::size_t>(n));
        // Moves the shape's corner (ox, oy) to (4, 4), inside the margin.
        for (int i = 0; i < n; ++i) q[i] = p[i] - QPointF(ox - kMargin, oy - kMargin);
        sp.drawPolygon(q.data(), n, Qt::OddEvenFill);
    }
    PolygonPixels shape;
    for (int y = 0; y < kSize; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < kSize;) {
            // The top byte of an RGB32 pixel carries no meaning, so it is set before comparing
            // with the opaque colours.
            const QRgb c = row[x] | 0xFF000000u;
            if (c == kNone) {
                ++x;
                continue;
            }
            int e = x + 1;
            while (e < kSize && (row[e] | 0xFF000000u) == c) ++e;
            const int rx = x - kMargin, ry = y - kMargin;
            // Pixels in the margin, or of a colour other than the two used, mean that the shape
            // cannot be replayed faithfully, so it is marked unusable. A run in columns 4 to 8 has
            // e = 9 and is stored as 0 to 5.
            if (rx < 0 || ry < 0 || e - kMargin > kSmallPolygonExtent + 1 ||
                ry > kSmallPolygonExtent || (c != kPen && c != kFill)) {
                shape.usable = false;
                shape.runs.clear();
                return shape;
            }
            shape.runs.push_back({static_cast<int16_t>(ry), static_cast<int16_t>(rx),
                                  static_cast<int16_t>(e - kMargin), c == kPen});
            x = e;
        }
    }
    return shape;
}

// Only the colour is noted here. A second clear before any drawing replaces the first, so the
// surface is filled once.
void QtCanvas::clear() {
    if (!painter_->isActive()) return;
    pendingClear_ = state_.backColor;
}

// A new method that draws or reads pixels must call this first, or the pending clear would later
// wipe out its work or be missing from what it reads.
void QtCanvas::flushClear() {
    if (!pendingClear_) return;
    const Color color = *pendingClear_;
    pendingClear_.reset();
    // Source mode replaces the pixels outright, whatever raster mode the last shape left set.
    setCompositionMode(QPainter::CompositionMode_Source);
    painter_->fillRect(QRect(0, 0, width_, height_), ToQColor(color));
    setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::drawLine(double x1, double y1, double x2, double y2, Color color) {
    flushClear();
    if (!painter_->isActive()) return;
    const DeviceMap& map = deviceMap();
    const QPointF a = map(x1, y1);
    const QPointF b = map(x2, y2);
    // The ends are compared after rounding, so a line shorter than a pixel can become a point. It
    // needs this case of its own because drawLinePixels leaves out the far end.
    if (a == b && markPixel(a, color)) return;
    if (drawLinePixels(a, b, color)) return;
    prepareAliased();
    applyRasterMode();
    preparePen(color);
    if (a == b) {
        painter_->drawPoint(a);
    } else {
        painter_->drawLine(a, b);
    }
}

void QtCanvas::drawRect(double x1, double y1, double x2, double y2, Color color, bool solidFill) {
    flushClear();
    if (!painter_->isActive()) return;
    const DeviceMap& map = deviceMap();
    QPointF a = map(x1, y1);
    QPointF b = map(x2, y2);
    // With solidFill the interior takes the outline colour and the current fill style and fill
    // colour are ignored.
    const Fill fill = solidFill ? Fill::Solid : Fill::ByStyle;
    if (fillUprightRect(a, b, color, fill, color)) return;
    prepareAliased();
    applyRasterMode();
    preparePen(color);
    prepareBrush(fill, color);
    // The corners may come in any order, also through a scale that runs backwards; the rectangle
    // is put in order so that its width and height are not negative.
    QRectF r(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
             QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    painter_->drawRect(r);
}

void QtCanvas::drawEllipse(double cx, double cy, double rx, double ry, Color color) {
    flushClear();
    if (!painter_->isActive()) return;
    const DeviceMap& map = deviceMap();
    const QPointF c = map(cx, cy);
    // As scaleX and scaleY convert.
    double rxp = std::min(1.0e7, std::abs(rx * map.pixelX / map.userX));
    // The radii depend on the units per inch, not on the scale's extent, and are not rounded. With
    // 96 pixels and 1440 user units to the inch, a radius of 150 becomes 10 pixels. A negative
    // radius counts as positive.
    double ryp = std::min(1.0e7, std::abs(ry * map.pixelY / map.userY));
    // An ellipse smaller than a pixel is the pixel under its centre (far cheaper to draw).
    const bool point = rxp < 0.5 && ryp < 0.5;
    // When the pen or the image rules out a direct write, the point is drawn by the painter below.
    if (point && markPixel(c, color)) return;
    prepareAliased();
    applyRasterMode();
    preparePen(color);
    if (point) {
        painter_->drawPoint(c);
        return;
    }
    prepareBrush(Fill::ByStyle, color);
    painter_->drawEllipse(c, rxp, ryp);
}

void QtCanvas::drawPolyline(const std::vector<PointD>& points) {
    flushClear();
    if (!painter_->isActive() || points.size() < 2) return;
    prepareAliased();
    applyRasterMode();
    preparePen(state_.foreColor);
    painter_->drawPolyline(devicePoints(points), static_cast<int>(points.size()));
}

void QtCanvas::drawPolygon(const std::vector<PointD>& points) {
    flushClear();
    if (!painter_->isActive() || points.empty()) return;
    // The rectangle test looks at the rounded pixels and accepts both directions round the
    // corners; points 0 and 2 are opposite in either case. The pointer stays good through both
    // shortcuts, as neither of them touches points_.
    const QPointF* p = devicePoints(points);
    // An upright rectangle.
    if (points.size() == 4 &&
        ((p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y() &&
          p[3].x() == p[0].x()) ||
         (p[0].x() == p[1].x() && p[1].y() == p[2].y() && p[2].x() == p[3].x() &&
          p[3].y() == p[0].y())) &&
        fillUprightRect(p[0], p[2], state_.foreColor, Fill::ByStyle, 0)) {
        return;
    }
    // Comes after the rectangle test, which needs no lookup and has no limit on size.
    if (drawSmallPolygon(p, static_cast<int>(points.size()))) return;
    prepareAliased();
    applyRasterMode();
    preparePen(state_.foreColor);
    prepareBrush(Fill::ByStyle, state_.foreColor);
    painter_->drawPolygon(p, static_cast<int>(points.size()), Qt::OddEvenFill);
}

QFont QtCanvas::currentFont() const {
    return fontData().font;
}

// The font cache measures in pixels; the result is converted to user units, as is the height
// below.
double QtCanvas::textWidth(std::string_view text) const {
    return scaleX(FontCache::blockWidthPx(fontData(), text, state_.fontName), ScaleUnit::Pixel,
                  ScaleUnit::User);
}

double QtCanvas::textHeight(std::string_view text) const {
    return scaleY(FontCache::blockHeightPx(fontData(), text), ScaleUnit::Pixel, ScaleUnit::User);
}
void QtCanvas::drawText(double x, double y, std::string_view text, double angleDegrees) {
    flushClear();
    if (!painter_->isActive()) return;
    FontData& f = fontData();
    const QFont& font = f.font;
    const double lineHeight = f.height;
    const double ascent = f.ascent;
    const bool vertical = IsVerticalFaceName(state_.fontName);

    const PointD d = toDevice(x, y);
    // Anything turned, vertical, on several lines or with a filled background takes the longer way
    // below.
    if (angleDegrees == 0 && !vertical && state_.fontTransparent && OneLine(text)) {
        // Upright text on one line with nothing behind it: only its glyphs, drawn at the
        // whole pixel where drawText would put them, without turning or moving the painter.
        // Glyphs are filled with the pen's colour, whatever its width or style.
        const TextLine& shaped = FontCache::shaped(f, text);
        if (shaped.runs.isEmpty()) return;
        setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!textHints_) {
            painter_->setRenderHint(QPainter::TextAntialiasing, true);
            textHints_ = true;
        }
        const QRgb rgb = RgbOf(state_.foreColor);
        if (textPen_ != rgb) {
            painter_->setPen(QColor::fromRgb(rgb));
            // The painter now has the text pen, so the next shape must set its own again.
            pen_.reset();
            textPen_ = rgb;
        }
        // The runs carry their own baseline, so it is subtracted and the font's ascent put in its
        // place. With y rounded to 100, ascent 15 and baseline 14 the origin is at 101.
        const QPointF origin(std::round(d.x), std::round(d.y) + ascent - shaped.baseline);
        for (const QGlyphRun& run : shaped.runs) painter_->drawGlyphRun(origin, run);
        return;
    }

    // The painter's state is restored afterwards, so what the surface remembers stays true.
    painter_->save();
    // Set on the painter directly and not through setCompositionMode(): restore() undoes it, and
    // composition_ would then name a mode that is no longer set.
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    // From here on the text's top left corner is the origin, and turning happens about that point.
    painter_->translate(std::round(d.x), std::round(d.y));
    painter_->rotate(-angleDegrees);  // counter-clockwise as seen
    painter_->setFont(font);
    painter_->setPen(ToQColor(state_.foreColor));

    double top = 0;
    for (auto line : SplitTextLines(text)) {
        // An opaque background is filled line by line, as wide as that line, before its glyphs are
        // drawn over it.
        if (!state_.fontTransparent) {
            painter_->fillRect(QRectF(0, top, lineWidthPx(f, line), lineHeight),
                               ToQColor(state_.backColor));
        }
        if (!vertical) {
            // The baseline one ascent below the top of the line, as QPainter::drawText puts it.
            const TextLine& shaped = FontCache::shaped(f, line);
            for (const QGlyphRun& run : shaped.runs) {
                painter_->drawGlyphRun(QPointF(0, top + ascent - shaped.baseline), run);
            }
        } else {
            QFontMetricsF fm(font);
            double pos = 0;
            for (auto ch : SplitUtf8Chars(line)) {
                QString s = ToQString(ch);
                if (IsFullWidthChar(FirstCodePoint(ch))) {
                    // A full-width character turned a quarter counter-clockwise in its cell.
                    double advance = fm.horizontalAdvance(s);
                    painter_->save();
                    // Moves to the middle of a square cell one line height wide, so that the
                    // character turns about its own centre.
                    painter_->translate(pos + lineHeight / 2, top + lineHeight / 2);
                    painter_->rotate(-90);
                    // With line height 20, ascent 15 and advance 18 the text starts at (-9, 5),
                    // which centres it on the cell.
                    painter_->drawText(QPointF(-advance / 2, -lineHeight / 2 + ascent), s);
                    painter_->restore();
                    pos += lineHeight;
                } else {
                    painter_->drawText(QPointF(pos, top + ascent), s);
                    pos += fm.horizontalAdvance(s);
                }
            }
        }
        top += lineHeight;
    }
    painter_->restore();
}

void QtCanvas::drawImage(const Image& image, double x, double y, double w, double h) {
    flushClear();
    if (!painter_->isActive() || image.empty()) return;
    // The QImage below reads width * height pixels from this memory, so a buffer of another size
    // is refused.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) return;
    // Wraps the caller's pixels without copying them; image must stay alive while source is in
    // use, which holds within this call.
    QImage source(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                  image.width * 4, QImage::Format_ARGB32);
    PointD a = toDevice(x, y);
    PointD b = toDevice(x + w, y + h);
    // A negative width or height, or a scale that runs backwards, swaps the edges. The target is
    // put in order and the picture mirrored to match.
    bool mirrorH = b.x < a.x;
    bool mirrorV = b.y < a.y;
    QRectF target(QPointF(std::min(a.x, b.x), std::min(a.y, b.y)),
                  QPointF(std::max(a.x, b.x), std::max(a.y, b.y)));
    if (target.width() < 0.5 || target.height() < 0.5) return;
    setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (mirrorH || mirrorV) {
        painter_->drawImage(target, source.mirrored(mirrorH, mirrorV));
    } else {
        painter_->drawImage(target, source);
    }
}

void QtCanvas::setPixel(double x, double y, Color color) {
    flushClear();
    if (!painter_->isActive()) return;
    PointD d = toDevice(x, y);
    setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Rounds down to the pixel that contains the point, as pixel() does, so a colour set here is
    // read back at the same coordinates. The draw mode is not applied.
    painter_->fillRect(QRectF(std::floor(d.x), std::floor(d.y), 1, 1), ToQColor(color));
}

Color QtCanvas::pixel(double x, double y) const {
    const_cast<QtCanvas*>(this)->flushClear();
    const QImage* img = image();
    // -1 means that there is no colour to read: the device is not an image, or the point lies
    // outside it.
    if (!img) return -1;
    PointD d = toDevice(x, y);
    double fx = std::floor(d.x);
    double fy = std::floor(d.y);
    if (fx < 0 || fy < 0 || fx >= img->width() || fy >= img->height()) return -1;
    return FromQRgb(img->pixel(static_cast<int>(fx), static_cast<int>(fy)));
}

Image QtCanvas::toImage() const {
    const_cast<QtCanvas*>(this)->flushClear();
    const QImage* img = image();
    if (!img) return {};
    QImage rgb = img->convertToFormat(QImage::Format_RGB32);
    Image out(rgb.width(), rgb.height());
    for (int yy = 0; yy < rgb.height(); ++yy) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(yy));
        // RGB32 leaves the top byte undefined, while Image pixels are read as ARGB in drawImage;
        // without full alpha the copy could turn out transparent there.
        for (int xx = 0; xx < rgb.width(); ++xx) out.at(xx, yy) = line[xx] | 0xFF000000u;
    }
    return out;
}

}  // namespace plenova::platform
