/*
 * Groups, releases and regroups the selected objects of the current page. Groupe_SetOff is the
 * entry: it refuses what cannot be done, lets GroupeSet_OK judge the selection, saves undo data
 * and then runs DoSet, DoReset or DoOff. Membership is stored twice, as draw order positions in
 * each group and as group numbers in each draw order entry, and both sides must change together.
 * Because positions serve as identities, reordering objects means renumbering the members of every
 * group. Released groups stay in the view with GroupFlg 0 and are remembered in a list, newest
 * last, from which they can be re-activated.
 */
#include "plan/groups.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "plan/page_objects.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "platform/text_helpers.h"

namespace plenova::plan {

using document::GroupData;
using document::IntListData;
using document::PageViewData;

namespace {

// Checked before curPage() is used, since the current page number may not name a page.
bool HasCurrentPage(const Workspace& ws) {
    const Document& doc = ws.document();
    return doc.hasPage(doc.CurPageNo);
}

// The current page's view and released list, sized with the pages when a hand-built document
// lacks them. Both lists are sized together at the first call: sizing one later would move
// the other's entries under a reference a caller still holds.
void SizePageLists(Document& doc) {
    if (!doc.DocPageViews.contains(doc.CurPageNo) || !doc.DocPageGroupeOff.contains(doc.CurPageNo) ||
        doc.DocPageViews.ubound() < doc.DocPageCount ||
        doc.DocPageGroupeOff.ubound() < doc.DocPageCount)
        doc.resizePages(doc.DocPageCount);
}
PageViewData& CurView(Workspace& ws) {
    Document& doc = ws.document();
    SizePageLists(doc);
    return doc.DocPageViews(doc.CurPageNo);
}
IntListData& CurGroupeOff(Workspace& ws) {
    Document& doc = ws.document();
    SizePageLists(doc);
    return doc.DocPageGroupeOff(doc.CurPageNo);
}
// Read-only counterpart of CurView: it never resizes the lists, so a page without a view gives
// null.
const PageViewData* CurViewOrNull(const Workspace& ws) {
    const Document& doc = ws.document();
    return doc.DocPageViews.contains(doc.CurPageNo) ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
}

// Null for numbers outside 1..GroupCount, so an outdated group number in an entry is ignored. The
// pointer refers into the view's own list and must not be kept across a change to that list.
const GroupData* GroupAt(const PageViewData& view, int g) {
    if (g < 1 || g > view.GroupCount || !view.Group.contains(g)) return nullptr;
    return &view.Group(g);
}

// Member positions 1..MemberNum of a group (as stored, 0 included).
std::vector<int16_t> Members(const GroupData& g) {
    std::vector<int16_t> out;
    for (int k = 1; k <= g.MemberNum && g.Member.contains(k); ++k) out.push_back(g.Member(k));
    return out;
}

// The group numbers of an entry, 1..GroupNum, as stored.
std::vector<int16_t> GroupNumbers(const DrawOrderItem& item) {
    std::vector<int16_t> out;
    for (int k = 1; k <= item.GroupNum && item.GroupNo.contains(k); ++k) {
        out.push_back(item.GroupNo(k));
    }
    return out;
}

// The list is first cut or grown to its count, so the value lands right after the counted entries:
// with count 2 it becomes entry 3 and count becomes 3.
void AppendInt(BoundedArray<int16_t>& list, int16_t& count, int16_t value) {
    list.redimPreserve(count, 1);
    list.append(value);
    count = static_cast<int16_t>(list.ubound());
}

// Drops every occurrence of g and keeps the order of the rest, which GroupeSet_OK relies on to try
// the latest release first.
void RemoveFromGroupeOff(IntListData& off, int16_t g) {
    std::vector<int16_t> kept;
    for (int k = 1; k <= off.Count && off.Item.contains(k); ++k) {
        if (off.Item(k) != g) kept.push_back(off.Item(k));
    }
    off.Item.erase();
    off.Count = 0;
    for (int16_t v : kept) AppendInt(off.Item, off.Count, v);
}

void SelectAt(Workspace& ws, int16_t pos) {
    const PageData& page = ws.document().curPage();
    const DrawOrderItem* item = DrawOrderEntry(page, pos);
    if (!item) return;
    int16_t objNo = pos;
    int16_t dataNo = 0;
    ObjSelectSet(ws, item->Kind, objNo, "", dataNo);
}

}  // namespace

int16_t Get_GoverningGroup(const PageViewData& view, const DrawOrderItem& item) {
    // Walks from the last group number of the entry to the first and stops at an active one. With
    // GroupNo 1, 3 and both active the answer is 3; once 3 is released it is 1. The result 0 means
    // no active group.
    for (int k = std::min<int>(item.GroupNum, item.GroupNo.isSized() ? item.GroupNo.ubound() : 0);
         k >= 1; --k) {
        if (!item.GroupNo.contains(k)) continue;
        const int16_t g = item.GroupNo(k);
        const GroupData* group = GroupAt(view, g);
        if (group && group->GroupFlg == 1) return g;
    }
    return 0;
}

int16_t Get_GoverningGroup(const Workspace& ws, int pos) {
    if (!HasCurrentPage(ws)) return 0;
    const PageViewData* view = CurViewOrNull(ws);
    const DrawOrderItem* item = DrawOrderEntry(ws.document().curPage(), pos);
    if (!view || !item) return 0;
    return Get_GoverningGroup(*view, *item);
}

// Judges the selection without changing the document. SetGno receives the released groups that may
// be re-activated, Sinkiflg -1 means a new group can be formed, and Kaijoflg -1 means an active
// group is involved. The result is -1 when either setting or re-activating is possible, otherwise
// 0.
int16_t GroupeSet_OK(const Workspace& ws, GroupeSetState& st) {
    st = GroupeSetState{};
    const int n = static_cast<int>(ws.SelectObjects.size());
    if (n == 0 || !HasCurrentPage(ws)) return 0;
    const PageData& page = ws.document().curPage();
    static const PageViewData kNoView;
    const PageViewData* viewPtr = CurViewOrNull(ws);
    const PageViewData& view = viewPtr ? *viewPtr : kNoView;
    const int groupCount = std::max<int>(0, view.GroupCount);

    bool anyGrouped = false;
    for (const SelectEntry& e : ws.SelectObjects) {
        const DrawOrderItem* item = DrawOrderEntry(page, e.ObjNo);
        if (item && item->GroupNum > 0) anyGrouped = true;
    }
    // Without any grouping the only question is whether there are at least two objects to join.
    if (groupCount == 0 || !anyGrouped) {
        if (n > 1) {
            st.Sinkiflg = -1;
            return -1;
        }
        return 0;
    }

    std::set<int> selected;
    std::vector<int> count(groupCount + 1, 0);
    std::vector<bool> touched(groupCount + 1, false);
    int ungrouped = 0;
    for (const SelectEntry& e : ws.SelectObjects) {
        selected.insert(e.ObjNo);
        const DrawOrderItem* item = DrawOrderEntry(page, e.ObjNo);
        if (!item) continue;
        const std::vector<int16_t> groups = GroupNumbers(*item);
        bool anyValid = false;
        // Going from the last number back, released groups are marked as touched until the first
        // active group, which is counted for this object. Groups listed before that one are not
        // looked at, so each object counts for at most one group.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            const GroupData* g = GroupAt(view, *it);
            if (!g) continue;
            anyValid = true;
            if (g->GroupFlg == 1) {
                ++count[*it];
                st.Kaijoflg = -1;
                break;
            }
            touched[*it] = true;
        }
        if (!anyValid) ++ungrouped;
    }

