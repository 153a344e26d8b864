#include "plan/input/edit_ops.h"

#include <cmath>
#include <string>
#include <vector>

#include "document/figure_shape.h"
#include "plan/edit/eraser.h"
#include "plan/input/freehand.h"
#include "plan/input/plan_guides.h"
#include "plan/input/rounding.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"
#include "plan/snap.h"

namespace plenova::plan::input {

namespace FS = platform;

namespace {

constexpr platform::Color kLineRed = 0x0000FF;
constexpr platform::Color kEraserWhite = 0xFFFFFF;

// The eraser: a white stroke of the eraser width gathered while the left button is held, which
// rubs out the pen figures it passes over at the release.
class EraserTool : public InputTool {
  public:
    explicit EraserTool(EditBinding& b) : b_(b) {}
    void press(PlanInput& in, const platform::MouseEvent&) override {
        SelectClear(in.ws);
        // A stroke never continues an earlier one that was cut short.
        in.ws.input.ClickNum = 0;
    }
    void feedback(PlanInput& in, platform::Canvas& c, const platform::MouseEvent& e) override {
        InputState& s = in.ws.input;
        // Only the stroke of a press: after an abort the held button gathers nothing.
        if (e.buttons != platform::kButtonLeft || s.InputDownSw == 0) return;
        if (!GrowStroke(s, static_cast<float>(e.x), static_cast<float>(e.y), true)) return;
        DrawStroke(in, c, kEraserWhite, in.ws.planBackColor(), s.InpSettei.EraserWidth);
    }
    void release(PlanInput& in, const platform::MouseEvent& e) override {
        Workspace& ws = in.ws;
        InputState& s = ws.input;
        if (StrokeIsClick(ws, static_cast<float>(e.x), static_cast<float>(e.y))) {
            s.ClickNum = 0;
            return;
        }
        if (s.ClickNum > 0) {
            const std::vector<float> xs(s.ClickX.begin() + 1, s.ClickX.begin() + 1 + s.ClickNum);
            const std::vector<float> ys(s.ClickY.begin() + 1, s.ClickY.begin() + 1 + s.ClickNum);
            edit::Erase_PenStroke(ws, xs, ys, s.InpSettei.EraserWidth, b_.services());
        }
        s.ClickNum = 0;
        in.requestRepaint();
    }

