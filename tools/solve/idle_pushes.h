// The pushes of a found script that do nothing: made in the air or at the
// speed clamp. A person copying a script should not have to play them.
#pragma once

#include <vector>

#include "attempt.h"
#include "search.h"

namespace solve {

struct IdlePushes {
    std::vector<Action> actions;  // the script without them (or as it was)
    int airborne = 0, atTopSpeed = 0;  // pushes dropped of each kind
};

// Rides the script once watched, drops the idle pushes and keeps the
// shorter script only if it still meets the goal; when dropping both kinds
// breaks it, the airborne ones alone are tried.
IdlePushes DropIdlePushes(const RunSetup& setup, const std::vector<Action>& actions, Goal goal, int jobs);

}  // namespace solve
