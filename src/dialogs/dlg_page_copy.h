#pragma once
// The target of a page move or copy (`dlg_PageCopy`).
// Filled by its caller through public fields, shown and read back after it closes: "OK" sets
// `Ok` (or `DlgOkSw`) and the result fields; cancelling leaves it 0. What the dialog decides
// lives in shell/input_dialogs_model.h. Messages go through platform::Ui when one is given.

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <string>

#include "document/document.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace plenova::dialogs {

class DlgPageCopy : public QDialog {
    Q_OBJECT
  public:
    DlgPageCopy(const document::Document& doc, QWidget* parent = nullptr);
    uint8_t Ichi = 0;
    int16_t Copy = 0;
    int16_t Ok = 0;
    std::string CurrentPageText;  // shown under "表示ページ：" (set by the caller)

    void load();
    void choose(bool copy);  // "コピー" or "移動"
    QListWidget* list() const { return list_; }
    QPushButton* moveButton() const { return move_; }
    int exec() override;

  private:
    const document::Document& doc_;
    QLabel* current_;
    QListWidget* list_;
    QPushButton* move_;
};

}  // namespace plenova::dialogs
