/*
 * Works out heights, governing levels and visibility from a page's level list, and builds the list
 * a level is picked from. Visibility runs as a chain: a draw-order position gives kind and number,
 * these give the governing level, and that level's ShowFlg decides, joined in the stricter checks
 * by the object's own ShowFlg. The chain reads the page afresh on each call and caches nothing, so
 * an edit to a level takes effect at the next query. Level numbers may be stale or out of range,
 * so they are checked against KaiCount and the array before indexing.
 */
#include "document/levels.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "document/object_kinds.h"

namespace plenova::document {

namespace {

constexpr const char* kGroundLevelText = "G.L.";

// Null unless CurPageNo is within 1..DocPageCount and the page array really holds that page; the
// count alone is not relied on.
const PageData* CurrentPage(const Document& doc) {
    if (doc.CurPageNo < 1 || doc.CurPageNo > doc.DocPageCount) return nullptr;
    if (!doc.DocPages.contains(doc.CurPageNo)) return nullptr;
    return &doc.DocPages(doc.CurPageNo);
}

const DrawOrderItem* OrderEntry(const PageData& page, int pos) {
    return DrawOrderEntry(page, pos);
}

// Both tests matter: KaiCount may exceed what the array holds, and the array may hold entries past
// KaiCount. Code that indexes page.Kai by a stored level number needs this check first.
bool LevelExists(const PageData& page, int k) {
    return k >= 0 && k <= page.KaiCount && page.Kai.contains(k);
}

// Height of level k used for comparisons: Takasa for an existing level above ground, else 0.
float LevelHeight(const PageData& page, int k) {
    if (k <= 0 || !LevelExists(page, k)) return 0.0f;
    return page.Kai(k).Takasa;
}

// The level whose flag decides the visibility of something governed by level k.
int16_t EffectiveLevel(const PageData& page, int16_t k) {
    return LevelExists(page, k) ? k : int16_t(0);
}

// -1 when level k is shown. A page without levels (KaiCount <= 0) shows its ground level.
int16_t LevelShown(const PageData& page, int16_t k) {
    if (page.KaiCount <= 0) return -1;
    int16_t e = EffectiveLevel(page, k);
    if (!page.Kai.contains(e)) return -1;  // no ground entry at all: as a re-created list
    return page.Kai(e).ShowFlg != 0 ? -1 : 0;
}

// The lowest of candidate levels met in order; a later one replaces the current only when
// strictly lower. 0 when there is none.
class Lowest {
  public:
    explicit Lowest(const PageData& page) : page_(page) {}
    void add(int16_t k) {
        // Levels below ground have a negative Takasa and so win over the ground's 0: of levels at
        // 0, 3000 and -2500 the last is kept. On equal heights the earlier candidate stays, so the
        // order of the add calls decides ties.
        const float h = LevelHeight(page_, k);
        if (!found_ || h < height_) {
            found_ = true;
            best_ = k;
            height_ = h;
        }
    }
    int16_t value() const { return found_ ? best_ : int16_t(0); }

