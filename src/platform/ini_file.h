#pragma once
// Settings files of sections and keys ("[Section]", "Key=Value"), as the profile-string calls of
// the Windows platform read and write them, kept in UTF-8.
//
// Reading: section and key names are compared without regard to ASCII case; the first of two
// equal keys counts; blanks around names and values are dropped and one pair of double quotes
// around a value is removed; lines that are neither a section, a key nor a comment are kept but
// ignored, as are keys before the first section. A file that is not valid UTF-8 is read as CP932
// (a file written by the Windows program). Values have no length limit.
// Writing: the whole file is rewritten atomically, in the order read, with comments and unknown
// keys kept. A value with blanks at either end, or one that is itself quoted, is written in
// quotes so that it reads back unchanged; line breaks inside a value become blanks.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plenova::platform {

class IniFile {
  public:
    enum class LoadStatus { Ok, Missing, Unreadable };

    // Files larger than this are refused as unreadable.
    static constexpr std::size_t MaxFileBytes = 4u << 20;

    static IniFile Parse(std::string_view text);
    // Replaces the content by the file's; Missing and Unreadable leave the content empty.
    LoadStatus load(const std::filesystem::path& path, std::string* error = nullptr);
    bool save(const std::filesystem::path& path, std::string* error = nullptr) const;
    std::string toText() const;

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    std::string value(std::string_view section, std::string_view key,
                      std::string_view fallback = {}) const;
    void set(std::string_view section, std::string_view key, std::string_view value);
    bool remove(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);
    void clear() { prologue_.clear(), sections_.clear(); }

    bool hasSection(std::string_view section) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

  private:
    struct Line {
        bool isEntry = false;
        std::string key;    // entries
        std::string value;  // entries, unquoted
        std::string raw;    // other lines, as read
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;

    std::vector<std::string> prologue_;  // lines before the first section
    std::vector<Section> sections_;
};

}  // namespace plenova::platform
