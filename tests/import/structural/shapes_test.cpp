/*
 * Checks how section texts become shape values, concrete sizes and catalogue entries. Table-driven
 * cases pass a text through one parser and compare the form code and six sizes, while the lookup
 * tests first fill an ImportTables by hand and resolve aliases and product names against it. The
 * catalogue tests read whole folders through BuzaiList_Read and then look products up by name.
 * Several tests preset their outputs, because leaving a value untouched is part of what the
 * parsers are expected to do.
 */
#include "import/structural/shapes.h"

#include <gtest/gtest.h>

#include <array>

#include "support/fake_ui.h"

using namespace plenova::import::structural;
using plenova::import::members::Kozai_Shape;

namespace {

// Katachi and Size1..Size6.
struct ShapeValues {
    // Index 0 holds Size1, and texts often give the depth first: "H-400*200*8*13" is expected as
    // {200, 400, 8, 13, 0, 0}, width before depth.
    int16_t katachi;
    std::array<float, 6> size;
};

ShapeValues Of(const Kozai_Shape& s) {
    return {s.Katachi, {s.Size1, s.Size2, s.Size3, s.Size4, s.Size5, s.Size6}};
}

// The text serves only as a label for failures, so callers may pass a word such as "alias". The
// checks do not abort, so one run reports each size that differs.
void ExpectShape(const Kozai_Shape& s, const ShapeValues& e, const std::string& shapeText) {
    ShapeValues v = Of(s);
    EXPECT_EQ(v.katachi, e.katachi) << shapeText;
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(v.size[i], e.size[i]) << shapeText << " Size" << i + 1;
}

struct SpecCase {
    const char* shapeText;
    ShapeValues expected;
};

class ShapeGrammar : public ::testing::TestWithParam<SpecCase> {};

TEST_P(ShapeGrammar, ParsesBySpecRules) {
    Kozai_Shape s;
    // The prefix decides how the numbers are spread. "BX-300*12" uses 300 for both width and
    // depth, "BBX-400*300*16*19" keeps the written order, and "R-32" gives diameter 32 with half
    // of it, 16, as wall. The unknown prefix "XX" is read like "H", and in "H-300*150-SN400" the
    // part after the second hyphen adds no size.
    Danmen_ShapeSpec(GetParam().shapeText, s);
    ExpectShape(s, GetParam().expected, GetParam().shapeText);
}

// Size order: width, depth, web, flange, plate or wall, diameter.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeGrammar,
    ::testing::Values(
        SpecCase{"H-400*200*8*13", {0, {200, 400, 8, 13, 0, 0}}},
        SpecCase{"BH-600*250*12*22", {1, {250, 600, 12, 22, 0, 0}}},
        SpecCase{"BX-300*12", {2, {300, 300, 0, 0, 12, 0}}},
        SpecCase{"CH-300*200*9", {2, {200, 300, 0, 0, 9, 0}}},
        SpecCase{"BBX-400*300*16*19", {3, {400, 300, 16, 19, 0, 0}}},
        SpecCase{"PE-216.3*8.2", {4, {0, 0, 0, 0, 8.2f, 216.3f}}},
        SpecCase{"T-150*150*7*10", {5, {150, 150, 7, 10, 0, 0}}},
        SpecCase{"BT-200*100*8*12", {5, {100, 200, 8, 12, 0, 0}}},
        SpecCase{"C-150*75*6.5*10", {6, {75, 150, 6.5f, 10, 0, 0}}},
        SpecCase{"L-100*75*7", {7, {75, 100, 0, 0, 7, 0}}},
        SpecCase{"HW-400*400*13*21", {10, {400, 400, 13, 21, 0, 0}}},
        SpecCase{"BHW-500*500*19*32", {11, {500, 500, 19, 32, 0, 0}}},
        SpecCase{"XX-100*50*5*7", {0, {50, 100, 5, 7, 0, 0}}},
        SpecCase{"H-300*150-SN400", {0, {150, 300, 0, 0, 0, 0}}},
        SpecCase{"A-", {4, {0, 0, 0, 0, 10, 50}}}, SpecCase{"STKA-89", {4, {0, 0, 0, 0, 10, 50}}},
        SpecCase{"R-32", {4, {0, 0, 0, 0, 16, 32}}},
        SpecCase{"2C#17", {8, {80, 200, 7.5f, 11, 0, 0}}},
        SpecCase{"(C#17)", {6, {80, 200, 7.5f, 11, 0, 0}}},
        SpecCase{"C#99", {6, {0, 0, 0, 0, 0, 0}}}, SpecCase{"L#21", {7, {80, 80, 0, 0, 6, 0}}},
        SpecCase{"2L#30", {9, {0, 0, 0, 0, 0, 0}}}, SpecCase{"2L#11", {9, {50, 50, 0, 0, 4, 0}}},
        SpecCase{"H", {0, {0, 0, 0, 0, 0, 0}}}));

