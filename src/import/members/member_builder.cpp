/*
 * Turns the imported member tables into figures, draw-order entries and levels on the document's
 * current page. The run empties the page's lists, adds grid lines with their labels, lets wall
 * openings extend the member table, then walks that table and finally makes the levels. A member's
 * stories, section and points are checked before room is asked for, so a skipped member takes up
 * nothing. A figure made here follows one order: roomFor, append, fill, enter in the draw order.
 * The limit state is shared, so a refusal in one step ends the later ones too, except the levels.
 */
#include "import/members/member_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/figure_shape.h"
#include "draw/text_figure.h"
#include "import/members/member_build_context.h"

namespace plenova::import::members {

using document::PageData;
using document::ZukeiData;

void AddDrawOrder(document::BoundedArray<document::DrawOrderItem>& list, int16_t& count,
                  document::EntryKind kind, int16_t index) {
    // The new count comes from the list's own size, not from the value passed in, so the two agree
    // again after each append. The item reference is taken only after the list has grown, because
    // growing may move the items.
    count = static_cast<int16_t>(list.size() + 1);
    list.redimPreserve(count);
    document::DrawOrderItem& item = list(count);
    item.Kind = kind;
    item.No = index;
}

void Mem_AddObjIndex(PageData& page, document::EntryKind kind, int16_t index) {
    AddDrawOrder(page.ObjList, page.ObjCount, kind, index);
}

int16_t Mem_LimitMessage(platform::Ui* ui, int32_t value, std::string_view kindText,
                         int16_t shown) {
    // The value is the count as it would be after the append, so 32000 still passes and 32001 is
    // refused. With a null ui the refusal is silent but still returned.
    if (value <= kMemObjectLimit) return 0;
    if (shown != -1 && ui) {
        std::string text;
        if (!kindText.empty()) {
            text.append(kindText);
            text += "の";
        }
        text += kMsgLimitText;
        text += '\r';
        text += kMsgLimitText2;
        ui->message(text, kMsgLimitTitle, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    }
    return -1;
}

std::string Name_AddOP(const std::string& name) {
    return name + "(OP)";
}

void Mem_BuildObjects(document::Document& doc, MemTables& tables, const MemBuildSettings& settings,
                      platform::Canvas& surface, platform::Ui* ui) {
    MemBuild(doc, tables, settings, surface, ui).run();
}

// ---------------------------------------------------------------------------------------------

void RotateFigurePoints(ZukeiData& f, float angle) {
    // Points 1 and 3 are opposite corners of a four-cornered box, so their midpoint is its centre.
    // It is worked out before the loop because the loop overwrites both points.
    if (f.PointNum < 3) return;
    const float cx = (f.X(1) + f.X(3)) / 2;
    const float cy = (f.Y(1) + f.Y(3)) / 2;
    for (int32_t i = 1; i <= f.PointNum; ++i) {
        const PointXYf p = Mem_RotatePoint(angle, cx, cy, f.X(i), f.Y(i));
        f.X(i) = p.x;
        f.Y(i) = p.y;
    }
}

// The ring starts at (x0 + rx, y0) and goes on in steps of 5 degrees; point 72 lies at 355
// degrees, and the first point is not repeated at the end.
void MakeRing(ZukeiData& f, float x0, float y0, float rx, float ry) {
    constexpr int32_t n = 72;
    f.PointNum = n;
    Dim(f.X, n);
    Dim(f.Y, n);
    const float step = static_cast<float>(2 * kMemPi / n);
    // Halves go up, also below zero: 1.236 becomes 1.24, and -0.125 becomes -0.12.
    auto round = [](double v) { return static_cast<float>(std::floor(100 * v + 0.5) / 100); };
    float a = 0;
    for (int32_t i = 1; i <= n; ++i) {
        f.X(i) = round(x0 + double(rx) * std::cos(double(a)));
        f.Y(i) = round(y0 + double(ry) * std::sin(double(a)));
        a += step;
    }
}

// Both lengths are read before Size3D is touched. A figure with more than four sizes keeps the
// ones past the fourth.
void SetSideSizes(ZukeiData& f) {
    const float dx = document::Get_ZukeiSideLength("Dx", f);
    const float dy = document::Get_ZukeiSideLength("Dy", f);
    if (f.SizeNum < 4) f.SizeNum = 4;
    f.Size3D.redimPreserve(f.SizeNum);
    f.Size3D(1) = dx;
    f.Size3D(2) = dy;
    f.Size3D(3) = dx;
    f.Size3D(4) = dy;
}

// ---------------------------------------------------------------------------------------------

MemBuild::MemBuild(document::Document& d, MemTables& tables, const MemBuildSettings& settings,
                   platform::Canvas& surf, platform::Ui* u)
    : doc(d), page(d.curPage()), t(tables), s(settings), surface(surf), ui(u) {}

bool MemBuild::roomFor(bool elevation) {
    if (stopped) return false;
    // Called before every single object, and measured on the lists themselves: a 16-bit count
    // that had once passed 32767 would wrap to a negative number and let every later test pass.
    auto next = [](std::size_t size) {
        // The size is clamped before the cast, so even a huge list gives 32002 and is refused. A
        // list of 31999 gives 32000 and passes; one of 32000 gives 32001 and does not.
        return static_cast<int32_t>(std::min<std::size_t>(size, kMemObjectLimit + 1)) + 1;
    };
    // The draw order is tested first and the || stops there on a refusal, so two full lists still
    // give a single warning.
    const bool full =
        Mem_LimitMessage(ui, next(page.ObjList.size()), "オブジェクト", limitFlag) != 0 ||
        (elevation ? Mem_LimitMessage(ui, next(page.Rt.size()), kElevationName, limitFlag)
                   : Mem_LimitMessage(ui, next(page.Zu.size()), "部材", limitFlag)) != 0;
    if (full) {
        limitFlag = -1;
        stopped = true;
    }
    return !full;
}

// Call roomFor first: its limit keeps the 16-bit count in range. The returned reference points
// into page.Zu, so finish with it before the next append, which may move the list.
ZukeiData& MemBuild::appendFigure() {
    // grown in place: a new empty figure at the end, the list's room reserved by run()
    page.ZuCount = static_cast<int16_t>(page.Zu.size() + 1);
    page.Zu.redimPreserve(page.ZuCount);
    return page.Zu(page.ZuCount);
}

// Takes ZuCount as the index, so it has to run before another figure is appended; otherwise the
// earlier figure would never be drawn.
void MemBuild::enterLastFigure() {
    Mem_AddObjIndex(page, document::KindZukei, page.ZuCount);
}

ZukeiData& MemBuild::appendMemberFigure(const Mem_Buzai& m) {
    ZukeiData& f = appendFigure();
    f.ShowFlg = -1;
    f.Name = m.Name;
    f.YaSyu = 0;
    f.YaSize = s.ArrowSize;
    f.PaintStyle = 0;
    f.TopOffNum = 1;
    Dim(f.TopOffX, 1);
    Dim(f.TopOffY, 1);
    f.Koubai = 0;
    f.Koguchi1 = 2;
    f.Koguchi2 = 2;
    return f;
}

float MemBuild::storyLevel(int32_t k) const {
    const Mem_Kai* story = TableRecord(t.MemStories, k);
    return story ? 10 * story->Takasa : 0.0f;
}

// Takasa(1) and Takasa(2) must be set before the call. A height of 3600 on a story at 3500 gives a
// level offset of 100; for a story outside the table the offset is the full height.
void MemBuild::setStoryLevels(ZukeiData& f, int16_t kai1, int16_t kai2) const {
    Dim(f.Kai, 2);
    Dim(f.Lvl, 2);
    f.Kai(1) = kai1;
    f.Kai(2) = kai2;
    f.Lvl(1) = f.Takasa(1) - storyLevel(kai1);
    f.Lvl(2) = f.Takasa(2) - storyLevel(kai2);
}

void MemBuild::run() {
    page.ObjCount = 0;
    page.ObjList.erase();
    page.ZuCount = 0;
    page.Zu.erase();
    page.RtCount = 0;
    page.Rt.erase();

    // Room for the usual number of objects (about one per grid line, name and member), so
    // that the long lists are not moved while they grow; never past the object limit.
    const std::size_t expected = std::min<std::size_t>(
        kMemObjectLimit, 3 * t.MemGridLines.size() + t.MemMembers.size() + t.MemMembers.size() / 4);
    // The estimate counts three objects per grid line (the line and up to two labels) and a
    // quarter more than the members: 20 lines and 400 members reserve 60 + 400 + 100 = 560. It is
    // only a hint; the lists may still grow past it.
    page.Zu.elements().reserve(expected);
    page.ObjList.elements().reserve(expected);

    gridLines();
    if (!stopped) {
        addWallOpenings();
        const int32_t n = page.ObjCount;
        // Read after addWallOpenings, which adds a member per opening; an earlier count would
        // leave those out.
        int32_t m = TableCount(t.MemMembers);
        // Cuts the loop ahead of time, taking one object per member: with 100 entries present and
        // 31950 members, 32050 is over the limit and m becomes 31900. A member can need several
        // figures, so roomFor still guards each append; limitFlag keeps it from warning a second
        // time.
        if (n + m >= kMemObjectLimit + 1) {
            m = std::max(0, kMemObjectLimit - n);
            Mem_LimitMessage(ui, kMemObjectLimit + 1, "", limitFlag);
            limitFlag = -1;
        }
        for (int32_t i = 1; i <= m && !stopped; ++i) buildMember(i);
    }
    levels();
}

// A line is entered in the draw order before its labels, so a refusal at a label leaves the line
// on the page without it.
void MemBuild::gridLines() {
    for (const Mem_Tori& g : t.MemGridLines) {
        if (!roomFor(false)) return;
        ZukeiData& f = appendFigure();
        f.Syu = ZukeiData::SyuLine;
        f.ShowFlg = -1;
        f.Name = g.XY + g.ToriName;
        f.LineCr = f.PaintCr = s.Style.GridLineCr;
        f.PaintStyle = 0;
        f.LineWidth = 10;
        f.SizeNum = 4;
        Dim(f.Size3D, 4);
        f.Size3D(1) = 10;
        f.Keijo3D = ZukeiData::ShapeRound;
        f.YaSyu = 0;
        f.YaSize = s.ArrowSize;
        f.PointNum = 2;
        Dim(f.X, 2);
        Dim(f.Y, 2);
        f.X(1) = 10 * g.X[0];
        f.X(2) = 10 * g.X[1];
        f.Y(1) = 10 * g.Y[0];
        f.Y(2) = 10 * g.Y[1];
        // Dim clears the arrays, so both ends get height, story and level 0.
        f.TopNum = 2;
        Dim(f.Takasa, 2);
        Dim(f.Kai, 2);
        Dim(f.Lvl, 2);
        f.OutNum = 0;
        // The outline is derived from the figure itself, so the points and the width must be set
        // by now.
        document::Make_LineFigureOutline(f);
        enterLastFigure();
        // LabelPos 1 labels the start, 2 the end and 3 both; other values give no label.
        if (g.LabelPos == 1 || g.LabelPos == 3) {
            gridLabel(g, true);
            if (stopped) return;
        }
        if (g.LabelPos == 2 || g.LabelPos == 3) {
            gridLabel(g, false);
            if (stopped) return;
        }
    }
}

void MemBuild::gridLabel(const Mem_Tori& g, bool atStart) {
    if (!roomFor(false)) return;
    const double xs = 10.0 * g.X[0], ys = 10.0 * g.Y[0];
    const double xe = 10.0 * g.X[1], ye = 10.0 * g.Y[1];
    const double len = std::hypot(xe - xs, ye - ys);
    // A line whose ends coincide has no direction; zeros avoid a division by zero and leave the
    // label without a slant shift.
    const double ux = len > 0 ? (xe - xs) / len : 0;
    const double uy = len > 0 ? (ye - ys) / len : 0;

    ZukeiData& f = appendFigure();
    f.Syu = ZukeiData::SyuText;
    f.ShowFlg = -1;
    f.Name = g.ToriName;
    f.FontName = s.Font.ImpFontName;
    f.FontSize = s.Font.ImpFontSize;
    f.FontItalic = s.Font.ImpFontItalic;
    f.FontBold = s.Font.ImpFontBold;
    f.FontCr = s.Font.ImpFontColor;
    f.FontTate = 0;
    f.TextWaku = 0;
    f.Text3D = 1;
    f.TextWakuCr = s.FillColor;
    // The font must be set before the two measurements below, since they are taken from the
    // surface's current font.
    draw::Set_PlanFont(surface, f.FontName, f.FontSize, f.FontBold, f.FontItalic, f.FontCr, 100);
    f.TextW = static_cast<float>(surface.textWidth(f.Name));
    f.TextH = static_cast<float>(std::abs(surface.textHeight(f.Name)));
    const double w = f.TextW, h = f.TextH;
    double x1, y1;
    // For a vertical X line with w = 400 and h = 200, the start label gets x1 = xs - 200 and y1 =
    // ys - 100, the end label y1 = ye + 300. Either way the text is centred on the line; a slanted
    // line shifts it by its ux.
    if (g.XY == "X") {
        if (atStart) {
            x1 = xs - w / 2 - 1.5 * h * ux;
            y1 = ys - h / 2;
            f.Keijo3D = 2;
        } else {
            x1 = xe - w / 2 + h / 2 * ux;
            y1 = ye + 1.5 * h;
            f.Keijo3D = 1;
        }
    } else if (atStart) {
        // For a level Y line with w = 400, the start text runs from xs - 600 to xs - 200 and the
        // end text begins at xe + 200, so half a text width stays free at both ends.
        x1 = xs - 1.5 * w;
        y1 = ys + h / 2 - 1.5 * w * uy;
        f.Keijo3D = 3;
    } else {
        x1 = xe + w / 2;
        y1 = ye + h / 2 + 1.5 * w * uy;
        f.Keijo3D = 4;
    }
    f.PointNum = 2;
    Dim(f.X, 2);
    Dim(f.Y, 2);
    f.X(1) = static_cast<float>(x1);
    f.Y(1) = static_cast<float>(y1);
    f.X(2) = static_cast<float>(x1 + w);
    f.Y(2) = f.Y(1);
    f.TopNum = 2;
    f.OutNum = 0;
    Dim(f.Takasa, 2);
    Dim(f.Kai, 2);
    Dim(f.Lvl, 2);
    enterLastFigure();
}

// The checks come before roomFor and the append, so a member that cannot be built neither leaves
// an empty figure nor triggers the warning.
void MemBuild::buildMember(int32_t index) {
    Mem_Buzai& m = t.MemMembers(index);
    if (!validStory(m.Kai1) || !validStory(m.Kai2)) return;
    switch (m.Syu) {
        case KindColumn: {
            const Mem_HashiraDanmen* sec = TableRecord(t.MemColumnSecs, m.DanmenNo);
            if (!sec || !m.Zahyo1.holds(2)) return;
            int copies = 1;
            if (sec->Kozo == KozoSRC) {
                const bool tShape =
                    sec->Kozai[0].Katachi == ShapeT || sec->Kozai2[0].Katachi == ShapeT;
                // An SRC column gets three copies only when its first direction is HokoCrossed and
                // neither leading steel shape is a T; in the other cases it gets two.
                copies = (sec->Hoko[0] != HokoCrossed || tShape) ? 2 : 3;
                // The steel copies stand on the steel points; a member that has none is still
                // built with what it has: its concrete.
                if (!m.Zahyo2.holds(2)) copies = 1;
            }
            for (int k = 1; k <= copies; ++k) {
                // Room is asked for per copy, so the limit can fall between copies; those already
                // entered stay.
                if (!roomFor(false)) return;
                ZukeiData& f = appendMemberFigure(m);
                makeColumn(m, *sec, k, f);
                enterLastFigure();
            }
            return;
        }
        case KindGirder:
        case KindBeam: {
            const Mem_HariDanmen* sec =
                TableRecord(m.Syu == KindGirder ? t.MemGirderSecs : t.MemBeamSecs, m.DanmenNo);
            if (!sec || !m.Zahyo1.holds(2)) return;
            // An SRC beam is its concrete and its steel; without steel points, its concrete.
            const int copies = sec->Kozo == KozoSRC && m.Zahyo2.holds(2) ? 2 : 1;
            for (int k = 1; k <= copies; ++k) {
                if (!roomFor(false)) return;
                ZukeiData& f = appendMemberFigure(m);
                // Replaces the value 2 set by appendMemberFigure, before makeBeam and the outline
                // use the figure.
                f.Koguchi1 = 0;
                f.Koguchi2 = 0;
                makeBeam(m, *sec, k, f);
                document::Make_LineFigureOutline(f);
                enterLastFigure();
            }
            return;
        }
        case KindSlab:
        case KindFooting: {
            const bool slab = m.Syu == KindSlab;
            float thickness = 0;
            if (slab) {
                Mem_SlabDanmen* sec = TableRecord(t.MemSlabSecs, m.DanmenNo);
                if (!sec) return;
                // The default is written into the section record, so later slabs of that section
                // find it too. The negated test also catches a NaN.
                if (!(sec->Atsu > 0)) sec->Atsu = 10;  // an unset thickness is taken as 10 cm
                thickness = sec->Atsu;
            } else {
                const Mem_KisoDanmen* sec = TableRecord(t.MemFootingSecs, m.DanmenNo);
                if (!sec) return;
                // Footings get no default; the size is passed on as it stands.
                thickness = sec->Size[1];
            }
            if (m.Zahyo1.Num < 3 || !m.Zahyo1.holds(m.Zahyo1.Num)) return;
            if (!roomFor(false)) return;
            ZukeiData& f = appendMemberFigure(m);
            makeSlabOrFooting(m, thickness, slab, f);
            enterLastFigure();
            return;
        }
        case KindPile: {
            const Mem_KuiDanmen* sec = TableRecord(t.MemPileSecs, m.DanmenNo);
            if (!sec || !m.Zahyo1.holds(2)) return;
            if (!roomFor(false)) return;
            ZukeiData& f = appendMemberFigure(m);
            makePile(m, *sec, f);
            enterLastFigure();
            return;
        }
        case KindWall5:
        case KindWall:
        case KindOpening: {
            const Mem_KabeDanmen* sec = TableRecord(t.MemWallSecs, m.DanmenNo);
            if (!sec || !wallShapeUsable(m)) return;
            // Nothing is appended and no room is asked for here; buildWall gets just the member
            // and its section.
            buildWall(m, *sec);
            return;
        }
        case KindBrace: {
            const Mem_BraceDanmen* sec = TableRecord(t.MemBraceSecs, m.DanmenNo);
            if (!sec || !m.Zahyo1.holds(4)) return;
            // Only a number past the end of the table is turned away here; zero and negative
            // numbers go on to buildBrace.
            if (m.BraceZaiNo > TableCount(t.MemBraceBars)) return;
            if (!roomFor(false)) return;
            // Must be set before buildBrace, which is not handed a style. A brace with both ends
            // on one story takes the BraceH style.
            braceStyle = m.Kai1 == m.Kai2 ? s.Style.BraceH : s.Style.Brace;
            buildBrace(m, *sec);
            return;
        }
        default:
            return;  // parapets and unknown kinds build nothing
    }
}

// Without stories the page's existing level list is left alone. Otherwise it is resized to 0 .. n,
// where level 0 belongs to no story and KaiCount leaves it out. Heights go from cm to mm: 350
// becomes 3500.
void MemBuild::levels() {
    const int32_t n = TableCount(t.MemStories);
    if (n <= 0) return;
    page.Kai.redim(0, n);
    page.Kai(0).ShowFlg = -1;
    for (int32_t i = 1; i <= n; ++i) {
        document::LevelData& level = page.Kai(i);
        level.ShowFlg = -1;
        level.KaiName = t.MemStories(i).KaiName;
        level.Takasa = 10 * t.MemStories(i).Takasa;
    }
    page.KaiCount = static_cast<int16_t>(n);
}

}  // namespace plenova::import::members
