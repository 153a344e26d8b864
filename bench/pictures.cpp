// A picture the user hands the program, through the three ways it arrives: chosen as a billboard
// picture (the file read, checked, shown in the billboard dialog and its list, and made into the
// 3D texture), chosen as a page background (read, sized, shown on the plan) and pasted from
// another program (read from the clipboard, kept as JPEG bytes, shown on the plan). The pictures
// are made when the program starts, as a phone photo (a JPEG of 8000 × 6000), a flat grey PNG of
// 10000 × 10000 (the largest picture the program reads) and a flat half-transparent RGBA PNG of
// the same size (a picture with an alpha channel, as drawing programs save them), and kept in
// memory as file bytes.
// Counters: `peak_MB` is the process's peak resident memory during the runs of a case (the peak
// is reset before them), `bytes_kept` the bytes the document keeps.

#include "draw/pictures.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_qt_main.h"
#include "document/document.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/silent_ui.h"
#include "shell/background_commands.h"
#include "view3d/core/textures.h"

namespace {

using namespace plenova;

std::vector<uint8_t> Encode(const QImage& image, const char* format, int quality) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(image)) std::abort();
    return std::vector<uint8_t>(out.begin(), out.end());
}

// A photo-like JPEG: soft shading with a few shapes, as a site photo of a phone compresses.
const std::vector<uint8_t>& Photo() {
    static const std::vector<uint8_t> bytes = [] {
        QImage image(8000, 6000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(90 + x / 80, 120 + y / 60, 200 - (x + y) / 100);
        }
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            p.setBrush(QColor::fromHsv(i * 9 % 360, 120, 160));
            p.drawEllipse(QPoint(200 * i % 7600 + 200, 140 * i % 5600 + 200), 300, 180);
        }
        p.end();
        return Encode(image, "JPEG", 75);
    }();
    return bytes;
}

// A flat grey PNG of 10000 × 10000 pixels (about 100 KB).
const std::vector<uint8_t>& FlatPng() {
    static const std::vector<uint8_t> bytes = [] {
        QImage image(10000, 10000, QImage::Format_Grayscale8);
        image.fill(128);
        return Encode(image, "PNG", -1);
    }();
    return bytes;
}

// A flat RGBA PNG of 10000 × 10000 pixels, one half-transparent colour (about 400 KB).
const std::vector<uint8_t>& FlatRgbaPng() {
    static const std::vector<uint8_t> bytes = [] {
        QImage image(10000, 10000, QImage::Format_ARGB32);
        image.fill(qRgba(40, 160, 90, 128));
        return Encode(image, "PNG", -1);
    }();
    return bytes;
}

const std::vector<uint8_t>& Picture(int which) {
    return which == 0 ? Photo() : which == 1 ? FlatPng() : FlatRgbaPng();
}

// The picture as a file in a folder of its own, read back as the program reads a chosen file.
std::string PictureFile(int which) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("plenova_bench_pictures_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path =
        folder / (which == 0 ? "photo.jpg" : which == 1 ? "flat.png" : "flat_rgba.png");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        const auto& bytes = Picture(which);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    return path.string();
}

// The peak resident memory of the process, reset at the start of a case.
void ResetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}
double PeakMegabytes() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %lf", &kb) == 1) break;
    std::fclose(f);
    return kb / 1024;
}

// What the plan shows of a background: the picture drawn over a plan of the window's size.
void ShowOnPlan(platform::ImageCodec& codec, std::span<const uint8_t> bytes) {
    platform::Image picture;
    if (draw::Load_PictureBytes(codec, picture, bytes) != -1) std::abort();
    platform::QtCanvas plan(1366, 768);
    plan.setScale(0, 768 * 15.0, 1366 * 15.0, 0);
    plan.drawImage(picture, 0, 768 * 15.0, 1366 * 15.0, -768 * 15.0);
    benchmark::DoNotOptimize(plan.image());
}

