/*
 * Keeps the four model lists of a catalogue: reads and writes them as one file, brings their
 * counts in line with their arrays, looks models up by name and merges the lists of a document
 * into loaded ones. Models are numbered from 1, and 0 means no model. A file is decoded into a
 * temporary, repaired and only then handed over, so a refused file leaves the caller's lists as
 * they were. Lookup and merging compare names through the same key, so both agree on which models
 * are equal.
 */
#include "document/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <unordered_map>

#include "document/file_helpers.h"
#include "document/record_lists.h"
#include "document/str_conv.h"
#include "platform/atomic_file.h"

namespace plenova::document {

namespace {

// Crane counts are set through 16 bits, so a merge must stop adding cranes here; the Buhin count
// is not narrowed and gets the 32-bit limit instead.
constexpr int32_t kMaxCraneModels = std::numeric_limits<int16_t>::max();
// Larger than any catalogue file; anything bigger is not one and is not read into memory.
constexpr std::uintmax_t kMaxCatalogueFileBytes = 512u * 1024u * 1024u;

// Caps instead of casting directly: 40000 becomes 32767, where a bare cast would give -25536 and
// make a full list look empty.
int16_t PointsTo16(int32_t n) {
    return static_cast<int16_t>(std::min<int32_t>(n, std::numeric_limits<int16_t>::max()));
}

template <class T>
int16_t ListCount16(const BoundedArray<T>& a) {
    return PointsTo16(Reach1(a));
}

// --- repair -----------------------------------------------------------------------------------

void Repair(CranePartData& p) {
    // The count may not exceed the shorter of the two coordinate arrays in use. Syu 2 pairs X with
    // Z, everything else pairs X with Y: with 5 X values, 3 Y values and Num 5, a part that is not
    // Syu 2 ends up with Num 3.
    int32_t n = Reach1(p.X);
    if (p.Syu == 2) {
        n = std::min(n, Reach1(p.Z));
    } else {
        n = std::min(n, Reach1(p.Y));
    }
    p.Num = ClampCount(p.Num, n);
}

void Repair(BuhinPolygonData& p) {
    p.Num = ClampCount(p.Num, std::min({Reach1(p.X), Reach1(p.Y), Reach1(p.Z)}));
}

void Repair(BuhinOutlineData& p) {
    p.Num = ClampCount(p.Num, std::min(Reach1(p.X), Reach1(p.Y)));
}

// Settles the list's own count first, then the point count inside each part. The Repair overload
// for a part type has to be declared above this template: argument-dependent lookup does not
// search the unnamed namespace, so a later overload would not be found.
template <class T>
void RepairPartList(int16_t& count, BoundedArray<T>& list) {
    Fit1(count, list);
    for (auto& p : list) Repair(p);
}

void Repair(TCraneSpec& t) {
    Fit1(t.RowNum, t.Row);
    // A quad takes four consecutive points, so the limit is whole quads in the shorter array: 10 X
    // and 9 Y values allow 9 / 4 = 2 quads, and the leftover points belong to none.
    t.Base.QuadNum = ClampCount(t.Base.QuadNum, std::min(Reach1(t.Base.X), Reach1(t.Base.Y)) / 4);
    Fit1(t.PipeNum, t.Pipe);
    Fit1(t.WireNum, t.Wire);
}

void Repair(KCraneSpec& k) {
    Repair(k.Body);
    RepairPartList(k.LowerNum, k.Lower);
    RepairPartList(k.UpperNum, k.Upper);
    Fit1(k.KcExtraNum, k.KcExtra);
}

void Repair(RCraneSpec& r) {
    Fit1(r.AxleNum, r.Axle);
    Repair(r.Body);
    RepairPartList(r.LowerNum, r.Lower);
    RepairPartList(r.UpperNum, r.Upper);
}

void Repair(BuhinData& b) {
    Fit1(b.Part1Num, b.Part1);
    Fit1(b.Part2Num, b.Part2);
    Fit1(b.Part3Num, b.Part3);
    RepairPartList(b.PolyNum, b.Poly);
    Fit1(b.PipeNum, b.Pipe);
    Fit1(b.ConeNum, b.Cone);
    RepairPartList(b.OutlineNum, b.Outline);
}

// --- reading ----------------------------------------------------------------------------------

// Reads `count` records into a list 1..count; a count of 0 or less becomes 0 with an empty list.
template <class T, class N>
void ReadList(BinaryReader& r, N& count, BoundedArray<T>& list, const char* name) {
    // The count comes straight from the file and may be negative. After a read error it is left
    // alone, since the error already decides the outcome.
    if (r.ok() && count <= 0) count = 0;
    ReadCountedList(r, count, list, name);
}

// --- model keys -------------------------------------------------------------------------------

std::string KeyOf(std::string_view name) {
    std::string wide = StrConv_Safe(StrConv_Safe(name, StrConvUpperCase), StrConvWide);
    static constexpr std::string_view kWideSpace = "\u3000";
    std::string out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size();) {
        if (wide.compare(i, kWideSpace.size(), kWideSpace) == 0) {
            i += kWideSpace.size();
        } else {
            // Copies one byte, not one character. That cannot split a match, because in UTF-8 the
            // byte sequence of the wide space never starts in the middle of another character.
            out += wide[i++];
        }
    }
    return out;
}

// Adds to `loaded` the models of `doc` whose key it lacks and returns, for each document model,
// its number in the merged list. Entry d - 1 belongs to model d. Example: loaded A, B and document
// B, C, C give the list A, B, C and the result {2, 3, 3}.
template <class T>
std::vector<int32_t> MergeList(BoundedArray<T>& loaded, auto& loadedNum, const BoundedArray<T>& doc,
                               int32_t docNum, int32_t maxCount) {
    // The loaded list becomes exactly 1..count, so that an appended model lands at count + 1.
    int32_t count = ClampCount<int32_t>(loadedNum, Reach1(loaded));
    if (count == 0) {
        loaded.erase();
    } else {
        loaded.redimPreserve(count);
    }
    // Model key -> index of its first model; a hash keeps a document with many models from
    // turning the merge quadratic.
    std::unordered_map<std::string, int32_t> index;
    index.reserve(static_cast<std::size_t>(count));
    // emplace keeps the entry already there, so of several loaded models with the same key the
    // first one wins, as it does in FindIn.
    for (int32_t i = 1; i <= count; ++i) index.emplace(KeyOf(loaded(i).KisyuName), i);

    const int32_t n = ClampCount<int32_t>(docNum, Reach1(doc));
    std::vector<int32_t> remap(static_cast<std::size_t>(n), 0);
    for (int32_t d = 1; d <= n; ++d) {
        const T& model = doc(d);
        std::string key = KeyOf(model.KisyuName);
        if (auto found = index.find(key); found != index.end()) {
            remap[d - 1] = found->second;
        } else if (count < maxCount) {
            // The new key is indexed at once, so a repeat later in the document maps to this model
            // instead of being added again. Once the list is full, a model without a match keeps 0
            // in the result, while later ones that do match are still mapped.
            loaded.append(model);
            ++count;
            index.emplace(std::move(key), count);
            remap[d - 1] = count;
        }
    }
    // The cast loses nothing: count starts no higher than the old value and grows only up to
    // maxCount, which callers choose to fit the counter.
    loadedNum = static_cast<std::remove_reference_t<decltype(loadedNum)>>(count);
    return remap;
}

// Returns the first model with an equal key, or 0. Each call builds the key of every model it
// passes, so many lookups in a long list are costly; MergeList uses a hash for that reason.
template <class T>
int32_t FindIn(const BoundedArray<T>& list, int32_t num, std::string_view name) {
    const std::string key = KeyOf(name);
    const int32_t n = ClampCount<int32_t>(num, Reach1(list));
    for (int32_t i = 1; i <= n; ++i) {
        if (KeyOf(list(i).KisyuName) == key) return i;
    }
    return 0;
}

}  // namespace

