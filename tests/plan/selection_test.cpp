/*
 * Checks how objects of a page are selected and released, and what the edit commands make of the
 * result. ObjSelectSet finds an object by draw-order position or by index, adds it to
 * ws.SelectObjects and sets SelFlg in its record; SelectClear undoes both. The summary and the
 * tool states are then worked out from that list, the ShowFlg of the records and the modes in the
 * workspace, and the last test carries the states into a tool model.
 */
#include "plan/selection.h"

#include <gtest/gtest.h>

#include "plan/fixture_page.h"

namespace plenova::plan {
namespace {

using namespace fixture;

struct SelectionTest : ::testing::Test {
    document::Document doc = MakeFixtureDocument();
    Workspace ws{doc};
    document::PageData& page() { return doc.curPage(); }

    void select(int16_t pos) {
        int16_t p = pos, data = 0;
        ASSERT_TRUE(ObjSelectSet(ws, page().ObjList(pos).Kind, p, "", data));
    }
};

TEST_F(SelectionTest, ObjSelectSetFindsThePositionFromTheIndexAndMarksTheRecord) {
    // A position of 0 means not known: index 3 is looked up in the draw order, and PosDimension is
    // written back into objNo.
    int16_t objNo = 0, dataNo = 3;  // the third figure: the dimension line
    EXPECT_TRUE(ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, objNo, "", dataNo));
    EXPECT_EQ(objNo, PosDimension);
    EXPECT_EQ(dataNo, 3);
    // Flags are -1 for set and 0 for clear, so a comparison with 1 or true would fail.
    EXPECT_EQ(page().Zu(3).SelFlg, -1);
    ASSERT_EQ(ws.SelectObjects.size(), 1u);
    EXPECT_EQ(ws.SelectObjects[0],
              (SelectEntry{plenova::document::ObjectKind::Zukei, PosDimension, ""}));

    // By position: the index is written back.
    int16_t pos = PosGate, data = 0;
    EXPECT_TRUE(ObjSelectSet(ws, plenova::document::ObjectKind::Gate, pos, "", data));
    EXPECT_EQ(data, 1);
    EXPECT_EQ(page().Gt(1).SelFlg, -1);
}

TEST_F(SelectionTest, ObjSelectSetRefusesWhatNamesNoObject) {
    struct Case {
        plenova::document::EntryKind kind;
        int16_t objNo, dataNo;
    } cases[] = {
        {plenova::document::ObjectKind::Zukei, 0, 0},                       // nothing named
        {plenova::document::ObjectKind::Zukei, 0, 99},                      // no such figure
        {plenova::document::ObjectKind::Zukei, FixtureObjectCount + 1, 0},  // beyond the draw order
        {plenova::document::ObjectKind::Machine, PosLine,
         0},                         // the entry is a figure, not a machine
        {std::nullopt, PosLine, 0},  // no kind
        {plenova::document::ObjectKind::Zukei, -3, 0},
    };
    for (const Case& c : cases) {
        int16_t objNo = c.objNo, dataNo = c.dataNo;
        EXPECT_FALSE(ObjSelectSet(ws, c.kind, objNo, "", dataNo))
            << (c.kind ? static_cast<int>(*c.kind) : -1) << " " << c.objNo;
    }
    // A refusal must leave no trace, neither an entry nor a mark, even where the position is real
    // and only the kind is wrong.
    EXPECT_TRUE(ws.SelectObjects.empty());
    for (const auto& z : page().Zu) EXPECT_EQ(z.SelFlg, 0);

    // A draw-order entry naming a record beyond its list is refused too.
    page().ObjList(PosLine).No = 77;
    int16_t objNo = PosLine, dataNo = 0;
    EXPECT_FALSE(ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, objNo, "", dataNo));
}

TEST_F(SelectionTest, SelectingTwiceKeepsTheFirstEntry) {
    int16_t p = PosTowerCrane, d = 0;
    EXPECT_TRUE(ObjSelectSet(ws, plenova::document::ObjectKind::Machine, p, "Boom", d));
    // The first call wrote the machine's index into d, so both numbers are reset to ask by
    // position alone again.
    p = PosTowerCrane;
    d = 0;
    EXPECT_FALSE(ObjSelectSet(ws, plenova::document::ObjectKind::Machine, p, "", d));
    ASSERT_EQ(ws.SelectObjects.size(), 1u);
    // MacM is not compared, so the second call neither adds an entry nor replaces "Boom". Its
    // false means that nothing was added, not that the object is unselected.
    EXPECT_EQ(ws.SelectObjects[0].MacM, "Boom");
}

