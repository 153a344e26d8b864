#pragma once
// Plugs the plan's edits (plan/edit) into the plan input: the ghosts and the live switching by
// Shift and Ctrl while a drag is armed, the commit at the release, arming a move, copy or
// rotation from a clicked base point, the rotation by an angle, the flip and the duplicate of
// a Ctrl drag.
//
// No Qt here.

#include "plan/edit/commit.h"
#include "plan/edit/pitch_copy.h"
#include "plan/edit/slope.h"
#include "plan/input/plan_input.h"

namespace plenova::plan::input {

// The edits' state and services for one plan input; lives as long as the input. It is the
// input's edit operations (InstallEditOps registers it).
class EditBinding final : public EditOps {
  public:
    edit::EditSession session;
    // What the edits ask of the program (none: no undo steps, no text measures); it must
    // outlive the binding's use of it.
    void registerServices(const edit::EditServices* services) {
        services_ = services ? services : &edit::kNoEditServices;
    }
    const edit::EditServices& services() const { return *services_; }
    // The pitch-copy dialog and the number box; the slope dialog (none: those edits end at
    // once). They must outlive the binding's use of them.
    void registerPitchDialogs(edit::PitchDialogs* dialogs) { pitchDialogs_ = dialogs; }
    void registerSlopeDialog(edit::SlopeDialog* dialog) { slopeDialog_ = dialog; }

    void MoveObjectKettei(PlanInput& in, document::EntryKind kind, int32_t no, float x0, float y0,
                          float x1, float y1, bool undo) override;
    void MoveObjectDraw(PlanInput& in, platform::Canvas& c, document::EntryKind kind, int32_t no,
                        float x0, float y0, float x1, float y1) override;
    void dragFeedback(PlanInput& in, platform::Canvas& c, const platform::MouseEvent& e) override;
    void Ido_Copy_ModeSet(PlanInput& in, const std::string& tool) override;
    void Pitch_Copy(PlanInput& in) override;
    void Object_KaitenKakudo(PlanInput& in, float angle) override;
    void Hanten(PlanInput& in) override;
    void Input_Koubai(PlanInput& in) override;
    void duplicateInPlace(PlanInput& in) override;
    bool completeDistanceDrag(PlanInput& in, float x, float y) override;

  private:
    const edit::EditServices* services_ = &edit::kNoEditServices;
    edit::PitchDialogs* pitchDialogs_ = nullptr;
    edit::SlopeDialog* slopeDialog_ = nullptr;
};

// Registers the binding as the input's edit operations and plugs in the eraser (the binding
// must outlive the input's use of them).
void InstallEditOps(PlanInput& in, EditBinding& binding);

// The feedback of an armed drag (the operation switched by the keys the event carries, the
// badge naming it and the ghost of every selected object).
void DragFeedback(PlanInput& in, EditBinding& binding, platform::Canvas& c,
                  const platform::MouseEvent& e);

}  // namespace plenova::plan::input
