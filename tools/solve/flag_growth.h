// Three flags grown from the human line: push held and the hops and grinds
// the hazards force, then, a few at a time, the hops that collect the
// tokens and the tricks that make the score. Each added input sits where
// it gets what it gets on the frames either side of it too, and is kept
// only if the ride stays clean and its jittered rides hold as well as
// before. Every budget is a count of rides: a level gives the same script
// at any load.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "attempt.h"
#include "idle_pushes.h"
#include "line.h"
#include "search.h"

namespace solve {

struct GrowOptions {
    int jobs = 2;
    int scoreTarget = 0;    // the level's score to beat
    int tokens = 5;         // every level holds five
    int trials = 16;        // jittered rides (a frame each way) judging each added input
    int rounds = 24;        // scans of the whole ride, at most
    long reach = 120;       // frames a candidate is ridden past itself when scanned
    long apart = 40;        // frames between the inputs a round adds
    std::function<void(const std::string&)> progress;
};

struct FlagGrowth {
    bool solved = false;          // all three flags, exactly ridden
    std::vector<Action> keys;     // the line's keys and the added ones
    std::vector<Action> actions;  // with the held push
    Outcome outcome;
    long rides = 0;
    std::string stuck;  // why it stopped short, when it did
};

// The score a grown ride aims at: above the target by enough that a trick
// a frame off, scoring less, keeps the flag.
int ScoreAim(int target);

FlagGrowth GrowFlags(const RunSetup& setup, const Line& line, const GrowOptions& options);

// solve --grow: the level's human line grown to three flags, its idle
// pushes dropped when the jittered rides keep the flags as often without
// them. Needs the in-process runner.
struct Grown {
    SearchResult result;
    IdlePushes idle;  // the pushes dropped (none when they were kept)
};
Grown GrowSearch(const RunSetup& setup, const SearchOptions& options);

}  // namespace solve
