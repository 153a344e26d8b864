/*
 * Moves stairs data between figures, the stairs dialog and the values proposed for new stairs.
 * Set_StepSyoshiki drives the editing path: it collects the selected stairs, merges their values,
 * shows the dialog, and writes the result back if it differs from what was shown. A switch of -1
 * marks a mixed value along that path: Merge sets it, and ApplyStairsValues and
 * RememberStairsValues then leave their target as it was. The two proposal functions serve new
 * stairs, where nothing is mixed, and so do not test it.
 */
#include "properties/stairs.h"

#include <cmath>
#include <cstdio>

#include "document/levels.h"
#include "geometry/plane_geometry.h"
#include "plan/undo_steps.h"
#include "properties/property_command.h"

namespace plenova::properties {

namespace {

using document::ZukeiData;

// Reads an element, or the type's zero value when the array does not hold that index, so figures
// with short arrays can still be shown.
template <class A>
auto At(const A& a, int i) {
    return a.contains(i) ? a(i) : decltype(a(i)){};
}

// Only the switch changes; Value stays that of the first stairs, so each later one is compared
// with the first. Values 3, 3, 5 end as Value 3 with Sw -1.
template <class T>
void Merge(DialogValue<T>& into, const DialogValue<T>& v) {
    if (!(into.Value == v.Value)) into.Sw = -1;
}

std::string Fixed2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

StairsDialog StairsValuesOf(const ZukeiData& z) {
    StairsDialog d;
    // The length is not stored but measured, as the distance of point 3 from the line through
    // points 1 and 2. With points (0,0), (1000,0) and (1000,3000) it is 3000.
    if (z.PointNum >= 3 && z.X.contains(3) && z.Y.contains(3))
        d.Length.Value = static_cast<float>(
            geometry::Get_PointLineDistance(z.X(3), z.Y(3), z.X(1), z.Y(1), z.X(2), z.Y(2)));
    d.BuiName.Value = z.Name;
    d.Lower = {{At(z.Kai, 1), 0}, {At(z.Lvl, 1), 0}};
    d.Upper = {{At(z.Kai, 2), 0}, {At(z.Lvl, 2), 0}};
    d.Kozo.Value = z.Keijo3D;
    // Size3D holds, in order, the step count, stringer width, slope thickness and treads-only
    // flag. The count is rounded back to a whole number.
    d.DanNum.Value = static_cast<int16_t>(std::lround(At(z.Size3D, 1)));
    d.SasaraB.Value = At(z.Size3D, 2);
    d.T.Value = At(z.Size3D, 3);
    // Any nonzero flag is shown as -1.
    d.HumiitaOnlySw.Value = At(z.Size3D, 4) != 0 ? -1 : 0;
    d.SetPCr.Value = z.PaintCr;
    d.SetPStyle.Value = z.PaintStyle;
    d.SetLCr.Value = z.LineCr;
    return d;
}

StairsDialog CommonStairsValues(const std::vector<const ZukeiData*>& stairs) {
    if (stairs.empty()) return {};
    StairsDialog d = StairsValuesOf(*stairs.front());
    for (std::size_t i = 1; i < stairs.size(); ++i) {
        const StairsDialog o = StairsValuesOf(*stairs[i]);
        Merge(d.Length, o.Length);
        Merge(d.BuiName, o.BuiName);
        Merge(d.Lower.Kai, o.Lower.Kai);
        Merge(d.Lower.Lvl, o.Lower.Lvl);
        Merge(d.Upper.Kai, o.Upper.Kai);
        Merge(d.Upper.Lvl, o.Upper.Lvl);
        Merge(d.Kozo, o.Kozo);
        Merge(d.DanNum, o.DanNum);
        Merge(d.SasaraB, o.SasaraB);
        Merge(d.T, o.T);
        // The treads-only flag compares as stored.
        if (At(stairs[i]->Size3D, 4) != At(stairs.front()->Size3D, 4)) d.HumiitaOnlySw.Sw = -1;
        Merge(d.SetPCr, o.SetPCr);
        Merge(d.SetPStyle, o.SetPStyle);
        Merge(d.SetLCr, o.SetLCr);
    }
    return d;
}

// Length is not written back, since it follows from the figure's points.
void ApplyStairsValues(const document::PageData& page, const StairsDialog& d, ZukeiData& z) {
    if (!d.BuiName.mixed()) z.Name = d.BuiName.Value;
    // The arrays are enlarged before anything is written, as a figure may hold fewer elements than
    // the indexes used below. Existing elements are kept, and SizeNum is raised to 4 but not
    // lowered.
    if (!z.Kai.isSized() || z.Kai.ubound() < 4) z.Kai.redimPreserve(4);
    if (!z.Lvl.isSized() || z.Lvl.ubound() < 4) z.Lvl.redimPreserve(4);
    if (!z.Takasa.isSized() || z.Takasa.ubound() < 2) z.Takasa.redimPreserve(2);
    if (!z.Size3D.isSized() || z.Size3D.ubound() < 4) z.Size3D.redimPreserve(4);
    if (z.SizeNum < 4) z.SizeNum = 4;
    if (!d.Lower.Kai.mixed()) z.Kai(1) = d.Lower.Kai.Value;
    if (!d.Lower.Lvl.mixed()) z.Lvl(1) = d.Lower.Lvl.Value;
    // The lower edge is element 1 alone; the upper level goes into elements 2 to 4.
    for (int i = 2; i <= 4; ++i) {
        if (!d.Upper.Kai.mixed()) z.Kai(i) = d.Upper.Kai.Value;
        if (!d.Upper.Lvl.mixed()) z.Lvl(i) = d.Upper.Lvl.Value;
    }
    // Heights come from the figure's levels after the writes above, not from the dialog. If the
    // floor is mixed and the offset is confirmed as 50, each stairs combines its own floor with
    // 50.
    for (int i = 1; i <= 2; ++i) z.Takasa(i) = document::Level_Kai(page, z.Kai(i), z.Lvl(i));
    if (!d.Kozo.mixed()) z.Keijo3D = static_cast<uint8_t>(d.Kozo.Value);
    if (!d.DanNum.mixed()) z.Size3D(1) = d.DanNum.Value;
    if (!d.SasaraB.mixed()) z.Size3D(2) = d.SasaraB.Value;
    if (!d.T.mixed()) z.Size3D(3) = d.T.Value;
    if (!d.HumiitaOnlySw.mixed()) z.Size3D(4) = d.HumiitaOnlySw.Value;
    if (!d.SetPCr.mixed()) z.PaintCr = d.SetPCr.Value;
    if (!d.SetPStyle.mixed()) z.PaintStyle = static_cast<uint8_t>(d.SetPStyle.Value);
    if (!d.SetLCr.mixed()) z.LineCr = d.SetLCr.Value;
}

std::string Kaidan_KeageFumizura(const document::PageData& page, const StairsDialog& d) {
    if (d.Length.mixed() || d.Lower.Kai.mixed() || d.Upper.Kai.mixed() || d.Lower.Lvl.mixed() ||
        d.Upper.Lvl.mixed() || d.DanNum.mixed())
        return {};
    const int n = d.DanNum.Value;
    // Without this check a count of 0 would divide by zero in the tread, and -1 in the rise.
    if (n <= 0) return {};
    // The numbers of the flight as the 3D view builds it (n + 1 rises, n treads), so that the
    // label never promises steps other than those drawn.
    const double rise = (document::Level_Kai(page, d.Upper.Kai.Value, d.Upper.Lvl.Value) -
                         document::Level_Kai(page, d.Lower.Kai.Value, d.Lower.Lvl.Value)) /
                        (n + 1);
    // For example, 15 steps from height 0 to 3000 over a length of 3750 rise 3000 / 16 = 187.50
    // and have treads of 3750 / 15 = 250.00.
    const double tread = static_cast<double>(d.Length.Value) / n;
    return "蹴上:" + Fixed2(rise) + " / 踏面:" + Fixed2(tread) + "(mm)";
}

StairsDialog StairsFromProposal(const plan::create::StairsValues& v) {
    StairsDialog d;
    d.Length.Value = v.Length;
    d.BuiName.Value = v.BuiName;
    d.Lower = {{v.Kai1, 0}, {v.Lvl1, 0}};
    d.Upper = {{v.Kai2, 0}, {v.Lvl2, 0}};
    d.Kozo.Value = v.Kozo;
    d.DanNum.Value = v.DanNum;
    d.SasaraB.Value = v.SasaraB;
    d.T.Value = v.T;
    d.HumiitaOnlySw.Value = v.HumiitaOnlySw != 0 ? -1 : 0;
    d.SetPCr.Value = v.SetPCr;
    d.SetPStyle.Value = v.SetPStyle;
    d.SetLCr.Value = v.SetLCr;
    return d;
}

// Copies without looking at the switches, so the dialog must hold no mixed values. Length is not
// copied; v keeps the one it had.
void ProposalFromStairs(const StairsDialog& d, plan::create::StairsValues& v) {
    v.BuiName = d.BuiName.Value;
    v.Kai1 = d.Lower.Kai.Value;
    v.Lvl1 = d.Lower.Lvl.Value;
    v.Kai2 = d.Upper.Kai.Value;
    v.Lvl2 = d.Upper.Lvl.Value;
    v.Kozo = d.Kozo.Value;
    v.DanNum = d.DanNum.Value;
    v.SasaraB = d.SasaraB.Value;
    v.T = d.T.Value;
    v.HumiitaOnlySw = d.HumiitaOnlySw.Value;
    v.SetPCr = d.SetPCr.Value;
    v.SetPStyle = d.SetPStyle.Value;
    v.SetLCr = d.SetLCr.Value;
}

void RememberStairsValues(const StairsDialog& d, plan::input::InputState& input,
                          plan::create::StairsValues& remembered) {
    // A mixed value leaves the remembered one untouched.
    auto keep = [](const auto& value, auto& into) {
        if (!value.mixed()) into = value.Value;
    };
    keep(d.BuiName, remembered.BuiName);
    keep(d.Kozo, remembered.Kozo);
    keep(d.DanNum, remembered.DanNum);
    keep(d.SasaraB, remembered.SasaraB);
    keep(d.T, remembered.T);
    keep(d.HumiitaOnlySw, remembered.HumiitaOnlySw);
    keep(d.Lower.Lvl, remembered.Lvl1);
    keep(d.Upper.Lvl, remembered.Lvl2);
    keep(d.SetLCr, input.Cur.CurLCr);
    if (!d.SetPStyle.mixed()) input.InpSettei.PaintStyle = static_cast<uint8_t>(d.SetPStyle.Value);
    keep(d.SetPCr, input.InpSettei.PaintCr);
    // The floors go to the zero-based ZuKai, so the figure's Kai(1) and Kai(2) correspond to
    // indexes 0 and 1 here.
    keep(d.Lower.Kai, input.InpSettei.ZuKai[0]);
    keep(d.Upper.Kai, input.InpSettei.ZuKai[1]);
}

void Set_StepSyoshiki(PropertyEnv& env, plan::create::StairsValues* remembered) {
    document::Document& doc = env.ws.document();
    if (!doc.hasPage(doc.CurPageNo)) return;
    document::PageData& page = doc.curPage();
    std::vector<int16_t> nos;
    // Stairs only: a selection holding anything else edits nothing.
    for (const plan::SelectEntry& e : env.ws.SelectObjects) {
        if (e.Kind != document::KindZukei || !page.ObjList.contains(e.ObjNo)) return;
        const int16_t no = page.ObjList(e.ObjNo).No;
        if (!page.Zu.contains(no) || page.Zu(no).Syu != ZukeiData::SyuStairs) return;
        nos.push_back(no);
    }
    if (nos.empty()) return;
    std::vector<const ZukeiData*> stairs;
    for (int16_t no : nos) stairs.push_back(&page.Zu(no));
    StairsDialog d = CommonStairsValues(stairs);
    // Kept so that a confirmation without edits can be told from a real change.
    const StairsDialog shown = d;
    // Cancelling ends here: no undo step, no remembered values and no repaint.
    if (!env.dialogs.show(d, DialogContext{&doc, env.ws.RitsumenMode != 0})) return;
    // Confirmed as it was shown: the stairs stay as they are, with no undo step, and the
    // document does not count as changed.
    if (!(d == shown)) {
        // Has to come before the first write, so that undo brings back the old values of all the
        // stairs together.
        plan::UndoData_Save(env.ws, env.undo, {"Zukei_1"});
        doc.markChanged();
        for (int16_t no : nos)
            if (page.Zu.contains(no)) ApplyStairsValues(page, d, page.Zu(no));
    }
    // The next new stairs start with what was confirmed here.
    if (remembered) RememberStairsValues(d, env.ws.input, *remembered);
    // Reached after every confirmation, even one that changed nothing.
    env.ws.RefreshFlg = -1;
    if (env.view) env.view->repaint();
}

}  // namespace plenova::properties
