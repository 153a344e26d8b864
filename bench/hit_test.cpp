// Picking speed on a page of 10 000 objects: a click walked through the whole draw order (the
// selection's hit test of every object) and the snap search of an entered point.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "bench_page.h"
#include "document/document.h"
#include "plan/click_select.h"
#include "plan/hit_view.h"
#include "plan/snap.h"
#include "plan/workspace.h"

namespace d = plenova::document;
namespace p = plenova::plan;

namespace {

using plenova::bench::MakePage;

p::HitView View() {
    p::HitView v;
    v.SnapDist = 40;
    v.SelPointUnit = 60;
    v.ScreenMm = 10;
    return v;
}

// A click on empty ground near the bottom-left corner: every object above it is tested.
void BM_ClickHitTest(benchmark::State& state) {
    d::Document doc = MakePage();
    p::Workspace ws(doc);
    const p::HitView view = View();
    for (auto _ : state) {
        float X = 1900, Y = 1900, X2 = X, Y2 = Y;
        benchmark::DoNotOptimize(
            p::ClickObjectCheck(ws, view, false, X, Y, X2, Y2, ws.SelectObjects, nullptr, 0));
    }
}
BENCHMARK(BM_ClickHitTest)->Unit(benchmark::kMillisecond);

// A box over a quarter of the page.
void BM_BoxSelect(benchmark::State& state) {
    d::Document doc = MakePage();
    p::Workspace ws(doc);
    const p::HitView view = View();
    for (auto _ : state) {
        float X = 0, Y = 0, X2 = 100000, Y2 = 100000;
        benchmark::DoNotOptimize(
            p::ClickObjectCheck(ws, view, false, X, Y, X2, Y2, ws.SelectObjects, nullptr, 0));
    }
}
BENCHMARK(BM_BoxSelect)->Unit(benchmark::kMillisecond);

// A point near the top-right corner, away from every vertex: the whole draw order is walked
// and the edges near the point are crossed and footed.
void BM_SnapSearch(benchmark::State& state) {
    d::Document doc = MakePage();
    p::Workspace ws(doc);
    const p::HitView view = View();
    for (auto _ : state) {
        float X = 199000, Y = 199990;
        benchmark::DoNotOptimize(p::Snap_InputPoint(ws, view, view.SnapDist, X, Y, std::nullopt, 0));
    }
}
BENCHMARK(BM_SnapSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
