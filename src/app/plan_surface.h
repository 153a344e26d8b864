#pragma once
// The plan surface: the retained picture of the current page. A full repaint (requested by
// setting RefreshFlg, or by a change of size) redraws the page into the retained image through
// the page painter; every paint event then shows that image. Files dropped on it reach the
// shell's drop handling as drops on the plan.

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class PlanSurface : public QWidget {
  public:
    // Draws the current page on a canvas that covers the whole surface.
    using PagePainter = std::function<void(shell::Shell&, platform::Canvas&)>;

    PlanSurface(shell::Shell& shell, QWidget* parent = nullptr);

    void setPagePainter(PagePainter painter) { painter_ = std::move(painter); }
    // After every full repaint: the tabs are rebuilt and the tools refreshed.
    std::function<void()> afterRepaint;
    // After every paint event.
    std::function<void()> painted;

    const QImage& retained() const { return retained_; }
    int fullRepaints() const { return fullRepaints_; }

    // The painter of a surface without the page repaint: the page's background colour.
    static void PaintBackgroundOnly(shell::Shell& shell, platform::Canvas& canvas);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void repaintPage();

    shell::Shell& shell_;
    PagePainter painter_;
    QImage retained_;
    int fullRepaints_ = 0;
};

// The local paths of files in a drop.
std::vector<std::string> DroppedFiles(const QDropEvent* event);

}  // namespace plenova::app
