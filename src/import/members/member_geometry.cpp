/*
 * Converts points between world and local coordinates and finds the slope of a polygon. A
 * four-corner bay is reduced to an origin and two angles, first the direction of its base in plan,
 * then its lean about that base; the way back undoes them in the opposite order, so both
 * directions must change together. The plane search works on copies put into counter-clockwise
 * order, because the sign of the normal decides which way is uphill. No state is kept between
 * calls.
 */
#include "import/members/member_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/plane_geometry.h"
#include "geometry/vector3d.h"

namespace plenova::import::members {

PointXYf Mem_RotatePointRad(float angle, float cx, float cy, float x, float y) {
    const float c = static_cast<float>(std::cos(double(angle)));
    const float s = static_cast<float>(std::sin(double(angle)));
    const double dx = double(x) - cx;
    const double dy = double(y) - cy;
    return {static_cast<float>(cx + dx * c - dy * s), static_cast<float>(cy + dx * s + dy * c)};
}

PointXYf Mem_RotatePoint(float angle, float cx, float cy, float x, float y) {
    return Mem_RotatePointRad(static_cast<float>(angle * kMemPi / 180.0), cx, cy, x, y);
}

// Axis directions are returned directly, which also avoids a division by zero. Otherwise atan is
// moved into the right quadrant: (-1, -1) gives 45 + 180 = 225, (1, -1) gives -45 + 360 = 315. The
// π here differs slightly from kMemPi, so turning back by this angle can leave a tiny remainder.
float Mem_VectorAngle(float x1, float y1, float x2, float y2) {
    constexpr float pi = 3.1415929794311523f;
    constexpr float twoPi = 6.283185958862305f;
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (dx == 0 && dy == 0) return 0;
    if (dx == 0) return dy > 0 ? 90.0f : 270.0f;
    if (dy == 0) return dx > 0 ? 0.0f : 180.0f;
    double w = std::atan(double(dy) / double(dx));
    if (dx < 0) w += pi;
    if (dx > 0 && dy < 0) w += twoPi;
    return static_cast<float>(180.0 * w / pi);
}

// For a segment from (0, 0) to (0, 5) the point (-2, 3) becomes (3, 2): 3 along it and 2 to its
// left.
PointXYf Mem_RotateBySegment(float a, float b, float c, float d, float e, float f) {
    const double theta = geometry::Get_AngleRad(double(c) - a, double(d) - b);
    return Mem_RotatePointRad(static_cast<float>(-theta), 0, 0, e - a, f - b);
}

BayFrame Mem_BayFrame(const BayCorners& c) {
    BayFrame f;
    f.X0 = c.X[0];
    f.Y0 = c.Y[0];
    f.Z0 = c.Z[0];
    std::array<float, 4> dx{}, dy{}, dz{}, v{};
    for (int i = 0; i < 4; ++i) {
        dx[i] = c.X[i] - f.X0;
        dy[i] = c.Y[i] - f.Y0;
        dz[i] = c.Z[i] - f.Z0;
    }
    f.A1 = -Mem_VectorAngle(0, 0, dx[2], dy[2]);
    for (int i = 1; i < 4; ++i) {
        const PointXYf p = Mem_RotatePoint(f.A1, 0, 0, dx[i], dy[i]);
        f.LX[i] = p.x;
        v[i] = p.y;
    }
    // Tilts corner 2 onto the local vertical: v = 100 and dz = 100 lie at 45 degrees, so A2 is 45
    // and the corner lands at LY = 0, LZ = 141.4. An upright bay gets A2 = 0.
    f.A2 = 90 - Mem_VectorAngle(0, 0, v[1], dz[1]);
    for (int i = 1; i < 4; ++i) {
        const PointXYf p = Mem_RotatePoint(f.A2, 0, 0, v[i], dz[i]);
        f.LY[i] = p.x;
        f.LZ[i] = p.y;
    }
    return f;
}

void Mem_BayCornerCopy(BayCorners& dst, const BayCorners& src, int mode) {
    if (mode < 1 || mode > 3) return;
    dst = src;
    if (mode == 1) return;
    auto mid = [](float a, float b) { return a + (b - a) / 2; };
    const std::array<float, 4>* from[3] = {&src.X, &src.Y, &src.Z};
    std::array<float, 4>* to[3] = {&dst.X, &dst.Y, &dst.Z};
    for (int a = 0; a < 3; ++a) {
        // Both midpoints are taken before either is stored, so dst may be the same bay as src.
        const float m13 = mid((*from[a])[0], (*from[a])[2]);
        const float m24 = mid((*from[a])[1], (*from[a])[3]);
        const int at = mode == 2 ? 2 : 0;
        (*to[a])[at] = m13;
        (*to[a])[at + 1] = m24;
    }
}

PointXYZf Mem_BayToWorld(float lx, float ly, float lz, const BayFrame& f) {
    const PointXYf vz = Mem_RotatePoint(-f.A2, 0, 0, ly, lz);
    const PointXYf xy = Mem_RotatePoint(-f.A1, 0, 0, lx, vz.x);
    return {xy.x + f.X0, xy.y + f.Y0, vz.y + f.Z0};
}

int16_t Make_PointsCCW(std::span<float> X, std::span<float> Y, std::span<float> Z) {
    const std::size_t n = std::min({X.size(), Y.size(), Z.size()});
    if (n == 0) return 0;
    double s = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // The sum is positive for clockwise points; a zero area counts as already in order.
        s += (double(X[j]) - X[i]) * (double(Y[i]) + Y[j]) / 2;
    }
    if (s <= 0) return 0;
    std::reverse(X.begin() + 1, X.begin() + n);
    std::reverse(Y.begin() + 1, Y.begin() + n);
    std::reverse(Z.begin() + 1, Z.begin() + n);
    return -1;
}

