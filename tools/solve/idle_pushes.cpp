/*
 * Traces one ride to mark the idle pushes, then rides two shortened scripts and returns the first
 * that meets the goal. The input script comes back with zero counts when the trace fails, nothing
 * is idle or neither try passes.
 */
#include "idle_pushes.h"

#include "pool.h"
#include "ride_trace.h"

namespace solve {
namespace {

// A push on frame f meets the rider as the frame before left it.
const FrameSample* StateBefore(const TracedRide& ride, long frame) {
    // A push on frame 1 reads frames[0]; one on frame 0 or beyond frames.size() gets null and so
    // stays.
    if (frame < 1 || static_cast<size_t>(frame) > ride.frames.size()) return nullptr;
    return &ride.frames[static_cast<size_t>(frame - 1)];
}

std::vector<Action> Without(const std::vector<Action>& actions, const std::vector<bool>& drop) {
    std::vector<Action> kept;
    for (size_t i = 0; i < actions.size(); ++i)
        if (!drop[i]) kept.push_back(actions[i]);
    return kept;
}

}  // namespace

IdlePushes DropIdlePushes(const RunSetup& setup, const std::vector<Action>& actions, Goal goal, int jobs) {
    IdlePushes result{actions, 0, 0};
    const TracedRide ride = RideTraced(setup, actions, 0, false);
    if (!ride.outcome.ran) return result;
    std::vector<bool> inAir(actions.size()), idle(actions.size());
    int air = 0, top = 0;
    for (size_t i = 0; i < actions.size(); ++i) {
        const FrameSample* s = actions[i].kind == Action::Push ? StateBefore(ride, actions[i].frame) : nullptr;
        if (!s) continue;
        inAir[i] = s->airborne;
        idle[i] = s->airborne || s->atTopSpeed;
        air += s->airborne;
        // A push in the air at top speed counts as airborne only, so air + top is the number
        // dropped.
        top += !s->airborne && s->atTopSpeed;
    }
    if (air + top == 0) return result;
    const std::vector<std::vector<Action>> tries = {Without(actions, idle), Without(actions, inAir)};
    std::vector<Outcome> outcomes(tries.size());
    const AttemptRunner runner;
    ForEachIndex(tries.size(), jobs, [&](size_t i) { outcomes[i] = runner.Run(setup, tries[i], 0, 0); });
    if (Meets(outcomes[0], goal)) return {tries[0], air, top};
    // With no airborne push this try equals the input script, so nothing was dropped.
    if (air > 0 && Meets(outcomes[1], goal)) return {tries[1], air, 0};
    return result;
}

}  // namespace solve
