#pragma once
// Pictures decoded and encoded in memory through Qt's image readers and writers.

#include <QImage>

#include "platform/image_codec.h"

namespace plenova::platform {

class QtImageCodec : public ImageCodec {
  public:
    // Pictures with more pixels than this are refused rather than decoded.
    static constexpr long long kMaxPixels = 100'000'000;

    std::optional<Image> decode(std::span<const uint8_t> bytes) override;
    std::vector<uint8_t> encode(const Image& image, ImageFormat format, int quality = 100) override;
};

// A picture file decoded in memory as QImage under the same pixel limit as QtImageCodec: a
// null image when it is unreadable or larger. Every picture a user hands the program (the
// start dialog's background, a page background, a billboard) is decoded through this.
QImage DecodeQImage(std::span<const uint8_t> bytes);

// Conversions between our picture and QImage (copies).
Image ImageFromQImage(const QImage& image);
QImage QImageFromImage(const Image& image);

}  // namespace plenova::platform
