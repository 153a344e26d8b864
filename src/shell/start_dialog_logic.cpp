/*
 * Builds folder lists, file entries and display texts from plain strings and keeps no state
 * between calls. Paths are cut at their last separator and put together again with a slash where
 * one is needed. FolderTabChoice yields a path without looking at the disk, and
 * ChosenDocumentExists makes that lookup as a separate call, so a caller needs both, in that
 * order. Both report a failure through the Ui passed in and then return an empty result or false.
 */
#include "shell/start_dialog_logic.h"

#include <cmath>
#include <cstdio>

#include "document/file_helpers.h"
#include "platform/text_helpers.h"
#include "shell/version.h"

namespace plenova::shell {

namespace {

std::string Trim(const std::string& s) {
    return std::string(platform::TrimWhitespace(s, platform::kSpacesAndTabs));
}

// Folds ASCII letters only; the bytes of Japanese names pass through unchanged, so those compare
// byte by byte.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::vector<std::string> Set_FolderCombo(const std::string& folder1, const std::string& folder2,
                                         const std::string& folder3,
                                         const std::vector<std::string>& recentFiles,
                                         const std::vector<std::string>& drives) {
    std::vector<std::string> candidates = {folder1, folder2, folder3};
    for (const std::string& f : recentFiles) {
        const std::size_t sep = document::LastPathSeparator(f);
        // A file without a separator, or with its one separator at position 0, yields an empty
        // candidate, which the blank test below drops.
        candidates.push_back(sep == std::string::npos || sep == 0 ? std::string()
                                                                  : f.substr(0, sep));
    }
    candidates.insert(candidates.end(), drives.begin(), drives.end());
    std::vector<std::string> out;
    std::vector<std::string> seen;
    for (const std::string& c : candidates) {
        if (Trim(c).empty()) continue;
        // The folded key serves the comparison alone; the list keeps the spelling met first, so
        // "C:/Plan" followed by "c:/plan" leaves "C:/Plan".
        const std::string key = Lower(c);
        bool dup = false;
        for (const std::string& s : seen) dup = dup || s == key;
        if (dup) continue;
        seen.push_back(key);
        out.push_back(c);
    }
    return out;
}

RecentEntry SplitRecentFile(const std::string& path) {
    const std::size_t sep = document::LastPathSeparator(path);
    if (sep == std::string::npos) return {path, ""};
    return {path.substr(sep + 1), path.substr(0, sep)};
}

std::string JoinFolderFile(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

std::string FormatOneDecimal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    // 0.5 is printed as "0.5" and becomes ".5", and -0.5 becomes "-.5"; "10.5" matches neither
    // test and stays whole.
    if (s.starts_with("0.")) s.erase(0, 1);
    if (s.starts_with("-0.")) s.erase(1, 1);
    return s;
}

std::string GamenSizeText(float widthMetres, float heightMetres) {
    return "設定されている画面実寸 : " + FormatOneDecimal(widthMetres) + "m x " +
           FormatOneDecimal(heightMetres) + "m";
}

std::string SortedHeader(const std::string& text, bool ascending) {
    return text + (ascending ? " ▲" : " ▼");
}

std::optional<std::string> FolderTabChoice(platform::Ui& ui, const std::string& folder,
                                           const std::optional<std::string>& selectedName) {
    if (!selectedName || selectedName->empty()) {
        ui.message(kMsgNoFileSelected, kAppTitle, platform::MsgButtons::Ok,
                   platform::MsgIcon::Exclamation);
        return std::nullopt;
    }
    return JoinFolderFile(folder, *selectedName);
}

bool ChosenDocumentExists(platform::Ui& ui, const std::string& path) {
    if (document::File_Exists(path)) return true;
    ui.message("指定された、\n「" + path + "」\nは、見つかりません。", kAppTitle,
               platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
}

}  // namespace plenova::shell
