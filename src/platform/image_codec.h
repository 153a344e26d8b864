#pragma once
// Pictures to and from the bytes of their image files, in memory. Documents keep pictures as
// the bytes of the file they came from; they are decoded only to be shown.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/image.h"

namespace plenova::platform {

enum class ImageFormat { Jpeg, Bmp, Png };

class ImageCodec {
  public:
    virtual ~ImageCodec() = default;

    // Decodes the bytes of a picture file (the format is told by the content). nullopt when the
    // bytes are not a picture the codec can read, or describe a picture too large to hold.
    virtual std::optional<Image> decode(std::span<const uint8_t> bytes) = 0;
    // Decodes the bytes to be shown at a size chosen from the picture's own: `shownSize` is given
    // the size the picture declares and returns the size wanted (no larger, in each direction,
    // than the picture's own); `own`, when given, receives the picture's own size. The bytes are
    // checked and refused as decode() refuses them. A picture larger than the size wanted is
    // never held whole as an Image: a codec that can decodes it directly at a fraction of its
    // size. This one decodes it whole and takes the pixel under each target pixel's centre.
    virtual std::optional<Image> decodeShown(
        std::span<const uint8_t> bytes, const std::function<PictureSize(PictureSize)>& shownSize,
        PictureSize* own = nullptr);
    // Encodes a picture; JPEG takes a quality 0..100. An empty vector when encoding failed.
    virtual std::vector<uint8_t> encode(const Image& image, ImageFormat format,
                                        int quality = 100) = 0;
};

}  // namespace plenova::platform
