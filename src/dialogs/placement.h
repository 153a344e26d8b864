#pragma once
// Where the program's windows open, and the guard that keeps them on the screen.
//
// PlaceWindow is the one way a window is given its place: beside the cursor (the usual place of
// a sub-dialog), at the cursor in one of the anchor modes, or at a stored place (a dialog left
// to Qt opens centred on its owner). Whatever the place, the window ends wholly inside the
// available area of its screen. KeepWindowsOnScreen, installed once at start-up, applies the same
// rule to every top-level window when it is shown and whenever it grows, so a dialog that resizes
// itself (a remembered size, a grid that widens after a search) or a message box never crosses an
// edge.

#include <QPoint>
#include <QRect>
#include <functional>

class QObject;
class QWidget;

namespace plenova::dialogs {

struct Placement {
    enum class From {
        BesideCursor,  // left edge `margin` twips right of the cursor, centred on it vertically
        AtCursor,      // anchor modes `h` and `v` as for Get_DlgPosAtCursor2
        Stored,        // top-left corner at `at` (global pixels)
    };
    From from = From::BesideCursor;
    int margin = 300;  // twips
    int h = 0;
    int v = 0;
    QPoint at;

    static Placement besideCursor(int marginTwips = 300) {
        return {From::BesideCursor, marginTwips, 0, 0, {}};
    }
    static Placement atCursor(int h, int v, int marginTwips = 300) {
        return {From::AtCursor, marginTwips, h, v, {}};
    }
    static Placement stored(QPoint topLeft) { return {From::Stored, 0, 0, 0, topLeft}; }
};

// Twips per pixel of the screen the widget shows on (1440 / its logical dots per inch; 96 dots
// per inch when it reports none). Window places and margins are given in twips.
double TwipsPerPixel(const QWidget& w);

// Moves the top-level window `w` to its place (its size settled first when it has not been
// given one) and keeps it on the screen. A window placed by the cursor before a window manager
// has framed it is placed again once framed (PlaceAgainWhenFramed), by the cursor point of this
// call, so that its frame, title bar included, stands where the placement puts it.
void PlaceWindow(QWidget& w, const Placement& how);

// A window placed by its frame before it is first shown is placed without the frame a window
// manager puts round it once it maps it (its title bar is not known yet), so it opens lower and
// further right than its place. `place` is run again once, when the window manager has framed
// the shown window `w` within a short while; without a window manager nothing more happens.
void PlaceAgainWhenFramed(QWidget& w, std::function<void()> place);

// `frame` moved (and, only when larger than `area`, shrunk) to lie inside `area`; `minimum` is
// the smallest size the window accepts (it keeps that size even when the area is smaller, with
// its top-left corner inside).
QRect KeptInside(const QRect& frame, const QRect& area, const QSize& minimum = {});

// Moves (and shrinks when needed) the shown top-level window `w` so that its frame lies inside
// the available area of its screen.
void KeepOnScreen(QWidget& w);

// Shows the top-level window `w` maximised. A window manager maximises it when it maps it;
// without one nothing does, and the window would keep its size in the top left corner: once it
// is on the screen without a frame round it, it is given the free area of its screen itself.
// Returns when the window is shown at its size (a second at most).
void ShowMaximized(QWidget& w);

// Installs the application-wide guard: every top-level window, except pop-up menus and tool
// tips, is kept on the screen when shown and when resized. The guard (owned by the application)
// is returned; deleting it removes it.
QObject* KeepWindowsOnScreen();

}  // namespace plenova::dialogs
