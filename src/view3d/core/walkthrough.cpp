/*
 * Manages a page's list of walk viewpoints and moves the camera between them. Vp(0) holds the
 * remembered walk camera and the listed viewpoints start at 1, with VpNo as the current one and 0
 * for none of them. List edits copy the entries to a vector, change it and store it back, which
 * renumbers them. A move runs on a timer: each tick advances one leg between neighbouring
 * viewpoints, and on arrival VpNo changes and the next leg may begin. The list editor works on its
 * own copy and touches the page only when closed with OK.
 */
#include "view3d/core/walkthrough.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "draw/grid_helpers.h"
#include "view3d/core/angles.h"

namespace plenova::view3d::core {

namespace {

// Vp sized 0..VpCount, keeping what it holds.
void EnsureList(PageViewData& v) {
    // A negative count becomes 0, so Vp(0) exists afterwards in any case.
    v.VpCount = std::max(v.VpCount, 0);
    if (!v.Vp.isSized() || v.Vp.lbound() != 0)
        v.Vp.redim(0, v.VpCount);
    else if (v.Vp.ubound() != v.VpCount)
        v.Vp.redimPreserve(v.VpCount, 0);
}

std::vector<ViewPointRec> Entries(const PageViewData& v) {
    std::vector<ViewPointRec> out;
    // A missing element becomes a default record instead of being skipped, so that the vector
    // index stays equal to the viewpoint number.
    for (int32_t i = 0; i <= v.VpCount; ++i)
        out.push_back(v.Vp.contains(i) ? v.Vp(i) : ViewPointRec{});
    return out;
}

// The counterpart of Entries. The vector must hold at least entry 0, the walk camera, which is not
// counted in VpCount. VpNo is left to the caller.
void Store(PageViewData& v, const std::vector<ViewPointRec>& entries) {
    v.VpCount = static_cast<int32_t>(entries.size()) - 1;
    v.Vp.redim(0, v.VpCount);
    for (int32_t i = 0; i <= v.VpCount; ++i) v.Vp(i) = entries[i];
}

double Dist(const float a[3], const float b[3]) {
    const double x = double(b[0]) - a[0], y = double(b[1]) - a[1], z = double(b[2]) - a[2];
    return std::sqrt(x * x + y * y + z * z);
}

}  // namespace

// Cycles slow, medium, fast and back to slow; an unknown caption also gives slow.
std::string NextSpeedCaption(const std::string& caption) {
    if (caption == kSpeedSlow) return kSpeedMedium;
    if (caption == kSpeedMedium) return kSpeedFast;
    return kSpeedSlow;
}

// The factor multiplies the distance covered per timer tick, so fast needs about a tenth of the
// ticks of slow.
int SpeedFactor(const std::string& caption) {
    if (caption == kSpeedMedium) return 5;
    if (caption == kSpeedFast) return 10;
    return 1;
}

std::vector<std::string> ViewpointNames(const PageViewData& v) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= v.VpCount; ++i) out.push_back(v.Vp.contains(i) ? v.Vp(i).VpName : "");
    return out;
}

// An eye at exactly (0, 0, 0) counts as never set; then the target is replaced too, whatever it
// held.
void ApplyHomeIfUnset(ViewPointRec& vp) {
    if (vp.EyeX != 0 || vp.EyeY != 0 || vp.EyeZ != 0) return;
    vp.EyeX = kHomeEye[0];
    vp.EyeY = kHomeEye[1];
    vp.EyeZ = kHomeEye[2];
    vp.TgtX = kHomeTarget[0];
    vp.TgtY = kHomeTarget[1];
    vp.TgtZ = kHomeTarget[2];
}

void CameraFromViewpoint(CameraState& cam, const ViewPointRec& vp) {
    cam.GL_EyeX = vp.EyeX;
    cam.GL_EyeY = vp.EyeY;
    cam.GL_EyeZ = vp.EyeZ;
    cam.GL_TargetX = vp.TgtX;
    cam.GL_TargetY = vp.TgtY;
    cam.GL_TargetZ = vp.TgtZ;
}

void ViewpointFromCamera(ViewPointRec& vp, const CameraState& cam) {
    vp.EyeX = cam.GL_EyeX;
    vp.EyeY = cam.GL_EyeY;
    vp.EyeZ = cam.GL_EyeZ;
    vp.TgtX = cam.GL_TargetX;
    vp.TgtY = cam.GL_TargetY;
    vp.TgtZ = cam.GL_TargetZ;
}

