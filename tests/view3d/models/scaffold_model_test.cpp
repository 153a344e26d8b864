/*
 * Checks the scaffold builders at three levels: one module between two plan points, the deck and
 * stair rails of a bay, and whole runs described by an AshibaData record. The builders draw into a
 * recording sink, whose output is turned back into bars and quads, and members are then told apart
 * by radius, direction and height. Single modules run along +y, so u is x and v is y, while the
 * runs made by Straight go along +x; a helper written for one direction may misread the other. The
 * run tests also check that drawing leaves the record unchanged.
 */
#include "view3d/models/scaffold_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "construction_model_support.h"

using namespace plenova::view3d::models;
using plenova::document::AshibaData;
using plenova::geometry::Vec3;
using plenova::platform::BoundedArray;
using plenova::testing::BarsOf;
using plenova::testing::BarsOfRadius;
using plenova::testing::HasBar;
using plenova::testing::Near;
using plenova::testing::QuadsOf;
using plenova::testing::RecordedBar;
using plenova::testing::RecordingMeshSink;

namespace {

// A straight scaffold along +x: inner line on y = 0, outer line `width` to its left (+y),
// `spans` bays of `bay`, lifts of the given heights above 0, every bay framed with a sheet.
AshibaData Straight(int spans, float bay, const std::vector<float>& lifts, float width = 600) {
    AshibaData a;
    a.PointNum = spans;
    a.Dansu = static_cast<int16_t>(lifts.size());
    a.TateHaba = width;
    a.X = BoundedArray<float>::withBounds(0, spans);
    a.Y = BoundedArray<float>::withBounds(0, spans);
    a.OutX = BoundedArray<float>::withBounds(0, spans);
    a.OutY = BoundedArray<float>::withBounds(0, spans);
    // There is one more point than there are spans: two bays of 1800 have points at 0, 1800 and
    // 3600. Span i lies between points i - 1 and i.
    for (int i = 0; i <= spans; ++i) {
        a.X(i) = a.OutX(i) = i * bay;
        a.OutY(i) = width;
    }
    a.DanH = BoundedArray<float>::withBounds(0, a.Dansu);
    // Turns lift heights into running levels: lifts of 1700 and 1700 give 0, 1700 and 3400. Entry
    // 0 is the foot of the run.
    for (int k = 1; k <= a.Dansu; ++k) a.DanH(k) = a.DanH(k - 1) + lifts[k - 1];
    a.SpanSyu = BoundedArray<int16_t>::withBounds(1, spans);
    // Called after the span and lift counts are set and before the first setWaku; keep that order
    // when changing this helper.
    a.sizeTables();
    for (int i = 1; i <= spans; ++i)
        for (int k = 1; k <= a.Dansu; ++k) a.setWaku(i, k, 2);
    a.LineCr = 0x336699;
    return a;
}

// Compares plan coordinates only, so a sloping brace in a long face also passes; callers narrow
// the result by radius or height. An upright fails because its y does not change.
bool AlongV(const RecordedBar& b) {
    return Near(b.a.x, b.b.x) && !Near(b.a.y, b.b.y);
}
bool AlongU(const RecordedBar& b) {
    return Near(b.a.y, b.b.y) && !Near(b.a.x, b.b.x);
}

// The expected rows in EndTypesDrawTheirEnds are filled by position, so reordering these fields
// would silently change their meaning.
struct ModuleCounts {
    int standards = 0, transoms = 0, ledgers = 0, jacks = 0, frameMembers = 0, braces = 0,
        plates = 0;
};

// Counts the members of one module drawn along +y from (0, 0) (so u = x and v = y).
ModuleCounts Count(const RecordingMeshSink& s, float h) {
    // Radius is the first key: 25 for the main tubes, 20 for jacks and frame parts, 5 for braces.
    // Tubes of radius 25 that are neither upright nor level with h are left out.
    ModuleCounts c;
    for (const RecordedBar& b : BarsOf(s)) {
        if (Near(b.radius, 25)) {
            if (b.vertical())
                ++c.standards;
            else if (AlongU(b) && Near(b.a.z, h))
                ++c.transoms;
            else if (AlongV(b) && Near(b.a.z, h))
                ++c.ledgers;
        } else if (Near(b.radius, 20)) {
            // Tested before the frame members, because a jack also keeps y constant and would
            // otherwise be counted as one of them.
            if (b.vertical() && Near(b.zLow(), 0))
                ++c.jacks;
            else if (Near(b.a.y, b.b.y))
                ++c.frameMembers;  // in the plane of one frame
        } else if (Near(b.radius, 5)) {
            ++c.braces;
        }
    }
    for (const auto& q : QuadsOf(s))
        if (Near(q.centre().z, 10)) ++c.plates;
    return c;
}

}  // namespace

