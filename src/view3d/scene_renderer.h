#pragma once
// The frame of the 3D view: projection and camera, one directional light, the scene's families
// replayed from display lists (compiled only when their handle is 0), section planes around the
// list calls, and the translucent planes while one is dragged. Plain fixed-function OpenGL on
// whatever compatibility context is current: the view's widget or an offscreen context.

#include <array>
#include <cstdint>

#include "view3d/core/camera.h"
#include "view3d/core/scene.h"
#include "view3d/core/section.h"

namespace plenova::view3d {

class SceneRenderer {
  public:
    // GL_Init's GL state: depth test (less or equal), flat shading, blending with source alpha,
    // the light; every list dropped.
    void init();
    // The page changed: every family is compiled again on the next frame.
    void invalidate();
    // Only the machines (another machine under control).
    void invalidateMachines();
    // Deletes the lists (leaving the 3D view); the context must be current.
    void release();

    // GL_Render: one frame into the bound framebuffer of width × height pixels, cleared to the
    // background colour. False, and nothing drawn, for an empty scene.
    bool render(const core::SceneSource& scene, const core::CameraState& cam,
                const core::SectionState& section, int width, int height, int32_t backColour);

    // How many lists were compiled since init (lists are rebuilt only on demand).
    int compiledLists() const { return compiled_; }

  private:
    uint32_t listFor(core::Family family, const core::SceneSource& scene);
    void callListClip(int kind, uint32_t list, const core::SectionState& section);
    void drawClipPlanes(const core::SectionState& section, const core::CameraState& cam);

    std::array<uint32_t, 6> lists_{};
    int compiled_ = 0;
};

}  // namespace plenova::view3d
