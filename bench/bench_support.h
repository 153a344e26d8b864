#pragma once
// What the benchmark programs build alike: arrays numbered from 1, objects added to a page with
// their draw-order entries, large documents of generated pages and their file bytes, the timed
// reading of such a file, and a Ui that answers nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/file_helpers.h"
#include "platform/silent_ui.h"
#include "platform/worker_pool.h"

namespace plenova::bench {

// Arrays numbered from 1, as the records keep their points and levels.
inline document::BoundedArray<float> Floats(std::initializer_list<float> v) {
    auto a = document::BoundedArray<float>::withBounds(1, static_cast<int32_t>(v.size()));
    std::copy(v.begin(), v.end(), a.begin());
    return a;
}
inline document::BoundedArray<int16_t> Shorts(std::initializer_list<int16_t> v) {
    auto a = document::BoundedArray<int16_t>::withBounds(1, static_cast<int32_t>(v.size()));
    std::copy(v.begin(), v.end(), a.begin());
    return a;
}

// Appends `r` to its list and its entry (kind and number) to the draw order; the entry, for what
// else it carries.
template <class Rec>
document::DrawOrderItem& AddObject(document::PageData& p, document::BoundedArray<Rec>& list,
                                   int16_t& count, Rec r, plenova::document::ObjectKind kind) {
    list.append(std::move(r));
    count = static_cast<int16_t>(count + 1);
    document::DrawOrderItem item;
    item.Kind = kind;
    item.No = count;
    p.ObjList.append(std::move(item));
    p.ObjCount = static_cast<int16_t>(p.ObjCount + 1);
    return p.ObjList(p.ObjList.ubound());
}

// A new document of `count` pages, page i made by make(i).
template <class MakePage>
document::Document DocumentOfPages(int count, MakePage make) {
    document::Document d = document::NewDocument();
    d.resizePages(count);
    for (int i = 1; i <= count; ++i) d.DocPages(i) = make(i);
    return d;
}

inline std::vector<uint8_t> EncodedBytes(const document::Document& doc) {
    std::vector<uint8_t> out;
    document::EncodeDocument(doc, out);
    return out;
}

inline std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// Reading a document as the program does, one round per iteration: the whole file read and
// decoded with a pool of reading threads kept from round to round. The file (written from
// `bytes` first) is removed afterwards.
inline void ReadDocumentRounds(benchmark::State& state, const char* fileName,
                               const std::vector<uint8_t>& bytes) {
    const std::string path = TempPath(fileName);
    document::WriteFileAtomic(path, bytes);
    std::optional<document::Document> doc;
    platform::WorkerPool pool;
    for (auto _ : state) {
        state.PauseTiming();
        doc.reset();  // dropping the previous document is not part of loading
        state.ResumeTiming();
        auto read = document::ReadWholeFile(path);
        doc.emplace();
        auto res = document::DecodeDocument(*read, document::Catalogues{}, *doc, &pool);
        if (!res.ok()) state.SkipWithError(res.detail.c_str());
        benchmark::DoNotOptimize(doc->DocPageCount);
    }
    std::remove(path.c_str());
}

// A Ui that is never asked anything here.
using QuietUi = platform::SilentUi;

}  // namespace plenova::bench
