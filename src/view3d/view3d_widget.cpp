/*
 * Shows the 3D view in an ordinary widget: the scene is drawn into an offscreen framebuffer
 * object, read back as an image, and that image is painted. Mouse, wheel, key and pad input goes
 * to a Navigator working on the camera, section and drag state, and apply turns its answer into
 * cursor changes and frames. Scene drawing passes through drawIntoFrame, which does nothing until
 * enter has succeeded. A plain frame comes first, and an anti-aliased one replaces it on entry,
 * after a resize or page change, and when a drag ends. GL resources are touched only after
 * makeCurrent.
 */
#include "view3d/view3d_widget.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/qt/qt_input.h"
#include "platform/qt/wait_cursor.h"
#include "view3d/gl_mesh_sink.h"

namespace plenova::view3d {

namespace {

// The hold test takes its start time and most of its samples from this wall clock, in seconds with
// a millisecond fraction.
double NowSeconds() {
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

}  // namespace

// Used for surface and context alike, so that they match. The compatibility profile is required
// because glBegin, the matrix stack and display lists do not exist in a core profile.
QSurfaceFormat View3DFormat() {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(0);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(0);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return f;
}

// Tries the whole path with a throwaway context. OpenGL ES is refused because it lacks display
// lists and glBegin. The context is declared after the surface and is therefore destroyed before
// it.
bool OpenGLAvailable() {
    QOffscreenSurface surface;
    surface.setFormat(View3DFormat());
    surface.create();
    if (!surface.isValid()) return false;
    QOpenGLContext ctx;
    ctx.setFormat(View3DFormat());
    if (!ctx.create() || ctx.isOpenGLES()) return false;
    return ctx.makeCurrent(&surface);
}

View3DWidget::View3DWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("View3D");
    // The picture covers the whole widget: nothing beneath it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    holdTimer_.setSingleShot(true);
    // A mouse held still sends no events, so the timer takes the deciding sample. Its time is set
    // to 1.001 s after the press instead of being read from the clock, so a timer firing slightly
    // early still counts as a full second.
    connect(&holdTimer_, &QTimer::timeout, this, [this] {
        if (!hold_) return;
        const QPoint p = mapFromGlobal(QCursor::pos());
        decideHold(hold_->sample(holdStart_ + 1.001,
                                 platform::ButtonMask(QGuiApplication::mouseButtons()), p.x(),
                                 p.y()));
    });
}

// GL objects can be deleted only with their context current, so the frame is reset here by hand
// instead of being left to the member destructors, which run after doneCurrent.
View3DWidget::~View3DWidget() {
    if (glOk_ && makeCurrent()) {
        presentation_.release();
        renderer_.release();
        frame_.reset();
        doneCurrent();
    }
}

// Tried once: later calls return the first outcome, including a failure. On the first success the
// context is left current.
bool View3DWidget::createContext() {
    if (context_) return glOk_;
    surface_ = std::make_unique<QOffscreenSurface>();
    surface_->setFormat(View3DFormat());
    surface_->create();
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(View3DFormat());
    glOk_ = surface_->isValid() && context_->create() && !context_->isOpenGLES() &&
            context_->makeCurrent(surface_.get());
    return glOk_;
}

// Draws a few primitives in the scene's kinds of state into a 32 × 32 target and throws the
// picture away; what remains is whatever the driver has prepared in this context. Does nothing
// unless createContext has already succeeded.
void View3DWidget::warmUp() {
    if (!makeCurrent()) return;
    QOpenGLFramebufferObject target(QSize(32, 32), QOpenGLFramebufferObject::Depth, GL_TEXTURE_2D,
                                    GL_RGBA8);
    if (!target.bind()) {
        doneCurrent();
        return;
    }
    glViewport(0, 0, 32, 32);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_FLAT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const auto shapes = [] {
        glBegin(GL_TRIANGLES);
        glNormal3f(0, 0, 1);
        glTexCoord2f(0, 0);
        glVertex3f(-0.5f, -0.5f, 0);
        glTexCoord2f(1, 0);
        glVertex3f(0.5f, -0.5f, 0);
        glTexCoord2f(0, 1);
        glVertex3f(0, 0.5f, 0);
        glEnd();
        glBegin(GL_LINES);
        glVertex3f(-0.5f, 0, 0.1f);
        glVertex3f(0.5f, 0, 0.1f);
        glEnd();
    };
    // Lit faces and lines, opaque and translucent, without and with depth writes.
    GL_SetMaterial(0x808080, 1.0f);
    shapes();
    GL_SetMaterial(0x808080, 0.5f);
    glDepthMask(GL_FALSE);
    shapes();
    // The mask must be on again before any later frame, since glClear leaves the depth buffer
    // alone while depth writes are off.
    glDepthMask(GL_TRUE);
    // A textured, alpha-tested face (billboards, ground tiles).
    GLuint tex = 0;
    const uint32_t texels[4] = {0xFEFFFFFF, 0x00FFFFFF, 0xFEFFFFFF, 0xFEFFFFFF};
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_LESS, 1.0f);
    GL_SetMaterial(0xFFFFFF, 1.0f);
    shapes();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &tex);
    // Waits for the queued drawing, so its cost falls here and not on the first real frame.
    glFinish();
    target.release();
    doneCurrent();
}