// --- kinds --------------------------------------------------------------------------------------

CatalogueKind CatalogueKindOf(int syubetsu) {
    // Everything but 1, 2 and 3 counts as Buhin, including 0 and negative values, so no input is
    // refused here.
    switch (syubetsu) {
        case 1:
            return CatalogueKind::Tower;
        case 2:
            return CatalogueKind::Crawler;
        case 3:
            return CatalogueKind::Rough;
        default:
            return CatalogueKind::Buhin;
    }
}

// Limits the stored count by what the array holds, so a number accepted by Catalogue_HasModel can
// be used as an index even when count and array disagree.
int32_t Catalogue_Count(const Catalogues& c, CatalogueKind kind) {
    switch (kind) {
        case CatalogueKind::Tower:
            return ClampCount<int32_t>(c.TCraneNum, Reach1(c.TCraneList));
        case CatalogueKind::Crawler:
            return ClampCount<int32_t>(c.KCraneNum, Reach1(c.KCraneList));
        case CatalogueKind::Rough:
            return ClampCount<int32_t>(c.RCraneNum, Reach1(c.RCraneList));
        case CatalogueKind::Buhin:
            return ClampCount<int32_t>(c.BuhinNum, Reach1(c.BuhinList));
    }
    return 0;
}

bool Catalogue_HasModel(const Catalogues& c, CatalogueKind kind, int32_t kisyu) {
    return kisyu >= 1 && kisyu <= Catalogue_Count(c, kind);
}

