/*
 * Previews and commits edits to objects of the current page. A drag first passes through
 * MoveObjectDraw, which lets MoveObjectGet fill a record in the session's work area and draws that
 * as a ghost; MoveObjectKettei then either appends the work record as a copy or transforms the
 * page's own record. Both read the operation name from ws.input.EditMode2, so it must be set
 * before they are called. Turning by angle runs the selection through the same commit, while
 * flipping, plain shifting and in-place duplication edit the page's lists themselves. The
 * selection holds draw-order positions, which have to be resolved to a kind and a record number
 * before a record can be reached.
 */
#include "plan/edit/commit.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "document/object_names.h"
#include "document/scaffold_tables.h"
#include "draw/text_figure.h"
#include "geometry/numeric.h"
#include "plan/construction_painters.h"
#include "plan/draw_order.h"
#include "plan/edit/pitch_copy.h"
#include "plan/elevation_painter.h"
#include "plan/figure_painter.h"
#include "plan/handles.h"
#include "plan/machine_painters.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"
#include "shapes/extent.h"

namespace plenova::plan::edit {

using input::InputState;
namespace FS = platform;

namespace {

bool Is(std::string_view v, std::initializer_list<std::string_view> list) {
    for (std::string_view s : list)
        if (v == s) return true;
    return false;
}

constexpr platform::Color kRubberColor = 0xFFFF00;
constexpr platform::Color kSheetPreviewColor = 0xFF0000;

// Builds the undo keyword from kind and edit type: an appended copy gets "_2" and a replaced
// record "_3", so copying a figure gives "Zukei_2" and moving a machine "Machine_3". An empty kind
// falls back to "Gate".
std::string Keyword(document::EntryKind Obj, bool append) {
    std::string k = "Gate";
    if (Obj) {
        switch (*Obj) {
            case document::ObjectKind::Zukei:
                k = "Zukei";
                break;
            case document::ObjectKind::Machine:
                k = "Machine";
                break;
            case document::ObjectKind::Ashiba:
                k = "Ashiba";
                break;
            case document::ObjectKind::Karikakoi:
                k = "Karikakoi";
                break;
            case document::ObjectKind::Ritsumen:
                k = "Ritsumen";
                break;
            case document::ObjectKind::Gate:
                break;
        }
    }
    return k + (append ? "_2" : "_3");
}

}  // namespace

// Gathers what the transform needs to know about the running edit. MoveObjectKettei overrides
// EditMode2 in the result when an angle is given, so the transform sees "Kaiten" even while the
// live operation remains "PitchCopy".
EditContext ContextOf(const Workspace& ws, const EditServices& services) {
    EditContext c;
    c.EditMode = ws.input.EditMode;
    c.EditMode2 = ws.input.EditMode2;
    c.EditPoint = ws.input.EditPoint;
    c.DrugPointNo = ws.input.DrugPointNo;
    c.SelectedCount = static_cast<int>(ws.SelectObjects.size());
    c.measureText = services.textMeasure();
    return c;
}

// Decides which branch MoveObjectKettei takes: these names append a new record and leave the
// original alone, other names change the original.
bool IsCopyOperation(std::string_view op) {
    return Is(op, {"Copy", "V-Copy", "Duplicate", "PitchCopy"});
}

// Picks the operation variant from the modifier keys held during a drag, within the family that op
// belongs to; an operation outside the four families comes back unchanged. Only the low three bits
// count: 1 is shift, 2 is ctrl, 3 is both. With "Move", for example, 2 gives "Copy" and 3 gives
// "V-Copy".
std::string SwitchByModifiers(std::string_view op, int modifiers) {
    const int m = modifiers & 7;
    const bool shift = m == 1, ctrl = m == 2, both = m == 3, none = m == 0;
    std::string out(op);
    if (Is(op, {"Move", "Copy", "V-Move", "V-Copy"})) {
        if (none) out = "Move";
        if (shift) out = "V-Move";
        if (ctrl) out = "Copy";
        if (both) out = "V-Copy";
        // Matters when the third modifier bit is set, as none of the four tests above then
        // matches: a "Copy" would otherwise survive without ctrl, and here it drops back to
        // "Move". The "V-" variants are kept in that case.
        if (out == "Move" || out == "Copy") out = ctrl ? "Copy" : "Move";
    } else if (op == "PointMove" || op == "PointElastic") {
        // Ctrl, or shift with ctrl, matches neither test here, so the running variant stays as it
        // was.
        if (none) out = "PointMove";
        if (shift) out = "PointElastic";
    } else if (op == "BoxPointMove" || op == "BoxElastic") {
        if (none) out = "BoxPointMove";
        if (shift) out = "BoxElastic";
    } else if (op == "Elastic" || op == "Vertex") {
        if (none) out = "Elastic";
        if (ctrl) out = "Vertex";
    }
    return out;
}

// Returns the caption for an operation, or an empty string for a name it doesn't know.
std::string OperationLabel(const Workspace& ws, std::string_view op) {
    if (op == "SetKoubai") return ws.RitsumenMode == -1 ? "傾き方向" : "勾配方向";
    if (op == "Move") return "移動";
    if (op == "Copy" || op == "Duplicate") return "+複写";
    if (op == "V-Move") return "平行移動";
    if (op == "V-Copy") return "+平行複写";
    if (op == "Kaiten") return "回転";
    if (op == "Vertex") return "座標変更";
    if (op == "BoxElastic") return "拡大・縮小(Box)";
    if (op == "BoxPointMove") return "座標変更(Box)";
    if (op == "BoxElasticVH") return "伸縮(Box)";
    if (op == "PointMove") return "座標変更(多角形)";
    if (op == "PointElastic") return "伸縮(多角形)";
    if (op == "CircleElastic") return "拡大・縮小";
    if (op == "CirclePointMove") return "伸縮";
    // The caption depends on the machine being edited. If the page or the record can't be found,
    // syubetsu stays 0 and the boom and body captions apply. For a Syubetsu above 3, a Kisyu
    // outside the catalogue leaves dirNum at 0, so "Body" reads as a plain turn.
    if (op == "Boom" || op == "Body") {
        const document::Document& doc = ws.document();
        int syubetsu = 0, dirNum = 0;
        if (doc.hasPage(doc.CurPageNo)) {
            const auto& page = doc.curPage();
            if (const auto* m = ListItem(page.Mc, page.McCount, ws.input.EditObjNo)) {
                syubetsu = m->Syubetsu;
                const auto& cat = doc.Catalogue;
                if (m->Kisyu >= 1 && m->Kisyu <= cat.BuhinNum && cat.BuhinList.contains(m->Kisyu))
                    dirNum = cat.BuhinList(m->Kisyu).DirNum;
            }
        }
        if (op == "Boom") return syubetsu > 3 ? "アームの方向" : "ブームの方向";
        if (syubetsu > 3) return dirNum > 1 ? "車体の方向" : "回転";
        return "車体の方向";
    }
    return "";
}

// Draws the ghost of an object at its dragged position. The drawing uses the work record, not the
// page's record. True means the transform succeeded, not that something was drawn: a work record
// with ShowFlg 0 stays invisible and still gives true.
bool MoveObjectDraw(Workspace& ws, EditSession& s, const EditServices& sv, platform::Canvas& c,
                    document::EntryKind Obj, int32_t No, float& DownX, float& DownY, float& X,
                    float& Y) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return false;
    const EditContext ctx = ContextOf(ws, sv);
    WorkRecords& w = s.work;
    if (!MoveObjectGet(doc.curPage(), ctx, w, Obj, No, DownX, DownY, X, Y, 0)) return false;
    c.setForeColor(kRubberColor);
    c.setDrawWidth(2);
    PlanExtent extent;
    if (!Obj) return true;
    switch (*Obj) {
        case document::ObjectKind::Gate:
            if (w.WorkGate.ShowFlg != 0) Draw_Gate(ws, c, w.WorkGate, false, extent);
            break;
        case document::ObjectKind::Karikakoi:
            if (w.WorkKarikakoi.ShowFlg != 0) Draw_Karikakoi(ws, c, w.WorkKarikakoi, false, extent);
            break;
        case document::ObjectKind::Ashiba:
            if (w.WorkAshiba.ShowFlg != 0) {
                c.setForeColor(kRubberColor);
                c.setFillStyle(FS::FillStyle::Transparent);
                c.setDrawWidth(3);
                Draw_Ashiba(ws, c, w.WorkAshiba, false, false);
            }
            break;
        case document::ObjectKind::Ritsumen:
            if (w.WorkRitsumen.ShowFlg != 0)
                Draw_Ritsumen(ws, c, w.WorkRitsumen, kSheetPreviewColor, kRubberColor, false);
            break;
        case document::ObjectKind::Machine:
            if (w.WorkMachine.ShowFlg != 0) {
                const MachinePaintView view = MachinePaintView::From(ws);
                Draw_MachineByKind(c, w.WorkMachine, doc.Catalogue, view, 0, 0, extent);
            }
            break;
        case document::ObjectKind::Zukei: {
            document::ZukeiData& z = w.WorkZukei;
            if (z.ShowFlg != 0 && z.Syu == document::ZukeiData::SyuText) {
                // A text's ghost is the text itself in the rubber-band colour.
                draw::TextCorners frame;
                draw::Draw_TextZukei(c, z, ws.ZoomPer, draw::TextFigureMode::Draw, kRubberColor,
                                     frame, ws.FontNameList, &ws.TextFits);
            } else if (z.ShowFlg != 0) {
                // PaintStyle is overridden just for the ghost and put back afterwards, because the
                // work record outlives this call and a changed style would stay in it.
                const int16_t style = z.PaintStyle;
                z.PaintStyle = 1;
                Draw_Zukei(ws, c, z, kRubberColor, kRubberColor, z.LineWidth);
                z.PaintStyle = style;
            }
            break;
        }
    }
    return true;
}

