// Columns, beams, slabs, footings and piles built from member tables.

#include <gtest/gtest.h>

#include <cmath>

#include "import/members/member_builder_support.h"
#include "import/members/member_file.h"

namespace plenova::import::members {
namespace {

using document::ZukeiData;
using test::AddMember;
using test::Build;

// Sizes are in cm, while the finished figures are in mm. Dy stays unset, and a box then comes out
// square: dx 60 gives 600 by 600. A keijo of 1 makes a box and 2 a round column with dx as its
// diameter.
Mem_HashiraDanmen& ColumnSection(MemTables& t, uint8_t kozo, int16_t keijo, float dx) {
    Mem_HashiraDanmen& s = TableAppend(t.MemColumnSecs);
    s.Kozo = kozo;
    s.Keijo = keijo;
    s.Dx[0] = dx;
    return s;
}

TEST(ColumnBuilder, ReinforcedConcrete) {
    Build b;
    ColumnSection(b.t, KozoRC, 1, 60);
    ColumnSection(b.t, KozoRC, 2, 80);
    AddMember(b.t, KindColumn, "C1", 1, 1, 2, {{100, 200, 0}, {100, 200, 300}});
    AddMember(b.t, KindColumn, "C2", 2, 1, 2, {{0, 0, 0}, {0, 0, 300}});
    b.run();
    ASSERT_EQ(b.page().ZuCount, 2);
    const ZukeiData& box = b.page().Zu(1);
    EXPECT_EQ(box.Name, "C1_RC");
    EXPECT_EQ(box.Syu, ZukeiData::SyuBox);
    // The centre (100, 200) cm is (1000, 2000) mm, and half of 600 is taken off and added: x runs
    // from 700 to 1300, y from 1700 to 2300. The corners go counter-clockwise from the lower left.
    const float xs[] = {700, 1300, 1300, 700}, ys[] = {1700, 1700, 2300, 2300};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(box.X(i), xs[i - 1]);
        EXPECT_EQ(box.Y(i), ys[i - 1]);
    }
    EXPECT_EQ(box.Size3D(1), 600);
    EXPECT_EQ(box.Takasa(2), 3000);
    EXPECT_EQ(box.Lvl(2), 0);  // on level 2 at 3000 mm
    EXPECT_EQ(box.PaintCr, b.settings.Style.ColumnRC.PaintCr);

