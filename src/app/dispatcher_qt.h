#pragma once
// The keyboard shortcuts of the tools (ToolShortcuts, dispatcher.h) on a window: one window-wide
// shortcut per tool, raising the tool by name as a click does. A text box that has the focus
// keeps its own editing keys (Ctrl+C, Ctrl+V, Delete …).

#include <functional>
#include <string>

class QWidget;

namespace plenova::app {

void BindToolShortcuts(QWidget* window, std::function<void(const std::string& tool)> raise);

}  // namespace plenova::app
