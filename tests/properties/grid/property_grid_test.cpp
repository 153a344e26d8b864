// The property grid's listing, editing rules, range paste and OK: which objects become rows and
// in which order, which cells refuse an edit, how checks follow each other, which rows take a
// pasted value, and the selection OK rebuilds.

#include "grid_fixture.h"

namespace plenova::properties::grid::testing {
namespace {

// Reduces the rows to their draw numbers in listing order, so one comparison checks both which
// objects are listed and how they are sorted.
std::vector<int> DrawNumbers(const PropertyGrid& g) {
    std::vector<int> out;
    for (const GridRow& r : g.rows()) out.push_back(r.drawNo);
    return out;
}

// Prepares a selected box, a hidden unselected gate and a selected text, then refills one grid
// under different conditions. Each expected list names the later drawn object first.
TEST_F(GridTest, RowsComeLastDrawnFirstAndFollowTheSearch) {
    const int16_t a = addBox(0, 0, 100, 100);
    const int16_t b = addGate();
    const int16_t c = addText("基礎 北側");
    // A gate keeps its show flag in its own Gt record, so the draw number is first turned into
    // that record's index through ObjList(b).No. The figures of the other tests are reached
    // through figureAt instead.
    page().Gt(page().ObjList(b).No).ShowFlg = 0;
    figureAt(a).Name = "北 柱";
    select({a, c});

    grid.emplace(env());
    grid->load(SearchConditions{}, false);  // plan view: the selected objects
    ASSERT_EQ(grid->fill(), PropertyGrid::FillResult::Done);
    EXPECT_EQ(DrawNumbers(*grid), (std::vector<int>{c, a}));
    // The text is the third object added, yet its cell reads 1, so this column does not show the
    // draw number.
    EXPECT_EQ(grid->rows()[0].cells[ColNo].text, "1");

    struct Case {
        const char* what;
        SearchConditions s;
        std::vector<int> rows;
    };
    // With both switches off, neither selection nor visibility restricts the list. The conditions
    // below are copies of this one that each turn on one more filter, so a wrong list points at
    // that filter.
    SearchConditions all;
    all.sitei = false;
    all.view = false;
    SearchConditions unselected = all;
    // sitei turns the selection filter on and siteiOn picks the side it keeps; false keeps what is
    // not selected, here only the gate. view and viewOn pair up in the same way for shown and
    // hidden objects.
    unselected.sitei = true;
    unselected.siteiOn = false;
    SearchConditions hidden = all;
    hidden.view = true;
    hidden.viewOn = false;
    SearchConditions named = all;
    named.name = true;
    // The box's name has a half-width blank, so the match shows that the keywords are split at the
    // full-width one. The box contains both words; the text contains only 北 and is found once
    // orMode accepts either word.
    named.keywords = "北　柱";  // full-width blank between the words
    SearchConditions anyWord = named;
    anyWord.orMode = true;
    SearchConditions onLevel1 = all;
    onLevel1.level = true;
    onLevel1.levelKai = 1;
    for (const Case& k :
         {Case{"all", all, {c, b, a}}, Case{"unselected", unselected, {b}},
          Case{"hidden", hidden, {b}}, Case{"both words", named, {a}},
          Case{"either word", anyWord, {c, a}}, Case{"bottom level 1", onLevel1, {c}}}) {
        // search is read again by every fill, so changing it needs no new load. The exact lists
        // also show that fill replaces the earlier rows instead of adding to them.
        grid->search = k.s;
        grid->fill();
        EXPECT_EQ(DrawNumbers(*grid), k.rows) << k.what;
    }
}

// Checks what load makes of the conditions for each view when nothing is selected: the plan view
// ends up with no rows, the 3D view with the one box.
TEST_F(GridTest, OpeningWithAnEmptySelection) {
    addBox(0, 0, 100, 100);
    grid.emplace(env());
    grid->load(SearchConditions{}, false);
    grid->fill();
    EXPECT_TRUE(grid->rows().empty()) << "the plan view lists the selection";

    grid->load(SearchConditions{}, true);
    EXPECT_FALSE(grid->search.sitei) << "the 3D view starts with 指定 off";
    EXPECT_FALSE(grid->search.siteiOn);
    grid->fill();
    EXPECT_EQ(grid->rows().size(), 1u);

    // The plan view starts from the selected, shown objects whatever was handed in, and keeps
    // only the chosen level and the chosen name of the filters' drop-downs.
    SearchConditions handed;
    handed.sitei = false;
    handed.view = false;
    handed.name = true;
    handed.keywords = "A";
    handed.level = true;
    handed.levelKai = 1;
    handed.chosenName = "A";
    grid->load(handed, false);
    // Comparing the whole structure catches any other handed-in condition that survives load. The
    // name and level switches fall back to off and the keywords are cleared, although the chosen
    // level and name are kept.
    SearchConditions planStart;
    planStart.levelKai = 1;
    planStart.chosenName = "A";
    EXPECT_EQ(grid->search, planStart);

    // A page without objects is reported as Empty, even in the 3D view, where the selection does
    // not narrow the list.
    page().ObjCount = 0;
    grid->load(SearchConditions{}, true);
    EXPECT_EQ(grid->fill(), PropertyGrid::FillResult::Empty);
}

TEST_F(GridTest, AStoppedFillKeepsTheRowsFoundSoFar) {
    for (int i = 0; i < 5; ++i) addPen();
    grid.emplace(env());
    SearchConditions s;
    s.sitei = false;
    grid->load(s, true);
    // The callback returns false once two objects are done. Filling runs from the last drawn
    // object, so with five pens it has listed 5 and 4 and never reaches 3, 2 and 1.
    EXPECT_EQ(grid->fill([](int done, int) { return done < 2; }),
              PropertyGrid::FillResult::Stopped);
    EXPECT_EQ(DrawNumbers(*grid), (std::vector<int>{5, 4}));
}

// The editor depends on the object as well as on the column: ColWidth is a drop-down for a box but
// a button for a line, and ColKai1 is a drop-down for a box but refused for a pen.
TEST_F(GridTest, EditorsAndRefusals) {
    const int16_t box = addBox(0, 0, 100, 100);
    const int16_t text = addText("T");
    const int16_t line = addLine(0, 0, 100, 0);
    const int16_t pen = addPen();
    openAll();
    using K = PropertyGrid::EditorKind;
    struct Case {
        int16_t d;
        int col;
        K kind;
    };
    for (const Case& c : {Case{box, ColKisyu, K::Refused},  // grey
                          Case{text, ColName, K::Refused},  // a text's word
                          Case{text, ColText, K::Text}, Case{text, ColFont, K::Button},
                          Case{box, ColColor, K::Button}, Case{box, ColShape, K::Button},
                          Case{pen, ColShape, K::Refused}, Case{line, ColWidth, K::Button},
                          Case{box, ColWidth, K::DropDown}, Case{box, ColKai1, K::DropDown},
                          Case{box, ColLvl1, K::Text}, Case{box, ColSel, K::Check},
                          Case{pen, ColKai1, K::Refused}}) {
        EXPECT_EQ(grid->beforeEdit(rowOf(c.d), c.col).kind, c.kind) << c.d << " column " << c.col;
    }
    // Each entry is a data number after # and a label after the semicolon, with | between entries.
    // The blank after the semicolon belongs to the label, so choosing 400 puts " 中" into the cell.
    EXPECT_EQ(grid->beforeEdit(rowOf(box), ColWidth).list,
              "#1; 極細|#100; 細|#400; 中|#800; 太|#1200; 極太|#1500;1500㎜");
    EXPECT_EQ(grid->beforeEdit(rowOf(box), ColKai1).list, grid->levelList());
}

// Refused input must restore the old text and leave OK disabled; accepted input enables OK and
// reaches the figure on commit.
TEST_F(GridTest, TypedValuesAndTheirRefusals) {
    const int16_t box = addBox(0, 0, 1000, 800);
    openAll();
    const int r = rowOf(box);
    EXPECT_FALSE(grid->okEnabled());
    grid->afterEdit(r, ColSize1, "0");
    EXPECT_EQ(cell(box, ColSize1).text, "1000") << "a size of 0 brings the old one back";
    grid->afterEdit(r, ColSize2, "-5mm");
    EXPECT_EQ(cell(box, ColSize2).text, "800");
    EXPECT_FALSE(grid->okEnabled());

    grid->afterEdit(r, ColWidth, " 中");
    EXPECT_EQ(cell(box, ColWidth).text, " 中");
    EXPECT_TRUE(grid->okEnabled());
    grid->afterEdit(r, ColWidth, "1500");  // the tool bar's own width, chosen by its data
    // The unit is dropped when the value is stored. The absolute height Takasa(1) has to be
    // updated together with the offset Lvl(1); both are 250.5 here because this box's level adds
    // nothing.
    grid->afterEdit(r, ColLvl1, "250.5mm");
    grid->commit(false);
    EXPECT_FLOAT_EQ(figureAt(box).LineWidth, 1500);
    EXPECT_FLOAT_EQ(figureAt(box).Lvl(1), 250.5f);
    EXPECT_FLOAT_EQ(figureAt(box).Takasa(1), 250.5f);
}

TEST_F(GridTest, ChecksFollowEachOther) {
    const int16_t a = addBox(0, 0, 100, 100);
    const int16_t b = addBox(0, 0, 100, 100);
    figureAt(b).ShowFlg = 0;
    select({a});
    openAll();
    auto checked = [&](int16_t d, int col) {
        return cell(d, col).check == CellView::Check::Checked;
    };
    grid->setCheck(rowOf(a), ColShow, false);
    EXPECT_FALSE(checked(a, ColSel)) << "a hidden object is not selected";
    grid->setCheck(rowOf(b), ColSel, true);
    EXPECT_TRUE(checked(b, ColShow)) << "selecting a hidden object shows it";

    // While hidden objects are drawn, the two checks stay apart.
    ws.UnvisibleShowMode = -1;
    // Reopening reads the checks from the document again. The edits above were not committed, so a
    // is once more shown and selected, which the last expectation depends on.
    openAll();
    grid->setCheck(rowOf(a), ColShow, false);
    EXPECT_TRUE(checked(a, ColSel));
}

TEST_F(GridTest, OkSelectsTheListedRowsAndPullsInTheirGroups) {
    const int16_t a = addBox(0, 0, 100, 100);
    const int16_t b = addBox(0, 0, 100, 100);
    const int16_t c = addBox(0, 0, 100, 100);
    const int16_t e = addBox(0, 0, 100, 100);
    figureAt(e).Name = "外";
    // a and c form an active group.
    document::GroupData g;
    // Membership is recorded at both ends: the group lists its members, and each member's ObjList
    // entry names the group. The loop below fills in the second half, with 1 as the number of the
    // page view's first group.
    g.GroupFlg = 1;
    g.MemberNum = 2;
    g.Member.append(a);
    g.Member.append(c);
    doc.DocPageViews(1).Group.append(g);
    doc.DocPageViews(1).GroupCount = 1;
    for (int16_t d : {a, c}) {
        page().ObjList(d).GroupNum = 1;
        page().ObjList(d).GroupNo.append(1);
    }
    select({e});
    grid.emplace(env());
    SearchConditions s;
    s.sitei = false;
    s.name = true;
    s.keywords = "直方体";  // e is named and drops out of the list
    grid->load(s, true);
    grid->fill();
    ASSERT_EQ(DrawNumbers(*grid), (std::vector<int>{c, b, a}));
    // Only a is checked. From the old selection {e} and the list c, b, a, OK must produce {a, c}:
    // c follows through the group, b is listed but neither checked nor grouped, and e is dropped.
    grid->setCheck(rowOf(a), ColSel, true);
    grid->commit(false);

    std::vector<int> selected;
    for (const auto& entry : ws.SelectObjects) selected.push_back(entry.ObjNo);
    // Sorted because the order in which OK adds group members is not part of what is tested.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (std::vector<int>{a, c}));
    // The marks agree with the selection: both group members are marked, although c's own
    // row was not checked, and e, which the list left out, is no longer marked.
    EXPECT_EQ(figureAt(a).SelFlg, -1);
    EXPECT_EQ(figureAt(c).SelFlg, -1);
    EXPECT_EQ(figureAt(e).SelFlg, 0);
}

TEST_F(GridTest, CancelLeavesTheSelectionAsItWas) {
    const int16_t a = addBox(0, 0, 100, 100);
    const int16_t b = addBox(0, 0, 100, 100);
    select({a});
    // A copy taken before the grid opens, so that any change to the live selection shows up in the
    // comparison. Edits stay in the grid's cells until commit, which this test never calls.
    const plan::SelectCollection before = ws.SelectObjects;
    openAll();
    grid->setCheck(rowOf(b), ColSel, true);
    grid->setCheck(rowOf(a), ColSel, false);
    // Dropping the grid (ｷｬﾝｾﾙ) changes neither the document nor its selection.
    grid.reset();
    EXPECT_EQ(ws.SelectObjects, before);
    EXPECT_EQ(figureAt(a).SelFlg, -1);
    EXPECT_EQ(figureAt(b).SelFlg, 0);
}

TEST_F(GridTest, ApplyKeepsTheGridOpenOnTheNewSelection) {
    const int16_t a = addBox(0, 0, 100, 100);
    const int16_t b = addBox(0, 0, 100, 100);
    select({a});
    grid.emplace(env());
    grid->load(SearchConditions{}, false);
    grid->fill();
    ASSERT_EQ(DrawNumbers(*grid), (std::vector<int>{a}));
    // Apply after listing everything and selecting b only.
    grid->search.sitei = false;
    grid->fill();
    grid->setCheck(rowOf(a), ColSel, false);
    grid->setCheck(rowOf(b), ColSel, true);
    // Passing true applies the edits while the grid stays in use; the other tests pass false for
    // OK. Afterwards a refresh is requested and OK is disabled again, since nothing is left to
    // commit.
    grid->commit(true);
    EXPECT_EQ(ws.RefreshFlg, -1);
    EXPECT_FALSE(grid->okEnabled());
    // No load happens in between, so listing b shows that the filter follows the document's
    // current selection and not the one the grid was opened with.
    grid->search.sitei = true;
    grid->fill();
    EXPECT_EQ(DrawNumbers(*grid), (std::vector<int>{b}));
}

// Copies bottom level 3 and pastes it as top level over a range that mixes objects with and
// without one. Rows that cannot take it are passed over without stopping the paste or growing
// their level arrays.
TEST_F(GridTest, RangePasteTakesTheRowsThatAcceptTheValue) {
    const int16_t box = addBox(0, 0, 100, 100, 0, 0, 0, 1, 0);
    const int16_t pen = addPen();
    const int16_t text = addText("T");
    const int16_t bill = addBillboard(1000, 0, 0, 1000);
    const int16_t box2 = addBox(0, 0, 100, 100, 0, 0, 0, 0, 0);
    figureAt(box).Kai(1) = 3;
    openAll();
    grid->copyCell(rowOf(box), ColKai1);
    EXPECT_TRUE(grid->canRangePaste(rowOf(box2), ColKai2)) << "bottom into top level";
    EXPECT_FALSE(grid->canRangePaste(rowOf(box2), ColLvl2));
    // box was drawn first and is therefore the last row, 4, while box2 is row 0, so the range is
    // handed over backwards.
    grid->rangePaste(ColKai2, rowOf(box), rowOf(box2));  // the whole list, either order
    grid->commit(false);
    EXPECT_EQ(figureAt(box2).Kai(2), 3);
    // The absolute top height is recalculated from the pasted level, not only the level number
    // stored.
    EXPECT_FLOAT_EQ(figureAt(box2).Takasa(2), 7000);
    EXPECT_EQ(figureAt(text).Kai.count(), 1) << "a text has no top level";
    EXPECT_EQ(figureAt(bill).Kai(2), 0) << "a billboard keeps its top level";
    EXPECT_EQ(figureAt(pen).Kai.isSized(), false);
}

TEST_F(GridTest, ColourPasteSkipsTextsAndValuesThatDoNotApply) {
    const int16_t box = addBox(0, 0, 100, 100, 0, 0, 0, 0, 3000, 0x123456);
    const int16_t pen = addPen(5);
    const int16_t text = addText("T");
    openAll();
    EXPECT_FALSE(grid->menuOffered(rowOf(text), ColColor)) << "a grey cell has no menu";
    grid->copyCell(rowOf(box), ColColor);
    EXPECT_FALSE(grid->canRangePaste(rowOf(text), ColColor));
    // The range covers the text's row as well, so rangePaste has to skip refusing rows by itself
    // and cannot rely on the caller having asked canRangePaste.
    grid->rangePaste(ColColor, 0, static_cast<int>(grid->rows().size()) - 1);
    grid->commit(false);
    EXPECT_EQ(figureAt(pen).LineCr, 0x123456);
    EXPECT_EQ(figureAt(pen).PaintCr, 0) << "a pen has no fill colour to take";
    EXPECT_EQ(figureAt(text).LineCr, 0);
}

// A pasted width brings the line's section with it, but only as far as the target can hold it.
// Each pass adds its own three objects to the same page and reopens the grid to list them.
TEST_F(GridTest, WidthPasteCarriesTheSectionItsTargetCanTake) {
    struct Case {
        const char* what;
        uint8_t shape;      // the copied line's section
        uint8_t lineShape;  // what the line it is pasted on becomes
        // Thickness follows for the bar and the H-beam, where 450 arrives. A round line keeps its
        // own 200 although the source's Size2 is 450.
        float lineThick;
        bool polylineTakes;  // an H-beam has no polyline form
    };
    for (const Case& k :
         {Case{"bar", ZukeiData::ShapeBar, ZukeiData::ShapeBar, 450, true},
          Case{"round", ZukeiData::ShapeRound, ZukeiData::ShapeRound, 200, true},
          Case{"H-beam", ZukeiData::ShapeHBeam, ZukeiData::ShapeHBeam, 450, false}}) {
        const int16_t source = addLine(0, 0, 1000, 0, k.shape);
        figureAt(source).Size2 = 450;
        figureAt(source).LineWidth = 77;
        figureAt(source).Size3D(4) = 0;
        // The array is extended to index 6, keeping its contents, before elements 5 and 6 are
        // written.
        figureAt(source).Size3D.redimPreserve(6);
        figureAt(source).Size3D(5) = 12;
        figureAt(source).Size3D(6) = 9;
        const int16_t line = addLine(0, 0, 2000, 0, ZukeiData::ShapeRound);
        const int16_t poly = addPolyline({0, 0});
        openAll();
        grid->copyCell(rowOf(source), ColWidth);
        // The polyline is drawn after the line, so the range holds just those two rows and leaves
        // out the source and the objects of earlier passes.
        grid->rangePaste(ColWidth, rowOf(line), rowOf(poly));
        grid->commit(false);
        EXPECT_EQ(figureAt(line).Keijo3D, k.lineShape) << k.what;
        EXPECT_FLOAT_EQ(figureAt(line).Size2, k.lineThick) << k.what;
        EXPECT_FLOAT_EQ(figureAt(line).LineWidth, 77) << k.what;
        // Where the section has no polyline form, the whole paste is refused for that row: the
        // width stays 300 instead of becoming 77.
        EXPECT_FLOAT_EQ(figureAt(poly).LineWidth, k.polylineTakes ? 77 : 300) << k.what;
        if (k.shape == ZukeiData::ShapeHBeam) {
            // The paste must have enlarged the target's array too. The assertion ends the test
            // before elements 5 and 6 are read from an array that is too short.
            ASSERT_GE(figureAt(line).Size3D.ubound(), 6) << k.what;
            EXPECT_FLOAT_EQ(figureAt(line).Size3D(5), 12) << "the flange comes along";
            EXPECT_FLOAT_EQ(figureAt(line).Size3D(6), 9) << "the web comes along";
        }
    }
}

TEST_F(GridTest, ObjectDialogsOfCellButtons) {
    const int16_t gate = addGate();
    const int16_t line = addLine(0, 0, 3000, 0);
    openAll();
    // A cancelled dialog makes cellButton return false and must leave nothing to commit.
    dialogs.cancel<GateDialog>();
    EXPECT_FALSE(grid->cellButton(rowOf(gate), ColOther, dialogs));
    EXPECT_FALSE(grid->okEnabled());

    // The handler stands in for the user: it checks what the grid put into the dialog, changes
    // values and returns true to accept. The cells show the result at once, with 3000 displayed as
    // 3,000.
    dialogs.answer<GateDialog>([](GateDialog& d) {
        EXPECT_FLOAT_EQ(d.HH.Value, 5000);
        d.HH.set(3000);
        d.Identity.Name.set("通用口");
        return true;
    });
    ASSERT_TRUE(grid->cellButton(rowOf(gate), ColOther, dialogs));
    EXPECT_EQ(cell(gate, ColName).text, "通用口");
    EXPECT_EQ(cell(gate, ColOther).text, "3,000");

    dialogs.answer<LineDialog>([](LineDialog& d) {
        EXPECT_EQ(d.Level1.Kai.Sw, -1) << "levels are not edited here";
        EXPECT_TRUE(d.GridLayout) << "the grid's own caption, no level tab";
        EXPECT_FLOAT_EQ(d.Nagasa.Value, 3000);
        // The length is not stored as such. It is derived from the end points, 0 to 3000, and a
        // new length moves the second point, so X(2) becomes 4500 after commit.
        d.Nagasa.set(4500);
        d.Keijyo.set(1);
        return true;
    });
    ASSERT_TRUE(grid->cellButton(rowOf(line), ColWidth, dialogs));
    grid->commit(false);
    const auto& g = page().Gt(page().ObjList(gate).No);
    EXPECT_EQ(g.GateTakasa, 3000);
    EXPECT_EQ(g.Name, "通用口");
    EXPECT_FLOAT_EQ(figureAt(line).X(2), 4500);
    // The dialog's choice 1 is translated into the section code 20; the list position itself is
    // not what the figure stores.
    EXPECT_EQ(figureAt(line).Keijo3D, 20);
    EXPECT_EQ(dialogs.unexpected, 0);
}

}  // namespace
}  // namespace plenova::properties::grid::testing
