#include "view3d/scene_renderer.h"

#include <GL/gl.h>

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
    release();
}

void SceneRenderer::invalidateMachines() {
    uint32_t& l = lists_[static_cast<int>(Family::Machines)];
    if (l != 0) glDeleteLists(l, 1);
    l = 0;
}

void SceneRenderer::release() {
    for (uint32_t& l : lists_) {
        if (l != 0) glDeleteLists(l, 1);
        l = 0;
    }
}

uint32_t SceneRenderer::listFor(Family family, const core::SceneSource& scene) {
    uint32_t& l = lists_[static_cast<int>(family)];
    if (l != 0) return l;
    l = glGenLists(1);
    if (l == 0) return 0;
    glNewList(l, GL_COMPILE);
    {
        BatchingGlSink sink;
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

bool SceneRenderer::render(const core::SceneSource& scene, const core::CameraState& cam,
                           const core::SectionState& section, int width, int height,
                           int32_t backColour) {
    if (scene.empty()) return false;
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

    glLoadMatrixf(core::ModelViewMatrix(cam).m.data());
    glShadeModel(GL_FLAT);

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
        scene.build(Family::ControlledMachine, sink);
    }
    if (scene.frameShown()) callListClip(core::ListFrame, listFor(Family::Frame, scene), section);
    callListClip(core::ListObjects, listFor(Family::Translucent, scene), section);
    if (section.GL_ClipDragMode == "FR" || section.GL_ClipDragMode == "UD")
        drawClipPlanes(section, cam);
    glFlush();
    return true;
}

}  // namespace plenova::view3d
