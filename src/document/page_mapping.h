#pragma once
// Shared small operations: the mapping between tab positions and working pages while elevation
// sheets are edited, the renumbering of a page's elevation sheets, the re-linking of a page's
// machines to their motion data, the placement of sub-dialogs beside the cursor, the printable
// area of the standard paper sizes, and two number helpers.

#include <cstdint>
#include <optional>
#include <string>

#include "document/document.h"
#include "platform/bounded_array.h"

namespace plenova::document {

// The page shown at tab position t: `TabPageNo(t)` in the elevation mode, else t. A tab
// position outside `TabPageNo` gives t.
int16_t Get_PlanPageNo(bool ritsumenMode, const platform::BoundedArray<int16_t>& TabPageNo,
                       int16_t t);

// The tab position of page n: the `PageNo` of its first elevation sheet in the elevation mode,
// else n. A page without a sheet (or outside the document) gives n.
int16_t Get_RitsumenPageNo(bool ritsumenMode, const Document& doc, int16_t n);

// Renumbers the `PageNo` of the page's elevation sheets 1..`RtCount` keeping the order of their
// positive numbers (on equal numbers the later sheet first), sheets without a positive number
// last in list order. Nothing happens in the elevation mode or without sheets.
void Renumber_RitsumenRef(PageData& page, bool ritsumenMode = false);

// Re-links the page's machines to their motion data: afterwards machine i's data, if any, is
// `Mac(i)` and its `MacCtlNo` is i (0 when it has none). Scenes are kept; when a machine's
// link was missing, every scene is marked `TourokuFlg` 1.
void Relink_MacControl(PageData& page, MacControlData& mac);

// Dialog placement, all in twips.
struct TwipPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const TwipPoint&) const = default;
};
struct TwipSize {
    int32_t w = 0;
    int32_t h = 0;
};

// Where a dialog of `dialog` size opens beside the cursor: its left edge `margin` right of the
// cursor, centred on it vertically, then kept `margin` inside the screen.
TwipPoint Get_DlgPosAtCursor(TwipPoint cursor, TwipSize dialog, TwipSize screen, int32_t margin);
// The same with a horizontal mode h (0 left edge at the cursor, 1 right edge `margin` left of
// it, 2 centred, other 0) and a vertical mode v (0 top edge `margin` below, 1 bottom edge
// `margin` above, 2 centred, other 0).
TwipPoint Get_DlgPosAtCursor2(TwipPoint cursor, TwipSize dialog, TwipSize screen, int32_t margin,
                              int h, int v);

// Paper codes of the printer.
inline constexpr int16_t kPaperA3 = 8;
inline constexpr int16_t kPaperA4 = 9;
inline constexpr int16_t kPaperB4 = 12;
inline constexpr int16_t kPaperB5 = 13;

// The printable area in twips, landscape first; portrait (orientation 1) exchanges width and
// height when the height is the smaller. Other paper codes take `printerArea` (the current
// printer's printable area in twips, rounded), and leave the outputs as they were without it.
// The result is always -1.
int16_t Get_PaperPrintSize(int16_t code, uint8_t orientation, int32_t& width, int32_t& height,
                           std::optional<TwipSize> printerArea = std::nullopt);

// v with "#0" when it is a whole number, else with `fmt` ("#0.00": two decimals), rounding
// half away from zero.
std::string Format_Num(double v, const std::string& fmt);

// Clamps v into lo..hi (lo wins when lo > hi), writes it back and returns it.
float Clamp_Value(float& v, float lo, float hi);

}  // namespace plenova::document
