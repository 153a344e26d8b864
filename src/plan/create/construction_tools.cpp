// Scaffolds, temporary enclosures and gates by two clicks: the first fixes the start, the rubber
// band stretches the template to the cursor, the second click creates the object. Two clicks
// within the snap distance drop the input.

#include <cmath>
#include <cstdio>

#include "document/scaffold_tables.h"
#include "document/object_kinds.h"
#include "geometry/numeric.h"
#include "plan/create/create_common.h"
#include "plan/create/tool_set.h"
#include "plan/input/rounding.h"
#include "plan/selection.h"
#include "plan/snap.h"

namespace plenova::plan::create {

namespace FS = platform;

// The 10 keeps the remainder from falling below 10 once there is a full pitch: L = 9420 at p =
// 1800 gives floor(9410 / 1800) = 5 and "5x1800mm+420.0mm", while L = 3600 gives
// "1x1800mm+1800.0mm". A run shorter than 10 would give -1 and is clamped to 0, and a pitch of 0
// or less counts no pitches instead of dividing.
std::string ScaffoldBadge(double L, double p) {
    const int n = p > 0 ? static_cast<int>(std::floor((L - 10) / p)) : 0;
    const int N = n < 0 ? 0 : n;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%dx%smm+%.1fmm", N, GeneralNumber(p).c_str(), L - N * p);
    return buf;
}

std::string GateLabel(int leaves, double leafWidth) {
    if (leaves <= 0) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d x %.0f(mm)", leaves, leafWidth);
    return buf;
}

void AshibaComboIndexHenkou(PlanInput& in, const document::AshibaData& a) {
    platform::ToolModel* tm = in.ports.tools();
    if (!tm) return;
    // The combos' change events must not apply these values to the selected scaffolds.
    const int16_t load = in.ws.LoadSw;
    in.ws.LoadSw = -1;
    const platform::BandRef band = tm->band("bandAshiba");
    // Looks in the scaffold band, or in the whole tool model when that band does not exist.
    // Entries are matched by their item data, a whole number, so the value is rounded first.
    auto pick = [&](const char* name, double value) {
        platform::ToolRef t = band ? band.tool(name) : tm->tool(name);
        if (!t) return;
        const int i = t.findItemData(static_cast<int32_t>(std::lround(value)));
        if (i >= 0) t.setListIndex(i);
    };
    pick("TatewakuWidth", a.TateHaba);
    pick("TatewakuPitch", a.TatePitch);
    pick("TatewakuDansu", a.Dansu);
    // The earlier value is put back, not 0, so a call made while the switch was already set does
    // not clear it for the caller.
    in.ws.LoadSw = load;
}

namespace {

enum class Kind { Scaffold, Enclosure, Gate };

// One tool serves all three kinds, with kind_ choosing the branch. ClickNum carries the progress:
// at 1 the start is fixed and feedback() stretches the template in CreationState, at 2 the press
// builds the object from that template, and then it returns to 0. The template is therefore shared
// state between First(), feedback() and the building methods.
class RunTool : public CreationTool {
  public:
    RunTool(CreationState& st, CreationPorts& p, Kind k) : CreationTool(st, p), kind_(k) {}

    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        in.recordClick();
        if (s.ClickNum == 1) {
            First(in);
            return;
        }
        // Any other count is dropped, so the next press starts a new input.
        if (s.ClickNum != 2) {
            s.ClickNum = 0;
            return;
        }
        // First() sets PointNum to 0 and feedback() sets it to 1, so it tells whether a band was
        // drawn. Scaffold() uses it as the index of the end point and relies on this test.
        if (kind_ == Kind::Scaffold && state.InpAshiba.PointNum <= 0) {
            // No movement since the first click: nothing to build.
            s.ClickNum = 0;
            in.requestRepaint();
            return;
        }
        // The clicks' distance, not each axis on its own: clicks apart along a diagonal by
        // more than the snap distance make the object.
        if (std::hypot(s.ClickX[2] - s.ClickX[1], s.ClickY[2] - s.ClickY[1]) <= in.ws.SnapDist) {
            s.ClickNum = 0;
            return;
        }
        if (kind_ == Kind::Scaffold)
            Scaffold(in);
        else if (kind_ == Kind::Enclosure)
            Enclosure(in);
        else
            Gate(in);
        // Reached also when the building method returned early, for instance after a cancelled
        // editor or on a full page; the input then starts over from the first click.
        s.ClickNum = 0;
        in.requestRepaint();
    }

    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        if (s.ClickNum != 1) return;
        float x2 = static_cast<float>(e.x), y2 = static_cast<float>(e.y);
        // The band follows the point rounded against the first click, not the raw cursor.
        input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], x2, y2);
        const double x1 = s.ClickX[1], y1 = s.ClickY[1];
        const double L = std::hypot(x2 - x1, y2 - y1);
        const double S = in.ws.SnapDist;
        if (kind_ == Kind::Scaffold) {
            document::AshibaData& a = state.InpAshiba;
            const Vec u = UnitVector(x1, y1, x2, y2, {0, 1});
            const double w = a.TateHaba, p = a.TatePitch;
            a.PointNum = 1;
            // Entries 0 and 1 must exist before they are written below. Arrays already bounded 0
            // to 1 are left alone, so repeated mouse moves do not redimension them.
            for (auto* arr : {&a.X, &a.Y, &a.OutX, &a.OutY})
                if (!arr->isSized() || arr->lbound() != 0 || arr->count() != 2) arr->redim(0, 1);
            a.X(0) = static_cast<float>(x1);
            a.Y(0) = static_cast<float>(y1);
            a.X(1) = x2;
            a.Y(1) = y2;
            // The outer edge lies at the frame width along (-u.y, u.x), so the click direction
            // decides the side. From (0, 0) to (3600, 0) with width 600 it runs at y = 600; drawn
            // the other way round it runs at y = -600.
            for (int k = 0; k <= 1; ++k) {
                a.OutX(k) = static_cast<float>(a.X(k) - u.y * w);
                a.OutY(k) = static_cast<float>(a.Y(k) + u.x * w);
            }
            c.setForeColor(s.Cur.CurLCr);
            c.setFillStyle(FS::FillStyle::Transparent);
            c.drawPolygon({{a.X(0), a.Y(0)},
                           {a.X(1), a.Y(1)},
                           {a.OutX(1), a.OutY(1)},
                           {a.OutX(0), a.OutY(0)}});
            // The same count as in ScaffoldBadge(); the two must change together, or the frame
            // lines drawn would no longer match the number in the badge. With L = 9420 and p =
            // 1800 the lines stand at 1800, 3600, 5400, 7200 and 9000.
            const int N = p > 0 ? std::max(0, static_cast<int>(std::floor((L - 10) / p))) : 0;
            for (int i = 1; i <= N; ++i)
                c.drawLine(a.X(0) + i * p * u.x, a.Y(0) + i * p * u.y, a.OutX(0) + i * p * u.x,
                           a.OutY(0) + i * p * u.y, s.Cur.CurLCr);
            c.drawLine(x1, y1, x2, y2, 0x0000FF);
            Badge(c, e.x + 2 * u.y * S, e.y - 6 * u.x * S, ScaffoldBadge(L, p));
            Badge(c, a.X(0) - 30 * S, a.Y(0) + S, "建物側(赤ライン)");
        } else if (kind_ == Kind::Enclosure) {
            document::KarikakoiData& k = state.InpKarikakoi;
            k.LineCr = s.Cur.CurLCr;
            // Enclosure() appends this template without reading the second click, so the end
            // stored here is the one the new object gets.
            k.X[1] = x2;
            k.Y[1] = y2;
            c.drawLine(k.X[0], k.Y[0], x2, y2, s.Cur.CurPCr);
        } else {
            document::GateData& g = state.InpGate;
            const double leaf = s.InpSettei.LeafWidth > 0 ? s.InpSettei.LeafWidth : 450;
            // A gate holds whole leaves, so its end falls back to the last full one: L = 1500 with
            // leaves of 450 gives N = 3 and an end 1350 from the start. Gate() appends that end,
            // not the point clicked.
            int N = static_cast<int>(std::floor(L / leaf));
            Vec u = UnitVector(x1, y1, x2, y2, {1, 0});
            if (L == 0) {
                N = 1;
                u = {1, 0};
            }
            g.LineCr = s.Cur.CurPCr;
            g.X[1] = static_cast<float>(x1 + N * leaf * u.x);
            g.Y[1] = static_cast<float>(y1 + N * leaf * u.y);
            c.setForeColor(s.Cur.CurLCr);
            c.drawLine(g.X[0], g.Y[0], g.X[1], g.Y[1], s.Cur.CurLCr);
            // N leaves have N + 1 boundaries, so both ends get a tick; each tick is 200 long,
            // across the gate line.
            for (int i = 0; i <= N; ++i) {
                const double cx = g.X[0] + i * leaf * u.x, cy = g.Y[0] + i * leaf * u.y;
                c.drawLine(cx - 100 * u.y, cy + 100 * u.x, cx + 100 * u.y, cy - 100 * u.x,
                           s.Cur.CurLCr);
            }
            if (N > 0) {
                const std::string label = GateLabel(N, leaf);
                const double mx = (g.X[0] + g.X[1]) / 2.0, my = (g.Y[0] + g.Y[1]) / 2.0;
                c.drawText(mx - std::fabs(c.textWidth(label)) / 2, my, label);
            }
        }
        // Drawn after the band so that the band does not cover the marks.
        in.Draw_SnapMarkAll(1);
    }

  private:
    // Prepares the template at the first click. For enclosures and gates both ends go to the start
    // point, because the template still holds the end of the previous object.
    void First(PlanInput& in) {
        InputState& s = in.ws.input;
        if (kind_ == Kind::Enclosure) {
            state.InpKarikakoi.X[0] = s.NowX;
            state.InpKarikakoi.Y[0] = s.NowY;
            state.InpKarikakoi.X[1] = s.NowX;
            state.InpKarikakoi.Y[1] = s.NowY;
            return;
        }
        if (kind_ == Kind::Gate) {
            state.InpGate.X[0] = s.NowX;
            state.InpGate.Y[0] = s.NowY;
            state.InpGate.X[1] = s.NowX;
            state.InpGate.Y[1] = s.NowY;
            return;
        }
        input::InpSetteiData& d = s.InpSettei;
        // An empty combo, or no tool model at all, leaves the input defaults as they were.
        if (platform::ToolModel* tm = in.ports.tools()) {
            const platform::BandRef band = tm->band("bandAshiba");
            auto number = [&](const char* name, float& out) {
                platform::ToolRef t = band ? band.tool(name) : tm->tool(name);
                if (t && !t.text().empty()) out = geometry::Val_NumText(t.text());
            };
            number("TatewakuWidth", d.TatewakuWidth);
            number("TatewakuPitch", d.TatewakuPitch);
        }
        document::AshibaData& a = state.InpAshiba;
        // A size already in the template wins. The input default, just refreshed from the combo,
        // is used only while the template has 0 or less, and 600 only when that default is not
        // positive either; the pitch below follows the same order.
        if (a.TateHaba <= 0) {
            if (d.TatewakuWidth <= 0) d.TatewakuWidth = 600;
            a.TateHaba = d.TatewakuWidth;
        }
        if (a.TatePitch <= 0) {
            if (d.TatewakuPitch <= 0) d.TatewakuPitch = 1800;
            a.TatePitch = d.TatewakuPitch;
        }
        if (a.DanTakasa <= 0) a.DanTakasa = 1700;
        if (a.Dansu <= 0) {
            if (d.Dansu <= 0) d.Dansu = 10;
            a.Dansu = d.Dansu;
        }
        // Written back so that the input default also follows a lift count that was already in the
        // template.
        d.Dansu = a.Dansu;
        // Marks that no band has been drawn yet, which press() tests at the second click.
        a.PointNum = 0;
        for (auto* arr : {&a.X, &a.Y, &a.OutX, &a.OutY}) {
            if (arr->isSized() && arr->lbound() == 0)
                arr->redimPreserve(1);
            else
                arr->redim(0, 1);
        }
        a.X(0) = s.NowX;
        a.Y(0) = s.NowY;
    }

    void Scaffold(PlanInput& in) {
        InputState& s = in.ws.input;
        input::InpSetteiData& d = s.InpSettei;
        // The end point is rounded against the start and then pulled onto a vertex near the
        // rounded point (the press snapped the raw one).
        input::Marume_InputPoint(d, s.ClickX[1], s.ClickY[1], s.NowX, s.NowY);
        s.NowSnap =
            Snap_InputPoint(in.ws, in.view(), in.ws.SnapDist, s.NowX, s.NowY, std::nullopt, 0);
        in.Draw_SnapMark(s.NowSnap, s.NowX, s.NowY);
        document::AshibaData& t = state.InpAshiba;
        // Style 0 means the template has not received its sheet and jack values yet, as
        // CreationState leaves it. Later scaffolds inherit them from the one before.
        if (t.SheetStyle == 0) {
            t.SheetCr = state.scaffold.SheetColor;
            t.SheetStyle = state.scaffold.SheetStyle;
            t.JackTakasa = 200;
            t.JackFlg = 0;
        }
        // Work goes on in a copy, so a cancelled editor or a full page does not carry its changes
        // into the template.
        document::AshibaData a = t;
        a.X(a.PointNum) = s.NowX;
        a.Y(a.PointNum) = s.NowY;
        // The lift table: heights that do not rise are one lift above the one below.
        if (a.DanH.isSized() && a.DanH.lbound() == 0)
            a.DanH.redimPreserve(a.Dansu);
        else
            a.DanH.redim(0, a.Dansu);
        a.DanH(0) = d.AsDanH0;
        // Heights already above the lift below are kept; the rest are filled upwards, so each step
        // relies on the one before. With a base of 0, lifts of 1700, a jack of 200 and JackFlg 0,
        // an all-zero table becomes 1900, 3600, 5300: the jack height is added once, to the first
        // lift.
        for (int i = 1; i <= a.Dansu; ++i) {
            if (a.DanH(i) <= a.DanH(i - 1)) {
                a.DanH(i) = a.DanH(i - 1) + a.DanTakasa;
                if (i == 1 && a.JackFlg == 0) a.DanH(i) += a.JackTakasa;
            }
        }
        document::Set_AshibaPitchTable(a, 0);
        document::Resize_AshibaDanTable(a, 0);
        a.SelFlg = 0;
        a.ShowFlg = -1;
        a.Yobi1 = 0;
        a.Kai = d.AsKai;
        a.Lvl = d.AsLvl;
        a.LineCr = s.Cur.CurLCr;
        a.LineWidth = static_cast<int16_t>(std::lround(s.Cur.CurPenWidth));
        // The comparison with false is deliberate: the result is an optional, and an empty one,
        // meaning no editor, is not equal to false, so the scaffold is still made. Testing it with
        // ! would cancel in that case and accept a real cancel.
        if (state.scaffold.ShowAshibaRitsumenSw &&
            ports.scaffoldEditor(a, CreationPorts::EditorPlace::BesideCursor) == false)
            return;
        // Checked before the undo step is saved, so a page without room gets neither a step nor a
        // changed template.
        document::PageData* page = CurrentPage(in);
        if (!page || !document::RoomForOneMore(*page, document::ObjectKind::Ashiba)) return;
        t = a;  // the next scaffold starts with this one's sizes, sheet and colour
        state.scaffold.SheetColor = a.SheetCr;
        state.scaffold.SheetStyle = a.SheetStyle;
        s.Cur.CurLCr = a.LineCr;
        d.LineCr = a.LineCr;
        // The line colour tool shows the colour taken, whichever colour drop-down was last open.
        ports.setColorToolIcon(a.LineCr, "ForeColor");
        // The snapshot has to come before the append, so that it holds the page without the new
        // scaffold.
        in.ports.saveUndo({"Ashiba_2"});
        AppendScaffold(in, a);
        // The template was just overwritten with the finished scaffold, PointNum included, so the
        // count is cleared again for the next input.
        state.InpAshiba.PointNum = 0;
        AshibaComboIndexHenkou(in, a);
    }

    void Enclosure(PlanInput& in) {
        InputState& s = in.ws.input;
        const input::InpSetteiData& d = s.InpSettei;
        document::PageData* page = CurrentPage(in);
        // Leaves before the template is touched or an undo step saved.
        if (!page || !document::RoomForOneMore(*page, document::ObjectKind::Karikakoi)) return;
        document::KarikakoiData& k = state.InpKarikakoi;
        // X and Y are not set here; they come from First() and feedback(). Only the head,
        // thickness, colour, paint style and levels are filled in.
        k.setNewHead();
        k.Atsu = 50;
        k.LineCr = s.Cur.CurLCr;
        k.PaintStyle = 1;
        k.Kai = d.KkKai;
        k.Lvl = d.KkLvl;
        k.H[0] = d.KkH[0];
        k.H[1] = d.KkH[1];
        in.ports.saveUndo({"Karikakoi_2"});
        AppendEnclosure(in, k);
    }

    void Gate(PlanInput& in) {
        InputState& s = in.ws.input;
        const input::InpSetteiData& d = s.InpSettei;
        document::PageData* page = CurrentPage(in);
        if (!page || !document::RoomForOneMore(*page, document::ObjectKind::Gate)) return;
        document::GateData& g = state.InpGate;
        g.setNewHead();
        g.GateSyu = 1;
        g.LineCr = s.Cur.CurLCr;
        g.Kai = d.GtKai;
        g.Lvl = d.GtLvl;
        g.H[0] = d.GtH[0];
        g.H[1] = d.GtH[1];
        // Rounded before narrowing, because a plain cast would cut the fraction off: 449.6 becomes
        // 450, not 449.
        g.GateTakasa = static_cast<int16_t>(std::lround(d.GateTakasa));
        g.LeafWidth = static_cast<int16_t>(std::lround(d.LeafWidth));
        in.ports.saveUndo({"Gate_2"});
        AppendGate(in, g);
    }

    Kind kind_;
};

}  // namespace

// The three tools are bound to the same state, and their templates live there rather than in the
// tools, so switching tools does not lose the last scaffold's sizes.
void InstallConstructionTools(PlanInput& in, CreationState& st, CreationPorts& p) {
    in.setTool("Ashiba", std::make_unique<RunTool>(st, p, Kind::Scaffold));
    in.setTool("Karikakoi", std::make_unique<RunTool>(st, p, Kind::Enclosure));
    in.setTool("Gate", std::make_unique<RunTool>(st, p, Kind::Gate));
}

}  // namespace plenova::plan::create
