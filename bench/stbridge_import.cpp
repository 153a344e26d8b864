// Importing ST-Bridge files (reading, decoding, parsing into the model and converting into the
// member tables) next to parsing the same bytes with pugixml alone. The goal: the import costs
// at most 2 times the bare parse. BM_StbImportIntoPage measures the whole import a user waits
// for, up to the members built on the page: a reading shortcut is worth keeping only where it
// saves a real share of that. Files: the largest public sample and a generated building of
// 5,000 members (columns, girders, small beams and slabs over fifteen levels).
//
// The ratio is read from runs taken side by side, for example
//   bench_stbridge_import --benchmark_filter='BM_(PugixmlParse|StbImport)/'
//       --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
// (repetitions of the parse and of the import in random order, each side's median): on a machine
// whose speed drifts, runs of one benchmark all taken before the other's compare moments, not
// programs. A run whose repetitions scatter widely (the cv rows, above a few per cent) was taken
// while something else loaded the machine; the import reads more memory than the parse and
// slows down more under such load, so read the ratio from quiet runs and take several.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "document/document.h"
#include "import/members/member_builder.h"
#include "import/members/member_file.h"
#include "import/stbridge/stb_convert.h"
#include "import/stbridge/stb_read_util.h"
#include "platform/recording_canvas.h"
#include "stb_building.h"

using namespace plenova::import::stbridge;

namespace {

std::string Sample() {
    const std::filesystem::path dir = PLENOVA_FIXTURES_DIR;
    std::ifstream in(dir / "stb/rc-declared-shiftjis-v1.3.stb", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& Input(int which) {
    static const std::string sample = Sample();
    static const std::string generated = bench::GeneratedStbBuilding(5000);
    return which == 0 ? sample : generated;
}

void BM_PugixmlParse(benchmark::State& state) {
    const std::string& bytes = Input(static_cast<int>(state.range(0)));
    std::size_t elements = 0;
    for (auto _ : state) {
        pugi::xml_document doc;
        std::string text = bytes;  // parsed in place, as the import does
        const pugi::xml_parse_result r = doc.load_buffer_inplace(
            text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(r.status);
        if (elements == 0)
            for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) ++elements;
    }
    benchmark::DoNotOptimize(elements);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_PugixmlParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor of any reader over the parsed tree: the parse, then a visit of every element and
// attribute (names and values measured, nothing stored).
void BM_PugixmlParseAndWalk(benchmark::State& state) {
    const std::string& bytes = Input(static_cast<int>(state.range(0)));
    std::size_t letters = 0;
    for (auto _ : state) {
        pugi::xml_document doc;
        std::string text = bytes;
        doc.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        pugi::xml_node n = doc.first_child();
        while (n) {
            letters += std::strlen(n.name());
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
                letters += std::strlen(a.name()) + std::strlen(a.value());
            if (n.first_child()) {
                n = n.first_child();
                continue;
            }
            while (n && !n.next_sibling()) n = n.parent();
            if (n) n = n.next_sibling();
        }
        benchmark::DoNotOptimize(letters);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_PugixmlParseAndWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor of this reader: decoding and parsing as the import does, then its own walk over
// every element and attribute, nothing stored.
void BM_StbWalk(benchmark::State& state) {
    using namespace plenova::import::stbridge::detail;
    const std::string& bytes = Input(static_cast<int>(state.range(0)));
    std::size_t letters = 0;
    for (auto _ : state) {
        StbXmlDoc doc;
        doc.loadBytes(bytes);
        auto visit = [&](auto& self, StbXmlNode e) -> void {
            Attrs(e,
                  [&](std::string_view n, std::string_view v) { letters += n.size() + v.size(); });
            Elements(e, [&](std::string_view, StbXmlNode c) { self(self, c); });
        };
        visit(visit, doc.documentElement());
        benchmark::DoNotOptimize(letters);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_StbWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Decoding and parsing as the import does, nothing read from the tree: what the import's parse
// costs next to the bare parse above.
void BM_StbLoad(benchmark::State& state) {
    using namespace plenova::import::stbridge::detail;
    const std::string& bytes = Input(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        StbXmlDoc doc;
        doc.loadBytes(bytes);
        benchmark::DoNotOptimize(doc.documentElement());
    }
}
BENCHMARK(BM_StbLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StbImport(benchmark::State& state) {
    const std::string& bytes = Input(static_cast<int>(state.range(0)));
    int32_t members = 0;
    for (auto _ : state) {
        StbSession s;
        benchmark::DoNotOptimize(Stb_ConvertBytes(s, {}, bytes));
        members = plenova::import::members::TableCount(s.out.MemMembers);
    }
    state.counters["members"] = members;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_StbImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole import a user waits for: reading and converting the file, the member hand-off
// (encoded and decoded in memory here, where the import writes and reads a file in the run
// folder) and building the members on the page of a new document. The document and the canvas
// log of the previous run are freed while the clock is stopped.
void BM_StbImportIntoPage(benchmark::State& state) {
    namespace members = plenova::import::members;
    const std::string& bytes = Input(static_cast<int>(state.range(0)));
    plenova::platform::RecordingCanvas canvas;
    members::MemBuildSettings settings;
    settings.ArrowSize = 300;
    std::optional<plenova::document::Document> doc;
    double figures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc.reset();
        doc.emplace(plenova::document::NewDocument(42000, 29700));
        canvas.clearLog();
        state.ResumeTiming();
        StbSession s;
        if (!Stb_ConvertBytes(s, {}, bytes)) {
            state.SkipWithError("the input does not convert");
            return;
        }
        std::vector<uint8_t> handOff;
        members::Mem_EncodeFile(s.out, members::MemFileLayout::WithParapets, handOff);
        members::MemTables built;
        if (members::Mem_DecodeFile(handOff, built) != members::MemReadStatus::Ok) {
            state.SkipWithError("the hand-off does not read back");
            return;
        }
        members::Mem_BuildObjects(*doc, built, settings, canvas, nullptr);
        figures = static_cast<double>(doc->curPage().Zu.count());
        benchmark::DoNotOptimize(figures);
    }
    state.counters["figures"] = figures;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_StbImportIntoPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reading half alone (decoding, parsing and the parsed model, no conversion), to see where
// the time goes.
void BM_StbReadModel(benchmark::State& state) {
    const std::string& bytes = Input(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        StbModel m;
        benchmark::DoNotOptimize(Stb_ReadXmlBytes(m, {}, bytes));
        benchmark::DoNotOptimize(m.StbColumnList.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_StbReadModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The conversion half alone: the model is read once, then each run converts it into the tables
// of a fresh session (and frees them again), as the import does after reading.
void BM_StbConvertModel(benchmark::State& state) {
    const std::string& bytes = Input(static_cast<int>(state.range(0)));
    StbModel model;
    if (!Stb_ReadXmlBytes(model, {}, bytes)) {
        state.SkipWithError("the input does not read");
        return;
    }
    int32_t members = 0;
    for (auto _ : state) {
        StbSession s;
        s.model = std::move(model);
        benchmark::DoNotOptimize(Stb_ConvertModel(s, {}));
        members = plenova::import::members::TableCount(s.out.MemMembers);
        model = std::move(s.model);
    }
    state.counters["members"] = members;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_StbConvertModel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// Both sides allocate and free about a megabyte per run; without these settings the allocator
// hands the memory back to the system after each run and the next run pays page faults, which
// swamps the parse being measured.
int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
