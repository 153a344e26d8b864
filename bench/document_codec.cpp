// Writing and reading a whole document's pages in memory, next to a plain copy of the same
// bytes: 10 pages of 1,000 figures each and a 5 MB background picture. Pages are read through
// the page-list reader the document file uses (several threads for long lists).

#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <vector>

#include "document/document.h"
#include "document/page_sequence.h"

using namespace plenova::document;

namespace {

// Cycles through line, polyline, box and text by i % 4, so 1,000 figures hold 250 of each and the
// reader meets arrays of changing length. Figure 5 is a polyline: 8 points from (150, -15) to
// (850, -365), 8 levels and 16 outline slots.
ZukeiData MakeFigure(int i) {
    ZukeiData z;
    static const uint8_t kinds[] = {ZukeiData::SyuLine, ZukeiData::SyuPolyline, ZukeiData::SyuBox,
                                    ZukeiData::SyuText};
    z.Syu = kinds[i % 4];
    const int points = z.Syu == ZukeiData::SyuPolyline ? 8 : z.Syu == ZukeiData::SyuBox ? 4 : 2;
    z.PointNum = points;
    z.X.redim(1, points);
    z.Y.redim(1, points);
    for (int p = 1; p <= points; ++p) {
        z.X(p) = static_cast<float>(i * 10 + p * 100);
        z.Y(p) = static_cast<float>(i * 7 - p * 50);
    }
    // Levels follow the kind: one per point for a polyline (8), one for a text, four for lines and
    // boxes.
    const int levels = z.Syu == ZukeiData::SyuPolyline ? points
                       : z.Syu == ZukeiData::SyuText   ? 1
                                                       : 4;
    z.Takasa.redim(1, levels);
    z.Kai.redim(1, levels);
    z.Lvl.redim(1, levels);
    for (int l = 1; l <= levels; ++l) z.Lvl(l) = static_cast<float>(l * 100);
    z.OutNum = static_cast<int16_t>(points * 2);
    z.OutX.redim(1, points * 2);
    z.OutY.redim(1, points * 2);
    if (z.Syu == ZukeiData::SyuBox) {
        z.SizeNum = 4;
        z.Size3D.redim(1, 4);
    }
    z.Name = z.Syu == ZukeiData::SyuText ? "仮設事務所 2F" : "";
    z.FontName = "ＭＳ ゴシック";
    z.FontSize = 10;
    z.LineCr = 0xFF;
    z.LineWidth = 1;
    return z;
}

Document MakeDocument() {
    Document doc = NewDocument(50000, 40000);
    doc.resizePages(10);
    for (int16_t p = 1; p <= 10; ++p) {
        PageData& page = doc.DocPages(p);
        // Page 1 already came with NewDocument; the pages added by resizePages are replaced by
        // proper new ones.
        if (p > 1) page = MakeNewPage(std::to_string(p), 50000, 40000);
        for (int i = 0; i < 1000; ++i) {
            page.Zu.append(MakeFigure(i));
            DrawOrderItem item;
            item.Kind = KindZukei;
            // Figures are numbered from 1, so figure i of the loop is entry i + 1. The page's two
            // counts are set once after the loop, which is right as long as both lists started
            // empty.
            item.No = static_cast<int16_t>(i + 1);
            item.Bui.redim(1, 1);
            page.ObjList.append(item);
        }
        page.ZuCount = 1000;
        page.ObjCount = 1000;
    }
    BoundedArray<uint8_t>& picture = doc.DocPages(1).Pic(1).GazouData;
    picture.redim(1, 5 * 1024 * 1024);
    // The cast keeps the low byte, so byte 9 is 279 - 256 = 23. As 31 is odd, the pattern runs
    // through all 256 values before it repeats.
    for (std::size_t i = 0; i < picture.size(); ++i) {
        picture.elements()[i] = static_cast<uint8_t>(i * 31);
    }
    return doc;
}

// Page count, the pages each with its view settings, then the pages' scenes: as a document
// file's page sections hold them, written through the document's page-list writer.
void WritePages(const Document& doc, std::vector<uint8_t>& out,
                plenova::platform::WorkerPool* pool = nullptr) {
    BinaryWriter w(out);
    w.write(doc.DocPageCount);
    // These entries point into `doc`, which must stay unchanged until the sequence is written.
    std::vector<StoredPageRef> pages;
    for (int16_t p = 1; p <= doc.DocPageCount; ++p) {
        pages.push_back({&doc.DocPages(p), &doc.DocPageViews(p)});
    }
    WritePageSequence(w, pages, {}, pool);
    for (int16_t p = 1; p <= doc.DocPageCount; ++p) w.write(doc.DocPageMacCtl(p));
}

// Mirrors WritePages step by step, so a change of order there has to be made here too. Returns
// false on a missing or negative count, a failed page or a failed scene, and also when bytes are
// left over, which catches a reader that stopped short.
bool ReadPages(std::span<const uint8_t> bytes, Document& doc, plenova::platform::WorkerPool& pool) {
    BinaryReader r(bytes);
    int16_t count = 0;
    if (!r.read(count) || count < 0) return false;
    // Resizing comes before the slots are gathered, because they hold addresses of the document's
    // pages and views.
    doc.resizePages(count);
    std::vector<PageSlot> slots;
    for (int16_t p = 1; p <= count; ++p) slots.push_back({&doc.DocPages(p), &doc.DocPageViews(p)});
    if (!ReadPageSequence(r, slots, {}, &pool)) return false;
    for (int16_t p = 1; p <= count; ++p) {
        if (!r.read(doc.DocPageMacCtl(p))) return false;
    }
    return r.remaining() == 0;
}

// Built on the first call and then shared. The library may call a benchmark function several times
// while it settles the number of iterations, and a local document would be generated anew each
// time.
const Document& SampleDocument() {
    static const Document doc = MakeDocument();
    return doc;
}

// Written without a pool, once, outside the timed loops; the reading benchmarks and the plain copy
// work on this same buffer.
const std::vector<uint8_t>& SampleBytes() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> out;
        WritePages(SampleDocument(), out);
        return out;
    }();
    return bytes;
}

