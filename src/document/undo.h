#pragma once
// Undo and redo. Every editing command records, before it changes anything, a snapshot of the
// parts of the document it is about to change; undo restores the newest snapshot and records
// the state it replaces as a redo snapshot; redo restores that again through a fresh undo
// snapshot. Snapshots are files in the run's own folder (never beside the program), so a long
// history costs disk space only. The plan view and the elevation mode keep separate histories
// with separate folders and counters.
//
// Parts are named by keywords: a kind word, "_" and a number, compared without regard to case.
// The kind is found by containment, tested in this order: "ALLOBJECT" (the whole current page),
// "ALL" (1 every page, 2 only the page count), "RITSUMEN", "PIC" (the page pictures),
// "ZUKEIDATA", "ZUKEI", "PEN", "LINE", "TEXT" (figures), "MACHINEDATA", "MACHINE", "CRANE"
// (machines), "ASHIBA", "WAKU" (scaffolds), "KARIKAKOI", "GATE". For the object kinds the number
// says what is kept: 2 only the counts (undoes an append), 3 one record (UndoObjNo), any other
// non-zero value the whole list. A keyword without "_", naming no kind, or whose number is not
// 0..255 is ignored. "Redo" repeats the parts of the newest redo snapshot (used by redo).
//
// A snapshot file ("UD" or "RD" + eight digits + ".DAT") holds, in the shared record encoding:
// a tag, the part bytes, the page number, the selection (kind code, draw-order position and
// machine part per entry), then the parts in the order all pages, the whole page, pictures,
// figures, sheets, machines, scaffolds, enclosures, gates. Undo and redo read a file completely
// and check it against the document before they change anything: a file that cannot be read
// or does not fit leaves the document, the history and the file as they were. Numbering stops
// at 99999999 (nothing more is recorded) instead of wrapping.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"

namespace plenova::document {

// Index of each part in UndoFlags.
enum UndoPart : int {
    UndoAllPages = 0,
    UndoPictures = 1,
    UndoFigures = 2,
    UndoSheets = 3,
    UndoMachines = 4,
    UndoScaffolds = 5,
    UndoEnclosures = 6,
    UndoGates = 7,
    UndoWholePage = 8,
};
inline constexpr int UndoPartCount = 9;

// The parts a snapshot holds: per part 0 (absent) or the keyword's number.
struct UndoFlags {
    std::array<uint8_t, UndoPartCount> Part{};

    bool any() const {
        for (uint8_t b : Part) {
            if (b != 0) return true;
        }
        return false;
    }
    bool operator==(const UndoFlags&) const = default;
};

// Adds the part one keyword names to `flags`; false when the keyword names none ("Redo" is
// not handled here).
bool UndoFlags_AddKeyword(std::string_view keyword, UndoFlags& flags);

// A selected object as a snapshot keeps it.
struct UndoSelectEntry {
    EntryKind Kind;     // stored as its two-letter code
    int16_t ObjNo = 0;  // draw-order position
    std::string MacM;   // machine part, empty for the whole object

    template <class V>
    void Fields(V& v) {
        KindTextField kind{Kind};
        v("Kind", kind);
        v("ObjNo", ObjNo);
        v("MacM", MacM);
    }
    bool operator==(const UndoSelectEntry&) const = default;
};
using UndoSelection = std::vector<UndoSelectEntry>;

// What a restore did, for the caller to follow up.
struct UndoRestore {
    int16_t PageNo = 0;             // the page the snapshot belongs to; now the current page
    UndoSelection Selection;        // the selection to rebuild on that page
    bool PagesRebuilt = false;      // the page set was restored: reload the background picture,
                                    // re-zoom, close the page-properties window, repaint
    bool PicturesRestored = false;  // the page pictures were restored: reload the background
};

// Counters and part lists of one history.
struct UndoCounters {
    int32_t UndoNo = 0;
    std::vector<UndoFlags> UndoParts;  // 1..UndoNo as [0..UndoNo-1]
    int32_t RedoNo = 0;
    std::vector<UndoFlags> RedoParts;
};

// What an undo or redo step tells the program once it is restored.
class UndoToolRefresh {
  public:
    virtual ~UndoToolRefresh() = default;
    virtual void RefreshTools() = 0;
};

class UndoHistory {
  public:
    static constexpr int32_t MaxNumber = 99999999;

    UndoHistory() = default;
    // `planFolder`: where the plan history's files go (the run folder).
    explicit UndoHistory(std::filesystem::path planFolder) : planFolder_(std::move(planFolder)) {}

    void setPlanFolder(std::filesystem::path folder) { planFolder_ = std::move(folder); }
    // The elevation mode's folder (a sub-folder of the run folder, made when the mode starts).
    void setRitsumenFolder(std::filesystem::path folder) { ritsumenFolder_ = std::move(folder); }
    const std::filesystem::path& planFolder() const { return planFolder_; }
    const std::filesystem::path& ritsumenFolder() const { return ritsumenFolder_; }

    // The shell's refresh of the tool states (registered by the shell; none: nothing is
    // refreshed); the workspace's undo and redo (plan/undo_steps.h) call it after each
    // restore, once the selection is rebuilt.
    void registerToolRefresh(UndoToolRefresh* refresh) { toolRefresh_ = refresh; }
    UndoToolRefresh* toolRefresh() const { return toolRefresh_; }

    // Records one undo snapshot of the current page for the parts the keywords name. UndoObjNo
    // is the record a value-3 keyword keeps (outside its list the whole list is kept); a kept
    // machine, scaffold, enclosure or gate is unselected in the document first. Every keyword
    // but "Redo" empties the redo history. False (nothing recorded, nothing changed) when no
    // keyword names a part or the file cannot be written.
    bool UndoData_Save(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                       std::initializer_list<std::string_view> keywords, int32_t UndoObjNo = 0);
    bool UndoData_Save(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                       const std::vector<std::string>& keywords, int32_t UndoObjNo = 0);

    // Restores the newest undo snapshot, keeping what it replaces as a redo snapshot.
    // `selection` is the selection now (stored with the redo snapshot). False when there is
    // nothing to undo or the snapshot cannot be restored; nothing changes then.
    bool Undo_Do(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                 UndoRestore& out);
    // Restores the newest redo snapshot, recording the state it replaces as an undo snapshot
    // (the redo history is kept). False when there is nothing to redo or it cannot be restored.
    bool Redo_Do(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                 UndoRestore& out);

    // Empties the history of one mode and deletes its snapshot files.
    void Clear(bool ritsumenMode);

    const UndoCounters& counters(bool ritsumenMode) const {
        return ritsumenMode ? ritsumen_ : plan_;
    }
    bool canUndo(bool ritsumenMode) const { return counters(ritsumenMode).UndoNo > 0; }
    bool canRedo(bool ritsumenMode) const { return counters(ritsumenMode).RedoNo > 0; }

    // The file of undo (or redo) snapshot n of a mode.
    std::filesystem::path snapshotPath(bool ritsumenMode, bool redo, int32_t n) const;

  private:
    UndoToolRefresh* toolRefresh_ = nullptr;
    UndoCounters& history(bool ritsumenMode) { return ritsumenMode ? ritsumen_ : plan_; }
    bool save(Document& doc, bool ritsumenMode, const UndoSelection& selection,
              std::vector<std::string_view> keywords, int32_t undoObjNo);

    std::filesystem::path planFolder_;
    std::filesystem::path ritsumenFolder_;
    UndoCounters plan_;
    UndoCounters ritsumen_;
};

}  // namespace plenova::document
