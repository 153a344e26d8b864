// The object property grid over the 10 000 objects of the benchmark page: filling the grid
// with every object (reading each object and drawing all its cells), and writing one column
// back over every row (a level offset pasted over the whole list, then OK with its undo
// snapshot; opening and filling the grid are not timed there), next to writing the page into
// memory, which that write-back must not cost more than three times.

#include "properties/grid/property_grid.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_page.h"
#include "document/binary_io.h"
#include "document/undo.h"
#include "plan/input/presets.h"
#include "plan/workspace.h"

namespace {

namespace d = plenova::document;
namespace g = plenova::properties::grid;
using namespace plenova;

struct Setup : bench::PageWorkspace {
    Setup() : PageWorkspace("plenova-bench-grid") {
        shell::ListTable_Init(presets, {}, "ＭＳ ゴシック");
    }
    g::PropertyGrid::Env env() {
        g::PropertyGrid::Env e{ws};
        e.undo = &undo;
        e.lineWidths = &presets.LineWidthList;
        return e;
    }
    // Every object of the page.
    static g::SearchConditions all() {
        g::SearchConditions s;
        s.sitei = false;
        s.view = false;
        return s;
    }
    shell::PresetLists presets;
};

void BM_WritePageToMemory(benchmark::State& state) {
    Setup s;
    bench::WritePageRounds(state, s.doc.curPage());
}
BENCHMARK(BM_WritePageToMemory)->Unit(benchmark::kMillisecond);

void BM_FillGrid(benchmark::State& state) {
    Setup s;
    std::size_t rows = 0;
    for (auto _ : state) {
        g::PropertyGrid grid(s.env());
        grid.load(Setup::all(), true);
        grid.fill();
        rows = grid.rows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);

void BM_WriteBackOneColumn(benchmark::State& state) {
    Setup s;
    g::PropertyGrid grid(s.env());
    int rows = 0;
    float lvl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.undo.Clear(false);
        grid.load(Setup::all(), true);
        grid.fill();
        rows = static_cast<int>(grid.rows().size());
        grid.afterEdit(0, g::ColLvl1, std::to_string(lvl += 10));
        grid.copyCell(0, g::ColLvl1);
        state.ResumeTiming();
        // The offset pasted over every row, then OK.
        grid.rangePaste(g::ColLvl1, 0, rows - 1);
        grid.commit(false);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_WriteBackOneColumn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
