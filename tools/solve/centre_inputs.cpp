/*
 * Recentres a winning script one input at a time. CentreInputs takes each input's reach from
 * Tolerances, measured on the script as given, then walks the inputs in their first order and
 * tries each change on `current`, keeping it only when a replay still meets the goal. Holding then
 * replays both scripts under jitter to decide which one is returned.
 */
#include "centre_inputs.h"

#include <algorithm>

#include "jitter.h"
#include "pool.h"

namespace solve {
namespace {

// Works on its own copy, so the caller's script stays as it was. After the sort, index i may
// belong to another action.
std::vector<Action> Moved(std::vector<Action> actions, size_t i, long by) {
    actions[i].frame = std::max(0L, actions[i].frame + by);
    std::stable_sort(actions.begin(), actions.end());
    return actions;
}

// Each trial's generator depends on seed and t alone, so two calls with the same seed jitter both
// scripts from the same random streams.
int Holding(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions, Goal goal,
            int trials, unsigned long long seed, int jobs) {
    std::vector<Task> tasks;
    for (int t = 0; t < trials; ++t) {
        std::mt19937_64 rng(seed * 104729 + static_cast<unsigned long long>(t));
        tasks.push_back({Jittered(actions, 1, rng), 0});
    }
    const std::vector<Outcome> outcomes = RunAll(runner, setup, tasks, jobs);
    return static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(), [&](const Outcome& o) { return Meets(o, goal); }));
}

}  // namespace

Centred CentreInputs(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions, Goal goal,
                     int jobs, int maxShift, int trials, unsigned long long seed) {
    Centred c{actions, 0, 0, 0, 0, trials};
    const std::vector<Reach> reach = Tolerances(runner, setup, actions, goal, jobs, maxShift);
    std::vector<Action> current = actions;
    for (size_t i = 0; i < actions.size(); ++i) {
        const Reach& r = reach[i];
        const bool tooTight = r.earlier + r.later < 2;  // cannot take a frame each way wherever it sits
        // With 1 frame earlier and 6 later the shift is 5 / 2 = 2, which leaves 3 and 4.
        const long shift = (r.later - r.earlier) / 2;
        if (!tooTight && shift == 0) continue;
        // Found again by what it is: earlier moves may have re-sorted the script.
        const auto it = std::find_if(current.begin(), current.end(), [&](const Action& a) {
            // An input's frame changes only on its own turn, so until then the original frame
            // still identifies it.
            return a.frame == actions[i].frame && a.kind == actions[i].kind && a.direction == actions[i].direction;
        });
        if (it == current.end()) continue;
        const size_t at = static_cast<size_t>(it - current.begin());
        // An input that tight is tried without (a trick the score can spare),
        // else moved to its middle.
        std::vector<Action> tried = current;
        if (tooTight) tried.erase(tried.begin() + static_cast<long>(at));
        // An input that is not too tight skips this replay and goes straight to the move.
        if (!tooTight || !Meets(runner.Run(setup, tried, 0, 0), goal)) {
            if (shift == 0) continue;
            tried = Moved(current, at, shift);
            if (!Meets(runner.Run(setup, tried, 0, 0), goal)) continue;
            ++c.moved;
        } else {
            ++c.dropped;
        }
        current = tried;
    }
    if (c.moved + c.dropped == 0) return c;
    c.before = Holding(runner, setup, actions, goal, trials, seed, jobs);
    c.after = Holding(runner, setup, current, goal, trials, seed, jobs);
    // A tie goes to the changed script. Otherwise c.actions stays as given, while moved and
    // dropped still count the changes that passed their replay.
    if (c.after >= c.before) c.actions = current;
    return c;
}

}  // namespace solve
