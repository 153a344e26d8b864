/*
 * Turns a pad button and the slider into numeric steps and works out where the pad and its buttons
 * go, in functions that keep nothing between calls. In the 3D views a held button is played as a
 * mouse drag: press code first, then one pointer step per repetition, sized from the slider, then
 * the release code. The plan view gets a zoom box or an offset instead. The layout gives the pad
 * its size, from which its place beside the main and walk-through windows follows.
 */
#include "view3d/core/scroll_pad.h"

#include <cmath>

namespace plenova::view3d::core {

// b is the neutral step: 20 while both limits are at most 20, otherwise 0.0004 of the extent. An
// extent of 100000 gives b = 40, so slider 5 yields m 40, t 5, z 5 and slider 10 yields m 140, t
// 10, z 30.
PadSteps ScrollPadSteps(int slider, float scrollMinX, float scrollMaxX) {
    const float e = static_cast<float>(slider);
    const float b =
        scrollMinX <= 20 && scrollMaxX <= 20 ? 20.0f : std::fabs(scrollMaxX - scrollMinX) * 0.0004f;
    PadSteps s;
    s.m = b + (e - 5) * b / 2;
    // Low slider values take the formula to zero or below (m is 0 at 3 and -b at 1); the floor of
    // 1 keeps the pointer moving in the button's own direction.
    if (s.m <= 1) s.m = 1;
    s.t = e;
    s.z = b / 8 + (e - 5) * b / 8;
    if (s.z <= 1) s.z = 1;
    return s;
}

// The press code agrees with the code PadStep3D returns for the same moving button. Zoom and turn
// buttons share code 1, so the start mode (1 or 2) is what tells them apart.
PadPress PadPress3D(int b) {
    return {b <= 3 ? 2 : 1, b == 5 || b == 6 ? 1 : 2};
}

int PadStep3D(int b, const PadSteps& s, float& x, float& y) {
    switch (b) {
        case 6:
            x += s.z;
            return 1;
        case 5:
            x -= s.z;
            return 1;
        case 7:
            x += s.t;
            return 1;
        case 8:
            x -= s.t;
            return 1;
        case 9:
            y -= s.t;
            return 1;
        case 10:
            y += s.t;
            return 1;
        case 0:
            x -= s.m;
            return 2;
        case 1:
            x += s.m;
            return 2;
        case 2:
            y += s.m;
            return 2;
        case 3:
            y -= s.m;
            return 2;
        // Button 4 ends here: the pointer stays where it is and 0 reports that no move took place.
        default:
            return 0;
    }
}

int PadRelease3D(int b) {
    return b == 6 ? 1 : 2;
}

// A wider window shows more of the plan, so button 5 zooms out and 6 zooms in: with s = 50 a side
// from 0 to 1000 becomes -50..1050 or 50..950. Button 4 comes back as a zero move.
PlanPadStep PlanPadStepFor(int b, float s, float x1, float y1, float x2, float y2) {
    PlanPadStep p;
    if (b == 5 || b == 6) {
        if (b == 6) s = -s;
        p.zoom = true;
        p.x1 = x1 - s;
        p.y1 = y1 - s;
        p.x2 = x2 + s;
        p.y2 = y2 + s;
        return p;
    }
    if (b == 0) p.dx = -s;
    if (b == 1) p.dx = s;
    if (b == 2) p.dy = -s;
    if (b == 3) p.dy = s;
    return p;
}

PadLayout ButtonSet(PadView view, int w, int h, int labelTop, int labelH) {
    PadLayout L;
    const bool in3D = view != PadView::Plan;
    L.controls3D = in3D;
    L.caption = in3D ? "視点の変更" : "画面スクロール";
    for (int i = 0; i < 11; ++i) L.visible[i] = in3D || i <= 6;
    if (view == PadView::Walk) {
        L.walkSymbol = 0;
        L.pictures[7] = 12, L.pictures[8] = 13, L.pictures[9] = 14, L.pictures[10] = 15;
        L.tips[7] = "右を見る", L.tips[8] = "左を見る", L.tips[9] = "上を見る",
        L.tips[10] = "下を見る";
        L.modeLabel = "【歩行】";
        L.pictures[4] = 7, L.tips[4] = "初期位置";
        L.pictures[6] = 5, L.tips[6] = "前進";
        L.pictures[5] = 6, L.tips[5] = "後退";
        const char* walk[] = {"右に歩く", "左に歩く", "上に歩く", "下に歩く"};
        for (int i = 0; i < 4; ++i) L.pictures[i] = 20 + i, L.tips[i] = walk[i];
    } else {
        if (view == PadView::Orbit) {
            L.walkSymbol = 1;
            L.pictures[7] = 9, L.pictures[8] = 8, L.pictures[9] = 10, L.pictures[10] = 11;
            L.tips[7] = "右回転", L.tips[8] = "左回転", L.tips[9] = "上回転", L.tips[10] = "下回転";
            L.modeLabel = "【画面スクロール】";
        }
        L.pictures[4] = 4, L.tips[4] = "全体表示";
        L.pictures[6] = 2, L.tips[6] = "拡大";
        L.pictures[5] = 3, L.tips[5] = "縮小";
        const char* scroll[] = {"右に画面スクロール", "左に画面スクロール", "上に画面スクロール",
                                "下に画面スクロール"};
        for (int i = 0; i < 4; ++i) L.pictures[i] = 16 + i, L.tips[i] = scroll[i];
    }
    // Horizontal layout.
    L.left[1] = in3D ? 1920 : 60;
    // Buttons 2 and 3 share the column between 1 and 0. With w = 600 in 3D the columns start at
    // 1920, 2520 and 3120, then 3720, 4320 and 4920 for 6, 4 and 5, which makes the pad 5720 wide.
    L.left[2] = L.left[1] + w;
    L.left[3] = L.left[2];
    L.left[0] = L.left[2] + w;
    L.left[6] = L.left[0] + 600;
    L.left[4] = L.left[6] + w;
    L.left[5] = L.left[4] + w;
    // Vertical layout.
    L.top[0] = in3D ? labelTop + labelH + 60 : 120;
    for (int i : {1, 2, 4, 5, 6}) L.top[i] = L.top[0];
    L.top[3] = L.top[2] + h;
    // The turn buttons: a cross left of the scroll buttons (not placed by the layout rules, kept
    // in the pad's own design positions).
    L.left[8] = 120, L.left[7] = 120 + 2 * w, L.left[9] = 120 + w, L.left[10] = 120 + w;
    L.top[8] = L.top[0], L.top[7] = L.top[0], L.top[9] = L.top[0], L.top[10] = L.top[0] + h;
    const int k = in3D ? 10 : 0;
    L.height = L.top[k] + h + 520;
    L.width = L.left[5] + w + 200;
    return L;
}

PadRect PadOpenPlace(const PadRect& main, int padWidth, int padHeight, const PadRect* walk) {
    PadRect pad{main.right() - padWidth - 300, main.bottom() - padHeight - 300, padWidth,
                padHeight};
    if (walk != nullptr) pad.top = walk->top - padHeight;
    return pad;
}

// The sideways move leaves the top alone, so the second test still sees the pad's own bottom. With
// the screen's bottom at 15000 and a walk window 4000 high at 10500, the threshold is 10000; a pad
// 3000 high ending at 11000 then moves to top 7450.
PadRect PadAfterButtonSet(PadRect pad, const PadRect& main, const PadRect* walk,
                          const PadRect& screen) {
    if (pad.right() >= main.right()) pad.left = main.right() - pad.width - 100;
    if (walk != nullptr && walk->top >= screen.bottom() - walk->height - 1000 &&
        pad.bottom() > walk->top)
        pad.top = walk->top - pad.height - 50;
    return pad;
}

}  // namespace plenova::view3d::core