WalkToolState ActBarSet(const PageViewData& v, bool viewChanged) {
    const int32_t n = v.VpCount, c = v.VpNo;
    WalkToolState s;
    s.Delete = n > 0;
    s.Up = c > 1 && n > 1;
    // Also true when none is current (c = 0) and at least two are listed: with n = 3 and c = 0,
    // Down is on and Up is off.
    s.Down = c < n && n > 1;
    s.Update = c > 0 && viewChanged;
    return s;
}

std::string ProposedViewpointName(const PageViewData& v) {
    return "視点(" + std::to_string(v.VpCount + 1) + ")";
}

bool AddViewpoint(PageViewData& v, bool after, const std::string& name, const CameraState& cam) {
    if (name.empty()) return false;
    EnsureList(v);
    std::vector<ViewPointRec> e = Entries(v);
    ViewPointRec added;
    added.VpName = name;
    ViewpointFromCamera(added, cam);
    const int32_t old = v.VpCount;
    int32_t at;
    // Picks the index of the new entry. A VpNo beyond the list appends; with none current the
    // entry goes first and `after` is ignored; with VpNo = 2 it becomes 3 after or 2 before. The
    // index is at least 1, so the walk camera at 0 is not displaced.
    if (old < v.VpNo)
        at = old + 1;
    else if (v.VpNo <= 0)
        at = 1;
    else
        at = after ? v.VpNo + 1 : v.VpNo;
    e.insert(e.begin() + at, added);
    Store(v, e);
    v.VpNo = at;
    return true;
}

std::string DeleteQuestion(const PageViewData& v) {
    const std::string name = v.Vp.contains(v.VpNo) ? v.Vp(v.VpNo).VpName : "";
    return "「" + name + "」を削除します。よろしいですか?";
}

bool DeleteCurrentViewpoint(PageViewData& v) {
    // Only a listed viewpoint is removed, never the remembered walk camera Vp(0).
    if (v.VpNo < 1 || v.VpNo > v.VpCount) return false;
    EnsureList(v);
    std::vector<ViewPointRec> e = Entries(v);
    e.erase(e.begin() + v.VpNo);
    Store(v, e);
    // The follower moves into the freed number and becomes current. Only when the last one was
    // removed does VpNo step back, down to 0 once the list is empty.
    if (v.VpCount < v.VpNo) v.VpNo = v.VpCount;
    return true;
}

bool ChooseViewpoint(PageViewData& v, int index, CameraState& cam) {
    // A current number beyond the list is reset first, and this choice is not carried out.
    if (v.VpNo > v.VpCount) {
        v.VpNo = 0;
        return false;
    }
    // index counts from 0, viewpoints from 1; an index outside the list selects none.
    v.VpNo = index + 1 > v.VpCount || index < 0 ? 0 : index + 1;
    if (v.VpNo == 0 || !v.Vp.contains(v.VpNo)) return false;
    // The home position is written into the listed record itself, not just into the camera.
    ApplyHomeIfUnset(v.Vp(v.VpNo));
    CameraFromViewpoint(cam, v.Vp(v.VpNo));
    return true;
}

bool RenameCurrentViewpoint(PageViewData& v, const std::string& text, const std::string& previous) {
    // An emptied text means keeping the previous name, which then counts as no change.
    const std::string t = text.empty() ? previous : text;
    if (t == previous) return false;
    if (v.VpNo < 1 || v.VpNo > v.VpCount || !v.Vp.contains(v.VpNo)) return false;
    v.Vp(v.VpNo).VpName = t;
    return true;
}

void SetWalkTrough(PageViewData& v, CameraState& cam, const std::function<void()>& fit) {
    EnsureList(v);
    const ViewPointRec& home = v.Vp(0);
    // Only a page without listed viewpoints and with an unset walk camera gets the standard view.
    // fit is expected to set cam, because its values are saved into Vp(0) right after.
    if (v.VpCount < 1 && home.EyeX == 0 && home.EyeY == 0 && home.EyeZ == 0) {
        v.Vp(0).VpName = kStandardViewpointName;
        if (fit) fit();
        ViewpointFromCamera(v.Vp(0), cam);
    }
    v.VpNo = 0;
    CameraFromViewpoint(cam, v.Vp(0));
}

