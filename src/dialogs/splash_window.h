#pragma once

#include <QWidget>
#include <functional>

namespace plenova::dialogs {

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

}  // namespace plenova::dialogs
