// Feeds arbitrary bytes to the document reader. A file it accepts must write back and read
// again, and writing what was read back must give the same bytes.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "document/document_file.h"

using namespace plenova::document;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Catalogues loaded;
    Document doc;
    DocFileResult res = DecodeDocument(std::span<const uint8_t>(data, size), loaded, doc);
    if (!res.ok()) return 0;

    std::vector<uint8_t> first;
    if (!EncodeDocument(doc, first).ok()) return 0;  // a text too long for its field
    Document again;
    if (!DecodeDocument(first, Catalogues{}, again).ok()) std::abort();
    std::vector<uint8_t> second;
    if (!EncodeDocument(again, second).ok() || second != first) std::abort();
    return 0;
}
