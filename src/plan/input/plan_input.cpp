/*
 * Turns mouse, key and wheel events into gestures on the plan. A left press is usually held back,
 * first for the other button (chord), then for a long press (hold), before it becomes a selection
 * band, a handle drag or a tool's click. Moves redraw the overlay, and the release commits through
 * the edit operations or goes to the tool. The steps pass their state on in ws.input, above all
 * ClickNum, EditMode, EditMode2 and DragSw, so the order of the tests in press, move and release
 * decides which gesture wins.
 */
#include "plan/input/plan_input.h"

#include <algorithm>
#include <cmath>

#include "document/page_mapping.h"
#include "plan/click_select.h"
#include "plan/handles.h"
#include "plan/input/input_levels.h"
#include "plan/input/popup_menus.h"
#include "plan/input/rounding.h"
#include "plan/input/zoom.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"
#include "plan/pickup_line.h"
#include "plan/repaint.h"
#include "plan/scale_window.h"
#include "plan/selection.h"
#include "plan/snap.h"

namespace plenova::plan::input {

using platform::Canvas;
using platform::KeyEvent;
using platform::MouseAction;
using platform::MouseEvent;
using platform::WheelEvent;
namespace FS = platform;

namespace {

bool OneOf(std::string_view v, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Tools whose left press skips the pop-up, long-press, band and handle steps.
bool SkipsPickSteps(std::string_view mode) {
    // "PitchCopy" is left out because pressAfterChord tests it separately: it skips the pick steps
    // with either button, while these tools skip them with the left button alone.
    return OneOf(mode, {"Scale", "HaikeiSet", "Gage", "Move", "Duplicate", "Kaiten", "Kaiten90",
                        "Kaiten180", "Kaiten270", "KaitenKakudo", "EditDistance"});
}

bool TransformTool(std::string_view mode) {
    return OneOf(mode, {"Move", "Duplicate", "Kaiten", "Kaiten90", "Kaiten180", "Kaiten270",
                        "KaitenKakudo", "EditDistance", "PitchCopy"});
}

// Tools that draw a rubber band in the move pass.
bool RubberBandTool(std::string_view mode) {
    return OneOf(mode, {"Pen", "Eraser", "Ritsumen", "Line", "Step", "Box", "Circle", "Lines",
                        "Polygon", "T_Crane", "K_Crane", "R_Crane", "Machine", "Ashiba",
                        "Karikakoi", "Gate", "Gage", "HaikeiSet", "Scale"});
}

// Tools whose press is a creation click (after snapping).
bool CreationTool(std::string_view mode) {
    // "Stump" and "Kenchiku" are absent, so pressTools snaps the input point for them and stops
    // there.
    return OneOf(mode, {"Pen", "Eraser", "Ritsumen", "BillBord", "Line", "Text", "Box", "Circle",
                        "Step", "Lines", "Polygon", "Ashiba", "Gate", "Karikakoi", "T_Crane",
                        "K_Crane", "R_Crane", "Machine"});
}

// The kind of a single-object edit by EditMode; none for another mode.
document::EntryKind OneObjectKind(std::string_view editMode) {
    // Only the move pass uses this mapping. completeOneObjectEdit has its own, shorter one, so a
    // kind added here does not commit until it is added there too.
    if (editMode == "Zukei" || editMode == "Text") return document::ObjectKind::Zukei;
    if (OneOf(editMode, {"TC", "CC", "RC", "MAC"})) return document::ObjectKind::Machine;
    if (editMode == "Ritsumen") return document::ObjectKind::Ritsumen;
    if (editMode == "Ashiba") return document::ObjectKind::Ashiba;
    if (editMode == "Karikakoi") return document::ObjectKind::Karikakoi;
    if (editMode == "Gate") return document::ObjectKind::Gate;
    return std::nullopt;
}

// The instruction badges of the transform tools before their click.
std::string_view TransformBadge(std::string_view mode) {
    if (mode == "Move") return "【移動】移動するオブジェクトの移動ポイントをクリック";
    if (mode == "Duplicate") return "【複写】複写するオブジェクトの複写ポイントをクリック";
    if (mode == "Kaiten") return "【回転】回転するオブジェクトの回転ポイントをクリック";
    if (mode == "Kaiten90")
        return "【回転左に90度】左に90度回転するオブジェクトの回転ポイントをクリック";
    if (mode == "Kaiten180")
        return "【回転180度】180度回転するオブジェクトの回転ポイントをクリック";
    if (mode == "Kaiten270")
        return "【回転右に90度】右に90度回転するオブジェクトの回転ポイントをクリック";
    return "";
}

// Handle codes the press reads (handles.h).
constexpr int16_t kHandleBody = 1;
constexpr int16_t kHandleFlip = 9;

constexpr const char* kZoomToolBadge = "【領域拡大】拡大したい範囲をドラッグします。";
constexpr const char* kSlopeDroppedElevation = "変形に伴い、設定されている傾きは、解除されます。";
constexpr const char* kSlopeDroppedPlan = "変形に伴い、設定されている勾配は、解除されます。";

}  // namespace

const std::vector<std::string>& InputToolModes() {
    // MissingInputParts walks this list, so a tool whose name is not entered here is not checked
    // for a registered handler.
    static const std::vector<std::string> modes = {
        "Mark",         "Pen",       "Eraser",    "Line",      "Box",       "Circle",
        "Polygon",      "Lines",     "Text",      "Step",      "BillBord",  "Ritsumen",
        "Ashiba",       "Karikakoi", "Gate",      "T_Crane",   "K_Crane",   "R_Crane",
        "Machine",      "Scale",     "HaikeiSet", "Gage",      "Spoit",     "Move",
        "Duplicate",    "Kaiten",    "Kaiten90",  "Kaiten180", "Kaiten270", "KaitenKakudo",
        "EditDistance", "PitchCopy", "Stump",     "Kenchiku"};
    return modes;
}

std::vector<std::string> MissingInputParts(const PlanInput& in) {
    std::vector<std::string> out;
    // Tools whose plan click does something of its own (the selection tools and the transform
    // tools are handled by the input itself; "Stump" and "Kenchiku" only snap).
    for (const std::string& mode : InputToolModes()) {
        if (mode == "Mark" || TransformTool(mode) || mode == "Stump" || mode == "Kenchiku")
            continue;
        if (!in.tool(mode)) out.push_back(mode);
    }
    if (!in.edits()) out.push_back("EditOps");
    return out;
}

void InputPorts::Set_PenWidth99Caption(float width) {
    platform::ToolModel* tm = tools();
    if (!tm) return;
    platform::ToolRef t = tm->tool("PenWidth99");
    const std::string n = document::Format_Num(width, "#0.00");
    t.setChecked(true);
    t.setDescription(n);
    t.setCaption(n + "㎜");
}

// ---------------------------------------------------------------------------------------------

PlanInput::PlanInput(Workspace& w, InputPorts& p, platform::Clock& c)
    : ws(w), ports(p), clock(c), overlay_(std::make_unique<platform::RecordingCanvas>(1, 1, 96)) {
    // One timer serves the chord, hold and settle waits. pending_ tells onTimer which of them ran
    // out, so two waits cannot be open at the same time.
    timer_ = clock.createTimer([this] { onTimer(); });
}

PlanInput::~PlanInput() = default;

void PlanInput::setTool(const std::string& setMode, std::unique_ptr<InputTool> t) {
    // The input owns the tool. Registering a second one under the same name destroys the first,
    // and a null entry looks to tool() like no entry at all.
    tools_[setMode] = std::move(t);
}

InputTool* PlanInput::tool(const std::string& setMode) const {
    auto it = tools_.find(setMode);
    return it == tools_.end() ? nullptr : it->second.get();
}

// ---- The surface ----

void PlanInput::resize(int widthPx, int heightPx, double dpi) {
    // At least 1 pixel each way, because toPlan and unitsPerPixel divide by these sizes. The
    // overlay is created anew for the size, so feedback drawn before is gone.
    widthPx_ = std::max(1, widthPx);
    heightPx_ = std::max(1, heightPx);
    dpi_ = dpi > 0 ? dpi : 96;
    overlay_ = std::make_unique<platform::RecordingCanvas>(widthPx_, heightPx_, dpi_);
    updateViewMetrics();
}

platform::PointD PlanInput::toPlan(double px, double py) const {
    // Pixels count downwards and plan Y upwards, hence the subtraction from ScaleY2. With X from 0
    // to 1000 on 500 pixels, px 100 gives 200; with Y from 0 to 800 on 400 pixels, py 100 gives
    // 800 - 200 = 600.
    return {ws.ScaleX1 + px * (double(ws.ScaleX2) - ws.ScaleX1) / widthPx_,
            ws.ScaleY2 - py * (double(ws.ScaleY2) - ws.ScaleY1) / heightPx_};
}

platform::PointD PlanInput::toDevice(double x, double y) const {
    const double w = double(ws.ScaleX2) - ws.ScaleX1, h = double(ws.ScaleY2) - ws.ScaleY1;
    // A view without extent would divide by zero below.
    if (w == 0 || h == 0) return {0, 0};
    return {(x - ws.ScaleX1) * widthPx_ / w, (ws.ScaleY2 - y) * heightPx_ / h};
}

double PlanInput::unitsPerPixel() const {
    return (double(ws.ScaleX2) - ws.ScaleX1) / widthPx_;
}

void PlanInput::updateViewMetrics() {
    // Written as a negated test so that NaN extents are refused too; the former metrics then stay
    // in force.
    if (!(ws.ScaleX2 - ws.ScaleX1 > 0 && ws.ScaleY2 - ws.ScaleY1 > 0)) return;
    const double upp = unitsPerPixel();
    // Distances fixed in pixels are turned into plan units and must be taken again after each
    // change of scale. For 10000 units across 1000 pixels, one pixel is 10 units, a grip of 3
    // pixels is 30 and its half 15.
    ws.SnapDist = static_cast<float>(SnapDistPoint * upp);
    const float grip = ws.document().SelPointSize < 1 ? 3.0f : ws.document().SelPointSize;
    ws.SelPointUnit = static_cast<float>(grip * upp);
    ws.SelPointHalf = static_cast<float>(grip / 2 * upp);
    ws.PointUnit = static_cast<float>(upp * dpi_ / 72.0);
    overlay_->setScale(ws.ScaleX1, ws.ScaleY2, ws.ScaleX2, ws.ScaleY1);
}

HitView PlanInput::view() const {
    // A text's frame is laid out at the current zoom, as the plan draws it.
    platform::Canvas* surface = ports.textSurface();
    return HitViewOf(ws, surface ? CanvasTextFrame(*surface) : TextFrameFn{});
}

void PlanInput::snapNow(float& X, float& Y, int16_t& kind, document::EntryKind excludeKind,
                        int16_t excludeNo) {
    // Passing the kind and index of the object being moved keeps it from snapping to itself;
    // completeDrag does so for the first object of the selection.
    kind = Snap_InputPoint(ws, view(), ws.SnapDist, X, Y, excludeKind, excludeNo);
}

void PlanInput::requestRepaint() {
    RequestRepaint(ws);
    ports.repaint();
}

void PlanInput::repainted() {
    // Feedback belongs to the view it was drawn in, so it is dropped before the metrics and the
    // overlay scale are taken from the present view.
    overlay_->clearLog();
    updateViewMetrics();
}

// ---- Feedback ----

void PlanInput::beginOverlayPass() {
    Canvas& c = *overlay_;
    overlay_->clearLog();
    updateViewMetrics();
    overlay_->clearLog();  // the scale is no drawing
    // Pen and fill are set afresh for each pass, because tools and edits leave their own settings
    // on the overlay, which lives on between passes.
    c.setDrawMode(FS::DrawMode::CopyPen);
    c.setDrawStyle(FS::DrawStyle::Solid);
    c.setDrawWidth(1);
    c.setFillStyle(FS::FillStyle::Transparent);
    c.setForeColor(kRubberColor);
}

void PlanInput::drawBadge(Canvas& c, double x, double y, const std::string& text) {
    Draw_NumberMark(c, x, y, text, false, kBadgeNavy);
}

void PlanInput::Draw_SnapMark(int16_t kind, float X, float Y) {
    if (kind <= 0) return;
    Canvas& c = *overlay_;
    c.setForeColor(kSnapMarkColor);
    c.setFillStyle(FS::FillStyle::Solid);
    c.setFillColor(ws.planBackColor());
    c.setDrawWidth(1);
    // The square's side is one SnapDist, so its size on the screen stays the same at any zoom.
    // Kind 1 shows the bare square, kind 2 adds the diagonals. Marks add to what the overlay
    // already holds; nothing is cleared here.
    const double h = ws.SnapDist / 2;
    c.drawRect(X - h, Y - h, X + h, Y + h, kSnapMarkColor, false);
    if (kind > 1) {
        c.drawLine(X - h, Y - h, X + h, Y + h, kSnapMarkColor);
        c.drawLine(X - h, Y + h, X + h, Y - h, kSnapMarkColor);
    }
    c.setFillStyle(FS::FillStyle::Transparent);
    ports.updateOverlay();
}

void PlanInput::Draw_SnapMarkAll(int count) {
    InputState& in = ws.input;
    // A negative count means all the points collected so far; the limit below keeps the index
    // inside the click arrays.
    if (count < 0) count = in.ClickNum;
    count = std::min(count, kClickMax);
    for (int i = 1; i <= count; ++i)
        if (in.ClickSnap[i] > 0) Draw_SnapMark(in.ClickSnap[i], in.ClickX[i], in.ClickY[i]);
}

void PlanInput::Set_PlanDrawWidth(float width) {
    const double upp = unitsPerPixel();
    // Plan units become whole pixels. At 10 units per pixel, a width of 25 gives 2.5 and is
    // rounded to 2, 35 gives 3.5 and is rounded to 4, and 4 gives 0.4, which rounds to 0 and
    // leaves the width as it was.
    const double pixels = upp > 0 ? width / upp : 1;
    if (overlay_->state().drawWidth == pixels) return;
    const double rounded = std::nearbyint(pixels);  // halves to even
    if (rounded < 1) return;
    overlay_->setDrawWidth(static_cast<int>(rounded));
}

// ---- Commands ----

void PlanInput::Menu_Input(const std::string& toolName) {
    // Calls through the ports below could lead back here while a tool is being entered; the flag
    // ends such a nested call at once.
    if (enteringTool_) return;
    enteringTool_ = true;
    InputState& in = ws.input;
    InpSetteiData& d = in.InpSettei;
    // Cuts the 8 characters of "SetMode_". A name of 8 characters or fewer leaves no tool active.
    in.SetMode = toolName.size() > 8 ? toolName.substr(8) : std::string();
    in.Cur.CurFontCr = d.FontCr;
    in.Cur.CurLCr = d.LineCr;
    in.Cur.CurPCr = d.PaintCr;
    in.Cur.CurPStyle = d.PaintStyle;
    if (OneOf(toolName, {"SetMode_Pen", "SetMode_Box", "SetMode_Circle", "SetMode_Polygon"})) {
        in.Cur.CurPenWidth = d.PenWidth;
        ports.Draw_PenWidthIcon(in.Cur.CurPenWidth);
    } else if (toolName == "SetMode_Eraser") {
        in.Cur.CurPenWidth = d.EraserWidth;
    } else if (toolName == "SetMode_Line" || toolName == "SetMode_Lines") {
        // The 0 that stands for "as the pen" is replaced for good in the defaults, so later
        // changes of the pen width no longer reach the lines.
        if (d.LineWidth == 0) d.LineWidth = d.PenWidth;
        in.Cur.CurPenWidth = d.LineWidth;
        ports.Draw_PenWidthIcon(in.Cur.CurPenWidth);
    } else if (toolName == "SetMode_Text") {
        in.Cur.CurFontCr = d.FontCr;
        ports.Draw_PenWidthIcon(in.Cur.CurPenWidth);
    } else if (toolName == "SetMode_Machine") {
        // Only kinds 1 to 3 have a crane tool. Another value falls back to the last crane used, or
        // to 3 when there is none: kind 4 after a crawler (2) gives "K_Crane".
        if (d.Syubetsu < 1 || d.Syubetsu > 3)
            d.Syubetsu = in.LastCraneKind >= 1 && in.LastCraneKind <= 3 ? in.LastCraneKind : 3;
        in.SetMode = d.Syubetsu == 1 ? "T_Crane" : d.Syubetsu == 2 ? "K_Crane" : "R_Crane";
        in.LastCraneKind = d.Syubetsu;
    } else if (toolName == "SetMode_Buhin") {
        in.SetMode = "Machine";
    } else if (OneOf(toolName, {"SetMode_Mark", "SetMode_EditDistance", "SetMode_PitchCopy",
                                "SetMode_KaitenKakudo", "SetMode_Stump", "SetMode_Kenchiku"})) {
        ports.setPointer(kPointerDefault);
    }
    enteringTool_ = false;
    // Entering the machine tool drops the selection; the other tools keep it until recordClick
    // stores their first point.
    if (toolName == "SetMode_Machine") SelectClear(ws);
    in.ClickNum = 0;
    requestRepaint();
}

void PlanInput::Menu_InputCancel(int Index) {
    InputState& in = ws.input;
    // Index 0 takes back one point and ends an edit in progress without a repaint; 1 aborts the
    // whole input and repaints; other values do nothing.
    if (Index == 0) {
        if (in.ClickNum > 0) --in.ClickNum;
        if (!in.EditMode.empty()) {
            in.EditMode.clear();
            in.EditMode2.clear();
            in.EditNo = 0;
        }
    } else if (Index == 1) {
        in.ClickNum = 0;
        // A freehand stroke aborted while its button is held is not made at the release.
        in.InputDownSw = 0;
        in.EditMode.clear();
        in.EditMode2.clear();
        in.EditNo = 0;
        in.DragSw = 0;
        in.NowX = 0;
        in.NowY = 0;
        requestRepaint();
    }
}

void PlanInput::Menu_RoundMode(int Index) {
    input::Menu_RoundMode(
        Index, ws.input.InpSettei, ports.ui(),
        [this](const std::string& t) { ports.runCommand(t); },
        [this](const std::string& text) {
            if (platform::ToolModel* tm = ports.tools()) tm->tool("RoundAngle").setText(text);
        });
}

void PlanInput::recordClick() {
    InputState& in = ws.input;
    // The first point of a new object drops the selection, even when the arrays could take no
    // point. A full array ignores the click and keeps the points it has.
    if (in.ClickNum == 0) SelectClear(ws);
    if (in.ClickNum >= kClickMax) return;
    ++in.ClickNum;
    in.ClickSnap[in.ClickNum] = in.NowSnap;
    in.ClickX[in.ClickNum] = in.NowX;
    in.ClickY[in.ClickNum] = in.NowY;
}

void PlanInput::clearEdit() {
    InputState& in = ws.input;
    // Keeps NowX and NowY, which resetInput also sets to 0. The rotation by an angle in pressTools
    // relies on this: the point stays current after its edit has ended.
    in.endEdit();
    in.DragSw = 0;
}

void PlanInput::resetInput() {
    clearEdit();
    ws.input.NowX = 0;
    ws.input.NowY = 0;
}

// ---- Events ----

bool PlanInput::beyondStill(const MouseEvent& e) const {
    // Measured in device pixels from the pending press, so the tolerance for a shaking hand does
    // not change with the zoom. One axis beyond it is enough.
    return std::fabs(e.px - pendingPress_.px) > kStillPixels ||
           std::fabs(e.py - pendingPress_.py) > kStillPixels;
}

// A press whose handling brought up a modal dialog ends with that dialog: the user's answer
// took the place of the rest of the gesture, so the release of that button completes nothing.
// Left alone it would undo what the dialog set up: the pitch-copy dialog arms a drag from the
// clicked object, and a quick click's release, which reaches the plan only once the dialog has
// closed (it decides the pending press, whose dialog runs first), would complete that drag as a
// click and reset the input. A release let go over the dialog never comes here; the next press
// of the button then starts afresh.
void PlanInput::mouse(const MouseEvent& e) {
    // Set before anything is resolved, because startHold and resolvePending decide by the buttons
    // held now, not by those of the stored press.
    heldNow_ = e.buttons;
    if (e.action == MouseAction::Press || e.action == MouseAction::DoubleClick)
        releaseEnded_ &= ~e.button;
    if (pending_ == Pending::Chord || pending_ == Pending::Hold) {
        // The second button of a chord is swallowed here and gets no press of its own.
        // chordReached_ stays set when a button is let go again, so resolvePending tests heldNow_
        // as well.
        if (e.action == MouseAction::Press && pending_ == Pending::Chord && (e.buttons & 3) == 3) {
            chordReached_ = true;
            return;
        }
        if (e.action == MouseAction::Move) {
            // A small movement is kept rather than dropped: resolvePending replays the last one,
            // so the feedback catches up with the cursor. After a larger movement the kept one is
            // out of date, as this event is handled itself further down.
            if (!beyondStill(e)) {
                pendingMove_ = e;
                return;
            }
            pendingMove_.reset();
            resolvePending(Resolve::Moved);
            // A move that resolved a chord into a hold resolves the hold too.
            if (pending_ == Pending::Hold) resolvePending(Resolve::Moved);
        } else {
            // Resolves what was pending; a hold that this resolution starts begins after it.
            resolvePending(Resolve::Other);
        }
    }
    // For a short time after a pan or zoom, presses are ignored, so that buttons let go unevenly
    // or pressed again by accident do not start an input. Moves and releases still pass.
    if (pending_ == Pending::Settle &&
        (e.action == MouseAction::Press || e.action == MouseAction::DoubleClick))
        return;
    // A change of this count during the handling shows that a dialog came up. Presses that waited
    // are compared in the same way in resolvePending.
    const int dialogs = ports.modalDialogsShown();
    switch (e.action) {
        case MouseAction::Press:
            press(e);
            break;
        case MouseAction::Move:
            move(e);
            break;
        case MouseAction::Release:
            if (releaseEnded_ & e.button)
                releaseEnded_ &= ~e.button;
            else
                release(e);
            break;
        case MouseAction::DoubleClick:
            doubleClick(e);
            break;
    }
    // A press handled at once (one still pending is noted when it resolves).
    if ((e.action == MouseAction::Press || e.action == MouseAction::DoubleClick) &&
        ports.modalDialogsShown() != dialogs)
        releaseEnded_ |= e.button;
    // The settle time counts from the moment the last button is up, not from the release that
    // ended the zoom. With a chord, letting go of the left button first starts nothing; letting go
    // of the right one then starts the timer.
    if (pending_ == Pending::Settle && settleWaitingForUp_ && e.buttons == 0) {
        settleWaitingForUp_ = false;
        timer_->start(std::chrono::milliseconds(kSettleMs), platform::Timer::Mode::SingleShot);
    }
}

void PlanInput::beforeCommand() {
    // A command must find a waiting press already carried out, otherwise it would act on the state
    // before the click. Resolving a chord can open a hold, hence the second call.
    if (pending_ == Pending::Chord || pending_ == Pending::Hold) {
        resolvePending(Resolve::Other);
        if (pending_ == Pending::Hold) resolvePending(Resolve::Other);
    }
}

void PlanInput::startChord(const MouseEvent& e, int button) {
    pending_ = Pending::Chord;
    pendingPress_ = e;
    pendingButton_ = button;
    // Both buttons may already be down in the first event, for instance when the left is pressed
    // while the right is held.
    chordReached_ = (e.buttons & 3) == 3;
    timer_->start(std::chrono::milliseconds(kChordMs), platform::Timer::Mode::SingleShot);
}

void PlanInput::startHold(const MouseEvent& e, int button) {
    // Waiting makes sense only while the left button alone is down. In a quick click the release
    // resolves the chord with heldNow_ already 0, so the press is carried out here at once and
    // mouse() then handles the release after it.
    if (heldNow_ != platform::kButtonLeft) {
        pressAfterHold(e, button, false);
        return;
    }
    pending_ = Pending::Hold;
    pendingPress_ = e;
    pendingButton_ = button;
    timer_->start(std::chrono::milliseconds(kHoldMs), platform::Timer::Mode::SingleShot);
}

void PlanInput::startSettle() {
    pending_ = Pending::Settle;
    // The timer is only stopped here; mouse() starts it once no button is held any more.
    timer_->stop();
    settleWaitingForUp_ = true;
}

void PlanInput::onTimer() {
    // The end of the settle time just lets presses through again; the other two waits still owe
    // their press.
    if (pending_ == Pending::Settle) {
        pending_ = Pending::None;
        return;
    }
    resolvePending(Resolve::TimedOut);
}

void PlanInput::resolvePending(Resolve why) {
    const Pending was = pending_;
    if (was != Pending::Chord && was != Pending::Hold) return;
    // Cleared before the press is carried out, because that may open the next wait: a chord passed
    // on to startHold sets pending_ to Hold again.
    pending_ = Pending::None;
    timer_->stop();
    // A copy, since startHold writes pendingPress_ while it is still working with this event.
    const MouseEvent e = pendingPress_;
    const bool timedOut = why == Resolve::TimedOut;
    const int dialogs = ports.modalDialogsShown();
    if (was == Pending::Chord) {
        // Both buttons held to the end, or moved after both were down: a zoom box.
        const bool zoom = chordReached_ && ((timedOut && (heldNow_ & 3) == 3) ||
                                            (why == Resolve::Moved && (heldNow_ & 3) == 3));
        if (zoom) {
            InputState& in = ws.input;
            in.EditMode = "Zoom";
            in.NowX = static_cast<float>(e.x);
            in.NowY = static_cast<float>(e.y);
            in.ClickNum = 1;
        } else {
            pressAfterChord(e, pendingButton_);
        }
    } else {
        // A long press counts only if the time ran out with the left button alone still down; a
        // movement or any other event ends the wait as an ordinary press.
        pressAfterHold(e, pendingButton_, timedOut && heldNow_ == platform::kButtonLeft);
    }
    if (ports.modalDialogsShown() != dialogs) releaseEnded_ |= e.button;
    // The kept movement is replayed only when nothing waits any more. If the chord has become a
    // hold, it stays stored until that hold is resolved.
    if (pending_ == Pending::None && pendingMove_) {
        const MouseEvent m = *pendingMove_;
        pendingMove_.reset();
        move(m);
    }
}

void PlanInput::press(const MouseEvent& e) {
    InputState& in = ws.input;
    if (ws.SlideShowSw != 0) return;
    // In the 3D view the event goes to the view as it is; snapping, tools and the waits do not
    // take part.
    if (ws.ViewMode == ViewMode3D) {
        ports.mouse3D(e);
        return;
    }
    updateViewMetrics();
    const float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    if (e.button == platform::kButtonMiddle) {
        float x = X, y = Y;
        if (wheelHook) {
            // The wheel hook's button-down: the page at 100 %, then the pan starts from the
            // point under the cursor in that view.
            View_100(ws);
            requestRepaint();
            updateViewMetrics();
            const auto p = toPlan(e.px, e.py);
            x = static_cast<float>(p.x);
            y = static_cast<float>(p.y);
        }
        // From here until a release, move() only pans and release() ends the pan before it looks
        // at any other gesture.
        in.ScrollDrag = "Scroll";
        in.ScrollDownX = x;
        in.ScrollDownY = y;
        return;
    }
    // The eyedropper acts at once: it comes before the chord, so its press does not wait for a
    // second button.
    if (e.button == platform::kButtonLeft && in.SetMode == "Spoit") {
        if (InputTool* t = tool("Spoit")) t->press(*this, e);
        return;
    }
    // While a slope is being set, ClickNum 1 means that the first point is placed. A left press
    // gives the second one, rounded against the first by the current rounding mode, and runs the
    // slope edit; a right press goes on to the pop-up; other presses are ignored.
    if (in.EditMode == "Select" && in.EditMode2 == "SetKoubai") {
        if (in.ClickNum == 1 && e.button == platform::kButtonLeft) {
            in.ClickNum = 2;
            in.ClickX[2] = X;
            in.ClickY[2] = Y;
            Marume_InputPoint(in.InpSettei, in.ClickX[1], in.ClickY[1], in.ClickX[2], in.ClickY[2]);
            if (edits_) edits_->Input_Koubai(*this);
            in.EditMode2.clear();
            in.ClickNum = 0;
            // The slope's drag ends with this click: its release, which comes after the slope
            // dialog, completes nothing.
            in.DragSw = 0;
            return;
        }
        if (!(in.ClickNum == 1 && e.button == platform::kButtonRight)) return;
    }
    in.BoxSelectSw = 0;
    // The buttons held now: a second button pressed while the first is held arrives as 3.
    const int button = e.buttons & 7;
    // The right button alone goes straight on, so its pop-up opens without delay. With the zoom
    // command armed, the box starts at once, as there is no need to wait for the second button.
    if (button != platform::kButtonRight) {
        if (in.ZoomToolSw != 0) {
            in.EditMode = "Zoom";
            in.NowX = X;
            in.NowY = Y;
            in.ClickNum = 1;
            return;
        }
        startChord(e, button);
        return;
    }
    pressAfterChord(e, button);
}

void PlanInput::pressAfterChord(const MouseEvent& e, int button) {
    InputState& in = ws.input;
    // With "Move" active, a left press goes straight to pressTools, while a right press still
    // reaches the pop-ups. With "PitchCopy" both go to pressTools.
    const bool pickSteps = !(button == platform::kButtonLeft && SkipsPickSteps(in.SetMode)) &&
                           in.SetMode != "PitchCopy";
    if (!pickSteps) {
        pressTools(e, button);
        return;
    }
    if (button == platform::kButtonRight && in.EditMode != "Zoom") {
        // With points, an edit mode or an operation under way, the menu is about that input;
        // otherwise it is about the object under the cursor.
        const bool inProgress = in.ClickNum > 0 || !in.EditMode.empty() || !in.EditMode2.empty();
        if (inProgress)
            ShowInputPopup(*this);
        else
            ShowObjectPopup(*this, e);
        return;
    }
    startHold(e, button);
}

void PlanInput::pressAfterHold(const MouseEvent& e, int button, bool held) {
    InputState& in = ws.input;
    float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    // A long press picks the object under the cursor whatever tool is active. When it hits
    // nothing, the press is used up and the tool gets no click.
    if (held) {
        float x = X, y = Y, x2 = X, y2 = Y;
        ClickHit hit;
        const HitView v = view();
        ClickObjectCheck(ws, v, false, x, y, x2, y2, ws.SelectObjects, &hit, 0);
        if (!hit.EditSyu) {
            requestRepaint();
            return;
        }
        // The object just picked was not selected during the last hover, so its handles are looked
        // for now. The same press can then go on to drag it without being let go first.
        if (in.SetMode != "Mark" && in.DrugPointNo == 0 && !ws.SelectObjects.empty()) {
            float hx = X, hy = Y;
            if (auto pointer = CheckDrugPoint(ws, v, hx, hy)) ports.setPointer(*pointer);
        }
        requestRepaint();
    } else if (in.EditMode.empty() && in.SetMode == "Mark" && in.DrugPointNo == 0 &&
               (e.modifiers == 0 || e.modifiers == platform::kModShift) &&
               button == platform::kButtonLeft) {
        // In the "Mark" tool a press beside any handle, with no key or with Shift, opens a
        // selection band; NowX and NowY are its fixed corner until the release. With Ctrl no band
        // is opened.
        in.NowX = X;
        in.NowY = Y;
        in.BoxSelectSw = -1;
        return;
    }
    // DrugPointNo comes from the last hover pass or the search above. DragSw must be 0, so that
    // the second click of an armed move is not taken for a new handle drag.
    if (button == platform::kButtonLeft && in.DrugPointNo > 0 && in.EditMode != "Zoom" &&
        in.DragSw == 0) {
        pressHandleDrag(e, button);
        return;
    }
    pressTools(e, button);
}

void PlanInput::pressHandleDrag(const MouseEvent& e, int /*button*/) {
    InputState& in = ws.input;
    in.NowX = static_cast<float>(e.x);
    in.NowY = static_cast<float>(e.y);
    // The base point is snapped, and completeDrag measures the drag from it. The release is
    // snapped too, so a corner can be set exactly on another corner.
    snapNow(in.NowX, in.NowY, in.NowSnap);
    in.EditMode = in.DrugObjSyu;
    in.EditNo = in.DrugObjNo;
    in.DragSw = -1;
    const bool ctrl = e.modifiers == platform::kModCtrl;
    const bool one = ws.SelectObjects.size() == 1;
    const std::string& kind = in.DrugObjSyu;
    const int16_t h = in.DrugPointNo;
    document::PageData& page = ws.document().curPage();

    if (kind == "Ashiba") {
        if (const auto* a = ListItem(page.As, page.AsCount, in.EditNo)) {
            const document::AshibaData copy = *a;
            float tol = ws.SnapDist;
            const int16_t k = Snap_AshibaEndPoint(tol, in.NowX, in.NowY, copy);
            // A hit on an end of the scaffold replaces the kind of the general snap; without one
            // the earlier result stays.
            if (k > 0) in.NowSnap = k;
            Draw_SnapMark(in.NowSnap, in.NowX, in.NowY);
        }
    }
    const bool linear = OneOf(kind, {"Ritsumen", "Ashiba", "Karikakoi", "Gate"});
    // The flip is a click, not a drag. resetInput takes back the DragSw set above, so the release
    // that follows finds no drag to complete.
    if (linear && h == kHandleFlip) {
        if (edits_) edits_->Hanten(*this);
        resetInput();
        requestRepaint();
        ports.setPointer(kPointerDefault);
        return;
    }
    // Handle codes carry the part in their number: 51 to 54 are points 1 to 4, 55 to 58 edges 1 to
    // 4. A box handle 53 moves corner 3, handle 56 moves edge 56 - 54 = 2.
    if (kind == "Circle" && h >= 51 && h <= 54) {
        in.EditMode2 = "CirclePointMove";
        in.EditPoint = h - 50;
    } else if ((kind == "Box" || kind == "Step") && h >= 51 && h <= 54) {
        in.EditMode2 = "BoxElastic";
        in.EditPoint = h - 50;
    } else if (kind == "Circle" && h >= 55 && h <= 58) {
        in.EditMode2 = "CircleElastic";
        in.EditPoint = h - 54;
    } else if ((kind == "Box" || kind == "Step") && h >= 55 && h <= 58) {
        in.EditMode2 = "BoxElasticVH";
        // No upper limit here, as there is one handle per vertex: code 60 stands for vertex 10.
        in.EditPoint = h - 54;
    } else if ((kind == "Polygon" || kind == "Lines") && h >= 51) {
        in.EditMode2 = "PointMove";
        in.EditPoint = h - 50;
        ports.setPointer(kPointerSizeNWSE);
        in.EditObjSyu = document::KindZukei;
        in.EditObjNo = in.DrugObjNo;
    } else if (kind == "Line" && (h == 11 || h == 12)) {
        in.EditMode2 = ctrl ? "Vertex" : "Elastic";
        in.EditPoint = h - 10;
        in.EditObjSyu = document::KindZukei;
        in.EditObjNo = in.DrugObjNo;
    } else if (OneOf(kind, {"TC", "CC", "RC", "MAC"}) && (h == 41 || h == 42)) {
        in.EditMode2 = h == 41 ? "Boom" : "Body";
        in.EditObjSyu = document::ObjectKind::Machine;
        in.EditObjNo = in.DrugObjNo;
    } else if (kind == "Ritsumen" && (h == 11 || h == 12)) {
        in.EditMode2 = ctrl ? "Vertex" : "Elastic";
        in.EditPoint = h - 10;
        in.EditObjSyu = document::KindRitsumen;
        in.EditObjNo = in.DrugObjNo;
    } else if (OneOf(kind, {"Ashiba", "Karikakoi", "Gate"}) && (h == 11 || h == 12)) {
        // Stretching an end makes sense for one object only. With several selected, the end handle
        // acts as the body handle (code 1) and the whole selection is moved or copied.
        if (one) {
            in.EditMode2 = ctrl ? "Vertex" : "Elastic";
            in.EditObjSyu = kind == "Ashiba"      ? document::ObjectKind::Ashiba
                            : kind == "Karikakoi" ? document::ObjectKind::Karikakoi
                                                  : document::ObjectKind::Gate;
            in.EditObjNo = in.DrugObjNo;
        } else {
            in.EditMode2 = ctrl ? "Copy" : "Move";
            in.DrugPointNo = 1;
        }
    } else if (kind == "Ashiba" && (h == 21 || h == 22)) {
        // The scaffold's parallel handles follow the same rule: one selected scaffold gets the
        // "V-" operations, several are moved or copied freely.
        in.EditMode2 = one ? (ctrl ? "V-Copy" : "V-Move") : (ctrl ? "Copy" : "Move");
    } else if ((kind == "Ashiba" && h > 0) || h == kHandleBody) {
        in.EditMode2 = ctrl ? "Copy" : "Move";
    }
    in.LastMoveX = 0;
    in.LastMoveY = 0;
    // The press is replayed as a movement, so the ghost and the badge appear before the mouse has
    // moved.
    MouseEvent m = e;
    m.action = MouseAction::Move;
    move(m);
}

void PlanInput::pressTools(const MouseEvent& e, int button) {
    InputState& in = ws.input;
    const float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    // These two tools get the press of either button and handle the rest themselves; no snapping
    // and no InputDownSw here.
    if (in.SetMode == "Gage" || in.SetMode == "HaikeiSet") {
        if (InputTool* t = tool(in.SetMode)) t->press(*this, e);
        return;
    }
    if (in.SetMode == "Scale") {
        if (InputTool* t = tool(in.SetMode)) t->press(*this, e);
        // The click then only sets the input point. A measurement it ended has rescaled the
        // page and picked the line tool; the click is not that tool's first point, and its plan
        // point is taken again in the new scale, where the click now lies.
        if (button != platform::kButtonLeft || !in.EditMode.empty()) return;
        const platform::PointD p = toPlan(e.px, e.py);
        // Held down only while the measurement goes on: once it has ended (its number box may
        // have been answered before this button comes up), the release belongs to no tool.
        in.InputDownSw = in.SetMode == "Scale" ? -1 : 0;
        in.NowX = in.SetMode == "Scale" ? X : static_cast<float>(p.x);
        in.NowY = in.SetMode == "Scale" ? Y : static_cast<float>(p.y);
        updateViewMetrics();
        snapNow(in.NowX, in.NowY, in.NowSnap);
        return;
    }
    if (TransformTool(in.SetMode)) {
        // A press while a one-figure rotation is armed is left to that rotation's release.
        if ((in.EditMode == "Zukei" || in.EditMode == "Text") && in.EditMode2 == "Kaiten") return;
        // The second click of a move or copy does nothing at its press; its release completes the
        // drag. The first press arms the drag, its release sets ClickNum to 1 in release(), and
        // the second release then reaches completeDrag.
        if (in.ClickNum != 0) return;
        float x = X, y = Y, x2 = X, y2 = Y;
        ClickHit hit;
        const HitView v = view();
        ClickObjectCheck(ws, v, false, x, y, x2, y2, ws.SelectObjects, &hit, 0);
        in.EditObjSyu = hit.EditSyu;
        in.EditObjNo = hit.EditNo;
        // A click on empty ground arms nothing, and the tool waits for the next click.
        if (!hit.EditSyu) {
            requestRepaint();
            return;
        }
        requestRepaint();
        in.NowX = X;
        in.NowY = Y;
        // The base point is drawn to a snap point of the object that was hit, so that the object
        // can be carried by its corner. This must come before the edit operations are called,
        // which start from NowX and NowY.
        Set_ClickObject_SnapAll(ws, v, hit.EditSyu, hit.EditNo, in.NowX, in.NowY, ws.PickUp_Line);
        const std::string& m = in.SetMode;
        if (OneOf(m, {"Move", "Duplicate", "Kaiten", "EditDistance"})) {
            if (edits_) edits_->Ido_Copy_ModeSet(*this, m);
        } else if (m == "PitchCopy") {
            if (edits_) edits_->Pitch_Copy(*this);
        } else {
            // "Kaiten" has 6 letters, so "Kaiten90" leaves "90" and gives 90 degrees.
            // "KaitenKakudo" has no number behind it and would make std::stof throw, so it is
            // given 0.
            const float angle = m == "KaitenKakudo" ? 0.0f : std::stof(m.substr(6));
            if (edits_) edits_->Object_KaitenKakudo(*this, angle);
            clearEdit();  // the current point stays
            requestRepaint();
        }
        return;
    }
    if (button != platform::kButtonLeft || !in.EditMode.empty()) return;
    // Marks that the press belongs to a tool; without it release() would not call the tool's
    // release. Menu_InputCancel clears it to drop a stroke whose button is still down.
    in.InputDownSw = -1;
    in.NowX = X;
    in.NowY = Y;
    updateViewMetrics();
    // Snapped before the tool is called, because recordClick stores NowX, NowY and NowSnap as the
    // tool's point.
    snapNow(in.NowX, in.NowY, in.NowSnap);
    if (!CreationTool(in.SetMode)) return;
    // Levels are settled at the first point only, so that they cannot change between the points of
    // one object.
    if (in.ClickNum == 0 && ws.document().hasPage(ws.document().CurPageNo)) {
        // New objects go on a shown level.
        document::PageData& page = ws.document().curPage();
        InpSetteiData& d = in.InpSettei;
        // The -1 tells Reset_Menudata_Kai that a single level is passed and not a pair. Tools with
        // bottom and top levels pass both of their indexes instead.
        int16_t none = -1;
        const std::string& m = in.SetMode;
        if (m == "Ashiba")
            Reset_Menudata_Kai(page, d.AsKai, none);
        else if (m == "Karikakoi")
            Reset_Menudata_Kai(page, d.KkKai, none);
        else if (m == "Gate")
            Reset_Menudata_Kai(page, d.GtKai, none);
        else if (m == "Text")
            Reset_Menudata_Kai(page, d.TextKai, none);
        else if (OneOf(m, {"Box", "Circle", "Polygon", "Step"}))
            Reset_Menudata_Kai(page, d.ZuKai[0], d.ZuKai[1]);
        else if (m == "Line" || m == "Lines")
            Reset_Menudata_Kai(page, d.LineKai[0], d.LineKai[1]);
        else if (OneOf(m, {"T_Crane", "K_Crane", "R_Crane", "Machine"}))
            Reset_Menudata_Kai(page, d.McKai1, d.McKai2);
    }
    if (InputTool* t = tool(in.SetMode)) t->press(*this, e);
}

// ---- Move ----

void PlanInput::hoverHint(const MouseEvent& e) {
    InputState& in = ws.input;
    // The old hint goes first, so none is left behind when the cursor leaves a handle or a button
    // goes down.
    ports.hideHint();
    if (e.buttons != 0) return;
    hint_.clear();
    const int16_t h = in.DrugPointNo;
    const std::string& kind = in.DrugObjSyu;
    if (h == kHandleBody) {
        if (in.EditMode2.empty())
            hint_ =
                "移動(ドラッグ)\r複写(Ctrl+ドラッグ)\r平行移動(Shift+ドラッグ)\r平行複写(Shift+"
                "Ctrl+"
                "ドラッグ)";
    } else if (h == kHandleFlip) {
        hint_ = "反転(クリック)";
    } else if (h == 11 || h == 12) {
        hint_ = "伸縮(ドラッグ)\r座標変更(Ctrl+ドラッグ)";
    } else if (h == 21 || h == 22) {
        hint_ = "平行移動(ドラッグ)";
    } else if (h == 41 || h == 42) {
        int syubetsu = 0, dirNum = 0;
        const document::Document& doc = ws.document();
        const document::PageData& page = doc.curPage();
        if (const auto* mc = ListItem(page.Mc, page.McCount, in.DrugObjNo)) {
            syubetsu = mc->Syubetsu;
            const auto& cat = doc.Catalogue;
            // The model number comes from the document, so it is checked against the catalogue
            // before use; without a valid entry dirNum stays 0 and the plain wording is chosen.
            if (mc->Kisyu >= 1 && mc->Kisyu <= cat.BuhinNum && cat.BuhinList.contains(mc->Kisyu))
                dirNum = cat.BuhinList(mc->Kisyu).DirNum;
        }
        if (h == 41)
            hint_ = syubetsu > 3 ? "アームの回転(ドラッグ)" : "ブームの回転(ドラッグ)";
        else if (syubetsu > 3)
            hint_ = dirNum > 1 ? "車体の回転(ドラッグ)" : "回転(ドラッグ)";
        else
            hint_ = "車体の回転(ドラッグ)";
    } else if (h >= 51) {
        // The upper limits are tested in rising order, so h <= 58 here means 55 to 58. Circles
        // have the meanings the other way round from boxes: 51 to 54 stretch, 55 to 58 scale.
        const bool boxLike = kind == "Box" || kind == "Step";
        if (boxLike && h <= 54)
            hint_ = "座標変更(ドラッグ)\r拡大・縮小(Shift+ドラッグ)";
        else if (boxLike && h <= 58)
            hint_ = "伸縮(ドラッグ)";
        else if (kind == "Circle" && h <= 54)
            hint_ = "伸縮(ドラッグ)";
        else if (kind == "Circle" && h <= 58)
            hint_ = "拡大・縮小(ドラッグ)";
        else
            hint_ = "座標変更(ドラッグ)\r伸縮(Shift+ドラッグ)";
    }
    if (!hint_.empty()) ports.showHint(hint_, e.px, e.py);
}

void PlanInput::drawZoomBox(Canvas& c, const MouseEvent& e) {
    InputState& in = ws.input;
    const double S = ws.SnapDist;
    const double dx = e.x - in.NowX, dy = e.y - in.NowY;
    // Drawn twice, a thick grey line under a thin one, so the box stays visible on both light and
    // dark parts of the plan.
    auto twice = [&](auto draw) {
        c.setDrawWidth(3);
        c.setForeColor(kShadowGrey);
        draw(kShadowGrey);
        c.setDrawWidth(1);
        c.setForeColor(kRubberColor);
        draw(kRubberColor);
    };
    // Y grows upwards, so both differences negative means a drag to the lower left, which stands
    // for "Fit". release() tests the same signs, so the sign shown here and the command carried
    // out there agree. The sign is tested before the size, so even a tiny drag that way counts.
    if (dx < 0 && dy < 0) {
        const double s = std::fabs(c.textWidth("フィット") / 2);
        const double x1 = in.NowX - s, y1 = in.NowY - s, x2 = in.NowX, y2 = in.NowY;
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        twice([&](platform::Color col) {
            c.drawRect(x1, y1, x2, y2, col, false);
            c.drawLine(mx, y1, mx, y2, col);
            c.drawLine(x1, my, x2, my, col);
        });
        drawBadge(c, mx - 2.5 * S, my + 4.5 * S, "フィット");
    } else if (std::fabs(dx) <= S && std::fabs(dy) <= S) {
        return;
    } else {
        twice([&](platform::Color col) { c.drawRect(in.NowX, in.NowY, e.x, e.y, col, false); });
        drawBadge(c, (in.NowX + e.x) / 2, (in.NowY + e.y) / 2, "拡大");
    }
}

void PlanInput::move(const MouseEvent& e) {
    InputState& in = ws.input;
    if (ws.SlideShowSw != 0) return;
    // A movement arriving while the feedback is being drawn is dropped; starting a second pass
    // would clear the half-drawn overlay of the first.
    if (inMovePass_) return;
    const float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    if (in.ScrollDrag == "Scroll") {
        if (e.buttons == platform::kButtonMiddle) {
            // The shift is measured from the plan point taken at the press, which is not renewed
            // during the pan.
            PlanScaleMove(ws, X - in.ScrollDownX, Y - in.ScrollDownY);
            requestRepaint();
        }
        return;
    }
    if (in.SetMode == "Spoit") return;
    if (ws.ViewMode == ViewMode3D) {
        ports.mouse3D(e);
        return;
    }
    if (in.EditMode == "Zoom" && e.buttons == 0) return;
    // The band is drawn without snapping and ends the pass early, before the cursor position, the
    // handle search and the hint.
    if (e.buttons == platform::kButtonLeft && in.BoxSelectSw != 0) {
        beginOverlayPass();
        Canvas& c = *overlay_;
        c.setDrawWidth(3);
        c.setForeColor(kBandColor);
        c.drawRect(in.NowX, in.NowY, X, Y, kBandColor, false);
        c.setDrawWidth(1);
        ports.updateOverlay();
        return;
    }
    in.LastMoveX = in.MouseX = X;
    in.LastMoveY = in.MouseY = Y;
    if (!ports.windowEnabled()) return;
    updateViewMetrics();
    // Handles are looked for only while nothing is under way. DrugPointNo therefore keeps the
    // handle that was grabbed for the whole drag, and the next press finds the one last hovered.
    if (e.buttons == 0 && in.EditMode.empty() && in.ClickNum == 0 && in.DragSw == 0) {
        in.DrugPointNo = 0;
        in.DrugObjNo = 0;
        float hx = X, hy = Y;
        if (auto pointer = CheckDrugPoint(ws, view(), hx, hy)) ports.setPointer(*pointer);
    }
    hoverHint(e);

    inMovePass_ = true;
    beginOverlayPass();
    Canvas& c = *overlay_;
    const double S = ws.SnapDist;
    if (in.ZoomToolSw != 0 && in.ClickNum == 0) drawBadge(c, X + 3 * S, Y + 4 * S, kZoomToolBadge);
    // The first case that applies draws, and the rest are skipped: an armed drag comes before a
    // zoom box, that before a one-object edit, and the active tool's rubber band comes last. A
    // badge is shown only by a transform tool that has no click yet.
    if (in.DragSw != 0) {
        if (edits_) edits_->dragFeedback(*this, c, e);
    } else if (in.EditMode == "Zoom") {
        drawZoomBox(c, e);
    } else if (const document::EntryKind kind = OneObjectKind(in.EditMode)) {
        if (edits_)
            edits_->MoveObjectDraw(*this, c, kind, in.EditNo, in.NowX, in.NowY, X, Y);
    } else if (RubberBandTool(in.SetMode)) {
        if (InputTool* t = tool(in.SetMode)) t->feedback(*this, c, e);
    } else if (in.ClickNum == 0 && in.EditMode != "Zoom") {
        const std::string_view badge = TransformBadge(in.SetMode);
        if (!badge.empty()) drawBadge(c, X + 3 * S, Y - 5 * S, std::string(badge));
    }
    c.setFillStyle(FS::FillStyle::Transparent);
    c.setDrawWidth(1);
    inMovePass_ = false;
    ports.updateOverlay();
}

// ---- Release ----

void PlanInput::release(const MouseEvent& e) {
    InputState& in = ws.input;
    if (ws.SlideShowSw != 0) return;
    if (ws.ViewMode == ViewMode3D) {
        ports.mouse3D(e);
        ports.renderAA3D();
        return;
    }
    const float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    if (in.ScrollDrag == "Scroll") {
        in.ScrollDrag.clear();
        // A pen stroke that was growing when the pan began is given up, so its release does not
        // make an object.
        if (in.SetMode == "Pen" && in.EditMode.empty()) {
            in.ClickNum = 0;
            in.InputDownSw = 0;
        }
        startSettle();
        requestRepaint();
        return;
    }
    if (in.EditMode == "Zoom") {
        // The zoom command is good for one box: the flag and the tool bar's check mark are cleared
        // whether the box zooms or fits.
        in.ZoomToolSw = 0;
        if (platform::ToolModel* tm = ports.tools()) tm->tool("Zoom").setChecked(false);
        in.ClickNum = 0;
        if (X - in.NowX < 0 && Y - in.NowY < 0) {
            ports.runCommand("Fit");
            in.EditMode.clear();
            in.InputDownSw = 0;
        } else {
            PlanScaleZoom(ws, ports.ui(), in.NowX, in.NowY, X, Y);
        }
        if (in.SetMode == "Pen") {
            in.InputDownSw = 0;
            in.ClickNum = 0;
        }
        // Both buttons of a chord zoom rarely come up together; the settle wait keeps what follows
        // from starting a new input.
        startSettle();
        in.EditMode.clear();
        requestRepaint();
        in.InputDownSw = 0;
        return;
    }
    if (in.BoxSelectSw != 0) {
        in.BoxSelectSw = 0;
        overlay_->clearLog();
        ports.updateOverlay();
        if (in.SetMode == "Mark") {
            // Shift alone adds to the present selection; with no key or another combination the
            // selection is emptied first.
            if (e.modifiers != platform::kModShift) SelectClear(ws);
            float x = in.NowX, y = in.NowY, x2 = X, y2 = Y;
            ClickObjectCheck(ws, view(), true, x, y, x2, y2, ws.SelectObjects, nullptr,
                             e.modifiers != 0 ? -1 : 0);
        }
        requestRepaint();
        // The handles are looked for under the cursor, where the release happened, not at the
        // upper-right corner of the band: a press right after the release must start the drag
        // of what lies under the cursor.
        float hx = X, hy = Y;
        if (auto pointer = CheckDrugPoint(ws, view(), hx, hy)) ports.setPointer(*pointer);
        return;
    }
    // The release of the first click of a two-click tool: an armed drag is marked by ClickNum 1
    // and stays open for the second click. If nothing was hit, DragSw is 0 and the count stays 0.
    if (OneOf(in.SetMode, {"Move", "Duplicate", "Kaiten", "EditDistance"}) && in.ClickNum == 0) {
        if (in.DragSw != 0) in.ClickNum = 1;
        return;
    }
    // Letting go of another button does not complete an armed drag; the drag goes on to wait for
    // the left one.
    if (e.button == platform::kButtonRight || e.button == platform::kButtonMiddle) {
        if (in.DragSw != 0) in.ClickNum = 1;
        return;
    }
    if (in.DragSw != 0) {
        completeDrag(e);
        return;
    }
    if (!in.EditMode.empty()) {
        completeOneObjectEdit(e);
        return;
    }
    if (e.button == platform::kButtonLeft && in.InputDownSw != 0) {
        if (InputTool* t = tool(in.SetMode)) t->release(*this, e);
    }
    // A release that belongs to no gesture still clears the press flags, so the next press starts
    // from a clean state.
    in.DragSw = 0;
    in.InputDownSw = 0;
    ports.setPointer(kPointerDefault);
}

bool PlanInput::canCommit() const {
    // A drag commits (and records its undo step) only through the edit operations plugged in.
    return edits_ != nullptr;
}

void PlanInput::completeDrag(const MouseEvent& e) {
    InputState& in = ws.input;
    const float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    // Cleared at the start, so that a movement handled while a dialog or the commit is running no
    // longer draws the ghost.
    in.DragSw = 0;
    const int m = e.modifiers & 3;
    // op refers to EditMode2 itself, so the edit operations see the switched operation. The keys
    // held at the release count, not those of the press: a "Move" let go with Ctrl becomes "Copy",
    // and a "Copy" let go without keys becomes "Move".
    std::string& op = in.EditMode2;
    if (op == "Elastic" && m == platform::kModCtrl)
        op = "Vertex";
    else if (op == "Vertex" && m == 0)
        op = "Elastic";
    else if (op == "Move" && m == platform::kModCtrl)
        op = "Copy";
    else if (op == "Copy" && m == 0)
        op = "Move";
    else if (op == "V-Move" && m == 3)
        op = "V-Copy";
    else if (op == "V-Copy" && m == platform::kModShift)
        op = "V-Move";
    // The first click of a slope only fixes its first point. EditMode and the points stay as they
    // are, and the next press completes the slope.
    if (op == "SetKoubai") return;

    // Within SnapDist on both axes nothing was dragged: no commit and no undo step. In the "Mark"
    // tool it counts as a selecting click at the base point, where Shift alone keeps the
    // selection.
    const bool click =
        std::fabs(X - in.NowX) <= ws.SnapDist && std::fabs(Y - in.NowY) <= ws.SnapDist;
    std::string finalOp = op;
    if (click) {
        if (in.SetMode == "Mark") {
            if (e.modifiers != platform::kModShift) SelectClear(ws);
            float x = in.NowX, y = in.NowY, x2 = in.NowX, y2 = in.NowY;
            ClickObjectCheck(ws, view(), true, x, y, x2, y2, ws.SelectObjects, nullptr,
                             e.modifiers != 0 ? -1 : 0);
        }
    } else if (ws.document().hasPage(ws.document().CurPageNo) && canCommit()) {
        // One undo step for the whole selection, saved before anything changes; the commits below
        // are therefore called with false.
        ports.saveUndo({"AllObject_1"});
        const document::PageData& page = ws.document().curPage();
        // The lengths before the commit tell old objects from new ones afterwards. With 5 figures
        // before and 7 after, figures 6 and 7 are the appended ones.
        const int16_t counts[6] = {page.ZuCount, page.McCount, page.RtCount,
                                   page.AsCount, page.KkCount, page.GtCount};
        if (op == "EditDistance" || op == "PitchCopy") {
            if (!edits_->completeDistanceDrag(*this, X, Y)) {
                requestRepaint();
                return;
            }
        } else {
            if (op == "Copy") {
                // A copy is made in two steps: duplicates first, then the selection is committed
                // as a plain move. op must be "Move" for that, while finalOp still says "Copy", so
                // that the appended objects get selected.
                edits_->duplicateInPlace(*this);
                op = "Move";
                finalOp = "Copy";
            }
            float sx = X, sy = Y;
            int16_t snap = 0;
            snapNow(sx, sy, snap);
            Draw_SnapMark(snap, sx, sy);
            const auto entries = ws.SelectObjects.entries();
            bool first = true;
            for (const SelectEntry& s : entries) {
                const auto* item = DrawOrderEntry(ws.document().curPage(), s.ObjNo);
                if (!item) continue;
                // Kind and index are copied: a duplicate appends to the draw-order list the
                // entry lives in, which may move it while the commit still reads the kind.
                const document::EntryKind kind = item->Kind;
                const int16_t no = item->No;
                // The release point is snapped once more with the first object left out, so the
                // object does not catch on itself. The result serves all further entries, which
                // keeps the distances between the objects.
                if (first) {
                    sx = X;
                    sy = Y;
                    snapNow(sx, sy, snap, kind, no);
                    Draw_SnapMark(snap, sx, sy);
                    first = false;
                }
                edits_->MoveObjectKettei(*this, kind, no, in.NowX, in.NowY, sx, sy, false);
            }
        }
        // Called while EditMode2 still names the operation, since that decides whether the slope
        // is lost.
        dropSlopes();
        if (finalOp != "Duplicate") {
            // What the commit appended: selected for a copy, unmarked otherwise.
            const bool select = OneOf(finalOp, {"Copy", "V-Copy", "PitchCopy"});
            document::PageData& p = ws.document().curPage();
            if (select) SelectClear(ws);
            auto appended = [&](auto& list, int16_t before, int16_t now, document::ObjectKind kind,
                                bool figures) {
                // On an elevation sheet only figures are looked at; the other lists are left as
                // they are.
                if (!figures && ws.RitsumenMode == -1) return;
                for (int32_t i = before + 1; i <= now; ++i) {
                    if (!list.contains(i)) continue;
                    if (select) {
                        int16_t pos = 0, data = i;
                        ObjSelectSet(ws, kind, pos, "", data);
                    } else {
                        list(i).SelFlg = 0;
                    }
                }
            };
            appended(p.Zu, counts[0], p.ZuCount, document::KindZukei, true);
            appended(p.Mc, counts[1], p.McCount, document::KindMachine, false);
            appended(p.Rt, counts[2], p.RtCount, document::KindRitsumen, false);
            appended(p.As, counts[3], p.AsCount, document::KindAshiba, false);
            appended(p.Kk, counts[4], p.KkCount, document::KindKarikakoi, false);
            appended(p.Gt, counts[5], p.GtCount, document::KindGate, false);
        }
    }
    // The duplicate tool stays armed: the edit is set up again from the same base point, so each
    // further click places one more. Other operations end below.
    if (in.SetMode == "Duplicate" && op == "Duplicate") {
        requestRepaint();
        ports.setPointer(kPointerDefault);
        if (edits_) edits_->Ido_Copy_ModeSet(*this, in.SetMode);
        float hx = in.NowX, hy = in.NowY;
        CheckDrugPoint(ws, view(), hx, hy);
        return;
    }
    resetInput();
    requestRepaint();
    ports.setPointer(kPointerDefault);
    // The cursor now rests on changed objects, so the handle under it is found again; a press
    // without a prior movement would otherwise use the old one.
    float hx = X, hy = Y;
    CheckDrugPoint(ws, view(), hx, hy);
}

void PlanInput::dropSlopes() {
    InputState& in = ws.input;
    // Only operations that change the outline drop the slope; moving, copying and rotating keep
    // it.
    if (!OneOf(in.EditMode2, {"BoxElastic", "BoxPointMove", "PointMove", "PointElastic",
                              "BoxElasticVH", "CircleElastic", "CirclePointMove"}))
        return;
    document::PageData& page = ws.document().curPage();
    bool told = false;
    for (const SelectEntry& s : ws.SelectObjects) {
        const auto* item = DrawOrderEntry(page, s.ObjNo);
        if (!item || item->Kind != document::KindZukei) continue;
        auto* z = ListItem(page.Zu, page.ZuCount, item->No);
        if (!z || z->Koubai == 0) continue;
        using Z = document::ZukeiData;
        if (z->Syu != Z::SyuBox && z->Syu != Z::SyuCylinder && z->Syu != Z::SyuPolygon) continue;

        // The message comes up once, however many sloped figures the selection holds.
        if (!told) {
            ports.ui().message(ws.RitsumenMode == -1 ? kSlopeDroppedElevation : kSlopeDroppedPlan,
                               "", platform::MsgButtons::Ok);
            told = true;
        }
        // Keeps the first two heights and cuts the rest: with a lower bound of 1 and 5 heights, 1
        // and 2 remain. The fields that follow are put back with it, so that the figure is no
        // longer taken for a sloped one.
        if (z->Takasa.isSized() && z->Takasa.count() > 2)
            z->Takasa.redimPreserve(z->Takasa.lbound() + 1);
        z->TopTakasa.erase();
        z->Koubai = 0;
        z->OutNum = 0;
        z->TopNum = 2;
        z->Size2 = 0;
    }
}

void PlanInput::completeOneObjectEdit(const MouseEvent& e) {
    InputState& in = ws.input;
    float X = static_cast<float>(e.x), Y = static_cast<float>(e.y);
    int16_t snap = 0;
    snapNow(X, Y, snap);
    Draw_SnapMark(snap, X, Y);
    // Modes other than these get no kind, so their edit ends without a commit.
    document::EntryKind kind;
    if (in.EditMode == "Zukei" || in.EditMode == "Text")
        kind = document::ObjectKind::Zukei;
    else if (OneOf(in.EditMode, {"TC", "CC", "RC", "MAC"}))
        kind = document::ObjectKind::Machine;
    else if (in.EditMode == "Ritsumen")
        kind = document::ObjectKind::Ritsumen;
    if (kind && ws.document().hasPage(ws.document().CurPageNo)) {
        document::PageData& page = ws.document().curPage();
        const bool copy = in.EditMode2 == "Copy" || in.EditMode2 == "Duplicate";
        VisitObject(page, kind, in.EditNo, [&](auto& r) {
            if (copy) r.SelFlg = 0;
        });
        if (edits_)
            edits_->MoveObjectKettei(*this, kind, in.EditNo, in.NowX, in.NowY, X, Y, true);
        bool selected = false;
        for (const SelectEntry& s : ws.SelectObjects) {
            const auto* item = DrawOrderEntry(page, s.ObjNo);
            if (item && item->Kind == kind && item->No == in.EditNo) selected = true;
        }
        if (!selected) VisitObject(page, kind, in.EditNo, [](auto& r) { r.SelFlg = 0; });
    }
    SelectClear(ws);
    in.endEdit();
    requestRepaint();
}

void PlanInput::doubleClick(const MouseEvent& e) {
    if (ws.SlideShowSw != 0 || ws.ViewMode == ViewMode3D) return;
    // The object editor comes first; the tool gets the double click only when no editor was
    // opened.
    if (doubleClick_ && doubleClick_->openEditor(*this, e)) return;
    if (InputTool* t = tool(ws.input.SetMode)) t->doubleClick(*this, e);
}

// ---- Keys and wheel ----

void PlanInput::nudge(int keyCode) {
    InputState& in = ws.input;
    if (!edits_) return;  // nothing could move: no undo step either
    // Set for the time of the commits, which are the same as for a dragged move, and cleared again
    // afterwards.
    in.EditMode2 = "Move";
    // Half a pixel per key press: at 10 units per pixel the step is 5, so zooming in gives finer
    // steps.
    const float s = static_cast<float>(unitsPerPixel() / 2);
    float dx = 0, dy = 0;
    if (keyCode == platform::kKeyLeft) dx = -s;
    if (keyCode == platform::kKeyRight) dx = s;
    if (keyCode == platform::kKeyUp) dy = s;
    if (keyCode == platform::kKeyDown) dy = -s;
    ports.saveUndo({"AllObject_1"});
    const auto entries = ws.SelectObjects.entries();
    for (const SelectEntry& e : entries) {
        const auto* item = DrawOrderEntry(ws.document().curPage(), e.ObjNo);
        if (!item) continue;
        const document::EntryKind kind = item->Kind;  // a copy: the commit may append to the list
        // From (0, 0) to (dx, dy), as only the difference matters for a move; no snapping takes
        // place, so small steps are not drawn back.
        edits_->MoveObjectKettei(*this, kind, item->No, 0, 0, dx, dy, false);
    }
    in.EditMode2.clear();
    requestRepaint();
    ports.focusPlan();
}

void PlanInput::key(const KeyEvent& e) {
    // A click still waiting for its chord or hold is carried out first, so the key acts on its
    // result.
    beforeCommand();
    InputState& in = ws.input;
    if (ws.SlideShowSw != 0) return;
    if (ws.ViewMode == ViewMode3D && ports.windowEnabled()) {
        ports.key3D(e);
        return;
    }
    if (ws.ViewMode != ViewMode3D) {
        if (ports.toolbarShortcut(e)) return;
        // Relies on the four arrow codes being consecutive, from left to down.
        const bool arrow = e.keyCode >= platform::kKeyLeft && e.keyCode <= platform::kKeyDown;
        if (arrow && !ports.pageListShown() && !ws.SelectObjects.empty()) {
            nudge(e.keyCode);
            return;
        }
        // Escape leaves these tools for the line tool. The measuring and background tools do so at
        // any time, the transform tools only before their first click; after it, Escape reaches
        // the cancel further down and the tool stays.
        if (e.keyCode == platform::kKeyEscape &&
            (OneOf(in.SetMode, {"Scale", "HaikeiSet", "Gage"}) ||
             (in.ClickNum == 0 &&
              OneOf(in.SetMode, {"Move", "EditDistance", "PitchCopy", "Duplicate", "Kaiten",
                                 "Kaiten90", "Kaiten270", "Kaiten180", "KaitenKakudo"})))) {
            in.ClickNum = 0;
            ports.runCommand("SetMode_Line");
            requestRepaint();
            return;
        }
    }
    switch (e.keyCode) {
        case platform::kKeySpace:
            if (ports.walkMoveOn()) break;
            // Space zooms in one step and with any modifier out, around the last cursor position.
            m_CWheel_MouseWheel(ws, ports.ui(), e.modifiers != 0 ? -1 : 1, in.MouseX, in.MouseY);
            if (ws.RefreshFlg != 0) requestRepaint();
            break;
        case platform::kKeyF:
            ports.runCommand("Fit");
            break;
        case platform::kKeyDelete:
            // Nothing is deleted during an input or a drag, whose indexes would then point at
            // other objects.
            if (in.ClickNum == 0 && in.EditMode.empty() && in.DragSw == 0 &&
                !ws.SelectObjects.empty())
                ports.deleteSelection();
            break;
        case platform::kKeyEscape:
            ports.unloadPageList();
            // Escape works in stages: it first cancels the input under way, and only the next one,
            // with nothing in progress, empties the selection.
            if (in.ClickNum > 0 || !in.EditMode.empty())
                Menu_InputCancel(1);
            else if (!ws.SelectObjects.empty())
                SelectClear(ws);
            in.DragSw = 0;
            overlay_->clearLog();
            requestRepaint();
            break;
        default:
            break;
    }
}

void PlanInput::wheel(const WheelEvent& e) {
    beforeCommand();
    if (e.notches == 0) return;
    if (ports.walkMoveOn() || ws.SlideShowSw != 0) return;
    if (ws.ViewMode == ViewMode3D) {
        ports.wheel3D(e.notches);
        return;
    }
    // The cursor position is stored first, as it is the centre of the zoom here and of a later
    // zoom by the space bar.
    ws.input.MouseX = static_cast<float>(e.x);
    ws.input.MouseY = static_cast<float>(e.y);
    const int steps = std::abs(e.notches);
    bool changed = false;
    for (int i = 0; i < steps; ++i) {
        const float before = ws.ZoomPer;
        m_CWheel_MouseWheel(ws, ports.ui(), e.notches > 0 ? 1 : -1, ws.input.MouseX,
                            ws.input.MouseY);
        // A step that leaves the zoom unchanged has met its limit, so the remaining notches are
        // skipped. Three notches with room for one give one change and a single repaint at the
        // end.
        if (ws.ZoomPer == before) break;
        changed = true;
    }
    if (changed) requestRepaint();
}

}  // namespace plenova::plan::input
