#pragma once
// The state of the page, view and background commands that lives for the run (the elevation
// mode's parked plan pages, the running slide show) and the dialogs and window services those
// commands ask for. The window fills the services; each may be empty, and the command then
// does the least it can without it (a dialog that is not there counts as cancelled). No Qt
// here.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/document.h"
#include "platform/bounded_array.h"

namespace plenova::shell {

// The page-name dialog: what it shows and the tab captions it checks a name against.
struct PageNameRequest {
    std::string PageName;  // proposed name
    std::string Caption;
    bool ShinkiFlg = false;  // a new page: every tab counts as another page
    std::vector<std::string> TabCaptions;
    int SelectedTab = -1;  // 0-based
};

// The page copy and move dialog's answer: the target position (1..page count + 1) and whether
// the page is copied (else moved).
struct PageCopyAnswer {
    int16_t Ichi = 1;
    bool Copy = true;
};

// The elevation sheet's properties edited by the page-name command in the elevation mode.
struct SheetProperties {
    int16_t Kai = 0;
    float Lvl = 0;
    std::string sName;
    uint8_t BuiBunrui = 0;
};

// A picture handed over by the window: its file bytes and its natural size (any unit).
struct PictureFile {
    std::string path;  // empty for the clipboard
    std::vector<uint8_t> bytes;
    double width = 0;
    double height = 0;
};

// What the clipboard gave.
enum class ClipboardPicture { None, Unreadable, NotConverted, Ok };

struct PageViewServices {
    // Dlg_InpPageName: the text entered, nullopt when cancelled.
    std::function<std::optional<std::string>(const PageNameRequest&)> inpPageName;
    // dlg_PageCopy: `current` is the current page's entry ("N : name").
    std::function<std::optional<PageCopyAnswer>(const std::string& current,
                                                const std::vector<std::string>& entries)>
        pageCopy;
    // frmPage, modeless (it changes the page itself).
    std::function<void()> showPageList;
    // Dlg_Ritsumen for the current sheet: the values after OK, nullopt when cancelled.
    std::function<std::optional<SheetProperties>(const SheetProperties&)> sheetDialog;
    // Dlg_CopyGazou: the chosen page, nullopt when cancelled.
    std::function<std::optional<int16_t>()> copyPictureDialog;
    // The picture open dialog (title "画像ファイル開く", folder PictDir): the file read and
    // decoded, or nullopt when cancelled; `readable` false when the file gave no picture.
    std::function<std::optional<PictureFile>(bool& readable)> openPicture;
    // The picture on the clipboard, as JPEG bytes with its natural size.
    std::function<ClipboardPicture(PictureFile&)> clipboardPicture;
    // The natural size of picture bytes (any unit), nullopt when they are no picture.
    std::function<std::optional<std::pair<double, double>>(std::span<const uint8_t>)> pictureSize;
    // The slide-show state of the window's own controls: tabs, tab scroll buttons, plan
    // surface, scroll pad and walk-through window (true: disabled for the show).
    std::function<void(bool on)> slideShowControls;
    // Starts (interval > 0) or stops the window's timer that advances the slide show.
    std::function<void(int intervalMs)> slideShowTimer;
    // Loads the page's walk viewpoint 0 into the walk view (slide show in the walk view).
    std::function<void()> loadWalkViewpoint;
    // Stores the present 3D camera into the current page (before the slide show).
    std::function<void()> keepCamera;
};

// The elevation mode: the plan pages parked while the sheets of one plan page are edited, and
// the plan pages with the edited sheets put back ("SAVE", "EXIT").
struct ElevationState {
    int16_t PlanPageCount = 0;
    platform::BoundedArray<document::PageViewData> PlanPageViews;
    platform::BoundedArray<document::MacControlData> PlanPageMacCtl;
    platform::BoundedArray<document::IntListData> PlanPageGroupeOff;
    platform::BoundedArray<int16_t> PlanPrintPageSw;
    platform::BoundedArray<document::PageData> PlanPagesSave;
    int32_t PlanBackColor = 0;  // the plan's background colour, parked
    // The working pages as the mode built them: a sheet whose page is still equal to its
    // built one is folded back unchanged.
    platform::BoundedArray<document::PageData> BuiltPages;
};

// The running slide show.
struct SlideShowState {
    bool running = false;
    bool waiting = false;  // a page is shown and its time runs
    int16_t next = 0;      // the page shown next
    int64_t shownAt = 0;   // ms of the clock when the page was shown
    int64_t intervalMs = 0;
};

struct PageViewContext {
    PageViewServices services;
    ElevationState elevation;
    SlideShowState slide;
};

}  // namespace plenova::shell
