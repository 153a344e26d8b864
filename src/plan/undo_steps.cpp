/*
 * Connects a workspace to the document's undo history. Save, undo and redo each pass the history
 * the document, the mode test and the current selection flattened to plain entries. Undo and redo
 * then both end in Finish, which applies the returned record to the workspace.
 */
#include "plan/undo_steps.h"

#include "plan/selection.h"

namespace plenova::plan {

namespace {

void RebuildSelection(Workspace& ws, const document::UndoSelection& entries) {
    SelectClear(ws);
    // Entries go back in their saved order, after the clear, so nothing selected before the step
    // remains among them.
    for (const document::UndoSelectEntry& e : entries) {
        int16_t objNo = e.ObjNo;
        int16_t dataNo = 0;
        ObjSelectSet(ws, e.Kind, objNo, e.MacM, dataNo);
    }
}

bool Finish(Workspace& ws, document::UndoHistory& history, bool restored, document::UndoRestore& r,
            int16_t& pageNo, document::UndoRestore* out) {
    // A failed step leaves the selection, pageNo and the caller's record untouched.
    if (!restored) return false;
    pageNo = r.PageNo;
    RebuildSelection(ws, r.Selection);
    if (document::UndoToolRefresh* refresh = history.toolRefresh()) refresh->RefreshTools();
    // Moved out last, because the page number and selection are read from r above.
    if (out) *out = std::move(r);
    return true;
}

}  // namespace

document::UndoSelection UndoSelectionOf(const Workspace& ws) {
    document::UndoSelection out;
    out.reserve(ws.SelectObjects.size());
    for (const SelectEntry& e : ws.SelectObjects) out.push_back({e.Kind, e.ObjNo, e.MacM});
    return out;
}

bool UndoData_Save(Workspace& ws, document::UndoHistory& history,
                   std::initializer_list<std::string_view> keywords, int32_t UndoObjNo) {
    return history.UndoData_Save(ws.document(), ws.RitsumenMode == -1, UndoSelectionOf(ws),
                                 keywords, UndoObjNo);
}

bool Undo_Do(Workspace& ws, document::UndoHistory& history, int16_t& pageNo,
             document::UndoRestore* restore) {
    document::UndoRestore r;
    // The selection passed here is the one before the step, since Finish replaces it only
    // afterwards.
    const bool ok = history.Undo_Do(ws.document(), ws.RitsumenMode == -1, UndoSelectionOf(ws), r);
    return Finish(ws, history, ok, r, pageNo, restore);
}

bool Redo_Do(Workspace& ws, document::UndoHistory& history, int16_t& pageNo,
             document::UndoRestore* restore) {
    document::UndoRestore r;
    const bool ok = history.Redo_Do(ws.document(), ws.RitsumenMode == -1, UndoSelectionOf(ws), r);
    return Finish(ws, history, ok, r, pageNo, restore);
}

}  // namespace plenova::plan
