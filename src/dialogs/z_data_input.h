#pragma once
// A number typed during plan input (`Z_DataInput`); shown modeless, hidden on OK and Cancel.
// Filled by its caller through public fields, shown and read back after it closes: "OK" sets
// `Ok` (or `DlgOkSw`) and the result fields; cancelling leaves it 0. What the dialog decides
// lives in shell/input_dialogs_model.h. Messages go through platform::Ui when one is given.

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;

namespace plenova::dialogs {

class ZDataInput : public QDialog {
    Q_OBJECT
  public:
    explicit ZDataInput(QWidget* parent = nullptr);
    std::string Prompt = "数値入力";
    double InputData = 0;
    std::string Fmt;
    int16_t DlgOkSw = 0;

    void confirm();  // "OK" (Enter); hides
    void cancel();   // "ｷｬﾝｾﾙ" (Esc); hides
    QLineEdit* box() const { return box_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void reject() override { cancel(); }

  private:
    void activateFirst();
    QLabel* question_;  // the caption, shown where no title bar shows it
    QLineEdit* box_;
    bool shownOnce_ = false;
};

}  // namespace plenova::dialogs
