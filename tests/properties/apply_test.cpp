/*
 * Builds figures on a page, selects them by draw-order position, runs one property change on the
 * selection and reads the stored figures back. The change goes through Set_PropertyLevel with a
 * PropertyLevelArgs in which a test fills just the fields it is about; the rest keep their
 * defaults, which for a mixed selection mean "leave as it is". The selection must be made before
 * the apply, since the call takes its targets from there. Page, document and undo state are shared
 * within a test, so a later apply starts from what the earlier one stored.
 */
#include "properties/apply.h"

#include <gtest/gtest.h>

#include <cmath>

#include "property_fixture.h"

namespace plenova::properties {
namespace {

using document::ZukeiData;
using testing::kPi;
using testing::PropertyTest;

struct ApplyTest : PropertyTest {
    void apply(const PropertyLevelArgs& a) { Set_PropertyLevel(ws, env.applyContext(), a); }
};

TEST_F(ApplyTest, ATurnedBoxBecomesACylinderOnItsEllipseAndBack) {
    // 4000 × 2000 at 30°, P1 at (10000, 10000).
    const int16_t pos = addBox(10000, 10000, 4000, 2000, 30);
    select({pos});
    // The centre is P1 plus half the length along the turned side and half the width across it:
    // 10000 + 1732.05 - 500 = 11232.05 in x, 10000 + 1000 + 866.03 = 11866.03 in y.
    const double a = 30 * kPi / 180;
    const double cx = 10000 + 2000 * std::cos(a) - 1000 * std::sin(a);
    const double cy = 10000 + 2000 * std::sin(a) + 1000 * std::cos(a);
    PropertyLevelArgs toCylinder;
    toCylinder.CircleBoxFlg = 1;
    apply(toCylinder);
    const ZukeiData& f = figureAt(pos);
    ASSERT_EQ(f.Syu, ZukeiData::SyuCylinder);
    EXPECT_EQ(f.Keijo3D, 20);
    ASSERT_EQ(f.PointNum, 72);
    for (int i = 1; i <= 72; ++i) {
        // Along and across side P1–P2: half axes 2000 and 1000.
        const double dx = f.X(i) - cx, dy = f.Y(i) - cy;
        // Turning each offset back by 30° puts the ellipse on the axes, where x²/a² + y²/b² = 1
        // holds. The tolerance of 2e-4 allows about 0.2 at the end of the 2000 half axis and 0.1
        // at the end of the 1000 one.
        const double u = dx * std::cos(a) + dy * std::sin(a);
        const double v = -dx * std::sin(a) + dy * std::cos(a);
        EXPECT_NEAR(u * u / (2000.0 * 2000.0) + v * v / (1000.0 * 1000.0), 1.0, 2e-4) << i;
    }
    // Size3D holds full diameters, twice the half axes used above.
    EXPECT_NEAR(f.Size3D(1), 4000, 0.1);
    EXPECT_NEAR(f.Size3D(2), 2000, 0.1);

    PropertyLevelArgs toBox;
    toBox.CircleBoxFlg = 2;
    apply(toBox);
    const ZukeiData& b = figureAt(pos);
    ASSERT_EQ(b.Syu, ZukeiData::SyuBox);
    ASSERT_EQ(b.PointNum, 4);
    // The box comes back on the cylinder's own axes around the same centre.
    EXPECT_NEAR((b.X(1) + b.X(3)) / 2, cx, 0.05);
    EXPECT_NEAR((b.Y(1) + b.Y(3)) / 2, cy, 0.05);
    // P1–P2 must be the long side again, so length and width may not change places on the way
    // back.
    EXPECT_NEAR(std::hypot(b.X(2) - b.X(1), b.Y(2) - b.Y(1)), 4000, 0.05);
    EXPECT_NEAR(std::hypot(b.X(3) - b.X(2), b.Y(3) - b.Y(2)), 2000, 0.05);
}

TEST_F(ApplyTest, APolygonKeepsItsShapeWhenBoxesBecomeCylinders) {
    ZukeiData poly;
    poly.Syu = ZukeiData::SyuPolygon;
    points(poly, {{0, 0}, {1000, 0}, {500, 800}});
    levels(poly, {{0, 0}, {0, 100}, {0, 100}, {0, 100}});
    const int16_t p = addFigure(poly);
    const int16_t b = addBox(5000, 5000, 1000, 1000);
    // Both go through the same call, so the cylinder check on the box proves that the flag was
    // acted on while the polygon was passed over.
    select({p, b});
    PropertyLevelArgs a;
    a.CircleBoxFlg = 1;
    apply(a);
    EXPECT_EQ(figureAt(p).Syu, ZukeiData::SyuPolygon);
    EXPECT_EQ(figureAt(p).PointNum, 3);
    EXPECT_EQ(figureAt(b).Syu, ZukeiData::SyuCylinder);
}

// A box sloped along its side P1–P2 (5000 long), slope start at 1F + 1000.
struct SlopeTest : ApplyTest {
    int16_t pos = 0;
    void SetUp() override {
        pos = addBox(0, 0, 5000, 3000);
        ZukeiData& f = figureAt(pos);
        f.Koubai = 1;
        // Lvl(3) is the level where the slope starts and Lvl(4) where it ends. After an apply,
        // TopTakasa holds the start height in 2, the end height in 3 and the ratio in 4.
        f.TopNum = 4;
        f.TopTakasa = document::BoundedArray<float>::withBounds(1, 4);
        f.Lvl(3) = 1000;
        f.Lvl(4) = 2500;
        f.OutNum = 2;
        f.OutX = document::BoundedArray<float>::withBounds(1, 2);
        f.OutY = document::BoundedArray<float>::withBounds(1, 2);
        f.OutX(2) = 5000;
        select({pos});
    }
};

// The ratio wins over the stored end level of 2500: 1000 + 0.1 × 5000 = 1500. P1 and P4 lie at the
// start of the slope and get 1000, P2 and P3 at its end get 1500, so Takasa needs one height per
// vertex.
TEST_F(SlopeTest, ARatioGivesTheSlopeEndAndEveryVertexLiesOnThePlane) {
    PropertyLevelArgs a;
    a.RK = 0.1f;
    apply(a);
    const ZukeiData& f = figureAt(pos);
    EXPECT_FLOAT_EQ(f.TopTakasa(2), 1000);
    EXPECT_FLOAT_EQ(f.TopTakasa(3), 1500);
    EXPECT_FLOAT_EQ(f.TopTakasa(4), 0.1f);
    ASSERT_EQ(f.Takasa.count(), 4);
    const float expected[4] = {1000, 1500, 1500, 1000};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(f.Takasa(i), expected[i - 1], 1e-3) << i;
}

TEST_F(SlopeTest, WithoutARatioTheSlopeEndIsLevelFour) {
    apply(PropertyLevelArgs{});
    const ZukeiData& f = figureAt(pos);
    EXPECT_FLOAT_EQ(f.TopTakasa(3), 2500);
    EXPECT_FLOAT_EQ(f.TopTakasa(4), 0);
    EXPECT_NEAR(f.Takasa(2), 2500, 1e-3);
}

// Every field checked here except Takasa and Size2 was given another value in SetUp: Koubai 1,
// OutNum 2 and TopNum 4.
TEST_F(SlopeTest, RemovingTheSlopeLeavesAPlainBox) {
    PropertyLevelArgs a;
    a.KoubaiNasiFlg = -1;
    apply(a);
    const ZukeiData& f = figureAt(pos);
    EXPECT_EQ(f.Takasa.count(), 2);
    EXPECT_EQ(f.Koubai, 0);
    EXPECT_EQ(f.Size2, 0);
    EXPECT_EQ(f.OutNum, 0);
    EXPECT_EQ(f.TopNum, 2);
}

TEST_F(ApplyTest, EnclosureHeightsAndFillStyles) {
    const int16_t a = addEnclosure(0, 3000, 1), b = addEnclosure(500, 2500, 0);
    select({a, b});
    PropertyLevelArgs keep;  // level changed, height left mixed
    // Floor 2 lies at 3500, so both bottoms move to 3600. Each enclosure keeps its own height,
    // 3000 and 2000, which puts the tops at 6600 and 5600.
    keep.Kai1 = 2;
    keep.Lvl1 = 100;
    apply(keep);
    for (auto [pos, height] : {std::pair{a, 3000.f}, {b, 2000.f}}) {
        const document::KarikakoiData& k = page().Kk(page().ObjList(pos).No);
        EXPECT_FLOAT_EQ(k.H[0], 3600);
        EXPECT_FLOAT_EQ(k.H[1] - k.H[0], height);
    }
    // With the flag set, styles 0 and 1 are exchanged on storing and other values such as 5 pass
    // unchanged; without it the request is stored as given.
    struct Case {
        int16_t requested;
        uint8_t flag;
        uint8_t stored;
    } cases[] = {{1, 1, 0}, {0, 1, 1}, {5, 1, 5}, {1, 0, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        PropertyLevelArgs s;
        s.sPaintStyle = c.requested;
        s.KariPStyleGyakuFlg = c.flag;
        s.Thick = 4000;
        apply(s);
        const document::KarikakoiData& k = page().Kk(page().ObjList(a).No);
        EXPECT_EQ(k.PaintStyle, c.stored) << c.requested << " " << int(c.flag);
        EXPECT_FLOAT_EQ(k.H[1] - k.H[0], 4000);
    }
}

TEST_F(ApplyTest, LineShapesChosenAndKept) {
    const int16_t a = addLine(0, 0, 1000, 0, 20), b = addLine(0, 500, 1000, 500, 31);
    select({a, b});
    // Even with the shape kept, the size count must suit the code each line already has.
    apply(PropertyLevelArgs{});  // shape left mixed
    EXPECT_EQ(figureAt(a).Keijo3D, 20);
    EXPECT_EQ(figureAt(b).Keijo3D, 31);
    EXPECT_EQ(figureAt(a).SizeNum, 4);
    EXPECT_EQ(figureAt(b).SizeNum, 6);  // the turned H section holds six sizes
    const uint8_t codes[6] = {10, 20, 30, 31, 40, 41};
    // The size count grows to what the section needs (4, 4, 6, 6, 5, 5) and never falls back:
    // line a reaches 6 with shape 2, line b holds 6 throughout.
    const int16_t sizeNumsA[6] = {4, 4, 6, 6, 6, 6};
    // The ascending order matters, because each pass starts from the count the last one left.
    // Begun at shape 4, line a would end with five sizes instead of six.
    for (int16_t shape = 0; shape <= 5; ++shape) {
        PropertyLevelArgs s;
        s.Keijo = shape;
        s.Tf = 12;
        s.Tw = 9;
        apply(s);
        for (int16_t p : {a, b}) EXPECT_EQ(figureAt(p).Keijo3D, codes[shape]) << shape;
        EXPECT_EQ(figureAt(a).SizeNum, sizeNumsA[shape]) << shape;
        EXPECT_EQ(figureAt(b).SizeNum, 6) << shape;
    }
    // Tf goes to slot 5 and Tw to slot 6. Slot 6 is still there after shape 5, which needs five
    // sizes, because the count has not fallen.
    EXPECT_FLOAT_EQ(figureAt(a).Size3D(5), 12);
    EXPECT_FLOAT_EQ(figureAt(a).Size3D(6), 9);
}

// A colour given through the line dialog or the colour picker keeps the section sizes of an
// imported angle (a code without a shape number) and channel readable; a plain line chosen as a
// channel gets the five sizes the channel needs.
TEST_F(ApplyTest, SectionSizesOfImportedMembersSurviveAColourChange) {
    const int16_t angle = addLine(0, 0, 1000, 0, 50), channel = addLine(0, 500, 1000, 500, 40);
    const int16_t plain = addLine(0, 900, 1000, 900, 10);
    for (int16_t p : {angle, channel}) {
        // The count and the array must grow together before slots 5 and 6 are written. Six is more
        // than the channel needs, so a count cut back to five would show.
        figureAt(p).SizeNum = 6;
        figureAt(p).Size3D.redimPreserve(6);
        figureAt(p).Size3D(5) = 8;
        figureAt(p).Size3D(6) = 6;
    }
    select({angle, channel, plain});
    PropertyLevelArgs c;
    c.sLineCr = 0x00FF00;
    apply(c);
    for (int16_t p : {angle, channel}) {
        EXPECT_EQ(figureAt(p).SizeNum, 6) << p;
        EXPECT_FLOAT_EQ(figureAt(p).Size3D(5), 8) << p;
        EXPECT_FLOAT_EQ(figureAt(p).Size3D(6), 6) << p;
        EXPECT_EQ(figureAt(p).LineCr, 0x00FF00) << p;
    }
    EXPECT_EQ(figureAt(angle).Keijo3D, 50);
    EXPECT_EQ(figureAt(plain).SizeNum, 4);
    select({plain});
    PropertyLevelArgs ch;
    ch.Keijo = 4;
    ch.Tf = 7;
    apply(ch);
    EXPECT_EQ(figureAt(plain).SizeNum, 5);
    EXPECT_FLOAT_EQ(figureAt(plain).Size3D(5), 7);
}

TEST_F(ApplyTest, PolylineShapeCodesSurviveAKeptShape) {
    const int16_t a = addPolyline({0, 0}, 31), b = addPolyline({0, 0}, 20);
    figureAt(a).SizeNum = 6;
    figureAt(a).Size3D.redimPreserve(6);
    figureAt(a).Size3D(5) = 14;
    select({a, b});
    PropertyLevelArgs s;
    // The width belongs in slot 1 and must leave the thickness in slot 5 alone.
    s.PWidth = 250;
    apply(s);
    EXPECT_EQ(figureAt(a).Keijo3D, 31);
    EXPECT_EQ(figureAt(a).SizeNum, 6);
    EXPECT_FLOAT_EQ(figureAt(a).Size3D(5), 14);
    EXPECT_FLOAT_EQ(figureAt(a).Size3D(1), 250);
    struct Case {
        int16_t shape;
        uint8_t code;
    } cases[] = {{0, 10}, {1, 20}, {2, 30}, {4, 30}};  // 4 names no polyline code: kept
    // The cases run on the same polyline without a reset: the 30 expected last is what the third
    // case stored, not a code chosen for shape 4.
    for (const Case& c : cases) {
        PropertyLevelArgs k;
        k.Keijo = c.shape;
        apply(k);
        EXPECT_EQ(figureAt(b).Keijo3D, c.code) << c.shape;
    }
}

TEST_F(ApplyTest, CategoryOfABoxKeepsTheOtherCategoriesAndNamesStayUnlessGiven) {
    const int16_t b = addBox(0, 0, 1000, 1000), l = addLine(0, 0, 10, 0);
    page().ObjList(b).Bui = document::BoundedArray<int16_t>::withBounds(1, 3);
    // Slots 2 and 3 hold further categories; the change may write slot 1 alone.
    page().ObjList(b).Bui(2) = 7;
    page().ObjList(b).Bui(3) = 8;
    figureAt(b).Name = "柱";
    figureAt(l).Name = "梁";
    select({b, l});
    PropertyLevelArgs a;
    a.Bui = 4;
    apply(a);
    const document::DrawOrderItem& item = page().ObjList(b);
    ASSERT_EQ(item.Bui.count(), 3);
    EXPECT_EQ(item.Bui(1), 4);
    EXPECT_EQ(item.Bui(2), 7);
    EXPECT_EQ(item.Bui(3), 8);
    EXPECT_EQ(page().ObjList(l).bui(1), 4);
    EXPECT_EQ(figureAt(b).Name, "柱");
    EXPECT_EQ(figureAt(l).Name, "梁");
}

TEST_F(ApplyTest, OneUndoStepRestoresABoxAndAScaffoldByteForByte) {
    const int16_t b = addBox(0, 0, 1000, 1000), s = addScaffold(0, 0, {0, 1900, 3600});
    select({b, s});
    // The snapshot has to be taken before the apply, as undo is compared with it byte for byte.
    const std::vector<uint8_t> before = bytes();
    PropertyLevelArgs a;
    a.Kai1 = 2;
    a.Lvl1 = 0;
    a.sLineCr = 0x00FF00;
    apply(a);
    // Two objects and several properties still make a single step, so one undo takes back the
    // whole change.
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(doc.DocModified, -1);
    const document::AshibaData& sc = page().As(page().ObjList(s).No);
    EXPECT_FLOAT_EQ(sc.DanH(0), 3500);
    EXPECT_FLOAT_EQ(sc.DanH(2), 3500 + 3600);  // lift heights kept
    EXPECT_EQ(sc.LineCr, 0x00FF00);
    EXPECT_FLOAT_EQ(figureAt(b).Takasa(1), 3500);
    expectUndoRestores(before);
}

// Under "Machine" the first floor and level alone are used, 3500 + 10 = 3510, and the second pair
// given in the same arguments is ignored.
TEST_F(ApplyTest, ATowerCraneUnderMachineChangesOnlyItsPlacement) {
    const int16_t t = addMachine(1, "TC1");
    select({t});
    PropertyLevelArgs a;
    a.LevelSyu = "Machine";
    a.Kai1 = 2;
    a.Lvl1 = 10;
    a.Kai2 = 1;
    a.Lvl2 = 5;
    apply(a);
    const document::MachineData& m = page().Mc(page().ObjList(t).No);
    EXPECT_EQ(m.Kai1, 2);
    EXPECT_FLOAT_EQ(m.Takasa, 3510);
    EXPECT_EQ(m.Kai2, 0);
    EXPECT_FLOAT_EQ(m.Lvl2, 30000);
    EXPECT_EQ(m.LevelNum, 0);
    // The same arguments without the kind also write the second level, 5 above floor 1. The
    // reference m still points at the stored machine, so the checks below see the new values.
    a.LevelSyu = "";
    apply(a);
    EXPECT_EQ(m.Kai2, 1);
    EXPECT_EQ(m.LevelNum, 1);
    EXPECT_FLOAT_EQ(m.TakasaList2(1), 5);
}

TEST_F(ApplyTest, NothingSelectedChangesNothing) {
    addBox(0, 0, 1000, 1000);
    const std::vector<uint8_t> before = bytes();
    PropertyLevelArgs a;
    // A real change is asked for, so the unchanged bytes come from the empty selection and not
    // from empty arguments.
    a.sLineCr = 1;
    apply(a);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(doc.DocModified, 0);
}

}  // namespace
}  // namespace plenova::properties
