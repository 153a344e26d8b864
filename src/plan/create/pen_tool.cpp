// The pen: a freehand line gathered while the left button is held and made a pen figure at the
// release.

#include "plan/create/create_common.h"
#include "document/object_kinds.h"
#include "plan/create/tool_set.h"
#include "plan/input/freehand.h"
#include "plan/selection.h"

namespace plenova::plan::create {

namespace {

using document::ZukeiData;

// The stroke lives in the shared input state: press empties it, feedback grows and draws it, and
// release copies its points into a figure. ClickNum is the number of points held; press and both
// exits of release set it back to 0.
class PenTool : public CreationTool {
  public:
    using CreationTool::CreationTool;

    void press(PlanInput& in, const MouseEvent&) override {
        SelectClear(in.ws);
        // A stroke never continues an earlier one that was cut short.
        in.ws.input.ClickNum = 0;
    }

    void feedback(PlanInput& in, Canvas& c, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        // The button test is an equality, so holding a second button as well stops the growth.
        if (e.buttons != platform::kButtonLeft || s.InputDownSw == 0) return;
        if (!input::GrowStroke(s, static_cast<float>(e.x), static_cast<float>(e.y), true)) return;
        input::DrawStroke(in, c, s.Cur.CurLCr, s.Cur.CurLCr, s.Cur.CurPenWidth);
    }

    void release(PlanInput& in, const MouseEvent& e) override {
        InputState& s = in.ws.input;
        const float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
        document::PageData* page = CurrentPage(in);
        // These checks stand before the undo snapshot, so a rejected stroke leaves no undo step
        // behind.
        if (input::StrokeIsClick(in.ws, X, Y) || !page || !document::RoomForOneMore(*page, document::ObjectKind::Zukei)) {
            s.ClickNum = 0;
            return;
        }
        SelectClear(in.ws);
        // At kClickMax points the release point is not offered to the stroke, which then ends at
        // its last stored point.
        if (s.ClickNum < input::kClickMax) input::GrowStroke(s, X, Y, false);
        in.ports.saveUndo({"Zukei_2"});
        page->GroundTexFlg = 0;
        ZukeiData z;  // not selected, shown
        z.Syu = ZukeiData::SyuPen;
        z.LineWidth = s.Cur.CurPenWidth;
        z.LineCr = s.Cur.CurLCr;
        z.PaintCr = s.Cur.CurLCr;
        z.PaintStyle = 0;
        // The count is read after the last GrowStroke call, so a release point that was taken is
        // included. The click arrays are read from index 1, like the figure's own.
        const int n = s.ClickNum;
        z.PointNum = n;
        z.X.redim(1, n);
        z.Y.redim(1, n);
        z.Takasa.redim(1, n);  // every piece drawn
        for (int i = 1; i <= n; ++i) {
            z.X(i) = s.ClickX[i];
            z.Y(i) = s.ClickY[i];
            z.Takasa(i) = 0;
        }
        AppendFigure(in, std::move(z), true);
        s.ClickNum = 0;
        in.requestRepaint();
    }
};

}  // namespace

void InstallPenTool(input::PlanInput& in, CreationState& st, CreationPorts& p) {
    in.setTool("Pen", std::make_unique<PenTool>(st, p));
}

}  // namespace plenova::plan::create