    const ZukeiData& round = b.page().Zu(2);
    EXPECT_EQ(round.Syu, ZukeiData::SyuCylinder);
    ASSERT_EQ(round.PointNum, 72);
    EXPECT_EQ(round.X(1), 400);
    EXPECT_EQ(round.Y(1), 0);
    for (int i = 1; i <= 72; ++i) {
        // The points are stored rounded to hundredths of a millimetre, which is why the radius
        // below gets a tolerance of 0.02 and not an exact comparison.
        EXPECT_FLOAT_EQ(std::round(round.X(i) * 100) / 100, round.X(i));
        EXPECT_NEAR(std::hypot(round.X(i), round.Y(i)), 400, 0.02);
    }
    EXPECT_EQ(round.Kai(4), 2);
}

TEST(ColumnBuilder, SteelEndsSwappedAndFallbackSizes) {
    Build b;
    Mem_HashiraDanmen& box = ColumnSection(b.t, KozoS, 1, 0);
    box.Kozai[0].Katachi = ShapeBox;  // no sizes
    Mem_HashiraDanmen& pipe = ColumnSection(b.t, KozoS, 1, 0);
    pipe.Kozai[0].Katachi = ShapePipe;  // no diameter
    pipe.Kozai[0].Size6 = 0;
    // stored top first, and slanted: the top 50 cm east of the foot once swapped
    AddMember(b.t, KindColumn, "S1", 1, 2, 1, {{150, 0, 300}, {100, 0, 0}});
    Mem_Buzai& p = AddMember(b.t, KindColumn, "P1", 2, 1, 2, {{0, 0, 0}, {0, 0, 300}});
    p.Kakudo = 30;  // pipes are not turned
    b.run();
    // Read after run() on purpose: the builder exchanges the points and the stories in the table
    // record itself, not in a copy.
    const Mem_Buzai& s1 = b.t.MemMembers(1);
    EXPECT_EQ(s1.Kai1, 1);  // swapped in the table for later readers
    EXPECT_EQ(s1.Kai2, 2);
    EXPECT_EQ(s1.Zahyo1.Z(1), 0);
    const ZukeiData& steel = b.page().Zu(1);
    EXPECT_EQ(steel.Name, "S1_S");
    EXPECT_EQ(steel.Size3D(1), 100);
    EXPECT_EQ(steel.Size3D(2), 100);
    // After the swap the foot is at x = 1000 mm and the top at 1500, so the top offset is +500.
    // Without the swap it would be -500.
    EXPECT_EQ(steel.TopOffX(1), 500);
    EXPECT_EQ(steel.TopOffY(1), 0);
    EXPECT_EQ(steel.Kai(2), 1);  // both ends on the lower story
    EXPECT_EQ(steel.PaintCr, b.settings.Style.ColumnS.PaintCr);

    // a pipe without a diameter and without a concrete copy: the radii −200, −200, a circle of
    // radius 200 mm whose first point lies 200 mm west of the centre, not turned by Kakudo
    const ZukeiData& ring = b.page().Zu(2);
    EXPECT_EQ(ring.Syu, ZukeiData::SyuCylinder);
    ASSERT_EQ(ring.PointNum, 72);
    EXPECT_NEAR(std::hypot(ring.X(1), ring.Y(1)), 200, 0.01);
    // The 72 points are 5 degrees apart, so point 19 is a quarter turn from point 1. Checking both
    // covers the two radii separately. Had Kakudo been applied, point 1 would have left the x axis
    // and Y(1) would not be 0.
    EXPECT_NEAR(std::hypot(ring.X(19), ring.Y(19)), 200, 0.01);
    EXPECT_NEAR(ring.X(1), -200, 0.01);
    EXPECT_NEAR(ring.Y(1), 0, 0.01);
    EXPECT_NEAR(ring.Size3D(1), 400, 0.02);
    EXPECT_NEAR(ring.Size3D(2), 400, 0.02);
}

TEST(ColumnBuilder, SteelSectionRows) {
    struct Case {
        const char* what;
        uint8_t hoko;
        Kozai_Shape s0, s2;
        uint8_t keijo3d;
        float dx, dy;
        int16_t sizeNum;
        float t5, t6;
        int16_t outNum;
    };
    // Shape sizes are in mm, unlike Dx and Dy of the section, and so reach the figure unscaled.
    auto shape = [](int16_t katachi, float s1, float s2, float s3 = 0, float s4 = 0, float s5 = 0) {
        Kozai_Shape k;
        k.Katachi = katachi;
        k.Size1 = s1, k.Size2 = s2, k.Size3 = s3, k.Size4 = s4, k.Size5 = s5;
        return k;
    };
    // Direction 1 takes s0 and direction 2 takes s2. For an H, Size1 is the depth, Size2 the
    // width, Size3 the web and Size4 the flange: 400, 200, 8, 13 along X gives dx 200, dy 400, t5
    // 13 and t6 8. A channel has its thickness in Size5. Shapes without sizes fall back to 100 by
    // 100, with 30 as the channel's thickness. An angle ignores its sizes too.
    const Case cases[] = {
        {"box", 1, shape(ShapeBox, 300, 200), {}, 10, 300, 200, 4, 0, 0, 0},
        {"channel along X", 1, shape(ShapeChannel, 150, 75, 0, 0, 9), {}, 40, 75, 150, 5, 9, 0, 8},
        {"channel along Y", 2, shape(ShapeChannel, 0, 0), shape(ShapeChannel, 100, 50, 0, 0, 6), 41,
         100, 50, 5, 6, 0, 8},
        {"channel without sizes", 1, shape(ShapeChannel, 0, 0), {}, 40, 100, 100, 5, 30, 0, 8},
        {"H along X", 1, shape(ShapeH, 400, 200, 8, 13), shape(ShapeH, 0, 0), 31, 200, 400, 6, 13,
         8, 12},
        {"H along Y", 2, shape(ShapeH, 0, 0), shape(ShapeBuiltH, 300, 150, 6.5f, 9), 30, 300, 150,
         6, 9, 6.5f, 12},
        {"angle: a plain box", 1, shape(ShapeAngle, 90, 90), {}, 10, 100, 100, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Build b;
        Mem_HashiraDanmen& s = ColumnSection(b.t, KozoS, 1, 0);
        s.Hoko[0] = c.hoko;
        s.Kozai[0] = c.s0;
        // Both directions are filled in each case. In the rows along Y the s0 shape has no sizes,
        // so reading the wrong one would give the fallback and not the expected dimensions.
        s.Kozai2[0] = c.s2;
        AddMember(b.t, KindColumn, "S", 1, 1, 2, {{100, 100, 0}, {100, 100, 300}});
        b.run();
        ASSERT_EQ(b.page().ZuCount, 1) << c.what;
        const ZukeiData& f = b.page().Zu(1);
        EXPECT_EQ(f.Keijo3D, c.keijo3d) << c.what;
        EXPECT_FLOAT_EQ(f.Size3D(1), c.dx) << c.what;
        EXPECT_FLOAT_EQ(f.Size3D(2), c.dy) << c.what;
        EXPECT_FLOAT_EQ((f.X(1) + f.X(3)) / 2, 1000) << c.what;  // centred on the member
        ASSERT_EQ(f.SizeNum, c.sizeNum) << c.what;
        // SizeNum depends on the shape, 4 for a box, 5 for a channel and 6 for an H, so entries 5
        // and 6 are read only where they exist.
        if (c.sizeNum >= 5) EXPECT_FLOAT_EQ(f.Size3D(5), c.t5) << c.what;
        if (c.sizeNum >= 6) EXPECT_FLOAT_EQ(f.Size3D(6), c.t6) << c.what;
        EXPECT_EQ(f.OutNum, c.outNum) << c.what;
    }
}

TEST(ColumnBuilder, TurnedBox) {
    Build b;
    Mem_HashiraDanmen& s = ColumnSection(b.t, KozoRC, 1, 60);
    // Unequal sides are needed here, since a square would look the same after a quarter turn.
    s.Dy[0] = 20;
    Mem_Buzai& m = AddMember(b.t, KindColumn, "C", 1, 1, 2, {{0, 0, 0}, {0, 0, 300}});
    m.Kakudo = 90;
    b.run();
    const ZukeiData& f = b.page().Zu(1);
    // 600 x 200 turned a quarter turn about its centre: (-300, -100) goes to (100, -300)
    EXPECT_NEAR(f.X(1), 100, 0.01);
    EXPECT_NEAR(f.Y(1), -300, 0.01);
    // The sizes are measured along the box's own sides. The extents along the axes are now 200 by
    // 600, but Size3D still says 600 by 200.
    EXPECT_NEAR(f.Size3D(1), 600, 0.01);
    EXPECT_NEAR(f.Size3D(2), 200, 0.01);
}

TEST(ColumnBuilder, SrcPipeWithoutDiameterFitsInsideItsConcrete) {
    Build b;
    Mem_HashiraDanmen& s = ColumnSection(b.t, KozoSRC, 2, 80);
    s.Hoko[0] = HokoX;
    s.Kozai[0].Katachi = ShapePipe;
    Mem_Buzai& m = AddMember(b.t, KindColumn, "CFT", 1, 1, 2, {{0, 0, 0}, {0, 0, 300}});
    // Zahyo2 holds the points of the steel. Left empty, the column would be built as its concrete
    // figure alone.
    m.Zahyo2 = m.Zahyo1;
    b.run();
    ASSERT_EQ(b.page().ZuCount, 2);
    EXPECT_NEAR(b.page().Zu(1).X(1), 400, 0.01);  // the concrete, 800 across
    // The diameter falls back to the concrete's 800 less 200, so the radius is 300. The first
    // point lies on the positive x side, unlike that of the pipe without concrete in the test
    // above.
    EXPECT_NEAR(b.page().Zu(2).X(1), 300, 0.01);  // the steel, 200 less
}

TEST(ColumnBuilder, SrcCopies) {
    struct Case {
        uint8_t hoko;
        int16_t shape2;
        int figures;
    } cases[] = {{HokoCrossed, ShapeH, 3}, {HokoX, ShapeH, 2}, {HokoCrossed, ShapeT, 2}};
    // A third figure needs crossed directions and also an H as the second shape. One direction
    // gives one steel copy, and so does a T in Kozai2.
    for (const auto& c : cases) {
        Build b;
        Mem_HashiraDanmen& s = ColumnSection(b.t, KozoSRC, 1, 80);
        s.Hoko[0] = c.hoko;
        s.Kozai2[0].Katachi = c.shape2;
        Mem_Buzai& m = AddMember(b.t, KindColumn, "SC", 1, 1, 2, {{0, 0, 0}, {0, 0, 300}});
        m.Zahyo2 = m.Zahyo1;
        b.run();
        ASSERT_EQ(b.page().ZuCount, c.figures) << int(c.hoko);
        EXPECT_EQ(b.page().Zu(1).Name, "SC_RC");
        EXPECT_EQ(b.page().Zu(2).Name, "SC_S");
        if (c.figures == 3) {
            const ZukeiData& first = b.page().Zu(2);
            const ZukeiData& second = b.page().Zu(3);
            EXPECT_EQ(first.Keijo3D, 31);
            EXPECT_EQ(second.Keijo3D, 30);
            // no shape sizes: the concrete size less 200 mm, flanges and web 30 mm
            EXPECT_EQ(first.Size3D(1), 600);
            EXPECT_EQ(first.Size3D(2), 600);
            EXPECT_EQ(first.Size3D(5), 30);
            EXPECT_EQ(second.Size3D(6), 30);
            EXPECT_GT(first.OutNum, 0);  // the H outline
        }
    }
}

TEST(BeamBuilder, LevelsWidthsAndFallbacks) {
    Build b;
    Mem_HariDanmen& rc = TableAppend(b.t.MemGirderSecs);
    rc.Kozo = KozoRC;
    // Start, centre and end all differ, so the 400 and 800 expected below can only come from the
    // centre entry.
    rc.B = {30, 40, 50};
    rc.D = {70, 80, 90};
    Mem_HariDanmen& steel = TableAppend(b.t.MemGirderSecs);
    steel.Kozo = KozoS;
    steel.B[1] = 40;
    steel.D[1] = 80;  // H without sizes
    Mem_HariDanmen& small = TableAppend(b.t.MemBeamSecs);
    small.Kozo = KozoRC;
    small.B[1] = 30;
    small.D[1] = 60;
    Mem_HariDanmen& thin = TableAppend(b.t.MemGirderSecs);
    thin.Kozo = KozoS;
    thin.B[1] = 15;  // less 200 mm leaves nothing: 100 mm
    thin.D[1] = 80;
    AddMember(b.t, KindGirder, "G1", 1, 2, 2, {{0, 0, 300}, {600, 0, 300}});
    AddMember(b.t, KindGirder, "G2", 2, 2, 2, {{0, 0, 300}, {600, 0, 300}});
    AddMember(b.t, KindBeam, "B1", 1, 2, 2, {{0, 0, 300}, {600, 0, 300}});
    AddMember(b.t, KindGirder, "G3", 3, 2, 2, {{0, 0, 300}, {600, 0, 300}});
    b.run();
    ASSERT_EQ(b.page().ZuCount, 4);
    const ZukeiData& g = b.page().Zu(1);
    EXPECT_EQ(g.Name, "G1_RC");
    // The top of a girder lies 3 mm under its points, 3000 - 3 = 2997, and Lvl is therefore -3
    // against its story. A small beam is lowered by 6 mm, which gives the 2994 further down.
    EXPECT_EQ(g.Takasa(1), 2997);
    EXPECT_EQ(g.Takasa(2), 2997);
    EXPECT_EQ(g.LineWidth, 400);
    EXPECT_EQ(g.Size2, 800);
    EXPECT_EQ(g.Size3D(3), 400);
    EXPECT_EQ(g.Size3D(4), 800);
    EXPECT_EQ(g.Koguchi1, 0);
    EXPECT_EQ(g.Lvl(1), -3);
    EXPECT_GT(g.OutNum, 0);
    const ZukeiData& s = b.page().Zu(2);
    EXPECT_EQ(s.Name, "G2_S");
    // An H without sizes takes the section's B and D less 200 mm: 400 - 200 = 200 wide and 800 -
    // 200 = 600 deep. For G3 the width would be 150 - 200 = -50, so 100 is used instead.
    EXPECT_EQ(s.LineWidth, 200);
    EXPECT_EQ(s.Size2, 600);
    EXPECT_EQ(s.Size3D(5), 30);
    EXPECT_EQ(s.Size3D(6), 30);
    EXPECT_EQ(b.page().Zu(3).Takasa(1), 2994);
    EXPECT_EQ(b.page().Zu(4).LineWidth, 100);
    EXPECT_EQ(b.page().Zu(4).Size2, 600);
    EXPECT_EQ(b.page().Zu(3).PaintCr, b.settings.Style.BeamRC.PaintCr);
}

// The centre width is B[1]: written by the hand-off file writer, read back and built.
TEST(BeamBuilder, CentreIndexThroughTheFile) {
    MemTables t;
    // Decoding replaces all the tables of the Build, its two stories included. The file therefore
    // has to bring its own story, or the girder would refer to one that does not exist and be
    // skipped.
    test::AddStory(t, "1F", 0);
    Mem_HariDanmen& sec = TableAppend(t.MemGirderSecs);
    sec.Kozo = KozoRC;
    sec.B = {10, 40, 70};  // start, centre, end
    sec.D = {20, 80, 90};
    AddMember(t, KindGirder, "G", 1, 1, 1, {{0, 0, 0}, {100, 0, 0}});
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Mem_EncodeFile(t, MemFileLayout::Structural, bytes));
    Build b;
    ASSERT_EQ(Mem_DecodeFile(bytes, b.t), MemReadStatus::Ok);
    EXPECT_EQ(b.t.MemGirderSecs(1).middleWidth(), 40);
    b.run();
    EXPECT_EQ(b.page().Zu(1).LineWidth, 400);
    EXPECT_EQ(b.page().Zu(1).Size2, 800);
}

TEST(SlabBuilder, FlatSlopedAndFootings) {
    Build b;
    TableAppend(b.t.MemSlabSecs).Atsu = 15;
    TableAppend(b.t.MemSlabSecs).Atsu = 0;
    TableAppend(b.t.MemFootingSecs).Size[1] = 150;
    AddMember(b.t, KindSlab, "S1", 1, 2, 2,
              {{0, 0, 300}, {600, 0, 300}, {600, 600, 300}, {0, 600, 300}});
    AddMember(b.t, KindSlab, "S2", 2, 2, 2,
              {{0, 0, 300}, {600, 0, 300}, {600, 600, 300}, {300, 700, 300}, {0, 600, 310}});
    AddMember(b.t, KindFooting, "F1", 1, 1, 1,
              {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    AddMember(b.t, KindSlab, "S3", 1, 2, 2,
              {{0, 0, 300}, {1000, 0, 300}, {1000, 1000, 400}, {0, 1000, 400}});
    b.run();
    ASSERT_EQ(b.page().ZuCount, 4);
    const ZukeiData& flat = b.page().Zu(1);
    EXPECT_EQ(flat.Syu, ZukeiData::SyuPolygon);
    // The underside is the corner height less the thickness, 3000 - 150 = 2850. The top is lowered
    // by 9 mm to 2991, and this does not move the underside.
    EXPECT_EQ(flat.Takasa(1), 2850);
    EXPECT_EQ(flat.Takasa(2), 2991);
    EXPECT_EQ(flat.Koubai, 0);
    // thickness 0 is taken (and stored back) as 10 cm; a fifth corner alone does not slope it
    EXPECT_EQ(b.t.MemSlabSecs(2).Atsu, 10);
    EXPECT_EQ(b.page().Zu(2).Takasa(1), 2900);
    EXPECT_EQ(b.page().Zu(2).Koubai, 0);
    const ZukeiData& footing = b.page().Zu(3);
    // 150 cm of depth below level 0. Unlike a slab, a footing keeps its top at the height of its
    // points, and it is painted in the pile style and not in the style named Footing.
    EXPECT_EQ(footing.Takasa(1), -1500);
    EXPECT_EQ(footing.Takasa(2), 0);
    EXPECT_EQ(footing.PaintCr, b.settings.Style.Pile.PaintCr);
    const ZukeiData& sloped = b.page().Zu(4);
    // The slab rises 100 cm over 1000 cm in y, one in ten. The outline holds two points 200 cm
    // apart up the slope, and the second is therefore 20 cm higher.
    EXPECT_EQ(sloped.Koubai, 2);
    EXPECT_EQ(sloped.Size2, 150);
    ASSERT_EQ(sloped.OutNum, 2);
    EXPECT_NEAR(sloped.OutY(1), 0, 0.1);
    // TopTakasa runs one index ahead of the outline: entry 2 belongs to outline point 1 and entry
    // 3 to point 2.
    EXPECT_NEAR(sloped.TopTakasa(2), 3000, 0.1);
    EXPECT_NEAR(sloped.OutY(2) - sloped.OutY(1), 2000, 1);  // 200 cm up the slope
    EXPECT_NEAR(sloped.TopTakasa(3), 3200, 1);              // and 20 cm higher
    EXPECT_EQ(sloped.Takasa(3), 4000);                      // corner heights kept
}

TEST(PileBuilder, StoredFootFirst) {
    Build b;
    TableAppend(b.t.MemPileSecs).Size[1] = 60;
    AddMember(b.t, KindPile, "K1", 1, 1, 2, {{10, 20, 0}, {10, 20, -1500}});
    b.run();
    const Mem_Buzai& m = b.t.MemMembers(1);
    // The record lists the top first, at 0, and the foot at -1500. The builder puts the lower
    // point first and exchanges the stories along with the points, so Kai1 becomes 2 although
    // story 1 is the lower one. Height decides the order here, not the story number.
    EXPECT_EQ(m.Zahyo1.Z(1), -1500);
    EXPECT_EQ(m.Kai1, 2);
    const ZukeiData& pile = b.page().Zu(1);
    EXPECT_EQ(pile.Syu, ZukeiData::SyuCylinder);
    EXPECT_EQ(pile.Takasa(1), -15000);
    EXPECT_EQ(pile.Takasa(2), 0);
    // The centre is at (100, 200) mm and the radius is 300, so the ring starts at its east point,
    // x = 400.
    EXPECT_EQ(pile.X(1), 400);
    EXPECT_EQ(pile.Y(1), 200);
    EXPECT_NEAR(pile.Size3D(1), 600, 0.05);
}

}  // namespace
}  // namespace plenova::import::members