// An empty result means either that there is no such model or that the model has no name;
// Catalogue_HasModel tells them apart.
std::string Catalogue_ModelName(const Catalogues& c, CatalogueKind kind, int32_t kisyu) {
    if (!Catalogue_HasModel(c, kind, kisyu)) return {};
    switch (kind) {
        case CatalogueKind::Tower:
            return c.TCraneList(kisyu).KisyuName;
        case CatalogueKind::Crawler:
            return c.KCraneList(kisyu).KisyuName;
        case CatalogueKind::Rough:
            return c.RCraneList(kisyu).KisyuName;
        case CatalogueKind::Buhin:
            return c.BuhinList(kisyu).KisyuName;
    }
    return {};
}

// --- counts -------------------------------------------------------------------------------------

void Catalogue_SetCounts(CranePartData& p) {
    // Here the array decides the count, the reverse of Repair, which keeps a stored count as far
    // as the arrays allow. Only X is measured, so the other coordinate arrays must be filled to
    // the same length beforehand.
    p.Num = ListCount16(p.X);
}
void Catalogue_SetCounts(BuhinPolygonData& p) {
    p.Num = ListCount16(p.X);
}
void Catalogue_SetCounts(BuhinOutlineData& p) {
    p.Num = ListCount16(p.X);
}

void Catalogue_SetCounts(TCraneSpec& t) {
    t.RowNum = ListCount16(t.Row);
    // Four points make a quad and an incomplete last one is dropped: 11 points give 2.
    t.Base.QuadNum = PointsTo16(Reach1(t.Base.X) / 4);
    t.PipeNum = ListCount16(t.Pipe);
    t.WireNum = ListCount16(t.Wire);
}

void Catalogue_SetCounts(KCraneSpec& k) {
    Catalogue_SetCounts(k.Body);
    k.LowerNum = ListCount16(k.Lower);
    for (auto& p : k.Lower) Catalogue_SetCounts(p);
    k.UpperNum = ListCount16(k.Upper);
    for (auto& p : k.Upper) Catalogue_SetCounts(p);
    k.KcExtraNum = ListCount16(k.KcExtra);
}

void Catalogue_SetCounts(RCraneSpec& r) {
    r.AxleNum = ListCount16(r.Axle);
    Catalogue_SetCounts(r.Body);
    r.LowerNum = ListCount16(r.Lower);
    for (auto& p : r.Lower) Catalogue_SetCounts(p);
    r.UpperNum = ListCount16(r.Upper);
    for (auto& p : r.Upper) Catalogue_SetCounts(p);
}

void Catalogue_SetCounts(BuhinData& b) {
    b.Part1Num = ListCount16(b.Part1);
    b.Part2Num = ListCount16(b.Part2);
    b.Part3Num = ListCount16(b.Part3);
    b.PolyNum = ListCount16(b.Poly);
    for (auto& p : b.Poly) Catalogue_SetCounts(p);
    b.PipeNum = ListCount16(b.Pipe);
    b.ConeNum = ListCount16(b.Cone);
    b.OutlineNum = ListCount16(b.Outline);
    for (auto& p : b.Outline) Catalogue_SetCounts(p);
}

void Catalogue_SetCounts(Catalogues& c) {
    // Assigned at full width, unlike the three crane counts, which are capped at 16 bits. The
    // nested counts of every model are set as well, so one call is enough after lists have been
    // edited.
    c.BuhinNum = Reach1(c.BuhinList);
    for (auto& m : c.BuhinList) Catalogue_SetCounts(m);
    c.TCraneNum = ListCount16(c.TCraneList);
    for (auto& m : c.TCraneList) Catalogue_SetCounts(m);
    c.KCraneNum = ListCount16(c.KCraneList);
    for (auto& m : c.KCraneList) Catalogue_SetCounts(m);
    c.RCraneNum = ListCount16(c.RCraneList);
    for (auto& m : c.RCraneList) Catalogue_SetCounts(m);
}