  private:
    const PageData& page_;
    bool found_ = false;
    int16_t best_ = 0;
    float height_ = 0;
};

// Must be asked before ForWholeArray, which reads the bounds of the array.
bool HasLevelArray(const ZukeiData& figure) {
    return figure.Kai.isSized() && !figure.Kai.empty();
}

// Calls add with the level entries from..to of the figure that it holds.
template <class Add>
void ForEntries(const ZukeiData& figure, int from, int to, Add&& add) {
    for (int i = from; i <= to; ++i)
        if (figure.Kai.contains(i)) add(figure.Kai(i));
}

template <class Add>
void ForWholeArray(const ZukeiData& figure, Add&& add) {
    ForEntries(figure, figure.Kai.lbound(), figure.Kai.ubound(), add);
}

bool IsSlopedSolid(uint8_t syu) {
    return syu == 5 || syu == 6 || syu == 8;
}

// Level entries of a polyline: Kai and TopKai of every vertex, in that order.
template <class Add>
void ForPolylineLevels(const ZukeiData& figure, Add&& add) {
    // PointNum comes from the record and may exceed the stored entries, so the loop is cut to the
    // longer of the two arrays. With PointNum 5, Kai up to 3 and TopKai up to 4, it runs to 4 and
    // the contains test skips Kai(4).
    int32_t last = figure.PointNum;
    int32_t stored = std::max(figure.Kai.isSized() ? figure.Kai.ubound() : 0,
                              figure.TopKai.isSized() ? figure.TopKai.ubound() : 0);
    if (last > stored) last = stored;
    for (int32_t i = 1; i <= last; ++i) {
        if (figure.Kai.contains(i)) add(figure.Kai(i));
        if (figure.TopKai.contains(i)) add(figure.TopKai(i));
    }
}

// The flag stays 0 when no object is visited; found lets the caller tell a missing object from a
// hidden one.
int16_t OwnShowFlg(const PageData& page, document::EntryKind kind, int no, bool& found) {
    int16_t shown = 0;
    found = VisitObject(page, kind, no, [&](const auto& r) { shown = r.ShowFlg; });
    return shown;
}

}  // namespace

// The offset is added to the level's Takasa: a level at 3000 with lvl 250 gives 3250. For level 0
// or an unknown level lvl is returned unchanged, so the ground counts as 0 whatever its own entry
// holds.
float Level_Kai(const PageData& page, int16_t kai, float lvl) {
    if (kai > 0 && LevelExists(page, kai)) return page.Kai(kai).Takasa + lvl;
    return lvl;
}

void Set_MachineHeights(const PageData& page, MachineData& m) {
    if (m.Syubetsu == MachineData::SyubetsuTower) {
        // Both lists are replaced by fresh ones with the single index 1, so earlier entries are
        // lost; Takasa is left as it was. The other branch sets Takasa and leaves the lists alone.
        m.LevelNum = 1;
        m.TakasaList1 = platform::BoundedArray<float>::withBounds(1, 1);
        m.TakasaList2 = platform::BoundedArray<float>::withBounds(1, 1);
        m.TakasaList1(1) = Level_Kai(page, m.Kai1, m.Lvl1);
        m.TakasaList2(1) = Level_Kai(page, m.Kai2, m.Lvl2);
    } else {
        m.Takasa = Level_Kai(page, m.Kai1, m.Lvl1);
    }
}

float Level_Kai(const Document& doc, int16_t kai, float lvl) {
    const PageData* page = CurrentPage(doc);
    return page ? Level_Kai(*page, kai, lvl) : lvl;
}

// Syu selects which entries compete, and Lowest picks among them. The result is a level number as
// stored in the figure, which may lie outside the page's list; callers that index with it must
// check it first.
int16_t Get_ObjLevelNoMain(const PageData& page, const ZukeiData& figure) {
    Lowest lowest(page);
    auto add = [&](int16_t k) { lowest.add(k); };
    if (figure.Syu == 7) {
        ForPolylineLevels(figure, add);
        return lowest.value();
    }
    // A figure without level entries stands on two ground-level entries.
    if (!HasLevelArray(figure)) return 0;
    if (figure.Syu == 10) {
        // Entry 1 is offered first so that it wins a tie even when the array starts below 1;
        // offering it again with the whole array changes nothing.
        ForEntries(figure, 1, 1, add);
        ForWholeArray(figure, add);
    } else if (IsSlopedSolid(figure.Syu)) {
        switch (figure.Koubai) {
            case 0:
                ForEntries(figure, 1, 2, add);
                break;
            case 1:
                ForEntries(figure, 1, 3, add);
                break;
            case 2:
                ForEntries(figure, 2, 3, add);
                break;
            default:
                ForWholeArray(figure, add);
                break;
        }
    } else {
        ForWholeArray(figure, add);
    }
    return lowest.value();
}

// Compares the levels' heights without the offsets Lvl1 and Lvl2. Kai2 must be strictly lower to
// win, so equal heights give Kai1.
int16_t Get_ObjLevelNo2(const PageData& page, const MachineData& machine) {
    if (machine.Syubetsu == 1 && LevelHeight(page, machine.Kai2) < LevelHeight(page, machine.Kai1))
        return machine.Kai2;
    return machine.Kai1;
}

int16_t Get_ObjLevelNoByKind(const PageData& page, document::EntryKind kind, int no,
                             int16_t ritsumenMode) {
    // In the elevation mode the number is looked up in the page's figure list and kind is not
    // consulted; the figure's Levellayer answers instead of its level entries.
    if (ritsumenMode == -1) {
        auto* figure = ListItem(page.Zu, page.ZuCount, no);
        return figure ? figure->Levellayer : int16_t(0);
    }
    int16_t level = 0;
    // VisitObject hands over the record in its own type, so the rule is chosen at compile time. A
    // further record type needs a Kai member or a branch of its own here. If nothing is visited,
    // level stays 0.
    VisitObject(page, kind, no, [&](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, ZukeiData>)
            level = Get_ObjLevelNoMain(page, r);
        else if constexpr (std::is_same_v<R, MachineData>)
            level = Get_ObjLevelNo2(page, r);
        else
            level = r.Kai;
    });
    return level;
}

