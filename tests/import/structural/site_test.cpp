// The whole reading of a hand-written input folder (main input, column-angle file, pile file)
// with slabs, cantilever and corner slabs, footings and piles, against a readable list of the
// members it must make.

#include <gtest/gtest.h>

#include <fstream>

#include "import/structural/driver.h"
#include "input_fixture.h"
#include "support/fake_ui.h"

using namespace plenova::import::structural;
namespace members = plenova::import::members;

namespace {

// Writes a member in the form used by expected_members.txt. Bunrui counts from 1, so its text is
// at Bunrui - 1, and a number outside the list adds no tag. Openings appear only when there are
// some.
std::string Line(const ImportTables& t, const members::Mem_Buzai& m) {
    std::string s = std::to_string(m.Syu) + " " + std::to_string(m.Kai1) + "-" +
                    std::to_string(m.Kai2) + " " + m.Name + " " +
                    plenova::import::structural::testing::Points(m);
    if (m.Bunrui >= 1 && m.Bunrui <= static_cast<int>(t.ImpBunrui.size()))
        s += " [" + t.ImpBunrui[m.Bunrui - 1] + "]";
    if (m.KaikoNum > 0) s += " openings " + std::to_string(m.KaikoNum);
    return s;
}

TEST(SiteInput, ReadsIntoTheExpectedMembers) {
    const std::string folder = PLENOVA_TEST_DATA_DIR "/site";
    StructuralImport imp;
    imp.ColAngleInpFile = folder + "/tv5.inp";
    imp.Hw5InpFile = folder + "/HW5.inp";
    plenova::testing::FakeUi ui;
    // -1 is the result expected of a complete reading. The two extra file paths must be set before
    // this call.
    ASSERT_EQ(Zenbo_ReadInp(imp, &ui, folder + "/ferroxa.inp"), -1);
    EXPECT_TRUE(ui.log.empty());
    std::vector<std::string> got;
    for (const auto& m : imp.tables.ImpBuzai) got.push_back(Line(imp.tables, m));
    std::vector<std::string> expected;
    std::ifstream in(folder + "/expected_members.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') expected.push_back(line);
    // A file that cannot be opened yields no lines, which would otherwise leave nothing to
    // compare.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(got.size(), expected.size());
    // Compares the common length only; the count check above reports surplus or lacking members.
    for (std::size_t i = 0; i < got.size() && i < expected.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "member " << i + 1;
    // Prints the whole list once, ready to be compared with the expected file.
    if (::testing::Test::HasFailure())
        for (const std::string& line : got) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace
