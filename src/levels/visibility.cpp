/*
 * Reads and writes the ShowFlg of page objects for the hide and show commands, the display levels
 * window and the show-by-name step. Objects are addressed by draw-order position; ShowFlagOf turns
 * a position into a pointer to the flag, and callers skip a null pointer. In a flag 0 is hidden
 * and nonzero, written here as -1, is shown. The Set_PropertyShow commands take an undo snapshot
 * first, whereas ApplyLevelFlags, ApplyNameStates and ApplyShowByName record none themselves.
 */
#include "levels/visibility.h"

#include <algorithm>
#include <map>

#include "document/levels.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"

namespace plenova::levels {

using document::PageData;

namespace {

// The template lets the const and non-const ObjectShowFlag share one lookup. The entry at pos
// gives a kind and a number, and the number indexes the list of that kind: a Machine entry with No
// 3 leads to page.Mc(3).ShowFlg. The pointer goes into the page's own record, so don't keep it
// across changes to that list.
template <class Page, class Flag>
Flag* ShowFlagOf(Page& page, int pos) {
    // contains covers the bounds of the list itself and ObjCount the entries in use, so both tests
    // are needed.
    if (!page.ObjList.contains(pos) || pos < 1 || pos > page.ObjCount) return nullptr;
    const auto& item = page.ObjList(pos);
    const int no = item.No;
    if (item.Kind == document::ObjectKind::Zukei)
        return page.Zu.contains(no) ? &page.Zu(no).ShowFlg : nullptr;
    if (item.Kind == document::ObjectKind::Ritsumen)
        return page.Rt.contains(no) ? &page.Rt(no).ShowFlg : nullptr;
    if (item.Kind == document::ObjectKind::Machine)
        return page.Mc.contains(no) ? &page.Mc(no).ShowFlg : nullptr;
    if (item.Kind == document::ObjectKind::Ashiba)
        return page.As.contains(no) ? &page.As(no).ShowFlg : nullptr;
    if (item.Kind == document::ObjectKind::Karikakoi)
        return page.Kk.contains(no) ? &page.Kk(no).ShowFlg : nullptr;
    if (item.Kind == document::ObjectKind::Gate)
        return page.Gt.contains(no) ? &page.Gt(no).ShowFlg : nullptr;
    return nullptr;
}

bool IsPen(const PageData& page, int pos) {
    if (!page.ObjList.contains(pos)) return false;
    const auto& item = page.ObjList(pos);
    return item.Kind == document::ObjectKind::Zukei && page.Zu.contains(item.No) &&
           page.Zu(item.No).Syu == document::ZukeiData::SyuPen;
}

// Takes the smaller of the stored count and the list's upper bound, so loops over 1..n stay inside
// the list: ObjCount 12 with upper bound 10 gives 10. An unsized list gives 0.
int ObjectCount(const PageData& page) {
    return page.ObjList.isSized() ? std::min<int>(page.ObjCount, page.ObjList.ubound()) : 0;
}

}  // namespace

int16_t* ObjectShowFlag(PageData& page, int pos) {
    return ShowFlagOf<PageData, int16_t>(page, pos);
}

const int16_t* ObjectShowFlag(const PageData& page, int pos) {
    return ShowFlagOf<const PageData, const int16_t>(page, pos);
}

bool Set_PropertyShow(plan::Workspace& ws, document::UndoHistory& undo, int16_t showsw) {
    document::Document& doc = ws.document();
    if (ws.SelectObjects.empty() || !doc.hasPage(doc.CurPageNo)) return false;
    doc.markChanged();
    // The snapshot must come before the loop, or undo would bring back flags that are already
    // changed.
    plan::UndoData_Save(ws, undo, {"ALLOBJECT_1"});
    PageData& page = doc.curPage();
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        // A selection entry may be out of date: if its position is gone or now holds another kind,
        // it is skipped. The function still returns true then.
        if (!page.ObjList.contains(e.ObjNo) || page.ObjList(e.ObjNo).Kind != e.Kind) continue;
        if (int16_t* flag = ObjectShowFlag(page, e.ObjNo)) *flag = showsw;
        if (IsPen(page, e.ObjNo)) page.GroundTexFlg = 0;
    }
    return true;
}