// Never creates the context: it fails until createContext has succeeded.
bool View3DWidget::makeCurrent() {
    return glOk_ && context_ && context_->makeCurrent(surface_.get());
}

void View3DWidget::doneCurrent() {
    if (context_) context_->doneCurrent();
}

// Null without a document or when CurPageNo names no page. It follows CurPageNo, so the answer can
// differ before and after a page change.
document::PageData* View3DWidget::page() {
    if (doc_ == nullptr || !doc_->hasPage(doc_->CurPageNo)) return nullptr;
    return &doc_->curPage();
}

bool View3DWidget::enter() {
    if (!createContext() || !makeCurrent()) {
        emit errorRaised(kNoContextMessage);
        entered_ = false;
        return false;
    }
    document::PageData* p = page();
    // The order matters: reset, then fit, then LoadPageCamera further down, so that whatever the
    // page has stored wins over the fitted view.
    core::ResetForEntry(cam_);
    if (p != nullptr)
        core::GL_Fit(cam_, *p, width(), height(), true, presentation_.elevationSheet().has_value());
    renderer_.init();
    // Done on the first entry only, so the section flags survive leaving the view and coming back.
    if (!clipFlagsSet_) {
        core::InitClipListFlags(section_.GL_ClipSet);
        clipFlagsSet_ = true;
    }
    if (p != nullptr) core::LoadPageCamera(cam_, *p);
    presentation_.setPage(doc_, p);
    renderer_.setExtras(&presentation_);
    // Must be set before the frames below, because drawIntoFrame returns at once while the view is
    // not entered.
    entered_ = true;
    frameValid_ = false;
    renderFrame();
    renderAA();
    return true;
}

// The camera goes back to the page first, ready for LoadPageCamera on the next entry. The lists
// are then released, and enter has them built anew.
void View3DWidget::leave() {
    if (!entered_) return;
    if (document::PageData* p = page()) core::StorePageCamera(cam_, *p);
    // The frame's target stays for the next entry (made again only when the view's size has
    // changed): making one at the view's size cost the later entries an eighth to a quarter of
    // their time on a software renderer.
    if (makeCurrent()) {
        presentation_.release();
        renderer_.release();
        doneCurrent();
    }
    entered_ = false;
}

// Marks the lists without drawing, so the change appears with the next frame. Outside the view,
// the presentation gets its page from enter instead.
void View3DWidget::invalidateLists() {
    if (!makeCurrent()) return;
    renderer_.invalidate();
    if (entered_) presentation_.setPage(doc_, page());
}

void View3DWidget::texturesChanged() {
    if (!makeCurrent()) return;
    presentation_.invalidateTextures();
}

void View3DWidget::groundChanged() {
    if (!makeCurrent()) return;
    presentation_.invalidateGround();
}

