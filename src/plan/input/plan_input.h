#pragma once
// The plan input: turns the mouse, key, wheel and timer events of the plan surface into changes
// of the input state (ws.input), of the selection, of the view and, through the tools and edit
// operations plugged into it, of the document; and draws the feedback of the current state
// (rubber bands, selection band, zoom box, snap marks, badges) over the retained page image.
//
// Events arrive as values in plan millimetres with the buttons and modifiers they carry; the
// input never asks the window for the cursor or the buttons. The waits of a press (two-button
// chord 0.2 s, long press 0.5 s, both within 5 pixels) and the pause after a pan or a zoom box
// (until every button is up, then 0.2 s) are timer states on the Clock: the window never
// blocks, and events that arrive meanwhile first resolve the pending state.
//
// Feedback is a list of drawing operations (overlay()) rebuilt by every move pass and cleared
// by every full repaint; the surface draws it over its retained image in copy mode. Marks
// drawn by a press or a release join the list until the next move pass.
//
// What a click does with each creation or edit tool is plugged in: a tool (InputTool) per
// SetMode value, and the edit operations (EditOps) that move, copy, rotate and flip. A tool or
// the edit operations not plugged in do nothing; MissingInputParts() names them.
//
// No Qt here.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/hit_view.h"
#include "plan/workspace.h"
#include "platform/clock.h"
#include "platform/input_events.h"
#include "platform/recording_canvas.h"
#include "platform/tool_model.h"
#include "platform/ui.h"

