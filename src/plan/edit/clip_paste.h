#pragma once
// Copy and paste through the clip buffer: filling the buffer from the selection (with the
// copied objects' groups, the page's levels, the document's categories and the catalogue
// entries of general machines), the copy and paste commands with their clip file and the
// system clipboard, and the paste engine that turns the buffer into new objects of the current
// page: levels merged by height and name, existing level references re-sorted, machines
// re-attached to the catalogue by model name, unique sheet names, groups rebuilt, the pasted
// objects selected.
//
// No Qt here.

#include <cstdint>
#include <string>

#include "document/clip_file.h"
#include "plan/edit/commit.h"
#include "plan/workspace.h"
#include "platform/clipboard.h"
#include "platform/ui.h"

namespace plenova::plan::edit {

inline constexpr const char* kMsgNothingCopied = "コピーされているデータはありません!";
inline constexpr const char* kMsgNoPicturePaste = "画像データの貼り付けはできません。";

// The paste command's counters, kept for the whole run.
struct PasteCounters {
    float MaeMinX = 0, MaeMinY = 0;
    int16_t ct = 0;
};

// Fills the buffer from the selection of the current page, in draw order.
void ClipDataSet(const Workspace& ws, document::ClipBuffer& clip);

// Pastes the buffer onto the current page (see the file comment). PenNotEdit -1 leaves pens
// out; UndoF records "ALLOBJECT_1" first; (PasteX, PasteY) is where the buffer's lower-left
// corner goes, both 0 to paste in place. The buffer's level references are rewritten: reload it
// before pasting it again.
void Obj_Paste(Workspace& ws, document::ClipBuffer& clip, PasteCounters& counters,
               int16_t PenNotEdit, bool UndoF, float PasteX, float PasteY,
               const EditServices& services);

// How foreign text from the clipboard becomes a text object.
class ClipTextPaste {
  public:
    virtual ~ClipTextPaste() = default;
    // Creates a text object with the text at (NowX, NowY) and selects it.
    virtual void pasteText(const std::string& text) = 0;
};

// What the copy and paste commands use beyond the workspace.
struct ClipCommands {
    document::ClipBuffer clip;
    document::RegistrationList list;  // not used by copy and paste
    PasteCounters counters;
    std::string clipPath;  // the clip file
    // The model names of the cranes of the clip this run wrote last (see ClipModelNames).
    document::ClipModelNames modelNames;
    platform::Clipboard* clipboard = nullptr;
    // Creates a text object with the text at (NowX, NowY) and selects it (registered by the
    // plan's binding; none: no text paste).
    ClipTextPaste* textPaste = nullptr;
};

// The copy command: clears the clipboard (the text of a single copied text goes on it), fills
// the buffer and writes it to the clip file (not with an empty buffer).
void Edit_Copy(Workspace& ws, ClipCommands& cc, platform::Ui& ui);

// The paste command (only with 1): the buffer reloaded from the clip file and pasted in place,
// or the clipboard's foreign text as a new text; a picture is refused.
void Edit_Paste(Workspace& ws, ClipCommands& cc, platform::Ui& ui, const EditServices& services,
                int16_t n);

}  // namespace plenova::plan::edit
