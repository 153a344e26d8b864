#include "view3d/models/line_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/polygon.h"
#include "model_checks.h"

using namespace plenova::view3d::models;
using namespace plenova::view3d::models::testing;
using plenova::geometry::Cross;
using plenova::geometry::Dot;
using plenova::geometry::Length;
using plenova::view3d::models::MeshPrimitive;

namespace {

struct SectionCase {
    const char* name;
    MemberSection kind;
    MemberSizes sizes;
    std::size_t vertices;  // of the section outline
    std::size_t capQuads;
    double area;  // of the section
};

// B = 200, H = 400, Tw = 10, Tf = 20 (bar: W = 200, D = 400).
const SectionCase kSections[] = {
    {"rectangular bar", MemberSection::RectBar, {200, 400, 0, 0, 0}, 4, 1, 200.0 * 400},
    {"H-section", MemberSection::HBeam, {200, 400, 10, 20, 0}, 12, 3, 2 * 200.0 * 20 + 360.0 * 10},
    {"H-section turned",
     MemberSection::HBeam,
     {200, 400, 10, 20, 1},
     12,
     3,
     2 * 200.0 * 20 + 360.0 * 10},
    {"channel", MemberSection::Channel, {200, 400, 10, 20, 0}, 8, 3, 2 * 200.0 * 20 + 360.0 * 10},
    {"angle", MemberSection::AngleBar, {200, 400, 10, 20, 0}, 6, 2, 400.0 * 10 + 190.0 * 20},
};

struct Member {
    std::vector<Vec3> S, E;  // per section vertex, world
};

// The start and end point of each longitudinal edge, from the edge builder's first n lines.
Member EdgesOf(const SectionCase& c, const Vec3& p1, const Vec3& p2, uint8_t cut1, uint8_t cut2) {
    RecordingMeshSink sink;
    BuildMember(sink, c.kind, c.sizes, p1, p2, cut1, cut2, false);
    EXPECT_EQ(sink.misuse(), 0);
    const auto lines = sink.lines();
    EXPECT_EQ(lines.size(), 3 * c.vertices);
    Member m;
    for (std::size_t k = 0; k < c.vertices && k < lines.size(); ++k) {
        m.S.push_back(lines[k].a);
        m.E.push_back(lines[k].b);
    }
    return m;
}

double QuadArea(const std::vector<plenova::testing::RecordedVertex>& v, std::size_t at) {
    const Vec3 a = v[at].position, b = v[at + 1].position, c = v[at + 2].position,
               d = v[at + 3].position;
    return (Length(Cross(b - a, c - a)) + Length(Cross(c - a, d - a))) / 2.0;
}

}  // namespace

TEST(LineSections, EverySectionWithItsCapsAndEdges) {
    const Vec3 p1{1000, 2000, 500}, p2{4000, 2000, 500};
    for (const auto& c : kSections) {
        SCOPED_TRACE(c.name);
        RecordingMeshSink sink;
        BuildMember(sink, c.kind, c.sizes, p1, p2, 0, 0, true);
        EXPECT_EQ(sink.misuse(), 0);
        ASSERT_EQ(sink.primitives().size(), 1u);
        const auto& quads = sink.primitives()[0];
        EXPECT_EQ(quads.kind, MeshPrimitive::Quads);
        ASSERT_EQ(quads.vertices.size(), 4 * c.vertices + 8 * c.capQuads);
        // The caps cover exactly the section, at the start (normal −y of the member, here −X)
        // and at the end.
        double start = 0, end = 0;
        const std::size_t capsAt = 4 * c.vertices;
        for (std::size_t q = 0; q < c.capQuads; ++q) {
            start += QuadArea(quads.vertices, capsAt + 4 * q);
            end += QuadArea(quads.vertices, capsAt + 4 * (c.capQuads + q));
            EXPECT_EQ(quads.vertices[capsAt + 4 * q].position.x, 1000.0f);
        }
        EXPECT_NEAR(start, c.area, 1e-2);
        EXPECT_NEAR(end, c.area, 1e-2);
        ExpectNear(quads.vertices[capsAt].normal, {-1, 0, 0}, 1e-5f);
        // The reference line runs along the top centre of the section.
        const auto b = sink.bounds();
        EXPECT_NEAR(b.max.z, 500.0f, 1e-3f);
        EXPECT_NEAR((b.min.y + b.max.y) / 2, 2000.0f, 1e-2f);
        EdgesOf(c, p1, p2, 0, 0);
    }
}

