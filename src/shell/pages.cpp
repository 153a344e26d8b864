/*
 * Keeps the document's pages, the tabs that show them and the background references between them
 * in step. A press on a tab selects its page through Page_Henkou; a finished drag goes through
 * Page_IdoCopy to PageIdo, or in the elevation mode changes just the sheets' positions. Tabset
 * builds the captions and, in the elevation mode, refills shell.TabPageNo, the table from tab
 * position to page that Page_Henkou reads, so the tabs need a rebuild after a reorder before a
 * position is looked up. Page_IdoCopy and the sheet reorder save the undo state before their first
 * change; PageIdo and DelHaikeiSyori save none themselves.
 */
#include "shell/pages.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "document/object_names.h"
#include "document/page_mapping.h"
#include "plan/selection.h"
#include "shell/elevation_mode.h"
#include "shell/shell.h"
#include "shell/view3d_commands.h"

namespace plenova::shell {

using document::Document;
using document::PageData;
using document::RefPagePrefix;

namespace {

bool IsRitsumen(const Shell& shell) {
    return shell.ws.RitsumenMode != 0;
}

bool In3D(const Shell& shell) {
    return shell.ws.ViewMode == plan::ViewMode3D;
}

// The 3D side of a page change: the machine control window closes for the page left before
// the 3D view stores its camera, and opens again for the new page after the 3D view loaded its.
void PageChange3D(Shell& shell, bool before) {
    MachineControlArea* machines = shell.areas.machineControl();
    View3DCommands* view = shell.areas.view3D();
    if (before && machines) machines->PageChange3D(true);
    if (view) view->PageChange3D(before);
    if (!before && machines) machines->PageChange3D(false);
}

// Gives 0 for a page without a sheet, which RitsumenTabJunReset_RitsumenzuView reads as "no
// position" and numbers last.
int16_t FirstSheetPosition(const PageData& page) {
    if (page.RtCount <= 0 || !page.Rt.contains(1)) return 0;
    return page.Rt(1).PageNo;
}

// Renumbered page after page `from` moved to `to`.
int16_t MovedNumber(int16_t old, int16_t from, int16_t to) {
    // Moving page 2 to 5 turns 2 into 5, 3 into 2, 4 into 3 and 5 into 4, while 1 and 6 keep their
    // numbers.
    if (old == from) return to;
    if (from < to && old > from && old <= to) return static_cast<int16_t>(old - 1);
    if (to < from && old >= to && old < from) return static_cast<int16_t>(old + 1);
    return old;
}

// Takes the entry out and shifts the ones between by one. Each loop starts at the emptied slot and
// walks towards the target, so no entry is overwritten before it has moved on. An array that lacks
// either position stays as it is.
template <class A>
void MoveEntry(A& a, int16_t from, int16_t to) {
    if (!a.contains(from) || !a.contains(to)) return;
    auto kept = std::move(a(from));
    if (to < from)
        for (int16_t p = from; p > to; --p) a(p) = std::move(a(p - 1));
    else
        for (int16_t p = from; p < to; ++p) a(p) = std::move(a(p + 1));
    a(to) = std::move(kept);
}

// The 3D view is only rebuilt. In the plan, collected clicks and the edit mode are dropped as
// well, so that an input begun before the change does not go on with another page current.
void AfterPagesChanged(Shell& shell) {
    if (In3D(shell)) {
        if (shell.areas.view3D()) shell.areas.view3D()->View_3D();
        return;
    }
    shell.ws.GazouLoadSw = 0;
    shell.ws.input.ClickNum = 0;
    shell.ws.input.EditMode.clear();
    shell.ws.ZoomRefresh = -1;
    shell.requestRepaint();
}

void UndoSave(Shell& shell, const std::string& keyword) {
    shell.UndoData_Save(keyword);
}

}  // namespace

bool HasBackground(const PageData& page) {
    return page.Pic.contains(1) && page.Pic(1).ExistFlg != 0;
}

// Gives 0 for a page with a picture of its own as well as for an unusable number: strtol yields 0
// when no digits follow the prefix, and the range test keeps the cast from overflowing. Whether
// the page exists is not checked here; PageIdo compares the number with DocPageCount itself.
int16_t BackgroundReference(const PageData& page) {
    if (!page.Pic.contains(1)) return 0;
    const std::string& name = page.Pic(1).GazouName;
    if (!std::string_view(name).starts_with(RefPagePrefix)) return 0;
    const std::string digits = name.substr(std::string(RefPagePrefix).size());
    const long n = std::strtol(digits.c_str(), nullptr, 10);
    return n >= 1 && n <= 32767 ? static_cast<int16_t>(n) : 0;
}

int16_t CurrentTabPosition(const Shell& shell) {
    return document::Get_RitsumenPageNo(IsRitsumen(shell), shell.doc, shell.doc.CurPageNo);
}

TabStripState Tabset(Shell& shell) {
    Document& doc = shell.doc;
    const bool ritsumen = IsRitsumen(shell);
    TabStripState state;
    state.elevation = ritsumen;
    if (ritsumen) {
        shell.TabPageNo.redim(1, doc.DocPageCount);
        // The positions must be free of gaps and duplicates before the loop below inverts them, or
        // two pages would write the same entry. Pages 1 to 3 at positions 3, 1, 2 give the table
        // 2, 3, 1.
        RitsumenTabJunReset_RitsumenzuView(doc, doc.DocPageCount);
        for (int32_t p = 1; p <= doc.DocPageCount; ++p) {
            const int16_t t = document::Get_RitsumenPageNo(true, doc, p);
            if (shell.TabPageNo.contains(t)) shell.TabPageNo(t) = p;
        }
    } else if (doc.hasPage(doc.CurPageNo)) {
        document::Renumber_RitsumenRef(doc.curPage());
    }
    for (int32_t t = 1; t <= doc.DocPageCount; ++t) {
        const int16_t p = document::Get_PlanPageNo(ritsumen, shell.TabPageNo, t);
        // A page without a name shows its number in brackets, so that its tab is not blank:
        // the caption the page-name command gives such a page, kept by every rebuild.
        const std::string name = doc.hasPage(p) ? doc.page(p).PageName : std::string();
        state.captions.push_back(name.empty() ? "(" + std::to_string(p) + ")" : name);
    }
    state.current = CurrentTabPosition(shell);
    const bool many = doc.DocPageCount > 1;
    // First and previous share one condition, next and last the other. With the first of three
    // tabs current, only next and last are on.
    state.scroll[0] = state.scroll[1] = many && state.current > 1;
    state.scroll[2] = state.scroll[3] = many && state.current < doc.DocPageCount;
    return state;
}

TabHit GetTabIchi(float x, const std::vector<std::pair<float, float>>& tabs) {
    TabHit hit;
    if (tabs.empty()) return hit;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const float l = tabs[i].first, r = tabs[i].first + tabs[i].second;
        // Both edges belong to a tab, so an x on the edge shared by two neighbours goes to the
        // earlier one in the list.
        if (l <= x && x <= r) return {static_cast<int16_t>(i + 1), l, r};
    }
    if (x > tabs.back().first + tabs.back().second) {
        const float end = tabs.back().first + tabs.back().second;
        // This position is no tab: TabStrip_MouseUp takes it as a drop behind the last page,
        // TabStrip_MouseDown lowers it to the last tab.
        return {static_cast<int16_t>(tabs.size() + 1), end, end};
    }
    return {1, tabs.front().first, tabs.front().first + tabs.front().second};
}

