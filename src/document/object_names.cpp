/*
 * Gives page objects their display names and builds on those names: a list with counts and flags,
 * combo content, unique copies and keyword matching. Collect_ObjNames walks the draw order through
 * Get_ObjName and, inside elevation sheets, Get_RitsumenItemName, then rebuilds the caller's
 * ObjNameList in place; Set_ObjNameCombo runs that rebuild first. The flags live only in that
 * list, so the same list has to be passed from one rebuild to the next or they start again at 0.
 */
#include "document/object_names.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "document/object_kinds.h"
#include "document/str_conv.h"
#include "geometry/polygon.h"
#include "platform/text_helpers.h"

namespace plenova::document {

namespace {

std::string MachineWord(const Catalogues& c, const MachineData& m) {
    // Kinds 1..4 have a word; a record of any other kind (only in a damaged file) has none.
    if (m.Syubetsu < MachineData::SyubetsuTower || m.Syubetsu > MachineData::SyubetsuBuhin)
        return "";
    const CatalogueKind kind = CatalogueKindOf(m.Syubetsu);
    // Checked before any model is looked up, as Kisyu comes from the record and may name none.
    const bool hasModel = Catalogue_HasModel(c, kind, m.Kisyu);
    if (kind == CatalogueKind::Buhin) {
        if (!hasModel) return "";
        const BuhinData& part = c.BuhinList(m.Kisyu);
        return part.SyuName + "(" + part.KisyuName + ")";
    }
    const char* word = kind == CatalogueKind::Tower     ? "ﾀﾜｰ"
                       : kind == CatalogueKind::Crawler ? "ｸﾛｰﾗ"
                                                        : "ﾗﾌﾀｰ";
    if (!hasModel) return word;
    return std::string(word) + "(" + Catalogue_ModelName(c, kind, m.Kisyu) + ")";
}

// Trims half-width spaces at both ends.
std::string Trim(std::string_view s) {
    return std::string(platform::TrimWhitespace(s, platform::kSpaces));
}

// Key of the name list: letter case folded.
std::string FoldKey(std::string_view s) {
    return StrConv_Safe(s, StrConvLowerCase);
}

// Used on search words and on the searched text alike: "abc" and "ABC" both end up as full-width
// capitals.
std::string UpperWide(std::string_view s) {
    return StrConv_Safe(StrConv_Safe(s, StrConvUpperCase), StrConvWide);
}

// Stem and suffix number of a name: "Box(3)" gives ("Box", 3); a name without a positive
// "(n)" suffix is its own stem with 0. Anything after the ")" goes with the suffix.
struct StemSuffix {
    std::string stem;
    double n = 0;
};

// Only the last brackets count: "A(1)(2)" gives ("A(1)", 2), while ")(" forms no pair and stays
// whole.
StemSuffix SplitSuffix(const std::string& text) {
    std::size_t a = text.rfind('(');
    std::size_t b = text.rfind(')');
    if (a == std::string::npos || b == std::string::npos || a >= b) return {text, 0};
    // The number at the start of the characters between the brackets (blanks skipped).
    const std::string_view inner = std::string_view(text).substr(a + 1, b - a - 1);
    const double k = std::nearbyint(platform::LeadingValue(inner, platform::kSpacesAndTabs));
    // Written as !(k > 0) so that NaN is turned down along with zero and negatives; a value that
    // rounds to 0 also counts as no suffix.
    if (!(k > 0) || !std::isfinite(k)) return {text, 0};
    return {text.substr(0, a), k};
}

std::string WithSuffix(const std::string& stem, int64_t m) {
    return stem + "(" + std::to_string(m) + ")";
}

}  // namespace

// Never null, so callers can assign the result to a std::string directly. Lines and dimensions (2
// and 3) share a word; kind 9 falls to the empty default.
const char* FigureKindWord(int syu) {
    switch (syu) {
        case 1:
            return "ペン";
        case 2:
        case 3:
            return "線分";
        case 4:
            return "文字";
        case 5:
            return "直方体";
        case 6:
            return "円柱";
        case 7:
            return "折れ線";
        case 8:
            return "多角形";
        case 10:
            return "ビルボード";
        case 20:
            return "階段";
        default:
            return "";
    }
}

// --- display names --------------------------------------------------------------------------

std::string Get_ObjName(const Catalogues& catalogues, const PageData& page, int pos,
                        int16_t& shown) {
    const DrawOrderItem* entry = ListItem(page.ObjList, page.ObjCount, pos);
    if (!entry) return "";
    std::string name;
    // When the record is missing the lambda does not run, which leaves name empty and shown as the
    // caller set it.
    VisitObject(page, entry->Kind, entry->No, [&](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        shown = r.ShowFlg;
        // The lambda is compiled once for each record type, so if constexpr keeps r.Syu away from
        // records without that field. RitsumenData is the type left for the last branch.
        if (!r.Name.empty()) {
            name = r.Name;
        } else if constexpr (std::is_same_v<R, ZukeiData>) {
            name = FigureKindWord(r.Syu);
        } else if constexpr (std::is_same_v<R, MachineData>) {
            name = MachineWord(catalogues, r);
        } else if constexpr (std::is_same_v<R, AshibaData>) {
            name = "足場";
        } else if constexpr (std::is_same_v<R, KarikakoiData>) {
            name = "仮囲い";
        } else if constexpr (std::is_same_v<R, GateData>) {
            name = "ゲート";
        } else {
            name = "立面図";
        }
    });
    return name;
}

std::string Get_ObjName(const Document& doc, const PageData& page, int pos, int16_t& shown) {
    return Get_ObjName(doc.Catalogue, page, pos, shown);
}

std::string Get_RitsumenItemName(const RitsumenData& sheet, int pos) {
    const DrawOrderItem* entry = ListItem(sheet.ObjList, sheet.ObjCount, pos);
    if (!entry || entry->Kind != KindZukei) return "";
    // The entry's No counts within the sheet's own figure list, not the page's.
    const ZukeiData* figure = ListItem(sheet.Zu, sheet.ZuCount, entry->No);
    if (!figure) return "";
    return figure->Name.empty() ? FigureKindWord(figure->Syu) : figure->Name;
}

// --- name list ------------------------------------------------------------------------------

ObjNameEntry* ObjNameList::find(std::string_view name) {
    // The pointer returned leads into Items, so it goes stale at the next rebuild of the list.
    const std::string key = FoldKey(name);
    for (auto& e : Items)
        if (FoldKey(e.Name) == key) return &e;
    return nullptr;
}

const ObjNameEntry* ObjNameList::find(std::string_view name) const {
    return const_cast<ObjNameList*>(this)->find(name);
}

void Collect_ObjNames(const Catalogues& catalogues, const PageData& page, ObjNameList& list) {
    // Flags of the previous list by key.
    std::unordered_map<std::string, int16_t> previousFlags;
    // Has to run before Items is cleared below, since this map is what carries the flags over.
    for (const auto& e : list.Items) previousFlags.emplace(FoldKey(e.Name), e.Flag);

    // Entries in order of entering; a name entered again moves to the end (its old slot is
    // left empty and dropped below).
    std::vector<std::optional<ObjNameEntry>> slots;
    std::unordered_map<std::string, std::size_t> slotOfKey;
    auto enter = [&](const std::string& raw) {
        std::string n = Trim(raw);
        // Blank names are gathered under one entry and counted together.
        if (n.empty()) n = kNoNameText;
        std::string key = FoldKey(n);
        auto flagIt = previousFlags.find(key);
        const int16_t flag = flagIt == previousFlags.end() ? int16_t(0) : flagIt->second;
        int32_t count = 1;
        auto slotIt = slotOfKey.find(key);
        // Entering "A", "B", "a" leaves slot 0 empty, "B" in slot 1 and "a" in slot 2 with count
        // 2: the latest spelling stays.
        if (slotIt != slotOfKey.end()) {
            count = slots[slotIt->second]->Count + 1;
            slots[slotIt->second].reset();
        }
        // The size before push_back is the index the new entry gets, so the map is updated first.
        slotOfKey[std::move(key)] = slots.size();
        slots.push_back(ObjNameEntry{std::move(n), flag, count});
    };

    for (int j = 1; j <= page.ObjCount && page.ObjList.contains(j); ++j) {
        int16_t shown = 0;
        // The call needs shown, but its value is dropped: hidden objects are listed too. An entry
        // whose record is missing has an empty name and so counts under kNoNameText.
        enter(Get_ObjName(catalogues, page, j, shown));
        const DrawOrderItem& entry = page.ObjList(j);
        if (entry.Kind != KindRitsumen) continue;
        if (auto* sheet = ListItem(page.Rt, page.RtCount, entry.No)) {
            for (int i = 1; i <= sheet->ObjCount && sheet->ObjList.contains(i); ++i)
                enter(Get_RitsumenItemName(*sheet, i));
        }
    }

    list.Items.clear();
    for (auto& slot : slots)
        if (slot) list.Items.push_back(std::move(*slot));

    // Ascending by name in character-code order.
    const int64_t n = static_cast<int64_t>(list.Items.size());
    if (n > 1) {
        std::vector<std::string> names;
        std::vector<int64_t> order;
        for (int64_t i = 0; i < n; ++i) {
            names.push_back(list.Items[i].Name);
            order.push_back(i);
        }
        // names and order are sorted together, so afterwards order holds the old index for each
        // new place: "b", "a" gives {1, 0}.
        geometry::Quick_Sort(names, n, order);
        std::vector<ObjNameEntry> sorted;
        sorted.reserve(list.Items.size());
        for (int64_t i : order) sorted.push_back(std::move(list.Items[i]));
        list.Items = std::move(sorted);
    }
}

ListItems Set_ObjNameCombo(const Catalogues& catalogues, const PageData& page, ObjNameList& list,
                           const std::string& sName, int16_t sNameSw, bool editable) {
    Collect_ObjNames(catalogues, page, list);
    ListItems out;
    for (const auto& e : list.Items) {
        // With sNameSw 0 the entry is chosen and the edit text is sName; with -1 neither happens;
        // with 1 the entry is chosen but the text stays empty. The comparison is exact, letter
        // case included.
        if (sNameSw != -1 && out.ListIndex < 0 && e.Name == sName)
            out.ListIndex = static_cast<int>(out.Items.size());
        out.Items.push_back({e.Name, 0});
    }
    if (editable) out.Text = sNameSw != 0 ? std::string() : sName;
    return out;
}

void Collect_ObjNames(const Document& doc, ObjNameList& list) {
    if (doc.hasPage(doc.CurPageNo)) {
        Collect_ObjNames(doc.Catalogue, doc.curPage(), list);
    } else {
        // Rebuilding from an empty page clears the list, and the flags go with it.
        Collect_ObjNames(doc.Catalogue, PageData{}, list);
    }
}

ListItems Set_ObjNameCombo(const Document& doc, ObjNameList& list, const std::string& sName,
                           int16_t sNameSw, bool editable) {
    if (doc.hasPage(doc.CurPageNo))
        return Set_ObjNameCombo(doc.Catalogue, doc.curPage(), list, sName, sNameSw, editable);
    return Set_ObjNameCombo(doc.Catalogue, PageData{}, list, sName, sNameSw, editable);
}

// --- unique names ---------------------------------------------------------------------------

std::string Make_UniqueName(const std::string& text, const std::vector<std::string>& names) {
    const StemSuffix own = SplitSuffix(text);
    if (names.empty()) return own.stem;

    bool collides = false;
    double largest = 0;
    for (const auto& name : names) {
        if (name == text) collides = true;
        const StemSuffix other = SplitSuffix(name);
        if (other.stem == own.stem) {
            collides = true;
            largest = std::max(largest, other.n);
        }
    }
    auto taken = [&](const std::string& candidate) {
        return std::find(names.begin(), names.end(), candidate) != names.end();
    };
    // The stem can be taken without a collision: "A(2)(3)" has the stem "A(2)", while a listed
    // "A(2)" has the stem "A". The result is then "A(2)(1)".
    if (!collides && !taken(own.stem)) return own.stem;

    // m = 1 + the largest suffix; then past any name that still equals the result (a suffix
    // too large to count in, or a stem that is itself a listed name of another stem).
    constexpr double kMaxSuffix = 1e15;
    // Against "Box" and "Box(7)", "Box(3)" becomes "Box(8)"; gaps are not filled. The cap keeps
    // the cast to int64_t in range and the + 1 exact.
    int64_t m = largest >= kMaxSuffix ? int64_t(kMaxSuffix) : int64_t(largest) + 1;
    std::string candidate = WithSuffix(own.stem, m);
    while (taken(candidate)) candidate = WithSuffix(own.stem, ++m);
    return candidate;
}

// --- keywords -------------------------------------------------------------------------------

std::vector<std::string> Split_Keywords(const std::string& text) {
    static const std::string kWideSpace = "\xE3\x80\x80";  // "　"
    std::vector<std::string> words;
    auto add = [&](std::string_view piece) {
        const std::string w = Trim(piece);
        // Runs of spaces make empty pieces, dropped here, so a text of spaces alone gives no words
        // and then matches everything in Check_KeywordMatch.
        if (!w.empty()) words.push_back(UpperWide(w));
    };
    std::string_view rest = text;
    while (true) {
        const std::size_t half = rest.find(' ');
        const std::size_t wide = rest.find(kWideSpace);
        if (half == std::string_view::npos && wide == std::string_view::npos) break;
        // npos is the largest size_t, so min picks the space that was found, or the nearer of the
        // two.
        const std::size_t cut = std::min(half, wide);
        add(rest.substr(0, cut));
        rest.remove_prefix(cut + (cut == half ? 1 : kWideSpace.size()));
    }
    add(rest);
    return words;
}

// words must already be in UpperWide form, as Split_Keywords returns them; only text is converted
// here.
int16_t Check_KeywordMatch(const std::string& text, const std::vector<std::string>& words,
                           std::string_view mode) {
    if (words.empty()) return -1;
    const std::string t = UpperWide(text);
    if (mode == "AND") {
        for (const auto& w : words)
            if (t.find(w) == std::string::npos) return 0;
        return -1;
    }
    for (const auto& w : words)
        if (t.find(w) != std::string::npos) return -1;
    return 0;
}

}  // namespace plenova::document
