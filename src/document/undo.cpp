/*
 * Keeps undo and redo steps as snapshot files, in a history chosen by ritsumenMode. A save turns
 * keywords into flags that give each part a form, encodes those parts and writes them under the
 * next number. A step back or forward decodes the newest file of one history, checks it against
 * the document, stores what it will replace in the other history, and only then changes the
 * document. Encoding and decoding must visit the parts in the same order. A history's counter and
 * its list of flags move together, and a step is refused when the file's flags differ from the
 * last list entry.
 */
#include "document/undo.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include "document/binary_io.h"
#include "document/file_helpers.h"
#include "platform/text_helpers.h"

namespace plenova::document {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSnapshotTag = "PlenovaSnapshot";

// Forms a part takes in a file (the values of the effective flags).
constexpr uint8_t kFormWhole = 1;   // everything of the part
// Enough to undo additions at the end of a list, since going back cuts the lists to the stored
// counts. It holds no record, so it cannot bring back one that was changed or deleted.
constexpr uint8_t kFormCounts = 2;  // counts only (all pages: the page count only)
constexpr uint8_t kFormOne = 3;     // one record

using platform::AsciiUpper;

// The number after the first "_", read as a leading decimal number (blanks and a sign
// allowed, anything after the digits ignored, no digits giving 0). nullopt when it does not
// fit a byte.
std::optional<int> KeywordNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        value = value * 10 + (s[i] - '0');
        // Testing inside the loop keeps a long run of digits from overflowing value: 2560 stops at
        // 256.
        if (value > 255) return std::nullopt;
    }
    if (negative && value != 0) return std::nullopt;
    return static_cast<int>(value);
}

// ---- Per-kind list access (parts 2..7) ----

template <class Rec>
struct ListRef {
    // Index into UndoFlags::Part; list and count name the matching members of PageData, so the
    // same code serves each kind.
    int part;
    BoundedArray<Rec> PageData::*list;
    int16_t PageData::*count;
    bool unselectWhenKept;  // the live record is unselected before one record is kept
};

// The order here is the order in which the kinds are stored in a file, as writing and reading both
// go through this tuple. Swapping two entries would make existing snapshots decode wrongly.
const auto kKinds =
    std::make_tuple(ListRef<ZukeiData>{UndoFigures, &PageData::Zu, &PageData::ZuCount, false},
                    ListRef<RitsumenData>{UndoSheets, &PageData::Rt, &PageData::RtCount, false},
                    ListRef<MachineData>{UndoMachines, &PageData::Mc, &PageData::McCount, true},
                    ListRef<AshibaData>{UndoScaffolds, &PageData::As, &PageData::AsCount, true},
                    ListRef<KarikakoiData>{UndoEnclosures, &PageData::Kk, &PageData::KkCount, true},
                    ListRef<GateData>{UndoGates, &PageData::Gt, &PageData::GtCount, true});

// The comma fold calls fn in tuple order. fn is instantiated for each record type, so its body
// must compile for all of them.
template <class Fn>
void ForEachKind(Fn&& fn) {
    std::apply([&](const auto&... ref) { (fn(ref), ...); }, kKinds);
}

// ---- Stored pieces ----

// A page's companions and draw order: what every whole-list part keeps besides the list.
struct PageExtras {
    PageViewData View;
    MacControlData MacCtl;
    IntListData GroupeOff;
    int16_t ObjCount = 0;
    BoundedArray<DrawOrderItem> ObjList;

    template <class V>
    void Fields(V& v) {
        v("View", View);
        v("MacCtl", MacCtl);
        v("GroupeOff", GroupeOff);
        v("ObjCount", ObjCount);
        v("ObjList", ObjList);
    }
};

// A companion array that does not reach page p leaves the default in place. The draw order is kept
// along with a list because its entries hold indexes into the lists, so the two must go back
// together.
PageExtras ExtrasOf(const Document& doc, int p) {
    PageExtras e;
    const PageData& page = doc.page(p);
    if (doc.DocPageViews.contains(p)) e.View = doc.DocPageViews(p);
    if (doc.DocPageMacCtl.contains(p)) e.MacCtl = doc.DocPageMacCtl(p);
    if (doc.DocPageGroupeOff.contains(p)) e.GroupeOff = doc.DocPageGroupeOff(p);
    e.ObjCount = page.ObjCount;
    e.ObjList = page.ObjList;
    return e;
}

