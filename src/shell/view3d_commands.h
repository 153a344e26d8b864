#pragma once
// The 3D view's commands: the section tools and preset views ("Clipping…"), the anti-aliased
// frame, the walk-through and model views. They reach the 3D view through View3DCommands,
// which the window's 3D binding implements and registers in the shell's areas; the shell's
// page steps reach its texture caches and cameras through it too.
//
// No Qt here.

#include <cstdint>
#include <string>

#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "shell/command_registry.h"
#include "shell/shell_window.h"

namespace plenova::shell {

class View3DCommands {
  public:
    virtual ~View3DCommands() = default;
    // A preset view: "UP", "FRONT", "RIGHT", "LEFT", "BACK", "MOTO".
    virtual void ClipView(const std::string& dir) = 0;
    // Any other section tool, by its name.
    virtual void GL_ClipCommand(const std::string& tool) = 0;
    virtual void GL_RenderAA() = 0;
    // GL_WalkMode: 1 walk-through, 0 model view.
    virtual void setWalkMode(int16_t walkMode) = 0;
    virtual void View3D_ModeChange(int16_t mode) = 0;

    // The 3D texture cache of one billboard picture number is deleted.
    virtual void DropTextureCache(int pictureNo) {}
    // The 3D side of a page change: stores the camera of the page left, loads the new page's.
    // Called with `before` true before the current page changes, then false.
    virtual void PageChange3D(bool before) {}
    // Renders the 3D view again after pages moved.
    virtual void View_3D() {}
};

void RegisterView3DCommands(CommandRegistry& commands, plan::Workspace& ws,
                            platform::ToolModel& tools, ShellWindow& window, View3DCommands& view);

}  // namespace plenova::shell
