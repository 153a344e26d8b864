/*
 * Converts one drawn figure into faces, or a line where it has no plan direction. Dxf_OutFigure
 * reads the figure's 1-based arrays through padding helpers, chooses by kind and section, and
 * passes plain 0-based coordinates to the builders: bars and pipes for lines, prisms and slabs for
 * outlines, and a separate builder for stairs. The builders that set the model's reference normal
 * do so before each group of faces it should orient and clear it at the end, so it does not leak
 * into the next figure. The figure itself is only read; outlines are reversed or shifted in
 * copies.
 */
#include "export/dxf/dxf_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/dxf/dxf_faces.h"
#include "export/dxf/dxf_polygons.h"
#include "export/dxf/dxf_solids.h"
#include "geometry/polygon.h"
#include "geometry/vector3d.h"

namespace plenova::exports::dxf {

using document::ZukeiData;
using FloatArray = platform::BoundedArray<float>;

namespace {

// Element i of a 1-based array, 0 when the array does not reach it.
float At(const FloatArray& a, int32_t i) {
    return a.contains(i) ? a(i) : 0.f;
}

// Elements 1..n (those the array lacks are 0).
std::vector<float> Take(const FloatArray& a, int32_t n) {
    // A negative count gives an empty vector instead of a huge size. Missing elements become 0 so
    // that the result has exactly n entries and can be indexed alongside its sister arrays.
    std::vector<float> v(static_cast<std::size_t>(std::max(n, 0)));
    for (int32_t i = 1; i <= n; ++i) v[i - 1] = At(a, i);
    return v;
}

// Elements 1..upper bound.
std::vector<float> All(const FloatArray& a) {
    return a.isSized() ? Take(a, a.ubound()) : std::vector<float>{};
}

// The outline points a figure really has: its point count, but no more than its arrays hold.
int32_t OutlineCount(const ZukeiData& f) {
    const int32_t ux = f.X.isSized() ? f.X.ubound() : 0;
    const int32_t uy = f.Y.isSized() ? f.Y.ubound() : 0;
    return std::max(0, std::min({f.PointNum, ux, uy}));
}

// Rounds to the nearest integer, ties to even in the default rounding mode (2.5 gives 2). Clamping
// comes before the cast because converting an out-of-range value would be undefined: 40000 gives
// 32767, and NaN or infinity gives 0.
int16_t RoundToInt16(float v) {
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(double(v));
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// Squares in double, so large coordinates neither overflow nor lose digits before the root is
// taken.
float PlanLength(float dx, float dy) {
    return static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
}

// The cosine of the slope of p1 → p2 by which the vertical sizes of a bar are divided; 1 for a
// level line.
float SlopeFactor(float x1, float y1, float z1, float x2, float y2, float z2) {
    // A plan run of 3000 with a rise of 4000 gives 3000 / 5000 = 0.6. A vertical line would give
    // 0, so callers that divide by the result first send such lines through AsLineWhenUpright.
    if (z2 == z1) return 1;
    const double L = PlanLength(x2 - x1, y2 - y1);
    const double dz = double(z2) - z1;
    return static_cast<float>(std::fabs(L / std::sqrt(L * L + dz * dz)));
}

// A bar line whose ends share one plan point has no direction: one LINE instead.
bool AsLineWhenUpright(DxfModel& m, int32_t b, float x1, float y1, float z1, float x2, float y2,
                       float z2) {
    if (x1 != x2 || y1 != y2) return false;
    m.Dxf_LineVertex(b, 1, x1, y1, z1);
    m.Dxf_LineVertex(b, 2, x2, y2, z2);
    return true;
}

// The outward sign of the sides of an outline, from its first edge: 1 when the point 1 mm to
// the left of the edge's midpoint lies outside, −1 when inside; `none` when the edge has no
// length.
float OutwardSign(std::span<const float> x, std::span<const float> y, int n, float none) {
    // With a single point, 1 % n is 0 and the edge has no length, so `none` is returned.
    const int j = 1 % n;
    const float dx = x[j] - x[0], dy = y[j] - y[0];
    const float len = PlanLength(dx, dy);
    if (len == 0) return none;
    // (−dy, dx) / len is the unit normal to the left of the edge. Callers multiply each edge's
    // left normal by the returned sign to get its outward side, which works for either running
    // direction of the outline.
    const double px = (double(x[0]) + x[j]) / 2 - dy / len;
    const double py = (double(y[0]) + y[j]) / 2 + dx / len;
    return geometry::Check_PointInPolygon(x, y, n, px, py, 0) == geometry::kPolyOutside ? 1.f
                                                                                        : -1.f;
}

void RoundPipe(DxfModel& m, int32_t b, const ZukeiData& f, float x1, float y1, float z1, float x2,
               float y2, float z2) {
    const float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    const float len =
        static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy + double(dz) * dz));
    // The divisions by len below need a line with some length; a point draws nothing.
    if (len == 0) return;
    const float r = At(f.Size3D, 1) / 2;
    if (f.YaSyu < 1) {
        Dxf_Pipe(m, b, true, r, x1, y1, z1, x2, y2, z2, int16_t{20});
        return;
    }
    // YaSyu 1 puts a head at the start, 2 at the end and 3 at both.
    const bool head1 = f.YaSyu == 1 || f.YaSyu == 3;
    const bool head2 = f.YaSyu == 2 || f.YaSyu == 3;
    const float ux = dx / len, uy = dy / len, uz = dz / len;
    // The pipe stops 1.5 × YaSize short of each end that has a head, and the cone fills that gap
    // with its narrow end on the line's own end point. With YaSize 100 the cone is 150 long and
    // starts with radius 50.
    const float s = 1.5f * f.YaSize;
    float sx = x1, sy = y1, sz = z1, ex = x2, ey = y2, ez = z2;
    if (head1) {
        sx = x1 + s * ux;
        sy = y1 + s * uy;
        sz = z1 + s * uz;
    }
    if (head2) {
        ex = x2 - s * ux;
        ey = y2 - s * uy;
        ez = z2 - s * uz;
    }
    Dxf_Pipe(m, b, true, r, sx, sy, sz, ex, ey, ez, int16_t{6});
    if (head1) Dxf_Cone(m, b, true, f.YaSize / 2, sx, sy, sz, 0.1f, x1, y1, z1, 6);
    if (head2) Dxf_Cone(m, b, true, f.YaSize / 2, ex, ey, ez, 0.1f, x2, y2, z2, 6);
}

// Boxes, cylinders and polygons with a sloped top (slope 1) or as a sloped slab (slope 2).
void SlopedSolid(DxfModel& m, int32_t b, const ZukeiData& f, std::span<const float> x,
                 std::span<const float> y, std::span<const float> h) {
    // A stored slope of 0 means it has to be derived: the height difference between TopTakasa 2
    // and 3 over the plan distance of the first two OutX/OutY points. When those points coincide
    // it stays 0 and the top counts as level for the thickness.
    float d = At(f.TopTakasa, 4);
    if (d == 0) {
        const float L = PlanLength(At(f.OutX, 2) - At(f.OutX, 1), At(f.OutY, 2) - At(f.OutY, 1));
        if (L > 0) d = (At(f.TopTakasa, 3) - At(f.TopTakasa, 2)) / L;
    }
    // Size2 is measured square to the slope, while Dxf_Slab wants the thickness along z. Size2 =
    // 200 and d = 0.75 give 200 × 1.25 = 250. For slope 1 the 0 selects a flat underside at
    // TopTakasa 1.
    const float c =
        f.Koubai == 2 ? static_cast<float>(f.Size2 * std::sqrt(1.0 + double(d) * d)) : 0.f;
    Dxf_Slab(m, b, x, y, At(f.TopTakasa, 1), h, c);
}

bool HasTopShift(const ZukeiData& f) {
    return At(f.TopOffX, 1) != 0 || At(f.TopOffY, 1) != 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Line sections

void Dxf_LineBar(DxfModel& m, int32_t b, float width, float depth, float x1, float y1, float z1,
                 float x2, float y2, float z2) {
    // Must come before SlopeFactor, which would return 0 for an upright line and make the division
    // below fail.
    if (AsLineWhenUpright(m, b, x1, y1, z1, x2, y2, z2)) return;
    // The depth is square to the bar's axis, but Dxf_Bar is given its vertical extent: at a factor
    // of 0.6 a depth of 300 becomes 500.
    depth /= SlopeFactor(x1, y1, z1, x2, y2, z2);
    Dxf_Bar(m, b, width, depth, x1, y1, z1, x2, y2, z2);
}

// Builds an H section from three bars: upper flange, lower flange and web. The offsets take a
// bar's z as its top, so the line runs along the top of the section. Level, with H = 300 and Tf =
// 10, the flanges start at 0 and −290, and the web fills −10 to −290.
void Dxf_LineH(DxfModel& m, int32_t b, float B, float H, float Tw, float Tf, float x1, float y1,
               float z1, float x2, float y2, float z2) {
    if (AsLineWhenUpright(m, b, x1, y1, z1, x2, y2, z2)) return;
    const float f = SlopeFactor(x1, y1, z1, x2, y2, z2);
    // Only the vertical sizes grow with the slope; B and Tw lie across the line in plan and stay
    // as they are.
    H /= f;
    Tf /= f;
    Dxf_Bar(m, b, B, Tf, x1, y1, z1, x2, y2, z2);
    const float lowB = H - Tf;
    Dxf_Bar(m, b, B, Tf, x1, y1, z1 - lowB, x2, y2, z2 - lowB);
    Dxf_Bar(m, b, Tw, H - 2 * Tf, x1, y1, z1 - Tf, x2, y2, z2 - Tf);
}

// The same section lying on its side: the flanges stand left and right of the line and the web
// lies level between them. B and Tw are now the vertical sizes and take the slope correction,
// while H and Tf are measured in plan.
void Dxf_LineHSide(DxfModel& m, int32_t b, float B, float H, float Tw, float Tf, float x1, float y1,
                   float z1, float x2, float y2, float z2) {
    if (AsLineWhenUpright(m, b, x1, y1, z1, x2, y2, z2)) return;
    const float f = SlopeFactor(x1, y1, z1, x2, y2, z2);
    B /= f;
    Tw /= f;
    const float L = PlanLength(x2 - x1, y2 - y1);
    const float nx = -(y2 - y1) / L, ny = (x2 - x1) / L;
    // Distance from the axis to the middle of a flange. H = 300 and Tf = 10 give 145, so the
    // flanges' inner sides are at 140, where the web of width 280 ends.
    const float e = H / 2 - Tf / 2;
    Dxf_Bar(m, b, Tf, B, x1 + e * nx, y1 + e * ny, z1, x2 + e * nx, y2 + e * ny, z2);
    Dxf_Bar(m, b, Tf, B, x1 - e * nx, y1 - e * ny, z1, x2 - e * nx, y2 - e * ny, z2);
    // Lowers the web to half the flange depth: B = 200 and Tw = 8 give 96, so it occupies 96 to
    // 104 below the line.
    const float low = B / 2 - Tw / 2;
    Dxf_Bar(m, b, H - 2 * Tf, Tw, x1, y1, z1 - low, x2, y2, z2 - low);
}

// ---------------------------------------------------------------------------------------------
// Prisms and slabs

void Dxf_OutlineSolid(DxfModel& m, int32_t b, int n, std::span<const float> x,
                      std::span<const float> y, float cx, float cy, float bottom, float dx,
                      float dy, float top, bool caps) {
    n = std::min<int>(n, static_cast<int>(std::min(x.size(), y.size())));
    if (n < 1) return;
    std::vector<float> ox(x.begin(), x.begin() + n), oy(y.begin(), y.begin() + n);
    // Makes the copy clockwise; the side faces below list their corners so that a clockwise
    // outline already faces outward.
    Dxf_OrientOutline(ox, oy, n);
    if (top - bottom <= 0) return;
    std::vector<float> tx(ox), ty(oy);
    for (int i = 0; i < n; ++i) {
        // Every top point moves by the same vector, from (cx, cy) to (dx, dy). Equal centres give
        // an upright prism; cx = 100 and dx = 130 lean it by 30 along x.
        tx[i] += dx - cx;
        ty[i] += dy - cy;
    }
    if (caps) {
        m.setRefNormal(0, 0, -1);
        Dxf_Polygon(m, b, ox, oy, std::vector<float>(n, bottom), n);
        m.setRefNormal(0, 0, 1);
        Dxf_Polygon(m, b, tx, ty, std::vector<float>(n, top), n);
    }
    // A first edge without length gives k = 0, hence a zero reference for the sides that have a
    // length, and PutFace then keeps their corner order.
    const float k = OutwardSign(ox, oy, n, 0);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float ex = ox[j] - ox[i], ey = oy[j] - oy[i];
        const float len = PlanLength(ex, ey);
        if (len > 0) {
            m.setRefNormal(k * -ey / len, k * ex / len, 0);
        } else {
            m.setRefNormal(0, -1, 0);
        }
        Dxf_Face4(m, b, ox[i], oy[i], bottom, tx[i], ty[i], top, tx[j], ty[j], top, ox[j], oy[j],
                  bottom);
    }
    m.clearRefNormal();
}

void Dxf_Slab(DxfModel& m, int32_t b, std::span<const float> x, std::span<const float> y, float a,
              std::span<const float> h, float c) {
    const int n = static_cast<int>(std::min({x.size(), y.size(), h.size()}));
    if (n < 1) return;
    std::vector<float> s(n);
    // With c > 0 the underside follows the top at a constant vertical distance, otherwise it is
    // flat at height a.
    for (int i = 0; i < n; ++i) s[i] = c <= 0 ? a : h[i] - c;
    // When the first edge has no length the sign falls back to 1, which is right for a clockwise
    // outline.
    const float K = OutwardSign(x, y, n, 1);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float ex = x[j] - x[i], ey = y[j] - y[i];
        const float len = PlanLength(ex, ey);
        if (len <= 0) continue;
        m.setRefNormal(K * -ey / len, K * ex / len, 0);
        Dxf_Face4(m, b, x[i], y[i], s[i], x[i], y[i], h[i], x[j], y[j], h[j], x[j], y[j], s[j]);
    }
    float nx = 0, ny = 0, nz = 1;
    // The first three top points stand for the whole top plane. Testing n < 3 first keeps x[2]
    // from being read in a shorter outline; without a usable normal the top counts as level.
    if (n < 3 || geometry::Get3D_Normal(x[0], y[0], h[0], x[1], y[1], h[1], x[2], y[2], h[2], nx,
                                        ny, nz) != 0) {
        nx = 0;
        ny = 0;
        nz = 1;
    }
    // The normal's direction depends on how the outline runs, and a clockwise one gives a downward
    // normal. Turning it upward lets the same vector serve the top and, negated, the underside.
    if (nz < 0) {
        nx = -nx;
        ny = -ny;
        nz = -nz;
    }
    m.setRefNormal(-nx, -ny, -nz);
    Dxf_Polygon(m, b, x, y, s, n);
    m.setRefNormal(nx, ny, nz);
    Dxf_Polygon(m, b, x, y, h, n);
    m.clearRefNormal();
}

