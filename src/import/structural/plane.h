#pragma once
// Plane geometry of the structural import (single precision as the import computes it).

namespace plenova::import::structural {

// The point (px, py) turned counter-clockwise by `angle` degrees about (cx, cy).
void Inp_Point_Kaiten(float angle, float cx, float cy, float px, float py, float& x, float& y);

// The direction of (x2 − x1, y2 − y1) in degrees, 0 ≤ result < 360; 0 for a zero vector.
float Vector_Kakudo(float x1, float y1, float x2, float y2);

}  // namespace plenova::import::structural
