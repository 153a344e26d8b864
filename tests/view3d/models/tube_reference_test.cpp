// The tube pieces and bends are built with their rings made straight into the strips and the
// inside point of a bend's ring found from the ring's directions. Here they are checked call by
// call against the plain way of building them (every ring point made, its distance from the
// bend's centre measured, the ring then turned), written out below as it stood.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geometry/vector.h"
#include "geometry/vector3d.h"
#include "view3d/models/mesh_sink.h"
#include "view3d/models/model_frame.h"
#include "view3d/models/pipes.h"
#include "view3d/models/prisms.h"
#include "view3d/models/tubes.h"

using namespace plenova::view3d::models;
using plenova::geometry::Vec3;
using plenova::view3d::models::MeshPrimitive;
using plenova::view3d::models::MeshSink;
using plenova::view3d::models::MeshVertex;
using plenova::view3d::models::ShadeModel;

namespace {

// Every call a sink gets, runs spelled out as the single calls they stand for.
struct Call {
    // Begin and Shade carry their enum in code, EdgeFlag its on or off state, and Other a number
    // for the remaining calls. The vector a call came with goes into value, which stays at its
    // default for calls without one.
    enum Kind { Begin, End, Vertex, Normal, EdgeFlag, Shade, Other } kind;
    int code = 0;
    Vec3 value;
};

// normalVertexRun and vertexRun are not overridden here, so they reach the log as the single calls
// the base class makes of them. A build that sends runs can therefore compare equal to one that
// sends its vertices one by one.
class CallLog final : public MeshSink {
  public:
    std::vector<Call> calls;

