/*
 * Converts the member tables to and from their binary file and tells the user when that fails. The
 * layout is the header, the title and twelve counted tables in a fixed order, with parapet
 * sections as an optional last table. Decoding and encoding work purely on bytes in memory; the
 * read and write functions around them handle the path and the message boxes. The two table
 * sequences must stay in step, in order and in count width.
 */
#include "import/members/member_file.h"

#include <cerrno>
#include <cmath>
#include <limits>

#include "document/file_helpers.h"
#include "document/record_lists.h"

namespace plenova::import::members {

namespace {

using document::BinaryReader;
using document::BinaryWriter;

// Reads a count of type Count and that many records into `table`, numbered from 1.
template <class Count, class T>
bool ReadTable(BinaryReader& r, BoundedArray<T>& table, const char* name) {
    Count n = 0;
    r(name, n);
    // The reader is checked before the count is used, so a count that could not be read never
    // sizes a list.
    return r.ok() && document::ReadCountedList(r, n, table, name);
}

template <class Count, class T>
bool WriteTable(BinaryWriter& w, const BoundedArray<T>& table) {
    const auto n = table.size();
    // Tested before the cast, which would wrap: 40000 stories in a 16-bit count would be written
    // as -25536.
    if (n > static_cast<std::size_t>(std::numeric_limits<Count>::max())) return false;
    w.write(static_cast<Count>(n));
    for (const auto& record : table) w.write(record);
    return w.ok();
}

void Message(platform::Ui* ui, const char* text, const std::string& title) {
    if (ui) ui->message(text, title, platform::MsgButtons::Ok);
}

}  // namespace

MemReadStatus Mem_DecodeFile(std::span<const uint8_t> bytes, MemTables& out) {
    BinaryReader r(bytes);
    // Decoding fills a local set that is moved to `out` only at the end, so on any failure the
    // caller's tables are unchanged.
    MemTables t;
    r("Header", t.Header);
    // A NaN version would pass the comparison below as not newer, so non-finite versions are
    // turned away here.
    if (!r.ok() || t.Header.Tag != kMemTag || !std::isfinite(t.Header.Version))
        return MemReadStatus::WrongKind;
    // Tested before the title is read, since a newer file may be laid out differently from here
    // on.
    if (t.Header.Version > kMemVersion) return MemReadStatus::NewerVersion;
    r("Title", t.Title);
    // The chain stops at the first table that fails. Stories alone have a 16-bit count. Nothing is
    // read after the pile sections, so a file with parapets decodes as well, with MemParapetSecs
    // left as constructed.
    const bool ok = r.ok() && ReadTable<int32_t>(r, t.MemMembers, "MemMembers") &&
                    ReadTable<int32_t>(r, t.MemGridLines, "MemGridLines") &&
                    ReadTable<int16_t>(r, t.MemStories, "MemStories") &&
                    ReadTable<int32_t>(r, t.MemColumnSecs, "MemColumnSecs") &&
                    ReadTable<int32_t>(r, t.MemGirderSecs, "MemGirderSecs") &&
                    ReadTable<int32_t>(r, t.MemBeamSecs, "MemBeamSecs") &&
                    ReadTable<int32_t>(r, t.MemSlabSecs, "MemSlabSecs") &&
                    ReadTable<int32_t>(r, t.MemWallSecs, "MemWallSecs") &&
                    ReadTable<int32_t>(r, t.MemBraceSecs, "MemBraceSecs") &&
                    ReadTable<int32_t>(r, t.MemBraceBars, "MemBraceBars") &&
                    ReadTable<int32_t>(r, t.MemFootingSecs, "MemFootingSecs") &&
                    ReadTable<int32_t>(r, t.MemPileSecs, "MemPileSecs");
    if (!ok) return MemReadStatus::Damaged;
    out = std::move(t);
    return MemReadStatus::Ok;
}

int16_t Mem_FileRead(platform::Ui* ui, const std::string& path, const std::string& appTitle,
                     MemTables& tables) {
    // A missing file returns 0 without a message from this function.
    if (!document::File_Exists(path)) return 0;
    const auto bytes = document::ReadWholeFileOrShow(ui, path);
    if (!bytes) return 0;
    switch (Mem_DecodeFile(*bytes, tables)) {
        case MemReadStatus::Ok:
            return -1;
        case MemReadStatus::NewerVersion:
            Message(ui, kMsgNewerVersion, appTitle);
            return 0;
        case MemReadStatus::WrongKind:
        case MemReadStatus::Damaged:
            Message(ui, kMsgWrongKind, appTitle);
            return 0;
    }
    return 0;
}

// On false, `out` may hold a partial file and must not be used. The header is written as it
// stands, so its tag and version must already be ones Mem_DecodeFile accepts.
bool Mem_EncodeFile(const MemTables& t, MemFileLayout layout, std::vector<uint8_t>& out) {
    out.clear();
    BinaryWriter w(out);
    w.write(t.Header);
    w.write(t.Title);
    bool ok = w.ok() && WriteTable<int32_t>(w, t.MemMembers) &&
              WriteTable<int32_t>(w, t.MemGridLines) && WriteTable<int16_t>(w, t.MemStories) &&
              WriteTable<int32_t>(w, t.MemColumnSecs) && WriteTable<int32_t>(w, t.MemGirderSecs) &&
              WriteTable<int32_t>(w, t.MemBeamSecs) && WriteTable<int32_t>(w, t.MemSlabSecs) &&
              WriteTable<int32_t>(w, t.MemWallSecs) && WriteTable<int32_t>(w, t.MemBraceSecs) &&
              WriteTable<int32_t>(w, t.MemBraceBars) && WriteTable<int32_t>(w, t.MemFootingSecs) &&
              WriteTable<int32_t>(w, t.MemPileSecs);
    // Parapets come last, so the bytes before them are the same in both layouts.
    if (ok && layout == MemFileLayout::WithParapets) ok = WriteTable<int32_t>(w, t.MemParapetSecs);
    return ok && w.ok();
}

int16_t Mem_FileWrite(platform::Ui* ui, const std::string& path, const MemTables& tables,
                      MemFileLayout layout) {
    std::vector<uint8_t> bytes;
    // The whole file is encoded in memory before the path is touched, so tables that cannot be
    // encoded leave an existing file as it was.
    if (!Mem_EncodeFile(tables, layout, bytes)) {
        // Fault fixed here: tables the file cannot hold (a text of 64 KB or more, too many
        // records for a count) would end the import with an empty document and no word; the
        // file's open-error box says that the member file could not be written.
        document::ShowFileOpenError(ui, path, EOVERFLOW);
        return 0;
    }
    int err = 0;
    if (!document::WriteFileAtomic(path, bytes, &err)) {
        document::ShowFileOpenError(ui, path, err);
        return 0;
    }
    return -1;
}

}  // namespace plenova::import::members
