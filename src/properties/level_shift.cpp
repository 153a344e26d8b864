/*
 * Applies one vertical offset to each object in the selection and brings the heights stored beside
 * the levels back in step. Level_SoutaiSettei asks for the distance, records the undo step and
 * then calls ShiftSelectedLevels, which resolves each selection entry to a record and updates it
 * by kind; figures go on to ShiftFigure. Level indexes are left as they are, and heights are
 * recomputed from index and offset after the offset has moved. ShiftSelectedLevels neither saves
 * undo data nor marks the document changed, so a direct caller has to do both first.
 */
#include "properties/level_shift.h"

#include "document/levels.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"

namespace plenova::properties {

namespace {

using document::BoundedArray;

// Grows the array when it is unsized or ends before n. A longer array keeps its length, so entries
// past n survive.
template <class T>
void AtLeast(BoundedArray<T>& a, int32_t n) {
    if (!a.isSized() || a.ubound() < n) a.redimPreserve(n, 1);
}

void ShiftFigure(const document::Document& doc, document::ZukeiData& f, float s) {
    // A missing level index reads as 0, so a figure with offsets but no index array still gets a
    // height.
    auto kai = [&](const BoundedArray<int16_t>& k, int32_t i) {
        return k.contains(i) ? k(i) : int16_t{0};
    };
    switch (f.Syu) {
        case 4:
        case 9:
            if (!f.Lvl.contains(1)) return;
            f.Lvl(1) += s;
            AtLeast(f.Takasa, 1);
            f.Takasa(1) = document::Level_Kai(doc, kai(f.Kai, 1), f.Lvl(1));
            return;
        case 2:
        case 3:
            AtLeast(f.Lvl, 2);
            AtLeast(f.Takasa, 2);
            for (int i = 1; i <= 2; ++i) {
                f.Lvl(i) += s;
                f.Takasa(i) = document::Level_Kai(doc, kai(f.Kai, i), f.Lvl(i));
            }
            return;
        case 7:
            for (int32_t i = 1; i <= f.PointNum; ++i) {
                if (f.Lvl.contains(i)) f.Lvl(i) += s;
                if (f.TopLvl.contains(i)) f.TopLvl(i) += s;
                if (f.Lvl.contains(i) && f.Takasa.contains(i))
                    f.Takasa(i) = document::Level_Kai(doc, kai(f.Kai, i), f.Lvl(i));
                if (f.TopLvl.contains(i) && f.TopTakasa.contains(i))
                    f.TopTakasa(i) = document::Level_Kai(doc, kai(f.TopKai, i), f.TopLvl(i));
            }
            return;
        case 5:
        case 6:
        case 8:
        case 10: {
            // A figure holding two levels is widened to four corner levels, with corners 3 and 4
            // copied from 2. This must come before the shift: offsets 0 and 3000 become 0, 3000,
            // 3000, 3000, and a shift of 500 then gives 500, 3500, 3500, 3500.
            if (f.Kai.isSized() && f.Kai.ubound() == 2) {
                f.Kai.redimPreserve(4);
                f.Lvl.redimPreserve(4);
                f.Kai(3) = f.Kai(4) = f.Kai(2);
                f.Lvl(3) = f.Lvl(4) = f.Lvl(2);
            }
            AtLeast(f.Lvl, 4);
            AtLeast(f.Takasa, 2);
            for (int i = 1; i <= 4; ++i) f.Lvl(i) += s;
            f.Takasa(1) = document::Level_Kai(doc, kai(f.Kai, 1), f.Lvl(1));
            f.Takasa(2) = document::Level_Kai(doc, kai(f.Kai, 2), f.Lvl(2));
            if (f.Koubai != 0 && f.Syu != 10) {
                // A slope given by its ratio keeps the ratio; one given by levels keeps those.
                const float ratio = f.TopTakasa.contains(4) ? f.TopTakasa(4) : 0.f;
                Rebuild_Slope(doc, f, ratio != 0 ? ratio : kKeepLvl);
            }
            return;
        }
        default:
            return;  // pens and stairs stay
    }
}

}  // namespace

void ShiftSelectedLevels(plan::Workspace& ws, float s) {
    document::Document& doc = ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        if (!page.ObjList.contains(e.ObjNo)) continue;
        const document::DrawOrderItem& item = page.ObjList(e.ObjNo);
        const int16_t no = item.No;
        // The entry's kind must match the draw-order item, because No is an index into a different
        // array for each kind.
        if (item.Kind != e.Kind) continue;
        if (e.Kind == document::KindRitsumen && page.Rt.contains(no)) {
            page.Rt(no).Lvl += s;
        } else if (e.Kind == document::KindZukei && page.Zu.contains(no)) {
            ShiftFigure(doc, page.Zu(no), s);
        } else if (e.Kind == document::KindAshiba && page.As.contains(no)) {
            // The scaffold moves as a whole, keeping its lift heights.
            document::AshibaData& a = page.As(no);
            a.Lvl += s;
            if (a.DanH.contains(0)) {
                // The difference is taken once, before the loop overwrites DanH(0). With DanH 500
                // and 2200 and a new base height of 800, d is 300 and the lifts become 800 and
                // 2500.
                const float d = document::Level_Kai(doc, a.Kai, a.Lvl) - a.DanH(0);
                for (float& h : a.DanH) h += d;
            }
        } else if (e.Kind == document::KindKarikakoi && page.Kk.contains(no)) {
            document::KarikakoiData& k = page.Kk(no);
            // The height has to be read before H[0] changes, or the top would not follow the base.
            const float height = k.H[1] - k.H[0];
            k.Lvl += s;
            k.H[0] = document::Level_Kai(doc, k.Kai, k.Lvl);
            k.H[1] = k.H[0] + height;
        } else if (e.Kind == document::KindGate && page.Gt.contains(no)) {
            document::GateData& g = page.Gt(no);
            g.Lvl += s;
            g.H[0] = document::Level_Kai(doc, g.Kai, g.Lvl);
            g.H[1] = g.H[0] + g.GateTakasa;
        } else if (e.Kind == document::KindMachine && page.Mc.contains(no)) {
            document::MachineData& m = page.Mc(no);
            m.Lvl1 += s;
            // The second level moves for tower machines; other machines keep Lvl2 as it is.
            if (m.Syubetsu == document::MachineData::SyubetsuTower) m.Lvl2 += s;
            document::Set_MachineHeights(page, m);
        }
    }
}

void Level_SoutaiSettei(PropertyEnv& env, LevelShiftState& state) {
    plan::Workspace& ws = env.ws;
    if (ws.SelectObjects.empty()) return;
    const plan::SelectSummary s = plan::SelectObjExists(ws);
    if (s.OnlySw && s.PenSw) return;
    LevelShiftDialog d;
    d.Su = state.LastSu;
    d.elevationMode = ws.RitsumenMode == -1;
    if (!env.dialogs.show(d, {&ws.document(), d.elevationMode})) return;
    // Stored after confirmation, so a cancelled dialog leaves the earlier proposal in place.
    state.LastSu = d.Su;
    ws.document().markChanged();
    // The undo data must be taken while the records still hold the old levels.
    plan::UndoData_Save(ws, env.undo, {"ALLOBJECT_1"});
    ShiftSelectedLevels(ws, static_cast<float>(d.Su));
    ws.RefreshFlg = -1;
    if (env.view) env.view->repaint();
}

}  // namespace plenova::properties
