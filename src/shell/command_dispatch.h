#pragma once
// The one entry of every tool click: menus, tool bars, pop-ups and commands raised by name in
// code all reach DispatchCommand with the tool's name, which hands it to the shell's command
// dispatcher (shell/dispatcher.h). A name without a command does nothing.

#include <string>

#include "platform/tool_model.h"

namespace plenova::shell {

class Shell;

void DispatchCommand(Shell& shell, const std::string& name, platform::ToolRef tool = {});

}  // namespace plenova::shell