// Commits one object's move, turn or copy. It returns false, before any undo is saved, if the page
// or record is missing, the lists are full, or the operation doesn't apply to the kind. Pass UndoF
// false when the caller has already saved one undo for a whole batch, as Object_KaitenKakudo does.
// DDKakudo is the turn angle, 0 for none; DDH is used by the pitch copy alone.
bool MoveObjectKettei(Workspace& ws, EditSession& s, const EditServices& sv,
                      document::EntryKind Obj, int32_t No, float& DownX, float& DownY, float& X,
                      float& Y, bool UndoF, float DDH, float DDKakudo) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return false;
    document::PageData& page = doc.curPage();
    const document::EntryKind kind = Obj;
    // The empty visitor is an existence test: it proves that No names a record of this kind before
    // undo or the operation name is touched.
    if (!kind || !VisitObject(page, *kind, No, [](const auto&) {})) return false;

    // A turn is transformed as "Kaiten"; the operation stays "Kaiten" afterwards unless it is a
    // pitch copy.
    std::string& op = ws.input.EditMode2;
    WorkRecords& w = s.work;
    EditContext ctx = ContextOf(ws, sv);
    // An angle counts as movement even if both points are equal, so a turn is never taken for a
    // copy on the spot.
    const bool moves = DownX != X || DownY != Y || DDKakudo != 0;
    if (moves && DDKakudo != 0) {
        ctx.EditMode2 = "Kaiten";
        // op is a reference to the live ws.input.EditMode2, so this changes the operation for the
        // calls that follow. It also steers the branch below: "Copy" with an angle becomes
        // "Kaiten" and turns the original, whereas "PitchCopy" still appends.
        if (op != "PitchCopy") op = "Kaiten";
    }

    // Looked up before the edit because appending to the list may move its records and leave z
    // dangling.
    bool wasPen = false;
    if (*kind == document::ObjectKind::Zukei)
        if (const auto* z = ListItem(page.Zu, page.ZuCount, No))
            wasPen = z->Syu == document::ZukeiData::SyuPen;

    bool committed = false;
    if (IsCopyOperation(op)) {
        // A page full of this kind (or a full draw order) takes no copy: appending would wrap
        // the 16-bit count and cut the lists (a pitch copy of 999 turns can get there).
        if (!document::RoomForOneMore(page, *kind)) return false;
        if (moves) {
            MoveObjectGet(page, ctx, w, Obj, No, DownX, DownY, X, Y, DDKakudo);
        } else {
            // Without movement the work record still has to be filled for the append below. Local
            // points are handed over so that the caller's coordinates stay as they are.
            float x0 = DownX, y0 = DownY, x1 = X, y1 = Y;
            MoveObjectGet(page, ctx, w, Obj, No, x0, y0, x1, y1, 0);
        }
        // Undo has to be saved while the page is still in its old state. The number is 0 here
        // because the copy has no record number yet; the replacing branch passes No.
        if (UndoF) sv.saveUndo({Keyword(Obj, true)}, 0);
        doc.markChanged();
        // The list's element type selects the matching work record, so one lambda serves all
        // kinds. The number it returns is what ties the new draw-order entry to the record.
        const int16_t newNo = document::VisitKindList(page, *kind, [&](auto& list, int16_t& count) {
            using R = typename std::decay_t<decltype(list)>::value_type;
            return document::AppendListItem(list, count, w.of<R>());
        });
        // The copy's draw-order entry takes the category value of the input defaults, as a
        // drawn object's does.
        Object_Add(ws, Obj, newNo, 0, ws.input.InpSettei.Bui);
        // Runs after Object_Add, since it takes the first copy's number and works on from an
        // object that is already in the draw order.
        if (op == "PitchCopy" && s.pitch.CopyV_Sw != 0) V_PitchCopy(ws, s.pitch, Obj, newNo, DDH);
        committed = true;
    } else {
        // Scaffolds, gates and enclosures accept just the operations listed below. With another
        // one, such as "PointMove", nothing is saved or changed and the result is false.
        const bool construction = *kind == document::ObjectKind::Ashiba ||
                                  *kind == document::ObjectKind::Gate ||
                                  *kind == document::ObjectKind::Karikakoi;
        if (!construction || Is(op, {"Vertex", "Elastic", "Move", "V-Move", "Kaiten"})) {
            if (UndoF) sv.saveUndo({Keyword(Obj, false)}, No);
            doc.markChanged();
            // The object is replaced by its transform: computed on the page's record itself,
            // which is what writing the transformed copy back over it gives.
            if (moves) TransformInPlace(page, ctx, Obj, No, DownX, DownY, X, Y, DDKakudo);
            committed = true;
        }
    }
    // Reached after a pen figure was copied or replaced; the early returns above leave the flag
    // alone, as the page is then unchanged.
    if (wasPen) page.GroundTexFlg = 0;
    return committed;
}