    // Outer(m): the highest-numbered active group listing position m.
    std::vector<int> outer(std::max<int>(0, page.ObjCount) + 1, 0);
    for (int g = 1; g <= groupCount; ++g) {
        const GroupData* group = GroupAt(view, g);
        if (!group || group->GroupFlg != 1) continue;
        for (int16_t m : Members(*group)) {
            // The groups run in ascending order, so a later one overwrites an earlier one and the
            // highest number remains.
            if (m >= 1 && m < static_cast<int>(outer.size())) outer[m] = g;
        }
    }

    const Document& doc = ws.document();
    if (doc.DocPageGroupeOff.contains(doc.CurPageNo)) {
        const IntListData& off = doc.DocPageGroupeOff(doc.CurPageNo);
        // Released groups are tried from the latest back. One qualifies when no member was claimed
        // by a group accepted before it and no member lies in an active group numbered above it.
        // With a member in active group 2, released group 5 passes but released group 1 does not.
        std::set<int> claimed;
        for (int k = std::min<int>(off.Count, off.Item.isSized() ? off.Item.ubound() : 0); k >= 1;
             --k) {
            if (!off.Item.contains(k)) continue;
            const int o = off.Item(k);
            const GroupData* group = GroupAt(view, o);
            if (!group || !touched[o]) continue;
            const std::vector<int16_t> members = Members(*group);
            bool qualifies = true;
            for (int16_t u : members) {
                if (u < 1) continue;
                const int outerU = u < static_cast<int>(outer.size()) ? outer[u] : 0;
                if (claimed.count(u) || !(outerU == 0 || outerU < o)) {
                    qualifies = false;
                    break;
                }
            }
            if (!qualifies) continue;
            st.SetGno.push_back(static_cast<int16_t>(o));
            for (int16_t u : members) {
                if (u >= 1) claimed.insert(u);
            }
        }
    }

