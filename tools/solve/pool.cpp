/*
 * Spreads indexes over threads through one shared atomic counter, so a slow item holds up only the
 * worker that took it.
 */
#include "pool.h"

#include <atomic>
#include <thread>

namespace solve {

namespace {

void OnWorkers(size_t n, int jobs, const std::function<bool(size_t, int)>& work) {
    std::atomic<size_t> next{0};
    auto worker = [&](int slot) {
        for (size_t i; (i = next.fetch_add(1)) < n;)
            if (!work(i, slot)) return;
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w) workers.emplace_back(worker, w);
    // The threads use next and work by reference, so they must end before this returns.
    for (std::thread& t : workers) t.join();
}

}  // namespace

void ForEachIndex(size_t n, int jobs, const std::function<void(size_t)>& work) {
    OnWorkers(n, jobs, [&](size_t i, int) {
        work(i);
        return true;
    });
}

std::vector<Outcome> RunAll(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Task>& tasks,
                            int jobs, Deadline deadline) {
    // Sized up front, so workers write separate elements without a lock.
    std::vector<Outcome> results(tasks.size());
    OnWorkers(tasks.size(), jobs, [&](size_t i, int slot) {
        // Ends this worker alone; the others stop at their own next index.
        if (std::chrono::steady_clock::now() > deadline) return false;
        results[i] = runner.Run(setup, tasks[i].actions, tasks[i].maxFrames, slot);
        return true;
    });
    return results;
}

}  // namespace solve
