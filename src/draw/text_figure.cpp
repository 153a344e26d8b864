/*
 * Places a text figure along the segment from its first point to its second and measures the
 * rectangle that its lines cover. Draw_TextZukei leads: it sets the zoomed font on the surface,
 * lets Fit_TextFontSize adjust the size, measures with Draw_TextLines and then draws as the mode
 * and the frame's position ask. These steps share the surface's current font, so their order
 * matters: a frame measured before the fitting would belong to another size. TextFitCache stands
 * beside the fitting and spares it a search already made.
 */
#include "draw/text_figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/draw_primitives.h"
#include "draw/gdi_text.h"
#include "geometry/plane_geometry.h"
#include "platform/utf8_chars.h"

namespace plenova::draw {

namespace {

// Halves go to the even number in the default rounding mode (2.5 gives 2, 3.5 gives 4). The clamp
// keeps huge coordinates inside the 32-bit range, so that the casts to int32_t in Draw_TextLines
// stay defined.
double Whole(double v) {
    return std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0);
}

void FrameRectangle(Canvas& surface, const TextCorners& c, Color color) {
    surface.drawLine(c.X1, c.Y1, c.X2, c.Y2, color);
    surface.drawLine(c.X2, c.Y2, c.X3, c.Y3, color);
    surface.drawLine(c.X3, c.Y3, c.X4, c.Y4, color);
    surface.drawLine(c.X4, c.Y4, c.X1, c.Y1, color);
}

bool HasTwoPoints(const document::ZukeiData& f) {
    return f.X.contains(1) && f.X.contains(2) && f.Y.contains(1) && f.Y.contains(2);
}

}  // namespace

int16_t Get_TextLineCount(std::string_view text) {
    auto n = platform::SplitTextLines(text).size();
    // Held at 32767, because a plain cast of 32768 lines would give a negative count.
    return static_cast<int16_t>(std::min<std::size_t>(n, std::numeric_limits<int16_t>::max()));
}

void Set_PlanFont(Canvas& surface, const std::string& fontName, float size, int16_t bold,
                  int16_t italic, Color foreColor, float zoomPercent) {
    // A size of 12 at 50 percent gives 6; a size of 1 at 50 percent gives 0.5, which is raised to
    // 1 below.
    double sized = zoomPercent == 100 ? double(size) : double(size) * zoomPercent / 100.0;
    if (!fontName.empty()) surface.setFontName(fontName);
    surface.setFontSize(std::max(sized, 1.0));
    surface.setFontBold(bold != 0);
    surface.setFontItalic(italic != 0);
    surface.setFontUnderline(false);
    surface.setFontTransparent(true);
    surface.setForeColor(foreColor);
}

std::size_t TextFitCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.sample);
    // Each value is mixed into the running hash, so the order of the fields counts. A field that
    // joins the key's equality should be mixed in here too; left out, lookups stay correct but
    // keys differing in it alone collide.
    auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(k.fontName));
    for (double v : {k.target, k.fontSize, k.dpi, k.unitsPerPixel, k.firstWidth}) {
        mix(std::hash<double>{}(v));
    }
    // The four flags share one number, one bit each: bold with underline gives 1 + 4 = 5.
    mix((k.bold ? 1u : 0u) | (k.italic ? 2u : 0u) | (k.underline ? 4u : 0u) | (k.strike ? 8u : 0u));
    return h;
}

std::optional<double> TextFitCache::find(const Key& key) const {
    auto it = sizes_.find(key);
    if (it == sizes_.end()) return std::nullopt;
    return it->second;
}

void TextFitCache::store(Key key, double fontSize) {
    // Tested before the insertion, so the map never holds more than kMaxEntries sizes.
    if (sizes_.size() >= kMaxEntries) sizes_.clear();
    sizes_.insert_or_assign(std::move(key), fontSize);
}

