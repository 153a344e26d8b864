#pragma once
// Undo and redo on a workspace: the snapshot takes the workspace's selection and mode, and a
// restore makes the snapshot's page current and rebuilds the selection (entries and marks) on
// it. The shell then shows that page's tab and repaints (reloading the background picture when
// the restore says so).

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "document/undo.h"
#include "plan/workspace.h"

namespace plenova::plan {

// The workspace's selection as a snapshot keeps it.
document::UndoSelection UndoSelectionOf(const Workspace& ws);

// Records an undo snapshot of the current page (document/undo.h) with the workspace's
// selection, in the history of the workspace's mode.
bool UndoData_Save(Workspace& ws, document::UndoHistory& history,
                   std::initializer_list<std::string_view> keywords, int32_t UndoObjNo = 0);

// Undo and redo; pageNo receives the restored page (now current). `restore` (optional) receives
// what was restored. False when nothing was restored.
bool Undo_Do(Workspace& ws, document::UndoHistory& history, int16_t& pageNo,
             document::UndoRestore* restore = nullptr);
bool Redo_Do(Workspace& ws, document::UndoHistory& history, int16_t& pageNo,
             document::UndoRestore* restore = nullptr);

}  // namespace plenova::plan
