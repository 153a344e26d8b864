#pragma once
// Windows that show nothing: the shell's window (every dialog cancelled, no scroll pad, no
// picture decoder) and the plan repaint's host (nothing to tab, point or render, no decoder).
// For tests and benchmarks that run the shell's parts without a window around them.

#include "plan/plan_host.h"
#include "shell/shell_window.h"

namespace plenova::testing {

class QuietShellWindow : public shell::ShellWindow {
  public:
    void repaint() override {}
    void redrawWindow() override {}
    void closeMainWindow() override {}
    bool optionDialog(shell::OptionValues&, bool) override { return false; }
    bool hasScrollPad() const override { return false; }
    void showScrollPad(bool) override {}
    void clearDisplayLists(std::initializer_list<std::string_view>) override {}
    void render3D() override {}
    void render3DAntiAliased() override {}
    void showView(const std::string&) override {}
    void startSlideShow(float) override {}
    void closeMachineControl() override {}
    void enterInputTool(const std::string&) override {}
    void setEyedropperCursor() override {}
    void setCaption(const std::string&) override {}
    void focusPlan() override {}
    void activateEdit(const std::string&, const std::string&) override {}
    std::optional<std::string> roundAngleInput(const std::string&) override { return std::nullopt; }
    int16_t walkMode() const override { return 0; }
    void levelCaption() override {}
    void placementOrigin(int&, int&) override {}
    platform::ImageCodec* pictureCodec() override { return nullptr; }
};

class QuietPlanHost : public plan::PlanHost {
  public:
    void Tabset() override {}
    void SetShowHaikeiChecked(bool) override {}
    void Set_ActbarTools() override {}
    void SetScaleCaption(const std::string&) override {}
    bool PlanEnabled() const override { return true; }
    void SetPlanEnabled(bool) override {}
    void SetMousePointer(int) override {}
    void FocusPlan() override {}
    void Render3D() override {}
    void Show3DFrame() override {}
    platform::ImageCodec* ImageDecoder() override { return nullptr; }
};

}  // namespace plenova::testing
