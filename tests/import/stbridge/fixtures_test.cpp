// The public ST-Bridge samples import with the grid, stories and members they hold.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "import/members/member_file.h"
#include "import/stbridge/stb_convert.h"
#include "support/fake_ui.h"

using namespace plenova::import::stbridge;
namespace members = plenova::import::members;

namespace {

// The path is joined from PLENOVA_FIXTURES_DIR, a macro the build must define as a string, and the
// stb folder below it.
std::string Fixture(const char* name) {
    return std::string(PLENOVA_FIXTURES_DIR) + "/stb/" + name;
}

// Figures to expect from one sample. The six kind counts must add up to members, as in the first
// case: 30 + 44 + 41 + 24 + 18 + 20 = 177. A member imported under some other kind therefore
// upsets one of the checks.
struct SampleCase {
    const char* file;
    int stories;
    int xAxes, yAxes;
    int members;  // every column, girder, beam, slab, wall and brace element of the file
    int columns, girders, beams, slabs, walls, braces;
};

class Samples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(Samples, ImportTheirGridStoriesAndMembers) {
    const SampleCase& c = GetParam();
    plenova::testing::FakeUi ui;
    StbSession s;
    // -1 is success and 0 a refusal. ASSERT ends the case on a refusal, so the checks below don't
    // run on empty tables.
    ASSERT_EQ(Stb_Convert(s, {&ui, "Plenova"}, Fixture(c.file)), -1);
    // The streamed front() is evaluated only when the expectation fails, that is when a message
    // exists, so it isn't called on an empty list.
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_EQ(members::TableCount(s.out.MemStories), c.stories);
    // Each story holds its own copy of the grid: the first sample has 2 stories and 10 + 7 axes,
    // so 2 * 17 = 34 lines.
    EXPECT_EQ(members::TableCount(s.out.MemGridLines), c.stories * (c.xAxes + c.yAxes));
    EXPECT_EQ(members::TableCount(s.out.MemMembers), c.members);
    // Indexed by the kind number Syu, so there is room for kinds 0 to 13; a kind numbered 14 or
    // above needs a larger array.
    int count[14] = {};
    for (int32_t k = 1; k <= members::TableCount(s.out.MemMembers); ++k) {
        const members::Mem_Buzai& m = s.out.MemMembers(k);
        ++count[m.Syu];
        // Section numbers are positions in section tables that count from 1, so a number below 1
        // points at no section.
        EXPECT_GT(m.DanmenNo, 0) << m.Name;
        // Kai1 and Kai2 are the lowest and highest story of the member, counted from 1: a column
        // between the first two stories has 1 and 2, a girder the same number twice.
        EXPECT_GE(m.Kai1, 1);
        EXPECT_LE(m.Kai2, c.stories);
    }
    EXPECT_EQ(count[members::KindColumn], c.columns);
    EXPECT_EQ(count[members::KindGirder], c.girders);
    EXPECT_EQ(count[members::KindBeam], c.beams);
    EXPECT_EQ(count[members::KindSlab], c.slabs);
    EXPECT_EQ(count[members::KindWall], c.walls);
    EXPECT_EQ(count[members::KindBrace], c.braces);
    // Grid lines of each story come sorted, X axes before Y axes.
    for (int32_t k = 2; k <= c.xAxes; ++k)
        EXPECT_LE(s.out.MemGridLines(k - 1).X[0], s.out.MemGridLines(k).X[0]);
    // Stories ascend.
    for (int32_t k = 2; k <= c.stories; ++k)
        EXPECT_LT(s.out.MemStories(k - 1).Takasa, s.out.MemStories(k).Takasa);
}

INSTANTIATE_TEST_SUITE_P(Stb, Samples,
                         ::testing::Values(SampleCase{"s-braces-walls-v1.3.stb", 2, 10, 7, 177, 30,
                                                      44, 41, 24, 18, 20},
                                           SampleCase{"rc-declared-shiftjis-v1.3.stb", 4, 5, 5, 275,
                                                      57, 107, 29, 64, 18, 0}));

// The conversion stops because it finds no X axis, and the single message says that their number
// is 0. Nothing of the refused file may stay in the session: no members, no grid lines and no file
// name.
TEST(Samples, Version2FileIsRefusedWithTheMissingAxesMessage) {
    plenova::testing::FakeUi ui;
    StbSession s;
    EXPECT_EQ(Stb_Convert(s, {&ui, "Plenova"}, Fixture("rc-footings-v2.0.1.stb")), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "不十分なデータです。(X通数が0)");
    EXPECT_EQ(ui.log[0].title, "ST_BRIDGEデータ読込");
    EXPECT_EQ(members::TableCount(s.out.MemMembers), 0);
    EXPECT_EQ(members::TableCount(s.out.MemGridLines), 0);
    EXPECT_TRUE(s.StbFileName.empty());
}

}  // namespace

