#pragma once
// The property dialog of lines and dimension lines ("線分　形状・サイズ・色/3D レベルの設定";
// "線分　形状・サイズ・色/水平位置設定" in the elevation mode): the 3D section shape and its
// sizes, the levels of both end points and their end cuts, colours, arrow heads, the
// dimension, the length and the name.

#include <QDialog>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/font_dialog.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace plenova::dialogs {

class LineDialog : public QDialog {
  public:
    LineDialog(properties::LineDialog& values, const properties::DialogContext& c,
               ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr);

    // Checks a field as on leaving it; false (message shown, text restored) when refused.
    bool checkField(QLineEdit* field);
    void accept() override;

    void setLineColour(int32_t colour);
    void setFill(int32_t colour, int16_t style);
    // What the font dialog confirmed: the four font values, their switches cleared.
    void setDimensionFont(const FontValues& f);

  private:
    void chooseShape(int button);  // the button's own value 0..3 (as shown)
    void chooseArrow(int yaSyu);
    void arrowSizeLeft();
    void showSamples();
    void showFont();
    void enableArrows();
    int shapeValue() const;  // the Keijyo the chosen button stands for, -1 none
    QString fieldName(QLineEdit* f) const;

    properties::LineDialog& values_;
    properties::DialogContext context_;
    ColourPalette& palette_;
    platform::Ui* ui_;
    bool loaded_ = false;
    bool elevation_;
    int shape_ = -1;  // the button chosen (its shown value), -1 none
    QTabWidget* tabs_;
    QComboBox* name_;
    QComboBox* layer_;
    QComboBox* level_[2];
    QLineEdit* offset_[2];
    QGroupBox* levelFrame_[2];
    QAbstractButton* shapes_[4];
    QLabel* sizeLabel_[4];
    QLineEdit* width_;
    QLineEdit* thick_;
    QLineEdit* tf_;
    QLineEdit* tw_;
    QButtonGroup* koguchi_[2];
    QGroupBox* arrowFrame_;
    QButtonGroup* arrows_;
    QGroupBox* arrowSizeFrame_;
    QButtonGroup* arrowSizes_;
    QLineEdit* arrowSize_;
    QCheckBox* sunpou_;
    QLabel* fontLabel_[4];
    QLineEdit* nagasa_;
    ColourSample* fillSample_;
    ColourSample* lineSample_;
};

}  // namespace plenova::dialogs
