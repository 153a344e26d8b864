/*
 * Turns drawing calls into PDF page content in device pixels and writes the document through a
 * PdfFile. Drawing appends operators to one buffer, which endPage writes out as a page; the
 * colours, pen and fill last written are remembered so that unchanged settings are not repeated.
 * Pictures go into the file when first drawn, while fonts and hatches just get object numbers then
 * and are written by finish, once it is known which glyphs and styles were used. The pages share
 * one resource object. After finish or abort the file is gone and drawing calls do nothing.
 */
#include "platform/qt/pdf_canvas.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/font_map.h"
#include "platform/utf8_chars.h"

namespace plenova::platform {

namespace {

// Face outlines are loaded at this pixel size, and the /FontMatrix of 0.001 in writeFonts is its
// inverse; the two must change together.
constexpr double kGlyphUnits = 1000;  // glyph space units per em
constexpr double kPi = 3.14159265358979323846;
// The pen of the Qt surface covers the pixel to the right of and below a whole device point
// (its middle is half a pixel off the point); outlines are moved by as much.
constexpr double kPenShift = 0.5;

// Device coordinates are whole pixels, as the Qt surface draws them; far-off points are kept
// in range.
double WholePixel(double v) {
    // The negated comparison is also true for NaN, which becomes 0.
    if (!(v > -1.0e7)) return std::isnan(v) ? 0 : -1.0e7;
    if (!(v < 1.0e7)) return 1.0e7;
    // The cast drops the fraction, and the two tests then round halves away from zero: 2.5 gives
    // 2, then 3; -2.5 gives -2, then -3; 2.4 stays 2.
    const auto whole = static_cast<double>(static_cast<int64_t>(v));  // towards zero
    if (v - whole >= 0.5) return whole + 1;
    if (whole - v >= 0.5) return whole - 1;
    return whole;
}

// The dash pattern of a one-pixel pen of each style, in pixels (the Qt surface's patterns).
std::string_view DashArray(int drawStyle) {
    switch (drawStyle) {
        case DrawStyle::Dash:
            return "[4 2] 0 d\n";
        case DrawStyle::Dot:
            return "[1 2] 0 d\n";
        case DrawStyle::DashDot:
            return "[4 2 1 2] 0 d\n";
        case DrawStyle::DashDotDot:
            return "[4 2 1 2 1 2] 0 d\n";
        default:
            return "[] 0 d\n";
    }
}

// Makes the key under which drawImage keeps a picture. The size is mixed in because a 2 by 3 and a
// 3 by 2 picture can hold the same pixels.
uint64_t PictureHash(const Image& image) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<uint64_t>(image.width));
    mix(static_cast<uint64_t>(image.height));
    for (uint32_t p : image.pixels) mix(p);
    return h;
}

// The bytes of a zlib stream (what FlateDecode reads): qCompress less its length prefix.
QByteArray Deflate(const QByteArray& data) {
    QByteArray z = qCompress(data, 6);
    return z.size() >= 4 ? z.mid(4) : QByteArray();
}

void AppendHexByte(std::string& out, int v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.push_back(kHex[(v >> 4) & 0xF]);
    out.push_back(kHex[v & 0xF]);
}

// The weight class a font file gives its face (400 regular, 700 bold), or 0 when unknown.
int FaceWeightClass(const QRawFont& raw) {
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() < 6) return 0;
    // The weight is a big-endian 16-bit number at offset 4: bytes 0x02 0xBC give 2 * 256 + 188 =
    // 700. Without the unsigned casts a byte above 0x7F could turn negative.
    return (static_cast<unsigned char>(os2[4]) << 8) | static_cast<unsigned char>(os2[5]);
}

}  // namespace

// ---- The file ----

PdfCanvas::PdfCanvas(const std::string& path, const PdfPageSetup& setup) : setup_(setup) {
    setup_.widthPx = std::max(1, setup_.widthPx);
    setup_.heightPx = std::max(1, setup_.heightPx);
    // startPage divides by the resolution, so it must be positive before that call; the negated
    // test replaces NaN as well.
    if (!(setup_.dpi > 0)) setup_.dpi = 1200;
    file_ = std::make_unique<PdfFile>(path);
    // These numbers are taken before anything is drawn because page dictionaries refer to the page
    // tree and the shared resources long before finish writes them.
    catalog_ = file_->reserve();
    pagesObj_ = file_->reserve();
    resources_ = file_->reserve();
    info_ = file_->reserve();
    startPage();
}

PdfCanvas::~PdfCanvas() = default;

bool PdfCanvas::newPage() {
    if (!file_) return false;
    endPage();
    startPage();
    return file_->ok();
}

void PdfCanvas::abort() {
    file_.reset();  // the temporary file goes with it
    open_ = false;
}

// Writes what the pages share and closes the file. The last page must be ended first: that adds it
// to pages_, and no further glyphs or hatches can come into use, so fonts and resources are
// complete. A second call finds no file_ and returns false.
bool PdfCanvas::finish() {
    if (!file_) return false;
    endPage();
    writeFonts();
    writeResources();
    std::string kids = "/Type/Pages/Kids[";
    for (int p : pages_) {
        AppendPdfInt(kids, p);
        kids += " 0 R ";
    }
    kids += "]/Count ";
    AppendPdfInt(kids, static_cast<int64_t>(pages_.size()));
    file_->writeObject(pagesObj_, kids);
    std::string catalog = "/Type/Catalog/Pages ";
    AppendPdfInt(catalog, pagesObj_);
    catalog += " 0 R";
    file_->writeObject(catalog_, catalog);
    std::string info = "/Producer ";
    info += PdfTextString("Plenova");
    if (!setup_.title.empty()) {
        info += "/Title ";
        info += PdfTextString(setup_.title);
    }
    file_->writeObject(info_, info);
    const bool done = file_->finish(catalog_, info_);
    file_.reset();
    return done;
}