namespace plenova::plan::input {

class PlanInput;

// Colours of the feedback.
inline constexpr platform::Color kRubberColor = 0xFFFF00;  // cyan
inline constexpr platform::Color kGageColor = 0x0000FF;    // red
inline constexpr platform::Color kBadgeNavy = 0x800000;
inline constexpr platform::Color kShadowGrey = 0x808080;
inline constexpr platform::Color kBandColor = 0xC0C0FF;  // light red
inline constexpr platform::Color kSnapMarkColor = 0x00FF00;

// Thresholds of the press waits.
inline constexpr int kChordMs = 200;
inline constexpr int kHoldMs = 500;
inline constexpr int kSettleMs = 200;
inline constexpr double kStillPixels = 5;

// What the plan input asks of the window and the rest of the program. The window serves every
// member; only the shortcut and 3D routing below keep a default.
class InputPorts {
  public:
    virtual ~InputPorts() = default;
    virtual platform::Ui& ui() = 0;
    // The tool bar model (pop-up bands and tool states); null when there is none.
    virtual platform::ToolModel* tools() = 0;
    // Raises a tool's command by name, as a click on it does.
    virtual void runCommand(const std::string& tool) = 0;
    // Shows a pop-up band at the cursor; returns when the menu has closed.
    virtual void showPopup(const std::string& band) = 0;
    // Brings every tool's state up to date with the program's state now (the refresh a repaint
    // ends with), at once: a pop-up shows the states of the selection it was opened on, while
    // the repaint its click asked for comes only after the menu.
    virtual void refreshTools() = 0;
    // A full repaint is due (ws.RefreshFlg is -1).
    virtual void repaint() = 0;
    // The feedback list changed: the surface shows it over the retained image.
    virtual void updateOverlay() = 0;
    // Draws into the plan's retained image (kept until the next full repaint).
    virtual void drawRetained(const std::function<void(platform::Canvas&)>& draw) = 0;
    // The surface texts are measured on when they are made and laid out on by the hit tests:
    // the plan's fonts at the view's scale. Null: a text's frame comes from its stored size
    // and new texts are measured on the overlay.
    virtual platform::Canvas* textSurface() = 0;
    virtual void setPointer(int16_t pointer) = 0;
    // The hint label: lines separated by "\r", centred on the cursor (device pixels) with its
    // top edge three label heights below it.
    virtual void showHint(const std::string& text, double px, double py) = 0;
    virtual void hideHint() = 0;
    // An undo snapshot of the named parts of the current page; a single-record keyword ("_3")
    // keeps record `undoObjNo` of its kind.
    virtual void saveUndo(std::initializer_list<std::string_view> keywords,
                          int32_t undoObjNo = 0) = 0;
    // Makes "PenWidth99" the chosen custom width: checked, its description the number (the
    // width the tool applies) and its caption the number followed by "㎜". The default sets
    // them on tools(); the window also draws its icon.
    virtual void Set_PenWidth99Caption(float width);
    // Redraws the icon of the pen-width tool for a width in mm.
    virtual void Draw_PenWidthIcon(float width) = 0;
    // Deletes the selection with its undo step ("Delete" of the edit commands).
    virtual void deleteSelection() = 0;
    // The toolbar's shortcut processing: true when it took the key. A window whose shortcuts
    // take their keys before the plan sees them has nothing left to take here.
    virtual bool toolbarShortcut(const platform::KeyEvent& /*key*/) { return false; }
    virtual bool pageListShown() const = 0;
    virtual void unloadPageList() = 0;
    virtual void focusPlan() = 0;
    // False while a modal dialog is open over the main window.
    virtual bool windowEnabled() const = 0;
    // How many modal dialogs (message boxes and file dialogs too) have come up so far: when
    // the count grew while a press was handled, that press brought one up.
    virtual int modalDialogsShown() const = 0;
    // A walk-through movement runs (the wheel is ignored).
    virtual bool walkMoveOn() const = 0;
    // The 3D navigation of events that reach the plan while the 3D view is shown. A window whose
    // 3D view takes its own pointer, key and wheel events (the plan is hidden then) gets none.
    virtual void mouse3D(const platform::MouseEvent& /*e*/) {}
    virtual void key3D(const platform::KeyEvent& /*e*/) {}
    virtual void wheel3D(int /*notches*/) {}
    virtual void renderAA3D() {}
};

// What one input tool does with the plan's events. Each member is called only for its tool
// (ws.input.SetMode); the defaults do nothing.
class InputTool {
  public:
    virtual ~InputTool() = default;
    // A left press of a creation tool: NowX, NowY and NowSnap are set and snapped, InputDownSw
    // is on. For the eyedropper and the measuring tools ("Spoit", "Gage", "HaikeiSet",
    // "Scale") the raw press.
    virtual void press(PlanInput& /*in*/, const platform::MouseEvent& /*e*/) {}
    // The rubber band of a move pass, drawn on the overlay (pen colour RubberColor).
    virtual void feedback(PlanInput& /*in*/, platform::Canvas& /*overlay*/,
                          const platform::MouseEvent& /*e*/) {}
    // The left release while InputDownSw is on (freehand strokes).
    virtual void release(PlanInput& /*in*/, const platform::MouseEvent& /*e*/) {}
    virtual void doubleClick(PlanInput& /*in*/, const platform::MouseEvent& /*e*/) {}
};

// The edit operations the input hands its drags to (the plan's edits register them with
// registerEditOps). Without them a drag, a transform tool or a nudge changes nothing.
class EditOps {
  public:
    virtual ~EditOps() = default;
    // Applies EditMode2 to one object (kind code, index) from (x0, y0) to (x1, y1); `undo`
    // true when the operation records its own undo snapshot.
    virtual void MoveObjectKettei(PlanInput& in, document::EntryKind kind, int32_t no, float x0,
                                  float y0, float x1, float y1, bool undo) = 0;
    // The ghost of one object being edited.
    virtual void MoveObjectDraw(PlanInput& in, platform::Canvas& c, document::EntryKind kind,
                                int32_t no, float x0, float y0, float x1, float y1) = 0;
    // The feedback while a drag is armed (ghosts, live modifier switching).
    virtual void dragFeedback(PlanInput& in, platform::Canvas& c,
                              const platform::MouseEvent& e) = 0;
    // Arms moving, copying, rotating or the distance edit of the selection from NowX, NowY.
    virtual void Ido_Copy_ModeSet(PlanInput& in, const std::string& tool) = 0;
    virtual void Pitch_Copy(PlanInput& in) = 0;
    // Rotates the selection about NowX, NowY; 0 asks for the angle.
    virtual void Object_KaitenKakudo(PlanInput& in, float angle) = 0;
    virtual void Hanten(PlanInput& in) = 0;
    // The slope of one figure from the two clicks.
    virtual void Input_Koubai(PlanInput& in) = 0;
    // Duplicates the selection in place and selects the duplicates (a Ctrl drag).
    virtual void duplicateInPlace(PlanInput& in) = 0;
    // Completes a pitch-copy or distance-setting drag; false stops the release there (the
    // input ended without copies, or the distance drag stays armed).
    virtual bool completeDistanceDrag(PlanInput& in, float x, float y) = 0;
};

// The editors a double click on the plan opens before the active tool sees it (the creation
// tools register theirs with registerDoubleClickEditors).
class DoubleClickEditors {
  public:
    virtual ~DoubleClickEditors() = default;
    // True when the double click was handled (an editor of the object double-clicked opened).
    virtual bool openEditor(PlanInput& in, const platform::MouseEvent& e) = 0;
};

class PlanInput {
  public:
    PlanInput(Workspace& ws, InputPorts& ports, platform::Clock& clock);
    ~PlanInput();
    PlanInput(const PlanInput&) = delete;
    PlanInput& operator=(const PlanInput&) = delete;

