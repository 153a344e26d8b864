#pragma once
// Pages stored one after another (each page, then its view settings when the file keeps them),
// as documents hold them. Long sequences are read on several threads, with the same result and
// the same refusals as reading them page by page.

#include <cstddef>
#include <functional>
#include <span>

#include "document/binary_io.h"
#include "document/page_records.h"
#include "platform/worker_pool.h"

namespace plenova::document {

// One stored page and, when `view` is set, the view settings stored right after it.
struct PageSlot {
    PageData* page = nullptr;
    PageViewData* view = nullptr;
};

// Called for page i once it is read, on the thread that read it: it may change that page and
// state of its own per page, nothing shared.
using PageFinish = std::function<void(std::size_t)>;

// Reads slots.size() pages from r's position into the slots. A long sequence is first walked
// with every check of the read and nothing kept, to find where each page begins; the pages are
// then read on several threads. A refusal is found by the walk, so r reports it exactly as a
// read in turn would. False on failure (r's error set); the pages then hold nothing to rely on.
// The threads are `workers`' (a pool kept for the purpose), or started for this read without one.
bool ReadPageSequence(BinaryReader& r, std::span<const PageSlot> slots,
                      const PageFinish& finish = {}, platform::WorkerPool* workers = nullptr);

// One page to store and, when `view` is set, the view settings stored right after it.
struct StoredPageRef {
    const PageData* page = nullptr;
    const PageViewData* view = nullptr;
};

// Writes the pages one after another as WriteStoredPage does, each followed by its view when it
// has one: the same bytes as writing them in turn. `before(i)` is called on the calling thread
// before page i is written (or, written on several threads, handed out). A long sequence written
// into a vector is first measured, then encoded on several threads straight into its place;
// streaming into a sink writes in turn.
void WritePageSequence(BinaryWriter& w, std::span<const StoredPageRef> pages,
                       const std::function<void(std::size_t)>& before = {},
                       platform::WorkerPool* workers = nullptr);

}  // namespace plenova::document
