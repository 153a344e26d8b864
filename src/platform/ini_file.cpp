/*
 * Keeps a settings file as an ordered list of sections, each an ordered list of lines, so that a
 * rewrite preserves what it does not understand. Parse splits the text into entries and raw lines,
 * and toText joins them again; load and save put file access around these two. Sections of the
 * same name stay separate in the list, and lookups and removals walk through all of them. Edits
 * change memory only, until save is called.
 */
#include "platform/ini_file.h"

#include <algorithm>

#include "platform/atomic_file.h"
#include "platform/text_codec.h"
#include "platform/text_helpers.h"

namespace plenova::platform {

namespace {

bool IsBlank(char c) {
    return kIniBlanks.find(c) != std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
    return TrimWhitespace(s, kIniBlanks);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return EqualsIgnoreCase(a, b);
}

std::string Unquote(std::string_view v) {
    v = Trim(v);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// An empty value needs no quotes. A value that is itself "a" in quotes gets a second pair, because
// Unquote takes exactly one pair off when the file is read again.
std::string Quote(std::string_view v) {
    bool needs = !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()) ||
                                (v.size() >= 2 && v.front() == '"' && v.back() == '"'));
    return needs ? "\"" + std::string(v) + "\"" : std::string(v);
}

// Each break character is replaced by itself, so a CR LF pair becomes two blanks. A break left in
// would split the entry into two lines at the next read.
std::string SingleLine(std::string_view v) {
    std::string out(v);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

}  // namespace

IniFile IniFile::Parse(std::string_view input) {
    // Declared outside the branch because `input` becomes a view into it and is read until the
    // loop ends.
    std::string converted;
    // The byte order mark goes first; left in place, it would keep a header on the first line from
    // starting with '['.
    if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
    if (!IsValidUtf8(input)) {
        converted = Cp932ToUtf8(input);
        input = converted;
    }
    IniFile ini;
    Section* current = nullptr;
    while (!input.empty()) {
        std::size_t eol = input.find('\n');
        std::string_view line = input.substr(0, eol);
        // The last line may lack a line break; npos + 1 would wrap to 0 and start the text over.
        input = eol == std::string_view::npos ? std::string_view() : input.substr(eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::string_view t = Trim(line);
        // The name ends at the first ']' and the rest of the line is dropped. A line with '[' but
        // no ']' can still be an entry below.
        if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string_view::npos) {
            ini.sections_.push_back({std::string(Trim(t.substr(1, t.find(']') - 1))), {}});
            // Taken anew after each push_back, which may move the sections in memory.
            current = &ini.sections_.back();
            continue;
        }
        Line l;
        std::size_t eq = t.find('=');
        // The first '=' splits the line, so A=B=C is key A with value B=C. Comments, lines without
        // a key name and lines before the first section stay raw.
        if (current && !t.empty() && t.front() != ';' && eq != std::string_view::npos &&
            !Trim(t.substr(0, eq)).empty()) {
            l.isEntry = true;
            l.key = std::string(Trim(t.substr(0, eq)));
            l.value = Unquote(t.substr(eq + 1));
        } else {
            l.raw = std::string(line);
        }
        if (current)
            current->lines.push_back(std::move(l));
        else
            ini.prologue_.push_back(std::string(line));
    }
    return ini;
}

IniFile::LoadStatus IniFile::load(const std::filesystem::path& path, std::string* error) {
    clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (error) *error = path.string() + " does not exist";
        return LoadStatus::Missing;
    }
    std::string bytes;
    if (!ReadWholeFile(path, MaxFileBytes, bytes, error)) return LoadStatus::Unreadable;
    *this = Parse(bytes);
    return LoadStatus::Ok;
}

// Entries are rebuilt from key and value, so blanks around '=' are not preserved, while raw lines
// come back as read. Every line ends in a single LF.
std::string IniFile::toText() const {
    std::string out;
    for (const auto& l : prologue_) out += l + "\n";
    for (const auto& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const auto& l : s.lines)
            out += l.isEntry ? l.key + "=" + Quote(l.value) + "\n" : l.raw + "\n";
    }
    return out;
}

bool IniFile::save(const std::filesystem::path& path, std::string* error) const {
    return WriteFileAtomically(path, toText(), error);
}

IniFile::Section* IniFile::find(std::string_view section) {
    for (auto& s : sections_)
        if (EqualNoCase(s.name, section)) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::find(std::string_view section) const {
    // The cast is sound because the other overload modifies nothing.
    return const_cast<IniFile*>(this)->find(section);
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
    // Like the profile calls: every section of that name is searched, the first key counts.
    for (const auto& s : sections_) {
        if (!EqualNoCase(s.name, section)) continue;
        for (const auto& l : s.lines)
            if (l.isEntry && EqualNoCase(l.key, key)) return l.value;
    }
    return std::nullopt;
}

// The fallback stands in for a missing key only: an entry "Key=" yields an empty string.
std::string IniFile::value(std::string_view section, std::string_view key,
                           std::string_view fallback) const {
    auto v = get(section, key);
    return v ? *v : std::string(fallback);
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    std::string v = SingleLine(value);
    // Replaces the same entry that get() would return, searching all sections of the name before
    // anything is added.
    for (auto& s : sections_) {
        if (!EqualNoCase(s.name, section)) continue;
        for (auto& l : s.lines) {
            if (l.isEntry && EqualNoCase(l.key, key)) {
                l.value = std::move(v);
                return;
            }
        }
    }
    Section* s = find(section);
    if (!s) {
        sections_.push_back({SingleLine(section), {}});
        s = &sections_.back();
    }
    // A new key goes after the section's last entry, before trailing blank lines.
    auto at = s->lines.end();
    // Steps back over blank raw lines only. A trailing comment stops the walk, so the new key
    // lands after that comment.
    while (at != s->lines.begin() && !std::prev(at)->isEntry && Trim(std::prev(at)->raw).empty())
        --at;
    Line l;
    l.isEntry = true;
    l.key = SingleLine(key);
    l.value = std::move(v);
    s->lines.insert(at, std::move(l));
}

// Duplicates go too, in every section of that name; a remaining one would otherwise become the
// value get() returns.
bool IniFile::remove(std::string_view section, std::string_view key) {
    bool removed = false;
    for (auto& s : sections_) {
        if (!EqualNoCase(s.name, section)) continue;
        auto end = std::remove_if(s.lines.begin(), s.lines.end(), [&](const Line& l) {
            return l.isEntry && EqualNoCase(l.key, key);
        });
        // Accumulated, so that a later section without the key does not undo an earlier success.
        removed |= end != s.lines.end();
        s.lines.erase(end, s.lines.end());
    }
    return removed;
}

bool IniFile::removeSection(std::string_view section) {
    auto end = std::remove_if(sections_.begin(), sections_.end(),
                              [&](const Section& s) { return EqualNoCase(s.name, section); });
    bool removed = end != sections_.end();
    sections_.erase(end, sections_.end());
    return removed;
}

bool IniFile::hasSection(std::string_view section) const {
    return find(section) != nullptr;
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> out;
    for (const auto& s : sections_) out.push_back(s.name);
    return out;
}

// Lists keys in file order, merged over all sections of the name, with duplicates repeated.
std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> out;
    for (const auto& s : sections_) {
        if (!EqualNoCase(s.name, section)) continue;
        for (const auto& l : s.lines)
            if (l.isEntry) out.push_back(l.key);
    }
    return out;
}

}  // namespace plenova::platform
