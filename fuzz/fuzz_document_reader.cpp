// Feeds arbitrary bytes to the document reader, once with empty loaded catalogues and once with
// a few loaded models the document's own are merged into. A file it accepts must write back and
// read again, and writing what was read back must give the same bytes. The page reader runs on
// a kept pool of threads; fuzzing builds lower its threshold so that small inputs reach it.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "document/document_file.h"
#include "platform/worker_pool.h"
#include "support/loaded_models.h"

using namespace plenova::document;

namespace {

void ReadWriteReadWrite(std::span<const uint8_t> bytes, const Catalogues& loaded,
                        plenova::platform::WorkerPool& pool) {
    Document doc;
    if (!DecodeDocument(bytes, loaded, doc, &pool).ok()) return;
    std::vector<uint8_t> first;
    if (!EncodeDocument(doc, first, &pool).ok()) return;  // a text too long for its field
    Document again;
    if (!DecodeDocument(first, loaded, again, &pool).ok()) std::abort();
    std::vector<uint8_t> second;
    if (!EncodeDocument(again, second, &pool).ok() || second != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static plenova::platform::WorkerPool pool(2);
    static const Catalogues models = plenova::testing::SomeLoadedModels();
    const std::span<const uint8_t> bytes(data, size);
    ReadWriteReadWrite(bytes, Catalogues{}, pool);
    ReadWriteReadWrite(bytes, models, pool);
    return 0;
}
