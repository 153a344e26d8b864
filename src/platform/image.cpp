/*
 * Computes reduced picture sizes and resamples pixels by nearest neighbour.
 */
#include "platform/image.h"

#include <algorithm>

namespace plenova::platform {

// Rounding up keeps a side of 1 at 1: 5000 × 1 within 4096 gives 2500 × 1. That is also why `side`
// is raised to 1, as a limit of 0 would never be reached.
PictureSize HalvedWithin(PictureSize own, int side) {
    if (side < 1) side = 1;
    while (std::max(own.width, own.height) > side) {
        own.width = (own.width + 1) / 2;
        own.height = (own.height + 1) / 2;
    }
    return own;
}

PictureSize FittedWithin(PictureSize own, int side) {
    if (side < 1) side = 1;
    const int longer = std::max(own.width, own.height);
    if (longer <= side) return own;
    // The product is taken in 64 bits; 4000 × 10 within 100 gives 100 × 0, raised to 100 × 1.
    const auto scaled = [&](int v) {
        return std::max(1, static_cast<int>(static_cast<long long>(v) * side / longer));
    };
    return {scaled(own.width), scaled(own.height)};
}

Image StretchImage(const Image& src, int width, int height) {
    Image out(width, height, 0);
    if (src.empty() || out.empty()) return out;
    for (int y = 0; y < height; ++y) {
        // Halving 4 rows to 2 reads rows 1 and 3.
        const int sy = std::min(src.height - 1, static_cast<int>((y + 0.5) * src.height / height));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(src.width - 1, static_cast<int>((x + 0.5) * src.width / width));
            out.at(x, y) = src.at(sx, sy);
        }
    }
    return out;
}

}  // namespace plenova::platform
