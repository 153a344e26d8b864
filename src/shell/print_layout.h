#pragma once
// The printed page: fitting a page extent into the paper inside the margins, and the page
// header and footer with their tokens ("&[ページ番号]", "&[日付]" …) expanded. Used by page
// printing, the print preview and the picture export; draws through a Canvas only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/page_records.h"
#include "platform/canvas.h"
#include "platform/clock.h"

namespace plenova::shell {

// The user window to set on a surface so that a page extent is centred in the paper inside
// the margins at one scale in both directions, and that scale (plan units per twip).
struct PrintScale {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
    float Ratio = 0;
    // False when nothing can be drawn (no printable area, or an empty extent).
    bool valid() const { return Right > Left && Top > Bottom; }
};

// Fits the extent (x1, y1)–(x2, y2) into the surface's area less the margins (twips). A
// printer surface is reset to twips first; any other surface is measured in its current window,
// which must be in twips.
PrintScale Get_PrintScale(platform::Canvas& surface, double x1, double y1, double x2, double y2,
                          int16_t top, int16_t left, int16_t bottom, int16_t right);

// What the header and footer tokens are replaced by.
struct HeaderFooterContext {
    int16_t page = 1;         // the page being printed
    int16_t total = 1;        // the pages being printed
    std::string pageName;     // that page's name
    std::string docPath;      // the document's whole path
    platform::LocalTime now;  // today's date and time
};

// One line of a header or footer text cut into pieces: the texts with their tokens expanded,
// and empty logo pieces where "&[ロゴ]" stands.
struct HeaderFooterPieces {
    std::vector<std::string> pieces;
    std::vector<uint8_t> flags;  // 0 text, 1 logo
};
HeaderFooterPieces GetHedderFooterMoji(std::string_view text, const HeaderFooterContext& ctx);

// "yyyy年m月d日(aaa)" with the short Japanese weekday name.
std::string FormatPrintDate(const platform::LocalTime& t);

// Draws the header and then the footer of the print settings onto a surface whose window holds
// the page extent (0, 0)–(extentW, extentH) with Y up, and the outer frame when it is switched
// on. Font sizes and offsets are multiplied by fontRatio.
void Draw_HedderFooter(platform::Canvas& surface, const document::PrintSettings& print,
                       const HeaderFooterContext& ctx, double extentW, double extentH,
                       float fontRatio);

}  // namespace plenova::shell
