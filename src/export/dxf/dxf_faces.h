#pragma once
// Faces of the DXF export and the plan-outline helpers the builders use before making faces.
//
// Every face operation appends one face to bucket `b` of the model. When the model's reference
// normal is set, the corners are stored in the order whose right-hand normal (corner 1 → 2 → 3)
// points to the side of the reference: the face's own normal n (of its first three corners as
// passed) is compared with the reference, d = reference · n, and the order passed is kept when
// d > 0 (Dxf_Face4) or d ≥ 0 (all others), else reversed. A face without a defined normal
// (coincident or collinear first corners) keeps the order passed. A triangle is stored with its
// first corner repeated as the fourth.

#include <cstdint>
#include <span>

#include "export/dxf/dxf_model.h"

namespace plenova::exports::dxf {

void Dxf_Face4(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2,
               float x3, float y3, float z3, float x4, float y4, float z4);
void Dxf_Face4B(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2,
                float x3, float y3, float z3, float x4, float y4, float z4);
void Dxf_Face3(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2,
               float x3, float y3, float z3);
inline void Dxf_Face3B(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2,
                       float z2, float x3, float y3, float z3) {
    Dxf_Face3(m, b, x1, y1, z1, x2, y2, z2, x3, y3, z3);
}
// The upright rectangle between two plan points and two heights:
// (x1, y1, z1), (x2, y2, z1), (x2, y2, z2), (x1, y1, z2).
void Dxf_FaceV(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2, float z2);
// Four plan points at height z.
void Dxf_FaceH(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float x3, float y3,
               float x4, float y4, float z);
// Three plan points at height z.
void Dxf_FaceH3(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float x3, float y3,
                float z);
// The axis-parallel rectangle (x1, y1), (x2, y1), (x2, y2), (x1, y2) at height z.
void Dxf_FaceHRect(DxfModel& m, int32_t b, float x1, float y1, float x2, float y2, float z);

// Turn of the path p1 → p2 → p3 in the plan: -1 left (counter-clockwise), 1 right, 0 straight.
// s = (x2 − x1)(y1 + y2) + (x3 − x2)(y2 + y3) + (x1 − x3)(y3 + y1) (minus twice the signed area);
// -1 for s < 0, 0 for 0 ≤ s < 1, 1 for s ≥ 1.
int16_t Dxf_TurnSign(float x1, float y1, float x2, float y2, float x3, float y3);

// Reverses the first n points of the outline (and of z when given) when they run
// counter-clockwise; -1 when reversed, else 0 (also for n ≤ 0).
int16_t Dxf_OrientOutline(std::span<float> x, std::span<float> y, int n, std::span<float> z = {});

// The four plan corners of a bar footprint of half width w around p1 → p2, with the ends
// shortened by k: start left, start right, end right, end left. A segment within 10 mm of an
// axis direction is snapped to that axis.
void Dxf_BarCorners(float cx[4], float cy[4], float x1, float y1, float x2, float y2, float w,
                    float k);

}  // namespace plenova::exports::dxf
