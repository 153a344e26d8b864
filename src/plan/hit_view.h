#pragma once
// The view values that hit tests, drag handles, snapping and pick-up lines read: the snap and
// hit distance, the grip size and one screen millimetre in plan units, the zoom, the
// hidden-object mode and the elevation mode, and a way to measure text figures. Building one
// from the workspace takes what the last repaint left there; tests build one by hand.

#include <cstdint>
#include <functional>

#include "document/object_records.h"
#include "document/page_records.h"
#include "plan/machine_hit.h"
#include "plan/workspace.h"

namespace plenova::platform {
class Canvas;
}

namespace plenova::plan {

// The corners of a text figure's frame: 1 the start of the first line's top edge, 2 its end,
// 3 the end of the last line's bottom edge, 4 its start (index 0..3 here).
struct TextFrame {
    double X[4] = {0, 0, 0, 0};
    double Y[4] = {0, 0, 0, 0};
};

// Measures the frame of a text figure (kinds 4 and 9) at a zoom in percent; false when the
// figure has nothing to measure. It must not change the figure.
using TextFrameFn = std::function<bool(const document::ZukeiData&, float zoomPer, TextFrame&)>;

struct HitView {
    float SnapDist = 0;      // the shared hit and snap distance
    float SelPointUnit = 0;  // grip size (SelPointSize pixels)
    float ScreenMm = 0;      // one millimetre of the plan surface; 0 when unknown
    float ZoomPer = 100;
    int16_t UnvisibleShowMode = 0;  // -1: hidden objects are hit like shown ones
    int16_t RitsumenMode = 0;       // -1 while the elevation sheets are edited
    // How text frames are measured; without one the frame is taken from the figure's first
    // point, its direction and the stored TextW/TextH.
    TextFrameFn MeasureText;

    MachineHitView machine() const { return MachineHitView{SelPointUnit, SnapDist, ScreenMm}; }
};

// The view of the workspace as the last repaint left it (one screen millimetre is derived from
// the size of a point). `measure` is passed on as MeasureText.
HitView HitViewOf(const Workspace& ws, TextFrameFn measure = {});

// A measurer that lays the text out on `surface` (with its font metrics) as the text painter
// does, on a copy of the figure. The surface must outlive the measurer.
TextFrameFn CanvasTextFrame(platform::Canvas& surface);

// The frame of a text figure by the view's measurer (or the stored size). False for a figure
// without its two points.
bool Get_TextFrame(const HitView& view, const document::ZukeiData& figure, TextFrame& frame);

// True when every level of the page is shown, so that no object is hidden by its level (the
// walks over a whole draw order skip the level test then).
bool AllLevelsShown(const document::PageData& page);

}  // namespace plenova::plan
