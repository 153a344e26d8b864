// Feeds arbitrary bytes to the reader of the property-category file (ObjPrp.txt). What it reads
// must write and read back. A category without values writes no line, so a list whose
// categories all lack values writes the header alone, and that file reads back as the default
// category: the first write need not match the second. From the second on the list is one the
// file holds whole, and writing it again gives the same file.

#include <cstdint>
#include <cstdlib>

#include "document/categories.h"
#include "fuzz_files.h"
#include "support/fake_ui.h"

using namespace plenova::document;

namespace {

// Reads `from` and writes what it read to `to`; stops the run when either fails.
void ReadAndWrite(plenova::testing::FakeUi& ui, const std::string& from, const std::string& to) {
    int16_t count = 0;
    BoundedArray<BunruiData> list;
    if (!ObjPrp_FileReadWrite(&ui, from, "I", count, list)) std::abort();
    if (!ObjPrp_FileReadWrite(&ui, to, "O", count, list)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::string path = scratch.put(kObjPrpFileName, {data, size});
    const std::string first = scratch.file("first.txt").string();
    const std::string second = scratch.file("second.txt").string();
    const std::string third = scratch.file("third.txt").string();

    plenova::testing::FakeUi ui;
    int16_t count = 0;
    BoundedArray<BunruiData> list;
    if (!ObjPrp_FileReadWrite(&ui, path, "I", count, list)) return 0;
    if (!ObjPrp_FileReadWrite(&ui, first, "O", count, list)) std::abort();
    ReadAndWrite(ui, first, second);
    ReadAndWrite(ui, second, third);
    if (plenova::fuzzing::ReadAll(second) != plenova::fuzzing::ReadAll(third)) std::abort();
    return 0;
}
