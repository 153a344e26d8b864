/*
 * Moves the program's settings between an INI file and a Settings struct. Loading assigns the
 * defaults first and then lets each reader overwrite its field when the stored text is usable, so
 * a bad value costs one setting and not the whole load. Saving loads the existing file, replaces
 * the known keys and writes it back. Numbers are read and written without regard to the locale,
 * with "." as the decimal point.
 */
#include "shell/settings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/text_helpers.h"

namespace plenova::shell {

namespace fs = std::filesystem;
using platform::IniFile;

namespace {

// Plain ASCII comparison: independent of the locale and well defined for negative char values,
// which std::isdigit is not.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

using platform::TrimWhitespace;

// The longest number at the start of text (thousands separators already removed).
std::optional<double> LeadingNumber(std::string_view text, bool whole) {
    // std::from_chars accepts a leading minus but not a plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Too large for any setting: reported as infinite, which every reader refuses.
    if (ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    // With whole set, text left over after the number makes it no number; without it the leftover
    // is ignored, so "1.2.3" gives 1.2.
    if (ec != std::errc() || (whole && end != text.data() + text.size())) return std::nullopt;
    return v;
}

// "8,388,608" becomes "8388608"; from_chars would otherwise stop at the first comma and return 8.
std::string WithoutCommas(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ',') out += c;
    return out;
}

// A number in a settings value: the text as a number when it is one (thousands separators
// allowed), else the number its digits, ".", "," and a leading "-" make ("12.5mm" is 12.5).
// A text without any digit is no number.
std::optional<double> ReadNumber(std::string_view text) {
    text = TrimWhitespace(text);
    bool plain = !text.empty();
    bool digit = false;
    for (char c : text) {
        digit |= IsDigit(c);
        // The allowed characters include the exponent form, so a float written by SingleText as
        // "1e+20" reads back as the same value.
        if (!IsDigit(c) && c != '.' && c != ',' && c != '+' && c != '-' && c != 'e' && c != 'E')
            plain = false;
    }
    if (!digit) return std::nullopt;
    if (plain) {
        if (auto v = LeadingNumber(WithoutCommas(text), true)) return v;
    }
    // Text that is not a number as a whole is reduced to its digits and points, with a minus kept
    // only before the first of them. "1,250 mm" gives 1250 and "-5mm" gives -5. Exponents do not
    // survive this step: "1e3" is 1000 above, but "1e3 mm" is reduced to "13".
    std::string kept;
    for (char c : text) {
        if (IsDigit(c) || c == '.')
            kept += c;
        else if (c == '-' && kept.empty())
            kept += c;
    }
    return LeadingNumber(kept, false);
}

// The value of a key; "" when it is missing or blank.
std::string Text(const IniFile& ini, std::string_view section, std::string_view key) {
    auto v = ini.get(section, key);
    // Trimming serves the blank test only; a value with content is returned with its outer spaces.
    if (!v || TrimWhitespace(*v).empty()) return {};
    return *v;
}

// Refused text leaves out untouched, so the caller must put the default there before the call.
template <class T>
void ReadInteger(const IniFile& ini, std::string_view section, std::string_view key, T& out) {
    auto v = ReadNumber(Text(ini, section, key));
    if (!v || !std::isfinite(*v)) return;
    double r = std::nearbyint(*v);  // to the nearest, halves to even
    // The range is tested after rounding and before the cast, because converting an out-of-range
    // double to an integer is undefined. For uint8_t, 255.4 rounds to 255 and is taken, while
    // 255.5 rounds to 256 and is refused.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return;
    out = static_cast<T>(r);
}

void ReadSingle(const IniFile& ini, std::string_view section, std::string_view key, float& out) {
    auto v = ReadNumber(Text(ini, section, key));
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return;
    out = static_cast<float>(*v);
}

bool IsFolder(const std::string& p) {
    // The error_code overload reports an unreachable path as false instead of throwing, so a bad
    // path in the file cannot stop the load.
    std::error_code ec;
    return !p.empty() && fs::is_directory(fs::path(p), ec);
}

bool IsFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(fs::path(p), ec);
}

std::string IntegerText(long long v) {
    return std::to_string(v);
}

// Writes the shortest text that reads back to the same float, for example "2.5".
std::string SingleText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string RecentKey(int n) {
    return "DataFile" + std::to_string(n);
}

}  // namespace

// The wide parameter lets the test run before narrowing: 65537 cast to int16_t first would become
// 1 and pass, whereas here it becomes 4.
int16_t NormalizeToolBarMode(long long mode) {
    return mode == 1 || mode == 2 || mode == 4 || mode == 8 ? static_cast<int16_t>(mode) : 4;
}

