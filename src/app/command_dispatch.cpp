/*
 * Forwards a raised command to the shell's dispatcher by tool name.
 */
#include "app/command_dispatch.h"

#include "app/shell.h"

namespace plenova::app {

void DispatchCommand(Shell& shell, const std::string& name, platform::ToolRef) {
    shell.dispatcher.ActBar1_ToolClick(name);
}

}  // namespace plenova::app
