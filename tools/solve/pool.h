// Rides many attempts side by side, one worker per core.
#pragma once

#include <functional>
#include <vector>

#include "attempt.h"

namespace solve {

struct Task {
    std::vector<Action> actions;
    long maxFrames = 0;
};

// Runs every task (in any order, results in task order) on jobs workers.
std::vector<Outcome> RunAll(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Task>& tasks,
                            int jobs);

}  // namespace solve
