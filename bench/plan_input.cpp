// The plan input on a page of 10 000 objects: one mouse-move pass (state update, the hover test
// over the selection's handles and the feedback drawn afresh) and a band selection over the
// whole page (press, drag, release: every object tested and selected).

#include "plan/input/plan_input.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "bench_page.h"
#include "bench_support.h"
#include "document/document.h"
#include "plan/selection.h"
#include "plan/workspace.h"
#include "support/null_input_ports.h"

namespace d = plenova::document;
namespace p = plenova::plan;
namespace in = plenova::plan::input;
namespace pf = plenova::platform;

namespace {

using plenova::bench::MakePage;

// A clock whose timers never tick: the waits are resolved by the pointer moving away.
struct StillClock : pf::Clock {
    struct T : pf::Timer {
        void start(std::chrono::milliseconds i, Mode) override { interval_ = i; }
        void stop() override {}
        bool active() const override { return false; }
        std::chrono::milliseconds interval() const override { return interval_; }
        std::chrono::milliseconds interval_{0};
    };
    std::chrono::milliseconds now() const override { return {}; }
    pf::LocalTime localTime() const override { return {}; }
    std::unique_ptr<pf::Timer> createTimer(std::function<void()>) override {
        return std::make_unique<T>();
    }
};

using plenova::bench::QuietUi;

struct Ports : plenova::testing::NullInputPorts {
    QuietUi quiet;
    pf::Ui& ui() override { return quiet; }
};

// The whole page in a surface of 1920 × 1080 pixels.
struct Setup {
    d::Document doc = MakePage();
    p::Workspace ws{doc};
    StillClock clock;
    Ports ports;
    in::PlanInput input{ws, ports, clock};
    Setup() {
        ws.ScaleX1 = 0;
        ws.ScaleY1 = 0;
        ws.ScaleX2 = 355556;
        ws.ScaleY2 = 200000;
        input.resize(1920, 1080);
        ws.input.SetMode = "Mark";
    }
    pf::MouseEvent event(pf::MouseAction a, double x, double y, int button, int buttons) {
        pf::MouseEvent e;
        e.action = a;
        e.button = button;
        e.buttons = buttons;
        e.x = x;
        e.y = y;
        const auto px = input.toDevice(x, y);
        e.px = px.x;
        e.py = px.y;
        return e;
    }
};

// An idle move over the page with 100 objects selected: the hover test looks for a handle of
// each, then the pass redraws the (empty) feedback.
void BM_MovePass(benchmark::State& state) {
    Setup s;
    for (int16_t pos = 1; pos <= 100; ++pos) {
        int16_t o = pos, data = 0;
        p::ObjSelectSet(s.ws, s.doc.page(1).ObjList(pos).Kind, o, "", data);
    }
    double x = 50000;
    for (auto _ : state) {
        x = x > 150000 ? 50000 : x + 37;
        s.input.mouse(s.event(pf::MouseAction::Move, x, 100000, 0, 0));
    }
}
BENCHMARK(BM_MovePass)->Unit(benchmark::kMillisecond);

// A move of the band selection: the band drawn afresh.
void BM_MovePassBand(benchmark::State& state) {
    Setup s;
    s.input.mouse(s.event(pf::MouseAction::Press, 1000, 199000, 1, 1));
    s.input.mouse(s.event(pf::MouseAction::Move, 2000, 198000, 0, 1));
    double x = 50000;
    for (auto _ : state) {
        x = x > 150000 ? 50000 : x + 37;
        s.input.mouse(s.event(pf::MouseAction::Move, x, 100000, 0, 1));
    }
}
BENCHMARK(BM_MovePassBand)->Unit(benchmark::kMillisecond);

// Press, drag and release over the whole page: all 10 000 objects end up selected.
void BM_BandSelection(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        s.input.mouse(s.event(pf::MouseAction::Press, -1000, 201000, 1, 1));
        s.input.mouse(s.event(pf::MouseAction::Move, 250000, -1000, 0, 1));
        s.input.mouse(s.event(pf::MouseAction::Release, 250000, -1000, 1, 0));
        if (s.ws.SelectObjects.size() != 10000) state.SkipWithError("not everything selected");
    }
}
BENCHMARK(BM_BandSelection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
