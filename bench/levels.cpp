// Renumbering the levels of a large document (20 pages of 5,000 objects on four levels) next to
// reading that document from its file. Each page goes through what the level list's OK does in
// the core: the grid loaded with the used levels, one height changed, the new list built and
// every object's references renumbered with their heights recomputed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "bench_support.h"
#include "document/document_file.h"
#include "document/file_helpers.h"
#include "levels/level_list.h"
#include "platform/worker_pool.h"

using namespace plenova::document;
namespace levels = plenova::levels;

namespace {

using plenova::bench::AddObject;
using plenova::bench::Floats;
using plenova::bench::Shorts;

PageData MakePage(int index) {
    PageData p = MakeNewPage(std::to_string(index), 100000, 70000);
    p.KaiCount = 4;
    // Index 0 exists but stays at its defaults; the levels used are 1 to 4, at heights 0, 3500,
    // 7000 and 10500.
    p.Kai.redim(0, 4);
    for (int k = 1; k <= 4; ++k) {
        p.Kai(k).KaiName = std::to_string(k) + "F";
        p.Kai(k).Takasa = 3500.0f * (k - 1);
    }
    for (int i = 0; i < 5000; ++i) {
        // The objects stand in 100 columns and 50 rows. The last one, i = 4999, lands at x =
        // 89100, y = 63700, still within the 100000 × 70000 page.
        const float x = static_cast<float>(i % 100) * 900, y = static_cast<float>(i / 100) * 1300;
        // Level and kind both follow from i, and 4 and 10 share the factor 2, so a kind doesn't
        // meet every level: machines (i = 0, 10, 20, ...) fall on levels 1 and 3 only, scaffolds
        // of case 1 on levels 2 and 4.
        const int16_t kai = static_cast<int16_t>(1 + i % 4);
        const float base = 3500.0f * (kai - 1);
        switch (i % 10) {
            case 0: {
                MachineData m;
                m.Syubetsu = 4;
                m.Kai1 = kai;
                m.Takasa = base;
                m.X1 = x;
                m.Y1 = y;
                AddObject(p, p.Mc, p.McCount, m, plenova::document::ObjectKind::Machine);
                break;
            }
            case 1: {
                AshibaData a;
                a.Kai = kai;
                a.Dansu = 10;
                // Ten steps need eleven heights, hence the bounds 0 to 10. On level 2 they run
                // from 3500 to 20500.
                a.DanH = BoundedArray<float>::withBounds(0, 10);
                for (int j = 0; j <= 10; ++j) a.DanH(j) = base + 1700.0f * j;
                AddObject(p, p.As, p.AsCount, a, plenova::document::ObjectKind::Ashiba);
                break;
            }
            case 2: {
                GateData g;
                g.Kai = kai;
                g.H = {base, base + 5000};
                AddObject(p, p.Gt, p.GtCount, g, plenova::document::ObjectKind::Gate);
                break;
            }
            default: {
                ZukeiData z;
                // Remainders 3 to 5 become lines and 6 to 9 boxes, which makes 1500 lines and 2000
                // boxes a page beside 500 of each other kind.
                if (i % 10 < 6) {
                    z.Syu = ZukeiData::SyuLine;
                    z.PointNum = 2;
                    z.X = Floats({x, x + 800});
                    z.Y = Floats({y, y + 300});
                    z.Kai = Shorts({kai, kai});
                    z.Lvl = Floats({0, 100});
                    z.Takasa = Floats({base, base + 100});
                } else {
                    z.Syu = ZukeiData::SyuBox;
                    z.PointNum = 4;
                    z.X = Floats({x, x + 600, x + 600, x});
                    z.Y = Floats({y, y, y + 600, y + 600});
                    z.Kai = Shorts({kai, kai, kai, kai});
                    z.Lvl = Floats({0, 2000, 0, 0});
                    // X, Y, Kai and Lvl have one entry per corner, but Takasa has only two: the
                    // base and the base plus 2000.
                    z.Takasa = Floats({base, base + 2000});
                }
                AddObject(p, p.Zu, p.ZuCount, z, plenova::document::ObjectKind::Zukei);
                break;
            }
        }
    }
    return p;
}

// Built on the first call and then shared, so both benchmarks work from the same content. It must
// stay unchanged, because BigBytes() may be encoded from it later.
const Document& BigDocument() {
    static const Document doc = plenova::bench::DocumentOfPages(20, MakePage);
    return doc;
}

const std::vector<uint8_t>& BigBytes() {
    static const std::vector<uint8_t> bytes = plenova::bench::EncodedBytes(BigDocument());
    return bytes;
}

void BM_ReadDocument(benchmark::State& state) {
    plenova::bench::ReadDocumentRounds(state, "plenova_bench_levels.ZVQ", BigBytes());
}

void BM_RenumberLevels(benchmark::State& state) {
    // A copy, since the rounds edit their document. It is made before the loop, so copying isn't
    // timed, and each round starts from what the previous one left.
    Document doc = BigDocument();
    plenova::platform::GridModel grid;
    int round = 0;
    for (auto _ : state) {
        // 2F moves up and back by 100 mm in turn, so every round changes every page.
        const std::string height = ++round % 2 ? "3600" : "3500";
        for (int i = 1; i <= doc.DocPageCount; ++i) {
            PageData& page = doc.DocPages(i);
            levels::LoadLevelGrid(grid, page);
            // The edit has to come after the grid is loaded from this page and before the list is
            // built from the grid. The one grid serves all the pages in turn.
            grid.setTextMatrix(3, levels::kColHeight, height);
            levels::ApplyLevelList(page, levels::BuildLevelList(grid, page));
        }
        benchmark::DoNotOptimize(doc.DocPages(1).Zu(1).Takasa(1));
    }
}

}  // namespace

BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenumberLevels)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
