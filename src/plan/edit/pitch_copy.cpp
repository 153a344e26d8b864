/*
 * Repeats the selected objects at a fixed pitch, raises copies level by level and sets an object's
 * distance to a typed value. Pitch_Copy asks for the parameters, sorts the selection into draw
 * order, then either arms a drag or makes the turned and raised copies at once. While an armed
 * drag runs, PitchDragFeedback leaves the step vector and count in the session's PitchState, and
 * CompletePitchCopy reads them at the release, so it depends on the last feedback call. The
 * distance drag shares the base point NowX, NowY and the picked-up line with the pitch drag.
 * V_PitchCopy works on a single object that already exists, changing its level offsets and
 * deriving its heights from them again.
 */
#include "plan/edit/pitch_copy.h"

#include <cmath>
#include <vector>

#include "document/levels.h"
#include "geometry/plane_geometry.h"
#include "geometry/vector3d.h"
#include "plan/click_select.h"
#include "plan/input/rounding.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"
#include "plan/snap.h"

namespace plenova::plan::edit {

namespace {

constexpr platform::Color kRubberColor = 0xFFFF00;
// The grey is drawn first and wider, so that it shows as an edge on both sides of the rubber line.
constexpr platform::Color kShadowGrey = 0x808080;

// The point comes in by value and the foot is worked out in local doubles, so fx and fy may be the
// very variables the point was read from. Pitch_Copy relies on this when it moves NowX, NowY onto
// an edge.
void Foot(double px, double py, double x1, double y1, double x2, double y2, float& fx, float& fy) {
    double x = 0, y = 0;
    geometry::Get_PerpFoot(px, py, x1, y1, x2, y2, x, y);
    fx = static_cast<float>(x);
    fy = static_cast<float>(y);
}

float Lk(const document::PageData& page, int16_t kai, float lvl) {
    return document::Level_Kai(page, kai, lvl);
}

// Heights of a sloped figure's vertices on the plane through (B1, z1), (B2, z2) and the point
// beside B2 across the slope at z2.
void SlopeHeights(ZukeiData& z, float b1x, float b1y, float z1, float b2x, float b2y, float z2) {
    // The third point of the plane is B2 shifted by (-dy, dx), at right angles to the slope, which
    // keeps the plane level across it. Each vertex is met by a vertical line, and the crossing
    // gives its height. With B1 (0, 0) at 3000 and B2 (1000, 0) at 3100, the third point is (1000,
    // 1000) at 3100, and a vertex at (500, 700) gets 3050.
    const float dx = b2x - b1x, dy = b2y - b1y;
    z.Takasa.redim(1, std::max<int32_t>(z.PointNum, 1));
    for (int i = 1; i <= z.PointNum && z.X.contains(i) && z.Y.contains(i); ++i) {
        float x = 0, y = 0, h = 0;
        // Takasa is written only when a crossing is reported by the return value 0, so a failed
        // result never puts the placeholder h into a vertex.
        if (geometry::Get3D_CrossPoint(b1x, b1y, z1, b2x, b2y, z2, b2x - dy, b2y + dx, z2, z.X(i),
                                       z.Y(i), 0, z.X(i), z.Y(i), 100000, x, y, h) == 0)
            z.Takasa(i) = h;
    }
}

// Lengthens an array to the index about to be written and keeps its values. An array that is
// already long enough is left alone, so nothing is ever cut off.
template <class A>
void Grow(A& a, int upto) {
    if (!a.isSized() || a.ubound() < upto) a.redimPreserve(upto);
}

// The aimed point on the picked object (the point near p, else the foot on an edge p is on).
struct Aim {
    // The tolerance: half the side of a square around (px, py) for points, and the reach handed to
    // Check_PointOnSegment for edges.
    float S;
    float px, py;
    bool found = false;
    float tx = 0, ty = 0;
    // The first match wins and later calls change nothing, so the order of the calls is the
    // priority. Callers offer points before edges; otherwise an edge would take the aim away from
    // its own end point.
    bool point(float x, float y) {
        if (found || std::fabs(x - px) > S || std::fabs(y - py) > S) return found;
        tx = x;
        ty = y;
        found = true;
        return true;
    }
    // Gives the foot on the edge, not the aimed point itself, so the target lies exactly on the
    // line even when the aim was a little beside it.
    bool edge(float x1, float y1, float x2, float y2) {
        if (found || !geometry::Check_PointOnSegment(x1, y1, x2, y2, px, py, S)) return found;
        Foot(px, py, x1, y1, x2, y2, tx, ty);
        found = true;
        return true;
    }
};

}  // namespace

// The offset is raised first and the height then read from the level table through Lk, so that
// Kai, Lvl and Takasa keep agreeing. An unknown number or a missing page changes nothing.
void V_PitchCopy(Workspace& ws, const PitchState& pitch, document::EntryKind Syu, int32_t No,
                 float DD) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    if (Syu == document::ObjectKind::Zukei) {
        auto* z = ListItem(page.Zu, page.ZuCount, No);
        if (!z) return;
        // The arrays may be shorter than the index used here, so all three are grown before they
        // are touched.
        auto raise = [&](int i) {
            Grow(z->Kai, i);
            Grow(z->Lvl, i);
            Grow(z->Takasa, i);
            z->Lvl(i) += DD;
            z->Takasa(i) = Lk(page, z->Kai(i), z->Lvl(i));
        };
        switch (z->Syu) {
            case ZukeiData::SyuLine:
            case ZukeiData::SyuDimension:
                raise(1);
                raise(2);
                break;
            case ZukeiData::SyuText:
            case ZukeiData::SyuText2:
                raise(1);
                break;
            case ZukeiData::SyuBox:
            case ZukeiData::SyuCylinder:
            case ZukeiData::SyuPolygon:
            case ZukeiData::SyuBillboard:
            case ZukeiData::SyuStairs: {
                // Index 2 is the top and is raised in either case; index 1, the bottom, follows
                // only with CopyV_Option 0. With any other option the body grows taller by DD
                // instead of moving up.
                raise(2);
                if (pitch.CopyV_Option == 0) raise(1);
                if (z->Koubai == 0 || z->Syu == ZukeiData::SyuBillboard ||
                    z->Syu == ZukeiData::SyuStairs)
                    break;
                Grow(z->Kai, 4);
                Grow(z->Lvl, 4);
                // A sloped top has its own two levels, 3 at the start and 4 at the end of the
                // slope. Both must rise by the same DD or the slope would change.
                z->Lvl(3) += DD;
                z->Lvl(4) += DD;
                Grow(z->TopTakasa, 4);
                z->TopTakasa(1) = z->Takasa(1);
                z->TopTakasa(2) = Lk(page, z->Kai(3), z->Lvl(3));
                const float g = z->TopTakasa(4);
                const bool base = z->OutX.contains(2) && z->OutY.contains(2) &&
                                  z->OutX.contains(1) && z->OutY.contains(1);
                // A stored gradient of 0 means the far end is given by level 4. Otherwise the far
                // end follows from the gradient and the length of the slope's base line: 0.1 over
                // 5000 from a start at 3000 gives 3500.
                if (g == 0) {
                    z->TopTakasa(3) = Lk(page, z->Kai(4), z->Lvl(4));
                } else if (base) {
                    const float L = std::hypot(z->OutX(2) - z->OutX(1), z->OutY(2) - z->OutY(1));
                    if (L > 0) z->TopTakasa(3) = g * L + z->TopTakasa(2);
                }
                // Without both base points there is no plane to compute, so the vertex heights
                // stay as they are.
                if (!base) break;
                z->OutNum = 2;
                z->OutX.redimPreserve(2);
                z->OutY.redimPreserve(2);
                SlopeHeights(*z, z->OutX(1), z->OutY(1), z->TopTakasa(2), z->OutX(2), z->OutY(2),
                             z->TopTakasa(3));
                break;
            }
            case ZukeiData::SyuPolyline:
                // Each vertex has a lower and an upper level of its own. Both are raised whatever
                // CopyV_Option says, so the height of the wall between them is kept as far as the
                // offsets decide it.
                for (int i = 1; i <= z->PointNum; ++i) {
                    Grow(z->Kai, i);
                    Grow(z->Lvl, i);
                    Grow(z->Takasa, i);
                    Grow(z->TopKai, i);
                    Grow(z->TopLvl, i);
                    Grow(z->TopTakasa, i);
                    z->Lvl(i) += DD;
                    z->TopLvl(i) += DD;
                    z->Takasa(i) = Lk(page, z->Kai(i), z->Lvl(i));
                    z->TopTakasa(i) = Lk(page, z->TopKai(i), z->TopLvl(i));
                }
                break;
            default:
                break;
        }
    } else if (Syu == document::ObjectKind::Machine) {
        auto* m = ListItem(page.Mc, page.McCount, No);
        if (!m) return;
        // Syubetsu 1 carries two level offsets and both must move together; 2 and 3 are raised
        // through Lvl1 alone. Other values are left untouched.
        if (m->Syubetsu == 1) {
            m->Lvl1 += DD;
            m->Lvl2 += DD;
            document::Set_MachineHeights(page, *m);
        } else if (m->Syubetsu == 2 || m->Syubetsu == 3) {
            m->Lvl1 += DD;
            document::Set_MachineHeights(page, *m);
        }
    } else if (Syu == document::ObjectKind::Ashiba) {
        auto* a = ListItem(page.As, page.AsCount, No);
        if (!a) return;
        // The differences between the tiers are taken before DanH(0) is overwritten, then stacked
        // again on the new base. Tiers at 0, 1700 and 3400 whose base becomes 500 end at 500, 2200
        // and 3900.
        std::vector<float> steps;
        for (int i = 1; i <= a->Dansu && a->DanH.contains(i) && a->DanH.contains(i - 1); ++i)
            steps.push_back(a->DanH(i) - a->DanH(i - 1));
        a->Lvl += DD;
        if (a->DanH.contains(0)) {
            a->DanH(0) = Lk(page, a->Kai, a->Lvl);
            for (std::size_t i = 0; i < steps.size(); ++i)
                a->DanH(static_cast<int>(i) + 1) = a->DanH(static_cast<int>(i)) + steps[i];
        }
    } else if (Syu == document::ObjectKind::Karikakoi) {
        auto* k = ListItem(page.Kk, page.KkCount, No);
        if (!k) return;
        // The panel height must be read before H[0] changes; it is then put back on top of the new
        // lower edge.
        const float panel = k->H[1] - k->H[0];
        k->Lvl += DD;
        k->H[0] = Lk(page, k->Kai, k->Lvl);
        k->H[1] = k->H[0] + panel;
    } else if (Syu == document::ObjectKind::Gate) {
        auto* g = ListItem(page.Gt, page.GtCount, No);
        if (!g) return;
        g->Lvl += DD;
        g->H[0] = Lk(page, g->Kai, g->Lvl);
        // The upper edge comes from the gate's own height, not from the old difference of H.
        g->H[1] = g->H[0] + g->GateTakasa;
    }
}

