#pragma once
// A drawing surface: the plan, a picture of a dialog, a page of the print preview or the
// printer. Everything that paints (the plan painters, printing, tool icons) draws through it.
//
// Coordinates. The surface has a user window mapped onto its device pixels: `setScale(x1, y1,
// x2, y2)` makes (x1, y1) the upper-left and (x2, y2) the lower-right corner of the surface, so
// a plan in millimetres with Y up has y1 > y2 and a negative `scaleHeight()`. `setScaleMode`
// selects a fixed unit instead (twips, points, pixels, inches, millimetres, centimetres) with
// the origin at the upper-left corner. Lengths converted by `scaleX`/`scaleY` keep the sign of
// the scale.
//
// Attributes. The pen (fore colour, dash style, width in device pixels, raster mode), the fill
// (style, colour), the background colour and the font are state of the surface, set before
// drawing. Colours are packed as R + 256·G + 65536·B.
//
// Drawing. Lines are drawn with the pen; rectangles, ellipses and polygons are outlined with
// the pen and filled by the fill style and colour. As on GDI, a pen wider than one pixel draws
// every dash style but "invisible" as a solid line.
//
// Text. A text is drawn with the top-left corner of its first character cell at the given
// point; a rotated text turns counter-clockwise (as seen) about that point. A font name that
// begins with "@" is the vertical form of the face: full-width characters are turned a quarter
// counter-clockwise within their cells, so that the text reads top to bottom when drawn at
// -90 (270) degrees. Text extents are in user units with the sign of the scale (a text height
// is negative on a Y-up surface). Lines of a text are separated by CR LF.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace plenova::platform {

using Color = int32_t;  // R + 256·G + 65536·B

// Units of the coordinate window. `User` is the surface's current unit, whatever its mode.
enum class ScaleUnit {
    User = 0,
    Twip = 1,
    Point = 2,
    Pixel = 3,
    Inch = 5,
    Millimetre = 6,
    Centimetre = 7,
};

struct DrawStyle {
    static constexpr int Solid = 0;
    static constexpr int Dash = 1;
    static constexpr int Dot = 2;
    static constexpr int DashDot = 3;
    static constexpr int DashDotDot = 4;
    static constexpr int Invisible = 5;
    static constexpr int InsideSolid = 6;
};

// Fill styles; the hatches are drawn in the fill colour over what lies beneath, in device
// orientation (a "\" hatch runs from top-left to bottom-right on the screen or paper).
struct FillStyle {
    static constexpr int Solid = 0;
    static constexpr int Transparent = 1;
    static constexpr int HorizontalLine = 2;
    static constexpr int VerticalLine = 3;
    static constexpr int DiagonalDown = 4;  // "\"
    static constexpr int DiagonalUp = 5;    // "/"
    static constexpr int Cross = 6;
    static constexpr int DiagonalCross = 7;
};

// Raster modes of the pen (the values are the surface's own mode numbers).
struct DrawMode {
    static constexpr int NotCopyPen = 4;  // draws the inverse of the pen colour
    static constexpr int XorPen = 7;      // pen colour XOR what lies beneath
    static constexpr int CopyPen = 13;    // draws the pen colour
};

struct PointD {
    double x = 0;
    double y = 0;
    bool operator==(const PointD&) const = default;
};

// The attribute state of a surface.
struct CanvasState {
    Color foreColor = 0;
    int drawStyle = DrawStyle::Solid;
    int drawWidth = 1;
    int drawMode = DrawMode::CopyPen;
    int fillStyle = FillStyle::Transparent;
    Color fillColor = 0;
    Color backColor = 0xFFFFFF;
    std::string fontName = "ＭＳ Ｐゴシック";
    double fontSize = 9;  // points
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikethru = false;
    bool fontTransparent = true;  // false: text is drawn on a box of the background colour
    double currentX = 0;
    double currentY = 0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    // ---- The device ----
    virtual int deviceWidth() const = 0;  // pixels
    virtual int deviceHeight() const = 0;
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;
    // True for a printer page (text that would start left of the page is cut, not moved); only
    // the printer's surface says so.
    virtual bool isPrinter() const { return false; }

    // ---- The coordinate window ----
    // User window with (x1, y1) at the upper-left and (x2, y2) at the lower-right corner.
    // A window of zero width or height is refused (the window stays as it was).
    void setScale(double x1, double y1, double x2, double y2);
    // A fixed unit with the origin at the upper-left corner. `User` keeps the current window.
    void setScaleMode(ScaleUnit unit);
    ScaleUnit scaleMode() const { return mode_; }
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;

    // Converts a horizontal (vertical) length between units; `User` is the current window.
    double scaleX(double v, ScaleUnit from, ScaleUnit to) const;
    double scaleY(double v, ScaleUnit from, ScaleUnit to) const;
    // A point of the window in device pixels (not rounded), and back.
    PointD toDevice(double x, double y) const;
    PointD fromDevice(double px, double py) const;

    // ---- Attributes ----
    const CanvasState& state() const { return state_; }

