#pragma once
// The screen capture window (`frmCapture`): the frozen screen shown full screen under a
// crosshair; a drag chooses a part, which is handed on with `onChosen`; the window closes
// after every release (also a release without a drag or of zero size).

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "shell/capture.h"

namespace plenova::dialogs {

class FrmCapture : public QWidget {
    Q_OBJECT
  public:
    // `screen`: the picture of the frozen screen.
    explicit FrmCapture(QImage screen, QWidget* parent = nullptr);

  signals:
    // The chosen part of the screen (before the window closes).
    void chosen(const QImage& part);

  public:
  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QImage screen_;
    shell::CaptureDrag drag_;
    QPoint pointer_;
    bool hasPointer_ = false;
};

// The choice dialog (`Dlg_Capture_Save`) "キャプチャー": "コピー", "保存...", "印刷...".
class DlgCaptureSave : public QDialog {
    Q_OBJECT
  public:
    explicit DlgCaptureSave(QWidget* parent = nullptr);
    shell::CaptureChoice Ok = shell::CaptureChoice::None;
};

}  // namespace plenova::dialogs
