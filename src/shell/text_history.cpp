/*
 * Keeps a list of used texts in memory, loads and saves it as a text file, and serves completions
 * from it. The entry vector gives the order, while a set of lower-case keys beside it rejects
 * duplicates, so both have to change together. Dic_Operation is the entry point for completing and
 * adding. It hands a text with line breaks to Dic_AddText, which calls it back line by line, so
 * the lines from the split must not contain breaks themselves.
 */
#include "shell/text_history.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "document/file_helpers.h"
#include "document/str_conv.h"
#include "platform/text_helpers.h"
#include "platform/utf8_chars.h"

namespace plenova::shell {

namespace {

// Reading starts at the second line, so exactly one header line has to be written or the first
// entry is lost.
constexpr const char* kHeaderLine = "\"辞書名\",\"\"";

using platform::AsciiUpper;

// Without a `ui` the failure stays silent and the caller learns of it from the false result alone.
void ReportFileError(platform::Ui* ui, const std::string& path, int err) {
    if (!ui) return;
    ui->message(document::FileErrorDescription(err), document::FileOpenErrorTitle(path),
                platform::MsgButtons::Ok, platform::MsgIcon::Critical);
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The collection

TextHistory::Entry TextHistory::MakeEntry(std::string_view text) {
    Entry e;
    e.text.assign(text);
    // Both converted forms are stored with the entry, so that searches and completion convert just
    // the text they look for.
    e.key = document::StrConv_Safe(text, document::StrConvLowerCase);
    e.wide = document::StrConv_Safe(text, document::StrConvWide);
    return e;
}

std::vector<std::string> TextHistory::texts() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.text);
    return out;
}

void TextHistory::clear() {
    entries_.clear();
    keys_.clear();
}

const TextHistory::Entry* TextHistory::findByKey(std::string_view text) const {
    std::string key = document::StrConv_Safe(text, document::StrConvLowerCase);
    // The set answers for absent texts at once; the scan runs when there is an entry to find.
    if (!keys_.count(key)) return nullptr;
    for (const auto& e : entries_)
        if (e.key == key) return &e;
    return nullptr;
}

// Inserting checks keys, not full-width forms, so a half-width and a full-width spelling can both
// be entries; the one nearer the front is found.
std::size_t TextHistory::findWide(std::string_view wide) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].wide == wide) return i;
    return npos;
}

bool TextHistory::insertFront(std::string_view text) {
    Entry e = MakeEntry(text);
    // The insertion into the set is also the duplicate test, and it has to copy the key before the
    // entry is moved away.
    if (!keys_.insert(e.key).second) return false;
    entries_.insert(entries_.begin(), std::move(e));
    return true;
}

bool TextHistory::appendBack(std::string_view text) {
    Entry e = MakeEntry(text);
    if (!keys_.insert(e.key).second) return false;
    entries_.push_back(std::move(e));
    return true;
}