void ApplyExtras(Document& doc, int p, PageExtras&& e) {
    PageData& page = doc.page(p);
    doc.DocPageViews(p) = std::move(e.View);
    doc.DocPageMacCtl(p) = std::move(e.MacCtl);
    doc.DocPageGroupeOff(p) = std::move(e.GroupeOff);
    page.ObjCount = e.ObjCount;
    page.ObjList = std::move(e.ObjList);
}

// One page with its companions, as the all-pages and whole-page parts keep it.
struct PageBundle {
    PageData Page;
    PageViewData View;
    MacControlData MacCtl;
    IntListData GroupeOff;
};

// The four pieces go out in the order ReadBundle takes them. A missing companion is written as a
// default record, because the file has no mark for an absent one.
void WriteBundle(BinaryWriter& w, const Document& doc, int p) {
    WriteStoredPage(w, doc.page(p));
    w.write(doc.DocPageViews.contains(p) ? doc.DocPageViews(p) : PageViewData{});
    w.write(doc.DocPageMacCtl.contains(p) ? doc.DocPageMacCtl(p) : MacControlData{});
    w.write(doc.DocPageGroupeOff.contains(p) ? doc.DocPageGroupeOff(p) : IntListData{});
}

bool ReadBundle(BinaryReader& r, PageBundle& b) {
    return r.read(b.Page) && r.read(b.View) && r.read(b.MacCtl) && r.read(b.GroupeOff);
}

template <class Rec>
struct KindPart {
    uint8_t form = 0;
    int16_t ObjCount = 0;  // counts form
    int16_t Count = 0;     // counts and whole forms
    int32_t ObjNo = 0;     // one-record form
    Rec One;
    PageExtras Extras;  // whole form
    BoundedArray<Rec> List;
};

struct Snapshot {
    UndoFlags flags;
    int16_t page = 0;
    UndoSelection selection;
    int16_t pageCount = 0;
    std::vector<PageBundle> pages;
    PageBundle whole;
    int16_t picCount = 0;
    BoundedArray<PictureData> pics;
    std::tuple<KindPart<ZukeiData>, KindPart<RitsumenData>, KindPart<MachineData>,
               KindPart<AshibaData>, KindPart<KarikakoiData>, KindPart<GateData>>
        kinds;
};

template <class Rec>
KindPart<Rec>& PartOf(Snapshot& s) {
    return std::get<KindPart<Rec>>(s.kinds);
}

// ---- Flags ----

// The flags as a file holds them: every part in one of the forms above.
UndoFlags Normalise(const UndoFlags& in) {
    // Maps keyword values to stored forms: for all pages 3 becomes 1, for scaffolds 3 stays and 7
    // becomes 1, for pictures 2 becomes 1. Applying it again changes nothing, and DecodeSnapshot
    // relies on that to refuse a file with other values.
    UndoFlags f;
    for (int i = 0; i < UndoPartCount; ++i) {
        const uint8_t v = in.Part[i];
        if (v == 0) continue;
        if (i == UndoAllPages) {
            f.Part[i] = v == kFormCounts ? kFormCounts : kFormWhole;
        } else if (i >= UndoFigures && i <= UndoGates) {
            f.Part[i] = (v == kFormCounts || v == kFormOne) ? v : kFormWhole;
        } else {
            f.Part[i] = kFormWhole;
        }
    }
    return f;
}

// The parts of a redo (or replayed) snapshot: everything in whole form; with all pages kept,
// the page parts add nothing.
UndoFlags WholeForms(const UndoFlags& in) {
    // Whole form is what makes a step reversible: undoing a counts-only part cuts off the added
    // records, and redo can bring them back only from a snapshot that holds their contents.
    UndoFlags f;
    for (int i = 0; i < UndoPartCount; ++i) f.Part[i] = in.Part[i] != 0 ? kFormWhole : 0;
    if (f.Part[UndoAllPages] != 0) {
        for (int i = 1; i < UndoPartCount; ++i) f.Part[i] = 0;
    }
    return f;
}

