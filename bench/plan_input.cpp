// The plan input on a page of 10 000 objects: one mouse-move pass (state update, the hover test
// over the selection's handles and the feedback drawn afresh) and a band selection over the
// whole page (press, drag, release: every object tested and selected).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "document/document.h"
#include "plan/input/plan_input.h"
#include "plan/selection.h"
#include "plan/workspace.h"

namespace d = plenova::document;
namespace p = plenova::plan;
namespace in = plenova::plan::input;
namespace pf = plenova::platform;

namespace {

template <class Rec>
void Add(d::PageData& page, d::BoundedArray<Rec>& list, int16_t& count, Rec r, const char* kind) {
    list.redimPreserve(count, 1);
    list.append(std::move(r));
    count = static_cast<int16_t>(list.ubound());
    d::DrawOrderItem item;
    item.Kind = kind;
    item.No = count;
    page.ObjList.redimPreserve(page.ObjCount, 1);
    page.ObjList.append(std::move(item));
    page.ObjCount = static_cast<int16_t>(page.ObjList.ubound());
}

d::ZukeiData Figure(uint8_t syu, std::initializer_list<std::pair<float, float>> pts) {
    d::ZukeiData z;
    z.Syu = syu;
    for (const auto& [x, y] : pts) {
        z.X.append(x);
        z.Y.append(y);
    }
    z.PointNum = static_cast<int32_t>(z.X.size());
    z.LineWidth = 1;
    z.PaintStyle = 1;
    z.Kai = d::BoundedArray<int16_t>::withBounds(1, 4);
    return z;
}

// 10 000 objects on a 100 × 100 grid of 2 m cells: lines, boxes, polylines, polygons,
// enclosures, gates and scaffolds in turn.
d::Document MakePage() {
    d::Document doc = d::NewDocument(200000, 200000);
    d::PageData& page = doc.page(1);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> jitter(0, 500);
    for (int i = 0; i < 10000; ++i) {
        const float x = 2000.0f * (i % 100) + jitter(rng);
        const float y = 2000.0f * (i / 100) + jitter(rng);
        switch (i % 7) {
            case 0:
                Add(page, page.Zu, page.ZuCount, Figure(2, {{x, y}, {x + 1200, y + 300}}), "ZU");
                break;
            case 1:
                Add(page, page.Zu, page.ZuCount,
                    Figure(5, {{x, y}, {x + 1000, y}, {x + 1000, y + 800}, {x, y + 800}}), "ZU");
                break;
            case 2:
                Add(page, page.Zu, page.ZuCount,
                    Figure(7, {{x, y}, {x + 600, y + 900}, {x + 1200, y}, {x + 1500, y + 700}}),
                    "ZU");
                break;
            case 3:
                Add(page, page.Zu, page.ZuCount,
                    Figure(8, {{x, y},
                               {x + 1100, y + 100},
                               {x + 900, y + 1000},
                               {x + 100, y + 1200},
                               {x - 200, y + 500}}),
                    "ZU");
                break;
            case 4: {
                d::KarikakoiData k;
                k.X = {x, x + 1500};
                k.Y = {y, y + 200};
                Add(page, page.Kk, page.KkCount, k, "KK");
                break;
            }
            case 5: {
                d::GateData g;
                g.X = {x, x + 1400};
                g.Y = {y + 100, y + 100};
                Add(page, page.Gt, page.GtCount, g, "GT");
                break;
            }
            default: {
                d::AshibaData a;
                a.PointNum = 2;
                a.X.redim(0, 2);
                a.Y.redim(0, 2);
                a.OutX.redim(0, 2);
                a.OutY.redim(0, 2);
                for (int k = 0; k <= 2; ++k) {
                    a.X(k) = x + 600.0f * k;
                    a.Y(k) = y + 600;
                    a.OutX(k) = a.X(k);
                    a.OutY(k) = y;
                }
                Add(page, page.As, page.AsCount, a, "AS");
                break;
            }
        }
    }
    return doc;
}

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

struct QuietUi : pf::Ui {
    pf::MsgAnswer message(const std::string&, const std::string&, pf::MsgButtons,
                          pf::MsgIcon) override {
        return pf::MsgAnswer::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFile(const pf::FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFile(const pf::FileDialogRequest&) override { return {}; }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return {};
    }
    std::optional<int32_t> chooseColor(int32_t) override { return {}; }
    pf::ScreenPoint cursorPos() override { return {}; }
    int mouseButtons() override { return 0; }
    int modifierKeys() override { return 0; }
};

struct Ports : in::InputPorts {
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
