// Loading and saving a large document (20 pages of 5,000 objects and two 5 MB pictures), next
// to plain file reading and writing of the same bytes.

#include "document/document_file.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "bench_support.h"
#include "document/file_helpers.h"

using namespace plenova::document;

namespace {

using plenova::bench::AddObject;
using plenova::bench::Floats;
using plenova::bench::Shorts;

// Numbered from 0, so 5 << 20 bytes give the bounds 0 to 5242879. std::mt19937 yields the same
// sequence for the same seed everywhere, so the picture is identical in each run, while different
// seeds give different pictures.
BoundedArray<uint8_t> Picture(std::size_t bytes, uint32_t seed) {
    auto a = BoundedArray<uint8_t>::withBounds(0, static_cast<int32_t>(bytes) - 1);
    std::mt19937 rng(seed);
    for (auto& b : a) b = static_cast<uint8_t>(rng());
    return a;
}

// Every object carries the first property category.
template <class Rec>
void Add(PageData& p, BoundedArray<Rec>& list, int16_t& count, Rec r,
         plenova::document::ObjectKind kind) {
    // AddObject returns a reference to the entry just appended; it is used at once, before another
    // append could move the list's elements.
    AddObject(p, list, count, std::move(r), kind).Bui = Shorts({1});
}

// Called with the page number from 1 to 20, which also becomes the page's name. The 5,000 objects
// are 500 machines, 500 scaffolds, 500 enclosures, 500 texts, 1,500 lines and 1,500 boxes, so the
// figure list ends at 3,500.
PageData MakePage(int index) {
    PageData p = MakeNewPage(std::to_string(index), 100000, 70000);
    p.KaiCount = 3;
    p.Kai.redim(0, 3);
    for (int k = 0; k <= 3; ++k) p.Kai(k).Takasa = 3000.0f * k;
    for (int i = 0; i < 5000; ++i) {
        // 100 columns by 50 rows; the last cell starts at (89100, 63700), inside the page. Object
        // 1234 goes to column 34, row 12, at (30600, 15600), and 1234 % 10 = 4 makes it a line.
        float x = static_cast<float>(i % 100) * 900, y = static_cast<float>(i / 100) * 1300;
        switch (i % 10) {
            case 0: {  // a machine
                MachineData m;
                m.Syubetsu = 4;
                m.Kisyu = 1;
                m.X1 = x;
                m.Y1 = y;
                m.Name = "重機";
                Add(p, p.Mc, p.McCount, m, plenova::document::ObjectKind::Machine);
                break;
            }
            case 1: {  // a scaffold
                AshibaData a;
                a.PointNum = 2;
                a.X = BoundedArray<float>::withBounds(0, 2);
                a.Y = BoundedArray<float>::withBounds(0, 2);
                a.X(1) = x;
                a.X(2) = x + 5400;
                a.DanH = BoundedArray<float>::withBounds(0, 10);
                // Takes no sizes as arguments, so the point count and the arrays are filled in
                // before it is called.
                a.sizeTables();
                Add(p, p.As, p.AsCount, a, plenova::document::ObjectKind::Ashiba);
                break;
            }
            case 2: {
                KarikakoiData k;
                k.X = {x, x + 1800};
                k.Y = {y, y};
                Add(p, p.Kk, p.KkCount, k, plenova::document::ObjectKind::Karikakoi);
                break;
            }
            default: {  // figures: texts, lines and boxes
                ZukeiData z;
                z.FontName = "ＭＳ ゴシック";
                // Remainder 3 is a text, 4 to 6 are lines and 7 to 9 are boxes; 0 to 2 were taken
                // by the cases above.
                if (i % 10 == 3) {
                    z.Syu = ZukeiData::SyuText;
                    z.PointNum = 2;
                    z.X = Floats({x, x + 500});
                    z.Y = Floats({y, y + 200});
                    z.Kai = Shorts({1});
                    z.Lvl = Floats({0});
                    z.Takasa = Floats({0});
                    z.Name = "文字列 " + std::to_string(i);
                } else if (i % 10 < 7) {
                    z.Syu = ZukeiData::SyuLine;
                    z.PointNum = 2;
                    z.X = Floats({x, x + 800});
                    z.Y = Floats({y, y + 300});
                    z.Kai = Shorts({0, 1});
                    z.Lvl = Floats({0, 0});
                    z.Takasa = Floats({0, 0});
                    z.LineWidth = 20;
                    // The outline is the line and the same line moved by its width of 20: along y
                    // to y + 300, then back from y + 320 to y + 20.
                    z.OutNum = 4;
                    z.OutX = Floats({x, x + 800, x + 800, x});
                    z.OutY = Floats({y, y + 300, y + 320, y + 20});
                } else {
                    z.Syu = ZukeiData::SyuBox;
                    z.PointNum = 4;
                    z.X = Floats({x, x + 600, x + 600, x});
                    z.Y = Floats({y, y, y + 600, y + 600});
                    z.Kai = Shorts({0, 1, 1, 1});
                    z.Lvl = Floats({0, 0, 0, 0});
                    z.Takasa = Floats({0, 2000});
                    z.SizeNum = 4;
                    z.Size3D = Floats({600, 600, 600, 600});
                }
                Add(p, p.Zu, p.ZuCount, z, plenova::document::ObjectKind::Zukei);
                break;
            }
        }
    }
    return p;
}

// Made once and handed out as const, so the benchmarks measure the same content. A benchmark that
// has to change it takes a copy, as BM_SaveDocument does.
const Document& BigDocument() {
    static const Document doc = [] {
        Document d = plenova::bench::DocumentOfPages(20, MakePage);
        d.DocPages(1).Pic(1).ExistFlg = -1;
        d.DocPages(1).Pic(1).GazouData = Picture(5 << 20, 1);
        TextureData t;
        t.GazouName = "看板";
        // Seed 2, where the page picture has seed 1, so the two pictures do not hold equal bytes.
        t.GazouData = Picture(5 << 20, 2);
        d.TextureList.append(t);
        // The appends to the texture and part lists do not touch these counts, so each is set by
        // hand beside its list.
        d.TextureNum = 1;
        BuhinData b;
        b.KisyuName = "BH";
        d.Catalogue.BuhinList.append(b);
        d.Catalogue.BuhinNum = 1;
        Bunrui_MakeDefault(d.BunruiList, d.BunruiNum);
        return d;
    }();
    return doc;
}

const std::vector<uint8_t>& BigBytes() {
    static const std::vector<uint8_t> bytes = plenova::bench::EncodedBytes(BigDocument());
    return bytes;
}

using plenova::bench::TempPath;

// Saving as the program does: encoded straight into the temporary file that replaces the
// old one.
void BM_SaveDocument(benchmark::State& state) {
    Document doc = BigDocument();  // saving clears the changed flag, so a copy of its own
    std::string path = TempPath("plenova_bench_save.ZVQ");
    const DocFileContext ctx;  // no messages
    // Describes the pages of the local copy, the same document that is passed beside it to
    // DataFile_Write.
    const PageSetRef pages{doc.DocPages, doc.DocPageViews, doc.DocPageMacCtl, doc.DocPageCount,
                           doc.CurPageNo};
    for (auto _ : state) {
        auto res = DataFile_Write(path, doc, pages, ctx);
        if (!res.ok()) state.SkipWithError(res.detail.c_str());
    }
    // The rate is taken from the size of the encoded document, as in the other benchmarks here, so
    // their figures can be compared directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigBytes().size()));
    std::remove(path.c_str());
}

// The file is written just before the rounds, so the reads will mostly come from the system's file
// cache; BM_PlainRead works under the same condition.
void BM_LoadDocument(benchmark::State& state) {
    plenova::bench::ReadDocumentRounds(state, "plenova_bench_load.ZVQ", BigBytes());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigBytes().size()));
}

