#include "platform/worker_pool.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace plenova::platform {

namespace {
// A run's release state in one word, so that a worker can sleep on it: the number of jobs
// available, and a bit set once nothing more will be released.
constexpr uint32_t kClosed = 0x80000000u;
constexpr uint32_t kCountMask = kClosed - 1;

// How long a helper keeps looking for work before it sleeps. Waking a sleeping thread costs a
// tenth of a millisecond or more on some machines, while a document's passes follow each other
// within less than that.
constexpr auto kSpin = std::chrono::microseconds(1000);

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Checks `ready` for up to kSpin; true as soon as it holds.
template <class Ready>
bool SpinFor(const Ready& ready) {
    const auto until = std::chrono::steady_clock::now() + kSpin;
    for (unsigned n = 1;; ++n) {
        if (ready()) return true;
        CpuRelax();
        if (n % 64 == 0 && std::chrono::steady_clock::now() >= until) return false;
    }
}
}  // namespace

struct WorkerPool::Batch {
    const Job* job = nullptr;
    std::size_t count = 0;
    std::atomic<uint32_t> state{0};
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
};

unsigned WorkerPool::DefaultHelpers() {
    const unsigned hw = std::thread::hardware_concurrency();
    return hw > 1 ? hw - 1 : 0;
}

WorkerPool::WorkerPool(unsigned helpers) : helpers_(helpers) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::start() {
    started_ = true;
    try {
        threads_.reserve(helpers_);
        for (unsigned i = 0; i < helpers_; ++i) threads_.emplace_back([this] { helperLoop(); });
    } catch (const std::exception&) {
        // No more threads to be had: the ones started share the work.
    }
}

void WorkerPool::helperLoop() {
    uint64_t seen = 0;
    for (;;) {
        Batch* b = nullptr;
        SpinFor([&] { return stopping_.load() || generation_.load() != seen; });
        {
            std::unique_lock lock(m_);
            wake_.wait(lock, [&] { return stopping_ || (batch_ && generation_ != seen); });
            if (stopping_) return;
            seen = generation_;
            b = batch_;
            ++inBatch_;
        }
        work(*b);
        {
            std::lock_guard lock(m_);
            if (--inBatch_ == 0) idle_.notify_all();
        }
    }
}

void WorkerPool::work(Batch& b) {
    try {
        // A job is taken only once it is released, so that a worker the system keeps waiting
        // never holds up a job another one could run.
        std::size_t i = b.next.load();
        while (i < b.count && !b.failed) {
            uint32_t s = b.state.load(std::memory_order_acquire);
            while ((s & kCountMask) <= i) {
                if (s & kClosed) return;  // never released
                const uint32_t seenState = s;
                if (!SpinFor(
                        [&] { return b.state.load(std::memory_order_acquire) != seenState; })) {
                    b.state.wait(seenState, std::memory_order_acquire);
                }
                s = b.state.load(std::memory_order_acquire);
                i = b.next.load();
            }
            if (!b.next.compare_exchange_weak(i, i + 1)) continue;  // i is now the next one
            if (!(*b.job)(i)) b.failed = true;
            i = b.next.load();
        }
    } catch (...) {  // the caller learns of it through jobsDone
        b.failed = true;
    }
}

WorkerPool::Result WorkerPool::run(std::size_t count, const Job& job, const Lead& lead) {
    if (count > kCountMask) throw std::length_error("WorkerPool: too many jobs");
    Batch b;
    b.job = &job;
    b.count = count;

    std::unique_lock runLock(runMutex_, std::try_to_lock);
    bool shared = false;
    if (runLock.owns_lock() && helpers_ > 0 && count > 1) {
        if (!started_) start();
        if (!threads_.empty()) {
            {
                std::lock_guard lock(m_);
                batch_ = &b;
                ++generation_;
            }
            wake_.notify_all();
            shared = true;
        }
    }

    Result result;
    std::exception_ptr leadError;
    try {
        const Release release = [&](std::size_t k) {
            b.state.store(static_cast<uint32_t>(std::min(k, count)), std::memory_order_release);
            b.state.notify_all();
        };
        result.led = lead(release);
    } catch (...) {
        leadError = std::current_exception();
    }
    if (result.led) {
        b.state.store(static_cast<uint32_t>(count) | kClosed, std::memory_order_release);
    } else {
        b.state.fetch_or(kClosed, std::memory_order_release);
    }
    b.state.notify_all();
    if (result.led) work(b);

    if (shared) {
        std::unique_lock lock(m_);
        batch_ = nullptr;  // no helper joins from now on
        idle_.wait(lock, [&] { return inBatch_ == 0; });
    }
    if (leadError) std::rethrow_exception(leadError);
    result.jobsDone = result.led && !b.failed;
    return result;
}

void WorkerPool::forEach(std::size_t count, const std::function<void(std::size_t)>& fn,
                         const std::function<void(std::size_t)>& before) {
    std::vector<char> done(count, 0);
    run(
        count,
        [&](std::size_t i) {
            try {
                fn(i);
                done[i] = 1;
            } catch (...) {  // run again below, where the exception reaches the caller
            }
            return true;
        },
        [&](const Release& release) {
            if (!before) {
                release(count);
                return true;
            }
            for (std::size_t i = 0; i < count; ++i) {
                before(i);
                release(i + 1);
            }
            return true;
        });
    for (std::size_t i = 0; i < count; ++i) {
        if (!done[i]) fn(i);
    }
}

}  // namespace plenova::platform
