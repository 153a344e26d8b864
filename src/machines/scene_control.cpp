/*
 * Keeps two sets of poses for a page's machines: live ones in the document, changed by the hold
 * buttons and by moves, and registered ones in backup_, which registered scenes are shown from and
 * which closing writes back. Selecting a registered scene queues a job; advance() starts its
 * machines one after another and tick() carries the moving one forward a step at a time. Scene
 * entries, live poses and registered poses share one scene number, so resizing or reordering must
 * change them together. syncMachines() has to run before backup_ is indexed by the page's machine
 * count.
 */
#include "machines/scene_control.h"

#include <algorithm>
#include <utility>

namespace plenova::machines {

using document::MacSceneData;
using document::MacSceneList;
using document::SceneData;

namespace {

// The pose fields a scene move interpolates; the two turning angles take the shorter way.
constexpr std::array<std::size_t, 10> kPoseFields = {
    MacSceneData::OffMoveX,      MacSceneData::OffMoveY,      MacSceneData::OffClimbHeight,
    MacSceneData::OffBodyAngle,  MacSceneData::OffSpareAngle, MacSceneData::OffUpperAngle,
    MacSceneData::OffBoomAngle,  MacSceneData::OffJibAngle,   MacSceneData::OffBoomExtend,
    MacSceneData::OffWireLength,
};

// Only these two angles may cross the 0/360 seam during a move; the other pose fields run straight
// from the old value to the new one.
bool IsTurn(std::size_t off) {
    return off == MacSceneData::OffBodyAngle || off == MacSceneData::OffUpperAngle;
}

// Clears just the interpolated fields, so whatever else the record holds, such as its registration
// flag, survives a reset.
void ZeroPose(MacSceneData& s) {
    for (std::size_t off : kPoseFields) s.setSingle(off, 0);
}

// Sizes a state or scene list 0..count keeping its entries, whatever its stored lower bound.
template <class T>
void SizeFromZero(platform::BoundedArray<T>& a, int32_t count) {
    // The quick path needs a lower bound of 0, because resizing in place is used here to change
    // just the upper end.
    if (a.isSized() && a.lbound() == 0) {
        a.redimPreserve(count);
        return;
    }
    auto fresh = platform::BoundedArray<T>::withBounds(0, count);
    // Copies the overlap at unchanged indices: a list stored as 1..5 and sized to 3 keeps entries
    // 1 to 3, and its new entry 0 is a default one.
    if (a.isSized())
        for (int32_t i = std::max(a.lbound(), 0); i <= std::min(a.ubound(), count); ++i)
            fresh(i) = a(i);
    a = std::move(fresh);
}

// Sizes the machine list 1..count keeping its entries, whatever its stored lower bound.
void SizeFromOne(platform::BoundedArray<MacSceneList>& a, int32_t count) {
    if (a.isSized() && a.lbound() == 1) {
        a.redimPreserve(count);
        return;
    }
    auto fresh = platform::BoundedArray<MacSceneList>::withBounds(1, count);
    // Machine numbers must not shift, so an old entry is copied to the same index, and numbers the
    // old list lacked stay default.
    for (int32_t i = 1; i <= count; ++i)
        if (a.contains(i)) fresh(i) = a(i);
    a = std::move(fresh);
}

}  // namespace

// Gives 350, 250, 150 and 50 steps for positions 0 to 3. Positions outside that range are clamped,
// so the count stays positive and can be divided by in stepAnim().
int16_t StepsForSpeed(int position) {
    position = std::clamp(position, 0, 3);
    return static_cast<int16_t>((3 - position) * 100 + 50);
}

SceneControl::SceneControl(document::Document& doc, int16_t pageNo, MachineControlState& state)
    : doc_(doc), pageNo_(pageNo), state_(state) {
    state_.MacControlOpenSw = -1;
    state_.MacControlNo = 0;
    steps_ = StepsForSpeed(kStartSpeed);
    if (!doc_.DocPageMacCtl.isSized() || doc_.DocPageMacCtl.ubound() < pageNo_)
        doc_.DocPageMacCtl.redimPreserve(pageNo_);
    // ctl() indexes the page's entry directly, so it may be called only after the resize above.
    document::MacControlData& c = ctl();
    // The page's scene data made consistent with its machines. A stored count beyond the
    // stored scenes counts only those.
    if (c.Scene.isSized() && c.SceneNum > c.Scene.ubound())
        c.SceneNum = static_cast<int16_t>(std::max(c.Scene.ubound(), 0));
    if (!c.Scene.isSized()) c.SceneNum = 0;
    // At least one scene must exist, since the constructor ends by selecting scene 1 and
    // deleteSelected() refuses to remove the last one.
    if (c.SceneNum < 1) c.SceneNum = 1;
    SizeFromZero(c.Scene, c.SceneNum);
    const int32_t n = machineCount();
    c.MacNum = static_cast<int16_t>(n);
    SizeFromOne(c.Mac, n);
    // Slot i - 1 belongs to machine i; the copies are taken below, after unregistered poses have
    // been emptied.
    backup_.assign(static_cast<std::size_t>(n), {});
    for (int32_t i = 1; i <= n; ++i) {
        MacSceneList& m = c.Mac(i);
        SizeFromZero(m.State, c.SceneNum);
        // A pose counts as registered only if both its scene and the machine's own entry are
        // flagged; otherwise it is emptied before being copied. Entry 0, the pose outside any
        // scene, is left alone.
        for (int32_t j = 1; j <= c.SceneNum; ++j)
            if (c.Scene(j).TourokuFlg == 0 || m.State(j).MacTourokuFlg() == 0) m.State(j) = {};
        m.SceneCount = c.SceneNum;
        backup_[static_cast<std::size_t>(i - 1)] = m;
    }
    // Applies to a page whose single scene is unregistered and unnamed. The flag goes into the
    // live pose and its registered copy alike, so that the two agree when scene 1 is selected.
    if (c.SceneNum == 1 && c.Scene(1).TourokuFlg == 0 && c.Scene(1).SceneName.empty()) {
        c.Scene(1).SceneName = document::StartSceneName;
        c.Scene(1).TourokuFlg = -1;
        for (int32_t i = 1; i <= n; ++i) {
            c.Mac(i).State(1).setMacTourokuFlg(-1);
            backup_[static_cast<std::size_t>(i - 1)].State(1) = c.Mac(i).State(1);
        }
        changed();
    }
    // The first scene is shown without animation.
    select(1);
    // While opening_ is set a move takes a single step, so this loop ends with the machines at
    // their scene 1 poses. The flag must be dropped afterwards or later moves would jump as well.
    finish();
    opening_ = false;
}

// Limits the stored count to the entries that exist, so callers can index the machine list from 1
// to the result.
int32_t SceneControl::machineCount() const {
    const document::PageData& p = doc_.page(pageNo_);
    return p.Mc.isSized() ? std::clamp<int32_t>(p.McCount, 0, p.Mc.ubound()) : 0;
}

std::string SceneControl::mark(int16_t n) const {
    const int16_t f = scene(n).TourokuFlg;
    return f == -1 ? "○" : f != 0 ? "△" : "";
}

void SceneControl::chooseMachine(int32_t index) {
    if (index < 1 || index > machineCount()) return;
    state_.MacControlNo = index;
    if (live(index).SceneNo <= 0) live(index).SceneNo = 1;
    draw();
}

// Changes the live pose only. The registered copy is untouched until registerScene(), so selecting
// a registered scene again or closing the window discards these steps.
StepResult SceneControl::step(int button, int modifiers) {
    syncMachines();
    const int32_t i = state_.MacControlNo;
    if (i < 1 || i > machineCount()) return StepResult::NoButton;
    MacSceneList& m = live(i);
    if (!m.State.contains(m.SceneNo)) return StepResult::NoButton;
    const StepResult r =
        Mac_Step(page().Mc(i), doc_.Catalogue, button, modifiers, m.State(m.SceneNo));
    if (r == StepResult::Moved) draw();
    return r;
}

bool SceneControl::renameMachine(const std::string& name) {
    const int32_t i = state_.MacControlNo;
    if (i < 1 || i > machineCount() || name.empty() || name == page().Mc(i).Name) return false;
    page().Mc(i).Name = name;
    changed();
    draw();
    return true;
}

void SceneControl::renameScene(int16_t n, const std::string& name) {
    if (n < 1 || n > sceneCount() || ctl().Scene(n).SceneName == name) return;
    ctl().Scene(n).SceneName = name;
    changed();
}

// Returns early when both pose lists already cover the page. If a page grows from 3 to 5 machines,
// entries 1 to 3 are kept and 4 and 5 start empty in both lists. The registered list is not
// shortened when machines disappear, so their poses are still there if an undo brings them back.
void SceneControl::syncMachines() {
    // Machines added to the page under the window (an undo or redo) get empty poses.
    const int32_t n = machineCount();
    if (static_cast<std::size_t>(n) <= backup_.size() && ctl().Mac.isSized() &&
        ctl().Mac.ubound() >= n)
        return;
    document::MacControlData& c = ctl();
    c.MacNum = static_cast<int16_t>(n);
    SizeFromOne(c.Mac, n);
    backup_.resize(std::max<std::size_t>(backup_.size(), static_cast<std::size_t>(n)));
    for (int32_t i = 1; i <= n; ++i) {
        SizeFromZero(c.Mac(i).State, c.SceneNum);
        SizeFromZero(backup_[static_cast<std::size_t>(i - 1)].State, c.SceneNum);
        c.Mac(i).SceneCount = c.SceneNum;
    }
}

// Indexes backup_ for each machine on the page, so callers run syncMachines() first. Live and
// registered poses are sized alike, because scene edits copy between them by scene number.
void SceneControl::sizeScenes(int16_t count) {
    document::MacControlData& c = ctl();
    c.SceneNum = count;
    SizeFromZero(c.Scene, count);
    for (int32_t i = 1; i <= machineCount(); ++i) {
        SizeFromZero(c.Mac(i).State, count);
        SizeFromZero(backup_[static_cast<std::size_t>(i - 1)].State, count);
        c.Mac(i).SceneCount = count;
    }
}

// ---------------------------------------------------------------------------------------------
// Scene moves

void SceneControl::select(int16_t n) {
    syncMachines();
    if (n < 1 || n > sceneCount()) return;
    selected_ = n;
    state_.MacMovingSw = -1;
    startSceneSet(n);
    // An unregistered scene queues nothing, so with no other job waiting the moving flag must be
    // cleared here. Otherwise the first machine that needs to move is started right away.
    if (jobs_.empty())
        endJobs();
    else
        advance();
}

void SceneControl::startSceneSet(int16_t n) {
    document::MacControlData& c = ctl();
    if (c.Scene(n).TourokuFlg == 0) {
        // Not registered: every machine keeps its pose, now as scene n.
        for (int32_t i = 1; i <= machineCount(); ++i) {
            MacSceneList& m = c.Mac(i);
            // The contains() test covers a machine whose current scene number has no entry; it
            // then takes whatever pose scene n already holds.
            if (m.State.contains(m.SceneNo)) m.State(n) = m.State(m.SceneNo);
            m.SceneNo = n;
        }
        return;
    }
    Job job;
    job.Scene = n;
    job.Prepare = true;
    // startMachine() makes each moving machine the controlled one, so the user's choice is
    // remembered here and put back by endJobs() or cancel().
    job.Restore = state_.MacControlNo;
    for (int32_t i = 1; i <= machineCount(); ++i) job.Machines.push_back(i);
    jobs_.push_back(std::move(job));
}

void SceneControl::resetAll() {
    syncMachines();
    if (busy() || selected_ < 1) return;
    state_.MacMovingSw = -1;
    Job job;
    job.Scene = selected_;
    job.Reset = true;
    job.Restore = state_.MacControlNo;
    for (int32_t i = 1; i <= machineCount(); ++i) job.Machines.push_back(i);
    jobs_.push_back(std::move(job));
    advance();
}

// Uses scene 0, the slot below the numbered scenes, so the reset leaves the machine's pose in its
// former scene as it was.
void SceneControl::resetControlled() {
    if (busy() || state_.MacControlNo < 1) return;
    state_.MacMovingSw = -1;
    Job job;
    job.Scene = 0;
    job.Reset = true;
    job.Restore = state_.MacControlNo;
    job.Machines.push_back(state_.MacControlNo);
    jobs_.push_back(std::move(job));
    advance();
}

void SceneControl::startMachine(Job& job) {
    const int32_t i = job.Machines[job.Next++];
    state_.MacControlNo = i;
    const std::size_t b = static_cast<std::size_t>(i - 1);
    MacSceneList& m = live(i);
    const int16_t n = job.Scene;
    if (job.Prepare) {
        // A registered pose wins over the live one. A machine without one, in a scene registered
        // before it was added, takes its current pose along and so stands still, keeping its
        // unregistered flag.
        if (ctl().Scene(n).TourokuFlg == -1 || backup_[b].State(n).MacTourokuFlg() == -1) {
            m.State(n) = backup_[b].State(n);
        } else if (m.SceneNo > 0 && m.State.contains(m.SceneNo)) {
            m.State(n) = m.State(m.SceneNo);
            m.State(n).setMacTourokuFlg(backup_[b].State(n).MacTourokuFlg());
        }
    }
    machineIdo(i, n, job.Reset);
}

void SceneControl::machineIdo(int32_t i, int16_t n, bool reset) {
    MacSceneList& m = live(i);
    const int16_t c = m.SceneNo;
    m.SceneNo = n;
    // The start pose must be copied before the reset below: when a machine is reset within its
    // current scene, both refer to the same entry, and zeroing it would leave no difference to
    // animate.
    const MacSceneData from = m.State.contains(c) ? m.State(c) : MacSceneData{};
    MacSceneData& to = m.State(n);
    if (reset) ZeroPose(to);
    Anim a;
    bool moves = false;
    for (std::size_t k = 0; k < kPoseFields.size(); ++k) {
        float d = to.single(kPoseFields[k]) - from.single(kPoseFields[k]);
        // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes +20,
        // and from 10 to 350 it becomes -20.
        if (IsTurn(kPoseFields[k])) {
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
        }
        a.Delta[k] = d;
        moves = moves || d != 0;
    }
    // With anim_ left inactive, the loop in advance() goes straight on to the next machine.
    if (!moves) {
        draw();
        return;
    }
    a.Active = true;
    a.Machine = i;
    a.Scene = n;
    a.Target = to;
    a.Count = opening_ ? 1 : steps_;
    // The scene's entry doubles as the moving pose, so it goes back to the start and its final
    // value waits in anim_.Target.
    to = from;
    anim_ = a;
}

void SceneControl::stepAnim() {
    MacSceneData& s = live(anim_.Machine).State(anim_.Scene);
    ++anim_.Done;
    // The last step assigns the target instead of adding, which removes accumulated rounding and
    // brings a turn that ran from 350 to 370 back to 10.
    if (anim_.Done >= anim_.Count) {
        s = anim_.Target;
        anim_.Active = false;
    } else {
        for (std::size_t k = 0; k < kPoseFields.size(); ++k)
            s.setSingle(kPoseFields[k], s.single(kPoseFields[k]) +
                                            anim_.Delta[k] / static_cast<float>(anim_.Count));
    }
    draw();
}

bool SceneControl::tick() {
    if (anim_.Active) {
        stepAnim();
        // The next machine is started in the same tick, so there is no idle tick between two
        // machines.
        if (!anim_.Active) advance();
    } else if (playing_) {
        // The next scene of a playback, one scene per tick at least.
        if (playNext_ <= sceneCount()) {
            // Selecting sets up the scene's moves, and later ticks carry them out. playing_ stays
            // set meanwhile, which keeps busy() true between scenes.
            select(playNext_++);
        } else {
            playing_ = false;
            state_.MacMovingSw = 0;
            draw();
        }
    } else {
        advance();
    }
    return busy();
}

// On return either a machine is moving or the queue is empty. endJobs() empties jobs_, so the job
// reference must not be used after that call.
void SceneControl::advance() {
    // Machines that need no animation are done at once; the first that does starts moving.
    while (!anim_.Active && !jobs_.empty()) {
        Job& job = jobs_.front();
        if (job.Next < job.Machines.size())
            startMachine(job);
        else
            endJobs();
    }
}

void SceneControl::endJobs() {
    if (!jobs_.empty()) state_.MacControlNo = jobs_.front().Restore;
    jobs_.clear();
    // During playback the moving flag stays set from scene to scene; tick() clears it after the
    // last one.
    if (!playing_) state_.MacMovingSw = 0;
    draw();
}

void SceneControl::finish() {
    while (tick()) {
    }
}

void SceneControl::beginPlayback() {
    if (busy() || selected_ < 1) return;
    playing_ = true;
    // Playback starts by selecting the current scene again, so registered poses are restored
    // before it goes on to the following scenes.
    playNext_ = selected_;
    state_.MacMovingSw = -1;
}

// Machines still waiting in the queue are not started, so they keep their former scene number and
// pose.
void SceneControl::cancel() {
    if (anim_.Active) {
        live(anim_.Machine).State(anim_.Scene) = anim_.Target;
        anim_.Active = false;
    }
    if (!jobs_.empty()) {
        state_.MacControlNo = jobs_.front().Restore;
        jobs_.clear();
    }
    playing_ = false;
    state_.MacMovingSw = 0;
    draw();
}

// ---------------------------------------------------------------------------------------------
// Editing the scene list

void SceneControl::registerScene(int16_t setNo) {
    syncMachines();
    if (busy()) return;
    const int16_t s = selected_;
    int16_t n;
    if (setNo == 0) {
        if (!canAppend()) return;
        n = static_cast<int16_t>(sceneCount() + 1);
        sizeScenes(n);
        // The machines are put into the new scene at once; their poses are copied from the old one
        // below.
        for (int32_t i = 1; i <= machineCount(); ++i) live(i).SceneNo = n;
    } else {
        // A negative number means the selected scene, and one that is too large falls on the last:
        // 9 with 5 scenes registers scene 5.
        n = setNo < 0 ? s : std::min(setNo, sceneCount());
    }
    if (n < 1) return;
    ctl().Scene(n).TourokuFlg = -1;
    for (int32_t i = 1; i <= machineCount(); ++i) {
        MacSceneList& m = live(i);
        if (n != s && s >= 1) m.State(n) = m.State(s);
        m.State(n).setMacTourokuFlg(-1);
        // From here on this pose is the one that selecting the scene restores and closing writes
        // back.
        backup_[static_cast<std::size_t>(i - 1)].State(n) = m.State(n);
    }
    changed();
    select(n);
}

void SceneControl::deleteSelected() {
    syncMachines();
    const int16_t num = sceneCount();
    if (busy() || num <= 1) return;
    int16_t c = selected_;
    document::MacControlData& ctlData = ctl();
    if (c < num) {
        // Later scenes move down by one: deleting 2 of 4 puts 3 into 2 and 4 into 3, and scene 2
        // stays selected. Deleting the last scene selects the one before it.
        for (int16_t j = c; j < num; ++j) {
            ctlData.Scene(j) = ctlData.Scene(j + 1);
            for (int32_t i = 1; i <= machineCount(); ++i) {
                live(i).State(j) = live(i).State(j + 1);
                MacSceneList& b = backup_[static_cast<std::size_t>(i - 1)];
                b.State(j) = b.State(j + 1);
            }
        }
    } else {
        c = static_cast<int16_t>(c - 1);
    }
    sizeScenes(static_cast<int16_t>(num - 1));
    // Done before select(), since a machine's old scene number may now lie beyond the shortened
    // list and its move would start from an empty pose.
    for (int32_t i = 1; i <= machineCount(); ++i) live(i).SceneNo = c;
    changed();
    select(c);
}

void SceneControl::moveSelected(bool up) {
    syncMachines();
    if (busy() || (up && !canMoveUp()) || (!up && !canMoveDown())) return;
    const int16_t v = selected_;
    const int16_t r = static_cast<int16_t>(up ? v - 1 : v + 1);
    // The scene entry, the live poses and the registered poses trade places together; leaving one
    // out would show a scene with another scene's poses.
    std::swap(ctl().Scene(v), ctl().Scene(r));
    for (int32_t i = 1; i <= machineCount(); ++i) {
        std::swap(live(i).State(v), live(i).State(r));
        MacSceneList& b = backup_[static_cast<std::size_t>(i - 1)];
        std::swap(b.State(v), b.State(r));
    }
    changed();
    select(r);
}

void SceneControl::clearSelected() {
    syncMachines();
    if (busy() || selected_ < 1) return;
    const int16_t n = selected_;
    ctl().Scene(n).TourokuFlg = 0;
    // Only this scene's entry follows the live list: the registered poses of the other scenes
    // stay as registered, whatever working poses the hold buttons left in them.
    for (int32_t i = 1; i <= machineCount(); ++i) {
        live(i).State(n).setMacTourokuFlg(0);
        backup_[static_cast<std::size_t>(i - 1)].State(n) = live(i).State(n);
    }
    changed();
    select(n);
}

// ---------------------------------------------------------------------------------------------
// Closing

void SceneControl::close() {
    // A move under way ends at its target.
    if (anim_.Active) live(anim_.Machine).State(anim_.Scene) = anim_.Target;
    anim_.Active = false;
    jobs_.clear();
    playing_ = false;
    state_.MacControlNo = 0;
    state_.MacMovingSw = 0;
    // The shared state is released before the page is checked, so the window counts as closed even
    // when nothing can be written.
    state_.MacControlOpenSw = 0;
    // A document read or made anew under the window: nothing of it is written.
    if (!doc_.hasPage(pageNo_) || !doc_.DocPageMacCtl.contains(pageNo_)) return;
    document::MacControlData& c = ctl();
    const int16_t num = c.SceneNum;
    SizeFromZero(c.Scene, num);
    const int32_t n = machineCount();
    c.MacNum = static_cast<int16_t>(n);
    SizeFromOne(c.Mac, n);
    for (int32_t i = 1; i <= n; ++i) {
        MacSceneList& m = c.Mac(i);
        m.SceneCount = num;
        SizeFromZero(m.State, num);
        // Machines added since the last syncMachines() may have no registered copy; their poses
        // are written as unregistered.
        const bool known = static_cast<std::size_t>(i) <= backup_.size();
        for (int32_t j = 1; j <= num; ++j) {
            const int16_t f = c.Scene(j).TourokuFlg;
            const MacSceneData* b =
                known && backup_[static_cast<std::size_t>(i - 1)].State.contains(j)
                    ? &backup_[static_cast<std::size_t>(i - 1)].State(j)
                    : nullptr;
            // In a fully registered scene (-1) the registered copy replaces the live pose. With
            // another non-zero flag this holds just for machines registered in it themselves; the
            // rest keep their live pose with the flag cleared.
            if (b != nullptr && (f == -1 || (f != 0 && b->MacTourokuFlg() != 0))) {
                m.State(j) = *b;
                m.State(j).setMacTourokuFlg(-1);
            } else {
                m.State(j).setMacTourokuFlg(0);
            }
        }
        page().Mc(i).MacCtlNo = static_cast<int16_t>(i);
    }
    draw();
}

}  // namespace plenova::machines