// Walks the draw order from position 1 and takes over the selection entry with the same position
// and kind. An entry that matches no position is dropped, and the walk ends early once as many
// entries are found as were selected.
void CopyJunSort(Workspace& ws) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    const document::PageData& page = doc.curPage();
    SelectCollection sorted;
    const std::size_t n = ws.SelectObjects.size();
    for (int32_t pos = 1; pos <= page.ObjCount && sorted.size() < n; ++pos) {
        const auto* item = DrawOrderEntry(page, pos);
        if (!item) continue;
        for (const SelectEntry& e : ws.SelectObjects)
            if (e.ObjNo == pos && e.Kind == item->Kind) {
                sorted.add(e);
                break;
            }
    }
    ws.SelectObjects = sorted;
}

void Pitch_Copy(Workspace& ws, EditSession& s, const EditServices& sv, PitchDialogs* dialogs,
                const HitViewFn& view) {
    PitchState& p = s.pitch;
    // The dialog works on a copy of the remembered values, so a cancelled dialog leaves the
    // session's settings as they were.
    PitchCopyParams d;
    d.CopyH_Kankaku = p.CopyH_KankakuSave;
    d.CopyH_Sw = p.CopyH_Sw;
    d.CopyV_Kankaku = p.CopyV_Kankaku;
    d.CopyV_Sw = p.CopyV_Sw;
    d.CopyV_Option = p.CopyV_Option;
    d.CopyKaisu = p.CopyKaisu;
    d.CopyK_Sw = p.CopyK_Sw;
    d.CopyK_kakudo = p.CopyK_kakudo;
    if (!dialogs || !dialogs->askPitchCopy(d)) return;
    p.CopyH_KankakuSave = d.CopyH_Kankaku;
    p.CopyH_Sw = d.CopyH_Sw;
    p.CopyV_Kankaku = d.CopyV_Kankaku;
    p.CopyV_Sw = d.CopyV_Sw;
    p.CopyV_Option = d.CopyV_Option;
    p.CopyKaisu = d.CopyKaisu;
    p.CopyK_Sw = d.CopyK_Sw;
    p.CopyK_kakudo = d.CopyK_kakudo;
    p.CopyH_Kankaku = p.CopyH_KankakuSave;
    // Both ways of copying go through the selection in its order and new objects join the end of
    // the draw order, so sorting here lets the copies overlap one another as their originals do.
    CopyJunSort(ws);
    input::InputState& in = ws.input;
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    // The dragged copy is only armed here: nothing is copied and no undo step is recorded until
    // the release. It needs a horizontal copy with a positive interval and no turning.
    if (p.CopyK_Sw == 0 && p.CopyH_Kankaku > 0 && p.CopyH_Sw != 0) {
        if (view) Snap_InputPoint(ws, view(), ws.SnapDist, in.NowX, in.NowY, std::nullopt, 0);
        p.PitchLineSw = 0;
        const document::PageData& page = doc.curPage();
        if (in.EditObjSyu == document::ObjectKind::Zukei)
            if (const auto* z = ListItem(page.Zu, page.ZuCount, in.EditObjNo)) {
                // Moves the base point onto the edge and remembers the edge. With PitchLineSw set,
                // the feedback slides the base along that line, so the copies run at right angles
                // to it.
                auto bind = [&](float x1, float y1, float x2, float y2) {
                    Foot(in.NowX, in.NowY, x1, y1, x2, y2, in.NowX, in.NowY);
                    p.PitchLineSw = -1;
                    p.PitchLineX1 = x1;
                    p.PitchLineY1 = y1;
                    p.PitchLineX2 = x2;
                    p.PitchLineY2 = y2;
                };
                const int n = z->PointNum;
                const bool pts = n >= 2 && z->X.contains(n) && z->Y.contains(n);
                if ((z->Syu == ZukeiData::SyuLine || z->Syu == ZukeiData::SyuDimension) && pts) {
                    ws.PickUp_Line.Sw = 0;
                    bind(z->X(1), z->Y(1), z->X(2), z->Y(2));
                } else if ((z->Syu == ZukeiData::SyuPolyline || z->Syu == ZukeiData::SyuPolygon) &&
                           pts) {
                    ws.PickUp_Line.Sw = -1;
                    // A polygon has a closing edge from point n back to point 1, a polyline has
                    // not: four points give four edges or three. The first edge within the snap
                    // distance is bound.
                    const int edges = z->Syu == ZukeiData::SyuPolygon ? n : n - 1;
                    for (int i = 1; i <= edges; ++i) {
                        const int j = i == n ? 1 : i + 1;
                        if (geometry::Check_PointOnSegment(z->X(i), z->Y(i), z->X(j), z->Y(j),
                                                           in.NowX, in.NowY, ws.SnapDist)) {
                            bind(z->X(i), z->Y(i), z->X(j), z->Y(j));
                            break;
                        }
                    }
                }
            }
        in.EditMode = "Select";
        in.EditMode2 = "PitchCopy";
        in.DragSw = -1;
        in.ClickNum = 1;
        return;
    }
    // With neither direction switched on there is nothing to copy, so it ends before an undo step
    // is recorded.
    if (p.CopyH_Sw == 0 && p.CopyV_Sw == 0) return;
    // Recorded once before the loop, so all copies of this command share one undo step.
    sv.saveUndo({"AllObject_1"}, 0);
    in.EditMode2 = "PitchCopy";
    // A step that is switched off or not usable becomes 0, and the loop below then leaves its
    // running total at 0.
    const float k = p.CopyK_Sw == 1 && p.CopyK_kakudo != 0 && p.CopyKaisu >= 1 && p.CopyH_Sw != 0
                        ? p.CopyK_kakudo
                        : 0.0f;
    const float h =
        p.CopyKaisu >= 1 && p.CopyV_Sw != 0 && p.CopyV_Kankaku != 0 ? p.CopyV_Kankaku : 0.0f;
    // A and H are totals measured from the original, not from the previous copy: a step of 30
    // degrees turns three copies by 30, 60 and 90.
    float A = k, H = h;
    // Kind and number are noted first, because the selection is cleared next and then filled with
    // the new copies while the loop still needs the originals.
    std::vector<std::pair<document::EntryKind, int32_t>> sources;
    for (const SelectEntry& e : ws.SelectObjects)
        if (const auto* item = DrawOrderEntry(doc.curPage(), e.ObjNo))
            sources.emplace_back(item->Kind, item->No);
    SelectClear(ws);
    for (int j = 1; j <= p.CopyKaisu; ++j) {
        for (const auto& [kind, no] : sources) {
            // Pens are not raised: with a height step and no turn they are left out.
            if (kind == document::ObjectKind::Zukei && h != 0 && A == 0)
                if (const auto* z = ListItem(doc.curPage().Zu, doc.curPage().ZuCount, no);
                    z && z->Syu == ZukeiData::SyuPen)
                    continue;
            // Start and target are both the base point, so these copies differ from the original
            // only by the turn A and the height H.
            float x0 = in.NowX, y0 = in.NowY, x1 = in.NowX, y1 = in.NowY;
            if (!MoveObjectKettei(ws, s, sv, kind, no, x0, y0, x1, y1, false, H, A)) continue;
            // A new copy stands last in the draw order, so ObjCount right after the move is its
            // position. It is selected at once, which leaves the copies selected at the end.
            int16_t pos = doc.curPage().ObjCount, none = 0;
            ObjSelectSet(ws, kind, pos, "", none);
        }
        if (k != 0) A += p.CopyK_kakudo;
        if (h != 0) H += p.CopyV_Kankaku;
    }
    in.EditObjSyu.reset();
    in.EditObjNo = 0;
    in.EditMode2.clear();
    ws.RefreshFlg = -1;
}

