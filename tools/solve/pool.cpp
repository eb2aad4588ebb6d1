#include "pool.h"

#include <atomic>
#include <thread>

namespace solve {

std::vector<Outcome> RunAll(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Task>& tasks,
                            int jobs, Deadline deadline) {
    std::vector<Outcome> results(tasks.size());
    std::atomic<size_t> next{0};
    auto work = [&](int slot) {
        for (size_t i; (i = next.fetch_add(1)) < tasks.size();) {
            if (std::chrono::steady_clock::now() > deadline) return;
            results[i] = runner.Run(setup, tasks[i].actions, tasks[i].maxFrames, slot);
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w) workers.emplace_back(work, w);
    for (std::thread& t : workers) t.join();
    return results;
}

}  // namespace solve
