#include "scaffold/scaffold_commands.h"

#include <algorithm>
#include <cmath>

#include "document/object_kinds.h"
#include "document/scaffold_tables.h"
#include "scaffold/elevation.h"

namespace plenova::scaffold {

namespace {

// Lift heights closer than this (mm) are the same height.
constexpr double kSameHeight = 0.05;

// The selected scaffolds of the current page.
std::vector<document::AshibaData*> SelectedScaffolds(plan::Workspace& ws) {
    std::vector<document::AshibaData*> out;
    document::PageData& page = ws.document().curPage();
    for (const plan::SelectEntry& e : ws.SelectObjects) {
        if (e.Kind != document::KindAshiba) continue;
        const auto* item = document::DrawOrderEntry(page, e.ObjNo);
        if (!item) continue;
        if (auto* a = document::ListItem(page.As, page.AsCount, item->No)) out.push_back(a);
    }
    return out;
}

// Merges one scaffold's value into the common one: 0 is "none seen yet", a difference -1.
void Common(int16_t& common, double value) {
    const auto v = static_cast<int16_t>(std::lround(value));
    if (v == 0) return;
    if (common == 0)
        common = v;
    else if (common != v)
        common = -1;
}

// Rebuilds DanH from DanH(0) with the given frame heights (lift 1 plus the jack base).
void Relift(document::AshibaData& a, const std::vector<double>& h, double jack) {
    // Both lifts must be listed: a damaged record's heights may start at lift 1 or above.
    for (int j = 1; j <= a.Dansu && a.DanH.contains(j) && a.DanH.contains(j - 1); ++j) {
        double v = double(a.DanH(j - 1)) + (j <= static_cast<int>(h.size()) ? h[j - 1] : 0);
        if (j == 1 && a.JackFlg == 0) v += jack;
        a.DanH(j) = static_cast<float>(v);
    }
}

}  // namespace

void SetAshibaHaba_Kankaku(plan::Workspace& ws, document::AshibaData& InpAshiba,
                           ScaffoldCommandArea& ports) {
    if (ws.SelectObjects.empty()) return;
    int16_t width = 0, pitch = 0;
    for (const document::AshibaData* a : SelectedScaffolds(ws)) {
        Common(width, a->TateHaba);
        Common(pitch, a->TatePitch);
    }
    if (!ports.frameSizeDialog(width, pitch)) return;
    ports.setWidthPitch(width, pitch);
    if (width > 0) InpAshiba.TateHaba = width;
    if (pitch > 0) InpAshiba.TatePitch = pitch;
    ports.comboIndexHenkou(InpAshiba);
}

void AshibaDansu_Set(plan::Workspace& ws, document::AshibaData& InpAshiba,
                     ScaffoldCommandArea& ports) {
    std::vector<document::AshibaData*> selected = SelectedScaffolds(ws);
    std::erase_if(selected, [](const document::AshibaData* a) { return a->ShowFlg == 0; });
    if (ws.input.SetMode != "Ashiba" && selected.empty()) return;

    // The input template gets complete sizes and a lift table.
    auto& d = ws.input.InpSettei;
    document::AshibaData& t = InpAshiba;
    if (t.TateHaba <= 0) t.TateHaba = d.TatewakuWidth > 0 ? d.TatewakuWidth : 600;
    if (t.TatePitch <= 0) t.TatePitch = d.TatewakuPitch > 0 ? d.TatewakuPitch : 1800;
    if (t.DanTakasa <= 0) t.DanTakasa = 1700;
    if (t.Dansu < 1) t.Dansu = d.Dansu >= 1 ? d.Dansu : 10;
    if (!t.DanH.isSized() || t.DanH.lbound() != 0 || t.DanH.ubound() != t.Dansu) {
        const bool fresh = !t.DanH.isSized() || t.DanH.lbound() != 0;
        if (fresh)
            t.DanH.redim(0, t.Dansu);
        else
            t.DanH.redimPreserve(t.Dansu);
        if (fresh) t.DanH(0) = d.AsDanH0;
    }
    for (int i = 1; i <= t.Dansu; ++i) {
        if (t.DanH(i) - t.DanH(i - 1) <= 0) {
            t.DanH(i) = t.DanH(i - 1) + t.DanTakasa;
            if (i == 1 && t.JackFlg == 0) t.DanH(i) += t.JackTakasa;
        }
    }
    d.Dansu = t.Dansu;
    for (auto* arr : {&t.X, &t.Y, &t.OutX, &t.OutY}) {
        if (arr->isSized() && arr->lbound() == 0)
            arr->redimPreserve(1);
        else
            arr->redim(0, 1);
    }

    // The dialog's record: the first selected scaffold with what the others do not share
    // marked mixed, or the template. While the lift counts agree, `heights` keeps the lift
    // heights they share and 0 for a lift whose height differs; a differing lift count
    // empties it (the whole table is mixed).
    document::AshibaData work = selected.empty() ? t : *selected.front();
    bool wakuMixed = false, baseMixed = false;
    std::vector<float> heights;
    if (!selected.empty()) {
        for (double h : Ashiba_LiftHeights(work)) heights.push_back(static_cast<float>(h));
        for (std::size_t s = 1; s < selected.size(); ++s) {
            const document::AshibaData& o = *selected[s];
            if (o.Dansu != work.Dansu) {
                work.Dansu = 0;
                wakuMixed = true;
                heights.clear();
            } else if (!heights.empty()) {
                const std::vector<double> own = Ashiba_LiftHeights(o);
                for (std::size_t j = 0; j < heights.size(); ++j) {
                    // Heights are differences of single-precision levels: scaffolds on other
                    // feet may differ by their rounding only.
                    if (j < own.size() && std::abs(own[j] - heights[j]) < kSameHeight) continue;
                    wakuMixed = true;
                    heights[j] = 0;
                }
            }
            if (o.JackTakasa != work.JackTakasa) work.JackTakasa = 0;
            if (o.JackFlg != work.JackFlg) baseMixed = true;
        }
    }
    int16_t wakuSw = wakuMixed ? -1 : 0, baseSw = baseMixed ? -1 : 0;
    if (!wakuMixed) heights.clear();
    if (!ports.liftDialog(work, wakuSw, baseSw, heights)) return;

    if (selected.empty()) {
        InpAshiba = work;
    } else if (selected.size() == 1) {
        ports.saveUndo();
        *selected.front() = work;
        InpAshiba = work;
    } else {
        bool first = true;
        for (document::AshibaData* a : selected) {
            if (first) ports.saveUndo();
            first = false;
            const std::vector<double> own = Ashiba_LiftHeights(*a);
            const double jack = work.JackTakasa >= 1 ? work.JackTakasa : a->JackTakasa;
            if (baseSw != -1) a->JackFlg = work.JackFlg;
            if (work.Dansu < 1) {
                Relift(*a, own, jack);
            } else {
                const int16_t oldCount = a->Dansu;
                a->Dansu = work.Dansu;
                if (!document::Resize_AshibaDanTable(*a, 0)) {
                    a->Dansu = oldCount;
                    Relift(*a, own, jack);
                } else {
                    // From lift 0, never sized by a damaged lower bound.
                    document::ResizeScaffoldList(a->DanH, 0, a->Dansu);
                    std::vector<double> h;
                    for (int j = 1; j <= a->Dansu; ++j) {
                        const double given =
                            j <= static_cast<int>(heights.size()) ? heights[j - 1] : 0;
                        const int k = std::min<int>(j, static_cast<int>(own.size()));
                        h.push_back(given > 0 ? given : (k >= 1 ? own[k - 1] : a->DanTakasa));
                    }
                    Relift(*a, h, jack);
                }
            }
            a->JackTakasa = static_cast<int16_t>(std::lround(jack));
        }
    }
    ports.repaint();
    ports.comboIndexHenkou(InpAshiba);
}

}  // namespace plenova::scaffold
