/*
 * Holds the rules of the settings dialog's boxes as plain functions on text. OpeningSizes fills
 * the size boxes and uses HabaTakaseSet to keep them in the picture's proportions; the check
 * functions return the text to write back, or nullopt for a value out of range.
 */
#include "billboards/billboard_settings.h"

#include <cmath>

#include "document/page_mapping.h"
#include "platform/text_helpers.h"

namespace plenova::billboards {

std::string SizeRangeMessage() {
    return "幅・高さは、" + GeneralNumber(kMinBillSize) + "～" + GeneralNumber(kMaxBillSize) +
           "の間の値を入力してください。";
}

std::string LevelRangeMessage() {
    return std::string("レベル(㎜)") + "は、" + GeneralNumber(kMinBillLevel) + "～" +
           GeneralNumber(kMaxBillLevel) + "の間の値を入力してください。";
}

double BoxValue(const std::string& text) {
    return platform::LeadingValue(platform::TrimWhitespace(text));
}

void HabaTakaseSet(SizeBoxes& boxes, bool setWFlg, int pw, int ph) {
    if (pw <= 0 || ph <= 0) return;
    const double w = BoxValue(boxes.width);
    const double h = BoxValue(boxes.height);
    if (w <= 0 && h <= 0) return;
    bool heightFromWidth = setWFlg;
    if (w > 0 && h <= 0) heightFromWidth = true;
    if (h > 0 && w <= 0) heightFromWidth = false;
    if (!boxes.lock) return;
    // The unrounded value starts from a double, so nothing is truncated before rounding: width
    // 1000 with a 400 by 300 picture gives height 750.
    double nw = w, nh = h;
    if (heightFromWidth)
        nh = std::floor(w * ph / pw + 0.5);
    else
        nw = std::floor(h * pw / ph + 0.5);
    boxes.width = GeneralNumber(nw);
    boxes.height = GeneralNumber(nh);
}

SizeBoxes OpeningSizes(const BillBordValues& v, int pw, int ph) {
    SizeBoxes b;
    // A mixed size shows as a blank box with the lock off, so no size is computed over it.
    if (v.Rsw == -1 || v.Hsw == -1) {
        b.width = v.Rsw == -1 ? "" : GeneralNumber(v.SetR);
        b.height = v.Hsw == -1 ? "" : GeneralNumber(v.SetH);
        return b;
    }
    b.lock = true;
    if (v.SetR == 0 && v.SetH == 0) {
        b.height = GeneralNumber(kNewBillHeight);
        HabaTakaseSet(b, false, pw, ph);
    } else if (v.SetR == 0 || v.SetH == 0) {
        b.width = GeneralNumber(v.SetR);
        b.height = GeneralNumber(v.SetH);
        HabaTakaseSet(b, v.SetR > 0, pw, ph);
    } else {
        b.width = GeneralNumber(v.SetR);
        b.height = GeneralNumber(v.SetH);
        HabaTakaseSet(b, false, pw, ph);
        // The lock stays on if the height reproduces the stored width. For a 400 by 300 picture,
        // 800 by 600 does; 900 by 1600 would give 2133, so the lock is released and 900 restored.
        if (b.width != GeneralNumber(v.SetR)) {
            b.lock = false;
            b.width = GeneralNumber(v.SetR);
        }
    }
    return b;
}

std::optional<std::string> CheckSizeText(const std::string& text) {
    // Rounding precedes the range check: 0.5 becomes 1 and passes, while 0.4 and an empty box
    // become 0 and fail.
    const double v = std::floor(BoxValue(text) + 0.5);
    if (v < kMinBillSize || v > kMaxBillSize) return std::nullopt;
    return document::Format_Num(v, "#0");
}

std::optional<std::string> CheckLevelText(const std::string& text) {
    if (platform::TrimWhitespace(text).empty()) return std::string();
    const double v = BoxValue(text);
    if (v < kMinBillLevel || v > kMaxBillLevel) return std::nullopt;
    return document::Format_Num(v, "##0.00");
}

bool AcceptsBoxChar(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U'-';
}

}  // namespace plenova::billboards
