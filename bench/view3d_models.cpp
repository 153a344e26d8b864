// 3D model building speed: the meshes of a page of 10,000 mixed figures built into a sink that
// only counts, against writing the same number of vertices into a vector. The goal is a ratio of
// at most 3 (reported as the counter "ratio" of BM_PageOfFiguresIntoCountingSink, measured
// against the vector baseline in the same run).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "document/object_records.h"
#include "geometry/vector.h"
#include "mesh_output_hash.h"
#include "view3d/models/figure_builder.h"
#include "view3d/models/mesh_sink.h"

namespace m = plenova::view3d::models;
using plenova::document::ZukeiData;
using plenova::geometry::Vec3;
using Array = plenova::platform::BoundedArray<float>;

namespace {

Array Values(const std::vector<float>& v) {
    Array a = Array::withBounds(1, static_cast<int32_t>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) a(static_cast<int32_t>(i) + 1) = v[i];
    return a;
}

ZukeiData Figure(uint8_t syu, float ox, float oy, const std::vector<std::pair<float, float>>& pts,
                 const std::vector<float>& heights) {
    ZukeiData z;
    z.Syu = syu;
    z.PaintCr = 0x00FF00;
    z.LineCr = 0x0000FF;
    z.PointNum = static_cast<int32_t>(pts.size());
    std::vector<float> x, y;
    for (auto [px, py] : pts) {
        x.push_back(ox + px);
        y.push_back(oy + py);
    }
    z.X = Values(x);
    z.Y = Values(y);
    z.Takasa = Values(heights);
    return z;
}

// A site's worth of figures: boxes, cylinders, polygons (some sloped or leaning), beams and pipes,
// walls and tubes, stairs and dimension lines, cycling through the kinds.
std::vector<ZukeiData> MakePage(int count) {
    std::mt19937 rng(20);
    std::uniform_real_distribution<float> place(0.0f, 100000.0f);
    std::vector<ZukeiData> page;
    page.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float ox = place(rng), oy = place(rng);
        ZukeiData z;
        switch (i % 10) {
            case 0:
                z = Figure(ZukeiData::SyuBox, ox, oy, {{0, 0}, {1000, 0}, {1000, 800}, {0, 800}},
                           {0, 3000});
                break;
            case 1: {
                std::vector<std::pair<float, float>> ring;
                for (int k = 0; k < 72; ++k) {
                    const double a = 2 * 3.14159265358979 * k / 72;
                    ring.push_back({float(300 * std::cos(a)), float(300 * std::sin(a))});
                }
                z = Figure(ZukeiData::SyuCylinder, ox, oy, ring, {0, 4000});
                break;
            }
            case 2:
                z = Figure(ZukeiData::SyuPolygon, ox, oy,
                           {{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}},
                           {0, 200});
                break;
            case 3:
                z = Figure(ZukeiData::SyuLine, ox, oy, {{0, 0}, {6000, 0}}, {3000, 3500});
                z.Keijo3D = 30;
                z.Size3D = Values({200, 400, 0, 0, 13, 8});
                z.SizeNum = 6;
                z.Koguchi1 = 2;
                break;
            case 4:
                z = Figure(ZukeiData::SyuLine, ox, oy, {{0, 0}, {4000, 3000}}, {1000, 1000});
                z.Keijo3D = 20;
                z.Size3D = Values({48.6f});
                z.SizeNum = 1;
                break;
            case 5:
                z = Figure(ZukeiData::SyuPolyline, ox, oy, {{0, 0}, {5000, 0}, {5000, 4000}},
                           {2000, 2000, 2000});
                z.Keijo3D = 10;
                z.LineWidth = 150;
                z.Size2 = 2000;
                z.TopTakasa = Values({2000, 2000, 2000});
                break;
            case 6:
                z = Figure(ZukeiData::SyuPolyline, ox, oy, {{0, 0}, {3000, 0}, {3000, 3000}},
                           {1000, 1000, 1000});
                z.Keijo3D = 20;
                z.LineWidth = 100;
                z.TopTakasa = Values({1000, 1000, 1000});
                break;
            case 7:
                z = Figure(ZukeiData::SyuStairs, ox, oy,
                           {{0, 0}, {1000, 0}, {1000, 3000}, {0, 3000}}, {0, 3000});
                z.Size3D = Values({12, 60, 150, 0});
                z.SizeNum = 4;
                z.Keijo3D = 1;
                break;
            case 8:
                z = Figure(ZukeiData::SyuBox, ox, oy, {{0, 0}, {600, 0}, {600, 600}, {0, 600}},
                           {0, 3000});
                z.TopOffX = Values({500});
                z.TopOffY = Values({0});
                z.Size3D = Values({600, 600});
                z.SizeNum = 2;
                break;
            case 9:
                z = Figure(ZukeiData::SyuDimension, ox, oy, {{0, 0}, {5000, 0}}, {0, 0});
                z.Keijo3D = 41;
                z.TextW = 1000;
                z.TextH = 300;
                break;
        }
        page.push_back(std::move(z));
    }
    return page;
}

