#pragma once
// The property dialogs with the plan guides of the selection: while a property dialog is open
// the plan shows the "Dx"/"Dy" guides of the selected boxes and cylinders, and while the slope
// dialog is open the slope arrows of the selected sloped figures with "K1" and "K2". They are
// drawn into the plan's retained image, which the repaint ending the command renews.

#include "properties/dialog_port.h"

namespace plenova::plan {
class Workspace;
}
namespace plenova::platform {
class Canvas;
}

namespace plenova::app {

class PlanSurface;

class GuidedPropertyDialogs : public properties::PropertyDialogs {
  public:
    // The guides are drawn on `plan` (none: no guides).
    GuidedPropertyDialogs(properties::PropertyDialogs& inner, const plan::Workspace& ws,
                          PlanSurface* plan)
        : inner_(inner), ws_(ws), plan_(plan) {}

    bool show(properties::FigureLevelDialog& d, const properties::DialogContext& c) override;
    bool show(properties::TwoLevelDialog& d, const properties::DialogContext& c) override;
    bool show(properties::SlopeDialog& d, const properties::DialogContext& c) override;
    bool show(properties::LineDialog& d, const properties::DialogContext& c) override;
    bool show(properties::TextDialog& d, const properties::DialogContext& c) override;
    bool show(properties::ColourWidthDialog& d, const properties::DialogContext& c) override;
    bool show(properties::PolylineDialog& d, const properties::DialogContext& c) override;
    bool show(properties::WholePolylineDialog& d, const properties::DialogContext& c) override;
    bool show(properties::PolylinePointDialog& d, const properties::DialogContext& c) override;
    bool show(properties::PlacementDialog& d, const properties::DialogContext& c) override;
    bool show(properties::EnclosureDialog& d, const properties::DialogContext& c) override;
    bool show(properties::GateDialog& d, const properties::DialogContext& c) override;
    bool show(properties::ElevationSheetDialog& d, const properties::DialogContext& c) override;
    bool show(properties::LevelShiftDialog& d, const properties::DialogContext& c) override;
    bool show(properties::StairsDialog& d, const properties::DialogContext& c) override;

  private:
    void guides(bool slopes);

    properties::PropertyDialogs& inner_;
    const plan::Workspace& ws_;
    PlanSurface* plan_;
};

}  // namespace plenova::app
