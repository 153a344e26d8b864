#pragma once
// Previewing and committing the plan's edits: the ghost of a transformed object drawn over the
// plan, the commit that writes the transformed copy back or appends it as a new object (with
// its undo snapshot), the live switching of the operation by Shift and Ctrl during a drag, the
// rotation of the selection by an angle, the flip of line-like site objects, and duplicating
// the selection in place for a Ctrl drag (without touching the clipboard or the clip buffer).
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "plan/edit/transform.h"
#include "plan/hit_view.h"
#include "plan/workspace.h"
#include "platform/canvas.h"
#include "platform/ui.h"

namespace plenova::plan::edit {

// What the edits ask of the rest of the program (the program's binding implements it).
class EditServices {
  public:
    virtual ~EditServices() = default;
    // Records an undo snapshot of the current page (keywords as the undo history takes them;
    // undoObjNo names the one record of a "_3" keyword).
    virtual void saveUndo(std::initializer_list<std::string_view> keywords,
                          int32_t undoObjNo) const = 0;
    // How text figures are measured on the plan surface (the single-text turn); none: they
    // are not measured.
    virtual TextMeasureFn textMeasure() const = 0;
};

// The services of an edit run with no program around it (before a binding registered its
// own): it records and measures nothing.
class NoEditServices final : public EditServices {
  public:
    void saveUndo(std::initializer_list<std::string_view>, int32_t) const override {}
    TextMeasureFn textMeasure() const override { return {}; }
};
inline const NoEditServices kNoEditServices{};

// The pitch copy's values for the run (the dialog's values, the interval in use, the guide line
// and what the last drag movement showed).
struct PitchState {
    float CopyH_KankakuSave = 5000;
    float CopyH_Kankaku = 0;
    int16_t CopyH_Sw = -1;
    uint8_t CopyK_Sw = 0;
    float CopyK_kakudo = 30;
    int16_t CopyV_Sw = 0;
    float CopyV_Kankaku = 1000;
    uint8_t CopyV_Option = 0;
    int16_t CopyKaisu = 1;
    int16_t PitchLineSw = 0;
    float PitchLineX1 = 0, PitchLineY1 = 0, PitchLineX2 = 0, PitchLineY2 = 0;
    float PitchDx = 0, PitchDy = 0;
    int16_t PitchCount = 0;
};

// The state of the edits that lives for the whole run: the work copies, the last angle of the
// rotation prompt and the pitch copy's values.
struct EditSession {
    WorkRecords work;
    float lastKaitenAngle = 0;
    PitchState pitch;
};

// The hit-test view of the plan now (snapping and picking).
using HitViewFn = std::function<HitView()>;

// The input state of the workspace as the transform engine reads it.
EditContext ContextOf(const Workspace& ws, const EditServices& services);

// Copy operations append, every other operation replaces.
bool IsCopyOperation(std::string_view op);

// The operation a drag switches to with the keys held (modifiers: 1 Shift, 2 Ctrl, 4 Alt).
std::string SwitchByModifiers(std::string_view op, int modifiers);

// The badge that names an operation during a drag ("" none).
std::string OperationLabel(const Workspace& ws, std::string_view op);

// Draws the transformed copy of one object in the rubber-band colour (the preview of a drag).
// False when the object does not exist.
bool MoveObjectDraw(Workspace& ws, EditSession& s, const EditServices& sv, platform::Canvas& c,
                    document::EntryKind Obj, int32_t No, float& DownX, float& DownY, float& X,
                    float& Y);

// Commits one object: transforms it by ws.input.EditMode2 (a non-zero DDKakudo rotates it by
// that many degrees about the base point) and replaces it, or appends the copy for a copy
// operation. UndoF: record the kind's snapshot first. Scaffolds, enclosures and gates are only
// replaced by "Vertex", "Elastic", "Move", "V-Move" and "Kaiten". False when nothing was
// committed.
bool MoveObjectKettei(Workspace& ws, EditSession& s, const EditServices& sv,
                      document::EntryKind Obj, int32_t No, float& DownX, float& DownY, float& X,
                      float& Y, bool UndoF, float DDH, float DDKakudo);

// Rotates every selected object by V degrees about (X, Y); V 0 asks for the angle. Refuses 0 and
// angles of 360 degrees or more either way without a change.
void Object_KaitenKakudo(Workspace& ws, EditSession& s, const EditServices& sv, platform::Ui& ui,
                         float X, float Y, float V);

// Arms the interactive rotation of the one selected box, polygon, stairs ("Zukei") or text
// ("Text", about the middle of its two points); anything else leaves the state as it was.
void SelectObj_Kaiten(Workspace& ws, EditSession& s);

// "KaitenSyatai" (`body` true) and "KaitenBoom": arms the turn of the edited crane or machine
// (`EditObjNo` of the current page, which the object pop-up set) for the next drag: a tower crane
// turns its jib ("TC", "Boom") whichever tool; a crawler crane "CC", a rough-terrain crane "RC"
// and a catalogue machine "MAC" turn their body ("Body") or boom ("Boom"). The machine is copied
// into the work record, marked selected and becomes `EditNo`. False, with nothing armed, when
// the edited object is no machine of the page.
bool KaitenCrane(Workspace& ws, EditSession& s, bool body);

// A text measurer on a surface (the plan's font metrics at the workspace's zoom).
TextMeasureFn TextMeasureOn(const Workspace& ws, platform::Canvas& surface);

// Reverses the selected elevation sheets, gates and enclosures and swaps the sides of the
// selected scaffolds; one snapshot per kind before its first change.
void Hanten(Workspace& ws, const EditServices& sv);

// Translates one object of the current page in place (no snapshot, no flag).
void ObjectKyoriIdo(Workspace& ws, document::EntryKind Syu, int32_t No, float IdoDx, float IdoDy);

// Translates the objects of a page in place (no snapshot, no flag; the caller works on a copy of
// the page or owns the undo step): every figure, and every other object only when ZukeiOnly is 0
// and RitsumenMode is not -1. An elevation sheet's working page (RitsumenMode -1) thus moves
// only its figures; a caller that moves the whole sheet moves the sheet's base line itself.
void Move_Obj(document::PageData& WorkPage, int16_t RitsumenMode, float dx, float dy,
              int16_t ZukeiOnly);

// Appends copies of the selected objects in draw order, with their groups, and selects the
// copies in place of the originals (snapshot "ALLOBJECT_1" first). Elevation sheets get unique
// names; new draw-order entries carry category value 0.
void DuplicateInPlace(Workspace& ws, const EditServices& sv);

}  // namespace plenova::plan::edit
