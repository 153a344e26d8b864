#pragma once
// What the small input dialogs decide, apart from their widgets (the Dlg* classes under
// dialogs/): which keys the number boxes take, how a box clamps its value to its spin button, how
// numbers are shown, the option dialog's load and OK, the page-name check and the page lists of the
// page move, page list and picture copy dialogs. No Qt here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "platform/bounded_array.h"

namespace plenova::shell {

inline constexpr const char* kDuplicatePageNameMessage =
    "他に同じ名称のページがあります。\n別の名称を入力してください。";
inline constexpr const char* kSamePageMessage = "現在のページとは別のページを選択してください。";
inline constexpr const char* kInsertAtEndEntry = "(最終ページに挿入)";

// Keys the small number boxes take: digits, ".", ",", "-" and Backspace (8).
bool IsNumberBoxKey(char32_t key);
// The text with every character a number box would not take removed (pasted text).
std::string FilterNumberBoxText(std::string_view text);

// A spin-button box that loses the focus: the whole part of its number (Val_NumText, toward
// zero), clamped to lo..hi.
int ClampSpinText(std::string_view text, int lo, int hi);

// A number shown in a box with a display format: "#" (whole number), "#.##" (at most two
// decimals), "#,###" (whole number with thousands separators); any other format shows the
// number as it is. Halves round away from zero.
std::string FormatNumber(double value, std::string_view fmt);

// The option dialog (`Dlg_Option`): backup every 1..120 minutes (box ticked) or never, grip size
// 1..99 pixels.
struct OptionDialogState {
    static constexpr int kIntervalMin = 1, kIntervalMax = 120;
    static constexpr int kPointMin = 1, kPointMax = 99;
    static constexpr int kPointDefault = 3;  // "初期値"

    bool backupOn = true;
    int interval = 5;   // the interval spin
    int pointSize = 3;  // the point-size spin

    // Loading: a grip size below 1 becomes 3; the box is ticked when the interval is not 0 and
    // the spin shows it (1 when off). Values outside a spin's range are clamped to it.
    static OptionDialogState Load(int16_t timerIntervalCT, float selPointSize);
    // "OK": the interval when ticked, else 0.
    int16_t timerIntervalCT() const { return backupOn ? static_cast<int16_t>(interval) : 0; }
};

// `Dlg_InpPageName` "OK": the trimmed name, or nullopt when another tab (every tab for a new
// page; all but the selected one when renaming) has that caption.
std::optional<std::string> CheckPageName(std::string_view text,
                                         const std::vector<std::string>& tabCaptions,
                                         int selectedTab, bool shinki);

// One page entry of the page lists: the number right-aligned in three characters, then, when
// the page has a name, " : " and the name.
std::string PageListEntry(int number, const std::string& name);
// `dlg_PageCopy`: one entry per page, then "(最終ページに挿入)". The chosen entry's position
// (1-based) is `Ichi`; the last entry gives page count + 1.
std::vector<std::string> PageCopyEntries(const document::Document& doc);
// `frmPage`: the pages in tab order; in the elevation mode tab position t shows page
// TabPageNo(t) (document/page_mapping.h). The entry of the current page is `current`.
std::vector<std::string> PageSelectEntries(const document::Document& doc, bool ritsumenMode,
                                           const platform::BoundedArray<int16_t>& TabPageNo,
                                           int& current);
// `Dlg_CopyGazou`: "N ページ" per page.
std::vector<std::string> CopyPictureEntries(const document::Document& doc);

}  // namespace plenova::shell