    // Each setter keeps the attribute in the state; a surface that draws through a device of
    // its own also passes it on (no port: the base keeps what every surface needs).
    virtual void setForeColor(Color c) { state_.foreColor = c; }
    virtual void setDrawStyle(int style) { state_.drawStyle = style; }
    // Widths below one pixel become one pixel.
    virtual void setDrawWidth(int width) { state_.drawWidth = width < 1 ? 1 : width; }
    virtual void setDrawMode(int mode) { state_.drawMode = mode; }
    virtual void setFillStyle(int style) { state_.fillStyle = style; }
    virtual void setFillColor(Color c) { state_.fillColor = c; }
    // Sets the colour `clear()` fills with; the surface itself is not cleared.
    virtual void setBackColor(Color c) { state_.backColor = c; }
    virtual void setFontName(const std::string& name) { state_.fontName = name; }
    // Sizes are points; a size that is not positive is ignored.
    virtual void setFontSize(double points) {
        if (points > 0) state_.fontSize = points;
    }
    virtual void setFontBold(bool on) { state_.fontBold = on; }
    virtual void setFontItalic(bool on) { state_.fontItalic = on; }
    virtual void setFontUnderline(bool on) { state_.fontUnderline = on; }
    virtual void setFontStrikethru(bool on) { state_.fontStrikethru = on; }
    virtual void setFontTransparent(bool on) { state_.fontTransparent = on; }
    void setCurrentX(double x) { state_.currentX = x; }
    void setCurrentY(double y) { state_.currentY = y; }

    Color foreColor() const { return state_.foreColor; }
    int drawStyle() const { return state_.drawStyle; }
    int drawWidth() const { return state_.drawWidth; }
    int drawMode() const { return state_.drawMode; }
    int fillStyle() const { return state_.fillStyle; }
    Color fillColor() const { return state_.fillColor; }
    Color backColor() const { return state_.backColor; }
    const std::string& fontName() const { return state_.fontName; }
    double fontSize() const { return state_.fontSize; }
    bool fontBold() const { return state_.fontBold; }
    bool fontItalic() const { return state_.fontItalic; }
    bool fontUnderline() const { return state_.fontUnderline; }
    bool fontStrikethru() const { return state_.fontStrikethru; }
    bool fontTransparent() const { return state_.fontTransparent; }
    double currentX() const { return state_.currentX; }
    double currentY() const { return state_.currentY; }

    // ---- Drawing (user units) ----
    // Fills the whole surface with the background colour.
    virtual void clear() = 0;
    // A line in the given colour with the current pen style, width and mode.
    virtual void drawLine(double x1, double y1, double x2, double y2, Color color) = 0;
    // The rectangle with corners (x1, y1), (x2, y2), outlined in `color`; filled by the fill
    // style and colour, or solid in `color` when `solidFill` is set.
    virtual void drawRect(double x1, double y1, double x2, double y2, Color color,
                          bool solidFill) = 0;
    // An ellipse with half-axes rx, ry (user units, absolute), outlined in `color`, filled by
    // the fill style and colour.
    virtual void drawEllipse(double cx, double cy, double rx, double ry, Color color) = 0;
    // An open polyline in the fore colour.
    virtual void drawPolyline(const std::vector<PointD>& points) = 0;
    // A closed polygon filled by the fill style and colour and outlined in the fore colour.
    virtual void drawPolygon(const std::vector<PointD>& points) = 0;
    // A text in the current font and the fore colour (see the header comment).
    virtual void drawText(double x, double y, std::string_view text, double angleDegrees = 0) = 0;
    // The picture stretched into the rectangle with corner (x, y) and extent (w, h) in user
    // units; an extent that is negative in device pixels mirrors the picture on that axis.
    virtual void drawImage(const Image& image, double x, double y, double w, double h) = 0;
    virtual void setPixel(double x, double y, Color color) = 0;
    // The colour of the pixel under (x, y), or -1 outside the surface or where the surface
    // keeps no image (a printer).
    virtual Color pixel(double x, double y) const = 0;

    // Extent of a text in the current font: the widest line, and the height of all lines.
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight(std::string_view text) const = 0;

    // The surface's retained image, or an empty image when it keeps none.
    virtual Image toImage() const { return {}; }

    // ---- Conveniences over the operations above ----
    void line(double x1, double y1, double x2, double y2) {
        drawLine(x1, y1, x2, y2, state_.foreColor);
    }
    // A rectangle outlined in the fore colour and filled by the fill settings.
    void box(double x1, double y1, double x2, double y2) {
        drawRect(x1, y1, x2, y2, state_.foreColor, false);
    }
    // A rectangle filled and outlined in `color`.
    void filledBox(double x1, double y1, double x2, double y2, Color color) {
        drawRect(x1, y1, x2, y2, color, true);
    }
    // A circle of radius r; with an aspect ratio an ellipse whose larger half-axis is r
    // (aspect < 1: r is the horizontal half-axis, aspect > 1: the vertical one).
    void circle(double cx, double cy, double r, Color color, double aspect = 1.0);
    void circle(double cx, double cy, double r) { circle(cx, cy, r, state_.foreColor); }
    // Prints the text at the current point; afterwards the current point is at the start of
    // the next line (x back at the left edge of the window).
    void print(std::string_view text);

  protected:
    // Units of the given kind per inch along one axis (`User`: of the current window).
    double unitsPerInch(ScaleUnit unit, bool horizontal) const;
    // Counts the changes of the coordinate window, so that a surface may keep values derived
    // from it until the next change.
    uint64_t scaleGeneration() const { return scaleGeneration_; }

    CanvasState state_;

  private:
    uint64_t scaleGeneration_ = 0;

    ScaleUnit mode_ = ScaleUnit::Twip;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;  // user window (mode User)
    double height_ = 0;
};

}  // namespace plenova::platform