std::string WalkthroughCaption(const std::string& pageName) {
    return std::string("ウォークスルー") + "【" + pageName + "】";
}

// Converts the orbit camera (angles, distance, pan) into an eye and a target point for the walk
// camera. Any walk mode other than 1 leaves the page as it is.
void GL_SaveWalkView(const CameraState& cam, PageViewData& v) {
    if (cam.GL_WalkMode != 1) return;
    EnsureList(v);
    // Elevation of the eye above the target in radians: RotX = -90 gives 0, an eye level with the
    // target; RotX = 0 gives 90 degrees, an eye straight above it.
    const double a = (cam.GL_RotX + 90) * 3.1415926 / 180;
    const float rot = static_cast<float>(-(cam.GL_RotZ + 90));
    float ex = static_cast<float>(cam.GL_Distance * std::cos(a)), ey = -cam.GL_PanX;
    GL_RotatePoint(ex, ey, 0, 0, rot);
    // The target starts as the eye without its horizontal distance and is turned by the same
    // angle, so eye and target stay GL_Distance apart.
    float tx = 0, ty = -cam.GL_PanX;
    GL_RotatePoint(tx, ty, 0, 0, rot);
    ViewPointRec& vp = v.Vp(0);
    vp.EyeX = ex;
    vp.EyeY = ey;
    vp.EyeZ = static_cast<float>(cam.GL_Distance * std::sin(a) - cam.GL_PanY);
    vp.TgtX = tx;
    vp.TgtY = ty;
    vp.TgtZ = -cam.GL_PanY;
}

int GL_AskViewUpdate(const CameraState& cam, PageViewData& v, bool& viewChanged) {
    if (!viewChanged) return 0;
    // The pending change is saved without asking. With VpNo = 0 it goes into the walk camera
    // Vp(0).
    if (v.Vp.contains(v.VpNo)) ViewpointFromCamera(v.Vp(v.VpNo), cam);
    viewChanged = false;
    return 6;
}

// Plans a straight move from the camera to a viewpoint; eye and target each run along their own
// line.
WalkLeg MakeLeg(const CameraState& from, const ViewPointRec& to) {
    WalkLeg leg;
    leg.startEye[0] = from.GL_EyeX;
    leg.startEye[1] = from.GL_EyeY;
    leg.startEye[2] = from.GL_EyeZ;
    leg.startTgt[0] = from.GL_TargetX;
    leg.startTgt[1] = from.GL_TargetY;
    leg.startTgt[2] = from.GL_TargetZ;
    leg.destEye[0] = to.EyeX;
    leg.destEye[1] = to.EyeY;
    leg.destEye[2] = to.EyeZ;
    leg.destTgt[0] = to.TgtX;
    leg.destTgt[1] = to.TgtY;
    leg.destTgt[2] = to.TgtZ;
    leg.d1 = Dist(leg.startEye, leg.destEye);
    leg.d2 = Dist(leg.startTgt, leg.destTgt);
    if (leg.d1 == 0 && leg.d2 == 0) return leg;
    // About one step per 100 units of eye travel: 1234 gives 12. If the eye hardly moves, the
    // target's travel decides: an eye path of 120 rounds to 1, so a target path of 900 gives 9
    // steps.
    leg.s = std::nearbyint(leg.d1 / 100);
    if (leg.s < 2) leg.s = std::nearbyint(leg.d2 / 100);
    // A short leg still has one step, so that it ends at its destination.
    if (leg.s < 1) leg.s = 1;
    return leg;
}

// Advances eye and target by the same fraction f / s of their paths, so they arrive together. With
// d1 = 1000, s = 10 and f = 5 the eye moves 500 per call and arrives on the second.
void WalkLeg::step(double f, CameraState& cam) {
    if (s <= 0) return;
    // The cap keeps a large factor from running past the destination.
    p1 = std::min(p1 + f * d1 / s, d1);
    p2 = std::min(p2 + f * d2 / s, d2);
    float eye[3], tgt[3];
    for (int k = 0; k < 3; ++k) {
        // A path of length 0 keeps its start point, which also avoids dividing by zero.
        eye[k] = d1 > 0 ? static_cast<float>(startEye[k] + p1 * (destEye[k] - startEye[k]) / d1)
                        : startEye[k];
        tgt[k] = d2 > 0 ? static_cast<float>(startTgt[k] + p2 * (destTgt[k] - startTgt[k]) / d2)
                        : startTgt[k];
    }
    cam.GL_EyeX = eye[0];
    cam.GL_EyeY = eye[1];
    cam.GL_EyeZ = eye[2];
    cam.GL_TargetX = tgt[0];
    cam.GL_TargetY = tgt[1];
    cam.GL_TargetZ = tgt[2];
}

