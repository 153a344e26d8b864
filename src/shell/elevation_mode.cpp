/*
 * Swaps the document's pages between the plan pages and a set of working pages, one for each
 * elevation sheet, and carries the edits back. On "SET", Set_Ritsumen parks the plan pages in the
 * workspace and the elevation state, then builds page j from sheet j; FoldBack relies on these
 * numbers still matching. FoldBack first brings the level list over, then writes the changed pages
 * into PlanPagesSave, a copy of the parked pages. "SAVE" stops there with the mode still on, while
 * "EXIT" puts that copy into the document. Sheet records hold figures relative to the start of the
 * base line and working pages hold them in drawing coordinates, so building adds the origin and
 * folding subtracts it.
 */
#include "shell/elevation_mode.h"

#include <cmath>
#include <vector>

#include "document/str_conv.h"
#include "plan/scale_window.h"
#include "plan/selection.h"
#include "shell/shell.h"

namespace plenova::shell {

using document::Document;
using document::PageData;
using document::RitsumenData;
using document::ZukeiData;

namespace {

// Hands f references to the stored coordinates, so f changes the figures in place. Points and
// outline points are separate array pairs, and an X whose index has no matching Y is skipped.
template <class F>
void ForEachFigurePoint(PageData& page, F&& f) {
    if (!page.Zu.isSized()) return;
    for (ZukeiData& z : page.Zu.elements()) {
        if (z.X.isSized() && z.Y.isSized())
            for (int32_t i = z.X.lbound(); i <= z.X.ubound(); ++i)
                if (z.Y.contains(i)) f(z.X(i), z.Y(i));
        if (z.OutX.isSized() && z.OutY.isSized())
            for (int32_t i = z.OutX.lbound(); i <= z.OutX.ubound(); ++i)
                if (z.OutY.contains(i)) f(z.OutX(i), z.OutY(i));
    }
}

// Level names are compared through this key, so that names differing only in case or in full and
// half width count as the same level.
std::string LevelKey(const std::string& name) {
    return document::StrConv_Safe(name, document::StrConvUpperCase | document::StrConvNarrow);
}

double Length2D(float x1, float y1, float x2, float y2) {
    return std::hypot(double(x2) - x1, double(y2) - y1);
}

// The sheet's hidden record of a working page (its properties and both base lines).
RitsumenData* HiddenSheet(PageData& page) {
    // Record 1 is the only one a working page is built with; null tells the caller that the page
    // has none.
    return page.RtCount >= 1 && page.Rt.contains(1) ? &page.Rt(1) : nullptr;
}

// Working page j built from sheet `rt` of the plan page.
PageData BuildWorkingPage(const RitsumenData& rt, const PageData& plan) {
    PageData page;
    page.PageName = rt.Name;
    page.PicCount = rt.PicCount;
    page.Pic = rt.Pic;
    // Slot 0 is the page extent and slot 1 the background picture, so slot 0 is created even for a
    // sheet stored without pictures.
    if (!page.Pic.contains(0)) page.Pic.redimPreserve(0, 0);
    page.ObjCount = rt.ObjCount;
    page.ObjList = rt.ObjList;
    page.ZuCount = rt.ZuCount;
    page.Zu = rt.Zu;
    // The figures were copied relative to the sheet's origin and are moved to drawing coordinates
    // here; the background picture below needs the same shift to stay under them.
    MoveData0ToRTObject(page, rt.RtX1, rt.RtY1, 1);
    if (page.PicCount >= 1 && page.Pic.contains(1)) {
        page.Pic(1).X += rt.RtX1;
        page.Pic(1).Y += rt.RtY1;
    }
    page.CamPanX = rt.RtCamPanX;
    page.CamPanY = rt.RtCamPanY;
    page.CamDistance = rt.RtCamDistance;
    page.CamRotX = rt.RtCamRotX;
    page.CamRotZ = rt.RtCamRotZ;
    page.CamFlg = 0;
    page.KaiCount = plan.KaiCount;
    page.Kai = plan.Kai;
    if (page.Kai.isSized())
        for (auto& level : page.Kai.elements()) level.ShowFlg = -1;
    page.CamColorSave = kElevationBackColor;

    RitsumenData hidden;
    hidden.Name = rt.Name;
    hidden.Kai = rt.Kai;
    hidden.Lvl = rt.Lvl;
    hidden.RtYobi = rt.RtYobi;
    hidden.BuiBunrui = rt.BuiBunrui;
    hidden.PageNo = rt.PageNo;
    // The drawing's base line is always horizontal, of the plan line's length.
    const double L = Length2D(rt.X1, rt.Y1, rt.X2, rt.Y2);
    // The two lines trade places in the hidden record: X1 to Y2 hold the line in the drawing, RtX1
    // to RtY2 the line on the plan. A plan line from (0, 0) to (300, 400) has length 500, so with
    // the origin at x = 100 the drawing line runs from 100 to 600. FoldSheet trades them back, and
    // both places must change together.
    hidden.X1 = rt.RtX1;
    hidden.Y1 = rt.RtY1;
    hidden.X2 = static_cast<float>(rt.RtX1 + L);
    hidden.Y2 = rt.RtY1;
    hidden.RtX1 = rt.X1;
    hidden.RtY1 = rt.Y1;
    hidden.RtX2 = rt.X2;
    hidden.RtY2 = rt.Y2;
    page.Rt.redim(1, 1);
    page.Rt(1) = hidden;
    page.RtCount = 1;
    return page;
}

PageData BuildNewWorkingPage(const PageData& plan, const std::string& name, float X1, float Y1,
                             float X2, float Y2, int16_t pageNo, int16_t kai, float lvl) {
    PageData page;
    page.PageName = name;
    page.PicCount = 0;
    page.Pic.redim(0, 0);
    // A plan page without an extent gives a size of 0 by 0, and the base line is then centred on x
    // = 0.
    const float W = plan.Pic.contains(0) ? plan.Pic(0).W : 0;
    const float H = plan.Pic.contains(0) ? plan.Pic(0).H : 0;
    page.Pic(0).W = W;
    page.Pic(0).H = H;
    page.KaiCount = plan.KaiCount;
    page.Kai = plan.Kai;
    if (page.Kai.isSized())
        for (auto& level : page.Kai.elements()) level.ShowFlg = -1;
    page.CamColorSave = kElevationBackColor;

    RitsumenData hidden;
    hidden.Name = name;
    hidden.PageNo = pageNo;
    // A new sheet stands on the level and offset of the input defaults.
    hidden.Kai = kai;
    hidden.Lvl = lvl;
    const double L = Length2D(X1, Y1, X2, Y2);
    // The base line is centred across the page: with W = 1000 and a length of 400 it runs from 300
    // to 700. It lies a tenth of the page height from zero, and the absolute value keeps Y1 from
    // going negative when H is negative: H = -800 gives 80.
    hidden.X1 = static_cast<float>(W / 2.0 - L / 2.0);
    hidden.Y1 = std::fabs(H) / 10.0f;
    hidden.X2 = static_cast<float>(hidden.X1 + L);
    hidden.Y2 = hidden.Y1;
    hidden.RtX1 = X1;
    hidden.RtY1 = Y1;
    hidden.RtX2 = X2;
    hidden.RtY2 = Y2;
    page.Rt.redim(1, 1);
    page.Rt(1) = hidden;
    page.RtCount = 1;
    return page;
}

// Folds working page `work` (as edited) back into sheet `rt`.
void FoldSheet(RitsumenData& rt, document::DrawOrderItem& entry, const PageData& work) {
    const RitsumenData* hidden = work.RtCount >= 1 && work.Rt.contains(1) ? &work.Rt(1) : nullptr;
    const uint8_t bui = hidden ? hidden->BuiBunrui : 0;
    // Only the first category is the sheet's own; values of further categories stay.
    if (entry.Bui.contains(1))
        entry.Bui(1) = bui;
    else if (bui != 0) {
        // The category slot is created only for a category other than 0, so an uncategorised sheet
        // does not gain an array.
        entry.Bui.redim(1, 1);
        entry.Bui(1) = bui;
    }
    rt.SelFlg = 0;
    rt.ShowFlg = -1;
    rt.Yobi1 = 0;
    rt.Yobi2 = 0;
    // The name comes from the page and not from the hidden record, so a renamed page renames its
    // sheet.
    rt.Name = work.PageName;
    // Without a hidden record the sheet keeps its level, offset and both base lines.
    if (hidden) {
        rt.Kai = hidden->Kai;
        rt.Lvl = hidden->Lvl;
        rt.RtYobi = hidden->RtYobi;
        rt.BuiBunrui = hidden->BuiBunrui;
        rt.PageNo = hidden->PageNo;
        rt.X1 = hidden->RtX1;
        rt.Y1 = hidden->RtY1;
        rt.X2 = hidden->RtX2;
        rt.Y2 = hidden->RtY2;
        // The origin must be updated before the picture and the figures are folded below, because
        // both subtract rt.RtX1 and rt.RtY1. If the base line's start was moved from x = 100 to
        // 120, a figure point at 130 is stored as 10, relative to the new start.
        rt.RtX1 = hidden->X1;
        rt.RtY1 = hidden->Y1;
        rt.RtX2 = hidden->X2;
        rt.RtY2 = hidden->Y2;
    }
    rt.PicCount = work.PicCount;
    const document::PictureData extent =
        work.Pic.contains(0) ? work.Pic(0) : document::PictureData{};
    document::PictureData back;
    const bool hasBack = work.PicCount == 1 && work.Pic.contains(1);
    if (hasBack) {
        back = work.Pic(1);
        back.X -= rt.RtX1;
        back.Y -= rt.RtY1;
    }
    // The lower bound of 0 on the count keeps the extent slot in place even when the page has no
    // background picture.
    rt.Pic.redim(0, std::max<int16_t>(0, rt.PicCount));
    rt.Pic(0) = extent;
    if (hasBack) rt.Pic(1) = back;

    // An emptied sheet is stored empty.
    rt.ObjCount = work.ObjCount;
    rt.ObjList = work.ObjList;
    rt.ZuCount = work.ZuCount;
    if (work.ZuCount > 0) {
        // The shift runs on a temporary page because the working page must keep its drawing
        // coordinates: after "SAVE" it is still open for editing.
        PageData shifted;
        shifted.Zu = work.Zu;
        MoveRtObjectToData0(shifted, rt.RtX1, rt.RtY1, 1);
        rt.Zu = std::move(shifted.Zu);
    } else {
        rt.Zu.erase();
    }
    rt.RtCamPanX = work.CamPanX;
    rt.RtCamPanY = work.CamPanY;
    rt.RtCamDistance = work.CamDistance;
    rt.RtCamRotX = work.CamRotX;
    rt.RtCamRotZ = work.CamRotZ;
}

// The plan pages with the working pages folded in.
void FoldBack(Shell& shell) {
    Document& doc = shell.doc;
    ElevationState& e = shell.pageView.elevation;
    const int16_t planNo = shell.ws.PlanCurPageNo;
    if (!shell.ws.PlanPages.contains(planNo)) return;
    // The levels of the current sheet go to the parked page before that page is copied below;
    // otherwise the copy would carry the old list and the old level numbers.
    if (doc.hasPage(doc.CurPageNo)) {
        KaiResetRitsumen(doc, shell.ws.PlanPages(planNo), doc.curPage(), doc.CurPageNo);
    }
    // Each fold starts from a fresh copy of the parked pages, so saving several times does not
    // append the same new sheet twice.
    e.PlanPagesSave = shell.ws.PlanPages;
    PageData& plan = e.PlanPagesSave(planNo);
    // Working pages beyond the known sheets get an empty record and an entry at the end of the
    // draw order. With 2 sheets and 3 pages, sheet 3 is appended here and then filled by the loop
    // below.
    while (plan.RtCount < doc.DocPageCount) {
        const int16_t n = static_cast<int16_t>(plan.RtCount + 1);
        plan.Rt.redimPreserve(n);
        plan.Rt(n) = RitsumenData{};
        plan.RtCount = n;
        document::DrawOrderItem item;
        item.Kind = document::ObjectKind::Ritsumen;
        item.No = n;
        plan.ObjCount = static_cast<int16_t>(plan.ObjCount + 1);
        plan.ObjList.redimPreserve(plan.ObjCount);
        plan.ObjList(plan.ObjCount) = item;
    }
    // The loop goes through the draw order because the category is stored in the entry and the
    // rest in the record, and FoldSheet writes both.
    for (int32_t i = 1; i <= plan.ObjCount && plan.ObjList.contains(i); ++i) {
        document::DrawOrderItem& entry = plan.ObjList(i);
        if (entry.Kind != document::ObjectKind::Ritsumen) continue;
        const int16_t j = entry.No;
        if (j < 1 || j > plan.RtCount || !plan.Rt.contains(j) || !doc.hasPage(j)) continue;
        // A sheet left as it was opened keeps its record as it is.
        if (e.BuiltPages.contains(j) && e.BuiltPages(j) == doc.page(j)) continue;
        FoldSheet(plan.Rt(j), entry, doc.page(j));
    }
}

}  // namespace

// For n = 1 or -1 this and MoveData0ToRTObject undo each other apart from float rounding. With
// origin 100 and n = -1, x = 130 becomes -30, and 100 + (-30) * (-1) gives 130 again. Other
// factors would scale the figure on the way back as well.
void MoveRtObjectToData0(PageData& page, float originX, float originY, int16_t n) {
    ForEachFigurePoint(page, [&](float& x, float& y) {
        x = static_cast<float>((x - originX) * n);
        y = y - originY;
    });
}

void MoveData0ToRTObject(PageData& page, float originX, float originY, int16_t n) {
    ForEachFigurePoint(page, [&](float& x, float& y) {
        x = originX + x * n;
        y = originY + y;
    });
}

void KaiResetRitsumen(Document& doc, PageData& P, const PageData& S, int16_t sheetPage) {
    if (P.KaiCount < 1 || P.KaiCount == S.KaiCount) return;
    // Indexed by the old level number and holding the new one. If levels 1, 2, 3 lose the middle
    // one, the map is 0, 1, 0, 2: references to level 3 become 2, and those to the removed level
    // fall to 0, the ground level.
    std::vector<int16_t> map(static_cast<std::size_t>(P.KaiCount) + 1, 0);
    for (int32_t i = 0; i <= P.KaiCount; ++i) {
        if (!P.Kai.contains(i)) continue;
        const std::string key = LevelKey(P.Kai(i).KaiName);
        for (int32_t j = 1; j <= S.KaiCount; ++j) {
            if (!S.Kai.contains(j)) continue;
            // Height and name must both match, and the height exactly, so a level that was renamed
            // or moved in height counts as removed. Where two levels match, the first wins.
            if (S.Kai(j).Takasa == P.Kai(i).Takasa && LevelKey(S.Kai(j).KaiName) == key) {
                map[i] = j;
                break;
            }
        }
    }
    const int16_t count = P.KaiCount;
    // Numbers outside the old list, 0 included, stay as they are. A reference may go through here
    // only once: in the example above a second pass would turn the new 2 into 0.
    auto remap = [&](int16_t& k) {
        if (k >= 1 && k <= count) k = map[k];
    };
    // Figures on a sheet name their level in Levellayer, while figures on the plan page name
    // theirs in Kai and are handled by type below.
    auto remapFigures = [&](auto& figures) {
        if (!figures.isSized()) return;
        for (ZukeiData& z : figures.elements()) remap(z.Levellayer);
    };

    for (int32_t i = 1; i <= P.ObjCount && P.ObjList.contains(i); ++i) {
        const document::DrawOrderItem& item = P.ObjList(i);
        const int16_t no = item.No;
        if (item.Kind == document::ObjectKind::Ritsumen) {
            // The edited sheet is skipped because its working page already uses the new numbers
            // and replaces this record when it is folded.
            if (no == sheetPage || !P.Rt.contains(no) || no > P.RtCount) continue;
            remap(P.Rt(no).Kai);
            remapFigures(P.Rt(no).Zu);
        } else if (item.Kind == document::ObjectKind::Zukei) {
            if (no < 1 || no > P.ZuCount || !P.Zu.contains(no)) continue;
            ZukeiData& z = P.Zu(no);
            auto at = [&](int32_t k) {
                if (z.Kai.contains(k)) remap(z.Kai(k));
            };
            switch (z.Syu) {
                case ZukeiData::SyuText:
                case ZukeiData::SyuText2:
                    at(1);
                    break;
                case ZukeiData::SyuLine:
                case ZukeiData::SyuDimension:
                    at(1);
                    at(2);
                    break;
                case ZukeiData::SyuBox:
                case ZukeiData::SyuCylinder:
                case ZukeiData::SyuPolygon:
                case ZukeiData::SyuBillboard:
                case ZukeiData::SyuStairs:
                    // Figures stored with two levels are widened to four by repeating the second,
                    // so {1, 3} becomes {1, 3, 3, 3}, and the offsets follow. This has to come
                    // before the remapping below, so that the copies still hold old numbers and
                    // are mapped once like the others.
                    if (z.Kai.isSized() && z.Kai.ubound() == 2) {
                        z.Kai.redimPreserve(4);
                        z.Kai(3) = z.Kai(4) = z.Kai(2);
                        if (z.Lvl.contains(2)) {
                            z.Lvl.redimPreserve(4);
                            z.Lvl(3) = z.Lvl(4) = z.Lvl(2);
                        }
                    }
                    for (int32_t k = 1; k <= 4; ++k) at(k);
                    break;
                case ZukeiData::SyuPolyline:
                    // Each point has a level of its own and may have a second one in TopKai, so
                    // both are renumbered point by point.
                    for (int32_t k = 1; k <= z.PointNum; ++k) {
                        at(k);
                        if (z.TopKai.contains(k)) remap(z.TopKai(k));
                    }
                    break;
                default:
                    break;
            }
        } else if (item.Kind == document::ObjectKind::Machine) {
            if (no < 1 || no > P.McCount || !P.Mc.contains(no)) continue;
            remap(P.Mc(no).Kai1);
            // The second level is renumbered for the tower type only; on other machines Kai2 is
            // left untouched.
            if (P.Mc(no).Syubetsu == document::MachineData::SyubetsuTower) remap(P.Mc(no).Kai2);
        } else if (item.Kind == document::ObjectKind::Ashiba) {
            if (no >= 1 && no <= P.AsCount && P.As.contains(no)) remap(P.As(no).Kai);
        } else if (item.Kind == document::ObjectKind::Karikakoi) {
            if (no >= 1 && no <= P.KkCount && P.Kk.contains(no)) remap(P.Kk(no).Kai);
        } else if (item.Kind == document::ObjectKind::Gate) {
            if (no >= 1 && no <= P.GtCount && P.Gt.contains(no)) remap(P.Gt(no).Kai);
        }
    }

    // While the mode is on, a sheet exists both as a parked record and as a working page. The
    // records were renumbered above; here the pages follow and take over the new list, except the
    // edited one, which is its source.
    for (int32_t p = 1; p <= doc.DocPageCount; ++p) {
        if (p == sheetPage || !doc.hasPage(p)) continue;
        PageData& work = doc.page(p);
        remapFigures(work.Zu);
        // The sheet's own level follows too, as it is folded back from here.
        if (RitsumenData* hidden = HiddenSheet(work)) remap(hidden->Kai);
        work.KaiCount = S.KaiCount;
        work.Kai = S.Kai;
    }
    // Copying the list last also makes the counts equal, so calling again with the same sheet
    // returns at once and nothing is renumbered twice.
    P.KaiCount = S.KaiCount;
    P.Kai = S.Kai;
}

void Set_Ritsumen(Shell& shell, const std::string& Flg, int16_t RTNo, float X1, float Y1, float X2,
                  float Y2, const std::string& sName) {
    Document& doc = shell.doc;
    plan::Workspace& ws = shell.ws;
    ElevationState& e = shell.pageView.elevation;

    if (Flg == "SET") {
        // Entering again would park the working sheets as plan pages.
        if (ws.RitsumenMode != 0 || !doc.hasPage(doc.CurPageNo)) return;
        const PageData& current = doc.curPage();
        // The sheet number is checked before anything changes, so a number out of range leaves the
        // document and the mode as they were.
        if (RTNo != 0 && (RTNo < 1 || RTNo > current.RtCount || !current.Rt.contains(RTNo))) return;
        doc.markChanged();
        // The snapshot is taken while the plan pages are still the document's pages.
        shell.UndoData_Save("Ritsumen_2");
        plan::SelectClear(ws);

        // Park the plan pages.
        e.PlanPageCount = doc.DocPageCount;
        ws.PlanCurPageNo = doc.CurPageNo;
        ws.PlanPages = doc.DocPages;
        e.PlanPageViews = doc.DocPageViews;
        e.PlanPageMacCtl = doc.DocPageMacCtl;
        e.PlanPageGroupeOff = doc.DocPageGroupeOff;
        e.PlanPrintPageSw = doc.PrintPageSw;
        // Saved before the working pages' colour is set further down; in the other order "EXIT"
        // would bring back the sheet colour as the plan's.
        e.PlanBackColor = doc.PlanBackColor;

        // Refers to the parked copy, because the reference `current` no longer holds once the
        // document's pages are erased below.
        const PageData& plan = ws.PlanPages(ws.PlanCurPageNo);
        const int16_t sheets = std::max<int16_t>(0, plan.RtCount);
        // With 3 sheets, opening sheet 2 gives 3 pages with page 2 current; adding a sheet gives 4
        // pages with page 4 current.
        const int16_t count = RTNo != 0 ? sheets : static_cast<int16_t>(sheets + 1);
        doc.DocPages.erase();
        doc.DocPageViews.erase();
        doc.DocPageMacCtl.erase();
        doc.DocPageGroupeOff.erase();
        doc.PrintPageSw.erase();
        doc.DocPageCount = 0;
        doc.resizePages(count);
        for (int32_t j = 1; j <= count; ++j) {
            doc.DocPageViews(j) = document::PageViewData{};
            doc.DocPageMacCtl(j) = document::MacControlData{};
            doc.DocPageGroupeOff(j) = document::IntListData{};
            // A number within the count but without a record gets a new page too, so the page
            // numbers keep matching the sheet numbers.
            if (j <= sheets && plan.Rt.contains(j)) {
                const RitsumenData& rt = plan.Rt(j);
                doc.DocPages(j) = BuildWorkingPage(rt, plan);
                // A sheet's groups belong to the page view and not to the page, so they are copied
                // separately.
                doc.DocPageViews(j).GroupCount = rt.GroupCount;
                doc.DocPageViews(j).Group = rt.Group;
            } else {
                doc.DocPages(j) =
                    BuildNewWorkingPage(plan, sName, X1, Y1, X2, Y2, j,
                                        ws.input.InpSettei.RitsumenKai,
                                        ws.input.InpSettei.RitsumenLvl);
            }
        }
        doc.CurPageNo = RTNo != 0 ? RTNo : count;
        // This is the state FoldBack compares with to find edited sheets, so it has to be taken
        // before any editing starts.
        e.BuiltPages = doc.DocPages;
        if (RTNo == 0) e.BuiltPages(count) = PageData{};  // a new sheet is always written

        ws.RitsumenMode = -1;
        ws.GazouLoadSw = 0;
        shell.undo.Clear(true);
        if (shell.run) {
            // The folder is set only when the run exists and could create one; "EXIT" removes it
            // with its contents.
            if (auto folder = shell.run->createNumberedFolder("Ritsumen"))
                shell.undo.setRitsumenFolder(*folder);
        }
        doc.PlanBackColor = kElevationBackColor;
        bool inputTool = false;
        for (const char* t : {"SetMode_Mark", "SetMode_Line", "SetMode_Box", "SetMode_Circle",
                              "SetMode_Polygon", "SetMode_Lines"})
            inputTool = inputTool || shell.tools.tool(t).checked();
        // The mode starts with a drawing tool: if none of those listed is checked, the box tool is
        // chosen.
        if (!inputTool) shell.runCommand("SetMode_Box");
        return;
    }

    if (Flg != "SAVE" && Flg != "EXIT") return;
    if (ws.RitsumenMode == 0) return;
    if (Flg == "EXIT") {
        shell.undo.Clear(true);
        std::error_code ec;
        // The error code overload is used so that a folder that cannot be removed does not stop
        // the exit; the error is ignored.
        if (!shell.undo.ritsumenFolder().empty())
            std::filesystem::remove_all(shell.undo.ritsumenFolder(), ec);
        shell.undo.setRitsumenFolder({});
        plan::SelectClear(ws);
    }
    // Kept before the plan's page number is restored, because the working page number is also the
    // number of the sheet to select on the plan.
    const int16_t edited = doc.CurPageNo;
    FoldBack(shell);
    if (Flg == "SAVE") return;

    doc.DocPages = e.PlanPagesSave;
    doc.DocPageViews = e.PlanPageViews;
    doc.DocPageMacCtl = e.PlanPageMacCtl;
    doc.DocPageGroupeOff = e.PlanPageGroupeOff;
    doc.PrintPageSw = e.PlanPrintPageSw;
    doc.DocPageCount = e.PlanPageCount;
    doc.CurPageNo = ws.PlanCurPageNo;
    for (int32_t p = 1; p <= doc.DocPageCount; ++p) {
        PageData& page = doc.page(p);
        // Every plan page leaves the mode with a ground level in slot 0. It is not counted, since
        // KaiCount covers only the levels above it.
        if (!page.Kai.contains(0)) {
            page.Kai.redimPreserve(0, 0);
            page.Kai(0).ShowFlg = -1;
            page.Kai(0).KaiName = "G.L.";
            page.KaiCount = 0;
        }
    }
    doc.PlanBackColor = e.PlanBackColor;
    ws.RitsumenMode = 0;
    ws.GazouLoadSw = 0;
    ws.PlanPages.erase();
    // Clears the parked data through the reference, so it must stay after the last read of e.
    e = ElevationState{};
    // The edited sheet is selected on the plan.
    if (doc.hasPage(doc.CurPageNo)) {
        int16_t objNo = 0, dataNo = edited;
        plan::ObjSelectSet(ws, document::ObjectKind::Ritsumen, objNo, "", dataNo);
    }
    shell.requestRepaint();
}

std::optional<PlanPagesSave> SaveElevationPages(Shell& shell) {
    // No value means the mode is off and the document itself holds the plan pages.
    if (shell.ws.RitsumenMode == 0) return std::nullopt;
    FoldBack(shell);
    const ElevationState& e = shell.pageView.elevation;
    PlanPagesSave save;
    save.PlanPagesSave = e.PlanPagesSave;
    save.PlanPageViews = e.PlanPageViews;
    save.PlanPageMacCtl = e.PlanPageMacCtl;
    save.PlanPageCount = e.PlanPageCount;
    save.PlanCurPageNo = shell.ws.PlanCurPageNo;
    save.PlanBackColor = e.PlanBackColor;
    return save;
}

void LeaveElevationSheet(Shell& shell) {
    Document& doc = shell.doc;
    if (shell.ws.RitsumenMode == 0 || !doc.hasPage(doc.CurPageNo)) return;
    if (!shell.ws.PlanPages.contains(shell.ws.PlanCurPageNo)) return;
    // The current page is the source of the levels, so this must run before CurPageNo moves to the
    // other sheet.
    KaiResetRitsumen(doc, shell.ws.PlanPages(shell.ws.PlanCurPageNo), doc.curPage(), doc.CurPageNo);
}

void RitsumenzuShow(Shell& shell) {
    Document& doc = shell.doc;
    if (!doc.hasPage(doc.CurPageNo) || shell.ws.RitsumenMode != 0) return;
    const PageData& page = doc.curPage();
    int16_t sheet = 0;
    const auto& sel = shell.ws.SelectObjects;
    // The selection holds a position in the draw order, and the entry there holds the sheet
    // number: if entry 7 has No 2, sheet 2 is opened.
    if (sel.size() == 1 && sel[0].Kind == document::ObjectKind::Ritsumen &&
        page.ObjList.contains(sel[0].ObjNo)) {
        sheet = page.ObjList(sel[0].ObjNo).No;
    } else {
        if (page.RtCount < 1) return;
        for (int32_t i = 1; i <= page.ObjCount && page.ObjList.contains(i); ++i)
            if (page.ObjList(i).Kind == document::ObjectKind::Ritsumen) {
                sheet = page.ObjList(i).No;
                break;
            }
    }
    // Number 0 must not get through, because Set_Ritsumen would take it as a request to add a new
    // sheet.
    if (sheet < 1 || sheet > page.RtCount) return;
    // This replaces the document's pages, so `page` must not be used after the call.
    Set_Ritsumen(shell, "SET", sheet);
    shell.ws.ZoomRefresh = -1;
    plan::View_100(shell.ws);
    shell.requestRepaint();
    if (shell.host) shell.host->focusPlan();
}

}  // namespace plenova::shell