void PitchDragFeedback(Workspace& ws, EditSession& s, const EditServices& sv, platform::Canvas& c,
                       float X, float Y) {
    input::InputState& in = ws.input;
    PitchState& p = s.pitch;
    const PickUpLine& pick = ws.PickUp_Line;
    // A picked-up line whose ends coincide gives no direction, so it is treated as if none were
    // picked.
    const bool pickLine = pick.Sw != 0 && (pick.X1 != pick.X2 || pick.Y1 != pick.Y2);
    const double S = ws.SnapDist;
    if (in.EditMode2 == "EditDistance") {
        float tx = X, ty = Y;
        if (pickLine) {
            const float dx = pick.X2 - pick.X1, dy = pick.Y2 - pick.Y1;
            // The arrow is held to the line through the base point at right angles to the
            // picked-up line. If that runs along x with dx 100 and dy 0, the second point is
            // (NowX, NowY + 100) and the arrow can only go straight up or down.
            Foot(X, Y, in.NowX, in.NowY, in.NowX - dy, in.NowY + dx, tx, ty);
        } else {
            input::Marume_InputPoint(in.InpSettei, in.NowX, in.NowY, tx, ty);
        }
        const double len = std::hypot(tx - in.NowX, ty - in.NowY);
        auto draw = [&](int width, platform::Color col) {
            c.setDrawWidth(width);
            c.setForeColor(col);
            c.drawLine(in.NowX, in.NowY, tx, ty, col);
            // At zero length there is no direction to divide by, so the head is left out.
            if (len > 0) {
                const double ux = (tx - in.NowX) / len, uy = (ty - in.NowY) / len;
                // The head reaches back from the tip by the snap distance and a third of it to
                // either side: 90 gives a head 90 long and 60 wide.
                const double bx = tx - ux * S, by = ty - uy * S;
                c.drawLine(tx, ty, bx - uy * S / 3, by + ux * S / 3, col);
                c.drawLine(tx, ty, bx + uy * S / 3, by - ux * S / 3, col);
            }
            c.drawEllipse(in.NowX, in.NowY, S / 3, S / 3, col);
        };
        draw(3, kShadowGrey);
        draw(1, kRubberColor);
        return;
    }
    if (in.EditMode2 != "PitchCopy") return;
    float px = X, py = Y;
    if (pickLine) {
        float fx = 0, fy = 0;
        Foot(X, Y, pick.X1, pick.Y1, pick.X2, pick.Y2, fx, fy);
        // Only the cursor's offset from the picked-up line is carried over to the base point, so
        // the distance dragged equals the cursor's distance from that line.
        px = in.NowX + (X - fx);
        py = in.NowY + (Y - fy);
    } else {
        input::Marume_InputPoint(in.InpSettei, in.NowX, in.NowY, px, py);
    }
    double d = 0;
    if (p.PitchLineSw != 0) {
        // The base point itself moves along the bound edge to stay opposite the cursor. NowX, NowY
        // are therefore changed during the drag, and the release copies from where they were last.
        Foot(px, py, p.PitchLineX1, p.PitchLineY1, p.PitchLineX2, p.PitchLineY2, in.NowX, in.NowY);
        d = std::hypot(px - in.NowX, py - in.NowY);
    } else {
        d = std::hypot(px - in.NowX, py - in.NowY);
    }
    // Cleared before the early return, so a drag shorter than one interval leaves 0 and
    // CompletePitchCopy ends without copies. The test also keeps d above 0 for the divisions
    // below.
    p.PitchCount = 0;
    if (p.CopyH_Kankaku <= 0 || d < p.CopyH_Kankaku) return;
    // An interval of 5000 turns a drag of 12500 into 2 copies and one of 17500 into 4, so the last
    // copy may lie beyond the cursor.
    const int n = static_cast<int>(std::nearbyint(d / p.CopyH_Kankaku));  // halves to even
    // The vector of a single pitch: a drag of (3000, 4000) has length 5000, and with an interval
    // of 1000 the step is (600, 800).
    p.PitchDx = static_cast<float>((px - in.NowX) / d * p.CopyH_Kankaku);
    p.PitchDy = static_cast<float>((py - in.NowY) / d * p.CopyH_Kankaku);
    p.PitchCount = static_cast<int16_t>(n);
    c.drawLine(in.NowX, in.NowY, in.NowX + n * p.PitchDx, in.NowY + n * p.PitchDy, kRubberColor);
    // The copies are drawn under the mode "Copy". It must be set back after the loop, since the
    // next call does nothing unless it finds "PitchCopy" again.
    in.EditMode2 = "Copy";
    document::Document& doc = ws.document();
    for (int j = 1; j <= n && doc.hasPage(doc.CurPageNo); ++j) {
        for (const SelectEntry& e : ws.SelectObjects) {
            const auto* item = DrawOrderEntry(doc.curPage(), e.ObjNo);
            if (!item) continue;
            const document::EntryKind kind = item->Kind;
            float x0 = in.NowX, y0 = in.NowY, x1 = in.NowX + j * p.PitchDx,
                  y1 = in.NowY + j * p.PitchDy;
            MoveObjectDraw(ws, s, sv, c, kind, item->No, x0, y0, x1, y1);
        }
    }
    in.EditMode2 = "PitchCopy";
}

