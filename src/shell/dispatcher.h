#pragma once
// The tool-click handler and the commands of this shell. A click reaches the command registry
// (shell/command_registry.h), which every feature area fills with its own commands in one
// registration function next to the code that runs them.
//
// Commands of this shell (file, edit, undo, help, the option dialog, slide-show times, name
// display, input-tool choice, background switch, scroll pad, view switch) are registered
// here; what they need of the main window goes through ShellWindow.
//
// No Qt here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/undo.h"
#include "plan/workspace.h"
#include "platform/text_helpers.h"
#include "platform/tool_model.h"
#include "platform/ui.h"
#include "shell/backup.h"
#include "shell/command_registry.h"
#include "shell/edit_commands.h"
#include "shell/file_commands.h"
#include "shell/settings.h"
#include "shell/shell_areas.h"
#include "shell/shell_window.h"

namespace plenova::shell {

// Members of the main window the dispatcher keeps (live for the run, never saved).
struct DispatchState {
    float SlideTime = 0;        // seconds between slides ("Slide_1" … "Slide_50")
    int16_t SlideStopFlg = 0;   // -1: the running slide show stops
    int16_t ViewMcnNameSw = 0;  // machine names drawn on the plan
    int16_t ShowAshibaRitsumenSw = -1;
    std::string CurInputTool;  // the "SetMode_" tool last chosen (kept checked)
};

class Dispatcher {
  public:
    Dispatcher(plan::Workspace& ws, platform::ToolModel& tools, platform::Ui& ui,
               Settings& settings, AutoBackup& backup, FileCommands& files, EditCommands& edits,
               document::UndoHistory& undo, ShellWindow& window);
    // The registered commands refer to this dispatcher: it stays where it was made.
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    DispatchState state;
    // The feature areas a switch of the tool bar tells at once (none: only the tools change).
    const ShellAreas* areas = nullptr;

    // The commands of every tool name.
    CommandRegistry commands;

    // The tool-click handler: runs the command of the tool's name (nothing while a slide show
    // gates it, or when no area registered a command for it).
    void ActBar1_ToolClick(const std::string& toolName);

  private:
    void registerFileCommands();
    void registerEditCommands();
    void registerShellSwitches();
    void registerSlideShowCommands();
    void registerInputToolCommands();
    void registerViewCommands();

    void repaint();
    bool pageHasMachines();
    void optionDialog();
    void slideTool(const std::string& name);
    void inputTool(const std::string& name);
    void fileCommand(const std::string& name);
    void viewCommand(const std::string& name);

    plan::Workspace& ws_;
    platform::ToolModel& tools_;
    platform::Ui& ui_;
    Settings& settings_;
    AutoBackup& backup_;
    FileCommands& files_;
    EditCommands& edits_;
    document::UndoHistory& undo_;
    ShellWindow& window_;
};

// The number a tool name carries after its prefix ("90" of "Kaiten90"); platform/text_helpers.h.
using platform::LeadingValue;

}  // namespace plenova::shell