WalkMover::WalkMover(platform::Clock& clock, WalkMoverPorts& ports)
    : clock_(clock), ports_(ports), timer_(clock.createTimer([this] { tick(); })) {}

WalkMover::~WalkMover() = default;

// A tool name beginning with "Fward" moves forward, any other backward; the ending "_All" goes on
// to the end of the list. Refused while a move runs or when there is no viewpoint in that
// direction. v and cam are kept as pointers and must outlive the move.
bool WalkMover::start(const std::string& tool, PageViewData& v, CameraState& cam) {
    if (running_) return false;
    const bool forward = tool.rfind("Fward", 0) == 0;
    if (v.VpCount <= 1) return false;
    if (forward ? !(v.VpNo < v.VpCount) : !(v.VpNo > 1)) return false;
    forward_ = forward;
    all_ = tool.size() > 4 && tool.compare(tool.size() - 4, 4, "_All") == 0;
    v_ = &v;
    cam_ = &cam;
    running_ = true;
    ports_.setMoveOn(true);
    // Read before it is cleared: a stop flag still set makes the first leg begin at the camera's
    // present position, not at the current viewpoint.
    const bool fromCamera = stopFlag_;
    stopFlag_ = false;
    beginLeg(fromCamera);
    timer_->start(std::chrono::milliseconds(1));
    return true;
}

bool WalkMover::beginLeg(bool fromCamera) {
    const int32_t e = forward_ ? v_->VpNo + 1 : v_->VpNo - 1;
    ViewPointRec start;
    if (fromCamera || !v_->Vp.contains(v_->VpNo))
        ViewpointFromCamera(start, *cam_);
    else
        start = v_->Vp(v_->VpNo);
    CameraState from = *cam_;
    CameraFromViewpoint(from, start);
    // If the next number has no record, the leg leads from the start to itself.
    leg_ = MakeLeg(from, v_->Vp.contains(e) ? v_->Vp(e) : start);
    return true;
}

void WalkMover::tick() {
    if (!running_) return;
    if (!leg_.done()) {
        // Checked before stepping, so a stop leaves the camera where the last tick put it and VpNo
        // at the viewpoint the leg began from.
        if (stopFlag_) {
            stopFlag_ = false;
            finish(true);
            return;
        }
        // Asked on every tick, so a speed change takes effect in the middle of a leg.
        const int f = ports_.speedFactor();
        leg_.step(f, *cam_);
        ports_.render();
        // The step that completes the leg falls through, and arrival is handled in the same tick.
        if (!leg_.done()) return;
    }
    // The leg is over: the next viewpoint is current.
    if (forward_ && v_->VpNo < v_->VpCount) ++v_->VpNo;
    if (!forward_ && v_->VpNo > 1) --v_->VpNo;
    ports_.viewpointReached();
    const bool end = !all_ || (forward_ ? v_->VpNo >= v_->VpCount : v_->VpNo <= 1);
    if (end) {
        finish(false);
        return;
    }
    stopFlag_ = false;
    // Later legs start from the stored viewpoint just reached, not from the camera.
    beginLeg(false);
}

// The timer and running_ are cleared before the ports are told, so start is no longer refused when
// finished is called.
void WalkMover::finish(bool stopped) {
    timer_->stop();
    running_ = false;
    ports_.setMoveOn(false);
    ports_.finished(stopped);
}

ViewpointListEditor::ViewpointListEditor(const PageViewData& v) : work_(Entries(v)) {
    // The tag remembers the original number, by which close finds the camera data after rows were
    // moved.
    for (int32_t i = 1; i <= v.VpCount; ++i) rows_.push_back({i, work_[i].VpName});
}

