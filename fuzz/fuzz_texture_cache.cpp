// Feeds arbitrary bytes to the billboard texture cache as a ".GLT" file of the run folder: a file
// the decoder accepts encodes back to the same bytes, and the cache either uses its texels or
// builds the entry again from the picture, never reading past the file.

#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz_files.h"
#include "support/fake_ui.h"
#include "view3d/core/textures.h"

using namespace plenova;

namespace {

// A 2 × 2 picture for every input: the cache can always build its entry again.
class FixedCodec : public platform::ImageCodec {
  public:
    std::optional<platform::Image> decode(std::span<const uint8_t>) override {
        return platform::Image(2, 2, 0xFF102030u);
    }
    std::vector<uint8_t> encode(const platform::Image&, platform::ImageFormat, int) override {
        return {};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::vector<uint8_t> bytes(data, data + size);
    if (const auto t = view3d::core::DecodeGlt(bytes)) {
        if (view3d::core::EncodeGlt(*t) != bytes) std::abort();
        if (t->rgba.size() != std::size_t(t->W) * t->H * 4) std::abort();
    }
    scratch.put("00000001.GLT", {data, size});
    document::Document doc;
    doc.TextureNum = 1;
    doc.TextureList.redim(1, 1);
    doc.TextureList(1).GazouData.redim(0, 0);
    FixedCodec codec;
    testing::FakeUi ui;
    view3d::core::TextureCache cache(scratch.path().string(), codec, &ui);
    const view3d::core::BillboardTexels t = cache.get(doc, 1, 0x302010);
    if (!t.empty() && t.rgba.size() != std::size_t(t.W) * t.H * 4) std::abort();
    return 0;
}