bool NeedsPage(const UndoFlags& f) {
    for (int i = 1; i < UndoPartCount; ++i) {
        if (f.Part[i] != 0) return true;
    }
    return false;
}

// ---- Writing ----

// Writes the snapshot of page p. Value-3 parts whose record is outside the list become whole
// parts (flags is updated); kept machines, scaffolds, enclosures and gates are unselected.
void EncodeSnapshot(std::vector<uint8_t>& out, Document& doc, int16_t p, UndoFlags& flags,
                    const UndoSelection& selection, int32_t undoObjNo) {
    if (NeedsPage(flags)) {
        PageData& page = doc.page(p);
        ForEachKind([&](const auto& ref) {
            if (flags.Part[ref.part] != kFormOne) return;
            auto& list = page.*(ref.list);
            const int count = page.*(ref.count);
            // This is settled before the flags are written, as the file must name the forms that
            // really follow. With 10 records, number 0 or 11 turns the part into a whole one.
            if (undoObjNo < 1 || undoObjNo > count || !list.contains(undoObjNo)) {
                flags.Part[ref.part] = kFormWhole;
            }
        });
    }

    BinaryWriter w(out);
    w.write(std::string(kSnapshotTag));
    w.write(flags.Part);
    w.write(p);
    const auto selCount = static_cast<int16_t>(selection.size());
    w.write(selCount);
    for (const UndoSelectEntry& e : selection) w.write(e);

    if (flags.Part[UndoAllPages] == kFormWhole) {
        w.write(doc.DocPageCount);
        for (int i = 1; i <= doc.DocPageCount; ++i) WriteBundle(w, doc, i);
    } else if (flags.Part[UndoAllPages] == kFormCounts) {
        w.write(doc.DocPageCount);
    }
    // Page p is not touched before this point, so a snapshot of the all-pages part alone does not
    // need the current page to exist.
    if (!NeedsPage(flags)) return;

    PageData& page = doc.page(p);
    if (flags.Part[UndoWholePage] != 0) WriteBundle(w, doc, p);
    if (flags.Part[UndoPictures] != 0) {
        w.write(page.PicCount);
        w.write(page.Pic);
    }
    ForEachKind([&](const auto& ref) {
        const uint8_t form = flags.Part[ref.part];
        if (form == 0) return;
        auto& list = page.*(ref.list);
        const int16_t count = page.*(ref.count);
        if (form == kFormCounts) {
            w.write(page.ObjCount);
            w.write(count);
        } else if (form == kFormOne) {
            auto& rec = list(undoObjNo);
            // rec refers to the live record, so saving changes the document as well, before the
            // file is written. As this is a plain if, SelFlg must exist even in the kinds whose
            // setting is false.
            if (ref.unselectWhenKept) rec.SelFlg = 0;
            w.write(undoObjNo);
            w.write(rec);
        } else {
            w.write(ExtrasOf(doc, p));
            w.write(count);
            for (int i = 1; i <= count; ++i) {
                // A gap in the list is filled with a default record, so that as many records
                // follow as the count says, which is what ReadKind expects.
                if (list.contains(i)) {
                    w.write(list(i));
                } else {
                    using Rec = std::decay_t<decltype(list(1))>;
                    w.write(Rec{});
                }
            }
        }
    });
}

