/*
 * Carries out the page menu on the shell's document. Menu_Page checks the mode and hands each
 * command to its function. Adding, copying, moving and deleting ask the user first and save the
 * undo step before they touch the pages, so a cancelled dialog leaves nothing behind. A move goes
 * through PageIdo, after which CurPageNo is set to the page's new place and the view is redrawn.
 */
#include "shell/page_commands.h"

#include <algorithm>

#include "document/page_mapping.h"
#include "plan/selection.h"
#include "shell/elevation_mode.h"
#include "shell/input_dialogs_model.h"
#include "shell/pages.h"
#include "shell/shell.h"
#include "shell/view3d_commands.h"

namespace plenova::shell {

using document::Document;
using document::PageData;

namespace {

// A non-empty EditMode means that an input or edit is under way; turning the page and opening the
// page list are refused until it ends.
bool Editing(const Shell& shell) {
    return !shell.ws.input.EditMode.empty();
}

bool In3D(const Shell& shell) {
    return shell.ws.ViewMode == plan::ViewMode3D;
}

// Shows the now current page.
void CommonEnding(Shell& shell) {
    // In the 3D view only the view is rebuilt, if there is one, and the plan's input state stays
    // as it is. In the plan, ClickNum and EditMode are reset so that a half-finished input does
    // not carry on onto another page.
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

// The page-name dialog until it gives a name no other tab has (or is cancelled).
std::optional<std::string> AskPageName(Shell& shell, PageNameRequest request) {
    PageViewWindow& window = shell.pageView.window();
    const TabStripState tabs = Tabset(shell);
    request.TabCaptions = tabs.captions;
    // The tab strip counts from 1, but CheckPageName compares with a 0-based index into the
    // captions: tab 3 becomes 2.
    request.SelectedTab = tabs.current - 1;
    for (;;) {
        std::optional<std::string> text = window.inpPageName(request);
        if (!text) return std::nullopt;
        std::optional<std::string> name =
            CheckPageName(*text, request.TabCaptions, request.SelectedTab, request.ShinkiFlg);
        if (name) return name;
        shell.ui.message(kDuplicatePageNameMessage, "", platform::MsgButtons::Ok,
                         platform::MsgIcon::Exclamation);
        // The refused text goes back into the box so the user can amend it instead of typing it
        // again.
        request.PageName = *text;
    }
}

void PageAdd(Shell& shell) {
    Document& doc = shell.doc;
    PageNameRequest request;
    // The suggested name is the number of the place the page will take: "4" when page 3 is
    // current. It is checked for duplicates like a typed one.
    request.PageName = std::to_string(doc.CurPageNo + 1);
    request.Caption = kNewPageNameCaption;
    request.ShinkiFlg = true;
    const std::optional<std::string> name = AskPageName(shell, request);
    if (!name) return;
    shell.UndoData_Save("All_1");
    doc.markChanged();
    plan::SelectClear(shell.ws);
    const int16_t before = doc.CurPageNo;
    const int16_t n = static_cast<int16_t>(doc.DocPageCount + 1);
    doc.resizePages(n);
    // An empty extent (filled at the first fit) and an empty background slot; the ground
    // level, so that the page's objects have a level to stand on.
    doc.DocPages(n) = document::MakeNewPage(*name);
    doc.DocPageViews(n) = document::PageViewData{};
    doc.DocPageMacCtl(n) = document::MacControlData{};
    doc.DocPageGroupeOff(n) = document::IntListData{};
    // The page is made at the end and then moved to just after the current one. With 5 pages and
    // page 2 current it is built as page 6 and moved to 3, so the former pages 3 to 5 become 4 to
    // 6.
    const int16_t to = static_cast<int16_t>(before + 1);
    PageIdo(doc, n, to);
    doc.CurPageNo = to;
    CommonEnding(shell);
}

void PageCopy(Shell& shell) {
    Document& doc = shell.doc;
    if (!doc.hasPage(doc.CurPageNo)) return;
    const std::string current = std::to_string(doc.CurPageNo) + " : " + doc.curPage().PageName;
    const std::optional<PageCopyAnswer> answer =
        shell.pageView.window().pageCopy(current, PageCopyEntries(doc));
    if (!answer) return;
    // OK is a step of its own; a copy records one more of its own, and a move onto the page's
    // own place still counts as a change.
    shell.UndoData_Save("All_1");
    doc.markChanged();
    const int16_t count = doc.DocPageCount;
    // The list has one entry more than there are pages, so with 4 pages the answer may be 5. Both
    // branches below bring that down to 4, so the target is never past the last page.
    int16_t to = std::clamp<int16_t>(answer->Ichi, 1, static_cast<int16_t>(count + 1));
    int16_t from = doc.CurPageNo;
    if (answer->Copy) {
        to = std::min(to, count);
        // The copy returns here; setting CurPageNo and calling CommonEnding below serve the move
        // alone.
        Page_IdoCopy(shell, true, from, to);
        return;
    }
    if (to > count) to = count;
    PageIdo(doc, from, to);
    doc.CurPageNo = to;
    CommonEnding(shell);
}

void PageDelete(Shell& shell) {
    Document& doc = shell.doc;
    // The last remaining page cannot be deleted, so the document keeps at least one page.
    if (doc.DocPageCount <= 1 || !doc.hasPage(doc.CurPageNo)) return;
    if (shell.ui.message(PageDeleteQuestion(doc.curPage().PageName), "",
                         platform::MsgButtons::OkCancel,
                         platform::MsgIcon::Question) != platform::MsgAnswer::Ok)
        return;
    shell.UndoData_Save("All_1");
    const int16_t cur = doc.CurPageNo;
    const int16_t count = doc.DocPageCount;
    // This must run before PageIdo, while cur is still the number of the page to be deleted.
    DelHaikeiSyori(doc, cur);
    plan::SelectClear(shell.ws);
    // Moving the page to the end renumbers the references to the pages after it.
    PageIdo(doc, cur, count);
    doc.resizePages(static_cast<int16_t>(count - 1));
    // The page after the deleted one has moved into its place and becomes current. With 5 pages,
    // deleting page 2 shows the former page 3, now page 2. Deleting page 5 leaves no such page, so
    // page 4 is shown.
    doc.CurPageNo = cur == count ? static_cast<int16_t>(cur - 1) : cur;
    doc.markChanged();
    if (In3D(shell)) {
        if (shell.areas.view3D()) shell.areas.view3D()->View_3D();
        return;
    }
    shell.ws.GazouLoadSw = 0;
    shell.requestRepaint();
}

void PageName(Shell& shell) {
    Document& doc = shell.doc;
    if (!doc.hasPage(doc.CurPageNo)) return;
    PageData& page = doc.curPage();
    if (shell.ws.RitsumenMode != 0) {
        // In the elevation mode the properties belong to the page's first elevation record;
        // without one there is nothing to edit.
        if (page.RtCount < 1 || !page.Rt.contains(1)) return;
        document::RitsumenData& hidden = page.Rt(1);
        SheetProperties values{hidden.Kai, hidden.Lvl, page.PageName, hidden.BuiBunrui};
        const std::optional<SheetProperties> answer = shell.pageView.window().sheetDialog(values);
        if (!answer) return;
        hidden.Kai = answer->Kai;
        hidden.Lvl = answer->Lvl;
        page.PageName = answer->sName;
        // The name is held both by the page and by its elevation record, so the two are set
        // together.
        hidden.Name = answer->sName;
        hidden.BuiBunrui = answer->BuiBunrui;
        shell.requestRepaint();
        return;
    }
    PageNameRequest request;
    request.PageName = page.PageName;
    request.Caption = "No." + std::to_string(doc.CurPageNo) + kPageNameCaptionTail;
    request.ShinkiFlg = false;
    const std::optional<std::string> name = AskPageName(shell, request);
    if (!name) return;
    // OK is a step of its own, the name unchanged or not.
    shell.UndoData_Save("All_1");
    doc.markChanged();
    // The page is looked up afresh, because the reference above was taken before the dialog and
    // the undo save.
    doc.curPage().PageName = *name;
    shell.requestRepaint();
}

}  // namespace

std::string PageDeleteQuestion(const std::string& pageName) {
    return "現在表示されているページ\n「" + pageName + "」\nを削除します。よろしいですか?";
}

void Menu_Page(Shell& shell, const std::string& MenuSw, int16_t) {
    Document& doc = shell.doc;
    if (MenuSw == "PageBefore" || MenuSw == "PageNext") {
        if (Editing(shell)) return;
        // The step is counted in tab positions, not page numbers, as the two can differ in the
        // elevation mode. There is no wrapping: with 3 pages, "PageNext" does nothing on tab 3.
        const int16_t tab = CurrentTabPosition(shell);
        const bool next = MenuSw == "PageNext";
        if (next ? tab >= doc.DocPageCount : tab <= 1) return;
        // The elevation sheet is left and the selection cleared while the old page is still
        // current; only then does the page change.
        if (shell.ws.RitsumenMode != 0) LeaveElevationSheet(shell);
        plan::SelectClear(shell.ws);
        Page_Henkou(shell, static_cast<int16_t>(next ? tab + 1 : tab - 1));
        if (!In3D(shell)) CommonEnding(shell);
    } else if (MenuSw == "PageSelect") {
        if (Editing(shell) || doc.DocPageCount < 2) return;
        plan::SelectClear(shell.ws);
        shell.pageView.window().showPageList();
    } else if (MenuSw == "PageAdd") {
        // Adding, copying and deleting work only outside the elevation mode. "PageName" has no
        // such test because it handles both modes itself.
        if (shell.ws.RitsumenMode == 0) PageAdd(shell);
    } else if (MenuSw == "PageCopy") {
        if (shell.ws.RitsumenMode == 0) PageCopy(shell);
    } else if (MenuSw == "PageDelete") {
        if (shell.ws.RitsumenMode == 0) PageDelete(shell);
    } else if (MenuSw == "PageName") {
        PageName(shell);
    }
}

}  // namespace plenova::shell