    if (ungrouped >= 1) {
        st.Sinkiflg = -1;
    } else {
        if (st.SetGno.empty()) {
            st.Sinkiflg = -1;
        } else {
            // The last accepted group is the one released earliest. Only when its members are
            // exactly the selected objects does Sinkiflg stay 0, because a new group would then
            // merely repeat it.
            const GroupData& o = *GroupAt(view, st.SetGno.back());
            bool allSelected = true;
            for (int16_t u : Members(o)) {
                if (u >= 1 && !selected.count(u)) allSelected = false;
            }
            if (!allSelected || o.MemberNum != n) st.Sinkiflg = -1;
        }
        for (int g = 1; g <= groupCount; ++g) {
            if (count[g] > 0) {
                // If one active group governs all n objects, no new group is offered. Stopping at
                // the first counted group is enough: each object counts once, so when this group
                // falls short of n, no other can reach it.
                if (count[g] == n) {
                    st.Sinkiflg = 0;
                } else if (st.SetGno.empty()) {
                    st.Sinkiflg = -1;
                }
                break;
            }
        }
    }
    // A single object can bring back a released group but never forms a new one.
    if (n == 1) st.Sinkiflg = 0;
    return (!st.SetGno.empty() || st.Sinkiflg == -1) ? -1 : 0;
}

// Gathers the given objects directly below and including the highest of them, keeping their
// relative order; objects above that stay put. Returns the new position for each old one, with
// index 0 unused. ws.SelectObjects is not renumbered, so DoSet and DoReset clear the selection
// first.
std::vector<int16_t> Groupe_MoveToTop(Workspace& ws, const std::vector<int16_t>& positions) {
    PageData& page = ws.document().curPage();
    const int objCount = std::max<int>(
        0, std::min<int>(page.ObjCount, page.ObjList.isSized() ? page.ObjList.ubound() : 0));
    std::vector<int16_t> newPos(objCount + 1, 0);
    for (int i = 1; i <= objCount; ++i) newPos[i] = static_cast<int16_t>(i);
    std::set<int> members;
    for (int16_t p : positions) {
        // The set drops duplicates and positions outside the list, which would otherwise spoil the
        // count k.
        if (p >= 1 && p <= objCount) members.insert(p);
    }
    if (members.empty()) return newPos;
    const int j = *members.rbegin();
    const int k = static_cast<int>(members.size());
    // Members fill the slots from j downwards and the others those from j - k. With six objects
    // and members 2 and 5, j is 5 and k is 2: positions 1 to 6 become 1, 4, 2, 3, 5, 6.
    int nextMember = j;
    int nextOther = j - k;
    for (int pos = objCount; pos >= 1; --pos) {
        if (pos > j) continue;
        newPos[pos] = static_cast<int16_t>(members.count(pos) ? nextMember-- : nextOther--);
    }
    // The entries are placed into a copy, since writing into the list itself would overwrite
    // entries not yet moved.
    BoundedArray<DrawOrderItem> moved = page.ObjList;
    for (int pos = 1; pos <= objCount; ++pos) moved(newPos[pos]) = page.ObjList(pos);
    page.ObjList = std::move(moved);

    PageViewData& view = CurView(ws);
    // Group numbers travel inside the moved entries, but the member lists hold positions and must
    // follow the move, in released groups as well as active ones.
    for (int g = 1; g <= view.GroupCount && view.Group.contains(g); ++g) {
        GroupData& group = view.Group(g);
        for (int m = 1; m <= group.MemberNum && group.Member.contains(m); ++m) {
            const int16_t old = group.Member(m);
            if (old >= 1 && old <= objCount) group.Member(m) = newPos[old];
        }
    }
    return newPos;
}

