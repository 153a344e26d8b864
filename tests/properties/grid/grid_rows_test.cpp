// The rows of the object property grid: what each kind of object shows in each column, which
// columns it makes visible, and the level lists of the drop-downs and the level filter.

#include <charconv>
#include <functional>
#include <map>

#include "grid_fixture.h"
#include "platform/recording_canvas.h"

namespace plenova::properties::grid::testing {
namespace {

// Checks what the grid shows before anything is edited. Each case of the table builds one object
// and names the expected text of some columns; the parameterised test opens a grid over the page
// and compares just those columns, so a column a case leaves out is not checked. The single tests
// after it cover cell pictures, visible columns, level lists and the reading of rows into a reused
// record. The last two test the number text by itself, without a page or a grid.
struct KindCase {
    const char* what;
    // Returns the object's draw-order position, which is what the fixture's row and cell lookups
    // take, not a row index.
    std::function<int16_t(GridTest&)> build;
    // column -> expected text; "-" means a grey cell that does not apply.
    std::map<int, std::string> cells;
};

class RowCells : public GridTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(RowCells, ShowsEachColumnOfTheKind) {
    const KindCase& k = GetParam();
    const int16_t d = k.build(*this);
    openAll();
    // The cell lookup below indexes the rows with this value; for an object that is not listed, -1
    // would make it throw instead of failing with a message.
    ASSERT_GE(rowOf(d), 0);
    for (const auto& [col, text] : k.cells) {
        const CellView& v = cell(d, col);
        // A dash stands for two demands, the grey state and the text, so a live cell that happened
        // to hold a dash would fail.
        if (text == "-") {
            EXPECT_TRUE(v.grey) << k.what << " column " << col;
            EXPECT_EQ(v.text, "-") << k.what << " column " << col;
        } else {
            EXPECT_FALSE(v.grey) << k.what << " column " << col;
            EXPECT_EQ(v.text, text) << k.what << " column " << col;
        }
    }
}

// Texts are compared exactly, so the leading and trailing spaces in the width column are part of
// what is expected. An object without a name of its own shows its kind word in the name column.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RowCells,
    ::testing::Values(
        KindCase{"box",
                 [](GridTest& t) { return t.addBox(0, 0, 3000, 2000, 0, 1, 50, 2, 100); },
                 {{ColName, "直方体"},
                  {ColKisyu, "-"},
                  {ColText, "-"},
                  {ColFont, "-"},
                  {ColWidth, " 極細"},
                  {ColSize1, "3000"},
                  {ColSize2, "2000"},
                  {ColShape, "□"},
                  {ColKai1, "1"},
                  {ColLvl1, "50"},
                  {ColKai2, "2"},
                  {ColLvl2, "100"},
                  {ColOther, "-"},
                  {ColLayer, "0"}}},
        KindCase{"cylinder",
                 [](GridTest& t) { return t.addCylinder(1500, 800); },
                 {{ColName, "円柱"}, {ColSize1, "1500"}, {ColSize2, "800"}, {ColShape, "○"}}},
        KindCase{"sloped box",
                 [](GridTest& t) { return t.addSlopedBox(); },
                 {{ColShape, "-"},
                  {ColKai1, "-"},
                  {ColLvl1, "-"},
                  {ColKai2, "-"},
                  {ColLvl2, "-"},
                  {ColOther, "勾配"}}},
        KindCase{"text",
                 [](GridTest& t) { return t.addText("看板A"); },
                 {{ColText, "看板A"},
                  {ColColor, "-"},
                  {ColWidth, "-"},
                  {ColKai1, "1"},
                  {ColLvl1, "500"},
                  {ColKai2, "-"},
                  {ColOther, "3D表示"}}},
        KindCase{"line with a square section",
                 [](GridTest& t) {
                     // Only the 300 of the expected 300×200 is set here; the 200 is what addLine
                     // gives, as the H-section case with its untouched 100×200 shows.
                     const int16_t d = t.addLine(0, 0, 5000, 0);
                     t.figureAt(d).LineWidth = 300;
                     return d;
                 },
                 {{ColName, "線分"}, {ColWidth, " 300×200 □  "}, {ColSize1, "5000"}}},
        KindCase{"H-section line",
                 [](GridTest& t) { return t.addLine(0, 0, 0, 2500, 30); },
                 {{ColWidth, " 100×200 Ｈ  "}, {ColSize1, "2500"}}},
        KindCase{"pen",
                 [](GridTest& t) { return t.addPen(); },
                 {{ColName, "ペン"}, {ColWidth, "5"}, {ColKai1, "-"}, {ColShape, "-"}}},
        KindCase{
            "polyline",
            [](GridTest& t) {
                // Shape 20 is the round section, shown with one width and a circle. Each point has
                // a height of its own, and the level column, which holds a single level, is grey.
                return t.addPolyline({0, 100, 200}, 20);
            },
            {{ColName, "折れ線"}, {ColWidth, " 300 ○  "}, {ColKai1, "-"}, {ColOther, "折れ線"}}},
        KindCase{"gate",
                 [](GridTest& t) {
                     // The 250 is the offset above the level and comes back in the offset column.
                     // The name is set on the gate's own record, reached through the object list,
                     // and takes the place of the kind word.
                     const int16_t d = t.addGate(250);
                     t.page().Gt(t.page().ObjList(d).No).Name = "正門";
                     return d;
                 },
                 {{ColName, "正門"}, {ColLvl1, "250"}, {ColKai2, "-"}, {ColOther, "5,000"}}},
        KindCase{"enclosure",
                 [](GridTest& t) { return t.addEnclosure(0, 3000); },
                 {{ColName, "仮囲い"}, {ColOther, "3,000"}, {ColWidth, "-"}}},
        KindCase{"scaffold",
                 [](GridTest& t) {
                     // A scaffold shows a fixed word in the last column, where a gate and an
                     // enclosure show a height.
                     return t.addScaffold(0, 0, {0, 1700, 3400});
                 },
                 {{ColName, "足場"}, {ColOther, "足場立面"}, {ColKisyu, "-"}}},
        KindCase{"tower crane outside the catalogue",
                 [](GridTest& t) { return t.addMachine(1); },
                 {{ColName, "ﾀﾜｰ"}, {ColKisyu, ""}, {ColKai2, "0"}, {ColLvl2, "30000"}}},
        KindCase{"billboard",
                 [](GridTest& t) { return t.addBillboard(3000, 1, 0, 2000); },
                 {{ColName, "ビルボード"}, {ColWidth, "-"}, {ColKai2, "-"}, {ColOther, "2,000"}}}));

TEST_F(GridTest, TextRowShowsItsWordGreyAndItsTextInItsOwnFont) {
    const int16_t d = addText("注意", 0xFFFFFF);
    openAll();
    EXPECT_EQ(cell(d, ColName).text, "文字");
    EXPECT_TRUE(cell(d, ColName).grey);
    EXPECT_TRUE(cell(d, ColText).ownFont);
    EXPECT_EQ(grid->read(rowOf(d)).FontName, "ＭＳ 明朝");
    // The record keeps the true white; only the sample drawn below replaces it.
    EXPECT_EQ(grid->read(rowOf(d)).FontCr, 0xFFFFFF);
    EXPECT_EQ(cell(d, ColFont).picture, CellView::Picture::FontSample);

    // A white font colour shows light grey in the sample.
    platform::RecordingCanvas canvas(400, 200);
    const RowProp p = grid->read(rowOf(d));
    DrawCellPicture(canvas, p, ColFont, 400, 200);
    // The colour packs red, green and blue in steps of 256, here 200 in each: 200 + 51200 +
    // 13107200 = 13158600.
    EXPECT_EQ(canvas.foreColor(), 200 + 256 * 200 + 65536 * 200);
}

TEST_F(GridTest, ColumnsAreShownOnlyWhenAnObjectNeedsThem) {
    addBox(0, 0, 1000, 1000);
    openAll();
    const ColumnFlags& shown = grid->shownColumns();
    EXPECT_TRUE(shown[ColSize1]);
    EXPECT_TRUE(shown[ColKai2]);
    EXPECT_FALSE(shown[ColKisyu]);
    EXPECT_FALSE(shown[ColText]);
    EXPECT_FALSE(shown[ColOther]);
    EXPECT_FALSE(shown[ColLayer]);

    // A gate listed for a search that rejects it still makes its columns visible.
    page().Gt.erase();
    const int16_t gate = addGate();
    // This flag together with the two view switches below makes the search reject the gate.
    page().Gt(page().ObjList(gate).No).ShowFlg = 0;
    grid->search.view = true;
    grid->search.viewOn = true;
    grid->fill();
    EXPECT_EQ(rowOf(gate), -1);
    EXPECT_TRUE(grid->shownColumns()[ColLvl1]);
}

TEST_F(GridTest, ElevationModeKeepsTheLevelListsHiddenAndShowsTheDisplayLevel) {
    addBox(0, 0, 1000, 1000);
    // In the ordinary mode a box shows its second level column and hides the layer, as the test
    // above expects. Here the same kind of object gives the opposite, so the mode alone makes the
    // difference.
    ws.RitsumenMode = -1;
    openAll();
    EXPECT_FALSE(grid->shownColumns()[ColKai1]);
    EXPECT_FALSE(grid->shownColumns()[ColKai2]);
    EXPECT_TRUE(grid->shownColumns()[ColLvl1]);
    EXPECT_TRUE(grid->shownColumns()[ColLayer]);
}

TEST_F(GridTest, LevelListsPutGroundLevelAtItsHeight) {
    // Each entry is a level number, a semicolon and the text to show, from the highest number
    // down. "1F" lies at 0 like the ground, and G.L. comes after it.
    EXPECT_EQ(LevelItemList(page()), "#3;3F(7000)|#2;2FL(3500)|#1;1F(0)|#0;G.L.");
    const std::vector<LevelFilterItem> filter = LevelFilterItems(page());
    ASSERT_EQ(filter.size(), 4u);
    // The filter runs the other way, from the ground up, and writes the unit after the height.
    EXPECT_EQ(filter[0], (LevelFilterItem{"G.L.", 0}));
    EXPECT_EQ(filter[1], (LevelFilterItem{"1F(0㎜)", 1}));

    // Every level below ground: "G.L." is last in the filter and first in the drop-downs.
    for (int k = 1; k <= 3; ++k) page().Kai(k).Takasa = -1000.5f * k;
    // The heights are now -1000.5, -2001 and -3001.5, so "3F" is the lowest. The levels still go
    // by their numbers; only G.L. changes its place with the heights.
    EXPECT_EQ(LevelItemList(page()), "#0;G.L.|#3;3F(-3001.5)|#2;2FL(-2001)|#1;1F(-1000.5)");
    EXPECT_EQ(LevelFilterItems(page()).back(), (LevelFilterItem{"G.L.", 0}));

    // Without levels the filter offers nothing at all, not even G.L.
    page().KaiCount = 0;
    EXPECT_TRUE(LevelFilterItems(page()).empty());
}

TEST_F(GridTest, SwatchOfAPenOrAGateIsALineInItsColour) {
    const int16_t pen = addPen(255);
    const int16_t gate = addGate();
    page().Gt(page().ObjList(gate).No).LineCr = 0xFF00;
    const int16_t box = addBox(0, 0, 100, 100);
    openAll();
    for (auto [d, colour] : {std::pair{pen, 255}, {gate, 0xFF00}}) {
        platform::RecordingCanvas canvas(400, 200);
        DrawCellPicture(canvas, grid->read(rowOf(d)), ColColor, 400, 200);
        const std::vector<std::string> ops = canvas.drawLog();
        ASSERT_EQ(ops.size(), 1u) << d;
        // The line runs at half the height of 200 and keeps 10 clear at either end of the width of
        // 400.
        EXPECT_EQ(ops[0], "line 10 100 390 100 c=" + std::to_string(colour));
    }
    // A box is a filled rectangle outlined in its line colour.
    platform::RecordingCanvas canvas(400, 200);
    DrawCellPicture(canvas, grid->read(rowOf(box)), ColColor, 400, 200);
    ASSERT_EQ(canvas.drawLog().size(), 1u);
    // A search that may only match at position 0 is a test of the beginning; whatever the log
    // writes after the four numbers is left open and shown on failure.
    EXPECT_EQ(canvas.drawLog()[0].rfind("rect 10 10 340 140", 0), 0u) << canvas.drawLog()[0];
}

}  // namespace
}  // namespace plenova::properties::grid::testing