    Workspace& ws;
    InputPorts& ports;
    platform::Clock& clock;
    // The wheel hook is installed: a middle press first shows the page at 100 %.
    bool wheelHook = true;
    // The edit operations (none: drags change nothing); they must outlive their use here.
    void registerEditOps(EditOps* ops) { edits_ = ops; }
    EditOps* edits() const { return edits_; }
    // The editors a double click opens before the active tool's own (none: the tool's only).
    void registerDoubleClickEditors(DoubleClickEditors* editors) { doubleClick_ = editors; }
    DoubleClickEditors* doubleClickEditors() const { return doubleClick_; }

    // Plugs in what a tool does; replaces an earlier one.
    void setTool(const std::string& setMode, std::unique_ptr<InputTool> tool);
    InputTool* tool(const std::string& setMode) const;

    // ---- The surface ----
    // The surface's size in device pixels and its resolution.
    void resize(int widthPx, int heightPx, double dpi = 96);
    int surfaceWidth() const { return widthPx_; }
    int surfaceHeight() const { return heightPx_; }
    // A device pixel of the surface as a plan point, by the current view window.
    platform::PointD toPlan(double px, double py) const;
    platform::PointD toDevice(double x, double y) const;
    // The length of one device pixel in plan units.
    double unitsPerPixel() const;
    // Sets SnapDist and the grip sizes from the current view window and surface.
    void updateViewMetrics();
    HitView view() const;

    // ---- Events ----
    void mouse(const platform::MouseEvent& e);
    void key(const platform::KeyEvent& e);
    void wheel(const platform::WheelEvent& e);
    // A command from the tool bar or a menu is about to run: a pending wait resolves first.
    void beforeCommand();
    // A full repaint has run: the feedback of press and release is gone.
    void repainted();

    // ---- Feedback ----
    const platform::RecordingCanvas& overlay() const { return *overlay_; }
    platform::RecordingCanvas& overlayCanvas() { return *overlay_; }
    // The surface new texts are measured on: the window's text surface (the plan's fonts at
    // the view's scale, as painting lays texts out), the overlay where there is none.
    platform::Canvas& textCanvas() {
        platform::Canvas* surface = ports.textSurface();
        return surface ? *surface : *overlay_;
    }
    // A snap mark: a green square SnapDist wide, with both diagonals for kind 2 and above.
    void Draw_SnapMark(int16_t kind, float X, float Y);
    // The marks of clicks 1..count (default ClickNum).
    void Draw_SnapMarkAll(int count = -1);
    // A width in plan units as whole pixels on the overlay (halves to even); a width that
    // rounds to 0 leaves the line width as it was.
    void Set_PlanDrawWidth(float width);

