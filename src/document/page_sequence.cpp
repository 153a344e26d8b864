#include "document/page_sequence.h"

#include <optional>
#include <vector>

namespace plenova::document {

namespace {

// Below this many bytes (or with one page) the pages are read on the caller's thread: waking
// helpers would cost more than they save.
constexpr std::size_t kParallelBytes = 1 << 20;

bool ReadOne(BinaryReader& r, const PageSlot& slot) {
    return r.read(*slot.page) && (!slot.view || r.read(*slot.view));
}

bool ReadInTurn(BinaryReader& r, std::span<const PageSlot> slots, const PageFinish& finish) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!ReadOne(r, slots[i])) return false;
        if (finish) finish(i);
    }
    return true;
}

}  // namespace

bool ReadPageSequence(BinaryReader& r, std::span<const PageSlot> slots, const PageFinish& finish,
                      platform::WorkerPool* workers) {
    if (!r.ok()) return false;
    const std::size_t start = r.position();
    if (slots.size() < 2 || r.remaining() < kParallelBytes) return ReadInTurn(r, slots, finish);
    std::optional<platform::WorkerPool> ownPool;
    if (!workers) workers = &ownPool.emplace();

    // Where each page ends: a walk with every check of the read, keeping nothing. Each page is
    // read by a worker as soon as the walk has passed it.
    std::vector<std::size_t> ends(slots.size());
    const std::span<const uint8_t> bytes = r.bytes();
    const platform::WorkerPool::Result run = workers->run(
        slots.size(),
        [&](std::size_t i) {
            const std::size_t from = i == 0 ? start : ends[i - 1];
            BinaryReader part(bytes.subspan(from, ends[i] - from));
            if (!ReadOne(part, slots[i]) || part.remaining() != 0) return false;
            if (finish) finish(i);
            return true;
        },
        [&](const platform::WorkerPool::Release& release) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (!r.skip<PageData>() || (slots[i].view && !r.skip<PageViewData>())) {
                    return false;  // refused exactly where a read would refuse it
                }
                ends[i] = r.position();
                release(i + 1);
            }
            return true;
        });
    if (!run.led) return false;
    if (!run.jobsDone) {
        // Only running out of memory gets here: read again in turn, where it surfaces.
        r.seek(start);
        return ReadInTurn(r, slots, finish);
    }
    return r.seek(ends.back());
}

}  // namespace plenova::document
