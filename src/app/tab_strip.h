#pragma once
// The page tab strip under the plan: the four scroll buttons (first, previous, next, last) and
// one tab per page. Presses, drags and releases go to the shell's tab handling; the tabs are
// rebuilt from the pages after every repaint.

#include <QIcon>
#include <QTabBar>
#include <QWidget>
#include <array>
#include <functional>

#include "shell/pages.h"

class QLabel;
class QToolButton;

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class PageTabBar : public QTabBar {
  public:
    PageTabBar(shell::Shell& shell, QWidget* parent);
    // The tab under x and its edges, in the tab bar's pixels.
    shell::TabHit hitAt(int x) const;
    // Shows the drag marker on `marker` above the tab boundary at x (pixels of the tab bar).
    QLabel* marker = nullptr;
    // Every key pressed on the tabs goes to the main window's key handling.
    std::function<void(QKeyEvent*)> forwardKey;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showMarker(int x, bool ctrlOnly);
    shell::Shell& shell_;
    shell::TabStripMouse mouse_;
};

class TabStrip : public QWidget {
  public:
    TabStrip(shell::Shell& shell, QWidget* parent = nullptr);
    void apply(const shell::TabStripState& state);
    PageTabBar* tabBar() const { return tabs_; }
    QToolButton* scrollButton(int i) const { return buttons_[static_cast<std::size_t>(i)]; }

  private:
    shell::Shell& shell_;
    PageTabBar* tabs_;
    std::array<QToolButton*, 4> buttons_{};
    QIcon pageMark_;   // the current tab's mark in the plan mode
    QIcon sheetMark_;  // and in the elevation mode
};

}  // namespace plenova::app