    // ---- Commands ----
    // Enters an input tool by its full tool name ("SetMode_Line").
    void Menu_Input(const std::string& toolName);
    // The cancel menu: 0 one step back, 1 abort input; other indexes nothing.
    void Menu_InputCancel(int Index);
    // The rounding items of the cancel menu (0 set angle, 1 orthogonal, 2 free).
    void Menu_RoundMode(int Index);
    // Records a click: the selection is cleared before the first one.
    void recordClick();
    // Back to idle after a completed input (EditMode, EditMode2, EditNo, ClickNum, flags).
    void resetInput();
    // What resetInput() clears but the current point (NowX, NowY).
    void clearEdit();
    // Sets RefreshFlg and asks for a full repaint.
    void requestRepaint();

    // ---- Introspection for tests and the shell ----
    enum class Pending { None, Chord, Hold, Settle };
    Pending pending() const { return pending_; }
    // Hover hint shown by the last move pass ("" none).
    const std::string& hint() const { return hint_; }

  private:
    EditOps* edits_ = nullptr;
    DoubleClickEditors* doubleClick_ = nullptr;

    void press(const platform::MouseEvent& e);
    void pressAfterChord(const platform::MouseEvent& e, int button);
    void pressAfterHold(const platform::MouseEvent& e, int button, bool held);
    void pressHandleDrag(const platform::MouseEvent& e, int button);
    void pressTools(const platform::MouseEvent& e, int button);
    void move(const platform::MouseEvent& e);
    void release(const platform::MouseEvent& e);
    void doubleClick(const platform::MouseEvent& e);
    void completeDrag(const platform::MouseEvent& e);
    bool canCommit() const;
    void completeOneObjectEdit(const platform::MouseEvent& e);
    void dropSlopes();
    void drawZoomBox(platform::Canvas& c, const platform::MouseEvent& e);
    void drawBadge(platform::Canvas& c, double x, double y, const std::string& text);
    void hoverHint(const platform::MouseEvent& e);
    void nudge(int keyCode);

    // Pending waits.
    void startChord(const platform::MouseEvent& e, int button);
    void startHold(const platform::MouseEvent& e, int button);
    void startSettle();
    void onTimer();
    // Resolves a pending chord or hold: its time ran out, the pointer moved beyond the still
    // distance, or another event (release, press, key, command) came first.
    enum class Resolve { TimedOut, Moved, Other };
    void resolvePending(Resolve why);
    bool beyondStill(const platform::MouseEvent& e) const;

    void beginOverlayPass();
    void snapNow(float& X, float& Y, int16_t& kind, document::EntryKind excludeKind = {},
                 int16_t excludeNo = 0);

    int widthPx_ = 1;
    int heightPx_ = 1;
    double dpi_ = 96;
    std::unique_ptr<platform::RecordingCanvas> overlay_;
    std::map<std::string, std::unique_ptr<InputTool>> tools_;
    std::string hint_;
    bool inMovePass_ = false;
    bool enteringTool_ = false;

    Pending pending_ = Pending::None;
    std::unique_ptr<platform::Timer> timer_;
    platform::MouseEvent pendingPress_;
    int pendingButton_ = 0;
    bool chordReached_ = false;
    int heldNow_ = 0;
    std::optional<platform::MouseEvent> pendingMove_;
    bool settleWaitingForUp_ = false;
    // The buttons whose press brought up a dialog: their release ends nothing.
    int releaseEnded_ = 0;
};

// The input tools (SetMode values) and edit operations that are not plugged in yet.
std::vector<std::string> MissingInputParts(const PlanInput& in);

// Every SetMode value an input tool can take.
const std::vector<std::string>& InputToolModes();

}  // namespace plenova::plan::input
