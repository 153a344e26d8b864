#include "plan/edit/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plan/fixture_page.h"
#include "plan/painter_geometry.h"

namespace plenova::plan::edit {
namespace {

using namespace fixture;
using document::ZukeiData;

struct Pt {
    float x, y;
};

struct TransformTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    document::PageData& page() { return doc.curPage(); }
    WorkRecords work;
    EditContext ctx;
    int16_t no(int16_t pos) { return page().ObjList(pos).No; }

    // Runs the engine on the object at draw-order position pos.
    bool run(int16_t pos, std::string_view op, Pt down, Pt cursor, float angle = 0) {
        ctx.EditMode2 = op;
        if (ctx.SelectedCount == 0) ctx.SelectedCount = 1;
        const auto& item = page().ObjList(pos);
        downOut = down;
        cursorOut = cursor;
        return MoveObjectGet(page(), ctx, work, item.Kind, item.No, downOut.x, downOut.y,
                             cursorOut.x, cursorOut.y, angle);
    }
    Pt downOut{}, cursorOut{};
};

void ExpectPt(Pt got, Pt want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.05) << what;
    EXPECT_NEAR(got.y, want.y, 0.05) << what;
}

// ---- Gates and enclosures: one table of operations ----

struct EndsCase {
    const char* name;
    int16_t pos;
    const char* op;
    Pt down, cursor;
    float angle;
    int16_t handle;
    Pt end0, end1;
};

TEST_F(TransformTest, GateAndEnclosureOperations) {
    // The gate and the enclosure run from (20000, y) to (25000, y).
    const EndsCase cases[] = {
        {"move", PosGate, "Move", {0, 0}, {100, 200}, 0, 0, {20100, 8200}, {25100, 8200}},
        {"copy", PosEnclosure, "Copy", {0, 0}, {-50, 0}, 0, 0, {19950, 5000}, {24950, 5000}},
        // The cursor 1000 mm east of the centre turns by 180 degrees, north by 270.
        {"east 180",
         PosGate,
         "Kaiten",
         {20000, 8000},
         {21000, 8000},
         0,
         0,
         {20000, 8000},
         {15000, 8000}},
        {"north 270",
         PosGate,
         "Kaiten",
         {20000, 8000},
         {20000, 9000},
         0,
         0,
         {20000, 8000},
         {20000, 3000}},
        {"fixed 90",
         PosGate,
         "Kaiten",
         {20000, 8000},
         {99999, 1},
         90,
         0,
         {20000, 8000},
         {20000, 13000}},
        {"vertex first end",
         PosGate,
         "Vertex",
         {20000, 8000},
         {19000, 9000},
         0,
         11,
         {19000, 9000},
         {25000, 8000}},
        {"vertex other end",
         PosEnclosure,
         "Vertex",
         {25000, 5000},
         {26000, 6000},
         0,
         12,
         {20000, 5000},
         {26000, 6000}},
        {"elastic slides",
         PosGate,
         "Elastic",
         {25000, 8000},
         {26000, 8300},
         0,
         12,
         {20000, 8000},
         {26000, 8000}},
        {"parallel",
         PosEnclosure,
         "V-Move",
         {0, 0},
         {22000, 5500},
         0,
         0,
         {20000, 5500},
         {25000, 5500}},
        {"body does nothing",
         PosGate,
         "Body",
         {0, 0},
         {500, 500},
         0,
         0,
         {20000, 8000},
         {25000, 8000}},
    };
    for (const EndsCase& c : cases) {
        ctx.DrugPointNo = c.handle;
        ASSERT_TRUE(run(c.pos, c.op, c.down, c.cursor, c.angle)) << c.name;
        const bool gate = c.pos == PosGate;
        const auto& xs = gate ? work.WorkGate.X : work.WorkKarikakoi.X;
        const auto& ys = gate ? work.WorkGate.Y : work.WorkKarikakoi.Y;
        ExpectPt({xs[0], ys[0]}, c.end0, std::string(c.name) + " end 0");
        ExpectPt({xs[1], ys[1]}, c.end1, std::string(c.name) + " end 1");
    }
}

