#pragma once
// Pages and their tabs: the tab strip rebuilt from the pages, switching the current page by tab
// click or the four scroll buttons, moving and copying a page by dragging its tab (Ctrl copies),
// reordering elevation sheets' tabs, background references between pages that follow the
// pages when they move, and deleting a background without losing it for the pages that refer
// to it. Every operation moves the per-page arrays of the document together. No Qt here.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/document.h"

namespace plenova::shell {

class Shell;

// What the tab strip shows.
struct TabStripState {
    std::vector<std::string> captions;  // one per tab position, 1..DocPageCount
    int16_t current = 0;                // tab position of the current page
    std::array<bool, 4> scroll{};       // first, previous, next, last
    bool elevation = false;             // the current tab's mark: elevation sheets
};

// The tab position of the current page.
int16_t CurrentTabPosition(const Shell& shell);
// Rebuilds the tabs from the pages (in the elevation mode after renumbering the sheets).
TabStripState Tabset(Shell& shell);

// The tab under x and its edges. `tabs` holds each tab's left edge and width (any unit, the
// same as x). Beyond the last tab: count + 1 with left = its right end; left of the first: 1.
struct TabHit {
    int16_t position = 1;
    float left = 0;
    float right = 0;
};
TabHit GetTabIchi(float x, const std::vector<std::pair<float, float>>& tabs);

// Makes the page at tab position tabPos current; 0 (or no such page) does nothing.
void Page_Henkou(Shell& shell, int16_t tabPos);
// Target of scroll button 0..3 (first, previous, next, last) from tab position b of count
// tabs; 0 when that button cannot move.
int16_t TabScrollTarget(int index, int16_t b, int16_t count);
void TabScrooll_Click(Shell& shell, int index);

// Moves (copy false) or copies page fromPos to toPos with an undo snapshot "All_1"; the page at
// toPos becomes current.
void Page_IdoCopy(Shell& shell, bool copy, int16_t& fromPos, int16_t& toPos);
// Moves one page from fromPos to toPos; background references follow the pages.
void PageIdo(document::Document& doc, int16_t fromPos, int16_t toPos);
// Elevation mode: gives the sheets the tab positions 1..count in the order of their present
// positions (equal positions: the higher page first), sheets without a position last.
void RitsumenTabJunReset_RitsumenzuView(document::Document& doc, int16_t count);
// Deletes the background of page pageNo; the first page referring to it takes the picture
// over, later referring pages refer to that one.
void DelHaikeiSyori(document::Document& doc, int16_t pageNo);

// The page a background reference names ("@参照ページ:" + number); 0 when it is none.
int16_t BackgroundReference(const document::PageData& page);
bool HasBackground(const document::PageData& page);

// The tab strip's mouse handling.
struct TabStripMouse {
    int dragState = 0;            // 0 none, 1 pressed on a tab, 2 moved while pressed
    double lastClickSeconds = 0;  // time of the last left click on a tab
};
enum class TabPress { None, PageName, PopupPage, StartDrag };
// A press on tab n (1-based) at `nowSeconds`. button: 1 left, 2 right, 4 middle. What the
// window should show follows from the result: the page pop-up, or the drag marker.
TabPress TabStrip_MouseDown(Shell& shell, TabStripMouse& mouse, int button, int16_t n,
                            double nowSeconds);
// The drag marker's caption: "▼", or "▼(コピー)" when Ctrl alone is held outside the
// elevation mode.
std::string DragMarkerCaption(bool ctrlOnly, int16_t ritsumenMode);
// The release over tab position `to` (1 … count + 1 from GetTabIchi); only a drag that moved
// changes anything.
void TabStrip_MouseUp(Shell& shell, TabStripMouse& mouse, bool ctrlOnly, int16_t to);

}  // namespace plenova::shell
