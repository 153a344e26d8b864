/*
 * Maps page numbers, repairs links between sheets, machines and control entries, places dialogs,
 * and works out paper sizes and number text. The functions share no state; each works on its
 * arguments, and some change them in place. Two of them carry most of the logic: one renumbers the
 * elevation sheets of a page without gaps, the other reorders the machine control table so that
 * entry i belongs to machine i.
 */
#include "document/page_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace plenova::document {

int16_t Get_PlanPageNo(bool ritsumenMode, const platform::BoundedArray<int16_t>& TabPageNo,
                       int16_t t) {
    if (ritsumenMode && TabPageNo.contains(t)) return TabPageNo(t);
    return t;
}

int16_t Get_RitsumenPageNo(bool ritsumenMode, const Document& doc, int16_t n) {
    if (!ritsumenMode || !doc.hasPage(n)) return n;
    const PageData& page = doc.page(n);
    if (page.RtCount < 1 || !page.Rt.contains(1)) return n;
    return page.Rt(1).PageNo;
}

// PageNo values 5, 0, 2, 5 become 3, 4, 1, 2: the 2 ranks first, then the later 5, then the
// earlier one, and the sheet without a number comes last.
void Renumber_RitsumenRef(PageData& page, bool ritsumenMode) {
    if (ritsumenMode || page.RtCount <= 0 || !page.Rt.isSized()) return;
    const int32_t lo = page.Rt.lbound();
    // RtCount may exceed the list: a count of 5 on a list 1..3 renumbers three sheets.
    const int32_t hi = std::min<int32_t>(page.Rt.ubound(), lo + page.RtCount - 1);
    const int32_t n = hi - lo + 1;
    if (n <= 0) return;
    // Sheets with a positive number in the order of their numbers, on equal numbers the one
    // later in the list first; then the others in list order.
    std::vector<int32_t> order;
    for (int32_t i = 0; i < n; ++i)
        if (page.Rt(lo + i).PageNo > 0) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        int16_t na = page.Rt(lo + a).PageNo, nb = page.Rt(lo + b).PageNo;
        return na != nb ? na < nb : a > b;
    });
    std::vector<int32_t> rank(static_cast<std::size_t>(n), 0);
    int32_t given = 0;
    for (int32_t i : order) rank[i] = ++given;
    for (int32_t i = 0; i < n; ++i) {
        if (rank[i] == 0) rank[i] = ++given;
        page.Rt(lo + i).PageNo = static_cast<int16_t>(rank[i]);
    }
}

// MacCtlNo names the entry a machine had in mac.Mac. With three entries and machines holding 3, 0,
// 1, the new table is old entry 3, a default entry and old entry 1, and the machines then hold 1,
// 0, 3. Two machines with the same number each get a copy.
void Relink_MacControl(PageData& page, MacControlData& mac) {
    const int32_t m = mac.MacNum;
    const int32_t n = page.McCount;
    auto machineCount = [&] {
        return page.Mc.isSized() ? std::min<int32_t>(n, page.Mc.ubound()) : 0;
    };
    if (m <= 0 || mac.SceneNum <= 0) {
        for (int32_t i = 1; i <= machineCount(); ++i)
            if (page.Mc.contains(i)) page.Mc(i).MacCtlNo = 0;
        return;
    }
    if (n <= 0) {
        mac.MacNum = 0;
        mac.Mac.erase();
        mac.SceneNum = 0;
        mac.Scene.erase();
        return;
    }
    // A full copy is needed because mac.Mac is replaced before the old entries are read back.
    const MacControlData old = mac;
    std::vector<int32_t> from(static_cast<std::size_t>(n) + 1, 0);
    bool missing = false;
    for (int32_t i = 1; i <= n; ++i) {
        if (!page.Mc.contains(i)) {
            missing = true;
            continue;
        }
        MachineData& mc = page.Mc(i);
        const int32_t k = mc.MacCtlNo;
        if (k >= 1 && k <= m && old.Mac.contains(k)) {
            from[i] = k;
            mc.MacCtlNo = static_cast<int16_t>(i);
        } else {
            mc.MacCtlNo = 0;
            missing = true;
        }
    }
    mac.MacNum = static_cast<int16_t>(n);
    mac.Mac = BoundedArray<MacSceneList>::withBounds(1, n);
    for (int32_t i = 1; i <= n; ++i)
        if (from[i] != 0) mac.Mac(i) = old.Mac(from[i]);
    // The scenes are kept whether or not an entry was moved; a missing link marks them all.
    mac.SceneNum = old.SceneNum;
    mac.Scene = old.Scene;
    // A machine without a valid entry triggers this; an entry dropped because no machine names it
    // does not.
    if (missing) {
        for (int32_t j = 1; j <= mac.SceneNum; ++j)
            if (mac.Scene.contains(j)) mac.Scene(j).TourokuFlg = 1;
    }
}

