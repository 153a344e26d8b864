#pragma once
// Threads kept for work that splits into independent jobs, such as the pages of a long document.
// Starting threads costs far more than waking them, so a pool keeps its helpers between runs:
// they start on the pool's first run, look for work for a millisecond after each run, and then
// sleep, using no processor, until the next.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plenova::platform {

class WorkerPool {
  public:
    // Makes jobs 0..k-1 available to the workers.
    using Release = std::function<void(std::size_t)>;
    using Job = std::function<bool(std::size_t)>;
    using Lead = std::function<bool(const Release&)>;

    struct Result {
        bool led = false;       // the lead returned true
        bool jobsDone = false;  // led, and every job ran and returned true
    };

    // A pool with `helpers` threads besides the caller's; by default one fewer than the
    // machine's hardware threads.
    explicit WorkerPool(unsigned helpers = DefaultHelpers());
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    static unsigned DefaultHelpers();
    unsigned helpers() const { return helpers_; }

    // Runs job(i) for i in 0..count-1, each once its index is released, on the helpers and, after
    // the lead, on the calling thread. `lead` runs first on the calling thread and releases jobs
    // as it goes; returning true means every job may run, false cancels the jobs not yet
    // released. A job returning false or throwing stops the jobs not yet started (jobsDone is
    // then false). An exception from `lead` reaches the caller once every helper has left the
    // run. A run started while another is under way (another thread, or a job of this pool)
    // runs all its jobs on the calling thread.
    Result run(std::size_t count, const Job& job, const Lead& lead);

    // Runs fn(i) once for every i in 0..count-1, on the helpers and the calling thread. An i whose
    // run threw is run again on the calling thread once the others are done, so its exception
    // reaches the caller (fn must be safe to run again after it threw). When given, before(i) is
    // called on the calling thread, in order, just before i is handed out.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& fn,
                 const std::function<void(std::size_t)>& before = {});

  private:
    struct Batch;
    void start();
    void helperLoop();
    static void work(Batch& b);

    const unsigned helpers_;
    std::mutex runMutex_;  // one run at a time shares the helpers

    std::mutex m_;
    std::condition_variable wake_;  // helpers wait here for a run
    std::condition_variable idle_;  // a run waits here for its helpers to leave
    Batch* batch_ = nullptr;        // guarded by m_: the run helpers may join
    // Changed under m_, read without it by helpers looking for work before they sleep.
    std::atomic<uint64_t> generation_{0};  // counts the runs shared with helpers
    std::atomic<bool> stopping_{false};
    unsigned inBatch_ = 0;  // guarded by m_: helpers working on batch_
    bool started_ = false;  // guarded by runMutex_
    std::vector<std::thread> threads_;
};

}  // namespace plenova::platform