bool CompletePitchCopy(Workspace& ws, EditSession& s, const EditServices& sv,
                       PitchDialogs* dialogs) {
    input::InputState& in = ws.input;
    PitchState& p = s.pitch;
    in.ClickNum = 0;
    // Every way out without copies goes through here, so the drag, both edit modes and the
    // picked-up line are reset together.
    auto stop = [&] {
        in.InputDownSw = 0;
        in.EditMode.clear();
        in.EditMode2.clear();
        ws.PickUp_Line.Sw = 0;
        ws.RefreshFlg = -1;
        return false;
    };
    if (p.PitchCount == 0 || !dialogs) return stop();
    // The count from the drag is only the suggested value. Another number may be typed; the step
    // between the copies stays the one that was dragged.
    const auto answer = dialogs->askNumber(kPromptPitchCount, p.PitchCount, "#,###");
    if (!answer || *answer <= 0) return stop();
    const int n = static_cast<int>(std::nearbyint(*answer));
    // Checked again after rounding, because an answer such as 0.4 is above 0 but rounds to no
    // copy.
    if (n <= 0) return stop();
    document::Document& doc = ws.document();
    std::vector<std::pair<document::EntryKind, int32_t>> sources;
    if (doc.hasPage(doc.CurPageNo))
        for (const SelectEntry& e : ws.SelectObjects)
            if (const auto* item = DrawOrderEntry(doc.curPage(), e.ObjNo))
                sources.emplace_back(item->Kind, item->No);
    float tx = in.NowX, ty = in.NowY, h = p.CopyV_Kankaku;
    for (int j = 1; j <= n; ++j) {
        // The target advances by one pitch per round while the start stays at the base point, so
        // copy j is made from the original and shifted by j pitches.
        tx += p.PitchDx;
        ty += p.PitchDy;
        for (const auto& [kind, no] : sources) {
            float x0 = in.NowX, y0 = in.NowY, x1 = tx, y1 = ty;
            MoveObjectKettei(ws, s, sv, kind, no, x0, y0, x1, y1, false, h, 0);
        }
        h += p.CopyV_Kankaku;
    }
    in.EditObjSyu.reset();
    in.EditObjNo = 0;
    SelectClear(ws);
    ws.PickUp_Line.Sw = 0;
    return true;
}

