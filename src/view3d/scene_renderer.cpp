/*
 * Draws a scene with OpenGL, either once into the current framebuffer or as the mean of several
 * slightly shifted passes. render and renderJitter both have the extras prepare their lists, then
 * call beginFrame for state and clearing and drawScene for the content, which compiles object
 * families into display lists on first use and replays them until they are invalidated.
 * renderJitter draws its passes into textures and lets accumulate add them up, with a generated
 * shader for a group and the fixed pipeline for a single pass. Lists, targets and programs are
 * cached in members where 0 means not made. The GL context must be current throughout.
 */
#include "view3d/scene_renderer.h"

// Must stand before the include of glext.h, which declares its functions only when this is
// defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <string>

#include "view3d/batching_gl_sink.h"
#include "view3d/gl_mesh_sink.h"

namespace plenova::view3d {

using core::Family;

void SceneRenderer::init() {
    // Less-or-equal lets a face or line drawn later at the same depth show over an earlier one;
    // the default less-than test would reject it.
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

// A 0 makes listFor compile that family again at its next use. The render targets are kept, as
// they do not depend on the scene.
void SceneRenderer::invalidate() {
    for (uint32_t& l : lists_) {
        if (l != 0) glDeleteLists(l, 1);
        l = 0;
    }
}

// The other families keep their lists, so a change of machines costs one compilation.
void SceneRenderer::invalidateMachines() {
    uint32_t& l = lists_[static_cast<int>(Family::Machines)];
    if (l != 0) glDeleteLists(l, 1);
    l = 0;
}

void SceneRenderer::release() {
    invalidate();
    releaseTargets();
}

// Zeroing the size makes the next ensureTargets build everything again. The summing programs go
// too, unless ensureTargets has set them aside.
void SceneRenderer::releaseTargets() {
    for (int i = 0; i < kMaxGroup; ++i) {
        if (passFbo_[i] != 0) glDeleteFramebuffers(1, &passFbo_[i]);
        if (passTex_[i] != 0) glDeleteTextures(1, &passTex_[i]);
        passFbo_[i] = passTex_[i] = 0;
    }
    if (sumFbo_ != 0) glDeleteFramebuffers(1, &sumFbo_);
    if (passDepth_ != 0) glDeleteRenderbuffers(1, &passDepth_);
    if (sumTex_ != 0) glDeleteTextures(1, &sumTex_);
    passDepth_ = sumFbo_ = sumTex_ = 0;
    targetW_ = targetH_ = targetGroup_ = 0;
    for (uint32_t& p : sumPrograms_) {
        if (p != 0) glDeleteProgram(p);
        p = 0;
    }
}

// Returns at once if size and group are unchanged; a change in one of them remakes all the
// targets. On failure everything is released, so the caller may try again with a smaller group.
// The caller's framebuffer and 2D texture bindings are put back in both cases.
bool SceneRenderer::ensureTargets(int width, int height, int group) {
    if (targetGroup_ == group && targetW_ == width && targetH_ == height) return true;
    // The programs do not depend on the size: keep them over the remake of the targets.
    const auto programs = sumPrograms_;
    sumPrograms_ = {};
    releaseTargets();
    sumPrograms_ = programs;
    GLint oldFbo = 0, oldTex = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &oldFbo);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &oldTex);
    auto texture = [&](GLuint& tex, GLint format, GLenum type) {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        // Each texel is read at its own pixel, so no filtering is wanted. The default minifying
        // filter would also need mipmaps, which are not made here.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GL_RGBA, type, nullptr);
    };
    // One depth buffer serves all passes, since they are drawn one after another and beginFrame
    // clears it each time.
    glGenRenderbuffers(1, &passDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, passDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    bool ok = true;
    for (int i = 0; i < group && ok; ++i) {
        texture(passTex_[i], GL_RGBA8, GL_UNSIGNED_BYTE);
        glGenFramebuffers(1, &passFbo_[i]);
        glBindFramebuffer(GL_FRAMEBUFFER, passFbo_[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, passTex_[i], 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, passDepth_);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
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
        // Deletes the programs put back above as well; sumProgram builds them again when they are
        // needed.
        releaseTargets();
        return false;
    }
    targetW_ = width;
    targetH_ = height;
    targetGroup_ = group;
    return true;
}

// Chooses how many passes are drawn before they are added up: the least of the passes wanted, the
// textures that fit the memory limit, kMaxGroup and the texture units. 1 means that no shader is
// used. Width and height must be above 0, or bytes would be a zero divisor; renderJitter checks
// this.
int SceneRenderer::passGroup(std::size_t passes, int width, int height) {
    if (passes < 2 || shadersFailed_) return 1;
    // At most 64 MB of pass textures (eight at 1920 × 1080, two at 3840 × 2160).
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const std::size_t byMemory = std::max<std::size_t>(1, (std::size_t{64} << 20) / bytes);
    int group = static_cast<int>(std::min<std::size_t>({passes, byMemory, kMaxGroup}));
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    group = std::min(group, static_cast<int>(units));
    if (group < 2 || sumProgram(group) == 0) return 1;
    return group;
}

// Gives the program that adds count textures, compiled once per count and then kept. It returns 0
// for a count out of range or after a failure, which shadersFailed_ remembers so that later frames
// do not try again.
uint32_t SceneRenderer::sumProgram(int count) {
    if (count < 1 || count > kMaxGroup || shadersFailed_) return 0;
    if (sumPrograms_[count] != 0) return sumPrograms_[count];
    // weight × (t0 + t1 + …) at the fragment's pixel: texelFetch where the shading language
    // has it (no coordinate arithmetic), else texture2D at the quad's texture coordinate.
    auto source = [count](bool fetch) {
        // For count 2 the body sets s to t0 at p, adds t1 at p and writes s × weight. The sampler
        // names must match those looked up below, where t0 is set to unit 0 and t1 to unit 1.
        std::string src = fetch ? "#version 130\n" : "#version 110\n";
        src += "uniform float weight;\n";
        for (int i = 0; i < count; ++i) src += "uniform sampler2D t" + std::to_string(i) + ";\n";
        src += "void main() {\n";
        src +=
            fetch ? "    ivec2 p = ivec2(gl_FragCoord.xy);\n" : "    vec2 p = gl_TexCoord[0].xy;\n";
        for (int i = 0; i < count; ++i) {
            const std::string t = "t" + std::to_string(i);
            src += std::string(i == 0 ? "    vec4 s = " : "    s += ") +
                   (fetch ? "texelFetch(" + t + ", p, 0);\n" : "texture2D(" + t + ", p);\n");
        }
        src += "    gl_FragColor = s * weight;\n}\n";
        return src;
    };
    GLuint program = 0;
    for (bool fetch : {true, false}) {
        const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
        if (shader == 0) break;
        const std::string src = source(fetch);
        const char* text = src.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        GLint compiled = 0, linked = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        // linked stays 0 if compiling failed, so either failure ends in the same clean-up and a
        // second try with the older language version.
        program = compiled ? glCreateProgram() : 0;
        if (program != 0) {
            glAttachShader(program, shader);
            glLinkProgram(program);
            glGetProgramiv(program, GL_LINK_STATUS, &linked);
        }
        glDeleteShader(shader);  // freed with the program
        if (linked) break;
        if (program != 0) glDeleteProgram(program);
        program = 0;
    }
    if (program == 0) {
        shadersFailed_ = true;
        return 0;
    }
    GLint oldProgram = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &oldProgram);
    glUseProgram(program);
    for (int i = 0; i < count; ++i)
        glUniform1i(glGetUniformLocation(program, ("t" + std::to_string(i)).c_str()), i);
    glUseProgram(static_cast<GLuint>(oldProgram));
    sumPrograms_[count] = program;
    return program;
}

// Compiles a family at its first use and returns the stored list afterwards. What the builder and
// the labeler draw is frozen in the list, so later changes show only after invalidate or
// invalidateMachines. If no list name is free it returns 0, which callListClip skips.
uint32_t SceneRenderer::listFor(Family family, const core::SceneSource& scene) {
    uint32_t& l = lists_[static_cast<int>(family)];
    if (l != 0) return l;
    l = glGenLists(1);
    if (l == 0) return 0;
    glNewList(l, GL_COMPILE);
    {
        BatchingGlSink sink;
        if (extras_ != nullptr) sink.labeler = extras_->machineLabeler();
        sink.depthWritesByAlpha = family == Family::Translucent;
        scene.build(family, sink);
        // Geometry still held by the sink has to be sent before glEndList closes the list.
        sink.flush();
    }
    glEndList();
    ++compiled_;
    return l;
}

// The planes are on for this one call, so each kind of list is cut by its own set and what is
// drawn between the lists is not. Their equations have been set by drawScene.
void SceneRenderer::callListClip(int kind, uint32_t list, const core::SectionState& section) {
    if (list == 0) return;
    int count = 0;
    const auto planes = core::ActiveClipPlanes(section.GL_ClipSet, kind, count);
    for (int i = 0; i < count; ++i) glEnable(GL_CLIP_PLANE0 + planes[i].glIndex);
    glCallList(list);
    for (int i = 0; i < count; ++i) glDisable(GL_CLIP_PLANE0 + planes[i].glIndex);
}

// Shows the section planes as see-through faces reaching to the camera's limits: the level ones
// for UD, otherwise the upright planes 1 and 2. It comes last in drawScene, so they blend over the
// finished scene, and no clip plane is on to cut them.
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
    // A fourth value of 0 makes this a direction, (1, 1, 1) towards the light, and not a place, so
    // faces everywhere are lit from the same side.
    const GLfloat position[4] = {500000, 500000, 500000, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);

