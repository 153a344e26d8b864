/*
 * Builds a stair flight, or a sloping slab when there are no steps, from four plan corners and two
 * heights. GL_DrawKaidan divides the height and the run into equal steps, emits the treads and
 * risers as quad strips, and hands each side stringer to GL_ExtrudeSection as a small rectangular
 * section. The rise and tread calculation at the end uses the same division as the drawing, so the
 * two must change together for the label to match the model.
 */
#include "view3d/models/stairs_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "geometry/vector3d.h"
#include "shapes/triangulation.h"

namespace plenova::view3d::models {

void GL_ExtrudeSection(MeshSink& sink, int16_t mode, std::span<const float> x,
                       std::span<const float> y, std::span<const float> z, const Vec3& start,
                       const Vec3& end) {
    // The shortest of the three arrays sets the corner count, so no array is read past its end.
    const int k = static_cast<int>(std::min({x.size(), y.size(), z.size()}));
    if (start == end || k < 1) return;
    sink.shadeModel(ShadeModel::Flat);
    // Sections of a few points (a step, a stringer) stay on the stack.
    ScratchBuffer<Vec3, 32> S{std::size_t(k)}, E{std::size_t(k)};
    for (int i = 0; i < k; ++i) {
        const Vec3 o{x[i], y[i], z[i]};
        S[i] = start + o;
        E[i] = end + o;
    }
    if (mode == 2 || mode == 3) {
        sink.begin(MeshPrimitive::Quads);
        Vec3 normal{0.0f, 0.0f, 1.0f};
        for (int i = 0; i < k; ++i) {
            // The index wraps, so the last side face joins the last corner back to the first.
            const int j = (i + 1) % k;
            geometry::Get3D_Normal(S[i], E[i], E[j], normal);
            sink.normal(normal);
            sink.vertex(S[i]);
            sink.vertex(E[i]);
            sink.vertex(E[j]);
            sink.vertex(S[j]);
        }
        sink.end();
    }
    if ((mode == 1 || mode == 3) && k >= 3) {
        Vec3 N{1.0f, 0.0f, 0.0f};
        // N comes from the first three corners only, so they must not lie on one line. It points
        // out of the end cap when the corners run counter-clockwise seen from the end side; the
        // start cap takes −N.
        geometry::Normalize(geometry::Cross(S[1] - S[0], S[2] - S[0]), N);
        sink.normal(-N);
        sink.begin(MeshPrimitive::Polygon);
        for (const Vec3& p : S) sink.vertex(p);
        sink.end();
        sink.normal(N);
        sink.begin(MeshPrimitive::Polygon);
        for (const Vec3& p : E) sink.vertex(p);
        sink.end();
    }
}

namespace {

void Pair(MeshSink& sink, const Vec2& a, const Vec2& b, float z) {
    sink.vertex(geometry::AtHeight(a, z));
    sink.vertex(geometry::AtHeight(b, z));
}

}  // namespace

void GL_DrawKaidan(MeshSink& sink, bool treadsOnly, int16_t n, int16_t structure, float b, float T,
                   std::span<const float> X, std::span<const float> Y, float z1, float z2) {
    // This return comes before pushMatrix, which keeps pushes and pops balanced.
    if (X.size() < 4 || Y.size() < 4) return;
    const std::array<Vec2, 4> P{Vec2{X[0], Y[0]}, Vec2{X[1], Y[1]}, Vec2{X[2], Y[2]},
                                Vec2{X[3], Y[3]}};
    sink.pushMatrix();
    sink.shadeModel(ShadeModel::Flat);

    Vec2 s{0.0f, 0.0f};
    Vec2 along;
    // s is the stringer width laid along the lower edge. It stays zero without a stringer, and the
    // steps then reach the corners themselves.
    if (b > 0.0f && geometry::Normalize(P[1] - P[0], along)) s = b * along;
    Vec2 run{1.0f, 0.0f};
    geometry::Normalize(P[2] - P[1], run);
    const Vec3 runDir{run.x, run.y, 0.0f};

    Vec3 N{0.0f, 0.0f, 1.0f};
    const bool planar =
        geometry::Get3D_Normal(geometry::AtHeight(P[0], z1), geometry::AtHeight(P[1], z1),
                               geometry::AtHeight(P[2], z2), N) == 0;
    // The plane's normal faces up whichever way round the corners were drawn, so that the slope's
    // top and the soffit under a flight face the right way.
    if (N.z < 0.0f) N = -N;

    if (n >= 1) {
        // There is one more riser than treads, because the last riser climbs from the top tread to
        // z2. From 0 to 3000 with n = 14, r is 200 and the top tread lies at 2800. A flight going
        // down has a negative r.
        const float r = (z2 - z1) / static_cast<float>(n + 1);
        const Vec2 t = (P[2] - P[1]) / static_cast<float>(n);
        const Vec2 A = P[0] + s, B = P[1] - s;
        // Step line j lies j treads from the lower edge. Both of its ends advance by the same t,
        // taken from side P[1]→P[2], so the lines stay parallel to one another.
        auto lineA = [&](int j) { return A + static_cast<float>(j) * t; };
        auto lineB = [&](int j) { return B + static_cast<float>(j) * t; };

        if (treadsOnly) {
            const float thick = T > 0.0f ? T : 30.0f;
            for (int i = 1; i <= n; ++i) {
                const float zi = z1 + static_cast<float>(i) * r;
                // Five pairs wrap the tread: top, face at line i, underside and face at line i −
                // 1, with the last pair repeating the first to close the loop. The two short ends
                // stay open.
                sink.begin(MeshPrimitive::QuadStrip);
                sink.normal({0.0f, 0.0f, 1.0f});
                Pair(sink, lineA(i - 1), lineB(i - 1), zi);
                sink.normal(runDir);  // the face at line i
                Pair(sink, lineA(i), lineB(i), zi);
                sink.normal({0.0f, 0.0f, -1.0f});
                Pair(sink, lineA(i), lineB(i), zi - thick);
                sink.normal(-runDir);  // the face at line i − 1
                Pair(sink, lineA(i - 1), lineB(i - 1), zi - thick);
                Pair(sink, lineA(i - 1), lineB(i - 1), zi);
                sink.end();
            }
        } else {
            sink.begin(MeshPrimitive::QuadStrip);
            // The extra pass, i = n + 1, adds only the last riser, which ends at z2. From the
            // second pass on, the first pair repeats the previous tread's back edge so that the
            // riser can carry its own normal.
            for (int i = 1; i <= n + 1; ++i) {
                const float zi = z1 + static_cast<float>(i) * r;
                sink.normal(-runDir);  // the riser faces back down the flight
                Pair(sink, lineA(i - 1), lineB(i - 1), zi - r);
                Pair(sink, lineA(i - 1), lineB(i - 1), zi);
                if (i <= n) {
                    sink.normal({0.0f, 0.0f, 1.0f});
                    Pair(sink, lineA(i), lineB(i), zi);
                }
            }
            sink.end();
            if (structure == kStairsConcrete) {
                sink.normal(-N);
                sink.begin(MeshPrimitive::QuadStrip);
                // The soffit runs through the lowest corners of the steps, so it never cuts a
                // tread. With n = 14, a climb from 0 to 3000 gives 0 to 2800; a descent from 3000
                // to 0 has r = −200 and gives 2800 to 0.
                const float low = z1 <= z2 ? z1 : z1 + r;
                const float high = z1 <= z2 ? z2 - r : z2;
                Pair(sink, P[0] + s, P[1] - s, low);
                Pair(sink, P[3] + s, P[2] - s, high);
                sink.end();
            }
        }
        if (b > 0.0f) {
            // The section is centred on its path, one stringer width across and one rise deep.
            // Moving the path half a width inwards puts its outer face on the corner line. With r
            // = 200 and a climb from 0 to 3000, the top runs from 200 to 3000 and the bottom from
            // 0 to 2800, which covers the step ends.
            const std::array<float, 4> ox{-s.x / 2, s.x / 2, s.x / 2, -s.x / 2};
            const std::array<float, 4> oy{-s.y / 2, s.y / 2, s.y / 2, -s.y / 2};
            const std::array<float, 4> oz{0.0f, 0.0f, -r, -r};
            const Vec2 half = s / 2.0f;
            GL_ExtrudeSection(sink, 3, ox, oy, oz, geometry::AtHeight(P[0] + half, z1 + r),
                              geometry::AtHeight(P[3] + half, z2));
            GL_ExtrudeSection(sink, 3, ox, oy, oz, geometry::AtHeight(P[1] - half, z1 + r),
                              geometry::AtHeight(P[2] - half, z2));
        }
    } else {
        const std::array<float, 4> h{z1, z1, z2, z2};
        // Without a usable normal from the first three corners, the slab is lit as if level.
        if (!planar) N = {0.0f, 0.0f, 1.0f};
        sink.normal(N);
        sink.begin(MeshPrimitive::Polygon);
        for (int c = 0; c < 4; ++c) sink.vertex(geometry::AtHeight(P[c], h[c]));
        sink.end();
        // A thickness of 10 or less draws the top face alone, with no underside or edges.
        if (T > 10.0f) {
            sink.normal(-N);
            sink.begin(MeshPrimitive::Polygon);
            for (int c = 0; c < 4; ++c) sink.vertex(geometry::AtHeight(P[c], h[c] - T));
            sink.end();
            // The left normal of each edge points out of a clockwise quadrilateral; for one
            // drawn the other way round it is turned so the edge faces still face outwards.
            const float out = ShoelaceSum(X.first(4), Y.first(4), 4) < 0.0 ? -1.0f : 1.0f;
            sink.begin(MeshPrimitive::QuadStrip);
            // The fifth step returns to the first corner to close the band of edge faces.
            for (int step = 0; step <= 4; ++step) {
                const int c = step % 4;
                const Vec2 e = P[(c + 1) % 4] - P[c];
                const float len = geometry::Length(e);
                // An edge without length would divide by zero below. Its two corners coincide, so
                // skipping one leaves no gap in the strip.
                if (!(len > 0.0f)) continue;
                sink.normal({-out * e.y / len, out * e.x / len, 0.0f});
                sink.vertex(geometry::AtHeight(P[c], h[c]));
                sink.vertex(geometry::AtHeight(P[c], h[c] - T));
            }
            sink.end();
        }
    }
    sink.popMatrix();
}

StairsSteps StairsRiseAndTread(int n, double z1, double z2, double runLength) {
    // This also keeps n = 0 from dividing by zero in the tread below. For n = 14, heights 0 to
    // 3000 and a run of 3500, the rise is 200 and the tread 250.
    if (n < 1) return {z2 - z1, runLength};
    return {(z2 - z1) / (n + 1), runLength / n};
}

std::string StairsStepLabel(const StairsSteps& steps) {
    char buffer[160];
    // snprintf cuts an overlong text to the buffer and still ends it with a null, so extreme
    // values shorten the label instead of overrunning it.
    std::snprintf(buffer, sizeof buffer, "蹴上:%.2f / 踏面:%.2f(mm)", steps.rise, steps.tread);
    return buffer;
}

}  // namespace plenova::view3d::models
