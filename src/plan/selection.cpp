/*
 * Keeps track of the selected objects of the current page and derives from them which edit tools
 * are available. A selection lives in two places that must agree: the entries in ws.SelectObjects,
 * which name a draw-order index, and the SelFlg mark on the record, which the repaint reads.
 * ObjSelectSet sets both, and the SelectClear functions and SelectDropOnHiddenLevels undo both.
 * SelectObjExists, HideObjExists and Get_EditToolStates then read the entries and the ShowFlg of
 * the records to describe the state for the tools.
 */
#include "plan/selection.h"

#include <algorithm>
#include <cctype>

#include "document/levels.h"
#include "plan/page_objects.h"

namespace plenova::plan {

namespace {

// Gives null when the document has no page of the current number; the callers test for it before
// touching a list.
document::PageData* CurrentPage(Workspace& ws) {
    Document& doc = ws.document();
    return doc.hasPage(doc.CurPageNo) ? &doc.curPage() : nullptr;
}
const document::PageData* CurrentPage(const Workspace& ws) {
    const Document& doc = ws.document();
    return doc.hasPage(doc.CurPageNo) ? &doc.curPage() : nullptr;
}

// Goes through the whole list and not just up to the page's count, so no mark is left behind in a
// spare element.
template <class List>
void ClearMarks(List& list) {
    for (auto& r : list) r.SelFlg = 0;
}

// Class of a figure kind for the one-kind test: boxes, cylinders and polygons are one class,
// as are the two line kinds and the two text kinds.
int FigureClass(int syu) {
    // Each class is named by the lowest kind in it, so it cannot clash with the kinds that default
    // returns unchanged: 3 gives 2, 9 gives 4, 8 gives 5, while 7 stays 7.
    switch (syu) {
        case 2:
        case 3:
            return 2;
        case 4:
        case 9:
            return 4;
        case 5:
        case 6:
        case 8:
            return 5;
        default:
            return syu;
    }
}

}  // namespace

// The object may be named by draw-order index (ObjNo) or, with ObjNo 0, by record number (DataNo).
// On success both hold the values of the selected object. After a failure ObjNo may already have
// been filled in by the search.
bool ObjSelectSet(Workspace& ws, SelectCollection& sSelectDT,
                  std::optional<document::ObjectKind> Syu, int16_t& ObjNo, const std::string& MacM,
                  int16_t& DataNo) {
    document::PageData* page = CurrentPage(ws);
    if (!page || !Syu) return false;
    if (DataNo > 0 && ObjNo == 0) {
        for (int i = 1; i <= page->ObjCount && page->ObjList.contains(i); ++i) {
            const auto& item = page->ObjList(i);
            if (item.Kind == Syu && item.No == DataNo) {
                ObjNo = static_cast<int16_t>(i);
                break;
            }
        }
    }
    if (ObjNo <= 0) return false;
    // Only an existing entry of that kind naming an existing record is selected.
    const auto* item = DrawOrderEntry(*page, ObjNo);
    if (!item || item->Kind != Syu) return false;
    // The empty visitor changes nothing; the call only tests that the record exists before an
    // entry is added for it.
    if (!VisitObject(*page, Syu, item->No, [](auto&) {})) return false;

    // The mark is set only once the collection has taken the entry, so a refused entry leaves the
    // record as it was.
    if (!sSelectDT.add(SelectEntry{*Syu, ObjNo, MacM})) return false;
    DataNo = item->No;
    VisitObject(*page, Syu, DataNo, [](auto& r) { r.SelFlg = -1; });
    return true;
}

// Selects into the workspace's own collection. The longer form can fill another collection, but it
// sets the same SelFlg marks on the page's records.
bool ObjSelectSet(Workspace& ws, std::optional<document::ObjectKind> Syu, int16_t& ObjNo,
                  const std::string& MacM, int16_t& DataNo) {
    return ObjSelectSet(ws, ws.SelectObjects, Syu, ObjNo, MacM, DataNo);
}

// The entries go even when there is no current page; the marks are cleared on the current page
// only.
void SelectClear(Workspace& ws) {
    ws.SelectObjects.clear();
    ObjMarkClear(ws);
}

void SelectClear(Workspace& ws, document::ObjectKind Syu, int No) {
    document::PageData* page = CurrentPage(ws);
    const document::ObjectKind kind = Syu;
    // Clears the mark first, so a record that is marked but has no entry in the collection is
    // unmarked too.
    if (page) VisitObject(*page, kind, No, [](auto& r) { r.SelFlg = 0; });
    if (!page) return;
    const auto& entries = ws.SelectObjects.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Kind != kind) continue;
        // Entries hold a draw-order index while the caller gives a record number, so each one is
        // looked up in the draw order before comparing.
        const auto* item = DrawOrderEntry(*page, entries[i].ObjNo);
        if (!item || item->No != No) continue;
        // Removing an entry shifts those after it, so the loop must stop here. One call removes at
        // most one entry.
        ws.SelectObjects.removeAt(i);
        VisitObject(*page, kind, No, [](auto& r) { r.SelFlg = 0; });
        break;
    }
}

