#pragma once
// What the shell's own commands and the tool bar ask of the main window: repaints, the
// caption, closing, the option dialog, the scroll pad, the 3D view's lists and frames, the view
// switch, the slide show, the input tool, the machine control window, the plan's focus, the
// walk mode and where floating bands are placed. The shell implements it over its host window;
// tests record the calls. Every function does nothing (or gives the fallback said) by default.
//
// No Qt here.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace plenova::platform {
class ImageCodec;
}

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
    // The window caption.
    virtual void setCaption(const std::string& caption) {}
    // The plan surface gets the focus.
    virtual void focusPlan() {}
    // The edit box `tool` of band `band` gets the focus, its text selected, ready for typing.
    virtual void activateEdit(const std::string& band, const std::string& tool) {}
    // The rounding-angle input dialog, proposing `proposed`: the text confirmed, nullopt when
    // cancelled.
    virtual std::optional<std::string> roundAngleInput(const std::string& proposed) {
        return std::nullopt;
    }
    // GL_WalkMode of the 3D view: 1 walk-through, 0 model view.
    virtual int16_t walkMode() const { return 0; }
    // Rebuilds the caption of the level tool.
    virtual void levelCaption() {}
    // The main window's left edge and the cursor's height on the screen, from which floating
    // bands shown for the first time are placed; left as they are by default.
    virtual void placementOrigin(int& windowLeft, int& cursorY) {}
    // Decodes the pictures the tool bar shows (the billboard band's); none by default.
    virtual platform::ImageCodec* pictureCodec() { return nullptr; }
};

}  // namespace plenova::shell
