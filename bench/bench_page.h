/*
 * Generates a crowded drawing page and wraps it for benchmarks that need more than bare data.
 * MakePage walks a grid, shapes one record per cell and passes it to Add, which files it in the
 * list of its kind and enters it in the page's draw order. PageWorkspace starts from such a
 * document, builds the workspace on it and points the undo history at a folder that lives as long
 * as the struct. WritePageRounds needs just a page and times its encoding, to set other timings
 * against.
 */
#pragma once
// The page of 10 000 mixed objects that the picking, plan-input and property benchmarks work
// on, and that page in a workspace with an undo history of its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "document/binary_io.h"
#include "document/document.h"
#include "document/undo.h"
#include "plan/workspace.h"

namespace plenova::bench {

namespace d = plenova::document;

// `list` and `count` have to belong to `page`, since the draw-order entry finds the record by kind
// and number alone. With 7 gates present, the next one becomes gate 8 and its entry holds kind
// Gate, No 8. Counts are int16_t, so a list must stay within 32767 entries; the 10 000 made here
// fit.
template <class Rec>
void Add(d::PageData& page, d::BoundedArray<Rec>& list, int16_t& count, Rec r,
         plenova::document::ObjectKind kind) {
    list.redimPreserve(count, 1);
    list.append(std::move(r));
    count = static_cast<int16_t>(list.ubound());
    d::DrawOrderItem item;
    item.Kind = kind;
    item.No = count;
    page.ObjList.redimPreserve(page.ObjCount, 1);
    page.ObjList.append(std::move(item));
    page.ObjCount = static_cast<int16_t>(page.ObjList.ubound());
}

inline d::ZukeiData Figure(uint8_t syu, std::initializer_list<std::pair<float, float>> pts) {
    d::ZukeiData z;
    z.Syu = syu;
    for (const auto& [x, y] : pts) {
        z.X.append(x);
        z.Y.append(y);
    }
    z.PointNum = static_cast<int32_t>(z.X.size());
    z.LineWidth = 1;
    z.PaintStyle = 1;
    z.Kai = d::BoundedArray<int16_t>::withBounds(1, 4);
    return z;
}

// 10 000 objects on a 100 × 100 grid of 2 m cells: lines, boxes, polylines, polygons,
// enclosures, gates and scaffolds in turn.
inline d::Document MakePage() {
    d::Document doc = d::NewDocument(200000, 200000);
    d::PageData& page = doc.page(1);
    // The fixed seed repeats the same jitter from run to run, which keeps timings comparable.
    // Object 205 goes to column 5, row 2: x is 10000 and y is 4000, each plus up to 500, and 205 %
    // 7 = 2 makes it a polyline.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> jitter(0, 500);
    for (int i = 0; i < 10000; ++i) {
        const float x = 2000.0f * (i % 100) + jitter(rng);
        const float y = 2000.0f * (i / 100) + jitter(rng);
        switch (i % 7) {
            case 0:
                Add(page, page.Zu, page.ZuCount, Figure(2, {{x, y}, {x + 1200, y + 300}}),
                    plenova::document::ObjectKind::Zukei);
                break;
            case 1:
                Add(page, page.Zu, page.ZuCount,
                    Figure(5, {{x, y}, {x + 1000, y}, {x + 1000, y + 800}, {x, y + 800}}),
                    plenova::document::ObjectKind::Zukei);
                break;
            case 2:
                Add(page, page.Zu, page.ZuCount,
                    Figure(7, {{x, y}, {x + 600, y + 900}, {x + 1200, y}, {x + 1500, y + 700}}),
                    plenova::document::ObjectKind::Zukei);
                break;
            case 3:
                // The last point lies 200 left of x, so a polygon with a jitter below 200 reaches
                // into the neighbouring cell, or to a negative x in column 0.
                Add(page, page.Zu, page.ZuCount,
                    Figure(8, {{x, y},
                               {x + 1100, y + 100},
                               {x + 900, y + 1000},
                               {x + 100, y + 1200},
                               {x - 200, y + 500}}),
                    plenova::document::ObjectKind::Zukei);
                break;
            case 4: {
                d::KarikakoiData k;
                k.X = {x, x + 1500};
                k.Y = {y, y + 200};
                Add(page, page.Kk, page.KkCount, k, plenova::document::ObjectKind::Karikakoi);
                break;
            }
            case 5: {
                d::GateData g;
                g.X = {x, x + 1400};
                g.Y = {y + 100, y + 100};
                Add(page, page.Gt, page.GtCount, g, plenova::document::ObjectKind::Gate);
                break;
            }
            default: {
                d::AshibaData a;
                // Two points are counted, but the arrays run from 0 to 2, so slot 0 gets a
                // position as well.
                a.PointNum = 2;
                a.X.redim(0, 2);
                a.Y.redim(0, 2);
                a.OutX.redim(0, 2);
                a.OutY.redim(0, 2);
                for (int k = 0; k <= 2; ++k) {
                    a.X(k) = x + 600.0f * k;
                    a.Y(k) = y + 600;
                    a.OutX(k) = a.X(k);
                    a.OutY(k) = y;
                }
                Add(page, page.As, page.AsCount, a, plenova::document::ObjectKind::Ashiba);
                break;
            }
        }
    }
    return doc;
}

// The page in a workspace, with an undo history in a temporary folder named after `name` and
// the process (removed afterwards).
struct PageWorkspace {
    explicit PageWorkspace(const char* name) : doc(MakePage()), ws(doc) {
        folder = std::filesystem::temp_directory_path() /
                 (std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        undo.setPlanFolder(folder);
    }
    ~PageWorkspace() {
        // The error_code overload does not throw, so a folder that cannot be removed does not end
        // the program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // A copy would share the folder, and whichever was destroyed first would delete it under the
    // other.
    PageWorkspace(const PageWorkspace&) = delete;
    PageWorkspace& operator=(const PageWorkspace&) = delete;

    // Declared before `ws`, because members are initialised in this order and `ws` is built from
    // `doc`.
    d::Document doc;
    plan::Workspace ws;
    std::filesystem::path folder;
    d::UndoHistory undo;
};

// The page written into memory once a round: the yardstick of the property changes.
inline void WritePageRounds(benchmark::State& state, const d::PageData& page) {
    for (auto _ : state) {
        std::vector<uint8_t> bytes = d::EncodeValue(page);
        benchmark::DoNotOptimize(bytes.data());
    }
}

}  // namespace plenova::bench