void Page_Henkou(Shell& shell, int16_t tabPos) {
    if (tabPos == 0) return;
    const int16_t page = document::Get_PlanPageNo(IsRitsumen(shell), shell.TabPageNo, tabPos);
    if (!shell.doc.hasPage(page)) return;
    const bool in3D = In3D(shell);
    // Has to run while CurPageNo still names the page being left, because the 3D view stores its
    // camera for that page.
    if (in3D) PageChange3D(shell, true);
    plan::SelectClear(shell.ws);
    shell.doc.CurPageNo = page;
    if (in3D) {
        PageChange3D(shell, false);
        // No repaint of the plan follows here: the new tab is marked and the scroll buttons set.
        if (shell.host) shell.host->showTabs();
        return;
    }
    shell.ws.GazouLoadSw = 0;
    shell.requestRepaint();
}

// All positions are 1-based, so 0 is free to mean "no move". From tab 3 of 5 the four buttons give
// 1, 2, 4 and 5.
int16_t TabScrollTarget(int index, int16_t b, int16_t count) {
    switch (index) {
        case 0:
            return b > 1 ? int16_t{1} : int16_t{0};
        case 1:
            return b > 1 ? static_cast<int16_t>(b - 1) : int16_t{0};
        case 2:
            return b < count ? static_cast<int16_t>(b + 1) : int16_t{0};
        case 3:
            return b < count ? count : int16_t{0};
        default:
            return 0;
    }
}

