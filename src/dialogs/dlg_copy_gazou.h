#pragma once
// The page whose background is copied (`Dlg_CopyGazou`).
// Filled by its caller through public fields, shown and read back after it closes: "OK" sets
// `Ok` (or `DlgOkSw`) and the result fields; cancelling leaves it 0. What the dialog decides
// lives in shell/input_dialogs_model.h. Messages go through platform::Ui when one is given.

#include <QDialog>
#include <QWidget>
#include <cstdint>

#include "document/document.h"
#include "platform/ui.h"

class QComboBox;

namespace plenova::dialogs {

class DlgCopyGazou : public QDialog {
    Q_OBJECT
  public:
    DlgCopyGazou(const document::Document& doc, platform::Ui* ui, QWidget* parent = nullptr);
    uint8_t sPage = 0;
    int16_t Ok = 0;

    void load();
    void confirm();  // refuses the current page
    QComboBox* combo() const { return combo_; }
    int exec() override;

  private:
    const document::Document& doc_;
    platform::Ui* ui_;
    QComboBox* combo_;
};

}  // namespace plenova::dialogs