// Runs draw with frame_ bound and copies the result into picture_. The page is checked here, so
// the callbacks may use doc_ and page() without testing them.
void View3DWidget::drawIntoFrame(const std::function<bool(int, int)>& draw) {
    if (!entered_ || !glOk_) return;
    if (page() == nullptr || !makeCurrent()) return;
    const qreal dpr = devicePixelRatioF();
    // The target is sized in device pixels: an 800 × 600 widget at ratio 1.5 gives 1200 × 900. The
    // minimum of 1 keeps the target valid and the aspect division defined for an empty widget.
    const QSize size(std::max(1, int(width() * dpr)), std::max(1, int(height() * dpr)));
    if (!frame_ || frame_->size() != size) {
        // Colour only, as the view's format: translucent faces blend their alpha into the
        // target too, and a frame that kept it was read back as a translucent picture, laid
        // over whatever the screen showed before (the walls of one camera came out red once,
        // teal the next time, and overlaps sprinkled with stray colours).
        frame_ = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth,
                                                            GL_TEXTURE_2D, GL_RGB8);
        frameValid_ = false;
    }
    cam_.GL_Aspect = static_cast<double>(size.width()) / size.height();
    // A scene that shows the ground turns the tilt back into [-360, 360] first.
    if (page()->ObjCount >= 1 && doc_->ShowBackImage != 0 &&
        !presentation_.elevationSheet().has_value())
        core::GL_WrapTilt(cam_);
    frame_->bind();
    {
        const platform::WaitCursor hourglass;
        // When draw returns false, picture_ and frameValid_ keep their values. An empty scene does
        // this in the plain pass, while the anti-aliased pass clears to the background and counts
        // as drawn.
        if (draw(size.width(), size.height())) {
            frameValid_ = true;
            ++framesDrawn_;
            picture_ = frame_->toImage(true);
            // With the ratio set, the painter lays a 1200-pixel-wide picture over 800 logical
            // units instead of enlarging it.
            picture_.setDevicePixelRatio(dpr);
        }
    }
    frame_->release();
    update();
}

void View3DWidget::setMachineScene(const models::MachineScene& machines) {
    // The labels (the marker and the red name of the controlled machine) are drawn into the
    // machine lists: a new controlled machine needs both made again.
    const bool labels = machines.MacControlNo != presentation_.machineControl();
    // Compared while machines_ still holds the old state. makeCurrent stands last, so the context
    // is touched only when something has changed.
    const bool current =
        (machines.MacControlNo != machines_.MacControlNo || machines.Moving != machines_.Moving ||
         labels) &&
        makeCurrent();
    if (current) renderer_.invalidateMachines();
    presentation_.setMachineControl(machines.MacControlNo, machines.Moving, current && entered_);
    machines_ = machines;
}

// Needs a document and a current page, both dereferenced unchecked; the callers run inside
// drawIntoFrame, which has tested them.
core::SceneInputs View3DWidget::sceneInputs() {
    core::SceneInputs in{*doc_, *page(), sheets_, machines_, &presentation_.textLists()};
    const auto& sheet = presentation_.elevationSheet();
    if (sheet) in.elevation = &*sheet;
    return in;
}

void View3DWidget::renderFrame() {
    drawIntoFrame([this](int w, int h) {
        const core::PageSceneSource scene(sceneInputs());
        return renderer_.render(scene, cam_, section_, w, h, doc_->PlanBackColor);
    });
}

// Without a table for antiAlias_ the plain frame simply stays.
void View3DWidget::renderAA() {
    const core::JitterTable* table = jitter_.get(antiAlias_);
    if (table == nullptr) return;
    drawIntoFrame([this, table](int w, int h) {
        const core::PageSceneSource scene(sceneInputs());
        // The offsets are computed inside the callback because drawIntoFrame has by then settled
        // the aspect and tilt in cam_, and w and h are the real target size.
        const bool drawn =
            renderer_.renderJitter(scene, cam_, section_, core::JitterOffsets(cam_, *table, w, h),
                                   w, h, doc_->PlanBackColor);
        if (drawn) ++aaFrames_;
        return drawn;
    });
}

void View3DWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    cam_.GL_Aspect = height() > 0 ? static_cast<double>(width()) / height() : 1.0;
    // A new size shows the scene at once and then its anti-aliased frame, as the end of any
    // navigation does: the view never stays on the rough frame.
    if (entered_ && isVisible()) {
        renderFrame();
        renderAA();
    }
}

void View3DWidget::paintEvent(QPaintEvent*) {
    paintFrame();
    // The painter is local to paintFrame and has ended by now, so a slot may paint or grab the
    // widget.
    emit painted();
}

