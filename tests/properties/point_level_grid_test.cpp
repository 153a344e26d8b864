/*
 * Covers the text side of the point level grid: copying cells out, reading typed numbers, and
 * converting between grid rows and the level pairs of a polyline. A polyline gives two rows per
 * point, first pair then second, so rows[2] and rows[3] belong to point 2.
 */
#include "properties/point_level_grid.h"

#include <gtest/gtest.h>

#include "property_fixture.h"

namespace plenova::properties {
namespace {

using document::ZukeiData;
using testing::PropertyTest;

TEST(PointLevelGridText, CopiedCellsEndRowsWithACarriageReturn) {
    // Tabs part the cells, and no return follows the last row.
    EXPECT_EQ(GridText({{"2FL(3500)", "10"}, {"G.L.", "-5.50"}}), "2FL(3500)\t10\rG.L.\t-5.50");
}

// Leading blanks and trailing text are skipped, and a cell without a number gives nullopt rather
// than 0.
TEST(PointLevelGridText, CellNumbersReadFullWidthDigits) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"１２３", 123},
                 {"－４５．５", -45.5},
                 {" 7mm", 7},
                 {"abc", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(CellNumber(c.text), c.value) << c.text;
    EXPECT_EQ(CellNumberText(12), "12");
    EXPECT_EQ(CellNumberText(-0.5), "-0.50");
}

TEST_F(PropertyTest, PointLevelRowsRoundTripAndUnknownLevelsKeepTheirIndex) {
    addPolyline({0, 100, 200});
    ZukeiData z = figureAt(1);
    z.TopKai(3) = 2;  // the free end of the last point on 2FL
    std::vector<PointLevelRow> rows = PointLevelRows(page(), z);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (PointLevelRow{"G.L.", "0"}));
    EXPECT_EQ(rows[5], (PointLevelRow{"2FL(3500)", "200"}));
    rows[2] = {"1F(0)", "150.25"};
    // An unknown level name does not stop the row: its offset -20 is still written.
    rows[3] = {"no such level", "-20"};
    WritePointLevels(page(), rows, false, z);
    EXPECT_EQ(z.Kai(2), 1);
    EXPECT_FLOAT_EQ(z.Lvl(2), 150.25f);
    EXPECT_EQ(z.TopKai(2), 0);  // kept
    EXPECT_FLOAT_EQ(z.TopLvl(2), -20);
    // Level 2 at 3500 plus the offset 200.
    EXPECT_FLOAT_EQ(z.TopTakasa(3), 3700);
    // In the elevation mode the heights are the offsets alone.
    WritePointLevels(page(), rows, true, z);
    EXPECT_FLOAT_EQ(z.TopTakasa(3), 200);
}

}  // namespace
}  // namespace plenova::properties
