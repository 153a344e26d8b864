#pragma once
// Pictures to and from the bytes of their image files, in memory. Documents keep pictures as
// the bytes of the file they came from; they are decoded only to be shown.

#include <cstdint>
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
    // Encodes a picture; JPEG takes a quality 0..100. An empty vector when encoding failed.
    virtual std::vector<uint8_t> encode(const Image& image, ImageFormat format,
                                        int quality = 100) = 0;
};

}  // namespace plenova::platform
