// Rides many attempts side by side, one worker per core.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "attempt.h"

namespace solve {

struct Task {
    std::vector<Action> actions;
    long maxFrames = 0;
};

using Deadline = std::chrono::steady_clock::time_point;

// Calls work(i) for every i below n on jobs threads, in any order.
void ForEachIndex(size_t n, int jobs, const std::function<void(size_t)>& work);

// Runs every task (in any order, results in task order) on jobs workers.
// A task not begun by the deadline is not ridden: its outcome has ran false.
std::vector<Outcome> RunAll(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Task>& tasks,
                            int jobs, Deadline deadline = Deadline::max());

}  // namespace solve
