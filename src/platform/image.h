#pragma once
// A decoded picture in memory: 32-bit pixels 0xAARRGGBB, rows top to bottom.

#include <cstdint>
#include <vector>

namespace plenova::platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width × height, row-major

    Image() = default;
    Image(int w, int h, uint32_t fill = 0xFFFFFFFFu)
        : width(w > 0 && h > 0 ? w : 0),
          height(w > 0 && h > 0 ? h : 0),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // The pixel as a packed colour R + 256·G + 65536·B (alpha dropped).
    int32_t colorAt(int x, int y) const {
        uint32_t p = at(x, y);
        return static_cast<int32_t>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
    }
};

// A picture's size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The longest side a picture is shown at on a plan, in a list or in a dialog: a larger picture
// is kept for showing at a half, a quarter… of its size (HalvedWithin), never decoded whole
// into memory to be drawn small.
inline constexpr int kShownPictureSide = 4096;

// `own` halved (rounding up) until its longer side is at most `side`.
PictureSize HalvedWithin(PictureSize own, int side);
// `own` scaled down, proportions kept, to fit a square of `side` pixels (never enlarged, at least
// one pixel a side).
PictureSize FittedWithin(PictureSize own, int side);

// A picture drawn stretched onto a width × height surface (each target pixel takes the picture's
// pixel under its centre).
Image StretchImage(const Image& src, int width, int height);

// A packed colour R + 256·G + 65536·B as an opaque pixel 0xFFRRGGBB.
inline uint32_t PixelFromColor(int32_t color) {
    auto c = static_cast<uint32_t>(color);
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

}  // namespace plenova::platform
