/*
 * Reads and writes a file that opens with a directory of byte positions, through which the header,
 * one clip set, a list of registered names and the registered object sets are found.
 * ClipFile_ReadWrite settles the paths and passes on to ReadClipFile or WriteClipFile. Reading
 * loads the file whole, converts older layouts and points the machines at the catalogue. Writing
 * composes a new file in memory, rereading from the source the sets it carries over, and replaces
 * the target in one step. The caller's list and the kept model names are updated only once that
 * write has succeeded.
 */
#include "document/clip_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "document/binary_io.h"
#include "document/file_helpers.h"
#include "document/object_kinds.h"
#include "document/old_layouts.h"
#include "platform/text_helpers.h"

namespace plenova::document {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kDirectoryBytes = 4 * ClipDirectoryEntries;  // 2044
constexpr int kListEntry = 3;
constexpr int kClipEntry = 2;
constexpr int kHeaderEntry = 1;
// Set numbers count from 1 and are added to this, so set 1 is found at entry 11.
constexpr int kFirstSetEntry = 10;
// The first version with draw-order items of the current layout (with `Bui()`), and the first
// with figures and elevation sheets of the current layout.
constexpr int16_t kItemVersion = 3;
constexpr int16_t kFigureVersion = 11;
// The first version whose machines carry their catalogue entry.
constexpr int16_t kBuhinInSetVersion = 4;
// The first version whose sets carry categories.
constexpr int16_t kCategoriesVersion = 3;

using platform::AsciiUpper;

bool IsMachineItem(const DrawOrderItem& item) {
    return item.Kind == ObjectKind::Machine;
}
// A machine of this kind is followed in a set by its BuhinData record, so ReadSet and WriteSet
// must both decide by this test.
bool IsCatalogueMachine(const MachineData& m) {
    return CatalogueKindOf(m.Syubetsu) == CatalogueKind::Buhin;
}

// A set's draw-order entry as the file holds it: the kind spelled as its long word.
template <class Item>
struct SpelledItem {
    Item item;
    KindSpelling spelling = KindSpelling::Word;

