// Tools whose clicks make no object: the distance between two points, the real size of the
// page from two points and an entered length, moving the background picture, and the
// eyedropper that takes a colour from the clicked object.

#include <cmath>
#include <cstdio>

#include "geometry/numeric.h"
#include "plan/click_select.h"
#include "plan/create/create_common.h"
#include "plan/create/tool_set.h"
#include "plan/handles.h"
#include "plan/input/rounding.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"
#include "plan/snap.h"

namespace plenova::plan::create {

// Serves the tools that measure, rescale, shift the background or pick a colour, and installs the
// creation tools with their double-click editors. The three two-point tools enter their clicks
// through SecondPoint, which counts in the shared input state and rounds the second point against
// the first. Their feedback applies the same rounding to the cursor, so the line drawn agrees with
// what the click will use. The eyedropper needs one click: it hit-tests, applies the colour to the
// pending target, puts the selection back and returns to the earlier tool.
std::string GageBadgeText(double d) {
    // Rounds to hundredths, halves upward: 12.346 becomes 12.351, then 1235 after the floor, then
    // 12.35. A whole result prints without decimals, so 12 gives "12" but 12.5 gives "12.50".
    const double v = std::floor(100 * (d + 0.005)) / 100;
    char buf[64];
    if (v == std::floor(v))
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Uses the badge's rounding and then shortens the text. The search for a point protects whole
// numbers: "100" would otherwise lose its zeros and read "1".
std::string GageText(double d) {
    std::string s = GageBadgeText(d);
    // The general format drops trailing zeros ("12.5", not "12.50").
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

namespace {

// A number with thousands separators ("###,###").
std::string Thousands(long long v) {
    // The sign is kept apart so that it does not count as a digit. A comma goes in where the
    // digits still to come are a multiple of three: 1234567 gets one before the 2 and one before
    // the 5. The test for i > 0 keeps 123456 from starting with a comma.
    std::string digits = std::to_string(v < 0 ? -v : v), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return (v < 0 ? "-" : "") + out;
}

// h is the length of one arm, so the whole cross is 2h wide and high.
void Cross(Canvas& c, double x, double y, double h) {
    c.drawLine(x - h, y, x + h, y, input::kGageColor);
    c.drawLine(x, y - h, x, y + h, input::kGageColor);
}

// An arrow head at (x2, y2) pointing away from (x1, y1).
void Head(Canvas& c, double x1, double y1, double x2, double y2, double len, double half) {
    // The base of the head lies len back from the tip, and the two strokes end half to either side
    // of it. From (0, 0) to (100, 0) with len 20 and half 10 they end at (80, 10) and (80, -10).
    // Callers swap the points to get a head at the other end.
    const Vec u = UnitVector(x1, y1, x2, y2, {1, 0});
    const double bx = x2 - u.x * len, by = y2 - u.y * len;
    c.drawLine(x2, y2, bx - u.y * half, by + u.x * half, input::kGageColor);
    c.drawLine(x2, y2, bx + u.y * half, by - u.x * half, input::kGageColor);
}

// Enters a click of a two-point tool at (x, y): true on the second click, with that point
// rounded against the first by the input settings in (x2, y2).
bool SecondPoint(InputState& s, float x, float y, int16_t snap, float& x2, float& y2) {
    // The count is raised before it serves as index, so the points are at 1 and 2. Callers deal
    // with a count of 2 or more beforehand and reset it themselves after the second point.
    ++s.ClickNum;
    s.ClickX[s.ClickNum] = x;
    s.ClickY[s.ClickNum] = y;
    s.ClickSnap[s.ClickNum] = snap;
    // On the first click x2 and y2 are left as the caller set them.
    if (s.ClickNum < 2) return false;
    // Rounding works on copies; ClickX[2] and ClickY[2] keep the point as it was clicked.
    x2 = s.ClickX[2];
    y2 = s.ClickY[2];
    input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], x2, y2);
    return true;
}

// Reports a distance and leaves the page unchanged. Of the two-point tools here it is the one that
// snaps its points.
class GageTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        // A count left at 2 or more falls back to one point. The first point stays, and this press
        // is not entered as a point.
        if (s.ClickNum >= 2) {
            s.ClickNum = 1;
            return;
        }
        float x = s.MouseX, y = s.MouseY;
        s.NowSnap = Snap_InputPoint(in.ws, in.view(), in.ws.SnapDist, x, y, std::nullopt, 0);
        float x2 = 0, y2 = 0;
        if (!SecondPoint(s, x, y, s.NowSnap, x2, y2)) return;
        // The sequence is closed before the message is shown, so the press after it begins a new
        // measurement.
        s.ClickNum = 0;
        const double d = std::hypot(double(x2) - s.ClickX[1], double(y2) - s.ClickY[1]);
        in.ports.ui().message(GageText(d) + "㎜", kGageTitle);
    }