void TabScrooll_Click(Shell& shell, int index) {
    const int16_t count = shell.doc.DocPageCount;
    if (count < 2) return;
    const int16_t b = CurrentTabPosition(shell);
    const int16_t target = TabScrollTarget(index, b, count);
    if (target == 0 || target == b) return;
    // The sheet is left while its page is still the current one; Page_Henkou changes CurPageNo
    // afterwards.
    if (IsRitsumen(shell)) LeaveElevationSheet(shell);
    Page_Henkou(shell, target);
}

void PageIdo(Document& doc, int16_t fromPos, int16_t toPos) {
    if (fromPos == toPos) return;
    if (!doc.hasPage(fromPos) || !doc.hasPage(toPos)) return;
    // These arrays share the page number as their index. One left out of the move would attach its
    // entries to the wrong pages.
    MoveEntry(doc.DocPages, fromPos, toPos);
    MoveEntry(doc.DocPageViews, fromPos, toPos);
    MoveEntry(doc.DocPageMacCtl, fromPos, toPos);
    MoveEntry(doc.DocPageGroupeOff, fromPos, toPos);
    MoveEntry(doc.PrintPageSw, fromPos, toPos);
    // A reference to a number that is no page stays as it is.
    for (int32_t p = 1; p <= doc.DocPageCount; ++p) {
        PageData& page = doc.page(p);
        if (!HasBackground(page)) continue;
        const int16_t ref = BackgroundReference(page);
        if (ref == 0 || ref > doc.DocPageCount) continue;
        // When page 3 moves to 1, a background naming page 3 now names 1, and those naming 1 and 2
        // name 2 and 3.
        page.Pic(1).GazouName = RefPagePrefix + std::to_string(MovedNumber(ref, fromPos, toPos));
    }
}

