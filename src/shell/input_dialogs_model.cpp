/*
 * Turns typed text and stored settings into values a dialog can use, and numbers and pages into
 * the strings it shows. Typed text is filtered or clamped, and a page name is trimmed and then
 * compared with the tab captions. The page lists are built from the document at the moment of the
 * call, so a list must be built again once the pages have changed. The functions keep no state and
 * leave the document as it is.
 */
#include "shell/input_dialogs_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/page_mapping.h"
#include "geometry/numeric.h"
#include "platform/utf8_chars.h"

namespace plenova::shell {

bool IsNumberBoxKey(char32_t key) {
    return (key >= U'0' && key <= U'9') || key == U'.' || key == U',' || key == U'-' || key == 8;
}

std::string FilterNumberBoxText(std::string_view text) {
    std::string out;
    // The text is split into whole UTF-8 characters first, so a multi-byte character is dropped as
    // one piece. Backspace passes the key test but is not text, so it is left out here: "1a,5"
    // gives "1,5".
    for (std::string_view ch : platform::SplitUtf8Chars(text))
        if (ch.size() == 1 && IsNumberBoxKey(static_cast<unsigned char>(ch[0])) && ch[0] != 8)
            out += ch;
    return out;
}

int ClampSpinText(std::string_view text, int lo, int hi) {
    // The clamp is done in double, before the cast, so a huge number cannot overflow the int. lo
    // must not be above hi, as std::clamp requires. With 1..99, 12.9 gives 12 and 250 gives 99.
    double v = std::trunc(static_cast<double>(geometry::Val_NumText(text)));
    return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

namespace {

std::string WithThousands(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        int left = n - 1 - i;
        // A comma follows a digit when a multiple of three digits is still to come, and "left > 0"
        // prevents one at the end: "1234567" gives "1,234,567". The digits must come without a
        // sign, which would be counted as a digit.
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view fmt) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    if (fmt == "#" || fmt == "#,###") {
        double r = std::round(value);  // halves away from zero
        // Below this bound the rounded value fits a long long, so the cast and the negation
        // further down cannot overflow.
        if (std::fabs(r) >= 1e15) {
            std::snprintf(buf, sizeof buf, "%.0f", r);
            return buf;
        }
        long long n = static_cast<long long>(r);
        std::string digits = std::to_string(n < 0 ? -n : n);
        if (fmt == "#,###") digits = WithThousands(digits);
        // The sign is put back after the grouping. It is taken from the integer, so -0.4 shows as
        // "0" and not "-0".
        return (n < 0 ? "-" : "") + digits;
    }
    if (fmt == "#.##") {
        double r = std::round(value * 100.0) / 100.0;
        std::snprintf(buf, sizeof buf, "%.2f", r);
        // Two decimals are written at first, so the trimming of zeros stops at the point at the
        // latest: 2.5 goes from "2.50" to "2.5", and 100 from "100.00" over "100." to "100". A
        // tiny negative such as -0.001 ends as "-0" and is shown as "0".
        std::string s = buf;
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        if (s == "-0") s = "0";
        return s;
    }
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

OptionDialogState OptionDialogState::Load(int16_t timerIntervalCT, float selPointSize) {
    OptionDialogState s;
    float point = selPointSize < 1 ? static_cast<float>(kPointDefault) : selPointSize;
    s.pointSize = std::clamp(static_cast<int>(point), kPointMin, kPointMax);
    s.backupOn = timerIntervalCT != 0;
    // The explicit int is needed because the int16_t and the int limits would give std::clamp two
    // different types.
    s.interval = s.backupOn ? std::clamp<int>(timerIntervalCT, kIntervalMin, kIntervalMax) : 1;
    return s;
}

std::optional<std::string> CheckPageName(std::string_view text,
                                         const std::vector<std::string>& tabCaptions,
                                         int selectedTab, bool shinki) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Only ASCII spaces were trimmed, and the captions are compared as they stand. Skipping the
    // page's own tab lets a rename keep its name unchanged.
    for (int i = 0; i < static_cast<int>(tabCaptions.size()); ++i) {
        if (!shinki && i == selectedTab) continue;
        if (tabCaptions[i] == text) return std::nullopt;
    }
    return std::string(text);
}

std::string PageListEntry(int number, const std::string& name) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", number);
    std::string s = buf;
    if (!name.empty()) s += " : " + name;
    return s;
}

std::vector<std::string> PageCopyEntries(const document::Document& doc) {
    std::vector<std::string> out;
    for (int32_t p = 1; p <= doc.DocPageCount; ++p)
        out.push_back(PageListEntry(p, doc.hasPage(p) ? doc.page(p).PageName : std::string()));
    out.emplace_back(kInsertAtEndEntry);
    return out;
}

std::vector<std::string> PageSelectEntries(const document::Document& doc, bool ritsumenMode,
                                           const platform::BoundedArray<int16_t>& TabPageNo,
                                           int& current) {
    std::vector<std::string> out;
    current = -1;
    for (int32_t t = 1; t <= doc.DocPageCount; ++t) {
        int16_t p = document::Get_PlanPageNo(ritsumenMode, TabPageNo, t);
        std::string name = doc.hasPage(p) ? doc.page(p).PageName : std::string();
        // current is a 0-based row for the list box, while t counts from 1; it stays -1 when no
        // tab shows the current page. The entry is numbered by the tab position t, not by the page
        // number p.
        if (p == doc.CurPageNo) current = t - 1;
        out.push_back(PageListEntry(t, name));
    }
    return out;
}

std::vector<std::string> CopyPictureEntries(const document::Document& doc) {
    std::vector<std::string> out;
    for (int32_t p = 1; p <= doc.DocPageCount; ++p) out.push_back(std::to_string(p) + " ページ");
    return out;
}

}  // namespace plenova::shell
