#include "document/page_sequence.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "document/encoded_size.h"

namespace plenova::document {

namespace {

// Below this many bytes (or with one page) the pages are read on the caller's thread: waking
// helpers would cost more than they save. Fuzzing builds go threaded at once, so that small
// inputs reach that path.
#ifdef PLENOVA_FUZZING
constexpr std::size_t kParallelBytes = 0;
#else
constexpr std::size_t kParallelBytes = 1 << 20;
#endif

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

// Pages holding fewer objects in all are written in turn.
#ifdef PLENOVA_FUZZING
constexpr std::size_t kParallelObjects = 2;
#else
constexpr std::size_t kParallelObjects = 5000;
#endif

void WriteOne(BinaryWriter& w, const StoredPageRef& p) {
    WriteStoredPage(w, *p.page);
    if (p.view) w.write(*p.view);
}

// Takes the bytes of one page into its place in the output.
class SpanSink : public ByteSink {
  public:
    explicit SpanSink(std::span<uint8_t> to) : to_(to) {}
    void append(const uint8_t* p, std::size_t n) override {
        if (n > to_.size() - n_) {
            overflow_ = true;
            return;
        }
        std::memcpy(to_.data() + n_, p, n);
        n_ += n;
    }
    std::size_t size() const override { return n_; }
    bool filled() const { return !overflow_ && n_ == to_.size(); }

  private:
    std::span<uint8_t> to_;
    std::size_t n_ = 0;
    bool overflow_ = false;
};

}  // namespace

void WritePageSequence(BinaryWriter& w, std::span<const StoredPageRef> pages,
                       const std::function<void(std::size_t)>& before,
                       platform::WorkerPool* workers) {
    auto writeInTurn = [&] {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (before) before(i);
            WriteOne(w, pages[i]);
        }
    };
    std::size_t objects = 0;
    for (const auto& p : pages) objects += p.page->ObjList.size();
    if (pages.size() < 2 || objects < kParallelObjects || w.streaming()) return writeInTurn();
    std::optional<platform::WorkerPool> ownPool;
    platform::WorkerPool& pool = workers ? *workers : ownPool.emplace();

    // Each page's size, then each page encoded into its place.
    std::vector<std::size_t> sizes(pages.size());
    std::vector<char> tooLong(pages.size(), 0);
    pool.forEach(pages.size(), [&](std::size_t i) {
        EncodedSizer sizer;
        AddStoredPageSize(sizer, *pages[i].page);
        if (pages[i].view) sizer.add(*pages[i].view);
        sizes[i] = sizer.total();
        tooLong[i] = sizer.tooLong();
    });
    if (std::find(tooLong.begin(), tooLong.end(), 1) != tooLong.end()) {
        return writeInTurn();  // the writer refuses the text where it stands, and says which
    }
    std::vector<std::size_t> offsets(pages.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < pages.size(); ++i)
        offsets[i] = std::exchange(total, total + sizes[i]);
    const std::span<uint8_t> region = w.appendRegion(total);
    std::vector<int> unencodable(pages.size(), 0);
    pool.forEach(
        pages.size(),
        [&](std::size_t i) {
            SpanSink sink(region.subspan(offsets[i], sizes[i]));
            BinaryWriter part(sink);
            WriteOne(part, pages[i]);  // everything has reached the sink when this returns
            if (!sink.filled())
                throw std::logic_error("WritePageSequence: a page's size was wrong");
            unencodable[i] = part.unencodable();
        },
        before);
    for (int n : unencodable) w.addUnencodable(n);
}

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