// Both positions are also results: after a copy fromPos holds the number under which the copy was
// appended, and toPos the page's final place. A copy is first added at the end and then moved like
// any other page, so PageIdo also corrects the references for it.
void Page_IdoCopy(Shell& shell, bool copy, int16_t& fromPos, int16_t& toPos) {
    Document& doc = shell.doc;
    if (!doc.hasPage(fromPos)) return;
    UndoSave(shell, "All_1");
    doc.markChanged();
    if (copy) {
        const int16_t n = static_cast<int16_t>(doc.DocPageCount + 1);
        std::vector<std::string> names;
        // The names are collected before the resize, so the new page's own entry is not among
        // those the copy's name must differ from.
        for (int32_t p = 1; p <= doc.DocPageCount; ++p) names.push_back(doc.page(p).PageName);
        doc.resizePages(n);
        doc.DocPages(n) = doc.DocPages(fromPos);
        doc.DocPageViews(n) = doc.DocPageViews(fromPos);
        doc.DocPageMacCtl(n) = doc.DocPageMacCtl(fromPos);
        doc.DocPageGroupeOff(n) = doc.DocPageGroupeOff(fromPos);
        doc.PrintPageSw(n) = doc.PrintPageSw(fromPos);
        PageData& page = doc.DocPages(n);
        page.PageName = document::Make_UniqueName(page.PageName, names);
        // The copy shows the source's background instead of a second copy of its bytes.
        if (HasBackground(page) && BackgroundReference(page) == 0) {
            // The number is right for now, as the copy still stands last; PageIdo adjusts it if
            // the move shifts the source. A source that is itself a reference is copied unchanged,
            // and both then name the same page.
            page.Pic(1).GazouName = RefPagePrefix + std::to_string(fromPos);
            page.Pic(1).GazouData.erase();
        }
        // A drop behind the last of 4 pages arrives as toPos 4 while n is 5. Raising it to 5
        // leaves the copy at the end.
        if (toPos + 1 == n) toPos = n;
        fromPos = n;
    }
    if (!doc.hasPage(toPos)) toPos = std::clamp<int16_t>(toPos, 1, doc.DocPageCount);
    PageIdo(doc, fromPos, toPos);
    doc.CurPageNo = toPos;
    AfterPagesChanged(shell);
}

// Repeatedly picks the lowest position not yet numbered, 0 in `number` meaning "not yet". Sheets
// on pages 1 to 3 at positions 3, 1, 3 become 3, 1, 2: page 2 comes first, then page 3 before page
// 1 because of the tie.
void RitsumenTabJunReset_RitsumenzuView(Document& doc, int16_t count) {
    const int16_t pages = doc.DocPageCount;
    std::vector<int16_t> number(static_cast<std::size_t>(pages) + 1, 0);
    int16_t given = 0;
    while (given < count && given < pages) {
        int16_t best = 0;
        for (int32_t p = 1; p <= pages; ++p) {
            const int16_t pos = FirstSheetPosition(doc.page(p));
            if (number[p] != 0 || pos <= 0) continue;
            // The smallest position; on equal positions the higher page number.
            if (best == 0 || pos <= FirstSheetPosition(doc.page(best))) best = p;
        }
        if (best == 0) break;
        number[best] = ++given;
    }
    // Pages not picked above take the remaining numbers in page order. Those without a sheet use
    // up a number too, but have no place to store it.
    for (int32_t p = 1; p <= pages; ++p)
        if (number[p] == 0) number[p] = ++given;
    for (int32_t p = 1; p <= pages; ++p) {
        PageData& page = doc.page(p);
        if (page.RtCount > 0 && page.Rt.contains(1)) page.Rt(1).PageNo = number[p];
    }
}

void DelHaikeiSyori(Document& doc, int16_t pageNo) {
    if (!doc.hasPage(pageNo) || !doc.page(pageNo).Pic.contains(1)) return;
    document::PictureData& source = doc.page(pageNo).Pic(1);
    int16_t holder = 0;
    // Runs before the source is cleared, since the first referring page takes its bytes and name
    // from there. If pages 2 and 4 refer to page 1, page 2 receives the picture and page 4 then
    // refers to page 2.
    for (int32_t p = 1; p <= doc.DocPageCount; ++p) {
        if (p == pageNo) continue;
        PageData& page = doc.page(p);
        if (!HasBackground(page) || BackgroundReference(page) != pageNo) continue;
        if (holder == 0) {
            holder = p;
            page.Pic(1).GazouData = source.GazouData;
            page.Pic(1).GazouName = source.GazouName;
        } else {
            page.Pic(1).GazouData.erase();
            page.Pic(1).GazouName = RefPagePrefix + std::to_string(holder);
        }
    }
    source.ExistFlg = 0;
    source.GazouData.erase();
    source.GazouName.clear();
}