// Turns the selected objects by V degrees with (X, Y) as the start point. V of 0 means "ask the
// user". The accepted range excludes both ends, so 359 passes while 360 and -360 are dropped
// without a message.
void Object_KaitenKakudo(Workspace& ws, EditSession& s, const EditServices& sv, platform::Ui& ui,
                         float X, float Y, float V) {
    if (V == 0) {
        // Proposes the last accepted angle, or 45 if there is none yet; "%g" shows it without
        // trailing zeros, as "45" or "22.5".
        const float proposal = s.lastKaitenAngle == 0 ? 45 : s.lastKaitenAngle;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(proposal));
        const auto answer =
            ui.inputBox("回転する角度を入力してください。(-360°～　360°)", "回転角度の入力", buf);
        if (!answer || answer->empty()) return;
        V = geometry::Val_NumText(*answer);
        if (V == 0 || V <= -360 || V >= 360) return;
    }
    // Repeats the range test for an angle given by the caller, which skips the dialog branch.
    if (V <= -360 || V >= 360) return;
    s.lastKaitenAngle = V;
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    // One undo covers the whole selection, which is why the commits below are called with UndoF
    // false.
    sv.saveUndo({"ALLOBJECT_1"}, ws.input.EditObjNo);
    doc.markChanged();
    const auto entries = ws.SelectObjects.entries();
    for (const SelectEntry& e : entries) {
        const auto* item = DrawOrderEntry(doc.curPage(), e.ObjNo);
        if (!item) continue;
        // Kind and number are copied out because a commit under "PitchCopy" appends to the draw
        // order, after which item may no longer be valid.
        const document::EntryKind kind = item->Kind;
        const int32_t no = item->No;
        // Fresh variables for each object: MoveObjectKettei takes the points by reference, and a
        // change made for one object must not shift the start point of the next.
        float x0 = X, y0 = Y, x1 = 0, y1 = 0;
        MoveObjectKettei(ws, s, sv, kind, no, x0, y0, x1, y1, false, 0, V);
    }
}

