/*
 * Builds tubes into a recording sink and checks what arrives, first as counts of pieces, bend
 * strips, caps and lines, then as positions and normals. The chain tests turn points and radii
 * into arrays, run GL_Tube and sort the recorded primitives by kind and vertex count alone. That
 * sorting needs straight pieces and bends to have different side counts. The remaining tests call
 * the piece, ring and bend builders directly, including input that must draw nothing.
 */
#include "view3d/models/tubes.h"

#include <gtest/gtest.h>

#include <vector>

#include "model_checks.h"

using namespace plenova::view3d::models;
using namespace plenova::view3d::models::testing;
using plenova::geometry::Length;
using plenova::view3d::models::MeshPrimitive;

namespace {

// Parallel arrays with one element per point, as GL_Tube takes them. br[i] is the bend radius at
// point i; the first and last have no bend and their radii have no effect.
struct Chain {
    std::vector<float> x, y, z, br;
};

Chain Make(std::initializer_list<Vec3> points, std::initializer_list<float> radii) {
    Chain c;
    for (const Vec3& p : points) {
        c.x.push_back(p.x);
        c.y.push_back(p.y);
        c.z.push_back(p.z);
    }
    c.br = radii;
    return c;
}

struct Built {
    std::size_t pieces = 0;      // straight pieces: strips of 38 pairs
    std::size_t bendStrips = 0;  // strips of 17 pairs
    std::size_t caps = 0;        // polygons
    std::size_t lines = 0;
    // These point at the sink's own records, in drawing order, so the sink must outlive them and
    // record nothing more while they are in use.
    std::vector<const plenova::testing::RecordedPrimitive*> pieceStrips;
};

Built Classify(const RecordingMeshSink& sink) {
    Built b;
    for (const auto& p : sink.primitives()) {
        // A strip holds one pair more than the ring has sides, because its opening pair comes
        // again at the end. A strip of another size is counted nowhere, so it shows up as a
        // missing piece or bend strip.
        if (p.kind == MeshPrimitive::QuadStrip && p.vertices.size() == 2 * (kTubeSides + 1)) {
            ++b.pieces;
            b.pieceStrips.push_back(&p);
        } else if (p.kind == MeshPrimitive::QuadStrip &&
                   p.vertices.size() == 2 * (kBendRingSides + 1)) {
            ++b.bendStrips;
        } else if (p.kind == MeshPrimitive::Polygon) {
            ++b.caps;
        } else if (p.kind == MeshPrimitive::Lines) {
            ++b.lines;
        }
    }
    return b;
}

Built BuildTube(const Chain& c, float r, bool caps, RecordingMeshSink& sink) {
    GL_Tube(sink, caps, r, static_cast<int16_t>(c.x.size()), c.x, c.y, c.z, c.br);
    EXPECT_EQ(sink.misuse(), 0);
    return Classify(sink);
}

// The centre of the first and the last ring of a straight piece.
Vec3 PieceStart(const plenova::testing::RecordedPrimitive& p) {
    Vec3 sum;
    // Pair 0 repeats the ring's last point and would pull the average to one side, so the sum
    // starts at pair 1. Even indexes belong to the start ring, and kTubeSides of them remain.
    for (std::size_t i = 2; i < p.vertices.size(); i += 2) sum += p.vertices[i].position;
    return sum / float(kTubeSides);
}
Vec3 PieceEnd(const plenova::testing::RecordedPrimitive& p) {
    Vec3 sum;
    // As in PieceStart, but the odd indexes belong to the end ring; index 1 is the repeated point.
    for (std::size_t i = 3; i < p.vertices.size(); i += 2) sum += p.vertices[i].position;
    return sum / float(kTubeSides);
}

}  // namespace

