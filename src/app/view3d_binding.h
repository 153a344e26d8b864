#pragma once
// The 3D view in the main window: the view commands "3D", "2D", "2DRitsumen" and "Fit" switch
// the central area between the plan surface and the 3D view; the section tools, the preset views
// and page changes reach the 3D view; each page keeps its own camera.

class QStackedWidget;

namespace plenova::view3d {
class View3DWidget;
}

namespace plenova::shell {
class Shell;
}

namespace plenova::app {

class MainWindow;
class PlanSurface;

// Fills the shell's 3D hooks; the 3D view joins the plan surface in `stack` on its first entry.
void InstallView3D(shell::Shell& shell, MainWindow& window, QStackedWidget& stack);

}  // namespace plenova::app
