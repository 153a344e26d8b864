/*
 * Turns the text of a structural input file into coded records and splits those records into
 * fields, numbers and names. RecordCollector takes the lines in file order, holds one pending
 * record and stores it when the next one starts, so finish must follow the last line. Each stored
 * record gets a key from its code's position in the CodeList and a running number, and an index
 * sorted by key is built beside the records. The Rec_ and Tori_ functions work on single texts,
 * unfolding repeats such as "3*5" and ranges such as "1:4", and return false once an expansion
 * would pass its limit.
 */
#include "import/structural/record_reader.h"

#include <algorithm>
#include <numeric>

#include "document/file_helpers.h"
#include "import/structural/input_text.h"
#include "platform/text_codec.h"
#include "platform/utf8_chars.h"

namespace plenova::import::structural {

// The words are split from text_, not from the moved-from argument, so text_ must be declared
// before words_ in the class.
CodeList::CodeList(std::string text) : text_(std::move(text)), words_(SplitAt(text_, " ")) {}

bool CodeList::contains(std::string_view code) const {
    // Searches the list as one text, so part of a longer word matches as well; position compares
    // whole words.
    return Contains(text_, code);
}

int32_t CodeList::position(std::string_view code) const {
    for (std::size_t i = 0; i < words_.size(); ++i)
        if (words_[i] == code) return static_cast<int32_t>(i);
    // A code that equals no word gets the index of the last word, or -1 for an empty list.
    return static_cast<int32_t>(words_.size()) - 1;
}

const CodeList& MainInputCodes() {
    // The order of the words fixes the positions in the record keys, so inserting a word shifts
    // the keys of the codes after it.
    static const CodeList codes(
        "TIT1 TIT2 SHA1 SHA2 SHA3 SHA4 SHA5 SHA6 SHA7 SHA8 SHA9 BAS1 BAS2 BASBMAT1 MAT2 MAT3 "
        "MAT4 MAT5 ALD1 ALD2 ALD3 GME1 GME2 GME3 GME5 GMS1 GMS2 GMD1 GMD2 GMD3 GMD4 GMD5 CME1 "
        "CME2 CME3 CME5 CMS1 CMS2 CMD1 CMD2 CMD3 WME1 WME2 WME3 WMD1 WMD2 BME1 BME2 BME3 BME4 "
        "BMD1 BMD2 BMD3 BMD4 BMDP SMD1 SMD2 SMD3 SMD4 SMD5 SMD6 PLM1 PLM7 PLM2 PLM3 PLM4 PLM5 "
        "PLM6 PRPT PLMS PLS1 PLS2 PLS3 PLS4 PLS5 ELD1 ELD2 ELD3 ELD4 ELD5 ELD6 ELD7 ELD8 STM1 "
        "STM2 STM3 STM4 STM5 STM6 STM7 STM8 STM9 ADD1 ADD2 ADD3 ADD4 ADD5 ADD6 ADD7 ADD8 ADD9 "
        "SPT1 SPT2 SPT3 SPT4 SPT5 PIN1 PIN2 RED1 RED2 RED3 RED4 STA1 STA2 STA3 STA4 STA5 STA6 "
        "STA7 STA8 DES1 DES2 DES3 DES4 DES5 DES6 DES7 DES8 DES9 RMD1 MEC1 MEM1 MEM2 MEM3 MEM4 "
        "MEM5 MEM6 MEM7 MEM8 MEM9 DUM1 DUM2 DOC1 LTS1 SJN1 SJNTErr1 ");
    return codes;
}

namespace {

// The trailing blank separates the code from the line and makes it five characters long.
// isListedCode therefore refuses it, and a data line after an error becomes an error record of its
// own instead of continuing one.
constexpr std::string_view kErrorCode = "Err1 ";

// The reader's working state while it walks the lines of one file.
class RecordCollector {
  public:
    RecordCollector(const CodeList& codes, InputRecords& out) : codes_(codes), out_(out) {}

    // False once "END" has been read.
    bool line(std::string_view raw);
    void finish();

  private:
    // A code of four characters that the code list holds.
    bool isListedCode(std::string_view code) const {
        return CharCount(code) == 4 && codes_.contains(code);
    }
    void store(int32_t position);
    void error(const std::string& line);

