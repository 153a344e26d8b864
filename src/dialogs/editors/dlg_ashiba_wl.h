#pragma once
// The frame width and pitch dialog ("枠幅・枠間隔の設定"). The caller sets sWidth and sPitch (0
// or less when the scaffolds differ), shows the dialog modally and, when Ok is -1, reads the
// chosen values; a list left without a choice returns the value handed in.

#include <QDialog>
#include <cstdint>
#include <vector>

class QComboBox;

namespace plenova::dialogs {

class DlgAshibaWL : public QDialog {
  public:
    // The lists offered: the values of the tool bar's scaffold band.
    DlgAshibaWL(QWidget* parent, std::vector<int32_t> widths, std::vector<int32_t> pitches);

    int16_t Ok = 0;
    int16_t sWidth = 0;
    int16_t sPitch = 0;

    // Selects the entries of the values handed in (done when the dialog is shown).
    void load();
    QComboBox* combo(int i) const { return combo_[i]; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void ok();

    std::vector<int32_t> values_[2];
    QComboBox* combo_[2] = {};
    bool loaded_ = false;
};

}  // namespace plenova::dialogs