// Goes through the record lists rather than the draw order, so a record without a draw-order entry
// is shown too.
void Set_PropertyShowAll(plan::Workspace& ws, document::UndoHistory& undo) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    doc.markChanged();
    plan::UndoData_Save(ws, undo, {"ALLOBJECT_1"});
    PageData& page = doc.curPage();
    auto showAll = [](auto& list) {
        for (auto& rec : list) rec.ShowFlg = -1;
    };
    showAll(page.Zu);
    showAll(page.Rt);
    showAll(page.Mc);
    showAll(page.As);
    showAll(page.Kk);
    showAll(page.Gt);
    for (const auto& f : page.Zu)
        if (f.Syu == document::ZukeiData::SyuPen) page.GroundTexFlg = 0;
}

// ---- Display levels -----------------------------------------------------------------------------

std::vector<uint8_t> LevelStatuses(const PageData& page, int16_t ritsumenMode) {
    // Index 0 is the ground, hence one element more than there are levels. A negative KaiCount
    // counts as 0, as it could otherwise turn into a huge size.
    const int count = std::max<int>(0, page.KaiCount);
    std::vector<uint8_t> status(static_cast<std::size_t>(count) + 1, NoObjects);
    const int n = ObjectCount(page);
    for (int pos = 1; pos <= n; ++pos) {
        const int16_t* flag = ObjectShowFlag(page, pos);
        if (!flag) continue;
        const int16_t m = document::Get_ObjLevelNoAt(page, pos, ritsumenMode);
        if (m < 0 || m > count) continue;
        const uint8_t mine = *flag != 0 ? AllShown : AllHidden;
        // The first object sets the level's status, a differing one turns it to SomeShown, and it
        // then stays there because mine is never SomeShown. Flags -1, 0, -1 give AllShown,
        // SomeShown, SomeShown.
        uint8_t& s = status[m];
        if (s == NoObjects)
            s = mine;
        else if (s != mine)
            s = SomeShown;
    }
    return status;
}

const char* LevelStatusText(uint8_t status) {
    switch (status) {
        case AllShown:
            return "全表示";
        case AllHidden:
            return "全非表示";
        case SomeShown:
            return "一部表示";
        default:
            return "(なし)";
    }
}

// Builds the order from the bottom up and returns it reversed. Nothing is sorted, so levels
// 1..KaiCount must be stored from low to high. Level 0 goes in just before the first level at
// height 0 or more: heights -3000, 0, 4000 give 1, 0, 2, 3 and the result 3, 2, 0, 1.
std::vector<int16_t> LevelDisplayOrder(const PageData& page) {
    std::vector<int16_t> bottomUp;
    bool groundPlaced = false;
    for (int32_t k = 1; k <= page.KaiCount; ++k) {
        const float h = page.Kai.contains(k) ? page.Kai(k).Takasa : 0.0f;
        if (!groundPlaced && h >= 0) {
            bottomUp.push_back(0);
            groundPlaced = true;
        }
        bottomUp.push_back(k);
    }
    if (!groundPlaced) bottomUp.push_back(0);
    return {bottomUp.rbegin(), bottomUp.rend()};
}

void ApplyLevelFlags(PageData& page, const std::vector<std::pair<int16_t, bool>>& rows,
                     PageData* parkedPlanPage) {
    for (auto [k, shown] : rows) {
        if (k < 0 || k > page.KaiCount || !page.Kai.contains(k)) continue;
        page.Kai(k).ShowFlg = shown ? -1 : 0;
        // The parked page has its own level list, so k is checked again; a level it lacks changes
        // only in the first page.
        if (parkedPlanPage && k <= parkedPlanPage->KaiCount && parkedPlanPage->Kai.contains(k))
            parkedPlanPage->Kai(k).ShowFlg = shown ? -1 : 0;
    }
}

