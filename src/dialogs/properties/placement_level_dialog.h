#pragma once
// "3D 設置レベル設定": objects placed on one level (billboards, scaffolds, cranes other than
// tower cranes, machines) with their fill and line colours.

#include "dialogs/properties/placement_form.h"

namespace plenova::dialogs {

class PlacementLevelDialog : public PlacementForm {
  public:
    PlacementLevelDialog(properties::PlacementDialog& d, const properties::DialogContext& c,
                         ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr)
        : PlacementForm("dlgLevel_Shita", "3D 設置レベル設定", c, palette, d.Identity, owner, ui) {
        using L = properties::PlacementDialog::Layout;
        addPicture(d.layout == L::Scaffold ? PlacementSketch::Scaffold
                   : d.layout == L::Crane  ? PlacementSketch::MobileCrane
                                           : PlacementSketch::Object);
        addLevel(QString::fromUtf8("設置レベル_Lv1"), d.Level, -99999, 99999,
                 QString::fromUtf8("設置ﾚﾍﾞﾙ(㎜)"), false);
        if (d.ShowFill)
            addFill(QString::fromUtf8("塗りつぶし"), d.Colours.PaintCr, d.Colours.PaintStyle,
                    false);
        addLine(d.Colours.LineCr);
        addLayer(d.Levellayer);  // the frame "レベル", shown in the elevation mode
        finish(d.Tab);
    }
};

}  // namespace plenova::dialogs