TEST_F(TransformTest, ParallelMoveOfGatesLeavesBaseOnTheLastLine) {
    // Two gates: each moves perpendicular to its own line; the base point ends on the foot.
    document::GateData g = FixtureGate();
    g.X = {0, 0};
    g.Y = {0, 1000};  // vertical
    AddFixtureObject(page(), g);
    ctx.SelectedCount = 2;
    ctx.EditMode2 = "V-Move";
    float dx = 0, dy = 0, x = 300, y = 8600;
    ASSERT_TRUE(
        MoveObjectGet(page(), ctx, work, plenova::document::ObjectKind::Gate, 1, dx, dy, x, y, 0));
    EXPECT_FLOAT_EQ(work.WorkGate.Y[0], 8600);
    ASSERT_TRUE(
        MoveObjectGet(page(), ctx, work, plenova::document::ObjectKind::Gate, 2, dx, dy, x, y, 0));
    EXPECT_FLOAT_EQ(work.WorkGate.X[0], 300);
    EXPECT_FLOAT_EQ(work.WorkGate.Y[1], 1000);
    EXPECT_FLOAT_EQ(dx, 0);  // the foot on the second gate's line
    EXPECT_FLOAT_EQ(dy, 8600);
}

// ---- Still drags, hidden objects and bad numbers ----

TEST_F(TransformTest, StillDragAndHiddenObjectsGiveThePlainCopy) {
    for (int16_t pos = 1; pos <= FixtureObjectCount; ++pos) {
        for (const char* op : {"Move", "Kaiten", "V-Copy", "Elastic", "BoxElastic"}) {
            ASSERT_TRUE(run(pos, op, {500, 500}, {500, 500})) << pos << op;
            const auto& item = page().ObjList(pos);
            if (item.Kind == plenova::document::ObjectKind::Zukei)
                EXPECT_EQ(work.WorkZukei, page().Zu(item.No)) << pos << op;
            if (item.Kind == plenova::document::ObjectKind::Machine)
                EXPECT_EQ(work.WorkMachine, page().Mc(item.No)) << pos << op;
            if (item.Kind == plenova::document::ObjectKind::Ashiba)
                EXPECT_EQ(work.WorkAshiba, page().As(item.No)) << pos << op;
            if (item.Kind == plenova::document::ObjectKind::Gate)
                EXPECT_EQ(work.WorkGate, page().Gt(item.No)) << pos << op;
        }
    }
    page().Gt(1).ShowFlg = 0;
    ASSERT_TRUE(run(PosGate, "Move", {0, 0}, {1000, 1000}));
    EXPECT_EQ(work.WorkGate, page().Gt(1));
}

TEST_F(TransformTest, UnknownKindOrNumberLoadsNothing) {
    work.WorkGate.Name = "kept";
    float a = 0, b = 0, c = 1, d = 1;
    ctx.EditMode2 = "Move";
    EXPECT_FALSE(MoveObjectGet(page(), ctx, work, std::nullopt, 1, a, b, c, d, 0));
    EXPECT_FALSE(
        MoveObjectGet(page(), ctx, work, plenova::document::ObjectKind::Gate, 2, a, b, c, d, 0));
    EXPECT_FALSE(
        MoveObjectGet(page(), ctx, work, plenova::document::ObjectKind::Gate, 0, a, b, c, d, 0));
    EXPECT_EQ(work.WorkGate.Name, "kept");
}

// ---- Machines ----

TEST_F(TransformTest, MachineTurnsAndAngles) {
    const auto& m0 = page().Mc(no(PosTowerCrane));
    ASSERT_TRUE(run(PosTowerCrane, "Kaiten", {m0.X1, m0.Y1}, {0, 0}, 45));
    EXPECT_FLOAT_EQ(work.WorkMachine.Angle2, 45);   // body 0 → 45
    EXPECT_FLOAT_EQ(work.WorkMachine.Angle3, 135);  // boom 90 → 135
    ASSERT_TRUE(run(PosTowerCrane, "Body", {m0.X1, m0.Y1}, {m0.X1, m0.Y1 + 3000}));
    EXPECT_FLOAT_EQ(work.WorkMachine.Angle2, 90);
    EXPECT_FLOAT_EQ(work.WorkMachine.X3, m0.X3);  // the boom stays
    ASSERT_TRUE(run(PosTowerCrane, "Boom", {m0.X1, m0.Y1}, {m0.X1 - 2000, m0.Y1}));
    EXPECT_FLOAT_EQ(work.WorkMachine.Angle3, 180);
    EXPECT_FLOAT_EQ(work.WorkMachine.Angle2, m0.Angle2);
    ASSERT_TRUE(run(PosTowerCrane, "V-Move", {0, 0}, {300, -200}));  // along X only
    EXPECT_FLOAT_EQ(work.WorkMachine.X1, m0.X1 + 300);
    EXPECT_FLOAT_EQ(work.WorkMachine.Y1, m0.Y1);
}