// Opens a page with an empty buffer. A PDF page begins with the default graphics state, so the
// remembered colours, width and dash go back to -1, meaning nothing written yet, and their first
// use writes them anew.
void PdfCanvas::startPage() {
    open_ = true;
    content_.clear();
    stroke_ = fill_ = -1;
    lineWidth_ = dash_ = -1;
    fillIsPattern_ = false;
    // Device pixels with Y down, from the printable area's upper-left corner, clipped to it.
    const double k = 72.0 / setup_.dpi;
    content_ += "q\n";
    // The matrix is k 0 0 -k left top. At 1200 dpi k is 72 / 1200 = 0.06, so device pixel (100,
    // 200) lands 6 pt right of and 12 pt below the printable area's upper-left corner.
    num(k);
    content_ += " 0 0 ";
    num(-k);
    content_.push_back(' ');
    nums(setup_.paintLeftPt, setup_.pageHeightPt - setup_.paintTopPt);
    content_ += "cm\n0 0 ";
    nums(setup_.widthPx, setup_.heightPx);
    content_ += "re W n\n";
}

// Writes the buffered content as a stream with a page dictionary that refers to it, and records
// the page for finish. The check on open_ makes a repeated call do nothing. "Q" pairs with the "q"
// of startPage.
void PdfCanvas::endPage() {
    if (!open_ || !file_) return;
    open_ = false;
    content_ += "Q\n";
    const int contents = file_->reserve();
    file_->writeStream(contents, "", content_);
    const int page = file_->reserve();
    std::string dict = "/Type /Page /Parent ";
    AppendPdfInt(dict, pagesObj_);
    dict += " 0 R/MediaBox[0 0 ";
    AppendPdfNumber(dict, setup_.pageWidthPt);
    dict.push_back(' ');
    AppendPdfNumber(dict, setup_.pageHeightPt);
    dict += "]/Resources ";
    AppendPdfInt(dict, resources_);
    dict += " 0 R/Contents ";
    AppendPdfInt(dict, contents);
    dict += " 0 R";
    file_->writeObject(page, dict);
    pages_.push_back(page);
    content_.clear();
}

// ---- Coordinates, colours and the pen ----

double PdfCanvas::px(double v) const {
    return WholePixel(v);
}

void PdfCanvas::devicePoint(double x, double y, double& dx, double& dy) const {
    const PointD d = toDevice(x, y);
    dx = px(d.x);
    dy = px(d.y);
}

Color PdfCanvas::penColor(Color c) const {
    // Without raster operations the not-copy pen draws the inverted colour (as on the printer).
    if (state_.drawMode == DrawMode::NotCopyPen) return ~c & 0xFFFFFF;
    return c & 0xFFFFFF;
}

// Color holds red in the low byte: 0x0000FF gives 1 0 0. In grayscale the weights 11, 16 and 5 add
// up to 32, so the same red gives 11 / 32 = 0.344 after rounding. Upper-case operators set the
// stroke colour, lower-case ones the fill.
void PdfCanvas::appendColor(Color c, bool stroke) {
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    if (setup_.grayscale) {
        num(std::round((r * 11 + g * 16 + b * 5) / 32.0 / 255.0 * 1000) / 1000);
        content_ += stroke ? " G\n" : " g\n";
        return;
    }
    num(std::round(r / 255.0 * 1000) / 1000);
    content_.push_back(' ');
    num(std::round(g / 255.0 * 1000) / 1000);
    content_.push_back(' ');
    num(std::round(b / 255.0 * 1000) / 1000);
    content_ += stroke ? " RG\n" : " rg\n";
}

void PdfCanvas::setStroke(Color c) {
    if (stroke_ == c) return;
    appendColor(c, true);
    stroke_ = c;
}

void PdfCanvas::setFill(Color c) {
    // A hatch replaces the page's current fill without touching fill_, so while fillIsPattern_ is
    // set an equal fill_ proves nothing and the colour is written again.
    if (fill_ == c && !fillIsPattern_) return;
    appendColor(c, false);
    fill_ = c;
    fillIsPattern_ = false;
}

// Brings the page's pen into line with state_, or returns false and writes nothing when the pen is
// invisible. Callers run it before the first path operator, because PDF allows no width, dash or
// colour operator between the start of a path and its painting.
bool PdfCanvas::preparePen(Color c) {
    if (state_.drawStyle == DrawStyle::Invisible) return false;
    const int width = std::max(1, state_.drawWidth);
    // A pen wider than one pixel draws the dash styles solid, with round ends and joins.
    const int dash = width > 1 ? DrawStyle::Solid : state_.drawStyle;
    if (width != lineWidth_) {
        // Caps and joins change when the pen crosses between one pixel and wider, or with a page's
        // first pen: 1 to 3 writes round ends and "3 w", 3 to 5 just "5 w".
        if (lineWidth_ < 0 || (width > 1) != (lineWidth_ > 1)) {
            content_ += width > 1 ? "1 J 1 j\n" : "0 J 0 j\n";
        }
        AppendPdfInt(content_, width);
        content_ += " w\n";
        lineWidth_ = width;
    }
    const int dashKey = dash == DrawStyle::InsideSolid ? DrawStyle::Solid : dash;
    if (dashKey != dash_) {
        content_ += DashArray(dashKey);
        dash_ = dashKey;
    }
    setStroke(penColor(c));
    return true;
}

