#pragma once
// The decisions of the print dialog that do not depend on its controls: millimetre and twip
// conversions of the margins and header and footer distances, the number of copies typed, and
// the paper list offered for the current printer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace plenova::shell {

inline constexpr const char* kPrintDialogTitle = "印刷";
inline constexpr const char* kNoPageChosen = "印刷するページを指定してください。";
inline constexpr const char* kPrinterPaperEntry = "ﾌﾟﾘﾝﾀｰ設定の用紙ｻｲｽﾞ";
inline constexpr int16_t kPrinterPaperCode = -999;

// 1 mm = 56.7 twips, rounded to the nearest whole number (halves to even) both ways.
int MarginTwipsToMm(double twips);
int16_t MarginMmToTwips(double mm);

// The copies of a copies box: the whole part of its number (no number: 0) clamped to 1..100.
int16_t CopiesFromText(std::string_view text);
// The millimetres of a margin (max 99) or distance (max 50) box, clamped to 0..max.
int MillimetresFromText(std::string_view text, int max);

struct PaperEntry {
    std::string caption;  // " A4" … or the printer's own size
    int16_t code = 0;
};

// " A4", " A3", " B5", " B4" for the sizes the printer accepts, then the printer's own size;
// the printer keeps its paper.
std::vector<PaperEntry> PaperList(platform::Printer& printer);

// The entry to select: the one of `paperSize`, else the listed size the printer has, else 0.
int PaperIndex(const std::vector<PaperEntry>& list, int16_t paperSize, int printerPaper);

}  // namespace plenova::shell
