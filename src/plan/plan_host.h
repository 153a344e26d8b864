#pragma once
// What the plan repaint needs from the window that shows the plan: the page tabs, the tool
// states, the scale caption, the mouse pointer and focus, the 3D view's frames and the picture
// decoder. The main window implements it; tests use a fake.

#include <string>

#include "platform/image_codec.h"

namespace plenova::plan {

// Mouse pointers the repaint shows.
inline constexpr int kPlanPointerDefault = 0;
inline constexpr int kPlanPointerHourglass = 11;

class PlanHost {
  public:
    virtual ~PlanHost() = default;

    // Rebuilds the page tabs from the document's pages.
    virtual void Tabset() = 0;
    // Checked state of the tool "ShowHaikeiSw" (background pictures shown).
    virtual void SetShowHaikeiChecked(bool checked) = 0;
    // Recomputes the enabled and checked state of every tool.
    virtual void Set_ActbarTools() = 0;
    // Caption of the tool "SetMode_Scale" in the band "bandFile".
    virtual void SetScaleCaption(const std::string& caption) = 0;

    // The plan surface takes mouse input while enabled; the repaint disables it meanwhile.
    virtual bool PlanEnabled() const = 0;
    virtual void SetPlanEnabled(bool enabled) = 0;
    virtual void SetMousePointer(int pointer) = 0;
    // Gives the plan surface the keyboard focus (a failure is ignored).
    virtual void FocusPlan() = 0;

    // In the 3D view: renders one frame and then the anti-aliased frame.
    virtual void Render3D() = 0;
    // In the 3D view: shows the last rendered frame again (the plan surface was uncovered).
    virtual void Show3DFrame() = 0;

    // Decodes pictures from the bytes of their files; null when the host has none.
    virtual platform::ImageCodec* ImageDecoder() = 0;
};

}  // namespace plenova::plan
