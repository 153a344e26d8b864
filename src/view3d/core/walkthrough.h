#pragma once
// The walk-through of the 3D view: named viewpoints per page (Vp(1..VpCount) listed, Vp(0) the
// page's remembered walk camera), the commands of the walk-through window on them, the enabled
// state of its tools, and the animated moves from viewpoint to viewpoint, one step per timer
// tick so that other events run between the steps.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/page_records.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/grid_model.h"
#include "view3d/core/camera.h"

namespace plenova::view3d::core {

using document::PageViewData;
using document::ViewPointRec;

// The home position taken by a viewpoint whose eye is exactly (0, 0, 0).
inline constexpr float kHomeEye[3] = {0, -50000, 2000};
inline constexpr float kHomeTarget[3] = {0, -40000, 2000};

// Captions of the "Speed" tool and their step factors.
inline constexpr char kSpeedSlow[] = "低速";
inline constexpr char kSpeedMedium[] = "中速";
inline constexpr char kSpeedFast[] = "高速";
std::string NextSpeedCaption(const std::string& caption);
int SpeedFactor(const std::string& caption);

// The listed viewpoints' names in list order (the combo box of the window).
std::vector<std::string> ViewpointNames(const PageViewData& v);
// A viewpoint without an eye (exactly (0, 0, 0)) gets the home position.
void ApplyHomeIfUnset(ViewPointRec& vp);
// Eye and target of a viewpoint into the walk camera, and back.
void CameraFromViewpoint(CameraState& cam, const ViewPointRec& vp);
void ViewpointFromCamera(ViewPointRec& vp, const CameraState& cam);

// ActBarSet: which walk tools are enabled (n = VpCount, c = VpNo).
struct WalkToolState {
    bool Delete = false, Up = false, Down = false, Update = false, Stop = false;
    // "Backward"/"Backward_All" follow Up, "Fward"/"Fward_All" follow Down.
};
WalkToolState ActBarSet(const PageViewData& v, bool viewChanged);

// The proposal of the add commands: "視点(" + (VpCount + 1) + ")".
std::string ProposedViewpointName(const PageViewData& v);
// "After" / "Before": adds a named viewpoint with the camera's eye and target and makes it
// current. False (nothing changed) for an empty name.
bool AddViewpoint(PageViewData& v, bool after, const std::string& name, const CameraState& cam);
// "Delete": removes the current viewpoint; nothing unless 1 ≤ VpNo ≤ VpCount.
bool DeleteCurrentViewpoint(PageViewData& v);
// The question of "Delete".
std::string DeleteQuestion(const PageViewData& v);
// Choosing entry `index` (0-based) of the combo: VpNo and the camera. False when nothing was
// chosen (VpNo beyond the list: it becomes 0).
bool ChooseViewpoint(PageViewData& v, int index, CameraState& cam);
// The end of editing the combo's text: an empty text restores `previous`; a changed text renames
// the current viewpoint. True when a name changed.
bool RenameCurrentViewpoint(PageViewData& v, const std::string& text, const std::string& previous);
// The name of the walk position that a page without viewpoints gets on entering the walk view.
inline constexpr char kStandardViewpointName[] = "標準視点";
// The set-up of the walk view for the current page (its list and the walk camera): Vp sized
// 0..VpCount; a page without listed viewpoints and without a walk position (eye (0, 0, 0))
// names Vp(0) "標準視点" and stores in it the walk camera that `fit` places (the full camera
// fit); no viewpoint is current (VpNo 0); the walk camera takes Vp(0).
void SetWalkTrough(PageViewData& v, CameraState& cam, const std::function<void()>& fit);
// The caption of the walk-through window for a page: "ウォークスルー【" + page name + "】".
std::string WalkthroughCaption(const std::string& pageName);
// GL_SaveWalkView: the walk camera Vp(0) from the orbit camera (walk mode only).
void GL_SaveWalkView(const CameraState& cam, PageViewData& v);
// GL_AskViewUpdate: the camera into the current viewpoint when it moved; 6 then, else 0.
int GL_AskViewUpdate(const CameraState& cam, PageViewData& v, bool& viewChanged);

// One leg of a move: from a start camera to a destination, in steps of f·d / s.
struct WalkLeg {
    float startEye[3]{}, startTgt[3]{}, destEye[3]{}, destTgt[3]{};
    double d1 = 0, d2 = 0;  // eye and target distances
    double s = 0;           // steps at the slowest speed (0: a leg without steps)
    double p1 = 0, p2 = 0;  // travelled
    bool done() const { return !(p1 < d1 || p2 < d2); }
    // One step at speed factor f: the camera's eye and target move on.
    void step(double f, CameraState& cam);
};
WalkLeg MakeLeg(const CameraState& from, const ViewPointRec& to);

// What a walk move asks of the window that runs it.
class WalkMoverPorts {
  public:
    virtual ~WalkMoverPorts() = default;
    // One frame after each step.
    virtual void render() = 0;
    // Locks (true) or unlocks the user interface.
    virtual void setMoveOn(bool on) = 0;
    // The speed factor, read at every step.
    virtual int speedFactor() = 0;
    // VpNo changed at the end of a leg.
    virtual void viewpointReached() = 0;
    // The command's tail.
    virtual void finished(bool stopped) = 0;
};

// The moves "Fward", "Fward_All", "Backward", "Backward_All", run by a timer.
class WalkMover {
  public:
    // `ports` must outlive the mover.
    WalkMover(platform::Clock& clock, WalkMoverPorts& ports);
    ~WalkMover();

