#pragma once
// The command registry: every menu item, tool bar button and pop-up item of the main window is
// a named tool, and a click on it (or a shortcut, or another handler raising it by name) runs
// the one command whose matcher takes the name. Each feature area registers its commands in
// one function of its own (the shell's in shell/dispatcher.cpp, the plan input's, the page and
// view commands', the style tools', the property and level dialogs', the 3D view's in their
// *_commands files, the dialogs, imports and editors of the window in their bindings under
// app/); the registry decides which entry takes a name:
//   1. a matcher that finds its text anywhere in the name ("Clipping"),
//   2. then an exact name (blanks around the clicked name trimmed, or untrimmed for a verbatim
//      matcher),
//   3. then the longest prefix ("SetMode_", "Kaiten", "Page" …).
// This precedence gives every tool name the command that the first match of the tool-click
// handler's fixed order of tests gives it, whatever order the areas register in.
//
// While a slide show runs only the entries marked to run during the show take a name; every
// other click is ignored.
//
// No Qt here.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace plenova::shell {

enum class MatchKind {
    Contains,  // the trimmed name holds the text anywhere
    Exact,     // the trimmed name is the text
    Verbatim,  // the name as clicked, blanks included, is the text
    Prefix,    // the trimmed name begins with the text
};

struct CommandMatcher {
    MatchKind kind = MatchKind::Exact;
    std::vector<std::string> texts;
};

inline CommandMatcher Exact(std::initializer_list<const char*> names) {
    return {MatchKind::Exact, {names.begin(), names.end()}};
}
inline CommandMatcher Prefix(std::initializer_list<const char*> heads) {
    return {MatchKind::Prefix, {heads.begin(), heads.end()}};
}
inline CommandMatcher Contains(const char* part) {
    return {MatchKind::Contains, {part}};
}
inline CommandMatcher Verbatim(const char* name) {
    return {MatchKind::Verbatim, {name}};
}

// The blanks around a clicked tool name go before it is matched.
std::string_view TrimToolName(std::string_view name);

struct CommandEntry {
    // Names the command in lists and tests.
    std::string label;
    std::vector<CommandMatcher> matchers;
    // Runs the command with the trimmed tool name. Empty for a tool that is taken but has no
    // command yet (a click on it does nothing, and it counts among the tools without one).
    std::function<void(const std::string& name)> run = {};
    // True for the few commands that still run while a slide show runs.
    bool duringSlideShow = false;
};

class CommandRegistry {
  public:
    // Adds an entry. Two matchers of one kind and text are a programming error (the second
    // could never run): the call throws std::logic_error.
    void add(CommandEntry entry);

    // The entry that takes a tool name by the precedence above; nullptr when none does.
    const CommandEntry* find(std::string_view toolName) const;
    // As find, but nullptr too for an entry that the running slide show gates.
    const CommandEntry* commandFor(std::string_view toolName, bool slideShow) const;
    // Runs the command of a tool name; false when no command ran.
    bool run(std::string_view toolName, bool slideShow) const;

    const std::vector<CommandEntry>& entries() const { return entries_; }

  private:
    std::vector<CommandEntry> entries_;
};

}  // namespace plenova::shell
