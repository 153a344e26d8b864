#pragma once

#include <QWidget>

namespace plenova::dialogs {

// The splash: the version text and the build date on the program's colour. A key press closes
// it at once, and so does a message box or dialog of the start-up (it would stand under the
// splash); `closed` is signalled once, when it first closes.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow(const QString& versionText, const QString& buildDate);

  signals:
    void closed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool closedOnce_ = false;
};

}  // namespace plenova::dialogs
