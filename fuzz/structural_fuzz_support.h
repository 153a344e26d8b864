#pragma once
// What the structural import's fuzz targets share: the bound they put on the grid.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "import/members/member_file.h"
#include "import/structural/handoff.h"
#include "import/structural/input_text.h"
#include "import/structural/record_reader.h"

namespace plenova::fuzzing {

// The import refuses a grid of more than 400000 node places; one close to that takes the import
// about a second to lay out (each SHA1 and SHA3 record creates tables of every place), and the
// fuzzer's inputs soon asked for such grids all the time. A larger grid runs the same code as a
// small one, only longer, so the targets that go past pass 1 skip inputs whose SHA1 records ask
// for more places than this (the reader target keeps them).
inline constexpr int64_t kFuzzGridPlaces = 4000;

// True when an SHA1 record of `records` (read as the import reads them) asks for a grid of
// more than kFuzzGridPlaces places, counted as the import counts them.
inline bool AsksForLargeGrid(const std::vector<std::string>& records) {
    namespace s = plenova::import::structural;
    std::vector<std::string> f;
    for (const std::string& raw : records) {
        const std::string record = s::Trimmed(s::CollapseBlanks(s::TrimBlanks(raw)));
        if (s::FirstChars(record, 4) != "SHA1" || !s::Rec_Split(record, f) || f.size() < 4)
            continue;
        int64_t n[3];  // Ty axes, Tx axes, floors
        bool usable = true;
        for (int i = 0; i < 3; ++i) {
            n[i] = s::RoundWhole(s::NumberValue(f[i + 1]));
            usable = usable && n[i] > 0;
        }
        if (!usable) continue;  // refused at its record: no tables
        for (int64_t count : n)
            if (count > kFuzzGridPlaces) return true;
        if ((n[2] + 1) * (n[0] + 2) * (n[1] + 2) > kFuzzGridPlaces) return true;
    }
    return false;
}

// The tables handed on to the member import: what the writer writes, the reader reads (a text
// too long for its field is refused by the writer, which is no finding).
inline void CheckHandOffRoundTrip(const plenova::import::structural::ImportTables& t) {
    namespace members = plenova::import::members;
    std::vector<uint8_t> bytes;
    if (!members::Mem_EncodeFile(plenova::import::structural::HandOffTables(t),
                                 members::MemFileLayout::Structural, bytes))
        return;
    members::MemTables read;
    if (members::Mem_DecodeFile(bytes, read) != members::MemReadStatus::Ok) std::abort();
}

}  // namespace plenova::fuzzing
