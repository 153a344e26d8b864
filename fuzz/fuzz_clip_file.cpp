// Feeds arbitrary bytes to the clip-file and registration-file reader: the clip section, the
// registration list and the first registered sets, with an open document's catalogues that
// missing machine models are appended to. A clip section it accepts must write back and read
// again.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "document/clip_file.h"
#include "fuzz_files.h"
#include "support/fake_ui.h"

using namespace plenova::document;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::string path = scratch.put("input.zvo", {data, size});
    const std::string copy = scratch.file("copy.dat").string();

    plenova::testing::FakeUi ui;
    Catalogues catalogue;
    ClipFileContext ctx{&ui, path, &catalogue};
    ClipBuffer clip;
    RegistrationList list;
    if (ClipFile_ReadWrite(clip, list, ctx, "I", "CLIP", 0, 0, "", "") == -1) {
        // Written as the clip section of a fresh file, it reads back.
        ClipFileContext out{&ui, copy, &catalogue};
        std::error_code ec;
        std::filesystem::remove(copy, ec);
        RegistrationList none;
        if (ClipFile_ReadWrite(clip, none, out, "O", "CLIP", 0, 0, "", "") == -1) {
            ClipBuffer back;
            if (ClipFile_ReadWrite(back, none, out, "I", "CLIP", 0, 0, "", "") != -1) std::abort();
            if (back.ClipObjNum != clip.ClipObjNum) std::abort();
        }
    }
    if (ClipFile_ReadWrite(clip, list, ctx, "I", "HOZONLIST", 0, 0, path, "") != -1) return 0;
    const int16_t sets = std::min<int16_t>(list.ZuFileNum, 3);
    for (int16_t p = 1; p <= sets; ++p)
        ClipFile_ReadWrite(clip, list, ctx, "I", "HOZONLIST", p, 0, path, "");
    return 0;
}
