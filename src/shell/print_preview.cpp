/*
 * Works out which papers the preview shows, how large they are and where they lie, without drawing
 * anything. chooseZoom turns a zoom code into a scale and calls paperSet, which derives the grid
 * and scroll limits that the other methods read, so one of these two has to run first. Paging
 * changes the first page and panning the scroll values; the new places come from the next
 * paperMove.
 */
#include "shell/print_preview.h"

#include <algorithm>
#include <cmath>

namespace plenova::shell {

namespace {

// Rounding down keeps a fitted paper from outgrowing the area.
int Int(double v) {
    return static_cast<int>(std::floor(v));
}

double Round(double v) {
    return std::nearbyint(v);
}

}  // namespace

const std::array<PreviewZoomEntry, 8>& PreviewZoomList() {
    static const std::array<PreviewZoomEntry, 8> list{{{"100%", 100},
                                                       {" 75%", 75},
                                                       {" 50%", 50},
                                                       {" 25%", 25},
                                                       {"ﾍﾟ-ｼﾞ幅を基準に", kZoomPageWidth},
                                                       {"ﾍﾟ-ｼﾞ高を基準に", kZoomPageHeight},
                                                       {"ﾍﾟ-ｼﾞ全体を表示", kZoomWholePage},
                                                       {"縦横2ﾍﾟ-ｼﾞを表示", kZoomTwoByTwo}}};
    return list;
}

int PreviewZoom(int code, double W, double H, double paperW, double paperH, int largestZoom) {
    if (paperW <= 0 || paperH <= 0) return largestZoom;
    switch (code) {
        case kZoomPageWidth:
            return Int(W / paperW * 100);
        case kZoomPageHeight:
            return Int(H / paperH * 100);
        case kZoomWholePage:
            // Tries the width first and falls back to the height when the paper would be too tall.
            // For an area of 12000 by 6000 and a paper of 16838 by 11906, the height would be
            // 8485, so 6000 / 11906 gives 50 %.
            if (H < Round(W * paperH / paperW)) return Int(H / paperH * 100);
            return Int(W / paperW * 100);
        case kZoomTwoByTwo: {
            // Only the gap between the two papers is taken off, because chooseZoom has already
            // removed the outer ones.
            const double w = Round((W - kPreviewGap) / 2);
            if (H < 2 * Round(paperH * w / paperW) + kPreviewGap) {
                const double h = Round((H - kPreviewGap) / 2);
                return Int(h / paperH * 100);
            }
            return Int(w / paperW * 100);
        }
        case 100:
            return largestZoom;
        default:
            return code;
    }
}

PreviewLayout::PreviewLayout(int32_t paperWidth, int32_t paperHeight, int16_t pages,
                             int16_t curPage)
    : PaperWidth(paperWidth), PaperHeight(paperHeight), pageCount(std::max<int16_t>(pages, 1)) {
    // The page count is raised to at least 1 beforehand, since clamp needs a lower bound no
    // greater than the upper one.
    firstPage = currentPage = std::clamp<int16_t>(curPage, 1, pageCount);
}

int PreviewLayout::paperCount() const {
    return std::min<int>(across * down, pageCount);
}

bool PreviewLayout::chooseZoom(int code, double A, double B,
                               const std::function<bool(double, double)>& canDraw,
                               platform::Ui* ui) {
    const double W = A - 2 * kPreviewGap, H = B - 2 * kPreviewGap;
    // An area smaller than the gaps would give no zoom or a negative one: the papers are
    // then drawn at 1 %.
    zoom = std::max(1, PreviewZoom(code, W, H, PaperWidth, PaperHeight, largestZoom));
    scale = zoom / 100.0;
    paperSet(A, B);
    // Only a single paper is tested here. From 75 the loop tries 65, 55 and so on down to 5, then
    // gives up, leaving zoom at 0 or less.
    if (across == 1 && down == 1 && canDraw && !canDraw(pw, ph)) {
        if (ui) ui->message(kPreviewMemoryShort, kPreviewTitle);
        do {
            zoom -= 10;
            if (zoom <= 0) {
                if (ui) ui->message(kPreviewCannotDraw, kPreviewTitle);
                return false;
            }
            scale = zoom / 100.0;
            paperSet(A, B);
        } while (!canDraw(pw, ph));
        // Remembered so that choosing "100%" again starts from a zoom that could be drawn.
        largestZoom = zoom;
    }
    return true;
}

void PreviewLayout::paperSet(double A, double B) {
    areaW = A;
    areaH = B;
    const int keepH = hValue, keepV = vValue;
    pw = PaperWidth * scale;
    ph = PaperHeight * scale;
    const double g = kPreviewGap;
    // Each paper takes its width plus one gap, and one more gap closes the row: an area of 12000
    // with papers of 5000 gives 11433 / 5567, so 2 across. The limits of 1 prevent a division by
    // zero and keep one paper in an area that is too small.
    across = int16_t(std::max(1.0, std::floor((A - g) / std::max(1.0, Round(pw + g)))));
    down = int16_t(std::max(1.0, std::floor((B - g) / std::max(1.0, Round(ph + g)))));
    // Shrinks a grid with more places than pages: 5 pages in 3 by 3 become 3 across and 2 down, 2
    // pages become a single row.
    if (pageCount < across * down) {
        if (across < pageCount) {
            down = int16_t((pageCount - 1) / across + 1);
        } else {
            across = pageCount;
            down = 1;
        }
    }
    firstPage = std::clamp<int16_t>(firstPage, 1, pageCount);
    totalW = across * (g + pw) + g;
    totalH = down * (g + ph) + g;
    // Value 1 means unscrolled, and every started step of overflow adds one value: 284 twips too
    // many give 2, 285 give 3.
    hMax = totalW > A ? Int((totalW - A - 1) / kPreviewScrollStep) + 2 : 1;
    vMax = totalH > B ? Int((totalH - B - 1) / kPreviewScrollStep) + 2 : 1;
    hShown = hMax > 1;
    vShown = vMax > 1;
    // A new layout keeps the scroll position only while it is still within the range.
    hValue = hShown && keepH >= 1 && keepH <= hMax ? keepH : 1;
    vValue = vShown && keepV >= 1 && keepV <= vMax ? keepV : 1;
}

std::vector<PreviewPaper> PreviewLayout::paperMove() const {
    std::vector<PreviewPaper> out;
    const double g = kPreviewGap;
    double x0 = -(hValue - 1) * double(kPreviewScrollStep);
    double y0 = -(vValue - 1) * double(kPreviewScrollStep);
    // A grid smaller than the area is centred instead of scrolled.
    if (areaW > totalW) x0 += (areaW - totalW) / 2;
    if (areaH > totalH) y0 += (areaH - totalH) / 2;
    const int n = paperCount();
    for (int i = 0; i < n; ++i) {
        PreviewPaper p;
        p.row = i / across + 1;
        p.column = i % across + 1;
        p.page = pageOfPaper(i);
        p.left = x0 + g + (p.column - 1) * (pw + g);
        p.top = y0 + g + (p.row - 1) * (ph + g);
        out.push_back(p);
    }
    return out;
}

void PreviewLayout::redrawClamp() {
    // With 7 pages in a 2 by 2 grid, first page 6 is pulled back to 4, so pages 4 to 7 fill it.
    // Without this, paperMove could number papers past the last page.
    if (firstPage + across * down - 1 > pageCount)
        firstPage = int16_t(std::max(1, pageCount - across * down + 1));
    currentPage = std::clamp<int16_t>(currentPage, 1, pageCount);
}

void PreviewLayout::pageMove(int direction) {
    firstPage = int16_t(std::clamp(firstPage + (direction < 0 ? -1 : 1), 1, int(pageCount)));
    redrawClamp();
    // Page moves start again at the top left corner of the grid.
    hValue = vValue = 1;
}

void PreviewLayout::panStart(double x, double y) {
    panning = true;
    lastX_ = x;
    lastY_ = y;
}

bool PreviewLayout::panMove(double x, double y, double sx, double sy) {
    if (!panning) return false;
    sx = std::fabs(sx);
    sy = std::fabs(sy);
    bool moved = false;
    if (sx > 0 && x - lastX_ >= sx) {  // pointer right: the paper follows to the right
        if (hValue > 1) --hValue;
        // The remembered point advances by one step, not to the pointer, so the rest counts in the
        // next call: 25 units at a step of 10 scroll once now, once in the next call and leave 5.
        // It advances at the end of the range too, so turning back takes effect after one step.
        lastX_ += sx;
        moved = true;
    } else if (sx > 0 && lastX_ - x >= sx) {
        if (hValue < hMax) ++hValue;
        lastX_ -= sx;
        moved = true;
    }
    // Handled apart from the horizontal direction, so one call can move both; a step of 0 switches
    // its direction off.
    if (sy > 0 && y - lastY_ >= sy) {  // pointer down: the paper follows downwards
        if (vValue > 1) --vValue;
        lastY_ += sy;
        moved = true;
    } else if (sy > 0 && lastY_ - y >= sy) {
        if (vValue < vMax) ++vValue;
        lastY_ -= sy;
        moved = true;
    }
    return moved;
}

}  // namespace plenova::shell