// Prepares an interactive turn of a single selected figure. It handles boxes, polygons, stairs and
// texts; other selections return before the input state is touched, so the current mode survives a
// refusal.
void SelectObj_Kaiten(Workspace& ws, EditSession& s) {
    if (ws.SelectObjects.size() != 1) return;
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const auto* item = DrawOrderEntry(doc.curPage(), ws.SelectObjects[0].ObjNo);
    if (!item || item->Kind != document::ObjectKind::Zukei) return;
    const auto* z = ListItem(doc.curPage().Zu, doc.curPage().ZuCount, item->No);
    if (!z) return;
    using Z = document::ZukeiData;
    InputState& in = ws.input;
    if (z->Syu == Z::SyuBox || z->Syu == Z::SyuPolygon || z->Syu == Z::SyuStairs) {
        in.EditMode = "Zukei";
    } else if (z->Syu == Z::SyuText && z->X.contains(2) && z->Y.contains(2) && z->X.contains(1) &&
               z->Y.contains(1)) {
        in.EditMode = "Text";
        // A text is turned from the midpoint of its points 1 and 2: with X values 10 and 30, NowX
        // becomes 20.
        in.NowX = (z->X(1) + z->X(2)) / 2;
        in.NowY = (z->Y(1) + z->Y(2)) / 2;
    } else {
        return;
    }
    in.EditMode2 = "Kaiten";
    // The work record starts as a copy of the figure, so the page keeps the original until the
    // turn is committed.
    s.work.WorkZukei = *z;
    in.DragSw = -1;
}

