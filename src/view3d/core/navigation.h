#pragma once
// 3D navigation: each mouse, wheel or key event is one step that changes the camera (or moves a
// section plane) and says what the view must do next. Pixel coordinates of the view, y down.
// Button masks: 1 left, 2 right, 4 middle; modifier masks: 1 Shift, 2 Ctrl, 4 Alt.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/page_records.h"
#include "view3d/core/camera.h"
#include "view3d/core/section.h"

namespace plenova::view3d::core {

struct DragState {
    bool GL_Dragging = false;
    float GL_DragX = 0, GL_DragY = 0;
    int GL_DragButton = 0;  // 1 step/zoom drag, 0 drag by buttons
    bool GL_ViewChanged = false;
};

// What a step asks of the view.
struct NavResult {
    bool render = false;      // draw one frame
    bool repaint = false;     // repaint the window (end of a drag: the full-quality frame)
    bool fit = false;         // full camera fit, then a frame
    bool sizeCursor = false;  // the four-way size pointer
    bool defaultCursor = false;
    std::string errorMessage;  // shown with the error icon
};

// The plan surface's size in pixels.
struct Surface {
    float width = 1;
    float height = 1;
};

// The one-second hold test of a left press: fed with samples of the pressed buttons and the
// cursor until it decides.
class HoldTest {
  public:
    enum class Verdict { Pending, Held, NotHeld };
    HoldTest(double startSeconds, int startX, int startY, double seconds = 1.0)
        : start_(startSeconds), x0_(startX), y0_(startY), seconds_(seconds) {}
    // buttons: the mask of pressed buttons (only left and right are looked at).
    Verdict sample(double nowSeconds, int buttons, int x, int y);

  private:
    double start_;
    int x0_, y0_;
    double seconds_;
    bool seen_ = false;
};

struct Navigator {
    CameraState& cam;
    SectionState& section;
    DragState& drag;
    Surface surface;

    // startMode 0 runs the hold test (`held` is its verdict), 1 starts a step/zoom drag, any
    // other value a drag by buttons.
    NavResult GL_MouseDown(int button, int shift, float x, float y, int startMode, bool held);
    NavResult GL_MouseMove(int button, int shift, float x, float y);
    NavResult GL_MouseUp(int button, int shift, float x, float y);
    NavResult GL_MouseWheel(int direction);
    // Windows virtual-key codes: 33, 34 page up/down, 37–40 arrows, 96 pad 0, 107 pad +,
    // 109 pad -.
    NavResult GL_KeyDown(int keyCode, int shift);
    // Preset views "UP", "FRONT", "BACK", "LEFT", "RIGHT", "MOTO" (the page's stored view).
    NavResult ClipView(std::string_view flg, const document::PageData& page);

  private:
    NavResult sectionDrag(int shift, float x, float y, float dx, float dy);
};

}  // namespace plenova::view3d::core