TEST(LineSections, SideNormalsPointOutOfTheSection) {
    const Vec3 p1{0, 0, 0}, p2{0, 3000, 0};  // along +Y: the section lies in world (x, z)
    for (const auto& c : kSections) {
        SCOPED_TRACE(c.name);
        RecordingMeshSink sink;
        BuildMember(sink, c.kind, c.sizes, p1, p2, 0, 0, true);
        const auto& v = sink.primitives()[0].vertices;
        std::vector<float> sx, sz;
        for (std::size_t k = 0; k < c.vertices; ++k) {
            sx.push_back(v[4 * k].position.x);
            sz.push_back(v[4 * k].position.z);
        }
        for (std::size_t k = 0; k < c.vertices; ++k) {
            // Just off the middle of each side: outside along the normal, inside against it.
            const Vec3 mid = (v[4 * k].position + v[4 * k + 3].position) / 2.0f;
            const Vec3 n = v[4 * k].normal;
            EXPECT_NEAR(Length(n), 1.0f, 1e-5f);
            const Vec3 out = mid + 0.5f * n, in = mid - 0.5f * n;
            EXPECT_EQ(
                plenova::geometry::Check_PointInPolygon(sx, sz, int(sx.size()), out.x, out.z, 0),
                plenova::geometry::kPolyOutside)
                << k;
            EXPECT_EQ(
                plenova::geometry::Check_PointInPolygon(sx, sz, int(sx.size()), in.x, in.z, 0),
                plenova::geometry::kPolyInside)
                << k;
        }
    }
}

TEST(LineSections, VerticalMemberBuildsNothing) {
    for (const auto& c : kSections) {
        RecordingMeshSink sink;
        BuildMember(sink, c.kind, c.sizes, {5, 5, 0}, {5, 5, 3000}, 1, 2, true);
        BuildMember(sink, c.kind, c.sizes, {5, 5, 0}, {5, 5, 3000}, 1, 2, false);
        EXPECT_TRUE(sink.emptyOutput()) << c.name;
    }
}

TEST(LineSections, LevelMemberIgnoresHorizontalAndSquareCuts) {
    const Vec3 p1{0, 0, 1000}, p2{3000, 4000, 1000};
    for (const auto& c : kSections) {
        SCOPED_TRACE(c.name);
        RecordingMeshSink plain, horizontal, square;
        BuildMember(plain, c.kind, c.sizes, p1, p2, 0, 0, true);
        BuildMember(horizontal, c.kind, c.sizes, p1, p2, 1, 1, true);
        BuildMember(square, c.kind, c.sizes, p1, p2, 2, 2, true);
        const auto& a = plain.primitives()[0].vertices;
        for (const auto* other : {&horizontal, &square}) {
            const auto& b = other->primitives()[0].vertices;
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) ExpectNear(a[i].position, b[i].position);
        }
    }
}

TEST(LineSections, HorizontalCutsOnRisingAndFallingMembers) {
    // Along +X: plan length 3000, rise 1000. The bar's vertical depth grows to D·f.
    const SectionCase& bar = kSections[0];
    const float L = 3000, dz = 1000;
    const float Dv = 400 * std::sqrt(L * L + dz * dz) / L;
    {
        const Member m = EdgesOf(bar, {0, 0, 0}, {L, 0, dz}, 1, 1);
        // Start face horizontal through the start section's lowest corner.
        for (const Vec3& s : m.S) EXPECT_NEAR(s.z, -Dv, 1e-2f);
        // The upper edges begin D_v·L/dz behind P1; the lower ones at P1.
        EXPECT_NEAR(m.S[0].x, -Dv * L / dz, 1e-1f);
        EXPECT_NEAR(m.S[3].x, 0.0f, 1e-2f);
        // End face horizontal at the top of the end section; lower edges run D_v·L/dz past P2.
        for (const Vec3& e : m.E) EXPECT_NEAR(e.z, dz, 1e-2f);
        EXPECT_NEAR(m.E[3].x, L + Dv * L / dz, 1e-1f);
    }
    {
        const Member m = EdgesOf(bar, {0, 0, dz}, {L, 0, 0}, 1, 0);  // falling
        for (const Vec3& s : m.S) EXPECT_NEAR(s.z, dz, 1e-2f);       // at the height of P1
        EXPECT_NEAR(m.S[3].x, -Dv * L / dz, 1e-1f);                  // lower edges begin behind P1
        EXPECT_NEAR(m.E[0].x, L, 1e-3f);                             // vertical end
    }
    {
        // An H-section turned a quarter turn: the start face at its own lowest point, −B·f.
        const SectionCase& turned = kSections[2];
        const Member m = EdgesOf(turned, {0, 0, 0}, {L, 0, dz}, 1, 0);
        const float Bv = 200 * std::sqrt(L * L + dz * dz) / L;
        for (const Vec3& s : m.S) EXPECT_NEAR(s.z, -Bv, 1e-2f);
    }
}

