#pragma once
// "3D レベル設定": a bottom and a top level with colours (tower cranes: "設置ﾚﾍﾞﾙ" and
// "最上部"; the input defaults of boxes).

#include "dialogs/properties/placement_form.h"

namespace plenova::dialogs {

class TwoLevelDialog : public PlacementForm {
  public:
    TwoLevelDialog(properties::TwoLevelDialog& d, const properties::DialogContext& c,
                   ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr)
        : PlacementForm("dlgLevel_TCrane", "3D レベル設定", c, palette, d.Identity, owner, ui) {
        const bool crane = d.layout == properties::TwoLevelDialog::Layout::TowerCrane;
        const QString bottom = QString::fromUtf8(crane ? "設置ﾚﾍﾞﾙ" : "下端レベル_Lv2");
        const QString top = QString::fromUtf8(crane ? "最上部" : "上端レベル_Lv1");
        addPicture(crane ? PlacementSketch::TowerCrane : PlacementSketch::Box);
        addLevel(bottom, d.Level1, -999999, 999999, bottom + QString::fromUtf8("(㎜)"), true);
        addLevel(top, d.Level2, -999999, 999999, top + QString::fromUtf8("(㎜)"), true);
        addFill(QString::fromUtf8("塗りつぶし"), d.Colours.PaintCr, d.Colours.PaintStyle, false);
        addLine(d.Colours.LineCr);
        finish(d.Tab < 0 ? 0 : d.Tab);
    }
};

}  // namespace plenova::dialogs
