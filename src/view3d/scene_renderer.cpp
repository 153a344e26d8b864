#include "view3d/scene_renderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include "view3d/batching_gl_sink.h"
#include "view3d/gl_mesh_sink.h"

namespace plenova::view3d {

using core::Family;

void SceneRenderer::init() {
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_FLAT);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    release();
    compiled_ = 0;
}

void SceneRenderer::invalidate() {
    for (uint32_t& l : lists_) {
        if (l != 0) glDeleteLists(l, 1);
        l = 0;
    }
}

void SceneRenderer::invalidateMachines() {
    uint32_t& l = lists_[static_cast<int>(Family::Machines)];
    if (l != 0) glDeleteLists(l, 1);
    l = 0;
}

void SceneRenderer::release() {
    invalidate();
    releaseTargets();
}

void SceneRenderer::releaseTargets() {
    if (passFbo_ != 0) glDeleteFramebuffers(1, &passFbo_);
    if (sumFbo_ != 0) glDeleteFramebuffers(1, &sumFbo_);
    if (passDepth_ != 0) glDeleteRenderbuffers(1, &passDepth_);
    if (passTex_ != 0) glDeleteTextures(1, &passTex_);
    if (sumTex_ != 0) glDeleteTextures(1, &sumTex_);
    passFbo_ = sumFbo_ = passDepth_ = passTex_ = sumTex_ = 0;
    targetW_ = targetH_ = 0;
}

bool SceneRenderer::ensureTargets(int width, int height) {
    if (passFbo_ != 0 && targetW_ == width && targetH_ == height) return true;
    releaseTargets();
    GLint oldFbo = 0, oldTex = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &oldFbo);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &oldTex);
    auto texture = [&](GLuint& tex, GLint format, GLenum type) {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GL_RGBA, type, nullptr);
    };
    texture(passTex_, GL_RGBA8, GL_UNSIGNED_BYTE);
    glGenRenderbuffers(1, &passDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, passDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &passFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, passFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, passTex_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, passDepth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The sum: 16-bit float channels (ample for up to 66 passes of 8-bit colours, and half the
    // memory traffic), else 32-bit.
    for (GLint format : {GL_RGBA16F, GL_RGBA32F}) {
        if (!ok) break;
        if (sumTex_ != 0) glDeleteTextures(1, &sumTex_);
        if (sumFbo_ != 0) glDeleteFramebuffers(1, &sumFbo_);
        sumTex_ = sumFbo_ = 0;
        texture(sumTex_, format, GL_FLOAT);
        glGenFramebuffers(1, &sumFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, sumFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sumTex_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) break;
        if (format == GL_RGBA32F) ok = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFbo));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(oldTex));
    if (!ok) {
        releaseTargets();
        return false;
    }
    targetW_ = width;
    targetH_ = height;
    return true;
}

uint32_t SceneRenderer::listFor(Family family, const core::SceneSource& scene) {
    uint32_t& l = lists_[static_cast<int>(family)];
    if (l != 0) return l;
    l = glGenLists(1);
    if (l == 0) return 0;
    glNewList(l, GL_COMPILE);
    {
        BatchingGlSink sink;
        if (extras_ != nullptr) sink.labeler = extras_->machineLabeler();
        scene.build(family, sink);
        sink.flush();
    }
    glEndList();
    ++compiled_;
    return l;
}

void SceneRenderer::callListClip(int kind, uint32_t list, const core::SectionState& section) {
    if (list == 0) return;
    int count = 0;
    const auto planes = core::ActiveClipPlanes(section.GL_ClipSet, kind, count);
    for (int i = 0; i < count; ++i) glEnable(GL_CLIP_PLANE0 + planes[i].glIndex);
    glCallList(list);
    for (int i = 0; i < count; ++i) glDisable(GL_CLIP_PLANE0 + planes[i].glIndex);
}

void SceneRenderer::drawClipPlanes(const core::SectionState& section,
                                   const core::CameraState& cam) {
    const core::GLClipSetRec& set = section.GL_ClipSet;
    if (set.ClipMode != 2) return;
    GL_SetMaterial(255, 0.2f);
    const auto& lo = cam.GL_LimitMin;
    const auto& hi = cam.GL_LimitMax;
    if (section.GL_ClipDragMode == "UD") {
        for (int i : {1, 0}) {
            if (set.ClipLevelFlg[i] == 0) continue;
            const float z = set.ClipLevelH[i];
            glBegin(GL_POLYGON);
            glNormal3f(0, 0, i == 1 ? 1.0f : -1.0f);
            glVertex3f(lo[0], lo[1], z);
            glVertex3f(hi[0], lo[1], z);
            glVertex3f(hi[0], hi[1], z);
            glVertex3f(lo[0], hi[1], z);
            glEnd();
        }
        return;
    }
    for (int n : {1, 2}) {
        const core::GLClipPlaneRec& p = set.ClipPlane[n];
        if (p.PlaneFlg == 0) continue;
        glBegin(GL_POLYGON);
        glNormal3f(n == 1 ? 0.5f : -0.5f, n == 1 ? 0.5f : -0.5f, 0);
        glVertex3f(p.PlaneX[0], p.PlaneY[0], lo[2]);
        glVertex3f(p.PlaneX[1], p.PlaneY[1], lo[2]);
        glVertex3f(p.PlaneX[1], p.PlaneY[1], hi[2]);
        glVertex3f(p.PlaneX[0], p.PlaneY[0], hi[2]);
        glEnd();
    }
}

