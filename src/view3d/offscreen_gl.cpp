/*
 * Opens an EGL display, makes a compatibility OpenGL context current without a surface, and draws
 * into a framebuffer object with a colour and a depth renderbuffer. The framebuffer functions are
 * fetched at run time once the context is current. create returns a complete object or drops a
 * half-made one, whose destructor frees just what had been made. readPixels and renderer act on
 * whatever context and framebuffer are current, so makeCurrent comes first when others have been
 * in use.
 */
#include "view3d/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

namespace plenova::view3d {

// Zero names and null handles mean not made yet; the destructor relies on this to clean up after
// create stops halfway.
struct OffscreenGl::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint fbo = 0, colour = 0, depth = 0;
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
};

namespace {

// The surfaceless platform is reached through an EGL extension function, so a missing entry point
// counts as no display and create goes on to the default one.
EGLDisplay OpenDisplay(bool surfaceless) {
    if (surfaceless) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
        return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

template <class F>
bool Load(F& f, const char* name) {
    f = reinterpret_cast<F>(eglGetProcAddress(name));
    return f != nullptr;
}

}  // namespace

std::unique_ptr<OffscreenGl> OffscreenGl::create(int width, int height, std::string& error) {
    std::unique_ptr<OffscreenGl> gl(new OffscreenGl);
    gl->impl_ = std::make_unique<Impl>();
    gl->width_ = width;
    gl->height_ = height;
    Impl& d = *gl->impl_;
    // Each attempt undoes what it opened before the next one starts. d takes the handles over only
    // after every step has succeeded, so the destructor never sees a failed attempt.
    for (bool surfaceless : {true, false}) {
        EGLDisplay display = OpenDisplay(surfaceless);
        if (display == EGL_NO_DISPLAY) continue;
        EGLint major = 0, minor = 0;
        if (!eglInitialize(display, &major, &minor)) continue;
        if (!eglBindAPI(EGL_OPENGL_API)) {
            eglTerminate(display);
            continue;
        }
        const EGLint attribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        eglChooseConfig(display, attribs, &config, 1, &count);
        const EGLint ctxAttribs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
        // With no matching config the context is asked for without one, which works where EGL
        // allows contexts that have no config.
        EGLContext context =
            eglCreateContext(display, count > 0 ? config : nullptr, EGL_NO_CONTEXT, ctxAttribs);
        if (context == EGL_NO_CONTEXT) {
            eglTerminate(display);
            continue;
        }
        if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            eglDestroyContext(display, context);
            eglTerminate(display);
            continue;
        }
        d.display = display;
        d.context = context;
        break;
    }
    if (d.context == EGL_NO_CONTEXT) {
        error = "no EGL OpenGL context (surfaceless or on the display)";
        return nullptr;
    }
    // On failure here the object names are still 0, so the destructor calls none of these
    // pointers, some of which may be null.
    if (!Load(d.genFramebuffers, "glGenFramebuffers") ||
        !Load(d.bindFramebuffer, "glBindFramebuffer") ||
        !Load(d.deleteFramebuffers, "glDeleteFramebuffers") ||
        !Load(d.genRenderbuffers, "glGenRenderbuffers") ||
        !Load(d.bindRenderbuffer, "glBindRenderbuffer") ||
        !Load(d.deleteRenderbuffers, "glDeleteRenderbuffers") ||
        !Load(d.renderbufferStorage, "glRenderbufferStorage") ||
        !Load(d.framebufferRenderbuffer, "glFramebufferRenderbuffer") ||
        !Load(d.checkFramebufferStatus, "glCheckFramebufferStatus")) {
        error = "no framebuffer objects";
        return nullptr;
    }
    d.genFramebuffers(1, &d.fbo);
    d.bindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    d.genRenderbuffers(1, &d.colour);
    d.bindRenderbuffer(GL_RENDERBUFFER, d.colour);
    d.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    d.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, d.colour);
    d.genRenderbuffers(1, &d.depth);
    d.bindRenderbuffer(GL_RENDERBUFFER, d.depth);
    d.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    d.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d.depth);
    if (d.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "incomplete framebuffer";
        return nullptr;
    }
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    return gl;
}

OffscreenGl::~OffscreenGl() {
    if (!impl_ || impl_->context == EGL_NO_CONTEXT) return;
    Impl& d = *impl_;
    // The GL objects can be deleted only with their context current. It is then released, since
    // EGL puts off destroying a context that is still current.
    eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, d.context);
    if (d.fbo != 0) d.deleteFramebuffers(1, &d.fbo);
    if (d.colour != 0) d.deleteRenderbuffers(1, &d.colour);
    if (d.depth != 0) d.deleteRenderbuffers(1, &d.depth);
    eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(d.display, d.context);
    eglTerminate(d.display);
}

std::string OffscreenGl::renderer() const {
    // glGetString gives null when no context is current.
    const auto* s = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return s != nullptr ? s : "";
}

void OffscreenGl::makeCurrent() {
    eglMakeCurrent(impl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, impl_->context);
    impl_->bindFramebuffer(GL_FRAMEBUFFER, impl_->fbo);
}

std::vector<uint8_t> OffscreenGl::readPixels() {
    // Widened before multiplying so that a large size does not overflow int. Pack alignment 1 adds
    // no padding to the rows, so the data is exactly this long: 100 × 50 pixels give 20000 bytes.
    std::vector<uint8_t> px(static_cast<std::size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

void OffscreenGl::finish() {
    // Blocks until the GL has carried out the commands given so far, so a time taken after it
    // includes the drawing itself.
    glFinish();
}

}  // namespace plenova::view3d
