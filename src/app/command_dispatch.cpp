#include "app/command_dispatch.h"

#include <iostream>

#include "app/pages.h"
#include "app/shell.h"

namespace plenova::app {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// "SetMode_Line" selects the input tool "Line"; its tool shows checked in every band.
void SetInputMode(Shell& shell, const std::string& name, platform::ToolRef) {
    constexpr std::string_view kPrefix = "SetMode_";
    if (!shell.ws.SetMode.empty())
        shell.tools.tool(std::string(kPrefix) + shell.ws.SetMode).setChecked(false);
    shell.ws.SetMode = name.substr(kPrefix.size());
    shell.tools.tool(name).setChecked(true);
}

void PageBefore(Shell& shell, const std::string&, platform::ToolRef) {
    TabScrooll_Click(shell, 1);
}

void PageNext(Shell& shell, const std::string&, platform::ToolRef) {
    TabScrooll_Click(shell, 2);
}

void ShowAbout(Shell& shell, const std::string&, platform::ToolRef) {
    if (shell.host) shell.host->showAbout();
}

void EndProgram(Shell& shell, const std::string&, platform::ToolRef) {
    if (shell.host) shell.host->closeMainWindow();
}

constexpr CommandEntry kCommands[] = {
    {"About", false, ShowAbout},       {"End", false, EndProgram},
    {"PageBefore", false, PageBefore}, {"PageNext", false, PageNext},
    {"SetMode_", true, SetInputMode},
};

}  // namespace

std::span<const CommandEntry> CommandTable() {
    return kCommands;
}

const CommandEntry* FindCommand(std::string_view name) {
    name = Trim(name);
    if (name.empty()) return nullptr;
    for (const CommandEntry& e : kCommands)
        if (!e.prefix && e.name == name) return &e;
    for (const CommandEntry& e : kCommands)
        if (e.prefix && name.starts_with(e.name)) return &e;
    return nullptr;
}

bool DispatchCommand(Shell& shell, const std::string& name, platform::ToolRef tool) {
    const CommandEntry* entry = FindCommand(name);
    if (!entry) {
#ifndef NDEBUG
        std::cerr << "plenova: no command for tool \"" << name << "\"\n";
#endif
        return false;
    }
    entry->handler(shell, std::string(Trim(name)), tool);
    return true;
}

}  // namespace plenova::app