int16_t Get_ObjLevelNoAt(const PageData& page, int pos, int16_t ritsumenMode) {
    const DrawOrderItem* entry = OrderEntry(page, pos);
    if (!entry) return 0;
    return Get_ObjLevelNoByKind(page, entry->Kind, entry->No, ritsumenMode);
}

int16_t Check_ObjVisibleByKind(const PageData& page, document::EntryKind kind, int no, int16_t& kai,
                               int16_t ritsumenMode) {
    int16_t governing = Get_ObjLevelNoByKind(page, kind, no, ritsumenMode);
    // kai is reduced to a level that can be looked up: with KaiCount 3, a governing level of 7 is
    // reported as 0, and the ground's flag then decides.
    kai = page.KaiCount <= 0 ? int16_t(0) : EffectiveLevel(page, governing);
    return LevelShown(page, kai);
}

// Tests the level's flag alone, not the object's own. A position without an entry is answered with
// the ground level's state, whereas Check_ObjVisibleAt answers 0 for it.
int16_t Check_ObjVisible(const PageData& page, int pos, int16_t& kai, int16_t ritsumenMode) {
    const DrawOrderItem* entry = OrderEntry(page, pos);
    if (!entry) {
        kai = 0;
        return LevelShown(page, 0);
    }
    return Check_ObjVisibleByKind(page, entry->Kind, entry->No, kai, ritsumenMode);
}

int16_t Check_ObjShownByKind(const PageData& page, document::EntryKind kind, int no,
                             int16_t ritsumenMode) {
    if (kind == document::ObjectKind::Ritsumen && ritsumenMode == -1) return 0;
    bool found = false;
    int16_t show = OwnShowFlg(page, kind, no, found);
    // The object's own flag is tested first, so a hidden or missing object never reaches the level
    // lookup, which would fall back to the ground level and could report it as shown.
    if (!found || show == 0) return 0;
    int16_t kai = 0;
    return Check_ObjVisibleByKind(page, kind, no, kai, ritsumenMode);
}

int16_t Check_ObjVisibleAt(const PageData& page, int pos, int16_t ritsumenMode) {
    const DrawOrderItem* entry = OrderEntry(page, pos);
    if (!entry) return 0;
    return Check_ObjShownByKind(page, entry->Kind, entry->No, ritsumenMode);
}

// Goes by Levellayer, not by the lowest of the figure's level entries as the page object checks do
// outside the elevation mode.
int16_t Check_ZukeiVisible(const PageData& page, const ZukeiData& figure) {
    if (figure.ShowFlg == 0) return 0;
    return LevelShown(page, figure.Levellayer);
}

int16_t Check_RitsumenVisible(const PageData& page, const RitsumenData& sheet) {
    for (int i = 1; i <= sheet.ObjCount; ++i) {
        // The first gap in the order list ends the search, which also bounds the loop when
        // ObjCount is larger than the list.
        if (!sheet.ObjList.contains(i)) break;
        const DrawOrderItem& entry = sheet.ObjList(i);
        if (entry.Kind != document::ObjectKind::Zukei) continue;
        const ZukeiData* figure = ListItem(sheet.Zu, sheet.ZuCount, entry.No);
        if (figure && Check_ZukeiVisible(page, *figure) == -1) return -1;
    }
    return 0;
}

