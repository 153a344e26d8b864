#pragma once
// The machine control window's model: the controlled machine and its hold-to-move steps, the
// page's scene list (register, rename, delete, reorder, clear), scene moves animated one step
// per tick, playback of consecutive scenes, and the write-back of the scene poses when the
// window closes. The window drives `tick()` from a timer and renders after each step; tests
// drive it by hand.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "machines/machine_steps.h"

namespace plenova::machines {

// State the window shares with the shell and the 3D view.
struct MachineControlState {
    int16_t MacControlOpenSw = 0;  // -1 while the window is open
    int32_t MacControlNo = 0;      // the machine drawn live; 0 none (poses are not drawn)
    int16_t MacMovingSw = 0;       // -1 while machines move to a scene
};

inline constexpr int16_t kMaxScenes = 32767;
inline constexpr int kStartSpeed = 2;  // slider position when the window opens

// Interpolation steps of a scene move for a speed position 0 (slow) … 3 (fast).
int16_t StepsForSpeed(int position);

// The 3D view the scene control draws into after every step that changes what it shows.
class SceneView {
  public:
    virtual ~SceneView() = default;
    virtual void render() = 0;
};

class SceneControl {
  public:
    // Opens on page `pageNo` of `doc`: makes the page's scene data consistent, creates the
    // first scene "スタート位置" on a page without scenes and shows scene 1 without animation.
    SceneControl(document::Document& doc, int16_t pageNo, MachineControlState& state);

    // The view drawn after every step that changes what it shows (none: nothing is drawn).
    void registerView(SceneView* view) { view_ = view; }

    // --- the controlled machine
    // Makes machine `index` of the page the controlled one (a machine outside any scene is put
    // into scene 1).
    void chooseMachine(int32_t index);
    int32_t controlled() const { return state_.MacControlNo; }
    // One step of a hold button on the controlled machine's pose in its current scene.
    StepResult step(int button, int modifiers);
    // Renames the controlled machine; false (nothing changed) for an empty or unchanged name.
    bool renameMachine(const std::string& name);

    // --- the scene list
    int16_t sceneCount() const { return ctl().SceneNum; }
    const document::SceneData& scene(int16_t n) const { return ctl().Scene(n); }
    // The grid mark of scene n: "○" registered, "△" registered before machines were added.
    std::string mark(int16_t n) const;
    int16_t selected() const { return selected_; }
    void renameScene(int16_t n, const std::string& name);
    bool canMoveUp() const { return selected_ > 1; }
    bool canMoveDown() const { return selected_ < sceneCount(); }
    bool canAppend() const { return sceneCount() < kMaxScenes; }

    // Selects scene n (a grid row change) and starts moving every machine to it.
    void select(int16_t n);
    // Registers the current poses: `setNo` 0 as a new scene, < 0 over the selected one, > 0
    // into that scene. Selects the target.
    void registerScene(int16_t setNo);
    void deleteSelected();
    void moveSelected(bool up);
    // Unregisters the selected scene; poses are kept.
    void clearSelected();
    // Every machine to its neutral pose in the selected scene (live poses only).
    void resetAll();
    // The controlled machine to its neutral pose outside any scene.
    void resetControlled();

    // --- speed and moves
    void setSpeed(int position) { steps_ = StepsForSpeed(position); }
    int16_t steps() const { return steps_; }
    // True while a move or a playback is under way (the window's controls are disabled).
    bool busy() const { return !jobs_.empty() || anim_.Active || playing_; }
    // One step of the move under way (a playback also takes one tick to start each scene);
    // false once nothing is left to do.
    bool tick();
    // Runs every step at once.
    void finish();

    // --- playback: after select(first) has finished, plays scenes first..last one by one.
    void beginPlayback();
    bool playing() const { return playing_; }
    // The playback bar's cancel: the moving machine ends at its target, the rest stay.
    void cancel();

    // Writes the poses back into the page's scene data and releases the machine.
    void close();

  private:
    SceneView* view_ = nullptr;
    // One machine moving to a scene.
    struct Anim {
        bool Active = false;
        int32_t Machine = 0;
        int16_t Scene = 0;
        document::MacSceneData Target;
        std::array<float, 10> Delta{};
        int Count = 0;
        int Done = 0;
    };
    // A scene move of several machines, one after the other.
    struct Job {
        int16_t Scene = 0;
        bool Reset = false;    // to the neutral pose
        bool Prepare = false;  // Scene_Set's choice of registered or current pose first
        std::vector<int32_t> Machines;
        std::size_t Next = 0;
        int32_t Restore = 0;  // controlled machine afterwards
    };

    document::MacControlData& ctl() { return doc_.DocPageMacCtl(pageNo_); }
    const document::MacControlData& ctl() const { return doc_.DocPageMacCtl(pageNo_); }
    document::PageData& page() { return doc_.page(pageNo_); }
    int32_t machineCount() const;
    document::MacSceneList& live(int32_t i) { return ctl().Mac(i); }
    void sizeScenes(int16_t count);
    void syncMachines();
    void startSceneSet(int16_t n);
    void startMachine(Job& job);
    void machineIdo(int32_t i, int16_t n, bool reset);
    void stepAnim();
    void advance();
    void endJobs();
    void changed() { doc_.markChanged(); }
    void draw() {
        if (view_) view_->render();
    }

    document::Document& doc_;
    int16_t pageNo_;
    MachineControlState& state_;
    std::vector<document::MacSceneList> backup_;  // [i - 1]: machine i's registered poses
    int16_t selected_ = 0;
    int16_t steps_ = 150;
    bool opening_ = true;
    bool playing_ = false;
    int16_t playNext_ = 0;
    std::vector<Job> jobs_;
    Anim anim_;
};

}  // namespace plenova::machines
