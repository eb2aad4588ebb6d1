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
    int stallWindows = 40;  // and when no ride got further for this many windows (30 s)
    unsigned long long seed = 1;
    // Each candidate is also ridden this many times with every input moved
    // up to robustShift frames, and judged by all its rides: a script a
    // person's timing breaks loses to one it does not.
    int robustTrials = 4;
    int robustShift = 1;
    int finalists = 12;    // finished scripts that met the goal, compared at the end
    int finalTrials = 20;  // by this many whole jittered rides each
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

// How far each action can move alone, earlier and later, while the script
// still meets the goal, up to maxShift frames each way.
struct Reach {
    int earlier = 0, later = 0;
};
std::vector<Reach> Tolerances(const AttemptRunner& runner, const RunSetup& setup, const std::vector<Action>& actions,
                              Goal goal, int jobs, int maxShift);

// The figure per level: the key inputs are those that cannot move the
// whole cap both ways (the pushes and taps that could come any time are
// not); each one's window is how many frames it may move from its earliest
// to its latest. min and median are over the key inputs' windows.
struct ToleranceFigures {
    int cap = 0, keyInputs = 0, min = 0, median = 0;
};
ToleranceFigures SummariseTolerances(const std::vector<Reach>& reach, int maxShift);

// The fixed random rider of a seed: pushes, taps and swipes at random times.
std::vector<Action> RandomRider(unsigned long long seed);

struct RandomRiderFigures {
    int riders = 0, finishedClean = 0, allFlags = 0;
};
RandomRiderFigures RideRandomRiders(const AttemptRunner& runner, const RunSetup& setup, int riders, int jobs);

}  // namespace solve