void ReadSettings(const IniFile& ini, const SettingsContext& context, Settings& s) {
    s.AutoSaveMin = 10;
    ReadSingle(ini, "AutoSave", "minutes", s.AutoSaveMin);

    // DataDir has to be settled before the picture and PDF folders, which fall back to it.
    s.DataDir = Text(ini, "Data", "DataPath");
    if (!IsFolder(s.DataDir)) s.DataDir = context.defaultDataDir.string();

    s.RecentFiles.clear();
    // Missing or blank keys are skipped, so the list closes up: DataFile1 and DataFile3 become its
    // first two entries. Whether the files still exist is not checked here.
    for (int n = 1; n <= MaxRecentFiles; ++n) {
        std::string path = Text(ini, "Data", RecentKey(n));
        if (!path.empty()) s.RecentFiles.push_back(path);
    }

    // Three outcomes: an unset key takes DataDir, an existing folder is kept, and a folder that no
    // longer exists is replaced by fallbackDir.
    auto folder = [&](std::string_view key) {
        std::string v = Text(ini, "Data", key);
        if (v.empty()) return s.DataDir;
        return IsFolder(v) ? v : context.fallbackDir.string();
    };
    s.PictDir = folder("PictPath");
    s.PdfPath = folder("PDFPath");
    s.ObjImportPath = Text(ini, "Data", "ObjImportFile");
    if (!IsFile(s.ObjImportPath)) s.ObjImportPath.clear();
    s.PrinterName = Text(ini, "Data", "SetPrinter");
    if (s.PrinterName.empty()) s.PrinterName = context.currentPrinter;

    int32_t mode = 4;
    ReadInteger(ini, "ToolBar", "bandMode", mode);
    s.ToolBarMode = NormalizeToolBarMode(mode);

    s.PlanBackColor = 0;
    s.UserBackColor = 8388608;
    ReadInteger(ini, "Color", "BackColor", s.PlanBackColor);
    ReadInteger(ini, "Color", "CustumBackColor", s.UserBackColor);

    // No defaults are assigned before these reads, so the placement already in s survives when the
    // file lacks a key.
    ReadInteger(ini, "Window", "Left", s.WinLeft);
    ReadInteger(ini, "Window", "Top", s.WinTop);
    ReadInteger(ini, "Window", "Width", s.WinWidth);
    ReadInteger(ini, "Window", "Height", s.WinHeight);

    s.SelPointSize = 3;
    s.SheetColor = 12632256;
    s.SheetStyle = 5;
    s.GL_AntiAlias = 0;
    s.BackupInterval = 5;
    ReadSingle(ini, "Option", "PointSize", s.SelPointSize);
    ReadInteger(ini, "Option", "AsSheetColor", s.SheetColor);
    ReadInteger(ini, "Option", "AsSheetStyle", s.SheetStyle);
    ReadInteger(ini, "Option", "AntiAlias", s.GL_AntiAlias);
    ReadInteger(ini, "Option", "BackupTime", s.BackupInterval);
}

void WriteSettings(const Settings& s, IniFile& ini) {
    ini.set("AutoSave", "minutes", SingleText(s.AutoSaveMin));
    ini.set("Data", "DataPath", s.DataDir);
    // Runs over all ten keys, not just the list's length: with three files, DataFile4 to
    // DataFile10 are removed, so older entries cannot reappear at the next load.
    for (int n = 1; n <= MaxRecentFiles; ++n) {
        std::string_view path;
        if (n <= static_cast<int>(s.RecentFiles.size()))
            path = TrimWhitespace(s.RecentFiles[n - 1]);
        if (path.empty())
            ini.remove("Data", RecentKey(n));
        else
            ini.set("Data", RecentKey(n), path);
    }
    // These are the values in use, so a folder or printer that came from a fallback is stored like
    // one that was set.
    ini.set("Data", "PictPath", s.PictDir);
    ini.set("Data", "PDFPath", s.PdfPath);
    ini.set("Data", "SetPrinter", s.PrinterName);
    ini.set("Data", "ObjImportFile", s.ObjImportPath);
    ini.set("ToolBar", "bandMode", IntegerText(NormalizeToolBarMode(s.ToolBarMode)));
    ini.set("Color", "BackColor", IntegerText(s.PlanBackColor));
    ini.set("Color", "CustumBackColor", IntegerText(s.UserBackColor));
    ini.set("Window", "Left", IntegerText(s.WinLeft));
    ini.set("Window", "Top", IntegerText(s.WinTop));
    ini.set("Window", "Width", IntegerText(s.WinWidth));
    ini.set("Window", "Height", IntegerText(s.WinHeight));
    ini.set("Option", "PointSize", SingleText(s.SelPointSize));
    ini.set("Option", "AsSheetColor", IntegerText(s.SheetColor));
    ini.set("Option", "AsSheetStyle", IntegerText(s.SheetStyle));
    ini.set("Option", "AntiAlias", IntegerText(s.GL_AntiAlias));
    ini.set("Option", "BackupTime", IntegerText(s.BackupInterval));
}

void LoadSettings(const fs::path& file, const SettingsContext& context, Settings& s) {
    IniFile ini;
    ini.load(file);  // missing or unreadable: empty, so every default applies
    ReadSettings(ini, context, s);
}

bool SaveSettings(const fs::path& file, const Settings& s, std::string* error) {
    IniFile ini;
    // Loading first brings in the keys WriteSettings does not touch; without it they would be lost
    // on saving.
    ini.load(file);
    WriteSettings(s, ini);
    return ini.save(file, error);
}

bool Ini_ReadWrite(std::string_view mode, const fs::path& file, const SettingsContext& context,
                   Settings& s, std::string* error) {
    if (mode == "O" || mode == "o") return SaveSettings(file, s, error);
    // Loading returns true even when the file is missing, and leaves error untouched; only saving
    // can return false.
    LoadSettings(file, context, s);
    return true;
}

}  // namespace plenova::shell
