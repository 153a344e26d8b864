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

// The edits' state and services for one plan input; lives as long as the input.
struct EditBinding {
    edit::EditSession session;
    edit::EditServices services;
    edit::PitchPorts pitchPorts;        // the pitch-copy dialog and the number box
    edit::KoubaiDialogFn koubaiDialog;  // the slope dialog
};

// Fills in.edits from the binding (which must outlive the input's use of them).
void InstallEditOps(PlanInput& in, EditBinding& binding);

// The feedback of an armed drag (the operation switched by the keys the event carries, the
// badge naming it and the ghost of every selected object).
void DragFeedback(PlanInput& in, EditBinding& binding, platform::Canvas& c,
                  const platform::MouseEvent& e);

}  // namespace plenova::plan::input
