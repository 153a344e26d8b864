// Feeds arbitrary bytes to the text-history reader (MojiRireki.txt) and completes a few prefixes
// of what it read. A history it reads must write and read back to the same entries.

#include <cstdint>
#include <cstdlib>

#include "shell/text_history.h"
#include "fuzz_files.h"

using namespace plenova::shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::string path = scratch.put("MojiRireki.txt", {data, size});
    const std::string copy = scratch.file("copy.txt").string();

    TextHistory history;
    if (!Dic_FileReadWrite("READ", path, history, nullptr)) return 0;
    for (std::size_t i = 0; i < history.size() && i < 3; ++i) {
        const std::string& t = history[i].text;
        Dic_Operation("READ", t.substr(0, t.size() / 2), history, nullptr, false);
        Dic_Operation("READ", t, history, nullptr, false);
    }
    if (!Dic_FileReadWrite("WRITE", copy, history, nullptr)) std::abort();
    TextHistory again;
    if (!Dic_FileReadWrite("READ", copy, again, nullptr)) std::abort();
    if (again.texts() != history.texts()) std::abort();
    return 0;
}
