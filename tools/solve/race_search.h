// Races: the search for the fastest clean finish of a race, and the ghost
// made from it by leaving pushes out until it is a fair opponent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "attempt.h"
#include "search.h"

namespace solve {

struct RaceSearchOptions {
    int jobs = 2;
    int beamWidth = 8;
    int branches = 12;    // extensions tried per beam member and window
    long window = 40;     // frames added per step
    long lookahead = 60;  // frames ridden past the window before judging it
    long horizon = 9000;  // give up past this frame
    double seconds = 300;
    unsigned long long seed = 1;
    int maxPushes = -1;  // pushes a script may hold (-1: any number)
    std::function<void(const std::string&)> progress;
};

// The fastest clean finish found: pushes and hops only (tricks win no time).
SearchResult SearchRace(const AttemptRunner& runner, const RunSetup& setup, const RaceSearchOptions& options);

// The script with every push left out: the deliberately slow rider.
std::vector<Action> WithoutPushes(const std::vector<Action>& actions);

// The margin window a ghost must leave the best run: more than the
// three-flag target (with room for timing noise), at most about three times it.
struct MarginWindow {
    double low = 0, high = 0;
};
MarginWindow GhostMarginWindow(double target);

struct GhostChoice {
    bool found = false;
    std::vector<Action> actions;
    Outcome outcome;
    std::string why;  // when not found
};

// Leaves pushes out of the best script (or puts them off), one more each round, until a clean
// finish lands in the margin window.
GhostChoice ChooseGhost(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& best,
                        double bestTime, double target, int jobs);

// The fastest ride held to fewer pushes than the best, one fewer each time,
// until its finish lands in the margin window: a rider who rides the hazards
// well but pushes less.
GhostChoice SearchGhost(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& best,
                        double bestTime, double target, RaceSearchOptions opt);

}  // namespace solve
