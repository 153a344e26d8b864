// Feeds arbitrary bytes to the reader of the property-category file (ObjPrp.txt). What it reads
// must write and read back: writing that again gives the same file.

#include <cstdint>
#include <cstdlib>

#include "document/categories.h"
#include "fuzz_files.h"
#include "support/fake_ui.h"

using namespace plenova::document;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::string path = scratch.put(kObjPrpFileName, {data, size});
    const std::string first = scratch.file("first.txt").string();
    const std::string second = scratch.file("second.txt").string();

    plenova::testing::FakeUi ui;
    int16_t count = 0;
    BoundedArray<BunruiData> list;
    if (!ObjPrp_FileReadWrite(&ui, path, "I", count, list)) return 0;
    if (!ObjPrp_FileReadWrite(&ui, first, "O", count, list)) std::abort();
    int16_t count2 = 0;
    BoundedArray<BunruiData> list2;
    if (!ObjPrp_FileReadWrite(&ui, first, "I", count2, list2)) std::abort();
    if (!ObjPrp_FileReadWrite(&ui, second, "O", count2, list2)) std::abort();
    if (plenova::fuzzing::ReadAll(first) != plenova::fuzzing::ReadAll(second)) std::abort();
    return 0;
}
