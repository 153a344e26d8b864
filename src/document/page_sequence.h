#pragma once
// Pages stored one after another (each page, then its view settings when the file keeps them),
// as documents and in-memory page lists hold them. Long sequences are read and written on
// several threads: the bytes are the same as one thread would read or write, page by page.

#include <cstddef>
#include <functional>
#include <span>

#include "document/binary_io.h"
#include "document/page_records.h"

namespace plenova::document {

// One stored page and, when `view` is set, the view settings stored right after it.
struct PageSlot {
    PageData* page = nullptr;
    PageViewData* view = nullptr;
};
struct ConstPageSlot {
    const PageData* page = nullptr;
    const PageViewData* view = nullptr;
};

// Called for page i once it is read, on the thread that read it: it may change that page and
// state of its own per page, nothing shared.
using PageFinish = std::function<void(std::size_t)>;

// Reads slots.size() pages from r's position into the slots. A long sequence is first walked
// with every check of the read and nothing kept, to find where each page begins; the pages are
// then read on several threads. A refusal is found by the walk, so r reports it exactly as a
// read in turn would. False on failure (r's error set); the pages then hold nothing to rely on.
bool ReadPageSequence(BinaryReader& r, std::span<const PageSlot> slots,
                      const PageFinish& finish = {});

// Writes the pages as WriteStoredPage does, each followed by its view when the slot has one.
// The characters written as "?" and the first error reach `w` as if it had written them all.
// progress(i, n) is called on the caller's thread as page i (from 1) of n reaches `w`.
void WritePageSequence(BinaryWriter& w, std::span<const ConstPageSlot> slots,
                       const std::function<void(int, int)>& progress = {});

}  // namespace plenova::document
