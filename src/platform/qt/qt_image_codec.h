#pragma once
// Pictures decoded and encoded in memory through Qt's image readers and writers.

#include <QImage>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/image_codec.h"

namespace plenova::platform {

class QtImageCodec : public ImageCodec {
  public:
    // Pictures with more pixels than this are refused rather than decoded.
    static constexpr long long kMaxPixels = 100'000'000;

    std::optional<Image> decode(std::span<const uint8_t> bytes) override;
    std::optional<Image> decodeShown(std::span<const uint8_t> bytes,
                                     const std::function<PictureSize(PictureSize)>& shownSize,
                                     PictureSize* own = nullptr) override;
    std::vector<uint8_t> encode(const Image& image, ImageFormat format, int quality = 100) override;

  private:
    // The picture last decoded for showing, kept so that the other places that show the same
    // bytes (a dialog's preview, its list, a tool's icon, the 3D texture, the plan) take it from
    // here at their size rather than decode the file again: a PNG, unlike a JPEG, is decoded
    // from its first row to its last whatever size it is shown at. A picture other than a JPEG
    // is kept at the size a plan shows it
    // (kShownPictureSide), whatever size it was first asked at.
    struct Shown {
        std::vector<uint8_t> bytes;
        PictureSize own;
        QImage image;
    };
    std::mutex shownLock_;
    Shown shown_;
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
// on the size it declares and on every frame its decoder allocates, or a JPEG of more scans than
// any encoder writes (JpegHasTooManyScans), counted before anything is decoded. Every picture a user hands
// the program (the start dialog's background, a page background, a billboard, a picture pasted
// from another program) is decoded through this, and QtImageCodec::decode too.
//
// With `shownSize`, the picture is decoded to be shown: `shownSize` is given the size the picture
// declares and returns the size wanted (at most the picture's own in each direction); `own`,
// when given, receives the picture's own size. A JPEG then decodes directly at a fraction of its
// size (its decoder scales the blocks, then smooths what is left), so a phone photo of 48 million
// pixels never lies whole in memory; a PNG (not interlaced) is decoded row by row keeping only
// the pixels under the target pixels' centres, so neither does a PNG of 10000 × 10000; any other
// picture is decoded whole and the pixel under each target pixel's centre taken. Both keep the
// colours exact (a billboard's transparent colour still matches).
QImage DecodeQImage(std::span<const uint8_t> bytes,
                    const std::function<PictureSize(PictureSize)>& shownSize = {},
                    PictureSize* own = nullptr);

// A picture as the bytes of an image file (JPEG at `quality` 0..100); empty when it could not be
// encoded. A picture with an alpha channel loses it in a JPEG or BMP; any other is written in
// its own format (a grey picture as a grey JPEG).
std::vector<uint8_t> EncodeQImage(const QImage& image, ImageFormat format, int quality);

// A PNG file (not interlaced) made into a JPEG at `quality` 0..100 row by row, never held whole:
// its alpha left out and its colours kept, a grey picture a grey JPEG, as EncodeQImage writes
// the picture read whole. Its own size in `size`. Empty when the bytes are no such PNG, describe
// a picture larger than they can carry (PicturePixelsAllowed) or cannot be read to their end.
std::vector<uint8_t> PngAsJpeg(std::span<const uint8_t> bytes, int quality, QSize* size);

// Conversions between our picture and QImage (copies).
Image ImageFromQImage(const QImage& image);
QImage QImageFromImage(const Image& image);

}  // namespace plenova::platform
