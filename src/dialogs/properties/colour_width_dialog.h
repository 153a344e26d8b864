#pragma once
// "描画図の書式設定": the fill colour and pattern, line colour and line width of drawn figures.

#include <QDialog>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_rows.h"
#include "properties/dialog_port.h"

class QButtonGroup;
class QLineEdit;

namespace plenova::dialogs {

class ColourWidthDialog : public QDialog {
  public:
    ColourWidthDialog(properties::ColourWidthDialog& values, ColourPalette& palette,
                      QWidget* owner);

    void setLineColour(int32_t colour);
    void setFill(int32_t colour, int16_t style);
    void accept() override;

    // The number a width text begins with (0 when none).
    static float LeadingNumber(const QString& text);

  private:
    properties::ColourWidthDialog& values_;
    ColourEdit colours_;
    ColourPalette& palette_;
    QButtonGroup* widths_;
    QLineEdit* width_;
};

}  // namespace plenova::dialogs
