#pragma once
// The frame of the 3D view: projection and camera, one directional light, the scene's families
// replayed from display lists (compiled only when their handle is 0), section planes around the
// list calls, and the translucent planes while one is dragged. Plain fixed-function OpenGL on
// whatever compatibility context is current: the view's widget or an offscreen context.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "view3d/batching_gl_sink.h"
#include "view3d/core/camera.h"
#include "view3d/core/jitter.h"
#include "view3d/core/scene.h"
#include "view3d/core/section.h"

namespace plenova::view3d {

// What a frame draws beside the cached families: the ground (list kind 3), the texts (6) and
// the billboards (7). Lists of 0 are left out.
class FrameExtras {
  public:
    virtual ~FrameExtras() = default;
    // Called once per frame (also once per anti-aliased frame) before the scene is drawn, with
    // the camera of that frame: compiles the per-frame lists.
    virtual void prepare(const core::CameraState& cam) = 0;
    virtual uint32_t groundList() = 0;
    virtual uint32_t textList() = 0;
    // The texts stay whole whatever section is set (the elevation mode); a frame source
    // without an elevation sheet never asks that.
    virtual bool textsUnclipped() { return false; }
    virtual uint32_t billboardList() = 0;
    // The machine labels drawn while the machine lists are built (none when empty: a frame
    // source without machine names draws none).
    virtual MachineLabeler machineLabeler() { return {}; }
};

class SceneRenderer {
  public:
    // GL_Init's GL state: depth test (less or equal), flat shading, blending with source alpha,
    // the light; every list dropped.
    void init();
    // The page changed: every family is compiled again on the next frame.
    void invalidate();
    // Only the machines (another machine under control).
    void invalidateMachines();
    // Deletes the lists and the anti-aliasing targets (leaving the 3D view); the context must be
    // current.
    void release();

    // GL_Render: one frame into the bound framebuffer of width × height pixels, cleared to the
    // background colour. False, and nothing drawn, for an empty scene.
    bool render(const core::SceneSource& scene, const core::CameraState& cam,
                const core::SectionState& section, int width, int height, int32_t backColour);

    // GL_RenderJitter: the scene drawn once per offset (page millimetres along X and Y) and the
    // passes averaged in a float target, then written into the bound framebuffer. Every pass
    // clears to the background, so an empty scene gives the background alone. False when the
    // context has no float framebuffer objects (nothing drawn).
    bool renderJitter(const core::SceneSource& scene, const core::CameraState& cam,
                      const core::SectionState& section,
                      const std::vector<core::JitterOffset>& offsets, int width, int height,
                      int32_t backColour);

    void setExtras(FrameExtras* extras) { extras_ = extras; }

    // How many passes the last anti-aliased frame drew before adding them up (1: one at a time).
    int lastPassGroup() const { return lastGroup_; }

    // How many lists were compiled since init (lists are rebuilt only on demand).
    int compiledLists() const { return compiled_; }

  private:
    // Projection, viewport, light and clear of a frame; the model-view is the camera's.
    void beginFrame(const core::CameraState& cam, int width, int height, int32_t backColour);
    // GL_DrawScene under the current model-view moved by `offset`.
    void drawScene(const core::SceneSource& scene, const core::CameraState& cam,
                   const core::SectionState& section, core::JitterOffset offset);
    // The pass targets (`group` colour textures sharing one depth buffer) and the float sum.
    bool ensureTargets(int width, int height, int group);
    void releaseTargets();
    // How many passes are drawn before their sum is added: several at once when the context
    // has shaders (the sum's float blend is the dearest step of a pass on a software renderer),
    // bounded by the memory of the pass targets.
    int passGroup(std::size_t passes, int width, int height);
    // The program adding `count` pass textures times a weight (0: none, fixed function is used).
    uint32_t sumProgram(int count);
    // Draws the first `count` pass textures, each with weight `weight`, into framebuffer
    // `dest`: added to what it holds, or (`add` false) replacing it.
    void accumulate(int count, float weight, uint32_t dest, bool add);
    uint32_t listFor(core::Family family, const core::SceneSource& scene);
    void callListClip(int kind, uint32_t list, const core::SectionState& section);
    void drawClipPlanes(const core::SectionState& section, const core::CameraState& cam);

    std::array<uint32_t, 6> lists_{};
    int compiled_ = 0;
    FrameExtras* extras_ = nullptr;
    // The anti-aliased frame's targets: up to kMaxGroup passes (RGBA8, one depth buffer) and
    // the float sum.
    static constexpr int kMaxGroup = 8;
    std::array<uint32_t, kMaxGroup> passFbo_{}, passTex_{};
    uint32_t passDepth_ = 0, sumFbo_ = 0, sumTex_ = 0;
    int targetW_ = 0, targetH_ = 0, targetGroup_ = 0;
    // Programs adding 1..kMaxGroup pass textures (index = count); -1 once shaders failed.
    std::array<uint32_t, kMaxGroup + 1> sumPrograms_{};
    bool shadersFailed_ = false;
    int lastGroup_ = 0;
};

}  // namespace plenova::view3d
