#pragma once
// The view commands of the plan (the zoom-box toggle, the whole page, the fit to the objects),
// the page fit that sizes a page's extent around its objects and background picture, and the
// slide show, which shows the pages one after another at a fixed interval. No Qt here.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "document/document.h"

namespace plenova::shell {

class Shell;

// The page fit on one page: scales the extent (picture 0) and the background picture
// (picture 1) by `ratio` keeping their aspect, then sizes the extent around the objects (2000
// mm wider or higher than them when they do not fit, aspect kept) and centres the objects and
// the background in it; a page with only a background gets 1.2 times the rectangle of the
// plan surface's aspect around the picture. `surface` is the plan surface's width and height
// and `picture` the background's natural size (both any unit; used without objects only).
void FitPage(document::PageData& page, int16_t ritsumenMode, float ratio,
             std::pair<double, double> surface, std::optional<std::pair<double, double>> picture);

// `GLFit100`: FitPage on the current page, with an undo snapshot first when `undo` is -1, then
// the whole page shown and the line tool chosen.
void GLFit100(Shell& shell, float ratio, int16_t undo);

// The ground texture of the 3D view takes the place of the page's background picture (`back`),
// or is switched off.
void GroundTextureFromBack(document::PageData& page, bool back);

// The page re-fit `GLFit100Moto` works on: the extent (picture 0) and the background (picture
// 1, when it has one) scaled by `ratio`, keeping their aspect; the extent made 1.2 times the box
// of the objects and the background (symmetric about the background's centre), widened to the
// extent's aspect, at 0, 0; the background centred in it. The objects move with the background,
// keeping their place on it, when they lay inside the extent or `ratio` is within 0.9 … 1.1,
// else their centre goes to the background's centre (the extent's without a background); with
// objects and `ratio` outside 0.9 … 1.1 each text's font size is divided by `ratio`. Without
// objects the box is the background at its picture's natural proportions (`picture`, the
// natural width and height in any unit; the background's own without it). A page with neither
// objects nor a background keeps its scaled extent.
void RefitPage(document::PageData& page, int16_t ritsumenMode, float ratio,
               std::optional<std::pair<double, double>> picture);

// `GLFit100Moto`: RefitPage on the current page, with an undo snapshot first when `undo` is not
// 0, then the whole page shown, the document changed and the line tool chosen.
void GLFit100Moto(Shell& shell, float ratio, int16_t undo);

// `Menu_View` for the plan's own commands: "Zoom", "View100" and "Fit" in the plan view. True
// when the name was handled here (the 3D view's commands are not).
bool Menu_ViewPlan(Shell& shell, const std::string& MenuSw);

// The slide show: starts at the current page (page 1 when the current one is the last) and
// shows every page to the last, one each `seconds`; every tool but "SlideShow_Stop" is off
// meanwhile. The window's timer calls SlideShow_Tick until it returns false. Nothing with a
// single page.
void SlideShow_Do(Shell& shell, float seconds);
bool SlideShow_Tick(Shell& shell);
// `Set_SlideOnFlg`: -1 the slide-show state of the tools and controls, 0 back.
void Set_SlideOnFlg(Shell& shell, int16_t sw);

// Registers the page, background and elevation commands (page tools, the page fit, the
// elevation sheet tools, the background picture tools) and gives the file commands and the
// shell their page and elevation steps.
void InstallPageViewCommands(Shell& shell);

}  // namespace plenova::shell