// Sets up the inside of a shape and returns 0 for no fill, 1 for a solid colour, 2 for a hatch.
// With solid set, solidColor wins over the fill style in state_. Like preparePen, it must run
// before the path begins.
int PdfCanvas::prepareFill(bool solid, Color solidColor) {
    if (solid || state_.fillStyle == FillStyle::Solid) {
        setFill(penColor(solid ? solidColor : state_.fillColor));
        return 1;
    }
    const int pattern = hatchPattern(state_.fillStyle);
    if (pattern == 0) return 0;
    // The hatch has no colour of its own: the components come first, one in grayscale and three
    // otherwise, then the pattern name. Their number must agree with the /PCS colour space in
    // writeResources.
    content_ += "/PCS cs ";
    const Color c = penColor(state_.fillColor);
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    if (setup_.grayscale) {
        num(std::round((r * 11 + g * 16 + b * 5) / 32.0 / 255.0 * 1000) / 1000);
    } else {
        num(std::round(r / 255.0 * 1000) / 1000);
        content_.push_back(' ');
        num(std::round(g / 255.0 * 1000) / 1000);
        content_.push_back(' ');
        num(std::round(b / 255.0 * 1000) / 1000);
    }
    content_ += " /H";
    AppendPdfInt(content_, state_.fillStyle);
    content_ += " scn\n";
    fillIsPattern_ = true;
    return 2;
}

// Returns the object number of a hatch, or 0 for a style that is no hatch. The number is reserved
// on first use and kept for the whole document; writeResources writes the cells of the styles that
// have one.
int PdfCanvas::hatchPattern(int fillStyle) {
    if (fillStyle < FillStyle::HorizontalLine || fillStyle > FillStyle::DiagonalCross) return 0;
    int& object = hatches_[fillStyle];
    if (object == 0 && file_) object = file_->reserve();
    patternSpace_ = true;
    return object;
}

// Ends the path with the operator for the wanted mix. "B" fills before it strokes, so the outline
// lies on top of the fill; the starred forms use the even-odd rule, which leaves the doubly
// enclosed parts of a self-crossing polygon empty.
void PdfCanvas::paintPath(bool stroke, int fill, bool evenOdd) {
    if (fill != 0 && stroke) {
        content_ += evenOdd ? "B*\n" : "B\n";
    } else if (fill != 0) {
        content_ += evenOdd ? "f*\n" : "f\n";
    } else if (stroke) {
        content_ += "S\n";
    } else {
        content_ += "n\n";
    }
}

// ---- Drawing ----

void PdfCanvas::clear() {
    if (!open_) return;
    setFill(state_.backColor & 0xFFFFFF);
    content_ += "0 0 ";
    nums(setup_.widthPx, setup_.heightPx);
    content_ += "re f\n";
}

void PdfCanvas::drawLine(double x1, double y1, double x2, double y2, Color color) {
    if (!open_) return;
    double ax, ay, bx, by;
    devicePoint(x1, y1, ax, ay);
    devicePoint(x2, y2, bx, by);
    // A line without length drawn with flat ends paints nothing in PDF, so two ends on the same
    // pixel become a filled dot.
    if (ax == bx && ay == by) {
        drawDot(ax, ay, color);  // a point: the pixel under it
        return;
    }
    if (!preparePen(color)) return;
    nums(ax + kPenShift, ay + kPenShift);
    content_ += "m ";
    nums(bx + kPenShift, by + kPenShift);
    content_ += "l S\n";
}

void PdfCanvas::drawRect(double x1, double y1, double x2, double y2, Color color, bool solidFill) {
    if (!open_) return;
    double ax, ay, bx, by;
    devicePoint(x1, y1, ax, ay);
    devicePoint(x2, y2, bx, by);
    // The corners may come in either order: (10, 10) and (4, 2) give a box 6 wide and 8 high at
    // (4, 2), written as 4.5 2.5 6 8 with a pen. Without a pen the half-pixel shift is left out
    // and the fill starts on the pixel edge.
    const double l = std::min(ax, bx), t = std::min(ay, by);
    const int fill = prepareFill(solidFill, color);
    const bool stroke = preparePen(color);
    if (!stroke && fill == 0) return;
    const double shift = stroke ? kPenShift : 0;
    nums(l + shift, t + shift);
    nums(std::max(ax, bx) - l, std::max(ay, by) - t);
    content_ += "re ";
    paintPath(stroke, fill, false);
}

void PdfCanvas::drawEllipse(double cx, double cy, double rx, double ry, Color color) {
    if (!open_) return;
    double x, y;
    devicePoint(cx, cy, x, y);
    const double rxp = std::min(1.0e7, std::abs(scaleX(rx, ScaleUnit::User, ScaleUnit::Pixel)));
    const double ryp = std::min(1.0e7, std::abs(scaleY(ry, ScaleUnit::User, ScaleUnit::Pixel)));
    if (!std::isfinite(rxp) || !std::isfinite(ryp)) return;
    if (rxp < 0.5 && ryp < 0.5) {
        // Smaller than a pixel: the pixel under its centre.
        if (state_.drawStyle == DrawStyle::Invisible) return;
        setFill(penColor(color));
        nums(x, y);
        content_ += "1 1 re f\n";
        return;
    }
    const int fill = prepareFill(false, color);
    const bool stroke = preparePen(color);
    if (!stroke && fill == 0) return;
    if (stroke) {
        x += kPenShift;
        y += kPenShift;
    }
    // Four cubic arcs, one per quadrant.
    constexpr double k = 0.5522847498307936;
    // The factor makes a cubic curve follow a quarter circle closely: a radius of 100 puts the
    // control points 55.2 from the axis. The path starts at the right and, with Y down, runs
    // through bottom, left and top; "c" takes two control points and an end point.
    const double ox = rxp * k, oy = ryp * k;
    nums(x + rxp, y);
    content_ += "m ";
    nums(x + rxp, y + oy);
    nums(x + ox, y + ryp);
    nums(x, y + ryp);
    content_ += "c ";
    nums(x - ox, y + ryp);
    nums(x - rxp, y + oy);
    nums(x - rxp, y);
    content_ += "c ";
    nums(x - rxp, y - oy);
    nums(x - ox, y - ryp);
    nums(x, y - ryp);
    content_ += "c ";
    nums(x + ox, y - ryp);
    nums(x + rxp, y - oy);
    nums(x + rxp, y);
    content_ += "c h ";
    paintPath(stroke, fill, false);
}

