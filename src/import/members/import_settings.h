#pragma once
// The import settings: the look of imported members, the font of the grid-line names, the
// structural product's folders and the recent data folders, the last ST-Bridge file. Kept in
// "ZVQIMPORT.INI" in the user's config folder; an older binary "ZVQIMPORT.DAT" found there is
// read once, deleted and replaced by the INI file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "import/members/import_style.h"

namespace plenova::platform {
class IniFile;
class Ui;
}

namespace plenova::import::members {

inline constexpr const char* kImportIniName = "ZVQIMPORT.INI";
inline constexpr const char* kImportDatName = "ZVQIMPORT.DAT";
inline constexpr int kImpRecentFileMax = 10;

struct ImportSettings {
    ImportStyle Style;
    ImportFont Font;
    // Kept in the file and carried through the dialog; the import does not read them.
    uint8_t ImpFontIchiX = 0, ImpFontIchiY = 0, ImpFontTopSw = 0, ImpFontBottomSw = 0,
            ImpFontLeftSw = 0, ImpFontRightSw = 0;
    std::string ImpListDir;                   // the structural product's common-file folder
    std::vector<std::string> ImpRecentFiles;  // "ferroxa.inp" paths, most recent first
    std::string StbLastFolder;
    std::string StbLastFile;
    bool operator==(const ImportSettings&) const = default;
};

// The kinds in file and grid order, with their INI key.
struct ImportKindKey {
    const char* key;
    ImportKindStyle ImportStyle::*kind;
};
inline constexpr int kImportKindCount = 15;
extern const ImportKindKey kImportKinds[kImportKindCount];

// Sets the defaults; the steel kinds, the RC columns, the name-position switches, the folders
// and the recent files keep their values.
void Imp_SetDefault(ImportSettings& s);

// Applies the values of an INI file over `s` (legacy keys first, then the current ones); a
// missing or empty key leaves its field as it is.
void Imp_IniRead(ImportSettings& s, const platform::IniFile& ini);
// The whole INI file for `s`. More than ten recent files are cut to ten in `s` first.
platform::IniFile Imp_IniWrite(ImportSettings& s);

// Applies a legacy binary settings file after the defaults. Returns false when a block is cut
// short or holds a count or a string the bytes do not back; what was read before stays.
bool Imp_DatRead(ImportSettings& s, std::string_view bytes);

// Loads the settings from `configDir`: the defaults, then the DAT file (deleted and replaced by
// the INI file) when one is there, else the INI file. A missing or damaged file leaves defaults;
// a DAT file that cannot be opened shows the open-error box through `ui` (when given).
void Imp_SettingsLoad(ImportSettings& s, const std::filesystem::path& configDir,
                      platform::Ui* ui = nullptr);
// Writes the INI file atomically; false when it could not be written.
bool Imp_SettingsSave(ImportSettings& s, const std::filesystem::path& configDir);

}  // namespace plenova::import::members
