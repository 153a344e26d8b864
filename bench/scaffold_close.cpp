// Closing the scaffold editor on large runs: the openings, the top lift of every span and the
// stairs laid into the bay table (each stair's ends found among the run's points and lifts).
// Runs of 500 to 32000 spans (the span count is a 16-bit field) of 30 lifts, with a stair in
// every span and an opening in every tenth span of every lift.
//
// The editor's delete tool dragged over such a run with an end handrail at every point of
// every lift (up to 32000 handrails, the count being a 16-bit field): every handrail and stair
// of the left half goes.

#include <benchmark/benchmark.h>

#include "scaffold/elevation.h"
#include "scaffold/scaffold_editor.h"
#include "scaffold/scaffold_fixture.h"

namespace {

using plenova::document::AshibaData;

AshibaData LargeRun(int spans) {
    constexpr int kLifts = 30;
    constexpr float kPitch = 1800, kLift = 1700;
    AshibaData a = plenova::scaffold::testing::MakeScaffold(spans, kPitch, kLifts, kLift, -1);
    for (int k = 1; k <= spans; k += 10)
        for (int j = 1; j < kLifts; ++j) a.Waku(j, k) = 0;
    a.KaidanNum = static_cast<int16_t>(spans);
    for (auto* l : {&a.KaidanX1, &a.KaidanX2, &a.KaidanY1, &a.KaidanY2}) l->redim(1, spans);
    for (int i = 1; i <= spans; ++i) {
        const int lift = i % (kLifts - 1);
        a.KaidanX1(i) = kPitch * (i - 1);
        a.KaidanX2(i) = kPitch * i;
        a.KaidanY1(i) = kLift * lift;
        a.KaidanY2(i) = kLift * (lift + 1);
    }
    return a;
}

void BM_ScaffoldClose(benchmark::State& state) {
    const AshibaData run = LargeRun(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        AshibaData a = run;
        state.ResumeTiming();
        plenova::scaffold::Ashiba_CloseUpdate(a);
        benchmark::DoNotOptimize(a.DanSyu);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScaffoldClose)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// LargeRun with `rails` end handrails spread over its points and lifts.
AshibaData WithHandrails(int spans, int rails) {
    AshibaData a = LargeRun(spans);
    a.AsListNum = static_cast<int16_t>(rails);
    a.AsList.redim(1, rails);
    for (int i = 1; i <= rails; ++i) a.setTesuriPos(i, (1 + i % 29) * 1000 + i % (spans + 1) % 1000);
    return a;
}

void BM_ScaffoldDeleteBox(benchmark::State& state) {
    const int rails = static_cast<int>(state.range(0));
    const AshibaData run = WithHandrails(999, rails);
    const double half = plenova::scaffold::Ashiba_RunLength(run) / 2;
    for (auto _ : state) {
        state.PauseTiming();
        AshibaData a = run;
        plenova::scaffold::AshibaEditor editor(a, {});  // no undo folder: no step files
        editor.setTool(plenova::scaffold::kToolDel);
        editor.leftPress(-1000, -1000, false, 50);
        state.ResumeTiming();
        editor.release(half, 1e6, 50);
        benchmark::DoNotOptimize(a.AsList);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScaffoldDeleteBox)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
