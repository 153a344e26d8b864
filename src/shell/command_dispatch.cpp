/*
 * Forwards a tool's name to the dispatcher and ignores the tool reference.
 */
#include "shell/command_dispatch.h"

#include "shell/shell.h"

namespace plenova::shell {

void DispatchCommand(Shell& shell, const std::string& name, platform::ToolRef) {
    shell.dispatcher.ActBar1_ToolClick(name);
}

}  // namespace plenova::shell
