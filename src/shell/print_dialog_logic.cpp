/*
 * Turns typed text and printer answers into margins, copies and paper choices for the print
 * dialog. Both text readers share one tolerant parser and clamp its result, so odd input becomes a
 * limit value instead of an error. The paper list comes from trying sizes on the live printer, and
 * PaperIndex relies on the order in which PaperList builds it.
 */
#include "shell/print_dialog_logic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace plenova::shell {

namespace {

constexpr double kTwipsPerMm = 56.7;

double RoundHalfEven(double v) {
    return std::nearbyint(v);  // the default rounding mode rounds halves to even
}

// The whole part of the leading number of a text (sign and digits), 0 when there is none.
long WholePart(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long v = 0;
    // Reading stops at the first character that is not a digit, so "12.7" gives 12. The cap at
    // every digit keeps a long number from overflowing before the callers clamp it.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        v = std::min(v * 10 + (text[i] - '0'), 1000000L);
    }
    return negative ? -v : v;
}

}  // namespace

int MarginTwipsToMm(double twips) {
    return static_cast<int>(RoundHalfEven(twips / kTwipsPerMm));
}

int16_t MarginMmToTwips(double mm) {
    // Clamped before the cast, because converting a double outside the int16_t range is undefined;
    // 10 mm gives 567.
    return static_cast<int16_t>(std::clamp(RoundHalfEven(mm * kTwipsPerMm), -32768.0, 32767.0));
}

int16_t CopiesFromText(std::string_view text) {
    return static_cast<int16_t>(std::clamp(WholePart(text), 1L, 100L));
}

int MillimetresFromText(std::string_view text, int max) {
    return static_cast<int>(std::clamp(WholePart(text), 0L, long(max)));
}

std::vector<PaperEntry> PaperList(platform::Printer& printer) {
    std::vector<PaperEntry> out;
    // Each trial below changes the printer's paper, so the size is noted here and set again at the
    // end unless it was 0.
    const int remembered = printer.paperSize();
    const std::pair<int16_t, const char*> sizes[] = {{platform::kPaperA4, " A4"},
                                                     {platform::kPaperA3, " A3"},
                                                     {platform::kPaperB5, " B5"},
                                                     {platform::kPaperB4, " B4"}};
    for (const auto& [code, caption] : sizes)
        if (printer.setPaperSize(code)) out.push_back({caption, code});
    out.push_back({kPrinterPaperEntry, kPrinterPaperCode});
    if (remembered != 0) printer.setPaperSize(remembered);
    return out;
}

int PaperIndex(const std::vector<PaperEntry>& list, int16_t paperSize, int printerPaper) {
    // The printer's own size as the wish selects the printer's paper when it is listed.
    if (paperSize != kPrinterPaperCode)
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].code == paperSize) return int(i);
    // Leaves out the last entry, the printer's own paper, whose code is no real size. With A4 and
    // A3 listed and a printer set to A3, the result is 1.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i].code == printerPaper) return int(i);
    return 0;
}

}  // namespace plenova::shell