void ViewpointListEditor::add() {
    // Tag 0 marks a row with no original viewpoint.
    Row r{0, "視点(" + std::to_string(rows_.size() + 1) + ")"};
    if (current_ >= 0 && current_ < int(rows_.size())) {
        rows_.insert(rows_.begin() + current_ + 1, r);
        ++current_;
    } else {
        rows_.insert(rows_.begin(), r);
        current_ = 0;
    }
    changeFlg_ = true;
}

void ViewpointListEditor::up() {
    // Set before the range check, so even a press that moves nothing counts as an edit in close.
    changeFlg_ = true;
    if (current_ <= 0 || current_ >= int(rows_.size())) return;
    std::swap(rows_[current_], rows_[current_ - 1]);
    --current_;
}

void ViewpointListEditor::down() {
    changeFlg_ = true;
    if (current_ < 0 || current_ + 1 >= int(rows_.size())) return;
    std::swap(rows_[current_], rows_[current_ + 1]);
    ++current_;
}

void ViewpointListEditor::remove() {
    changeFlg_ = true;
    if (rows_.empty() || current_ < 0 || current_ >= int(rows_.size())) return;
    rows_.erase(rows_.begin() + current_);
    // The row that moved up becomes current; after the last row it is the new last one, or -1 when
    // no row is left.
    if (current_ >= int(rows_.size())) current_ = int(rows_.size()) - 1;
}

void ViewpointListEditor::setName(int row, const std::string& name) {
    if (row < 0 || row >= int(rows_.size())) return;
    rows_[row].name = name;
    changeFlg_ = true;
}

platform::GridModel ViewpointListEditor::grid(const CellSelection& sel) const {
    platform::GridModel g(int(rows_.size()) + 1, 2, 1, 1);
    for (int i = 0; i < int(rows_.size()); ++i) {
        // Grid row 0 is the heading, so list row i stands in grid row i + 1.
        g.setTextMatrix(i + 1, 0, std::to_string(i + 1));
        g.setTextMatrix(i + 1, 1, rows_[i].name);
    }
    // The number column is fixed: the grid's cursor never stands in it.
    const int last = int(rows_.size()) - 1;
    g.select(sel.row + 1, std::max(sel.col, 1), std::clamp(sel.rowSel, 0, last) + 1,
             std::max(sel.colSel, 1));
    return g;
}

void ViewpointListEditor::takeNames(const platform::GridModel& g) {
    // Relies on the grid having the same row order as rows_; the number column is not read back.
    for (int i = 0; i < int(rows_.size()); ++i) rows_[i].name = g.textMatrix(i + 1, 1);
}

void ViewpointListEditor::copyCells(const CellSelection& sel,
                                    platform::Clipboard& clipboard) const {
    if (sel.row < 0 || sel.row >= int(rows_.size())) return;
    platform::GridModel g = grid(sel);
    draw::Flex_CopySel(g, clipboard);
}

void ViewpointListEditor::cutCells(const CellSelection& sel, platform::Clipboard& clipboard) {
    changeFlg_ = true;
    if (sel.row < 0 || sel.row >= int(rows_.size())) return;
    platform::GridModel g = grid(sel);
    // The cut works on a temporary grid; only reading the names back changes the list.
    draw::Flex_CutSel(g, clipboard);
    takeNames(g);
}

void ViewpointListEditor::pasteCells(const CellSelection& sel, platform::Clipboard& clipboard) {
    changeFlg_ = true;
    if (sel.row < 0 || sel.row >= int(rows_.size())) return;
    platform::GridModel g = grid(sel);
    draw::Flex_PasteText(g, clipboard);
    takeNames(g);
}

bool ViewpointListEditor::close(bool ok, PageViewData& v) const {
    if (!ok || !changeFlg_) return false;
    std::vector<ViewPointRec> e;
    e.push_back(work_.empty() ? ViewPointRec{} : work_[0]);
    for (const Row& r : rows_) {
        // Each row takes its camera from the original record and its name from the edit; a new row
        // gets the walk camera of entry 0. Tags 3, 0, 1 make old 3 the first, a new viewpoint the
        // second and old 1 the third, while old 2 is gone.
        ViewPointRec vp = r.tag > 0 && r.tag < int(work_.size()) ? work_[r.tag] : e[0];
        vp.VpName = r.name;
        e.push_back(vp);
    }
    Store(v, e);
    return true;
}

}  // namespace plenova::view3d::core
