#pragma once
// The plan input's ports with no window behind them: nothing is shown, no tool bar, no undo,
// a modal-free window and no walk movement. Fakes derive from it and record what they need.

#include "plan/input/plan_input.h"

namespace plenova::testing {

class NullInputPorts : public plan::input::InputPorts {
  public:
    platform::ToolModel* tools() override { return nullptr; }
    void runCommand(const std::string&) override {}
    void showPopup(const std::string&) override {}
    void refreshTools() override {}
    void repaint() override {}
    void updateOverlay() override {}
    void drawRetained(const std::function<void(platform::Canvas&)>&) override {}
    platform::Canvas* textSurface() override { return nullptr; }
    void setPointer(int16_t) override {}
    void showHint(const std::string&, double, double) override {}
    void hideHint() override {}
    void saveUndo(std::initializer_list<std::string_view>, int32_t = 0) override {}
    void Draw_PenWidthIcon(float) override {}
    void deleteSelection() override {}
    bool pageListShown() const override { return false; }
    void unloadPageList() override {}
    void focusPlan() override {}
    bool windowEnabled() const override { return true; }
    int modalDialogsShown() const override { return 0; }
    bool walkMoveOn() const override { return false; }
};

}  // namespace plenova::testing
