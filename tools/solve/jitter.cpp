/*
 * Moves each input of a script by up to k frames, makes the result playable again and counts how
 * many such rides stay clean or earn the flags. Offsets come from seeded generators, so the same
 * arguments give the same scripts whatever the number of jobs.
 */
#include "jitter.h"

#include <algorithm>

#include "pool.h"

namespace solve {

std::vector<Action> Jittered(const std::vector<Action>& actions, int k, std::mt19937_64& rng) {
    std::uniform_int_distribution<long> offset(-k, k);
    std::vector<Action> moved = actions;
    for (Action& a : moved) a.frame = std::max(0L, a.frame + offset(rng));
    return Playable(moved);
}

std::vector<Action> SearchJittered(const std::vector<Action>& actions, int k, unsigned long long trial) {
    std::vector<Action> moved = actions;
    for (Action& a : moved) {
        // Seeded by the action itself, not its place in the list: adding another input leaves this
        // one's offset for the trial as it was.
        std::seed_seq seq{static_cast<unsigned>(trial), static_cast<unsigned>(a.frame), static_cast<unsigned>(a.kind),
                          static_cast<unsigned>(a.direction)};
        std::mt19937 rng(seq);
        a.frame = std::max(0L, a.frame + std::uniform_int_distribution<long>(-k, k)(rng));
    }
    return Playable(moved);
}

std::vector<Action> Playable(const std::vector<Action>& moved) {
    std::vector<Action> keys, pushes;
    for (const Action& a : moved) (a.kind == Action::Push ? pushes : keys).push_back(a);
    std::stable_sort(keys.begin(), keys.end());
    // Delays carry down the list: with a gap of 10, keys at 100, 104 and 112 become 100, 110 and
    // 120.
    for (size_t i = 1; i < keys.size(); ++i) keys[i].frame = std::max(keys[i].frame, keys[i - 1].frame + kInputGap);
    std::stable_sort(pushes.begin(), pushes.end());
    std::vector<Action> out = keys;
    // Starts a full gap back so that a push on frame 0 can pass.
    long lastPush = -kInputGap;
    for (const Action& p : pushes) {
        const bool nearKey = std::any_of(keys.begin(), keys.end(),
                                         [&](const Action& a) { return std::labs(a.frame - p.frame) < kInputGap; });
        // Pushes give way to keys: one too near is dropped, not moved, and does not advance
        // lastPush.
        if (nearKey || p.frame - lastPush < kInputGap) continue;
        out.push_back(p);
        lastPush = p.frame;
    }
    std::stable_sort(out.begin(), out.end());
    return out;
}

JitterFigures Jitter(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions, int k,
                     int trials, unsigned long long seed, int jobs) {
    std::vector<Task> tasks;
    for (int t = 0; t < trials; ++t) {
        std::seed_seq seq{static_cast<unsigned>(seed), static_cast<unsigned>(seed >> 32), static_cast<unsigned>(k),
                          static_cast<unsigned>(t)};
        std::mt19937_64 rng(seq);
        tasks.push_back({Jittered(actions, k, rng), 0});
    }
    JitterFigures f;
    f.k = k;
    f.trials = trials;
    // A ride that did not run still counts in trials, but adds to neither tally.
    for (const Outcome& o : RunAll(runner, setup, tasks, jobs)) {
        f.clean += o.ran && o.finished && o.slams == 0;
        f.allFlags += o.ran && o.AllFlags();
    }
    return f;
}

}  // namespace solve
