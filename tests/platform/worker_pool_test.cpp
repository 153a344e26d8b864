// The kept threads: every released job runs exactly once, whatever the helpers do, run after run;
// cancelling, failing and throwing end a run cleanly and leave the pool usable.

#include "platform/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using plenova::platform::WorkerPool;

namespace {

// Releases the jobs a few at a time, as a walk over a document releases its pages.
bool ReleaseInSteps(std::size_t count, const WorkerPool::Release& release) {
    for (std::size_t k = 1; k <= count; ++k) {
        if (k % 3 == 0 || k == count) release(k);
    }
    return true;
}

TEST(WorkerPool, EveryJobRunsOnceInEveryRun) {
    for (unsigned helpers : {0u, 1u, 3u, 7u}) {
        SCOPED_TRACE(helpers);
        WorkerPool pool(helpers);
        for (std::size_t count : {0u, 1u, 2u, 17u, 200u, 5u}) {
            std::vector<std::atomic<int>> runs(count);
            const auto result = pool.run(
                count,
                [&](std::size_t i) {
                    runs[i]++;
                    return true;
                },
                [&](const WorkerPool::Release& release) { return ReleaseInSteps(count, release); });
            EXPECT_TRUE(result.led);
            EXPECT_TRUE(result.jobsDone);
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << "job " << i;
        }
    }
}

TEST(WorkerPool, AJobRunsOnlyAfterItIsReleased) {
    WorkerPool pool(4);
    for (int round = 0; round < 20; ++round) {
        std::atomic<std::size_t> released{0};
        std::atomic<int> early{0};
        const std::size_t count = 40;
        pool.run(
            count,
            [&](std::size_t i) {
                if (i >= released) early++;
                return true;
            },
            [&](const WorkerPool::Release& release) {
                for (std::size_t k = 1; k <= count; ++k) {
                    released = k;
                    release(k);
                }
                return true;
            });
        EXPECT_EQ(early, 0);
    }
}

TEST(WorkerPool, CancelledFailedAndThrowingRunsEndCleanly) {
    WorkerPool pool(3);
    const std::size_t count = 30;
    std::vector<std::atomic<int>> runs(count);
    auto countJob = [&](std::size_t i) {
        runs[i]++;
        return true;
    };

    // The lead cancels after releasing ten jobs: no other job runs.
    auto cancelled = pool.run(count, countJob, [&](const WorkerPool::Release& release) {
        release(10);
        return false;
    });
    EXPECT_FALSE(cancelled.led);
    EXPECT_FALSE(cancelled.jobsDone);
    for (std::size_t i = 10; i < count; ++i) EXPECT_EQ(runs[i], 0) << "job " << i;

    // A job that fails, or throws, makes the run not done.
    for (bool throwIt : {false, true}) {
        auto failed = pool.run(
            count,
            [&](std::size_t i) {
                if (i == 7) {
                    if (throwIt) throw std::runtime_error("job");
                    return false;
                }
                return true;
            },
            [&](const WorkerPool::Release& release) { return ReleaseInSteps(count, release); });
        EXPECT_TRUE(failed.led);
        EXPECT_FALSE(failed.jobsDone);
    }

    // The lead's exception reaches the caller once the helpers are out of the run.
    EXPECT_THROW(pool.run(count, countJob,
                          [&](const WorkerPool::Release& release) -> bool {
                              release(count);
                              throw std::runtime_error("lead");
                          }),
                 std::runtime_error);

    // And the pool goes on working.
    std::vector<std::atomic<int>> after(count);
    auto ok = pool.run(
        count,
        [&](std::size_t i) {
            after[i]++;
            return true;
        },
        [&](const WorkerPool::Release& release) { return ReleaseInSteps(count, release); });
    EXPECT_TRUE(ok.jobsDone);
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(after[i], 1);
}

TEST(WorkerPool, RunsFromSeveralThreadsAndFromJobsAllComplete) {
    WorkerPool pool(3);
    std::atomic<int> total{0};
    auto runSome = [&](std::size_t count) {
        return pool.run(
            count,
            [&](std::size_t) {
                total++;
                return true;
            },
            [&](const WorkerPool::Release& release) {
                release(count);
                return true;
            });
    };
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t) {
        callers.emplace_back([&] {
            for (int round = 0; round < 25; ++round) EXPECT_TRUE(runSome(8).jobsDone);
        });
    }
    for (auto& t : callers) t.join();
    EXPECT_EQ(total, 4 * 25 * 8);

    // A job that runs jobs of its own on the same pool.
    total = 0;
    auto nested = pool.run(
        6, [&](std::size_t) { return runSome(5).jobsDone; },
        [&](const WorkerPool::Release& release) {
            release(6);
            return true;
        });
    EXPECT_TRUE(nested.jobsDone);
    EXPECT_EQ(total, 30);
}

TEST(WorkerPool, ForEachRunsEveryIndexAnnouncedInOrderAndRetriesWhatThrewOnTheCaller) {
    WorkerPool pool(3);
    const auto caller = std::this_thread::get_id();
    std::vector<std::atomic<int>> runs(50);
    pool.forEach(runs.size(), [&](std::size_t i) {
        // Every seventh index fails wherever it first runs but the calling thread.
        if (i % 7 == 0 && std::this_thread::get_id() != caller && runs[i] == 0) {
            runs[i] = -100;
            throw std::runtime_error("first try");
        }
        if (runs[i] < 0) runs[i] = 0;  // the retry
        runs[i]++;
    });
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << "index " << i;

    // Announced on the calling thread, in order, each index before it runs.
    std::vector<std::size_t> heard;
    std::vector<std::atomic<bool>> announced(30);
    std::atomic<int> early{0};
    pool.forEach(
        announced.size(),
        [&](std::size_t i) {
            if (!announced[i]) early++;
        },
        [&](std::size_t i) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            heard.push_back(i);
            announced[i] = true;
        });
    EXPECT_EQ(early, 0);
    ASSERT_EQ(heard.size(), announced.size());
    for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], i);

    // What keeps failing reaches the caller.
    EXPECT_THROW(pool.forEach(10,
                              [&](std::size_t i) {
                                  if (i == 4) throw std::runtime_error("always");
                              }),
                 std::runtime_error);
}

}  // namespace
