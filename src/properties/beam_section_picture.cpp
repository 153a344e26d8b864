/*
 * Draws one beam cross-section to scale on a canvas and adds its dimensions. Draw_Danmen clears
 * the surface, takes the geometry in mm from the two-argument Draw_Danmen, sets a window centred
 * on the section, and then draws outline, bars and stirrup. Only after that do SunpouX and SunpouY
 * run, because their gaps and arrows are converted from screen units through the window in force.
 * Both take their colour from the canvas's foreground colour, so it has to be set before they are
 * called.
 */
#include "properties/beam_section_picture.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace plenova::properties {

namespace {

using platform::Canvas;
using platform::ScaleUnit;

constexpr platform::Color kBlack = 0;
constexpr double kDimensionTwips = 396.9;  // 7 mm: edge to dimension line
constexpr double kGapTwips = 56.7;         // 1 mm: edge to extension line, arrow length
constexpr double kArrowSideTwips = 39.69;  // 0.7 mm: half the arrow's width
// Counted in picture units, not twips, so its size on the screen changes with the scale of the
// section.
constexpr double kTextOffset = 20;         // text beyond an arrowless dimension line

// Lengths of the section are single-precision numbers: shown with their seven digits.
std::string LengthText(double v) {
    // Seven digits hide the tail of a single-precision value: a cover of 50.1 comes back as
    // 50.0999985 and still prints as 50.1.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

double Sign(double v) {
    return v < 0 ? -1.0 : 1.0;
}

// Twips of screen as picture units, across (x) or down (y).
double TwipsX(const Canvas& c, double twips) {
    // The result depends on the canvas's current window, so call this after setScale. The absolute
    // value keeps lengths positive whichever way the axis runs.
    return std::fabs(c.scaleX(twips, ScaleUnit::Twip, ScaleUnit::User));
}
double TwipsY(const Canvas& c, double twips) {
    return std::fabs(c.scaleY(twips, ScaleUnit::Twip, ScaleUnit::User));
}

}  // namespace

void SunpouX(Canvas& c, double x1, double x2, double y1, double y2, bool arrows) {
    const std::string text = LengthText(x2 - x1);
    if (x1 > x2) std::swap(x1, x2);
    const double gap = TwipsY(c, kGapTwips);
    // For the width above the section y2 is less than y1, giving -1; for the covers below it, +1.
    // The same code then serves both sides of an edge.
    const double toward = Sign(y2 - y1);  // from the edge towards the dimension line
    const platform::Color colour = c.foreColor();
    c.drawLine(x1, y1 + toward * gap, x1, y2, colour);
    c.drawLine(x2, y1 + toward * gap, x2, y2, colour);
    const double tw = c.textWidth(text), th = c.textHeight(text);
    if (arrows) {
        // The dimension line stops one gap before the ends of the extension lines, and both
        // arrowheads point outwards, their tips on x1 and x2.
        const double y = y2 - toward * gap;
        const double len = TwipsX(c, kGapTwips), side = TwipsY(c, kArrowSideTwips);
        c.drawLine(x1, y, x2, y, colour);
        c.drawLine(x1, y, x1 + len, y - side, colour);
        c.drawLine(x1, y, x1 + len, y + side, colour);
        c.drawLine(x2, y, x2 - len, y - side, colour);
        c.drawLine(x2, y, x2 - len, y + side, colour);
        c.drawText((x1 + x2) / 2 - tw / 2, y2 - th / 2, text);
    } else {
        c.drawLine(x1, y2, x2, y2, colour);
        // Beyond the line: below it when it lies below the edge, else above it.
        const double top = toward > 0 ? y2 + kTextOffset : y2 - kTextOffset - th;
        c.drawText((x1 + x2) / 2 - tw / 2, top, text);
    }
}

void SunpouY(Canvas& c, double y1, double y2, double x1, double x2, bool arrows) {
    const std::string text = LengthText(y2 - y1);
    if (y1 > y2) std::swap(y1, y2);
    const double gap = TwipsX(c, kGapTwips);
    const double toward = Sign(x2 - x1);
    const platform::Color colour = c.foreColor();
    c.drawLine(x1 + toward * gap, y1, x2, y1, colour);
    c.drawLine(x1 + toward * gap, y2, x2, y2, colour);
    const double tw = c.textWidth(text), th = c.textHeight(text);
    if (arrows) {
        const double x = x2 - toward * gap;
        const double len = TwipsY(c, kGapTwips), side = TwipsX(c, kArrowSideTwips);
        c.drawLine(x, y1, x, y2, colour);
        c.drawLine(x, y1, x - side, y1 + len, colour);
        c.drawLine(x, y1, x + side, y1 + len, colour);
        c.drawLine(x, y2, x - side, y2 - len, colour);
        c.drawLine(x, y2, x + side, y2 - len, colour);
        c.drawText(x2 - tw / 2, (y1 + y2) / 2 - th / 2, text);
    } else {
        c.drawLine(x2, y1, x2, y2, colour);
        const double left = toward > 0 ? x2 + kTextOffset : x2 - kTextOffset - tw;
        c.drawText(left, (y1 + y2) / 2 - th / 2, text);
    }
}

void Draw_Danmen(Canvas& c, const Haikin_HariDanmen& e, int section) {
    c.setBackColor(0xFFFFFF);
    c.clear();
    const BeamSectionDrawing d = Draw_Danmen(e, section);
    const double w = c.deviceWidth(), h = c.deviceHeight();
    // Written as negated comparisons so that a NaN size returns here too, before the divisions by
    // h and w below.
    if (!(d.B > 0) || !(d.D > 0) || !(w > 0) || !(h > 0)) return;
    // The section fills half the picture in its limiting direction.
    double ey = 2 * d.D, fx = w * ey / h;
    // On a 300 by 200 surface, B 800 and D 1200 give a window of 3600 by 2400, so depth limits. B
    // 2000 and D 500 would give only 1500 across, so the window becomes 4000 by about 2667 and
    // width limits.
    if (fx < 2 * d.B) {
        fx = 2 * d.B;
        ey = h * fx / w;
    }
    c.setScale(-fx / 2, -ey / 2, fx / 2, ey / 2);
    c.setFillStyle(platform::FillStyle::Transparent);
    c.setDrawStyle(platform::DrawStyle::Solid);

    c.setDrawWidth(2);
    c.drawRect(-d.B / 2, -d.D / 2, d.B / 2, d.D / 2, kBlack, false);
    c.setDrawWidth(1);
    for (const auto& bar : d.Bars) c.drawEllipse(bar.x, bar.y, bar.r, bar.r, kBlack);
    const double stirrupPixels =
        std::fabs(c.scaleX(d.StirrupWidth, ScaleUnit::User, ScaleUnit::Pixel));
    // Rounds up any fraction from 0.1 pixel: 2.3 becomes 3, while 2.05 stays 2.
    c.setDrawWidth(static_cast<int>(std::trunc(stirrupPixels + 0.9)));
    for (const auto& l : d.Stirrup) c.drawLine(l.x1, l.y1, l.x2, l.y2, kBlack);
    c.setDrawWidth(1);

    // Dimensions.
    const Haikin_Danmen& s = e.Danmen[static_cast<std::size_t>(section < 0   ? 0
                                                               : section > 2 ? 2
                                                                             : section)];
    const double B = s.B, D = s.D;
    const double gx = TwipsX(c, kDimensionTwips), gy = TwipsY(c, kDimensionTwips);
    c.setForeColor(kBeamDimensionColour);
    c.setFontSize(9);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setFontTransparent(false);
    // y grows downwards, so -D/2 is the upper edge and subtracting gy moves the dimension above
    // it. With B 800 and side covers of 50, the two lower dimensions span -400 to -350 and 350 to
    // 400.
    SunpouX(c, -B / 2, B / 2, -D / 2, -D / 2 - gy, true);
    SunpouY(c, -D / 2, D / 2, -B / 2, -B / 2 - gx, true);
    SunpouX(c, -B / 2, -B / 2 + e.Kaburi[2], D / 2, D / 2 + gy, false);
    SunpouX(c, B / 2 - e.Kaburi[3], B / 2, D / 2, D / 2 + gy, false);
    SunpouY(c, -D / 2, -D / 2 + e.Kaburi[0], B / 2, B / 2 + gx, false);
    SunpouY(c, D / 2 - e.Kaburi[1], D / 2, B / 2, B / 2 + gx, false);
    c.setFontTransparent(true);
    c.setForeColor(kBlack);
}

}  // namespace plenova::properties
