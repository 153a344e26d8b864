#pragma once
// What the shell's own commands ask of the main window: repaints, closing, the option dialog,
// the scroll pad, the 3D view's lists and frames, the view switch, the slide show, the input
// tool and the machine control window. The shell implements it over its host window; tests
// record the calls. Every function does nothing by default.
//
// No Qt here.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plenova::shell {

// What the option dialog edits: the backup interval in minutes (0 off) and the grip size.
struct OptionValues {
    int16_t TimerInterVal_CT = 5;
    float SelPointSize = 3;
};

class ShellWindow {
  public:
    virtual ~ShellWindow() = default;

    // A full repaint (`RefreshFlg` = -1 already set).
    virtual void repaint() {}
    // Draws the window again without a full repaint.
    virtual void redrawWindow() {}
    // The window's close (the close request then runs as for the window's own).
    virtual void closeMainWindow() {}
    // The option dialog: shown with the values; true (values changed) when confirmed.
    virtual bool optionDialog(OptionValues& values, bool in3D) { return false; }
    // The scroll pad ("ScrollTool"): whether the window has one, and showing or closing it.
    virtual bool hasScrollPad() const { return false; }
    virtual void showScrollPad(bool show) {}
    // Clears the 3D view's cached display lists named ("GL_ListMac", "GL_ListObj", …).
    virtual void clearDisplayLists(std::initializer_list<std::string_view> lists) {}
    // A 3D frame, and the anti-aliased frame.
    virtual void render3D() {}
    virtual void render3DAntiAliased() {}
    // The view commands "Zoom", "Fit", "2D", "3D", "View100", "2DRitsumen".
    virtual void showView(const std::string& name) {}
    // Starts the slide show with the seconds between slides.
    virtual void startSlideShow(float seconds) {}
    // Closes the machine control window when it is open.
    virtual void closeMachineControl() {}
    // Prepares the plan input for the input tool named ("SetMode_…").
    virtual void enterInputTool(const std::string& tool) {}
    // The eyedropper's pointer on the plan ("SetMode_Spoit").
    virtual void setEyedropperCursor() {}
};

}  // namespace plenova::shell
