#pragma once
// The small windows around start-up: the choice for a leftover auto-backup that was not
// opened, the splash window and the About box.

#include <QDialog>
#include <QWidget>
#include <functional>

namespace plenova::dialogs {

// "自動保存ファイルの保存確認": SaveFlg true after "名前をつけて保存...", false after "破棄".
class BackupChoiceDialog : public QDialog {
  public:
    explicit BackupChoiceDialog(QWidget* parent = nullptr);
    bool SaveFlg = false;
};

// The splash: the version text and the build date on the program's colour. A key press closes
// it at once; `onClosed` runs when it closes.
class SplashWindow : public QWidget {
  public:
    SplashWindow(const QString& versionText, const QString& buildDate);
    std::function<void()> onClosed;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// "バージョン情報": the title line with the version, the build date and "OK".
class AboutDialog : public QDialog {
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace plenova::dialogs