// Clears the marks of all six object lists but leaves ws.SelectObjects untouched. A caller that
// wants nothing selected should use SelectClear, or entries would remain for unmarked records.
void ObjMarkClear(Workspace& ws) {
    document::PageData* page = CurrentPage(ws);
    if (!page) return;
    ClearMarks(page->Zu);
    ClearMarks(page->Mc);
    ClearMarks(page->Rt);
    ClearMarks(page->As);
    ClearMarks(page->Kk);
    ClearMarks(page->Gt);
}

bool SelectDropOnHiddenLevels(Workspace& ws) {
    document::PageData* page = CurrentPage(ws);
    if (!page) return false;
    bool dropped = false;
    const auto& entries = ws.SelectObjects.entries();
    // Runs from the back, so that removing entry i does not move the entries still to be checked.
    for (std::size_t i = entries.size(); i-- > 0;) {
        // Copied by value because the entry is still needed after removeAt has taken it out of the
        // collection.
        const SelectEntry e = entries[i];
        const auto* item = DrawOrderEntry(*page, e.ObjNo);
        // An entry whose draw-order index no longer exists is kept, as there is no level to judge
        // it by.
        if (!item) continue;
        int16_t kai = 0;
        if (document::Check_ObjVisible(*page, e.ObjNo, kai, ws.RitsumenMode) != 0) continue;
        if (item->Kind == document::KindRitsumen) {
            const auto* sheet = ListItem(page->Rt, page->RtCount, item->No);
            // As in the repaint, an elevation marker stays selected if its sheet is visible, even
            // when its own entry is not.
            if (sheet && document::Check_RitsumenVisible(*page, *sheet) != 0) continue;
        }
        const int no = item->No;
        ws.SelectObjects.removeAt(i);
        VisitObject(*page, e.Kind, no, [](auto& r) { r.SelFlg = 0; });
        // If the dropped object is also the one being edited, the edit target is cleared, so that
        // editing does not go on with an object that is no longer selected.
        if (ws.input.EditObjSyu == e.Kind && ws.input.EditObjNo == no) {
            ws.input.EditObjSyu.reset();
            ws.input.EditObjNo = 0;
            ws.input.EditObjPointNo = 0;
        }
        dropped = true;
    }
    return dropped;
}

// Collects one flag per sort of object in the selection and tells whether it is all of one kind.
// Entries without a draw-order item or record are ignored. With nothing valid selected OnlySw is
// 0, the same as for a mixed selection.
SelectSummary SelectObjExists(const Workspace& ws) {
    SelectSummary s;
    const document::PageData* page = CurrentPage(ws);
    bool first = true;
    document::ObjectKind firstKind{};
    int firstClass = 0;
    int16_t only = -1;
    bool any = false;
    if (page) {
        for (const SelectEntry& e : ws.SelectObjects) {
            const auto* item = DrawOrderEntry(*page, e.ObjNo);
            if (!item) continue;
            // Stays 0 for everything but figures, so machines of different Syubetsu still count as
            // one kind.
            int figureClass = 0;
            int16_t shown = -1;
            bool found = VisitObject(*page, e.Kind, item->No, [&](const auto& r) {
                using R = std::decay_t<decltype(r)>;
                shown = r.ShowFlg;
                if constexpr (std::is_same_v<R, document::ZukeiData>) {
                    figureClass = FigureClass(r.Syu);
                    switch (r.Syu) {
                        case 1:
                            s.PenSw = -1;
                            break;
                        case 2:
                        case 3:
                            s.LineSw = -1;
                            break;
                        case 4:
                        case 9:
                            s.TextSw = -1;
                            break;
                        case 5:
                            s.BoxCircleSw = s.BoxSw = -1;
                            break;
                        case 6:
                            s.BoxCircleSw = s.CircleSw = -1;
                            break;
                        case 8:
                            s.BoxCircleSw = s.PoliSw = -1;
                            break;
                        case 7:
                            s.MulchLineSw = -1;
                            break;
                        case 10:
                            s.BillSw = -1;
                            break;
                        case 20:
                            s.StepSw = -1;
                            break;
                        default:
                            break;
                    }
                } else if constexpr (std::is_same_v<R, document::MachineData>) {
                    switch (r.Syubetsu) {
                        case 1:
                            s.McTCSw = -1;
                            break;
                        case 2:
                            s.McKCSw = -1;
                            break;
                        case 3:
                            s.McRCSw = -1;
                            break;
                        default:
                            s.McSw = -1;
                            break;
                    }
                } else if constexpr (std::is_same_v<R, document::AshibaData>) {
                    s.AshibaSw = -1;
                } else if constexpr (std::is_same_v<R, document::GateData>) {
                    s.GateSw = -1;
                } else if constexpr (std::is_same_v<R, document::KarikakoiData>) {
                    s.KarikakoiSw = -1;
                } else if constexpr (std::is_same_v<R, document::RitsumenData>) {
                    s.RitsumenSw = -1;
                }
            });
            if (!found) continue;
            any = true;
            // Counts hidden objects up to two: starting from 0, the first gives 1, and the second
            // and later ones give 2.
            if (shown != -1) s.Hideflg = s.Hideflg == 0 ? 1 : 2;
            if (first) {
                first = false;
                firstKind = e.Kind;
                firstClass = figureClass;
            } else if (e.Kind != firstKind || figureClass != firstClass) {
                // Lines of kind 2 and 3 share class 2 and keep OnlySw at -1; a line together with
                // a box (class 5) makes it 0. Once 0, it is not raised again.
                only = 0;
            }
        }
    }
    s.OnlySw = any ? only : 0;
    return s;
}

