#pragma once
// Snapping of entered points. Snap_InputPoint pulls a point onto a nearby vertex of a visible
// object, onto the crossing of two nearby edges, or onto the foot of the perpendicular on a
// nearby edge; Snap_AshibaEndPoint snaps the base point of a drag on a scaffold to that
// scaffold's corners and sides.
//
// Snap kinds: 0 nothing found (the point is unchanged); 1 the foot of the perpendicular on an
// edge; 2 a vertex, a centre or a crossing.

#include <cstdint>
#include <string_view>

#include "document/object_records.h"
#include "plan/hit_view.h"
#include "plan/workspace.h"

namespace plenova::plan {

inline constexpr int16_t kSnapNone = 0;
inline constexpr int16_t kSnapFoot = 1;
inline constexpr int16_t kSnapPoint = 2;

// At most this many edges take part in crossings and feet, and at most this many crossings.
inline constexpr int kSnapMaxEdges = 10;
inline constexpr int kSnapMaxCrossings = 100;

// Walks the current page's draw order from the bottom; the first visible object (shown, on a
// shown level, not the excluded one) that has a vertex nearer than the best distance so far
// gives the snap, even when an object above has a nearer one. Without a vertex, crossings of
// the edges collected on the way (at most 10), then their feet. `tolerance` is the starting
// distance (callers pass SnapDist); figures are reached within the wider of the view's
// SnapDist and half their line width. The object being edited is excluded by its kind code and
// index (pass "" and 0 for none). In the elevation mode the guide lines the repaint recorded
// (ws.RtGuide*) also take part. X, Y receive the snapped point.
int16_t Snap_InputPoint(const Workspace& ws, const HitView& view, float tolerance, float& X,
                        float& Y, document::EntryKind excludeKind, int16_t excludeNo);

// Snaps (X, Y) to the nearest corner of the scaffold (first and last points of its inner and
// outer paths) nearer than `tolerance`, else to the nearest foot on its start edge, end edge,
// inner or outer chord. `tolerance` receives the distance to the chosen point (unchanged when
// nothing was found).
int16_t Snap_AshibaEndPoint(float& tolerance, float& X, float& Y,
                            const document::AshibaData& scaffold);

}  // namespace plenova::plan
