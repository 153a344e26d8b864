#pragma once

#include <QDialog>
#include <QWidget>

namespace plenova::dialogs {

// "自動保存ファイルの保存確認": SaveFlg true after "名前をつけて保存...", false after "破棄".
class BackupChoiceDialog : public QDialog {
  public:
    explicit BackupChoiceDialog(QWidget* parent = nullptr);
    bool SaveFlg = false;
};

}  // namespace plenova::dialogs
