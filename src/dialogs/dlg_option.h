#pragma once
// The options (`Dlg_Option`): the auto-backup interval and the grip size.
// Filled by its caller through public fields, shown and read back after it closes: "OK" sets
// `Ok` (or `DlgOkSw`) and the result fields; cancelling leaves it 0. What the dialog decides
// lives in shell/input_dialogs_model.h. Messages go through platform::Ui when one is given.

#include <QDialog>
#include <QWidget>
#include <cstdint>

#include "dialogs/spin_field.h"

class QCheckBox;

namespace plenova::dialogs {

class DlgOption : public QDialog {
    Q_OBJECT
  public:
    explicit DlgOption(QWidget* parent = nullptr);
    int16_t TimerInterVal_CT = 5;
    float SelPointSize = 3;  // in and out
    int16_t Ok = 0;

    void load();
    void confirm();
    QCheckBox* backupBox() const { return backupOn_; }
    SpinField* interval() const { return interval_; }
    SpinField* pointSize() const { return point_; }
    void resetPointSize();  // "初期値"
    int exec() override;

  private:
    QCheckBox* backupOn_;
    SpinField* interval_;
    SpinField* point_;
};

// The option dialog as the dispatcher's "Option" command shows it: true (values taken back)
// when confirmed.
bool ShowOptionDialog(QWidget* parent, int16_t& timerIntervalCT, float& selPointSize);

}  // namespace plenova::dialogs
