#pragma once
// The state of the page, view and background commands that lives for the run (the elevation
// mode's parked plan pages, the running slide show) and the dialogs and window services those
// commands ask for through PageViewWindow. No Qt here.

#include <cstdint>
#include <memory>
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

// The dialogs and window services the page, view and background commands ask for, filled by
// the window.
class PageViewWindow {
  public:
    virtual ~PageViewWindow() = default;
    // Dlg_InpPageName: the text entered, nullopt when cancelled.
    virtual std::optional<std::string> inpPageName(const PageNameRequest&) = 0;
    // dlg_PageCopy: `current` is the current page's entry ("N : name").
    virtual std::optional<PageCopyAnswer> pageCopy(const std::string& current,
                                                   const std::vector<std::string>& entries) = 0;
    // frmPage, modeless (it changes the page itself).
    virtual void showPageList() = 0;
    // Closes frmPage when it is open: its entries name pages that an undo or redo replaced.
    virtual void closePageList() = 0;
    // Dlg_Ritsumen for the current sheet: the values after OK, nullopt when cancelled.
    virtual std::optional<SheetProperties> sheetDialog(const SheetProperties&) = 0;
    // Dlg_CopyGazou: the chosen page, nullopt when cancelled.
    virtual std::optional<int16_t> copyPictureDialog() = 0;
    // The picture open dialog (title "画像ファイル開く", folder PictDir): the file read and
    // decoded, or nullopt when cancelled; `readable` false when the file gave no picture.
    virtual std::optional<PictureFile> openPicture(bool& readable) = 0;
    // The picture on the clipboard, as JPEG bytes with its natural size.
    virtual ClipboardPicture clipboardPicture(PictureFile&) = 0;
    // The natural size of picture bytes (any unit), nullopt when they are no picture.
    virtual std::optional<std::pair<double, double>> pictureSize(std::span<const uint8_t>) = 0;
    // The slide-show state of the window's own controls: tabs, tab scroll buttons, plan
    // surface, scroll pad and walk-through window (true: disabled for the show).
    virtual void slideShowControls(bool on) = 0;
    // Starts (interval > 0) or stops the window's timer that advances the slide show.
    virtual void slideShowTimer(int intervalMs) = 0;
    // Loads the page's walk viewpoint 0 into the walk view (slide show in the walk view).
    virtual void loadWalkViewpoint() = 0;
    // Stores the present 3D camera into the current page (before the slide show).
    virtual void keepCamera() = 0;
};

// Stands in before the window exists: a dialog counts as cancelled, a picture as unreadable,
// a control service does nothing.
class NoPageViewWindow final : public PageViewWindow {
  public:
    std::optional<std::string> inpPageName(const PageNameRequest&) override { return std::nullopt; }
    std::optional<PageCopyAnswer> pageCopy(const std::string&,
                                           const std::vector<std::string>&) override {
        return std::nullopt;
    }
    void showPageList() override {}
    void closePageList() override {}
    std::optional<SheetProperties> sheetDialog(const SheetProperties&) override {
        return std::nullopt;
    }
    std::optional<int16_t> copyPictureDialog() override { return std::nullopt; }
    std::optional<PictureFile> openPicture(bool&) override { return std::nullopt; }
    ClipboardPicture clipboardPicture(PictureFile&) override { return ClipboardPicture::None; }
    std::optional<std::pair<double, double>> pictureSize(std::span<const uint8_t>) override {
        return std::nullopt;
    }
    void slideShowControls(bool) override {}
    void slideShowTimer(int) override {}
    void loadWalkViewpoint() override {}
    void keepCamera() override {}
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
    // The window's services (the defaults until the window registers its own, which then
    // outlives the shell's commands).
    PageViewWindow* services = nullptr;
    PageViewWindow& window() {
        static NoPageViewWindow none;  // stateless: stands in before the window exists
        return services ? *services : none;
    }
    // Registers the window's services and keeps them for the shell's lifetime.
    void adopt(std::unique_ptr<PageViewWindow> window) {
        kept_ = std::move(window);
        services = kept_.get();
    }
    ElevationState elevation;
    SlideShowState slide;

  private:
    std::unique_ptr<PageViewWindow> kept_;
};

}  // namespace plenova::shell
