// Feeds arbitrary bytes to the catalogue file reader (PN_Buhin.Dat). Catalogues it accepts must
// write back and read again to the same bytes.

#include <cstdint>
#include <cstdlib>

#include "document/catalogue.h"
#include "fuzz_files.h"
#include "support/fake_ui.h"

using namespace plenova::document;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::string path = scratch.put(kBuhinFileName, {data, size});
    const std::filesystem::path copy = scratch.file("copy.dat");

    plenova::testing::FakeUi ui;
    Catalogues c;
    if (Buhin_FileRead(c, path, false, ui) != BuhinFileStatus::Loaded) return 0;
    if (!Buhin_FileWrite(c, copy, nullptr)) std::abort();
    Catalogues again;
    if (Buhin_FileRead(again, copy, false, ui) != BuhinFileStatus::Loaded) std::abort();
    if (EncodeCatalogues(again) != EncodeCatalogues(c)) std::abort();
    return 0;
}
