/*
 * Wraps another set of property dialogs: each show draws the selection's guides on the plan, then
 * passes the dialog to the wrapped object and returns its answer unchanged.
 */
#include "app/guided_property_dialogs.h"

#include "app/plan_surface.h"
#include "plan/input/plan_guides.h"

namespace plenova::app {

namespace P = properties;

void GuidedPropertyDialogs::guides(bool slopes) {
    // Without a plan the guides are skipped, but the dialog still opens.
    if (!plan_) return;
    plan_->drawRetained([this, slopes](platform::Canvas& c) {
        plan::input::DrawSizeGuides(ws_, c, plan::input::GuideKinds::BoxesCylinders);
        if (slopes) plan::input::DrawSelectedSlopes(ws_, c);
    });
}

// The guides come first because inner_.show returns with the dialog's answer, too late to draw
// anything beside it.
#define PLENOVA_GUIDED(Dialog, slopes)                                          \
    bool GuidedPropertyDialogs::show(P::Dialog& d, const P::DialogContext& c) { \
        guides(slopes);                                                         \
        return inner_.show(d, c);                                               \
    }
// Each show overload the header declares needs its line here, or the program does not link.
PLENOVA_GUIDED(FigureLevelDialog, false)
PLENOVA_GUIDED(TwoLevelDialog, false)
PLENOVA_GUIDED(SlopeDialog, true)
PLENOVA_GUIDED(LineDialog, false)
PLENOVA_GUIDED(TextDialog, false)
PLENOVA_GUIDED(ColourWidthDialog, false)
PLENOVA_GUIDED(PolylineDialog, false)
PLENOVA_GUIDED(WholePolylineDialog, false)
PLENOVA_GUIDED(PolylinePointDialog, false)
PLENOVA_GUIDED(PlacementDialog, false)
PLENOVA_GUIDED(EnclosureDialog, false)
PLENOVA_GUIDED(GateDialog, false)
PLENOVA_GUIDED(ElevationSheetDialog, false)
PLENOVA_GUIDED(LevelShiftDialog, false)
PLENOVA_GUIDED(StairsDialog, false)
#undef PLENOVA_GUIDED

}  // namespace plenova::app