    template <class V>
    void Fields(V& v) {
        // The item fills spelling when read and takes the word to write from it, so one field list
        // serves both directions.
        item.Fields(v, &spelling);
    }
};

// An object set as a file holds it, with the model names of its cranes when they are known.
struct SetData {
    ClipBuffer buf;
    bool hasNames = false;
    std::vector<std::string> names;  // entry i at [i - 1]
};

// ---- Reading ----

struct Directory {
    // Byte positions counted from 1, which leaves 0 free to mean that the section is absent.
    std::array<int32_t, ClipDirectoryEntries> Pos{};
};

// ReadClipFile shows the same message for WrongKind and Damaged; only NewerVersion has its own.
enum class FileCheck { Ok, WrongKind, NewerVersion, Damaged };

struct ParsedFile {
    std::vector<uint8_t> bytes;
    Directory dir;
    DataFileHeader header;
};

FileCheck ParseHead(ParsedFile& f) {
    BinaryReader r(f.bytes);
    if (!r.read(f.dir.Pos)) return FileCheck::Damaged;
    const int32_t pos = f.dir.Pos[kHeaderEntry];
    // A header straight after the 2044 directory bytes has position 2045 and is sought at offset
    // 2044.
    if (pos < 1 || !r.seek(static_cast<std::size_t>(pos) - 1)) return FileCheck::Damaged;
    if (!r.read(f.header)) return FileCheck::WrongKind;
    // The tag comes before the version, so a foreign file is reported as the wrong kind even if
    // the number in the version's place is large.
    if (f.header.Tag != ClipTag) return FileCheck::WrongKind;
    if (f.header.Version > ClipVersion) return FileCheck::NewerVersion;
    if (f.header.Version < 1) return FileCheck::WrongKind;
    return FileCheck::Ok;
}

// A reader placed at directory entry `entry`; false when the entry is absent or outside.
bool SeekEntry(const ParsedFile& f, BinaryReader& r, int entry) {
    const int32_t pos = f.dir.Pos[entry];
    return pos >= 1 && r.seek(static_cast<std::size_t>(pos) - 1);
}

// Reads an object set written by `version`. Machines of older files without their catalogue
// entry take it from `catalogue` (an empty record when it has none).
bool ReadSet(BinaryReader& r, int16_t version, bool withSpare, const Catalogues* catalogue,
             SetData& out) {
    out = SetData{};
    ClipBuffer& b = out.buf;
    int16_t n = 0;
    if (!r.read(n) || n < 0) return false;
    // An empty set is its count alone: no groups, levels or categories follow, just as WriteSet
    // stops there.
    if (n == 0) return true;
    // Tested before the resize, so that a damaged count cannot size nine arrays for objects the
    // file has no room for.
    if (static_cast<std::size_t>(n) > r.remaining()) return false;  // every entry takes bytes
    b.resize(n);
    if (withSpare && !(r.read(b.ClipYobi1) && r.read(b.ClipYobi2))) return false;
    for (int i = 1; i <= n; ++i) {
        DrawOrderItem& item = b.ClipObjList(i);
        KindSpelling spelling = KindSpelling::Word;
        if (version < kItemVersion) {
            SpelledItem<DrawOrderItemOld> old;
            if (!r.read(old)) return false;
            Conv_DrawOrderItem_Old(old.item, item);
            spelling = old.spelling;
        } else {
            SpelledItem<DrawOrderItem> read;
            if (!r.read(read)) return false;
            item = std::move(read.item);
            spelling = read.spelling;
        }
        // Kept per object so that WriteSet can write the kind with the spelling it was read in.
        b.ClipTextWord(i) = spelling == KindSpelling::TextWord ? 1 : 0;
        // An unknown kind word leaves the rest unreadable.
        if (!item.Kind) return false;
        bool ok = false;
        switch (*item.Kind) {
            case ObjectKind::Zukei:
                if (version < kFigureVersion) {
                    ZukeiDataOld old;
                    ok = r.read(old);
                    if (ok) Conv_ZukeiData_Old(old, b.ClipZukei(i));
                } else {
                    ok = r.read(b.ClipZukei(i));
                }
                break;
            case ObjectKind::Machine: {
                MachineData& m = b.ClipMachine(i);
                ok = r.read(m);
                if (ok && IsCatalogueMachine(m)) {
                    // Files of versions 1 to 3 hold no record here. It is looked up by the stored
                    // index, and if there is no catalogue or no such model the record stays empty
                    // and reading goes on.
                    if (version >= kBuhinInSetVersion) {
                        ok = r.read(b.ClipBuhin(i));
                    } else if (catalogue &&
                               Catalogue_HasModel(*catalogue, CatalogueKind::Buhin, m.Kisyu)) {
                        b.ClipBuhin(i) = catalogue->BuhinList(m.Kisyu);
                    }
                }
                break;
            }
            case ObjectKind::Ritsumen:
                if (version < kItemVersion) {
                    // The oldest sheets hold nothing that is kept: an empty sheet of that name.
                    RitsumenDataV1 old;
                    ok = r.read(old);
                    b.ClipRitsumen(i).Name = old.Name;
                } else if (version < kFigureVersion) {
                    RitsumenDataOld old;
                    ok = r.read(old);
                    if (ok) Conv_RitsumenData_Old(old, b.ClipRitsumen(i));
                } else {
                    ok = r.read(b.ClipRitsumen(i));
                }
                break;
            case ObjectKind::Ashiba:
                ok = r.read(b.ClipAshiba(i));
                break;
            case ObjectKind::Karikakoi:
                ok = r.read(b.ClipKarikakoi(i));
                break;
            case ObjectKind::Gate:
                ok = r.read(b.ClipGate(i));
                break;
        }
        if (!ok) return false;
    }
    if (!r.read(b.ClipGroupe)) return false;
    if (!r.read(b.ClipLevelNum) || b.ClipLevelNum < 0) return false;
    if (b.ClipLevelNum > 0) {
        if (static_cast<std::size_t>(b.ClipLevelNum) > r.remaining()) return false;
        b.ClipLevel.redim(1, b.ClipLevelNum);
        for (int i = 1; i <= b.ClipLevelNum; ++i) {
            if (!r.read(b.ClipLevel(i))) return false;
        }
    }
    if (version >= kCategoriesVersion) {
        if (!r.read(b.ClipBunruiNum) || b.ClipBunruiNum < 0) return false;
        if (b.ClipBunruiNum > 0) {
            if (static_cast<std::size_t>(b.ClipBunruiNum) > r.remaining()) return false;
            b.ClipBunrui.redim(1, b.ClipBunruiNum);
            for (int i = 1; i <= b.ClipBunruiNum; ++i) {
                if (!r.read(b.ClipBunrui(i))) return false;
            }
        }
    }
    return true;
}

bool ReadList(BinaryReader& r, RegistrationList& list) {
    RegistrationList l;
    int16_t n = 0;
    if (!r.read(n) || n < 0) return false;
    for (int i = 1; i <= n; ++i) {
        std::string name;
        int32_t date = 0;
        float time = 0;
        if (!r.read(name) || !r.read(date) || !r.read(time)) return false;
        l.append(name, date, time);
    }
    list = std::move(l);
    return true;
}

// ---- Writing ----

// The model name of each machine entry of a buffer whose machines index `catalogue`.
std::vector<std::string> ModelNamesOf(const ClipBuffer& b, const Catalogues& catalogue) {
    std::vector<std::string> names;
    for (int i = 1; i <= b.ClipObjNum; ++i) {
        std::string name;
        if (b.ClipObjList.contains(i) && IsMachineItem(b.ClipObjList(i)) &&
            b.ClipMachine.contains(i)) {
            const MachineData& m = b.ClipMachine(i);
            if (IsCatalogueMachine(m)) {
                if (b.ClipBuhin.contains(i)) name = b.ClipBuhin(i).KisyuName;
            } else {
                name = Catalogue_ModelName(catalogue, CatalogueKindOf(m.Syubetsu), m.Kisyu);
            }
        }
        // Other entries add an empty name, so that entry i stays at [i - 1] and the length matches
        // the object count written, which ReadClipFile compares.
        names.push_back(std::move(name));
    }
    return names;
}

template <class T>
const T& Slot(const BoundedArray<T>& a, int i) {
    // A static object, so the reference stays valid after the return. An array shorter than its
    // count thus gives default records, and the file still has as many as its count says.
    static const T empty{};
    return a.contains(i) ? a(i) : empty;
}

// Counterpart of ReadSet for the current version. The order of the fields is the file format: a
// change here needs the same change there and a new version number.
void WriteSet(BinaryWriter& w, const ClipBuffer& b, bool withSpare) {
    const int16_t n = std::max<int16_t>(b.ClipObjNum, 0);
    w.write(n);
    if (n == 0) return;
    if (withSpare) {
        w.write(b.ClipYobi1);
        w.write(b.ClipYobi2);
    }
    for (int i = 1; i <= n; ++i) {
        const DrawOrderItem& item = Slot(b.ClipObjList, i);
        w.write(SpelledItem<DrawOrderItem>{
            item, Slot(b.ClipTextWord, i) ? KindSpelling::TextWord : KindSpelling::Word});
        if (!item.Kind) continue;
        switch (*item.Kind) {
            case ObjectKind::Zukei:
                w.write(Slot(b.ClipZukei, i));
                break;
            case ObjectKind::Machine: {
                const MachineData& m = Slot(b.ClipMachine, i);
                w.write(m);
                if (IsCatalogueMachine(m)) w.write(Slot(b.ClipBuhin, i));
                break;
            }
            case ObjectKind::Ritsumen:
                w.write(Slot(b.ClipRitsumen, i));
                break;
            case ObjectKind::Ashiba:
                w.write(Slot(b.ClipAshiba, i));
                break;
            case ObjectKind::Karikakoi:
                w.write(Slot(b.ClipKarikakoi, i));
                break;
            case ObjectKind::Gate:
                w.write(Slot(b.ClipGate, i));
                break;
        }
    }
    w.write(b.ClipGroupe);
    const int16_t levels = std::max<int16_t>(b.ClipLevelNum, 0);
    w.write(levels);
    for (int i = 1; i <= levels; ++i) w.write(Slot(b.ClipLevel, i));
    const int16_t cats = std::max<int16_t>(b.ClipBunruiNum, 0);
    w.write(cats);
    for (int i = 1; i <= cats; ++i) w.write(Slot(b.ClipBunrui, i));
}

void WriteList(BinaryWriter& w, const RegistrationList& list) {
    const int16_t n = std::max<int16_t>(list.ZuFileNum, 0);
    w.write(n);
    for (int i = 1; i <= n; ++i) {
        w.write(Slot(list.ZuFileName, i));
        w.write(Slot(list.ZuFileDate, i));
        w.write(Slot(list.ZuFileTime, i));
    }
}

// ---- Machines of a read set ----

// Points the set's machines at `catalogue`: cranes by model name (no model when the name is
// not there), catalogue machines (when `mergeBuhin`) by their entry's name, appended when
// missing. A set without model names (written by another run, or a registered set) keeps the
// cranes' indexes as stored; one outside the catalogue's lists means no model.
void ResolveMachines(SetData& s, Catalogues* catalogue, bool mergeBuhin) {
    if (!catalogue) return;
    ClipBuffer& b = s.buf;
    for (int i = 1; i <= b.ClipObjNum; ++i) {
        if (!IsMachineItem(b.ClipObjList(i))) continue;
        MachineData& m = b.ClipMachine(i);
        if (IsCatalogueMachine(m)) {
            if (!mergeBuhin) continue;
            const BuhinData& model = b.ClipBuhin(i);
            // A nameless record, as left by ReadSet for an old file without a catalogue match,
            // cannot be merged by name.
            if (model.KisyuName.empty()) {
                m.Kisyu = 0;
                continue;
            }
            // Catalogue_Merge works on whole catalogues, so the model is wrapped as entry 1 of a
            // temporary one; the remap then tells which index entry 1 received in the real
            // catalogue.
            Catalogues one;
            one.BuhinNum = 1;
            one.BuhinList.redim(1, 1);
            one.BuhinList(1) = model;
            CatalogueKindsUsed used;
            used.Buhin = true;
            const CatalogueRemap remap = Catalogue_Merge(*catalogue, one, used);
            m.Kisyu = static_cast<int16_t>(remap.map(m.Syubetsu, 1));
        } else if (s.hasNames) {
            const std::string& name = s.names[static_cast<std::size_t>(i) - 1];
            m.Kisyu = name.empty() ? int16_t{0}
                                   : static_cast<int16_t>(Catalogue_FindModel(
                                         *catalogue, CatalogueKindOf(m.Syubetsu), name));
        }
    }
}

void Report(const ClipFileContext& ctx, const std::string& text, const std::string& title) {
    if (ctx.ui) ctx.ui->message(text, title, platform::MsgButtons::Ok, platform::MsgIcon::Critical);
}

bool SamePath(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    // equivalent compares the files themselves, so two spellings of one file match, but it needs
    // files that exist. Otherwise the normalised text decides: a/../b.dat equals b.dat.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
    return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

// ---- The two directions ----

int16_t ReadClipFile(ClipBuffer& clip, RegistrationList& list, const ClipFileContext& ctx,
                     const std::string& op, int16_t p, const std::string& source) {
    // Emptied before the file is looked at, so a missing or unreadable file leaves an empty clip
    // and not the previous one.
    if (op == "CLIP") clip.clear();
    if (op == "HOZONLIST" && p == 0) list.clear();
    if (source.empty() || !File_Exists(source)) return 0;
    int err = 0;
    auto bytes = ReadWholeFile(source, &err);
    if (!bytes) {
        Report(ctx, FileErrorDescription(err), FileOpenErrorTitle(source));
        return 0;
    }
    ParsedFile f;
    f.bytes = std::move(*bytes);
    switch (ParseHead(f)) {
        case FileCheck::Ok:
            break;
        case FileCheck::NewerVersion:
            Report(ctx, ClipNewerVersionMessage, ClipReadErrorTitle);
            return 0;
        default:
            Report(ctx, ClipWrongKindMessage, ClipReadErrorTitle);
            return 0;
    }
    const int16_t version = f.header.Version;
    BinaryReader r(f.bytes);
    bool anything = false;

    if (op == "CLIP") {
        // No clip section counts as success with an empty clip; p is not looked at in this case.
        if (f.dir.Pos[kClipEntry] == 0) return -1;
        SetData s;
        if (!SeekEntry(f, r, kClipEntry) || !ReadSet(r, version, true, ctx.catalogue, s)) {
            Report(ctx, ClipWrongKindMessage, ClipReadErrorTitle);
            return 0;
        }
        // The names this run kept, while the file still holds the section it wrote.
        const std::size_t start = static_cast<std::size_t>(f.dir.Pos[kClipEntry]) - 1;
        // The file stores a crane's model as an index, which means something only with the
        // catalogue it was written with. The kept names are used when object count, length and
        // bytes agree with the section just read; the length test has to precede std::equal, which
        // could otherwise run past the end of f.bytes.
        const ClipModelNames* known = ctx.modelNames;
        if (known && static_cast<int>(known->names.size()) == s.buf.ClipObjNum &&
            r.position() - start == known->section.size() &&
            std::equal(known->section.begin(), known->section.end(),
                       f.bytes.begin() + static_cast<std::ptrdiff_t>(start))) {
            s.hasNames = true;
            s.names = known->names;
        }
        ResolveMachines(s, ctx.catalogue, true);
        clip = std::move(s.buf);
        anything = true;
    }
    if (p > 0 || op == "HOZONLIST") {
        RegistrationList read;
        // The list is read for a set p as well, since its count bounds p below. An absent list
        // reads as empty.
        if (f.dir.Pos[kListEntry] != 0) {
            BinaryReader lr(f.bytes);
            if (!SeekEntry(f, lr, kListEntry) || !ReadList(lr, read)) {
                Report(ctx, ClipWrongKindMessage, ClipReadErrorTitle);
                return 0;
            }
        }
        if (op == "HOZONLIST") {
            list = std::move(read);
        } else {
            // Only the count is taken over; the names in memory stay as they are.
            list.ZuFileNum = read.ZuFileNum;
        }
        anything = anything || op == "HOZONLIST";
    }
    if (p > 0 && p <= list.ZuFileNum) {
        // Cleared even when the directory has no set for p: a registered name without a set gives
        // an empty clip and success.
        clip.clear();
        if (p <= ClipMaxSets && f.dir.Pos[kFirstSetEntry + p] != 0) {
            SetData s;
            BinaryReader sr(f.bytes);
            // Registered sets are stored without ClipYobi1 and ClipYobi2, hence the false here and
            // in WriteClipFile.
            if (!SeekEntry(f, sr, kFirstSetEntry + p) ||
                !ReadSet(sr, version, false, ctx.catalogue, s)) {
                Report(ctx, ClipWrongKindMessage, ClipReadErrorTitle);
                return 0;
            }
            ResolveMachines(s, ctx.catalogue, false);
            clip = std::move(s.buf);
        }
        anything = true;
    }
    return anything ? -1 : 0;
}

int16_t WriteClipFile(ClipBuffer& clip, RegistrationList& list, const ClipFileContext& ctx,
                      const std::string& op, int16_t p, int16_t q, const std::string& source,
                      const std::string& target) {
    // The source, when it exists and is a clip or registration file we can read.
    std::optional<ParsedFile> src;
    if (!source.empty() && File_Exists(source)) {
        if (auto bytes = ReadWholeFile(source)) {
            ParsedFile f;
            f.bytes = std::move(*bytes);
            // A source of the wrong kind or a newer version counts as absent, without a message,
            // and nothing is carried over from it.
            if (ParseHead(f) == FileCheck::Ok) src = std::move(f);
        }
    }
    // Call only when src holds a file. The set is decoded and later written anew, so sets of older
    // versions come out in the current layout; machine indexes are not resolved on the way.
    auto readSourceSet = [&](int entry, bool withSpare, SetData& s) {
        BinaryReader r(src->bytes);
        return SeekEntry(*src, r, entry) &&
               ReadSet(r, src->header.Version, withSpare, ctx.catalogue, s);
    };

    std::vector<uint8_t> out;
    BinaryWriter w(out);
    // Holds the place of the directory until its positions are known at the end.
    const Directory zero;
    w.write(zero.Pos);
    Directory dir;
    // Has to run just before its section is written, since it notes the current position; the + 1
    // makes it count from 1, so the header gets 2044 + 1 = 2045.
    auto place = [&](int entry) { dir.Pos[entry] = static_cast<int32_t>(w.position() + 1); };

    place(kHeaderEntry);
    DataFileHeader header;
    header.Version = ClipVersion;
    header.Tag = ClipTag;
    w.write(header);

    // The clip section.
    place(kClipEntry);
    std::optional<ClipModelNames> written;  // this run's names of the section written
    if (op == "CLIP") {
        const std::size_t start = w.position();
        WriteSet(w, clip, true);
        if (ctx.modelNames && ctx.catalogue) {
            written.emplace();
            // out still ends with the clip section at this point, so start to end is exactly its
            // bytes.
            written->section.assign(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
            written->names = ModelNamesOf(clip, *ctx.catalogue);
        }
    } else if (src && SamePath(source, ctx.ClipObjPath) && src->dir.Pos[kClipEntry] != 0) {
        // Only the clip file itself keeps its clip section; a copy made from another file gets the
        // empty set below.
        SetData s;
        if (!readSourceSet(kClipEntry, true, s)) return 0;
        WriteSet(w, s.buf, true);
    } else {
        w.write(int16_t{0});
    }

    // The list: the source's for a plain copy of the clip, else the one in memory less q.
    RegistrationList oldList = list;
    RegistrationList newList;
    if (p < 1 && q < 1 && op != "HOZONLIST") {
        if (src && src->dir.Pos[kListEntry] != 0) {
            BinaryReader r(src->bytes);
            if (!SeekEntry(*src, r, kListEntry) || !ReadList(r, oldList)) return 0;
        } else {
            oldList.clear();
        }
        newList = oldList;
    } else {
        for (int k = 1; k <= oldList.ZuFileNum; ++k) {
            if (k == q) continue;
            newList.append(Slot(oldList.ZuFileName, k), Slot(oldList.ZuFileDate, k),
                           Slot(oldList.ZuFileTime, k));
        }
    }
    // A set beyond the directory's capacity is a failed write: the caller reports it, once.
    if (newList.ZuFileNum > ClipMaxSets || p > ClipMaxSets) return 0;
    place(kListEntry);
    WriteList(w, newList);

    // The registered sets, renumbered without q.
    int next = 0;
    // k is the old number and next the new one. With three sets and q = 2, set 1 stays at entry
    // 11, and set 3 is read from entry 13 and written to entry 12.
    for (int k = 1; k <= oldList.ZuFileNum; ++k) {
        if (k == q) continue;
        ++next;
        // Set p comes from memory, but only if the list already counts it, so its name has to be
        // appended before the call. With a q given, p is not stored.
        if (q < 1 && k == p) {
            place(kFirstSetEntry + next);
            WriteSet(w, clip, false);
        } else if (src && k <= ClipMaxSets && src->dir.Pos[kFirstSetEntry + k] != 0) {
            SetData s;
            if (!readSourceSet(kFirstSetEntry + k, false, s)) return 0;
            place(kFirstSetEntry + next);
            WriteSet(w, s.buf, false);
        }
    }
    if (!w.ok()) return 0;

    std::memcpy(out.data(), dir.Pos.data(), kDirectoryBytes);
    int err = 0;
    // The source was read whole beforehand, so target may be the same file.
    if (!WriteFileAtomic(target, out, &err)) {
        Report(ctx, FileErrorDescription(err), FileOpenErrorTitle(target));
        return 0;
    }
    list = std::move(newList);
    if (written) *ctx.modelNames = std::move(*written);
    return -1;
}

}  // namespace

// Entry i of each of the nine arrays belongs to object i, and ReadSet fills only the arrays its
// kind needs. Groups, levels and categories are not touched.
void ClipBuffer::resize(int16_t n) {
    ClipObjNum = n;
    auto size = [n](auto& a) {
        if (n < 1) {
            a.erase();
        } else {
            a.redim(1, n);
        }
    };
    size(ClipObjList);
    size(ClipTextWord);
    size(ClipZukei);
    size(ClipMachine);
    size(ClipBuhin);
    size(ClipRitsumen);
    size(ClipAshiba);
    size(ClipKarikakoi);
    size(ClipGate);
}

int16_t RegistrationList::append(const std::string& name, int32_t date, float seconds) {
    // Brings the arrays to 1..ZuFileNum first, since ReadClipFile may have changed the count
    // alone. With a count of 2 the new entry becomes 3, and the count follows from the array.
    ZuFileName.redimPreserve(ZuFileNum, 1);
    ZuFileDate.redimPreserve(ZuFileNum, 1);
    ZuFileTime.redimPreserve(ZuFileNum, 1);
    ZuFileName.append(name);
    ZuFileDate.append(date);
    ZuFileTime.append(seconds);
    ZuFileNum = static_cast<int16_t>(ZuFileName.ubound());
    return ZuFileNum;
}

int16_t ClipFile_ReadWrite(ClipBuffer& clip, RegistrationList& list, const ClipFileContext& ctx,
                           std::string_view mode, std::string_view operation, int16_t p, int16_t q,
                           const std::string& sourcePath, const std::string& targetPath) {
    // Upper-cased here once, so the comparisons with CLIP and HOZONLIST work for input in either
    // case.
    const std::string m = AsciiUpper(mode);
    const std::string op = AsciiUpper(operation);
    const std::string source = sourcePath.empty() ? ctx.ClipObjPath : sourcePath;
    // Without a source path both are ClipObjPath, and a target path given alone is ignored. A
    // source path alone is written back to itself.
    const std::string target = (sourcePath.empty() || targetPath.empty()) ? source : targetPath;
    if (m == "I") return ReadClipFile(clip, list, ctx, op, p, source);
    if (target.empty()) return 0;
    return WriteClipFile(clip, list, ctx, op, p, q, source, target);
}

int16_t Get_ClipboardFormat(platform::Clipboard& clipboard) {
    // Text wins when the clipboard holds both.
    if (!clipboard.text().empty()) return 1;
    if (clipboard.hasImage()) return 2;
    return 0;
}

}  // namespace plenova::document
