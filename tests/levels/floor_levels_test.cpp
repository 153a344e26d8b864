#include "levels/floor_levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_list.h"
#include "support/fake_ui.h"

namespace plenova::levels {
namespace {

using L = std::vector<GeneratedLevel>;
using plenova::testing::FakeUi;

std::vector<std::string> Column(const GridModel& g, int c) {
    std::vector<std::string> out;
    for (int r = 1; r < g.rows(); ++r) out.push_back(g.textMatrix(r, c));
    return out;
}

TEST(FloorLevelsTest, GenerationTable) {
    struct Case {
        FloorCounts counts;
        L expected;
    };
    L defaults = {{"B1F", -3500}};
    for (int m = 1; m <= 10; ++m) defaults.push_back({std::to_string(m) + "F", 3500.0 * (m - 1)});
    defaults.push_back({"RF", 35000});
    defaults.push_back({"PHRF", 38500});
    const Case cases[] = {
        {FloorDialogStart({}), defaults},
        {{0, 3, 0, 0, 3000, 0}, {{"1F", 0}, {"2F", 3000}, {"3F", 6000}, {"RF", 9000}}},
        {{2, 1, 3, 4000, 3500, 3000},
         {{"B2F", -8000},
          {"B1F", -4000},
          {"1F", 0},
          {"RF", 3500},
          {"PH2F", 6500},
          {"PH3F", 9500},
          {"PHRF", 12500}}},
        // Heights beyond 16 bits are carried whole.
        {{0, 2, 0, 0, 99999, 0}, {{"1F", 0}, {"2F", 99999}, {"RF", 199998}}},
        {{0, 0, 0, 0, 0, 0}, {{"RF", 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(GenerateFloorLevels(c.counts), c.expected);

    EXPECT_EQ(FloorDialogStart({}), (FloorCounts{1, 10, 1, 3500, 3500, 3500}));
    const FloorCounts kept{0, 3, 0, 0, 3000, 0};
    EXPECT_EQ(FloorDialogStart(kept), kept);
    // Typed values are clamped silently.
    EXPECT_EQ(ClampFloorField(0, "45"), 30);
    EXPECT_EQ(ClampFloorField(1, "-3"), 0);
    EXPECT_EQ(ClampFloorField(3, "123456"), 99999);
    EXPECT_EQ(ClampFloorField(4, "3500.6"), 3501);
    EXPECT_EQ(ClampFloorField(2, "abc"), 0);
}

struct FloorGridTest : ::testing::Test {
    GridModel grid;
    FakeUi ui;
    FloorGridTest() {
        LoadFloorHeightGrid(grid, {{"1F", 0}, {"2F", 3500}, {"3F", 7000}, {"RF", 10500}});
    }
    void edit(int r, int c, const std::string& text) {
        grid.select(r, c, r, c);
        ASSERT_TRUE(grid.startEdit(r, c));
        grid.setTextMatrix(r, c, text);
        FloorCellEdited(grid, r, c, ui);
    }
};

TEST_F(FloorGridTest, LoadsHighestFirstWithFloorHeightsAndLabels) {
    EXPECT_EQ(Column(grid, kFloorColName), (std::vector<std::string>{"RF", "3F", "2F", "1F"}));
    EXPECT_EQ(Column(grid, kFloorColHeight),
              (std::vector<std::string>{"0", "3500", "3500", "3500"}));
    EXPECT_EQ(grid.cellBackColor(1, kFloorColHeight), kGrey);
    EXPECT_EQ(grid.cellBackColor(2, kFloorColLevel), kLevelColumnColor);
    EXPECT_EQ(grid.textMatrix(4, kFloorColSide), "地\r上\r階");
    EXPECT_FALSE(FloorCellEditable(grid, 1, kFloorColName));
    EXPECT_TRUE(FloorCellEditable(grid, 2, kFloorColHeight));
    EXPECT_FALSE(FloorCellEditable(grid, 2, kFloorColLevel));

    LoadFloorHeightGrid(grid, {{"B1F", -3500}, {"1F", 0}});
    EXPECT_EQ(grid.textMatrix(2, kFloorColSide), "地\r下\r階");
}

TEST_F(FloorGridTest, FloorHeightEditsRecomputeTheLevelsAbove) {
    edit(3, kFloorColHeight, "4000");  // 2F's floor height: 3F and RF rise by 500
    EXPECT_EQ(Column(grid, kFloorColLevel),
              (std::vector<std::string>{"11000", "7500", "3500", "0"}));
    edit(4, kFloorColHeight, "-4000");  // the sign is dropped
    EXPECT_EQ(grid.textMatrix(4, kFloorColHeight), "4000");
    EXPECT_EQ(grid.textMatrix(4, kFloorColLevel), "0");  // the lowest level stays
    EXPECT_EQ(grid.textMatrix(3, kFloorColLevel), "4000");
    edit(2, kFloorColHeight, "1000000");
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"0～999999の間の値を入力してください。"});
    EXPECT_EQ(grid.textMatrix(2, kFloorColHeight), "3500");
}

TEST_F(FloorGridTest, ABaseLevelShiftsEveryLevelKeepingFloorHeights) {
    ui.textAnswers = {"99999999", "1000"};  // out of range first: asked again
    ASSERT_TRUE(AskBaseLevel(grid, 4, ui));
    EXPECT_EQ(Column(grid, kFloorColLevel),
              (std::vector<std::string>{"11500", "8000", "4500", "1000"}));
    EXPECT_EQ(ui.messages(),
              std::vector<std::string>{"-9999999 ～9999999の範囲で入力してださい。"});
    // A plain box: no icon is given for it.
    EXPECT_EQ(ui.messageIcons, std::vector<platform::MsgIcon>{platform::MsgIcon::None});
    ASSERT_EQ(ui.log[0].kind, "input");
    EXPECT_EQ(ui.log[0].title, "基準レベルの入力");
    EXPECT_EQ(
        ui.log[0].text,
        "基準レベルを入力して下さい。\rNo.4「1F」のレベルを基準として、全レベルを再計算します。");
    // A base in the middle: rows below go down, rows above go up.
    ui.textAnswers = {"0"};
    ASSERT_TRUE(AskBaseLevel(grid, 2, ui));
    EXPECT_EQ(Column(grid, kFloorColLevel),
              (std::vector<std::string>{"3500", "0", "-3500", "-7000"}));
    ui.textAnswers = {std::nullopt};
    EXPECT_FALSE(AskBaseLevel(grid, 2, ui));

    EXPECT_EQ(FloorLevelsToWrite(grid), (L{{"1F", -7000}, {"2F", -3500}, {"3F", 0}, {"RF", 3500}}));
}

TEST(FloorAppendTest, GeneratedLevelsGoBelowTheExistingRows) {
    FakeUi ui;
    GridModel levels;
    document::PageData page;
    LoadLevelGrid(levels, page);
    AppendLevelsToLevelGrid(levels, {{"1F", 0}, {"2F", 3000}}, ui);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(levels.textMatrix(1, kColName), "2F");
    EXPECT_EQ(levels.textMatrix(2, kColHeight), "0");

    // Three more than the spare rows left: the grid grows.
    levels.setRows(5);
    AppendLevelsToLevelGrid(levels, {{"B1F", -3000}, {"B2F", -6000}, {"X", 1}}, ui);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{
                                 "作成されたレベルリストは、既存リストの後ろに追加されます。"});
    EXPECT_EQ(levels.rows(), 8);
    EXPECT_EQ(levels.textMatrix(3, kColName), "X");
    EXPECT_EQ(levels.textMatrix(5, kColName), "B1F");
    EXPECT_EQ(levels.textMatrix(5, kColNo), "5");
}

}  // namespace
}  // namespace plenova::levels