bool WriteSnapshotFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    // snapshotPath gives an empty path for a mode without a folder, so saves in such a mode are
    // refused here.
    if (path.empty() || !path.has_parent_path()) return false;
    std::error_code ec;
    if (!fs::is_directory(path.parent_path(), ec)) return false;
    fs::path tmp = path;
    // The bytes go to a neighbouring file that takes the final name only once it is complete. A
    // failed write therefore leaves no partial snapshot under that name, and an earlier file of
    // the same number stays whole.
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so an error such as a full disk may show only now; hence the
        // test after it.
        f.close();
        if (!f) {
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// ---- Reading ----

template <class Rec>
bool ReadKind(BinaryReader& r, uint8_t form, KindPart<Rec>& part) {
    part.form = form;
    if (form == kFormCounts) return r.read(part.ObjCount) && r.read(part.Count);
    if (form == kFormOne) return r.read(part.ObjNo) && r.read(part.One);
    if (!r.read(part.Extras) || !r.read(part.Count)) return false;
    // A negative count is refused before it can size the list, and 0 leaves the list unsized,
    // which is how Apply then hands it to the page.
    if (part.Count < 0) return false;
    if (part.Count > 0) part.List.redim(1, part.Count);
    for (int i = 1; i <= part.Count; ++i) {
        if (!r.read(part.List(i))) return false;
    }
    return true;
}

bool DecodeSnapshot(const std::vector<uint8_t>& bytes, Snapshot& s) {
    BinaryReader r(bytes);
    std::string tag;
    if (!r.read(tag) || tag != kSnapshotTag) return false;
    // The flags are tested before any part is read, because they decide which pieces follow. A
    // value that Normalise would change, such as 3 for pictures, has no layout here.
    if (!r.read(s.flags.Part) || !(Normalise(s.flags) == s.flags)) return false;
    if (!r.read(s.page)) return false;
    int16_t selCount = 0;
    if (!r.read(selCount) || selCount < 0) return false;
    for (int i = 0; i < selCount; ++i) {
        UndoSelectEntry e;
        if (!r.read(e)) return false;
        s.selection.push_back(std::move(e));
    }
    const uint8_t all = s.flags.Part[UndoAllPages];
    if (all != 0) {
        if (!r.read(s.pageCount)) return false;
        if (all == kFormWhole) {
            for (int i = 1; i <= s.pageCount; ++i) {
                PageBundle b;
                if (!ReadBundle(r, b)) return false;
                s.pages.push_back(std::move(b));
            }
        }
    }
    if (s.flags.Part[UndoWholePage] != 0 && !ReadBundle(r, s.whole)) return false;
    if (s.flags.Part[UndoPictures] != 0 && !(r.read(s.picCount) && r.read(s.pics))) return false;
    bool ok = true;
    ForEachKind([&](const auto& ref) {
        using Rec =
            typename std::decay_t<decltype(std::declval<PageData&>().*(ref.list))>::value_type;
        const uint8_t form = s.flags.Part[ref.part];
        if (ok && form != 0) ok = ReadKind(r, form, PartOf<Rec>(s));
    });
    // Bytes left over mean that the flags and the content disagree, so they refuse the file just
    // as a short read does.
    return ok && r.ok() && r.remaining() == 0;
}

// Whether the snapshot fits the document: the page it names exists (after the page set is
// restored), counts of counts-only parts do not exceed the lists, one-record parts name a record.
bool Fits(const Document& doc, const Snapshot& s) {
    // With every page kept, the pages as they were include the page parts.
    if (!NeedsPage(s.flags) || s.flags.Part[UndoAllPages] == kFormWhole) return true;
    int16_t pageCount = doc.DocPageCount;
    if (s.flags.Part[UndoAllPages] != 0) pageCount = std::max<int16_t>(s.pageCount, 1);
    if (s.page < 1 || s.page > pageCount) return false;
    // The page must exist already, since its lists are compared below; a page that the restore
    // itself would have to create is refused.
    if (!doc.hasPage(s.page)) return false;
    const PageData& page = doc.page(s.page);
    bool ok = true;
    ForEachKind([&](const auto& ref) {
        using Rec = typename std::decay_t<decltype(page.*(ref.list))>::value_type;
        const auto& part = std::get<KindPart<Rec>>(s.kinds);
        if (!ok || part.form == 0) return;
        const int16_t count = page.*(ref.count);
        if (part.form == kFormCounts) {
            // With the whole page restored first, its counts decide.
            const int16_t objCount =
                s.flags.Part[UndoWholePage] != 0 ? s.whole.Page.ObjCount : page.ObjCount;
            const int16_t listCount =
                s.flags.Part[UndoWholePage] != 0 ? s.whole.Page.*(ref.count) : count;
            // Counts may only shrink: with 7 objects now, a stored 5 fits and an 8 does not, as
            // nothing in the snapshot could fill the eighth. Negative counts pass here and become
            // 0 in Apply.
            ok = part.ObjCount <= objCount && part.Count <= listCount;
        } else if (part.form == kFormOne) {
            const auto& list =
                s.flags.Part[UndoWholePage] != 0 ? s.whole.Page.*(ref.list) : page.*(ref.list);
            const int16_t n = s.flags.Part[UndoWholePage] != 0 ? s.whole.Page.*(ref.count) : count;
            // Apply assigns to this index without a further test. When the whole page is kept too,
            // the list tested is the stored one, because it will be in place by then.
            ok = part.ObjNo >= 1 && part.ObjNo <= n && list.contains(part.ObjNo);
        }
    });
    return ok;
}

template <class T>
void ShrinkList(BoundedArray<T>& list, int count) {
    // A count below 1 empties the list instead of asking for a range that ends before index 1.
    if (count < 1) {
        list.erase();
    } else {
        list.redimPreserve(count, 1);
    }
}

void ApplyBundle(Document& doc, int p, PageBundle&& b) {
    doc.DocPages(p) = std::move(b.Page);
    doc.DocPageViews(p) = std::move(b.View);
    doc.DocPageMacCtl(p) = std::move(b.MacCtl);
    doc.DocPageGroupeOff(p) = std::move(b.GroupeOff);
}

// Changes the document to the snapshot (which Fits it) and makes its page current.
void Apply(Document& doc, Snapshot&& s, UndoRestore& out) {
    doc.resizePages(doc.DocPageCount);  // every per-page array as long as the pages
    out = UndoRestore{};
    out.PageNo = s.page;
    out.Selection = std::move(s.selection);
    const uint8_t all = s.flags.Part[UndoAllPages];
    if (all == kFormWhole) {
        // The document is left with at least one page: a snapshot without pages gives a new page
        // and makes it current, whatever page number was stored.
        if (s.pageCount < 1) {
            doc.resizePages(0);
            doc.resizePages(1);
            doc.DocPages(1) = MakeNewPage("1");
            out.PageNo = 1;
        } else {
            doc.resizePages(0);
            doc.resizePages(s.pageCount);
            for (int i = 1; i <= s.pageCount; ++i) ApplyBundle(doc, i, std::move(s.pages[i - 1]));
        }
    } else if (all == kFormCounts) {
        doc.resizePages(std::max<int16_t>(s.pageCount, 1));
    }
    if (all != 0) out.PagesRebuilt = true;
    if (out.PageNo >= 1 && out.PageNo <= doc.DocPageCount) doc.CurPageNo = out.PageNo;
    // A snapshot may hold all pages and page parts together. The restored pages already contain
    // those parts, so they are decoded but not applied.
    if (!NeedsPage(s.flags) || all == kFormWhole) return;

    const int p = s.page;
    // The whole page goes in first, because counts and single records kept beside it are applied
    // to its lists.
    if (s.flags.Part[UndoWholePage] != 0) ApplyBundle(doc, p, std::move(s.whole));
    PageData& page = doc.page(p);
    if (s.flags.Part[UndoPictures] != 0) {
        page.PicCount = s.picCount;
        page.Pic = std::move(s.pics);
        // Entry 0 of a picture list is the page extent, so a list without it is sized to 0..1 to
        // make that index exist.
        if (!page.Pic.contains(0)) page.Pic.redim(0, 1);
        out.PicturesRestored = true;
    }
    ForEachKind([&](const auto& ref) {
        using Rec = typename std::decay_t<decltype(page.*(ref.list))>::value_type;
        auto& part = std::get<KindPart<Rec>>(s.kinds);
        auto& list = page.*(ref.list);
        if (part.form == kFormCounts) {
            page.ObjCount = std::max<int16_t>(part.ObjCount, 0);
            ShrinkList(page.ObjList, page.ObjCount);
            page.*(ref.count) = std::max<int16_t>(part.Count, 0);
            ShrinkList(list, page.*(ref.count));
        } else if (part.form == kFormOne) {
            list(part.ObjNo) = std::move(part.One);
        } else if (part.form != 0) {
            ApplyExtras(doc, p, std::move(part.Extras));
            page.*(ref.count) = part.Count;
            list = std::move(part.List);
        }
    });
}

std::optional<std::vector<uint8_t>> ReadSnapshotFile(const fs::path& path) {
    return ReadWholeFile(path.string());
}

void RemoveFile(const fs::path& path) {
    std::error_code ec;
    // Failure is ignored: a file left behind is replaced when its number is next saved.
    fs::remove(path, ec);
}

}  // namespace

