/*
 * Picks, prepares and shows the pop-up bands of the plan: the cancel menu of a running input, and
 * the menu of the object under a press. For an object menu the press first redoes the selection;
 * the selection's summary then names the band, and the record of a single object decides which
 * entries are checked, enabled, visible or renamed. The tool model and ws.PickUp_Line keep what is
 * written to them after the menu has closed, so some entries are put back afterwards and others
 * are set anew before each showing. The tools must be refreshed before the entries of a band are
 * set, since the refresh writes tool states too.
 */
#include "plan/input/popup_menus.h"

#include <cmath>

#include "geometry/plane_geometry.h"
#include "plan/click_select.h"
#include "plan/input/plan_input.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"
#include "plan/pickup_line.h"
#include "plan/selection.h"

namespace plenova::plan::input {

namespace {

bool OneOf(std::string_view v, std::initializer_list<std::string_view> list) {
    for (auto s : list)
        if (s == v) return true;
    return false;
}

// "PenWidth1".."5" checked for the width among the presets, else "PenWidth99" made the custom
// width: its description, which the tool applies, and its caption, on every copy of the tool.
void PenWidthCheck(PlanInput& in, platform::ToolModel& tools, float width) {
    platform::BandRef band = tools.band("bandPenWidthTable");
    // Width and presets are compared as whole numbers: 2.6 becomes 3 and checks a preset that also
    // rounds to 3.
    const long w = std::lround(width);
    bool any = false;
    // The list counts from 0 and the tool names from 1, so kLineWidthList[0] belongs to
    // "PenWidth1".
    for (int i = 0; i < 5; ++i) {
        const bool on = std::lround(kLineWidthList[i]) == w;
        band.tool("PenWidth" + std::to_string(i + 1)).setChecked(on);
        any = any || on;
    }
    // The port call checks "PenWidth99" itself, so only the preset case has to uncheck it. It gets
    // the width unrounded.
    if (!any)
        in.ports.Set_PenWidth99Caption(width);
    else
        tools.tool("PenWidth99").setChecked(false);
}

// The polyline vertex (n) or segment (-n) at the point within the tolerance; 0 none.
int32_t PolylinePoint(const ZukeiData& z, float x, float y, float tol) {
    // Never searches past the stored coordinates: PointNum 5 with an upper bound of 3 searches 3
    // points, and an unsized array gives 0, which skips both loops.
    const int n = std::min<int>(z.PointNum, z.X.isSized() ? z.X.ubound() : 0);
    // Vertices come before segments because a point on a vertex also lies on the segments that
    // meet there. The tolerance applies to each axis separately: with 2, a vertex at (100, 50)
    // still takes (102, 52).
    for (int i = 1; i <= n; ++i)
        if (z.X.contains(i) && z.Y.contains(i) && std::fabs(z.X(i) - x) <= tol &&
            std::fabs(z.Y(i) - y) <= tol)
            return i;
    // Segment i runs from vertex i to vertex i + 1, so -2 means the stretch between vertices 2 and
    // 3. No segment joins the last vertex to the first.
    for (int i = 1; i < n; ++i)
        if (z.X.contains(i + 1) && z.Y.contains(i + 1) &&
            geometry::Check_PointOnSegment(z.X(i), z.Y(i), z.X(i + 1), z.Y(i + 1), x, y, tol) != 0)
            return -i;
    return 0;
}

// Sets the entries that depend on the figure's own record, by its Syu. Several kinds also refill
// ws.PickUp_Line on the way. A kind without a case leaves the tools as the caller's earlier steps
// set them.
void PrepareFigure(PlanInput& in, platform::ToolModel& tools, const ZukeiData& z, int32_t no,
                   bool elevation) {
    Workspace& ws = in.ws;
    const bool shown = z.ShowFlg != 0;
    // Copies of the press point for the pick-up call, so NowX and NowY keep the pressed position.
    float px = ws.input.NowX, py = ws.input.NowY;
    // The result stays in ws.PickUp_Line after this function returns; the returned flag only says
    // whether Sw is non-zero, which decides if "GetAngle" is enabled.
    auto pickUp = [&](int32_t figure) {
        Set_ClickObject_SnapAll(ws, in.view(), document::KindZukei, figure, px, py, ws.PickUp_Line);
        return ws.PickUp_Line.Sw != 0;
    };
    const std::string levelCaption = elevation ? "3D 水平位置設定(&L)" : "3D レベル設定(&L)";
    switch (z.Syu) {
        case ZukeiData::SyuPen:
            PenWidthCheck(in, tools, z.LineWidth);
            tools.band("popupPen").tool("HideObject").setVisible(shown);
            break;
        case ZukeiData::SyuLine:
        case ZukeiData::SyuDimension: {
            const bool found = pickUp(no);
            PenWidthCheck(in, tools, z.LineWidth);
            for (int i = 0; i <= 3; ++i)
                tools.band("bandArrowStyleTable")
                    .tool("ShowArrow" + std::to_string(i))
                    .setChecked(z.YaSyu == i);
            // With YaSyu 0 the size checks are left as they were.
            if (z.YaSyu > 0)
                for (int i = 0; i < 3; ++i)
                    tools.band("bandArrowSizeTable")
                        .tool("ArrowSize" + std::to_string(i + 1))
                        .setChecked(std::lround(kYaSizeList[i]) == std::lround(z.YaSize));
            platform::BandRef b = tools.band("popupLine");
            b.tool("GetAngle").setEnabled(found);
            b.tool("HideObject").setVisible(shown);
            b.tool("SetLevel").setCaption(levelCaption);
            break;
        }
        case ZukeiData::SyuText:
            for (int i = 0; i <= 2; ++i)
                tools.band("bandWakuTable")
                    .tool("TextWaku" + std::to_string(i))
                    .setChecked(z.TextWaku == i);
            tools.band("popupText").tool("HideObject").setVisible(shown);
            tools.band("popupText").tool("SetLevel").setCaption(levelCaption);
            break;
        case ZukeiData::SyuBox:
        case ZukeiData::SyuCylinder:
        case ZukeiData::SyuPolygon: {
            // Runs for the cylinder too, which has no use for the flag here, because the call also
            // fills ws.PickUp_Line.
            const bool found = pickUp(no);
            PenWidthCheck(in, tools, z.LineWidth);
            const char* band = z.Syu == ZukeiData::SyuBox        ? "popupBox"
                               : z.Syu == ZukeiData::SyuCylinder ? "popupCircle"
                                                                 : "popupPolygon";
            platform::BandRef b = tools.band(band);
            if (z.Syu != ZukeiData::SyuCylinder) b.tool("GetAngle").setEnabled(found);
            b.tool("HideObject").setVisible(shown);
            const bool one = ws.SelectObjects.size() == 1;
            // Needs a single selected object, and a box must not have the ShapeHBeam form;
            // cylinders and polygons have no such exception.
            b.tool("SetKoubai")
                .setEnabled(one &&
                            (z.Syu != ZukeiData::SyuBox || z.Keijo3D != ZukeiData::ShapeHBeam));
            // A slope when every selected object has one.
            bool sloped = true;
            // The one caller comes here with exactly one object selected, so the loop sees one
            // entry. With an empty selection the flag would stay true.
            for (const SelectEntry& s : ws.SelectObjects) {
                bool has = false;
                VisitObjectAt(ws.document().curPage(), s.ObjNo, [&](const auto& r) {
                    // The visitor is compiled for each record type, so Koubai may be read only
                    // where the type is ZukeiData. Any other record counts as having no slope and
                    // makes the whole result false.
                    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, ZukeiData>)
                        has = r.Koubai != 0;
                });
                sloped = sloped && has;
            }
            // Both branches write both captions, because the band still carries the wording of the
            // view it was last shown in.
            if (elevation) {
                b.tool("SetLevel").setCaption(sloped ? "3D 傾き設定(&L)" : "3D 奥行き設定(&L)");
                b.tool("SetKoubai").setCaption("傾き入力(&K)");
            } else {
                b.tool("SetLevel")
                    .setCaption(sloped ? "3D 勾配レベル設定(&L)" : "3D レベル設定(&L)");
                b.tool("SetKoubai").setCaption("勾配設定(&K)");
            }
            break;
        }
        case ZukeiData::SyuPolyline: {
            PenWidthCheck(in, tools, z.LineWidth);
            platform::BandRef b = tools.band("popupLines");
            // This case makes no pick-up call of its own and reads ws.PickUp_Line as it stands.
            b.tool("GetAngle").setEnabled(ws.PickUp_Line.Sw != 0);
            b.tool("HideObject").setVisible(shown);
            break;
        }
        case ZukeiData::SyuBillboard:
            // Only ever disables the tool; the caller enables it beforehand, so the setting does
            // not carry over to the next billboard.
            if (z.TextureStyle == 1) tools.band("popupBillboard").tool("KaitenI").setEnabled(false);
            break;
        default:
            break;
    }
}

// Words the level commands for the view: depth or horizontal position in an elevation, level
// otherwise. Each caption is written for either view, so a change of view replaces the old
// wording.
void LevelCaptions(platform::ToolModel& tools, bool elevation) {
    platform::BandRef levels = tools.band("PopupLevels");
    auto set = [&](const char* tool, const char* e, const char* p) {
        levels.tool(tool).setCaption(elevation ? e : p);
    };
    platform::BandRef objects = tools.band("popupObjects");
    if (objects.tool("SetLevels").visible())
        objects.tool("SetLevels").setCaption(elevation ? "3D 奥行き設定(&L)" : "3D レベル設定(&L)");
    set("SetLevel_Box", "四角形・円・多角形の奥行き設定(&B)...",
        "四角形・円・多角形のレベル設定(&B)...");
    set("SetLevel_Line", "直線の水平位置設定(&L)...", "直線のレベル設定(&L)...");
    set("SetLevel_Lines", "折れ線の水平位置設定(&P)...", "折れ線のレベル設定(&P)...");
    set("SetLevel_Text", "テキストの水平位置設定(&T)...", "テキストのレベル設定(&T)...");
    set("Level+-", " 3D奥行きの増減設定(&S)...", " 3Dレベルの増減設定(&S)...");
    levels.setCaption(elevation ? "各種3D奥行き設定" : "各種3Dレベル設定");
}

}  // namespace

