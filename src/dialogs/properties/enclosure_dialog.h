#pragma once
// "3D 仮囲い設置レベル設定": the level and height of temporary enclosures, their colour and
// transparency (the enclosure's fill coding: 0 no fill, 1 solid).

#include "dialogs/properties/placement_form.h"

namespace plenova::dialogs {

class EnclosureDialog : public PlacementForm {
  public:
    EnclosureDialog(properties::EnclosureDialog& d, const properties::DialogContext& c,
                    ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr)
        : PlacementForm("dlgLevel_Karikakoi", "3D 仮囲い設置レベル設定", c, palette, d.Identity,
                        owner, ui) {
        addPicture(PlacementSketch::Enclosure);
        addLevel(QString::fromUtf8("設置レベル(下端)_Lv1"), d.Level, -99999, 99999,
                 QString::fromUtf8("設置ﾚﾍﾞﾙ(㎜)"), false);
        addNumber(QString::fromUtf8("高さ(mm)_Ｈ"), d.HH, 1, 99999, QString::fromUtf8("高さ(㎜)"));
        addFill(QString::fromUtf8("色・透過度"), d.Color, d.PaintStyle, true);
        finish(d.Tab);
    }
};

}  // namespace plenova::dialogs