// The variant without channel and angle codes: "A-" and "R-" as in the full grammar, every
// other text (codes such as "2C#17" included) by the basic grammar.
TEST(Shapes, PipeAndBarVariantReadsCodesByTheBasicGrammar) {
    const SpecCase cases[] = {
        {"A-", {4, {0, 0, 0, 0, 10, 50}}},
        {"STKA-89", {4, {0, 0, 0, 0, 10, 50}}},
        {"R-32", {4, {0, 0, 0, 0, 16, 32}}},
        {"H-400*200*8*13", {0, {200, 400, 8, 13, 0, 0}}},
        {"PE-216.3*8.2", {4, {0, 0, 0, 0, 8.2f, 216.3f}}},
        {"C-150*75*6.5*10", {6, {75, 150, 6.5f, 10, 0, 0}}},
        {"2C#17", {0, {0, 0, 0, 0, 0, 0}}},
        {"(C#17)", {0, {0, 0, 0, 0, 0, 0}}},
        {"L#21", {0, {0, 0, 0, 0, 0, 0}}},
        {"2L#11", {0, {0, 0, 0, 0, 0, 0}}},
    };
    for (const SpecCase& c : cases) {
        // A fresh shape for each text keeps sizes of the previous case from showing up in the rows
        // that expect zeros.
        Kozai_Shape s;
        Danmen_ShapeSpecAR(c.shapeText, s);
        ExpectShape(s, c.expected, c.shapeText);
    }
    // An empty text or "*" leaves the shape as it was.
    for (const char* text : {"", "*"}) {
        Kozai_Shape s;
        // Preset to values the parser would not produce from these texts, so that a reset to zero
        // would be noticed.
        s.Katachi = 2;
        s.Size5 = 12;
        Danmen_ShapeSpecAR(text, s);
        ExpectShape(s, {2, {0, 0, 0, 0, 12, 0}}, text);
    }
}

TEST(Shapes, EmptyOrStarSpecLeavesShape) {
    Kozai_Shape s;
    s.Katachi = 4;
    s.Size6 = 7;
    // The same shape goes through both texts, so the preset values must survive two calls in a
    // row.
    for (const char* shapeText : {"", "*"}) {
        Danmen_ShapeParse(shapeText, s);
        EXPECT_EQ(s.Katachi, 4);
        EXPECT_EQ(s.Size6, 7);
    }
}

TEST(Shapes, GirderShapeOrName) {
    ImportTables t;
    t.Gme1List.push_back({"GA", "H-500*200*10*16"});
    t.BuzaiList.push_back({"P1", "BX-250*9", {}});
    // The entry was added with an empty shape. It has to be filled here, because the "P1" lookup
    // below expects 250 by 250 with wall 9.
    Danmen_ShapeParse("BX-250*9", t.BuzaiList[0].Shape);

    Kozai_Shape bracketed;
    Danmen_ShapeOrName(t, "(H-400*200*8*13|SN490B)", bracketed);
    ExpectShape(bracketed, {0, {200, 400, 8, 13, 0, 0}}, "bracketed");
    EXPECT_EQ(bracketed.KozaiName, "SN490B");

    Kozai_Shape alias;
    // The blanks around the name must not prevent the match with the alias "GA".
    Danmen_ShapeOrName(t, " GA ", alias);
    ExpectShape(alias, {0, {200, 500, 10, 16, 0, 0}}, "alias");

    Kozai_Shape product;
    Danmen_ShapeOrName(t, "P1", product);
    ExpectShape(product, {2, {250, 250, 0, 0, 9, 0}}, "catalogue");

    // Without "|" the material name stays as it was.
    Kozai_Shape unnamed;
    unnamed.KozaiName = "OLD";
    Danmen_ShapeOrName(t, "(H-400*200*8*13)", unnamed);
    EXPECT_EQ(unnamed.KozaiName, "OLD");
    EXPECT_FLOAT_EQ(unnamed.Size2, 400);

    Kozai_Shape unknown;
    // An unresolved name yields a usable section, 150 wide and 300 deep with web 6.5 and flange 9,
    // instead of zeros.
    Danmen_ShapeOrName(t, "NOWHERE", unknown);
    ExpectShape(unknown, {0, {150, 300, 6.5f, 9, 0, 0}}, "default");
}

