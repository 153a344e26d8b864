#pragma once
// The 3D view's steps with no view behind them: no OpenGL context can be made (makeView and
// enterView refuse), no camera, and every other step does nothing. Fakes derive from it and
// record what they need.

#include "shell/view3d_commands.h"

namespace plenova::testing {

class NullView3DCommands : public shell::View3DCommands {
  public:
    void ClipView(const std::string&) override {}
    void GL_ClipCommand(const std::string&) override {}
    void GL_RenderAA() override {}
    void setWalkMode(int16_t) override {}
    void View3D_ModeChange(int16_t) override {}
    void DropTextureCache(int) override {}
    void PageChange3D(bool) override {}
    void View_3D() override {}
    void rebuildGround() override {}
    bool makeView() override { return false; }
    void prepareView() override {}
    void showView3D() override {}
    void showPlan() override {}
    void showToolBands() override {}
    bool enterView() override { return false; }
    void leaveView() override {}
    void closeWalkthrough() override {}
    bool walkViewChanged() const override { return false; }
    void padButtons() override {}
    void focusView() override {}
    void fitView() override {}
    const view3d::core::CameraState* camera() const override { return nullptr; }
};

}  // namespace plenova::testing
