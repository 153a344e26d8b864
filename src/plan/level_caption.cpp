/*
 * Builds the caption of a level with its offset, and finds the level that a height on an elevation
 * sheet belongs to. The workspace caption picks the page and mode for the page version, or writes
 * the text itself when there is no current page. The lookup reads the parked plan page instead: it
 * gathers the levels and the ground into bands in level order and returns the first band that
 * holds the Y.
 */
#include "plan/level_caption.h"

#include <cmath>
#include <vector>

#include "document/levels.h"

namespace plenova::properties {

std::string Get_LevelMoji(const document::PageData& page, int16_t kai, float lvl,
                          bool elevationMode) {
    const std::string offset = document::Format_Num1(lvl) + "(mm)";
    if (elevationMode) return offset;
    std::string level = "G.L.";
    if (kai > 0 && kai <= page.KaiCount && page.Kai.contains(kai)) {
        const document::LevelData& l = page.Kai(kai);
        level = l.KaiName + "(" + document::Format_Num1(l.Takasa) + ")";
    }
    return level + "+" + offset;
}

std::string Get_LevelMoji(const plan::Workspace& ws, int16_t kai, float lvl) {
    const document::Document& doc = ws.document();
    const bool elevation = ws.RitsumenMode == -1;
    if (!doc.hasPage(doc.CurPageNo)) {
        return elevation ? document::Format_Num1(lvl) + "(mm)"
                         : "G.L.+" + document::Format_Num1(lvl) + "(mm)";
    }
    return Get_LevelMoji(doc.curPage(), kai, lvl, elevation);
}

int16_t GetRitsumen_ZukeiYToKai(const plan::Workspace& ws, float SetY) {
    if (!ws.PlanPages.contains(ws.PlanCurPageNo)) return 0;
    const document::PageData& page = ws.PlanPages(ws.PlanCurPageNo);
    const int count = page.KaiCount;
    if (count < 1) return 0;
    auto height = [&](int k) -> double {
        return k > 0 && page.Kai.contains(k) ? page.Kai(k).Takasa : 0.0;
    };
    // The line of level k (0 = G.L.) on the sheet.
    const bool guides =
        ws.RtGuideNum >= 3 + count && ws.RtGuideY1.contains(3 + count) && ws.RtGuideY1.contains(3);
    // The lines come either all from the guides or all from the heights, because the gaps between
    // neighbours are halved below and both ends must be on one scale.
    auto lineY = [&](int k) -> double { return guides ? ws.RtGuideY1(3 + k) : height(k); };

    // Where G.L. stands: before the first level above ground; nowhere when a level at exactly
    // 0 comes first (that level stands for it); after the last when no level is above ground.
    int glBefore = count + 1;
    for (int k = 1; k <= count; ++k) {
        if (height(k) == 0) {
            glBefore = -1;
            break;
        }
        if (height(k) > 0) {
            glBefore = k;
            break;
        }
    }
    struct Band {
        int16_t kai;
        double h;
    };
    std::vector<Band> bands;
    auto add = [&](int k) {
        if (!bands.empty() && bands.back().h == height(k)) return;
        bands.push_back({static_cast<int16_t>(k), height(k)});
    };
    // Runs one step past the last level so that G.L. can still follow it. Heights of -3000, 500
    // and 4000 give the bands 1, 0, 2, 3.
    for (int k = 1; k <= count + 1; ++k) {
        if (k == glBefore) add(0);
        if (k <= count) add(k);
    }
    const std::size_t n = bands.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double y = lineY(bands[i].kai);
        const double up = i + 1 < n ? std::fabs(lineY(bands[i + 1].kai) - y) / 2 : 0.0;
        const double down = i > 0 ? std::fabs(y - lineY(bands[i - 1].kai)) / 2 : 0.0;
        // Both ends count, so a Y exactly halfway goes to the earlier band: with lines at 0, 500
        // and 4000, 250 gives the first band and 2250 the second.
        if (i == 0 ? SetY <= y + up : (SetY >= y - down && SetY <= y + up)) return bands[i].kai;
    }
    // The last band has no upper half, so a Y above its line ends here. There is at least one
    // band, since count is at least 1.
    return bands.back().kai;
}

}  // namespace plenova::properties
