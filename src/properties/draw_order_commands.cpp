/*
 * Reorders the current page's ObjList in place, then carries what refers to an object by position
 * over to its new place. The undo step is saved before any entry moves, and the selection is
 * copied before it is cleared, since the copy decides what moves and what is selected again. Steps
 * work by neighbour swaps, moves to an end by a stable split; both record in orig where an entry
 * came from, and the shared tail works from that.
 */
#include "properties/draw_order_commands.h"

#include <utility>
#include <vector>

#include "plan/selection.h"
#include "plan/undo_steps.h"

namespace plenova::properties {

void ObjList_Swap(document::DrawOrderItem& a, document::DrawOrderItem& b) {
    std::swap(a, b);
}

void Obj_JunbanHenkou(plan::Workspace& ws, document::UndoHistory& undo, const std::string& word) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    doc.markChanged();
    plan::UndoData_Save(ws, undo, {"AllObject_1"});
    page.GroundTexFlg = 0;  // the ground texture follows the draw order
    const plan::SelectCollection kept = ws.SelectObjects;
    plan::SelectClear(ws);

    // The smaller of count and upper bound keeps the indexes below inside the array; an unsized
    // list gives 0.
    const int n = page.ObjList.isSized() ? std::min<int>(page.ObjCount, page.ObjList.ubound()) : 0;
    if (n < 1) return;
    // Per position 1..n: selected, and the position it held before.
    std::vector<char> sel(n + 1, 0);
    std::vector<int> orig(n + 1, 0);
    for (int p = 1; p <= n; ++p) orig[p] = p;
    for (const plan::SelectEntry& e : kept) {
        if (e.ObjNo >= 1 && e.ObjNo <= n && page.ObjList(e.ObjNo).Kind == e.Kind) sel[e.ObjNo] = 1;
    }
    const bool hasViews = doc.DocPageViews.contains(doc.CurPageNo);
    document::PageViewData* view = hasViews ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
    // The active group an object at p belongs to (its groups from the newest), 0 none.
    auto activeGroup = [&](int p) -> int {
        if (!view) return 0;
        const document::DrawOrderItem& item = page.ObjList(p);
        if (!item.GroupNo.isSized()) return 0;
        for (int i = item.GroupNo.ubound(); i >= item.GroupNo.lbound(); --i) {
            const int g = item.GroupNo(i);
            if (view->Group.contains(g) && view->Group(g).GroupFlg == 1) return g;
        }
        return 0;
    };
    auto swapAt = [&](int p, int q) {
        ObjList_Swap(page.ObjList(p), page.ObjList(q));
        std::swap(sel[p], sel[q]);
        std::swap(orig[p], orig[q]);
    };

    if (word == "Zenmen1") {
        // T is the slot a selected object lands in: the top of the nearest unselected run above
        // it. With 2 selected and 3 and 4 in one active group, T stays 4 and the object passes
        // both members.
        int T = 0, G = 0, R = 0;
        for (int p = n; p >= 1; --p) {
            if (!sel[p]) {
                const int g = activeGroup(p);
                if (g == 0 || g != G) T = p;
                G = g;
            } else if (p == n || p == R || T <= p) {
                // Nothing unselected lies above, so the object stays, and R makes a selected one
                // right below it stay too.
                R = p - 1;
            } else {
                for (int q = p; q < T; ++q) swapAt(q, q + 1);
                // A selected object directly below lands just under this one, which keeps their
                // order; clearing G makes the next unselected object set T anew.
                T = T - 1;
                G = 0;
            }
        }
    } else if (word == "Haimen1") {
        // Mirrored: T is the lowest slot of the nearest unselected run below.
        int T = 0, G = 0, R = 0;
        for (int p = 1; p <= n; ++p) {
            if (!sel[p]) {
                const int g = activeGroup(p);
                if (g == 0 || g != G) T = p;
                G = g;
            } else if (p == 1 || p == R || T < 1 || T >= p) {
                R = p + 1;
            } else {
                for (int q = p; q > T; --q) swapAt(q, q - 1);
                T = T + 1;
                G = 0;
            }
        }
    } else if (word == "Zenmen2" || word == "Haimen2") {
        const bool top = word == "Zenmen2";
        std::vector<document::DrawOrderItem> items;
        std::vector<int> from;
        // Two passes keep the relative order inside both halves: with 1 and 3 of four selected,
        // the top command gives 2, 4, 1, 3.
        for (int pass = 0; pass < 2; ++pass) {
            const bool takeSelected = top ? pass == 1 : pass == 0;
            for (int p = 1; p <= n; ++p) {
                if (bool(sel[p]) != takeSelected) continue;
                items.push_back(page.ObjList(p));
                from.push_back(p);
            }
        }
        std::vector<char> newSel(n + 1, 0);
        for (int p = 1; p <= n; ++p) {
            page.ObjList(p) = std::move(items[p - 1]);
            orig[p] = from[p - 1];
            newSel[p] = sel[from[p - 1]];
        }
        sel = std::move(newSel);
    } else {
        return;
    }

    // Group members name the positions their objects moved to.
    std::vector<int> moved(n + 1, 0);
    // orig leads from new position to old, so it is inverted: for 2, 4, 1, 3, moved[1] is 3 and
    // moved[4] is 2.
    for (int p = 1; p <= n; ++p) moved[orig[p]] = p;
    if (view && view->Group.isSized()) {
        for (document::GroupData& g : view->Group) {
            if (!g.Member.isSized()) continue;
            for (int16_t& m : g.Member) {
                if (m >= 1 && m <= n) m = static_cast<int16_t>(moved[m]);
            }
        }
    }
    // The selection again, at the new positions.
    for (const plan::SelectEntry& e : kept) {
        if (e.ObjNo < 1 || e.ObjNo > n) continue;
        int16_t pos = static_cast<int16_t>(moved[e.ObjNo]);
        int16_t data = 0;
        plan::ObjSelectSet(ws, e.Kind, pos, std::string(), data);
    }
}

}  // namespace plenova::properties
