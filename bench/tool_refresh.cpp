// The tool state refresh with 10 000 objects selected: caption, every tool's state, the
// selection summary and the size band's values (one pass over the selection each).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_page.h"
#include "bench_support.h"
#include "document/undo.h"
#include "plan/selection.h"
#include "plan/workspace.h"
#include "platform/tool_model.h"
#include "shell/tool_bar.h"
#include "shell/tool_catalogue.h"
#include "support/quiet_windows.h"

namespace d = plenova::document;
namespace p = plenova::plan;
namespace pf = plenova::platform;
namespace sh = plenova::shell;

namespace {

using plenova::bench::QuietUi;

struct Setup {
    explicit Setup(bool linesOnly)
        : doc(plenova::bench::MakePage()),
          ws(doc),
          undo(std::filesystem::temp_directory_path() / "plenova-bench-tool-refresh"),
          bar(ws, tools, undo, ui, window, areas) {
        sh::FillMainToolModel(tools);
        bar.AppTitle = "Plenova";
        bar.Start({"IPAGothic"}, "IPAGothic");
        ws.input.SetMode = "Mark";
        d::PageData& page = doc.curPage();
        for (int16_t i = 1; i <= page.ObjCount; ++i) {
            const d::DrawOrderItem& item = page.ObjList(i);
            if (linesOnly &&
                (item.Kind != plenova::document::ObjectKind::Zukei || page.Zu(item.No).Syu != 2))
                continue;
            int16_t n = i, no = 0;
            p::ObjSelectSet(ws, item.Kind, n, "", no);
        }
    }
    QuietUi ui;
    d::Document doc;
    p::Workspace ws;
    pf::ToolModel tools;
    d::UndoHistory undo;
    plenova::testing::QuietShellWindow window;  // does nothing
    sh::ShellAreas areas;    // none registered
    sh::ToolBar bar;
};

// Every object of the page selected: boxes among them, so both size rows are measured.
void BM_RefreshAllSelected(benchmark::State& state) {
    Setup s(false);
    if (s.ws.SelectObjects.size() != 10000) state.SkipWithError("selection incomplete");
    for (auto _ : state) {
        s.bar.Set_ActbarTools();
        benchmark::DoNotOptimize(s.bar.sizes.Dx);
    }
}
BENCHMARK(BM_RefreshAllSelected)->Unit(benchmark::kMicrosecond);

// Lines only: a single kind, the line lengths measured.
void BM_RefreshLinesSelected(benchmark::State& state) {
    Setup s(true);
    for (auto _ : state) {
        s.bar.Set_ActbarTools();
        benchmark::DoNotOptimize(s.bar.sizes.Dx);
    }
    state.counters["selected"] = static_cast<double>(s.ws.SelectObjects.size());
}
BENCHMARK(BM_RefreshLinesSelected)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