TEST(GLTube, ChainsAndTheirBends) {
    struct Case {
        const char* name;
        Chain chain;
        float r;
        std::size_t pieces, bendStrips, caps, lines;
    };
    // Caps come two to a piece, so two pieces expect four with or without a bend between them. In
    // the 5° row the last point lies 1000 beyond the corner: 1000·cos 5° = 996.2 and 1000·sin 5° =
    // 87.2. At radius 0 each straight piece is one line and each bend step another, hence 2 +
    // kBendSteps.
    const Case cases[] = {
        {"two points: one capped piece", Make({{0, 0, 0}, {1000, 0, 0}}, {50, 50}), 50, 1, 0, 2, 0},
        {"right angle: two pieces capped at both ends, the bend not",
         Make({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, {0, 200, 0}), 50, 2, kBendSteps, 4, 0},
        {"straight on: no bend", Make({{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}, {0, 200, 0}), 50, 2,
         0, 4, 0},
        {"turning by 5°: no bend",
         Make({{0, 0, 0}, {1000, 0, 0}, {1000 + 996.2f, 87.2f, 0}}, {0, 200, 0}), 50, 2, 0, 4, 0},
        {"back on itself: no bend", Make({{0, 0, 0}, {1000, 0, 0}, {0, 0, 0}}, {0, 200, 0}), 50, 2,
         0, 4, 0},
        {"equal consecutive points: that piece and both bends dropped",
         Make({{0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, {0, 200, 200, 0}), 50, 2, 0,
         4, 0},
        {"bend radius 0: the pieces meet at the point",
         Make({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, {0, 0, 0}), 50, 2, 0, 4, 0},
        {"radius 0: lines, the bend as 37 pieces",
         Make({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, {0, 200, 0}), 0, 0, 0, 0, 2 + kBendSteps},
        {"end radii are ignored", Make({{0, 0, 0}, {1000, 0, 0}}, {500, 500}), 50, 1, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMeshSink sink;
        const Built b = BuildTube(c.chain, c.r, true, sink);
        EXPECT_EQ(b.pieces, c.pieces);
        EXPECT_EQ(b.bendStrips, c.bendStrips);
        EXPECT_EQ(b.caps, c.caps);
        EXPECT_EQ(b.lines, c.lines);
    }
}

TEST(GLTube, RightAngleBendSetsBackAndCentresOnTheBisector) {
    const float rho = 200;
    const Chain c = Make({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, {0, rho, 0});
    RecordingMeshSink sink;
    const Built b = BuildTube(c, 50, false, sink);
    // Stops the test here, since the next checks index pieceStrips.
    ASSERT_EQ(b.pieces, 2u);
    // Both pieces stop ρ before the corner (tan 45° = 1).
    ExpectNear(PieceEnd(*b.pieceStrips[0]), {1000 - rho, 0, 0});
    ExpectNear(PieceStart(*b.pieceStrips[1]), {1000, rho, 0});
    // The bend's centre lies ρ·√2 from the corner on the bisector: (800, 200). Every ring starts
    // at its point on the inside of the bend: the nearest to the centre, at ρ − r.
    const Vec3 centre{1000 - rho, rho, 0};
    for (const auto& p : sink.primitives()) {
        if (p.vertices.size() != 2 * (kBendRingSides + 1)) continue;
        // Vertices 0 and 1 are the repeated last points of the two rings, so a ring's own first
        // point is vertex 2. With a radius of 200 and a tube of 50 it should lie about 150 from
        // the centre.
        const float first = Length(p.vertices[2].position - centre);
        EXPECT_NEAR(first, rho - 50, 0.5f);
        for (std::size_t i = 0; i < p.vertices.size(); i += 2) {
            EXPECT_GE(Length(p.vertices[i].position - centre), first - 1e-2f);
            EXPECT_NEAR(Length(p.vertices[i].normal), 1.0f, 1e-4f);
        }
    }
}

TEST(GLTubeSeg, LinesVerticalPiecesAndDegenerateInput) {
    {
        RecordingMeshSink sink;
        GL_TubeSeg(sink, true, 0, {0, 0, 0}, {0, 0, 100}, 50);
        ASSERT_EQ(sink.primitives().size(), 1u);
        EXPECT_EQ(sink.primitives()[0].kind, MeshPrimitive::Lines);
        // A line gets this fixed normal, which is not of unit length and does not depend on the
        // line's direction.
        ExpectNear(sink.primitives()[0].vertices[0].normal, {0.2f, 0.2f, 0.2f});
    }
    {  // Vertical: side vertex N (angle ≈ 2π) along the fixed side vector (0, 1, 0).
        RecordingMeshSink sink;
        GL_TubeSeg(sink, true, 100, {0, 0, 0}, {0, 0, 1000}, 4);
        ExpectNear(sink.primitives()[0].vertices[0].position, {0, 100, 0});
        ExpectNear(sink.primitives()[0].vertices[1].position, {0, 100, 1000});
        EXPECT_EQ(sink.shade(), plenova::view3d::models::ShadeModel::Flat);
        ExpectOutwardNormals(sink, {0, 0, 500});
    }
    // One sink takes four inputs that must draw nothing: a piece without length, a piece with no
    // sides, a bend whose ends coincide with its centre, and a bend whose ends and centre lie on
    // one line.
    RecordingMeshSink none;
    GL_TubeSeg(none, true, 100, {1, 2, 3}, {1, 2, 3}, 37);
    GL_TubeSeg(none, true, 100, {0, 0, 0}, {1, 2, 3}, 0);
    GL_TubeBend(none, true, 10, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 37, 16);
    GL_TubeBend(none, true, 10, {100, 0, 0}, {200, 0, 0}, {0, 0, 0}, 37, 16);  // no plane
    EXPECT_TRUE(none.emptyOutput());
}

TEST(GLTubeRing, RingSquareToTheAxisWithElementZeroRepeatingN) {
    std::vector<Vec3> points, normals;
    ASSERT_EQ(GL_TubeRing(100, {0, 0, 0}, {0, 0, 10}, points, normals, 8), 0);
    // Eight sides give nine elements: the ring itself is 1 to 8, and element 0 is a copy of 8 so
    // that a strip can start from it.
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[0], points[8]);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_NEAR(points[i].z, 0.0f, 1e-4f);
        EXPECT_NEAR(Length(points[i]), 100.0f, 1e-3f);
        // The ring is centred on the origin, so a point divided by the radius is its outward
        // normal.
        ExpectNear(normals[i], points[i] / 100.0f, 1e-5f);
    }
    // On failure the function returns 1 and must leave its outputs alone: neither cleared nor
    // resized to nine.
    std::vector<Vec3> untouched{{7, 7, 7}};
    EXPECT_EQ(GL_TubeRing(100, {1, 1, 1}, {1, 1, 1}, untouched, untouched, 8), 1);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST(GLTubeBend, EachStripStartsFromTheRingThePreviousOneEnded) {
    // A bend out of every coordinate plane with caps: the rings are handed from strip to strip,
    // so the second ring of a strip must come back bit for bit as the first of the next, the
    // closing pair must repeat the opening one, and the end caps must be the outer rings.
    RecordingMeshSink sink;
    GL_TubeBend(sink, true, 30, {100, 0, 50}, {0, 120, 80}, {-10, -20, 5}, kBendSteps,
                kBendRingSides);
    ASSERT_EQ(sink.misuse(), 0);
    std::vector<const plenova::testing::RecordedPrimitive*> strips, caps;
    for (const auto& p : sink.primitives()) {
        (p.kind == MeshPrimitive::QuadStrip ? strips : caps).push_back(&p);
    }
    ASSERT_EQ(strips.size(), std::size_t(kBendSteps));
    // Whatever is not a strip was put in caps, so a count of two also shows that nothing else was
    // drawn.
    ASSERT_EQ(caps.size(), 2u);
    const std::size_t n = kBendRingSides;
    for (std::size_t k = 0; k < strips.size(); ++k) {
        const auto& v = strips[k]->vertices;
        ASSERT_EQ(v.size(), 2 * (n + 1));
        EXPECT_EQ(v[0].position, v[2 * n].position);
        EXPECT_EQ(v[1].position, v[2 * n + 1].position);
        if (k + 1 == strips.size()) continue;
        const auto& next = strips[k + 1]->vertices;
        for (std::size_t i = 0; i <= n; ++i) {
            // Within a strip the even vertices are the new ring and the odd ones the previous
            // ring, so this strip's even side must be the next strip's odd side.
            EXPECT_EQ(next[2 * i + 1].position, v[2 * i].position) << "strip " << k << " " << i;
            EXPECT_EQ(next[2 * i + 1].normal, v[2 * i].normal);
        }
    }
    for (std::size_t i = 1; i <= n; ++i) {
        // Pair 0 is the repeated point, so cap vertex i - 1 matches pair i. The bend's first ring
        // is the odd side of the first strip, and its last ring the even side of the last strip.
        EXPECT_EQ(caps[0]->vertices[i - 1].position, strips.front()->vertices[2 * i + 1].position);
        EXPECT_EQ(caps[1]->vertices[i - 1].position, strips.back()->vertices[2 * i].position);
    }
}
