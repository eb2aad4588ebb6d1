// What a level's human line must show to be fair, and how a location's
// levels must rise in difficulty.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solve {

struct LevelFigures {
    int level = 0;
    bool measured = false;  // the figures hold the line's key
    bool clean = false;     // the line rides without a slam
    int keyActions = 0;
    std::optional<int> windowMin, windowMedian;  // frames; none without a key action
    std::optional<double> cueMin;                // s
    double k1 = 0, k2 = 0, k4 = 0;               // the line's clean share, inputs moved up to k frames
    std::optional<double> solutionFlagsK1;       // the solution's three-flag share at k = 1
    int checkpoints = 0;
    double rideSeconds = 0;
};

// What the level misses of the thresholds that hold for it, one phrase each.
std::vector<std::string> Misses(const LevelFigures& f);

// Why the location's last third is easier than its first, or "" when it is not.
std::string CurveMiss(const std::vector<LevelFigures>& levels);

}  // namespace solve
