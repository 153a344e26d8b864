/*
 * Turns a click or a dragged box into a selection, walking the page's draw order from its last
 * entry to its first. A click acts on the first object hit and carries its group along; a box
 * gathers everything hit and afterwards drops grouped objects whose group is incomplete. The
 * selection lives in two places, the collection and the SelFlg mark in each record, and both must
 * be changed together. Objects are identified by their draw-order position, which is also what
 * group members refer to.
 */
#include "plan/click_select.h"

#include <set>
#include <vector>

#include "document/levels.h"
#include "geometry/plane_geometry.h"
#include "plan/groups.h"
#include "plan/hit_test.h"
#include "plan/page_objects.h"
#include "plan/selection.h"

namespace plenova::plan {

namespace {

// Whether the draw-order entry at pos takes part in the selection: an elevation marker when it
// or a figure of its sheet is visible, anything else when its governing level is shown.
bool Considered(const PageData& page, int pos, const DrawOrderItem& item, int16_t ritsumenMode,
                bool allLevelsShown) {
    // A marker can count through its sheet, so it stays selectable when it is itself hidden but
    // the sheet still shows something.
    if (item.Kind == document::KindRitsumen) {
        if (document::Check_ObjVisibleAt(page, pos, ritsumenMode)) return true;
        const auto* sheet = ListItem(page.Rt, page.RtCount, item.No);
        return sheet && document::Check_RitsumenVisible(page, *sheet);
    }
    if (allLevelsShown) return true;
    int16_t kai = 0;
    return document::Check_ObjVisible(page, pos, kai, ritsumenMode) != 0;
}

void SetMark(PageData& page, const document::EntryKind kind, int no, int16_t flag) {
    VisitObject(page, kind, no, [flag](auto& r) { r.SelFlg = flag; });
}

// Removes the entry with key (pos, kind) from the selection and unmarks its record.
void Deselect(PageData& page, SelectCollection& sel, int16_t pos) {
    const DrawOrderItem* item = DrawOrderEntry(page, pos);
    if (!item || !item->Kind) return;
    const SelectKey key{pos, *item->Kind};
    const auto& entries = sel.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key() == key) {
            sel.removeAt(i);
            SetMark(page, item->Kind, item->No, 0);
            // Leaves at once, because the removal shifts the later entries and the index no longer
            // fits.
            return;
        }
    }
}

void Select(Workspace& ws, SelectCollection& sel, int16_t pos) {
    const DrawOrderItem* item = DrawOrderEntry(ws.document().curPage(), pos);
    if (!item) return;
    int16_t objNo = pos;
    int16_t dataNo = 0;
    ObjSelectSet(ws, sel, item->Kind, objNo, "", dataNo);
}

bool IsSelected(const PageData& page, const SelectCollection& sel, int16_t pos) {
    const DrawOrderItem* item = DrawOrderEntry(page, pos);
    return item && item->Kind && sel.contains(SelectKey{pos, *item->Kind});
}

}  // namespace