// The flag is 1 for a first shape, 2 for a second and 3 for both. It does not prove that a section
// was found: "NOWHERE" gives 2 and "(CA)" gives 1, both with depth 0. The depths are compared with
// Size2.
struct PairCase {
    const char* shapeText;
    int16_t flag;
    int16_t katachiA;
    float depthA;
    int16_t katachiB;
    float depthB;
};

class ColumnShapes : public ::testing::TestWithParam<PairCase> {};

TEST_P(ColumnShapes, Pair) {
    ImportTables t;
    t.Cme1List.push_back({"CA", "BX-400*19", "H-300*300*10*15"});
    // The stored shape stays empty, so the depth of 350 expected for "K9" has to come from the
    // shape text.
    t.BuzaiList.push_back({"K9", "H-350*350*12*19-SN490", {}});
    const PairCase& c = GetParam();
    Kozai_Shape a, b;
    int16_t flag = 0;
    Danmen_ShapePair(t, c.shapeText, a, b, flag);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(a.Katachi, c.katachiA);
    EXPECT_FLOAT_EQ(a.Size2, c.depthA);
    EXPECT_EQ(b.Katachi, c.katachiB);
    EXPECT_FLOAT_EQ(b.Size2, c.depthB);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnShapes,
    ::testing::Values(PairCase{"(H-300*300*10*15|*)", 1, 0, 300, 0, 0},
                      PairCase{"(*|H-300*300*10*15)", 2, 0, 0, 0, 300},
                      PairCase{"(BX-400*19|H-250*250*9*14)", 3, 2, 400, 0, 250},
                      PairCase{"CA", 3, 2, 400, 0, 300}, PairCase{"K9", 1, 0, 350, 0, 0},
                      PairCase{"NOWHERE", 2, 0, 0, 0, 0},
                      // A bracketed text is read as it stands, never as an alias.
                      PairCase{"(CA)", 1, 0, 0, 0, 0}));

// The two readers differ on the same text. For "RD-80" the girder falls back to 30 by 60, while
// the column takes 80 and 0 and reports form 2.
struct ConcreteCase {
    const char* shapeText;
    float b, d;    // Danmen_BDGirder
    float cb, cd;  // Danmen_BDColumn
    int16_t form;
};

class ConcreteSizes : public ::testing::TestWithParam<ConcreteCase> {};

TEST_P(ConcreteSizes, GirderAndColumn) {
    const ConcreteCase& c = GetParam();
    // No case yields -1 from its text, so this start value reveals whether an output was written.
    // The form starts at 0 for the same reason, since the cases expect 1 or 2.
    float b = -1, d = -1;
    Danmen_BDGirder(c.shapeText, b, d);
    EXPECT_FLOAT_EQ(b, c.b);
    EXPECT_FLOAT_EQ(d, c.d);
    float cb = -1, cd = -1;
    int16_t form = 0;
    Danmen_BDColumn(c.shapeText, cb, cd, form);
    EXPECT_FLOAT_EQ(cb, c.cb);
    EXPECT_FLOAT_EQ(cd, c.cd);
    EXPECT_EQ(form, c.form);
}

// -1: left untouched.
INSTANTIATE_TEST_SUITE_P(Table, ConcreteSizes,
                         ::testing::Values(ConcreteCase{"BD-40*80", 40, 80, 40, 80, 1},
                                           ConcreteCase{"BD-40", 40, 0, 40, 0, 1},
                                           ConcreteCase{"RC", 30, 60, -1, -1, 2},
                                           ConcreteCase{"RD-80", 30, 60, 80, 0, 2}));

TEST(Shapes, DanmenBdTouchesOnlyBdTexts) {
    float b = 5, d = 6;
    Danmen_BD("RD-80", b, d);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(d, 6);
    // A missing second number leaves d at 6 here, whereas Danmen_BDGirder turns "BD-40" into a
    // depth of 0.
    Danmen_BD("BD-25", b, d);
    EXPECT_EQ(b, 25);
    EXPECT_EQ(d, 6);
}

