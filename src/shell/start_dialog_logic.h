#pragma once
// The decisions of the start dialog and the document chooser, apart from their widgets: the
// folder list, the recent-files entries, the sort marks of the list headers, the page-size
// text and what "開く" does with the selection. No Qt here.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace plenova::shell {

// Candidate folders in order (the three folders, the folders of the recent files, the drives),
// skipping blank entries and entries equal to one taken before (compared without regard to
// case).
std::vector<std::string> Set_FolderCombo(const std::string& folder1, const std::string& folder2,
                                         const std::string& folder3,
                                         const std::vector<std::string>& recentFiles,
                                         const std::vector<std::string>& drives);

// A recent file as the list shows it: the text after the last separator as name, the text
// before it as folder ("" and the whole text without a separator).
struct RecentEntry {
    std::string name;
    std::string folder;
};
RecentEntry SplitRecentFile(const std::string& path);

// folder + "/" + name, without doubling a separator the folder already ends with.
std::string JoinFolderFile(const std::string& folder, const std::string& name);

// "設定されている画面実寸 : 76.9m x 50.0m" (one decimal, no leading zero below 1).
std::string GamenSizeText(float widthMetres, float heightMetres);
// A number as the format "#.0" writes it: one decimal, nothing before the point below 1.
std::string FormatOneDecimal(double v);

// A list header with the sort mark: text + " ▲" (ascending) or " ▼" (descending).
std::string SortedHeader(const std::string& text, bool ascending);

// "開く" on the folder tab: nullopt (with "ファイル名が選択されていません!") when nothing is
// selected; otherwise the path, checked by ChosenDocumentExists.
std::optional<std::string> FolderTabChoice(platform::Ui& ui, const std::string& folder,
                                           const std::optional<std::string>& selectedName);
// True when the chosen document exists; otherwise shows "指定された、「path」は、見つかりません。"
// (on three lines).
bool ChosenDocumentExists(platform::Ui& ui, const std::string& path);

inline constexpr const char* kMsgNoFileSelected = "ファイル名が選択されていません!";
inline constexpr const char* kMsgPictureUnreadable = "画像データの読み込みはできませんでした。";
inline constexpr const char* kMsgNoClipboardPicture =
    "クリップボードには、画像データがありません。";

}  // namespace plenova::shell