int16_t Make_PlaneFromPoints(std::span<const float> X, std::span<const float> Y,
                             std::span<const float> Z, PointXYZf& C, PointXYZf& P) {
    const std::size_t n = std::min({X.size(), Y.size(), Z.size()});
    if (n < 3) return 0;
    std::vector<float> x(X.begin(), X.begin() + n), y(Y.begin(), Y.begin() + n),
        z(Z.begin(), Z.begin() + n);
    Make_PointsCCW(x, y, z);
    float nx = 0, ny = 0, nz = 0;
    std::size_t s = 0;  // 0-based first point of the triple that gave the normal
    auto normalFrom = [&](std::size_t a) {
        return geometry::Get3D_Normal(x[a], y[a], z[a], x[a + 1], y[a + 1], z[a + 1], x[a + 2],
                                      y[a + 2], z[a + 2], nx, ny, nz) == 0;
    };
    if (!normalFrom(0)) {
        // When points 1 to 3 lie in one line, points 2 to 4 get a try, which needs a fourth point.
        if (n < 4 || !normalFrom(1)) return 0;
        s = 1;
    }
    double lowest = 999999;
    std::size_t edge = s;
    for (std::size_t k = s; k < s + 3; ++k) {
        const std::size_t a = k % n;
        const std::size_t b = (k + 1) % n;
        const double mid = double(z[a]) + (double(z[b]) - z[a]) / 2;
        // On equal heights the earlier edge wins.
        if (mid < lowest) {
            lowest = mid;
            edge = a;
        }
    }
    const std::size_t a = edge;
    const std::size_t b = (edge + 1) % n;
    C = {static_cast<float>(x[a] + (double(x[b]) - x[a]) / 2),
         static_cast<float>(y[a] + (double(y[b]) - y[a]) / 2),
         static_cast<float>(z[a] + (double(z[b]) - z[a]) / 2)};
    double h = std::sqrt(double(nx) * nx + double(ny) * ny);
    if (h == 0) {
        P = {C.x + 200, C.y, C.z};
        return -1;
    }
    // Rounding can push the length of a unit normal just above 1, and the root below would then be
    // NaN.
    h = std::min(h, 1.0);
    const double up = std::sqrt(1 - h * h);
    // The normal leans downhill, so uphill is against it. At 45 degrees h and up are equal and P
    // lies 200 higher than C; a vertical plane keeps the height of C.
    P.x = static_cast<float>(C.x - 200 * nx / h);
    P.y = static_cast<float>(C.y - 200 * ny / h);
    P.z = up != 0 ? static_cast<float>(C.z + 200 * h / up) : C.z;
    return -1;
}

}  // namespace plenova::import::members
