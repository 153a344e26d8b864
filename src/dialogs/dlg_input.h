#pragma once
// The rounding angle (`Dlg_Input`).
// Filled by its caller through public fields, shown and read back after it closes: "OK" sets
// `Ok` (or `DlgOkSw`) and the result fields; cancelling leaves it 0. What the dialog decides
// lives in shell/input_dialogs_model.h. Messages go through platform::Ui when one is given.

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <string>

class QLineEdit;

namespace plenova::dialogs {

class DlgInput : public QDialog {
    Q_OBJECT
  public:
    explicit DlgInput(QWidget* parent = nullptr);
    std::string DataM;
    int16_t Ok = 0;

    void load();     // the box shows DataM, selected, with the focus
    void confirm();  // "OK"
    QLineEdit* box() const { return box_; }
    int exec() override;

  private:
    QLineEdit* box_;
};

}  // namespace plenova::dialogs