void Fit_TextFontSize(Canvas& surface, const document::ZukeiData& figure, TextFitCache* fits) {
    double target = 0;
    std::string_view sample;
    if (figure.Syu == document::ZukeiData::SyuText) {
        if (!HasTwoPoints(figure)) return;
        target = std::hypot(double(figure.X(2)) - figure.X(1), double(figure.Y(2)) - figure.Y(1));
        sample = figure.Name;
    } else if (figure.Syu == document::ZukeiData::SyuText2) {
        target = figure.TextBaseW;
        sample = "CCCCCCCCCC";
    } else {
        return;
    }
    // An empty text has no width to fit: growing the font the full 50 steps for it would only
    // give its frame a line height 25 points too tall, so its size is left as it is.
    if (sample.empty()) return;
    double width = surface.textWidth(sample);
    // Tested before the cache is consulted, so a text that already fits costs one measurement and
    // makes no entry.
    if (std::abs(width - target) <= 10) return;
    std::optional<TextFitCache::Key> key;
    if (fits) {
        // The key must be built before the search below changes the font size and the width, since
        // it records the state the search starts from.
        key = TextFitCache::Key{
            std::string(sample),
            target,
            surface.fontName(),
            surface.fontSize(),
            surface.fontBold(),
            surface.fontItalic(),
            surface.fontUnderline(),
            surface.fontStrikethru(),
            surface.dpiX(),
            surface.scaleX(1, platform::ScaleUnit::Pixel, platform::ScaleUnit::User),
            width};
        if (const auto size = fits->find(*key)) {
            if (*size != surface.fontSize()) surface.setFontSize(*size);
            return;
        }
    }
    // The direction is chosen once, so the search ends on the far side of the target: a growing
    // text stops at the first width that reaches it, a shrinking one at the first that no longer
    // exceeds it. Fifty steps change the size by 25 points at most.
    const double step = width < target ? 0.5 : -0.5;
    double size = surface.fontSize();
    for (int k = 0; k < 50; ++k) {
        size += step;
        // Leaves before the size is set: from 1.5 the next step would be 1, so the surface stays
        // at 1.5.
        if (size <= 1) break;
        surface.setFontSize(size);
        width = surface.textWidth(sample);
        if (step < 0 && width <= target) break;
        if (step > 0 && width >= target) break;
    }
    // The size is read back from the surface because `size` may hold the rejected step that ended
    // the loop.
    if (fits) fits->store(std::move(*key), surface.fontSize());
}

void Draw_TextLines(Canvas& surface, std::string_view text, Color color, double x1, double y1,
                    double x2, double y2, bool draw, TextCorners& corners) {
    // The fore colour changes even when the lines are only measured.
    surface.setForeColor(color);
    corners.X1 = x1;
    corners.Y1 = y1;
    corners.X2 = x2;
    corners.Y2 = y2;
    for (auto line : platform::SplitTextLines(text)) {
        if (draw && !line.empty()) {
            TextOut_Rotate(surface, line, x1, y1, x2, y2, TextAlign::Start, TextPlace::Top, 0);
        }
        // Offset_Segment takes whole coordinates. Its inputs are casts, thus copies, so the same
        // variables can receive the result.
        x1 = Whole(x1);
        y1 = Whole(y1);
        x2 = Whole(x2);
        y2 = Whole(y2);
        double h = Whole(surface.textHeight(line));
        if (x2 < x1) h = -h;
        Offset_Segment(static_cast<int32_t>(x1), static_cast<int32_t>(y1), static_cast<int32_t>(x2),
                       static_cast<int32_t>(y2), static_cast<int32_t>(h), x1, y1, x2, y2);
        // The bottom edge of this line is the top edge of the next, and after the last line
        // corners 3 and 4 hold the bottom of the whole text. An empty line is not drawn but still
        // moves the edge by its measured height.
        corners.X4 = x1;
        corners.Y4 = y1;
        corners.X3 = x2;
        corners.Y3 = y2;
    }
}

