#pragma once
// Two whole-page painters that reuse the object painters on other terms: the grey display of
// hidden objects over the repainted plan, and the rendering of a page into the ground texture
// of the 3D view (its background picture and pen strokes).

#include <cstdint>

#include "plan/plan_host.h"
#include "plan/workspace.h"
#include "platform/canvas.h"

namespace plenova::plan {

// Draws every hidden object of the current page (ShowFlg not -1, whatever the shown state of
// its level) as a grey dotted outline, or red and dotted with square handles when selected.
// Hidden elevation markers draw nothing.
void Draw_HiddenObjGray(Workspace& ws, platform::Canvas& target);

// The background picture of a page as the plan and the ground texture show it: the page's own
// picture, or the picture of the page its name refers to ("@参照ページ:" + page number), decoded
// through the workspace's picture cache. Null when there is none (no picture, a reference to a
// page without one, bytes that are no picture, no decoder). Changes nothing in the document.
const platform::Image* BackgroundPicture(Workspace& ws, PlanHost& host, int pageNo);

// Paints the page's background picture upright into its rectangle when it has one.
void Draw_BackgroundPicture(Workspace& ws, PlanHost& host, platform::Canvas& target, int pageNo);

// The layout of a page's ground texture: the plan window it covers (fitted to the page extent
// in the proportions of the plan surface) and the picture's size in twips (the longer side
// 12800).
struct PageTextureLayout {
    bool valid = false;  // false for a page that does not exist
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
    double WidthTwips = 0, HeightTwips = 0;
    // The page's GroundTex rectangle: origin and size of the covered plan window.
    float TexX = 0, TexY = 0, TexW = 0, TexH = 0;
};
PageTextureLayout Get_PageTextureLayout(const Workspace& ws, int pageNo);

// Renders page `pageNo` into `target`, a picture of the layout's size: the background colour,
// the background picture (whether or not backgrounds are shown on the plan) and every shown
// pen figure; nothing else goes into the texture. Zoom-scaled sizes are taken relative to the
// page; the workspace's zoom is the same afterwards. Returns the layout used, whose TexX …
// TexH the 3D view stores as the page's GroundTex rectangle.
PageTextureLayout Draw_PageTexture(Workspace& ws, PlanHost& host, platform::Canvas& target,
                                   int pageNo);

}  // namespace plenova::plan