// Returns the snapped points in path_, which the next call overwrites, so a caller must finish
// with the result before asking again. A single point in it means that the whole figure fell on
// one pixel.
const std::vector<PointD>& PdfCanvas::devicePath(const std::vector<PointD>& points) {
    // Points that fall on the pixel before them add nothing to the path.
    path_.clear();
    for (const PointD& p : points) {
        PointD d;
        devicePoint(p.x, p.y, d.x, d.y);
        if (path_.empty() || !(path_.back() == d)) path_.push_back(d);
    }
    return path_;
}

// Takes device pixels that have been snapped already, not user coordinates. The square has the
// pen's width and is centred as far as whole pixels allow: width 3 reaches 1 pixel to either side,
// width 4 reaches 1 before and 2 after.
void PdfCanvas::drawDot(double x, double y, Color color) {
    if (state_.drawStyle == DrawStyle::Invisible) return;
    const double w = std::max(1, state_.drawWidth);
    setFill(penColor(color));
    nums(x - std::floor((w - 1) / 2), y - std::floor((w - 1) / 2));
    nums(w, w);
    content_ += "re f\n";
}

void PdfCanvas::drawPolyline(const std::vector<PointD>& points) {
    if (!open_ || points.size() < 2) return;
    const std::vector<PointD>& path = devicePath(points);
    if (path.size() == 1) {
        drawDot(path[0].x, path[0].y, state_.foreColor);
        return;
    }
    if (!preparePen(state_.foreColor)) return;
    for (std::size_t i = 0; i < path.size(); ++i) {
        nums(path[i].x + kPenShift, path[i].y + kPenShift);
        content_ += i == 0 ? "m " : "l ";
    }
    content_ += "S\n";
}

void PdfCanvas::drawPolygon(const std::vector<PointD>& points) {
    if (!open_ || points.empty()) return;
    const std::vector<PointD>& path = devicePath(points);
    if (path.size() == 1) {
        drawDot(path[0].x, path[0].y, state_.foreColor);
        return;
    }
    const int fill = prepareFill(false, state_.foreColor);
    const bool stroke = preparePen(state_.foreColor);
    if (!stroke && fill == 0) return;
    const double shift = stroke ? kPenShift : 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        nums(path[i].x + shift, path[i].y + shift);
        content_ += i == 0 ? "m " : "l ";
    }
    content_ += "h ";
    paintPath(stroke, fill, true);
}

void PdfCanvas::setPixel(double x, double y, Color color) {
    if (!open_) return;
    const PointD d = toDevice(x, y);
    setFill(color & 0xFFFFFF);
    // Rounding down picks the pixel that contains the point: (3.7, 2.2) fills pixel (3, 2), where
    // px would give 4. The colour bypasses penColor, so the draw mode has no effect here.
    nums(std::floor(d.x), std::floor(d.y));
    content_ += "1 1 re f\n";
}

void PdfCanvas::drawImage(const Image& image, double x, double y, double w, double h) {
    if (!open_ || !file_ || image.empty()) return;
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) return;
    const PointD a = toDevice(x, y);
    const PointD b = toDevice(x + w, y + h);
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return;
    if (std::abs(b.x - a.x) < 0.5 || std::abs(b.y - a.y) < 0.5) return;

    // Samples are written once per key; a repeat, on this page or a later one, just refers to the
    // stored name. Writing to the file in the middle of a page is possible because the page's own
    // content waits in content_ until endPage.
    const uint64_t key = PictureHash(image);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        const std::size_t n = image.pixels.size();
        const bool gray = setup_.grayscale;
        QByteArray samples;
        samples.resize(static_cast<qsizetype>(n * (gray ? 1 : 3)));
        QByteArray alpha;
        bool translucent = false;
        for (uint32_t p : image.pixels) translucent |= (p >> 24) != 0xFF;
        if (translucent) alpha.resize(static_cast<qsizetype>(n));
        char* s = samples.data();
        for (std::size_t i = 0; i < n; ++i) {
            const uint32_t p = image.pixels[i];
            // Picture pixels hold red in bits 16 to 23 and blue in the low byte, the reverse of
            // Color. Gray uses the weights of appendColor: pure red becomes 255 * 11 / 32 = 87.
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
            if (gray) {
                *s++ = static_cast<char>((r * 11 + g * 16 + bl * 5) / 32);
            } else {
                *s++ = static_cast<char>(r);
                *s++ = static_cast<char>(g);
                *s++ = static_cast<char>(bl);
            }
            if (translucent) alpha[static_cast<qsizetype>(i)] = static_cast<char>(p >> 24);
        }
        std::string dims = "/Width ";
        AppendPdfInt(dims, image.width);
        dims += "/Height ";
        AppendPdfInt(dims, image.height);
        dims += "/BitsPerComponent 8/Filter/FlateDecode";
        Picture pic;
        pic.name = "Im";
        pic.name += std::to_string(pictures_.size() + 1);
        pic.object = file_->reserve();
        std::string dict = "/Type/XObject/Subtype/Image";
        dict += dims;
        dict += gray ? "/ColorSpace/DeviceGray" : "/ColorSpace/DeviceRGB";
        if (translucent) {
            const int mask = file_->reserve();
            std::string maskDict = "/Type/XObject/Subtype/Image";
            maskDict += dims;
            maskDict += "/ColorSpace/DeviceGray";
            const QByteArray z = Deflate(alpha);
            file_->writeStream(mask, maskDict,
                               std::string_view(z.constData(), static_cast<std::size_t>(z.size())));
            dict += "/SMask ";
            AppendPdfInt(dict, mask);
            dict += " 0 R";
        }
        const QByteArray z = Deflate(samples);
        file_->writeStream(pic.object, dict,
                           std::string_view(z.constData(), static_cast<std::size_t>(z.size())));
        it = pictures_.emplace(key, std::move(pic)).first;
    }
    // The unit square of the picture onto the target; row 0 at the top. A negative extent
    // mirrors the picture on that axis.
    const double w2 = b.x - a.x, h2 = b.y - a.y;
    // A target from (10, 20) to (110, 70) gives the matrix 100 0 0 -50 10 70, which sends the
    // picture's top edge, at 1 in the unit square, to 70 - 50 = 20. "q" and "Q" confine the matrix
    // to this picture.
    content_ += "q ";
    nums(w2, 0);
    nums(0, -h2);
    nums(a.x, a.y + h2);
    content_ += "cm /";
    content_ += it->second.name;
    content_ += " Do Q\n";
}