// ---- Elevation sheets ----

TEST_F(TransformTest, ElevationSheetEdits) {
    // Base line (30000,1000)–(40000,1000).
    ASSERT_TRUE(run(PosElevation, "V-Move", {0, 0}, {35000, 1000}));  // on the line
    EXPECT_EQ(work.WorkRitsumen, page().Rt(1));
    ASSERT_TRUE(run(PosElevation, "V-Move", {0, 0}, {35000, 1600}));
    EXPECT_FLOAT_EQ(work.WorkRitsumen.Y1, 1600);
    EXPECT_FLOAT_EQ(work.WorkRitsumen.X1, 30000);
    ctx.EditPoint = 2;
    ASSERT_TRUE(run(PosElevation, "Elastic", {40000, 1000}, {42000, 1700}));
    EXPECT_FLOAT_EQ(work.WorkRitsumen.X2, 42000);
    EXPECT_FLOAT_EQ(work.WorkRitsumen.Y2, 1000);
    ctx.EditPoint = 3;  // no such end
    ASSERT_TRUE(run(PosElevation, "Vertex", {40000, 1000}, {42000, 1700}));
    EXPECT_EQ(work.WorkRitsumen, page().Rt(1));
}

// ---- Scaffolds ----

TEST_F(TransformTest, ScaffoldStretchKeepsItsLineAndVertexRebuildsTheOuterEnd) {
    // Inner y=1000 from 20000 to 23600, outer y=400 (the outer line on the right here).
    ctx.DrugPointNo = 12;
    ASSERT_TRUE(run(PosScaffold, "Elastic", {23600, 1000}, {27200, 1300}));
    const auto& a = work.WorkAshiba;
    EXPECT_FLOAT_EQ(a.X(a.PointNum), 27200);
    EXPECT_FLOAT_EQ(a.Y(a.PointNum), 1000);
    EXPECT_FLOAT_EQ(a.OutY(a.PointNum), 400);
    EXPECT_EQ(a.PointNum, 4);  // 7200 mm in 1800 mm bays
    ASSERT_TRUE(run(PosScaffold, "Vertex", {23600, 1000}, {20000, 4600}));
    // Inner now runs north; the outer line lies a frame width to its left (west).
    EXPECT_FLOAT_EQ(a.X(a.PointNum), 20000);
    EXPECT_FLOAT_EQ(a.Y(a.PointNum), 4600);
    EXPECT_NEAR(a.OutX(0), 20000 - a.TateHaba, 0.01);
    EXPECT_NEAR(a.OutY(a.PointNum), 4600, 0.01);
}

// ---- Figures ----

TEST_F(TransformTest, LineCxy2Cases) {
    struct Case {
        float a[4], b[4];
        int16_t result;
        Pt at;
    } cases[] = {
        {{0, 0, 0, 10}, {-5, 3, 5, 3}, -1, {0, 3}},      // vertical × horizontal
        {{0, 0, 10, 0}, {0, 5, 10, 5}, 0, {0, 0}},       // two horizontal lines
        {{0, 0, 0, 10}, {5, 0, 5, 10}, 0, {0, 0}},       // two vertical lines
        {{0, 0, 10, 10}, {0, 10, 10, 0}, -1, {5, 5}},    // diagonals
        {{0, 0, 10, 10}, {20, 0, 20, 5}, -1, {20, 20}},  // beyond the given points
        {{0, 0, 10, 5}, {0, 2, 10, 7}, 0, {0, 0}},       // parallel slopes
        {{0, 4, 10, 4}, {2, 0, 3, 1}, -1, {6, 4}},       // A horizontal
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        EXPECT_EQ(LineCxy2(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], x, y),
                  c.result);
        ExpectPt({x, y}, c.at, "LineCxy2");
    }
}