  private:
    EditBinding& b_;
};

// The slope direction from K1 towards the cursor: an arrow outline 2 points wide with a head of
// 6 points, in the current line colour unless that is the colour under it.
void SlopeArrow(PlanInput& in, platform::Canvas& c, float X, float Y) {
    Workspace& ws = in.ws;
    InputState& st = ws.input;
    const document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const auto* z = ListItem(doc.curPage().Zu, doc.curPage().ZuCount, st.EditObjNo);
    if (!z) return;
    const platform::Color under = z->PaintStyle == 1 ? ws.planBackColor() : z->PaintCr;
    platform::Color colour = st.Cur.CurLCr;
    if (colour == under) colour = under == 0 ? 0xFFFFFF : 0;
    float x2 = X, y2 = Y;
    Marume_InputPoint(st.InpSettei, st.ClickX[1], st.ClickY[1], x2, y2);
    platform::BoundedArray<float> ox, oy;
    int16_t on = 0;
    const float head = static_cast<float>(PointsToPlan(c, 6));
    document::Make_ZukeiOutline(2, static_cast<float>(PointsToPlan(c, 2)), head, head, st.ClickX[1],
                                st.ClickY[1], x2, y2, ox, oy, on);
    if (on > 0) {
        std::vector<platform::PointD> pts;
        for (int i = 1; i <= on; ++i) pts.push_back({ox(i), oy(i)});
        pts.push_back(pts.front());
        c.setDrawWidth(1);
        c.setForeColor(colour);
        c.drawPolyline(pts);
    }
    in.Draw_SnapMarkAll(1);
    c.setFontBold(true);
    c.setFontSize(9);
    c.setForeColor(colour);
    c.drawText(st.ClickX[1], st.ClickY[1] + std::fabs(c.textHeight("K1")), "K1");
    c.setFontBold(false);
}

}  // namespace

void DragFeedback(PlanInput& in, EditBinding& b, platform::Canvas& c,
                  const platform::MouseEvent& e) {
    Workspace& ws = in.ws;
    InputState& st = ws.input;
    float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    const double S = ws.SnapDist;
    // The drag's labels are in the plan's own type, whatever font the text tool left on the
    // surface.
    c.setFontName("ＭＳ Ｐゴシック");
    c.setFontSize(10);
    c.setFontItalic(false);
    c.setFontBold(false);
    if (st.EditMode2 == "EditDistance" || st.EditMode2 == "PitchCopy") {
        edit::PitchDragFeedback(ws, b.session, b.services(), c, X, Y);
        return;
    }
    if (st.EditMode2 == "SetKoubai" && st.ClickNum == 1) SlopeArrow(in, c, X, Y);
    st.EditMode2 = edit::SwitchByModifiers(st.EditMode2, e.modifiers);
    const std::string op = st.EditMode2;
    if (op == "Elastic") {
        float x0 = st.NowX, y0 = st.NowY;
        edit::MoveObjectDraw(ws, b.session, b.services(), c, st.EditObjSyu, st.EditObjNo, x0, y0, X,
                             Y);
        Draw_NumberMark(c, X + 2 * S, Y + S, "伸縮", false, kBadgeNavy);
        return;
    }
    c.setFontSize(9);
    if (op == "Kaiten") {
        c.setDrawWidth(1);
        c.drawLine(st.NowX, st.NowY, X, Y, kLineRed);
    }
    const std::string label = edit::OperationLabel(ws, op);
    if (!label.empty()) {
        Draw_NumberMark(c, X + 3 * S, Y + 4 * S, label, false, kBadgeNavy);
        if ((op == "Move" || op == "Copy" || op == "Duplicate") && e.buttons == 0) {
            c.setDrawWidth(1);
            c.drawLine(st.NowX, st.NowY, X, Y, kLineRed);
        }
    }
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const auto entries = ws.SelectObjects.entries();
    for (const SelectEntry& s : entries) {
        const auto* item = DrawOrderEntry(doc.curPage(), s.ObjNo);
        if (!item) continue;
        const document::EntryKind kind = item->Kind;
        // The base point is the input's own: a parallel move of a gate, an enclosure or a
        // scaffold leaves it on the foot of the cursor for the objects after it.
        float x1 = X, y1 = Y;
        edit::MoveObjectDraw(ws, b.session, b.services(), c, kind, item->No, st.NowX, st.NowY, x1,
                             y1);
    }
}

namespace {

// The slope being set, from K1 to K2 with the figure's current top heights, with "K1" and "K2"
// below their points, in the plan's retained drawing.
void ShowSlopeInput(PlanInput& p) {
    const InputState& st = p.ws.input;
    const document::PageData& page = p.ws.document().curPage();
    const document::ZukeiData* z = ListItem(page.Zu, page.ZuCount, st.EditObjNo);
    if (!z) return;
    auto at = [](const platform::BoundedArray<float>& a, int i) {
        return a.contains(i) ? double(a(i)) : 0.0;
    };
    const bool sloped = z->TopNum == 4;
    const double z1 = sloped ? at(z->TopTakasa, 2) : at(z->Takasa, 2);
    const double z2 = sloped ? at(z->TopTakasa, 3) : at(z->Takasa, 2);
    const SlopeColours colours = SlopeColoursOf(p.ws, *z, st.Cur.CurLCr);
    const float k1x = st.ClickX[1], k1y = st.ClickY[1], k2x = st.ClickX[2], k2y = st.ClickY[2];
    p.ports.drawRetained([&](platform::Canvas& c) {
        c.setForeColor(colours.pen);
        c.setFillColor(colours.fill);
        DrawSlopeMarks(p.ws, c, k1x, k1y, k2x, k2y, z1, z2, false);
    });
}

}  // namespace

void EditBinding::MoveObjectKettei(PlanInput& p, document::EntryKind kind, int32_t no, float x0,
                                   float y0, float x1, float y1, bool undo) {
    const std::string& op = p.ws.input.EditMode2;
    const bool parallel = op == "V-Move" || op == "V-Copy";
    edit::MoveObjectKettei(p.ws, session, services(), kind, no, x0, y0, x1, y1, undo, 0, 0);
    if (parallel) {
        // The foot a parallel move found is the base point of the objects after it.
        p.ws.input.NowX = x0;
        p.ws.input.NowY = y0;
    }
}

void EditBinding::MoveObjectDraw(PlanInput& p, platform::Canvas& c, document::EntryKind kind,
                                 int32_t no, float x0, float y0, float x1, float y1) {
    edit::MoveObjectDraw(p.ws, session, services(), c, kind, no, x0, y0, x1, y1);
}

void EditBinding::dragFeedback(PlanInput& p, platform::Canvas& c, const platform::MouseEvent& e) {
    DragFeedback(p, *this, c, e);
}

void EditBinding::Ido_Copy_ModeSet(PlanInput& p, const std::string& tool) {
    Workspace& ws = p.ws;
    InputState& st = ws.input;
    Snap_InputPoint(ws, p.view(), ws.SnapDist, st.NowX, st.NowY, std::nullopt, 0);
    Draw_BasePointMark(ws, p.overlayCanvas(), st.NowX, st.NowY);
    p.ports.updateOverlay();
    st.EditMode = "Select";
    st.EditMode2 = tool;
    st.DragSw = -1;
}

void EditBinding::Object_KaitenKakudo(PlanInput& p, float angle) {
    edit::Object_KaitenKakudo(p.ws, session, services(), p.ports.ui(), p.ws.input.NowX,
                              p.ws.input.NowY, angle);
}

void EditBinding::Hanten(PlanInput& p) {
    edit::Hanten(p.ws, services());
    p.requestRepaint();
}

void EditBinding::duplicateInPlace(PlanInput& p) { edit::DuplicateInPlace(p.ws, services()); }

void EditBinding::Pitch_Copy(PlanInput& p) {
    edit::Pitch_Copy(p.ws, session, services(), pitchDialogs_, [&p] { return p.view(); });
    p.requestRepaint();
}

void EditBinding::Input_Koubai(PlanInput& p) {
    // The slope stays on the plan while its dialog is open.
    edit::KoubaiDialogFn dialog;
    if (edit::SlopeDialog* slope = slopeDialog_)
        dialog = [slope, &p](const edit::KoubaiRequest& r) {
            ShowSlopeInput(p);
            return slope->askSlope(r);
        };
    // The input defaults kept when the slope tool armed the input come back at its end (with
    // the slope's levels), and the rounding tools show their rounding mode again.
    edit::Input_Koubai(p.ws, services(), dialog, &p.ws.input.SavedInpSettei);
    if (platform::ToolModel* tools = p.ports.tools()) ShowRoundMode(p.ws.input.InpSettei, *tools);
    p.requestRepaint();
}

bool EditBinding::completeDistanceDrag(PlanInput& p, float x, float y) {
    if (p.ws.input.EditMode2 == "PitchCopy")
        return edit::CompletePitchCopy(p.ws, session, services(), pitchDialogs_);
    // The aimed point carries the base-point cross while its distance is asked for.
    return edit::CompleteEditDistance(
        p.ws, session, pitchDialogs_, p.ports.ui(), [&p] { return p.view(); }, x, y,
        [&p](float sx, float sy) {
            Draw_BasePointMark(p.ws, p.overlayCanvas(), sx, sy);
            p.ports.updateOverlay();
        });
}

void InstallEditOps(PlanInput& in, EditBinding& b) {
    in.registerEditOps(&b);
    in.setTool("Eraser", std::make_unique<EraserTool>(b));
}

}  // namespace plenova::plan::input
