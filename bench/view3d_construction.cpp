// 3D building speed of construction objects: a scaffold of 500 bays (50 spans of 10 lifts, with
// sheets, decks and stair openings) and 20 cranes and machines of the program's own catalogue,
// built into a sink that only counts, against writing the same number of vertices into a vector.
// The goal is a ratio of at most 3 (the counter "ratio" of BM_ScaffoldAndMachinesIntoCountingSink,
// measured against the vector baseline in the same run).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "document/binary_io.h"
#include "document/catalogue.h"
#include "document/file_helpers.h"
#include "document/object_records.h"
#include "geometry/vector.h"
#include "mesh_output_hash.h"
#include "view3d/models/crawler_crane_model.h"
#include "view3d/models/machine_model.h"
#include "view3d/models/mesh_sink.h"
#include "view3d/models/rough_terrain_crane_model.h"
#include "view3d/models/scaffold_model.h"
#include "view3d/models/tower_crane_model.h"

namespace m = plenova::view3d::models;
using namespace plenova::document;
using plenova::geometry::Vec3;
using plenova::platform::BoundedArray;
using plenova::view3d::models::CountingMeshSink;

namespace {

// A scaffold along an L-shaped run: 50 bays of 1800, 10 lifts of 1700 on jacks, every bay with
// a sheet, a stair opening in every fifth bay.
AshibaData Scaffold() {
    AshibaData a;
    const int spans = 50, lifts = 10;
    a.PointNum = spans;
    a.Dansu = lifts;
    a.X = BoundedArray<float>::withBounds(0, spans);
    a.Y = BoundedArray<float>::withBounds(0, spans);
    a.OutX = BoundedArray<float>::withBounds(0, spans);
    a.OutY = BoundedArray<float>::withBounds(0, spans);
    for (int i = 0; i <= spans; ++i) {
        const bool first = i <= 30;
        a.X(i) = first ? i * 1800.0f : 30 * 1800.0f;
        a.Y(i) = first ? 0.0f : (i - 30) * 1800.0f;
        a.OutX(i) = first ? a.X(i) : a.X(i) - 600;
        a.OutY(i) = first ? 600.0f : a.Y(i);
    }
    a.DanH = BoundedArray<float>::withBounds(0, lifts);
    for (int k = 1; k <= lifts; ++k) a.DanH(k) = k * 1700.0f;
    a.SpanSyu = BoundedArray<int16_t>::withBounds(1, spans);
    a.sizeTables();
    for (int i = 1; i <= spans; ++i)
        for (int k = 0; k <= lifts; ++k) {
            if (k > 0) a.setWaku(i, k, 2);
            a.setDanSyu(i, k, i % 5 == 0 ? 1 : 0);
        }
    return a;
}

struct Site {
    Catalogues cat;
    AshibaData scaffold;
    std::vector<MachineData> machines;
    bool ok = false;
};

MachineData Placed(int16_t kind, int16_t kisyu, float x) {
    MachineData m;
    m.Syubetsu = kind;
    m.Kisyu = kisyu;
    m.X1 = x;
    m.Y1 = -20000;
    m.X2 = x + 1000;
    m.Y2 = -20000;
    m.X3 = x + 700;
    m.Y3 = -19300;
    m.BoomAngle = 60;
    m.BoomLength = 30000;
    m.JibuLength = kisyu == 2 ? 12000 : 0;
    m.JibuAngle = 20;
    m.Out = 6600;
    m.LevelNum = 1;
    m.TakasaList1 = BoundedArray<float>::withBounds(1, 1);
    m.TakasaList2 = BoundedArray<float>::withBounds(1, 1);
    m.TakasaList2(1) = 45000;
    return m;
}

// Twenty machines: every tower, crawler and rough-terrain crane of the program's catalogue and
// catalogue machines for the rest.
Site MakeSite() {
    Site s;
    s.scaffold = Scaffold();
    const auto bytes = ReadWholeFile(PLENOVA_BUILD_DIR "/data/PN_Buhin.Dat");
    if (!bytes) return s;
    BinaryReader r(*bytes);
    if (!ReadCatalogues(r, s.cat)) return s;
    float x = 0;
    for (int16_t k = 1; k <= s.cat.TCraneNum; ++k, x += 30000)
        s.machines.push_back(Placed(MachineData::SyubetsuTower, k, x));
    for (int16_t k = 1; k <= s.cat.KCraneNum; ++k, x += 30000)
        s.machines.push_back(Placed(MachineData::SyubetsuCrawler, k, x));
    for (int16_t k = 1; k <= s.cat.RCraneNum; ++k, x += 30000)
        s.machines.push_back(Placed(MachineData::SyubetsuRough, k, x));
    for (int32_t k = 1; k <= s.cat.BuhinNum && s.machines.size() < 20; ++k, x += 30000)
        s.machines.push_back(Placed(MachineData::SyubetsuBuhin, static_cast<int16_t>(k), x));
    s.ok = s.machines.size() == 20;
    return s;
}

void BuildSite(plenova::view3d::models::MeshSink& sink, const Site& s) {
    m::GL_DrawAshibaFrames(sink, s.scaffold);
    m::GL_DrawAshibaSheets(sink, s.scaffold, m::SheetDefaults{});
    const m::MachineScene scene;
    int32_t index = 0;
    for (const MachineData& mc : s.machines) {
        ++index;
        switch (mc.Syubetsu) {
            case MachineData::SyubetsuTower:
                m::GL_DrawTowerCrane(sink, mc, s.cat, scene, index);
                break;
            case MachineData::SyubetsuCrawler:
                m::GL_DrawCrawlerCrane(sink, mc, s.cat, scene, index);
                break;
            case MachineData::SyubetsuRough:
                m::GL_DrawRoughCrane(sink, mc, s.cat, scene, index);
                break;
            default:
                m::GL_DrawMachine(sink, mc, s.cat, scene, index);
        }
    }
}

std::size_t CountVertices(const Site& s) {
    CountingMeshSink sink;
    BuildSite(sink, s);
    return sink.vertices;
}

double SecondsPerRun(const std::function<void()>& run, int repeats) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           repeats;
}