namespace {

// On a screen 1000 wide with margin 10, a dialog 1200 wide lands at x = -210, its right edge at
// 990. The 64-bit sums keep extreme cursor positions from overflowing before the clamp.
TwipPoint ClampToScreen(int64_t x, int64_t y, TwipSize dialog, TwipSize screen, int32_t margin) {
    if (x < margin) x = margin;
    if (y < margin) y = margin;
    // The upper clamp is applied last, so a dialog larger than the screen keeps its far edge
    // inside.
    if (x > int64_t(screen.w) - margin - dialog.w) x = int64_t(screen.w) - margin - dialog.w;
    if (y > int64_t(screen.h) - margin - dialog.h) y = int64_t(screen.h) - margin - dialog.h;
    return TwipPoint{static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

}  // namespace

TwipPoint Get_DlgPosAtCursor(TwipPoint cursor, TwipSize dialog, TwipSize screen, int32_t margin) {
    int64_t x = int64_t(cursor.x) + margin;
    int64_t y = int64_t(cursor.y) - dialog.h / 2;
    return ClampToScreen(x, y, dialog, screen, margin);
}

// h and v choose the side: 0 is right or below, 1 left or above, 2 centred. Any other value starts
// at 0 and leaves the rest to the clamp.
TwipPoint Get_DlgPosAtCursor2(TwipPoint cursor, TwipSize dialog, TwipSize screen, int32_t margin,
                              int h, int v) {
    int64_t x = 0;
    int64_t y = 0;
    switch (h) {
        case 0:
            x = cursor.x;
            break;
        case 1:
            x = int64_t(cursor.x) - dialog.w - margin;
            break;
        case 2:
            x = int64_t(cursor.x) - dialog.w / 2;
            break;
        default:
            x = 0;
            break;
    }
    switch (v) {
        case 0:
            y = int64_t(cursor.y) + margin;
            break;
        case 1:
            y = int64_t(cursor.y) - dialog.h - margin;
            break;
        case 2:
            y = int64_t(cursor.y) - dialog.h / 2;
            break;
        default:
            y = 0;
            break;
    }
    return ClampToScreen(x, y, dialog, screen, margin);
}

int16_t Get_PaperPrintSize(int16_t code, uint8_t orientation, int32_t& width, int32_t& height,
                           std::optional<TwipSize> printerArea) {
    switch (code) {
        case kPaperA3:
            width = 22636, height = 16253;
            break;
        case kPaperA4:
            width = 16253, height = 11318;
            break;
        case kPaperB4:
            width = 20054, height = 13987;
            break;
        case kPaperB5:
            width = 13987, height = 9734;
            break;
        default:
            if (printerArea) {
                width = printerArea->w;
                height = printerArea->h;
            }
            break;
    }
    // The fixed sizes are wide, so orientation 1 turns A4 into 11318 by 16253, while a printer
    // area that is already tall stays as it is. For another code without a printer area, the
    // caller's own values are swapped.
    if (orientation == 1 && height < width) std::swap(width, height);
    return -1;
}

std::string Format_Num(double v, const std::string& fmt) {
    int decimals = 0;
    // Whole values print without decimals whatever fmt says: with "0.00", 3 gives "3" and 2.5
    // gives "2.50". Both 0 and # count as a decimal place.
    if (v != std::floor(v)) {
        auto dot = fmt.find('.');
        if (dot != std::string::npos) {
            for (std::size_t i = dot + 1; i < fmt.size() && (fmt[i] == '0' || fmt[i] == '#'); ++i)
                ++decimals;
        }
    }
    double scale = std::pow(10.0, decimals);
    double r = std::round(v * scale) / scale;  // half away from zero
    if (r == 0) r = 0;                         // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    return buf;
}

// v is changed in place and also returned. lo is tested first, so v = 5 with lo 10 and hi 3 gives
// 10; NaN passes through unchanged.
float Clamp_Value(float& v, float lo, float hi) {
    if (lo > v) {
        v = lo;
    } else if (v > hi) {
        v = hi;
    }
    return v;
}

}  // namespace plenova::document
