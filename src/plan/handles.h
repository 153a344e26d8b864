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
// The selection overlay draws the box and cylinder handles at the points given below.

#include <cstdint>
#include <optional>

#include "plan/hit_view.h"
#include "plan/workspace.h"

namespace plenova::plan {

// Mouse pointers of the plan: the toolkit's standard pointer codes.
inline constexpr int16_t kPointerDefault = 0;
inline constexpr int16_t kPointerCross = 2;
inline constexpr int16_t kPointerSizeAll = 5;
inline constexpr int16_t kPointerSizeNESW = 6;
inline constexpr int16_t kPointerSizeNS = 7;
inline constexpr int16_t kPointerSizeNWSE = 8;
inline constexpr int16_t kPointerSizeWE = 9;

// Writes ws.DrugPointNo, DrugObjNo and DrugObjSyu and moves X, Y onto the handle where the
// drag must start there. Returns the mouse pointer to show, or nothing (and changes nothing)
// when the selection is empty. `Nagaoshi` (-1 after a long press) is not used.
std::optional<int16_t> CheckDrugPoint(Workspace& ws, const HitView& view, float& X, float& Y,
                                      int16_t Nagaoshi = 0);

// The pointer for a handle code and kind name.
int16_t DrugPointPointer(int16_t drugPointNo, const std::string& drugObjSyu, float ashibaDx = 0,
                         float ashibaDy = 0);

// The midpoints of the four edges of a four-point figure (edge i from point i to point i + 1,
// the fourth back to point 1), as Bx[0..3], By[0..3]. False for a figure without four points.
bool GetBoxLineCenterPoint(const document::ZukeiData& figure, double (&Bx)[4], double (&By)[4]);

// The corners of the square around a cylinder's ring: with N its point count, the crossing C of
// the chords P1–P(N/2+1) and P(N/4+1)–P(3·(N/4)+1) is the centre and r = |P1 − C|; the second
// chord moved r to its right gives corners 2 and 3, moved r to its left corners 1 and 4.
// False when the ring has fewer than four points or its chords do not cross.
bool GetEnBoxPoint(const document::ZukeiData& figure, double (&Bx)[4], double (&By)[4]);

}  // namespace plenova::plan