// A rectangle (0,0) (1000,0) (1000,500) (0,500) as a box figure at the end of the page.
struct BoxEditTest : TransformTest {
    int16_t pos = 0;
    BoxEditTest() {
        ZukeiData z = MakeFigure(ZukeiData::SyuBox, {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}});
        z.SizeNum = 4;
        z.Size3D.redim(1, 4);
        z.Size3D(1) = 1000;
        z.Size3D(2) = 500;
        z.Size3D(3) = 1000;
        z.Size3D(4) = 800;
        pos = AddFixtureObject(page(), z);
        ctx.EditMode = "Box";
    }
    std::vector<Pt> corners() const {
        std::vector<Pt> out;
        for (int i = 1; i <= 4; ++i) out.push_back({work.WorkZukei.X(i), work.WorkZukei.Y(i)});
        return out;
    }
};

TEST_F(BoxEditTest, CornerAndEdgeEdits) {
    struct Case {
        const char* op;
        int point;
        Pt cursor;
        std::vector<Pt> want;
    } cases[] = {
        {"BoxPointMove", 1, {-200, -100}, {{-200, -100}, {1000, -100}, {1000, 500}, {-200, 500}}},
        {"BoxElasticVH", 1, {500, -300}, {{0, -300}, {1000, -300}, {1000, 500}, {0, 500}}},
        // Projected on the diagonal (0,0)–(1000,500): the foot of (-200,-100) is itself.
        {"BoxElastic", 1, {-200, -100}, {{-200, -100}, {1000, -100}, {1000, 500}, {-200, 500}}},
        {"BoxElastic", 3, {1200, 600}, {{0, 0}, {1200, 0}, {1200, 600}, {0, 600}}},
        {"BoxPointMove", 9, {5, 5}, {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}},
    };
    for (const Case& c : cases) {
        ctx.EditPoint = c.point;
        ASSERT_TRUE(run(pos, c.op, {0, 0}, c.cursor));
        const auto got = corners();
        for (int i = 0; i < 4; ++i)
            ExpectPt(got[i], c.want[i], std::string(c.op) + " corner " + std::to_string(i + 1));
    }
}

TEST_F(BoxEditTest, ProportionalScalingReplacesTheCursorAndKeepsTheOppositeCorner) {
    ctx.EditPoint = 1;
    ASSERT_TRUE(run(pos, "BoxElastic", {0, 0}, {-300, 100}));
    // The foot of (-300, 100) on the diagonal through (0,0) and (1000,500).
    ExpectPt(cursorOut, {-200, -100}, "cursor");
    const auto got = corners();
    ExpectPt(got[2], {1000, 500}, "opposite corner");
    EXPECT_NEAR((got[1].x - got[0].x) / (got[3].y - got[0].y), 2.0, 1e-4);
}

TEST_F(BoxEditTest, SizesFollowTheBoxUnlessTheTopSizeDiffers) {
    ctx.EditPoint = 2;
    ASSERT_TRUE(run(pos, "BoxElasticVH", {1000, 0}, {1200, 0}));  // edge 2: corner 2 → 3
    const auto& z = work.WorkZukei;
    EXPECT_FLOAT_EQ(z.Size3D(1), 1200);
    EXPECT_FLOAT_EQ(z.Size3D(3), 1200);  // equal before: follows
    EXPECT_FLOAT_EQ(z.Size3D(2), 500);
    EXPECT_FLOAT_EQ(z.Size3D(4), 800);  // differed: kept
}

