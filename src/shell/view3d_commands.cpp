#include "shell/view3d_commands.h"

#include <utility>

namespace plenova::shell {

void RegisterView3DCommands(CommandRegistry& commands, plan::Workspace& ws,
                            platform::ToolModel& tools, ShellWindow& window, View3DCommands& view) {
    View3DCommands* v = &view;
    platform::ToolModel* t = &tools;
    plan::Workspace* w = &ws;
    commands.add({"Clipping",
                  {Contains("Clipping")},
                  [v, t, &window](const std::string& n) {
                      static constexpr std::pair<std::string_view, std::string_view> kViews[] = {
                          {"Clipping_VewUp", "UP"},           {"Clipping_VewSide", "FRONT"},
                          {"Clipping_VewSideRight", "RIGHT"}, {"Clipping_VewSideLeft", "LEFT"},
                          {"Clipping_VewSideBack", "BACK"},   {"Clipping_VewMoto", "MOTO"}};
                      bool preset = false;
                      for (const auto& [tool, dir] : kViews)
                          if (n == tool) {
                              v->ClipView(std::string(dir));
                              preset = true;
                          }
                      if (!preset) {
                          v->GL_ClipCommand(n);
                          if (n == "ClippingEdgeSw" || n == "ClippingOnOff") {
                              platform::ToolRef tool = t->tool(n);
                              tool.setChecked(!tool.checked());
                          }
                      }
                      window.redrawWindow();
                  },
                  true});
    commands.add({"View_3D_AntiA_Refresh",
                  {Exact({"View_3D_AntiA_Refresh"})},
                  [v](const std::string&) { v->GL_RenderAA(); },
                  true});
    // The 3D viewpoint of every page is not built: the tool is taken without a command.
    commands.add({"View_Settei", {Exact({"View_Settei"})}});
    commands.add(
        {"WalkMode", {Exact({"WalkthroughView", "ModelView"})}, [w, v](const std::string& n) {
             if (w->ViewMode != plan::ViewMode3D) return;
             v->setWalkMode(int16_t(n == "WalkthroughView" ? 1 : 0));
             v->View3D_ModeChange(0);
         }});
}

}  // namespace plenova::shell