    void begin(MeshPrimitive p) override { calls.push_back({Call::Begin, int(p), {}}); }
    void end() override { calls.push_back({Call::End, 0, {}}); }
    void vertex(const Vec3& p) override { calls.push_back({Call::Vertex, 0, p}); }
    void normal(const Vec3& n) override { calls.push_back({Call::Normal, 0, n}); }
    void edgeFlag(bool on) override { calls.push_back({Call::EdgeFlag, on, {}}); }
    void shadeModel(ShadeModel m) override { calls.push_back({Call::Shade, int(m), {}}); }
    void pushMatrix() override { calls.push_back({Call::Other, 1, {}}); }
    void popMatrix() override { calls.push_back({Call::Other, 2, {}}); }
    void translate(const Vec3& t) override { calls.push_back({Call::Other, 3, t}); }
    void rotate(float, const Vec3& a) override { calls.push_back({Call::Other, 4, a}); }
    void scale(const Vec3& s) override { calls.push_back({Call::Other, 5, s}); }
    void material(int32_t c, float) override { calls.push_back({Call::Other, 6 + c, {}}); }
    void callTextList(int32_t id) override { calls.push_back({Call::Other, -id, {}}); }
    void machineLabel(const Vec3& at, int32_t, float, float) override {
        calls.push_back({Call::Other, 7, at});
    }
};

// The same calls in the same order, every point within 1e-3 mm and every normal within 1e-5.
::testing::AssertionResult SameCalls(const CallLog& got, const CallLog& want) {
    // Sizes are compared first, so the loop can index both logs with the same i.
    if (got.calls.size() != want.calls.size()) {
        return ::testing::AssertionFailure()
               << got.calls.size() << " calls instead of " << want.calls.size();
    }
    for (std::size_t i = 0; i < got.calls.size(); ++i) {
        const Call& g = got.calls[i];
        const Call& w = want.calls[i];
        if (g.kind != w.kind || g.code != w.code) {
            return ::testing::AssertionFailure() << "call " << i << " differs in kind";
        }
        const float tol = g.kind == Call::Normal ? 1e-5f : 1e-3f;
        const Vec3 d = g.value - w.value;
        // Written as "not within tolerance" rather than "beyond tolerance" so that a NaN
        // coordinate fails: a comparison with NaN is false, and the negation turns that into a
        // mismatch.
        if (!(std::fabs(d.x) <= tol && std::fabs(d.y) <= tol && std::fabs(d.z) <= tol)) {
            return ::testing::AssertionFailure()
                   << "call " << i << " (" << g.value.x << ", " << g.value.y << ", " << g.value.z
                   << ") instead of (" << w.value.x << ", " << w.value.y << ", " << w.value.z
                   << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The pipe the plain way: each side's normal and points from the frame, one vertex at a time.
void PlainPipe(MeshSink& sink, bool caps, float r1, const Vec3& p1, const Vec3& p2, float& r2,
               float& top) {
    // A radius that is zero, negative or NaN goes to GL_Pipe itself, so for such a pipe both logs
    // come from the same code.
    if (!(r1 > 0.0f)) {
        GL_Pipe(sink, caps, r1, p1, p2, r2, top);  // the line
        return;
    }
    const int n = PipeSides(r1);
    AxisFrame f;
    // Leaving before r2 is filled in keeps the caller's r2 and top as they were when the two ends
    // give no axis.
    if (!MakeAxisFrame(p1, p2, f)) return;
    // r2 is a reference, so the caller learns the radius in use: r1 = 24.3 with r2 = 0 comes back
    // as 24.3.
    if (r2 <= 0.0f) r2 = r1;
    std::vector<float> scratch;
    const RingAngles ring = SingleStepRing(n, scratch);
    const Vec3 end = f.at(f.length, 0.0f, 0.0f);
    const Vec3 u1 = r1 * f.c2, w1 = r1 * f.c3, u2 = r2 * f.c2, w2 = r2 * f.c3;
    std::vector<MeshVertex> strip;
    // k runs to n inclusive and wraps through k % n, so the last pair repeats the first and closes
    // the tube. Six sides give seven pairs, 14 vertices.
    for (int k = 0; k <= n; ++k) {
        const int i = k % n, j = (i + 1) % n;
        const float dv = ring.cos[j] - ring.cos[i], dw = ring.sin[j] - ring.sin[i];
        // The side's normal is the chord from ring point i to the next, turned a quarter outwards
        // and divided by its length. For points at 0° and 90°, dv = -1 and dw = 1, giving (0.707,
        // 0.707), halfway between them. A chord of length 0 falls back to (1, 0) to avoid dividing
        // by zero.
        const float c = std::sqrt(dv * dv + dw * dw);
        const float nv = c > 0.0f ? dw / c : 1.0f, nw = c > 0.0f ? -dv / c : 0.0f;
        const Vec3 normal = nv * f.c2 + nw * f.c3;
        // The start point goes in at the even index and the end point at the odd one; the caps
        // below rely on this when they read strip[2 * i + e].
        strip.push_back({normal, f.origin + ring.cos[i] * u1 + ring.sin[i] * w1});
        strip.push_back({normal, end + ring.cos[i] * u2 + ring.sin[i] * w2});
    }
    sink.shadeModel(ShadeModel::Smooth);
    sink.begin(MeshPrimitive::QuadStrip);
    sink.normalVertexRun(strip);
    sink.end();
    if (!caps) return;
    for (int e = 0; e < 2; ++e) {
        sink.normal(e == 0 ? -f.a : f.a);
        sink.begin(MeshPrimitive::Polygon);
        for (int i = 0; i < n; ++i) {
            const Vec3 p = strip[2 * i + e].position;
            // top can only be raised here, and just by points of the far cap. Without caps the
            // function has already returned and top keeps the caller's value.
            if (e == 1 && p.z > top) top = p.z;
            sink.vertex(p);
        }
        sink.end();
    }
}

// The end rings the plain way: 36 points at 10° steps, then their segments.
void PlainLineEnds(MeshSink& sink, int16_t mode, float r, const Vec3& p1, const Vec3& p2,
                   float r2) {
    AxisFrame f;
    // The radius is tested before the frame is made, but either failure hands the whole job to
    // GL_LineEnds, so f is not read unless it was filled.
    if (!(r > 0.0f) || !MakeAxisFrame(p1, p2, f)) {
        GL_LineEnds(sink, mode, r, p1, p2, r2);  // the line, or nothing
        return;
    }
    if (r2 <= 0.0f) r2 = r;
    const RingAngles ring = TenDegreeRing();
    // u is the distance along the axis from p1. Each point is sent twice, as the end of one
    // segment and the start of the next, so a ring is 72 vertices; the % 36 joins the point at
    // index 35 back to index 0.
    auto ringLines = [&](float u, float radius) {
        std::vector<Vec3> points;
        for (int i = 0; i < 36; ++i) {
            points.push_back(f.at(u, radius * ring.cos[i], radius * ring.sin[i]));
        }
        sink.normal({0.0f, 1.0f, 0.0f});
        sink.begin(MeshPrimitive::Lines);
        for (int i = 0; i < 36; ++i) {
            sink.vertex(points[i]);
            sink.vertex(points[(i + 1) % 36]);
        }
        sink.end();
    };
    // Mode 1 draws the ring at p1, mode 2 the one at p2 and mode 3 both, start first. Other modes
    // draw nothing here.
    if (mode == 1 || mode == 3) ringLines(0.0f, r);
    if (mode == 2 || mode == 3) ringLines(f.length, r2);
}

// The straight piece the plain way: the ring's directions, then the strip, then each cap's
// points made again.
void PlainTubeSeg(MeshSink& sink, bool caps, float r, const Vec3& p1, const Vec3& p2, int16_t N) {
    AxisFrame f;
    // The axis is tested before the radius, so a piece without length gives no calls even at
    // radius 0, where a line would otherwise be drawn.
    if (!MakeAxisFrame(p1, p2, f)) return;
    if (!(r > 0.0f) || N < 1) {
        GL_TubeSeg(sink, caps, r, p1, p2, N);  // the line of radius 0, or nothing
        return;
    }
    std::vector<float> scratch;
    const RingAngles angles = SingleStepRing(N, scratch);
    std::vector<Vec3> dir(N);
    // These unit directions serve twice: as they stand they are the normals, and times r they are
    // the offsets from either end. Neighbouring sides share them, which gives the smooth shading
    // its rounded look.
    for (int i = 0; i < N; ++i) dir[i] = f.c2 * angles.cos[i] + f.c3 * angles.sin[i];
    std::vector<MeshVertex> strip;
    for (int step = 0; step <= N; ++step) {
        // The strip opens with the ring's last point and then runs through the ring, ending on
        // that same point. With N = 4 the order is 3, 0, 1, 2, 3: five pairs, the first and last
        // equal.
        const int i = step == 0 ? N - 1 : step - 1;
        strip.push_back({dir[i], p1 + r * dir[i]});
        strip.push_back({dir[i], p2 + r * dir[i]});
    }
    sink.shadeModel(ShadeModel::Smooth);
    sink.begin(MeshPrimitive::QuadStrip);
    sink.normalVertexRun(strip);
    sink.end();
    if (caps) {
        for (int end = 0; end < 2; ++end) {
            sink.normal(end == 0 ? -f.a : f.a);
            sink.begin(MeshPrimitive::Polygon);
            // The caps start from ring point 0, not from point N - 1 as the strip does, and need
            // no repeated point because a polygon closes itself.
            for (int i = 0; i < N; ++i) sink.vertex((end == 0 ? p1 : p2) + r * dir[i]);
            sink.end();
        }
    }
    // Set back with or without caps, so whatever is drawn next does not inherit the smooth
    // shading.
    sink.shadeModel(ShadeModel::Flat);
}

// The bend the plain way: each ring's points made in full, the one nearest the centre found by
// measuring every distance, the ring turned to start there, strips from ring to ring.
void PlainTubeBend(MeshSink& sink, bool caps, float r, const Vec3& T1, const Vec3& T2,
                   const Vec3& C, int16_t M, int16_t N) {
    using plenova::geometry::Normalize;
    // The bend's radius is measured at T1 alone. T2 supplies just a direction, so if it lies at
    // another distance from C the last ring still sits at rho.
    const float rho = plenova::geometry::Length(T1 - C);
    if (!(rho > 0.0f) || M < 1) return;
    Vec3 w;
    // w is the normal of the bend's plane. When the centre and the two ends lie on one line there
    // is no such plane, and the bend is left out before any call is logged.
    if (plenova::geometry::Get3D_Normal(C, T1, T2, w) != 0) return;
    Vec3 e1, e2;
    if (!Normalize(T1 - C, e1) || !Normalize(T2 - C, e2)) return;
    // With r = 0 the bend becomes lines and needs no ring, so a side count below 1 is refused just
    // for other radii. That is also why the ring below may stay empty.
    if (r != 0.0f && N < 1) return;
    sink.shadeModel(ShadeModel::Smooth);
    std::vector<float> scratch;
    const RingAngles ring = N > 0 ? DoubleStepRing(N, scratch) : RingAngles{};
    bool havePrevious = false;
    Vec3 previousPoint;
    std::vector<Vec3> previousRing, previousNormals;
    for (int j = 0; j <= M; ++j) {
        Vec3 unit;
        // The step is taken along the straight chord from e1 to e2 and then pushed out to the
        // circle, so the angles are not even. In a quarter bend a quarter of the way gives (0.75,
        // 0.25), which is 18.4° and not 22.5°. A step with no direction is skipped, and the next
        // ring joins the last one made.
        if (!Normalize(e1 + (e2 - e1) * (static_cast<float>(j) / M), unit)) continue;
        const Vec3 A = C + rho * unit;
        if (r == 0.0f) {
            // Radius 0 joins consecutive centres by lines: the first centre is just remembered, so
            // M steps give M lines.
            if (havePrevious) GL_TubeSeg(sink, false, 0.0f, previousPoint, A, 6);
            previousPoint = A;
            havePrevious = true;
            continue;
        }
        Vec3 t{0.0f, 0.0f, 1.0f};
        // t lies along the bend at A, and its sign comes from w. The caps use t at the first ring
        // and -t at the last, so swapping the operands of the cross product would turn both caps
        // inside out.
        Normalize(plenova::geometry::Cross(A - C, w), t);
        Vec3 a;
        // Adding t to A and taking A away again is not a no-op in floats. Near 98000 a float moves
        // in steps of 1/128, so a can differ from t by far more than the 1e-5 allowed for normals.
        // Shortening this to t would change the rings of bends far from the origin.
        if (!Normalize((A + t) - A, a)) continue;
        // u is horizontal and square to a, and v is the cross product of a and u. For a = (0, -1,
        // 0), h is 1, u = (1, 0, 0) and v = (0, 0, 1). A vertical a has h = 0 and no horizontal
        // part to turn, so it keeps the fixed u along x set above.
        const float h = std::sqrt(a.x * a.x + a.y * a.y);
        Vec3 u{1.0f, 0.0f, 0.0f}, v{0.0f, a.z, 0.0f};
        if (h != 0.0f) {
            u = {-a.y / h, a.x / h, 0.0f};
            v = {-a.z * a.x / h, -a.z * a.y / h, h};
        }
        std::vector<Vec3> points(N), normals(N);
        int nearest = 0;
        float best = 0.0f;
        for (int i = 0; i < N; ++i) {
            normals[i] = u * ring.cos[i] + v * ring.sin[i];
            points[i] = A + r * normals[i];
            const Vec3 d = points[i] - C;
            const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
            // Squared distances order the points as the distances would. The strict comparison
            // keeps the first of several equally near points; accepting equals would move the
            // ring's start to the last of them.
            if (i == 0 || distance < best) {
                best = distance;
                nearest = i;
            }
        }
        std::vector<Vec3> turned(N), turnedNormals(N);
        // With nearest = 5 and N = 16 the order becomes 5, 6, ... 15, 0, ... 4. Points and normals
        // must turn together, or a point would get another point's normal. Starting each ring on
        // its inside lines it up with its neighbour, so the strip between them does not twist.
        for (int i = 0; i < N; ++i) {
            turned[i] = points[(nearest + i) % N];
            turnedNormals[i] = normals[(nearest + i) % N];
        }
        if (havePrevious) {
            // Pairs (this ring, the previous one), starting from both rings' last points.
            std::vector<MeshVertex> strip;
            for (int step = 0; step <= N; ++step) {
                const int i = step == 0 ? N - 1 : step - 1;
                strip.push_back({turnedNormals[i], turned[i]});
                strip.push_back({previousNormals[i], previousRing[i]});
            }
            sink.begin(MeshPrimitive::QuadStrip);
            sink.normalVertexRun(strip);
            sink.end();
        }
        // Decided by j, not by which rings were made, and placed after the strip: the first cap
        // precedes the strips and the last cap follows them.
        if (caps && (j == 0 || j == M)) {
            sink.normal(j == 0 ? t : -t);
            sink.begin(MeshPrimitive::Polygon);
            sink.vertexRun(turned);
            sink.end();
        }
        // Stored once the strip has been sent, since the strip still needs the older ring. The
        // next ring then reuses these very points and leaves no gap at the join.
        previousRing = turned;
        previousNormals = turnedNormals;
        havePrevious = true;
    }
    sink.shadeModel(ShadeModel::Flat);
}

// One row of the bend table: the bend runs from T1 to T2 about C in M steps, with N points to a
// ring.
struct Bend {
    std::string name;
    float r;
    Vec3 T1, T2, C;
    int16_t M, N;
    bool caps = true;
};

// A quarter bend of radius rho about centre c in the plane of the unit vectors a, b.
Bend Quarter(std::string name, float r, Vec3 c, float rho, Vec3 a, Vec3 b, int16_t N,
             int16_t M = kBendSteps) {
    return {std::move(name), r, c + rho * a, c + rho * b, c, M, N};
}

TEST(TubeBendAgainstPlainBuild, SameCallsForATableOfBends) {
    const Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
    // Makes {s, s, 0} a unit vector, as Quarter expects of its directions; 0.6 and 0.8 do the same
    // in the sloping row.
    const float s = std::sqrt(0.5f);
    std::vector<Bend> bends = {
        Quarter("plan quarter", 30, {0, 0, 0}, 36, X, Y, kBendRingSides),
        Quarter("plan, far from the origin", 50, {98000, 45000, 3000}, 60, X, Y, kBendRingSides),
        Quarter("upright, from a step", 20, {500, 200, 1000}, 30, Z, X, kBendRingSides),
        Quarter("upright, far out", 20, {99000, 99000, 2500}, 30, {s, s, 0}, Z, kBendRingSides),
        Quarter("out of every coordinate plane", 30, {-10, -20, 5}, 80, {0.6f, 0.8f, 0},
                {0, 0.6f, 0.8f}, kBendRingSides),
        // Odd side counts in the plan and even ones upright put two ring points at the same
        // distance from the centre: the first of them is the inside.
        Quarter("plan, five sides", 30, {0, 0, 0}, 36, X, Y, 5),
        Quarter("plan, seven sides, far out", 25, {70000, 5000, 0}, 40, Y, -1.0f * X, 7),
        Quarter("upright, six sides", 20, {0, 0, 0}, 30, X, Z, 6),
        Quarter("one side", 10, {0, 0, 0}, 20, X, Y, 1),
        Quarter("many sides and steps", 15, {100, 0, 0}, 40, X, Y, 70, 70),
        Quarter("one step", 15, {0, 0, 0}, 40, X, Y, kBendRingSides, 1),
        Quarter("radius 0: lines", 0, {0, 0, 0}, 40, X, Y, kBendRingSides),
        Quarter("negative radius", -12, {5, 5, 5}, 40, X, Z, kBendRingSides),
        {"nearly a U-turn", 10, {40, 0, 0}, {-40, 0.5f, 0}, {0, 0, 0}, kBendSteps, 16},
        {"slight turn", 10, {40, 0, 0}, {39.9f, 2, 0}, {0, 0, 0}, kBendSteps, 16, false},
        {"no plane", 10, {40, 0, 0}, {80, 0, 0}, {0, 0, 0}, kBendSteps, 16},
    };
    // And a seeded scatter of bends of every size, anywhere on a site.
    std::mt19937 rng(21);
    // The fixed seed repeats the same bends on each run, but the standard does not fix what these
    // distributions return, so another standard library may scatter them differently.
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), size(1.0f, 200.0f);
    std::uniform_int_distribution<int> sides(2, 40);
    for (int k = 0; k < 300; ++k) {
        const float far = k % 3 == 0 ? 100000.0f : k % 3 == 1 ? 5000.0f : 100.0f;
        // The braces matter: a braced list draws its numbers from left to right, while the order
        // of arguments in parentheses is unspecified and could change the scatter.
        const Vec3 c{far * unit(rng), far * unit(rng), far * unit(rng) / 10};
        const float rho = size(rng);
        Vec3 a, b;
        if (!plenova::geometry::Normalize(Vec3{unit(rng), unit(rng), unit(rng)}, a) ||
            !plenova::geometry::Normalize(Vec3{unit(rng), unit(rng), unit(rng)}, b)) {
            continue;
        }
        // unit(rng) runs from -1 to 1, so the factor runs from 0.1 through 0.5 to 0.9. The tube
        // stays thinner than the bend's radius, and its rings do not reach the centre.
        bends.push_back({"scatter " + std::to_string(k), rho * (0.1f + 0.8f * (unit(rng) + 1) / 2),
                         c + rho * a, c + rho * b, c, kBendSteps, static_cast<int16_t>(sides(rng)),
                         k % 2 == 0});
    }
    for (const Bend& b : bends) {
        CallLog got, want;
        GL_TubeBend(got, b.caps, b.r, b.T1, b.T2, b.C, b.M, b.N);
        PlainTubeBend(want, b.caps, b.r, b.T1, b.T2, b.C, b.M, b.N);
        EXPECT_TRUE(SameCalls(got, want)) << b.name;
    }
}

// The last row has no length and leaves the plain log empty, so GL_TubeSeg must make no call
// either, not even a change of shading.
TEST(TubeSegAgainstPlainBuild, SameCallsForATableOfPieces) {
    struct Piece {
        float r;
        Vec3 p1, p2;
        int16_t N;
        bool caps;
    };
    const Piece pieces[] = {
        {50, {0, 0, 0}, {4000, 3000, 0}, kTubeSides, true},
        {50, {98000, 45000, 3000}, {98000, 45000, 6000}, kTubeSides, true},  // upright, far out
        {10, {0, 0, 100}, {0, 0, 0}, kTubeSides, false},                     // straight down
        {25, {-300, 20, 7}, {150, -80, 900}, 3, true},
        {5, {0, 0, 0}, {1, 1, 1}, 1, true},
        {30, {0, 0, 0}, {0, 500, 0}, 80, true},  // more sides than the stack holds
        {0, {0, 0, 0}, {100, 0, 0}, kTubeSides, true},
        {10, {1, 2, 3}, {1, 2, 3}, kTubeSides, true},
    };
    for (const Piece& p : pieces) {
        CallLog got, want;
        GL_TubeSeg(got, p.caps, p.r, p.p1, p.p2, p.N);
        PlainTubeSeg(want, p.caps, p.r, p.p1, p.p2, p.N);
        EXPECT_TRUE(SameCalls(got, want)) << p.N << " sides, radius " << p.r;
    }
}

TEST(PipeAgainstPlainBuild, SameCallsAndTopForATableOfPipes) {
    struct Pipe {
        float r1, r2;
        Vec3 p1, p2;
        bool caps;
    };
    const Pipe pipes[] = {
        {24.3f, 0, {0, 0, 0}, {1800, 0, 0}, true},                     // six sides
        {24.3f, 0, {98000, 45000, 3000}, {98000, 45000, 4700}, true},  // upright, far out
        {200, 0, {0, 0, 0}, {0, 0, -3000}, true},                      // ten sides, straight down
        {300, 40, {10, 20, 30}, {-500, 800, 1200}, true},              // a cone
        {1500, 0, {-7, 3, 0}, {4000, 5000, 100}, false},               // 36 sides
        {50, 50, {1, 2, 3}, {1, 2, 3}, true},                          // no length
        {0, 0, {0, 0, 0}, {100, 0, 0}, true},                          // a line
    };
    for (const Pipe& p : pipes) {
        CallLog got, want;
        // Each build gets its own r2 and top because both write to them. The low starting top lets
        // any cap point raise it; without caps it must come back as it went in.
        float r2Got = p.r2, r2Want = p.r2, topGot = -1e9f, topWant = -1e9f;
        GL_Pipe(got, p.caps, p.r1, p.p1, p.p2, r2Got, topGot);
        PlainPipe(want, p.caps, p.r1, p.p1, p.p2, r2Want, topWant);
        EXPECT_TRUE(SameCalls(got, want)) << "radius " << p.r1;
        // Exact, as r2 is either the value passed in or a plain copy of r1, with no arithmetic
        // between.
        EXPECT_EQ(r2Got, r2Want);
        EXPECT_NEAR(topGot, topWant, 1e-3f);
    }
}

TEST(LineEndsAgainstPlainBuild, SameCallsForATableOfRings) {
    struct Ends {
        int16_t mode;
        float r, r2;
        Vec3 p1, p2;
    };
    const Ends ends[] = {
        {3, 24.3f, 0, {0, 0, 0}, {4000, 3000, 0}},
        {1, 50, 0, {98000, 45000, 3000}, {98000, 45000, 6000}},
        {2, 50, 80, {-300, 20, 7}, {150, -80, 900}},
        {3, 10, 0, {0, 0, 100}, {0, 0, 0}},
        {3, 0, 0, {0, 0, 0}, {100, 0, 0}},
        {3, 10, 0, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Ends& e : ends) {
        CallLog got, want;
        // A copy, so that the plain build below still starts from the table's radius.
        float r2 = e.r2;
        GL_LineEnds(got, e.mode, e.r, e.p1, e.p2, r2);
        PlainLineEnds(want, e.mode, e.r, e.p1, e.p2, e.r2);
        EXPECT_TRUE(SameCalls(got, want)) << "mode " << e.mode << ", radius " << e.r;
    }
}

TEST(PrismSolidTopOfAConcaveOutline, LiesOnThePlaneOfItsFirstThreePoints) {
    // A sloped L-shape is split into fans; each fan point is lifted onto the plane through the
    // first three top points along its vertical, as the crossing of that vertical with the plane.
    const std::vector<float> x{0, 2000, 2000, 1000, 1000, 0}, y{0, 0, 1000, 1000, 2000, 2000};
    // The first five heights fit z = 100 + 0.1x + 0.2y, for example 600 at (1000, 2000). The last
    // does not: at (0, 2000) the plane gives 500, not 400. That corner tells a top lifted onto the
    // plane from one that keeps its given heights.
    const std::vector<float> h{100, 300, 500, 400, 600, 400};
    CallLog log;
    GL_PrismSolid(log, 1, x, y, 0.0f, h, 0.0f, false);
    const Vec3 a{x[0], y[0], h[0]}, b{x[1], y[1], h[1]}, c{x[2], y[2], h[2]};
    std::size_t checked = 0;
    bool top = false;
    for (const Call& call : log.calls) {
        // A normal holds for the vertices after it, so the latest one tells which face they belong
        // to: the top's points up, and sides and bottom are passed over.
        if (call.kind == Call::Normal) top = call.value.z > 0.0f;
        if (call.kind != Call::Vertex || !top) continue;
        Vec3 want{call.value.x, call.value.y, h[0]};
        plenova::geometry::Get3D_CrossPoint(a, b, c, {call.value.x, call.value.y, 0.0f},
                                            {call.value.x, call.value.y, 100000.0f}, want);
        EXPECT_EQ(call.value, want);
        ++checked;
    }
    // The outline has six corners. Without this the test would pass even if no top vertex had been
    // seen.
    EXPECT_GE(checked, 6u);
}

}  // namespace
