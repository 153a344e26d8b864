/*
 * Checks the recording sink itself, since the model tests draw their conclusions from what it
 * stores. Drawing calls are fed in by hand, and the recorded primitives, labels, text lists,
 * triangles and misuse count are compared with values worked out on paper. The sink keeps state
 * between calls (material, normal, matrix stack, open primitive), so the order of the calls is
 * part of what is tested.
 */
#include "support/recording_mesh_sink.h"

#include <gtest/gtest.h>

using plenova::geometry::Vec3;
using plenova::testing::RecordingMeshSink;
using plenova::view3d::models::MeshPrimitive;
using plenova::view3d::models::ShadeModel;

namespace {

void ExpectNear(const Vec3& v, const Vec3& want) {
    EXPECT_NEAR(v.x, want.x, 1e-3f);
    EXPECT_NEAR(v.y, want.y, 1e-3f);
    EXPECT_NEAR(v.z, want.z, 1e-3f);
}

}  // namespace

TEST(RecordingMeshSink, AppliesTheMatrixStackToVerticesNormalsAndLabels) {
    RecordingMeshSink sink;
    sink.material(0x123456, 0.5f);
    sink.pushMatrix();
    // The later call acts on the point first: (100, 0, 0) turns to (0, 100, 0) and is then moved
    // to (1000, 100, 0). The normal only turns, to (0, 1, 0).
    sink.translate({1000, 0, 0});
    sink.rotate(90, {0, 0, 1});
    sink.normal({1, 0, 0});
    sink.begin(MeshPrimitive::Lines);
    sink.vertex({0, 0, 0});
    sink.vertex({100, 0, 0});
    sink.end();
    sink.machineLabel({10, 0, 0}, 3, 3, 4);
    sink.callTextList(7);
    sink.popMatrix();
    sink.begin(MeshPrimitive::Lines);
    // Drawn after the pop, so this point must be recorded unmoved.
    sink.vertex({100, 0, 0});
    sink.vertex({100, 0, 5});
    sink.end();

    ASSERT_EQ(sink.primitives().size(), 2u);
    const auto& first = sink.primitives()[0];
    EXPECT_EQ(first.colour, 0x123456);
    EXPECT_EQ(first.alpha, 0.5f);
    ExpectNear(first.vertices[1].position, {1000, 100, 0});
    ExpectNear(first.vertices[0].normal, {0, 1, 0});
    ExpectNear(sink.primitives()[1].vertices[0].position, {100, 0, 0});
    ASSERT_EQ(sink.labels().size(), 1u);
    ExpectNear(sink.labels()[0].at, {1000, 10, 0});
    ASSERT_EQ(sink.textLists().size(), 1u);
    ExpectNear(sink.textLists()[0].transform.transformPoint({1, 0, 0}), {1000, 1, 0});
    EXPECT_EQ(sink.misuse(), 0);
    EXPECT_EQ(sink.lines().size(), 2u);
    EXPECT_EQ(sink.bounds().max.x, 1000.0f);
}

TEST(RecordingMeshSink, CountsMisuse) {
    struct Case {
        const char* name;
        void (*run)(RecordingMeshSink&);
    };
    // Each case breaks one rule and must count exactly once, so one mistake may not set off
    // further counts. The lambdas capture nothing, which lets them convert to the plain function
    // pointer in Case.
    const Case cases[] = {
        {"vertex outside begin/end", [](RecordingMeshSink& s) { s.vertex({}); }},
        {"nested begin",
         [](RecordingMeshSink& s) {
             s.begin(MeshPrimitive::Quads);
             // This begin is the one mistake; the single end that follows must not count as
             // another.
             s.begin(MeshPrimitive::Quads);
             s.end();
         }},
        {"end without begin", [](RecordingMeshSink& s) { s.end(); }},
        {"pop of an empty stack", [](RecordingMeshSink& s) { s.popMatrix(); }},
        {"stack left pushed", [](RecordingMeshSink& s) { s.pushMatrix(); }},
        {"matrix call inside a primitive",
         [](RecordingMeshSink& s) {
             s.begin(MeshPrimitive::Lines);
             s.translate({1, 0, 0});
             s.end();
         }},
        {"shade model inside a primitive",
         [](RecordingMeshSink& s) {
             s.begin(MeshPrimitive::Lines);
             s.shadeModel(ShadeModel::Smooth);
             s.end();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sink per case keeps counts and open primitives from carrying over.
        RecordingMeshSink sink;
        c.run(sink);
        EXPECT_EQ(sink.misuse(), 1);
    }
}

TEST(RecordingMeshSink, SplitsFilledPrimitivesIntoTriangles) {
    struct Case {
        MeshPrimitive kind;
        int vertices;
        std::size_t triangles;
    };
    // For n vertices the counts are n / 3 for triangles, n - 2 for a fan or polygon, n / 4 × 2 for
    // quads and (n / 2 - 1) × 2 for a strip: 8 strip vertices give 3 quads and 6 triangles. Lines
    // fill nothing.
    const Case cases[] = {
        {MeshPrimitive::Triangles, 6, 2}, {MeshPrimitive::TriangleFan, 5, 3},
        {MeshPrimitive::Polygon, 4, 2},   {MeshPrimitive::Quads, 8, 4},
        {MeshPrimitive::QuadStrip, 8, 6}, {MeshPrimitive::Lines, 4, 0},
    };
    for (const auto& c : cases) {
        RecordingMeshSink sink;
        sink.begin(c.kind);
        // Points on a parabola: no three lie on one line, so no triangle has zero area.
        for (int i = 0; i < c.vertices; ++i) sink.vertex({float(i), float(i * i), 0});
        sink.end();
        EXPECT_EQ(sink.triangles().size(), c.triangles) << int(c.kind);
    }
}
