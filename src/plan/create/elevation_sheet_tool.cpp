// The elevation-sheet tool: two clicks on the plan give the base line of a new elevation sheet,
// and the elevation mode opens on it. While the sheets are edited the tool does nothing.

#include <string>

#include "document/levels.h"
#include "plan/create/create_common.h"
#include "plan/create/tool_set.h"
#include "plan/elevation_painter.h"
#include "plan/input/input_levels.h"
#include "plan/input/rounding.h"

namespace plenova::plan::create {

namespace {

constexpr platform::Color kSheetLineColour = 0xFF0000;  // blue

class ElevationSheetTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    void press(PlanInput& in, const MouseEvent&) override {
        InputState& s = in.ws.input;
        if (in.ws.RitsumenMode == -1) {
            s.ClickNum = 0;
            return;
        }
        in.recordClick();
        if (s.ClickNum < 2) return;
        s.ClickNum = 0;
        input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], s.ClickX[2], s.ClickY[2]);
        document::PageData* page = CurrentPage(in);
        if (!page) return;
        const std::string name = ElevationSheetName(*page);
        // The answer does not matter: the sheet is made on that level either way.
        input::KaiViewSetMsgbox(*page, in.ports.ui(), s.InpSettei.RitsumenKai, 0);
        ports.newElevationSheet(s.ClickX[1], s.ClickY[1], s.ClickX[2], s.ClickY[2], name);
    }

    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        if (s.ClickNum != 1) return;
        float x2 = static_cast<float>(e.x), y2 = static_cast<float>(e.y);
        input::Marume_InputPoint(s.InpSettei, s.ClickX[1], s.ClickY[1], x2, y2);
        const double S = in.ws.SnapDist;
        Badge(c, s.ClickX[1] + 2 * S, s.ClickY[1] + 2 * S, "P1");
        Badge(c, x2 + 2 * S, y2 + 2 * S, "P2");
        document::RitsumenData work;
        work.X1 = s.ClickX[1];
        work.Y1 = s.ClickY[1];
        work.X2 = x2;
        work.Y2 = y2;
        work.ObjCount = 0;
        work.ShowFlg = -1;
        Draw_Ritsumen(in.ws, c, work, kSheetLineColour, 0, false);
        in.Draw_SnapMarkAll(1);
    }
};

}  // namespace

std::string ElevationSheetName(const document::PageData& page) {
    return "立面図" + std::to_string(page.RtCount + 1);
}

void InstallElevationSheetTool(PlanInput& in, CreationState& st, CreationPorts& p) {
    in.setTool("Ritsumen", std::make_unique<ElevationSheetTool>(st, p));
}

}  // namespace plenova::plan::create
