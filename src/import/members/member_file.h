#pragma once
// Reading and writing the member hand-off file.
//
// Layout: the header, the title, then the tables members, grid-axis lines, stories (16-bit
// count), column, girder, small-beam, slab, wall and brace sections, brace bars, footing and
// pile sections, each as a count followed by its records; the ST-Bridge writer adds the parapet
// sections, which are never read back. Bytes after the pile sections are ignored.
//
// The reader trusts nothing: every count, array dimension and string length is checked against
// the bytes left, so a damaged file is refused before anything it does not back is allocated,
// and the tables are filled fresh and handed over only when the whole file decoded.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "import/members/member_records.h"
#include "platform/ui.h"

namespace plenova::import::members {

inline constexpr const char* kMsgWrongKind = "ファイルの種類が違います。";
inline constexpr const char* kMsgNewerVersion = "最新バージョンのプログラムで実行してください。";

enum class MemReadStatus {
    Ok,
    WrongKind,     // the tag is not "MEMTO3DPN" (or the header does not decode)
    NewerVersion,  // the version is above 1.0
    Damaged,       // a table does not decode from the bytes
};

// Decodes a whole file into `out`, which is replaced only on success (left untouched
// otherwise).
MemReadStatus Mem_DecodeFile(std::span<const uint8_t> bytes, MemTables& out);

// Mem_FileRead: reads `path` into `tables`. 0 without a message when the file is missing; 0
// after the open-error box when it cannot be read; 0 after "ファイルの種類が違います。" for a
// wrong tag or a damaged file, or after "最新バージョンのプログラムで実行してください。" for a
// newer version (OK button, title `appTitle`). The tables then stay as they were. -1 when read:
// every table then holds exactly what the file holds.
int16_t Mem_FileRead(platform::Ui* ui, const std::string& path, const std::string& appTitle,
                     MemTables& tables);

// Which writer's layout: the structural-calculation import writes tables 1 to 14, the ST-Bridge
// import adds the parapet sections as table 15.
enum class MemFileLayout { Structural, WithParapets };

// Encodes the tables. False (with `out` unspecified) when a table is too long for its count
// (stories: 32767) or a text is too long for its field.
bool Mem_EncodeFile(const MemTables& tables, MemFileLayout layout, std::vector<uint8_t>& out);

// Writes the tables to `path` as a new file that replaces any old one whole (temporary file and
// rename). 0 when encoding or writing fails, after the open-error box when `ui` is given; else -1.
int16_t Mem_FileWrite(platform::Ui* ui, const std::string& path, const MemTables& tables,
                      MemFileLayout layout);

}  // namespace plenova::import::members