    // Starts the move of `tool` on the page's viewpoints and the camera (both must outlive the
    // move). False when the move cannot start (fewer than two viewpoints, or at the end).
    bool start(const std::string& tool, PageViewData& v, CameraState& cam);
    // Stop or a close request: the running move ends at its next step.
    void requestStop() { stopFlag_ = true; }
    bool running() const { return running_; }

  private:
    void tick();
    bool beginLeg(bool fromCamera);
    void finish(bool stopped);

    platform::Clock& clock_;
    WalkMoverPorts& ports_;
    std::unique_ptr<platform::Timer> timer_;
    PageViewData* v_ = nullptr;
    CameraState* cam_ = nullptr;
    bool forward_ = true, all_ = false, running_ = false, stopFlag_ = false;
    WalkLeg leg_;
};

// The viewpoint list editor: a working copy of the list as grid rows, each carrying the index of
// the viewpoint it came from (0 for an added row).
class ViewpointListEditor {
  public:
    struct Row {
        int tag = 0;
        std::string name;
    };
    explicit ViewpointListEditor(const PageViewData& v);

    const std::vector<Row>& rows() const { return rows_; }
    int current() const { return current_; }  // 0-based row, -1 none
    void setCurrent(int row) { current_ = row >= 0 && row < int(rows_.size()) ? row : -1; }
    bool changed() const { return changeFlg_; }

    void add();
    void up();
    void down();
    void remove();
    // A name edited in place.
    void setName(int row, const std::string& name);
    void markChanged() { changeFlg_ = true; }

    // The selected cells of the list's grid: the current cell (row, col) and the other corner
    // (rowSel, colSel). Rows count from 0 over the list; column 0 holds the numbers (the grid's
    // fixed column, a selection there stands for the names) and column 1 the names.
    struct CellSelection {
        int row = -1, col = 1, rowSel = -1, colSel = 1;
    };
    // The grid's clipboard commands, as every grid does them: copying puts the selected cells
    // on the clipboard; cutting also empties them; pasting puts the clipboard's tab and line
    // separated text at the selection (each pasted column into its own grid column from the
    // current one, what lies beyond the grid dropped). Cutting and pasting count as a change.
    void copyCells(const CellSelection& sel, platform::Clipboard& clipboard) const;
    void cutCells(const CellSelection& sel, platform::Clipboard& clipboard);
    void pasteCells(const CellSelection& sel, platform::Clipboard& clipboard);

    // Closing: with OK and a change, writes the rows back into the page's list and returns true
    // (DlgOkSw); otherwise leaves the page as it was.
    bool close(bool ok, PageViewData& v) const;

  private:
    // The rows as the grid shows them (a header row, then number and name per viewpoint), with
    // the selection; names are read back with takeNames.
    platform::GridModel grid(const CellSelection& sel) const;
    void takeNames(const platform::GridModel& grid);

    std::vector<ViewPointRec> work_;  // Vp(0..VpCount) when opened
    std::vector<Row> rows_;
    int current_ = -1;
    bool changeFlg_ = false;
};

}  // namespace plenova::view3d::core