TabPress TabStrip_MouseDown(Shell& shell, TabStripMouse& mouse, int button, int16_t n,
                            double nowSeconds) {
    // A press to the right of the last tab counts as one on the last tab.
    n = std::min(n, shell.doc.DocPageCount);
    const int16_t b = CurrentTabPosition(shell);
    if (button == 1 || button == 4) {
        const double since = nowSeconds - mouse.lastClickSeconds;
        // Two presses on the current tab at 10.0 and 10.5 s open the page name; 0.8 s apart is too
        // late. The stored time goes back to 0, which means "no earlier press", so a third press
        // does not open it again.
        if (n == b && mouse.lastClickSeconds > 0 && since >= 0 && since < 0.8) {
            mouse.lastClickSeconds = 0;
            shell.runCommand("PageName");
            return TabPress::PageName;
        }
        mouse.lastClickSeconds = nowSeconds;
    }
    if (n != b && n >= 1) {
        if (IsRitsumen(shell)) LeaveElevationSheet(shell);
        Page_Henkou(shell, n);
    }
    // In the 3D view a press can change the page or open its name, but gives neither menu nor
    // drag.
    if (In3D(shell)) return TabPress::None;
    if (button == 2) {
        // The page just chosen, or the elevation mode just left, gives the menu its states
        // (page tools, the page name caption) before it shows: the repaint comes after it.
        shell.refreshShellTools();
        const bool plan = !IsRitsumen(shell);
        for (const char* name : {"PageAdd", "PageDelete", "PageCopy"})
            shell.tools.band("PopupPage").tool(name).setVisible(plan);
        return TabPress::PopupPage;
    }
    mouse.dragState = 1;
    return TabPress::StartDrag;
}

std::string DragMarkerCaption(bool ctrlOnly, int16_t ritsumenMode) {
    return ctrlOnly && ritsumenMode == 0 ? "▼(コピー)" : "▼";
}

void TabStrip_MouseUp(Shell& shell, TabStripMouse& mouse, bool ctrlOnly, int16_t to) {
    const int state = mouse.dragState;
    // Cleared before any return, so every release ends the drag. State 1, a press without
    // movement, changes nothing further.
    mouse.dragState = 0;
    if (state != 2) return;
    Document& doc = shell.doc;
    to = std::clamp<int16_t>(to, 1, static_cast<int16_t>(doc.DocPageCount + 1));
    int16_t from = CurrentTabPosition(shell);
    if (to == from) return;
    // Taking the page out shifts the tabs behind it: page 2 dropped on tab 4 gets position 3, and
    // dropped on tab 3 it stays at 2.
    if (from < to) --to;  // the page goes before the tab under the cursor
    if (!IsRitsumen(shell)) {
        // Tested before the positions are compared, because a copy that lands on its source's
        // position is still a new page, while a move there would do nothing.
        if (ctrlOnly)
            Page_IdoCopy(shell, true, from, to);
        else if (from != to)
            Page_IdoCopy(shell, false, from, to);
        return;
    }
    if (from == to) return;
    UndoSave(shell, "All_1");
    doc.markChanged();
    // Only the sheets' tab positions change.
    for (int32_t p = 1; p <= doc.DocPageCount; ++p) {
        PageData& page = doc.page(p);
        if (page.RtCount <= 0 || !page.Rt.contains(1)) continue;
        int16_t& pos = page.Rt(1).PageNo;
        // The same shift as in MovedNumber, applied to sheet positions. The pages keep their
        // numbers, so neither the per-page arrays nor the background references need a change.
        if (pos == from)
            pos = to;
        else if (from < to && pos > from && pos <= to)
            --pos;
        else if (to < from && pos >= to && pos < from)
            ++pos;
    }
    AfterPagesChanged(shell);
}

}  // namespace plenova::shell
