#pragma once
// The drawing-style tools of the tool bar (sizes, text style, arrows, dimensions, colours,
// patterns, pen widths, the rounding and angle tools, the slope input) as commands.
//
// No Qt here.

#include "shell/command_registry.h"

namespace plenova::shell {

class ToolBar;

void RegisterStyleCommands(CommandRegistry& commands, ToolBar& toolBar);

}  // namespace plenova::shell
