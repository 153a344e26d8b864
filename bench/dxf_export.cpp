// Exporting a page of 10,000 figures as DXF (boxes, bars, H-sections, round columns, L-shaped
// slabs that need cutting, stairs), next to writing the same bytes with one buffered write.
// The goal: the export costs at most three times the plain write.

#include "export/dxf/dxf_export.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "document/document.h"
#include "document/file_helpers.h"

using namespace plenova;
using namespace plenova::document;
using namespace plenova::exports::dxf;

namespace {

using plenova::bench::Floats;

ZukeiData Figure(uint8_t syu, std::initializer_list<float> x, std::initializer_list<float> y,
                 std::initializer_list<float> h) {
    ZukeiData z;
    z.Syu = syu;
    z.PointNum = static_cast<int32_t>(x.size());
    z.X = Floats(x);
    z.Y = Floats(y);
    z.Takasa = Floats(h);
    z.TopOffX = Floats({0});
    z.TopOffY = Floats({0});
    return z;
}

ZukeiData MakeFigure(int i) {
    const float x = static_cast<float>(i % 100) * 3000;
    const float y = static_cast<float>(i / 100) * 3000;
    ZukeiData z;
    switch (i % 6) {
        case 0:
            z = Figure(ZukeiData::SyuBox, {x, x + 2000, x + 2000, x}, {y, y, y + 1000, y + 1000},
                       {0, 3000});
            z.Name = "box";
            break;
        case 1:
            z = Figure(ZukeiData::SyuLine, {x, x + 2500}, {y, y + 700}, {3000, 3200});
            z.Keijo3D = 10;
            z.LineWidth = 200;
            z.Size2 = 400;
            z.Name = "梁 G1";
            break;
        case 2:
            z = Figure(ZukeiData::SyuLine, {x, x + 2500}, {y, y}, {3000, 3000});
            z.Keijo3D = 30;
            z.Size3D = Floats({200, 400, 0, 0, 13, 8});
            z.Name = "H-400x200";
            break;
        case 3: {
            std::initializer_list<float> none = {};
            z = Figure(ZukeiData::SyuCylinder, none, none, {0, 3000});
            z.X = BoundedArray<float>::withBounds(1, 24);
            z.Y = BoundedArray<float>::withBounds(1, 24);
            for (int k = 1; k <= 24; ++k) {
                z.X(k) = x + 400 * static_cast<float>(std::cos(k * M_PI / 12));
                z.Y(k) = y + 400 * static_cast<float>(std::sin(k * M_PI / 12));
            }
            z.PointNum = 24;
            z.Name = "柱 C1";
            break;
        }
        case 4:
            z = Figure(ZukeiData::SyuPolygon, {x, x + 2000, x + 2000, x + 1000, x + 1000, x},
                       {y, y, y + 1000, y + 1000, y + 2000, y + 2000}, {2800, 3000});
            z.Name = "slab";
            break;
        default:
            z = Figure(ZukeiData::SyuStairs, {x, x + 1000, x + 1000, x}, {y, y, y + 2500, y + 2500},
                       {0, 3000});
            z.Keijo3D = 1;
            z.Size3D = Floats({12, 150, 0, 0});
            break;
    }
    return z;
}

PageData MakePage(int figures) {
    PageData p = MakeNewPage("1", 300000, 300000);
    for (int i = 0; i < figures; ++i) {
        p.Zu.redimPreserve(p.ZuCount);
        p.Zu.append(MakeFigure(i));
        p.ZuCount = static_cast<int16_t>(p.Zu.ubound());
        DrawOrderItem item;
        item.Kind = plenova::document::ObjectKind::Zukei;
        item.No = p.ZuCount;
        p.ObjList.redimPreserve(p.ObjCount);
        p.ObjList.append(item);
        p.ObjCount = static_cast<int16_t>(p.ObjList.ubound());
    }
    return p;
}

const PageData& Page10k() {
    static const PageData page = MakePage(10000);
    return page;
}

std::string ExportBytes(const PageData& page) {
    std::string out;
    DxfLayerTable layers;
    DxfExportSource src;
    src.page = &page;
    {
        DxfTextWriter w([&out](std::string_view s) { out.append(s); });
        Dxf_WriteDocument(w, layers, src);
    }
    return out;
}

std::string TargetPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("plenova-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// The export as the command runs it: the model built, formatted and written into a temporary
// file that is flushed to disk and renamed over the target.
void BM_ExportDxf10kFigures(benchmark::State& state) {
    const PageData& page = Page10k();
    const std::string path = TargetPath("export.dxf");
    std::size_t bytes = 0;
    for (auto _ : state) {
        AtomicFileWriter file(path);
        DxfLayerTable layers;
        DxfExportSource src;
        src.page = &page;
        {
            DxfTextWriter w([&](std::string_view s) { file.write(s.data(), s.size()); });
            Dxf_WriteDocument(w, layers, src);
        }
        bytes = file.size();
        if (!file.commit()) state.SkipWithError("commit failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ExportDxf10kFigures)->Unit(benchmark::kMillisecond);

// The same bytes written with one buffered write into a temporary file flushed to disk and
// renamed over the target, as every file of the program is written.
void BM_WriteSameBytesAtomically(benchmark::State& state) {
    const std::string bytes = ExportBytes(Page10k());
    const std::string path = TargetPath("plain.dxf");
    for (auto _ : state)
        if (!WriteFileAtomic(path, bytes.data(), bytes.size())) state.SkipWithError("write failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSameBytesAtomically)->Unit(benchmark::kMillisecond);

// The export's own work alone: the page built and formatted, the bytes dropped.
void BM_ExportDxf10kFiguresNoFile(benchmark::State& state) {
    const PageData& page = Page10k();
    std::size_t bytes = 0;
    for (auto _ : state) {
        DxfLayerTable layers;
        DxfExportSource src;
        src.page = &page;
        DxfTextWriter w([&bytes](std::string_view s) { bytes += s.size(); });
        Dxf_WriteDocument(w, layers, src);
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_ExportDxf10kFiguresNoFile)->Unit(benchmark::kMillisecond);

// The same bytes with one buffered stdio write, without the flush to disk.
void BM_WriteSameBytesBuffered(benchmark::State& state) {
    const std::string bytes = ExportBytes(Page10k());
    const std::string path = TargetPath("stdio.dxf");
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
            state.SkipWithError("write failed");
        if (f) std::fclose(f);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSameBytesBuffered)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