bool UndoFlags_AddKeyword(std::string_view keyword, UndoFlags& flags) {
    const std::string u = AsciiUpper(keyword);
    const std::size_t underscore = u.find('_');
    // The underscore is required: "Zukei_3" asks for figures in one-record form, while "ZUKEI"
    // alone is rejected.
    if (underscore == std::string::npos) return false;
    const std::optional<int> number = KeywordNumber(std::string_view(u).substr(underscore + 1));
    if (!number) return false;
    static constexpr std::pair<const char*, int> kWords[] = {
        {"ALLOBJECT", UndoWholePage},  {"ALL", UndoAllPages},      {"RITSUMEN", UndoSheets},
        {"PIC", UndoPictures},         {"ZUKEIDATA", UndoFigures}, {"ZUKEI", UndoFigures},
        {"PEN", UndoFigures},          {"LINE", UndoFigures},      {"TEXT", UndoFigures},
        {"MACHINEDATA", UndoMachines}, {"MACHINE", UndoMachines},  {"CRANE", UndoMachines},
        {"ASHIBA", UndoScaffolds},     {"WAKU", UndoScaffolds},    {"KARIKAKOI", UndoEnclosures},
        {"GATE", UndoGates},
    };
    // The word is searched for anywhere in the keyword, and the first match in table order wins.
    // ALLOBJECT must therefore come before ALL, which it contains; otherwise "ALLOBJECT_1" would
    // keep all pages instead of the whole current page.
    for (const auto& [word, part] : kWords) {
        if (u.find(word) != std::string::npos) {
            flags.Part[part] = static_cast<uint8_t>(*number);
            return true;
        }
    }
    return false;
}

