#pragma once
// The selection appearance of one selected object, painted by the repaint in place of its
// normal painter at its own place in the draw order (and by the grey display of hidden
// objects for a selected hidden one): the object with a heavier pen, or red and dotted when it
// is hidden, then its handles — full point marks with number badges when it is the only
// selection and not governed by an active group, plain grey squares otherwise — and, for a
// member of an active group, the widening of that group's frame extent.

#include <cstdint>
#include <string_view>

#include "document/object_records.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan {

// Colours of the overlay.
inline constexpr platform::Color kSelectionColor = 0xC0C0FF;    // marks and outlines
inline constexpr platform::Color kPlainHandleColor = 0xE0E0EE;  // plain handle squares
inline constexpr platform::Color kBadgeColor = 0x800000;        // number badges
inline constexpr platform::Color kHiddenSelectedColor = 0x0000FF;
inline constexpr platform::Color kElevationLineColor = 0xFF0000;

// Paints the object `DataNo` of kind `kind` of the current page, which stands at draw-order
// position `OIndex`. `Inpmode` is passed on to the machine painters. An object or position that
// does not exist draws nothing.
void DrawSelectDtSelColor(Workspace& ws, platform::Canvas& target, document::EntryKind kind,
                          int DataNo, int OIndex, uint8_t Inpmode);

// The governing active group of draw-order position `pos`: the last group in its group list
// that exists on the page and is active; 0 when none.
int16_t Get_ActiveGroup(const Workspace& ws, int pos);

// A grip at each edge midpoint of a four-point figure, and the dotted square around a cylinder
// with a grip at each corner.
void DrawBoxLineCenterPoint(const Workspace& ws, platform::Canvas& target,
                            const document::ZukeiData& figure);
void DrawEnBox(const Workspace& ws, platform::Canvas& target, const document::ZukeiData& figure);

}  // namespace plenova::plan
