// Editing on a page of 10 000 objects: one mouse-move pass of a drag of 1 000 selected objects
// (every ghost transformed and drawn afresh; the goal is one 60 Hz frame, 16 ms), and the commit
// of a move of all 10 000 objects with its undo snapshot, beside the writing of that page into
// memory (the goal: the commit costs at most three writings).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench_page.h"
#include "document/binary_io.h"
#include "document/undo.h"
#include "plan/edit/commit.h"
#include "plan/input/edit_ops.h"
#include "plan/selection.h"
#include "plan/undo_steps.h"
#include "plan/workspace.h"
#include "platform/recording_canvas.h"

namespace d = plenova::document;
namespace p = plenova::plan;
namespace pe = plenova::plan::edit;
namespace pf = plenova::platform;

namespace {

using plenova::bench::MakePage;

struct Setup {
    d::Document doc = MakePage();
    p::Workspace ws{doc};
    Setup() {
        ws.ScaleX1 = 0;
        ws.ScaleY1 = 0;
        ws.ScaleX2 = 355556;
        ws.ScaleY2 = 200000;
        ws.SnapDist = 740;
    }
    void select(int16_t count) {
        for (int16_t pos = 1; pos <= count; ++pos) {
            int16_t o = pos, data = 0;
            p::ObjSelectSet(ws, doc.page(1).ObjList(pos).Kind, o, "", data);
        }
    }
};

// The drag's move pass: the operation switched by the keys, the badge, and the ghost of each
// of the 1 000 selected objects transformed from the page and drawn on a cleared overlay.
void BM_DragPass1000(benchmark::State& state) {
    Setup s;
    s.select(1000);
    p::input::EditBinding binding;
    pf::RecordingCanvas overlay(1920, 1080, 96);
    overlay.setScale(s.ws.ScaleX1, s.ws.ScaleY2, s.ws.ScaleX2, s.ws.ScaleY1);
    s.ws.input.EditMode = "Select";
    s.ws.input.EditMode2 = "Move";
    s.ws.input.DragSw = -1;
    s.ws.input.NowX = 1000;
    s.ws.input.NowY = 1000;
    double x = 2000;
    for (auto _ : state) {
        x = x > 50000 ? 2000 : x + 37;
        overlay.clearLog();
        pf::MouseEvent e;
        e.action = pf::MouseAction::Move;
        e.buttons = 1;
        e.x = x;
        e.y = 3000;
        // The pass as the plan input runs it, without the window.
        s.ws.input.EditMode2 = pe::SwitchByModifiers(s.ws.input.EditMode2, e.modifiers);
        for (const p::SelectEntry& entry : s.ws.SelectObjects) {
            const auto& item = s.doc.page(1).ObjList(entry.ObjNo);
            float x0 = s.ws.input.NowX, y0 = s.ws.input.NowY, x1 = static_cast<float>(x), y1 = 3000;
            pe::MoveObjectDraw(s.ws, binding.session, binding.services(), overlay, item.Kind,
                               item.No, x0, y0, x1, y1);
        }
        benchmark::DoNotOptimize(overlay.ops().size());
    }
}
BENCHMARK(BM_DragPass1000)->Unit(benchmark::kMillisecond);

// Writing the page into memory (the yardstick of the commit).
void BM_WritePage10000(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        std::vector<uint8_t> out;
        d::BinaryWriter w(out);
        w.write(s.doc.page(1));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_WritePage10000)->Unit(benchmark::kMillisecond);

// The snapshot files of the rounds so far are deleted with the clock stopped: left in place,
// a run of a few hundred rounds piles up hundreds of megabytes of dirty page cache, and the
// kernel's write-back throttling, not the commit, ends up being measured.
void DropSnapshots(benchmark::State& state, d::UndoHistory& undo) {
    state.PauseTiming();
    undo.Clear(false);
    state.ResumeTiming();
}

// The release of a move of all 10 000 objects: the undo snapshot of the page, then every object
// transformed and written back.
void BM_CommitMove10000(benchmark::State& state) {
    Setup s;
    s.select(10000);
    const auto folder = std::filesystem::temp_directory_path() / "plenova-bench-plan-edit";
    std::filesystem::create_directories(folder);
    d::UndoHistory undo{folder};
    pe::EditSession session;
    // The undo steps go to the history, as the program's edits record them.
    struct UndoServices final : pe::EditServices {
        p::Workspace& ws;
        d::UndoHistory& undo;
        UndoServices(p::Workspace& w, d::UndoHistory& u) : ws(w), undo(u) {}
        void saveUndo(std::initializer_list<std::string_view> k, int32_t obj) const override {
            p::UndoData_Save(ws, undo, k, obj);
        }
        pe::TextMeasureFn textMeasure() const override { return {}; }
    } services{s.ws, undo};
    s.ws.input.EditMode2 = "Move";
    float step = 10;
    for (auto _ : state) {
        step = -step;
        services.saveUndo({"AllObject_1"}, 0);
        for (const p::SelectEntry& entry : s.ws.SelectObjects) {
            const auto& item = s.doc.page(1).ObjList(entry.ObjNo);
            float x0 = 0, y0 = 0, x1 = step, y1 = 0;
            pe::MoveObjectKettei(s.ws, session, services, item.Kind, item.No, x0, y0, x1, y1, false,
                                 0, 0);
        }
        DropSnapshots(state, undo);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_CommitMove10000)->Unit(benchmark::kMillisecond);

// The two halves of the commit: the undo snapshot alone, and the transforms written back.
void BM_UndoSnapshot10000(benchmark::State& state) {
    Setup s;
    s.select(10000);
    const auto folder = std::filesystem::temp_directory_path() / "plenova-bench-plan-edit-undo";
    std::filesystem::create_directories(folder);
    d::UndoHistory undo{folder};
    for (auto _ : state) {
        p::UndoData_Save(s.ws, undo, {"AllObject_1"});
        DropSnapshots(state, undo);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_UndoSnapshot10000)->Unit(benchmark::kMillisecond);

void BM_MoveWriteBack10000(benchmark::State& state) {
    Setup s;
    s.select(10000);
    pe::EditSession session;
    pe::NoEditServices services;
    s.ws.input.EditMode2 = "Move";
    float step = 10;
    for (auto _ : state) {
        step = -step;
        for (const p::SelectEntry& entry : s.ws.SelectObjects) {
            const auto& item = s.doc.page(1).ObjList(entry.ObjNo);
            float x0 = 0, y0 = 0, x1 = step, y1 = 0;
            pe::MoveObjectKettei(s.ws, session, services, item.Kind, item.No, x0, y0, x1, y1, false,
                                 0, 0);
        }
    }
}
BENCHMARK(BM_MoveWriteBack10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