// Prepares the turning of a machine's body or boom. On false no state has been changed. On true
// the mode, the work record and the edit number all describe the machine named by EditObjNo.
bool KaitenCrane(Workspace& ws, EditSession& s, bool body) {
    InputState& in = ws.input;
    document::Document& doc = ws.document();
    // Only a machine of the page is armed: an edited figure's number names no machine, and a
    // number outside the list none at all.
    if (in.EditObjSyu != document::KindMachine || !doc.hasPage(doc.CurPageNo)) return false;
    document::PageData& page = doc.curPage();
    auto* m = ListItem(page.Mc, page.McCount, in.EditObjNo);
    if (!m) return false;
    in.DragSw = -1;
    in.EditMode = MachineKindName(m->Syubetsu);
    // A tower crane turns only its jib.
    in.EditMode2 = body && m->Syubetsu != document::MachineData::SyubetsuTower ? "Body" : "Boom";
    s.work.WorkMachine = *m;
    // Set after the copy, so the flag marks the page's record while the work record keeps the
    // earlier value.
    m->SelFlg = -1;
    in.EditNo = in.EditObjNo;
    return true;
}

// Returns a function that measures a text or dimension figure on the given surface. It captures ws
// and surface by reference, so both must outlive it. If the baseline can't be measured, the result
// keeps its defaults.
TextMeasureFn TextMeasureOn(const Workspace& ws, platform::Canvas& surface) {
    return [&ws, &surface](const document::ZukeiData& z) {
        TextMeasure m;
        if (z.Syu == document::ZukeiData::SyuDimension) {
            // A dimension line: its value text as the plan draws it.
            float w = 0, h = 0;
            Get_DimensionTextWH(ws, surface, z, w, h);
            m.measured = true;
            m.W = w;
            m.H = h;
            return m;
        }
        const TextBaseline b = Get_TextWH(ws, surface, z);
        if (!b.measured) return m;
        m.measured = true;
        // Width is the distance from the first to the second point, height from the second to the
        // third. Distances rather than coordinate differences keep this right for slanted text:
        // (0,0) to (3,4) gives a width of 5.
        m.W = static_cast<float>(std::hypot(b.x2 - b.x1, b.y2 - b.y1));
        m.H = static_cast<float>(std::hypot(b.x3 - b.x2, b.y3 - b.y2));
        // Half a line height times the number of lines: a height of 12 and three lines give 18.
        // The absolute value is needed because the height can be negative on a surface whose scale
        // runs upwards.
        m.L = static_cast<float>(std::fabs(surface.textHeight("0")) / 2 *
                                 draw::Get_TextLineCount(z.Name));
        // The frame is worked out on a copy whose point 2 is moved to the measured end, as z
        // itself is const and belongs to the caller.
        document::ZukeiData placed = TextFigureCopy(z);
        placed.X(2) = static_cast<float>(b.x2);
        placed.Y(2) = static_cast<float>(b.y2);
        if (Set_TextFrameWH(ws, surface, placed)) {
            m.TextW = placed.TextW;
            m.TextH = placed.TextH;
        }
        return m;
    };
}