    // Red is in the low byte, then green and blue: 0x0000FF gives red 255/256, about 0.996, and 0
    // for the others.
    const float r = static_cast<float>(backColour & 255) / 256.0f;
    const float g = static_cast<float>((backColour >> 8) & 255) / 256.0f;
    const float b = static_cast<float>((backColour >> 16) & 255) / 256.0f;
    glClearColor(r, g, b, 1);
    // Clears the framebuffer bound at this moment, so the caller binds it first. Clearing depth
    // needs depth writes on, which is one reason why drawScene turns them back on.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_FLAT);
}

// Expects the state left by beginFrame. The order matters: translucent faces come after the
// objects, texts and ground, because blending mixes with what is already in the framebuffer. It
// runs once per pass, and later passes reuse the lists compiled in the first.
void SceneRenderer::drawScene(const core::SceneSource& scene, const core::CameraState& cam,
                              const core::SectionState& section, core::JitterOffset offset) {
    geometry::Mat4 mv = core::ModelViewMatrix(cam);
    // Multiplied on the right, the shift is applied to page coordinates before the camera's own
    // transformation.
    if (offset.dx != 0 || offset.dy != 0)
        mv = mv * geometry::Mat4::Translation({offset.dx, offset.dy, 0});
    glLoadMatrixf(mv.m.data());

    // Section planes in page coordinates; switched on only around the list calls.
    if (section.GL_ClipSet.ClipMode == 2) {
        // glClipPlane transforms the equation by the model-view matrix of that moment, so this
        // must follow glLoadMatrixf. The flag is changed in a copy; the section's own flags are
        // still the ones callListClip passes on for each list.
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
        // Built directly on every pass, without a list, so it can move without compiling anything.
        // callListClip has switched the section planes off again by now.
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
    // Translucent faces are blended over what lies behind them without writing depth, while the
    // fully transparent and the opaque faces of the family write it: the list switches depth
    // writes with each material (core::TranslucentFaceWritesDepth).
    glDepthMask(GL_FALSE);
    callListClip(core::ListObjects, listFor(Family::Translucent, scene), section);
    glDepthMask(GL_TRUE);
    if (section.GL_ClipDragMode == "FR" || section.GL_ClipDragMode == "UD")
        drawClipPlanes(section, cam);
}

bool SceneRenderer::render(const core::SceneSource& scene, const core::CameraState& cam,
                           const core::SectionState& section, int width, int height,
                           int32_t backColour) {
    // An empty scene leaves the framebuffer as it was, not even cleared.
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

// Adds the first count pass textures, times weight, into dest, or overwrites dest when add is
// false. The viewport is the one set by the last beginFrame. Attributes are saved and restored,
// but the matrices and the bound framebuffer stay changed; renderJitter binds and beginFrame loads
// them anew for the next pass.
void SceneRenderer::accumulate(int count, float weight, uint32_t dest, bool add) {
    glBindFramebuffer(GL_FRAMEBUFFER, dest);
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    for (int i = 0; i < 6; ++i) glDisable(GL_CLIP_PLANE0 + i);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    if (add) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glDisable(GL_BLEND);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLuint program = count > 1 ? sumProgram(count) : 0;
    if (program != 0) {
        glUseProgram(program);
        glUniform1f(glGetUniformLocation(program, "weight"), weight);
        // Counting down leaves unit 0 active, which FullQuad needs: it binds its texture and gives
        // its coordinates on the active setup of that unit.
        for (int i = count - 1; i >= 0; --i) {
            glActiveTexture(GL_TEXTURE0 + i);
            glBindTexture(GL_TEXTURE_2D, passTex_[i]);
        }
        FullQuad(passTex_[0]);
        for (int i = count - 1; i >= 1; --i) {
            glActiveTexture(GL_TEXTURE0 + i);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        glActiveTexture(GL_TEXTURE0);
        // glPushAttrib does not save the program, and the next pass needs the fixed pipeline.
        glUseProgram(0);
    } else {
        // One pass: the fixed-function quad modulated by the weight.
        glEnable(GL_TEXTURE_2D);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glColor4f(weight, weight, weight, weight);
        FullQuad(passTex_[0]);
    }
    glPopAttrib();
}

// Averages one pass per offset into the framebuffer bound at the call. With 10 offsets and a group
// of 8, the first 8 passes replace the sum at weight 0.1, the last 2 are added to it, and the sum
// is copied to the target. With 8 offsets the single group is written straight to the target.
bool SceneRenderer::renderJitter(const core::SceneSource& scene, const core::CameraState& cam,
                                 const core::SectionState& section,
                                 const std::vector<core::JitterOffset>& offsets, int width,
                                 int height, int32_t backColour) {
    if (offsets.empty() || width <= 0 || height <= 0) return false;
    GLint target = 0;
    // Read before ensureTargets and the passes bind framebuffers of their own, since the result
    // has to end up here.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    int group = passGroup(offsets.size(), width, height);
    if (!ensureTargets(width, height, group)) {
        // Without room for several passes, one at a time.
        if (group == 1 || !ensureTargets(width, height, 1)) return false;
        group = 1;
    }
    lastGroup_ = group;
    if (extras_ != nullptr) extras_->prepare(cam);

    const float weight = 1.0f / static_cast<float>(offsets.size());
    // All passes in one group: their mean goes straight into the frame.
    const bool direct = group > 1 && static_cast<std::size_t>(group) == offsets.size();
    int held = 0;       // passes drawn and not yet added
    bool first = true;  // the first group replaces the sum: no clear needed
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, passFbo_[held]);
        beginFrame(cam, width, height, backColour);
        // An empty scene still gives a frame of the background colour, where render would return
        // false.
        if (!scene.empty()) drawScene(scene, cam, section, offsets[i]);
        ++held;
        // Accumulate: the passes held added with weight 1/N each.
        if (held == group || i + 1 == offsets.size()) {
            accumulate(held, weight, direct ? static_cast<uint32_t>(target) : sumFbo_, !first);
            held = 0;
            first = false;
        }
    }
    if (direct) {
        glFlush();
        return true;
    }

    // Return the sum with factor 1 (clamped by the 8-bit target).
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    // The sum already contains the weights, so its colour is copied as it is, with lighting and
    // blending off.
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