TEST_F(TransformTest, PolygonVertexKeepsEdgeDirectionsAndParallelEdgesKeepTheirVertex) {
    // Triangle (12000,5000) (14000,5000) (13000,7000), point 2 moved right by 1000 along +X:
    // both edges at point 2 keep their directions.
    ctx.EditPoint = 2;
    ASSERT_TRUE(run(PosPolygon, "PointElastic", {14000, 5000}, {15000, 5000}));
    const auto& z = work.WorkZukei;
    ExpectPt({z.X(2), z.Y(2)}, {15000, 5000}, "moved vertex");
    ExpectPt({z.X(1), z.Y(1)}, {12000, 5000}, "point 1 on the same line");
    // Edge 2–3 direction (-1000, 2000) carried through the new point 2, point 3 on edge 3–1.
    EXPECT_NEAR((z.Y(3) - z.Y(2)) / (z.X(3) - z.X(2)), -2.0, 1e-4);
    // Three collinear vertices (0,100) (1000,100) (2000,100): moving point 3 finds no crossing
    // on the side of point 2 (its edge is parallel to the carried one): point 2 keeps its place.
    ZukeiData q = MakeFigure(ZukeiData::SyuPolygon,
                             {{0, 100}, {1000, 100}, {2000, 100}, {2000, 1000}, {0, 1000}});
    const int16_t p = AddFixtureObject(page(), q);
    ctx.EditPoint = 3;
    ASSERT_TRUE(run(p, "PointElastic", {2000, 100}, {2100, 300}));
    ExpectPt({z.X(2), z.Y(2)}, {1000, 100}, "parallel side keeps its vertex");
    ExpectPt({z.X(3), z.Y(3)}, {2100, 300}, "moved vertex");
    ExpectPt({z.X(4), z.Y(4)}, {2100, 1000}, "other side carried");
}

