/*
 * Draws the tool bar's setting icons as pixel arrays, with no input beyond the arguments and no
 * state kept between calls. Each builder starts from a one-colour canvas made by Blank and paints
 * over it, later strokes covering earlier ones. Almost all drawing ends in Put, which drops points
 * outside the canvas, so shapes may run past an edge. Colours are whole numbers with red in the
 * lowest byte, and where the canvas colour is also the mask, unpainted pixels count as
 * transparent.
 */
#include "shell/tool_icons.h"

#include <algorithm>
#include <cmath>

namespace plenova::shell {

namespace {

using platform::ToolPicture;

constexpr int32_t kBlack = 0;

ToolPicture Blank(int w, int h, int32_t face, int32_t mask) {
    ToolPicture p;
    p.width = w;
    p.height = h;
    p.maskColor = mask;
    p.pixels.assign(static_cast<std::size_t>(w) * h, face);
    return p;
}

// Clips silently. The helpers below rely on this and do no bounds checks of their own.
void Put(ToolPicture& p, int x, int y, int32_t c) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    p.pixels[static_cast<std::size_t>(y) * p.width + x] = c;
}

// Filled rectangle in twips, the far edges excluded.
void FillTwips(ToolPicture& p, int x1, int y1, int x2, int y2, int32_t c) {
    // The near edge rounds down and the far edge rounds up, so a partly covered pixel is painted.
    // Twips 180 to 315 give rows 12 to 20, of which a 16-pixel icon keeps 12 to 15.
    for (int y = y1 / kTwipsPerPixel; y < (y2 + kTwipsPerPixel - 1) / kTwipsPerPixel; ++y)
        for (int x = x1 / kTwipsPerPixel; x < (x2 + kTwipsPerPixel - 1) / kTwipsPerPixel; ++x)
            Put(p, x, y, c);
}

// Steps once per pixel along the longer axis and includes both ends. From (2, 10) to (13, 1) there
// are 11 steps; step 2 gives y = 10 + (-18 / 11) = 9, as integer division drops the fraction.
// Equal end points make n zero, and the test on n then avoids a division by zero.
void Line(ToolPicture& p, int x1, int y1, int x2, int y2, int32_t c) {
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= n; ++i) {
        const int x = n ? x1 + (x2 - x1) * i / n : x1;
        const int y = n ? y1 + (y2 - y1) * i / n : y1;
        Put(p, x, y, c);
    }
}

// The far corner is itself painted, so callers pass the last pixel and not the size.
void Outline(ToolPicture& p, int x1, int y1, int x2, int y2, int32_t c) {
    Line(p, x1, y1, x2, y1, c);
    Line(p, x2, y1, x2, y2, c);
    Line(p, x2, y2, x1, y2, c);
    Line(p, x1, y2, x1, y1, c);
}

// A letter "A" in the square (x1, y1)–(x2, y2).
void LetterA(ToolPicture& p, int x1, int y1, int x2, int y2, int32_t c) {
    // For the square (3, 1) to (12, 10) the apex is at x = 7 and the crossbar runs from x = 5 to 9
    // on row 6.
    const int mx = (x1 + x2) / 2;
    Line(p, x1, y2, mx, y1, c);
    Line(p, mx, y1, x2, y2, c);
    Line(p, (x1 + mx) / 2, (y1 + y2) / 2 + 1, (mx + x2) / 2, (y1 + y2) / 2 + 1, c);
}

}  // namespace

ToolPicture ColorToolIcon(ColorToolSymbol symbol, int32_t color) {
    ToolPicture p = Blank(kIconPixels, kIconPixels, kButtonFace, kButtonFace);
    switch (symbol) {
        case ColorToolSymbol::Line:
            Line(p, 2, 10, 13, 1, kBlack);
            // The same stroke one pixel to the right, which thickens the line.
            Line(p, 3, 10, 14, 1, kBlack);
            break;
        case ColorToolSymbol::Fill:
            Outline(p, 3, 2, 12, 10, kBlack);
            for (int y = 6; y < 10; ++y) Line(p, 4, y, 11, y, 8421504);
            break;
        case ColorToolSymbol::Text:
            LetterA(p, 3, 1, 12, 10, kBlack);
            break;
    }
    // The symbols end at row 10 and the bar starts at row 12, so one row of face colour parts
    // them.
    FillTwips(p, 0, 180, 315, 315, color);
    return p;
}

