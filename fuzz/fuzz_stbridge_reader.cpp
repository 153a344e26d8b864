// Fuzz target: the ST-Bridge reader and the conversion into the member tables, then the
// member file encoder on what the conversion built.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "import/members/member_file.h"
#include "import/stbridge/stb_convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace plenova::import::stbridge;
    StbSession s;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (Stb_ConvertBytes(s, {}, bytes)) {
        std::vector<uint8_t> out;
        plenova::import::members::Mem_EncodeFile(
            s.out, plenova::import::members::MemFileLayout::WithParapets, out);
    }
    return 0;
}