void Catalogue_Repair(Catalogues& c) {
    c.BuhinNum = ClampCount(c.BuhinNum, Reach1(c.BuhinList));
    for (auto& m : c.BuhinList) Repair(m);
    Fit1(c.TCraneNum, c.TCraneList);
    for (auto& m : c.TCraneList) Repair(m);
    Fit1(c.KCraneNum, c.KCraneList);
    for (auto& m : c.KCraneList) Repair(m);
    Fit1(c.RCraneNum, c.RCraneList);
    for (auto& m : c.RCraneList) Repair(m);
}

// --- file layout ------------------------------------------------------------------------------

namespace {
// The layout is a count followed by bare records, without the dimension header that a BoundedArray
// field gets, so ReadList has to read it back rather than the generic array code. The const_cast
// is needed because Fields() takes its visitor on a mutable record; the writer only reads it.
template <class T, class N>
void WriteList(BinaryWriter& w, N count, const BoundedArray<T>& list, const char* countName,
               const char* name) {
    // The count written is the number of records that follow.
    N n = ClampCount<N>(count, Reach1(list));
    w(countName, n);
    for (N i = 1; i <= n; ++i) w(name, const_cast<T&>(list(i)));
}
}  // namespace

// The order of the four lists is the file format: nothing in the bytes names a list, so it must
// stay the same as in ReadCatalogues.
void WriteCatalogues(BinaryWriter& w, const Catalogues& c) {
    WriteList(w, c.BuhinNum, c.BuhinList, "BuhinNum", "BuhinList");
    WriteList(w, c.TCraneNum, c.TCraneList, "TCraneNum", "TCraneList");
    WriteList(w, c.KCraneNum, c.KCraneList, "KCraneNum", "KCraneList");
    WriteList(w, c.RCraneNum, c.RCraneList, "RCraneNum", "RCraneList");
}

bool ReadCatalogues(BinaryReader& r, Catalogues& out) {
    if (!r.ok()) return false;
    Catalogues tmp;
    r("BuhinNum", tmp.BuhinNum);
    ReadList(r, tmp.BuhinNum, tmp.BuhinList, "BuhinList");
    r("TCraneNum", tmp.TCraneNum);
    ReadList(r, tmp.TCraneNum, tmp.TCraneList, "TCraneList");
    r("KCraneNum", tmp.KCraneNum);
    ReadList(r, tmp.KCraneNum, tmp.KCraneList, "KCraneList");
    r("RCraneNum", tmp.RCraneNum);
    ReadList(r, tmp.RCraneNum, tmp.RCraneList, "RCraneList");
    // One check after all four lists suffices because the reader holds on to its first error.
    // Repair then works on the temporary, and `out` is replaced only once everything has
    // succeeded.
    if (!r.ok()) return false;
    Catalogue_Repair(tmp);
    out = std::move(tmp);
    return true;
}

std::vector<uint8_t> EncodeCatalogues(const Catalogues& c) {
    std::vector<uint8_t> out;
    BinaryWriter w(out);
    WriteCatalogues(w, c);
    return out;
}

// --- the catalogue file -------------------------------------------------------------------------