namespace plenova::properties::grid::testing {
namespace {

// A range paste reads every row into one reused record: reading the rows of every kind one
// after the other into it gives what a fresh read of each gives, in either order.
TEST_F(GridTest, AReusedRecordReadsAsAFreshOne) {
    std::vector<int16_t> objects = {addText("注意", 0xFF),
                                    addBox(0, 0, 1000, 500),
                                    addCylinder(800, 800),
                                    addBillboard(2000, 1, 0, 1600),
                                    addSlopedBox(),
                                    addLine(0, 0, 3000, 0),
                                    addPolyline({0, 500, 1000}),
                                    addPen(0x00FF00),
                                    addScaffold(1, 0, {0, 1800}),
                                    addEnclosure(0, 3000),
                                    addGate(),
                                    addMachine(1, "TC")};
    const GridContext c{&doc, 0, &presets.LineWidthList, "ＭＳ ゴシック"};
    for (bool reverse : {false, true}) {
        // Turning the list round gives the kinds other predecessors, so a value left behind by one
        // kind and not cleared by the next is met from both sides.
        if (reverse) std::reverse(objects.begin(), objects.end());
        RowProp reused;
        for (int16_t d : objects) {
            ReadRowProp(reused, page(), d, c, false);
            EXPECT_TRUE(reused == GetRowProp(page(), d, c, false)) << "object " << d;
        }
    }
}

}  // namespace
}  // namespace plenova::properties::grid::testing

