#pragma once
// The ST-Bridge import command: from an ST-Bridge file to the objects of a new document,
// through the member hand-off file written into the run folder, read back and built.

#include <cstdint>
#include <functional>
#include <string>

#include "import/members/import_target.h"
#include "import/members/member_records.h"
#include "import/stbridge/stb_convert.h"
#include "platform/ui.h"

namespace plenova::import::stbridge {

inline constexpr const char* kHandOffFileName = "STBridge_Temp@@@.mem";
inline constexpr const char* kOpenDialogTitle = "STB(ST-Bridge)ファイルを開く";
inline constexpr const char* kOpenDialogFilter = "TXTﾃﾞｰﾀ(*.STB)";

// What the import needs of the program around it.
struct StbImportHost {
    platform::Ui* ui = nullptr;
    std::string appTitle;  // title of the plain message boxes
    // The new document and its objects; without one nothing is imported ("New" counts as
    // cancelled).
    members::ImportTarget* target = nullptr;
    std::string runFolder;  // where the hand-off file is written (and deleted again)
};

// Stb_Import: imports the file at `path` into a new document. 0 when "New" was cancelled, the
// file was refused or the hand-off file could not be written or read back (the new empty
// document then stays); -1 when the objects were built and the view is to be fitted.
int16_t Stb_Import(StbSession& s, StbImportHost& host, const std::string& path);

// Stb_FileOpenDlg: the file-open dialog of the ST-Bridge mode, starting in `folder`. -1 with
// `file` and `folder` set to the chosen file and its folder; 0 with `file` = "" on cancel.
int16_t Stb_FileOpenDlg(platform::Ui& ui, std::string& file, std::string& folder);

// Stb_ImportMenu: the "Import_STB" tool once the import dialog has given `chosenFile`: an
// empty path ends here with 0 and the current document stays; otherwise Stb_Import.
int16_t Stb_ImportMenu(StbSession& s, StbImportHost& host, const std::string& chosenFile);

}  // namespace plenova::import::stbridge
