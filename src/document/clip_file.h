#pragma once
// The clip file and the object registration files. Copied objects travel between documents and
// runs through a file: copying writes the clip buffer to the clip file ("ZVQClipObj.DAT" in the
// user's data folder) and pasting reads it back. The same format with a list of named entries
// is the object registration file ("*.ZVO"), a library of object sets.
//
// File layout (the shared record encoding): a directory of 511 32-bit positions (entries
// 0..510, 1-based byte positions, 0 when absent); entry 1 the header (version 11, tag
// "Kestrova3D_PN建築_Clip"); entry 2 the clip section (an object set with the two spare
// values); entry 3 the registration list (count, then per entry its name, date as a day number
// and time in seconds since midnight); entry 10 + k the registered object set k (k = 1..500).
//
// An object set: its entry count (int16); in the clip section, when the count is above 0, the
// two spare floats; per entry its draw-order item (kind word "TEXT", "ZU", "MAC", "RITSUMEN",
// "ASHIBA", "KARIKAKOI" or "GATE") followed by its record, a machine of Syubetsu above 3 also by
// its catalogue entry; then the groups, the level count and levels, the category count and
// categories; a set of count 0 ends after the count. Nothing follows the categories: other
// running copies of the program read the same file.
//
// Cranes and machines are stored by their index in the copying document's catalogue. A
// catalogue machine carries its catalogue entry and is found by that entry's name on pasting
// (appended when missing). A crane finds its model by name only where the names are known:
// in the run that wrote the clip section (ClipModelNames, kept in memory while the file still
// holds that section); a name the pasting document's catalogue lacks gives "no model" (index 0).
// A clip section written by another run keeps the cranes' stored indexes, which may lie outside
// the pasting document's lists: such a crane is kept as it is and has no model there (centre
// mark, no hit, no 3D), as for a read document.
//
// Writing rebuilds the whole file and replaces the target atomically; a failure leaves the
// target and the buffer and list in memory as they were.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/catalogue.h"
#include "document/categories.h"
#include "document/page_records.h"
#include "platform/clipboard.h"
#include "platform/ui.h"

namespace plenova::document {

inline constexpr const char* ClipFileName = "ZVQClipObj.DAT";
inline constexpr int ClipDirectoryEntries = 511;
inline constexpr int ClipMaxSets = 500;
// Messages of the clip and registration files.
inline constexpr const char* ClipReadErrorTitle = "読み込みエラー";
inline constexpr const char* ClipWrongKindMessage = "データの種類が違います。";
inline constexpr const char* ClipNewerVersionMessage = "読み込めないバージョンのデータです。";

// The clip buffer: the copied objects. Every per-kind array is sized 1..ClipObjNum and indexed
// by the entry number; only the slot of the entry's own kind is meaningful.
struct ClipBuffer {
    int16_t ClipObjNum = 0;
    BoundedArray<DrawOrderItem> ClipObjList;
    BoundedArray<uint8_t> ClipTextWord;  // 1 where the file names the entry "TEXT" (a text)
    BoundedArray<ZukeiData> ClipZukei;
    BoundedArray<MachineData> ClipMachine;
    BoundedArray<BuhinData> ClipBuhin;  // catalogue entries of machines of Syubetsu above 3
    BoundedArray<RitsumenData> ClipRitsumen;
    BoundedArray<AshibaData> ClipAshiba;
    BoundedArray<KarikakoiData> ClipKarikakoi;
    BoundedArray<GateData> ClipGate;
    float ClipYobi1 = 0, ClipYobi2 = 0;
    PageViewData ClipGroupe;  // the groups of the copied objects
    int16_t ClipLevelNum = 0;
    BoundedArray<LevelData> ClipLevel;  // 1..ClipLevelNum
    int16_t ClipBunruiNum = 0;
    BoundedArray<BunruiData> ClipBunrui;  // 1..ClipBunruiNum

    // Empties the buffer (ClipObjNum 0, every array erased).
    void clear() { *this = ClipBuffer{}; }
    // Sizes every per-kind array and the item list to 1..n, empty records.
    void resize(int16_t n);
    bool operator==(const ClipBuffer&) const = default;
};

// The entry list of a registration file, 1..ZuFileNum.
struct RegistrationList {
    int16_t ZuFileNum = 0;
    BoundedArray<std::string> ZuFileName;
    BoundedArray<int32_t> ZuFileDate;  // day number of the registration date
    BoundedArray<float> ZuFileTime;    // seconds since midnight

    void clear() { *this = RegistrationList{}; }
    // Appends an entry and returns its number.
    int16_t append(const std::string& name, int32_t date, float seconds);
    bool operator==(const RegistrationList&) const = default;
};

// The model names of the cranes and machines of the clip section this run wrote last (entry i
// at [i - 1], "" for other kinds), with the bytes of that section: on reading, the names are
// used only while the file's clip section is still those bytes.
struct ClipModelNames {
    std::vector<uint8_t> section;
    std::vector<std::string> names;
};

struct ClipFileContext {
    platform::Ui* ui = nullptr;  // messages; none shown without it
    std::string ClipObjPath;     // the clip file
    // The open document's catalogues: machines read from a file find their models here (and
    // missing machine models are appended), machines written take their model names from here.
    Catalogues* catalogue = nullptr;
    // The names of this run's last clip (none: cranes keep their stored indexes). Writing the
    // clip section with a catalogue fills it; reading the clip section uses it.
    ClipModelNames* modelNames = nullptr;
};

// Reads (mode "I", any case) or writes (any other mode) the clip file or a registration file.
// operation: "CLIP", "HOZONLIST" or other; p: the set to load or to register the buffer as;
// q: the set to delete; sourcePath: the registration file (empty: the clip file);
// targetPath: where to write (empty, or with an empty source: the source).
//
//   "I" "CLIP"            the clip section into the buffer (emptied first)
//   "I" "HOZONLIST" 0     the list (emptied first)
//   "I" "HOZONLIST" p     the list, then set p into the buffer
//   "O" "CLIP"            the buffer as the clip section, the rest of the file kept
//   "O" "HOZONLIST" p     the buffer as set p (the caller has set entry p in the list)
//   "O" "HOZONLIST" 0 0   the list as it is in memory (a rename; with a target, a copy)
//   "O" "HOZONLIST" 0 q   without set q
//
// -1 on success, 0 on failure: a missing or unreadable file, a file of another kind or newer
// version (reported), a damaged file, more than 500 sets (not reported: the caller reports the
// failed write), a failed write.
int16_t ClipFile_ReadWrite(ClipBuffer& clip, RegistrationList& list, const ClipFileContext& ctx,
                           std::string_view mode, std::string_view operation, int16_t p, int16_t q,
                           const std::string& sourcePath, const std::string& targetPath);

// The first clipboard format held: 1 text, 2 a picture (bitmap), 0 neither.
int16_t Get_ClipboardFormat(platform::Clipboard& clipboard);

}  // namespace plenova::document