int PenDotRadius(float widthMm) {
    // A width of 35 gives 3.5, rounded to 4, and so a radius of 14 twips.
    return 10 + static_cast<int>(std::lround(widthMm / 10));
}

int PenTableDotRadius(int i) {
    // Entries 1, 2 and 3 give 10, 30 and 50 twips. Entry 0 would give -10, which PenDotIcon raises
    // to 0.
    return i * 20 - 10;
}

ToolPicture PenDotIcon(int32_t color, int radiusTwips) {
    ToolPicture p = Blank(kIconPixels, kIconPixels, kButtonFace, kButtonFace);
    const double cx = 110.0, cy = 110.0;
    const double r = std::max(radiusTwips, 0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // The pixel's centre in twips.
            const double tx = (x + 0.5) * kTwipsPerPixel, ty = (y + 0.5) * kTwipsPerPixel;
            const double d = std::hypot(tx - cx, ty - cy);
            // The centre falls in pixel (7, 7), whose own middle is about 3.5 twips away. Without
            // the second test a smaller radius would paint nothing.
            if (d <= r || (x == static_cast<int>(cx / kTwipsPerPixel) &&
                           y == static_cast<int>(cy / kTwipsPerPixel)))
                Put(p, x, y, color);
        }
    return p;
}

ToolPicture PatternIcon(int style) {
    ToolPicture p = Blank(kIconPixels, kIconPixels, kButtonFace, kButtonFace);
    // The loops and the outline include n, so the square is 15 pixels wide and the last row and
    // column stay transparent.
    const int n = 220 / kTwipsPerPixel;  // 14 pixels: 0..14
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            bool on = false;
            switch (style) {
                case 0:
                    on = true;
                    break;
                case 2:
                    on = y % 3 == 0;
                    break;
                case 3:
                    on = x % 3 == 0;
                    break;
                case 4:
                    // 30 leaves a remainder of 2, so the diagonals with x - y of 2, -2, 6 and so
                    // on are painted. Style 7 repeats this term and must stay in step with it.
                    on = (x - y + 30) % 4 == 0;
                    break;
                case 5:
                    on = (x + y) % 4 == 0;
                    break;
                case 6:
                    on = x % 3 == 0 || y % 3 == 0;
                    break;
                case 7:
                    on = (x - y + 30) % 4 == 0 || (x + y) % 4 == 0;
                    break;
                // Style 1 and unknown numbers leave the inside empty; the outline is still drawn.
                default:
                    break;
            }
            if (on) Put(p, x, y, kBlack);
        }
    Outline(p, 0, 0, n, n, kBlack);
    return p;
}

ToolPicture TextFrameIcon(int style) {
    ToolPicture p = Blank(kIconPixels, kIconPixels, kFrameIconMask, kFrameIconMask);
    LetterA(p, 4, 3, 11, 12, kBlack);
    // Any style other than 1 and 2 leaves the letter without a frame.
    if (style == 1) {
        Outline(p, 1, 1, 14, 14, kBlack);
    } else if (style == 2) {
        // The sides stop at 3 and 12, and one pixel set inwards at each corner joins them
        // diagonally.
        Line(p, 3, 1, 12, 1, kBlack);
        Line(p, 3, 14, 12, 14, kBlack);
        Line(p, 1, 3, 1, 12, kBlack);
        Line(p, 14, 3, 14, 12, kBlack);
        Put(p, 2, 2, kBlack);
        Put(p, 13, 2, kBlack);
        Put(p, 2, 13, kBlack);
        Put(p, 13, 13, kBlack);
    }
    return p;
}