namespace {

void DoReset(Workspace& ws, const std::vector<int16_t>& setGno) {
    SelectClear(ws);
    for (int16_t g : setGno) {
        // The members are read anew for each group because the move before it may have changed
        // their positions.
        const GroupData* group = GroupAt(CurView(ws), g);
        if (group) Groupe_MoveToTop(ws, Members(*group));
    }
    // Runs after all moves, so the positions being selected are final. The selection ends up built
    // from the members of the re-activated groups, not from what was selected before.
    for (int16_t g : setGno) {
        PageViewData& view = CurView(ws);
        if (!GroupAt(view, g)) continue;
        view.Group(g).GroupFlg = 1;
        for (int16_t m : Members(view.Group(g))) {
            if (m >= 1) SelectAt(ws, m);
        }
        RemoveFromGroupeOff(CurGroupeOff(ws), g);
    }
}

void DoSet(Workspace& ws) {
    // The copy is needed because SelectClear empties the selection, while the kinds, positions and
    // MacM values are still wanted to select the same objects at their new places.
    std::vector<SelectEntry> taken(ws.SelectObjects.begin(), ws.SelectObjects.end());
    SelectClear(ws);
    std::vector<int16_t> positions;
    for (const SelectEntry& e : taken) positions.push_back(e.ObjNo);
    const std::vector<int16_t> newPos = Groupe_MoveToTop(ws, positions);
    for (const SelectEntry& e : taken) {
        const int16_t pos =
            (e.ObjNo >= 1 && e.ObjNo < static_cast<int>(newPos.size())) ? newPos[e.ObjNo] : e.ObjNo;
        int16_t objNo = pos;
        int16_t dataNo = 0;
        ObjSelectSet(ws, e.Kind, objNo, e.MacM, dataNo);
    }

    PageViewData& view = CurView(ws);
    PageData& page = ws.document().curPage();
    const int n = static_cast<int>(ws.SelectObjects.size());
    std::set<int> selected;
    for (const SelectEntry& e : ws.SelectObjects) selected.insert(e.ObjNo);

    for (int g = 1; g <= view.GroupCount && view.Group.contains(g); ++g) {
        const GroupData& group = view.Group(g);
        // Same number of members and every member selected means the group already exists, so it
        // is reused instead of adding a second one with the same objects.
        if (group.MemberNum != n) continue;
        bool all = true;
        for (int16_t m : Members(group)) {
            if (m >= 1 && !selected.count(m)) all = false;
        }
        if (!all) continue;
        // Re-activate it as the newest group.
        GroupData found = group;
        found.GroupFlg = 1;
        const int16_t last = view.GroupCount;
        // Closes the gap left by g and puts the group at the end, so all numbers from g upwards
        // shift. With four groups and g = 2, group 2 becomes 4, 3 becomes 2 and 4 becomes 3. The
        // released list and every entry's GroupNo need the same renumbering, or they would point
        // to other groups.
        for (int h = g; h < last; ++h) view.Group(h) = std::move(view.Group(h + 1));
        view.Group(last) = std::move(found);
        auto renumber = [g, last](int16_t x) -> int16_t {
            if (x == g) return last;
            if (x > g && x <= last) return static_cast<int16_t>(x - 1);
            return x;
        };
        IntListData& off = CurGroupeOff(ws);
        for (int k = 1; k <= off.Count && off.Item.contains(k); ++k)
            off.Item(k) = renumber(off.Item(k));
        for (int pos = 1; pos <= page.ObjCount && page.ObjList.contains(pos); ++pos) {
            DrawOrderItem& item = page.ObjList(pos);
            for (int k = 1; k <= item.GroupNum && item.GroupNo.contains(k); ++k) {
                item.GroupNo(k) = renumber(item.GroupNo(k));
            }
        }
        return;
    }

    GroupData fresh;
    fresh.GroupFlg = 1;
    view.Group.redimPreserve(view.GroupCount, 1);
    view.Group.append(fresh);
    view.GroupCount = static_cast<int16_t>(view.Group.ubound());
    const int16_t number = view.GroupCount;
    // The reference is taken only after the append, which may move the group list in memory.
    GroupData& group = view.Group(number);
    for (const SelectEntry& e : ws.SelectObjects) {
        AppendInt(group.Member, group.MemberNum, e.ObjNo);
        if (DrawOrderItem* item = DrawOrderEntry(page, e.ObjNo)) {
            // Adding the number at the end makes the new group the first that Get_GoverningGroup
            // meets for this object.
            AppendInt(item->GroupNo, item->GroupNum, number);
        }
    }
}

void DoOff(Workspace& ws) {
    PageViewData& view = CurView(ws);
    const PageData& page = ws.document().curPage();
    for (const SelectEntry& e : ws.SelectObjects) {
        const DrawOrderItem* item = DrawOrderEntry(page, e.ObjNo);
        if (!item) continue;
        const std::vector<int16_t> groups = GroupNumbers(*item);
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            if (!GroupAt(view, *it)) continue;
            GroupData& g = view.Group(*it);
            // Flag 9 marks a group being released in this call. It must stop the walk like 1 does:
            // if two objects both list groups 1 and 2, the first marks 2, and the second has to
            // stop there too instead of going on to release 1. So each call takes off one level
            // per object.
            if (g.GroupFlg == 1 || g.GroupFlg == 9) {
                g.GroupFlg = 9;
                break;
            }
        }
    }
    IntListData& off = CurGroupeOff(ws);
    // Turns the marks into real releases and notes them in ascending order, so the highest number
    // released here is the first tried when regrouping.
    for (int g = 1; g <= view.GroupCount && view.Group.contains(g); ++g) {
        if (view.Group(g).GroupFlg != 9) continue;
        view.Group(g).GroupFlg = 0;
        AppendInt(off.Item, off.Count, static_cast<int16_t>(g));
    }
}

}  // namespace