TEST(Catalogues, ReadsTheSixFilesWhateverTheirLetterCase) {
    ImportTables t;
    plenova::testing::FakeUi ui;
    BuzaiList_Read(t, &ui, PLENOVA_TEST_DATA_DIR "/lists");
    EXPECT_TRUE(ui.log.empty());
    std::vector<std::string> names;
    for (const Buzai_Catalog& c : t.BuzaiList) names.push_back(c.Name);
    // First entry of a name wins; a nakajima K1 is not added because CME1 gave K1; the second
    // nakajima K2 is added again because the test looks for K2, not #NJ-K2.
    EXPECT_EQ(names, (std::vector<std::string>{"G400", "GX1", "K1", "C500", "#NJ-K2", "#NJ-K2",
                                               "BUP1", "UB1", "J1"}));

    // The shape text is kept whole; the shape is read from its first two "-" parts.
    EXPECT_EQ(t.BuzaiList[0].ShapeText, "H-400*200*8*13-SN490B");
    // Of "H-400*200*8*13-SN490B" the first two parts, "H" and "400*200*8*13", give the sizes.
    ExpectShape(t.BuzaiList[0].Shape, {0, {200, 400, 8, 13, 0, 0}}, "G400");
    ExpectShape(t.BuzaiList[1].Shape, {1, {250, 500, 9, 16, 0, 0}}, "GX1");
    EXPECT_EQ(t.BuzaiList[6].ShapeText, "PE-165.2*7.1");
    ExpectShape(t.BuzaiList[6].Shape, {4, {0, 0, 0, 0, 7.1f, 165.2f}}, "BUP1");
    ExpectShape(t.BuzaiList[8].Shape, {4, {0, 0, 0, 0, 6.6f, 139.8f}}, "J1");

    Kozai_Shape product;
    Danmen_ShapeCatalog(t, "UB1", product);
    ExpectShape(product, {4, {0, 0, 0, 0, 8.2f, 216.3f}}, "UB1");
    Kozai_Shape first;
    // This name stands in the list twice, and the lookup must settle on the entry with depth 250.
    Danmen_ShapeCatalog(t, "#NJ-K2", first);
    EXPECT_FLOAT_EQ(first.Size2, 250);
    Kozai_Shape missing;
    // An unknown product gives a pipe of diameter 10 and wall 5, a different fallback from that of
    // Danmen_ShapeOrName.
    Danmen_ShapeCatalog(t, "NOPE", missing);
    ExpectShape(missing, {4, {0, 0, 0, 0, 5, 10}}, "missing");
}

TEST(Catalogues, MissingFilesShowOneOpenErrorEachAndEmptyFolderReadsNothing) {
    ImportTables t;
    t.BuzaiList.push_back({"OLD", "H-1-1", {}});
    plenova::testing::FakeUi ui;
    BuzaiList_Read(t, &ui, "/nonexistent/lists");
    // The old entry is gone although no file could be opened, so the list is emptied whether or
    // not reading succeeds.
    EXPECT_TRUE(t.BuzaiList.empty());
    // Stops the test on a wrong count, because entries 0 and 5 are read next. Their titles also
    // pin the order in which the files are opened.
    ASSERT_EQ(ui.log.size(), 6u);
    EXPECT_EQ(ui.log[0].title, "File Open Error (/nonexistent/lists/GME1.LST)");
    EXPECT_EQ(ui.log[5].title, "File Open Error (/nonexistent/lists/JFEBrace.Lst)");

    plenova::testing::FakeUi quiet;
    t.BuzaiList.push_back({"OLD", "H-1-1", {}});
    // An empty folder name still clears the list, but unlike a wrong folder it shows no message.
    BuzaiList_Read(t, &quiet, "");
    EXPECT_TRUE(t.BuzaiList.empty());
    EXPECT_TRUE(quiet.log.empty());
}

}  // namespace

namespace {

TEST(Catalogues, ShippedCataloguesReadWhole) {
    ImportTables t;
    plenova::testing::FakeUi ui;
    BuzaiList_Read(t, &ui, PLENOVA_TEST_DATA_DIR "/../../../../data/Ferroxa/LISTS");
    EXPECT_TRUE(ui.log.empty());
    // One term for each of the six catalogues, 34 entries in all, so an entry added to or dropped
    // from the shipped data must be matched here.
    EXPECT_EQ(t.BuzaiList.size(), 10u + 8 + 4 + 4 + 4 + 4);
    Kozai_Shape s;
    Danmen_ShapeCatalog(t, "#NJ-N400", s);
    EXPECT_EQ(s.Katachi, 1);
    EXPECT_FLOAT_EQ(s.Size2, 400);
    Kozai_Shape brace;
    Danmen_ShapeCatalog(t, "UB-300", brace);
    EXPECT_FLOAT_EQ(brace.Size6, 216.3f);
}

}  // namespace
