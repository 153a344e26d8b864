/*
 * Decides whether a paint event needs a full redraw of the plan and carries it out. Form_Paint
 * leaves the 3D view to the host and holds back while a repaint runs; otherwise Plan_Repaint picks
 * the scale window, sets it on the canvas and paints from the background upwards. The workspace
 * carries state between repaints: the last page and view modes, one saved window for the plan and
 * one for the elevation. Order matters: sizes in plan units need the window first, and
 * Plan_Repaint records the modes at its end because ChooseWindow compares against them.
 */
#include "plan/repaint.h"

#include <cmath>

#include "document/levels.h"
#include "draw/draw_primitives.h"
#include "plan/construction_painters.h"
#include "plan/elevation_painter.h"
#include "plan/figure_painter.h"
#include "plan/hidden_objects.h"
#include "plan/machine_painters.h"
#include "plan/page_objects.h"
#include "plan/painter_geometry.h"
#include "plan/painter_helpers.h"
#include "plan/scale_window.h"
#include "plan/selection_overlay.h"

namespace plenova::plan {

using platform::Canvas;
using DS = platform::DrawStyle;
using FS = platform::FillStyle;

namespace {

constexpr const char* kPlanFontName = "ＭＳ Ｐゴシック";
constexpr platform::Color kGroupFramePen = 0xE0E0EE;
constexpr platform::Color kGroupFrameColor = 0x80FF80;

// Text figures change the canvas font, so this runs before the draw order, after each visible text
// figure and once more at the end of the repaint.
void ResetFont(Canvas& plan) {
    plan.setFontName(kPlanFontName);
    plan.setFontSize(10);
    plan.setFontItalic(false);
    plan.setFontBold(false);
}

// Puts line style, fill style and width back between two entries, so that one object's dashes or
// fill do not carry over to the next. It passes no colours; the painting branches hand over their
// own.
void AfterEntry(Canvas& plan) {
    draw::Set_DrawAttr(plan, DS::Solid, std::nullopt, FS::Transparent, std::nullopt, 1);
}

// Restores the repaint flags and the surface however the repaint ends.
struct RepaintGuard {
    // The destructor also runs when a painter throws. Without it PaintBusy would stay set and
    // Form_Paint would refuse later repaints, with the plan left disabled.
    Workspace& ws;
    PlanHost& host;
    ~RepaintGuard() {
        ws.LoadSw = 0;
        ws.PaintBusy = 0;
        host.SetPlanEnabled(true);
        host.SetMousePointer(kPlanPointerDefault);
    }
};

// Step 10: the scale window of this repaint.
void ChooseWindow(Workspace& ws) {
    // Three cases are tried in order: back to the plan from the 3D view or the elevation on the
    // same page, from the 3D view to the elevation, and a change of page. If none applies, the
    // window stays unless ZoomRefresh asks for 100 %.
    Document& doc = ws.document();
    const int last = ws.LastPaintPageNo;
    const bool elevation = ws.RitsumenMode == -1;
    auto restore = [&](const float(&w)[4], const int(&at)[4]) {
        ws.ScaleX1 = w[0];
        ws.ScaleY1 = w[1];
        ws.ScaleX2 = w[2];
        ws.ScaleY2 = w[3];
        ws.ZoomRefresh = 0;
        // Taken on a plan of another place or size: onto the plan as it stands now, at the same
        // scale and with the page where it was on the screen.
        if (at[2] > 0 && at[3] > 0 && ws.PlanPixelWidth > 0 && ws.PlanPixelHeight > 0 &&
            (at[0] != ws.PlanPixelX || at[1] != ws.PlanPixelY || at[2] != ws.PlanPixelWidth ||
             at[3] != ws.PlanPixelHeight))
            KeepScaleOnResize(ws, at[2], at[3], ws.PlanPixelWidth, ws.PlanPixelHeight,
                              ws.PlanPixelX - at[0], ws.PlanPixelY - at[1]);
    };
    if (last == doc.CurPageNo && ws.RitsumenMode == 0 &&
        (ws.LastViewMode == ViewMode3D || ws.LastRitsumenMode == -1)) {
        // restore also clears ZoomRefresh, so a pending request for the 100 % view does not
        // override the saved window.
        restore(ws.PlanScaleSave, ws.PlanScaleSaveAt);
        // With the plan's window its zoom comes back too (the elevation mode showed its sheet
        // at its own zoom): the caption names the zoom the plan is shown at.
        ws.ZoomPer = ws.PlanZoomSave;
    } else if (ws.LastViewMode == ViewMode3D && elevation) {
        restore(ws.RitsumenScaleSave, ws.RitsumenScaleSaveAt);
    } else if (last != 0 && last != doc.CurPageNo) {
        // Another page keeps the present window only if both pages have an extent, Pic(0), of
        // exactly the same width and height. A missing extent counts as different and leads to the
        // 100 % view.
        const PageData& cur = doc.curPage();
        bool same = false;
        if (doc.hasPage(last) && cur.Pic.contains(0) && doc.page(last).Pic.contains(0)) {
            const auto& a = cur.Pic(0);
            const auto& b = doc.page(last).Pic(0);
            same = a.W == b.W && a.H == b.H;
        }
        if (!same) ws.ZoomRefresh = -1;
    }
    if (ws.ZoomRefresh != 0) {
        ws.ZoomRefresh = 0;
        View_100(ws);
    }
    // Written after the comparisons above, which need the page of the previous repaint. The value
    // 0 means that there is no previous page to compare with.
    ws.LastPaintPageNo = doc.CurPageNo;
}

// Step 20: the objects of the draw order.
void PaintDrawOrder(Workspace& ws, Canvas& plan) {
    Document& doc = ws.document();
    const PageData& page = doc.curPage();
    const bool elevation = ws.RitsumenMode == -1;
    const uint8_t inpmode = ws.input.SetMode == "Mark" ? 0 : 1;
    const MachinePaintView machineView = MachinePaintView::From(ws);

    // Draw order is 1-based and later entries paint over earlier ones. The loop ends at the first
    // missing index even if ObjCount is larger.
    for (int i = 1; i <= page.ObjCount && page.ObjList.contains(i); ++i) {
        const auto& item = page.ObjList(i);
        const int no = item.No;
        if (item.Kind == document::KindRitsumen) {
            // In elevation mode Plan_Repaint has already drawn sheet 1 as the base of the picture,
            // so the markers are left out here.
            if (elevation) continue;
            const auto* sheet = ListItem(page.Rt, page.RtCount, no);
            if (!sheet || sheet->ObjCount <= 0) continue;
            // A marker is skipped only when both tests fail: its own draw-order entry is not
            // visible and neither is its sheet. SelectDropOnHiddenLevels uses the same pair of
            // tests.
            if (document::Check_ObjVisibleAt(page, i, ws.RitsumenMode) == 0 &&
                document::Check_RitsumenVisible(page, *sheet) == 0) {
                continue;
            }
            if (sheet->SelFlg != 0) {
                DrawSelectDtSelColor(ws, plan, item.Kind, no, i, inpmode);
            } else {
                Draw_Ritsumen(ws, plan, *sheet, kElevationLineColor, 0, false);
            }
            AfterEntry(plan);
            continue;
        }
        if (document::Check_ObjVisibleAt(page, i, ws.RitsumenMode) == 0) continue;
        // The visitor returns nothing, so drawn cannot tell a painted record from one left out for
        // ShowFlg 0. Resetting the attributes after either does no harm.
        bool drawn = VisitObject(page, item.Kind, no, [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            if (r.ShowFlg == 0) return;
            if constexpr (std::is_same_v<R, document::ZukeiData>) {
                const bool text =
                    r.Syu == document::ZukeiData::SyuText || r.Syu == document::ZukeiData::SyuText2;
                // The lists take the record number, not the draw-order index i. They are filled
                // before the selection test, so selected pens and texts are listed too, while
                // hidden ones are not.
                if (r.Syu == document::ZukeiData::SyuPen)
                    ws.PenList.push_back(static_cast<int16_t>(no));
                if (text) ws.TextList.push_back(static_cast<int16_t>(no));
                if (r.SelFlg != 0) {
                    DrawSelectDtSelColor(ws, plan, item.Kind, no, i, inpmode);
                } else {
                    Draw_Zukei(ws, plan, r);
                }
                if (text) ResetFont(plan);
                return;
            }
            if (r.SelFlg != 0) {
                DrawSelectDtSelColor(ws, plan, item.Kind, no, i, inpmode);
                return;
            }
            // The painters require an extent to write to, but this loop has no use for it. Group
            // frames take their boxes from ws.GroupExtent instead.
            PlanExtent unused;
            if constexpr (std::is_same_v<R, document::KarikakoiData>) {
                draw::Set_DrawAttr(plan, std::nullopt, r.LineCr, std::nullopt, std::nullopt, 1);
                Draw_Karikakoi(ws, plan, r, false, unused);
            } else if constexpr (std::is_same_v<R, document::GateData>) {
                draw::Set_DrawAttr(plan, DS::Solid, r.LineCr, FS::Solid, plan.backColor(), 1);
                Draw_Gate(ws, plan, r, false, unused);
            } else if constexpr (std::is_same_v<R, document::AshibaData>) {
                draw::Set_DrawAttr(plan, std::nullopt, r.LineCr, std::nullopt, std::nullopt, 1);
                Draw_Ashiba(ws, plan, r, false, false);
            } else if constexpr (std::is_same_v<R, document::MachineData>) {
                draw::Set_DrawAttr(plan, std::nullopt, r.LineCr, r.PaintStyle, r.PaintCr, 1);
                Draw_MachineByKind(plan, r, doc.Catalogue, machineView, 0, 0, unused);
            }
        });
        if (drawn) AfterEntry(plan);
    }
}

// Step 21: a light-green dotted frame around the selected members of each active group.
void PaintGroupFrames(Workspace& ws, Canvas& plan) {
    // Plan_Repaint erases GroupExtent on a page without groups, so an unsized array means there is
    // nothing to frame.
    const int count = ws.GroupExtent.isSized() ? ws.GroupExtent.ubound() : 0;
    if (count < 1) return;
    // The four arrays get the same 1..count range as GroupExtent, so index g names the same group
    // in all of them.
    for (auto* a : {&ws.GroupMinX, &ws.GroupMaxX, &ws.GroupMinY, &ws.GroupMaxY}) a->redim(1, count);
    draw::Set_DrawAttr(plan, DS::Dot, kGroupFramePen, FS::Transparent, std::nullopt, 1);
    for (int g = 1; g <= count; ++g) {
        const PlanExtent& e = ws.GroupExtent(g);
        // A group with an unset extent gets no frame, and no values are copied for it.
        if (!e.isSet()) continue;
        ws.GroupMinX(g) = e.MinX;
        ws.GroupMaxX(g) = e.MaxX;
        ws.GroupMinY(g) = e.MinY;
        ws.GroupMaxY(g) = e.MaxY;
        plan.drawRect(e.MinX, e.MinY, e.MaxX, e.MaxY, kGroupFrameColor, false);
    }
    draw::Set_DrawAttr(plan, DS::Solid, std::nullopt, FS::Transparent, std::nullopt, 1);
}

}  // namespace

std::string Get_ScaleCaption(const Workspace& ws) {
    // The window is in millimetres, hence the division by 1000: ScaleX1 = -5000 and ScaleX2 =
    // 45000 give "50.0m". The subtraction is done in double to avoid a further float rounding.
    return "画面: (" + Format_OneDecimal(ws.ZoomPer) + "%) " +
           Format_OneDecimal(std::fabs(double(ws.ScaleX2) - ws.ScaleX1) / 1000) + "m x " +
           Format_OneDecimal(std::fabs(double(ws.ScaleY2) - ws.ScaleY1) / 1000) + "m";
}

void Plan_Paint(Workspace& ws, PlanHost& host) {
    if (ws.SlideShowSw == 0 && ws.ViewMode == ViewMode3D) host.Show3DFrame();
}

void Form_Paint(Workspace& ws, Canvas& plan, PlanHost& host) {
    if (ws.SlideShowSw != 0) return;
    // Only a non-zero mode is recorded here. If 0 were stored too, ChooseWindow could no longer
    // see that the previous picture was an elevation and would not restore the plan's window.
    if (ws.RitsumenMode != 0) ws.LastRitsumenMode = ws.RitsumenMode;
    if (ws.ViewMode == ViewMode3D) {
        // The next plan repaint reads both marks left here: LastViewMode makes ChooseWindow
        // restore a saved window, and View3DShownSw brings back the plan's zoom.
        ws.LastViewMode = ViewMode3D;
        if (host.PlanEnabled()) host.Render3D();
        ws.View3DShownSw = 1;
        host.SetMousePointer(kPlanPointerDefault);
        return;
    }
    // A paint event that arrives during a repaint leaves RefreshFlg alone, so a request made
    // meanwhile is still there for a later event.
    if (ws.PaintBusy != 0) {
        host.SetMousePointer(kPlanPointerDefault);
        return;
    }
    host.SetMousePointer(kPlanPointerHourglass);
    if (ws.document().DocPageCount > 0 && ws.RefreshFlg == -1 && ws.LoadSw == 0) {
        Plan_Repaint(ws, plan, host);
    }
    host.FocusPlan();
    host.SetMousePointer(kPlanPointerDefault);
}

void Plan_Repaint(Workspace& ws, Canvas& plan, PlanHost& host) {
    Document& doc = ws.document();
    // Cleared before any work, so that a request raised during the repaint survives it. The
    // request is also used up when the current page does not exist.
    ws.RefreshFlg = 0;
    if (!doc.hasPage(doc.CurPageNo)) return;
    ws.PaintBusy = -1;
    ws.LoadSw = -1;
    // Created after the page test, so the early return above touches neither the flags nor the
    // surface.
    RepaintGuard guard{ws, host};

    host.Tabset();
    host.SetShowHaikeiChecked(doc.ShowBackImage != 0);
    host.SetPlanEnabled(false);
    plan.clear();
    draw::Set_DrawAttr(plan, DS::Solid, std::nullopt, FS::Transparent);

    // Must run before the window is tested and saved, since it may replace all four edges.
    // View_100 may also create the page's extent, which is read further down.
    ChooseWindow(ws);
    const PageData& page = doc.curPage();
    // With an empty or reversed window nothing is painted and the saved windows keep their values,
    // but the tools are still brought up to date below.
    const bool windowValid = ws.ScaleX2 - ws.ScaleX1 > 0 && ws.ScaleY2 - ws.ScaleY1 > 0;
    if (windowValid) {
        float(&save)[4] = ws.RitsumenMode != -1 ? ws.PlanScaleSave : ws.RitsumenScaleSave;
        save[0] = ws.ScaleX1;
        save[1] = ws.ScaleY1;
        save[2] = ws.ScaleX2;
        save[3] = ws.ScaleY2;
        // The surface's place and size in pixels are saved with the window, so that ChooseWindow
        // can adapt it if the surface has moved or changed size by the time it is restored.
        int(&at)[4] = ws.RitsumenMode != -1 ? ws.PlanScaleSaveAt : ws.RitsumenScaleSaveAt;
        at[0] = ws.PlanPixelX;
        at[1] = ws.PlanPixelY;
        at[2] = ws.PlanPixelWidth;
        at[3] = ws.PlanPixelHeight;
        // Y grows upwards in the plan, so the top edge passed to the canvas is ScaleY2 and the
        // bottom edge ScaleY1.
        plan.setScale(ws.ScaleX1, ws.ScaleY2, ws.ScaleX2, ws.ScaleY1);

        // These conversions depend on the scale just set. This SnapDist replaces the estimate that
        // View_100 made.
        ws.SnapDist = static_cast<float>(PixelsToPlan(plan, SnapDistPoint));
        // A grip size below 1 is taken as 3 pixels without changing the document: 0 gives a grip
        // of 3 and a half grip of 1.5, while 5 gives 5 and 2.5.
        const float grip = doc.SelPointSize < 1 ? 3.0f : doc.SelPointSize;
        ws.SelPointUnit = static_cast<float>(PixelsToPlan(plan, grip));
        ws.SelPointHalf = static_cast<float>(PixelsToPlan(plan, grip / 2));

        plan.setBackColor(doc.PlanBackColor);
        plan.clear();
        ws.PointUnit = static_cast<float>(PointsToPlan(plan, 1));

        if (doc.ShowBackImage != 0) Draw_BackgroundPicture(ws, host, plan, doc.CurPageNo);

        ResetFont(plan);
        // Emptied before PaintDrawOrder appends to them; otherwise each repaint would add the same
        // numbers again.
        ws.PenList.clear();
        ws.TextList.clear();
        const int groups = doc.DocPageViews.contains(doc.CurPageNo)
                               ? doc.DocPageViews(doc.CurPageNo).GroupCount
                               : 0;
        if (groups > 0) {
            ws.GroupExtent.redim(1, groups);
        } else {
            ws.GroupExtent.erase();
        }

        if (doc.ShowBackImage != 0 && page.Pic.contains(0)) {
            const auto& extent = page.Pic(0);
            plan.setDrawWidth(1);
            plan.setDrawStyle(DS::DashDotDot);
            plan.setForeColor(plan.backColor());
            // NotCopyPen draws the inverse of the pen colour, so the background colour as pen
            // gives a contrasting frame, for example black on white. The mode must go back to
            // CopyPen, or the objects would come out inverted.
            plan.setDrawMode(platform::DrawMode::NotCopyPen);
            plan.drawRect(extent.X, extent.Y, double(extent.X) + extent.W,
                          double(extent.Y) + extent.H, plan.foreColor(), false);
            plan.setDrawStyle(DS::Solid);
            plan.setDrawMode(platform::DrawMode::CopyPen);
        }

        const bool planView = ws.ViewMode != ViewMode3D && ws.RitsumenMode == 0;
        if (ws.View3DShownSw == 1 && planView) ws.ZoomPer = ws.PlanZoomSave;
        // Other views leave PlanZoomSave alone, so it keeps the zoom of the last plan repaint
        // while an elevation or the 3D view is shown.
        if (planView) {
            ws.View3DShownSw = 0;
            ws.PlanZoomSave = ws.ZoomPer;
        }

        if (ws.RitsumenMode == -1) {
            if (const auto* sheet = ListItem(page.Rt, page.RtCount, 1)) {
                Draw_RitsumenGL(ws, plan, *sheet);
                Draw_Ritsumen(ws, plan, *sheet, kElevationLineColor, 0, false);
            }
        }

        PaintDrawOrder(ws, plan);
        PaintGroupFrames(ws, plan);
        // A base point of exactly (0, 0) counts as none, so no mark is drawn for it.
        if (!ws.input.EditMode2.empty() && (ws.input.NowX != 0 || ws.input.NowY != 0)) {
            Draw_BasePointMark(ws, plan, ws.input.NowX, ws.input.NowY);
        }
        // Built only now because ZoomPer may still have changed above.
        ws.ScaleCaption = Get_ScaleCaption(ws);
        host.SetScaleCaption(ws.ScaleCaption);
        if (ws.UnvisibleShowMode != 0) Draw_HiddenObjGray(ws, plan);
    }
    ResetFont(plan);

    // A non-zero LoadSw keeps Form_Paint from starting a repaint while the host updates its tools.
    ws.LoadSw = -1;
    host.Set_ActbarTools();
    ws.LoadSw = 0;
    host.SetPlanEnabled(true);
    host.SetMousePointer(kPlanPointerDefault);
    ws.LastViewMode = ws.ViewMode;
    ws.LastRitsumenMode = ws.RitsumenMode;
}

}  // namespace plenova::plan
