#pragma once
// A polyline drawn as a band of a given width: each straight piece a filled quadrilateral and
// each bend a filled ring sector of the vertex's bend radius, so that the band turns smoothly.
// Fill and outline come from the surface's current attributes; the edges where pieces meet
// are painted over in the fill colour, so only the outer outline of the band shows.

#include <cstdint>

#include "platform/bounded_array.h"
#include "platform/canvas.h"

namespace plenova::draw {

using platform::Canvas;

// Draws the band of width W through points 1..n of X and Y with bend radius R(i) at each inner
// vertex (0 or less: no bend). R(i) of every vertex that gets a bend is replaced by the radius
// actually drawn, so callers pass a scratch array. A bend never reaches beyond the middle of an
// inner piece or the end of a piece at the band's ends. Points beyond the arrays are not used.
void Draw_WidePolyline(Canvas& surface, float W, const platform::BoundedArray<float>& X,
                       const platform::BoundedArray<float>& Y, platform::BoundedArray<float>& R,
                       int n);

// One straight piece of a band: the quadrilateral of width W around the segment, its start
// edge painted over in the fill colour unless `first`, its end edge unless `last`. A width of
// 1 or less is a plain line.
void Draw_BandSegment(Canvas& surface, double x1, double y1, double x2, double y2, double W,
                      bool first, bool last);

// The circle through three points. Returns 0 with the centre and radius; returns 1 when the
// points give no centre (the centre outputs then hold the midpoint of P2 and P3 and the radius
// is left unchanged).
int16_t Get_CircleCenter3P(double x1, double y1, double x2, double y2, double x3, double y3,
                           double& cx, double& cy, double& radius);

// The direction of (dx, dy) in radians, 0 ≤ angle < 2π (32-bit); 0 for the zero vector.
float Get_DirAngle(double dx, double dy);

// +1 when P1, P2, P3 turn clockwise (Y up), -1 counter-clockwise, 0 when collinear.
int16_t Get_TurnSign(double x1, double y1, double x2, double y2, double x3, double y3);

}  // namespace plenova::draw