// Chosen as a billboard picture, as the program takes it from the picture list's file tab to
// the billboard in 3D: read and shown as a thumbnail in the list, checked at the list's OK,
// shown in the settings dialog's preview (with its own size), shown on the band's picture tool
// and made into the 3D texture (no cache file), all through the plan's codec as in the program.
void BM_BillboardPicture(benchmark::State& state) {
    const std::string path = PictureFile(static_cast<int>(state.range(0)));
    platform::SilentUi ui;
    const std::filesystem::path cacheFolder = std::filesystem::path(path).parent_path();
    ResetPeak();
    for (auto _ : state) {
        // The program's codec keeps the picture it decoded last: each run starts without it.
        platform::QtImageCodec plan;
        std::vector<uint8_t> listedBytes, bytes;
        platform::Image listed, checked, shown, icon;
        platform::PictureSize own;
        if (draw::Read_PictureBytes(path, listedBytes, &ui) != -1 ||
            draw::Load_PictureBytes(plan, listed, listedBytes, draw::kSmallPictureSide) != -1 ||
            draw::Read_PictureBytes(path, bytes, &ui) != -1 ||
            draw::Load_PictureBytes(plan, checked, bytes, draw::kSmallPictureSide) != -1 ||
            draw::Load_PictureBytes(plan, shown, bytes, draw::kSmallPictureSide, &own) != -1)
            std::abort();
        document::Document doc;
        doc.TextureNum = 1;
        doc.TextureList.redim(1, 1);
        doc.TextureList(1).GazouData.redim(1, static_cast<int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), doc.TextureList(1).GazouData.begin());
        if (draw::Load_PictureBytes(plan, icon, doc.TextureList(1).GazouData.elements(),
                                    draw::kSmallPictureSide) != -1)
            std::abort();
        view3d::core::TextureCache cache(cacheFolder.string(), plan, &ui);
        cache.drop(1);
        const view3d::core::BillboardTexels texels = cache.get(doc, 1, -99);
        if (texels.empty()) std::abort();
        cache.drop(1);
        state.counters["bytes_kept"] = double(doc.TextureList(1).GazouData.size());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

// Chosen as a page background: read, sized as the page fit sizes it, placed, shown on the plan.
void BM_BackgroundPicture(benchmark::State& state) {
    const std::string path = PictureFile(static_cast<int>(state.range(0)));
    platform::SilentUi ui;
    ResetPeak();
    for (auto _ : state) {
        platform::QtImageCodec codec;
        shell::PictureFile picture;
        if (draw::Read_PictureBytes(path, picture.bytes, &ui) != -1) std::abort();
        // Its size only, as the page's fit asks for it, through the plan's codec.
        platform::PictureSize own;
        const auto sized = codec.decodeShown(
            picture.bytes,
            [](platform::PictureSize whole) {
                return platform::HalvedWithin(whole, draw::kSmallPictureSide);
            },
            &own);
        if (!sized) std::abort();
        picture.width = own.width;
        picture.height = own.height;
        document::PageData page = document::MakeNewPage("1", 50000, 30000);
        shell::PlaceBackgroundPicture(page, picture);
        ShowOnPlan(codec, page.Pic(1).GazouData.elements());
        state.counters["bytes_kept"] = double(page.Pic(1).GazouData.size());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

// Pasted from another program that offers the picture as its file's format: read from the
// clipboard, kept as JPEG bytes, placed, shown on the plan.
void BM_PastedPicture(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const auto& bytes = Picture(which);
    QMimeData offered;
    offered.setData(
        which == 0 ? QStringLiteral("image/jpeg") : QStringLiteral("image/png"),
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    ResetPeak();
    for (auto _ : state) {
        platform::QtImageCodec codec;
        platform::ClipboardJpeg kept = platform::ClipboardPictureAsJpeg(&offered, false, 100, 0);
        if (kept.jpeg.empty()) std::abort();
        shell::PictureFile picture;
        picture.bytes = std::move(kept.jpeg);
        picture.width = kept.size.width();
        picture.height = kept.size.height();
        document::PageData page = document::MakeNewPage("1", 50000, 30000);
        shell::PlaceBackgroundPicture(page, picture);
        ShowOnPlan(codec, page.Pic(1).GazouData.elements());
        state.counters["bytes_kept"] = double(page.Pic(1).GazouData.size());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

// 0: the 8000 × 6000 JPEG photo; 1: the flat grey 10000 × 10000 PNG; 2: the flat RGBA one.
BENCHMARK(BM_BillboardPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BackgroundPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PastedPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The pictures are made before any case runs, so that no case counts their making.
    Photo();
    FlatPng();
    FlatRgbaPng();
    const int result = plenova::bench::RunQtBenchmarks(argc, argv);
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("plenova_bench_pictures_" + std::to_string(getpid())),
                                ec);
    return result;
}
