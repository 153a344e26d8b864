// The 3D text lists of a page of 1,000 labels (two lines each, Japanese and digits): glyph
// outlines taken from the font, tessellated and compiled into lists, from a cold glyph cache and
// again with the glyphs known. Goal: at most 200 ms for the page.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "document/document.h"
#include "view3d/offscreen_gl.h"
#include "view3d/presentation.h"

using namespace plenova;

namespace {

// Times ScenePresentation::setPage on a generated page of labels. Both benchmarks go through Run,
// which differs only in whether the presentation is replaced before each pass or filled once ahead
// of the loop and kept. App has to run before the GL context is created.
constexpr int kLabels = 1000;

document::PageData LabelPage() {
    document::PageData page;
    page.ZuCount = kLabels;
    page.Zu.redim(1, kLabels);
    page.ObjCount = kLabels;
    page.ObjList.redim(1, kLabels);
    for (int i = 1; i <= kLabels; ++i) {
        document::ZukeiData& z = page.Zu(i);
        z.Syu = 4;
        z.ShowFlg = -1;
        z.FontName = i % 2 ? "ＭＳ ゴシック" : "ＭＳ 明朝";
        z.Name = "柱 C-" + std::to_string(i) + "\r\n高さ " + std::to_string(2000 + i % 900);
        z.PointNum = 2;
        z.X.redim(1, 2);
        z.Y.redim(1, 2);
        z.Takasa.redim(1, 2);
        // Lays the labels out 40 to a row, 3000 apart: i = 39 lands at (117000, 0), i = 40 at (0,
        // 3000), and i = 41 at (3000, 3000).
        z.X(1) = (i % 40) * 3000.0f;
        z.Y(1) = (i / 40) * 3000.0f;
        z.X(2) = z.X(1) + 2000;
        z.Y(2) = z.Y(1);
        z.TextW = 2000;
        z.TextH = 600;
        page.ObjList(i).Kind = plenova::document::ObjectKind::Zukei;
        page.ObjList(i).No = static_cast<int16_t>(i);
    }
    return page;
}

// Qt keeps references to argc and argv, so they are static like the application itself. The
// platform variable must be set before the constructor, which reads it.
QGuiApplication& App() {
    static int argc = 1;
    static char arg0[] = "bench_view3d_texts";
    static char* argv[] = {arg0, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void Run(benchmark::State& state, bool warm) {
    App();
    std::string error;
    auto gl = view3d::OffscreenGl::create(64, 64, error);
    if (!gl) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    document::Document doc;
    const document::PageData page = LabelPage();
    auto kept = std::make_unique<view3d::ScenePresentation>(nullptr);
    // This first fill happens outside the timed loop, so the warm run measures only repeat calls.
    if (warm) kept->setPage(&doc, &page);
    for (auto _ : state) {
        if (!warm) {
            // Tearing down and rebuilding the presentation is kept off the clock.
            state.PauseTiming();
            kept->release();
            kept = std::make_unique<view3d::ScenePresentation>(nullptr);
            state.ResumeTiming();
        }
        kept->setPage(&doc, &page);  // GL_MakeTextLists
        gl->finish();
    }
    state.counters["labels"] = kLabels;
    state.counters["lineLists"] = kept->textMaker().listsMade();
    // Released while gl is still in scope, and after the counter above has read from it.
    kept->release();
}

void BM_TextListsColdGlyphs(benchmark::State& state) {
    Run(state, false);
}
// Five passes are fixed here, whereas the warm benchmark lets the library choose its count.
BENCHMARK(BM_TextListsColdGlyphs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_TextListsKnownGlyphs(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_TextListsKnownGlyphs)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