// Press 5, release 2 and edited row 3 give {2, 5}; edited row 7 lies outside and gives {7, 7}.
// Press and release on one row also leave just the edited row.
std::pair<int, int> CheckSpan(int pressRow, int releaseRow, int editedRow) {
    const int lo = std::min(pressRow, releaseRow), hi = std::max(pressRow, releaseRow);
    if (lo != hi && editedRow >= lo && editedRow <= hi) return {lo, hi};
    return {editedRow, editedRow};
}

void MarkSelectedRows(platform::GridModel& grid, int c1, int c2, int32_t colour) {
    const int top = grid.fixedRows(), last = grid.rows() - 1;
    if (last < top || grid.cols() == 0) return;
    // The whole data area is reset first, because nothing here remembers which rows were marked
    // before.
    grid.setForeColor(top, 0, last, grid.cols() - 1, 0x000000);
    grid.setFontBold(top, 0, last, grid.cols() - 1, false);
    const platform::GridModel::CellRange sel = grid.selection();
    const int r1 = std::max(sel.r1, top), r2 = std::min(sel.r2, last);
    if (r1 > r2) return;
    grid.setForeColor(r1, c1, r2, c2, colour);
    grid.setFontBold(r1, c1, r2, c2, true);
}

std::vector<LevelObjectName> CollectLevelObjectNames(const document::Document& doc,
                                                     const PageData& page, int16_t level,
                                                     int16_t ritsumenMode) {
    // The map merges equal names and also puts the result in the byte order of the names.
    std::map<std::string, LevelObjectName> byName;
    const int n = ObjectCount(page);
    for (int pos = 1; pos <= n; ++pos) {
        if (document::Get_ObjLevelNoAt(page, pos, ritsumenMode) != level) continue;
        if (!ObjectShowFlag(page, pos)) continue;
        int16_t shown = 0;
        const std::string name = document::Get_ObjName(doc, page, pos, shown);
        LevelObjectName& entry = byName[name];
        entry.name = name;
        ++entry.count;
        // Positions are stored, not pointers, so the result fits the page only until its draw
        // order changes; ApplyNameStates looks them up again.
        entry.positions.push_back(pos);
    }
    std::vector<LevelObjectName> out;
    for (auto& [name, entry] : byName) out.push_back(std::move(entry));
    return out;
}

// States belong to names by index, and surplus elements of the longer list are ignored. The result
// is true once a flag is written, even with the value it already had.
bool ApplyNameStates(PageData& page, const std::vector<LevelObjectName>& names,
                     const std::vector<uint8_t>& states) {
    bool changed = false;
    for (std::size_t i = 0; i < names.size() && i < states.size(); ++i) {
        if (states[i] != 1 && states[i] != 2) continue;
        for (int pos : names[i].positions) {
            if (int16_t* flag = ObjectShowFlag(page, pos)) {
                *flag = states[i] == 1 ? -1 : 0;
                changed = true;
            }
        }
    }
    return changed;
}

// ---- Show and hide by name
// ------------------------------------------------------------------------

bool NameRowListed(const std::string& name, bool ticked, bool search,
                   const std::vector<std::string>& words, bool andMode, bool onlyTicked,
                   bool onlyUnticked) {
    // Check_KeywordMatch reports a match as -1, so another result drops the row.
    if (search && !words.empty() &&
        document::Check_KeywordMatch(name, words, andMode ? "AND" : "OR") != -1)
        return false;
    if (onlyTicked && !ticked) return false;
    if (onlyUnticked && ticked) return false;
    return true;
}

namespace {

// A name missing from the list counts as shown, so its objects don't vanish.
bool NameShown(const document::ObjNameList& list, bool allTicked, const std::string& name) {
    if (allTicked) return true;
    const document::ObjNameEntry* e = list.find(name);
    return e ? e->Flag == 0 : true;
}

// Ritsumen isn't among these kinds, so an elevation sheet in a page group neither decides for the
// group nor takes its value.
bool GroupKind(const document::EntryKind kind) {
    return kind == document::ObjectKind::Zukei || kind == document::ObjectKind::Machine ||
           kind == document::ObjectKind::Ashiba || kind == document::ObjectKind::Karikakoi ||
           kind == document::ObjectKind::Gate;
}

}  // namespace

