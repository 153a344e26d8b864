// Feeds arbitrary text to the settings INI parser and the settings read from it. The settings
// read must write and read back: writing them again gives the same text.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/settings.h"

using namespace plenova;

namespace {

std::string ReadAndWrite(std::string_view text, const shell::SettingsContext& context) {
    shell::Settings s;
    shell::ReadSettings(platform::IniFile::Parse(text), context, s);
    platform::IniFile out;
    shell::WriteSettings(s, out);
    return out.toText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Folders that exist: a folder that is gone is replaced once, and then stays.
    static const shell::SettingsContext context{std::filesystem::temp_directory_path(),
                                              std::filesystem::temp_directory_path(), "Printer"};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string first = ReadAndWrite(text, context);
    if (ReadAndWrite(first, context) != first) std::abort();
    return 0;
}