namespace {

// A generated building of every member kind the samples lack in numbers, written with the
// spellings files use: exponents, signs, blanks around values, empty values, True/False.
std::string GeneratedBuilding() {
    // 5 x 5 nodes on 4 levels. Members hang on the upper 3 levels only: 3 * 25 = 75 columns, 3 *
    // 20 = 60 girders, 3 * 4 = 12 beams and 3 * 4 = 12 slabs, the 159 members that
    // MemberFilesStayByteForByte expects.
    constexpr int kN = 5, kStories = 4;
    // Node ids run from 1 to 100 without gaps; level 1, i 2, j 3 gives 1 + 25 + 10 + 3 = 39.
    auto id = [](int s, int i, int j) { return std::to_string(1 + s * kN * kN + i * kN + j); };
    std::string x = "<?xml version=\"1.0\"?><ST_BRIDGE version=\"1.4.00\"><StbModel><StbNodes>";
    // The heights are written as 0e2, 35e2, 70e2 and 105e2, which equal the story heights 0, 3500,
    // 7000 and 10500 written below.
    for (int s = 0; s < kStories; ++s)
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN; ++j)
                x += "<StbNode id=\"" + id(s, i, j) + "\" x=\"" + std::to_string(i * 6000) +
                     ".0\" y=\" " + std::to_string(j * 5500) + "\" z=\"" + std::to_string(s * 35) +
                     "e2\" kind=\"ON_GIRDER\"/>";
    // One axis in each direction is enough here: a model without X or Y axes is refused before any
    // member is converted.
    x += "</StbNodes><StbAxes><StbX_Axis id=\"1\" name=\"X1\" distance=\"0\"/>"
         "<StbY_Axis id=\"2\" name=\"Y1\" distance=\"0\"/></StbAxes><StbStories>";
    for (int s = 0; s < kStories; ++s)
        x += "<StbStory id=\"" + std::to_string(s + 1) + "\" name=\"" + std::to_string(s + 1) +
             "F\" height=\"" + std::to_string(s * 3500) + "\" kind=\"GENERAL\"/>";
    x += "</StbStories><StbMembers><StbColumns>";
    // Incremented before each use, so member ids start at 1001, run on through all four kinds and
    // stay clear of the node ids, which end at 100.
    int mid = 1000;
    for (int s = 1; s < kStories; ++s)
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN; ++j)
                x += "<StbColumn id=\"" + std::to_string(++mid) +
                     "\" name=\"C1\" idNode_bottom=\"" + id(s - 1, i, j) + "\" idNode_top=\"" +
                     id(s, i, j) + "\" rotate=\"" + std::to_string(j * 15) +
                     "\" id_section=\"1\" kind_structure=\"RC\" offset_X=\"" +
                     std::to_string(i * 10 - 20) + "\" offset_Y=\"\" offset_top_Y=\"-1.5E1\"/>";
    x += "</StbColumns><StbGirders>";
    // With i = 0 the level is written "-0", so a signed zero is read as well.
    for (int s = 1; s < kStories; ++s)
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j + 1 < kN; ++j)
                x += "<StbGirder id=\"" + std::to_string(++mid) + "\" name=\"G1\" idNode_start=\"" +
                     id(s, i, j) + "\" idNode_end=\"" + id(s, i, j + 1) +
                     "\" id_section=\"2\" kind_structure=\"RC\" isFoundation=\"" +
                     (j == 0 ? "True" : "false") + "\" offset=\"" + std::to_string(j * 25) +
                     "\" level=\"-" + std::to_string(i * 10) + "\" offset_start_Z=\" 5 \"/>";
    x += "</StbGirders><StbBeams>";
    for (int s = 1; s < kStories; ++s)
        for (int i = 0; i + 1 < kN; ++i)
            x += "<StbBeam id=\"" + std::to_string(++mid) + "\" name=\"B1\" idNode_start=\"" +
                 id(s, i, 2) + "\" idNode_end=\"" + id(s, i + 1, 2) +
                 "\" id_section=\"3\" kind_structure=\"S\" offset_end_X=\"+12\"/>";
    x += "</StbBeams><StbSlabs>";
    // The corners go round the bay in order, not row by row. One StbSlabOffset is given for four
    // nodes, and its offset_X is i followed by 0: "00", "10", "20", "30".
    for (int s = 1; s < kStories; ++s)
        for (int i = 0; i + 1 < kN; ++i)
            x += "<StbSlab id=\"" + std::to_string(++mid) +
                 "\" name=\"S1\" id_section=\"4\" kind_structure=\"RC\" level=\"-" +
                 std::to_string(i * 5) + "\"><StbNodeid_List><StbNodeid id=\"" + id(s, i, 0) +
                 "\"/><StbNodeid id=\"" + id(s, i + 1, 0) + "\"/><StbNodeid id=\"" +
                 id(s, i + 1, 1) + "\"/><StbNodeid id=\"" + id(s, i, 1) +
                 "\"/></StbNodeid_List><StbSlabOffset_List><StbSlabOffset offset_X=\"" +
                 std::to_string(i) + "0\" offset_Y=\"-7\"/></StbSlabOffset_List></StbSlab>";
    // The ids 1 to 4 are the id_section values used by the members above. The steel beam finds its
    // dimensions by name, so its shape must match the StbSecRoll-H name exactly.
    x += "</StbSlabs></StbMembers><StbSections>"
         "<StbSecColumn_RC id=\"1\" name=\"C1\" floor=\"2F\"><StbSecFigure><StbSecRect "
         "DX=\"800\" DY=\"7.5e2\"/></StbSecFigure></StbSecColumn_RC>"
         "<StbSecBeam_RC id=\"2\" name=\"G1\" floor=\"2F\"><StbSecFigure><StbSecStraight "
         "width=\"400\" depth=\"800\"/></StbSecFigure></StbSecBeam_RC>"
         "<StbSecBeam_S id=\"3\" name=\"B1\"><StbSecSteelBeam pos=\"ALL\" "
         "shape=\"H-400x200x8x13\"/></StbSecBeam_S>"
         "<StbSecSlab_RC id=\"4\" name=\"S1\"><StbSecFigure><StbSecStraight "
         "depth=\"150\"/></StbSecFigure></StbSecSlab_RC>"
         "<StbSecSteel><StbSecRoll-H name=\"H-400x200x8x13\" A=\"400\" B=\"200\" t1=\"8\" "
         "t2=\"13\" r=\"16\"/></StbSecSteel></StbSections></StbModel></ST_BRIDGE>";
    return x;
}

