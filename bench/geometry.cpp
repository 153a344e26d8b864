// Plane geometry speed: point-in-polygon against a large outline and segment crossings in bulk.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/plane_geometry.h"
#include "geometry/polygon.h"

namespace g = plenova::geometry;

namespace {

// A star-shaped outline of n vertices around the origin, radius alternating 50 000 / 35 000 mm
// with some noise, so that many edges cross the vertical through a query point's neighbourhood.
void MakeOutline(int n, std::vector<double>& x, std::vector<double>& y) {
    // The fixed seed gives the same outline in each run, so timings from two builds compare the
    // same work.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-2000.0, 2000.0);
    x.resize(n);
    y.resize(n);
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * g::kPi * i / n;
        // The noise is at most 2 000 either way, so even vertices stay between 48 000 and 52 000
        // and odd ones between 33 000 and 37 000. The two rings never meet and the zigzag
        // survives.
        const double r = (i % 2 == 0 ? 50000.0 : 35000.0) + noise(rng);
        x[i] = r * std::cos(a);
        y[i] = r * std::sin(a);
    }
}

void BM_PointInPolygon10k(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> x, y;
    MakeOutline(n, x, y);
    std::mt19937 rng(11);
    // The square reaches past the largest radius of 52 000, so the queries mix points inside with
    // points outside.
    std::uniform_real_distribution<double> coord(-55000.0, 55000.0);
    // The points are drawn before the timed loop, which keeps the random generator out of the
    // measurement.
    std::vector<double> px(1024), py(1024);
    for (std::size_t k = 0; k < px.size(); ++k) {
        px[k] = coord(rng);
        py[k] = coord(rng);
    }
    std::size_t k = 0;
    int64_t inside = 0;
    for (auto _ : state) {
        // The comparison adds 1 for a result above zero and 0 otherwise.
        inside += g::Check_PointInPolygon(x, y, n, px[k], py[k], 1.0) > 0;
        k = (k + 1) % px.size();
    }
    benchmark::DoNotOptimize(inside);
    state.SetItemsProcessed(state.iterations());
    state.counters["vertices"] = n;
}
BENCHMARK(BM_PointInPolygon10k)->Arg(10000);

struct SegmentPair {
    double v[8];
};

void BM_SegmentCrossing100k(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    // The second argument picks the tolerance: 0 passes 0.0, anything else passes kLineMode.
    const double tol = state.range(1) != 0 ? g::kLineMode : 0.0;
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> coord(0.0, 10000.0);
    std::vector<SegmentPair> input(pairs);
    for (auto& p : input) {
        for (double& c : p.v) c = coord(rng);
    }
    int64_t crossings = 0;
    for (auto _ : state) {
        for (const auto& p : input) {
            double cx = 0, cy = 0;
            crossings += g::Get_CrossPoint(p.v[0], p.v[1], p.v[2], p.v[3], p.v[4], p.v[5], p.v[6],
                                           p.v[7], cx, cy, tol) == g::kCrossFound;
            benchmark::DoNotOptimize(cx);
        }
    }
    benchmark::DoNotOptimize(crossings);
    // One iteration walks all the pairs, so the rate reported is per pair and not per pass.
    state.SetItemsProcessed(state.iterations() * pairs);
}
// Second argument: 0 segments, 1 infinite lines.
BENCHMARK(BM_SegmentCrossing100k)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
