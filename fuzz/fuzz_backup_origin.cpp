// Feeds arbitrary bytes as the origin file of a backup left behind (the path of the document it
// belongs to), as the start-up search for leftover backups reads it.

#include <cstdint>
#include <cstdlib>

#include "shell/backup.h"
#include "fuzz_files.h"

using namespace plenova::shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    static const bool made = [] {
        std::filesystem::create_directories(scratch.file("run"));
        std::ofstream(scratch.file("run") / (std::string("plan") + kBackupExtension)) << "x";
        return true;
    }();
    (void)made;
    const std::filesystem::path origin = scratch.file("run") / kBackupOriginFile;
    {
        std::ofstream out(origin, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto found = FindLeftoverBackups(scratch.path());
    if (found.size() != 1) std::abort();
    const std::string& path = found[0].originalPath;
    if (!path.empty() && (path.back() == '\n' || path.back() == '\r')) std::abort();
    return 0;
}
