#include "document/page_sequence.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace plenova::document {

namespace {

// Below this many bytes (or with one page) the pages are read on the caller's thread: starting
// threads would cost more than they save.
constexpr std::size_t kParallelBytes = 1 << 20;

unsigned WorkerCount(std::size_t pages) {
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<std::size_t>(hw, pages));
}

// Runs job(i) for i in 0..count-1 on up to `workers` threads, each taking the next index in
// turn once it is available. `lead` runs first on the calling thread, which then joins the
// workers: it makes jobs 0..k-1 available by calling release(k) and returns false to cancel
// the jobs it has not released. An exception from `lead` reaches the caller once the threads
// are done; a job that returns false or throws stops the rest (jobsDone false).
struct JobsResult {
    bool led = false;
    bool jobsDone = false;
};
template <class Job, class Lead>
JobsResult RunJobs(std::size_t count, unsigned workers, const Job& job, const Lead& lead) {
    std::mutex m;
    std::condition_variable cv;
    std::size_t available = 0;  // guarded by m
    bool closed = false;        // guarded by m: nothing more will be released
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};

    auto work = [&] {
        try {
            for (std::size_t i = next++; i < count && !failed; i = next++) {
                {
                    std::unique_lock lock(m);
                    cv.wait(lock, [&] { return available > i || closed; });
                    if (available <= i) return;
                }
                if (!job(i)) failed = true;
            }
        } catch (...) {  // the caller redoes the work on its own thread, where errors surface
            failed = true;
        }
    };
    auto release = [&](std::size_t k) {
        {
            std::lock_guard lock(m);
            available = k;
        }
        cv.notify_all();
    };

    std::vector<std::thread> threads;
    try {
        for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the work.
    }
    JobsResult result;
    std::exception_ptr leadError;
    try {
        result.led = lead(release);
    } catch (...) {
        leadError = std::current_exception();
    }
    {
        std::lock_guard lock(m);
        closed = true;
    }
    cv.notify_all();
    if (result.led) work();
    for (auto& t : threads) t.join();
    if (leadError) std::rethrow_exception(leadError);
    result.jobsDone = result.led && !failed;
    return result;
}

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

bool ReadPageSequence(BinaryReader& r, std::span<const PageSlot> slots, const PageFinish& finish) {
    if (!r.ok()) return false;
    const std::size_t start = r.position();
    if (slots.size() < 2 || r.remaining() < kParallelBytes) return ReadInTurn(r, slots, finish);

    // Where each page ends: a walk with every check of the read, keeping nothing. Each page is
    // read by a worker as soon as the walk has passed it.
    std::vector<std::size_t> ends(slots.size());
    const std::span<const uint8_t> bytes = r.bytes();
    const JobsResult run = RunJobs(
        slots.size(), WorkerCount(slots.size()),
        [&](std::size_t i) {
            const std::size_t from = i == 0 ? start : ends[i - 1];
            BinaryReader part(bytes.subspan(from, ends[i] - from));
            if (!ReadOne(part, slots[i]) || part.remaining() != 0) return false;
            if (finish) finish(i);
            return true;
        },
        [&](const auto& release) {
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