// ---- Text ----

const PdfCanvas::TextLine& PdfCanvas::shapedLine(FontData& f, std::string_view line) {
    TextLine& t = FontCache::shaped(f, line);
    // The first time a shaped line is met, its runs are matched with faces and its characters
    // noted. extra.faces runs parallel to runs, with a null entry where a run has no valid font;
    // emitRun skips those.
    if (!t.extra.found) {
        t.extra.faces.clear();
        for (const QGlyphRun& run : t.runs) {
            Face* face = faceOf(run, f.font);
            if (face) noteCharacters(*face, run.rawFont(), line);
            t.extra.faces.push_back(face);
        }
        t.extra.found = true;
    }
    return t;
}

double PdfCanvas::textWidth(std::string_view text) const {
    return scaleX(FontCache::blockWidthPx(fontData(), text, state_.fontName), ScaleUnit::Pixel,
                  ScaleUnit::User);
}

double PdfCanvas::textHeight(std::string_view text) const {
    return scaleY(FontCache::blockHeightPx(fontData(), text), ScaleUnit::Pixel, ScaleUnit::User);
}

// Finds or makes the face that draws a run. The key leaves the size out: outlines are kept at
// kGlyphUnits per em and emitRun scales them, so one face serves text of different sizes.
PdfCanvas::Face* PdfCanvas::faceOf(const QGlyphRun& run, const QFont& font) {
    const QRawFont raw = run.rawFont();
    if (!raw.isValid()) return nullptr;
    const int ownWeight = FaceWeightClass(raw);
    // Bold asked of a face that has none: Qt thickens the outlines.
    const bool emboldened = font.bold() && ownWeight > 0 && ownWeight < 600;
    std::string key = raw.familyName().toStdString();
    key.push_back('\0');
    key += raw.styleName().toStdString();
    key.push_back('\0');
    key += std::to_string(ownWeight);
    key.push_back(raw.style() == QFont::StyleNormal ? 'n' : 'i');
    key.push_back(emboldened ? 'B' : '-');
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        auto face = std::make_unique<Face>();
        face->outlines = raw;
        face->outlines.setPixelSize(kGlyphUnits);
        face->emboldened = emboldened;
        // faceOrder_ holds plain pointers in order of first use. They stay valid as faces_ grows
        // because the face itself sits behind a unique_ptr. writeFonts and writeResources go by
        // this order.
        faceOrder_.push_back(face.get());
        it = faces_.emplace(std::move(key), std::move(face)).first;
    }
    return it->second.get();
}

// Remembers which character a glyph shows, for the /ToUnicode map in writeFonts. The whole line is
// looked up in this one font; characters it lacks come back as glyph 0 and are passed over, so a
// line drawn with several fonts can be noted for each of them.
void PdfCanvas::noteCharacters(Face& face, const QRawFont& raw, std::string_view line) {
    const QString s = ToQString(line);
    const QList<quint32> glyphs = raw.glyphIndexesForString(s);
    // Characters and glyphs pair up one to one for the texts printed (no ligatures); a glyph
    // keeps the first character seen with it.
    qsizetype g = 0;
    for (qsizetype i = 0; i < s.size() && g < glyphs.size(); ++i, ++g) {
        char32_t cp = s[i].unicode();
        // A character above U+FFFF takes two UTF-16 units but one glyph; without the extra step of
        // i the glyphs after it would be paired with the wrong characters.
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        const quint32 glyph = glyphs[g];
        if (glyph != 0) face.unicode.emplace(glyph, cp);
    }
}

// Gives a glyph its place: a subset font and a one-byte code in it. Codes run from 0 to 255, so
// the 257th glyph of a face opens a second subset and gets code 0. The code is also the glyph's
// index in subset.glyphs, which writeFonts relies on when it numbers procedures and widths.
const PdfCanvas::Face::Slot& PdfCanvas::slotOf(Face& face, uint32_t glyph) {
    auto it = face.glyphSlots.find(glyph);
    if (it != face.glyphSlots.end()) return it->second;
    if (face.subsets.empty() || face.subsets.back().glyphs.size() >= 256) {
        Subset s;
        s.object = file_ ? file_->reserve() : 0;
        s.name = "F";
        s.name += std::to_string(++nextResource_);
        face.subsets.push_back(std::move(s));
    }
    Subset& subset = face.subsets.back();
    Face::Slot slot;
    slot.subset = static_cast<int>(face.subsets.size() - 1);
    slot.code = static_cast<int>(subset.glyphs.size());
    const QList<QPointF> advances = face.outlines.advancesForGlyphIndexes(QList<quint32>{glyph});
    slot.advance = advances.isEmpty() ? 0 : advances.front().x();
    subset.glyphs.push_back(glyph);
    return face.glyphSlots.emplace(glyph, slot).first->second;
}

PdfCanvas::Frame PdfCanvas::Frame::then(double tx, double ty, double degreesCcw) const {
    // Moved to (tx, ty), then turned counter-clockwise as seen (Y down).
    const double r = degreesCcw * kPi / 180.0;
    // From an unturned frame, 90 degrees gives a = 0, b = -1, c = 1, d = 0: the local X axis
    // points up the page and text reads upwards. The new origin is mapped through the old axes, so
    // frames can be nested, as drawText does for turned characters.
    const double cs = std::cos(r), sn = std::sin(r);
    Frame g;
    g.a = a * cs - c * sn;
    g.b = b * cs - d * sn;
    g.c = a * sn + c * cs;
    g.d = b * sn + d * cs;
    g.e = mapX(tx, ty);
    g.f = mapY(tx, ty);
    return g;
}