// Shows the cancel menu of the running input. Without a tool model the band is still shown, with
// its entries untouched.
void ShowInputPopup(PlanInput& in) {
    const InputState& s = in.ws.input;
    in.ports.refreshTools();
    platform::ToolModel* tools = in.ports.tools();
    if (tools) {
        platform::BandRef band = tools->band("PopupLineInp");
        // Hidden during a drag and when ClickNum is exactly 1; with 0 or 2 clicks and no drag it
        // shows.
        band.tool("LineInp_Back").setVisible(s.DragSw == 0 && s.ClickNum != 1);
        // A pitch copy is judged by its first clause alone: SetMode "Line" with EditMode2
        // "PitchCopy" offers no rounding once a line is picked up, although "Line" is in the list.
        const bool rounding =
            (s.EditMode2 == "PitchCopy" && s.EditObjSyu == document::ObjectKind::Zukei &&
             s.EditObjNo >= 1 && in.ws.PickUp_Line.Sw == 0) ||
            (s.EditMode2 != "PitchCopy" &&
             (OneOf(s.SetMode, {"Line", "Lines", "Polygon", "Ashiba", "Karikakoi", "Gate",
                                "Ritsumen", "Scale", "HaikeiSet", "Gage"}) ||
              s.EditMode2 == "SetKoubai"));
        for (const char* t : {"Angle1", "Rect", "Free"}) band.tool(t).setVisible(rounding);
    }
    in.ports.showPopup("PopupLineInp");
    // showPopup returns only when the menu has closed, so the four entries can be made visible
    // again here without changing what was offered.
    if (tools) {
        platform::BandRef band = tools->band("PopupLineInp");
        for (const char* t : {"LineInp_Back", "Angle1", "Rect", "Free"})
            band.tool(t).setVisible(true);
    }
}

