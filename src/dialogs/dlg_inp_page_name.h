#pragma once
// A page name (`Dlg_InpPageName`).
// Filled by its caller through public fields, shown and read back after it closes: "OK" sets
// `Ok` (or `DlgOkSw`) and the result fields; cancelling leaves it 0. What the dialog decides
// lives in shell/input_dialogs_model.h. Messages go through platform::Ui when one is given.

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui.h"

class QLabel;
class QLineEdit;

namespace plenova::dialogs {

class DlgInpPageName : public QDialog {
    Q_OBJECT
  public:
    DlgInpPageName(platform::Ui* ui, QWidget* parent = nullptr);
    std::string PageName;
    int16_t ShinkiFlg = 0;
    int16_t Ok = 0;
    // The captions of the main window's page tabs and the selected one (0-based).
    std::vector<std::string> TabCaptions;
    int SelectedTab = -1;

    void load();
    void confirm();  // refuses a caption another tab has
    QLineEdit* box() const { return box_; }
    int exec() override;

  private:
    platform::Ui* ui_;
    QLabel* question_;  // the caption, shown where no title bar shows it
    QLineEdit* box_;
};

}  // namespace plenova::dialogs