TEST_F(SelectionTest, SelectClearEmptiesAndClearsEveryMarkOfThePage) {
    select(PosBox);
    page().As(1).SelFlg = -1;  // a stray mark not in the selection
    // Following the selection alone would miss the stray mark, so the records themselves have to
    // be cleared.
    SelectClear(ws);
    EXPECT_TRUE(ws.SelectObjects.empty());
    EXPECT_EQ(page().Zu(5).SelFlg, 0);
    EXPECT_EQ(page().As(1).SelFlg, 0);
}

TEST_F(SelectionTest, SelectClearOfOneObjectTakesTheIndexInItsList) {
    select(PosLine);
    select(PosTowerCrane);
    select(PosMachine);
    // The number counts within the machines, not in the draw order: 2 is PosMachine, while
    // PosTowerCrane is machine 1 and stays. Entries hold positions, so the index has to be matched
    // to one before the entry can go.
    SelectClear(ws, document::ObjectKind::Machine, 2);  // the second machine
    ASSERT_EQ(ws.SelectObjects.size(), 2u);
    EXPECT_EQ(ws.SelectObjects[1].ObjNo, PosTowerCrane);
    EXPECT_EQ(page().Mc(2).SelFlg, 0);
    EXPECT_EQ(page().Mc(1).SelFlg, -1);

    // The record's mark is cleared even when it is not selected.
    page().Zu(4).SelFlg = -1;
    SelectClear(ws, document::ObjectKind::Zukei, 4);
    EXPECT_EQ(page().Zu(4).SelFlg, 0);
    SelectClear(ws, document::ObjectKind::Zukei, 2);
    ASSERT_EQ(ws.SelectObjects.size(), 1u);
    EXPECT_EQ(page().Zu(2).SelFlg, 0);

    SelectClear(ws, document::ObjectKind::Gate, 5);  // not selected, no such gate: nothing happens
    EXPECT_EQ(ws.SelectObjects.size(), 1u);
}

// Each case selects its positions together. OnlySw is -1 when they all belong to one class and 0
// when they are mixed or when nothing is selected.
TEST_F(SelectionTest, SelectObjExistsDescribesKindsClassesAndHiddenObjects) {
    struct Case {
        std::vector<int16_t> positions;
        int16_t only;
        uint8_t hide;
    } cases[] = {
        {{}, 0, 0},
        {{PosBox, PosCylinder}, -1, 0},        // one class
        {{PosBox, PosPolygon}, -1, 0},         // one class
        {{PosBox, PosLine}, 0, 0},             // two classes
        {{PosLine, PosDimension}, -1, 0},      // both lines
        {{PosText, PosText2}, -1, 0},          // both texts
        {{PosTowerCrane, PosMachine}, -1, 0},  // machines of any kind are one kind
        {{PosGate, PosEnclosure}, 0, 0},
    };
    for (const Case& c : cases) {
        SelectClear(ws);
        for (int16_t p : c.positions) select(p);
        SelectSummary s = SelectObjExists(ws);
        EXPECT_EQ(s.OnlySw, c.only) << ::testing::PrintToString(c.positions);
        EXPECT_EQ(s.Hideflg, c.hide);
    }

    SelectClear(ws);
    select(PosBox);
    select(PosCylinder);
    select(PosTowerCrane);
    select(PosMachine);
    select(PosScaffold);
    SelectSummary s = SelectObjExists(ws);
    EXPECT_EQ(s.BoxCircleSw, -1);
    EXPECT_EQ(s.BoxSw, -1);
    EXPECT_EQ(s.CircleSw, -1);
    // Box, cylinder and polygon are one class for OnlySw but have switches of their own, so this
    // one stays 0 without a polygon.
    EXPECT_EQ(s.PoliSw, 0);
    EXPECT_EQ(s.McTCSw, -1);
    EXPECT_EQ(s.McSw, -1);
    EXPECT_EQ(s.McKCSw, 0);
    EXPECT_EQ(s.AshibaSw, -1);
    EXPECT_EQ(s.OnlySw, 0);

    SelectClear(ws);
    select(PosLine);
    select(PosGate);
    select(PosStairs);
    page().Zu(2).ShowFlg = 0;
    // Hideflg is no -1 or 0 switch: of the three selected objects, hiding the line gives 1, and
    // hiding the gate as well gives 2.
    EXPECT_EQ(SelectObjExists(ws).Hideflg, 1);
    page().Gt(1).ShowFlg = 0;
    s = SelectObjExists(ws);
    EXPECT_EQ(s.Hideflg, 2);
    EXPECT_EQ(s.StepSw, -1);
}

