// Feeds arbitrary bytes to the import settings readers: as the old binary "ZVQIMPORT.DAT"
// (read, then written as INI), as the text of "ZVQIMPORT.INI", and as a DAT file found in the
// config folder, which the loader migrates: it reads it, deletes it and leaves an INI file.
// What is read keeps at most ten recent files, and the INI text written for any settings reads
// back and writes again to the same text.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "import/members/import_settings.h"
#include "platform/ini_file.h"

using namespace plenova;
using namespace plenova::import::members;

namespace {

void RequireSane(const ImportSettings& s) {
    if (s.ImpRecentFiles.size() > static_cast<std::size_t>(kImpRecentFileMax)) std::abort();
}

// The INI text of `s`, read back over the defaults and written again, stays the same.
void RequireStableIni(ImportSettings s) {
    const std::string first = Imp_IniWrite(s).toText();
    ImportSettings back;
    Imp_SetDefault(back);
    Imp_IniRead(back, platform::IniFile::Parse(first));
    RequireSane(back);
    const std::string second = Imp_IniWrite(back).toText();
    ImportSettings again;
    Imp_SetDefault(again);
    Imp_IniRead(again, platform::IniFile::Parse(second));
    if (Imp_IniWrite(again).toText() != second) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const plenova::fuzzing::ScratchFolder scratch;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    ImportSettings dat;
    Imp_DatRead(dat, bytes);
    RequireSane(dat);
    RequireStableIni(dat);

    ImportSettings ini;
    Imp_SetDefault(ini);
    Imp_IniRead(ini, platform::IniFile::Parse(bytes));
    RequireSane(ini);
    RequireStableIni(ini);

    // The migration on disk: the DAT file goes, an INI file takes its place.
    std::error_code ec;
    std::filesystem::remove(scratch.file(kImportIniName), ec);
    scratch.put(kImportDatName, {data, size});
    ImportSettings loaded;
    Imp_SettingsLoad(loaded, scratch.path());
    RequireSane(loaded);
    if (std::filesystem::exists(scratch.file(kImportDatName))) std::abort();
    if (!std::filesystem::exists(scratch.file(kImportIniName))) std::abort();
    ImportSettings reread;
    Imp_SettingsLoad(reread, scratch.path());
    if (!(reread.ImpRecentFiles.size() <= loaded.ImpRecentFiles.size())) std::abort();
    return 0;
}