std::size_t CountVertices(const std::vector<ZukeiData>& page, const m::TextListRec& texts) {
    plenova::view3d::models::CountingMeshSink sink;
    for (const auto& z : page) m::DrawFigureInPass(sink, z, texts, m::FigurePass::Opaque);
    return sink.vertices;
}

double SecondsPerRun(const std::function<void()>& run, int repeats) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           repeats;
}

const m::TextListRec kTexts{5, 1, {1}};

// The baseline: as many vertices as the page has, written into a vector.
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
    const auto page = MakePage(10000);
    const std::size_t n = CountVertices(page, kTexts);
    std::vector<Vec3> out;
    out.reserve(n);
    for (auto _ : state) WriteVertices(out, n);
    state.counters["vertices"] = static_cast<double>(n);
}
BENCHMARK(BM_WriteSameVerticesIntoVector)->Unit(benchmark::kMillisecond);

void BM_PageOfFiguresIntoCountingSink(benchmark::State& state) {
    const auto page = MakePage(10000);
    const std::size_t n = CountVertices(page, kTexts);
    for (auto _ : state) {
        plenova::view3d::models::CountingMeshSink sink;
        for (const auto& z : page) m::DrawFigureInPass(sink, z, kTexts, m::FigurePass::Opaque);
        benchmark::DoNotOptimize(sink.vertices);
    }
    // The ratio to the baseline, measured here on the same machine: the best of several
    // alternating rounds of each, so that a busy machine slows neither side alone.
    std::vector<Vec3> out;
    out.reserve(n);
    WriteVertices(out, n);
    double baseline = 1e9, build = 1e9;
    for (int round = 0; round < 15; ++round) {
        baseline = std::min(baseline, SecondsPerRun([&] { WriteVertices(out, n); }, 1));
        build =
            std::min(build, SecondsPerRun(
                                [&] {
                                    plenova::view3d::models::CountingMeshSink sink;
                                    for (const auto& z : page) {
                                        m::DrawFigureInPass(sink, z, kTexts, m::FigurePass::Opaque);
                                    }
                                    benchmark::DoNotOptimize(sink.vertices);
                                },
                                1));
    }
    state.counters["vertices"] = static_cast<double>(n);
    state.counters["ratio"] = build / baseline;
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["build_ms"] = build * 1e3;
    // The fingerprint of the page in every pass, to compare builds before and after a change.
    plenova::bench::MeshOutputHash fingerprint;
    for (auto pass : {m::FigurePass::Opaque, m::FigurePass::Translucent, m::FigurePass::Edges}) {
        for (const auto& z : page) m::DrawFigureInPass(fingerprint, z, kTexts, pass);
    }
    state.SetLabel("output " + fingerprint.hex());
}
BENCHMARK(BM_PageOfFiguresIntoCountingSink)->Unit(benchmark::kMillisecond);

// 1,000 figures of one kind of the mix (the argument is its place in the cycle of MakePage), to
// see where the time goes.
void BM_OneKindOfFigure(benchmark::State& state) {
    const auto mixed = MakePage(10000);
    std::vector<ZukeiData> page;
    for (std::size_t i = static_cast<std::size_t>(state.range(0)); i < mixed.size(); i += 10) {
        page.push_back(mixed[i]);
    }
    std::size_t vertices = 0;
    for (auto _ : state) {
        plenova::view3d::models::CountingMeshSink sink;
        for (const auto& z : page) m::DrawFigureInPass(sink, z, kTexts, m::FigurePass::Opaque);
        vertices = sink.vertices;
        benchmark::DoNotOptimize(sink.vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_OneKindOfFigure)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
