/*
 * Keeps the fixed table of known paper sizes, looks a paper up in it by code, and selects an
 * installed printer by its exact device name.
 */
#include "platform/printer.h"

namespace plenova::platform {

const std::vector<PaperSize>& KnownPaperSizes() {
    static const std::vector<PaperSize> kSizes = {
        {kPaperLetter, "Letter", 215.9, 279.4},
        {kPaperLegal, "Legal", 215.9, 355.6},
        {kPaperA3, "A3", 297, 420},
        {kPaperA4, "A4", 210, 297},
        {kPaperA5, "A5", 148, 210},
        {kPaperB4, "B4", 257, 364},
        {kPaperB5, "B5", 182, 257},
    };
    return kSizes;
}

void Set_PrinterByName(Printer& printer, const std::string& name) {
    for (const auto& info : printer.printers()) {
        // The match is exact, case included, and the first hit ends the search whether or not
        // select succeeds.
        if (info.deviceName == name) {
            printer.select(name);
            return;
        }
    }
}

std::optional<PaperSize> FindPaperSize(int code) {
    for (const auto& p : KnownPaperSizes())
        if (p.code == code) return p;
    return std::nullopt;
}

}  // namespace plenova::platform
