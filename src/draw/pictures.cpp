/*
 * Moves pictures from file to byte vector and from bytes to a decoded image, returning -1 for
 * success and 0 for failure. Reading checks the opened file's type and size before allocating
 * memory for it.
 */
#include "draw/pictures.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "document/file_helpers.h"

namespace plenova::draw {

int16_t Read_PictureBytes(const std::string& path, std::vector<uint8_t>& bytes, platform::Ui* ui) {
    bytes.clear();
    auto file = document::File_OpenNo(ui, path, "I");
    if (!file) return 0;
    struct stat st {};
    if (::fstat(::fileno(file.get()), &st) != 0 || !S_ISREG(st.st_mode)) {
        document::ShowFileOpenError(ui, path, EISDIR);
        return 0;
    }
    // An empty file fails without a message.
    if (st.st_size <= 0) return 0;
    if (st.st_size > kMaxPictureFileBytes) {
        document::ShowFileOpenError(ui, path, EFBIG);
        return 0;
    }
    std::vector<uint8_t> data(static_cast<std::size_t>(st.st_size));
    if (std::fread(data.data(), 1, data.size(), file.get()) != data.size()) {
        document::ShowFileOpenError(ui, path, EIO);
        return 0;
    }
    // Handed over after a complete read, so a short read leaves the caller's vector empty.
    bytes = std::move(data);
    return -1;
}

int16_t Load_PictureBytes(platform::ImageCodec& codec, platform::Image& picture,
                          std::span<const uint8_t> bytes, int side, platform::PictureSize* own) {
    if (own) *own = {};
    if (bytes.empty()) return 0;
    picture = platform::Image();
    auto decoded = codec.decodeShown(
        bytes, [side](platform::PictureSize whole) { return platform::HalvedWithin(whole, side); },
        own);
    if (!decoded || decoded->empty()) {
        // The decoder may already have stored a size, so it is reset to match the failure.
        if (own) *own = {};
        return 0;
    }
    picture = std::move(*decoded);
    return -1;
}

}  // namespace plenova::draw
