// A solution ridden as a person's timing would ride it: every input moved
// by its own random offset of up to k frames either way.
#pragma once

#include <random>
#include <vector>

#include "attempt.h"

namespace solve {

// Two inputs closer than this share the one finger a script has.
inline constexpr long kInputGap = 4;

// The actions with each frame moved by a uniform offset in [-k, k]. A push
// that lands within kInputGap of another input is let go (pushes come every
// few frames, one more or less changes little); a hop or swipe that lands
// that close to the one before it waits until the gap is there.
std::vector<Action> Jittered(const std::vector<Action>& actions, int k, std::mt19937_64& rng);

// The same rule for inputs already moved: what one finger can play of them.
std::vector<Action> Playable(const std::vector<Action>& moved);

// The actions moved as trial `trial` of a search moves them: each input's
// offset in [-k, k] comes from the trial and the input alone, so scripts
// that share their first inputs share those inputs' offsets, and two
// candidates are judged on the same draws.
std::vector<Action> SearchJittered(const std::vector<Action>& actions, int k, unsigned long long trial);

struct JitterFigures {
    int k = 0, trials = 0, clean = 0, allFlags = 0;  // clean: finished without a slam
};

// trials replays, trial t seeded by (seed, t) alone so a figure can be ridden again.
JitterFigures Jitter(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions, int k,
                     int trials, unsigned long long seed, int jobs);

}  // namespace solve
