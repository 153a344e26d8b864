#pragma once
// Two solid primitives of the crane models besides the pipe: a straight bar of rectangular
// section (mast chords, ties and diagonals, blocks) and the six-cornered hook-block plate.
//
// Both place their section in the frame of the axis P1→P2 (unit e1): e2 horizontal and square to
// the axis (+y for a vertical axis), e3 = e1 × e2 (up for a horizontal axis, −x for a vertical
// axis pointing up). A section corner (p, q) lies at P + p·e2 + q·e3. They emit into the sink in
// its current frame; the caller sets the material.

#include "view3d/models/mesh_sink.h"

namespace plenova::view3d::models {

// A bar w × d from P1 to P2: four side quads (and the two end faces when `endFaces`). A width or
// depth of 0 gives one line from P1 to P2; coincident points give nothing.
void GL_Beam(MeshSink& sink, bool endFaces, float w, float d, float x1, float y1, float z1,
             float x2, float y2, float z2);

// The hook-block plate from P1 to P2 (its thickness): p1 the width of its top edge (on the axis),
// p2 the widest width, p3 the depth of the widest line below the top, p4 the depth from there to
// the 200-wide bottom. Selects flat shading. A top width or p3 of 0 gives one line; coincident
// points give nothing.
void GL_Cone(MeshSink& sink, float p1, float p2, float p3, float p4, float x1, float y1, float z1,
             float x2, float y2, float z2);

}  // namespace plenova::view3d::models
