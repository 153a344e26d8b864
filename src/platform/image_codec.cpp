/*
 * Provides the fallback for codecs without reduced decoding: a full decode, then a resampling.
 */
#include "platform/image_codec.h"

#include <algorithm>

namespace plenova::platform {

std::optional<Image> ImageCodec::decodeShown(
    std::span<const uint8_t> bytes, const std::function<PictureSize(PictureSize)>& shownSize,
    PictureSize* own) {
    std::optional<Image> image = decode(bytes);
    if (!image) return image;
    const PictureSize whole{image->width, image->height};
    if (own) *own = whole;
    if (!shownSize || image->empty()) return image;
    const PictureSize want = shownSize(whole);
    // An empty picture has already returned, so the upper bounds are at least 1, as std::clamp
    // requires of its range.
    const int w = std::clamp(want.width, 1, whole.width);
    const int h = std::clamp(want.height, 1, whole.height);
    if (w == whole.width && h == whole.height) return image;
    return StretchImage(*image, w, h);
}

}  // namespace plenova::platform
