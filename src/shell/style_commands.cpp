/*
 * Routes tool names to the tool bar: the slope tool goes straight to SetKoubai, the other style
 * tools share one handler that passes the clicked name on to DrawingStyleTool, which sorts them
 * out again. The handlers hold the tool bar by reference, so it must outlive the registered
 * commands.
 */
#include "shell/style_commands.h"

#include "shell/tool_bar.h"

namespace plenova::shell {

void RegisterStyleCommands(CommandRegistry& commands, ToolBar& toolBar) {
    // The slope of a figure: arms the slope input on the edge under the cursor.
    commands.add(
        {"slope", {Exact({"SetKoubai"})}, [&toolBar](const std::string&) { toolBar.SetKoubai(); }});
    commands.add({"style",
                  {Exact({"SizeX_1", "SizeX_2", "SizeY_1", "SizeY_2", "textBold", "textItalic",
                          "ShowSunpou", "Set_ShowSunpou", "GetAngle", "FontColor", "ForeColor",
                          "FillColor", "FillStyle", "Rect", "Free", "Angle", "Angle1"}),
                   Prefix({"textSize", "TextWaku", "ShowArrow", "Set_ShowArrow", "ArrowSize",
                           "Set_ArrowSize", "EraserWidth", "Color", "Pattern", "PenWidth"})},
                  [&toolBar](const std::string& n) { toolBar.DrawingStyleTool(n); }});
}

}  // namespace plenova::shell
