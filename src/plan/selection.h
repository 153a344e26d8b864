#pragma once
// The selection of the current page. It is held twice and these operations keep the two in
// step: as the workspace's SelectObjects collection (in the order of selection) and as the
// SelFlg mark of each object record (-1 selected), which the painters read.

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/workspace.h"
#include "platform/tool_model.h"

namespace plenova::plan {

// Adds an object to a selection collection (normally ws.SelectObjects) and marks its record.
// When DataNo > 0 and ObjNo is 0, ObjNo becomes the first draw-order position holding that kind
// and index. The entry is added only when ObjNo names an entry of the current page's draw
// order whose kind is Syu and whose record exists; DataNo then becomes the entry's index.
// A key that is already selected changes nothing. True when an entry was added.
bool ObjSelectSet(Workspace& ws, SelectCollection& sSelectDT,
                  std::optional<document::ObjectKind> Syu, int16_t& ObjNo, const std::string& MacM,
                  int16_t& DataNo);
// The same on the workspace's own selection.
bool ObjSelectSet(Workspace& ws, std::optional<document::ObjectKind> Syu, int16_t& ObjNo,
                  const std::string& MacM, int16_t& DataNo);

// Empties the selection and clears every mark of the current page.
void SelectClear(Workspace& ws);
// Removes one object: No is its index in the kind's list (not its draw-order position). The
// record's mark is cleared at once; then the first selection entry of that kind whose
// draw-order entry has index No is removed.
void SelectClear(Workspace& ws, document::ObjectKind Syu, int No);

// Clears SelFlg of every object of the current page.
void ObjMarkClear(Workspace& ws);

// Lets go of every selected object of the current page whose governing level is hidden: hiding
// a level hides the objects it governs, and a hidden object is not selectable, so it leaves the
// selection (with the guides and sizes shown for it). An elevation sheet stays while a figure of
// its own still shows. The object an operation works on is forgotten when it is let go. True
// when any was let go.
bool SelectDropOnHiddenLevels(Workspace& ws);

// What the selection holds (the tool-state refresh and the pick-up lines read it).
struct SelectSummary {
    int16_t OnlySw = 0;  // -1: all entries are of one kind (figures: of one class)
    int16_t PenSw = 0, LineSw = 0, BoxCircleSw = 0, BoxSw = 0, CircleSw = 0, BillSw = 0, PoliSw = 0,
            MulchLineSw = 0, TextSw = 0, AshibaSw = 0, GateSw = 0, KarikakoiSw = 0, McTCSw = 0,
            McRCSw = 0, McKCSw = 0, McSw = 0, RitsumenSw = 0, StepSw = 0;
    uint8_t Hideflg = 0;  // 0 no hidden object, 1 one, 2 more than one
    bool operator==(const SelectSummary&) const = default;
};
SelectSummary SelectObjExists(const Workspace& ws);

// -1 when the current page holds a hidden object (figures always; the other kinds only outside
// the elevation mode), else 0.
int16_t HideObjExists(const Workspace& ws);

// The enabled and checked states of the edit and visibility tools that follow the selection.
struct EditToolStates {
    bool copyCutDelete = false;       // "Copy", "Cut", "Delete" of band "bandRound"
    bool objSave = false;             // "Obj_Save"
    bool hideObject = false;          // "HideObject" (always visible)
    bool showObject = false;          // "ShowObject"
    bool setModeShowEnabled = false;  // "SetMode_Show"
    bool setModeShowChecked = false;
    bool showObjectAll = false;  // "ShowObjectAll"
    bool operator==(const EditToolStates&) const = default;
};
// Computes the states from the selection, the hidden objects of the page and whether
// "SetMode_Show" is checked now, and sets ws.UnvisibleShowMode (-1 only while hidden objects
// exist and "SetMode_Show" stays checked).
EditToolStates Get_EditToolStates(Workspace& ws, bool showModeChecked);

// Applies those states to the tools: "Copy", "Cut", "Delete" of band "bandRound"; "Obj_Save",
// "HideObject" (made visible), "ShowObject", "SetMode_Show" and "ShowObjectAll" of band
// "bandFile", reading the checked state of "SetMode_Show" there.
void Set_EditToolsEnabled(Workspace& ws, platform::ToolModel& tools);

}  // namespace plenova::plan
