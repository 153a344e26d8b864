// Fuzz target: the member hand-off file reader, and the member builder on what it accepts.

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/document.h"
#include "import/members/member_builder.h"
#include "import/members/member_file.h"
#include "platform/recording_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace plenova::import::members;
    MemTables tables;
    if (Mem_DecodeFile(std::span<const uint8_t>(data, size), tables) != MemReadStatus::Ok) return 0;
    plenova::document::Document doc = plenova::document::NewDocument(42000, 29700);
    plenova::platform::RecordingCanvas canvas;
    MemBuildSettings settings;
    settings.ArrowSize = 300;
    Mem_BuildObjects(doc, tables, settings, canvas, nullptr);
    return 0;
}