// The baseline: as many vertices as the site has, written into a vector.
// Kept out of line and on a 64-byte boundary: its loop is only a few instructions, and where
// the linker happens to place it moved its time by a third between builds of the same source.
__attribute__((noinline, aligned(64))) void WriteVertices(std::vector<Vec3>& out, std::size_t n) {
    out.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const float f = static_cast<float>(i);
        out.push_back({f, f * 0.5f, f * 0.25f});
    }
    benchmark::DoNotOptimize(out.data());
}

void BM_WriteSameVerticesIntoVector(benchmark::State& state) {
    const Site site = MakeSite();
    if (!site.ok) {
        state.SkipWithError("the built catalogue PN_Buhin.Dat is missing");
        return;
    }
    const std::size_t n = CountVertices(site);
    std::vector<Vec3> out;
    out.reserve(n);
    for (auto _ : state) WriteVertices(out, n);
    state.counters["vertices"] = static_cast<double>(n);
}
BENCHMARK(BM_WriteSameVerticesIntoVector)->Unit(benchmark::kMillisecond);

void BM_ScaffoldAndMachinesIntoCountingSink(benchmark::State& state) {
    const Site site = MakeSite();
    if (!site.ok) {
        state.SkipWithError("the built catalogue PN_Buhin.Dat is missing");
        return;
    }
    const std::size_t n = CountVertices(site);
    for (auto _ : state) {
        CountingMeshSink sink;
        BuildSite(sink, site);
        benchmark::DoNotOptimize(sink.vertices);
    }
    // The ratio to the baseline, measured here on the same machine: the best of alternating
    // rounds of each, so that both sides are timed alike and a busy machine slows neither alone.
    std::vector<Vec3> out;
    out.reserve(n);
    WriteVertices(out, n);
    double baseline = 1e9, build = 1e9;
    for (int round = 0; round < 50; ++round) {
        baseline = std::min(baseline, SecondsPerRun([&] { WriteVertices(out, n); }, 1));
        build = std::min(build, SecondsPerRun(
                                    [&] {
                                        CountingMeshSink sink;
                                        BuildSite(sink, site);
                                        benchmark::DoNotOptimize(sink.vertices);
                                    },
                                    1));
    }
    state.counters["vertices"] = static_cast<double>(n);
    state.counters["ratio"] = build / baseline;
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["build_ms"] = build * 1e3;
    // The fingerprint of the site, to compare builds before and after a change.
    plenova::bench::MeshOutputHash fingerprint;
    BuildSite(fingerprint, site);
    state.SetLabel("output " + fingerprint.hex());
}
BENCHMARK(BM_ScaffoldAndMachinesIntoCountingSink)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
