#include "view3d/models/pipes.h"

#include <gtest/gtest.h>

#include "model_checks.h"

using namespace plenova::view3d::models;
using namespace plenova::view3d::models::testing;
using plenova::view3d::models::MeshPrimitive;
using plenova::view3d::models::ShadeModel;

TEST(GLPipe, SideCountFollowsTheRadius) {
    struct Case {
        float radius;
        std::size_t sides;
    };
    const Case cases[] = {{10, 6}, {49.9f, 6}, {50, 10}, {1000, 10}, {1000.1f, 36}};
    for (const auto& c : cases) {
        RecordingMeshSink sink;
        GL_Pipe(sink, false, c.radius, {0, 0, 0}, {0, 0, 3000});
        ASSERT_EQ(sink.primitives().size(), 1u) << c.radius;
        const auto& strip = sink.primitives()[0];
        EXPECT_EQ(strip.kind, MeshPrimitive::QuadStrip);
        EXPECT_EQ(strip.vertices.size(), 2 * (c.sides + 1)) << c.radius;  // closed by repeating 1
        EXPECT_EQ(strip.shade, ShadeModel::Smooth);
    }
}

TEST(GLPipe, LinesDegenerateAxesAndCaps) {
    {  // Radius 0 or negative: one line, caps ignored.
        for (float r : {0.0f, -5.0f}) {
            RecordingMeshSink sink;
            GL_Pipe(sink, true, r, {0, 0, 0}, {100, 0, 0});
            ASSERT_EQ(sink.primitives().size(), 1u);
            EXPECT_EQ(sink.primitives()[0].kind, MeshPrimitive::Lines);
            EXPECT_EQ(sink.primitives()[0].vertices.size(), 2u);
            ExpectNear(sink.primitives()[0].vertices[0].normal, {0, 1, 0});
        }
    }
    {  // Coincident points with a radius: nothing at all, not even a line.
        RecordingMeshSink sink;
        GL_Pipe(sink, true, 100, {5, 5, 5}, {5, 5, 5});
        EXPECT_TRUE(sink.emptyOutput());
    }
    {  // A vertical axis pointing up: ring point n (angle ≈ 2π) at P1 + (0, r, 0).
        RecordingMeshSink sink;
        GL_Pipe(sink, false, 100, {10, 20, 0}, {10, 20, 1000});
        const auto& v = sink.primitives()[0].vertices;
        ExpectNear(v[2 * 9].position, {10, 120, 0});  // 10 sides: point 10 is the 10th pair
        ExpectNear(v[2 * 9 + 1].position, {10, 120, 1000});
    }
    {  // Caps: two end polygons with normals along the axis; top raised to the P2 ring.
        RecordingMeshSink sink;
        float r2 = 0.0f, top = 0.0f;
        GL_Pipe(sink, true, 100, {0, 0, 0}, {1000, 0, 500}, r2, top);
        EXPECT_EQ(r2, 100.0f);  // replaced by r1 in the caller's variable
        ASSERT_EQ(sink.count(MeshPrimitive::Polygon), 2u);
        float highest = -1e9f;
        for (const auto& v : sink.primitives()[2].vertices)
            highest = std::max(highest, v.position.z);
        EXPECT_FLOAT_EQ(top, highest);
        EXPECT_GT(top, 500.0f);
        ExpectOutwardNormals(sink, {500, 0, 250});
    }
    {  // Without caps top stays as it was.
        RecordingMeshSink sink;
        float r2 = 0.0f, top = -7.0f;
        GL_Pipe(sink, false, 100, {0, 0, 0}, {0, 0, 500}, r2, top);
        EXPECT_EQ(top, -7.0f);
    }
    {  // A pointed cone for arrow heads.
        RecordingMeshSink sink;
        GL_Pipe(sink, true, 50, {0, 0, 0}, {0, 0, 300}, 0.1f);
        for (const auto& v : sink.primitives()[1].vertices) {
            EXPECT_NEAR(std::hypot(v.position.x, v.position.y), 50.0f, 1e-3f);
        }
        for (const auto& v : sink.primitives()[2].vertices) {
            EXPECT_LT(std::hypot(v.position.x, v.position.y), 0.11f);
        }
    }
}

TEST(GLPipe, SideNormalsPointAwayFromTheAxis) {
    RecordingMeshSink sink;
    GL_Pipe(sink, false, 200, {0, 0, 0}, {3000, 4000, 1000});
    const auto& v = sink.primitives()[0].vertices;
    for (std::size_t i = 0; i + 3 < v.size(); i += 2) {
        // The face between pairs i/2 and i/2 + 1 is lit by the normal given for pair i/2.
        const Vec3 mid = (v[i].position + v[i + 2].position) / 2.0f;
        const Vec3 a = Vec3{3000, 4000, 1000} / plenova::geometry::Length(Vec3{3000, 4000, 1000});
        const Vec3 axisFoot = plenova::geometry::Dot(mid, a) * a;
        EXPECT_GT(plenova::geometry::Dot(v[i].normal, mid - axisFoot), 0.0f) << i;
    }
}

TEST(GLLineEnds, RingsAsLineSegments) {
    struct Case {
        int16_t mode;
        std::size_t lines;
        bool atP1, atP2;
    };
    const Case cases[] = {{1, 36, true, false}, {2, 36, false, true}, {3, 72, true, true}};
    for (const auto& c : cases) {
        RecordingMeshSink sink;
        GL_LineEnds(sink, c.mode, 100, {0, 0, 0}, {1000, 0, 0});
        const auto lines = sink.lines();
        EXPECT_EQ(lines.size(), c.lines) << c.mode;
        std::size_t nearP1 = 0;
        for (const auto& l : lines) nearP1 += l.a.x < 1.0f;
        EXPECT_EQ(nearP1 > 0, c.atP1);
        EXPECT_EQ(nearP1 < lines.size(), c.atP2);
        for (const auto& l : lines) EXPECT_NEAR(std::hypot(l.a.y, l.a.z), 100.0f, 1e-2f);
    }
    RecordingMeshSink line;
    GL_LineEnds(line, 3, 0, {0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(line.lines().size(), 1u);
    RecordingMeshSink none;
    GL_LineEnds(none, 3, 50, {1, 1, 1}, {1, 1, 1});
    EXPECT_TRUE(none.emptyOutput());
}