BuhinFileStatus Buhin_FileRead(Catalogues& c, const std::filesystem::path& path, bool warn,
                               platform::Ui& ui) {
    const std::string shown = path.string();
    const std::string errorTitle = "File Open Error (" + shown + ")";
    // Only a file counts: a folder of that name is as good as no catalogue file.
    if (!File_Exists(shown)) {
        // `warn` silences only the message about a missing file; the other failures are reported
        // regardless.
        if (warn) {
            ui.message("デフォルト用、クレーン・重機/部品ファイル「" + shown +
                           "」がありません。\n" +
                           "新規作成でのクレーン・重機/部品の入力はできません。",
                       "Plenova", platform::MsgButtons::Ok, platform::MsgIcon::None);
        }
        return BuhinFileStatus::Missing;
    }

    auto report = [&](const std::string& why) {
        ui.message(why, errorTitle, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    };
    // A file too large for any catalogue is refused before it is read.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // When the size cannot be determined the test is skipped, and the open below reports whatever
    // is wrong.
    if (!ec && size > kMaxCatalogueFileBytes) {
        report("not a catalogue file (too large)");
        return BuhinFileStatus::Corrupt;
    }
    // Opened as every file is: a failure shows the open-error box with its description.
    int err = 0;
    std::optional<std::vector<uint8_t>> read = ReadWholeFile(shown, &err);
    if (!read) {
        ShowFileOpenError(&ui, shown, err);
        return BuhinFileStatus::OpenFailed;
    }
    const std::vector<uint8_t>& bytes = *read;

    BinaryReader r(bytes);
    if (!ReadCatalogues(r, c)) {
        // The reader's offset is 0-based and the message counts from 1, so an error at the very
        // first byte is shown as byte 1.
        report(std::string("damaged catalogue file: ") + ReadErrorName(r.error()) + " in " +
               r.errorField() + " at byte " + std::to_string(r.errorOffset() + 1));
        return BuhinFileStatus::Corrupt;
    }
    return BuhinFileStatus::Loaded;
}

bool Buhin_FileWrite(const Catalogues& c, const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::vector<uint8_t> bytes;
    BinaryWriter w(bytes);
    WriteCatalogues(w, c);
    // Checked before the disk is touched: a text that is too long was encoded as an empty one to
    // keep the stream well-formed, and saving these bytes would lose it. The existing file stays
    // as it is.
    if (!w.ok()) return fail("a text is too long in " + w.errorField());

    return platform::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

// --- merging ------------------------------------------------------------------------------------

std::string Catalogue_ModelKey(std::string_view name) {
    return KeyOf(name);
}

// Translates a document's model number into the merged list. With a table {3, 0}, 1 becomes 3, 2
// becomes 0 because that model found no room, and 5 stays 5 because it lies outside the table.
int32_t CatalogueRemap::map(int syubetsu, int32_t kisyu) const {
    const std::vector<int32_t>* v = nullptr;
    switch (CatalogueKindOf(syubetsu)) {
        case CatalogueKind::Tower:
            v = &Tower;
            break;
        case CatalogueKind::Crawler:
            v = &Crawler;
            break;
        case CatalogueKind::Rough:
            v = &Rough;
            break;
        case CatalogueKind::Buhin:
            v = &Buhin;
            break;
    }
    if (kisyu >= 1 && static_cast<std::size_t>(kisyu) <= v->size()) return (*v)[kisyu - 1];
    return kisyu;
}

// Merges only the kinds marked as used. The others keep an empty table, so map() returns their
// numbers unchanged. `loaded` is altered in place, and the document's old numbers are to be passed
// through the returned tables once each, since a translated number may itself be a valid old one.
CatalogueRemap Catalogue_Merge(Catalogues& loaded, const Catalogues& doc,
                               const CatalogueKindsUsed& used) {
    CatalogueRemap remap;
    if (used.Buhin) {
        remap.Buhin = MergeList(loaded.BuhinList, loaded.BuhinNum, doc.BuhinList, doc.BuhinNum,
                                std::numeric_limits<int32_t>::max());
    }
    if (used.Tower) {
        remap.Tower = MergeList(loaded.TCraneList, loaded.TCraneNum, doc.TCraneList, doc.TCraneNum,
                                kMaxCraneModels);
    }
    if (used.Crawler) {
        remap.Crawler = MergeList(loaded.KCraneList, loaded.KCraneNum, doc.KCraneList,
                                  doc.KCraneNum, kMaxCraneModels);
    }
    if (used.Rough) {
        remap.Rough = MergeList(loaded.RCraneList, loaded.RCraneNum, doc.RCraneList, doc.RCraneNum,
                                kMaxCraneModels);
    }
    return remap;
}

// The number returned is valid for this kind's list only and is 0 when no name matches.
int32_t Catalogue_FindModel(const Catalogues& c, CatalogueKind kind, std::string_view name) {
    switch (kind) {
        case CatalogueKind::Tower:
            return FindIn(c.TCraneList, c.TCraneNum, name);
        case CatalogueKind::Crawler:
            return FindIn(c.KCraneList, c.KCraneNum, name);
        case CatalogueKind::Rough:
            return FindIn(c.RCraneList, c.RCraneNum, name);
        case CatalogueKind::Buhin:
            return FindIn(c.BuhinList, c.BuhinNum, name);
    }
    return 0;
}

}  // namespace plenova::document
