#pragma once
// The text history: every line the user entered for text objects, most recently used first,
// kept for the run and in the file MojiRireki.txt of the config folder. The text dialogs offer
// its entries while the user types (completion by prefix) and as a whole list.
//
// Entries are unique without regard to letter case; a text whose full-width form equals an
// entry's full-width form replaces that entry. At most 5,000 entries stay when a text is added
// and are written; reading takes at most 32,000 non-empty lines.
//
// The file: a header line `"辞書名",""`, then one entry per line. It is written as UTF-8 (lines
// ended by CR LF) and read as UTF-8 when valid, else as CP932 (files of the Windows program).
// No Qt here: list boxes are platform::ListBox.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/list_box.h"
#include "platform/ui.h"

namespace plenova::shell {

class TextHistory {
  public:
    // Entries kept when a text is added, and written to the file.
    static constexpr std::size_t kMaxEntries = 5000;
    // Non-empty lines taken from the file.
    static constexpr std::size_t kMaxReadLines = 32000;
    // A history file larger than this is not read (it cannot be one the program wrote).
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    struct Entry {
        std::string text;
        std::string key;   // the text in lower case: entries differ by more than case
        std::string wide;  // the full-width form, for comparing and completing
    };

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t i) const { return entries_.at(i); }
    // The texts in order, most recent first.
    std::vector<std::string> texts() const;
    void clear();

    // The entry whose key equals the text's (case-insensitive), or null.
    const Entry* findByKey(std::string_view text) const;
    // Index of the first entry whose full-width form is `wide`, or npos.
    std::size_t findWide(std::string_view wide) const;

    // Puts the text in front. False (nothing changed) when an entry has its key.
    bool insertFront(std::string_view text);
    // Appends the text (reading the file). False when an entry has its key.
    bool appendBack(std::string_view text);
    void removeAt(std::size_t index);
    // Drops entries from the end until at most n remain.
    void truncate(std::size_t n);

    static Entry MakeEntry(std::string_view text);

  private:
    std::vector<Entry> entries_;
    std::unordered_set<std::string> keys_;
};

// Mode "READ" (any case) replaces `history` with the file's entries; any other mode writes the
// history to the file, replacing it. A file that cannot be read or written is reported in the
// "File Open Error (" box (when `ui` is given) and changes nothing. True on success.
bool Dic_FileReadWrite(std::string_view mode, const std::string& path, TextHistory& history,
                       platform::Ui* ui);

// Mode "READ" (any case): the completion list for the prefix `text`. Returns 0 and leaves the
// list alone when the history is empty, nothing matches or the only match is the prefix
// itself; otherwise fills `list` (when given) with the matches in history order and returns -1.
// An entry matches when its full-width form begins with the prefix's full-width form (an empty
// prefix matches everything).
// Any other mode adds the used text: 0 for an empty text, else the text goes in front, `list`
// is refreshed (see Dic_SetList) and the result is -1.
int16_t Dic_Operation(std::string_view mode, std::string_view text, TextHistory& history,
                      platform::ListBox* list, bool select);

// The completion matches of a prefix, in history order (what "READ" lists).
std::vector<std::string> Dic_Matches(const TextHistory& history, std::string_view prefix);

// Refills the list with the whole history. With `select` and a non-empty text the entry equal
// to it is selected (nothing when there is none); otherwise the previously selected text stays
// selected.
void Dic_SetList(const TextHistory& history, platform::ListBox& list, std::string_view text,
                 bool select);

// Adds a confirmed multi-line text: trimmed of leading and trailing spaces, split at its line
// breaks, every non-empty line added in order (so the last line ends up first).
void Dic_AddText(TextHistory& history, std::string_view text, platform::ListBox* list, bool select);

}  // namespace plenova::shell
