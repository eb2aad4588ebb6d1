// The search for a script that earns a level's goals, the timing tolerance
// of a solution and the random riders.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "attempt.h"
#include "pool.h"

namespace solve {

enum class Goal { AllFlags, Finish };

struct SearchOptions {
    Goal goal = Goal::AllFlags;
    int jobs = 2;
    int beamWidth = 8;
    int branches = 12;   // extensions tried per beam member and window
    long window = 45;    // frames added per step
    long lookahead = 75; // frames ridden past the window before judging it
    long horizon = 7200; // give up past this frame
    double seconds = 600;  // and after this long
    int stallWindows = 12;  // and when no ride got further for this many windows
    unsigned long long seed = 1;
    std::function<void(const std::string&)> progress;
};

struct SearchResult {
    bool solved = false;
    std::vector<Action> actions;
    Outcome outcome;  // the whole ride of the best script
    long attempts = 0;
    bool stalled = false;  // given up: no ride got past furthestX
    double furthestX = 0;
};

bool Meets(const Outcome& o, Goal goal);

SearchResult Search(const AttemptRunner& runner, const RunSetup& setup, const SearchOptions& options);

// How many frames every action can move (alone, either way) while the
// script still meets the goal; per action and, in front, the smallest.
std::vector<int> Tolerances(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions,
                            Goal goal, int jobs, int maxShift);

// The fixed random rider of a seed: pushes, taps and swipes at random times.
std::vector<Action> RandomRider(unsigned long long seed);

struct RandomRiderFigures {
    int riders = 0, finishedClean = 0, allFlags = 0;
};
RandomRiderFigures RideRandomRiders(const AttemptRunner& runner, const RunSetup& setup, int riders, int jobs);

}  // namespace solve