TEST_F(TransformTest, PolygonClosingPointIsDropped) {
    ZukeiData q =
        MakeFigure(ZukeiData::SyuPolygon, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
    const int16_t p = AddFixtureObject(page(), q);
    ctx.EditPoint = 3;
    ASSERT_TRUE(run(p, "PointElastic", {1000, 1000}, {1500, 1500}));
    EXPECT_EQ(work.WorkZukei.PointNum, 4);
    ExpectPt({work.WorkZukei.X(2), work.WorkZukei.Y(2)}, {1500, 0}, "carried corner");
    ExpectPt({work.WorkZukei.X(4), work.WorkZukei.Y(4)}, {0, 1500}, "carried corner");
}

TEST_F(TransformTest, CircleEdits) {
    // An ellipse with semi-axes 1000 and 500 around (5000, 5000), 72 points.
    ZukeiData c = MakeFigure(ZukeiData::SyuCylinder, {});
    c.PointNum = 72;
    c.X.redim(1, 72);
    c.Y.redim(1, 72);
    for (int i = 1; i <= 72; ++i) {
        const double phi = (i - 1) * 2 * 3.14159265358979 / 72;
        c.X(i) = static_cast<float>(5000 + 1000 * std::cos(phi));
        c.Y(i) = static_cast<float>(5000 + 500 * std::sin(phi));
    }
    const int16_t p = AddFixtureObject(page(), c);
    ctx.EditMode = "Circle";
    ctx.EditPoint = 1;
    ASSERT_TRUE(run(p, "CirclePointMove", {6000, 5000}, {6500, 5000}));
    const auto& z = work.WorkZukei;
    ASSERT_EQ(z.PointNum, 72);
    // The dragged axis grows symmetrically about the kept centre, and the numbering turns by
    // half a turn: point 1 now lies where point 37 was.
    ExpectPt({z.X(1), z.Y(1)}, {3500, 5000}, "point 1 on the opposite end");
    ExpectPt({z.X(37), z.Y(37)}, {6500, 5000}, "point 37");
    ExpectPt({z.X(19), z.Y(19)}, {5000, 4500}, "second axis kept");
    for (int i = 1; i <= 72; ++i) EXPECT_NEAR(z.X(i) * 100, std::round(z.X(i) * 100), 0.05);

    // "CircleElastic" with the cursor half way between bounding corner 1 and the centre
    // halves both axes about the centre.
    PlanPoint box[4];
    ASSERT_TRUE(GetEnBoxPoint(page().Zu(page().ObjList(p).No), box));
    ctx.EditPoint = 1;
    ASSERT_TRUE(
        run(p, "CircleElastic", {0, 0},
            {static_cast<float>(box[0].x + 5000) / 2, static_cast<float>(box[0].y + 5000) / 2}));
    EXPECT_NEAR(std::hypot(z.X(1) - 5000, z.Y(1) - 5000), 500, 0.05);
    EXPECT_NEAR(std::hypot(z.X(19) - 5000, z.Y(19) - 5000), 250, 0.05);
}

TEST_F(TransformTest, LineMoveRebuildsItsOutlineAndParallelMoves) {
    page().Zu(no(PosLine)).OutNum = 0;  // a stale outline
    ASSERT_TRUE(run(PosLine, "Move", {0, 0}, {0, 1000}));
    EXPECT_EQ(work.WorkZukei.OutNum, 4);
    EXPECT_FLOAT_EQ(work.WorkZukei.Y(1), 4000);
    // One selected line: offset parallel to itself through the cursor.
    ASSERT_TRUE(run(PosLine, "V-Move", {2000, 3000}, {2500, 3700}));
    EXPECT_FLOAT_EQ(work.WorkZukei.Y(1), 3700);
    EXPECT_FLOAT_EQ(work.WorkZukei.X(1), 1000);
    // Two selected: along the larger axis only.
    ctx.SelectedCount = 2;
    ASSERT_TRUE(run(PosLine, "V-Move", {2000, 3000}, {2500, 3700}));
    EXPECT_FLOAT_EQ(work.WorkZukei.Y(1), 3700);
    EXPECT_FLOAT_EQ(work.WorkZukei.X(1), 1000);
    ASSERT_TRUE(run(PosLine, "V-Move", {2000, 3000}, {2900, 3700}));
    EXPECT_FLOAT_EQ(work.WorkZukei.X(1), 1900);
    EXPECT_FLOAT_EQ(work.WorkZukei.Y(1), 3000);
}

TEST_F(TransformTest, BillboardsTurnOnlyWhenEdgeOn) {
    auto& bb = page().Zu(no(PosBillboard));
    bb.TextureStyle = 1;
    ASSERT_TRUE(run(PosBillboard, "Kaiten", {12000, 9000}, {0, 0}, 90));
    EXPECT_EQ(work.WorkZukei, bb);
    ASSERT_TRUE(run(PosBillboard, "Move", {0, 0}, {10, 0}));
    EXPECT_FLOAT_EQ(work.WorkZukei.X(1), bb.X(1) + 10);
    bb.TextureStyle = 2;
    ASSERT_TRUE(run(PosBillboard, "Kaiten", {12000, 9000}, {0, 0}, 90));
    EXPECT_NEAR(work.WorkZukei.X(2), 12000, 0.01);
    EXPECT_NEAR(work.WorkZukei.Y(2), 11000, 0.01);
}

TEST_F(TransformTest, SingleTextTurnsToFaceTheCursor) {
    // "ABC" from (1000,8000) along +X; measured 900 wide and 300 high, "0" 300 high, 1 line;
    // the plan draws it in a frame of 900 by 320.
    ctx.measureText = [](const ZukeiData&) { return TextMeasure{true, 900, 300, 150, 900, 320}; };
    const Pt centre{1450, 7850};
    ASSERT_TRUE(run(PosText, "Kaiten", {0, 0}, {centre.x, centre.y + 5000}));
    const auto& z = work.WorkZukei;
    // Reads upwards: both points on one vertical, the width apart, L to the left of the
    // block's centre line so that the block (right of the reading direction) keeps its centre.
    EXPECT_NEAR(z.X(1), centre.x - 150, 0.05);
    EXPECT_NEAR(z.X(2), centre.x - 150, 0.05);
    EXPECT_NEAR(z.Y(2) - z.Y(1), 900, 0.05);
    EXPECT_NEAR((z.Y(1) + z.Y(2)) / 2, centre.y, 0.05);
    EXPECT_FLOAT_EQ(z.TextW, 900);  // its frame as laid out at its new length
    EXPECT_FLOAT_EQ(z.TextH, 320);
    // With two objects selected the text turns about the base point instead.
    ctx.SelectedCount = 2;
    ASSERT_TRUE(run(PosText, "Kaiten", {1000, 8000}, {0, 0}, 90));
    EXPECT_NEAR(work.WorkZukei.X(2), 1000, 0.05);
    EXPECT_NEAR(work.WorkZukei.Y(2), 11000, 0.05);
}

}  // namespace
}  // namespace plenova::plan::edit