// Names the band for the current selection. The first matching test wins, and ShowObjectPopup
// compares the returned name to choose its preparation, so a renamed band must be changed there as
// well.
std::string ObjectPopupBand(PlanInput& in) {
    Workspace& ws = in.ws;
    const SelectSummary sum = SelectObjExists(ws);
    if (ws.SelectObjects.empty()) return "popupEdit";
    if (ws.SelectObjects.size() == 1) {
        // Comes before the kinds: a hidden object gets this band whatever it is.
        if (sum.Hideflg != 0) return "popupUnVisible";
        if (sum.PenSw) return "popupPen";
        if (sum.LineSw) return "popupLine";
        if (sum.TextSw) return "popupText";
        // If none of the three inner flags is set, control falls through to the tests below.
        if (sum.BoxCircleSw) {
            if (sum.BoxSw) return "popupBox";
            if (sum.CircleSw) return "popupCircle";
            if (sum.PoliSw) return "popupPolygon";
        }
        if (sum.BillSw) return "popupBillboard";
        if (sum.MulchLineSw) return "popupLines";
        if (sum.StepSw) return "BandStep";
        if (sum.RitsumenSw) return "PopupRitsumen";
        if (sum.McTCSw || sum.McRCSw || sum.McKCSw || sum.McSw) return "popupMachine";
        if (sum.AshibaSw) return "popupAshiba";
        if (sum.KarikakoiSw) return "popupKarikakoi";
        if (sum.GateSw) return "popupGate";
        return "popupEdit";
    }
    // Several objects get the step band only when OnlySw is set as well; a mixed selection with
    // StepSw alone goes on to the general bands.
    if (sum.OnlySw && sum.StepSw) return "BandStep";
    return sum.TextSw ? "PopupObjectsAndText" : "popupObjects";
}