fs::path UndoHistory::snapshotPath(bool ritsumenMode, bool redo, int32_t n) const {
    const fs::path& folder = ritsumenMode ? ritsumenFolder_ : planFolder_;
    if (folder.empty()) return {};
    char name[32];
    // Number 7 gives UD00000007.DAT or RD00000007.DAT. Clear recognises files by this shape, so
    // the two must change together.
    std::snprintf(name, sizeof name, "%s%08d.DAT", redo ? "RD" : "UD", static_cast<int>(n));
    return folder / name;
}

bool UndoHistory::UndoData_Save(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                                std::initializer_list<std::string_view> keywords,
                                int32_t UndoObjNo) {
    return save(doc, ritsumenMode, selection, std::vector<std::string_view>(keywords), UndoObjNo);
}

bool UndoHistory::UndoData_Save(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                                const std::vector<std::string>& keywords, int32_t UndoObjNo) {
    std::vector<std::string_view> views(keywords.begin(), keywords.end());
    return save(doc, ritsumenMode, selection, std::move(views), UndoObjNo);
}

bool UndoHistory::save(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                       std::vector<std::string_view> keywords, int32_t undoObjNo) {
    UndoCounters& c = history(ritsumenMode);
    UndoFlags flags;
    bool replay = false;
    for (std::string_view k : keywords) {
        if (AsciiUpper(k) == "REDO") {
            // REDO puts the parts of the newest redo step in place of the flags gathered so far,
            // and keywords after it still add theirs. Without a redo step it has no effect.
            if (c.RedoNo > 0 && !c.RedoParts.empty()) {
                flags = WholeForms(c.RedoParts.back());
                replay = true;
            }
            continue;
        }
        UndoFlags_AddKeyword(k, flags);
    }
    flags = Normalise(flags);
    if (!flags.any()) return false;
    if (c.UndoNo >= MaxNumber) return false;
    const int16_t page = doc.CurPageNo;
    if (NeedsPage(flags) && !doc.hasPage(page)) return false;

    std::vector<uint8_t> bytes;
    EncodeSnapshot(bytes, doc, page, flags, selection, undoObjNo);
    // The histories change only after the file is in place, so a failed write leaves the counters
    // and lists as they were.
    if (!WriteSnapshotFile(snapshotPath(ritsumenMode, false, c.UndoNo + 1), bytes)) return false;
    // A new action ends the redo history, while a replayed one keeps it. The RD files stay on disk
    // and are overwritten when their numbers are used again.
    if (!replay) {
        c.RedoNo = 0;
        c.RedoParts.clear();
    }
    ++c.UndoNo;
    // These are the flags as EncodeSnapshot may have changed them. Step compares them with those
    // in the file, so pushing the requested ones would block a one-record part that was stored
    // whole.
    c.UndoParts.push_back(flags);
    return true;
}