namespace {

// Reverses a two-point record: the line keeps its place, but start and end trade roles. X and Y
// must be swapped together or the line would move.
template <class R>
void SwapEnds(R& r) {
    std::swap(r.X[0], r.X[1]);
    std::swap(r.Y[0], r.Y[1]);
}

// Turns a scaffold round so that its old outer side becomes the base line, run backwards. With
// base (0,0) to (10,0) and outer line (0,1) to (10,1), the new base runs from (10,1) to (0,1). All
// end subscripts are checked first, so a record with missing points is left whole rather than half
// changed.
void FlipScaffold(document::AshibaData& a) {
    const int n = a.PointNum;
    if (n < 0 || !a.X.contains(0) || !a.X.contains(n) || !a.OutX.contains(0) ||
        !a.OutX.contains(n) || !a.Y.contains(0) || !a.Y.contains(n) || !a.OutY.contains(0) ||
        !a.OutY.contains(n))
        return;
    const float o0x = a.OutX(0), o0y = a.OutY(0), onx = a.OutX(n), ony = a.OutY(n);
    a.X(0) = onx;
    a.Y(0) = ony;
    a.X(n) = o0x;
    a.Y(n) = o0y;
    // The outer ends, pitch table and tier table depend on the base line, so they are redone once
    // both new ends are in place.
    document::Set_AshibaOuterEnds(a);
    document::Set_AshibaPitchTable(a, -1);
    document::Resize_AshibaDanTable(a, -1);
}

}  // namespace

// Flips the direction of the selected elevations, gates, enclosures and scaffolds; figures and
// machines in the selection are passed over. The document is marked as changed even if nothing in
// the selection can be flipped.
void Hanten(Workspace& ws, const EditServices& sv) {
    document::Document& doc = ws.document();
    doc.markChanged();
    if (!doc.hasPage(doc.CurPageNo)) return;
    bool rt = false, gt = false, kk = false, as = false;
    // Saves undo once per kind, just before the first record of that kind changes. Three gates and
    // one elevation thus give two undo records, "Gate_1" and "Ritsumen_1". Saving again for a
    // later gate would capture a page that is already partly flipped.
    auto once = [&](bool& done, const char* keyword) {
        if (!done) sv.saveUndo({keyword}, 0);
        done = true;
    };
    const auto entries = ws.SelectObjects.entries();
    for (const SelectEntry& e : entries) {
        document::PageData& page = doc.curPage();
        const auto* item = DrawOrderEntry(page, e.ObjNo);
        if (!item) continue;
        const int no = item->No;
        if (item->Kind == document::ObjectKind::Ritsumen) {
            if (auto* r = ListItem(page.Rt, page.RtCount, no)) {
                once(rt, "Ritsumen_1");
                std::swap(r->X1, r->X2);
                std::swap(r->Y1, r->Y2);
            }
        } else if (item->Kind == document::ObjectKind::Gate) {
            if (auto* g = ListItem(page.Gt, page.GtCount, no)) {
                once(gt, "Gate_1");
                SwapEnds(*g);
            }
        } else if (item->Kind == document::ObjectKind::Karikakoi) {
            if (auto* k = ListItem(page.Kk, page.KkCount, no)) {
                once(kk, "Karikakoi_1");
                SwapEnds(*k);
            }
        } else if (item->Kind == document::ObjectKind::Ashiba) {
            if (auto* a = ListItem(page.As, page.AsCount, no)) {
                once(as, "Ashiba_1");
                FlipScaffold(*a);
            }
        }
    }
}

