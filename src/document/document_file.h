#pragma once
// The document file (*.ZVQ; the auto-backup "*.$PN" has the same format): a directory of 101
// 32-bit byte positions (1-based, entries 0..100) and the sections
//   1 header (version 12, tag "Kestrova3D_PN建築"), 2 pages (each followed by its view when
//   entry 9 is set), 3 current page, 4 print settings, 6 background colour, 8 catalogues,
//   10 spare records, 11 grip size, 12 property categories, 13 billboard pictures,
//   14 background-picture switch, 15 machine scenes of every page.
// The writer places them in that order right behind each other, the first at position 405;
// the reader finds every section through the directory only. Older versions 1 to 11 are read
// and converted (document/old_layouts.h).
//
// Reading never trusts the file: every position, count and index is checked. What is read goes
// into a fresh Document that replaces the open one only when the whole file was read; a refused
// or damaged file leaves the open document, its path and its changed flag exactly as they were.
// Writing goes to a temporary file in the target's folder that is renamed into place; a failure
// is reported and leaves the old file untouched.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "document/catalogue.h"
#include "document/document.h"
#include "platform/ui.h"
#include "platform/worker_pool.h"

namespace plenova::document {

inline constexpr int kDirectoryEntries = 101;
inline constexpr std::size_t kDirectoryBytes = 4 * kDirectoryEntries;  // 404
// The first version whose files hold sections 12 and 13.
inline constexpr int16_t BunruiDataVer = 10;

// Messages of the reader (title "読み込みエラー", error icon).
inline constexpr const char* kReadErrorTitle = "読み込みエラー";
inline constexpr const char* kWrongKindMessage = "データの種類が違います。";
inline constexpr const char* kNewerVersionMessage = "読み込めないバージョンのデータです。";

enum class DocFileStatus {
    Ok,
    WrongTag,      // not a document file: "データの種類が違います。" (result -1)
    NewerVersion,  // "読み込めないバージョンのデータです。" (result -2)
    Damaged,       // truncated or inconsistent: "データの種類が違います。"
    OpenFailed,    // the file could not be read: "File Open Error (" + path + ")"
    WriteFailed,   // the file could not be written: "File Open Error (" + path + ")"
    BadMode,       // a mode other than "I" or "O"
};

struct DocFileResult {
    DocFileStatus status = DocFileStatus::Ok;
    // Reading: the file's version. Writing: the number of characters written as "?".
    int16_t version = 0;
    int unencodable = 0;
    // Reading: a scaffold's unset sheet was given colour 12632256 and style 5; the caller sets
    // the current sheet colour and style settings to the same.
    bool sheetDefaultsApplied = false;
    // Where a damaged file went wrong (for logs and tests).
    std::string detail;

    bool ok() const { return status == DocFileStatus::Ok; }
    // The operation's historical result: -1 wrong tag, -2 newer version, 0 otherwise.
    int16_t code() const {
        return status == DocFileStatus::WrongTag       ? -1
               : status == DocFileStatus::NewerVersion ? -2
                                                       : 0;
    }
};

// What reading and writing need besides the document.
struct DocFileContext {
    platform::Ui* ui = nullptr;  // messages; none shown without it
    // The catalogue file: reading reloads it (silently) before merging the document's models.
    std::string catalogueFile;
    // Writing: called with (i, count) before page i is written (the auto-backup progress bar).
    std::function<void(int, int)> progress;
    // Threads kept for reading long documents; without them a long read starts its own.
    // (Saving streams the pages into the file in turn.)
    platform::WorkerPool* workers = nullptr;
};

// A set of pages to save in place of the document's own (the parked plan pages while elevation
// sheets are edited).
struct PageSetRef {
    const BoundedArray<PageData>& pages;
    const BoundedArray<PageViewData>& views;
    const BoundedArray<MacControlData>& scenes;
    int16_t count;
    int16_t current;
};

// Mode "I" (any case) reads `path` into `doc`; "O" writes `doc` to `path` and clears
// `DocModified` on success. Reading sets `DocFilePath`, clears `DocModified` and `BackupDone`,
// gives every page an empty released-group list and print selection, and reloads and merges
// the catalogues. Messages go to ctx.ui.
DocFileResult DataFile_ReadWrite(const std::string& mode, const std::string& path, Document& doc,
                                 const DocFileContext& ctx);

// Writes `pages` in place of the document's pages (the rest comes from `doc`).
DocFileResult DataFile_Write(const std::string& path, Document& doc, const PageSetRef& pages,
                             const DocFileContext& ctx);

// The bytes of a document file. Fails (WriteFailed, detail set) only when a text is too long
// for its field. Long page lists are encoded on `workers`' threads (or threads started for it).
DocFileResult EncodeDocument(const Document& doc, const PageSetRef& pages,
                             std::vector<uint8_t>& out,
                             const std::function<void(int, int)>& progress = {},
                             platform::WorkerPool* workers = nullptr);
DocFileResult EncodeDocument(const Document& doc, std::vector<uint8_t>& out,
                             platform::WorkerPool* workers = nullptr);

// Decodes document bytes into `out` (a fresh document). `loaded` are the catalogues the
// document's models are merged into (normally the catalogue file's). No message is shown; on
// failure `out` is unspecified and must be dropped. Long page lists are read on `workers`' threads
// (or threads started for the read).
DocFileResult DecodeDocument(std::span<const uint8_t> bytes, const Catalogues& loaded,
                             Document& out, platform::WorkerPool* workers = nullptr);

// The document's loaded catalogues.
Catalogues& DocCatalogues(Document& doc);
const Catalogues& DocCatalogues(const Document& doc);

}  // namespace plenova::document