// Flags are set and never cleared, so calls for several figures gather their levels in one vector;
// the caller must size and zero it beforehand. To record level maxKai it needs maxKai + 1
// elements, because index 0 stands for the ground.
void Collect_ZukeiLevels(const ZukeiData& figure, int16_t maxKai, std::vector<int16_t>& flags) {
    auto mark = [&](int16_t k) {
        if (k > 0 && k <= maxKai && static_cast<std::size_t>(k) < flags.size()) flags[k] = -1;
    };
    if (figure.Syu == 7) {
        ForPolylineLevels(figure, mark);
    } else if (HasLevelArray(figure)) {
        if (IsSlopedSolid(figure.Syu)) {
            switch (figure.Koubai) {
                case 0:
                    ForEntries(figure, 1, 2, mark);
                    break;
                case 1:
                    ForEntries(figure, 1, 3, mark);
                    break;
                case 2:
                    ForEntries(figure, 3, 4, mark);
                    break;
                default:
                    ForWholeArray(figure, mark);
                    break;
            }
        } else {
            ForWholeArray(figure, mark);
        }
    }
}

std::string Format_Num1(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    if (std::trunc(v) == v) {
        // Negative zero equals zero but would print as "-0", so plain 0.0 is passed in its place.
        std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
        return buf;
    }
    // Rounding is done on tenths, so a carry reaches the whole part: 2.96 becomes 30 tenths and
    // prints "3.0". The sign is written separately because the whole part can be zero: -0.25
    // becomes -3 tenths and prints "-0.3".
    double tenths = std::round(v * 10.0);  // halves away from zero
    if (tenths == 0) return "0.0";
    double whole = std::trunc(tenths / 10.0);
    int digit = static_cast<int>(std::fabs(tenths - whole * 10.0));
    std::snprintf(buf, sizeof buf, "%s%.0f.%d", tenths < 0 ? "-" : "", std::fabs(whole), digit);
    return buf;
}

std::string Get_LevelComboText(const LevelData& level) {
    return level.KaiName + "(" + Format_Num1(level.Takasa) + ")";
}

namespace {

struct LevelEntry {
    int listIndex;
    int16_t k;
};

// Walks the level numbers downwards without sorting by height, and puts the ground entry before
// the first negative height met. Levels 3, 2, 1 at 6000, 3000 and -500 give 3, 2, "G.L.", 1, with
// groundIndex 2. Positions are noted before each push, so they equal the index the new entry gets.
// Either output pointer may be null.
ListItems FillLevelList(const PageData& page, std::vector<LevelEntry>* levels, int* groundIndex) {
    ListItems list;
    bool groundAdded = false;
    auto addGround = [&] {
        if (groundIndex) *groundIndex = static_cast<int>(list.Items.size());
        list.Items.push_back({kGroundLevelText, 0});
        groundAdded = true;
    };
    for (int k = page.KaiCount; k >= 1; --k) {
        if (!page.Kai.contains(k)) continue;
        const LevelData& level = page.Kai(k);
        if (level.Takasa < 0 && !groundAdded) addGround();
        if (levels) levels->push_back({static_cast<int>(list.Items.size()), int16_t(k)});
        list.Items.push_back({Get_LevelComboText(level), k});
    }
    if (!groundAdded) addGround();
    return list;
}

// The name part of a level entry's display text: the text less a trailing "(...)".
std::string LevelNamePart(const std::string& text) {
    if (text.empty() || text.back() != ')') return text;
    // Searching from the end keeps parentheses that belong to the name: "2F(A)(3000)" gives
    // "2F(A)".
    std::size_t open = text.rfind('(');
    return open == std::string::npos ? text : text.substr(0, open);
}

}  // namespace

ListItems Set_LevelCombo(const PageData& page) {
    return FillLevelList(page, nullptr, nullptr);
}

ListItems Set_LevelComboSel(const PageData& page, const std::string& text) {
    std::vector<LevelEntry> levels;
    int groundIndex = -1;
    ListItems list = FillLevelList(page, &levels, &groundIndex);
    if (text == kGroundLevelText) {
        list.ListIndex = groundIndex;
        return list;
    }
    // The full text is tried over all levels before any name, so of two levels with the same name
    // the one whose height also matches is chosen.
    for (const auto& e : levels) {
        if (list.Items[e.listIndex].Text == text) {
            list.ListIndex = e.listIndex;
            return list;
        }
    }
    std::string name = LevelNamePart(text);
    // A text such as "(3000)" has an empty name part; stopping here keeps it from matching a level
    // without a name.
    if (name.empty()) return list;
    for (const auto& e : levels) {
        if (page.Kai(e.k).KaiName == name) {
            list.ListIndex = e.listIndex;
            return list;
        }
    }
    return list;
}

}  // namespace plenova::document
