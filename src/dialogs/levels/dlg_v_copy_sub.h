#pragma once
// The options of the copy to other levels ("レベルリスト対応コピー　オプション", `Dlg_V_Copy_Sub`):
// the number of repetitions and the colour of the copies.

#include <QDialog>
#include <cstdint>

#include "dialogs/properties/colour_picker.h"

class QLineEdit;
class QRadioButton;
class QLabel;

namespace plenova::dialogs {

class DlgVCopySub : public QDialog {
    Q_OBJECT
  public:
    explicit DlgVCopySub(QWidget* parent = nullptr);

    int16_t Ok = 0;
    int16_t CopyKaisu = 0;
    uint8_t CopyPaintFlg = 0;  // 0 same colour, 1 the given colour, 2 automatic
    int32_t CopyPaintColor = 0;

    void load();
    // Leaving the count box: the whole number, 1 or less giving 2 and above 1000 giving 999.
    void countLeft();
    void chooseColour();
    void confirm();
    QLineEdit* countBox() const { return count_; }
    QRadioButton* option(int i) const { return options_[i]; }
    int exec() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showColour();

    QLineEdit* count_ = nullptr;
    QRadioButton* options_[3] = {};
    QLabel* swatch_ = nullptr;

  public:
    // The palette of the colour picker (the caller hands in the tool bar's).
    ColourPalette palette = ColourPalette::Default();

  private:
    bool loaded_ = false;
};

}  // namespace plenova::dialogs
