/*
 * Checks the geometry and lookup helpers of the structural import against hand-worked results:
 * line crossings, angles, rotation, polygon orientation, slab slopes, and the columns, girders and
 * cantilever edges found at grid nodes. The geometry cases pass coordinates straight in, while the
 * lookup cases fill an ImportTables by hand and then query it. Each test builds its own data, so
 * they share no state. Return codes differ between helpers: several answer -1 for yes and 0 for
 * no, whereas Inp3D_CrossPoint returns 0 for a hit and 1 for a refusal.
 */
#include "import/structural/plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "import/structural/placement.h"

using namespace plenova::import::structural;

namespace {

// Only segment Q varies. A tolerance of -1 lifts the limit at P's ends: a Q at x = 150 gives
// kInpCrossNone with 0 but kInpCrossFound with -1, and a Q starting on P2 counts as found instead
// of as an end.
struct CrossCase {
    double q1x, q1y, q2x, q2y, tolerance;
    int16_t result;
    double x, y;
};

TEST(PlaneGeometry, CrossPointsOfTheExamples) {
    // P is always (0, 0)–(100, 0).
    const CrossCase cases[] = {
        {50, -50, 50, 50, 0, kInpCrossFound, 50, 0},
        {0, 10, 100, 10, 0, kInpCrossNone, 50, 0},  // parallel: the midpoint stays
        {100, 0, 100, 80, 0, kInpCrossEnd, 100, 0},
        {100, 0, 100, 80, -1, kInpCrossFound, 100, 0},
        {150, -50, 150, 50, 0, kInpCrossNone, 150, 0},
        {150, -50, 150, 50, -1, kInpCrossFound, 150, 0},
        {0, -50, 100, 50, 0, kInpCrossFound, 50, 0},  // a sloped segment
    };
    for (const CrossCase& c : cases) {
        // No case expects -1, so a call that left its outputs alone would fail. The point is
        // written even with kInpCrossNone, so only the result code tells whether it is a crossing.
        double x = -1, y = -1;
        EXPECT_EQ(Inp_CrossPoint(0, 0, 100, 0, c.q1x, c.q1y, c.q2x, c.q2y, x, y, c.tolerance),
                  c.result)
            << c.q1x << "," << c.q1y << " tol " << c.tolerance;
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
}

TEST(PlaneGeometry, CrossPointOfEveryPairOfDirections) {
    struct Case {
        const char* what;
        double p1x, p1y, p2x, p2y, q1x, q1y, q2x, q2y, tolerance;
        int16_t result;
        double x, y;
    };
    // Parallel pairs give P's midpoint even with tolerance -1. In the end case Q starts sqrt(3² +
    // 2²) = 3.6 from P2, inside the tolerance of 5, so the point snaps to P2 instead of the
    // crossing at (103, 0). The last two rows bracket the slack at P's end between 0.05 and 0.2;
    // the crossing is returned unclamped.
    const Case cases[] = {
        {"both sloped", 0, 0, 100, 100, 0, 100, 100, 0, 0, kInpCrossFound, 50, 50},
        {"P vertical", 0, 0, 0, 100, -50, 0, 50, 100, 0, kInpCrossFound, 0, 50},
        {"Q vertical", 0, 0, 100, 100, 30, -10, 30, 200, 0, kInpCrossFound, 30, 30},
        {"P horizontal", 0, 0, 100, 0, 0, -50, 100, 50, 0, kInpCrossFound, 50, 0},
        {"Q horizontal", 0, 0, 100, 100, -10, 40, 200, 40, 0, kInpCrossFound, 40, 40},
        {"P vertical, Q horizontal", 0, 0, 0, 100, -10, 40, 200, 40, 0, kInpCrossFound, 0, 40},
        {"both vertical", 0, 0, 0, 100, 10, 0, 10, 100, -1, kInpCrossNone, 0, 50},
        {"both horizontal", 0, 0, 100, 0, 0, 10, 100, 10, -1, kInpCrossNone, 50, 0},
        {"one slope", 0, 0, 100, 100, 0, 10, 100, 110, -1, kInpCrossNone, 50, 50},
        {"Q's end within the tolerance of P2", 0, 0, 100, 0, 103, 2, 103, 80, 5, kInpCrossEnd,
         100, 0},
        {"0.05 beyond P's end is on it", 0, 0, 100, 0, 100.05, -50, 100.05, 50, 0,
         kInpCrossFound, 100.05, 0},
        {"0.2 beyond is not", 0, 0, 100, 0, 100.2, -50, 100.2, 50, 0, kInpCrossNone, 100.2, 0},
    };
    for (const Case& c : cases) {
        double x = -1, y = -1;
        EXPECT_EQ(Inp_CrossPoint(c.p1x, c.p1y, c.p2x, c.p2y, c.q1x, c.q1y, c.q2x, c.q2y, x, y,
                                 c.tolerance),
                  c.result)
            << c.what;
        EXPECT_NEAR(x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(y, c.y, 1e-9) << c.what;
    }
}

TEST(PlaneGeometry, ColumnPositionsAlongYFollowTheMergedTy) {
    ImportTables t;
    Inport_Init(t);
    t.TxListNum = 1;
    t.TyListNum = 2;
    t.KaiListNum = 2;
    t.ImpNode.create(3, 3, 2);
    t.NodeHashira.create(3, 2, 2);
    t.NodeMergeX.create(3, 2);
    t.NodeMergeY.create(3, 2);
    // NodeHashira refers to this member by the number 1. Y(1) is the foot and Y(2) the head; their
    // values differ so that a mix-up shows.
    auto& c = t.ImpBuzai.emplace_back();
    c.Syu = 1;
    c.Zahyo1.resize(2);
    c.Zahyo1.Y(1) = 7;
    c.Zahyo1.Y(2) = 9;
    t.NodeHashira.set(1, 1, 1, 1);  // at node (Tx 1, Ty 1) on floor 1
    t.NodeMergeY.set(2, 1, 1);      // node (1, 2) is merged with Ty 1
    int16_t found = 0;
    EXPECT_FLOAT_EQ(Node_HashiraY(t, 1, 1, 1, found), 7);  // floor 1: the foot
    EXPECT_EQ(found, -1);
    EXPECT_FLOAT_EQ(Node_HashiraY(t, 1, 2, 2, found), 9);  // above: the head, merged along Y
    EXPECT_EQ(found, -1);
    EXPECT_FLOAT_EQ(Node_HashiraX(t, 1, 2, 2, found), 0);  // X follows only the Tx merge
    EXPECT_EQ(found, 0);
    // ImpNode is indexed floor, Ty, Tx, while the lookup takes Tx, Ty, floor. Off the grid the
    // clamped node's own GY is returned instead of the merged column's 9, and found is still -1.
    t.ImpNode.get(2, 2, 1)->GY = 44;
    EXPECT_FLOAT_EQ(Node_HashiraY(t, 1, 3, 2, found), 44);  // off the grid: clamped to Ty 2
    EXPECT_EQ(found, -1);
}

// The members of the family that no step of the import calls.
TEST(PlaneGeometry, TenthsOfADegreeAndTheFootOnASegment) {
    // Angles run counter-clockwise from +X, so straight down is 2700. Directions along an axis
    // come out exact; the diagonals carry the error of the shortened π and need a margin.
    EXPECT_DOUBLE_EQ(Vector_Kakudo10(0, 0, 0, -5), 2700);
    EXPECT_DOUBLE_EQ(Vector_Kakudo10(0, 0, -1, 0), 1800);
    // The arctangent is exact, π is 3.1415926: 45 degrees come out 450.0000077.
    EXPECT_NEAR(Vector_Kakudo10(0, 0, 1, -1), 3150, 1e-4);
    EXPECT_NEAR(Vector_Kakudo10(0, 0, -1, -1), 2250, 1e-4);
    EXPECT_NEAR(Vector_Kakudo10(0, 0, 1, 1), 450.0000077, 1e-6);
    EXPECT_EQ(Vector_Kakudo10(3, 3, 3, 3), 0);
    Vec3 foot;
    double d = 0;
    EXPECT_EQ(Inp3D_SegmentFoot({0, 0, 0}, {100, 0, 0}, {30, 40, 0}, foot, d), -1);
    EXPECT_DOUBLE_EQ(foot.x, 30);
    EXPECT_DOUBLE_EQ(foot.y, 0);
    EXPECT_DOUBLE_EQ(d, 40);
    // Past the segment's end the result is 0, yet the foot and distance are still written,
    // measured to the extended line.
    EXPECT_EQ(Inp3D_SegmentFoot({0, 0, 0}, {100, 0, 0}, {150, 10, 0}, foot, d), 0);
    EXPECT_DOUBLE_EQ(foot.x, 150);
    EXPECT_DOUBLE_EQ(d, 10);
    EXPECT_EQ(Inp3D_SegmentFoot({5, 5, 5}, {5, 5, 5}, {5, 8, 9}, foot, d), 0);  // no length
    EXPECT_DOUBLE_EQ(foot.y, 5);
    EXPECT_DOUBLE_EQ(d, 5);
}

// Spans are filed under floor, Ty and Tx of their lower end, so node (2, 2) lies between X spans 1
// and 2 and Y spans 1 and 2. In a corner code L or R picks -X or +X, and D or U picks -Y or +Y.
// "I" needs a girder on both sides; "*" does not count as one.
TEST(PlaneGeometry, CornerMarkFromTheSpansOfTheCornersPair) {
    ImportTables t;
    t.SpanHariX.create(1, 3, 3);
    t.SpanHariY.create(1, 3, 3);
    // Node (2, 2) on floor 1: a girder towards -X and one towards +Y; "*" towards +X.
    t.SpanHariX.set(1, 2, 1, "G1");
    t.SpanHariY.set(1, 2, 2, "G1");
    t.SpanHariX.set(1, 2, 2, "*");
    EXPECT_EQ(Slab_CornerMark(t, "LU", 2, 2, 1), "I");
    EXPECT_EQ(Slab_CornerMark(t, "LD", 2, 2, 1), "D");
    EXPECT_EQ(Slab_CornerMark(t, "RU", 2, 2, 1), "D");
    t.SpanHariY.set(1, 1, 2, "G1");
    EXPECT_EQ(Slab_CornerMark(t, "LD", 2, 2, 1), "I");
    EXPECT_EQ(Slab_CornerMark(t, "RD", 2, 2, 1), "D");
    // G2 along X and G1 along Y still give "I", so the two names need not match.
    t.SpanHariX.set(1, 2, 2, "G2");
    EXPECT_EQ(Slab_CornerMark(t, "XX", 2, 2, 1), "I");  // any other code: +X and -Y
}

TEST(PlaneGeometry, SlopePointLiesUphillOfTheLowestEdge) {
    Vec3 mid, slope;
    // Rising 45 degrees towards +Y, given clockwise: put counter-clockwise first.
    EXPECT_EQ(Slab_SlopePoint({0, 0, 100, 100}, {0, 100, 100, 0}, {0, 100, 100, 0}, mid, slope),
              -1);
    EXPECT_DOUBLE_EQ(mid.x, 50);
    EXPECT_DOUBLE_EQ(mid.y, 0);
    EXPECT_DOUBLE_EQ(mid.z, 0);
    // h = 0.7071… rounded down to 0.70.
    EXPECT_NEAR(slope.x, 50, 1e-9);
    // 200 * 0.70711 / 0.70 = 202.03, while z is 200 * 0.70 / 0.71414 = 196.04. Without the
    // rounding both would be 200, so this pair pins the rounding down.
    EXPECT_NEAR(slope.y, 200 * std::sqrt(0.5) / 0.7, 1e-9);
    EXPECT_NEAR(slope.z, 200 * 0.7 / std::sqrt(1 - 0.49), 1e-9);
    // A level slab: the first edge, and the midpoint itself.
    EXPECT_EQ(Slab_SlopePoint({0, 100, 100, 0}, {0, 0, 100, 100}, {5, 5, 5, 5}, mid, slope), -1);
    EXPECT_DOUBLE_EQ(mid.x, 50);
    EXPECT_DOUBLE_EQ(slope.y, 0);
    EXPECT_DOUBLE_EQ(slope.z, 5);
    // Corners 1 to 3 in a line: the plane of corners 2 to 4.
    EXPECT_EQ(Slab_SlopePoint({0, 50, 100, 100}, {0, 0, 0, 100}, {0, 0, 0, 0}, mid, slope), -1);
    EXPECT_DOUBLE_EQ(mid.x, 75);  // the edge 2 → 3
    // No plane: the outputs stay.
    mid = {7, 7, 7};
    // With only three corners, all in a line, there is no further triple to take a plane from.
    EXPECT_EQ(Slab_SlopePoint({0, 50, 100}, {0, 0, 0}, {0, 0, 0}, mid, slope), 0);
    EXPECT_EQ(mid.x, 7);
}

TEST(PlaneGeometry, ClockwiseCornersAreTurnedCounterClockwise) {
    std::vector<float> x{0, 0, 100, 100}, y{0, 100, 100, 0}, z{1, 2, 3, 4};
    // The first corner stays and the others are reversed, with the optional heights moving along
    // with their corners. -1 reports that the order was changed.
    EXPECT_EQ(Polygon_Menseki(x, y, 4, &z), -1);
    EXPECT_EQ(x, (std::vector<float>{0, 100, 100, 0}));
    EXPECT_EQ(y, (std::vector<float>{0, 0, 100, 100}));
    EXPECT_EQ(z, (std::vector<float>{1, 4, 3, 2}));
    EXPECT_EQ(Polygon_Menseki(x, y, 4), 0);
    EXPECT_EQ(x, (std::vector<float>{0, 100, 100, 0}));
    EXPECT_EQ(Polygon_Menseki(x, y, 0), 0);
    // Counter-clockwise order gives a negative area: half of 10 * 10, returned as -50.
    EXPECT_FLOAT_EQ(Triangle_Menseki(0, 0, 10, 0, 0, 10), -50);
}

TEST(PlaneGeometry, DirectionsAndRotation) {
    EXPECT_FLOAT_EQ(Vector_Kakudo(0, 0, 0, -5), 270);
    EXPECT_FLOAT_EQ(Vector_Kakudo(0, 0, -1, 0), 180);
    EXPECT_NEAR(Vector_Kakudo(0, 0, 1, -1), 315, 1e-3);
    EXPECT_FLOAT_EQ(Vector_Kakudo(0, 0, 0, 0), 0);
    float x = 0, y = 0;
    Inp_Point_Kaiten(90, 0, 0, 10, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-5);
    EXPECT_NEAR(y, 10, 1e-5);
}

// Only the cosine and the sine are rounded to single precision: worked in single precision
// throughout, this point would come out one step of a float off (-115.084763).
TEST(PlaneGeometry, RotationIsWorkedInDoubleFromSingleCosineAndSine) {
    float x = 0, y = 0;
    Inp_Point_Kaiten(30, -2449.3f, 0, -45.6f, -505.1f, x, y);
    // Compared exactly, because EXPECT_FLOAT_EQ accepts a difference of four float steps and would
    // pass the single-precision result too.
    EXPECT_EQ(x, -115.08477783203125f);
}

TEST(PlaneGeometry, VerticalLineMeetsOnlyALevelPlaneFacingUp) {
    const Vec3 q1{30, 40, 0}, q2{30, 40, 100000};
    Vec3 out{-1, -1, -1};
    // Seen from above these three points run counter-clockwise, so the plane faces up. Swapping
    // the last two, as in the next call, turns it face down, and raising one point to 15 tilts it;
    // both are refused with 1.
    EXPECT_EQ(Inp3D_CrossPoint({0, 0, 5}, {100, 0, 5}, {0, 100, 5}, q1, q2, out), 0);
    EXPECT_DOUBLE_EQ(out.x, 30);
    EXPECT_DOUBLE_EQ(out.y, 40);
    EXPECT_DOUBLE_EQ(out.z, 5);
    out = {-1, -1, -1};
    EXPECT_EQ(Inp3D_CrossPoint({0, 0, 5}, {0, 100, 5}, {100, 0, 5}, q1, q2, out), 1);
    EXPECT_EQ(Inp3D_CrossPoint({0, 0, 5}, {100, 0, 15}, {0, 100, 5}, q1, q2, out), 1);
    EXPECT_EQ(out.z, -1);  // unchanged
    // Degenerate input.
    Vec3 n{7, 7, 7};
    EXPECT_EQ(Inp3D_Normal({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, n), 1);
    EXPECT_EQ(n.x, 7);
    // Points in a line also return 1, but unlike coincident points they overwrite n: its z goes
    // from 7 to 1.
    EXPECT_EQ(Inp3D_Normal({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, n), 1);
    EXPECT_EQ(n.z, 1);
    EXPECT_EQ(Inp3D_CrossPoint({0, 0, 5}, {100, 0, 5}, {0, 100, 5}, q1, q1, out), 1);
}

TEST(PlaneGeometry, ColumnPositionsAtNodes) {
    ImportTables t;
    Inport_Init(t);
    t.TxListNum = 2;
    t.TyListNum = 1;
    t.KaiListNum = 2;
    t.ImpNode.create(3, 2, 3);
    t.NodeHashira.create(1, 2, 2);
    t.NodeMergeX.create(1, 2);
    t.NodeMergeY.create(1, 2);
    t.ImpNode.get(1, 1, 1)->GX = 15;
    int16_t found = 0;
    EXPECT_FLOAT_EQ(Node_HashiraX(t, 0, 1, 1, found), 15);  // off the grid: the clamped node
    EXPECT_EQ(found, -1);
    // The value 0 could equally be a real coordinate, so found has to be tested first.
    EXPECT_FLOAT_EQ(Node_HashiraX(t, 2, 1, 2, found), 0);  // no column
    EXPECT_EQ(found, 0);
    // A column at node (1, 1) on floor 1 with its head moved; node 2 is merged with node 1.
    auto& c = t.ImpBuzai.emplace_back();
    c.Syu = 1;
    c.Zahyo1.resize(2);
    c.Zahyo1.X(1) = 5;
    c.Zahyo1.X(2) = 25;
    t.NodeHashira.set(1, 1, 1, 1);
    t.NodeMergeX.set(1, 2, 1);
    EXPECT_FLOAT_EQ(Node_HashiraX(t, 1, 1, 1, found), 5);
    // Floor 2 has no column of its own here, so the lookup follows the merge from Tx 2 to Tx 1 and
    // takes the head of the column on floor 1.
    EXPECT_FLOAT_EQ(Node_HashiraX(t, 2, 1, 2, found), 25);
    EXPECT_EQ(found, -1);
    // The arguments are floor, Tx, Ty. Below floor 2 the merge leads to member 1; below floor 1
    // there is nothing, hence 0.
    EXPECT_EQ(Node_HashiraBelow(t, 2, 2, 1), 1);
    EXPECT_EQ(Node_HashiraBelow(t, 1, 1, 1), 0);
}

TEST(PlaneGeometry, CantileverEdgesOfAFloor) {
    ImportTables t;
    // Each edge is floor, first and last Tx, first and last Ty. The first runs along Tx 3 from Ty
    // 1 to 4 and sets onTy; the second runs along Ty 2 from Tx 1 to 5 and sets onTx. Node (3, 2)
    // lies on both, and the end nodes count as on the edge.
    t.CantiEdge = {{1, 3, 3, 1, 4}, {1, 1, 5, 2, 2}, {2, 1, 5, 1, 1}};
    t.CantiEdgeNum = 3;
    struct Case {
        int tx, ty, floor;
        int16_t onTx, onTy;
    };
    for (const Case& c : {Case{3, 2, 1, -1, -1}, Case{3, 4, 1, 0, -1}, Case{5, 2, 1, -1, 0},
                          Case{5, 1, 1, 0, 0}, Case{5, 1, 2, -1, 0}}) {
        // 9 is neither answer, so both outputs must be written even when no edge matches.
        int16_t onTx = 9, onTy = 9;
        CantiEdge_Check(t, c.tx, c.ty, c.floor, onTx, onTy);
        EXPECT_EQ(onTx, c.onTx) << c.tx << "," << c.ty << "," << c.floor;
        EXPECT_EQ(onTy, c.onTy) << c.tx << "," << c.ty << "," << c.floor;
    }
}

TEST(PlaneGeometry, SlabLookups) {
    ImportTables t;
    Inport_Init(t);
    // K1 appears twice: the first match wins. Numbers count from 1, which leaves 0 for a name not
    // found, and the comparison is case-sensitive.
    t.SlabKosei = {{"K1", "X"}, {"K2", "Y"}, {"K1", "XY"}};
    t.SlabDanmen.append().Name = "S1";
    t.KobariDanmen.append().Name = "B1";
    EXPECT_EQ(SlabKosei_GetNo(t, "K1"), 1);
    EXPECT_EQ(SlabKosei_GetNo(t, "K2"), 2);
    EXPECT_EQ(SlabKosei_GetNo(t, "k2"), 0);
    EXPECT_EQ(SlabDanmen_GetNo(t, "S1"), 1);
    EXPECT_EQ(KobariDanmen_GetNo(t, "B1"), 1);
    EXPECT_EQ(KobariDanmen_GetNo(t, "S1"), 0);
}

}  // namespace
