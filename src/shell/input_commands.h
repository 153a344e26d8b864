#pragma once
// The plan input's and the plan edits' commands: the cancel menu ("LineInp_Back",
// "LineInp_Cancel"), mirroring, rotation by a fixed or asked angle, the crane-free transform
// tools (move, duplicate, distance edit), the pitch copy.
//
// No Qt here.

#include "plan/input/edit_ops.h"
#include "plan/input/plan_input.h"
#include "shell/command_registry.h"
#include "shell/shell_window.h"

namespace plenova::shell {

void RegisterPlanInputCommands(CommandRegistry& commands, plan::input::PlanInput& input,
                               plan::input::EditBinding& edits, ShellWindow& window);

}  // namespace plenova::shell
