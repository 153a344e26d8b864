#pragma once
// What the shell's own commands and the tool bar ask of the main window: repaints, the
// caption, closing, the option dialog, the scroll pad, the 3D view's lists and frames, the view
// switch, the slide show, the input tool, the machine control window, the plan's focus, the
// walk mode and where floating bands are placed. The shell implements it over its host window;
// tests record the calls.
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
    virtual void repaint() = 0;
    // Draws the window again without a full repaint.
    virtual void redrawWindow() = 0;
    // The window's close (the close request then runs as for the window's own).
    virtual void closeMainWindow() = 0;
    // The option dialog: shown with the values; true (values changed) when confirmed.
    virtual bool optionDialog(OptionValues& values, bool in3D) = 0;
    // The scroll pad ("ScrollTool"): whether the window has one, and showing or closing it.
    virtual bool hasScrollPad() const = 0;
    virtual void showScrollPad(bool show) = 0;
    // Clears the 3D view's cached display lists named ("GL_ListMac", "GL_ListObj", …).
    virtual void clearDisplayLists(std::initializer_list<std::string_view> lists) = 0;
    // A 3D frame, and the anti-aliased frame.
    virtual void render3D() = 0;
    virtual void render3DAntiAliased() = 0;
    // The view commands "Zoom", "Fit", "2D", "3D", "View100", "2DRitsumen".
    virtual void showView(const std::string& name) = 0;
    // Starts the slide show with the seconds between slides.
    virtual void startSlideShow(float seconds) = 0;
    // Closes the machine control window when it is open.
    virtual void closeMachineControl() = 0;
    // Prepares the plan input for the input tool named ("SetMode_…").
    virtual void enterInputTool(const std::string& tool) = 0;
    // The eyedropper's pointer on the plan ("SetMode_Spoit").
    virtual void setEyedropperCursor() = 0;
    // The window caption.
    virtual void setCaption(const std::string& caption) = 0;
    // The plan surface gets the focus.
    virtual void focusPlan() = 0;
    // The edit box `tool` of band `band` gets the focus, its text selected, ready for typing.
    virtual void activateEdit(const std::string& band, const std::string& tool) = 0;
    // The rounding-angle input dialog, proposing `proposed`: the text confirmed, nullopt when
    // cancelled.
    virtual std::optional<std::string> roundAngleInput(const std::string& proposed) = 0;
    // GL_WalkMode of the 3D view: 1 walk-through, 0 model view.
    virtual int16_t walkMode() const = 0;
    // Rebuilds the caption of the level tool.
    virtual void levelCaption() = 0;
    // The main window's left edge and the cursor's height on the screen, from which floating
    // bands shown for the first time are placed (a window that cannot tell leaves them).
    virtual void placementOrigin(int& windowLeft, int& cursorY) = 0;
    // Decodes the pictures the tool bar shows (the billboard band's); null when there is none.
    virtual platform::ImageCodec* pictureCodec() = 0;
};

}  // namespace plenova::shell