    const CodeList& codes_;
    InputRecords& out_;
    std::string code_;    // C
    std::string record_;  // R
    int32_t lastPosition_ = 0;
    int32_t lastSequence_ = 0;
    bool skip_ = true;
};

void RecordCollector::store(int32_t position) {
    // The number restarts whenever the position changes, so keys can repeat: TIT1, SHA1, TIT1
    // gives {0,1}, {2,1}, {0,1}.
    int32_t sequence = position != lastPosition_ ? 1 : lastSequence_ + 1;
    out_.records.push_back(record_);
    out_.keys.push_back({position, sequence});
    lastPosition_ = position;
    lastSequence_ = sequence;
}

void RecordCollector::error(const std::string& line) {
    // The pending record goes out first, under the position of the record stored before it and
    // with the next running number.
    if (!record_.empty()) store(lastPosition_);
    record_ = std::string(kErrorCode) + line;
    code_ = std::string(kErrorCode);
}

bool RecordCollector::line(std::string_view raw) {
    std::string line = UpperInputText(raw);
    // Everything from a backslash on is dropped before the other tests, so a line holding nothing
    // else counts as blank.
    if (auto cut = line.find('\\'); cut != std::string::npos) line.resize(cut);
    if (TrimBlanks(line).empty()) return true;
    if (TrimBlanks(line) == "END") return false;
    // Both markers count only in the first column, whereas END may have blanks around it.
    if (line[0] == '*') return true;
    if (line[0] == '&' && !skip_) {
        // The rest is joined without a separator: "SHA1 1 2" followed by "&3" becomes "SHA1 1 23",
        // so a new field needs a blank after the "&".
        record_ += line.substr(1);
        return true;
    }
    const std::size_t length = CharCount(line);
    const std::string head(TrimBlanks(FirstChars(line, 4)));
    // Trimming must leave four characters, so a data line has to begin with a blank or have one in
    // fourth place. "12 3 4" has the head "12 3", is taken for an unlisted code and starts
    // skipping.
    const bool headIsCode = length > 3 && CharCount(head) == 4;
    // An unlisted code mutes the lines after it until a listed one appears. The pending record is
    // kept meanwhile and stored later.
    if (headIsCode) skip_ = !codes_.contains(head);
    if (skip_) return true;

    if (length >= 5) {
        if (headIsCode && isListedCode(head)) {
            if (!TrimBlanks(record_).empty()) store(codes_.position(code_));
            record_ = line;
            code_ = head;
        } else if (CharCount(code_) == 4 && record_ == code_) {
            record_ += ' ';
            record_ += line;
        } else if (isListedCode(code_)) {
            // The record already has data, so a further data line starts another record under the
            // same code: "SHA1 1 2" followed by " 3 4 5" gives two records.
            store(codes_.position(code_));
            record_ = code_ + " " + line;
        } else if (!record_.empty()) {
            error(line);
        }
        return true;
    }
    // A line of exactly four characters is either a bare code, whose data follows, or an error.
    // Shorter lines that get this far add nothing.
    if (length == 4) {
        if (codes_.contains(line)) {
            if (!TrimBlanks(record_).empty()) store(codes_.position(code_));
            record_ = line;
            code_ = line;
        } else {
            error(line);
        }
    }
    return true;
}

void RecordCollector::finish() {
    // After an error the pending record starts with "Err1", so it is stored only if the text of
    // the code list holds that, as MainInputCodes does.
    if (!record_.empty() && isListedCode(TrimBlanks(FirstChars(record_, 4))))
        store(codes_.position(code_));
}

}  // namespace

InputRecords Inp_ReadRecordsText(std::string_view text, const CodeList& codes) {
    InputRecords out;
    RecordCollector collector(codes, out);
    for (std::string_view line : platform::SplitTextLines(text))
        if (!collector.line(line)) break;
    collector.finish();
    out.order.resize(out.records.size());
    std::iota(out.order.begin(), out.order.end(), 0);
    // Records and keys stay in file order and only the index is sorted; the stable sort keeps file
    // order among equal keys.
    std::stable_sort(out.order.begin(), out.order.end(),
                     [&](int32_t a, int32_t b) { return out.keys[a] < out.keys[b]; });
    return out;
}

bool Inp_ReadRecords(platform::Ui* ui, const std::string& path, const CodeList& codes,
                     InputRecords& out) {
    // Cleared first, so a failed read leaves no records of an earlier file behind.
    out = {};
    auto bytes = document::ReadWholeFileOrShow(ui, path);
    if (!bytes) return false;
    std::string_view raw(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Conversion has to come before the lines are cut: the second byte of a CP932 character can
    // equal a backslash, which cannot happen inside a UTF-8 character.
    out = Inp_ReadRecordsText(platform::Cp932ToUtf8(raw), codes);
    return true;
}

const std::string& FieldAt(const std::vector<std::string>& fields, std::size_t i) {
    // Static, so the reference returned for a missing field stays valid after the call.
    static const std::string empty;
    return i < fields.size() ? fields[i] : empty;
}

namespace {

void FitFields(std::vector<std::string>& fields, int minimum) {
    // Makes indices 0 to minimum valid, and also cuts a longer list to that size: minimum 5 leaves
    // exactly six fields.
    if (minimum > 0) fields.resize(static_cast<std::size_t>(minimum) + 1);
}

}  // namespace

bool Rec_Split(std::string_view text, std::vector<std::string>& fields, int minimum) {
    std::vector<std::string> raw = SplitAt(text, " ");
    // This first fit counts raw fields, before repeats unfold; with minimum 3 a fifth raw field is
    // lost here. The second fit counts the unfolded ones.
    FitFields(raw, minimum);
    std::vector<std::string> tokens;
    for (const std::string& field : raw) {
        std::string f = Trimmed(field);
        if (f.empty()) continue;
        std::string collapsed = f;
        while (Contains(collapsed, "**")) collapsed = ReplaceAll(collapsed, "**", "*");
        std::vector<std::string> parts = SplitAt(collapsed, "*");
        double count = parts.size() == 2 ? NumberValue(parts[0]) : 0.0;
        // A field is a repeat only with a nonzero number before one star, or one run of stars.
        // "3*5" gives 5 three times, while "1-2*3" stays whole because of the minus sign.
        if (f == "*" || parts.size() != 2 || count == 0.0 || Contains(parts[0], "-")) {
            tokens.push_back(std::move(f));
        } else {
            std::string value = Trimmed(parts[1]);
            // A count without a value repeats the star itself: "2*" gives "*" twice.
            if (value.empty()) value = "*";
            int32_t n = RoundWhole(count);
            // Tested before copying, so a huge count is refused without filling memory.
            if (n > 0 && static_cast<std::size_t>(n) > kMaxRecordFields - tokens.size()) {
                fields.clear();
                return false;
            }
            for (int32_t k = 0; k < n; ++k) tokens.push_back(value);
        }
    }
    if (!tokens.empty()) raw = std::move(tokens);
    FitFields(raw, minimum);
    fields = std::move(raw);
    return true;
}

namespace {

// The value lists of both splitters: "n*v" repeats v n times; a lone "*" is a 0 for the
// import's splitter and a repeat of count 0 (nothing) for its variant.
bool SplitValueList(std::string_view text, std::vector<double>& values, bool loneStarIsZero) {
    values.clear();
    for (const std::string& part : SplitAt(text, " ")) {
        std::size_t star = part.find('*');
        if (star == std::string::npos) {
            values.push_back(NumberValue(part));
        } else if (loneStarIsZero && TrimBlanks(part) == "*") {
            values.push_back(0.0);
        } else {
            int32_t n = RoundWhole(NumberValue(std::string_view(part).substr(0, star)));
            std::string_view rest = std::string_view(part).substr(star + 1);
            // A second star ends the value: "2*3*4" gives 3 twice.
            double v = NumberValue(rest.substr(0, rest.find('*')));
            if (n > 0 && static_cast<std::size_t>(n) > kMaxRecordFields - values.size()) {
                values.clear();
                return false;
            }
            for (int32_t k = 0; k < n; ++k) values.push_back(v);
        }
    }
    return true;
}

}  // namespace

bool Rec_SplitValues(std::string_view text, std::vector<double>& values) {
    return SplitValueList(text, values, true);
}

bool Tori_ExpandRange(std::string_view name, std::vector<std::string>& names) {
    names.clear();
    std::vector<std::string> ends = SplitAt(name, ":");
    if (ends.size() != 2) {
        names.emplace_back(name);
        return true;
    }
    const std::string& a = ends[0];
    const std::string& b = ends[1];
    // Whole strings are compared but only first letters are used, so "A:D" and "AB:D" both give A,
    // B, C, D. Floor names begin with a digit, which sorts before "A", and go on to the numeric
    // part.
    if (a >= "A" && a < "W" && a < b && b <= "W") {
        for (char c = a[0]; c <= b[0]; ++c) names.emplace_back(1, c);
        return true;
    }
    int64_t from = 0;
    int64_t to = 0;
    std::string suffix;
    if (CharCount(a) >= 2 && CharCount(b) >= 2 && a.back() == 'F' && b.back() == 'F') {
        from = RoundWhole(NumberValue(std::string_view(a).substr(0, a.size() - 1)));
        to = RoundWhole(NumberValue(std::string_view(b).substr(0, b.size() - 1)));
        suffix = "F";
    } else {
        from = RoundWhole(NumberValue(a));
        to = RoundWhole(NumberValue(b));
    }
    // A falling range succeeds with no names, so callers must tell it apart from the false below
    // by the result.
    if (to < from) return true;
    if (to - from + 1 > kMaxRangeNames) return false;
    for (int64_t v = from; v <= to; ++v) names.push_back(std::to_string(v) + suffix);
    return true;
}

bool Tori_ExpandRange2(std::string_view name, std::vector<std::string>& names) {
    return Tori_ExpandRange(name, names);
}

bool Rec_SplitValues2(std::string_view text, std::vector<double>& values) {
    return SplitValueList(text, values, false);
}

namespace {

// Appends the names of one range part of Tori_ExpandList; false when the list would pass
// kMaxRangeNames names.
bool ExpandListRange(const std::string& a, const std::string& b, std::vector<std::string>& names) {
    const auto room = [&](int64_t count) {
        // Counts the names already in the list, so the limit covers the whole list and not one
        // range.
        return count <= kMaxRangeNames - static_cast<int64_t>(names.size());
    };
    if (!a.empty() && !b.empty() && a.back() == 'F' && b.back() == 'F') {
        std::string na = a;
        std::string nb = b;
        std::erase(na, 'F');
        std::erase(nb, 'F');
        const int64_t from = RoundWhole(NumberValue(na));
        const int64_t to = RoundWhole(NumberValue(nb));
        if (to >= from && !room(to - from + 1)) return false;
        for (int64_t v = from; v <= to; ++v) names.push_back(std::to_string(v) + "F");
    } else if (NumberValue(a) > 0) {
        const int64_t from = RoundWhole(NumberValue(a));
        const int64_t to = RoundWhole(NumberValue(b));
        if (to >= from && !room(to - from + 1)) return false;
        for (int64_t v = from; v <= to; ++v) names.push_back(std::to_string(v));
    } else {
        // Characters by their codes; a range whose ends do not begin with a single-byte
        // character would cut multi-byte characters apart and gives no names.
        if (a.empty() || b.empty()) return true;
        const auto from = static_cast<unsigned char>(a[0]);
        const auto to = static_cast<unsigned char>(b[0]);
        if (from >= 0x80 || to >= 0x80) return true;
        for (unsigned c = from; c <= to; ++c) names.emplace_back(1, static_cast<char>(c));
    }
    return true;
}

}  // namespace

bool Tori_ExpandList(std::string_view text, std::vector<std::string>& names) {
    names.clear();
    if (text.empty()) return true;
    for (const std::string& part : SplitAt(text, " ")) {
        std::size_t colon = part.find(':');
        if (colon == std::string::npos) {
            names.push_back(part);
            continue;
        }
        std::vector<std::string> ends = SplitAt(part, ":");
        // The colon found above ensures two ends; pieces after a second colon are ignored, so
        // "1:3:5" gives 1, 2, 3.
        if (!ExpandListRange(ends[0], ends[1], names)) {
            names.clear();
            return false;
        }
    }
    return true;
}

}  // namespace plenova::import::structural
