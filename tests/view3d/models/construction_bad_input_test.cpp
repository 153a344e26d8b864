// Records and catalogue entries with absurd values (as a damaged document could carry) build a
// bounded amount of geometry or nothing, and never read outside their arrays.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "construction_model_support.h"
#include "view3d/models/crawler_crane_model.h"
#include "view3d/models/enclosure_model.h"
#include "view3d/models/machine_model.h"
#include "view3d/models/rough_terrain_crane_model.h"
#include "view3d/models/scaffold_model.h"
#include "view3d/models/tower_crane_model.h"

using namespace plenova::view3d::models;
using namespace plenova::document;
using plenova::platform::BoundedArray;
using plenova::testing::RecordingMeshSink;
using plenova::view3d::models::CountingMeshSink;

namespace {

// Feeds the model builders damaged input of two sorts: counts larger than the lists behind them,
// and dimensions that are NaN or far out of range. LyingPart makes one such crane part, Absurd
// places it in catalogues of one entry each, and the tests draw from those or from records of
// their own. A counting sink serves where output needs only an upper limit, a recording sink where
// it must be empty or well formed.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A crane part whose count claims more points than its lists hold.
CranePartData LyingPart(int16_t syu) {
    CranePartData p;
    p.Syu = syu;
    p.Num = 30000;
    // The lists differ in length, so bounding a loop by X alone still overruns the others: point 3
    // has no Y, and points 2 and 3 have no Z.
    p.X = BoundedArray<float>::withBounds(1, 3);
    p.Y = BoundedArray<float>::withBounds(1, 2);
    p.Z = BoundedArray<float>::withBounds(1, 1);
    p.X(1) = 0, p.X(2) = 1000, p.X(3) = 0;
    p.Y(1) = 0, p.Y(2) = 500;
    p.Z(1) = 100;
    return p;
}

// Each catalogue's own count matches its list, so Kisyu 1 finds an entry and drawing gets as far
// as the damaged fields.
Catalogues Absurd() {
    Catalogues c;
    TCraneSpec t;
    t.KisyuName = "X";
    t.TcSize1 = 1000;
    t.TcSize11 = 2000;
    t.Base.QuadNum = 500;  // with no points
    t.PipeNum = 40;        // with no pipes
    c.TCraneNum = 1;
    c.TCraneList = BoundedArray<TCraneSpec>::withBounds(1, 1);
    c.TCraneList(1) = t;
    KCraneSpec k;
    k.KisyuName = "Y";
    k.Body = LyingPart(2);
    k.LowerNum = 20;  // with one part
    k.Lower = BoundedArray<CranePartData>::withBounds(1, 1);
    k.Lower(1) = LyingPart(3);
    // NaN compares false with everything, so "width > 0" and "!(width <= 0)" disagree about it.
    k.CrawlerWidth = kNaN;
    c.KCraneNum = 1;
    c.KCraneList = BoundedArray<KCraneSpec>::withBounds(1, 1);
    c.KCraneList(1) = k;
    RCraneSpec r;
    r.KisyuName = "Z";
    r.AxleNum = 9;  // with no axles
    // This maximum normally caps the drawn boom; at 1e30 it no longer limits the record's length.
    r.BoomMaxLength = 1e30f;
    r.Body = LyingPart(3);
    c.RCraneNum = 1;
    c.RCraneList = BoundedArray<RCraneSpec>::withBounds(1, 1);
    c.RCraneList(1) = r;
    BuhinData b;
    b.PolyNum = 3;
    b.Poly = BoundedArray<BuhinPolygonData>::withBounds(1, 1);
    b.Poly(1).Num = 100;
    b.Poly(1).X = BoundedArray<float>::withBounds(1, 4);
    b.Part1Num = 1;
    b.Part1 = BoundedArray<BuhinArmData>::withBounds(1, 1);
    // MidL / ArmH would be 1e50, above the float limit of about 3.4e38, so a count derived from it
    // becomes infinite.
    b.Part1(1).ArmH = 1e-20f;
    b.Part1(1).MidL = 1e30f;
    c.BuhinNum = 1;
    c.BuhinList = BoundedArray<BuhinData>::withBounds(1, 1);
    c.BuhinList(1) = b;
    return c;
}

}  // namespace

