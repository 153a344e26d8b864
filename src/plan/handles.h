#pragma once
// Drag handles: which handle of a selected object lies under the cursor. The plan input asks on
// every idle mouse move while objects are selected; the answer stays in the workspace
// (DrugPointNo, DrugObjNo, DrugObjSyu) and the input starts its drags from it. Where a drag must
// start exactly on the handle, the cursor point is moved onto it.
//
// Handle codes (read together with DrugObjSyu):
//   1        on or inside the object: move or copy the selection
//   9        the flip square of a scaffold, enclosure, gate or elevation marker
//   11, 12   first and second end (lines, elevation markers, enclosures, gates; the middle of a
//            scaffold's start and end edge)
//   21, 22   a scaffold's inner and outer chord: parallel move
//   41, 42   a crane's or machine's tip handle (turn the boom or arm) and centre handle (turn
//            the body)
//   50 + i   vertex i of a box, stair, polygon or polyline; a cylinder's quadrant points 51..54
//   55..58   edge midpoints of a box or stair; corners of the square around a cylinder
//
// With several objects selected only bodies (code 1) and flip squares are offered, except that
// the ends of enclosures and gates stay available.
//
// The edge midpoints of boxes and stairs and the square around a cylinder are
// painter_geometry.h's GetBoxLineCenterPoint and GetEnBoxPoint: handles are offered where the
// selection overlay draws them.

#include <cstdint>
#include <optional>

#include "plan/hit_view.h"
#include "plan/painter_geometry.h"
#include "plan/workspace.h"

namespace plenova::plan {

// Handle codes, kept in DrugPointNo.
inline constexpr int16_t kHandleBody = 1;         // move or copy the selection
inline constexpr int16_t kHandleFlip = 9;         // the flip square
inline constexpr int16_t kHandleFirstEnd = 11;    // first end or start edge
inline constexpr int16_t kHandleSecondEnd = 12;   // second end or end edge
inline constexpr int16_t kHandleInnerChord = 21;  // a scaffold's inner chord
inline constexpr int16_t kHandleOuterChord = 22;  // a scaffold's outer chord
inline constexpr int16_t kHandleBoomTip = 41;     // turn a crane's boom or a machine's arm
inline constexpr int16_t kHandleBodyCentre = 42;  // turn a crane's or machine's body
inline constexpr int16_t kHandleVertex = 50;      // + vertex number, 1-based
inline constexpr int16_t kHandleEdgeMid = 55;     // + edge number, 0-based (55..58)

constexpr bool IsEndHandle(int16_t code) {
    return code == kHandleFirstEnd || code == kHandleSecondEnd;
}
constexpr bool IsChordHandle(int16_t code) {
    return code == kHandleInnerChord || code == kHandleOuterChord;
}
constexpr bool IsTurnHandle(int16_t code) {
    return code == kHandleBoomTip || code == kHandleBodyCentre;
}

// The edit mode a machine of kind `syubetsu` is turned in (DrugObjSyu, EditMode): "TC" tower
// crane, "CC" crawler crane, "RC" rough-terrain crane, "MAC" any other machine.
const char* MachineKindName(int syubetsu);

// Mouse pointers of the plan: the toolkit's standard pointer codes.
inline constexpr int16_t kPointerDefault = 0;
inline constexpr int16_t kPointerCross = 2;
inline constexpr int16_t kPointerSizeAll = 5;
inline constexpr int16_t kPointerSizeNESW = 6;
inline constexpr int16_t kPointerSizeNS = 7;
inline constexpr int16_t kPointerSizeNWSE = 8;
inline constexpr int16_t kPointerSizeWE = 9;

// Writes ws.input.DrugPointNo, DrugObjNo and DrugObjSyu and moves X, Y onto the handle where the
// drag must start there. Returns the mouse pointer to show, or nothing (and changes nothing)
// when the selection is empty. `Nagaoshi` (-1 after a long press) is not used.
std::optional<int16_t> CheckDrugPoint(Workspace& ws, const HitView& view, float& X, float& Y,
                                      int16_t Nagaoshi = 0);

// The pointer for a handle code and kind name.
int16_t DrugPointPointer(int16_t drugPointNo, const std::string& drugObjSyu, float ashibaDx = 0,
                         float ashibaDy = 0);

}  // namespace plenova::plan