TEST(LineSections, SquareCutsPassThroughTheEndPointsSquareToTheAxis) {
    const Vec3 p1{100, 200, 0}, p2{100 + 3000, 200 + 4000, 2000};
    const Vec3 axis = (p2 - p1) / Length(p2 - p1);
    for (const auto& c : kSections) {
        SCOPED_TRACE(c.name);
        const Member m = EdgesOf(c, p1, p2, 2, 2);
        for (std::size_t k = 0; k < m.S.size(); ++k) {
            EXPECT_NEAR(Dot(m.S[k] - p1, axis), 0.0f, 0.05f);
            EXPECT_NEAR(Dot(m.E[k] - p2, axis), 0.0f, 0.05f);
        }
        // Only one end cut: every edge still runs forward from its start to its end.
        const Member one = EdgesOf(c, p1, p2, 2, 0);
        for (std::size_t k = 0; k < one.S.size(); ++k) {
            EXPECT_GT(Dot(one.E[k] - one.S[k], axis), 0.0f);
        }
    }
}

TEST(LineSections, SlopeScalesTheVerticalSizesSoTheDepthSquareToTheAxisStays) {
    const float L = 3000, dz = 3000;  // 45°: f = √2
    const float f = std::sqrt(2.0f);
    struct Case {
        const SectionCase* section;
        float depth;  // vertical extent of the start section
        float width;  // plan extent across the member
    };
    const Case cases[] = {
        {&kSections[0], 400 * f, 200},  // bar: D grows
        {&kSections[1], 400 * f, 200},  // H: H grows (and Tf)
        {&kSections[2], 200 * f, 400},  // turned H: B grows (and Tw)
        {&kSections[3], 400 * f, 200},  // channel: H grows
        {&kSections[4], 400, 200},      // angle: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section->name);
        const Member m = EdgesOf(*c.section, {0, 0, 0}, {0, L, dz}, 0, 0);  // along +Y
        float zmin = 0, xmin = 0, xmax = 0;
        for (const Vec3& s : m.S) {
            zmin = std::min(zmin, s.z);
            xmin = std::min(xmin, s.x);
            xmax = std::max(xmax, s.x);
        }
        EXPECT_NEAR(-zmin, c.depth, 1e-2f);
        EXPECT_NEAR(xmax - xmin, c.width, 1e-2f);
    }
}

TEST(LineSections, NamedBuildersPassTheirSizesInOrder) {
    // Web thickness before flange thickness: GL_HBeamSolid(B, H, Tw, Tf, …).
    RecordingMeshSink named, shared;
    GL_HBeamSolid(named, 200, 400, 10, 20, {0, 0, 0}, {0, 3000, 0}, 0, 0, 0);
    BuildMember(shared, MemberSection::HBeam, {200, 400, 10, 20, 0}, {0, 0, 0}, {0, 3000, 0}, 0, 0,
                true);
    ASSERT_EQ(named.vertexCount(), shared.vertexCount());
    for (std::size_t i = 0; i < named.vertexCount(); ++i) {
        EXPECT_EQ(named.primitives()[0].vertices[i].position,
                  shared.primitives()[0].vertices[i].position);
    }
    RecordingMeshSink bar;
    GL_RectBarEdge(bar, 100, 50, {0, 0, 0}, {1000, 0, 0}, 0, 0);
    EXPECT_EQ(bar.lines().size(), 12u);
    RecordingMeshSink h;
    GL_HBeamEdge(h, 200, 400, 10, 20, {0, 0, 0}, {1000, 0, 0}, 0, 0, 0);
    EXPECT_EQ(h.lines().size(), 36u);
}
