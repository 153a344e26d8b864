#pragma once
// The 3D view: a plain widget showing the current page of a document, drawn by a
// compatibility-profile context of its own on an offscreen surface. Frames are drawn on demand
// into a framebuffer object and read back into the widget's picture, and painting shows the last
// completed frame: a frame that draws nothing keeps the picture, and so does a menu or pop-up
// opened over the view. The main window never turns into an OpenGL window (which would blank
// it while its native window is made again, and route every plan repaint through OpenGL).
// The context lives from the first entry until the view goes, so later entries make none.
// Mouse, wheel and keys drive the navigation steps of core/navigation.h.

#include <QImage>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/document.h"
#include "shell/view3d_commands.h"
#include "view3d/core/camera.h"
#include "view3d/core/jitter.h"
#include "view3d/core/navigation.h"
#include "view3d/core/scene.h"
#include "view3d/core/section.h"
#include "view3d/presentation.h"
#include "view3d/scene_renderer.h"

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace plenova::view3d {

// The format of the view's context: compatibility profile, 24-bit colour without alpha, depth
// 24, double buffer, no stencil.
QSurfaceFormat View3DFormat();
// Whether a context of that format can be made at all.
bool OpenGLAvailable();
using shell::kNoContextMessage;

class View3DWidget : public QWidget {
    Q_OBJECT
  public:
    explicit View3DWidget(QWidget* parent = nullptr);
    ~View3DWidget() override;

    // Makes the view's context (once); false when no usable one can be had.
    bool createContext();
    // Has the context's driver prepare what the first frames need (its programs for lit,
    // blended, textured and alpha-tested faces and lines), drawing into a small scratch target:
    // done while the program is idle, so that the first entry does not wait for it. Changes
    // nothing the view shows.
    void warmUp();

    // The document whose current page is shown (not owned).
    void setDocument(document::Document* doc) { doc_ = doc; }
    void setSheetDefaults(models::SheetDefaults d) { sheets_ = d; }
    // GL_Init: state, light, camera fit and lists for the current page, then its stored view.
    // False when there is no usable context.
    bool enter();
    // Leaving the 3D view: the camera goes into the page, the lists are dropped.
    void leave();
    // GL_Render: one frame of the current page.
    void renderFrame();
    // The page changed: its lists are built again on the next frame. `before`: the page left
    // keeps its camera; after: the new page's stored view is loaded and drawn.
    void pageChanged(bool before);
    void fit();
    void clipView(const std::string& flg);
    void clipCommand(const std::string& tool);
    // The machine under control and the page's scene poses (machine control window); the other
    // machines are drawn again when the controlled one changes.
    void setMachineScene(const models::MachineScene& machines);
    void invalidateLists();
    // GL_RenderAA: the anti-aliased frame with the sample count of setAntiAlias; nothing for a
    // count without a jitter table (the last frame stays).
    void renderAA();
    void setAntiAlias(int samples) { antiAlias_ = samples; }
    int antiAlias() const { return antiAlias_; }
    // The billboard textures of the run (not owned; null: no billboards).
    void setTextureCache(core::TextureCache* cache) { presentation_.setTextures(cache); }
    // The billboard pictures changed: their textures are made again.
    void texturesChanged();
    // The page's ground picture was made again: the ground list follows at the next frame.
    void groundChanged();
    // How many anti-aliased frames were drawn (for checks that interaction pauses drew one).
    int antiAliasedFrames() const { return aaFrames_; }
    // How many frames were drawn, plain and anti-aliased.
    int framesDrawn() const { return framesDrawn_; }

    core::CameraState& camera() { return cam_; }
    core::DragState& dragState() { return drag_; }
    ScenePresentation& presentation() { return presentation_; }
    // The 3D mouse handlers driven by the scroll pad's simulated pointer (surface pixels).
    void padMouseDown(int button, int shift, float x, float y, int startMode);
    // True when the move drew a frame.
    bool padMouseMove(int button, int shift, float x, float y);
    void padMouseUp(int button, int shift, float x, float y);
    // GL_KeyDown from another window (the walk-through window sees keys first).
    void keyDown(int code, int shift);
    core::SectionState& section() { return section_; }
    bool hasContext() const { return glOk_; }
    // The last frame's pixels (for checks that the scene was drawn).
    QImage lastFrame() const { return picture_; }
    // What the view shows: the last frame, or the background while none was drawn.
    QImage grabFramebuffer();
    int compiledLists() const { return renderer_.compiledLists(); }

  signals:
    // The end of a drag has drawn its frames (the walk tools follow the camera).
    void dragDrawn();
    // An error to show the user: no usable context on entering, or a refused navigation.
    void errorRaised(const std::string& text);
    // After every paint event: a frame is on the screen.
    void painted();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // Shows the last frame (or the background while none was drawn).
    void paintFrame();
    // Makes the context current on the offscreen surface; false without a usable context.
    bool makeCurrent();
    void doneCurrent();
    document::PageData* page();
    void apply(const core::NavResult& r);
    void decideHold(core::HoldTest::Verdict v);
    core::Navigator navigator();
    // What the scene of the current page is built from (the edited elevation sheet with it).
    core::SceneInputs sceneInputs();
    // Binds the view's frame (made or resized as needed), runs `draw` with the pixel size and
    // shows the result when it drew.
    void drawIntoFrame(const std::function<bool(int, int)>& draw);

    document::Document* doc_ = nullptr;
    models::SheetDefaults sheets_{};
    models::MachineScene machines_{};
    core::CameraState cam_;
    core::SectionState section_;
    core::DragState drag_;
    SceneRenderer renderer_;
    ScenePresentation presentation_{nullptr};
    core::JitterTables jitter_;
    int antiAlias_ = 0;
    int aaFrames_ = 0;
    int framesDrawn_ = 0;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOpenGLFramebufferObject> frame_;
    QImage picture_;  // the last completed frame
    bool glOk_ = false;
    bool entered_ = false;
    bool clipFlagsSet_ = false;
    bool frameValid_ = false;

    // The hold test of a press, decided by the next events or after one second.
    std::optional<core::HoldTest> hold_;
    QTimer holdTimer_;
    double holdStart_ = 0;
    int pressButton_ = 0, pressShift_ = 0;
    int wheelRest_ = 0;  // vertical angle delta short of a whole wheel notch
    float pressX_ = 0, pressY_ = 0;
};

}  // namespace plenova::view3d
