#pragma once
// The scroll pad: press-and-hold buttons that scroll and zoom the plan or move, turn and zoom the
// 3D camera, one step per repetition while a mouse button is held, and the pad's layout for the
// plan view, the orbit view and the walk view.

#include <array>
#include <string>

namespace plenova::view3d::core {

enum class PadView { Plan, Orbit, Walk };

// The 3D steps of slider value e (1..10, 5 neutral) over a plan extent from minX to maxX: move
// step m, turn step t and zoom step z (32-bit floats).
struct PadSteps {
    float m = 0, t = 0, z = 0;
};
PadSteps ScrollPadSteps(int slider, float scrollMinX, float scrollMaxX);

// The simulated 3D mouse of a pad button: the press (button code and start mode), each step's
// pointer move and the release's button code.
struct PadPress {
    int button = 0, startMode = 0;
};
PadPress PadPress3D(int padButton);
// Moves the simulated pointer one step; returns the button code of the move.
int PadStep3D(int padButton, const PadSteps& steps, float& x, float& y);
int PadRelease3D(int padButton);

// One repetition of a plan button: a zoom of the scale window by s on every side (buttons 5 and
// 6, s negated for 6) or a move (buttons 0..3). Button 4 fits instead and does not repeat.
struct PlanPadStep {
    bool zoom = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the zoom box
    float dx = 0, dy = 0;                  // the move
};
PlanPadStep PlanPadStepFor(int padButton, float s, float scaleX1, float scaleY1, float scaleX2,
                           float scaleY2);

// ButtonSet: the pad's caption, mode label, tooltips and pictures of buttons 0..10, which of the
// 3D-only controls show, and the layout in twips.
struct PadLayout {
    std::string caption, modeLabel;
    std::array<std::string, 11> tips;
    std::array<int, 11> pictures{};
    std::array<bool, 11> visible{};
    bool controls3D = false;  // option buttons, slider, labels, frame
    int walkSymbol = -1;      // Image1 index shown: 0 walk, 1 orbit, -1 none
    std::array<int, 11> left{}, top{};
    int width = 0, height = 0;
};
// Buttons are `buttonW` × `buttonH` twips; the 3D mode label sits at `labelTop` with height
// `labelH`.
PadLayout ButtonSet(PadView view, int buttonW, int buttonH, int labelTop, int labelH);

// A window's outer frame on the screen, in twips.
struct PadRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

// Where the pad opens (at start-up, by "ScrollTool", on entering the 3D view): its right and
// bottom edges 300 twips inside the main window's; with `walk` (the walk-through window of the
// walk view) its top moves to the window's top less the pad's height, directly above it.
PadRect PadOpenPlace(const PadRect& main, int padWidth, int padHeight,
                     const PadRect* walk = nullptr);

// ButtonSet's moves once the pad has its size for the view: a pad whose right edge reaches the
// main window's right edge moves to 100 twips inside it; in the walk view (`walk` given), when
// the walk-through window sits within 1000 twips of the screen's bottom and the pad's bottom
// lies below that window's top, the pad moves up to end 50 twips above it.
PadRect PadAfterButtonSet(PadRect pad, const PadRect& main, const PadRect* walk,
                          const PadRect& screen);

}  // namespace plenova::view3d::core
