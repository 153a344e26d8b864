/*
 * Keeps input levels and level visibility in step, so that what is drawn lands on a level the user
 * can see. Creation levels are moved to a shown level without asking, while a level picked by the
 * user or found from a height on an elevation sheet is kept and may be switched to shown. Levels
 * are list indexes with 0 as the ground, and changes go straight into the page and the caller's
 * variables.
 */
#include "plan/input/input_levels.h"

#include <cmath>

#include "plan/level_caption.h"

namespace plenova::plan::input {

namespace {

bool Shown(const document::PageData& page, int16_t kai) {
    return page.Kai.contains(kai) && page.Kai(kai).ShowFlg != 0;
}

// The height of a level in whole mm; outside 1..KaiCount (the ground level included) 0.
long HeightOf(const document::PageData& page, int16_t kai) {
    if (kai < 1 || kai > page.KaiCount || !page.Kai.contains(kai)) return 0;
    return std::lround(page.Kai(kai).Takasa);
}

}  // namespace

void Reset_Menudata_Kai(document::PageData& page, int16_t& MenudataKai1, int16_t& MenudataKai2) {
    if (page.KaiCount <= 0) {
        MenudataKai1 = 0;
        MenudataKai2 = 0;
        page.KaiCount = 0;
        // The list is rebuilt with a shown element 0, so the ground level exists to be drawn on.
        page.Kai.redim(0, 0);
        page.Kai(0) = document::LevelData{};
        page.Kai(0).ShowFlg = -1;
        return;
    }
    const bool pair = MenudataKai2 >= 0;
    int16_t L = MenudataKai1;
    int D = 0;
    int16_t n = 0;
    bool lowerIsFirst = true;
    if (pair) {
        for (int32_t k = 1; k <= page.KaiCount; ++k) {
            // n is the first level above 0 mm; indexes below it lie at or under the ground, so
            // spans crossing the ground are counted from n.
            if (HeightOf(page, k) > 0) {
                n = k;
                break;
            }
        }
        const long h1 = HeightOf(page, MenudataKai1), h2 = HeightOf(page, MenudataKai2);
        lowerIsFirst = h1 <= h2;
        L = lowerIsFirst ? MenudataKai1 : MenudataKai2;
        const int16_t U = lowerIsFirst ? MenudataKai2 : MenudataKai1;
        if (L > 0 && U > 0)
            D = U - L;
        else if (L != 0 && U <= 0)
            D = n == 0 ? page.KaiCount - L : n - L;
        else if (L == 0 && U != 0)
            D = U - n + 1;
        if (D < 0) D = 1;
    }
    if (L < 0 || L > page.KaiCount) return;
    // The lower level alone decides: while it is shown, the pair stays as it is even if the upper
    // one is hidden.
    if (page.Kai.contains(L) && page.Kai(L).ShowFlg == -1) return;
    int16_t S = -1;
    for (int32_t k = 0; k <= page.KaiCount; ++k) {
        if (Shown(page, k)) {
            S = k;
            break;
        }
    }
    // With no shown level the caller's indexes stay unchanged.
    if (S < 0) return;
    if (!pair) {
        MenudataKai1 = S;
        return;
    }
    // From the ground, the span starts just under n. With n = 3 and the pair 3 and 4, D is 1; if
    // the ground is the first shown level, T = 1 + 3 - 1 = 3, giving the pair 0 and 3.
    int T = S == 0 ? (n == 0 ? 0 : D + n - 1) : S + D;
    if (T > page.KaiCount) T = page.KaiCount;
    // The results go back into the slots they came from, so a pair passed top first stays top
    // first.
    if (lowerIsFirst) {
        MenudataKai1 = S;
        MenudataKai2 = static_cast<int16_t>(T);
    } else {
        MenudataKai2 = S;
        MenudataKai1 = static_cast<int16_t>(T);
    }
}

int16_t KaiViewSetMsgbox(document::PageData& page, platform::Ui& ui, int16_t sKai, int16_t setFlg) {
    if (sKai <= 0 || sKai > page.KaiCount || !page.Kai.contains(sKai)) return 0;
    document::LevelData& level = page.Kai(sKai);
    if (level.ShowFlg != 0) return 0;
    bool show = setFlg == 1;
    if (setFlg == 0) {
        const std::string text = "選択されたレベル『" + level.KaiName +
                                 "』は、[非表示]になっています。" + "\r" + "[表示]に設定しますか?";
        show = ui.message(text, "", platform::MsgButtons::YesNo, platform::MsgIcon::Question) ==
               platform::MsgAnswer::Yes;
    }
    if (!show) return 0;
    level.ShowFlg = -1;
    return -1;
}

void Ritsumen_ZukeiKaiSet(Workspace& ws, platform::Ui& ui, document::ZukeiData& WorkZukei) {
    if (ws.RitsumenMode != -1) return;
    // On the sheet Y is the height: the lowest point decides.
    bool any = false;
    float Y0 = 0;
    for (int i = 1; i <= WorkZukei.PointNum && WorkZukei.Y.contains(i); ++i) {
        if (!any || WorkZukei.Y(i) < Y0) Y0 = WorkZukei.Y(i);
        any = true;
    }
    // A figure without points is looked up at height 0.
    const int16_t A = properties::GetRitsumen_ZukeiYToKai(ws, Y0);
    // The levels live on the plan page the sheet belongs to; the working page shows them all.
    document::PageData* levels = ws.PlanPages.contains(ws.PlanCurPageNo)
                                     ? &ws.PlanPages(ws.PlanCurPageNo)
                                     : &ws.document().curPage();
    if (levels->KaiCount > 0 && levels->Kai.contains(A) && levels->Kai(A).ShowFlg == 0) {
        const std::string text = "入力最下部位置の階レベル(" + levels->Kai(A).KaiName +
                                 ")は[非表示]になっています。" + "\r" + "[表示]に変更しますか?";
        if (ui.message(text, "", platform::MsgButtons::OkCancel, platform::MsgIcon::Question) ==
            platform::MsgAnswer::Ok)
            levels->Kai(A).ShowFlg = -1;
    }
    WorkZukei.Levellayer = A;
}

}  // namespace plenova::plan::input