bool Groupe_SetOff(Workspace& ws, document::UndoHistory& undo, std::string_view flg) {
    std::string word = platform::AsciiUpper(flg);
    if (word != "SET" && word != "OFF" && word != "RESET") return false;
    if (!HasCurrentPage(ws) || ws.SelectObjects.empty()) return false;
    // SET and OFF need two objects, while RESET works from a single member of a released group.
    if ((word == "SET" || word == "OFF") && ws.SelectObjects.size() < 2) return false;
    if (word == "OFF") {
        const PageViewData* view = CurViewOrNull(ws);
        if (!view || view->GroupCount < 1) return false;
    }

    GroupeSetState st;
    if (word == "SET" || word == "RESET") {
        if (GroupeSet_OK(ws, st) != -1) return false;
        if (word == "RESET" && st.SetGno.empty()) return false;
        // When Sinkiflg is 0, GroupeSet_OK can only have agreed because SetGno holds a group, so
        // SET turns into re-activating that group.
        if (word == "SET" && st.Sinkiflg == 0) word = "RESET";
        if (word == "RESET" && st.SetGno.empty()) return false;
    }

    Document& doc = ws.document();
    // Undo data is saved after the last refusal and before the first change, so a refused call
    // leaves no undo step and an accepted one records the state before it.
    UndoData_Save(ws, undo, {"AllObject_1"});
    doc.markChanged();
    doc.curPage().GroundTexFlg = 0;

    if (word == "RESET") {
        DoReset(ws, st.SetGno);
    } else if (word == "SET") {
        DoSet(ws);
    } else {
        DoOff(ws);
    }
    ws.RefreshFlg = -1;
    return true;
}

}  // namespace plenova::plan