void SceneRenderer::beginFrame(const core::CameraState& cam, int width, int height,
                               int32_t backColour) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(core::ProjectionMatrix(cam).m.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // The light is given under the identity, so it keeps its direction to the viewer.
    const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    const GLfloat diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    const GLfloat specular[4] = {0, 0, 0, 1};
    const GLfloat position[4] = {500000, 500000, 500000, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);

    const float r = static_cast<float>(backColour & 255) / 256.0f;
    const float g = static_cast<float>((backColour >> 8) & 255) / 256.0f;
    const float b = static_cast<float>((backColour >> 16) & 255) / 256.0f;
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_FLAT);
}

void SceneRenderer::drawScene(const core::SceneSource& scene, const core::CameraState& cam,
                              const core::SectionState& section, core::JitterOffset offset) {
    geometry::Mat4 mv = core::ModelViewMatrix(cam);
    if (offset.dx != 0 || offset.dy != 0)
        mv = mv * geometry::Mat4::Translation({offset.dx, offset.dy, 0});
    glLoadMatrixf(mv.m.data());

    // Section planes in page coordinates; switched on only around the list calls.
    if (section.GL_ClipSet.ClipMode == 2) {
        core::GLClipSetRec all = section.GL_ClipSet;
        all.ClipListFlg[core::ListObjects] = -1;
        int count = 0;
        const auto planes = core::ActiveClipPlanes(all, core::ListObjects, count);
        for (int i = 0; i < count; ++i)
            glClipPlane(GL_CLIP_PLANE0 + planes[i].glIndex, planes[i].eq.data());
    }

    callListClip(core::ListEdges, listFor(Family::Edges, scene), section);
    callListClip(core::ListObjects, listFor(Family::Objects, scene), section);
    callListClip(core::ListObjects, listFor(Family::Machines, scene), section);
    {
        GlMeshSink sink;
        if (extras_ != nullptr) sink.labeler = extras_->machineLabeler();
        scene.build(Family::ControlledMachine, sink);
    }
    if (scene.frameShown()) callListClip(core::ListFrame, listFor(Family::Frame, scene), section);
    if (extras_ != nullptr) {
        callListClip(core::ListGround, extras_->groundList(), section);
        if (extras_->textsUnclipped()) {
            if (extras_->textList() != 0) glCallList(extras_->textList());
        } else {
            callListClip(core::ListTexts, extras_->textList(), section);
        }
        callListClip(core::ListBillboards, extras_->billboardList(), section);
    }
    callListClip(core::ListObjects, listFor(Family::Translucent, scene), section);
    if (section.GL_ClipDragMode == "FR" || section.GL_ClipDragMode == "UD")
        drawClipPlanes(section, cam);
}

bool SceneRenderer::render(const core::SceneSource& scene, const core::CameraState& cam,
                           const core::SectionState& section, int width, int height,
                           int32_t backColour) {
    if (scene.empty()) return false;
    if (extras_ != nullptr) extras_->prepare(cam);
    beginFrame(cam, width, height, backColour);
    drawScene(scene, cam, section, {});
    glFlush();
    return true;
}

namespace {

// The whole viewport covered by a texture, under identity matrices.
void FullQuad(GLuint tex) {
    glBindTexture(GL_TEXTURE_2D, tex);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
}

}  // namespace

bool SceneRenderer::renderJitter(const core::SceneSource& scene, const core::CameraState& cam,
                                 const core::SectionState& section,
                                 const std::vector<core::JitterOffset>& offsets, int width,
                                 int height, int32_t backColour) {
    if (offsets.empty() || width <= 0 || height <= 0) return false;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!ensureTargets(width, height)) return false;
    if (extras_ != nullptr) extras_->prepare(cam);

    glBindFramebuffer(GL_FRAMEBUFFER, sumFbo_);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const float weight = 1.0f / static_cast<float>(offsets.size());
    for (const core::JitterOffset& off : offsets) {
        glBindFramebuffer(GL_FRAMEBUFFER, passFbo_);
        beginFrame(cam, width, height, backColour);
        if (!scene.empty()) drawScene(scene, cam, section, off);

        // Accumulate: the pass added with weight 1/N.
        glBindFramebuffer(GL_FRAMEBUFFER, sumFbo_);
        glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
        for (int i = 0; i < 6; ++i) glDisable(GL_CLIP_PLANE0 + i);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_ALPHA_TEST);
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glColor4f(weight, weight, weight, weight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        FullQuad(passTex_);
        glPopAttrib();
    }

    // Return the sum with factor 1 (clamped by the 8-bit target).
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColor4f(1, 1, 1, 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    FullQuad(sumTex_);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
    glFlush();
    return true;
}

}  // namespace plenova::view3d