TEST(GLDrawAshiba, EndTypesDrawTheirEnds) {
    struct Case {
        int32_t type;
        ModuleCounts want;
    };
    // Lift 1700 on jacks of 200: every frame has two struts and two foot bars.
    const Case cases[] = {
        {0, {4, 2, 2, 4, 8, 4, 4}}, {1, {2, 1, 2, 2, 4, 4, 2}}, {2, {2, 1, 2, 2, 4, 4, 2}},
        {3, {4, 1, 2, 4, 4, 4, 4}}, {4, {0, 1, 2, 0, 0, 0, 0}}, {7, {4, 1, 2, 4, 4, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        RecordingMeshSink s;
        GL_DrawAshiba(s, c.type, true, 200, 600, 1700, 0, 0, 0, 0, 1800);
        const ModuleCounts got = Count(s, 1700);
        EXPECT_EQ(got.standards, c.want.standards);
        EXPECT_EQ(got.transoms, c.want.transoms);
        EXPECT_EQ(got.ledgers, c.want.ledgers);
        EXPECT_EQ(got.jacks, c.want.jacks);
        EXPECT_EQ(got.frameMembers, c.want.frameMembers);
        EXPECT_EQ(got.braces, c.want.braces);
        EXPECT_EQ(got.plates, c.want.plates);
        EXPECT_EQ(s.misuse(), 0);
    }
}

TEST(GLDrawAshiba, FarEndTypeFramesOnlyItsFarEnd) {
    RecordingMeshSink s;
    GL_DrawAshiba(s, 3, false, 0, 600, 1700, 0, 0, 0, 0, 1800);
    const auto bars = BarsOfRadius(s, 20);
    // The foot bar hangs 1500 below the top of the lift, at 1700 - 1500 = 200, and runs 100
    // inwards from the face at u = 300.
    EXPECT_TRUE(HasBar(bars, {300, 1800, 200}, {200, 1800, 200}));  // foot bar at v = L
    EXPECT_FALSE(HasBar(bars, {300, 0, 200}, {200, 0, 200}));
    EXPECT_TRUE(HasBar(BarsOfRadius(s, 25), {-300, 1800, 1700}, {300, 1800, 1700}));
}

TEST(GLDrawAshiba, LiftHeightChoosesTheFrameMembers) {
    struct Case {
        float h;
        Vec3 a, b;  // a member of the chosen set in the frame at v = 0
    };
    const float t = 300;
    // Pairs such as 425 and 426 or 1450 and 1451 straddle a change of set, with the lower value
    // still in the smaller one. Low lifts have a bar across the full width, high ones a 100 long
    // bar at the face. The drop is measured from the top and is not cut off at the foot: at 1451
    // the bar lies at -49.
    const Case cases[] = {
        {425, {-t, 0, 425 - 305}, {t, 0, 425 - 305}},
        {426, {-t, 0, 426 - 425}, {t, 0, 426 - 425}},
        {775, {-t, 0, 775 - 425}, {t, 0, 775 - 425}},
        {1200, {t, 0, 1200 - 700}, {t - 100, 0, 1200 - 700}},
        {1450, {t, 0, 1450 - 1225}, {t - 100, 0, 1450 - 1225}},
        {1451, {t, 0, 1451 - 1500}, {t - 100, 0, 1451 - 1500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        RecordingMeshSink s;
        GL_DrawAshiba(s, 0, false, 0, 600, c.h, 0, 0, 0, 0, 1800);
        EXPECT_TRUE(HasBar(BarsOfRadius(s, 20), c.a, c.b));
    }
    // The strut of the 1500 set runs from 175 inside the face at the top to 100 inside below.
    RecordingMeshSink s;
    GL_DrawAshiba(s, 0, false, 0, 600, 1700, 0, 0, 0, 0, 1800);
    EXPECT_TRUE(HasBar(BarsOfRadius(s, 20), {-125, 0, 1700}, {-200, 0, 200}));
}

TEST(GLDrawAshiba, CentrePostOnlyOnFramesWiderThan600) {
    for (float width : {600.0f, 601.0f}) {
        RecordingMeshSink s;
        // A lift of 700 takes the set whose bar hangs 425 below the top, so a post would stand
        // from 275 to 700.
        GL_DrawAshiba(s, 0, false, 0, width, 700, 0, 0, 0, 0, 1800);
        EXPECT_EQ(HasBar(BarsOfRadius(s, 20), {0, 0, 700 - 425}, {0, 0, 700}), width > 600)
            << width;
    }
}

TEST(GLDrawAshiba, FacesGetRailsOnShortBaysAndBracesOnLongOnes) {
    struct Case {
        const char* name;
        float length, h, jack;
        std::vector<float> railZ;                     // rails along both faces at these heights
        std::vector<std::pair<float, float>> braces;  // (z at v = 0, z at v = L) of a diagonal
    };
    // Bays below 890 get rails, but only in the high lift, and the rails rise with the jack: 500 +
    // 200 = 700. From 890 on, each face gets two crossed braces. They stop 300 short of foot and
    // top once the lift reaches 800, so 1200 gives 300 to 900, while 799 uses the full height.
    const Case cases[] = {
        {"short bay, high lift", 889.9f, 1700, 0, {500, 1100}, {}},
        {"short bay on jacks", 889.9f, 1700, 200, {700, 1300}, {}},
        {"short bay, lift 1200", 889.9f, 1200, 0, {}, {}},
        {"long bay, lift 1200", 890, 1200, 0, {}, {{300, 900}, {900, 300}}},
        {"lift 799 braces from the foot", 890, 799, 0, {}, {{0, 799}, {799, 0}}},
        {"lift 800 braces inset 300", 890, 800, 0, {}, {{300, 500}, {500, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMeshSink s;
        GL_DrawAshiba(s, 0, c.jack > 0, c.jack, 600, c.h, 0, 0, 0, 0, c.length);
        const auto rails = BarsOfRadius(s, 20);
        const auto braces = BarsOfRadius(s, 5);
        int railCount = 0;
        for (const auto& b : rails)
            if (AlongV(b)) ++railCount;
        // Rails come in pairs, one on each face at u = -300 and u = 300. The total also catches
        // extra rails that the position checks below would miss.
        EXPECT_EQ(railCount, int(2 * c.railZ.size()));
        for (float z : c.railZ)
            for (float u : {-300.0f, 300.0f})
                EXPECT_TRUE(HasBar(rails, {u, 0, z}, {u, c.length, z})) << z;
        EXPECT_EQ(braces.size(), 2 * c.braces.size());
        for (auto [z0, z1] : c.braces)
            for (float u : {-300.0f, 300.0f})
                EXPECT_TRUE(HasBar(braces, {u, 0, z0}, {u, c.length, z1})) << z0;
    }
}

TEST(GLDrawAshiba, JackFlagWithoutJackHeightGivesPlatesButNoJacks) {
    RecordingMeshSink s;
    // The flag and the jack height are separate arguments: the flag alone brings the plates, while
    // the jacks also need a height above 0.
    GL_DrawAshiba(s, 0, true, 0, 600, 1700, 0, 0, 0, 0, 1800);
    const ModuleCounts c = Count(s, 1700);
    EXPECT_EQ(c.plates, 4);
    EXPECT_EQ(c.jacks, 0);
    for (const auto& b : BarsOfRadius(s, 25))
        if (b.vertical()) EXPECT_TRUE(Near(b.zLow(), 0));
}

TEST(AshibaWalk, EndTypesOfARun) {
    AshibaData one = Straight(1, 1800, {1700});
    // A run of one span needs frames at both ends, hence type 0. In a longer run the last span
    // gets type 3, because the span before it already draws the frame they share.
    EXPECT_EQ(Ashiba_EndType(one, 1, 1), 0);
    AshibaData two = Straight(2, 1800, {1700, 1700});
    EXPECT_EQ(Ashiba_EndType(two, 1, 1), 0);
    EXPECT_EQ(Ashiba_EndType(two, 2, 1), 3);
    // With -1 in the next span of the same lift, span 1 changes from type 0 to type 1 there.
    two.setWaku(2, 2, -1);
    EXPECT_EQ(Ashiba_EndType(two, 1, 2), 1);
    AshibaData three = Straight(3, 1800, {1700});
    EXPECT_EQ(Ashiba_EndType(three, 2, 1), 0);
    EXPECT_EQ(Ashiba_EndType(three, 3, 1), 3);

    // Span 1 of the two-span run draws its frames at both ends, span 2 only at its far end: three
    // transoms in lift 1.
    RecordingMeshSink s;
    two.setWaku(2, 2, 2);
    GL_DrawAshibaFrames(s, Straight(2, 1800, {1700}));
    int transoms = 0;
    // This run follows x, so a bar across it keeps x constant; Count would take it for a ledger.
    for (const auto& b : BarsOfRadius(s, 25))
        if (Near(b.a.x, b.b.x) && Near(b.a.z, 1700)) ++transoms;  // across the run
    EXPECT_EQ(transoms, 3);
}

TEST(AshibaWalk, SpanWithoutFramesDrawsNothingAndHasNoHighestLift) {
    AshibaData a = Straight(2, 1800, {1700, 1700});
    a.setWaku(2, 1, 0);
    a.setWaku(2, 2, 0);
    // Lift 2 of span 1 is cleared as well, since a framed upper lift would add a deck to the quads
    // counted below.
    a.setWaku(1, 2, 0);
    // Span 1 keeps only lift 1, so the result is 1; span 2 has no framed lift left and gives 0.
    EXPECT_EQ(Ashiba_SpanSyu(a, 1), 1);
    EXPECT_EQ(Ashiba_SpanSyu(a, 2), 0);
    RecordingMeshSink s;
    GL_DrawAshibaFrames(s, a);
    EXPECT_LE(s.bounds().max.x, 1800 + 100);  // span 2 draws nothing (plates reach 100 over)
    EXPECT_EQ(QuadsOf(s).size(), 4u);         // the base plates of span 1 and no deck
}

TEST(AshibaWalk, DecksAtTheFootOfUpperLiftsAndOnTheGroundWithoutJacks) {
    AshibaData a = Straight(2, 1800, {1700, 1700, 1700});
    // Counts the upward-facing quads centred at height z. Base plates, which lie at z = 10, are
    // excluded by name of their height so that they cannot pass for a deck on the ground.
    auto decksAt = [](const RecordingMeshSink& s, float z) {
        int n = 0;
        for (const auto& q : QuadsOf(s))
            if (Near(q.centre().z, z) && Near(q.normal, {0, 0, 1}, 1e-3f) && !Near(q.p[0].z, 10))
                ++n;
        return n;
    };
    RecordingMeshSink s;
    GL_DrawAshibaFrames(s, a);
    EXPECT_EQ(decksAt(s, 0), 0);
    // One deck per span at the foot of lift 2 (1700) and of lift 3 (3400).
    EXPECT_EQ(decksAt(s, 1700), 2);
    EXPECT_EQ(decksAt(s, 3400), 2);

    // In the record a value of 1 takes jacks and plates away and puts decks on the ground, the
    // reverse of the flag passed to GL_DrawAshiba.
    a.JackFlg = 1;
    RecordingMeshSink g;
    GL_DrawAshibaFrames(g, a);
    EXPECT_EQ(decksAt(g, 0), 2);
    // Jacks and plates are recognised by height alone, so Count works on a run along x too. The
    // height of -1 matches no transom or ledger, and those counts are not read.
    const ModuleCounts c = Count(g, -1);
    EXPECT_EQ(c.jacks, 0);
    EXPECT_EQ(c.plates, 0);
}

TEST(AshibaDeck, PlainDeckAndStairOpening) {
    struct Case {
        int32_t code;
        float innerU;  // the deck runs from u = −t to here
        std::vector<std::pair<Vec3, Vec3>> rails;
    };
    const float t = 300, L = 1800;
    // Code 0 decks the full width without rails. Codes 1 and -1 deck only u = -300 to 0 and rail
    // the other half, leaving 450 open at the far end for 1 and at the near end for -1. With L =
    // 1800 the long rails run from 0 to 1350 or from 450 to 1800.
    const Case cases[] = {
        {0, t, {}},
        {1,
         0,
         {{{0, 0, 450}, {0, L - 450, 450}},
          {{0, 0, 950}, {0, L - 450, 950}},
          {{0, 0, 450}, {t, 0, 450}},
          {{0, 0, 0}, {0, 0, 950}},
          {{0, L - 450, 0}, {0, L - 450, 950}},
          {{t, 0, 0}, {t, 0, 950}}}},
        {-1,
         0,
         {{{0, 450, 450}, {0, L, 450}},
          {{0, 450, 950}, {0, L, 950}},
          {{0, L, 950}, {t, L, 950}},
          {{0, 450, 0}, {0, 450, 950}},
          {{t, L, 0}, {t, L, 950}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RecordingMeshSink s;
        // Both builders draw into one sink, so the quad and bar counts below cover them together.
        GL_AshibaLanding(s, c.code, 600, 0, 0, 0, 0, 0, L);
        GL_AshibaStair(s, c.code, 600, 0, 0, 0, 0, 0, L);
        const auto quads = QuadsOf(s);
        ASSERT_EQ(quads.size(), 1u);
        const auto b = s.bounds();
        EXPECT_TRUE(Near(b.min.x, -t, 25));
        // The deck's inner edge (rails stand on it, radius 20).
        float deckMaxU = -1e9;
        for (const auto& p : quads[0].p) deckMaxU = std::max(deckMaxU, p.x);
        EXPECT_TRUE(Near(deckMaxU, c.innerU));
        const auto bars = BarsOfRadius(s, 20);
        EXPECT_EQ(bars.size(), c.code == 0 ? 0u : 7u);
        for (const auto& [a, e] : c.rails) EXPECT_TRUE(HasBar(bars, a, e));
    }
    // A bay shorter than 450 keeps its rails, running backwards from v = 0.
    RecordingMeshSink s;
    // The far end of the rail is 300 - 450 = -150.
    GL_AshibaStair(s, 1, 600, 0, 0, 0, 0, 0, 300);
    EXPECT_TRUE(HasBar(BarsOfRadius(s, 20), {0, 0, 450}, {0, -150, 450}));
}

TEST(AshibaSheets, CountSideAndStyle) {
    const SheetDefaults defaults{0x00FF00, 5};
    struct Case {
        const char* name;
        int sheetBays;  // bays with code 2 (lift 1, from span 1)
        uint8_t style;
        int32_t colour;
        std::size_t sheets;
        float alpha;
        int32_t drawnColour;
    };
    // Style 1 is opaque; the other drawn styles tested here follow (style - 1) / 8, so 3 gives
    // 0.25 and 8 gives 0.875. Style 0 takes both style and colour from the defaults: 5 gives 0.5,
    // and the record's own colour is ignored.
    const Case cases[] = {
        {"frames without sheets", 0, 3, 0x123456, 0, 0, 0},
        {"one sheet", 1, 3, 0x123456, 1, 0.25f, 0x123456},
        {"opaque sheets", 2, 1, 0x123456, 2, 1.0f, 0x123456},
        {"style 8", 1, 8, 0x123456, 1, 0.875f, 0x123456},
        {"style 9 draws none", 2, 9, 0x123456, 0, 0, 0},
        {"no style takes the defaults", 1, 0, 0x123456, 1, 0.5f, 0x00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AshibaData a = Straight(2, 1800, {1700, 1700});
        // Only lift 1 of the first sheetBays spans gets code 2. The rest get 1, a frame without a
        // sheet, so the number of quads equals the number of spans with code 2.
        for (int i = 1; i <= 2; ++i)
            for (int k = 1; k <= 2; ++k) a.setWaku(i, k, (k == 1 && i <= c.sheetBays) ? 2 : 1);
        a.SheetStyle = c.style;
        a.SheetCr = c.colour;
        const AshibaData before = a;
        RecordingMeshSink s;
        GL_DrawAshibaSheets(s, a, defaults);
        const auto quads = QuadsOf(s);
        ASSERT_EQ(quads.size(), c.sheets);
        for (const auto& q : quads) {
            EXPECT_EQ(q.colour, c.drawnColour);
            EXPECT_FLOAT_EQ(q.alpha, c.alpha);
            for (const auto& p : q.p) EXPECT_TRUE(Near(p.y, 600));  // on the outer line
            EXPECT_TRUE(Near(q.normal, {0, 1, 0}, 1e-4f));          // away from the scaffold
            EXPECT_TRUE(Near(q.centre().z, 850));
        }
        // Matters most for style 0: the defaults may be used for drawing but not written back into
        // the record.
        EXPECT_EQ(a, before);
    }
}

TEST(AshibaWalk, BuildingLeavesTheRecordAsItWas) {
    AshibaData a = Straight(3, 1800, {1900, 1700, 1700});
    // Style 0 sends the sheets through the defaults, the path most likely to alter the record.
    a.SheetStyle = 0;
    a.setDanSyu(2, 1, 1);
    const AshibaData before = a;
    RecordingMeshSink s;
    GL_DrawAshibaFrames(s, a);
    GL_DrawAshibaSheets(s, a, SheetDefaults{});
    EXPECT_EQ(a, before);
    EXPECT_EQ(s.misuse(), 0);
    // Without this check the two above would also pass if nothing had been drawn.
    EXPECT_FALSE(s.emptyOutput());

    // The hidden flag must silence both builders, which share this sink.
    a.ShowFlg = 0;
    RecordingMeshSink hidden;
    GL_DrawAshibaFrames(hidden, a);
    GL_DrawAshibaSheets(hidden, a, SheetDefaults{});
    EXPECT_TRUE(hidden.emptyOutput());
}
