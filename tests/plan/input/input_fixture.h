#pragma once
// Drives PlanInput with scripted presses, moves, releases, keys and wheel turns in plan
// millimetres on a fixed view: a surface of 1000 × 800 pixels showing (0, 0)..(10000, 8000),
// so one pixel is 10 mm and SnapDist 40 mm. The page is the fixture page (fixture_page.h);
// the clock is a FakeClock, the user a FakeUi, and the ports record what the input asked of
// the window.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "document/binary_io.h"
#include "plan/fixture_page.h"
#include "plan/input/plan_input.h"
#include "plan/page_objects.h"
#include "plan/painter_helpers.h"
#include "plan/selection.h"
#include "plan/workspace.h"
#include "support/fake_clock.h"
#include "support/fake_ui.h"
#include "support/null_input_ports.h"
#include "support/scripted_edit_ops.h"

namespace plenova::plan::input::testing {

using platform::MouseAction;
using platform::MouseEvent;
namespace P = platform;
using plenova::testing::ScriptedEditOps;

// The page as stored without the selection marks: the marks follow the selection, which a first
// click clears and an undo step rebuilds on its own.
inline std::vector<uint8_t> UnmarkedPageBytes(const document::PageData& page) {
    document::PageData copy = page;
    auto unmark = [](auto& list, int count) {
        for (int i = 1; i <= count; ++i)
            if (list.contains(i)) list(i).SelFlg = 0;
    };
    unmark(copy.Zu, copy.ZuCount);
    unmark(copy.Mc, copy.McCount);
    unmark(copy.Rt, copy.RtCount);
    unmark(copy.As, copy.AsCount);
    unmark(copy.Kk, copy.KkCount);
    unmark(copy.Gt, copy.GtCount);
    std::vector<uint8_t> out;
    document::BinaryWriter w(out);
    w.write(copy);
    return out;
}

struct RecordingPorts : plenova::testing::NullInputPorts {
    plenova::testing::FakeUi fakeUi;
    platform::ToolModel* toolModel = nullptr;
    std::vector<std::string> popups, commands, undo, hints;
    std::vector<int32_t> undoObjNos;  // the record number given with each snapshot
    int repaints = 0, overlayUpdates = 0, deletes = 0;
    bool pageList = false;
    std::function<void(std::initializer_list<std::string_view>)> onUndo;

    platform::Ui& ui() override { return fakeUi; }
    platform::ToolModel* tools() override { return toolModel; }
    void runCommand(const std::string& t) override { commands.push_back(t); }
    void showPopup(const std::string& band) override { popups.push_back(band); }
    void repaint() override { ++repaints; }
    void updateOverlay() override { ++overlayUpdates; }
    void showHint(const std::string& text, double, double) override { hints.push_back(text); }
    void saveUndo(std::initializer_list<std::string_view> keywords,
                  int32_t undoObjNo = 0) override {
        for (auto k : keywords) undo.emplace_back(k);
        undoObjNos.push_back(undoObjNo);
        if (onUndo) onUndo(keywords);
    }
    void deleteSelection() override { ++deletes; }
    bool pageListShown() const override { return pageList; }
    // The modal dialogs that have come up (the window counts each one shown).
    int modals = 0;
    int modalDialogsShown() const override { return modals; }
    // What was drawn into the plan's retained image.
    platform::RecordingCanvas retained;
    void drawRetained(const std::function<void(platform::Canvas&)>& draw) override {
        draw(retained);
    }
    // The surface texts are measured on (none: their stored sizes).
    platform::Canvas* measuring = nullptr;
    platform::Canvas* textSurface() override { return measuring; }
};

// Moves a figure by (x1 - x0, y1 - y0): the "Move" of the edit operations, enough for the
// input's own tests.
inline void TranslateFigure(PlanInput& in, plenova::document::EntryKind kind, int32_t no, float x0,
                            float y0, float x1, float y1, bool) {
    if (kind != plenova::document::ObjectKind::Zukei) return;
    document::PageData& page = in.ws.document().curPage();
    auto* z = ListItem(page.Zu, page.ZuCount, no);
    if (!z) return;
    for (int i = 1; i <= z->PointNum; ++i) {
        if (z->X.contains(i)) z->X(i) += x1 - x0;
        if (z->Y.contains(i)) z->Y(i) += y1 - y0;
    }
}

struct InputTest : ::testing::Test {
    document::Document doc = fixture::MakeFixtureDocument();
    Workspace ws{doc};
    plenova::testing::FakeClock clock;
    RecordingPorts ports;
    PlanInput in{ws, ports, clock};
    ScriptedEditOps scriptedEdits;

    // The scripted edit operations, registered with the input.
    ScriptedEditOps& edits() {
        in.registerEditOps(&scriptedEdits);
        return scriptedEdits;
    }

    InputTest() {
        ws.ScaleX1 = 0;
        ws.ScaleY1 = 0;
        ws.ScaleX2 = 10000;
        ws.ScaleY2 = 8000;
        ws.PlanSurfaceWidth = 1000;
        ws.PlanSurfaceHeight = 800;
        in.resize(1000, 800, 96);
        ws.input.SetMode = "Mark";
        // The text figures' stored frames, measured as the text tool measures a new text (the
        // ports have no text surface: on the overlay).
        for (int n : {4, 9}) Set_TextFrameWH(ws, in.textCanvas(), doc.page(1).Zu(n));
    }

    MouseEvent event(MouseAction a, double x, double y, int button, int buttons, int mods) {
        MouseEvent e;
        e.action = a;
        e.button = button;
        e.buttons = buttons;
        e.modifiers = mods;
        e.x = x;
        e.y = y;
        const auto d = in.toDevice(x, y);
        e.px = d.x;
        e.py = d.y;
        return e;
    }
    // The buttons held as the script goes.
    int held = 0;
    void press(double x, double y, int button = P::kButtonLeft, int mods = 0) {
        held |= button;
        in.mouse(event(MouseAction::Press, x, y, button, held, mods));
    }
    void move(double x, double y, int mods = 0) {
        in.mouse(event(MouseAction::Move, x, y, 0, held, mods));
    }
    void release(double x, double y, int button = P::kButtonLeft, int mods = 0) {
        held &= ~button;
        in.mouse(event(MouseAction::Release, x, y, button, held, mods));
    }
    void wait(int ms) { clock.advance(std::chrono::milliseconds(ms)); }
    void click(double x, double y, int mods = 0) {
        press(x, y, P::kButtonLeft, mods);
        release(x, y, P::kButtonLeft, mods);
    }
    void keyDown(int code, int mods = 0) { in.key(platform::KeyEvent{code, mods}); }

    void select(std::initializer_list<int16_t> positions) {
        for (int16_t pos : positions) {
            int16_t p = pos, data = 0;
            ASSERT_TRUE(ObjSelectSet(ws, doc.curPage().ObjList(pos).Kind, p, "", data)) << pos;
        }
    }
    std::vector<int16_t> selected() const {
        std::vector<int16_t> out;
        for (const SelectEntry& e : ws.SelectObjects) out.push_back(e.ObjNo);
        return out;
    }
    std::vector<std::string> overlayLog() const { return in.overlay().drawLog(); }
};

}  // namespace plenova::plan::input::testing
