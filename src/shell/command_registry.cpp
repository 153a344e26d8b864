/*
 * Keeps commands in registration order and picks the one for a clicked name by score, not by first
 * match. The search keeps the highest scoring entry, the slide show gate is applied to that
 * winner, and the winner's function is then called with the trimmed name.
 */
#include "shell/command_registry.h"

#include <stdexcept>

#include "platform/text_helpers.h"

namespace plenova::shell {

std::string_view TrimToolName(std::string_view s) {
    return platform::TrimWhitespace(s, platform::kSpaces);
}

namespace {

// How strongly a matcher takes a name: 0 not at all; a contained text beats an exact name,
// which beats any prefix; a longer prefix beats a shorter one.
std::size_t Strength(const CommandMatcher& m, std::string_view raw, std::string_view trimmed) {
    // Both constants lie far above any real prefix score, so the kinds cannot overlap. The shift
    // needs a 64-bit size_t.
    constexpr std::size_t kContains = std::size_t(1) << 40;
    constexpr std::size_t kExact = std::size_t(1) << 39;
    std::size_t best = 0;
    for (const std::string& t : m.texts) {
        std::size_t s = 0;
        switch (m.kind) {
            case MatchKind::Contains:
                s = trimmed.find(t) != std::string_view::npos ? kContains : 0;
                break;
            case MatchKind::Exact:
                s = trimmed == t ? kExact : 0;
                break;
            case MatchKind::Verbatim:
                s = raw == t ? kExact : 0;
                break;
            case MatchKind::Prefix:
                // "SetMode_Show" scores 1 + 8 = 9 against the prefix "SetMode_", so an exact entry
                // for it wins.
                s = trimmed.starts_with(t) ? 1 + t.size() : 0;
                break;
        }
        if (s > best) best = s;
    }
    return best;
}

}  // namespace

void CommandRegistry::add(CommandEntry entry) {
    // The check runs before the entry is stored, so a throw leaves the registry unchanged.
    for (const CommandEntry& e : entries_)
        for (const CommandMatcher& a : e.matchers)
            for (const CommandMatcher& b : entry.matchers)
                if (a.kind == b.kind)
                    for (const std::string& t : b.texts)
                        for (const std::string& u : a.texts)
                            if (t == u)
                                throw std::logic_error("command registered twice: " + t + " (" +
                                                       e.label + ", " + entry.label + ")");
    entries_.push_back(std::move(entry));
}

const CommandEntry* CommandRegistry::find(std::string_view toolName) const {
    const std::string_view trimmed = TrimToolName(toolName);
    const CommandEntry* found = nullptr;
    std::size_t best = 0;
    for (const CommandEntry& e : entries_)
        for (const CommandMatcher& m : e.matchers) {
            std::size_t s = Strength(m, toolName, trimmed);
            // On equal scores the entry registered first stays.
            if (s > best) best = s, found = &e;
        }
    // This points into entries_, so a later add may invalidate it.
    return found;
}

const CommandEntry* CommandRegistry::commandFor(std::string_view toolName, bool slideShow) const {
    const CommandEntry* e = find(toolName);
    // A blocked winner is not replaced by a weaker match that may run during the show.
    if (e && slideShow && !e->duringSlideShow) return nullptr;
    return e;
}

bool CommandRegistry::run(std::string_view toolName, bool slideShow) const {
    const CommandEntry* e = commandFor(toolName, slideShow);
    if (!e || !e->run) return false;
    e->run(std::string(TrimToolName(toolName)));
    return true;
}

}  // namespace plenova::shell