// ---------------------------------------------------------------------------------------------
// Figures

void Dxf_OutFigure(DxfModel& m, int32_t b, const ZukeiData& f) {
    if (f.ShowFlg == 0) return;
    const float x1 = At(f.X, 1), y1 = At(f.Y, 1), z1 = At(f.Takasa, 1);
    const float x2 = At(f.X, 2), y2 = At(f.Y, 2), z2 = At(f.Takasa, 2);
    switch (f.Syu) {
        case ZukeiData::SyuStairs: {
            const std::vector<float> x = Take(f.X, 4), y = Take(f.Y, 4);
            // Size3D holds, in order, the step count, the side bar width, the tread thickness and
            // the treads-only flag, so its elements do not follow the parameter order.
            Dxf_OutKaidan(m, b, At(f.Size3D, 4) != 0, RoundToInt16(At(f.Size3D, 1)), f.Keijo3D,
                          At(f.Size3D, 2), At(f.Size3D, 3), x, y, z1, z2);
            break;
        }
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension:
            switch (f.Keijo3D) {
                case ZukeiData::ShapeHBeam:
                    // Elements 6 and 5 are passed in that order because the web thickness Tw comes
                    // before the flange thickness Tf in the parameters.
                    Dxf_LineH(m, b, At(f.Size3D, 1), At(f.Size3D, 2), At(f.Size3D, 6),
                              At(f.Size3D, 5), x1, y1, z1, x2, y2, z2);
                    break;
                case ZukeiData::ShapeHBeamTurned:
                    Dxf_LineHSide(m, b, At(f.Size3D, 1), At(f.Size3D, 2), At(f.Size3D, 6),
                                  At(f.Size3D, 5), x1, y1, z1, x2, y2, z2);
                    break;
                case ZukeiData::ShapeBar:
                case ZukeiData::ShapeChannel:
                case ZukeiData::ShapeAngle:
                    // Channels and angles are drawn as solid rectangular bars, sized by LineWidth
                    // and Size2 rather than by Size3D.
                    Dxf_LineBar(m, b, f.LineWidth, f.Size2, x1, y1, z1, x2, y2, z2);
                    break;
                case ZukeiData::ShapeRound:
                    RoundPipe(m, b, f, x1, y1, z1, x2, y2, z2);
                    break;
                default:
                    break;
            }
            break;
        case ZukeiData::SyuCylinder: {
            if (HasTopShift(f)) break;
            const int32_t n = OutlineCount(f);
            const std::vector<float> x = Take(f.X, n), y = Take(f.Y, n);
            if (f.Koubai == 1 || f.Koubai == 2) {
                SlopedSolid(m, b, f, x, y, Take(f.Takasa, n));
            } else {
                Dxf_OutlineSolid(m, b, n, x, y, 0, 0, z1, 0, 0, z2, true);
            }
            break;
        }
        case ZukeiData::SyuBox: {
            if (HasTopShift(f)) break;
            if (f.Koubai == 1 || f.Koubai == 2) {
                const std::vector<float> x = All(f.X), y = All(f.Y);
                // Heights are taken for as many points as X has, with 0 for missing ones, so that
                // a short height array does not shorten the outline inside Dxf_Slab.
                SlopedSolid(m, b, f, x, y, Take(f.Takasa, static_cast<int32_t>(x.size())));
            } else if (f.Keijo3D == ZukeiData::ShapeHBeam ||
                       f.Keijo3D == ZukeiData::ShapeHBeamTurned) {
                // The H shapes extrude the section outline held in OutX/OutY; other boxes use
                // their corner points in X/Y.
                const std::vector<float> x = All(f.OutX), y = All(f.OutY);
                Dxf_Extrude(m, b, x, y, static_cast<int>(std::min(x.size(), y.size())), z1, z2);
            } else {
                const std::vector<float> x = All(f.X), y = All(f.Y);
                Dxf_Extrude(m, b, x, y, static_cast<int>(std::min(x.size(), y.size())), z1, z2);
            }
            break;
        }
        case ZukeiData::SyuPolygon: {
            if (HasTopShift(f)) break;
            const int32_t n = OutlineCount(f);
            std::vector<float> x = Take(f.X, n), y = Take(f.Y, n);
            if (f.Koubai == 1 || f.Koubai == 2) {
                std::vector<float> h = Take(f.Takasa, n);
                // Heights are reversed together with the points, otherwise each would end up at
                // another corner.
                Dxf_OrientOutline(x, y, n, h);
                SlopedSolid(m, b, f, x, y, h);
            } else {
                // Equal heights at every point and c = 0 make a level prism from z1 to z2. Unlike
                // Dxf_OutlineSolid, Dxf_Slab has no height test, so equal heights still give
                // faces.
                Dxf_Slab(m, b, x, y, z1, std::vector<float>(n, z2), 0);
            }
            break;
        }
        default:
            // Pens, texts, polylines and billboards have no solid form.
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Stairs

void Dxf_OutKaidan(DxfModel& m, int32_t b, bool treadsOnly, int16_t n, int16_t structure,
                   float sasaraB, float t, std::span<const float> x, std::span<const float> y,
                   float z1, float z2) {
    if (x.size() < 4 || y.size() < 4) return;
    struct V {
        float x, y;
    };
    auto add = [](V a, V c) { return V{a.x + c.x, a.y + c.y}; };
    auto sub = [](V a, V c) { return V{a.x - c.x, a.y - c.y}; };
    auto mul = [](V a, float s) { return V{a.x * s, a.y * s}; };
    const V P[4] = {{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}};

    V r{0, 0};
    const V edge = sub(P[1], P[0]);
    const float edgeLen = PlanLength(edge.x, edge.y);
    // r is the strip along each side that a side bar takes up; the steps are drawn between the two
    // strips. Without side bars it is zero and the steps fill the full width.
    if (sasaraB > 0 && edgeLen > 0) r = mul(edge, sasaraB / edgeLen);
    // The run is taken from the second side only and applied to both, so the plan is treated as a
    // parallelogram.
    const V R = sub(P[2], P[1]);
    const float runLen = PlanLength(R.x, R.y);
    const V u = runLen > 0 ? mul(R, 1 / runLen) : V{0, 0};

    if (n > 0) {
        const V A0 = add(P[0], r), B0 = sub(P[1], r);
        auto A = [&](int k) { return add(A0, mul(R, float(k) / n)); };
        auto B = [&](int k) { return add(B0, mul(R, float(k) / n)); };
        // n treads need n + 1 risers, the last of which reaches z2. From 0 to 1000 with n = 4, h
        // is 200 and the treads lie at 200, 400, 600 and 800. For stairs going down, h is
        // negative.
        const float h = (z2 - z1) / (n + 1);
        if (treadsOnly) {
            const float th = t > 0 ? t : 30;
            for (int k = 1; k <= n; ++k) {
                const V a0 = A(k - 1), b0 = B(k - 1), b1 = B(k), a1 = A(k);
                const float top = z1 + k * h;
                Dxf_Extrude4(m, b, a0.x, a0.y, b0.x, b0.y, b1.x, b1.y, a1.x, a1.y, top - th, top);
            }
        } else {
            // One more pass than there are treads: the last one draws only the riser at the far
            // end of the run.
            for (int l = 1; l <= n + 1; ++l) {
                const float top = z1 + l * h;
                const V a0 = A(l - 1), b0 = B(l - 1);
                m.setRefNormal(-u.x, -u.y, 0);
                Dxf_FaceV(m, b, a0.x, a0.y, top - h, b0.x, b0.y, top);
                if (l <= n) {
                    const V a1 = A(l), b1 = B(l);
                    m.setRefNormal(0, 0, 1);
                    Dxf_FaceH(m, b, a0.x, a0.y, b0.x, b0.y, b1.x, b1.y, a1.x, a1.y, top);
                }
            }
            if (structure == 1) {
                const V c1 = add(P[0], r), c2 = sub(P[1], r), c3 = sub(P[2], r), c4 = add(P[3], r);
                // The sloped underside must meet the lower edges of the first and last risers.
                // Going up from 0 to 1000 with n = 4 it runs from 0 to 800; going down from 1000
                // to 0 it runs from 800 to 0.
                float hl = z1, hh = z2 - h;
                if (z1 > z2) {
                    hl = z1 + h;
                    hh = z2;
                }
                m.setRefNormal(0, 0, -1);
                Dxf_Face4(m, b, c1.x, c1.y, hl, c2.x, c2.y, hl, c3.x, c3.y, hh, c4.x, c4.y, hh);
            }
        }
        if (sasaraB > 0) {
            // Half the strip width puts each bar's axis in the middle of its strip, so its outer
            // side lies on the stair's edge.
            const V half = mul(r, 0.5f);
            const V s1 = add(P[0], half), e1 = add(P[3], half);
            const V s2 = sub(P[1], half), e2 = sub(P[2], half);
            Dxf_Bar(m, b, sasaraB, h, s1.x, s1.y, z1 + h, e1.x, e1.y, z2);
            Dxf_Bar(m, b, sasaraB, h, s2.x, s2.y, z1 + h, e2.x, e2.y, z2);
        }
    } else {
        // Without steps the figure is a ramp: the first two corners lie at z1, the last two at z2.
        const float up[4] = {z1, z1, z2, z2};
        const float px[4] = {P[0].x, P[1].x, P[2].x, P[3].x};
        const float py[4] = {P[0].y, P[1].y, P[2].y, P[3].y};
        m.setRefNormal(0, 0, 1);
        Dxf_Polygon(m, b, px, py, up, 4);
        // Up to a thickness of 10 the ramp stays a single sheet; above that it gets an underside t
        // lower and four sides.
        if (t > 10) {
            const float low[4] = {z1 - t, z1 - t, z2 - t, z2 - t};
            m.setRefNormal(0, 0, -1);
            Dxf_Polygon(m, b, px, py, low, 4);
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                Dxf_Face4(m, b, px[i], py[i], up[i], px[i], py[i], low[i], px[j], py[j], low[j],
                          px[j], py[j], up[j]);
            }
        }
    }
    m.clearRefNormal();
}

}  // namespace plenova::exports::dxf