void Draw_TextZukei(Canvas& surface, document::ZukeiData& figure, float zoomPercent, uint8_t mode,
                    int32_t overrideColor, TextCorners& frame,
                    std::span<const std::string> fontNames, TextFitCache* fits) {
    if (!HasTwoPoints(figure)) return;
    const bool shown = figure.ShowFlg != 0;
    // Read before Set_PlanFont replaces the surface's fore colour; a hidden figure keeps these
    // values.
    Color textColor = surface.foreColor();
    Color frameColor = surface.foreColor();
    if (shown) {
        textColor = overrideColor >= 0 ? overrideColor : figure.FontCr;
        frameColor = overrideColor >= 0 ? overrideColor : figure.TextWakuCr;
    }

    std::string fontName = figure.FontName;
    if (figure.FontTate != 0 && !fontName.starts_with("@")) {
        std::string vertical = "@" + fontName;
        // A vertical face that is not in the list falls back to the plain one, so with the default
        // empty list the name stays as the figure has it.
        if (std::find(fontNames.begin(), fontNames.end(), vertical) != fontNames.end()) {
            fontName = vertical;
        }
    }

    Set_PlanFont(surface, fontName, figure.FontSize, figure.FontBold, figure.FontItalic, textColor,
                 zoomPercent);
    Fit_TextFontSize(surface, figure, fits);

    const double x1 = figure.X(1), y1 = figure.Y(1), x2 = figure.X(2), y2 = figure.Y(2);
    TextCorners c;
    // Measured without drawing first, because the decision to draw needs the frame.
    Draw_TextLines(surface, figure.Name, textColor, x1, y1, x2, y2, false, c);

    // The frame is always measured; it is drawn only where it can be seen.
    double minX = std::min({c.X1, c.X2, c.X3, c.X4}), maxX = std::max({c.X1, c.X2, c.X3, c.X4});
    double minY = std::min({c.Y1, c.Y2, c.Y3, c.Y4}), maxY = std::max({c.Y1, c.Y2, c.Y3, c.Y4});
    const bool visible = geometry::Check_InRect(surface.scaleLeft(), surface.scaleTop(),
                                                surface.scaleLeft() + surface.scaleWidth(),
                                                surface.scaleTop() + surface.scaleHeight(), minX,
                                                minY, maxX, maxY) != 0;

    auto drawLines = [&] {
        Draw_TextLines(surface, figure.Name, textColor, x1, y1, x2, y2, true, c);
    };
    auto solidPen = [&] {
        surface.setDrawWidth(1);
        surface.setDrawStyle(platform::DrawStyle::Solid);
    };
    if (visible) {
        if (!shown) {
            drawLines();
            FrameRectangle(surface, c, frameColor);
        } else if (mode == TextFigureMode::Draw) {
            if (figure.TextWaku == 1) {
                solidPen();
                FrameRectangle(surface, c, frameColor);
                solidPen();
            } else if (figure.TextWaku == 2) {
                solidPen();
                // The diagonal from corner 1 to corner 3 is the diameter, so the circle passes
                // through the frame's corners: a frame of 400 by 300 gives a radius of 250.
                double d = std::hypot(c.X3 - c.X1, c.Y3 - c.Y1);
                surface.circle((c.X1 + c.X3) / 2, (c.Y1 + c.Y3) / 2, d / 2, frameColor);
            }
            // The text comes after the frame and so lies on top of it.
            drawLines();
        } else if (mode == TextFigureMode::Outline) {
            surface.setDrawWidth(1);
            surface.setDrawStyle(platform::DrawStyle::Dot);
            FrameRectangle(surface, c, frameColor);
            surface.setDrawWidth(1);
            surface.setDrawStyle(platform::DrawStyle::Solid);
        }
    }

    frame.X1 = Whole(c.X1);
    frame.Y1 = Whole(c.Y1);
    frame.X2 = Whole(c.X2);
    frame.Y2 = Whole(c.Y2);
    frame.X3 = Whole(c.X3);
    frame.Y3 = Whole(c.Y3);
    frame.X4 = Whole(c.X4);
    frame.Y4 = Whole(c.Y4);
    // Taken from the rounded corners, so the stored size agrees with the frame handed back, also
    // when nothing was drawn.
    figure.TextW = static_cast<float>(std::hypot(frame.X2 - frame.X1, frame.Y2 - frame.Y1));
    figure.TextH = static_cast<float>(std::hypot(frame.X4 - frame.X1, frame.Y4 - frame.Y1));
}

}  // namespace plenova::draw