void View3DWidget::paintFrame() {
    QPainter p(this);
    if (!frameValid_ || picture_.isNull()) {
        // Nothing drawn yet: the background colour.
        const int32_t c = doc_ != nullptr ? doc_->PlanBackColor : 0;
        // Red is in the low byte: 0x336699 gives red 0x99, green 0x66, blue 0x33.
        p.fillRect(rect(), QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255));
        return;
    }
    p.drawImage(QRectF(QPointF(0, 0), picture_.deviceIndependentSize()), picture_);
    // A picture smaller than the widget (a resize not drawn yet): the rest in the background.
    const QSizeF s = picture_.deviceIndependentSize();
    if (s.width() < width() || s.height() < height()) {
        const int32_t c = doc_ != nullptr ? doc_->PlanBackColor : 0;
        const QColor back(c & 255, (c >> 8) & 255, (c >> 16) & 255);
        // The widget is marked opaque, so every pixel must be filled here. For a 600 × 400 picture
        // in an 800 × 500 widget, the right strip is 200 × 500 and the bottom one 600 × 100,
        // without overlap.
        p.fillRect(QRectF(s.width(), 0, width() - s.width(), height()), back);
        p.fillRect(QRectF(0, s.height(), s.width(), height() - s.height()), back);
    }
}

QImage View3DWidget::grabFramebuffer() {
    if (frameValid_ && !picture_.isNull()) return picture_;
    return grab().toImage();
}

// Called twice around a page change: with before true while CurPageNo is still the old page, to
// store its camera, then with false once the new page is current. Swapping the calls would store
// the camera in the wrong page.
void View3DWidget::pageChanged(bool before) {
    if (!entered_) return;
    document::PageData* p = page();
    if (before) {
        if (p != nullptr) core::StorePageCamera(cam_, *p);
        return;
    }
    if (makeCurrent()) {
        renderer_.invalidate();
        presentation_.setPage(doc_, p);
    }
    if (p != nullptr) core::LoadPageCamera(cam_, *p);
    renderFrame();
    renderAA();
}

void View3DWidget::fit() {
    if (!entered_) return;
    if (document::PageData* p = page())
        core::GL_Fit(cam_, *p, width(), height(), true, presentation_.elevationSheet().has_value());
    renderFrame();
}

void View3DWidget::clipView(const std::string& flg) {
    document::PageData* p = page();
    if (p == nullptr) return;
    apply(navigator().ClipView(flg, *p));
}

// The section changes even while the view is not entered; the frame is then skipped and the next
// entry shows it.
void View3DWidget::clipCommand(const std::string& tool) {
    core::GL_ClipCommand(section_, cam_, tool);
    renderFrame();
}

// Made afresh for each call, so whatever must last from press to release lives in cam_, section_
// and drag_. The surface is in logical pixels, like the mouse positions.
core::Navigator View3DWidget::navigator() {
    return core::Navigator{
        cam_, section_, drag_,
        core::Surface{static_cast<float>(width()), static_cast<float>(height())}};
}

void View3DWidget::apply(const core::NavResult& r) {
    if (!r.errorMessage.empty()) emit errorRaised(r.errorMessage);
    if (r.sizeCursor) setCursor(Qt::SizeAllCursor);
    if (r.defaultCursor) unsetCursor();
    // A fit draws its own plain frame, so it ends here: no anti-aliased frame follows and
    // dragDrawn is not emitted.
    if (r.fit) {
        fit();
        return;
    }
    if (r.render || r.repaint) renderFrame();
    // A repaint (the end of a drag) draws the anti-aliased frame after the plain one.
    if (r.repaint) {
        renderAA();
        emit dragDrawn();
    }
}

// Delivers the delayed press once the test has an answer. hold_ is cleared first, so the timer, a
// move and the release cannot deliver it twice. The navigator gets the stored press position, not
// where the pointer is now.
void View3DWidget::decideHold(core::HoldTest::Verdict v) {
    if (v == core::HoldTest::Verdict::Pending || !hold_) return;
    hold_.reset();
    holdTimer_.stop();
    apply(navigator().GL_MouseDown(pressButton_, pressShift_, pressX_, pressY_, 0,
                                   v == core::HoldTest::Verdict::Held));
}