// Sets each object's flag from its name, then evens out the page groups, which must come second
// because they read the new flags. A sheet's items and inner groups are handled before the flag of
// the sheet itself.
void ApplyShowByName(const document::Document& doc, PageData& page,
                     const document::PageViewData* view, const document::ObjNameList& list) {
    // An empty list also counts as all ticked, so it shows everything.
    const bool allTicked = std::all_of(list.Items.begin(), list.Items.end(),
                                       [](const auto& e) { return e.Flag == 0; });
    const int n = ObjectCount(page);
    for (int pos = 1; pos <= n; ++pos) {
        const auto& item = page.ObjList(pos);
        int16_t shownNow = 0;
        const std::string name = document::Get_ObjName(doc, page, pos, shownNow);
        bool shown = NameShown(list, allTicked, name);
        if (item.Kind == document::ObjectKind::Ritsumen && page.Rt.contains(item.No)) {
            auto& sheet = page.Rt(item.No);
            bool anyItem = false;
            const int items =
                sheet.ObjList.isSized() ? std::min<int>(sheet.ObjCount, sheet.ObjList.ubound()) : 0;
            for (int i = 1; i <= items; ++i) {
                const auto& it = sheet.ObjList(i);
                if (it.Kind != document::ObjectKind::Zukei || !sheet.Zu.contains(it.No)) continue;
                const bool itemShown =
                    NameShown(list, allTicked, document::Get_RitsumenItemName(sheet, i));
                sheet.Zu(it.No).ShowFlg = itemShown ? -1 : 0;
                anyItem = anyItem || itemShown;
            }
            // Groups inside the sheet: one shown member shows them all.
            for (int g = sheet.GroupCount; g >= 1; --g) {
                if (!sheet.Group.contains(g) || sheet.Group(g).GroupFlg != 1) continue;
                const auto& group = sheet.Group(g);
                bool any = false;
                for (int16_t m : group.Member)
                    if (sheet.ObjList.contains(m) && sheet.Zu.contains(sheet.ObjList(m).No) &&
                        sheet.Zu(sheet.ObjList(m).No).ShowFlg != 0)
                        any = true;
                if (!any) continue;
                for (int16_t m : group.Member)
                    if (sheet.ObjList.contains(m) && sheet.Zu.contains(sheet.ObjList(m).No))
                        sheet.Zu(sheet.ObjList(m).No).ShowFlg = -1;
            }
            // A sheet is shown if its own name or one of its items is, so an unticked sheet name
            // doesn't hide a ticked item.
            shown = shown || anyItem;
        }
        if (int16_t* flag = ObjectShowFlag(page, pos)) *flag = shown ? -1 : 0;
    }
    // Groups of the page, last to first: the first shown member decides for all.
    if (!view) return;
    // An object in two groups ends with the value of the lower-numbered one, which runs later and
    // reads what the higher one wrote.
    for (int g = view->GroupCount; g >= 1; --g) {
        if (!view->Group.contains(g) || view->Group(g).GroupFlg != 1) continue;
        const auto& group = view->Group(g);
        // Stays 0 when no member is shown, so the group remains hidden. Member flags 0, -1, 0 all
        // become -1.
        int16_t decided = 0;
        for (int16_t m : group.Member) {
            if (!page.ObjList.contains(m) || !GroupKind(page.ObjList(m).Kind)) continue;
            const int16_t* flag = ObjectShowFlag(page, m);
            if (flag && *flag != 0) {
                decided = *flag;
                break;
            }
        }
        for (int16_t m : group.Member) {
            if (!page.ObjList.contains(m) || !GroupKind(page.ObjList(m).Kind)) continue;
            if (int16_t* flag = ObjectShowFlag(page, m)) *flag = decided;
        }
    }
}

}  // namespace plenova::levels
