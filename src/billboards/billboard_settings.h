#pragma once
// The billboard settings: the values the settings dialog edits (one or more billboards, or the
// defaults of new ones), each with its switch (-1: the selection holds different values, left
// alone unless edited), and the rules of its boxes: sizes kept to the picture's proportions,
// range checks with their messages and the number formats written back.
//
// No Qt here.

#include <cstdint>
#include <optional>
#include <string>

#include "plan/create/create_common.h"

namespace plenova::billboards {

inline constexpr const char* kBillBordCaption = "ビルボード設定";
inline constexpr const char* kDefaultBillName = "ビルボード";
// Billboard sizes and level offsets the boxes accept.
inline constexpr double kMinBillSize = 1;
inline constexpr double kMaxBillSize = 999999;
inline constexpr double kMinBillLevel = -999999;
inline constexpr double kMaxBillLevel = 999999;
// The height a new billboard opens with.
inline constexpr double kNewBillHeight = 1600;
// The swatch colour of a picture without a transparent colour (light grey).
inline constexpr int32_t kNoToukaSwatch = 0xC0C0C0;

// "幅・高さは、1～999999の間の値を入力してください。"
std::string SizeRangeMessage();
// "レベル(㎜)は、-999999～999999の間の値を入力してください。"
std::string LevelRangeMessage();

// The members of the settings dialog.
struct BillBordValues {
    int16_t Ok = 0;
    int16_t SelectGazouNo = 0;
    int16_t SetKai = 0;
    int16_t KaiSW = 0;
    float SetLev = 0;
    int16_t LvlSW = 0;
    float SetR = 0;  // width, mm
    int16_t Rsw = 0;
    float SetH = 0;  // height, mm
    int16_t Hsw = 0;
    uint8_t ViewStyle = 1;  // 1 always faces the viewer, 2 fixed
    int16_t ViewStyleSW = 0;
    std::string sName;
    int16_t sNamesw = 0;
    int16_t sBui = 0;  // category value, carried through without a control
    int16_t sBuiSw = 0;
    int32_t SetPCr = 0;
    int16_t SetPCrSW = 0;
    int16_t SetPStyle = 0;
    int16_t SetPStyleSW = 0;
    int32_t SetLCr = 0;
    int16_t SetLCrSW = 0;
};

// The size boxes with the proportion lock.
struct SizeBoxes {
    std::string width;
    std::string height;
    bool lock = false;  // "画像の縦/横比に合わせる"
};

// A number as the general number format shows it ("12.5", "1000").
using plan::create::GeneralNumber;
// The numeric value of a box ("" and text that is not a number give 0).
double BoxValue(const std::string& text);

// HabaTakaseSet: with the lock on, computes the height from the width (setWFlg true) or the
// width from the height, by the picture's pixel size (pw × ph). Only one size above 0 decides
// which one is computed; nothing happens without a picture size or without a size above 0.
void HabaTakaseSet(SizeBoxes& boxes, bool setWFlg, int pw, int ph);

// The boxes as the dialog opens them (pw × ph the picture's pixel size, 0 without picture).
SizeBoxes OpeningSizes(const BillBordValues& v, int pw, int ph);

// Leaving the width or height box: the text rounded to a whole number in "#0" when it lies in
// range; nullopt when it does not (the caller shows SizeRangeMessage and restores the text).
std::optional<std::string> CheckSizeText(const std::string& text);
// Leaving the level offset box: "" stays ""; a value in range in "##0.00" when it has a
// fraction, else "#0"; nullopt when out of range.
std::optional<std::string> CheckLevelText(const std::string& text);

// Typing into a size or level box: digits, ".", "-" are kept.
bool AcceptsBoxChar(char32_t c);

}  // namespace plenova::billboards