void PdfCanvas::emitQuad(const Frame& fr, double x, double y, double w, double h, Color color) {
    setFill(color);
    nums(fr.mapX(x, y), fr.mapY(x, y));
    content_ += "m ";
    nums(fr.mapX(x + w, y), fr.mapY(x + w, y));
    content_ += "l ";
    nums(fr.mapX(x + w, y + h), fr.mapY(x + w, y + h));
    content_ += "l ";
    nums(fr.mapX(x, y + h), fr.mapY(x, y + h));
    content_ += "l h f\n";
}

// Writes one glyph run as a PDF text object, adding (x, y) to the run's own positions.
// Neighbouring glyphs on one baseline and from one subset share a "TJ" array; a change of either
// closes it and starts another with a fresh text matrix.
void PdfCanvas::emitRun(const Frame& fr, double x, double y, const QGlyphRun& run, Face* face) {
    if (!face) return;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.isEmpty() || positions.size() != glyphs.size()) return;
    const double size = run.rawFont().pixelSize();
    if (!(size > 0)) return;
    const Color color = penColor(state_.foreColor);
    setFill(color);
    // Glyph procedures carry no colour and take theirs from the page. A thickened glyph is both
    // filled and stroked, so the stroke colour has to match.
    if (face->emboldened) setStroke(color);

    content_ += "BT\n";
    int subset = -1;
    bool inArray = false, inHex = false;
    double expectX = 0, lastY = 0;
    auto closeArray = [&] {
        if (inHex) content_.push_back('>');
        if (inArray) content_ += "]TJ\n";
        inHex = inArray = false;
    };
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const Face::Slot& slot = slotOf(*face, glyphs[i]);
        const double gx = x + positions[i].x(), gy = y + positions[i].y();
        const bool moved = !inArray || slot.subset != subset || gy != lastY;
        if (moved) {
            closeArray();
            if (slot.subset != subset) {
                content_.push_back('/');
                content_ += face->subsets[static_cast<std::size_t>(slot.subset)].name;
                content_ += " 1 Tf\n";
                subset = slot.subset;
            }
            // Glyph space Y up, layout Y down: the text matrix turns it over.
            nums(size * fr.a, size * fr.b);
            nums(-size * fr.c, -size * fr.d);
            nums(fr.mapX(gx, gy), fr.mapY(gx, gy));
            content_ += "Tm\n[";
            inArray = true;
        } else {
            // The advance the glyph gave, set right to where the layout put the next one.
            const double adjust = (expectX - gx) * kGlyphUnits / size;
            // TJ numbers are thousandths of an em, taken off the pen position: at size 20, a glyph
            // expected at 110 but laid out at 109 gets 1 * 1000 / 20 = 50, which moves it back one
            // pixel. A number cannot stand inside a hex string, so the string is closed first.
            if (std::abs(adjust) >= 0.05) {
                if (inHex) content_.push_back('>');
                inHex = false;
                num(adjust);
            }
        }
        if (!inHex) {
            content_.push_back('<');
            inHex = true;
        }
        AppendHexByte(content_, slot.code);
        // This must be the advance that writeFonts puts in /Widths, since that is how far a viewer
        // moves after the glyph.
        expectX = gx + slot.advance * size / kGlyphUnits;
        lastY = gy;
    }
    closeArray();
    content_ += "ET\n";
}

// Draws the lines of a text downwards from (x, y), turned about that point. Within a line the
// background comes first, then the glyphs, then underline and strike-out, so that the background
// cannot cover them.
void PdfCanvas::drawText(double x, double y, std::string_view text, double angleDegrees) {
    if (!open_ || !file_) return;
    FontData& f = fontData();
    const bool vertical = IsVerticalFaceName(state_.fontName);
    const PointD d = toDevice(x, y);
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(angleDegrees)) return;
    const Frame base = Frame{}.then(px(d.x), px(d.y), angleDegrees);
    const double lineHeight = f.height;
    const Color color = penColor(state_.foreColor);
    const bool underline = state_.fontUnderline, strike = state_.fontStrikethru;

    double top = 0;
    for (auto line : SplitTextLines(text)) {
        const double width = lineWidthPx(f, line);
        if (!state_.fontTransparent) {
            emitQuad(base, 0, top, width, lineHeight, state_.backColor & 0xFFFFFF);
        }
        const double baseline = top + f.ascent;
        if (!vertical) {
            const TextLine& shaped = shapedLine(f, line);
            for (qsizetype r = 0; r < shaped.runs.size(); ++r) {
                // Run positions count from the layout's top, so its own baseline is taken off to
                // put the glyphs on the line's baseline.
                emitRun(base, 0, baseline - shaped.baseline, shaped.runs[r],
                        shaped.extra.faces[static_cast<std::size_t>(r)]);
            }
        } else {
            const QFontMetricsF fm(f.font);
            double pos = 0;
            for (auto ch : SplitUtf8Chars(line)) {
                const TextLine& shaped = shapedLine(f, ch);
                if (IsFullWidthChar(FirstCodePoint(ch))) {
                    // A full-width character turned a quarter counter-clockwise in its cell.
                    const double advance = fm.horizontalAdvance(ToQString(ch));
                    // The cell is a square of the line height with the frame's origin at its
                    // middle. With a height of 20 and pos 0, that is 10 along the line and 10
                    // below its top; starting at -advance / 2 centres the character, and pos then
                    // moves on by 20.
                    const Frame cell = base.then(pos + lineHeight / 2, top + lineHeight / 2, 90);
                    for (qsizetype r = 0; r < shaped.runs.size(); ++r) {
                        emitRun(cell, -advance / 2, -lineHeight / 2 + f.ascent - shaped.baseline,
                                shaped.runs[r], shaped.extra.faces[static_cast<std::size_t>(r)]);
                    }
                    pos += lineHeight;
                } else {
                    for (qsizetype r = 0; r < shaped.runs.size(); ++r) {
                        emitRun(base, pos, baseline - shaped.baseline, shaped.runs[r],
                                shaped.extra.faces[static_cast<std::size_t>(r)]);
                    }
                    pos += fm.horizontalAdvance(ToQString(ch));
                }
            }
        }
        if (underline && width > 0) {
            emitQuad(base, 0, baseline + f.underlinePos - f.lineWidth / 2, width, f.lineWidth,
                     color);
        }
        if (strike && width > 0) {
            emitQuad(base, 0, baseline - f.strikeOutPos - f.lineWidth / 2, width, f.lineWidth,
                     color);
        }
        top += lineHeight;
    }
}