// Returns -1 when the selection holds anything afterwards and 0 when it is empty, so a miss with
// Shift at -1 still gives -1 if objects were selected before. The corners are put in ascending
// order in the caller's own variables.
int16_t ClickObjectCheck(Workspace& ws, const HitView& view, bool ReverseSw, float& X, float& Y,
                         float& X2, float& Y2, SelectCollection& sSelectDT, ClickHit* hit,
                         int16_t Shift) {
    ws.PickUp_Line.Sw = 0;
    geometry::Sort_ArrayMinMax(X, X2);
    geometry::Sort_ArrayMinMax(Y, Y2);
    const bool box = IsBoxPick(view, X, Y, X2, Y2);

    // A Shift of -1 adds to the existing selection; any other value starts afresh, clearing the
    // collection and the marks together.
    if (Shift != -1) {
        sSelectDT.clear();
        ObjMarkClear(ws);
    }
    if (hit) *hit = ClickHit{};

    Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return sSelectDT.empty() ? 0 : -1;
    PageData& page = doc.curPage();
    const document::PageViewData* groupView =
        doc.DocPageViews.contains(doc.CurPageNo) ? &doc.DocPageViews(doc.CurPageNo) : nullptr;

    const bool allLevelsShown = AllLevelsShown(page);
    // Going backwards makes a click on overlapping objects take the one latest in the draw order.
    for (int pos = page.ObjCount; pos >= 1; --pos) {
        const DrawOrderItem* itemPtr = DrawOrderEntry(page, pos);
        if (!itemPtr) continue;
        const DrawOrderItem& item = *itemPtr;
        if (!Considered(page, pos, item, ws.RitsumenMode, allLevelsShown)) continue;
        std::string macM;
        int16_t editPointNo = 0;
        if (!ClickObjectCheck_SUB(page, doc.Catalogue, view, item.No, item.Kind, X, Y, X2, Y2, macM,
                                  editPointNo)) {
            continue;
        }
        const auto position = static_cast<int16_t>(pos);
        if (box) {
            Select(ws, sSelectDT, position);
            continue;
        }

        // Filled in even if the object was already selected and stays so, which tells the caller
        // what was clicked.
        if (hit) {
            hit->EditSyu = item.Kind;
            hit->EditNo = item.No;
            hit->EditPointNo = editPointNo;
        }
        // Stays None when a selected object is clicked without ReverseSw; its group is then left
        // alone too.
        enum class Treatment { Selected, Deselected, None } treatment = Treatment::None;
        if (!IsSelected(page, sSelectDT, position)) {
            Select(ws, sSelectDT, position);
            treatment = Treatment::Selected;
        } else if (ReverseSw) {
            Deselect(page, sSelectDT, position);
            treatment = Treatment::Deselected;
        }
        const int16_t g = groupView ? Get_GoverningGroup(*groupView, item) : 0;
        if (g != 0 && treatment != Treatment::None) {
            const document::GroupData& group = groupView->Group(g);
            // The group follows the clicked object: with members 3, 5 and 8, clicking an
            // unselected 5 also selects 3 and 8, and clicking it again with ReverseSw removes all
            // three.
            for (int k = 1; k <= group.MemberNum && group.Member.contains(k); ++k) {
                const int16_t m = group.Member(k);
                if (m <= 0 || m == position) continue;
                if (treatment == Treatment::Selected) {
                    Select(ws, sSelectDT, m);
                } else if (IsSelected(page, sSelectDT, m)) {
                    Deselect(page, sSelectDT, m);
                }
            }
        }
        // A click ends at its first hit, so objects further down the draw order are not reached.
        break;
    }

    // (A page without groups has nothing to complete.)
    if (box && !sSelectDT.empty() && groupView && groupView->GroupCount > 0) {
        // A grouped object stays selected only with every member of its governing group that
        // stands on a shown level.
        const std::vector<SelectEntry> taken(sSelectDT.begin(), sSelectDT.end());
        // Positions count from 1, so 10 objects need 11 slots. Testing members against this table
        // rather than the list being rebuilt makes the result independent of the order of entries.
        std::vector<char> takenPositions(static_cast<std::size_t>(std::max<int>(page.ObjCount, 0)) +
                                         1);
        for (const SelectEntry& e : taken)
            if (e.ObjNo >= 1 && e.ObjNo <= page.ObjCount) takenPositions[e.ObjNo] = 1;
        // The selection is rebuilt from the copy, so entries kept from before the box was drawn
        // face the same group test.
        sSelectDT.clear();
        ObjMarkClear(ws);
        for (const SelectEntry& e : taken) {
            bool complete = true;
            const DrawOrderItem* item = DrawOrderEntry(page, e.ObjNo);
            const int16_t g = (item && groupView) ? Get_GoverningGroup(*groupView, *item) : 0;
            if (g != 0) {
                const document::GroupData& group = groupView->Group(g);
                for (int k = 1; k <= group.MemberNum && group.Member.contains(k); ++k) {
                    const int16_t m = group.Member(k);
                    int16_t kai = 0;
                    // Only a visible member that was missed breaks the group. If a box takes 2 and
                    // 5 of a group 2, 5, 7, both are dropped while 7 is shown, but both stay if 7
                    // is hidden.
                    if (m >= 1 && m <= page.ObjCount && !takenPositions[m] &&
                        document::Check_ObjVisible(page, m, kai, ws.RitsumenMode)) {
                        complete = false;
                        break;
                    }
                }
            }
            if (!complete) continue;
            int16_t objNo = e.ObjNo;
            int16_t dataNo = 0;
            // Passes on the entry's own MacM, which would be lost if the object were selected
            // again through Select().
            ObjSelectSet(ws, sSelectDT, e.Kind, objNo, e.MacM, dataNo);
        }
    }
    return sSelectDT.empty() ? 0 : -1;
}

}  // namespace plenova::plan
