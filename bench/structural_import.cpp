// The structural-calculation import of a generated building of 10 × 10 bays and 20 floors
// (columns, girders on every floor, walls, slabs divided by small beams, footings with piles):
// reading and converting the input folder alone, and the whole import through the member
// hand-off file into the objects of a page. The goal: the whole import within 1 s.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/document.h"
#include "import/members/member_builder.h"
#include "import/structural/driver.h"
#include "platform/recording_canvas.h"

namespace structural = plenova::import::structural;
namespace members = plenova::import::members;
namespace fs = std::filesystem;

namespace {

// The axis names are built as 'A' + i for i from 0 to kBays, so 10 bays give the eleven axes A to
// K; above 25 bays the names would run past Z.
constexpr int kBays = 10;
constexpr int kFloors = 20;

// Writes a value with its count in front, as the input lines use it: Repeat(10, "600") gives
// "10*600".
std::string Repeat(int n, const std::string& v) {
    return std::to_string(n) + "*" + v;
}

// The input folder, written once into the temporary folder.
fs::path InputFolder() {
    // The initialiser of the static runs on the first call only, so both benchmarks share one
    // folder; a new process truncates and rewrites the two files.
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / "plenova_bench_structural";
        fs::create_directories(f);
        std::string tx, ty, floors;
        for (int i = 0; i <= kBays; ++i) {
            ty += std::string(1, static_cast<char>('A' + i)) + " ";
            tx += std::to_string(i + 1) + " ";
        }
        // Gives "1F " to "20F "; the SHA2 line adds RF, which makes the 21 levels that SHA1
        // announces as kFloors + 1, with 20 storey heights between them.
        for (int k = 1; k <= kFloors; ++k) floors += std::to_string(k) + "F ";
        const std::string lastTy(1, static_cast<char>('A' + kBays));
        const std::string lastTx = std::to_string(kBays + 1);
        const std::string top = std::to_string(kFloors) + "F";
        // Entries per bay are repeated kBays times and entries per axis kBays + 1 times: 10
        // girders but 11 columns along a line. The stream is closed when the lambda returns, so
        // the text is on disk before a benchmark opens the file.
        std::ofstream in(f / "ferroxa.inp", std::ios::binary);
        in << "TIT1 /BENCH/TEN BY TEN/TWENTY FLOORS/\n"
           << "SHA1 " << kBays + 1 << " " << kBays + 1 << " " << kFloors + 1 << "\n"
           << "SHA2 X " << ty << "Y " << tx << "Z " << floors << "RF\n"
           << "SHA3 X " << Repeat(kBays, "600") << " Y " << Repeat(kBays, "500") << " Z "
           << Repeat(kFloors, "350") << "\n"
           << "CMD2 1F:" << top << " C1 BD-60*60\n"
           << "GMD2 1F:RF G1 * BD-40*80\n"
           << "ALD3 S15 15\nSMD1 B1 BD-30*50 * * * *\nSMD2 K2 Y-1 S15-S15 B1 * *\n"
           << "WMD1 W15 15 * * * * * * *\n"
           << "PLM1 A:" << lastTy << " 1F:RF " << Repeat(kBays, "G1") << "\n"
           << "PLM1 1:" << lastTx << " 1F:RF " << Repeat(kBays, "G1") << "\n"
           << "PLM2 A:" << lastTy << " 1F:" << top << " " << Repeat(kBays + 1, "C1") << "\n"
           << "PLM3 A 1F:" << top << " " << Repeat(kBays, "W15") << "\n"
           << "PLS1 2F:RF 1:" << lastTx << " " << Repeat(kBays, "K2") << "\n";
        std::ofstream(f / "HW5.inp", std::ios::binary)
            << "PHPL P1 0 45 1000\nPFDL F1-P1 40 * 240/240 100\n"
            << "PLMP 1:" << lastTx << " " << Repeat(kBays + 1, "F1") << "\n";
        return f;
    }();
    return folder;
}

void BM_ReadAndConvert(benchmark::State& state) {
    const fs::path folder = InputFolder();
    structural::StructuralImport imp;
    // The second input file has its own field, since the call below is given only the path of
    // ferroxa.inp.
    imp.Hw5InpFile = (folder / "HW5.inp").string();
    for (auto _ : state) {
        // The result -1 stands for success here, and any other value is reported as an error.
        if (structural::Zenbo_ReadInp(imp, nullptr, (folder / "ferroxa.inp").string()) != -1)
            state.SkipWithError("the input was not read");
        benchmark::DoNotOptimize(imp.tables.ImpBuzai.data());
    }
    state.counters["members"] = static_cast<double>(imp.tables.ImpBuzai.size());
}
BENCHMARK(BM_ReadAndConvert)->Unit(benchmark::kMillisecond);

// The import's target: a new document is always granted, and the objects are built into `doc`.
class BuildInto final : public members::ImportTarget {
  public:
    BuildInto(plenova::document::Document& doc, plenova::platform::RecordingCanvas& canvas)
        : doc_(doc), canvas_(canvas) {}
    bool newDocument() override { return true; }
    void buildObjects(const members::MemTables& t) override {
        // The tables arrive const, so the builder works on a copy; making it counts towards the
        // measured time.
        members::MemTables tables = t;
        members::Mem_BuildObjects(doc_, tables, members::MemBuildSettings{}, canvas_, nullptr);
    }
    void busyPointer(bool) override {}

  private:
    plenova::document::Document& doc_;
    plenova::platform::RecordingCanvas& canvas_;
};

void BM_WholeImport(benchmark::State& state) {
    const fs::path folder = InputFolder();
    const fs::path run = folder / "run";
    fs::create_directories(run);
    structural::StructuralImport imp;
    plenova::platform::RecordingCanvas canvas;
    int objects = 0;
    for (auto _ : state) {
        // Each run builds into a document of its own, so no objects pile up from run to run.
        // Creating and freeing it is part of the time.
        plenova::document::Document doc = plenova::document::NewDocument(200000, 150000);
        // The target holds references to the document and the canvas, so it is made anew for each
        // document and declared after it, to be destroyed first.
        BuildInto target(doc, canvas);
        structural::StructuralImportHost host;
        host.target = &target;
        host.runFolder = run.string();
        if (structural::Zenbo_Import(imp, host, (folder / "ferroxa.inp").string()) != -1)
            state.SkipWithError("the import did not run to its end");
        // Read inside the loop because the document ends with the iteration; the counter shows the
        // last run.
        objects = doc.curPage().ZuCount;
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_WholeImport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