    // The hint follows the cursor even before the first click; the line and the length appear once
    // one point is set.
    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        const double S = in.ws.SnapDist;
        CursorBadge(c, e.x + 3 * S, e.y - 5 * S, "【計測】2点間の距離を測ります。");
        if (s.ClickNum != 1) return;
        float x = static_cast<float>(e.x), y = static_cast<float>(e.y);
        s.NowSnap = Snap_InputPoint(in.ws, in.view(), in.ws.SnapDist, x, y, std::nullopt, 0);
        // The same rounding as in SecondPoint, applied after snapping as in press, so that the
        // length shown is the one the click will report.
        input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], x, y);
        const double x1 = s.ClickX[1], y1 = s.ClickY[1];
        // Coinciding points have no direction for the arrow heads and no length worth showing.
        if (x == x1 && y == y1) return;
        c.setDrawWidth(1);
        c.setForeColor(input::kGageColor);
        c.drawLine(x1, y1, x, y, input::kGageColor);
        const double cross = MillimetresToPlan(c, 3);
        Cross(c, x1, y1, cross);
        Cross(c, x, y, cross);
        Head(c, x, y, x1, y1, 2 * S, S);
        Head(c, x1, y1, x, y, 2 * S, S);
        const std::string text = GageBadgeText(std::hypot(x - x1, y - y1));
        const double ccc = std::fabs(c.textWidth("CCC")), th = std::fabs(c.textHeight(text));
        // The badge sits on the side of the cursor away from the first point. To the left it is
        // moved by its own width as well, so that it ends before the cursor instead of covering
        // the line.
        const double bx = x >= x1 ? x + ccc : x - std::fabs(c.textWidth(text)) - ccc;
        GreyBadge(c, bx, y + th, text);
    }
};

// Gets its factor from a length on the page and the real length entered for it. The rescaling
// itself is done by the port.
class ScaleTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        if (s.ClickNum >= 2) {
            s.ClickNum = 1;
            return;
        }
        float x2 = 0, y2 = 0;
        if (!SecondPoint(s, s.MouseX, s.MouseY, 0, x2, y2)) return;
        // Rounded to a whole number: 2499.6 becomes 2500. The same value goes to the entry and
        // into the division below, so the factor fits what the user was shown.
        const double L =
            std::floor(std::hypot(double(x2) - s.ClickX[1], double(y2) - s.ClickY[1]) + 0.5);
        // Comes before the checks, so two clicks on one spot or a cancelled entry also end the
        // sequence.
        s.ClickNum = 0;
        // Points less than half a unit apart round to 0, which could not serve as a divisor.
        if (L == 0) return;
        const std::optional<double> entered = ports.realLength(L);
        // Written as a negated comparison so that a value that is not a number is refused too. An
        // entry equal to L would give the factor 1 and needs no rescaling.
        if (!entered || !(*entered > 0) || *entered == L) return;
        // With 2500 measured and 5000 entered the factor is 2.
        ports.rescalePage(*entered / L);
    }

    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        const double S = in.ws.SnapDist;
        CursorBadge(c, e.x + 3 * S, e.y - 5 * S,
              "【背景の実寸計測】　画面上の2点をクリックして、その実寸を入力します。");
        if (s.ClickNum != 1) return;
        float x = static_cast<float>(e.x), y = static_cast<float>(e.y);
        input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], x, y);
        const double x1 = s.ClickX[1], y1 = s.ClickY[1];
        if (x == x1 && y == y1) return;
        c.setDrawWidth(1);
        c.drawLine(x1, y1, x, y, input::kGageColor);
        Head(c, x, y, x1, y1, 2 * S, S);
        Head(c, x1, y1, x, y, 2 * S, S);
        // Rounded in the same way as L in press, so the badge shows the length that the entry will
        // start from.
        const std::string text =
            Thousands(std::llround(std::floor(std::hypot(x - x1, y - y1) + 0.5))) + " ㎜";
        // Placed by the size of the length in 11-point type at the plan's zoom.
        c.setFontName("ＭＳ Ｐゴシック");
        // The type grows with the plan: at a zoom of 200 it is 22 points. It must be set before
        // the text is measured below.
        c.setFontSize(11 * in.ws.ZoomPer / 100);
        const double tw = std::fabs(c.textWidth(text)), th = std::fabs(c.textHeight(text));
        const double mx = (x1 + x) / 2, my = (y1 + y) / 2;
        if (x - x1 > y - y1)
            Badge(c, mx - tw / 2, my + 2 * th, text);
        else
            Badge(c, mx - 1.5 * tw, my, text);
    }
};

