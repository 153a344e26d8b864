#pragma once
// The one command dispatcher: every menu, tool bar and pop-up click, and every command raised
// by name in code, reaches DispatchCommand with the tool's name. The table below gives each
// name its command; names beginning with a prefix of the table ("SetMode_", "Data") go to that
// prefix's command. A name the table does not know does nothing (debug builds log it).
//
// The table holds the commands the shell has so far; the command layer adds the rest.

#include <span>
#include <string>
#include <string_view>

#include "platform/tool_model.h"

namespace plenova::app {

class Shell;

using CommandHandler = void (*)(Shell& shell, const std::string& name, platform::ToolRef tool);

struct CommandEntry {
    std::string_view name;  // the tool's name, or a prefix when `prefix` is set
    bool prefix;
    CommandHandler handler;
};

// Exact names first, then prefixes, in table order.
std::span<const CommandEntry> CommandTable();
// The entry for a name (trimmed), or nullptr.
const CommandEntry* FindCommand(std::string_view name);
// Runs the command of a tool; false when no command has that name.
bool DispatchCommand(Shell& shell, const std::string& name, platform::ToolRef tool = {});

}  // namespace plenova::app