TEST(ConstructionBadInput, AbsurdRecordsBuildABoundedAmount) {
    const Catalogues cat = Absurd();
    MachineData m;
    m.Kisyu = 1;
    // Any positive int32 addition to this length overflows.
    m.BoomLength = std::numeric_limits<int32_t>::max();
    m.JibuLength = std::numeric_limits<int32_t>::max();
    m.BoomAngle = 30;
    m.Out = kNaN;
    m.LevelNum = 1;
    m.TakasaList1 = BoundedArray<float>::withBounds(1, 1);
    m.TakasaList2 = BoundedArray<float>::withBounds(1, 1);
    m.TakasaList2(1) = 3e38f;
    for (int16_t kind : {1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        m.Syubetsu = kind;
        CountingMeshSink s;
        const MachineScene none;
        switch (kind) {
            case 1:
                GL_DrawTowerCrane(s, m, cat, none, 1);
                break;
            case 2:
                GL_DrawCrawlerCrane(s, m, cat, none, 1);
                break;
            case 3:
                GL_DrawRoughCrane(s, m, cat, none, 1);
                break;
            default:
                GL_DrawMachine(s, m, cat, none, 1);
        }
        // The label shows that the model was accepted, so the vertex limit is not met merely by
        // rejecting it.
        EXPECT_EQ(s.labels, 1u);
        EXPECT_LT(s.vertices, 20'000'000u);
    }

    GateData g;
    g.X = {0, 1e30f};
    // The span holds 1e30 leaves of width 1, and adding 1 to a float that large leaves it
    // unchanged, so stepping along it would never end.
    g.LeafWidth = 1;
    g.H = {0, 5000};
    CountingMeshSink gate;
    GL_DrawGateOpaque(gate, g);
    EXPECT_LT(gate.vertices, 2'000'000u);

    KarikakoiData k;
    k.X = {0, kNaN};
    RecordingMeshSink enclosure;
    GL_DrawKarikakoiOpaque(enclosure, k);
    EXPECT_EQ(enclosure.primitives().size(), 0u);
}

TEST(ConstructionBadInput, ScaffoldCountsBeyondItsTablesAndArrays) {
    AshibaData a;
    a.Dansu = 30000;
    a.PointNum = 30000;
    a.Waku = {};  // never sized
    RecordingMeshSink s;
    GL_DrawAshibaFrames(s, a);
    GL_DrawAshibaSheets(s, a, SheetDefaults{});
    EXPECT_EQ(s.primitives().size(), 0u);

    // A table larger than the point and height lists: missing points and heights read as 0.
    a.Dansu = 2;
    a.PointNum = 2;
    // The counts must be set before the tables are sized, and the tables sized before setWaku
    // fills them.
    a.sizeTables();
    a.setWaku(1, 1, 2);
    a.setWaku(2, 2, 2);
    a.X = BoundedArray<float>::withBounds(0, 1);
    a.X(1) = 1800;
    RecordingMeshSink t;
    GL_DrawAshibaFrames(t, a);
    GL_DrawAshibaSheets(t, a, SheetDefaults{});
    EXPECT_EQ(t.misuse(), 0);
}

TEST(ConstructionBadInput, PointListsThatDoNotStartAtOneBuildNothing) {
    CranePartData part;
    part.Syu = 3;
    part.Num = 3;
    // Three values match Num, so a check of size alone passes, yet index 1 is missing.
    part.X = BoundedArray<float>::withBounds(2, 4);
    part.Y = BoundedArray<float>::withBounds(1, 3);
    part.Z = BoundedArray<float>::withBounds(1, 2);
    RecordingMeshSink s;
    GL_CranePart(s, part);
    EXPECT_TRUE(s.emptyOutput());

    BuhinPolygonData prism;
    prism.Num = 3;
    prism.X = BoundedArray<float>::withBounds(1, 3);
    // Indices 0 to 2 also hold three values, but point 3 is absent.
    prism.Y = BoundedArray<float>::withBounds(0, 2);
    prism.Z = BoundedArray<float>::withBounds(2, 3);
    float top = 0;
    GL_MacPrism(s, prism, {}, 1, top);
    EXPECT_TRUE(s.emptyOutput());
}