// Shifts picture 1 of the page by the vector between the two clicks. The picture's size is not
// changed.
class BackgroundMoveTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        document::PageData* page = CurrentPage(in);
        // Without a page or a picture there is nothing to move, and the press is not counted.
        if (!page || !page->Pic.contains(1)) return;
        if (s.ClickNum >= 2) {
            s.ClickNum = 1;
            return;
        }
        const document::PictureData& pic = page->Pic(1);
        // The first point must lie on the picture, edges included; the second is free, since it is
        // the destination. A refused point leaves the count at 0.
        if (s.ClickNum == 0 && !(pic.X <= s.MouseX && s.MouseX <= pic.X + pic.W &&
                                 pic.Y <= s.MouseY && s.MouseY <= pic.Y + pic.H)) {
            in.ports.ui().message(kBackgroundPointMsg, "");
            return;
        }
        float x2 = 0, y2 = 0;
        if (!SecondPoint(s, s.MouseX, s.MouseY, 0, x2, y2)) return;
        // Saved before the position changes, so that undoing brings the old place back.
        in.ports.saveUndo({"Pic_1"});
        // The displacement is added and not the target itself: clicks at (100, 200) and (150, 180)
        // move the picture by 50 and -20, wherever its corner is.
        page->Pic(1).X += x2 - s.ClickX[1];
        page->Pic(1).Y += y2 - s.ClickY[1];
        s.ClickNum = 0;
        in.requestRepaint();
    }

    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        const double S = in.ws.SnapDist;
        CursorBadge(c, e.x + 3 * S, e.y - 5 * S,
              s.ClickNum == 0 ? "【背景移動】1点目:背景上の移動ポイントをクリック"
                              : "【背景移動】2点目:画面上の移動先位置をクリック");
        if (s.ClickNum != 1) return;
        float x = static_cast<float>(e.x), y = static_cast<float>(e.y);
        input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], x, y);
        const double x1 = s.ClickX[1], y1 = s.ClickY[1];
        if (x == x1 && y == y1) return;
        c.setDrawWidth(1);
        c.drawLine(x1, y1, x, y, input::kGageColor);
        // A cross at the start and a single head at the end show which way the picture will go.
        Cross(c, x1, y1, MillimetresToPlan(c, 3));
        Head(c, x1, y1, x, y, 2 * S, S);
    }
};

