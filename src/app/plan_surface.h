#pragma once
// The plan surface: the retained picture of the current page. A full repaint (requested by
// setting RefreshFlg, or by a change of size) redraws the page into the retained image with the
// plan's page repaint; every paint event then shows that image. Files dropped on it reach the
// shell's drop handling as drops on the plan.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/canvas.h"

namespace plenova::plan {
class PlanHost;
}
namespace plenova::plan::input {
class PlanInput;
}

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class PlanSurface : public QWidget {
    Q_OBJECT
  public:
    PlanSurface(shell::Shell& shell, QWidget* parent = nullptr);

    // The window the page repaint draws for (its pictures, fonts and status); null: the
    // surface paints only the page's background colour.
    void setPlanHost(plan::PlanHost* host) { host_ = host; }
    // The plan input that takes the surface's mouse, key and wheel events (as values in plan
    // millimetres) and whose feedback is drawn over the retained image; null: none.
    void setInput(plan::input::PlanInput* input);

    const QImage& retained() const { return retained_; }
    // Draws into the retained image on a canvas mapped as the plan is (kept until the next
    // full repaint) and shows it.
    void drawRetained(const std::function<void(platform::Canvas&)>& draw);
    // A surface of this one's size and resolution mapped as the plan is, for measuring texts
    // as the page repaint lays them out.
    std::unique_ptr<platform::Canvas> measuringSurface() const;
    int fullRepaints() const { return fullRepaints_; }

  signals:
    // After every full repaint (the tabs are rebuilt and the tools refreshed).
    void repainted();
    // After every paint event.
    void painted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void repaintPage();
    // Follows a new size of the surface: the plan's size in twips, the input's surface, the
    // whole page shown again, and a full repaint at once.
    void followSize(QSize old);

    shell::Shell& shell_;
    void sendMouse(QMouseEvent* event, int action);

    plan::PlanHost* host_ = nullptr;
    plan::input::PlanInput* input_ = nullptr;
    int wheelRest_ = 0;  // angle delta short of a whole notch
    QImage retained_;
    QSize lastOuter_;      // the main window's size when the plan last changed size
    QPoint lastOrigin_;    // and where the plan's top left corner stood in it
    // The user has pressed a button or a key or turned the wheel in the program.
    bool worked_ = false;
    int fullRepaints_ = 0;

};

// The local paths of files in a drop.
std::vector<std::string> DroppedFiles(const QDropEvent* event);

}  // namespace plenova::app