// Selects what lies under the press, notes it in the EditObj fields for the commands of the menu,
// then prepares and shows the band. Returns after the menu has closed. Without a tool model the
// selection and the menu still happen, only the entries are not adjusted.
void ShowObjectPopup(PlanInput& in, const platform::MouseEvent& e) {
    Workspace& ws = in.ws;
    InputState& s = ws.input;
    const float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    s.EditObjSyu.reset();
    s.EditObjNo = 0;
    s.EditObjPointNo = 0;
    // Taken before the selection is cleared, so that the marked objects can be restored below.
    const SelectCollection kept = ws.SelectObjects;
    const bool mark = s.SetMode == "Mark";
    // In "Mark" mode with a modifier held the selection stays, and the click check works on it as
    // it is.
    if (!(mark && e.modifiers != 0)) SelectClear(ws);
    float x = X, y = Y, x2 = X, y2 = Y;
    ClickHit hit;
    const HitView v = in.view();
    ClickObjectCheck(ws, v, false, x, y, x2, y2, ws.SelectObjects, &hit, -1);
    s.EditObjSyu = hit.EditSyu;
    s.EditObjNo = hit.EditNo;
    document::PageData& page = ws.document().curPage();
    if (mark && !kept.empty()) {
        // Starts true when nothing was hit, so a press on an empty spot keeps the marked objects.
        bool inKept = !hit.EditSyu;
        for (const SelectEntry& k : kept) {
            // ObjNo is a position in the drawing order, while the hit gives a kind and a number
            // within it; the entry translates one into the other.
            const auto* item = DrawOrderEntry(page, k.ObjNo);
            if (item && item->Kind == hit.EditSyu && item->No == hit.EditNo) inKept = true;
        }
        // With three objects marked, a press on one of them selects all three again and the menu
        // serves them together. A press on a fourth keeps the result of the click check.
        if (inKept) {
            SelectClear(ws);
            for (const SelectEntry& k : kept) {
                int16_t pos = k.ObjNo, data = 0;
                ObjSelectSet(ws, k.Kind, pos, k.MacM, data);
            }
        }
    }
    // Must follow the restore: after a press on an empty spot the first marked object stands in as
    // the edited one.
    if (!s.EditObjSyu && !ws.SelectObjects.empty()) {
        if (const auto* item = DrawOrderEntry(page, ws.SelectObjects[0].ObjNo)) {
            s.EditObjSyu = item->Kind;
            s.EditObjNo = item->No;
        }
    }
    // The polyline vertex or segment under the press, for the vertex and segment dialogs.
    if (s.EditObjSyu == document::KindZukei) {
        // Vertex 3 is noted as 3 and the segment from 3 to 4 as -3. Without a record, or for
        // another kind of figure, the 0 set at the start remains.
        if (const auto* z = ListItem(page.Zu, page.ZuCount, s.EditObjNo);
            z && z->Syu == ZukeiData::SyuPolyline)
            s.EditObjPointNo = PolylinePoint(*z, X, Y, ws.SnapDist);
    }
    in.requestRepaint();
    // The raw press point, unsnapped. It has to be set before the pick-ups below, which start from
    // NowX and NowY.
    s.NowX = X;
    s.NowY = Y;
    // Joins the feedback list, so it stays visible under the menu until the requested repaint
    // clears it.
    Draw_BasePointMark(ws, in.overlayCanvas(), X, Y);
    in.ports.updateOverlay();

    // The repaint asked for above comes after the menu: the tools take the states of the new
    // selection now (the scaffold editor enabled for the one scaffold clicked, and so on), and
    // then the band's own entries are set for the object over them.
    in.ports.refreshTools();
    platform::ToolModel* tools = in.ports.tools();
    const std::string band = ObjectPopupBand(in);
    if (tools) {
        Set_EditToolsEnabled(ws, *tools);
        const SelectSummary sum = SelectObjExists(ws);
        const bool elevation = ws.RitsumenMode == -1;
        if (band == "popupUnVisible") {
            tools->band(band).tool("ShowObject").setVisible(true);
        } else if (ws.SelectObjects.size() == 1) {
            // PrepareFigure only turns this tool off, for one texture style, so it is turned on
            // first.
            tools->band("popupBillboard").tool("KaitenI").setEnabled(true);
            const auto* item = DrawOrderEntry(page, ws.SelectObjects[0].ObjNo);
            // The other objects: picked up for snapping, hidden or shown by their own flag.
            auto other = [&] {
                float px = s.NowX, py = s.NowY;
                Set_ClickObject_SnapAll(ws, v, item->Kind, item->No, px, py, ws.PickUp_Line);
                bool shown = true;
                // The flag starts true, so "HideObject" stays on offer if no record is visited.
                VisitObject(page, item->Kind, item->No,
                            [&](const auto& r) { shown = r.ShowFlg != 0; });
                tools->band(band).tool("HideObject").setVisible(shown);
            };
            if (item && item->Kind) {
                switch (*item->Kind) {
                    case document::ObjectKind::Zukei:
                        if (const auto* z = ListItem(page.Zu, page.ZuCount, item->No)) {
                            // Stairs take only the pick-up; their width, hide and caption entries
                            // are not touched here.
                            if (z->Syu == ZukeiData::SyuStairs) {
                                float px = s.NowX, py = s.NowY;
                                Set_ClickObject_SnapAll(ws, v, document::KindZukei, item->No, px,
                                                        py, ws.PickUp_Line);
                            } else {
                                PrepareFigure(in, *tools, *z, item->No, elevation);
                            }
                        }
                        break;
                    case document::ObjectKind::Ritsumen:
                        // No search around the press: the record's own end points become the
                        // picked-up line, with Sw set to -1 to mark it as found.
                        if (const auto* r = ListItem(page.Rt, page.RtCount, item->No))
                            ws.PickUp_Line = PickUpLine{-1, r->X1, r->Y1, r->X2, r->Y2};
                        break;
                    case document::ObjectKind::Machine:
                        if (const auto* m = ListItem(page.Mc, page.McCount, item->No)) {
                            platform::BandRef b = tools->band("popupMachine");
                            // The two limits meet, so exactly one of the pair shows: Syubetsu 3
                            // offers "SetMode_Machine", 4 offers "SetMode_Buhin".
                            b.tool("SetMode_Buhin").setVisible(m->Syubetsu > 3);
                            b.tool("SetMode_Machine").setVisible(m->Syubetsu < 4);
                            // Hidden only when McTCSw comes together with one of the other three
                            // machine flags; any of them alone leaves it visible.
                            b.tool("SetLevel")
                                .setVisible(
                                    !(sum.McTCSw && (sum.McRCSw || sum.McKCSw || sum.McSw)));
                            b.tool("HideObject").setVisible(m->ShowFlg != 0);
                            // The boom, jib and outrigger dialogs this machine has, in the
                            // sub-menu of this pop-up: set before it shows, so that it offers
                            // this machine's.
                            platform::BandRef kinds = tools->band("PopupMacKisyu");
                            // Syubetsu 1 offers the boom, 2 the boom with jib, 3 the boom and the
                            // outriggers; higher values offer none of them.
                            kinds.tool("SelectBoom")
                                .setVisible(m->Syubetsu == 1 || m->Syubetsu == 3);
                            kinds.tool("SelectBoomJibu").setVisible(m->Syubetsu == 2);
                            kinds.tool("SelectOutLiger").setVisible(m->Syubetsu == 3);
                        }
                        break;
                    case document::ObjectKind::Ashiba:
                    case document::ObjectKind::Karikakoi:
                    case document::ObjectKind::Gate:
                        other();
                        break;
                }
            } else if (item) {
                other();
            }
        } else if (band != "BandStep") {
            // Reached with several objects or with none. Each level entry shows when the selection
            // has at least one object of its kind: a box and a line leave "SetLevel_Box" and
            // "SetLevel_Line". All are written each time, so nothing remains from an earlier
            // selection.
            auto vis = [&](const char* t, bool on) { tools->tool(t).setVisible(on); };
            vis("SetLevel_Text", sum.TextSw);
            vis("SetLevel_Box", sum.BoxSw || sum.CircleSw || sum.PoliSw);
            vis("SetLevel_Line", sum.LineSw);
            vis("SetLevel_Lines", sum.MulchLineSw);
            vis("SetLevel_T_Crane", sum.McTCSw);
            vis("SetLevel_Machine", sum.McRCSw || sum.McKCSw || sum.McSw);
            vis("SetLevel_Ashiba", sum.AshibaSw);
            vis("SetLevel_Gate", sum.GateSw);
            vis("SetLevel_Karikakoi", sum.KarikakoiSw);
            vis("SetLevel_Ritsumen", sum.RitsumenSw);
            vis("SetLevel_BillBord", sum.BillSw);
            if (!sum.TextSw) LevelCaptions(*tools, elevation);
        }
    }
    in.ports.showPopup(band);
    // The menu has closed by now; the three entries hidden according to the machine's kind become
    // visible again in the band.
    if (tools && band == "popupMachine") {
        platform::BandRef b = tools->band("popupMachine");
        for (const char* t : {"SetMode_Buhin", "SetMode_Machine", "SetLevel"})
            b.tool(t).setVisible(true);
    }
}

}  // namespace plenova::plan::input