// Works for whichever colour field the input state's ColorTarget names. It borrows the click for a
// hit test, so the user's selection has to be put back afterwards.
class EyedropperTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    void press(PlanInput& in, const MouseEvent& e) override {
        Workspace& ws = in.ws;
        document::PageData* page = CurrentPage(in);
        if (!page) return;
        // A copy, made before the hit test, so that Restore does not depend on what the test or
        // the clearing of marks does to the live selection.
        const SelectCollection kept = ws.SelectObjects;
        SelectCollection fresh;
        ClickHit hit;
        float x = static_cast<float>(e.x), y = static_cast<float>(e.y), x2 = x, y2 = y;
        ClickObjectCheck(ws, in.view(), false, x, y, x2, y2, fresh, &hit, 0);
        if (hit.EditSyu == document::ObjectKind::Ritsumen) {
            // No colour on an elevation sheet; the eyedropper stays, the selection too.
            Restore(in, kept);
            in.requestRepaint();
            return;
        }
        std::optional<int32_t> color;
        const document::EntryKind k = hit.EditSyu;
        // Kinds outside this list leave the colour empty, and the click then changes no colour.
        if (k == document::ObjectKind::Karikakoi || k == document::ObjectKind::Gate ||
            k == document::ObjectKind::Ashiba || k == document::ObjectKind::Machine ||
            k == document::ObjectKind::Zukei) {
            // The branch is chosen by the record's type. A machine gives its fill, a text figure
            // its font colour, and another figure its line colour when point 1 was hit and its
            // fill otherwise.
            VisitObject(*page, k, hit.EditNo, [&](const auto& r) {
                using R = std::decay_t<decltype(r)>;
                if constexpr (std::is_same_v<R, document::MachineData>) {
                    color = r.PaintCr;
                } else if constexpr (std::is_same_v<R, document::ZukeiData>) {
                    if (r.Syu == document::ZukeiData::SyuText)
                        color = r.FontCr;
                    else
                        color = hit.EditPointNo == 1 ? r.LineCr : r.PaintCr;
                } else if constexpr (requires { r.LineCr; }) {
                    // The requires test lets record types without a LineCr compile here; they
                    // yield no colour.
                    color = r.LineCr;
                }
            });
        }
        // Must run before ColorTarget is cleared below, because Apply reads it to know where the
        // colour goes. The steps after it run whether or not a colour was found.
        if (color) Apply(in, *color);
        Restore(in, kept);
        ws.input.SetMode.clear();
        ws.input.ColorTarget.clear();
        // Goes back to the tool used before the eyedropper. SetMode is cleared first, so that a
        // mode set by this command is not wiped.
        if (!state.CurInputTool.empty()) in.ports.runCommand(state.CurInputTool);
        in.ports.setPointer(kPointerDefault);
        in.requestRepaint();
    }

  private:
    // There are two families of targets. The plain names change the input defaults and the current
    // colour before applying; the names beginning with Set just hand the picked colour on. A
    // target of neither family does nothing.
    void Apply(PlanInput& in, int32_t c) {
        input::InputState& s = in.ws.input;
        const std::string& t = in.ws.input.ColorTarget;
        if (t == "FontColor") {
            s.InpSettei.FontCr = c;
            s.Cur.CurFontCr = c;
        } else if (t == "ForeColor") {
            s.InpSettei.LineCr = c;
            s.Cur.CurLCr = c;
        } else if (t == "FillColor") {
            s.InpSettei.PaintCr = c;
            s.Cur.CurPCr = c;
        }
        if (t == "FontColor" || t == "ForeColor" || t == "FillColor") {
            // Called once the new values are stored, so that whatever reads them in response finds
            // the new colour.
            ports.colorToolsChanged();
            const char* which = t == "FontColor" ? "Font" : t == "ForeColor" ? "Line" : "Fill";
            // Passes -1 in place of a colour, as the new one has already been written to the
            // settings above.
            ports.applyColor(which, -1);
        } else if (t == "SetFontColor" || t == "SetForeColor" || t == "SetFillColor") {
            const char* which = t == "SetFontColor"   ? "Font"
                                : t == "SetForeColor" ? "Line"
                                                      : "Fill";
            ports.applyColor(which, c);
        }
    }

    // The order matters: clearing the marks after setting them would undo the loop. Expects a
    // current page, which press has checked before it calls.
    static void Restore(PlanInput& in, const SelectCollection& kept) {
        Workspace& ws = in.ws;
        ObjMarkClear(ws);
        ws.SelectObjects = kept;
        document::PageData& page = ws.document().curPage();
        for (const SelectEntry& e : kept) {
            // An entry not found in the drawing order is passed over, so its object is not marked.
            const auto* item = DrawOrderEntry(page, e.ObjNo);
            if (item) VisitObject(page, item->Kind, item->No, [](auto& r) { r.SelFlg = -1; });
        }
    }
};

}  // namespace

