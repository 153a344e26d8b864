// Applying one property to a large selection: a colour given to all 10 000 objects of the
// benchmark page through the single-value setter (undo snapshot of the whole page included),
// next to writing that page into memory, which the setter must not cost more than three times.
// Also a level applied through the property writer to the same selection.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_page.h"
#include "bench_support.h"
#include "document/binary_io.h"
#include "document/undo.h"
#include "plan/selection.h"
#include "plan/workspace.h"
#include "platform/ui.h"
#include "properties/apply.h"
#include "properties/setters.h"
#include "support/scripted_dialogs.h"

namespace {

namespace d = plenova::document;
using namespace plenova;

struct Setup : bench::PageWorkspace {
    Setup() : PageWorkspace("plenova-bench-props") {
        for (int16_t p = 1; p <= doc.curPage().ObjCount; ++p) {
            int16_t pos = p, data = 0;
            plan::ObjSelectSet(ws, doc.curPage().ObjList(p).Kind, pos, "", data);
        }
    }
    bench::QuietUi ui;
    properties::ScriptedDialogs dialogs;
};

void BM_WritePageToMemory(benchmark::State& state) {
    Setup s;
    bench::WritePageRounds(state, s.doc.curPage());
    state.counters["objects"] = s.ws.SelectObjects.size();
}
BENCHMARK(BM_WritePageToMemory)->Unit(benchmark::kMillisecond);

void BM_ApplyColourToSelection(benchmark::State& state) {
    Setup s;
    properties::PropertyEnv env{s.ws, s.ui, s.dialogs, s.undo};
    int32_t colour = 0;
    for (auto _ : state) {
        properties::Set_PropertyColor(env, 0, -1, 0, 0, 0, colour++ & 0xFFFFFF, -1, -1);
        state.PauseTiming();
        s.undo.Clear(false);
        state.ResumeTiming();
    }
    state.counters["objects"] = s.ws.SelectObjects.size();
}
BENCHMARK(BM_ApplyColourToSelection)->Unit(benchmark::kMillisecond);

void BM_ApplyLevelToSelection(benchmark::State& state) {
    Setup s;
    properties::ApplyContext c;
    c.undo = &s.undo;
    properties::PropertyLevelArgs a;
    a.Kai1 = 0;
    float lvl = 0;
    for (auto _ : state) {
        a.Lvl1 = lvl += 10;
        properties::Set_PropertyLevel(s.ws, c, a);
        state.PauseTiming();
        s.undo.Clear(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyLevelToSelection)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
