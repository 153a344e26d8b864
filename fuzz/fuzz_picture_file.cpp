// Feeds arbitrary bytes as a picture file the user picks (a billboard picture, a page
// background, the start dialog's background) through Qt's decoders as the program uses them:
// the codec under its pixel limit, the billboard picture load, and the billboard texture cache
// building its texels from the picture (no cache file yet). The start dialog's and the page
// background's decoder must refuse exactly what the codec refuses; a picture decoded has at
// most the pixels its bytes can carry (and the limit's) and one pixel per cell; texels are
// whole.

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "document/document.h"
#include "draw/pictures.h"
#include "fuzz_files.h"
#include "platform/qt/qt_image_codec.h"
#include "support/fake_ui.h"
#include "view3d/core/textures.h"

using namespace plenova;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::span<const uint8_t> bytes(data, size);
    platform::QtImageCodec codec;

    const std::optional<platform::Image> decoded = codec.decode(bytes);
    const QImage q = platform::DecodeQImage(bytes);
    if (decoded.has_value() != !q.isNull()) std::abort();
    if (decoded) {
        const long long pixels = static_cast<long long>(decoded->width) * decoded->height;
        if (pixels > platform::PicturePixelsAllowed(size)) std::abort();
        if (decoded->pixels.size() != static_cast<std::size_t>(pixels)) std::abort();
        if (decoded->width != q.width() || decoded->height != q.height()) std::abort();
    }

    // The billboard picture file, read from disk as the picture list reads it.
    const std::string path = scratch.put("picture.img", bytes);
    std::vector<uint8_t> read;
    testing::FakeUi ui;
    platform::Image picture;
    if (draw::Read_PictureBytes(path, read, &ui) != -1) return 0;
    const bool loaded = draw::Load_PictureBytes(codec, picture, read) == -1;
    if (loaded != (decoded && !decoded->empty())) std::abort();

    // Its texture, built from the picture (the cache file of the run folder is gone).
    document::Document doc;
    doc.TextureNum = 1;
    doc.TextureList.redim(1, 1);
    doc.TextureList(1).GazouData.redim(1, static_cast<int32_t>(read.size()));
    std::copy(read.begin(), read.end(), doc.TextureList(1).GazouData.begin());
    view3d::core::TextureCache cache(scratch.path().string(), codec, &ui);
    cache.drop(1);
    const view3d::core::BillboardTexels t = cache.get(doc, 1, 0xFFFFFF);
    if (!t.empty() && t.rgba.size() != std::size_t(t.W) * t.H * 4) std::abort();
    if (!t.empty() && !loaded) std::abort();
    return 0;
}