int16_t HideObjExists(const Workspace& ws) {
    const document::PageData* page = CurrentPage(ws);
    if (!page) return 0;
    // Lists are 1-based, and the check ends at the first missing index or at the count. Whatever
    // is not -1 in ShowFlg counts as hidden.
    auto anyHidden = [](const auto& list, int count) {
        for (int i = 1; i <= count && list.contains(i); ++i) {
            if (list(i).ShowFlg != -1) return true;
        }
        return false;
    };
    if (anyHidden(page->Zu, page->ZuCount)) return -1;
    // In elevation mode only figures are considered, so a hidden machine or scaffold does not
    // enable the show tools there.
    if (ws.RitsumenMode != -1) {
        if (anyHidden(page->Mc, page->McCount) || anyHidden(page->Rt, page->RtCount) ||
            anyHidden(page->As, page->AsCount) || anyHidden(page->Kk, page->KkCount) ||
            anyHidden(page->Gt, page->GtCount)) {
            return -1;
        }
    }
    return 0;
}

// Besides returning the states this writes ws.UnvisibleShowMode, which makes the repaint draw
// hidden objects in grey. Calling it therefore affects the picture as well as the tools.
EditToolStates Get_EditToolStates(Workspace& ws, bool showModeChecked) {
    EditToolStates t;
    const bool s = !ws.SelectObjects.empty();
    t.copyCutDelete = s;
    t.objSave = s;
    t.hideObject = s;
    t.showObject = false;
    // Reset first and set again only if something is hidden and the tool is checked. Once the last
    // hidden object is shown, the mode ends by itself and the tool is unchecked.
    ws.UnvisibleShowMode = 0;
    if (HideObjExists(ws) == -1) {
        t.setModeShowEnabled = true;
        t.setModeShowChecked = showModeChecked;
        if (showModeChecked) {
            ws.UnvisibleShowMode = -1;
            // Showing selected objects is offered only while hidden ones are displayed; showing
            // all of them needs neither the mode nor a selection.
            t.showObject = s;
        }
        t.showObjectAll = true;
    } else {
        t.setModeShowEnabled = false;
        t.setModeShowChecked = false;
        t.showObjectAll = false;
    }
    return t;
}

void Set_EditToolsEnabled(Workspace& ws, platform::ToolModel& tools) {
    platform::BandRef round = tools.band("bandRound");
    platform::BandRef file = tools.band("bandFile");
    // The checked state of "SetMode_Show" must be read before the lines below write it, because
    // the result depends on what the user had set.
    const EditToolStates t = Get_EditToolStates(ws, file.tool("SetMode_Show").checked());
    for (const char* name : {"Copy", "Cut", "Delete"}) round.tool(name).setEnabled(t.copyCutDelete);
    file.tool("Obj_Save").setEnabled(t.objSave);
    file.tool("HideObject").setVisible(true);
    file.tool("HideObject").setEnabled(t.hideObject);
    file.tool("ShowObject").setEnabled(t.showObject);
    file.tool("SetMode_Show").setEnabled(t.setModeShowEnabled);
    file.tool("SetMode_Show").setChecked(t.setModeShowChecked);
    file.tool("ShowObjectAll").setEnabled(t.showObjectAll);
}

}  // namespace plenova::plan