// Shifts one object by a distance. It neither saves undo nor marks the document as changed, so
// both are up to the caller.
void ObjectKyoriIdo(Workspace& ws, document::EntryKind Syu, int32_t No, float IdoDx, float IdoDy) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    VisitObject(doc.curPage(), Syu, No, [&](auto& r) { TranslateRecord(r, IdoDx, IdoDy); });
}

// Shifts the contents of the given page, which need not be the current one. Figures always move;
// the other kinds stay put if ZukeiOnly is nonzero or RitsumenMode is -1. Undo and the changed
// mark are left to the caller.
void Move_Obj(document::PageData& WorkPage, int16_t RitsumenMode, float dx, float dy,
              int16_t ZukeiOnly) {
    auto shiftAll = [&](auto& list, int count) {
        // Record numbers start at 1; a number without a record gives null and is skipped.
        for (int i = 1; i <= count; ++i)
            if (auto* r = ListItem(list, count, i)) TranslateRecord(*r, dx, dy);
    };
    shiftAll(WorkPage.Zu, WorkPage.ZuCount);
    if (ZukeiOnly != 0 || RitsumenMode == -1) return;
    shiftAll(WorkPage.Rt, WorkPage.RtCount);
    shiftAll(WorkPage.Mc, WorkPage.McCount);
    shiftAll(WorkPage.As, WorkPage.AsCount);
    shiftAll(WorkPage.Kk, WorkPage.KkCount);
    shiftAll(WorkPage.Gt, WorkPage.GtCount);
}

