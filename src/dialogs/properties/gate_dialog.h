/*
 * The constructor is the whole dialog: it hands PlacementForm the sketch, the rows with their
 * ranges and the line colour, each with its field of the caller's values, then ends with finish.
 * The level may be negative, down to -99999, while height and panel width start at 1 mm.
 */
#pragma once
// "3D ゲート設置レベル.設定": the level, height and panel width of gates and their line colour.

#include "dialogs/properties/placement_form.h"

namespace plenova::dialogs {

class GateDialog : public PlacementForm {
  public:
    GateDialog(properties::GateDialog& d, const properties::DialogContext& c,
               ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr)
        : PlacementForm("dlgLevel_Gate", "3D ゲート設置レベル.設定", c, palette, d.Identity, owner,
                        ui) {
        addPicture(PlacementSketch::Gate);
        addLevel(QString::fromUtf8("設置レベル(下端)_Lv1"), d.Level, -99999, 99999,
                 QString::fromUtf8("設置ﾚﾍﾞﾙ(㎜)"), false);
        addNumber(QString::fromUtf8("高さ(mm)_Ｈ"), d.HH, 1, 99999, QString::fromUtf8("高さ(㎜)"));
        addNumber(QString::fromUtf8("パネル幅(mm)_Ｗ"), d.WW, 1, 99999,
                  QString::fromUtf8("パネル幅(㎜)"));
        addLine(d.LineCr);
        finish(d.Tab);
    }
};

}  // namespace plenova::dialogs
