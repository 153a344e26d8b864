#pragma once

#include <QDialog>
#include <QWidget>

namespace plenova::dialogs {

// "自動保存ファイルの保存確認": SaveFlg true after "名前をつけて保存...", false after "破棄".
// Only those two buttons end it: it has no control box, and Esc or the window manager's close
// do nothing (a dialog rejected that way would read as "破棄" and the backup would be lost).
class BackupChoiceDialog : public QDialog {
  public:
    explicit BackupChoiceDialog(QWidget* parent = nullptr);
    bool SaveFlg = false;
    void reject() override {}
};

}  // namespace plenova::dialogs
