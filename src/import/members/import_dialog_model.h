#pragma once
// What the import dialog does besides drawing: the grid's rows and what a click on a cell edits,
// and the recent data folders of the structural product (each kept as the path of the folder's
// "ferroxa.inp", the most recent first, at most ten).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "import/members/import_settings.h"
#include "platform/ui.h"

namespace plenova::import::members {

// The files of a data folder, looked up without regard to letter case: the main input and the
// column-angle files (tv5 before tv4).
inline constexpr const char* kImpMainInput = "ferroxa.inp";
inline constexpr const char* kImpColAngle5 = "tv5.inp";
inline constexpr const char* kImpColAngle4 = "tv4.inp";
inline constexpr const char* kImpNoInputMessage =
    "指定フォルダー内に「ferroxa.inp」ファイルが存在しません。";
inline constexpr const char* kImpBrowseTitle = "『FerroxaⅤ』のデータフォルダを指定して下さい。";
inline constexpr const char* kImpListDirTitle =
    "『FerroxaⅤ』の共通ファイル用フォルダを指定して下さい。";
inline constexpr const char* kImpDefaultDataDir = "C:\\TRELIX\\Ferroxa\\DGNFILES";

// The grid: row 0 the header, 1 the grid lines, 2 the name font, 3 on the member kinds (the pile
// and footing rows only for ST-Bridge files).
int ImpGridRowCount(bool stbMode);
std::vector<std::string> ImpGridHeader();  // columns 0 to 3
std::string ImpGridRowName(int row);       // column 1
// The kind of a row of 3 or more, null for other rows.
ImportKindStyle* ImpGridKind(ImportSettings& s, int row);

// What a click on a cell edits.
enum class ImpCellEdit { None, Font, Colour, ColourAndStyle };
struct ImpCellTarget {
    ImpCellEdit edit = ImpCellEdit::None;
    int32_t* colour = nullptr;
    int16_t* style = nullptr;  // ColourAndStyle only
    std::string caption;       // of the colour dialog
};
ImpCellTarget ImpGridClick(ImportSettings& s, int row, int column, bool stbMode);

// The folder of a recent entry (its "ferroxa.inp" taken off).
std::string ImpEntryFolder(const std::string& entry);
// The main input of a data folder as the folder spells it; "" when it has none.
std::string ImpMainInputFile(const std::string& folder);
// Drops recent entries whose folder no longer holds its main input; an entry kept becomes the
// main input as the folder spells it. Returns the folders of those left.
std::vector<std::string> ImpCompactRecent(ImportSettings& s);
// Puts `folder` in front of the recent list (moved up when listed, else added; at most ten),
// its entry the folder's main input as the folder spells it.
void ImpRecentPush(ImportSettings& s, const std::string& folder);
// Moves the entry at `index` (from 0) to the front.
void ImpRecentSelect(ImportSettings& s, std::size_t index);
// The column-angle file of a data folder: "tv5.inp", else "tv4.inp", else "".
std::string ImpColAngleFile(const std::string& folder);
// Where the folder browse starts: `current` when it is a folder, else the usual data folder when
// it exists, else `fallback`.
std::string ImpBrowseStart(const std::string& current, const std::string& fallback);

// The data-folder choice of folder mode ("..."): asks for the folder, starting at `start`, and
// refuses one without its main input with the warning kImpNoInputMessage. A chosen folder goes
// to the front of the recent list; the result holds it and its column-angle file. nullopt when
// the browse was cancelled or the folder refused (the list is unchanged then).
struct ImpFolderChoice {
    std::string folder;
    std::string colAngleFile;
};
std::optional<ImpFolderChoice> ImpBrowseFolder(platform::Ui& ui, ImportSettings& s,
                                               const std::string& start);

// The settings the dialog puts back on Cancel.
struct ImpStyleCopy {
    ImportStyle Style;
    ImportFont Font;
};
inline ImpStyleCopy ImpTakeCopy(const ImportSettings& s) {
    return {s.Style, s.Font};
}
inline void ImpRestoreCopy(ImportSettings& s, const ImpStyleCopy& c) {
    s.Style = c.Style;
    s.Font = c.Font;
}

}  // namespace plenova::import::members
