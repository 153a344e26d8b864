#pragma once
// Pictures as the bytes of their image files. Documents keep page backgrounds and billboard
// pictures as file bytes; they are decoded in memory only to be shown, and pictures from the
// clipboard become JPEG bytes in memory. No temporary picture files are written.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/image_codec.h"
#include "platform/ui.h"

namespace plenova::draw {

// The largest picture file that is read (bytes).
inline constexpr std::int64_t kMaxPictureFileBytes = 256LL * 1024 * 1024;

// Reads a whole image file. -1 with the file's bytes when it was read and is not empty; 0 with
// an empty vector otherwise. A file that cannot be opened or read (or is larger than
// kMaxPictureFileBytes) is reported in the "File Open Error (" message box when `ui` is given.
int16_t Read_PictureBytes(const std::string& path, std::vector<uint8_t>& bytes, platform::Ui* ui);

// The longest side of a picture shown small: a cell of a list, a thumbnail, a tool's icon, or a
// picture only checked for being readable.
inline constexpr int kSmallPictureSide = 256;

// Decodes the bytes into `picture` to be shown. -1 when they were a picture; 0 when they were
// not (the picture is then empty). Empty bytes give 0 and leave the picture as it was. The
// picture is kept at most `side` pixels on its longer side, halved as often as that takes (the
// bytes stay as they are; only what is shown is smaller); `own`, when given, receives the
// picture's own size.
int16_t Load_PictureBytes(platform::ImageCodec& codec, platform::Image& picture,
                          std::span<const uint8_t> bytes, int side = platform::kShownPictureSide,
                          platform::PictureSize* own = nullptr);

}  // namespace plenova::draw
