// The public ST-Bridge samples import with the grid, stories and members they hold.

#include <gtest/gtest.h>

#include <string>

#include "import/stbridge/stb_convert.h"
#include "support/fake_ui.h"

using namespace plenova::import::stbridge;
namespace members = plenova::import::members;

namespace {

std::string Fixture(const char* name) {
    return std::string(PLENOVA_FIXTURES_DIR) + "/stb/" + name;
}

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
    ASSERT_EQ(Stb_Convert(s, {&ui, "Plenova"}, Fixture(c.file)), -1);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_EQ(members::TableCount(s.out.MemStories), c.stories);
    EXPECT_EQ(members::TableCount(s.out.MemGridLines), c.stories * (c.xAxes + c.yAxes));
    EXPECT_EQ(members::TableCount(s.out.MemMembers), c.members);
    int count[14] = {};
    for (int32_t k = 1; k <= members::TableCount(s.out.MemMembers); ++k) {
        const members::Mem_Buzai& m = s.out.MemMembers(k);
        ++count[m.Syu];
        EXPECT_GT(m.DanmenNo, 0) << m.Name;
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