// FNV-1a of a member file's bytes.
uint64_t Digest(const std::vector<uint8_t>& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    // The XOR comes before the multiplication, and the product wraps modulo 2^64; both are part of
    // FNV-1a, and changing either changes the pinned digests.
    for (const uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

// The member files of the samples and of a generated building, pinned byte for byte: a change
// in how values are read or members converted shows here even where no count changes.
TEST(Samples, MemberFilesStayByteForByte) {
    struct Case {
        std::string name;
        std::string bytes;
        std::size_t members;
        uint64_t digest;
    };
    // Binary mode keeps the bytes as stored. A file that can't be opened gives an empty string,
    // which the first ASSERT in the loop reports by name.
    auto file = [](const char* name) {
        std::ifstream in(Fixture(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const Case cases[] = {
        {"braced steel sample", file("s-braces-walls-v1.3.stb"), 177, 0x72f94b2c2d244951ull},
        {"RC sample", file("rc-declared-shiftjis-v1.3.stb"), 275, 0xd38dfcce05a6243full},
        {"generated building", GeneratedBuilding(), 159, 0x19ddc732f2fb418aull},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        StbSession s;
        ASSERT_EQ(Stb_ConvertBytes(s, {}, c.bytes), -1) << c.name;
        std::vector<uint8_t> out;
        ASSERT_TRUE(members::Mem_EncodeFile(s.out, members::MemFileLayout::WithParapets, out));
        EXPECT_EQ(static_cast<std::size_t>(members::TableCount(s.out.MemMembers)), c.members)
            << c.name;
        // The digest depends on the layout passed to Mem_EncodeFile too. After an intended change
        // of output, the failure prints the new value to pin; the count above tells lost members
        // from altered values.
        EXPECT_EQ(Digest(out), c.digest) << c.name;
    }
}

}  // namespace