TEST_F(SelectionTest, HiddenObjectsOfOtherKindsDoNotCountInTheElevationMode) {
    EXPECT_EQ(HideObjExists(ws), 0);
    page().As(1).ShowFlg = 0;
    EXPECT_EQ(HideObjExists(ws), -1);
    // As(1) stays hidden; the mode alone takes it out of the count and turns -1 into 0, until
    // Zu(11) is hidden too.
    ws.RitsumenMode = -1;
    EXPECT_EQ(HideObjExists(ws), 0);
    page().Zu(11).ShowFlg = 0;
    EXPECT_EQ(HideObjExists(ws), -1);
}

TEST_F(SelectionTest, EditToolsFollowTheSelectionAndTheHiddenObjects) {
    // Starts as set to show that Get_EditToolStates also writes to the workspace: with nothing
    // hidden it resets the mode to 0.
    ws.UnvisibleShowMode = -1;
    EditToolStates t = Get_EditToolStates(ws, true);
    EXPECT_EQ(t, EditToolStates{});  // nothing selected, nothing hidden
    EXPECT_EQ(ws.UnvisibleShowMode, 0);

    page().Kk(1).ShowFlg = 0;
    t = Get_EditToolStates(ws, true);
    EXPECT_FALSE(t.copyCutDelete);
    EXPECT_TRUE(t.setModeShowEnabled);
    EXPECT_TRUE(t.setModeShowChecked);
    EXPECT_FALSE(t.showObject);  // nothing selected
    EXPECT_TRUE(t.showObjectAll);
    EXPECT_EQ(ws.UnvisibleShowMode, -1);

    select(PosLine);
    t = Get_EditToolStates(ws, true);
    EXPECT_TRUE(t.copyCutDelete);
    EXPECT_TRUE(t.objSave);
    EXPECT_TRUE(t.hideObject);
    // The line itself is visible. A selection is enough here while hidden objects are being shown;
    // with false as the second argument the same selection gives false.
    EXPECT_TRUE(t.showObject);
    t = Get_EditToolStates(ws, false);
    EXPECT_FALSE(t.showObject);
    EXPECT_EQ(ws.UnvisibleShowMode, 0);
}

}  // namespace
}  // namespace plenova::plan

namespace plenova::plan {
namespace {

TEST(EditTools, AreSetThroughTheirBands) {
    platform::ToolModel tools;
    for (const char* name : {"Copy", "Cut", "Delete", "Obj_Save", "HideObject", "ShowObject",
                             "SetMode_Show", "ShowObjectAll"}) {
        tools.addTool(platform::ToolDefinition{name, name});
    }
    auto round = tools.addBand("bandRound", platform::BandKind::ToolBar, "");
    auto file = tools.addBand("bandFile", platform::BandKind::ToolBar, "");
    // The first three tools sit in bandRound and the other five in bandFile, and the states must
    // reach both bands.
    for (const char* name : {"Copy", "Cut", "Delete"}) round.addTool(name);
    for (const char* name :
         {"Obj_Save", "HideObject", "ShowObject", "SetMode_Show", "ShowObjectAll"})
        file.addTool(name);
    // Starts invisible so that the call has to bring it back; later, without a selection, it is
    // disabled but remains visible.
    file.tool("HideObject").setVisible(false);
    file.tool("SetMode_Show").setChecked(true);

    document::Document doc = fixture::MakeFixtureDocument();
    Workspace ws(doc);
    doc.curPage().Zu(1).ShowFlg = 0;
    int16_t p = fixture::PosBox, d = 0;
    ObjSelectSet(ws, plenova::document::ObjectKind::Zukei, p, "", d);
    Set_EditToolsEnabled(ws, tools);
    EXPECT_TRUE(round.tool("Cut").enabled());
    EXPECT_TRUE(file.tool("HideObject").visible());
    EXPECT_TRUE(file.tool("ShowObject").enabled());
    EXPECT_TRUE(file.tool("SetMode_Show").checked());
    EXPECT_EQ(ws.UnvisibleShowMode, -1);

    // Nothing is hidden or selected from here on, so SetMode_Show loses its check mark as well as
    // being disabled, and the mode returns to 0.
    doc.curPage().Zu(1).ShowFlg = -1;
    SelectClear(ws);
    Set_EditToolsEnabled(ws, tools);
    EXPECT_FALSE(round.tool("Copy").enabled());
    EXPECT_FALSE(file.tool("HideObject").enabled());
    EXPECT_TRUE(file.tool("HideObject").visible());
    EXPECT_FALSE(file.tool("SetMode_Show").enabled());
    EXPECT_FALSE(file.tool("SetMode_Show").checked());
    EXPECT_FALSE(file.tool("ShowObjectAll").enabled());
    EXPECT_EQ(ws.UnvisibleShowMode, 0);
}

}  // namespace
}  // namespace plenova::plan