namespace {

// One step back (`redo` false) or forward: the newest snapshot of the one history is applied,
// after what it replaces has become the newest snapshot of the other history, of the same parts
// and page, written before anything changes.
bool Step(const UndoHistory& h, UndoCounters& c, bool ritsumenMode, bool redo, Document& doc,
          const UndoSelection& selection, UndoRestore& out) {
    // References into the counters let one body serve both directions: undo takes from UndoNo and
    // adds to RedoNo, and redo does the opposite.
    int32_t& fromNo = redo ? c.RedoNo : c.UndoNo;
    std::vector<UndoFlags>& fromParts = redo ? c.RedoParts : c.UndoParts;
    int32_t& toNo = redo ? c.UndoNo : c.RedoNo;
    std::vector<UndoFlags>& toParts = redo ? c.UndoParts : c.RedoParts;
    if (fromNo < 1 || fromParts.empty()) return false;
    if (toNo >= UndoHistory::MaxNumber) return false;
    const fs::path file = h.snapshotPath(ritsumenMode, redo, fromNo);
    const auto bytes = ReadSnapshotFile(file);
    Snapshot s;
    // These checks run before anything is written, so a refusal leaves the document and both
    // histories as they were.
    if (!bytes || !DecodeSnapshot(*bytes, s) || !(s.flags == fromParts.back()) || !Fits(doc, s))
        return false;

    UndoFlags backFlags = WholeForms(s.flags);
    if (NeedsPage(backFlags) && !doc.hasPage(s.page)) return false;
    std::vector<uint8_t> backBytes;
    // The record number 0 has no effect, since WholeForms leaves no one-record part; for the same
    // reason no live record is unselected here.
    EncodeSnapshot(backBytes, doc, s.page, backFlags, selection, 0);
    if (!WriteSnapshotFile(h.snapshotPath(ritsumenMode, !redo, toNo + 1), backBytes)) return false;
    ++toNo;
    toParts.push_back(backFlags);

    Apply(doc, std::move(s), out);
    --fromNo;
    fromParts.pop_back();
    RemoveFile(file);
    return true;
}

}  // namespace

bool UndoHistory::Undo_Do(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                          UndoRestore& out) {
    return Step(*this, history(ritsumenMode), ritsumenMode, false, doc, selection, out);
}

bool UndoHistory::Redo_Do(Document& doc, bool ritsumenMode, const UndoSelection& selection,
                          UndoRestore& out) {
    return Step(*this, history(ritsumenMode), ritsumenMode, true, doc, selection, out);
}

void UndoHistory::Clear(bool ritsumenMode) {
    history(ritsumenMode) = UndoCounters{};
    const fs::path& folder = ritsumenMode ? ritsumenFolder_ : planFolder_;
    if (folder.empty()) return;
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Two letters and eight digits put ".DAT" at position 10 and make a name of at least 14
        // characters. A leftover UD00000007.DAT.tmp passes as well and is removed.
        const bool ours = name.size() >= 14 &&
                          (name.rfind("UD", 0) == 0 || name.rfind("RD", 0) == 0) &&
                          (name.find(".DAT") == 10);
        if (ours && it->is_regular_file(ec)) doomed.push_back(it->path());
    }
    // Removal waits until the walk is over, since it is unspecified whether a running
    // directory_iterator notices entries removed meanwhile.
    for (const fs::path& p : doomed) RemoveFile(p);
}

}  // namespace plenova::document
