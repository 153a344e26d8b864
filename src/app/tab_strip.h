#pragma once
// The page tab strip under the plan: the four scroll buttons (first, previous, next, last) and
// one tab per page. Presses, drags and releases go to the shell's tab handling; the tabs are
// rebuilt from the pages after every repaint.

#include <QTabBar>
#include <QWidget>
#include <array>

#include "shell/pages.h"

class QLabel;
class QToolButton;

namespace plenova::app {

class Shell;

class PageTabBar : public QTabBar {
  public:
    PageTabBar(Shell& shell, QWidget* parent);
    // The tab under x and its edges, in the tab bar's pixels.
    TabHit hitAt(int x) const;
    // Shows the drag marker on `marker` above the tab boundary at x (pixels of the tab bar).
    QLabel* marker = nullptr;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void showMarker(int x, bool ctrlOnly);
    Shell& shell_;
    TabStripMouse mouse_;
};

class TabStrip : public QWidget {
  public:
    TabStrip(Shell& shell, QWidget* parent = nullptr);
    void apply(const TabStripState& state);
    PageTabBar* tabBar() const { return tabs_; }
    QToolButton* scrollButton(int i) const { return buttons_[static_cast<std::size_t>(i)]; }

  private:
    Shell& shell_;
    PageTabBar* tabs_;
    std::array<QToolButton*, 4> buttons_{};
};

}  // namespace plenova::app