void InstallMeasureTools(PlanInput& in, CreationState& st, CreationPorts& p) {
    in.setTool("Gage", std::make_unique<GageTool>(st, p));
    in.setTool("Scale", std::make_unique<ScaleTool>(st, p));
    in.setTool("HaikeiSet", std::make_unique<BackgroundMoveTool>(st, p));
    in.setTool("Spoit", std::make_unique<EyedropperTool>(st, p));
}

namespace {

// The double click's editors, before the tool's own double click (polylines, polygons).
bool PlanMouse_DblClick(PlanInput& in, CreationState& st, CreationPorts& p) {
    // True means the double click is used up; false leaves it to the active tool. A single
    // selected scaffold or elevation sheet is tested first, then an unfinished outline, then text.
    Workspace& ws = in.ws;
    document::PageData* page = CurrentPage(in);
    if (!page) return false;
    // With several objects selected no object editor opens, since it would be unclear which one is
    // meant.
    if (ws.SelectObjects.size() == 1) {
        const SelectEntry& only = ws.SelectObjects[0];
        const auto* item = DrawOrderEntry(*page, only.ObjNo);
        if (item && item->Kind == document::ObjectKind::Ashiba) {
            auto* scaffold = ListItem(page->As, page->AsCount, item->No);
            if (!scaffold) return true;
            ws.input.EditObjNo = item->No;
            in.ports.setPointer(kPointerDefault);
            // The editor works on a copy, so leaving it without confirmation keeps the scaffold on
            // the page as it was.
            document::AshibaData edit = *scaffold;
            if (p.scaffoldEditor(edit, CreationPorts::EditorPlace::OnOwner) != true) return true;
            // The replacement is an undo step of its own, of this one scaffold: without it,
            // undoing an earlier step would silently take the edit back as well.
            in.ports.saveUndo({"Ashiba_3"}, item->No);
            // The template and the sheet settings take the edited values too, so creation goes on
            // from them and not from the old ones.
            st.InpAshiba = edit;
            st.scaffold.SheetColor = edit.SheetCr;
            st.scaffold.SheetStyle = edit.SheetStyle;
            *scaffold = edit;
            AshibaComboIndexHenkou(in, edit);
            in.requestRepaint();
            return true;
        }
        if (item && item->Kind == document::ObjectKind::Ritsumen) {
            p.openElevationSheet();
            return true;
        }
    }
    const std::string& mode = ws.input.SetMode;
    // A polyline of two points or a polygon of three has enough to be finished, and its own tool
    // must get the double click for that.
    if ((mode == "Lines" && ws.input.ClickNum >= 2) || (mode == "Polygon" && ws.input.ClickNum > 2))
        return false;
    if (ws.input.DrugObjSyu == "Text") {
        p.textSettings();
        return true;
    }
    return false;
}

// Binds the creation state and ports to the interface that the input layer calls, so that layer
// needs to know neither.
class PlanDoubleClick final : public input::DoubleClickEditors {
  public:
    PlanDoubleClick(CreationState& st, CreationPorts& p) : st_(st), p_(p) {}
    bool openEditor(PlanInput& in, const MouseEvent&) override {
        return PlanMouse_DblClick(in, st_, p_);
    }

  private:
    // References, not owned. The state holds this object in its doubleClick member; the ports must
    // stay alive as long as the editor may be called.
    CreationState& st_;
    CreationPorts& p_;
};

}  // namespace

void InstallCreationTools(PlanInput& in, CreationState& st, CreationPorts& p) {
    st.doubleClick = std::make_unique<PlanDoubleClick>(st, p);
    // Registers a bare pointer while the state keeps ownership, so the state must not drop the
    // object as long as the input can still use it. The pointer is taken after the assignment
    // above, which would replace an earlier object.
    in.registerDoubleClickEditors(st.doubleClick.get());
    InstallFigureTools(in, st, p);
    InstallPenTool(in, st, p);
    InstallMachineTools(in, st, p);
    InstallConstructionTools(in, st, p);
    InstallMeasureTools(in, st, p);
    InstallElevationSheetTool(in, st, p);
}

}  // namespace plenova::plan::create
