#pragma once
// The stairs dialog ("階段(スロープ)情報設定"): stairs or slope, structure, steps, stringer width,
// treads only, slope thickness, the upper and lower edge levels, name, fill and line colour,
// with the rise and tread the stairs will have.

#include <QDialog>

#include "dialogs/properties/colour_picker.h"
#include "dialogs/properties/dialog_fields.h"
#include "dialogs/properties/dialog_rows.h"
#include "platform/ui.h"
#include "properties/dialog_port.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace plenova::dialogs {

class StairsDialog : public QDialog {
  public:
    StairsDialog(properties::StairsDialog& values, const properties::DialogContext& c,
                 ColourPalette& palette, QWidget* owner, platform::Ui* ui = nullptr);

    void accept() override;
    // The rise-and-tread label as shown.
    QString riseAndTread() const;
    // As "階段" (true) or "スロープ" (false) chosen.
    void chooseStairs(bool stairs);
    void setLineColour(int32_t colour);
    void setFill(int32_t colour, int16_t style);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void fieldLeft(QLineEdit* f);
    void showRise();

    properties::StairsDialog& values_;
    ColourEdit colours_;
    properties::DialogContext context_;
    ColourPalette& palette_;
    platform::Ui* ui_;
    bool loading_ = true;
    QComboBox* name_;
    QRadioButton* option_[2];
    QComboBox* kozo_;
    QLineEdit* text1_[5];  // steps, stringer, lower offset, upper offset, slope thickness
    // The text each field was filled with from the stairs' values and whether the user typed
    // into it: a field not typed into that still holds that text hands its value back as it
    // came (not as rounded for showing).
    QString filled_[5];
    bool typed_[5] = {};
    bool touched(int k) const;
    QComboBox* lower_;
    QComboBox* upper_;
    QCheckBox* treads_;
    QLabel* rise_;
    QGroupBox* stairsFrame_;
    QGroupBox* slopeFrame_;
};

}  // namespace plenova::dialogs
