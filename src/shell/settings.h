#pragma once
// The program's settings file ZVQ.INI: read once while the main window loads and written once
// while it closes. Every key with its default:
//
//   [AutoSave]  minutes         AutoSaveMin      10
//   [Data]      DataPath        DataDir          the default documents folder
//               DataFile1…10    RecentFiles      none (DataFile1 is the newest)
//               PictPath        PictDir          DataDir
//               PDFPath         PdfPath          DataDir
//               ObjImportFile   ObjImportPath    ""
//               SetPrinter      PrinterName      the current printer
//   [ToolBar]   bandMode        ToolBarMode      4 (only 1, 2, 4 and 8 are kept)
//   [Color]     BackColor       PlanBackColor    0
//               CustumBackColor UserBackColor    8388608
//   [Window]    Left, Top, Width, Height         the values held before reading
//   [Option]    PointSize       SelPointSize     3
//               AsSheetColor    SheetColor       12632256
//               AsSheetStyle    SheetStyle       5
//               AntiAlias       GL_AntiAlias     0
//               BackupTime      BackupInterval   5 (minutes, 0 = no auto-backup)
//
// A key that is missing, blank, not a number or out of its type's range keeps its default.
// Values are kept at any length and as typed (paths are not upper-cased). No Qt here.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.h"

namespace plenova::shell {

struct Settings {
    float AutoSaveMin = 10;
    std::string DataDir;
    std::vector<std::string> RecentFiles;  // newest first, at most 10
    std::string PictDir;
    std::string PdfPath;
    std::string ObjImportPath;
    std::string PrinterName;
    int16_t ToolBarMode = 4;
    int32_t PlanBackColor = 0;
    int32_t UserBackColor = 8388608;
    int32_t WinLeft = 0;  // twips
    int32_t WinTop = 0;
    int32_t WinWidth = 0;
    int32_t WinHeight = 0;
    float SelPointSize = 3;
    int32_t SheetColor = 12632256;
    uint8_t SheetStyle = 5;
    uint8_t GL_AntiAlias = 0;
    int16_t BackupInterval = 5;  // minutes
};

inline constexpr int MaxRecentFiles = 10;

// What reading needs to know of the machine.
struct SettingsContext {
    std::filesystem::path defaultDataDir;  // where documents go when no folder is set
    std::filesystem::path fallbackDir;     // replaces a picture or PDF folder that is gone
    std::string currentPrinter;            // the printer to use when none is set
};

// 1, 2, 4 and 8 stay; anything else becomes 4.
int16_t NormalizeToolBarMode(long long mode);

// Reads every key into s (window placement only where the file has it).
void ReadSettings(const platform::IniFile& ini, const SettingsContext& context, Settings& s);
// Writes every key into ini; recent-file keys beyond the list are removed, other keys of the
// file are kept.
void WriteSettings(const Settings& s, platform::IniFile& ini);

// The file: a missing or unreadable file reads as all defaults.
void LoadSettings(const std::filesystem::path& file, const SettingsContext& context, Settings& s);
// Rewrites the file (keeping keys this program does not know); false with a description when
// it cannot be written.
bool SaveSettings(const std::filesystem::path& file, const Settings& s,
                  std::string* error = nullptr);

// Mode "O" (any case) saves, any other mode loads.
bool Ini_ReadWrite(std::string_view mode, const std::filesystem::path& file,
                   const SettingsContext& context, Settings& s, std::string* error = nullptr);

}  // namespace plenova::shell
