// A found script's inputs moved to the middle of the frames each may come
// on: an input that works only a frame early or late breaks under a
// person's timing, one in the middle of a wide window does not.
#pragma once

#include <vector>

#include "attempt.h"
#include "search.h"

namespace solve {

struct Centred {
    std::vector<Action> actions;  // as found, when centring did not help
    int moved = 0;                // inputs moved
    int dropped = 0;              // inputs too tight to keep, left out
    int before = 0, after = 0;    // jittered replays (k = 1) that met the goal
    int trials = 0;
};

// Measures each input's reach alone (up to maxShift frames each way),
// leaves out those that cannot move a frame each way, moves the lopsided
// ones to their middle, keeps each change the goal survives, and keeps the
// result only if it holds at k = 1 at least as often as the script did.
Centred CentreInputs(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions, Goal goal,
                     int jobs, int maxShift, int trials, unsigned long long seed);

}  // namespace solve