// ---- What the pages share ----

void PdfCanvas::writeFonts() {
    // Runs after the last page, when no subset can gain more glyphs. A subset becomes a Type 3
    // font, whose glyphs are small content streams, with a map from its codes to characters.
    if (!file_) return;
    std::string body, proc, cmap;
    for (Face* face : faceOrder_) {
        for (const Subset& subset : face->subsets) {
            // The glyph procedures: each glyph's outline filled (and thickened for a bold
            // drawn from a regular face).
            std::vector<int> procs;
            std::string widths = "[";
            double bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
            for (uint32_t glyph : subset.glyphs) {
                const Face::Slot& slot = face->glyphSlots.at(glyph);
                const QPainterPath path = face->outlines.pathForGlyph(glyph);
                // The pen is 2 * grow wide and centred on the outline, so half of it, 1000 / 48 =
                // 20.8 units, lies outside; the box grows by the same amount.
                const double grow = face->emboldened ? kGlyphUnits / 48 : 0;
                QRectF box = path.boundingRect().adjusted(-grow, -grow, grow, grow);
                proc.clear();
                AppendPdfNumber(proc, slot.advance);
                proc += " 0 ";
                AppendPdfNumber(proc, std::floor(box.left()));
                proc.push_back(' ');
                // Qt outlines have Y down and PDF glyph space Y up, so signs flip and edges swap:
                // a box from top -700 to bottom 20 becomes -20 to 700.
                AppendPdfNumber(proc, std::floor(-box.bottom()));
                proc.push_back(' ');
                AppendPdfNumber(proc, std::ceil(box.right()));
                proc.push_back(' ');
                AppendPdfNumber(proc, std::ceil(-box.top()));
                // "d1" declares the width and box and makes the glyph a pure shape, coloured by
                // the text that shows it; colour operators may not follow.
                proc += " d1\n";
                bx0 = std::min(bx0, std::floor(box.left()));
                by0 = std::min(by0, std::floor(-box.bottom()));
                bx1 = std::max(bx1, std::ceil(box.right()));
                by1 = std::max(by1, std::ceil(-box.top()));
                const int n = path.elementCount();
                for (int i = 0; i < n; ++i) {
                    const QPainterPath::Element e = path.elementAt(i);
                    // Qt stores a cubic curve as three elements in a row, two control points and
                    // the end, so the index skips the two consumed here.
                    if (e.type == QPainterPath::CurveToElement && i + 2 < n) {
                        const QPainterPath::Element e1 = path.elementAt(i + 1);
                        const QPainterPath::Element e2 = path.elementAt(i + 2);
                        for (const auto* p : {&e, &e1, &e2}) {
                            AppendPdfNumber(proc, p->x);
                            proc.push_back(' ');
                            AppendPdfNumber(proc, -p->y);
                            proc.push_back(' ');
                        }
                        proc += "c\n";
                        i += 2;
                        continue;
                    }
                    AppendPdfNumber(proc, e.x);
                    proc.push_back(' ');
                    AppendPdfNumber(proc, -e.y);
                    proc += e.type == QPainterPath::MoveToElement ? " m\n" : " l\n";
                }
                if (n > 0) {
                    if (face->emboldened) {
                        AppendPdfNumber(proc, 2 * grow);
                        proc += " w 1 j B\n";
                    } else {
                        proc += "f\n";
                    }
                }
                const int obj = file_->reserve();
                file_->writeStream(obj, "", proc);
                procs.push_back(obj);
                AppendPdfNumber(widths, slot.advance);
                widths.push_back(' ');
            }
            widths.push_back(']');

            // Codes back to characters, for searching and copying.
            cmap =
                "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                "1 begincodespacerange\n<00><FF>\nendcodespacerange\n";
            std::string entries;
            int count = 0;
            auto flush = [&] {
                if (count == 0) return;
                AppendPdfInt(cmap, count);
                cmap += " beginbfchar\n";
                cmap += entries;
                cmap += "endbfchar\n";
                entries.clear();
                count = 0;
            };
            for (std::size_t code = 0; code < subset.glyphs.size(); ++code) {
                auto u = face->unicode.find(subset.glyphs[code]);
                if (u == face->unicode.end()) continue;
                entries.push_back('<');
                AppendHexByte(entries, static_cast<int>(code));
                entries += "> ";
                std::string utf8;
                const char32_t cp = u->second;
                if (cp < 0x80) {
                    utf8.push_back(static_cast<char>(cp));
                } else if (cp < 0x800) {
                    utf8.push_back(static_cast<char>(0xC0 | (cp >> 6)));
                    utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
                } else if (cp < 0x10000) {
                    utf8.push_back(static_cast<char>(0xE0 | (cp >> 12)));
                    utf8.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                    utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
                } else {
                    utf8.push_back(static_cast<char>(0xF0 | (cp >> 18)));
                    utf8.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
                    utf8.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                    utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
                }
                // PdfTextString takes UTF-8 and returns UTF-16 digits behind a byte order mark:
                // U+3042 gives <FEFF3042>. Dropping the first five characters leaves "3042>" to
                // follow a new "<".
                std::string hex = PdfTextString(utf8);  // <FEFF....>
                entries.push_back('<');
                entries.append(hex, 5);
                entries.push_back('\n');
                // A CMap allows at most 100 entries in one bfchar block, and their count stands
                // ahead of them, so entries are gathered first and flushed in hundreds.
                if (++count == 100) flush();
            }
            flush();
            cmap += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
            const int toUnicode = file_->reserve();
            file_->writeStream(toUnicode, "", cmap);

            body = "/Type/Font/Subtype/Type3/FontBBox[";
            AppendPdfNumber(body, bx0);
            body.push_back(' ');
            AppendPdfNumber(body, by0);
            body.push_back(' ');
            AppendPdfNumber(body, bx1);
            body.push_back(' ');
            AppendPdfNumber(body, by1);
            body += "]/FontMatrix[0.001 0 0 0.001 0 0]/CharProcs<<";
            for (std::size_t i = 0; i < procs.size(); ++i) {
                body += "/g";
                AppendPdfInt(body, static_cast<int64_t>(i));
                body.push_back(' ');
                AppendPdfInt(body, procs[i]);
                body += " 0 R";
            }
            // Code i is named /g followed by i in both /CharProcs and /Differences and takes the
            // i-th width, so procs, widths and the codes from slotOf must keep one order.
            body += ">>/Encoding<</Type/Encoding/Differences[0";
            for (std::size_t i = 0; i < procs.size(); ++i) {
                body += "/g";
                AppendPdfInt(body, static_cast<int64_t>(i));
            }
            body += "]>>/FirstChar 0/LastChar ";
            AppendPdfInt(body, static_cast<int64_t>(procs.size()) - 1);
            body += "/Widths";
            body += widths;
            body += "/Resources<<>>/ToUnicode ";
            AppendPdfInt(body, toUnicode);
            body += " 0 R";
            file_->writeObject(subset.object, body);
        }
    }
}