// Plain file I/O of the same bytes: one write with a flush to disk, one whole read.
void BM_PlainWrite(benchmark::State& state) {
    const auto& bytes = BigBytes();
    std::string path = TempPath("plenova_bench_plain.bin");
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::size_t done = 0;
        // write() may accept fewer bytes than asked for, so the loop goes on from `done` until the
        // whole buffer has been handed over.
        while (done < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    std::remove(path.c_str());
}

void BM_PlainRead(benchmark::State& state) {
    std::string path = TempPath("plenova_bench_plain_read.bin");
    // Written once ahead of the loop. Each round then gets a new buffer, and obtaining and freeing
    // it is part of the time.
    WriteFileAtomic(path, BigBytes());
    for (auto _ : state) {
        auto bytes = ReadWholeFile(path);
        benchmark::DoNotOptimize(bytes->data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigBytes().size()));
    std::remove(path.c_str());
}

// The codec alone, without the file system.
void BM_EncodeInMemory(benchmark::State& state) {
    for (auto _ : state) {
        // A new vector in each round, so its growth and release are counted along with the
        // encoding.
        std::vector<uint8_t> bytes;
        EncodeDocument(BigDocument(), bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigBytes().size()));
}

// The same decoding with a pool as in BM_LoadDocument, but from bytes already in memory; the
// difference between the two is about what reading the file costs.
void BM_DecodeInMemory(benchmark::State& state) {
    std::optional<Document> doc;
    plenova::platform::WorkerPool pool;
    for (auto _ : state) {
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
        doc.emplace();
        DecodeDocument(BigBytes(), Catalogues{}, *doc, &pool);
        benchmark::DoNotOptimize(doc->DocPageCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigBytes().size()));
}

}  // namespace

// Benchmarks run in the order they are registered, so each operation of the program is reported
// right beside its plain counterpart. MinTime(2) asks for at least two seconds of measuring, which
// steadies rounds that depend on the disk.
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EncodeInMemory)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DecodeInMemory)->Unit(benchmark::kMillisecond)->MinTime(2);
// Written out instead of BENCHMARK_MAIN because the preparation has to run before the library
// starts.
int main(int argc, char** argv) {
    // Build the document and its bytes before anything is timed.
    // One decode first, so that no measurement pays for the process's first heap growth.
    {
        // BigBytes() builds the document and encodes it on this first call. The inner block
        // destroys the decoded copy before the benchmarks begin, so they do not run with a second
        // large document held in memory.
        Document warm;
        DecodeDocument(BigBytes(), Catalogues{}, warm);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
