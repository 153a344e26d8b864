#pragma once
// The record reader of the structural-calculation input files: a file of text records, each
// starting with a four-character code and carrying blank-separated fields, possibly over
// several lines, read into a list of record texts ordered by code; and the field splitters
// (repeats "n*v", value lists, name ranges "a:b").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace plenova::import::structural {

// The codes a file may hold: one text of four-character codes separated by single blanks.
// A code is a member when it stands anywhere in the text (so "BASB" and "MAT1" of the word
// "BASBMAT1" are members); its position is the index of the word equal to it, or the index of
// the last word (the empty word after the final blank) for a member standing inside a word.
class CodeList {
  public:
    explicit CodeList(std::string text);
    bool contains(std::string_view code) const;
    int32_t position(std::string_view code) const;
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    std::vector<std::string> words_;
};

// The 146 codes of the main input ferroxa.inp, in handling order.
const CodeList& MainInputCodes();

// Records are handled in the order of their codes in the code list, and within one run of
// equal codes in file order.
struct RecordKey {
    int32_t position = 0;
    int32_t sequence = 0;
    auto operator<=>(const RecordKey&) const = default;
};

struct InputRecords {
    std::vector<std::string> records;  // file order
    std::vector<RecordKey> keys;       // parallel to records
    std::vector<int32_t> order;        // indexes into records, in handling order
};

// Reads record texts from decoded, not yet upper-cased input text.
InputRecords Inp_ReadRecordsText(std::string_view text, const CodeList& codes);

// Reads a file: CP932 decoded first, lines ending at CR LF, CR or LF. False after the
// "File Open Error (" message (when `ui` is given) when the file cannot be read.
bool Inp_ReadRecords(platform::Ui* ui, const std::string& path, const CodeList& codes,
                     InputRecords& out);

// A record expands to at most this many fields; a repeat that would make more gives no fields.
inline constexpr std::size_t kMaxRecordFields = 65536;

// Splits a record into fields (index 0 the code), expanding repeats "n*v". With minimum > 0
// the result has exactly minimum + 1 fields (padded with empty ones). False, with no fields,
// for a record that expands beyond kMaxRecordFields.
bool Rec_Split(std::string_view text, std::vector<std::string>& fields, int minimum = 0);

// Field i of a split record, or "" beyond its end.
const std::string& FieldAt(const std::vector<std::string>& fields, std::size_t i);

// A blank-separated list of numbers with repeats "n*v" and "*" for 0. The values are
// 0-based here (the first value of the list is values[0]). False, with no values, for a list
// that expands beyond kMaxRecordFields.
bool Rec_SplitValues(std::string_view text, std::vector<double>& values);

// One name or one range a:b expanded into names: letters (A:F), floors (1F:4F) or numbers
// (1:3). A range that runs backwards gives no names. A range of more than kMaxRangeNames
// names gives none and false.
inline constexpr int64_t kMaxRangeNames = 65536;
bool Tori_ExpandRange(std::string_view name, std::vector<std::string>& names);

// Variants the import itself does not call, kept with the reader's family.
// The same expansion as Tori_ExpandRange.
bool Tori_ExpandRange2(std::string_view name, std::vector<std::string>& names);
// As Rec_SplitValues, except that a lone "*" is a repeat of count 0 and adds nothing.
bool Rec_SplitValues2(std::string_view text, std::vector<double>& values);
// A blank-separated list: a part without ":" is copied; a:b with both ends ending in "F" gives
// the floors a..b (each end read without its "F"s), each followed by "F"; otherwise the
// numbers a..b when a is above 0, else the single characters from a's first to b's first.
// False, with no names, when the list expands beyond kMaxRangeNames names.
bool Tori_ExpandList(std::string_view text, std::vector<std::string>& names);

}  // namespace plenova::import::structural
