#include "import/structural/plane.h"

#include <cmath>

namespace plenova::import::structural {

void Inp_Point_Kaiten(float angle, float cx, float cy, float px, float py, float& x, float& y) {
    double r = angle * 3.1415926 / 180.0;
    float c = static_cast<float>(std::cos(r));
    float s = static_cast<float>(std::sin(r));
    x = cx + (px - cx) * c - (py - cy) * s;
    y = cy + (py - cy) * c + (px - cx) * s;
}

float Vector_Kakudo(float x1, float y1, float x2, float y2) {
    const float pi = 3.141593f;
    float dx = x2 - x1;
    float dy = y2 - y1;
    float w = 0;
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) {
        w = dy > 0 ? pi / 2 : 3 * pi / 2;
    } else if (dy == 0) {
        w = dx > 0 ? 0 : pi;
    } else {
        w = std::atan(dy / dx);
        if (dx < 0) w += pi;
        if (dy < 0 && dx > 0) w += 2 * pi;
    }
    return 180 * w / pi;
}

}  // namespace plenova::import::structural