bool CompleteEditDistance(Workspace& ws, EditSession& s, PitchDialogs* dialogs, platform::Ui& ui,
                          const HitViewFn& view, float X, float Y,
                          const std::function<void(float, float)>& markBase) {
    (void)s;
    input::InputState& in = ws.input;
    // The object the drag started on is kept here, because EditObjSyu and EditObjNo are
    // overwritten with the one hit at the release and the two are compared further down.
    const document::EntryKind refKind = in.EditObjSyu;
    const int32_t refNo = in.EditObjNo;
    const PickUpLine& pick = ws.PickUp_Line;
    float px = X, py = Y;
    if (pick.Sw != 0 && (pick.X1 != pick.X2 || pick.Y1 != pick.Y2)) {
        const float dx = pick.X2 - pick.X1, dy = pick.Y2 - pick.Y1;
        Foot(X, Y, in.NowX, in.NowY, in.NowX - dy, in.NowY + dx, px, py);
    } else {
        input::Marume_InputPoint(in.InpSettei, in.NowX, in.NowY, px, py);
    }
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo) || !view) return true;
    const HitView v = view();
    float x = px, y = py, x2 = px, y2 = py;
    ClickHit hit;
    ClickObjectCheck(ws, v, false, x, y, x2, y2, ws.SelectObjects, &hit, 0);
    if (!hit.EditSyu) {
        ui.message(kMsgDistanceNoObject, kTitleDistance, platform::MsgButtons::Ok,
                   platform::MsgIcon::Exclamation);
        // Setting DragSw again keeps the drag armed after the message, so the user can aim once
        // more from the same base point.
        in.DragSw = -1;
        return false;
    }
    in.EditObjSyu = hit.EditSyu;
    in.EditObjNo = hit.EditNo;
    const document::PageData& page = doc.curPage();
    Aim aim{ws.SnapDist, px, py, false, 0, 0};
    const document::EntryKind k = hit.EditSyu;
    if (k == document::ObjectKind::Zukei) {
        if (const auto* z = ListItem(page.Zu, page.ZuCount, hit.EditNo)) {
            const int n = z->PointNum;
            auto P = [&](int i) { return std::pair{z->X(i), z->Y(i)}; };
            const bool ok = n >= 1 && z->X.contains(n) && z->Y.contains(n);
            if (ok && (z->Syu == ZukeiData::SyuLine || z->Syu == ZukeiData::SyuDimension) &&
                n >= 2) {
                aim.point(z->X(1), z->Y(1));
                aim.point(z->X(2), z->Y(2));
                aim.edge(z->X(1), z->Y(1), z->X(2), z->Y(2));
            } else if (ok && (z->Syu == 5 || z->Syu == 6 || z->Syu == 8 || z->Syu == 10 ||
                              z->Syu == 20 || z->Syu == 7)) {
                // Syu 7 does not offer its last point as a target, yet its edges are still walked
                // through all n points.
                const int last = z->Syu == 7 ? n - 1 : n;
                for (int i = 1; i <= last; ++i) aim.point(P(i).first, P(i).second);
                for (int i = 1; i <= n; ++i) {
                    const int j = i == n ? 1 : i + 1;
                    aim.edge(P(i).first, P(i).second, P(j).first, P(j).second);
                }
            }
        }
    } else if (k == document::ObjectKind::Ritsumen) {
        if (const auto* r = ListItem(page.Rt, page.RtCount, hit.EditNo)) {
            aim.point(r->X1, r->Y1);
            aim.point(r->X2, r->Y2);
            aim.edge(r->X1, r->Y1, r->X2, r->Y2);
        }
    } else if (k == document::ObjectKind::Machine) {
        if (const auto* m = ListItem(page.Mc, page.McCount, hit.EditNo)) {
            aim.point(m->X1, m->Y1);
            aim.point(m->X3, m->Y3);
            aim.point(m->X2, m->Y2);
        }
    } else if (k == document::ObjectKind::Ashiba) {
        if (const auto* a = ListItem(page.As, page.AsCount, hit.EditNo)) {
            const int n = a->PointNum;
            if (n >= 0 && a->X.contains(n) && a->OutX.contains(n) && a->X.contains(0) &&
                a->OutX.contains(0)) {
                // Here the nearest point within the snap distance wins instead of the first, so
                // the aim is set directly. The shrinking limit does the comparing, and the edges
                // below count only if no point was near enough.
                double best = ws.SnapDist;
                for (int i = 0; i <= n; ++i)
                    for (const auto& [qx, qy] :
                         {std::pair{a->X(i), a->Y(i)}, std::pair{a->OutX(i), a->OutY(i)}}) {
                        const double d = std::hypot(qx - px, qy - py);
                        if (d <= best) {
                            best = d;
                            aim.tx = qx;
                            aim.ty = qy;
                            aim.found = true;
                        }
                    }
                aim.edge(a->X(0), a->Y(0), a->X(n), a->Y(n));
                aim.edge(a->OutX(0), a->OutY(0), a->OutX(n), a->OutY(n));
                aim.edge(a->X(0), a->Y(0), a->OutX(0), a->OutY(0));
                aim.edge(a->X(n), a->Y(n), a->OutX(n), a->OutY(n));
            }
        }
    } else if (k == document::ObjectKind::Karikakoi || k == document::ObjectKind::Gate) {
        VisitObject(page, k, hit.EditNo, [&](const auto& r) {
            // The visitor is compiled for more than one record type, so the indexed coordinates
            // are used only where the type has them.
            if constexpr (requires { r.X[1]; }) {
                aim.point(r.X[0], r.Y[0]);
                aim.point(r.X[1], r.Y[1]);
                aim.edge(r.X[0], r.Y[0], r.X[1], r.Y[1]);
            }
        });
    }
    // A figure cannot be measured against itself. The drag stays armed, and the stored object is
    // still the same one because the hit equals the reference.
    if ((k == document::ObjectKind::Zukei || k == document::ObjectKind::Ritsumen) && k == refKind &&
        hit.EditNo == refNo) {
        ui.message(kMsgDistanceRefused, "", platform::MsgButtons::Ok,
                   platform::MsgIcon::Exclamation);
        in.DragSw = -1;
        ws.RefreshFlg = -1;
        return false;
    }
    // With no point or edge in reach, the aimed point itself is measured.
    const float tx = aim.found ? aim.tx : px, ty = aim.found ? aim.ty : py;
    float fx = 0, fy = 0;
    // The target is projected onto the line of the drag, so d is the distance along that direction
    // and not the slanting one to the target.
    Foot(tx, ty, in.NowX, in.NowY, px, py, fx, fy);
    const double d = std::hypot(fx - in.NowX, fy - in.NowY);
    // At distance 0 the direction falls back to the x axis, which avoids dividing by zero and
    // still gives a typed distance somewhere to go.
    const double ux = d > 0 ? (fx - in.NowX) / d : 1, uy = d > 0 ? (fy - in.NowY) / d : 0;
    float sx = fx, sy = fy;
    Snap_InputPoint(ws, v, ws.SnapDist, sx, sy, std::nullopt, 0);
    if (markBase) markBase(sx, sy);
    const std::string fmt = d == std::nearbyint(d) ? "#" : "#.##";
    const auto answer = dialogs ? dialogs->askNumber(kPromptDistance, d, fmt) : std::nullopt;
    // A cancelled box or an unchanged number moves nothing and does not mark the document as
    // changed.
    if (answer && *answer != d) {
        doc.markChanged();
        // The first part brings the snapped point back to the measured foot, the second goes on to
        // the typed distance. With the base at 0, the foot at 1000, the snapped point at 1003 and
        // 1200 typed, the shift is -3 + 200 = 197, which puts the snapped point at 1200.
        const float mx = static_cast<float>((fx - sx) + (*answer - d) * ux);
        const float my = static_cast<float>((fy - sy) + (*answer - d) * uy);
        for (const SelectEntry& e : ws.SelectObjects)
            if (const auto* item = DrawOrderEntry(doc.curPage(), e.ObjNo))
                ObjectKyoriIdo(ws, item->Kind, item->No, mx, my);
    }
    in.EditObjSyu.reset();
    in.EditObjNo = 0;
    if (ws.SelectObjects.size() <= 2) SelectClear(ws);
    return true;
}

}  // namespace plenova::plan::edit