void View3DWidget::mousePressEvent(QMouseEvent* e) {
    if (!entered_) return;
    pressButton_ = platform::ButtonMask(e->buttons());
    pressShift_ = platform::ModifierMask(e->modifiers());
    pressX_ = static_cast<float>(e->position().x());
    pressY_ = static_cast<float>(e->position().y());
    holdStart_ = NowSeconds();
    hold_.emplace(holdStart_, int(pressX_), int(pressY_));
    // The press may be decided at once; hold_ is then already empty and no timer starts.
    decideHold(hold_->sample(holdStart_, pressButton_, int(pressX_), int(pressY_)));
    if (hold_) holdTimer_.start(1000);
}

void View3DWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!entered_) return;
    const int x = int(e->position().x()), y = int(e->position().y());
    // Moves are swallowed while the verdict is pending. The move that settles it sends the
    // mouse-down first and then goes on as an ordinary move.
    if (hold_) {
        decideHold(hold_->sample(NowSeconds(), platform::ButtonMask(e->buttons()), x, y));
        if (hold_) return;
    }
    apply(navigator().GL_MouseMove(platform::ButtonMask(e->buttons()),
                                   platform::ModifierMask(e->modifiers()), float(e->position().x()),
                                   float(e->position().y())));
}

void View3DWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (!entered_) return;
    // A release may come before the verdict. This last sample uses the press position, and a
    // verdict reached here sends the mouse-down ahead of GL_MouseUp.
    if (hold_)
        decideHold(
            hold_->sample(NowSeconds(), platform::ButtonMask(e->buttons()), pressX_, pressY_));
    // Takes button(), the one just released, because buttons() no longer contains it.
    apply(navigator().GL_MouseUp(platform::ButtonMask(e->button()),
                                 platform::ModifierMask(e->modifiers()), float(e->position().x()),
                                 float(e->position().y())));
}

void View3DWidget::wheelEvent(QWheelEvent* e) {
    // One step per whole notch (each part of a notch would otherwise move 5 m).
    const int dy = e->angleDelta().y();
    if (!entered_ || dy == 0) return;
    const int notches = platform::WheelNotches(wheelRest_, dy);
    // A count of -2 sends GL_MouseWheel(-1) twice, each with its own apply; a count of 0 moves
    // nothing, but the event is still accepted.
    for (int i = 0; i < std::abs(notches); ++i)
        apply(navigator().GL_MouseWheel(notches > 0 ? 1 : -1));
    e->accept();
}

// The pad skips the hold test: startMode 1 stands for a held press.
void View3DWidget::padMouseDown(int button, int shift, float x, float y, int startMode) {
    if (!entered_) return;
    apply(navigator().GL_MouseDown(button, shift, x, y, startMode, startMode == 1));
}

// True when the move asked for a frame of any kind; that frame has been requested through apply
// before this returns.
bool View3DWidget::padMouseMove(int button, int shift, float x, float y) {
    if (!entered_) return false;
    const core::NavResult r = navigator().GL_MouseMove(button, shift, x, y);
    apply(r);
    return r.render || r.repaint || r.fit;
}

void View3DWidget::padMouseUp(int button, int shift, float x, float y) {
    if (!entered_) return;
    // The pad draws the anti-aliased frame itself after the release.
    core::NavResult r = navigator().GL_MouseUp(button, shift, x, y);
    // Clearing repaint suppresses both renderAA and dragDrawn, while render makes sure a plain
    // frame is drawn.
    r.repaint = false;
    r.render = true;
    apply(r);
}

// Takes the code as given, without the key filter of keyPressEvent.
void View3DWidget::keyDown(int code, int shift) {
    if (!entered_) return;
    apply(navigator().GL_KeyDown(code, shift));
}

void View3DWidget::keyPressEvent(QKeyEvent* e) {
    if (!entered_) return;
    // The navigation keys: page up and down, the arrows, and keypad 0, + and -.
    int code = platform::KeyCodeOf(e);
    if (!(code == platform::kKeyPageUp || code == platform::kKeyPageDown ||
          (code >= platform::kKeyLeft && code <= platform::kKeyDown) || code == 96 || code == 107 ||
          code == 109))
        code = 0;
    // Other keys go to the base class, which ignores them so that they reach the parent widget.
    if (code == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    apply(navigator().GL_KeyDown(code, platform::ModifierMask(e->modifiers())));
}

}  // namespace plenova::view3d
