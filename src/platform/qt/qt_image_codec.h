#pragma once
// Pictures decoded and encoded in memory through Qt's image readers and writers.

#include <QImage>
#include <cstddef>

#include "platform/image_codec.h"

namespace plenova::platform {

class QtImageCodec : public ImageCodec {
  public:
    // Pictures with more pixels than this are refused rather than decoded.
    static constexpr long long kMaxPixels = 100'000'000;

    std::optional<Image> decode(std::span<const uint8_t> bytes) override;
    std::vector<uint8_t> encode(const Image& image, ImageFormat format, int quality = 100) override;
};

// What a picture file's bytes can carry. The formats Qt reads compress a real picture to no
// fewer bytes than one for every kPicturePixelsPerByte pixels (a PNG of one flat colour at
// 8 bits a pixel packs about 1000, a GIF's codes at best about 1500 with the table reset as
// encoders do; a photograph some tens); a picture of up to kPicturePixelsAnySize pixels
// (2048 × 2048) is read whatever its bytes, so that a large flat picture of a few hundred bytes
// (a one-bit PNG) still opens. A file whose picture is larger than what its bytes can carry,
// such as a GIF of 29 bytes whose frame spans 512 × 64512 pixels while its header declares
// 512 × 512, holds almost no image data: decoding it would take seconds and hundreds of
// megabytes for nothing, and it is refused as damaged.
inline constexpr long long kPicturePixelsPerByte = 2048;
inline constexpr long long kPicturePixelsAnySize = 2048LL * 2048;
// The most pixels a picture file of `bytes` bytes may decode to: what its bytes can carry,
// at least kPicturePixelsAnySize, at most QtImageCodec::kMaxPixels.
long long PicturePixelsAllowed(std::size_t bytes);

// A picture file decoded in memory as QImage: a null image when it is unreadable, larger than
// QtImageCodec's pixel limit or larger than its bytes can carry (PicturePixelsAllowed), checked
// on the size it declares and on every frame its decoder allocates. Every picture a user hands
// the program (the start dialog's background, a page background, a billboard, a picture pasted
// from another program) is decoded through this, and QtImageCodec::decode too.
QImage DecodeQImage(std::span<const uint8_t> bytes);

// Conversions between our picture and QImage (copies).
Image ImageFromQImage(const QImage& image);
QImage QImageFromImage(const Image& image);

}  // namespace plenova::platform
