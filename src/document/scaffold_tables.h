#pragma once
// Span and lift tables of a scaffold. A scaffold is a straight run of frames: an inner line from
// point 0 to point PointNum divided into spans, an outer line parallel to it at the frame width,
// and Dansu lifts with their cumulative heights DanH. Per bay (one lift of one span) it keeps
// the frame code Waku and the elevation editor's DanSyu; per span SpanSyu, the highest lift
// with a frame. These operations keep the tables consistent when the lift count, the frame
// width or the pitch changes, or when the run is re-laid.
//
// The tables are indexed (lift 0..Dansu, span 1..PointNum).
//
// Each operation reports whether it changed the scaffold. Input the record cannot take is
// refused with the scaffold unchanged: a pitch of 0 or less, a run of no length, a run missing
// its end points, or tables that would exceed kMaxAshibaBays bays.

#include <algorithm>
#include <cstdint>

#include "document/document.h"

namespace plenova::document {

// Largest number of spans of a run (the span count is a 16-bit field).
inline constexpr int32_t kMaxAshibaSpans = 32767;
// Largest number of bays (lifts 0..Dansu times spans) the tables are sized to.
inline constexpr int64_t kMaxAshibaBays = int64_t(1) << 22;

// The lower bound one of a scaffold's lists keeps when it is re-sized. The list is meant to
// start at `lower` (0 for the lines and the lift heights, 1 for the span codes, stairs and
// handrails) and keeps its own lower bound when that lies between 0 and `lower`, as the
// program writes it. A list read from a damaged file can start anywhere (-520093695, or 257):
// keeping such a bound sized the list by the damage (gigabytes for a bound far below 0) or left
// the indexes the code writes outside it, so such a list starts at `lower` instead.
template <class T>
int32_t ScaffoldListLower(const platform::BoundedArray<T>& list, int32_t lower) {
    const bool own =
        list.isSized() && list.lbound() >= std::min(0, lower) && list.lbound() <= lower;
    return own ? list.lbound() : lower;
}

// Re-sizes one of a scaffold's lists to end at `upper`, keeping the values of the indexes it
// keeps (like ReDim Preserve), from the lower bound ScaffoldListLower gives.
template <class T>
void ResizeScaffoldList(platform::BoundedArray<T>& list, int32_t lower, int32_t upper) {
    const int32_t from = ScaffoldListLower(list, lower);
    if (list.isSized() && list.lbound() == from) {
        list.redimPreserve(upper);
        return;
    }
    platform::BoundedArray<T> old = std::move(list);
    list = {};
    list.redim(from, upper);
    if (!old.isSized()) return;
    const int64_t first = std::max(from, old.lbound()), last = std::min(upper, old.ubound());
    for (int64_t i = first; i <= last; ++i)
        list(static_cast<int32_t>(i)) = std::move(old(static_cast<int32_t>(i)));
}

// Sets the lift count to n (n <= 0 changes nothing), resizes the bay tables and extends DanH:
// new lifts repeat the height of the old top lift (jack height excluded), or DanTakasa for a
// scaffold that had no lift.
bool Set_AshibaDansu(AshibaData& scaffold, int16_t n);

// Sets the frame width (width > 0) and/or the pitch (pitch > 0) and re-lays the run.
bool Set_AshibaHabaPitch(AshibaData& scaffold, int16_t width, int16_t pitch);

// Divides the run from point 0 towards point PointNum into spans of TatePitch with shorter
// closing spans, and rebuilds both lines. reverse = -1 lays the spans in reverse order.
bool Set_AshibaPitchTable(AshibaData& scaffold, int16_t reverse);

// Places the outer line's two ends at the frame width to the left of the inner line's run
// from point 0 to point PointNum ((-TateHaba, 0) off a run of no length). False, with the
// scaffold unchanged, when either line lacks one of those points.
bool Set_AshibaOuterEnds(AshibaData& scaffold);

// A scaffold read from a file (the elevation editor's undo and redo steps) asks only for what
// it holds. Its span count is cut back to the points both lines hold without a gap from point
// 0 or 1 (0 when they hold none), its lift count to the heights DanH holds likewise, and the
// counts of stairs, openings and handrails to the entries all their lists hold from 1. A count
// past its list asks for tables and walks no value backs: a step of 14638 spans whose lines
// hold 5 points, given 50 lifts by the lift dialog, made 732000 bays, and one of 17761
// handrails holding one took every hit test through all of them. False when its run is longer
// than kMaxAshibaSpans spans of its pitch, or it has a run but no pitch: the program never
// lays such a run, and a width or pitch change cut it into 32767 spans (a 2-span step whose
// far end lay 2e8 mm away). A scaffold the program laid is left as it is.
bool Bound_AshibaRead(AshibaData& scaffold);

// Re-shapes Waku, SpanSyu and DanSyu to Dansu and PointNum. reverse = -1: the span order of
// the run was reversed, so span s takes the old values of span PointNum - s + 1.
bool Resize_AshibaDanTable(AshibaData& scaffold, int16_t reverse);

}  // namespace plenova::document