void BM_WriteDocument(benchmark::State& state) {
    const Document& doc = SampleDocument();
    std::vector<uint8_t> out;
    plenova::platform::WorkerPool pool;  // the program keeps its threads the same way
    for (auto _ : state) {
        // clear() keeps the capacity, so after the first round the buffer is reused and the time
        // goes into encoding rather than into growing it.
        out.clear();
        WritePages(doc, out, &pool);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(out.size()));
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);

// Constructing the empty document and sizing its pages count as reading; destroying the previous
// one does not, as that happens while the clock is stopped.
void BM_ReadDocument(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = SampleBytes();
    std::optional<Document> doc;
    plenova::platform::WorkerPool pool;  // the program keeps its reading threads the same way
    for (auto _ : state) {
        state.PauseTiming();
        doc.reset();  // dropping the previous document is not part of reading
        state.ResumeTiming();
        doc.emplace();
        if (!ReadPages(bytes, *doc, pool)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(doc->DocPages.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBytes(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = SampleBytes();
    std::vector<uint8_t> out;
    for (auto _ : state) {
        // Allocates and zero-fills in the first round; later rounds find the size already right,
        // leaving the copy itself.
        out.resize(bytes.size());
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

// The parts of reading: the walk that finds where each page begins (it runs on one thread ahead
// of the page readers), and reading every page in turn on one thread.
void BM_WalkPages(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = SampleBytes();
    for (auto _ : state) {
        BinaryReader r(bytes);
        int16_t count = 0;
        r.read(count);
        for (int p = 0; p < count; ++p) {
            // Page and view settings must be skipped in the order they were written, or the walk
            // loses its place. It ends where the scenes begin, which are not part of this
            // measurement.
            if (!r.skip<PageData>() || !r.skip<PageViewData>()) state.SkipWithError("walk failed");
        }
        benchmark::DoNotOptimize(r.position());
    }
}
BENCHMARK(BM_WalkPages)->Unit(benchmark::kMillisecond);

// Uses no pool and leaves the scenes unread, so set against BM_ReadDocument it shows roughly what
// the reading threads gain.
void BM_ReadPagesInTurn(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = SampleBytes();
    std::optional<Document> doc;
    for (auto _ : state) {
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
        doc.emplace();
        BinaryReader r(bytes);
        int16_t count = 0;
        r.read(count);
        doc->resizePages(count);
        for (int16_t p = 1; p <= count; ++p) {
            if (!r.read(doc->DocPages(p)) || !r.read(doc->DocPageViews(p))) {
                state.SkipWithError("read failed");
            }
        }
        benchmark::DoNotOptimize(r.position());
    }
}
BENCHMARK(BM_ReadPagesInTurn)->Unit(benchmark::kMillisecond);

}  // namespace

// The sample is made by the first benchmark that asks for it, ahead of its timed loop, so the
// standard main is enough.
BENCHMARK_MAIN();