ToolPicture SwatchIcon(int32_t color) {
    // The mask of -1 matches no three-byte colour, so the swatch has no transparent pixels.
    ToolPicture p = Blank(kIconPixels, kIconPixels, color, -1);
    Outline(p, 0, 0, kIconPixels - 1, kIconPixels - 1, 8421504);
    // The swatch's colour is read at its top-left corner: keep that pixel the colour.
    Put(p, 0, 0, color);
    Put(p, 1, 1, color);
    return p;
}

ToolPicture StripIcon(int32_t color) {
    return Blank(700 / kTwipsPerPixel, kIconPixels, color, -1);
}

ToolPicture PictureIcon(const platform::Image& picture) {
    constexpr int side = kPictureIconPixels;
    ToolPicture p = Blank(side, side, kButtonFace, kButtonFace);
    // Also keeps a zero width or height out of the divisions below.
    if (picture.empty()) return p;
    const double scale =
        std::min({1.0, double(side) / picture.width, double(side) / picture.height});
    // A very flat picture keeps at least one pixel: 1000 × 5 is scaled by 0.046 to 46 × 1.
    const int w = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    const int left = (side - w) / 2, top = (side - h) / 2;
    // Each icon pixel is the mean of the picture's pixels it covers, laid over the face
    // colour by their opacity.
    const double face[3] = {double(kButtonFace & 0xFF), double((kButtonFace >> 8) & 0xFF),
                            double((kButtonFace >> 16) & 0xFF)};
    for (int y = 0; y < h; ++y) {
        // Neighbouring rows share their bounds, so no source row is skipped. With 100 source rows
        // on 46 icon rows, row 0 covers 0 to 1 and row 1 covers 2 to 3. The wide type keeps the
        // product from overflowing.
        const int sy1 = static_cast<int>(static_cast<long long>(y) * picture.height / h);
        // At least one source row is taken, which keeps the pixel count n above zero for the mean.
        const int sy2 = std::max(
            sy1 + 1, static_cast<int>(static_cast<long long>(y + 1) * picture.height / h));
        for (int x = 0; x < w; ++x) {
            const int sx1 = static_cast<int>(static_cast<long long>(x) * picture.width / w);
            const int sx2 = std::max(
                sx1 + 1, static_cast<int>(static_cast<long long>(x + 1) * picture.width / w));
            double sum[3] = {0, 0, 0};
            long long n = 0;
            for (int sy = sy1; sy < sy2; ++sy)
                for (int sx = sx1; sx < sx2; ++sx, ++n) {
                    const uint32_t px = picture.at(sx, sy);
                    const double a = ((px >> 24) & 0xFF) / 255.0;
                    const double rgb[3] = {double((px >> 16) & 0xFF), double((px >> 8) & 0xFF),
                                           double(px & 0xFF)};
                    // With an opacity of 0.2, a black pixel over the 240 face adds 0.8 × 240 =
                    // 192.
                    for (int k = 0; k < 3; ++k) sum[k] += a * rgb[k] + (1 - a) * face[k];
                }
            // The picture holds red in its third byte, the icon in its lowest, so the order is
            // turned round here.
            int32_t c = 0;
            for (int k = 0; k < 3; ++k)
                c |= static_cast<int32_t>(std::lround(sum[k] / double(n))) << (8 * k);
            Put(p, left + x, top + y, c);
        }
    }
    return p;
}

int32_t IconPixel(const ToolPicture& p, int x, int y) {
    // The size test also covers a picture whose pixel array is shorter than its width and height
    // claim.
    if (x < 0 || y < 0 || x >= p.width || y >= p.height ||
        p.pixels.size() < static_cast<std::size_t>(p.width) * p.height)
        return -1;
    return p.pixels[static_cast<std::size_t>(y) * p.width + x];
}

}  // namespace plenova::shell
