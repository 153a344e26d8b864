/*
 * Draws rubber-band shapes and direction arrows on a Canvas, and supplies the geometry and colour
 * arithmetic for such drawing. Nothing is kept between calls; the only lasting effect is on the
 * surface, whose pen and fill attributes stay as the last call set them. Draw_RubberShape sets its
 * attributes through Set_DrawAttr first, and Offset_Segment is built on Rotate_PointD.
 */
#include "draw/draw_primitives.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "draw/gdi_text.h"
#include "platform/text_helpers.h"

namespace plenova::draw {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return platform::EqualsIgnoreCase(a, b);
}

}  // namespace

// An absent optional leaves that attribute alone, and a setter runs only when the value differs. A
// width of zero or less is ignored.
void Set_DrawAttr(Canvas& surface, std::optional<int> drawStyle, std::optional<Color> foreColor,
                  std::optional<int> fillStyle, std::optional<Color> fillColor,
                  std::optional<int> drawWidth) {
    if (foreColor && surface.foreColor() != *foreColor) surface.setForeColor(*foreColor);
    if (drawStyle && surface.drawStyle() != *drawStyle) surface.setDrawStyle(*drawStyle);
    if (drawWidth && *drawWidth > 0 && surface.drawWidth() != *drawWidth) {
        surface.setDrawWidth(*drawWidth);
    }
    if (fillStyle && surface.fillStyle() != *fillStyle) surface.setFillStyle(*fillStyle);
    if (fillColor && surface.fillColor() != *fillColor) surface.setFillColor(*fillColor);
}

void Draw_RubberShape(Canvas& surface, std::string_view shape,
                      const platform::BoundedArray<float>& X,
                      const platform::BoundedArray<float>& Y, uint8_t drawStyle, int drawWidth,
                      Color foreColor, int16_t fillStyle, Color fillColor) {
    Set_DrawAttr(surface, drawStyle, foreColor, fillStyle, fillColor, drawWidth);
    // BOX and EN take elements 1 and 2 as opposite corners, in either order.
    bool twoPoints = X.contains(1) && X.contains(2) && Y.contains(1) && Y.contains(2);
    if (EqualsNoCase(shape, "BOX")) {
        if (twoPoints) surface.box(X(1), Y(1), X(2), Y(2));
    } else if (EqualsNoCase(shape, "EN")) {
        if (!twoPoints) return;
        double rx = std::abs(double(X(2)) - X(1)) / 2;
        double ry = std::abs(double(Y(2)) - Y(1)) / 2;
        // A flat ellipse draws nothing; this also keeps rx from being zero in the division below.
        if (rx == 0 || ry == 0) return;
        double cx = (double(X(1)) + X(2)) / 2;
        double cy = (double(Y(1)) + Y(2)) / 2;
        // The radius is the longer half-axis and the last argument is height over width: corners
        // (0,0) and (40,20) give radius 20 and ratio 0.5.
        surface.circle(cx, cy, std::max(rx, ry), surface.foreColor(), ry / rx);
    } else if (EqualsNoCase(shape, "FREE")) {
        if (!X.isSized()) return;
        Gdi_Polygon(surface, X, Y, X.ubound());
    }
}

void Draw_DirArrow(Canvas& surface, double x1, double y1, double x2, double y2, double L, double W,
                   Color color) {
    double dx = x2 - x1;
    double dy = y2 - y1;
    double len = std::sqrt(dx * dx + dy * dy);
    // Coincident ends have no direction, and dividing by len would fail.
    if (!(len > 0)) return;
    // Keeps the head in proportion on short arrows: with len 10 and L 6, L becomes 4 and W about
    // 1.33.
    if (L > len / 2) {
        L = 0.4 * len;
        W = L / 3;
    }
    surface.drawLine(x1, y1, x2, y2, color);
    surface.setFillColor(color);
    surface.setFillStyle(platform::FillStyle::Solid);
    surface.circle(x1, y1, W / 2);
    surface.setFillStyle(platform::FillStyle::Transparent);
    double ux = dx / len;
    double uy = dy / len;
    // Each barb ends L back along the shaft and W to one side, so the head is 2W wide.
    surface.drawLine(x2, y2, x2 - L * ux - W * uy, y2 - L * uy + W * ux, color);
    surface.drawLine(x2, y2, x2 - L * ux + W * uy, y2 - L * uy - W * ux, color);
}

// The angle is in radians; the result is left unrounded.
void Rotate_PointD(int32_t x, int32_t y, int32_t cx, int32_t cy, float a, double& xo, double& yo) {
    float c = static_cast<float>(std::cos(static_cast<double>(a)));
    float s = static_cast<float>(std::sin(static_cast<double>(a)));
    double dx = double(x) - cx;
    double dy = double(y) - cy;
    xo = dx * c - dy * s + cx;
    yo = dx * s + dy * c + cy;
}

// Turns the segment about its first point until it is level, adds h to y, then turns it back. For
// (0,0)-(4,3) and h 5, the end levels to (5,0), shifts to (5,5), and the result is about
// (-3,4)-(1,7).
void Offset_Segment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t h, double& x1o,
                    double& y1o, double& x2o, double& y2o) {
    float b;
    if (x1 == x2) {
        // Vertical segments would divide by zero, so they get a fixed quarter or three-quarter
        // turn. Reversing such a segment moves the offset to the other side.
        b = y1 < y2 ? 4.7123895f : 1.5707965f;
    } else {
        b = static_cast<float>(std::atan((double(y1) - y2) / (double(x2) - x1)));
    }
    double rx = 0;
    double ry = 0;
    Rotate_PointD(x2, y2, x1, y1, b, rx, ry);
    auto round = [](double v) {
        // Clamping first keeps the cast defined when a sum leaves the 32-bit range.
        return static_cast<int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
    };
    int32_t rxi = round(rx);
    int32_t ryi = round(double(round(ry)) + h);
    Rotate_PointD(x1, round(double(y1) + h), x1, y1, -b, x1o, y1o);
    Rotate_PointD(rxi, ryi, x1, y1, -b, x2o, y2o);
}

double Get_VectorLength3(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

// Red is the lowest byte, then green, then blue: 0xFF8040 gives 64, 128 and 255. The mask drops
// anything above the byte.
int16_t Get_ColorR(int32_t color) {
    return static_cast<int16_t>(color & 0xFF);
}
int16_t Get_ColorG(int32_t color) {
    return static_cast<int16_t>((color >> 8) & 0xFF);
}
int16_t Get_ColorB(int32_t color) {
    return static_cast<int16_t>((color >> 16) & 0xFF);
}

}  // namespace plenova::draw
