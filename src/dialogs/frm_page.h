#pragma once
// The page list (`frmPage`).
// Filled by its caller through public fields, shown and read back after it closes: "OK" sets
// `Ok` (or `DlgOkSw`) and the result fields; cancelling leaves it 0. What the dialog decides
// lives in shell/input_dialogs_model.h. Messages go through platform::Ui when one is given.

#include <QWidget>
#include <cstdint>
#include <functional>

#include "document/document.h"
#include "platform/ui.h"

class QListWidget;

namespace plenova::dialogs {

// The page list beside the cursor; modeless and borderless.
class FrmPage : public QWidget {
    Q_OBJECT
  public:
    FrmPage(const document::Document& doc, QWidget* parent = nullptr);
    bool ritsumenMode = false;
    platform::BoundedArray<int16_t> TabPageNo;

    void refill();
    void chooseRow(int row);
    QListWidget* list() const { return list_; }

  signals:
    // The chosen page (the caller repaints, or rebuilds the 3D view).
    void chosen(int16_t page);

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    const document::Document& doc_;
    QListWidget* list_;
};

}  // namespace plenova::dialogs