// Copies the selected objects onto their own places and selects the copies. It runs in three
// stages: collect the positions, append the copies along with their groups, then renumber the
// group members, which needs the positions of all copies.
void DuplicateInPlace(Workspace& ws, const EditServices& sv) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo) || ws.SelectObjects.empty()) return;
    sv.saveUndo({"ALLOBJECT_1"}, 0);
    doc.markChanged();
    document::PageData& page = doc.curPage();
    // The selected draw-order positions, in draw order.
    std::vector<int16_t> positions;
    // Scanning the page rather than the selection gives draw order and drops repeats: a selection
    // of 5, 2, 5 yields 2, 5. The copies therefore stack in the same order as their originals.
    for (int32_t pos = 1; pos <= page.ObjCount; ++pos) {
        const auto* item = DrawOrderEntry(page, pos);
        if (!item) continue;
        bool selected = false;
        for (const SelectEntry& e : ws.SelectObjects)
            if (e.ObjNo == pos) selected = true;
        if (selected) positions.push_back(pos);
    }
    // Holds the names in use on the page. Each copied sheet's name is added too, so two copies
    // made in one run can't end up with the same name.
    std::vector<std::string> sheetNames;
    for (int i = 1; i <= page.RtCount; ++i)
        if (page.Rt.contains(i)) sheetNames.push_back(page.Rt(i).Name);

    // Safe to clear only now that the positions are collected; from here on the selection is
    // filled with the copies.
    SelectClear(ws);
    document::PageViewData* views =
        doc.DocPageViews.contains(doc.CurPageNo) ? &doc.DocPageViews(doc.CurPageNo) : nullptr;
    // Source group → new group (0 not copied).
    std::vector<int16_t> groupMap(views ? views->GroupCount + 1 : 1, 0);
    // Maps old draw-order positions to those of the copies, with 0 for not copied. It is sized
    // before the loop, while ObjCount still counts the originals alone.
    std::vector<int16_t> newPos(page.ObjCount + 1, 0);
    for (const int16_t pos : positions) {
        // Taken by value because Object_Add lengthens ObjList, which could invalidate a reference;
        // the group numbers are still read after that call.
        const document::DrawOrderItem src = page.ObjList(pos);
        const document::EntryKind k = src.Kind;
        const document::EntryKind kind = k;
        // No copy beyond what the page's 16-bit numbering holds.
        if (!kind || !document::RoomForOneMore(page, *kind)) continue;
        const std::optional<int16_t> copied = document::VisitKindList(
            page, *kind, [&](auto& list, int16_t& count) -> std::optional<int16_t> {
                using R = typename std::decay_t<decltype(list)>::value_type;
                if (!list.contains(src.No)) return std::nullopt;
                // Copied out first, since appending to the same list may move its storage. The
                // selection flag and a machine's MacCtlNo are reset so that the copy doesn't take
                // them over from the original.
                R copy = list(src.No);
                copy.SelFlg = 0;
                if constexpr (std::is_same_v<R, document::MachineData>) copy.MacCtlNo = 0;
                if constexpr (std::is_same_v<R, document::RitsumenData>) {
                    copy.Name = document::Make_UniqueName(copy.Name, sheetNames);
                    sheetNames.push_back(copy.Name);
                }
                return document::AppendListItem(list, count, std::move(copy));
            });
        if (!copied) continue;
        const int16_t newNo = *copied;
        Object_Add(ws, k, newNo, 0, 0);
        // The entry just added is the last one, so the count is also its position.
        const int16_t at = page.ObjCount;
        newPos[pos] = at;
        // The copy's groups: copies of the active groups of the original.
        document::DrawOrderItem& item = page.ObjList(at);
        for (int l = 1; l <= src.GroupNum && src.GroupNo.contains(l); ++l) {
            const int16_t g = src.GroupNo(l);
            if (!views || g < 1 || g > views->GroupCount || !views->Group.contains(g) ||
                views->Group(g).GroupFlg != 1)
                continue;
            // The first copied member creates the new group and later members reuse it through
            // groupMap. With three groups on the page, a copy from group 2 creates group 4 and
            // sets groupMap[2] to 4. Member still lists the old positions here, because the later
            // copies have none yet.
            if (groupMap[g] == 0) {
                document::GroupData copy;
                copy.GroupFlg = 1;
                copy.MemberNum = views->Group(g).MemberNum;
                copy.Member = views->Group(g).Member;
                ++views->GroupCount;
                // The array may already have room beyond GroupCount, so it grows only when its
                // upper bound is too low.
                if (views->Group.ubound() < views->GroupCount)
                    views->Group.redimPreserve(views->GroupCount);
                views->Group(views->GroupCount) = copy;
                groupMap[g] = views->GroupCount;
            }
            ++item.GroupNum;
            item.GroupNo.redimPreserve(item.GroupNum);
            item.GroupNo(item.GroupNum) = groupMap[g];
        }
        int16_t p = at, none = 0;
        ObjSelectSet(ws, k, p, "", none);
    }
    // Members of the new groups: the copies' positions, 0 for members not copied.
    if (views) {
        for (std::size_t g = 1; g < groupMap.size(); ++g) {
            if (groupMap[g] == 0) continue;
            document::GroupData& grp = views->Group(groupMap[g]);
            for (int l = 1; l <= grp.MemberNum && grp.Member.contains(l); ++l) {
                const int16_t m = grp.Member(l);
                // If group members 2 and 5 were listed and only 2 was copied, to position 9, the
                // new list reads 9, 0. MemberNum stays at 2, so code walking the members must
                // expect zeros.
                grp.Member(l) =
                    m >= 1 && m < static_cast<int16_t>(newPos.size()) ? newPos[m] : int16_t{0};
            }
        }
    }
}

}  // namespace plenova::plan::edit
