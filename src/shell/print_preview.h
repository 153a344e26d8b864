#pragma once
// The print preview's decisions, kept apart from its window: the zoom of each zoom code, the
// grid of paper pictures across and down with their places for the scroll values, the first
// and current page, the page-move buttons, the memory fallback of the 100 % zoom and panning
// with the hand cursor. All lengths are twips of the screen; the window converts them to
// pixels.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace plenova::shell {

inline constexpr const char* kPreviewTitle = "印刷ﾌﾟﾚﾋﾞｭ-";
inline constexpr const char* kPreviewCannotDraw = "描画できません。";
inline constexpr const char* kPreviewMemoryShort =
    "メモリ不足のため、100%の工程表を描画することができません。\n描画可能な倍率で表示します。";
inline constexpr int kPreviewGap = 567;          // between the papers and around them
inline constexpr int kPreviewScrollStep = 284;   // one step of either scroll bar
inline constexpr int kPreviewShadowOffset = 60;  // the shadow behind each paper

// The zoom codes besides the percentages.
inline constexpr int16_t kZoomPageWidth = 901;
inline constexpr int16_t kZoomPageHeight = 902;
inline constexpr int16_t kZoomWholePage = 903;
inline constexpr int16_t kZoomTwoByTwo = 904;

struct PreviewZoomEntry {
    const char* text;
    int16_t code;
};
// The zoom list in its order: "100%", " 75%", " 50%", " 25%", then the fitting codes.
const std::array<PreviewZoomEntry, 8>& PreviewZoomList();

// The zoom in percent of a zoom code for the available area (the paper area less the gap on
// each side) and the paper size; codes 25, 50, 75 give themselves, 100 the largest zoom.
int PreviewZoom(int code, double availW, double availH, double paperW, double paperH,
                int largestZoom);

// One paper of the grid: the page it shows and its top-left corner in the paper area.
struct PreviewPaper {
    int16_t page = 1;
    int row = 1, column = 1;  // from 1
    double left = 0, top = 0;
};

class PreviewLayout {
  public:
    PreviewLayout(int32_t paperWidth, int32_t paperHeight, int16_t pageCount, int16_t curPage);

    int32_t PaperWidth = 0, PaperHeight = 0;  // twips, fixed for the window's life
    int16_t pageCount = 1;

    int16_t across = 1, down = 1;
    int16_t firstPage = 1, currentPage = 1;
    int zoom = 100, largestZoom = 100;
    double scale = 1;
    double pw = 0, ph = 0;  // one paper on screen, twips
    double areaW = 0, areaH = 0;
    double totalW = 0, totalH = 0;
    int hMax = 1, vMax = 1;
    int hValue = 1, vValue = 1;
    bool hShown = false, vShown = false;
    bool panning = false;

    // The papers set up by the last layout (as many as pages at most).
    int paperCount() const;

    // Chooses a zoom code for a paper area of areaW × areaH twips. `canDraw` tells whether a
    // paper picture of pw × ph twips can be made; when a single paper cannot be drawn the zoom
    // falls by 10 until it can (the memory message once, "描画できません。" at 0). False when
    // nothing can be drawn.
    bool chooseZoom(int code, double areaW, double areaH,
                    const std::function<bool(double pw, double ph)>& canDraw, platform::Ui* ui);

    // The grid, the paper size on screen and the scroll bars for the current scale.
    void paperSet(double areaW, double areaH);
    // The papers of the grid at their places for the current scroll values.
    std::vector<PreviewPaper> paperMove() const;
    // Before drawing: pulls the first page back so that the grid is full and clamps the
    // current page.
    void redrawClamp();

    bool prevEnabled() const { return firstPage > 1; }
    bool nextEnabled() const { return firstPage + across * down - 1 < pageCount; }
    // "前ﾍﾟｰｼﾞ" (-1) / "次ﾍﾟｰｼﾞ" (+1): the first page moves by one, the scroll values reset.
    void pageMove(int direction);
    // The page shown on paper `index` (from 0).
    int16_t pageOfPaper(int index) const { return int16_t(firstPage + index); }
    // Paper 0 shows the open hand while a scroll bar is in use.
    bool handCursor() const { return hShown || vShown; }

    // Panning: starts at a pointer position (any unit, y growing downwards) and moves the
    // scroll values one step per direction once the pointer is a step (sx, sy in the same
    // unit) away, the paper following the pointer. True when a value or the remembered point
    // changed.
    void panStart(double x, double y);
    bool panMove(double x, double y, double sx, double sy);
    void panEnd() { panning = false; }

  private:
    double lastX_ = 0, lastY_ = 0;
};

}  // namespace plenova::shell