void TextHistory::removeAt(std::size_t index) {
    if (index >= entries_.size()) return;
    // The key goes first, while the index still refers to this entry. A key left behind would
    // block the text from being added again.
    keys_.erase(entries_[index].key);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TextHistory::truncate(std::size_t n) {
    while (entries_.size() > n) removeAt(entries_.size() - 1);
}

// ---------------------------------------------------------------------------------------------
// The file

bool Dic_FileReadWrite(std::string_view mode, const std::string& path, TextHistory& history,
                       platform::Ui* ui) {
    if (AsciiUpper(mode) == "READ") {
        std::error_code ec;
        // The size is checked before loading, so an oversized file is never brought into memory.
        auto size = std::filesystem::file_size(path, ec);
        if (ec) {
            ReportFileError(ui, path, ec.value() ? ec.value() : ENOENT);
            return false;
        }
        if (size > TextHistory::kMaxFileBytes) {
            ReportFileError(ui, path, EFBIG);
            return false;
        }
        auto lines = document::ReadTextFileLines(path);
        if (!lines) {
            ReportFileError(ui, path, EIO);
            return false;
        }
        // Duplicates are judged among the file's own lines, and the old history stays untouched
        // until reading has succeeded.
        TextHistory read;
        std::size_t taken = 0;
        // Line 1 is the header (the dictionary name is not used).
        for (std::size_t i = 1; i < lines->size() && taken < TextHistory::kMaxReadLines; ++i) {
            std::string_view line = (*lines)[i];
            // `"abc"` becomes abc and `""` becomes empty and is skipped. A lone quote is kept, as
            // the length test stops one character from serving as both ends.
            if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
                line = line.substr(1, line.size() - 2);
            if (line.empty()) continue;
            // Counted before the duplicate check, so repeated lines use up the reading limit too.
            ++taken;
            read.appendBack(line);  // a text already present is skipped
        }
        history = std::move(read);
        return true;
    }

    std::vector<std::string> lines;
    lines.reserve(std::min(history.size(), TextHistory::kMaxEntries) + 1);
    lines.emplace_back(kHeaderLine);
    for (std::size_t i = 0; i < history.size() && i < TextHistory::kMaxEntries; ++i) {
        // Reading takes one pair of double quotes off a line: a text that has them itself is
        // written inside another pair, so that it reads back whole.
        const std::string& t = history[i].text;
        if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
            lines.push_back('"' + t + '"');
        else
            lines.push_back(t);
    }
    int err = 0;
    if (!document::WriteTextFileLines(path, lines, &err)) {
        // A failed write that sets no error number is reported as EIO.
        ReportFileError(ui, path, err ? err : EIO);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Completion and adding

std::vector<std::string> Dic_Matches(const TextHistory& history, std::string_view prefix) {
    std::vector<std::string> out;
    // Comparing full-width forms lets a half-width prefix find full-width entries. Nothing is
    // lower-cased here, unlike in findByKey.
    std::string wide = document::StrConv_Safe(prefix, document::StrConvWide);
    for (std::size_t i = 0; i < history.size(); ++i) {
        const auto& e = history[i];
        if (e.wide.size() >= wide.size() && e.wide.compare(0, wide.size(), wide) == 0)
            out.push_back(e.text);
    }
    return out;
}

void Dic_SetList(const TextHistory& history, platform::ListBox& list, std::string_view text,
                 bool select) {
    // Copied before the list is cleared, because `want` may view this string until the search
    // ends.
    std::string keep = list.selectedText();
    list.clear();
    for (std::size_t i = 0; i < history.size(); ++i) list.addItem(history[i].text);
    std::string_view want = select && !text.empty() ? text : std::string_view(keep);
    int found = -1;
    if (!want.empty())
        for (int i = 0; i < list.count(); ++i)
            if (list.itemText(i) == want) {
                found = i;
                break;
            }
    // The index is -1 when no row equals the wanted text, which leaves nothing selected.
    list.setListIndex(found);
}

int16_t Dic_Operation(std::string_view mode, std::string_view text, TextHistory& history,
                      platform::ListBox* list, bool select) {
    if (AsciiUpper(mode) == "READ") {
        if (history.empty()) return 0;
        auto matches = Dic_Matches(history, text);
        if (matches.empty()) return 0;
        // Only a match that is the typed text itself is no completion; one that differs in
        // width still is.
        if (matches.size() == 1 && matches[0] == text) return 0;
        if (list) {
            list->clear();
            for (const auto& m : matches) list->addItem(m);
        }
        return -1;
    }

    if (text.empty()) return 0;
    // Entries hold one line each; a text with line breaks is added line by line.
    if (HasLineBreak(text)) {
        Dic_AddText(history, text, list, select);
        return -1;
    }
    // An entry differing only in case is compared by its own stored form.
    const TextHistory::Entry* byKey = history.findByKey(text);
    // With "ABC" stored and "abc" added, the stored form finds the old entry, which is removed so
    // that "abc" can go in front. The full-width form of "abc" would miss it, and insertFront
    // would then refuse the key. The form is copied because removal destroys the entry.
    std::string wide = byKey ? byKey->wide : document::StrConv_Safe(text, document::StrConvWide);
    std::size_t at = history.findWide(wide);
    bool present = at != TextHistory::npos;
    // Replacing keeps the count, while a new text first cuts the history to 4,999 entries, leaving
    // room for itself. A longer history read from a file shrinks at this point.
    if (present)
        history.removeAt(at);
    else
        history.truncate(TextHistory::kMaxEntries - 1);
    // `text` is read again after the removal, so it must not point into the history's own strings.
    history.insertFront(text);  // a clashing key leaves the history without the text

    if (list) {
        if (!present) {
            Dic_SetList(history, *list, text, select);
        } else if (select) {
            for (int i = 0; i < list->count(); ++i)
                if (list->itemText(i) == text) {
                    list->setListIndex(i);
                    break;
                }
        }
    }
    return -1;
}

void Dic_AddText(TextHistory& history, std::string_view text, platform::ListBox* list,
                 bool select) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Trimming touched just the outer ends: "  a \n b " gives the lines "a " and " b", with their
    // inner spaces kept.
    for (std::string_view line : platform::SplitTextLines(text)) {
        if (line.empty()) continue;
        Dic_Operation("WRITE", line, history, list, select);
    }
}

}  // namespace plenova::shell