namespace plenova::properties::grid::testing {
namespace {

// Whole numbers take a shorter way to their text: it gives the float's shortest form.
TEST(NumText, GivesTheShortestFormOfAWholeFloat) {
    // The values sit at the edges of the short way: negative zero, which shows as 0; 16777216, up
    // to which a float holds every whole number; 123456789, which a float can only hold as
    // 123456792; 1e20, beyond any 64-bit integer; and 3000.0001, which becomes exactly 3000 as a
    // float.
    for (double v : {0.0, -0.0, 1.0, -1.0, 400.0, 3500.0, -999.0, 1234567.0, 9999999.0,
                     16777216.0, 123456789.0, 1e20, 3000.0001}) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
        // to_chars writes no terminating zero, so the text is cut at the end it returns.
        std::string plain(buf, r.ptr);
        if (plain == "-0") plain = "0";
        EXPECT_EQ(NumText(v), plain) << v;
    }
}

// A fraction reads to seven significant digits: the lengths of a turned object's edges, taken
// from its float corners, show as typed.
TEST(NumText, ShowsAFractionToSevenDigits) {
    // As a float 3999.9998 is about 3999.99976, which rounds to 4000 at seven digits, and the
    // zeros after the point are dropped. Likewise 86.206896 is about 86.206894 as a float, which
    // gives 86.20689 and not 86.2069.
    const std::vector<std::pair<double, std::string>> cases = {
        {12.5, "12.5"},      {-2.75, "-2.75"},        {0.1, "0.1"},
        {1234.56, "1234.56"}, {8000.0005, "8000"},    {3999.9998, "4000"},
        {86.206896, "86.20689"}, {-999.5, "-999.5"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(NumText(v), text) << v;
}

}  // namespace
}  // namespace plenova::properties::grid::testing