// Writes the hatch cells and the resource dictionary that pages refer to by the number reserved in
// the constructor. Its names must match those used in the page content: F for subsets, Im for
// pictures, H for hatches.
void PdfCanvas::writeResources() {
    if (!file_) return;
    // The hatches: 8-pixel cells of device pixels (as the Qt surface fills them), coloured
    // where they are used.
    const double k = 72.0 / setup_.dpi;
    // A pattern's matrix starts from the page's own coordinates, not from the matrix in force
    // where it is used, so the transform of startPage is repeated; otherwise a cell would be 8
    // points wide, not 8 pixels.
    std::string matrix = "/Matrix[";
    AppendPdfNumber(matrix, k);
    matrix += " 0 0 ";
    AppendPdfNumber(matrix, -k);
    matrix.push_back(' ');
    AppendPdfNumber(matrix, setup_.paintLeftPt);
    matrix.push_back(' ');
    AppendPdfNumber(matrix, setup_.pageHeightPt - setup_.paintTopPt);
    matrix += "]";
    for (int style = FillStyle::HorizontalLine; style <= FillStyle::DiagonalCross; ++style) {
        if (hatches_[style] == 0) continue;
        std::string cell;
        const bool hor = style == FillStyle::HorizontalLine || style == FillStyle::Cross;
        const bool ver = style == FillStyle::VerticalLine || style == FillStyle::Cross;
        const bool down = style == FillStyle::DiagonalDown || style == FillStyle::DiagonalCross;
        const bool up = style == FillStyle::DiagonalUp || style == FillStyle::DiagonalCross;
        if (hor) cell += "0 3 8 1 re\n";
        if (ver) cell += "4 0 1 8 re\n";
        // With Y down, i = 0 puts the downward diagonal's square at (0, 0) and the upward one's at
        // (7, 0); i = 7 puts them at (7, 7) and (0, 7).
        for (int i = 0; i < 8; ++i) {
            if (down) {
                AppendPdfInt(cell, i);
                cell.push_back(' ');
                AppendPdfInt(cell, i);
                cell += " 1 1 re\n";
            }
            if (up) {
                AppendPdfInt(cell, 7 - i);
                cell.push_back(' ');
                AppendPdfInt(cell, i);
                cell += " 1 1 re\n";
            }
        }
        cell += "f\n";
        file_->writeStream(hatches_[style],
                           "/Type/Pattern/PatternType 1/PaintType 2/TilingType 1"
                           "/BBox[0 0 8 8]/XStep 8/YStep 8/Resources<<>>" +
                               matrix,
                           cell);
    }

    std::string res = "/ProcSet[/PDF/Text/ImageB/ImageC]";
    if (!faceOrder_.empty()) {
        res += "/Font<<";
        for (Face* face : faceOrder_) {
            for (const Subset& s : face->subsets) {
                res.push_back('/');
                res += s.name;
                res.push_back(' ');
                AppendPdfInt(res, s.object);
                res += " 0 R";
            }
        }
        res += ">>";
    }
    if (!pictures_.empty()) {
        res += "/XObject<<";
        for (const auto& [key, pic] : pictures_) {
            res.push_back('/');
            res += pic.name;
            res.push_back(' ');
            AppendPdfInt(res, pic.object);
            res += " 0 R";
        }
        res += ">>";
    }
    if (patternSpace_) {
        res += setup_.grayscale ? "/ColorSpace<</PCS[/Pattern/DeviceGray]>>"
                                : "/ColorSpace<</PCS[/Pattern/DeviceRGB]>>";
        res += "/Pattern<<";
        for (int style = FillStyle::HorizontalLine; style <= FillStyle::DiagonalCross; ++style) {
            if (hatches_[style] == 0) continue;
            res += "/H";
            res += std::to_string(style);
            res.push_back(' ');
            AppendPdfInt(res, hatches_[style]);
            res += " 0 R";
        }
        res += ">>";
    }
    file_->writeObject(resources_, res);
}

}  // namespace plenova::platform
