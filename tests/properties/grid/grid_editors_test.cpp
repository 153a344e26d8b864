// The editors a row's cell button opens besides the property dialogs (the machine dialog, the
// billboard settings, the scaffold elevation editor, the font of a text figure, the line colour
// of pens, gates and enclosures, the polyline as a whole) and the level list button: what each
// is handed, and how its answer comes back into the row and the working page.

#include "grid_fixture.h"
#include "support/scripted_grid_editors.h"

namespace plenova::properties::grid::testing {
namespace {

// Presses the grid's cell buttons and its level list button with scripted editors behind them, and
// follows each answer through three stages: the values handed in, the cells shown afterwards, and
// the document once commit has run. A test builds its objects, scripts the editor or dialog, then
// calls open, which loads and fills a grid over the whole page. For a cell button, a confirmed
// answer goes into the grid's working page and a refused one is dropped. The document's page keeps
// its old values until commit, so checks before and after it see different states of the same
// object.
struct EditorTest : GridTest {
    plenova::testing::ScriptedGridEditors editors;
    PropertyGrid& open() {
        // The same search as the fixture's openAll, but the environment also carries the scripted
        // editors and the ui that answers questions.
        PropertyGrid::Env e = env();
        e.editors = &editors;
        e.ui = &ui;
        grid.emplace(e);
        SearchConditions s;
        s.sitei = false;
        s.view = false;
        grid->load(s, true);
        grid->fill();
        return *grid;
    }
    // Two rough-terrain crane models.
    void roughTerrainCatalogue() {
        for (const char* name : {"25t級", "50t級"}) {
            document::RCraneSpec r;
            r.KisyuName = name;
            doc.Catalogue.RCraneList.append(r);
        }
        // The count is held apart from the list and has to match the two records appended. Kisyu
        // is a number from 1 into this list, so 1 shows as 25t級 and 2 as 50t級.
        doc.Catalogue.RCraneNum = 2;
    }
    // Goes from the draw-order position to the machine's own number, so d must be the position of
    // a machine. It reads the document's page, where edits still waiting in the grid do not show.
    document::MachineData& machineAt(int16_t d) { return page().Mc(page().ObjList(d).No); }
};

TEST_F(EditorTest, TheMachineDialogChangesTheModelAndTheUnnamedMachineFollowsIt) {
    roughTerrainCatalogue();
    const int16_t plain = addMachine(3);
    const int16_t named = addMachine(3, "北側ラフター");
    machineAt(plain).Kisyu = 1;
    machineAt(plain).Out = 4800;
    machineAt(plain).BoomLength = 10000;
    machineAt(named).Kisyu = 1;
    int calls = 0;
    editors.machine = [&](MachineDialogValues& v) {
        ++calls;
        EXPECT_EQ(v.Syubetsu, 3);
        EXPECT_EQ(v.Kisyu, 1);
        // The first call is for the unnamed machine, the only one whose widths and boom length
        // were set above; the named one is checked for its kind and model alone.
        if (calls == 1) {
            EXPECT_FLOAT_EQ(v.Length, 4800) << "the outrigger width is handed in";
            EXPECT_FLOAT_EQ(v.BoomLength, 10000);
        }
        v.Kisyu = 2;
        // A fraction, so that the check after commit can tell a rounded width from one copied as
        // it is.
        v.Length = 6250.4f;
        v.BoomLength = 21000;
        v.BoomAngle = 60;
        return true;
    };
    open();
    // Asserted before any button is pressed, so the later text is known to come from the dialog's
    // answer. With no name stored, the cell joins the kind word and the model.
    ASSERT_EQ(cell(plain, ColName).text, "ﾗﾌﾀｰ(25t級)");
    ASSERT_TRUE(grid->cellButton(rowOf(plain), ColKisyu, dialogs));
    ASSERT_TRUE(grid->cellButton(rowOf(named), ColKisyu, dialogs));
    EXPECT_EQ(cell(plain, ColKisyu).text, "50t級");
    EXPECT_EQ(cell(plain, ColName).text, "ﾗﾌﾀｰ(50t級)") << "an unnamed machine follows its model";
    EXPECT_EQ(cell(named, ColName).text, "北側ラフター") << "a named machine keeps its name";
    EXPECT_TRUE(grid->okEnabled());
    EXPECT_EQ(machineAt(plain).Kisyu, 1) << "nothing reaches the document before OK";

    grid->commit(false);
    const document::MachineData& m = machineAt(plain);
    EXPECT_EQ(m.Kisyu, 2);
    EXPECT_FLOAT_EQ(m.Out, 6250) << "the outrigger width is stored as a whole number";
    EXPECT_EQ(m.BoomLength, 21000);
    EXPECT_EQ(m.BoomAngle, 60);
    // The shown name is made up from kind and model. Were it stored, the machine would count as
    // named and no longer follow a change of model.
    EXPECT_EQ(m.Name, "") << "the kind word is not stored as a name";
    EXPECT_EQ(machineAt(named).Name, "北側ラフター");
}

TEST_F(EditorTest, AButtonWithoutAConfirmedDialogChangesNothing) {
    roughTerrainCatalogue();
    const int16_t mc = addMachine(3);
    const int16_t pen = addPen(0x0000FF);
    const int16_t text = addText("注意");
    editors.machine = [](MachineDialogValues& v) {
        // Changed before the refusal, so the test proves that the altered values are dropped and
        // not merely that nothing was altered.
        v.Kisyu = 2;
        return false;
    };
    // No font or line colour editor: their buttons open nothing.
    open();
    // Writing out the first pair fixes the element type of the list, which lets the other entries
    // be plain braces.
    for (auto [d, col] : {std::pair{mc, ColKisyu}, {pen, ColColor}, {text, ColFont}}) {
        EXPECT_FALSE(grid->cellButton(rowOf(d), col, dialogs)) << col;
    }
    EXPECT_FALSE(grid->okEnabled());
    grid->commit(false);
    EXPECT_EQ(machineAt(mc).Kisyu, 0);
    EXPECT_EQ(dialogs.unexpected, 0);
}

TEST_F(EditorTest, TheBillboardDialogWritesPictureLevelSizeAndNameAndKeepsOtherEdits) {
    const int16_t box = addBox(0, 0, 1000, 500);
    const int16_t bill = addBillboard(2000, 1, 0, 1600);
    document::TextureData t;
    t.ToukaColor = 0x00FF00;
    doc.TextureList.append(t);
    // The same record serves twice; the test needs only that pictures 1 and 2 both exist.
    doc.TextureList.append(t);
    doc.TextureNum = 2;
    figureAt(bill).GazouNo = 1;
    billboards::BillBordValues handed;
    editors.billboard = [&](billboards::BillBordValues& v) {
        // Copied before the answer is filled in, so the checks below see what the grid handed
        // over.
        handed = v;
        v.SelectGazouNo = 2;
        v.SetKai = 2;
        v.SetLev = 100;
        // The dialog speaks in full width and in height above the base. Level 2 lies at 3500, so
        // with the offset of 100 the base comes to 3600 and the top to 3600 + 2000 = 5600, while
        // the width of 3000 is stored as 1500.
        v.SetR = 3000;
        v.SetH = 2000;
        v.sName = "看板";
        v.Ok = -1;
        return true;
    };
    open();
    grid->afterEdit(rowOf(box), ColSize1, "1500");  // an edit of another row, not yet applied
    ASSERT_TRUE(grid->cellButton(rowOf(bill), ColText, dialogs));
    EXPECT_EQ(handed.SelectGazouNo, 1);
    EXPECT_EQ(handed.SetKai, 1);
    EXPECT_FLOAT_EQ(handed.SetR, 2000);
    EXPECT_FLOAT_EQ(handed.SetH, 1600);
    EXPECT_EQ(handed.ViewStyle, 2) << "the figure's texture style";
    EXPECT_EQ(handed.sName, "ビルボード") << "an unnamed billboard shows its kind word";
    EXPECT_EQ(cell(bill, ColName).text, "看板");
    EXPECT_EQ(cell(bill, ColOther).text, "2,000");
    EXPECT_EQ(cell(bill, ColLvl1).text, "100");

    grid->commit(false);
    const ZukeiData& f = figureAt(bill);
    EXPECT_EQ(f.GazouNo, 2);
    EXPECT_EQ(f.Name, "看板");
    EXPECT_EQ(f.Kai(1), 2);
    EXPECT_FLOAT_EQ(f.Takasa(1), 3600);
    EXPECT_FLOAT_EQ(f.Takasa(2), 5600) << "the height stands on the new base";
    EXPECT_FLOAT_EQ(f.Size3D(1), 1500) << "half the width";
    // The other row's edit was kept in the working page.
    EXPECT_NEAR(std::hypot(figureAt(box).X(2) - figureAt(box).X(1),
                           figureAt(box).Y(2) - figureAt(box).Y(1)),
                1500, 0.01);
}

TEST_F(EditorTest, TheScaffoldEditorReplacesTheWholeRecord) {
    // Three heights make two lifts: the list starts with the foot of the scaffold at index 0.
    const int16_t as = addScaffold(1, 0, {0, 1800, 3600});
    editors.scaffold = [&](document::AshibaData& a) {
        EXPECT_EQ(a.Dansu, 2) << "a copy of the working page's scaffold";
        a.Name = "西面足場";
        a.Dansu = 3;
        // Dansu lifts need heights 0 to Dansu, so the third lift needs a fourth entry. The array
        // is grown with its contents kept, still starting at 0; a plain resize would not promise
        // to keep the three heights already there.
        a.DanH.redimPreserve(3, 0);
        a.DanH(3) = 5400;
        a.LineCr = 0x0000FF;
        return true;
    };
    open();
    ASSERT_TRUE(grid->cellButton(rowOf(as), ColOther, dialogs));
    EXPECT_EQ(cell(as, ColName).text, "西面足場");
    // The cell already shows the new name while the document still has two lifts, so the answer
    // has gone no further than the working page.
    EXPECT_EQ(page().As(1).Dansu, 2);
    grid->commit(false);
    const document::AshibaData& a = page().As(1);
    EXPECT_EQ(a.Dansu, 3);
    EXPECT_FLOAT_EQ(a.DanH(3), 5400);
    EXPECT_EQ(a.Name, "西面足場");
    EXPECT_EQ(a.LineCr, 0x0000FF);
}

TEST_F(EditorTest, TheFontOfATextComesWithItsFrame) {
    const int16_t text = addText("立入禁止", 0xFF);
    FontSetChoice handed;
    editors.fontSet = [&](FontSetChoice& f) {
        handed = f;
        f.Font_Name = "ＭＳ ゴシック";
        f.Font_Size = 20;
        f.Font_Bold = -1;
        f.Font_Waku = 2;
        f.WakuColor = 0x00FF00;
        f.Font_Italic = -99;  // left unchosen
        return true;
    };
    open();
    ASSERT_TRUE(grid->cellButton(rowOf(text), ColFont, dialogs));
    EXPECT_EQ(handed.WakuSetteiSw, -1) << "the frame settings are offered";
    EXPECT_EQ(handed.Font_Name, "ＭＳ 明朝");
    EXPECT_FLOAT_EQ(handed.Font_Size, 14);
    EXPECT_EQ(handed.Font_Cr, 0xFF);
    grid->commit(false);
    const ZukeiData& f = figureAt(text);
    EXPECT_EQ(f.FontName, "ＭＳ ゴシック");
    EXPECT_FLOAT_EQ(f.FontSize, 20);
    EXPECT_EQ(f.FontBold, -1);
    // The answer for italic was -99, so the stored value stays; writing the answer through would
    // leave -99 here.
    EXPECT_EQ(f.FontItalic, 0);
    EXPECT_EQ(f.TextWaku, 2);
    EXPECT_EQ(f.TextWakuCr, 0x00FF00);
    // The editor did not touch the colour, so the value handed in has to come back as it was.
    EXPECT_EQ(f.FontCr, 0xFF);
}

TEST_F(EditorTest, LineColoursOfPensGatesAndEnclosures) {
    const int16_t pen = addPen(0x000080);
    const int16_t enclosure = addEnclosure(0, 3000, 1);
    const int16_t box = addBox(0, 0, 1000, 500);
    std::vector<LineColourChoice> handed;
    editors.lineColour = [&](LineColourChoice& c) {
        handed.push_back(c);
        c.SetPColor = 0x00C000;
        // With StyleNashi set, as for the pen, the choice has no fill pattern to give; only the
        // enclosure gets a style.
        if (!c.StyleNashi) c.SetPStyle = 0;
        return true;
    };
    // The box takes another way than the pen and the enclosure: its colour button opens a property
    // dialog, so three buttons leave just two entries in the list of line colour choices.
    dialogs.answer<ColourWidthDialog>([](ColourWidthDialog& d) {
        EXPECT_TRUE(d.ShowFill) << "a box has a fill: the fill dialog";
        EXPECT_FALSE(d.ShowWidthTab) << "widths are set in the grid's own column";
        d.Colours.PaintCr.set(0x123456);
        return true;
    });
    open();
    ASSERT_TRUE(grid->cellButton(rowOf(pen), ColColor, dialogs));
    ASSERT_TRUE(grid->cellButton(rowOf(enclosure), ColColor, dialogs));
    ASSERT_TRUE(grid->cellButton(rowOf(box), ColColor, dialogs));
    // Asserted and not merely expected, because the lines below index both entries.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].Caption, "ライン色設定");
    EXPECT_TRUE(handed[0].StyleNashi);
    EXPECT_EQ(handed[0].SetPColor, 0x000080);
    EXPECT_EQ(handed[1].Caption, "仮囲い色設定");
    EXPECT_FALSE(handed[1].StyleNashi) << "an enclosure offers its fill patterns";
    grid->commit(false);
    EXPECT_EQ(figureAt(pen).LineCr, 0x00C000);
    EXPECT_EQ(page().Kk(1).LineCr, 0x00C000);
    EXPECT_EQ(page().Kk(1).PaintStyle, 1) << "style 0 of an enclosure is stored as 1";
    EXPECT_EQ(figureAt(box).PaintCr, 0x123456);
    EXPECT_EQ(dialogs.unexpected, 0);
}

TEST_F(EditorTest, ThePolylineAsAWholeTakesItsPointsAndSection) {
    const int16_t poly = addPolyline({0, 500, 1000});
    dialogs.answer<WholePolylineDialog>([](WholePolylineDialog& d) {
        EXPECT_EQ(d.Figure.Syu, ZukeiData::SyuPolyline) << "the working page's polyline";
        // One change in each part of the answer, the points, the section and the name, so that
        // losing any of them shows up below.
        d.Figure.Lvl(2) = 750;
        d.Width.set(250);
        d.Identity.Name.set("配管");
        return true;
    });
    open();
    ASSERT_TRUE(grid->cellButton(rowOf(poly), ColOther, dialogs));
    EXPECT_EQ(cell(poly, ColName).text, "配管");
    grid->commit(false);
    EXPECT_FLOAT_EQ(figureAt(poly).Lvl(2), 750);
    EXPECT_FLOAT_EQ(figureAt(poly).LineWidth, 250);
    // The section's width is held in two places, and both have to follow the dialog.
    EXPECT_FLOAT_EQ(figureAt(poly).Size3D(1), 250);
    EXPECT_EQ(figureAt(poly).Name, "配管");
    EXPECT_EQ(dialogs.unexpected, 0);
}

TEST_F(EditorTest, TheLevelListButtonAsksToApplyFirstAndListsTheChangedPage) {
    const int16_t box = addBox(0, 0, 1000, 500, 0, 1);
    int opened = 0;
    // Decides how the scripted editor answers: true for a renamed level, false for a list left as
    // it was.
    bool change = true;
    editors.levelList = [&] {
        ++opened;
        if (!change) return false;
        // The editor works on the document's page; it renames the level the box stands on.
        page().Kai(1).KaiName = "1FL";
        return true;
    };
    open();
    // An edit left waiting is what makes the button ask its question.
    grid->afterEdit(rowOf(box), ColLvl1, "250");
    ASSERT_TRUE(grid->okEnabled());

    // Cancel of the question: nothing happens.
    ui.messageAnswers.push_back(platform::MsgAnswer::Cancel);
    EXPECT_EQ(grid->levelListButton(), PropertyGrid::LevelListResult::Cancelled);
    EXPECT_EQ(opened, 0);
    EXPECT_FLOAT_EQ(figureAt(box).Lvl(1), 0);

    // OK applies the edits first, in one undo step, then opens the editor.
    int applied = 0;
    // The one queued answer was used up by the cancelled call; this question gets none and counts
    // as OK.
    EXPECT_EQ(grid->levelListButton([&] { ++applied; }), PropertyGrid::LevelListResult::Changed);
    EXPECT_EQ(ui.messages().back(), kApplyFirstQuestion);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(figureAt(box).Lvl(1), 250);
    // The step belongs to the applied edits; the first, cancelled press has added none.
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_FALSE(grid->okEnabled());
    EXPECT_NE(grid->levelList().find("1FL"), std::string::npos) << "the grid has the new page";

    // Without waiting edits no question is asked; an unchanged list leaves the grid as it is.
    const std::size_t asked = ui.messages().size();
    change = false;
    grid->fill();
    EXPECT_EQ(grid->levelListButton(), PropertyGrid::LevelListResult::Unchanged);
    EXPECT_EQ(ui.messages().size(), asked);
    EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace plenova::properties::grid::testing
