#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "model_checks.h"
#include "view3d/models/stairs_model.h"

using namespace plenova::view3d::models;
using namespace plenova::view3d::models::testing;
using plenova::view3d::models::MeshPrimitive;

namespace {

// Lower edge P1 (0, 0) – P2 (1000, 0), upper edge P4 (0, 3000) – P3 (1000, 3000): runs along +Y.
const std::vector<float> kX{0, 1000, 1000, 0};
const std::vector<float> kY{0, 0, 3000, 3000};

// Heights of the vertices that follow an upward normal in the flight's strip: the treads.
std::set<float> TreadHeights(const plenova::testing::RecordedPrimitive& strip) {
    std::set<float> z;
    for (const auto& v : strip.vertices) {
        if (v.normal.z > 0.5f) z.insert(std::round(v.position.z * 100) / 100);
    }
    return z;
}

}  // namespace

TEST(GLDrawKaidan, SolidStepsRiseAndTread) {
    RecordingMeshSink sink;
    GL_DrawKaidan(sink, false, 10, kStairsSteel, 0, 0, kX, kY, 0, 2200);
    EXPECT_EQ(sink.misuse(), 0);
    ASSERT_EQ(sink.primitives().size(), 1u);  // steel: no soffit; no stringers
    const auto& strip = sink.primitives()[0];
    EXPECT_EQ(strip.kind, MeshPrimitive::QuadStrip);
    // Ten treads at 200 … 2000; the eleventh riser ends at 2200.
    std::set<float> want;
    for (int i = 1; i <= 10; ++i) want.insert(200.0f * i);
    EXPECT_EQ(TreadHeights(strip), want);
    EXPECT_FLOAT_EQ(sink.bounds().max.z, 2200.0f);
    // b = 0: the first edge runs from P1 to P2.
    ExpectNear(strip.vertices[0].position, {0, 0, 0});
    ExpectNear(strip.vertices[1].position, {1000, 0, 0});
    // The risers face back down the flight.
    ExpectNear(strip.vertices[0].normal, {0, -1, 0});
}

TEST(GLDrawKaidan, TwelveStepsOverThreeMetresMatchTheirLabel) {
    const StairsSteps steps = StairsRiseAndTread(12, 0, 3000, 3000);
    EXPECT_EQ(StairsStepLabel(steps), "蹴上:230.77 / 踏面:250.00(mm)");
    RecordingMeshSink sink;
    GL_DrawKaidan(sink, false, 12, kStairsSteel, 0, 0, kX, kY, 0, 3000);
    // Tread i lies at i·rise and its far edge at i·tread along the run.
    const auto& v = sink.primitives()[0].vertices;
    int treads = 0;
    for (std::size_t k = 0; k < v.size(); k += 2) {
        if (v[k].normal.z < 0.5f) continue;
        ++treads;
        EXPECT_NEAR(v[k].position.z, treads * steps.rise, 1e-2);
        EXPECT_NEAR(v[k].position.y, treads * steps.tread, 1e-2);
    }
    EXPECT_EQ(treads, 12);
}

TEST(GLDrawKaidan, SoffitFacesDownWhicheverWayTheCornersRun) {
    const std::vector<float> mirroredX{1000, 0, 0, 1000};
    for (const auto* x : {&kX, &mirroredX}) {
        RecordingMeshSink sink;
        GL_DrawKaidan(sink, false, 4, kStairsConcrete, 0, 0, *x, kY, 0, 1000);
        ASSERT_EQ(sink.primitives().size(), 2u);
        EXPECT_LT(sink.primitives()[1].vertices[0].normal.z, -0.5f);
    }
}

TEST(GLDrawKaidan, ConcreteSoffitAndStringers) {
    RecordingMeshSink sink;
    GL_DrawKaidan(sink, false, 10, kStairsConcrete, 100, 0, kX, kY, 0, 2200);
    EXPECT_EQ(sink.misuse(), 0);
    // Flight, soffit, and two stringers of side quads and two end faces each.
    ASSERT_EQ(sink.primitives().size(), 2u + 2 * 3);
    const auto& soffit = sink.primitives()[1];
    ASSERT_EQ(soffit.vertices.size(), 4u);
    // From the lower edge at z1 to one rise below the upper edge, between the stringers.
    ExpectNear(soffit.vertices[0].position, {100, 0, 0});
    ExpectNear(soffit.vertices[1].position, {900, 0, 0});
    ExpectNear(soffit.vertices[2].position, {100, 3000, 2000});
    EXPECT_LT(soffit.vertices[0].normal.z, 0.0f);  // facing down
    // The first stringer runs from P1 + s/2 one rise up to P4 + s/2, one rise deep.
    const auto& stringer = sink.primitives()[2];
    EXPECT_EQ(stringer.kind, MeshPrimitive::Quads);
    ExpectNear(stringer.vertices[0].position, {0, 0, 200});
    ExpectNear(stringer.vertices[1].position, {0, 3000, 2200});
}

TEST(GLDrawKaidan, SeparateTreads) {
    RecordingMeshSink sink;
    GL_DrawKaidan(sink, true, 5, kStairsConcrete, 0, 0, kX, kY, 0, 1200);
    ASSERT_EQ(sink.primitives().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& tread = sink.primitives()[i];
        ASSERT_EQ(tread.vertices.size(), 10u);
        const float zi = 200.0f * (i + 1);
        EXPECT_FLOAT_EQ(tread.vertices[0].position.z, zi);
        EXPECT_FLOAT_EQ(tread.vertices[4].position.z, zi - 30);  // thickness 0 reads as 30
        ExpectNear(tread.vertices[2].normal, {0, 1, 0});         // the face at line i
        ExpectNear(tread.vertices[6].normal, {0, -1, 0});        // the face at line i − 1
    }
}

TEST(GLDrawKaidan, SlopeThinOrClosed) {
    RecordingMeshSink thin;
    GL_DrawKaidan(thin, false, 0, kStairsConcrete, 100, 10, kX, kY, 0, 1500);
    ASSERT_EQ(thin.primitives().size(), 1u);
    EXPECT_EQ(thin.primitives()[0].kind, MeshPrimitive::Polygon);
    const Vec3 n = thin.primitives()[0].vertices[0].normal;
    EXPECT_GT(n.z, 0.0f);
    EXPECT_LT(n.y, 0.0f);

    // A closed slab faces outwards whichever way round its corners were drawn.
    const std::vector<float> mirroredX{1000, 0, 0, 1000};
    for (const auto* x : {&kX, &mirroredX}) {
        RecordingMeshSink slab;
        GL_DrawKaidan(slab, false, -3, kStairsConcrete, 100, 150, *x, kY, 0, 1500);
        ASSERT_EQ(slab.primitives().size(), 3u);
        EXPECT_EQ(slab.primitives()[2].kind, MeshPrimitive::QuadStrip);
        EXPECT_EQ(slab.primitives()[2].vertices.size(), 10u);
        EXPECT_FLOAT_EQ(slab.bounds().min.z, -150.0f);
        ExpectOutwardNormals(slab, {500, 1500, 675});
    }
}

TEST(GLDrawKaidan, TooFewCornersBuildNothing) {
    RecordingMeshSink sink;
    const std::vector<float> three{0, 1, 2};
    GL_DrawKaidan(sink, false, 10, 1, 100, 0, three, three, 0, 1000);
    EXPECT_TRUE(sink.emptyOutput());
}
